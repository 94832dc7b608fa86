// The leagues hub on the game's templates: one frame of a shown hub with its
// leaderboard (time per frame, goal under 0.3 ms, and allocations per frame,
// expected 0), the season countdown's label writes over a minute of frames
// (expected about one), and starting then cancelling a points sequence of
// 100 tweeners (goal under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardListView.h"
#include "competition/leagues/screens/TBXLeaguesHubPlayerTierView.h"
#include "competition/leagues/screens/tests/LeaguesScreensFixture.h"
#include "foundations/time/KVTDateTime.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace {

using LeaguesScreensTest::ScreensFixture;

void BM_ShownHubFrame(benchmark::State& state) {
    // One gem category: its tiers hold 20 participants, the rows beyond the
    // template's are copies.
    ScreensFixture f(720, 1280, "AAA");
    f.screens->ShowLeaguesHubUI(false, false, false);
    f.Run(1.0f);
    auto* hub = f.Hub();
    if (!hub) {
        state.SkipWithError("no hub");
        return;
    }
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long long before = Bench::g_allocations.load();
        f.Step(0.016f);
        hub->DoUpdate({0.016f, 0.016f});
        allocations += Bench::g_allocations.load() - before;
        ++frames;
    }
    state.counters["rows"] = double(f.Shown().leaderboard->GetAllLines().size());
    state.counters["allocs_per_frame"] = double(allocations) / double(frames ? frames : 1);
}
BENCHMARK(BM_ShownHubFrame)->Unit(benchmark::kMicrosecond);

void BM_CountdownLabelWritesPerMinute(benchmark::State& state) {
    ScreensFixture f;
    KVT::System::DateTime now(2026, 3, 10, 12, 0, 0, KVT::System::DateTimeKind::Utc);
    KVT::Common::KVTDateTime::SetUtcSourceForTests([&now] { return now; });
    const auto end = now.Add(KVT::System::TimeSpan::FromDays(3));
    f.screens->currentSeasonEndsDate = [end] { return end; };
    Engine::Object& object = f.world.CreateObject("Header", *f.canvasObject);
    object.Add<Engine::UI::RectTransform>();
    auto& header = object.Add<TBX::Leagues::TBXLeaguesHubPlayerTierView>();
    Engine::Object& timer = f.world.CreateObject("Timer", object);
    timer.Add<Engine::UI::RectTransform>();
    header.seasonsElements.seasonTimerLabel =
        Engine::Handle<Engine::UI::Label>(&timer.Add<Engine::UI::Label>());
    header.DoUpdate();
    long long minutes = 0;
    const int before = header.labelWrites();
    for (auto _ : state) {
        for (int frame = 0; frame < 3600; ++frame) {  // a minute at 60 frames a second
            now = now.Add(KVT::System::TimeSpan::FromSeconds(1.0 / 60.0));
            header.DoUpdate();
        }
        ++minutes;
    }
    state.counters["writes_per_minute"] =
        double(header.labelWrites() - before) / double(minutes ? minutes : 1);
    KVT::Common::KVTDateTime::SetUtcSourceForTests({});
}
BENCHMARK(BM_CountdownLabelWritesPerMinute)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_StartAndCancelPointsSequence(benchmark::State& state) {
    ScreensFixture f;  // the tween clock the hub's sequences run on
    float sink = 0.0f;
    for (auto _ : state) {
        KVT::UI::KVTTweenSequenceController sequence;
        for (int i = 0; i < 100; ++i)
            sequence.AddTweener(std::make_shared<KVT::UI::KVTGenericTweener>(
                [&sink](float v, bool) { sink += v; }, 0.05f, 0.02f * float(i)));
        sequence.StartSequence();
        sequence.CancelSequence(false, true, true);
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_StartAndCancelPointsSequence)->Unit(benchmark::kMicrosecond);

}  // namespace
