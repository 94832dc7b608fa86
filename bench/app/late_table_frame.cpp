// A frame of a late four-seat table at 1280x720 offscreen, in the app's own
// process with everything the app attaches (the felt, the HUD, the hints, the
// header and toolbar of the UI manager, the results screens; the menus are not
// attached yet): a driven game runs until the person's turn at a late table
// (three melds laid, or a third of the stock drawn), the driver then holds,
// and the frames that follow are timed and their heap allocations counted (the table stands still,
// as it does while the person thinks, so the raster redraws only what changes). Reported: the
// median and 90th percentile frame time and the allocations per frame (none: a finishing speech
// bubble runs its request's callbacks in place, and the HUD's pulses, flashes and counts
// reuse their storage). The
// raster's cost of a frame drawn whole is measured by the table and engine frame benchmarks.
// The round, the stock's cards and the melds of the timed table are reported too.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/play/RummyPlayApp.h"
#include "bench/AllocationCounter.h"

namespace {

namespace fs = std::filesystem;

void BM_LateFourSeatTableFrame(benchmark::State& state) {
    const fs::path data =
        fs::temp_directory_path() / ("rummy-bench-frame-" + std::to_string(::getpid()));
    constexpr int kFrames = 300;
    std::vector<double> times;
    times.reserve(kFrames);
    long long allocations = 0;
    Rummy::App::RummyPlayWatch::Table measured;
    for (auto _ : state) {
        fs::remove_all(data);
        times.clear();
        bool measuring = false;
        long long before = 0;
        Rummy::App::RummyPlayWatch watch;
        // Late: three melds on the table, or a third of the stock drawn since
        // the person's first turn of the round.
        int round = 0, stockAtFirstTurn = 0;
        watch.onPersonsTurn = [&](const Rummy::App::RummyPlayWatch::Table& t) {
            if (t.round != round) {
                round = t.round;
                stockAtFirstTurn = t.stock;
            }
            if (t.melds < 3 && t.stock * 3 > stockAtFirstTurn * 2) return false;
            measured = t;
            measuring = true;
            return true;
        };
        int skipped = 0;
        watch.onFrame = [&](double seconds) {
            if (!measuring) return false;
            // Frames for the deal and the last card moves to settle: the deal waits
            // for the loading screen, so it plays after the late mark.
            if (++skipped <= 1500) {
                before = Bench::g_allocations.load();
                return false;
            }
            times.push_back(seconds);
            if (static_cast<int>(times.size()) < kFrames) return false;
            allocations = Bench::g_allocations.load() - before;
            return true;
        };
        const int status = Rummy::App::RunPlayApp(
            {"--headless", "--skip-consent-popup", "--skip-how-to-play", "--size", "1280x720",
             "--data-dir", data.string(), "--auto-person", "--seed", "5", "--players", "4",
             "--bot-delay", "0", "--frames", "20000"},
            fs::read_symlink("/proc/self/exe").string(), &watch);
        if (status != 0 || times.size() < kFrames) state.SkipWithError("no late table was reached");
    }
    fs::remove_all(data);
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2] * 1000.0;
    state.counters["p90_ms"] = times[times.size() * 9 / 10] * 1000.0;
    // Which table was timed: its round, stock and melds when the driver held.
    state.counters["round"] = measured.round;
    state.counters["stock"] = measured.stock;
    state.counters["melds"] = measured.melds;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(times.size());
}
BENCHMARK(BM_LateFourSeatTableFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
