// The daily streak's hot paths. Goals: a restore to the largest allowed
// streak under 20 ms; logging a day into a full activity set under 1 ms; a
// full reminder plan with cached badges under 1 ms, one cold badge under
// 15 ms; the per-frame update with no midnight passed allocates nothing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "bench/AllocationCounter.h"
#include "engine/render/Texture.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/tests/recorders/RecordingNotificationManager.h"
#include "meta/streak/KVTDailyStreakSceneData.h"
#include "meta/streak/RummyDailyStreakManager.h"
#include "platform/config/KVTAppConfiguration.h"

namespace {

namespace fs = std::filesystem;
using KVT::Common::KVTDateTime;
using KVT::DailyStreak::KVTDailyStreakManager;
using KVT::System::DateTime;

// Fixes the zone and the UTC source for the whole process; nothing here puts them back. Noon is
// twelve hours from either midnight, so however long a benchmark runs, its day stays 10 June 2026.
void PinClock() {
    setenv("TZ", "UTC0", 1);
    const DateTime utc(2026, 6, 10, 12, 0, 0, KVT::System::DateTimeKind::Utc);
    KVTDateTime::SetUtcSourceForTests([utc] { return utc; });
}

// Callers pin the clock first, and the restore benchmark also installs its app configuration
// before it gets here.
void Configure(KVTDailyStreakManager& m) {
    KVT::DailyStreak::LoadDailyStreakSceneData(m, fs::path(RUMMY_SOURCE_DIR) / "assets/streak");
    m.ActivateRemoteConfigValues();
}

// Plain coloured pictures standing for the generated art, where the manager
// looks for them below its resources folder.
fs::path MakePictures() {
    const fs::path root =
        fs::temp_directory_path() / ("bench-streak-" + std::to_string(::getpid()));
    // The pictures go below the manager's own resource path, but the root is what the function
    // returns, because the resourcesPath hook has to give the folder above that path.
    const fs::path dir = root / KVTDailyStreakManager::NOTIFICATIONS_RESOURCE_PATH;
    fs::create_directories(dir / "Collected");
    fs::create_directories(dir / "Uncollected");
    fs::create_directories(dir / "Numbers");
    Engine::Texture base(256, 256);
    base.Fill({200, 150, 20, 255});
    base.SavePng(dir / "Collected/img_daily_streak_collected_notification.png");
    base.SavePng(dir / "Uncollected/img_daily_streak_uncollected_notification.png");
    Engine::Texture digit(60, 90);
    digit.Fill({255, 255, 255, 255});
    // One file for each decimal digit, 0 to 9, with the digit itself in the file name, so a number
    // of any length can be put together from these ten.
    for (int d = 0; d <= 9; ++d)
        digit.SavePng(dir / ("Numbers/img_notification_number_" + std::to_string(d) + ".png"));
    return root;
}

void BM_RestoreToTheLargestStreak(benchmark::State& state) {
    PinClock();
    KVT::Platform::KVTAppConfiguration config;
    config.SetString(KVTDailyStreakManager::RESTORE_MD5_SALT_SETTING, "0a1b2c3d4e5");
    KVT::Platform::KVTAppConfiguration::Install(config);
    // The hash is taken over the streak's digits followed directly by the salt, with nothing
    // between them. The text hashed here, the salt installed above and the streak passed to the
    // restore have to agree.
    const std::string hash = KVT::Common::KVTUtil::CalcMD5("7304" + std::string("0a1b2c3d4e5"));
    for (auto _ : state) {
        state.PauseTiming();
        // A new manager for each iteration, set up off the clock, keeps one restore from meeting
        // the dates of the last. It is destroyed at the end of the loop body, after timing has
        // resumed, so freeing the restored dates is part of the figure.
        Rummy::DailyStreak::RummyDailyStreakManager m;
        Configure(m);
        state.ResumeTiming();
        m.AttemptRestoreStreakFromUrl("7304", hash);
        benchmark::DoNotOptimize(m.activityDates.size());
    }
}
BENCHMARK(BM_RestoreToTheLargestStreak)->Unit(benchmark::kMillisecond);

void BM_LogADayIntoAFullActivitySet(benchmark::State& state) {
    PinClock();
    Rummy::DailyStreak::RummyDailyStreakManager m;
    Configure(m);
    // The filling days run forward from here one by one, so they are all different; the day being
    // logged is the pinned one in 2026.
    const DateTime first(2000, 1, 1);
    for (auto _ : state) {
        state.PauseTiming();
        // Logging changes the set, so it is emptied and filled to the limit again before each
        // timed call.
        m.activityDates.clear();
        for (int i = 0; i < KVTDailyStreakManager::ACTIVITY_DATES_SIZE_LIMIT; ++i)
            m.activityDates.insert(KVTDailyStreakManager::ConvertDateToInt(first.AddDays(i)));
        state.ResumeTiming();
        m.LogDailyWinStreak(KVTDateTime::Now(), true, false);
        benchmark::DoNotOptimize(m.activityDates.size());
    }
}
BENCHMARK(BM_LogADayIntoAFullActivitySet)->Unit(benchmark::kMicrosecond);

// The order of the members matters: files is built from pictures, so pictures has to be declared
// first. The hooks capture this, so a fixture must stay where it was built.
struct PlanFixture {
    fs::path pictures = MakePictures();
    fs::path files = pictures / "files";
    KVT::Testing::RecordingNotificationManager notifications;
    Rummy::DailyStreak::RummyDailyStreakManager m;
    PlanFixture() {
        PinClock();
        Configure(m);
        m.hooks.persistentDataPath = [this] { return files.string(); };
        m.hooks.resourcesPath = [this] { return pictures.string(); };
        // A living streak of 40 days with two freezes: every day of the plan has a message.
        for (int i = 1; i <= 40; ++i)
            m.activityDates.insert(
                KVTDailyStreakManager::ConvertDateToInt(KVTDateTime::Now().AddDays(-i)));
        // Agrees with the newest date in the set. The loop above covers 1 May to 9 June, and
        // today, 10 June, is left without a win.
        m.lastWinDate = KVTDateTime::Now().AddDays(-1);
        m.streakFreezeInventory->freezesAvailable = 2;
    }
};

// The figures count only when the plan carries composed badges.
bool PlanHasBadges(const std::vector<KVT::Common::KVTNotification>& plan) {
    // One message is enough, but its icon must be named and also exist as a file on disk. An empty
    // plan gives false.
    for (const auto& n : plan)
        if (!n.largeIconName.empty() && fs::is_regular_file(n.largeIconName)) return true;
    return false;
}

void BM_ReminderPlanWithCachedBadges(benchmark::State& state) {
    PlanFixture f;
    // This call does two jobs before the clock starts: it checks the set-up, and it composes the
    // badges that the timed loop then finds cached.
    if (!PlanHasBadges(f.m.GetLocalNotificationsToSchedule())) {
        state.SkipWithError("the plan carries no badge: the pictures were not found");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(f.m.GetLocalNotificationsToSchedule());
}
BENCHMARK(BM_ReminderPlanWithCachedBadges)->Unit(benchmark::kMicrosecond);

void BM_OneColdBadge(benchmark::State& state) {
    PlanFixture f;
    // Raised before each use, so the first badge is 1001 and no number comes twice within the
    // loop; a repeated one could be answered from the cache.
    int number = 1000;
    for (auto _ : state) {
        const auto path = f.m.PrepareNotificationBadgeImageWithNumber(
            ++number,
            KVTDailyStreakManager::DailyStreakNotificationTextureType::GoldBadgeWithNumber, 1);
        if (path.empty()) {
            // SkipWithError does not leave a range-based loop by itself, so the break is needed.
            state.SkipWithError("no badge was composed: the pictures were not found");
            break;
        }
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_OneColdBadge)->Unit(benchmark::kMillisecond);

void BM_FrameUpdateWithoutMidnight(benchmark::State& state) {
    PinClock();
    Rummy::DailyStreak::RummyDailyStreakManager m;
    Configure(m);
    m.activityDates.insert(KVTDailyStreakManager::ConvertDateToInt(KVTDateTime::Now()));
    m.lastWinDate = KVTDateTime::Now();
    // Run before the counter is read, so that whatever it allocates stays out of the figure.
    m.TryUseAvailableStreakFreezes();
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) m.DoUpdate({0.5f, 0.5f});
    // The difference is the total over all iterations, not a mean for one, so a single allocation
    // in any update shows.
    state.counters["allocations"] = static_cast<double>(Bench::g_allocations.load() - before);
}
BENCHMARK(BM_FrameUpdateWithoutMidnight);

}  // namespace
