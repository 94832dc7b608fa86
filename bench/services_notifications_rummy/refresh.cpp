// One refresh of the local notifications: every kind of the catalogue
// cancelled and the three come-back reminders scheduled, through the
// device's recording fake (goal under 1 ms) and through the desktop's
// notification file (goal under 5 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "game/base/tests/recorders/RecordingAdManager.h"
#include "platform/notifications/KVTDesktopLocalNotifications.h"
#include "platform/tests/recorders/RecordingLocalNotificationPlatform.h"
#include "services/notifications/rummy/RummyNotificationManager.h"

namespace {

void RefreshOn(benchmark::State& state, KVT::Platform::KVTILocalNotificationPlatform& device) {
    KVT::Testing::RecordingAdManager ads;
    Rummy::Notifications::RummyNotificationManager manager([&device] { return &device; });
    manager.textOf = [](std::string_view key) { return std::string(key); };
    manager.OnAdParamsReady();
    for (auto _ : state) {
        auto scheduled = manager.RefreshLocalNotifications();
        benchmark::DoNotOptimize(scheduled);
        if (scheduled.size() != 3) state.SkipWithError("the reminders were not scheduled");
    }
}

void BM_RefreshThroughTheRecordingDevice(benchmark::State& state) {
    KVT::Platform::RecordingLocalNotificationPlatform device;
    RefreshOn(state, device);
}
BENCHMARK(BM_RefreshThroughTheRecordingDevice)->Unit(benchmark::kMicrosecond);

void BM_RefreshThroughTheDesktopFile(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("bench_notifications_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        KVT::Platform::KVTDesktopLocalNotifications device(
            folder / KVT::Platform::KVTDesktopLocalNotifications::FILE_NAME, true,
            [] { return std::int64_t{0}; });
        RefreshOn(state, device);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RefreshThroughTheDesktopFile)->Unit(benchmark::kMicrosecond);

}  // namespace
