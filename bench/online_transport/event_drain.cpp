// Draining the room client's events on the main thread: a frame's burst of
// posted room messages (each a handler call with its body) taken and run.
#include <benchmark/benchmark.h>

#include <string>

#include "online/transport/TBXOnlineRealtimeEventQueue.h"

namespace {

using TBX::Online::Network::Realtime::TBXOnlineRealtimeEventQueue;

void BM_DrainFrameOfEvents(benchmark::State& s) {
    TBXOnlineRealtimeEventQueue queue;
    const std::string body(512, 'x');
    std::size_t seen = 0;
    for (auto _ : s) {
        s.PauseTiming();
        for (int i = 0; i < s.range(0); ++i) {
            queue.Post([&seen, body] { seen += body.size(); });
        }
        s.ResumeTiming();
        benchmark::DoNotOptimize(queue.Drain());
    }
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_DrainFrameOfEvents)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
