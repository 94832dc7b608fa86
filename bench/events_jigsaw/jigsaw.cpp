// The jigsaw event's hot paths: building the board of three 9 x 9 puzzles,
// one 256 px piece preview and one board frame of 81 placed pieces on the
// CPU rasteriser, and merging 200 cloud archives into 200 local ones.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MaskedImage.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "events/jigsaw/KVTJigsawEventArchive.h"
#include "events/jigsaw/KVTJigsawEventProgressView.h"
#include "events/jigsaw/KVTJigsawPieceGeometry.h"
#include "events/jigsaw/KVTJigsawTypes.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

using namespace KVT::Events::Jigsaw;

// Times board building, one piece preview, one drawn board frame and an archive merge for the
// jigsaw event. The three drawing benchmarks share a Board, which holds the world, camera and
// progress view, and an event from NineByNine, whose art is loaded through that same world. The
// board must therefore exist before the event is made. The merge benchmark needs no world and
// works on archives loaded from key-value storage.
std::shared_ptr<Engine::Texture> Load(Engine::World& world, const char* path) {
    return world.GetResources().Load<Engine::Texture>(path);
}

// Art is read from the source tree, while the files folder lies under the system's temporary
// directory, away from the assets.
Engine::WorldSettings Settings() {
    Engine::WorldSettings s;
    s.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
    s.filesFolder = std::filesystem::temp_directory_path() / "jigsaw-bench";
    s.randomSeed = 1;
    return s;
}

// An event of three 9 x 9 puzzles with their art.
std::shared_ptr<KVTJigsawEventInstance> NineByNine(Engine::World& world, bool allPlaced) {
    auto d = std::make_shared<KVTJigsawEventDefinition>();
    d->_definitionId = 20260104;
    for (int i = 0; i < 3; ++i) {
        auto art = std::make_shared<KVTJigsawPuzzleAssets>();
        art->puzzleImageResource = Load(world, "Images/Jigsaw/Jigsaw_0");
        art->puzzlePreviewMaterial = std::make_shared<Engine::Material>("Puzzle Piece Preview");
        art->puzzlePreviewMaterial->SetTexture("_MaskTex",
                                               Load(world, "Images/Jigsaw/JigsawPieceAtlas"));
        d->_jigsawPuzzleAssets.push_back(art);
    }
    auto e = std::make_shared<KVTJigsawEventInstance>(d);
    std::vector<KVTJigsawPuzzleData> puzzles;
    for (int i = 0; i < 3; ++i) {
        std::vector<std::int32_t> layout;
        // Row plus column decides the value, so the layout is a checkerboard of 4 and 13. Piece 0
        // gets 4, pieces 1 and 9 get 13, and piece 10 gets 4 again; side neighbours always differ.
        for (int p = 0; p < 81; ++p) layout.push_back(((p / 9 + p % 9) % 2) * 9 + 4);
        puzzles.emplace_back(9, 9, layout);
    }
    // Must come before the loop below, which marks pieces in the event's own puzzleData. The local
    // list is moved from and not used again.
    e->HandleEventStarted(std::move(puzzles), 0);
    // Only the first puzzle is filled, with all its indexes 0 to 80; the other two stay as they
    // were started.
    if (allPlaced)
        for (int p = 0; p < 81; ++p) e->puzzleData[0].placed().insert(p);
    return e;
}

struct Board {
    // Initialised before the constructor body, which creates all its objects in this world. The
    // view pointer refers to a component there and is good only as long as the Board lives.
    Engine::World world{Settings()};
    KVTJigsawEventProgressView* view = nullptr;
    Board() {
        world.GetScreen().SetSize(720, 720);
        Engine::RegisterRenderTypes(world);
        RegisterJigsawTypes(world);  // the pieces' template
        auto& cam = world.CreateObject("camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        auto& camera = cam.Add<Engine::Camera>();
        camera.SetOrthographic(true);
        // Half the view height: 2 x 360 = 720 units over 720 rows, so one world unit covers one
        // pixel.
        camera.SetOrthographicSize(360);
        auto& o = world.CreateObject("view");
        view = &o.Add<KVTJigsawEventProgressView>();
        view->puzzleCamera = &camera;
        view->puzzlePieceMaterial =
            std::make_shared<Engine::Material>(std::string(Engine::MaskedImage::kShader));
        view->puzzlePieceMaterial->SetTexture(Engine::MaskedImage::kMaskTexture,
                                              Load(world, "Images/Jigsaw/JigsawPieceAtlas"));
    }
};

void InitializeThreeNineByNine(benchmark::State& state) {
    Board board;
    auto e = NineByNine(board.world, false);
    for (auto _ : state) {
        // The same view is set up again on each pass, so from the second pass on it already holds
        // the puzzles of the pass before.
        board.view->InitializePuzzle(e);
        benchmark::DoNotOptimize(board.view->puzzleViews.size());
    }
}
BENCHMARK(InitializeThreeNineByNine)->Unit(benchmark::kMillisecond);

void PiecePreview256(benchmark::State& state) {
    Board board;
    auto e = NineByNine(board.world, false);
    // A plain pointer into the event's data, so e has to stay alive for the whole loop.
    auto* art = e->GetPuzzleAssetsForIndex(0);
    // Piece 40 is row 4, column 4 (4 x 9 + 4), the middle of the board.
    const auto rect = PieceGeometry::PieceImageRect(9, 9, 40);
    for (auto _ : state) benchmark::DoNotOptimize(art->RenderPuzzlePiecePreviewImage(rect, 13));
}
BENCHMARK(PiecePreview256)->Unit(benchmark::kMillisecond);

void BoardFrame81Pieces(benchmark::State& state) {
    Board board;
    auto e = NineByNine(board.world, true);
    board.view->InitializePuzzle(e);
    // The rectangle runs from -300 to 300 both ways, centred in the camera's 720-unit view with 60
    // units free on each side. The puzzles must be initialised first.
    board.view->ShowPuzzleView({-300, -300, 600, 600}, std::nullopt, 0);
    Engine::SceneRenderer renderer;
    Engine::Texture frame(720, 720);
    for (auto _ : state) {
        // Made anew for each frame over the same texture, so its construction is part of the
        // measured time.
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(board.world, out);
        benchmark::DoNotOptimize(frame.Pixels().data());
    }
}
BENCHMARK(BoardFrame81Pieces)->Unit(benchmark::kMillisecond);

void MergeTwoHundredArchives(benchmark::State& state) {
    // Makes an archive by loading stored keys, with no event needed. Week 3 gives definition
    // 20000003, a start on 26 January 2020 and an end on 2 February 2020.
    auto archive = [](int week, int status, int total, int progress) {
        KVT::Common::KVTDictionaryStorage s;
        s.SetInt("EventDefinition", 20000000 + week);
        s.SetDateTime("StartTime", KVT::System::DateTime(2020, 1, 5, 0, 0, 0).AddDays(7.0 * week));
        s.SetDateTime("EndTime", KVT::System::DateTime(2020, 1, 12, 0, 0, 0).AddDays(7.0 * week));
        s.SetInt("Rewards_PuzzleStatus", status);
        s.SetInt("Rewards_totalPuzzlePiecesCollected", total);
        s.SetInt("EventProgress", progress);
        auto a = std::make_shared<KVTJigsawEventArchive>();
        a->LoadMyData(s);
        return a;
    };
    KVTJigsawEventArchiveCollection cloud("PuzzleEvents");
    // The cloud holds the even weeks 0 to 398 and the local side weeks 0 to 199, so the 100 even
    // weeks up to 198 are shared and 100 more are new. In each shared week the cloud's status,
    // total and progress are the higher ones: 2, 40 and 16 against 1, 20 and 9.
    for (int w = 0; w < 200; ++w)
        cloud.AddOrUpdateEventArchive(archive(w * 2, 2, 40, 16));  // half match
    KVT::Common::KVTDictionaryStorage cloudStore, previous;
    // Saved once outside the loop; every pass merges from this same store, with previous left
    // empty at the start.
    cloud.SaveMyData(cloudStore);
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh collection each time, because merging into an already merged one would measure a
        // different case.
        KVTJigsawEventArchiveCollection local("PuzzleEvents");
        for (int w = 0; w < 200; ++w) local.AddOrUpdateEventArchive(archive(w, 1, 20, 9));
        state.ResumeTiming();
        local.MergeNewDataFromCloud(cloudStore, previous);
        benchmark::DoNotOptimize(local.GetEventArchivesTyped().size());
    }
}
BENCHMARK(MergeTwoHundredArchives)->Unit(benchmark::kMillisecond);

}  // namespace
