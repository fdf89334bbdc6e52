// Cost of one preference write (its own WAL transaction) and one read, on a file-backed store.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace {

// A file-backed store in a fresh temp folder, removed afterwards.
class TempStore {
public:
    // mkdtemp replaces the X characters in place, hence the writable string. If it fails, dir_
    // stays empty, and the benchmarks find out through IsPersistent.
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zentaro-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        store_ = engine::prefs::PrefsStore::Open(dir_);
    }
    ~TempStore() {
        // The store goes first so that its files are closed before the folder is deleted.
        store_.reset();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    engine::prefs::PrefsStore& Store() { return *store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::prefs::PrefsStore> store_;
};

void BM_PrefsSetInt(benchmark::State& state) {
    TempStore temp;
    // After SkipWithError the timed loop below runs no iterations.
    if (!temp.Store().IsPersistent()) state.SkipWithError("no file-backed store");
    int value = 0;
    // Counting up makes each write store a new value.
    for (auto _ : state) temp.Store().SetInt("key_reward_ad_view_count", ++value);
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsGetInt(benchmark::State& state) {
    TempStore temp;
    if (!temp.Store().IsPersistent()) state.SkipWithError("no file-backed store");
    // Filler keys, so that the timed read picks one key out of 101 instead of the only one.
    for (int i = 0; i < 100; ++i) temp.Store().SetInt("key " + std::to_string(i), i);
    temp.Store().SetInt("key_reward_ad_view_count", 7);
    for (auto _ : state) benchmark::DoNotOptimize(temp.Store().GetInt("key_reward_ad_view_count"));
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
