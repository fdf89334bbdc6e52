// main() of every test binary: gtest's usual start, plus a listener that keeps a broken suite
// set-up from reading as a skip.
//
// When SetUpTestSuite fails (an exception, a failed ASSERT), gtest reports the suite's tests as
// "[  SKIPPED ]". ctest counts a test whose output shows that as skipped, whatever the exit
// code, so a broken fixture used to show as green. The listener turns each such test into a
// failure that names the cause; a test that skips itself (GTEST_SKIP) is still a skip.

#include <gtest/gtest.h>

namespace {

class SuiteSetUpListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& info) override {
        const testing::TestSuite* suite = testing::UnitTest::GetInstance()->current_test_suite();
        // Before its first test, a suite has a failure of its own only from SetUpTestSuite.
        if (suite && suite->ad_hoc_test_result().Failed())
            ADD_FAILURE() << info.test_suite_name() << "." << info.name()
                          << " cannot run: SetUpTestSuite of " << info.test_suite_name() << " failed";
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SuiteSetUpListener);
    return RUN_ALL_TESTS();
}
