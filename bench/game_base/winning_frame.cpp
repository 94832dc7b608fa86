// One frame of the costliest card winning animations on a 1280 x 720 table
// drawn offscreen: the bounce trail (throws, flights, bounces, the snapshot
// of the tracked cards into the trail image every 0.04 s and the full-screen
// trail picture) and a 3D figure (the cylinder's 52 cards projected in
// perspective every frame), and the rigged dancer (its clip on the bones,
// the skinning of its 160 vertices and the back-to-front sort of its
// triangles under its own perspective camera). Goal: under 8 ms. Restarts
// are not timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "game/base/tests/TableFixture.h"
#include "game/base/tests/WinningAnimationsTestSupport.h"
#include "game/base/winning/animations/KVTWinningAnimationBounceTrail.h"
#include "game/base/winning/animations/KVTWinningAnimationModel3D.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModel.h"

namespace {

using namespace TableTest;

constexpr const char* kLayouts = R"(<layouts><layout name="one pile" id="1">
    <tableau cards="OO" x="0.5" y="0.5" CardsCount="52"/>
</layout></layouts>)";

// A dealt 1280 x 720 table with cards 80 wide, drawn offscreen.
struct DrawnTable {
    DrawnTable() : t(1280, 720) {
        t.AddLayouts(kLayouts);
        t.playfield->LoadLayouts("allLayoutsXml");
        t.Deal(1);
        Engine::BackendConfig config;
        config.width = 1280;
        config.height = 720;
        host =
            std::make_unique<Engine::Host>(Engine::CreateHeadlessBackend(config, nullptr), t.world);
        const float tableCardWidth = t.playfield->GetCurrentCardRect().width;
        for (KVTCard* c : t.playfield->deck()->myCards())
            c->UpdateNormalScale(c->GetNormalScaleValue() * 80.0f / tableCardWidth);
    }
    // Frames of the animation and the drawing until the state stops.
    void Run(benchmark::State& state, KVTWinningAnimationBase& a,
             bool initializeOnRestart = false) {
        const float step = 1.0f / 60.0f;
        std::string error;
        long frames = 0;
        for (auto _ : state) {
            if (!a.isRunning) {
                state.PauseTiming();
                // A figure that releases its template on clean-up loads it here.
                if (initializeOnRestart && frames > 0)
                    a.Initialize(deck(), playfield, screen, card);
                a.StartSequence({});
                state.ResumeTiming();
            }
            a.DoUpdate(KVTTimeVals(step, step));
            host->Run(1, &error);
            ++frames;
        }
        state.counters["frames"] = static_cast<double>(frames);
        if (!error.empty()) state.SkipWithError(error.c_str());
    }
    KVTDeck* deck() { return t.playfield->deck(); }
    Table t;
    std::unique_ptr<Engine::Host> host;
    const Engine::Rect playfield{-600, -330, 1200, 660}, screen{-640, -360, 1280, 720},
        card{0, 0, 80, 120};
};

void BM_BounceTrailFrame1280x720(benchmark::State& state) {
    DrawnTable d;
    using Trail = KVTWinningAnimationBounceTrail;
    const auto camera = WinningTest::AddBounceTrailCamera(d.t.world);
    Trail trail(Trail::BounceTrailMode::NORMAL, nullptr, WinningTest::kBounceTrailCamera, d.deck(),
                d.playfield, d.screen, d.card);
    d.Run(state, trail);
}
BENCHMARK(BM_BounceTrailFrame1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CylinderFrame1280x720(benchmark::State& state) {
    DrawnTable d;
    KVTWinningAnimationOutsideCylinder cylinder(d.deck(), d.playfield, d.screen, d.card);
    d.Run(state, cylinder);
}
BENCHMARK(BM_CylinderFrame1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RiggedDancerFrame1280x720(benchmark::State& state) {
    DrawnTable d;
    const auto rig = WinningTest::AddRigAssets(d.t.world);
    KVTWinningAnimationRigged3DModel dancer(d.deck(), d.playfield, d.screen, d.card,
                                            WinningTest::kDancerRig, WinningTest::kDanceClip, 6.0f,
                                            20.0f);
    d.Run(state, dancer, true);
}
BENCHMARK(BM_RiggedDancerFrame1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
