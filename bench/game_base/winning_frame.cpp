// One frame of the costliest card winning animation, the bounce trail, on a
// 1280 x 720 table drawn offscreen: the animation's update (throws, flights,
// bounces) and the drawn frame (every card, the snapshot of the tracked
// cards into the trail image every 0.04 s, and the full-screen trail
// picture). Goal: under 8 ms. Restarts between runs are not timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "game/base/tests/TableFixture.h"
#include "game/base/winning/animations/KVTWinningAnimationBounceTrail.h"

namespace {

using namespace TableTest;

constexpr const char* kLayouts = R"(<layouts><layout name="one pile" id="1">
    <tableau cards="OO" x="0.5" y="0.5" CardsCount="52"/>
</layout></layouts>)";

void BM_BounceTrailFrame1280x720(benchmark::State& state) {
    Table t(1280, 720);
    t.AddLayouts(kLayouts);
    t.playfield->LoadLayouts("allLayoutsXml");
    t.Deal(1);
    Engine::BackendConfig config;
    config.width = 1280;
    config.height = 720;
    auto host =
        std::make_unique<Engine::Host>(Engine::CreateHeadlessBackend(config, nullptr), t.world);
    const float tableCardWidth = t.playfield->GetCurrentCardRect().width;
    for (KVTCard* c : t.playfield->deck()->myCards())
        c->UpdateNormalScale(c->GetNormalScaleValue() * 80.0f / tableCardWidth);
    using Trail = KVTWinningAnimationBounceTrail;
    Trail trail(Trail::BounceTrailMode::NORMAL, nullptr, t.playfield->deck(),
                {-600, -330, 1200, 660}, {-640, -360, 1280, 720}, {0, 0, 80, 120});
    const float step = 1.0f / 60.0f;
    std::string error;
    long frames = 0;
    for (auto _ : state) {
        if (!trail.isRunning) {
            state.PauseTiming();
            trail.StartSequence({});
            state.ResumeTiming();
        }
        trail.DoUpdate(KVTTimeVals(step, step));
        host->Run(1, &error);
        ++frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
    if (!error.empty()) state.SkipWithError(error.c_str());
}
BENCHMARK(BM_BounceTrailFrame1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
