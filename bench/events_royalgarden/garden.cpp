// The royal garden's hot paths: a generation run that uses all its attempts
// on a full-size garden, a warm board rebuild from the pools (objects made
// and heap allocations per rebuild reported), and the busiest frame of the
// garden-complete celebration on an 8 x 8 garden.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "events/royalgarden/KVTRoyalGardenAssets.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenMiniGame.h"
#include "events/royalgarden/KVTRoyalGardenMiniGameLogic.h"
#include "events/royalgarden/KVTRoyalGardenScreen.h"
#include "foundations/time/KVTDateTime.h"
#include "meta/minigames/KVTMiniGameManager.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace {

namespace fs = std::filesystem;
using namespace KVT::Events::RoyalGarden;

fs::path Root() {
    return fs::path(RUMMY_SOURCE_DIR) / "assets";
}

// Two shapes that never fit twice: every one of the 500 attempts runs.
std::shared_ptr<KVTRoyalGardenDefinition> FullSize() {
    auto d = KVTRoyalGardenAssets::LoadDefinition(Root(), "royalgarden/RoyalGardenDefinition");
    auto& c = d->gridSizeConfigs.back();
    c.maxNumPieces = 1000;
    c.totalNumFlowerSpots = -1;
    return d;
}

void BM_CreateNewGameAllAttempts(benchmark::State& state) {
    const auto d = FullSize();
    KVTRoyalGardenMiniGameData board;
    for (auto _ : state) {
        KVTRoyalGardenMiniGameLogic::CreateNewGame(*d, &board, 2);
        benchmark::DoNotOptimize(board.boardPieces.size());
    }
    state.counters["pieces"] = static_cast<double>(board.boardPieces.size());
}
BENCHMARK(BM_CreateNewGameAllAttempts)->Unit(benchmark::kMicrosecond);

class MiniGames : public KVT::MiniGames::KVTMiniGameManager {
public:
    void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    void SaveMyData(KVT::Common::KVTIStorageWriter&) override {}
};

// The kind with its event running and the garden open on an 8 x 8 board.
struct OpenGarden {
    OpenGarden() {
        KVT::Common::KVTDateTime::SetUtcSourceForTests([] {
            return KVT::System::DateTime(2026, 6, 10, 12, 0, 0, 0, KVT::System::DateTimeKind::Utc);
        });
        Engine::WorldSettings s;
        s.resourceRoot = Root();
        s.filesFolder = fs::temp_directory_path() / "royalgarden-bench";
        world = std::make_unique<Engine::World>(s);
        world->GetScreen().SetSize(1080, 1920);
        Engine::RegisterRenderTypes(*world);
        manager = std::make_unique<KVTRoyalGardenEventsManager>();
        KVTRoyalGardenAssets::ApplySceneValues(Root(), "royalgarden/RoyalGardenScene", *manager);
        manager->eventDefinitionCollection = KVTRoyalGardenAssets::LoadEventDefinitions(
            Root(), "royalgarden/RoyalGardenEventDefinitions");
        manager->SetRoyalGardenDefinition(
            KVTRoyalGardenAssets::LoadDefinition(Root(), "royalgarden/RoyalGardenDefinition"));
        manager->hasSeenRoyalGardenFTUE = true;
        manager->royalGardenGame()->makeScreen = [this](const std::string& path) {
            return std::make_unique<KVTRoyalGardenScreen>(
                *world, *KVTRoyalGardenAssets::LoadScreenTemplate(Root(), path));
        };
        manager->DoFirstUpdate();
        auto e = manager->activeEvent();
        e->currentTierIndex = 2;  // the generated 8 x 8 tier
        manager->ShowRoyalGardenScreen("Bench");
    }
    ~OpenGarden() {
        manager.reset();
        world.reset();
        KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr);
    }
    KVTRoyalGardenBoardView& Board() { return KVTRoyalGardenScreen::instance()->gardenBoardView(); }

    MiniGames minigames;
    // The cells' clips run on the tween manager.
    KVT::UI::KVTTweenManager tweens;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<KVTRoyalGardenEventsManager> manager;
};

void BM_WarmBoardRebuild(benchmark::State& state) {
    OpenGarden g;
    g.Board().SyncBoard();
    const auto made = g.Board().objectsCreated();
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) g.Board().SyncBoard();
    state.counters["objects_made"] = static_cast<double>(g.Board().objectsCreated() - made);
    state.counters["allocs_per_rebuild"] =
        benchmark::Counter(static_cast<double>(Bench::g_allocations.load() - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WarmBoardRebuild)->Unit(benchmark::kMicrosecond);

// The celebration's busiest frame on a full board: the one that builds the
// whole sequence (every cell's weeds, bloom, decorations and paths) and runs
// its first steps: every cell's tween made and started, and the tween
// manager's first update of them.
void BM_CelebrationBusiestFrame(benchmark::State& state) {
    OpenGarden g;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous celebration's cell tweens run out and leave the manager.
        for (int i = 0; i < 3; ++i) g.tweens.DoUpdate({10.0f, 10.0f});
        g.Board().Update(10.0f);
        g.Board().SyncBoard();
        state.ResumeTiming();
        g.Board().PerformAllPiecesEntirelyRevealedAnimation({});
        g.Board().Update(0.02f);
        g.tweens.DoUpdate({0.02f, 0.02f});
    }
}
BENCHMARK(BM_CelebrationBusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
