// The jigsaw pictures drawn by our own renderer offscreen: the board's
// pieces cut by their atlas cells, waiting pieces in the holding area, piece
// previews and the event icon. Frames are written as PNG files into
// JIGSAW_SHOTS when it names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MaskedImage.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "events/jigsaw/KVTJigsawEventProgressView.h"
#include "events/jigsaw/KVTJigsawPieceGeometry.h"
#include "events/jigsaw/KVTJigsawTypes.h"
#include "events/jigsaw/KVTJigsawWorldSpaceButton2D.h"
#include "events/jigsaw/tests/JigsawFixture.h"

namespace KVT::Events::Jigsaw::Testing {
namespace {

constexpr int kFrame = 600;

Engine::WorldSettings RenderWorldSettings() {
    Engine::WorldSettings s;
    s.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
    s.filesFolder = std::filesystem::temp_directory_path() / "jigsaw-render-tests";
    s.randomSeed = 70;
    return s;
}

void Save(const Engine::Texture& t, const std::string& name) {
    if (const char* dir = std::getenv("JIGSAW_SHOTS"))
        t.SavePng(std::filesystem::path(dir) / (name + ".png"));
}

int Distance(Engine::Color32 a, Engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class JigsawRender : public JigsawFixture {
protected:
    JigsawRender() {
        world.GetScreen().SetSize(kFrame, kFrame);
        Engine::RegisterRenderTypes(world);
        RegisterJigsawTypes(world);  // the pieces' template
        atlas = world.GetResources().Load<Engine::Texture>("Images/Jigsaw/JigsawPieceAtlas");
        picture = world.GetResources().Load<Engine::Texture>("Images/Jigsaw/Jigsaw_0");
        for (const auto& d : definitions->eventDefinitions)
            for (const auto& art : d->_jigsawPuzzleAssets) {
                art->puzzleImageResource = picture;
                art->puzzlePreviewMaterial =
                    std::make_shared<Engine::Material>("Puzzle Piece Preview");
                art->puzzlePreviewMaterial->SetTexture("_MaskTex", atlas);
            }
        Engine::Object& cam = world.CreateObject("Puzzle Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera = &cam.Add<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(kFrame / 2.0f);
        camera->SetBackgroundColor(Engine::Color(0, 0, 0, 1));
        Engine::Object& o = world.CreateObject("Jigsaw Progress View");
        view = &o.Add<KVTJigsawEventProgressView>();
        view->puzzleCamera = camera;
        view->puzzlePieceMaterial =
            std::make_shared<Engine::Material>(std::string(Engine::MaskedImage::kShader));
        view->puzzlePieceMaterial->SetTexture(Engine::MaskedImage::kMaskTexture, atlas);
        view->holdingAreaRotations = {0, 12, -8, 5, -14, 9};
    }
    std::shared_ptr<KVTJigsawEventInstance> Board(std::set<std::int32_t> placed,
                                                  std::vector<std::int32_t> held) {
        if (!manager) Started();
        auto e = manager->activeEvent();
        e->ResetAllActiveEventPieces();
        e->puzzleData[0].placed() = std::move(placed);
        for (std::size_t k = 0; k < held.size(); ++k)
            e->AddHoldingAreaPiece(static_cast<std::int32_t>(k), held[k]);
        view->InitializePuzzle(e);
        view->ShowPuzzleView(area, Engine::Rect(-280, 200, 560, 90), 1);
        return e;
    }
    std::shared_ptr<Engine::Texture> Render(const std::string& name) {
        auto frame = std::make_shared<Engine::Texture>(kFrame, kFrame);
        Engine::SoftwareRenderDevice out(*frame);
        renderer.Render(world, out);
        Save(*frame, name);
        return frame;
    }
    // The frame pixel at a world point (1 unit = 1 pixel, y up).
    static Engine::Color32 At(const Engine::Texture& frame, float x, float y) {
        return frame.GetPixel(static_cast<int>(x + kFrame / 2.0f),
                              static_cast<int>(kFrame / 2.0f - y));
    }
    // The picture's colour under a board point.
    Engine::Color32 PictureAt(float x, float y) const {
        const float u = (x - area.x) / area.width, v = (y - area.y) / area.height;
        return picture->GetPixel(static_cast<int>(u * picture->Width()),
                                 static_cast<int>((1 - v) * picture->Height()));
    }

    Engine::World world{RenderWorldSettings()};
    Engine::SceneRenderer renderer;
    Engine::Camera* camera = nullptr;
    KVTJigsawEventProgressView* view = nullptr;
    std::shared_ptr<Engine::Texture> atlas, picture;
    const Engine::Rect area{-180, -240, 360, 360};
};

TEST_F(JigsawRender, APlacedPieceShowsItsPartOfThePictureAndAMissingOneNot) {
    ASSERT_TRUE(atlas && picture);
    Board({0, 4, 8}, {});
    const auto frame = Render("jigsaw_board_diagonal");
    const Engine::Color32 black(0, 0, 0, 255);
    const float cell = area.width / 3;
    auto centre = [&](int piece) {
        return std::pair{area.x + cell * (piece % 3 + 0.5f),
                         area.y + area.height - cell * (piece / 3 + 0.5f)};
    };
    for (int piece = 0; piece < 9; ++piece) {
        SCOPED_TRACE(piece);
        const auto [x, y] = centre(piece);
        const bool placed = piece % 4 == 0;
        if (placed)
            EXPECT_LT(Distance(At(*frame, x, y), PictureAt(x, y)), 60);
        else
            EXPECT_EQ(At(*frame, x, y), black);
    }
    // Outside the cut of the top-left piece (its quad's outer corner) the
    // background shows.
    EXPECT_EQ(At(*frame, area.x - cell * 0.2f, area.y + area.height + cell * 0.2f), black);
}

TEST_F(JigsawRender, WaitingPiecesSitInTheHoldingAreaAndATouchPlacesThem) {
    auto e = Board({4}, {0, 2});
    const auto frame = Render("jigsaw_board_holding");
    EXPECT_TRUE(view->GetPieceObject(0, 0)->IsActiveInHierarchy());
    const auto slot0 = view->GetPieceObject(0, 0)->GetTransform().Position();
    EXPECT_NE(At(*frame, slot0.x, slot0.y), Engine::Color32(0, 0, 0, 255));
    EXPECT_GT(slot0.y, 200.0f);
    EXPECT_EQ(view->GetPieceObject(0, 0)->Name(), "Puzzle_0_Piece_(0,0)_0");
    std::vector<std::int32_t> tapped;
    view->ConfigurePuzzlePieceTapped([&](std::int32_t, std::int32_t k) { tapped.push_back(k); });
    view->OnPuzzlePieceTapped(0, 4);  // placed already: nothing
    view->OnPuzzlePieceTapped(0, 2);
    EXPECT_EQ(tapped, (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(e->puzzleData[0].IsPlaced(2));
    view->PositionPuzzlePieces();
    const auto after = Render("jigsaw_board_after_tap");
    const auto p2 = view->GetPuzzleTargetPosition(0, 2);
    EXPECT_LT(Distance(At(*after, p2.x, p2.y), PictureAt(p2.x, p2.y)), 60);
}

// Every piece is made from the piece template: the shipped one, one that
// gives a smaller touch area, and (logged) none or one that cannot be built;
// each piece keeps its name, its own quad and a button that places it.
TEST_F(JigsawRender, PiecesAreMadeFromTheirTemplateAndStayTouchableWithoutOne) {
    auto small = Engine::ObjectTemplate::FromText(
        R"({"objects":[{"name":"P","components":[{"type":"BoxCollider2D","size":[1,1]},{"type":"KVTJigsawWorldSpaceButton2D"}]}]})",
        "tests/SmallPiece.json");
    auto broken = Engine::ObjectTemplate::FromText(
        R"({"objects":[{"name":"P","components":[{"type":"NoSuchComponent"}]}]})",
        "tests/BrokenPiece.json");
    world.GetResources().Add<Engine::ObjectTemplate>("tests/SmallPiece", small);
    world.GetResources().Add<Engine::ObjectTemplate>("tests/BrokenPiece", broken);
    const struct {
        const char* prefab;
        float touchSize;
        std::int32_t logged;
    } cases[] = {{"jigsaw/KVTJigsawPuzzlePiece", 1.5f, 0},
                 {"tests/SmallPiece", 1.0f, 0},
                 {"tests/NoPiece", 1.5f, 1},
                 {"tests/BrokenPiece", 1.5f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefab);
        log.errors.clear();
        view->puzzlePiecePrefab = c.prefab;
        auto e = Board({}, {4});
        EXPECT_EQ(Logged("Jigsaw piece template"), c.logged);
        auto* piece = view->GetPieceObject(0, 4);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->Name(),
                  "Puzzle_0_Piece_(1,1)_" + std::to_string(e->puzzleData[0].eventPuzzleLayout[4]));
        ASSERT_NE(piece->Find<Engine::BoxCollider2D>(), nullptr);
        EXPECT_FLOAT_EQ(piece->Find<Engine::BoxCollider2D>()->size.x, c.touchSize);
        ASSERT_NE(piece->Find<Engine::MeshFilter>(), nullptr);
        EXPECT_NE(piece->Find<Engine::MeshFilter>()->SharedMesh(),
                  view->GetPieceObject(0, 0)->Find<Engine::MeshFilter>()->SharedMesh());
        auto* button = piece->Find<KVTJigsawWorldSpaceButton2D>();
        ASSERT_NE(button, nullptr);
        button->OnPiecePressed({});
        EXPECT_TRUE(e->puzzleData[0].placed().contains(4));
    }
}

// A progress view authored in a template takes its set-up from it and
// builds its pieces under the named container.
TEST_F(JigsawRender, AnAuthoredProgressViewTakesItsSetUpFromItsTemplate) {
    auto authored = Engine::ObjectTemplate::FromText(
        R"({"objects":[{"name":"Board","components":[{"type":"KVTJigsawEventProgressView",
            "puzzlePieceMaterial":"jigsaw/JigsawThumbnail.material",
            "puzzlePiecePrefab":"jigsaw/KVTJigsawPuzzlePiece","holdingAreaSpacingRatio":1.2,
            "holdingAreaRandomizationRatio":0,"holdingAreaRotations":[3,-3],
            "puzzleContainer":"pieces","puzzleCamera":"camera","piecePlacedEffectDuration":0.25}],
          "children":[{"name":"pieces","id":"pieces"},
                      {"name":"camera","id":"camera","components":[{"type":"Camera"}]}]}]})",
        "tests/AuthoredBoard.json");
    Engine::Object* o = world.Instantiate(*authored);
    ASSERT_NE(o, nullptr);
    auto* authoredView = o->Find<KVTJigsawEventProgressView>();
    ASSERT_NE(authoredView, nullptr);
    EXPECT_NE(authoredView->puzzlePieceMaterial, nullptr);
    EXPECT_FLOAT_EQ(authoredView->holdingAreaSpacingRatio, 1.2f);
    EXPECT_FLOAT_EQ(authoredView->piecePlacedEffectDuration, 0.25f);
    EXPECT_EQ(authoredView->holdingAreaRotations, (std::vector<float>{3, -3}));
    EXPECT_EQ(authoredView->GetHoldingAreaTargetRotation(3), -3.0f);
    ASSERT_NE(authoredView->puzzleCamera.Get(), nullptr);
    Started();
    authoredView->InitializePuzzle(manager->activeEvent());
    auto* piece = authoredView->GetPieceObject(0, 4);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Parent(), authoredView->puzzleContainer.Get());
}

TEST_F(JigsawRender, HoldingGeometryAndEmptyTilts) {
    Started();
    auto e = manager->activeEvent();
    e->holdingAreaPieces.resize(5);
    view->InitializePuzzle(e);
    view->holdingAreaRotations.clear();
    view->holdingAreaRandomizationRatio = 0;
    view->ShowPuzzleView(area, Engine::Rect(-300, 200, 600, 100), 2);
    EXPECT_EQ(view->holdingAreaCols, 3);
    const auto slot4 = view->GetHoldingAreaTargetPosition(0, 4);
    EXPECT_FLOAT_EQ(slot4.x, -300 + 200 * 1.5f);      // second column
    EXPECT_FLOAT_EQ(slot4.y, 200 + 100 - 50 * 1.5f);  // second row
    EXPECT_EQ(view->GetHoldingAreaTargetRotation(4), 0.0f);
    // Jitter stays within the ratio of a cell.
    view->holdingAreaRandomizationRatio = 0.05f;
    for (int i = 0; i < 50; ++i) {
        const auto p = view->GetHoldingAreaTargetPosition(0, 4);
        EXPECT_NEAR(p.x, slot4.x, 200 * 0.05f + 1e-3f);
        EXPECT_NEAR(p.y, slot4.y, 50 * 0.05f + 1e-3f);
    }
}

TEST_F(JigsawRender, PreviewsOfDifferentCutsDifferWhereTheCutsDo) {
    Started();
    auto* art = definitions->eventDefinitions[1]->_jigsawPuzzleAssets[0].get();
    const Engine::Rect rect = PieceGeometry::PieceImageRect(3, 3, 4);
    const auto out = art->RenderPuzzlePiecePreviewImage(rect, 4);  // knobs out on all sides
    const auto in = art->RenderPuzzlePiecePreviewImage(rect, 13);  // holes on all sides
    ASSERT_TRUE(out && in);
    Save(*out, "jigsaw_preview_knobs");
    Save(*in, "jigsaw_preview_holes");
    EXPECT_EQ(out->Width(), 256);
    const auto c = out->GetPixel(128, 128);
    EXPECT_EQ(c.a, 255);
    EXPECT_LT(Distance(c, in->GetPixel(128, 128)), 12);  // the same picture in the middle
    // The knob above the piece: present on one cut, absent on the other.
    EXPECT_GT(out->GetPixel(128, 14).a, 200);
    EXPECT_LT(in->GetPixel(128, 14).a, 50);
    // The hole of the other cut at the body's top edge.
    EXPECT_GT(out->GetPixel(128, 50).a, 200);
    EXPECT_LT(in->GetPixel(128, 50).a, 50);
    EXPECT_LT(out->GetPixel(4, 4).a, 50);  // the quad's corner is outside every cut
}

TEST_F(JigsawRender, EventIconShowsItsPartOfThePicture) {
    Started();
    auto* art = definitions->eventDefinitions[1]->_jigsawPuzzleAssets[0].get();
    art->iconUVRect = {0.5f, 0.5f, 0.5f, 0.5f};
    const auto icon = art->eventIcon();
    ASSERT_TRUE(icon);
    Save(*icon, "jigsaw_event_icon");
    EXPECT_EQ(icon, art->eventIcon());  // rendered once and kept
    EXPECT_LT(Distance(icon->GetPixel(128, 128),
                       picture->GetPixel(picture->Width() * 3 / 4, picture->Height() / 4)),
              40);
}

// The UI configuration names the icon's material: the picture shows through
// its piece-shaped mask, and the corners stay black.
TEST_F(JigsawRender, TheConfiguredIconMaterialCutsTheIconByItsMask) {
    auto& m = Place();
    std::vector<std::string> asked;
    m.jigsawServices.uiConfigurationMaterial = [&](std::string_view entry) {
        asked.emplace_back(entry);
        return entry == "jigsawEventIconMaterial"
                   ? world.GetResources().Load<Engine::Material>("jigsaw/JigsawEventIcon")
                   : nullptr;
    };
    m.DoFirstUpdate();
    auto* art = definitions->eventDefinitions[1]->_jigsawPuzzleAssets[0].get();
    art->eventIconMaterial = nullptr;
    art->iconUVRect = {0, 0, 1, 1};
    const auto icon = art->eventIcon();
    ASSERT_TRUE(icon) << log.All();
    Save(*icon, "jigsaw_event_icon_masked");
    EXPECT_EQ(asked, std::vector<std::string>{"jigsawEventIconMaterial"});
    // Against the same icon through a plain material: alike inside the
    // piece, and only the plain one shows the picture in the corner.
    KVTJigsawPuzzleAssets plain = *art;
    plain.eventIconMaterial = std::make_shared<Engine::Material>("Puzzle Mask Fill");
    const auto whole = plain.RenderEventIcon(art->puzzleImage(), {0, 0, 1, 1});
    ASSERT_TRUE(whole);
    Save(*whole, "jigsaw_event_icon_plain");
    EXPECT_LT(Distance(icon->GetPixel(128, 128), whole->GetPixel(128, 128)), 10);
    EXPECT_EQ(icon->GetPixel(4, 4).a, 0);
    EXPECT_EQ(whole->GetPixel(4, 4).a, 255);
}

TEST(JigsawArt, AtlasCellsAndSpriteConversion) {
    const auto r = KVTJigsawPuzzleAssets::PieceAtlasUV(7);
    EXPECT_NEAR(r.x, 0.4005f, 1e-6f);
    EXPECT_NEAR(r.y, 0.6005f, 1e-6f);
    EXPECT_NEAR(r.width, 0.199f, 1e-6f);
    // A 4 x 4 puzzle: piece 6 lies in row 1, column 2; its picture cell is
    // row 2 counted from the bottom.
    const auto p = PieceGeometry::PieceImageRect(4, 4, 6);
    EXPECT_NEAR(p.x, 0.5f - 0.0625f, 1e-6f);
    EXPECT_NEAR(p.y, 0.5f - 0.0625f, 1e-6f);
    EXPECT_NEAR(p.width, 0.375f, 1e-6f);
    auto sprite = std::make_shared<Engine::Texture>(10, 6);
    struct Case {
        Engine::Rect uv;
        int w, h;
    } cases[] = {
        {{0, 0, 1, 1}, 10, 6}, {{0, 0, 0.25f, 0.25f}, 2, 2}, {{0.5f, 0, 0.35f, 0.75f}, 4, 4}};
    for (const auto& c : cases) {
        const auto t = KVTJigsawPuzzleAssets::ConvertSpriteToTexture(sprite, c.uv);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Width(), c.w);
        EXPECT_EQ(t->Height(), c.h);
    }
    EXPECT_EQ(KVTJigsawPuzzleAssets::ConvertSpriteToTexture(nullptr, {0, 0, 1, 1}), nullptr);
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing

namespace KVT::Events::Jigsaw::Testing {
namespace {

TEST_F(JigsawRender, AFinishedPuzzleOfInterlockingCutsShowsTheWholePicture) {
    Started();
    auto e = manager->activeEvent();
    // The authored rule's 3 x 3 cut: knobs out where the neighbours have holes.
    e->puzzleData[0].eventPuzzleLayout = {0, 10, 2, 12, 4, 14, 6, 16, 8};
    Board({0, 1, 2, 3, 4, 5, 6, 7, 8}, {});
    const auto frame = Render("jigsaw_board_finished");
    int gaps = 0, off = 0, samples = 0;
    for (float y = area.y + 2; y < area.y + area.height - 2; y += 7)
        for (float x = area.x + 2; x < area.x + area.width - 2; x += 7) {
            ++samples;
            const auto c = At(*frame, x, y);
            if (c.r + c.g + c.b < 6) ++gaps;
            if (Distance(c, PictureAt(x, y)) > 90) ++off;
        }
    // Every knob fills its neighbour's hole: no background shows through.
    EXPECT_EQ(gaps, 0);
    // The seams' bevels shade some samples; the picture shows elsewhere.
    EXPECT_LT(off, samples / 4) << off << " of " << samples;
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
namespace KVT::Events::Jigsaw::Testing {
namespace {

// The board on a layer of its own that only its camera sees: the placed
// piece's burst glows around the piece on that layer, over its neighbours,
// and is gone once it has run.
TEST_F(JigsawRender, APlacedPieceGlowsAroundItOnTheBoardsLayer) {
    constexpr int kBoardLayer = 8;
    view->GetObject().SetLayer(kBoardLayer);
    camera->SetCullingMask(1u << kBoardLayer);
    Board({0, 1, 2, 3, 5, 6, 7, 8}, {});
    manager->activeEvent()->puzzleData[0].placed().insert(4);
    view->PositionPuzzlePieces();
    const float duration = view->PlayPiecePlacedEffect(0, 4);
    ASSERT_GT(duration, 0.0f);
    for (int i = 0; i < 3; ++i) world.RunFrame(0.05f);
    const auto burst = Render("jigsaw_board_piece_burst");
    const float cell = area.width / 3;
    const float cx = area.x + area.width / 2, cy = area.y + area.height / 2;
    const Engine::Color32 black(0, 0, 0, 255);
    EXPECT_EQ(At(*burst, -290, -290), black);  // the frame's corner stays dark
    for (float t = 0; t < duration + 0.1f; t += 0.05f) world.RunFrame(0.05f);
    world.RunFrame(0.0f);
    const auto after = Render("jigsaw_board_piece_burst_after");
    // On the neighbouring piece the glow lit the picture; it has gone.
    const auto lit = At(*burst, cx + cell * 0.9f, cy), plain = At(*after, cx + cell * 0.9f, cy);
    EXPECT_GT(lit.r + lit.g + lit.b, plain.r + plain.g + plain.b + 90);
    EXPECT_LT(Distance(plain, PictureAt(cx + cell * 0.9f, cy)), 60);
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
