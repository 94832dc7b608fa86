// Cold start of the rummy executable to the first frame of the table (whole
// process, headless; a fresh data folder, so the card atlas is packed too),
// the same with a resumed late round, the start to the first frame shown
// headless and in a window (cold and warm), and one save of every manager
// with a full store.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/RummyGameManager.h"
#include "foundations/core/KVTISingletonManager.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "platform/config/KVTAppConfiguration.h"

namespace {

namespace fs = std::filesystem;

// The frames until the first frame after the first update: the system
// checks take the first frames, then the first update runs (the app exits
// with an error when it quits before that).
constexpr const char* kFramesToFirstUpdate = "3";

// bin/rummy beside this benchmark.
fs::path Rummy() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "rummy";
}

void BM_ColdStartHeadless(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "rummy-bench-start";
    const std::string command =
        Rummy().string() + " --headless --skip-consent-popup --skip-how-to-play --frames " +
        std::string(kFramesToFirstUpdate) + " --data-dir " + data.string() + " 2>/dev/null";
    for (auto _ : state) {
        fs::remove_all(data);
        if (std::system(command.c_str()) != 0) state.SkipWithError("rummy failed");
    }
    fs::remove_all(data);
}
BENCHMARK(BM_ColdStartHeadless)->Unit(benchmark::kMillisecond)->Iterations(10);

// Cold start to the first frame of a resumed late four-seat round: a driven
// game is played once up to a late round and saved by quitting; each run
// starts from a copy of that folder.
void BM_ColdStartResumedLateRound(benchmark::State& state) {
    const fs::path saved = fs::temp_directory_path() / "rummy-bench-late-saved";
    const fs::path data = fs::temp_directory_path() / "rummy-bench-late";
    fs::remove_all(saved);
    const std::string prepare =
        Rummy().string() +
        " --headless --skip-consent-popup --skip-how-to-play --size 320x180 --data-dir " +
        saved.string() +
        " --auto-person --seed 5 --players 4 --bot-delay 0 --frames 20000"
        " --shot-at late:" +
        (saved / "late.png").string() + " >/dev/null 2>&1";
    if (std::system(prepare.c_str()) != 0) state.SkipWithError("no late round was saved");
    const std::string command =
        Rummy().string() + " --headless --skip-consent-popup --skip-how-to-play --frames " +
        std::string(kFramesToFirstUpdate) + " --data-dir " + data.string() + " >/dev/null 2>&1";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(data);
        fs::copy(saved, data, fs::copy_options::recursive);
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) state.SkipWithError("rummy failed");
    }
    fs::remove_all(data);
    fs::remove_all(saved);
}
BENCHMARK(BM_ColdStartResumedLateRound)->Unit(benchmark::kMillisecond)->Iterations(10);

// Runs rummy with its start report; the seconds from just before the
// process started to the first frame it presented, as the report's wall
// clock gives it; negative when the run showed no frame.
double SecondsToFirstFrame(const std::string& arguments) {
    const std::string command = Rummy().string() + " --report-start " + arguments + " 2>/dev/null";
    const auto launched = std::chrono::system_clock::now();
    FILE* out = popen(command.c_str(), "r");
    if (!out) return -1;
    double seconds = -1;
    char line[512];
    const std::string_view mark = "first frame presented at ";
    while (std::fgets(line, sizeof line, out)) {
        const std::string_view text(line);
        const auto clock = text.rfind("clock ");
        if (text.find(mark) == std::string_view::npos || clock == std::string_view::npos) continue;
        const long long presented = std::strtoll(line + clock + 6, nullptr, 10);
        const auto since = std::chrono::system_clock::time_point(
                               std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                   std::chrono::nanoseconds(presented))) -
                           launched;
        seconds = std::chrono::duration<double>(since).count();
    }
    return pclose(out) == 0 ? seconds : -1;
}

// From the process's start to the first frame shown: headless (0) or in a
// window (1), cold (a fresh data folder each time: 1) or warm (0). The
// window needs a display (run under xvfb-run where there is none).
void BM_FirstFrame(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    const bool cold = state.range(1) != 0;
    if (window && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        state.SkipWithError("no display for the window: run under xvfb-run");
        return;
    }
    const fs::path data = fs::temp_directory_path() / "rummy-bench-first-frame";
    const std::string arguments =
        std::string("--skip-consent-popup --skip-how-to-play --frames 3 --data-dir ") +
        data.string() + (window ? " --size 1280x720" : " --headless");
    fs::remove_all(data);
    // A warm start reads the atlas that a first run packed.
    if (!cold && SecondsToFirstFrame(arguments) < 0) state.SkipWithError("rummy failed");
    for (auto _ : state) {
        if (cold) fs::remove_all(data);
        const double seconds = SecondsToFirstFrame(arguments);
        if (seconds < 0) {
            state.SkipWithError("rummy showed no frame");
            break;
        }
        state.SetIterationTime(seconds);
    }
    fs::remove_all(data);
}
BENCHMARK(BM_FirstFrame)
    ->ArgNames({"window", "cold"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A manager that fills the store with many keys, as a full save does.
class BulkManager : public KVT::Common::KVTISingletonManager {
public:
    explicit BulkManager(int keys) : keys_(keys) {}
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    void SaveMyData(KVT::Common::KVTIStorageWriter& w) override {
        for (int i = 0; i < keys_; ++i) w.SetInt("Key" + std::to_string(i), i);
    }

private:
    int keys_;
};

void BM_SaveAllManagers(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "rummy-bench-save";
    fs::remove_all(folder);
    fs::create_directories(folder);
    KVT::Platform::KVTAppConfiguration config;
    config.SetString(KVT::Platform::KVTAppConfiguration::SAVE_STORE_CIPHER_KEY, "0123456789abcdef");
    KVT::Platform::KVTAppConfiguration::Install(config);
    KVT::Common::KVTStorageManager storage;
    Rummy::App::RummyGameManager manager(folder.string());
    BulkManager bulk(static_cast<int>(state.range(0)));
    manager.managers.Attach("KVTProgressionManager", bulk);
    manager.Frame(0.016f);
    for (auto _ : state) {
        manager.SavePreferences(true, false,
                                KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave);
        // The main thread's share ends here; the writer encrypts and writes.
        state.PauseTiming();
        KVT::Common::KVTSaveWriter::WaitForAll();
        state.ResumeTiming();
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveAllManagers)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
