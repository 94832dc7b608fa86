// The progression manager's hot paths on the shipped level table and titles.
// Goal: a restore link to the highest allowed level costs what one to level 2
// costs; an award across many levels costs what one across a single level does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "foundations/util/KVTUtil.h"
#include "meta/progression/RummyProgressionManager.h"
#include "platform/config/KVTAppConfiguration.h"

namespace {

namespace fs = std::filesystem;
using KVT::Profile::KVTGender;

constexpr const char* kSalt = "0123456789abcdef";

struct Profile : KVT::Profile::KVTIProgressionProfile {
    std::uint32_t level = 1, exp = 0;
    std::int32_t title = 1;
    KVTGender gender = KVTGender::Female;
    std::uint32_t GetPlayerProgressionLevel() const override { return level; }
    void SetPlayerProgressionLevel(std::uint32_t l) override { level = l; }
    std::uint32_t GetExpForCurrentPlayerProgressionLevel() const override { return exp; }
    void SetExpForCurrentPlayerProgressionLevel(std::uint32_t e) override { exp = e; }
    std::int32_t GetSelectedProgressionTitleID() const override { return title; }
    void SetSelectedProgressionTitleID(std::int32_t id) override { title = id; }
    KVTGender GetSelectedProgressionTitleGender() const override { return gender; }
    void SetSelectedProgressionTitleGender(KVTGender g) override { gender = g; }
    void ResetProgression() override { *this = Profile(); }
};

struct Fixture {
    Fixture() {
        Rummy::Progression::LoadRummyProgressionData(
            manager, (fs::path(RUMMY_SOURCE_DIR) / "assets/progression").string());
        manager.SetProgressionProfile(&profile);
        config.SetString(KVT::Progression::KVTProgressionManager::RESTORE_SALT_SETTING, kSalt);
        KVT::Platform::KVTAppConfiguration::Install(config);
    }
    ~Fixture() { KVT::Platform::KVTAppConfiguration::Install({}); }
    Profile profile;
    Rummy::Progression::RummyProgressionManager manager;
    KVT::Platform::KVTAppConfiguration config;
};

// A support link restoring a fresh player to the level given (2, or the
// highest a link may reach).
void BM_RestoreFromUrl(benchmark::State& state) {
    Fixture f;
    const std::string level = std::to_string(state.range(0));
    const std::string hash = KVT::Common::KVTUtil::CalcMD5(level + kSalt);
    for (auto _ : state) {
        f.profile = Profile();
        f.manager.AttemptRestoreFromUrl(level, hash);
        benchmark::DoNotOptimize(f.profile.level);
    }
    if (f.profile.level != static_cast<std::uint32_t>(state.range(0)))
        state.SkipWithError("the restore did not reach its level");
}
BENCHMARK(BM_RestoreFromUrl)
    ->Arg(2)
    ->Arg(KVT::Progression::KVTProgressionManager::DEFAULT_RESTORE_MAX_LEVEL);

// One award from level 1 crossing the levels given, with the titles recorded
// and the selected title moved along.
void BM_AddExpAcrossLevels(benchmark::State& state) {
    Fixture f;
    const auto levels = static_cast<std::uint32_t>(state.range(0));
    const std::uint64_t xp = f.manager.GetTotalExperiencePointsNeededForLevel(1 + levels) -
                             f.manager.GetTotalExperiencePointsNeededForLevel(1);
    for (auto _ : state) {
        f.profile = Profile();
        f.manager.newTitleIDs.clear();
        benchmark::DoNotOptimize(f.manager.AddExpToPlayer(xp, false, true));
    }
}
BENCHMARK(BM_AddExpAcrossLevels)->Arg(1)->Arg(100)->Arg(10000)->Arg(1000000);

// The naive peer: the same award crossing the levels one by one, as the
// award is defined, for comparison.
void BM_WalkAcrossLevels(benchmark::State& state) {
    Fixture f;
    const auto levels = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        std::uint32_t level = 1;
        std::int32_t title = 1;
        for (std::uint32_t i = 0; i < levels; ++i, ++level) {
            const auto* oldT = f.manager.GetNewestTitleForLevel(level);
            const auto* newT = f.manager.GetNewestTitleForLevel(level + 1);
            if (oldT != newT && oldT && newT) {
                f.manager.newTitleIDs.insert(newT->titleID);
                if (title == oldT->titleID) title = newT->titleID;
            }
        }
        benchmark::DoNotOptimize(title);
    }
}
BENCHMARK(BM_WalkAcrossLevels)->Arg(1)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
