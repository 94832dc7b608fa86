// A load test of the loopback room service: 1,000 clients pass through 100
// rooms that play at once. A room plays whole games one after the other,
// each of two clients and the host's bot on a service of its own, and the
// guest's socket is dropped without a close frame in the first round of
// every game, so every game has a reconnection and a resync. Each client has
// its own event queue, drained once a frame as the app does; the frames of
// every client run on this one thread, with a 16 ms step of the app clock
// and the timers after each pass over them.
//
// Figures: messages a second (both ways, over the wall time), the memory a
// client (peak resident growth of the process over the clients alive at the
// peak; the services, which keep no record here, and their threads count in
// it), the worst and the 99.9th-percentile frame of a client (its drain and
// its table's play; the worst also in this thread's own time), the worst
// drain alone (the table's stand-in player searches its legal moves, which
// the client's network side does not pay for), and the games whose scores
// differ from the service's (must be 0). Not run by the test command:
// bench_online_transport_room_load, with --benchmark_filter=/10/ for a small
// run (one to three minutes on a busy machine; the whole run some seven).
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "online/transport/tests/OnlineRealtimeTestKit.h"

namespace {

using namespace OnlineTransportTest;
using Clock = std::chrono::steady_clock;

constexpr int kHumans = 2;
constexpr float kFrameSeconds = 0.016f;

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// This thread's own time, which a busy machine's preemption does not add to.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Player {
    std::shared_ptr<TBXOnlineRealtimeEventQueue> events =
        std::make_shared<TBXOnlineRealtimeEventQueue>();
    std::unique_ptr<RealtimeClient> client;
    bool joining = false;
};

// One game of a room: its service and its clients.
struct Game {
    std::unique_ptr<OnlineTestRoomService> service;
    std::vector<Player> players;

    explicit Game(int number) : players(kHumans) {
        OnlineTestRoomService::Settings settings;
        settings.humans = kHumans;
        settings.seats = kHumans + 1;
        settings.dropSeat = 1;
        settings.dropAfterMoves = 5;
        settings.record = false;
        service = std::make_unique<OnlineTestRoomService>(settings, &TestClock::Read);
        for (int p = 0; p < kHumans; ++p) {
            auto& player = players[static_cast<std::size_t>(p)];
            player.client = std::make_unique<RealtimeClient>(
                player.events, kHumans + 1,
                "player-" + std::to_string(number) + "-" + std::to_string(p));
            player.client->runner->fixedBotDelayMs = 0;
        }
    }
    bool Over() const {
        if (!service->GameOver()) return false;
        return std::all_of(players.begin(), players.end(), [](const Player& p) {
            return !p.client->attachment.finalTotals.empty();
        });
    }
    bool ScoresMatch() const {
        std::vector<std::int32_t> totals;
        const TBXOnlineJson score = service->FinalScore();
        for (const auto& t : score["totals"]) totals.push_back(t.get<std::int32_t>());
        return std::all_of(players.begin(), players.end(), [&](const Player& p) {
            return p.client->attachment.finalTotals == totals &&
                   p.client->attachment.forfeits.empty();
        });
    }
};

struct Room {
    int gamesLeft = 0;
    std::unique_ptr<Game> game;
};

void BM_RoomLoad(benchmark::State& s) {
    const int rooms = static_cast<int>(s.range(0));
    const int clients = static_cast<int>(s.range(1));
    for (auto _ : s) {
        KVT::Timer::KVTTimerManager timers;
        TBXOnlineNetworkComponentTimer::SetAppClock(&TestClock::Read);
        const long residentBefore = ResidentBytes();
        std::vector<Room> open(static_cast<std::size_t>(rooms));
        const int games = clients / kHumans;
        for (int r = 0; r < rooms; ++r) {
            open[static_cast<std::size_t>(r)].gamesLeft = games / rooms + (r < games % rooms);
        }
        int gameNumber = 0, gamesPlayed = 0, mismatches = 0, drops = 0;
        long long messages = 0;
        double worstFrameMs = 0, worstFrameCpuMs = 0, worstDrainMs = 0, worstDrainCpuMs = 0;
        // Frame times in 50 us steps, for the 99.9th percentile.
        std::vector<long long> frameHistogram(4000, 0);
        long long frames = 0;
        long peakGrowth = 0;
        int clientsAtPeak = 0;
        long long passes = 0;
        const auto start = Clock::now();
        const auto deadline = start + std::chrono::minutes(30);

        for (bool busy = true; busy && Clock::now() < deadline; ++passes) {
            busy = false;
            int ran = 0, alive = 0;
            for (auto& room : open) {
                if (!room.game && room.gamesLeft > 0) {
                    --room.gamesLeft;
                    room.game = std::make_unique<Game>(gameNumber++);
                }
                if (!room.game) continue;
                busy = true;
                Game& game = *room.game;
                // The host joins first, the guest once the host is in.
                for (std::size_t p = 0; p < game.players.size(); ++p) {
                    auto& player = game.players[p];
                    const bool before =
                        p == 0 || game.players[p - 1].client->room->IsConnectedToGame();
                    if (!player.joining && before) {
                        player.joining = true;
                        player.client->lobby->OnRoomAssigned(player.client->Ticket(*game.service));
                    }
                }
                for (auto& player : game.players) {
                    ++alive;
                    const auto frameStart = Clock::now();
                    const double cpuStart = ThreadCpuMs();
                    ran += player.events->Drain();
                    const double drainCpuMs = ThreadCpuMs() - cpuStart;
                    const double drainMs =
                        std::chrono::duration<double, std::milli>(Clock::now() - frameStart)
                            .count();
                    player.client->attachment.Play();
                    const double ms =
                        std::chrono::duration<double, std::milli>(Clock::now() - frameStart)
                            .count();
                    worstFrameMs = std::max(worstFrameMs, ms);
                    worstFrameCpuMs = std::max(worstFrameCpuMs, ThreadCpuMs() - cpuStart);
                    worstDrainMs = std::max(worstDrainMs, drainMs);
                    worstDrainCpuMs = std::max(worstDrainCpuMs, drainCpuMs);
                    ++frameHistogram[std::min<std::size_t>(static_cast<std::size_t>(ms * 20),
                                                           frameHistogram.size() - 1)];
                    ++frames;
                    // Counted and cleared off the clock, so logs do not pile up.
                    auto& logs = player.client->handler.logs;
                    messages += std::count_if(logs.begin(), logs.end(), [](const std::string& l) {
                        return l.rfind("GAME-SERVER: message received", 0) == 0 ||
                               l.rfind("GAME-SERVER: message sent", 0) == 0;
                    });
                    logs.clear();
                    player.client->handler.warnings.clear();
                }
                if (game.Over()) {
                    ++gamesPlayed;
                    mismatches += !game.ScoresMatch();
                    drops += game.service->Drops();
                    room.game.reset();
                }
            }
            if (passes % 64 == 0) {
                const long growth = ResidentBytes() - residentBefore;
                if (growth > peakGrowth) {
                    peakGrowth = growth;
                    clientsAtPeak = alive;
                }
            }
            TestClock::now += static_cast<std::int64_t>(kFrameSeconds * 1000);
            timers.DoUpdate(KVT::Common::KVTTimeVals(kFrameSeconds, kFrameSeconds));
            if (ran == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        TBXOnlineNetworkComponentTimer::SetAppClock(nullptr);
        if (gamesPlayed != games) s.SkipWithError("not every game ended before the deadline");
        if (mismatches > 0) s.SkipWithError("a client's scores differ from the service's");
        s.counters["games"] = gamesPlayed;
        s.counters["clients"] = gamesPlayed * kHumans;
        s.counters["drops"] = drops;
        s.counters["score_mismatches"] = mismatches;
        s.counters["messages_per_s"] = static_cast<double>(messages) / seconds;
        s.counters["worst_frame_ms"] = worstFrameMs;
        s.counters["worst_frame_cpu_ms"] = worstFrameCpuMs;
        s.counters["worst_drain_ms"] = worstDrainMs;
        s.counters["worst_drain_cpu_ms"] = worstDrainCpuMs;
        long long below = 0;
        std::size_t bucket = 0;
        while (bucket + 1 < frameHistogram.size() &&
               below + frameHistogram[bucket] < frames * 999 / 1000) {
            below += frameHistogram[bucket++];
        }
        s.counters["p999_frame_ms"] = static_cast<double>(bucket + 1) / 20.0;
        s.counters["kb_per_client"] =
            clientsAtPeak > 0 ? static_cast<double>(peakGrowth) / clientsAtPeak / 1024.0 : 0;
        s.counters["seconds"] = seconds;
    }
}
BENCHMARK(BM_RoomLoad)
    ->Args({100, 1000})
    ->Args({10, 100})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
