// main() of every test binary: gtest's usual start, plus a listener that keeps a broken suite
// set-up from reading as a skip.
//
// ctest counts a test as skipped when its output matches the skip pattern. gtest prints
// "[  SKIPPED ]" both for a test that skipped itself (GTEST_SKIP, e.g. no GL context) and for
// every test of a suite whose SetUpTestSuite failed, and ctest lets a skip win over the failing
// exit code, so a fixture that throws in its set-up used to show as green. This listener prints
// the marker that ctest looks for (see zen_test in cmake/Modules.cmake) only for the first kind;
// for the second it prints the cause, and the binary's failing exit code fails the ctest run.

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class SuiteSetUpListener : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& info) override {
        if (!info.result()->Skipped()) return;
        const testing::TestSuite* suite = testing::UnitTest::GetInstance()->current_test_suite();
        if (suite && suite->ad_hoc_test_result().Failed())
            std::printf("[  FAILED  ] %s.%s did not run: SetUpTestSuite of %s failed\n", info.test_suite_name(),
                        info.name(), info.test_suite_name());
        else
            std::printf("ZEN_TEST_SKIPPED %s.%s\n", info.test_suite_name(), info.name());
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SuiteSetUpListener);
    return RUN_ALL_TESTS();
}
