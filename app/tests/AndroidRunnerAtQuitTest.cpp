// The app empties the Android side's queue as it quits: an answer queued in
// the app's last frame never runs once the app has gone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/play/RummyPlayApp.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/KVTIAndroidCallBridge.h"
#include "platform/tests/recorders/RecordingAndroidCallBridge.h"

namespace {

using Runner = KVT::Platform::Android::AndroidBridge::AndroidBridgeRunner;

// Starts the Android runner, runs the app headless in this process until
// its 30th frame, where an action is queued and the run stops, then drains
// the queue once more. The exit status: 0 when the app ran and the action
// never did.
int QueueInTheLastFrame(const std::filesystem::path& data) {
    bool ran = false;
    int frames = 0;
    // The runner as a device starts it: over a call bridge.
    KVT::Platform::Android::Testing::RecordingAndroidCallBridge bridge;
    KVT::Platform::Android::KVTIAndroidCallBridge::SetInstance(&bridge);
    KVT::Platform::Android::AndroidBridge::Initialize();
    Rummy::App::RummyPlayWatch watch;
    watch.onFrame = [&](double) {
        if (++frames < 30) return false;
        Runner::Enqueue([&ran] { ran = true; });
        return true;
    };
    const int status =
        Rummy::App::RunPlayApp({"--headless", "--skip-consent-popup", "--skip-how-to-play",
                                "--data-dir", data.string(), "--frames", "200"},
                               std::filesystem::read_symlink("/proc/self/exe").string(), &watch);
    Runner::DrainOnce();
    return status == 0 && frames >= 30 && !ran ? 0 : 1;
}

TEST(AndroidRunnerAtQuit, AnActionQueuedInTheLastFrameNeverRunsAfterTheApp) {
    const auto data = std::filesystem::temp_directory_path() /
                      ("AndroidRunnerAtQuit-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::fflush(nullptr);
    // In a process of its own: the app's singletons reach no later test.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) ::_exit(QueueInTheLastFrame(data));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    std::filesystem::remove_all(data);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
