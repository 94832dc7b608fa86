// The widest crown restore a support link may ask for: every day from the
// feature's first day, 1 July 2014, to today (the end of 2026 here), checked
// against its salted hash and recorded through the manager into the archives.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/meta_dailychallenges/BenchDailyChallenges.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTDailyChallengesCrownRestore.h"
#include "platform/config/KVTAppConfiguration.h"

namespace {

namespace Restore = KVT::Common::KVTDailyChallengesCrownRestore;

std::int64_t Pack(int y, int m, int d) {
    return (std::int64_t{y} << 16) | (m << 8) | d;
}

void BM_WidestCrownRestore(benchmark::State& state) {
    KVT::Platform::KVTAppConfiguration config;
    config.SetString(Restore::MD5_SALT_SETTING, "bench-salt");
    KVT::Platform::KVTAppConfiguration::Install(config);
    const KVT::System::DateTime today(2026, 12, 30, 12, 0, 0, KVT::System::DateTimeKind::Utc);
    KVT::Common::KVTDateTime::SetUtcSourceForTests([today] { return today; });
    // From before the first day (clamped to it) to far ahead (clamped to today).
    const std::string code = std::to_string((Pack(2000, 1, 1) << 32) | Pack(2100, 12, 31));
    const std::string hash = KVT::Common::KVTUtil::CalcMD5(code + "bench-salt");
    BenchDailyChallenges::Manager manager;
    for (auto _ : state) {
        state.PauseTiming();
        manager.archives().ClearAllData();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Restore::RestoreCrowns(manager, code, hash));
        benchmark::DoNotOptimize(manager.archives().totalChallengesCompleted());
    }
    state.counters["days"] = manager.archives().totalChallengesCompleted();
    KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr);
    KVT::Platform::KVTAppConfiguration::Install({});
}
BENCHMARK(BM_WidestCrownRestore)->Unit(benchmark::kMillisecond);

}  // namespace
