// The garden screen through a test mini-game manager, rendered offscreen by
// our own renderer and checked by pixels: the first garden laid out in its
// computed rect, watering to a piece and to a complete garden, the
// celebration to the next tier, reviewing a garden of another size, both
// orientations, running out of cans and the first-time pointer.
#include <gtest/gtest.h>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransformUtility.h"
#include "events/hub/KVTEventsPlayfieldButtonController.h"
#include "events/hub/KVTEventsPlayfieldButtonElements.h"
#include "events/royalgarden/KVTRoyalGardenContextualUITooltipController.h"
#include "events/royalgarden/tests/GardenScreenFixture.h"
#include "ui/controls/buttons/KVTLongPress.h"

namespace KVT::Events::RoyalGarden::Testing {
namespace {

const Engine::Color32 kWeeds{96, 122, 44, 255};
const Engine::Color32 kFlowerHeart{250, 220, 90, 255};
// Watered soil: the board tile under a cell whose weeds are gone.
const Engine::Color32 kCleared{164, 116, 70, 255};
// Where the first small flower of a flower cell's template sits.
const Engine::Vector3 kSmallFlower{-0.2f, 0.17f, 0.0f};

bool Shown(const Engine::Object* layer) {
    return layer && layer->IsActiveSelf();
}
const Engine::Color32 kHedge{34, 84, 30, 255};

class GardenScreenTest : public GardenScreenFixture {
protected:
    // The cells of the active garden with and without a flower.
    std::vector<KVTVector2Int> Cells(bool flower) {
        std::vector<KVTVector2Int> list;
        const auto& g = *manager->gardenGameData();
        for (int x = 0; x < g.gridWidth; ++x)
            for (int y = 0; y < g.gridHeight; ++y)
                if ((g.GetPieceAtPosition(x, y) != nullptr) == flower) list.push_back({x, y});
        return list;
    }
    void WaterEveryFlower() {
        manager->SetWateringCanCount(200);
        for (auto c : Cells(true))
            if (!manager->gardenGameData()->IsRevealed(c.x, c.y)) Tap(c);
    }
    KVTVector2Int ShownGardenSize() const {
        return {manager->gardenGameData()->gridWidth, manager->gardenGameData()->gridHeight};
    }
    // The first garden's flowers all watered and the garden collected: the
    // next one comes. The first garden's size and the next one's.
    std::pair<KVTVector2Int, KVTVector2Int> CollectTheFirstGarden() {
        const KVTVector2Int first = ShownGardenSize();
        WaterEveryFlower();
        Frames(5.0f);
        ShownHeader().playButton.Get()->onClick.Invoke();  // collect
        Frames(3.0f);
        return {first, ShownGardenSize()};
    }
};

TEST_F(GardenScreenTest, TheFirstGardenIsLaidOutUnderWeedsInsideItsHedge) {
    auto& m = Open();
    ASSERT_NE(KVTRoyalGardenScreen::instance(), nullptr);
    EXPECT_TRUE(m.IsRoyalGardenGameInProgress());
    EXPECT_EQ(minigames.GetActiveGame(), m.royalGardenGame());
    const auto& g = *m.gardenGameData();
    EXPECT_TRUE(g.gridWidth == 5 || g.gridWidth == 6);
    EXPECT_EQ(Board().boardTiles().size(), static_cast<std::size_t>(g.gridWidth * g.gridHeight));
    EXPECT_EQ(Board().borderTiles().size(),
              static_cast<std::size_t>((g.gridWidth + 1) * (g.gridHeight + 1)));
    const auto frame = Render("garden_first_portrait");
    for (int x = 0; x < g.gridWidth; ++x)
        for (int y = 0; y < g.gridHeight; ++y)
            EXPECT_TRUE(Near(CellPixel(*frame, {x, y}, 0.4f, 0.1f), kWeeds)) << x << "," << y;
    // The hedge at the outer corners and along the edges.
    EXPECT_TRUE(Near(CellPixel(*frame, {0, 0}, -0.5f, 0.5f), kHedge));
    EXPECT_TRUE(Near(CellPixel(*frame, {g.gridWidth - 1, g.gridHeight - 1}, 0.5f, -0.5f), kHedge));
    EXPECT_TRUE(Near(CellPixel(*frame, {1, 0}, 0.0f, 0.5f), kHedge));
    // Transparent objects sort by height, so a higher row's blossoms stand
    // behind the row below.
    EXPECT_EQ(Screen().screenCamera().Settings().transparencySortAxis, Engine::Vector3(0, 1, 0));
    // The board lies below the header and above the footer.
    const auto& v = Screen().currentLayoutValues();
    const float perCanvas = 1920.0f / 3640.9f;
    const auto top =
        Screen().screenCamera().WorldToScreenPoint(Board().GetWorldPositionForGridPosition({0, 0}));
    const auto bottom = Screen().screenCamera().WorldToScreenPoint(
        Board().GetWorldPositionForGridPosition({0, g.gridHeight - 1}));
    EXPECT_LT(top.y, 1920.0f - v.totalHeaderSafeAreaHeight * perCanvas);
    EXPECT_GT(bottom.y, v.footerAreaHeight * perCanvas);
    EXPECT_NEAR(top.x + Screen()
                            .screenCamera()
                            .WorldToScreenPoint(
                                Board().GetWorldPositionForGridPosition({g.gridWidth - 1, 0}))
                            .x,
                1080.0f, 1.0f);  // centred
}

TEST_F(GardenScreenTest, WateringCellsRevealsFlowersAndCompletesAPiece) {
    auto& m = Open();
    const std::int32_t cans = m.GetCurrentWateringCanCount();
    const auto piece = m.gardenGameData()->boardPieces.front();
    for (auto c : piece->positions) Tap(c);
    EXPECT_EQ(m.GetCurrentWateringCanCount(),
              cans - static_cast<std::int32_t>(piece->positions.size()));
    EXPECT_EQ(Screen().moveCounter().moveCounter()->GetText(),
              std::to_string(m.GetCurrentWateringCanCount()));
    EXPECT_TRUE(m.gardenGameData()->IsPieceFullyRevealed(piece.get()));
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "royalGardenFlowerShapeComplete"),
              sounds.end());
    EXPECT_GT(Board().activeWateringCanEffectCount(), 0u);
    Frames(1.0f);
    EXPECT_EQ(Board().activeWateringCanEffectCount(), 0u);
    // A cell without a flower: cleared soil.
    const auto empty = Cells(false).front();
    Tap(empty);
    // The weeds shrink away by their clip, then the cleared soil shows.
    auto* dirt = Board().dirtViewAt(empty);
    EXPECT_TRUE(Shown(dirt->weedsLayerContainer));
    ASSERT_NE(dirt->currentStateTweener(), nullptr);
    Frames(0.15f);
    EXPECT_LT(dirt->weedsLayerContainer->GetTransform().LocalScale().x, 0.9f);
    Frames(0.3f);
    EXPECT_EQ(dirt->currentStateTweener(), nullptr);
    EXPECT_FALSE(Shown(dirt->weedsLayerContainer));
    const auto frame = Render("garden_piece_watered");
    for (auto c : piece->positions)
        EXPECT_TRUE(Near(CellPixel(*frame, c, kSmallFlower.x, kSmallFlower.y), kFlowerHeart))
            << c.x << "," << c.y;
    EXPECT_TRUE(Near(CellPixel(*frame, empty, 0.0f, 0.1f), kCleared));
    // Tapping it again spends nothing and says so.
    const std::int32_t left = m.GetCurrentWateringCanCount();
    Tap(empty);
    EXPECT_EQ(m.GetCurrentWateringCanCount(), left);
    EXPECT_EQ(Screen().tooltip, "<ROYAL_GARDEN_TOOLTIP_CLEARED_DIRT_TILE_TAPPED>");
}

// A view shown over the garden's header keeps taps from watering the board
// under it; once it is gone the board takes them again.
TEST_F(GardenScreenTest, AViewOverTheHeaderKeepsTapsFromTheBoard) {
    auto& m = Open();
    Frames(0.3f);
    const auto cell = m.gardenGameData()->boardPieces.front()->positions.front();
    const std::int32_t cans = m.GetCurrentWateringCanCount();
    auto* cover = KVT::UI::InstantiateMultiLayoutUI<KVTRoyalGardenInfoScreenController>(
        *ui, world, "royalgarden/header/KVTRoyalGardenInfoScreen");
    ASSERT_NE(cover, nullptr);
    ui->ShowView(cover);
    Frames(0.3f);
    Tap(cell);
    EXPECT_EQ(m.GetCurrentWateringCanCount(), cans);
    EXPECT_FALSE(m.gardenGameData()->IsRevealed(cell.x, cell.y));
    ui->DismissViewImmediately(cover);
    Frames(0.1f);
    Tap(cell);
    EXPECT_EQ(m.GetCurrentWateringCanCount(), cans - 1);
    EXPECT_TRUE(m.gardenGameData()->IsRevealed(cell.x, cell.y));
}

// The garden plays the hooks its kind's sound set names.
TEST_F(GardenScreenTest, SoundsComeFromTheKindsHookSet) {
    auto& m = Open();
    m.royalGardenAudioHooks.royalGardenFlowerShapeComplete = "shapeDone";
    m.royalGardenAudioHooks.royalGardenChestTooltipAppear = "tooltipShown";
    for (auto c : m.gardenGameData()->boardPieces.front()->positions) Tap(c);
    m.SetWateringCanCount(0);
    Tap(Cells(true).back());
    for (const char* hook : {"shapeDone", "tooltipShown"})
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), hook), sounds.end()) << hook;
    EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "royalGardenFlowerShapeComplete"),
              sounds.end());
}

// Hidden at once, nothing of the screen draws; shown again, the header is
// opaque and the idle hint counts down.
TEST_F(GardenScreenTest, ToggledAtOnceTheScreenHidesAndShowsItsPartsTogether) {
    Open();
    Screen().ToggleScreenImmediately(false);
    EXPECT_FALSE(Screen().screenCamera().GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(Screen().uiCamera().GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(Screen().screenCanvas().GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(Header().GetObject().IsActiveSelf());
    EXPECT_FALSE(Board().cellsParentTransform().IsActiveInHierarchy());
    Board().CancelHintTimer();
    if (auto* g = Header().canvasGroup.Get()) g->SetAlpha(0.3f);
    Screen().ToggleScreenImmediately(true);
    EXPECT_TRUE(Screen().screenCamera().GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(Screen().uiCamera().GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(Header().GetObject().IsActiveSelf());
    EXPECT_TRUE(Board().cellsParentTransform().IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(Header().canvasGroup.Get()->Alpha(), 1.0f);
    EXPECT_TRUE(Board().hintTimeLeft().has_value());
}

TEST_F(GardenScreenTest, ACompleteGardenCelebratesAndTheNextTierFollows) {
    auto& m = Open();
    WaterEveryFlower();
    EXPECT_EQ(m.currentTierIndex(), 1);  // completed the moment the last piece opened
    EXPECT_EQ(EventNames().back(), "CompletedRoyalGardenTier");
    EXPECT_TRUE(Screen().inputBlocked);
    Frames(0.5f);  // the piece-complete clip (0.4 s) first
    ASSERT_TRUE(Board().isCelebratingGameWonSequence());
    Frames(1.3f);  // the piece's moment, the weeds and the bloom
    const auto bloom = Render("garden_celebration_bloom");
    for (auto c : Cells(false))
        EXPECT_TRUE(Shown(Board().dirtViewAt(c)->grassLayerContainer)) << c.x << "," << c.y;
    Frames(3.0f);
    EXPECT_FALSE(Board().isCelebratingGameWonSequence());
    // The first pot has grown and the play button collects the garden.
    EXPECT_TRUE(
        ShownHeader().rewardFlowerPots[0].Get()->currentCompositionTier.Get()->areFlowersOpened);
    EXPECT_EQ(ShownHeader().playButton.Get()->label.Get()->GetText(), "<PUZZLE_EVENTS_COLLECT>");
    EXPECT_FALSE(Screen().inputBlocked);
    ShownHeader().playButton.Get()->onClick.Invoke();
    EXPECT_TRUE(Screen().inputBlocked);
    Frames(1.8f);  // sparkles to the badge, then the next garden slides in
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "royalGardenSparklesLand"), sounds.end());
    EXPECT_TRUE(Screen().isPerformingBoardTransition());
    Frames(1.0f);
    EXPECT_FALSE(Screen().isPerformingBoardTransition());
    EXPECT_FALSE(ShownHeader().eventCompleteMessageCanvasGroup.Get()->GetObject().IsActiveSelf());
    EXPECT_EQ(ShownHeader().playButton.Get()->label.Get()->GetText(), "<NEW_DEAL>");
    // The second tier is a hand-made level of another size.
    const auto& next = *m.gardenGameData();
    EXPECT_TRUE((next.gridWidth == 6 && next.gridHeight == 6) ||
                (next.gridWidth == 7 && next.gridHeight == 4));
    EXPECT_FALSE(Screen().inputBlocked);
    EXPECT_EQ(Board().boardTiles().size(),
              static_cast<std::size_t>(next.gridWidth * next.gridHeight));
    const auto frame = Render("garden_second_tier");
    EXPECT_TRUE(Near(CellPixel(*frame, {0, 0}, 0.4f, 0.1f), kWeeds));
    // The events hub's in-game button lies behind the garden's opaque footer:
    // nothing of it shows through beside the play button.
    auto* hubButton = eventsHub.eventsPlayfieldButton();
    ASSERT_NE(hubButton, nullptr);
    const Engine::UI::RectTransform* root = hubButton->currentlyDisplayedElement->buttonRoot.Get();
    ASSERT_NE(root, nullptr);
    const auto at =
        ui->GetUIRootCanvas()->WorldCamera()->WorldToScreenPoint(root->GetTransform().Position());
    const Engine::Color32 kFooter{41, 92, 46, 255};
    EXPECT_TRUE(
        Near(frame->GetPixel(static_cast<int>(at.x), frame->Height() - 1 - static_cast<int>(at.y)),
             kFooter, 4));
}

// The final effect: the burst over the board's middle shows only while its
// clip plays, grows and turns its rays, and fades out before it hides.
TEST_F(GardenScreenTest, TheFinalBurstPlaysItsClipOverTheBoardAndHidesAtItsEnd) {
    Open();
    ASSERT_NE(Board().gardenCompleteCelebrationAnimClip, nullptr);
    Engine::Object* burst = Board().celebrationAnimationObject();
    ASSERT_NE(burst, nullptr);
    Engine::Object* rays = burst->FindChild("rays");
    ASSERT_NE(rays, nullptr);
    auto alpha = [&] { return rays->Find<Engine::SpriteRenderer>()->GetColor().a; };
    WaterEveryFlower();
    Frames(0.5f);
    ASSERT_TRUE(Board().isCelebratingGameWonSequence());
    const float start = Board().finalEffectStart();
    const float length = Board().gardenCompleteCelebrationAnimClip->Length();
    auto until = [&](float t) { Frames(t - Board().celebration()->elapsed(), 0.02f); };
    until(start - 0.1f);
    EXPECT_FALSE(burst->IsActiveSelf());
    // Early: small and faint; the middle: large, turned and bright.
    until(start + 0.12f);
    EXPECT_TRUE(burst->IsActiveSelf());
    Render("garden_celebration_burst_early");
    const float earlyScale = rays->GetTransform().LocalScale().x;
    const float earlyAlpha = alpha();
    until(start + 0.7f);
    const auto middle = Render("garden_celebration_burst_middle");
    EXPECT_GT(rays->GetTransform().LocalScale().x, earlyScale * 2);
    EXPECT_GT(alpha(), earlyAlpha);
    EXPECT_GT(rays->GetTransform().LocalEulerAngles().z, 10.0f);
    // The burst is centred on the board: its glowing heart at the middle.
    const auto size = Board().GetShownGridSize();
    const Engine::Vector3 centre = Board().cellsParentTransform().GetTransform().TransformPoint(
        {static_cast<float>(size.x - 1) / 2, -static_cast<float>(size.y - 1) / 2, 0});
    const Engine::Color32 heart = PixelAt(*middle, centre);
    EXPECT_GT(heart.r, 230);
    EXPECT_GT(heart.g, 210);
    until(start + length - 0.15f);
    Render("garden_celebration_burst_late");
    EXPECT_LT(alpha(), 0.5f);
    until(start + length + 0.1f);
    EXPECT_FALSE(burst->IsActiveSelf());
}

TEST_F(GardenScreenTest, AReviewedGardenOfAnotherSizeIsLaidOutWithItsOwnSize) {
    auto& m = Open();
    const auto [firstSize, active] = CollectTheFirstGarden();
    ASSERT_NE(active, firstSize);
    m.OnFlowerPotTapped(0);
    Frames(1.0f);  // the slide back to the first garden
    EXPECT_FALSE(Screen().isViewingActiveGarden);
    EXPECT_EQ(Board().GetShownGridSize(), firstSize);
    EXPECT_EQ(Board().boardTiles().size(), static_cast<std::size_t>(firstSize.x * firstSize.y));
    EXPECT_EQ(Board().borderTiles().size(),
              static_cast<std::size_t>((firstSize.x + 1) * (firstSize.y + 1)));
    const auto frame = Render("garden_review_first");
    // The reviewed garden is complete: flowers on every flower cell, the
    // outer corners hedged at its own size.
    const auto* shown = Screen().GetCurrentlyShownGarden();
    for (const auto& p : shown->boardPieces)
        for (auto c : p->positions)
            EXPECT_TRUE(Near(CellPixel(*frame, c, kSmallFlower.x, kSmallFlower.y), kFlowerHeart))
                << c.x << "," << c.y;
    EXPECT_TRUE(Near(CellPixel(*frame, {firstSize.x - 1, firstSize.y - 1}, 0.5f, -0.5f), kHedge));
    // Taps on a reviewed garden spend nothing.
    const std::int32_t cans = m.GetCurrentWateringCanCount();
    Tap({0, 0});
    EXPECT_EQ(m.GetCurrentWateringCanCount(), cans);
    m.OnFlowerPotTapped(1);
    EXPECT_TRUE(Screen().isViewingActiveGarden);
    Frames(1.0f);
    EXPECT_EQ(Board().GetShownGridSize(), active);
}

// A rotation in the middle of a slide ends it, but the board still shows
// the garden the slide was bringing in, and the next slide can start.
TEST_F(GardenScreenTest, ARotationDuringASlideStillSwapsInTheGarden) {
    auto& m = Open();
    const auto [firstSize, active] = CollectTheFirstGarden();
    ASSERT_NE(active, firstSize);
    m.OnFlowerPotTapped(0);
    Frames(0.1f);  // the old garden is sliding out
    ASSERT_TRUE(Screen().isPerformingBoardTransition());
    Rotate(1920, 1080);
    Frames(0.5f);
    EXPECT_FALSE(Screen().isPerformingBoardTransition());
    EXPECT_FALSE(Screen().isViewingActiveGarden);
    EXPECT_EQ(Board().GetShownGridSize(), firstSize);
    EXPECT_EQ(Board().boardTiles().size(), static_cast<std::size_t>(firstSize.x * firstSize.y));
    const auto camera = Screen().screenCamera().GetTransform().LocalPosition();
    EXPECT_NEAR(camera.x, Screen().currentLayoutValues().worldSpaceCameraPosition.x, 1e-4f);
    m.OnFlowerPotTapped(1);
    Frames(1.0f);
    EXPECT_TRUE(Screen().isViewingActiveGarden);
    EXPECT_EQ(Board().GetShownGridSize(), active);
}

TEST_F(GardenScreenTest, TurningToLandscapeKeepsTheBoardInItsRect) {
    auto& m = Open();
    const float portraitSize = Screen().currentLayoutValues().worldCameraOrthographicSize;
    // The UI manager's screen-size event reaches the screen by itself.
    Rotate(1920, 1080);
    EXPECT_FALSE(Screen().IsPortrait());
    EXPECT_FLOAT_EQ(Screen().screenCanvasScaler().MatchWidthOrHeight(), 1.0f);
    EXPECT_NE(Screen().currentLayoutValues().worldCameraOrthographicSize, portraitSize);
    const auto frame = Render("garden_first_landscape");
    const auto& g = *m.gardenGameData();
    for (int x = 0; x < g.gridWidth; ++x)
        for (int y = 0; y < g.gridHeight; ++y)
            EXPECT_TRUE(Near(CellPixel(*frame, {x, y}, 0.4f, 0.1f), kWeeds)) << x << "," << y;
    const auto& v = Screen().currentLayoutValues();
    EXPECT_GT(v.sidePanelAreaWidth, 0.0f);
    EXPECT_LE(v.worldSpaceCameraPosition.y, 0.0f);
    Tap(Cells(true).front());
    EXPECT_TRUE(m.gardenGameData()->IsRevealed(Cells(true).front().x, Cells(true).front().y));
}

// In landscape the play button stands in the right column, beside the
// grid: a touch on it shows no tooltip, one elsewhere in the column does.
TEST_F(GardenScreenTest, ATouchOnTheLandscapePlayButtonShowsNoTooltip) {
    Open();
    Rotate(1920, 1080);
    Frames(0.3f);
    Engine::UI::Canvas::ForceUpdateCanvases(world);
    const auto* play = ShownHeader().GetPlayButtonRectTransform();
    ASSERT_NE(play, nullptr);
    const Engine::Vector2 button = Engine::UI::RectTransformUtility::WorldToScreenPoint(
        camera, play->GetTransform().TransformPoint(
                    {play->GetRect().x + play->GetRect().width * 0.5f,
                     play->GetRect().y + play->GetRect().height * 0.5f, 0.0f}));
    auto touch = [&](Engine::Vector2 screen) {
        const Engine::Vector3 table = tableCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
        minigames.OnTouchStarted(table);
        minigames.OnTouchEnded(table);
    };
    touch(button);
    EXPECT_FALSE(Screen().tooltip);
    touch({button.x, button.y + 250.0f});
    EXPECT_EQ(Screen().tooltip, "<ROYAL_GARDEN_TOOLTIP_BORDER_TAPPED>");
}

// The counter stands in the unit above the board: the can on the left and
// the count on the right, drawn by the garden's camera.
TEST_F(GardenScreenTest, TheCounterShowsTheCanAndTheCountAboveTheBoard) {
    auto& m = Open();
    m.SetWateringCanCount(7);
    Screen().SyncMoveCounter();
    EXPECT_EQ(Screen().moveCounter().moveCounter()->GetText(), "7");
    const auto frame = Render("garden_move_counter");
    const Engine::Vector3 c = Screen().moveCounter().object().GetTransform().Position();
    // The counter's unit lies between the board's top edge and the header.
    EXPECT_NEAR(c.y, Board().GetWorldPositionForGridPosition({0, 0}).y + 0.5f, 1e-4f);
    auto count = [&](float x0, float x1, Engine::Color32 colour) {
        int n = 0;
        const auto a = Screen().screenCamera().WorldToScreenPoint({c.x + x0, c.y + 0.1f, 0});
        const auto b = Screen().screenCamera().WorldToScreenPoint({c.x + x1, c.y + 0.9f, 0});
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
            for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
                n += Near(frame->GetPixel(x, frame->Height() - 1 - y), colour, 16) ? 1 : 0;
        return n;
    };
    const Engine::Color32 kCan{70, 130, 200, 255}, kCount{41, 82, 31, 255};
    EXPECT_GT(count(-0.9f, 0.0f, kCan), 200);
    EXPECT_EQ(count(0.05f, 0.95f, kCan), 0);
    EXPECT_GT(count(0.05f, 0.95f, kCount), 100);
    EXPECT_EQ(count(-0.9f, 0.0f, kCount), 0);
}

TEST_F(GardenScreenTest, WithoutCansATapWigglesTheCounterAndRevealsNothing) {
    auto& m = Open();
    m.SetWateringCanCount(0);
    Screen().SyncMoveCounter();
    const auto cell = Cells(true).front();
    Tap(cell);
    EXPECT_FALSE(m.gardenGameData()->IsRevealed(cell.x, cell.y));
    EXPECT_EQ(Screen().tooltip, "<ROYAL_GARDEN_TOOLTIP_OUT_OF_CANS>");
    // The counter's can and count shake, and are back at rest at the end.
    const Engine::Object& wiggle = Screen().moveCounter().animationController()->GetObject();
    Frames(0.1f);
    EXPECT_GT(std::abs(wiggle.GetTransform().LocalEulerAngles().z), 3.0f);
    // The tooltip view hangs under the screen's canvas, drawn by its camera.
    auto* view = ui->GetTopmostUI();
    ASSERT_NE(dynamic_cast<KVTRoyalGardenContextualUITooltipController*>(view), nullptr);
    auto& tip = dynamic_cast<Engine::Component*>(view)->GetObject();
    EXPECT_EQ(tip.Parent(), &Screen().screenCanvas().GetObject());
    EXPECT_EQ(tip.Layer(), KVTRoyalGardenScreen::SCREEN_UI_LAYER);
    Frames(0.5f);
    EXPECT_NEAR(wiggle.GetTransform().LocalEulerAngles().z, 0.0f, 0.01f);
    Render("garden_tooltip_out_of_cans");
    // Once shown, the tooltip's tip stays above the counter (its showing
    // must not move it to the canvas's middle).
    const auto* shownTip = dynamic_cast<KVTRoyalGardenContextualUITooltipController*>(view)
                               ->GetInstancedLayouts()
                               .front()
                               ->tipRectTransform.Get();
    ASSERT_NE(shownTip, nullptr);
    const auto tipAt = Screen().uiCamera().WorldToScreenPoint(shownTip->GetTransform().Position());
    const auto anchor = Screen().screenCamera().WorldToScreenPoint(
        Screen().moveCounter().object().GetTransform().Position() + Engine::Vector3{0, 1, 0});
    EXPECT_NEAR(tipAt.x, anchor.x, 2.0f);
    EXPECT_NEAR(tipAt.y, anchor.y, 2.0f);
    Screen().DismissTooltip();
    Board().OnTouchStarted({540, 10});  // beside the board, on the footer: nothing
    EXPECT_FALSE(Screen().tooltip);
    Screen().moveCounter().SetMoveCount(-3);
    EXPECT_EQ(Screen().moveCounter().moveCounter()->GetText(), "0");
    Screen().moveCounter().OnMoveCounterButtonPressed();
    EXPECT_EQ(Screen().tooltip, "<ROYAL_GARDEN_TOOLTIP_OUT_OF_CANS>");
    Screen().UpdatePlayButtonForCurrentWateringCanCount();
    auto* playImage = ShownHeader().playButton.Get()->GetObject().Find<Engine::UI::Image>();
    EXPECT_FLOAT_EQ(playImage->GetMaterial()->GetFloat("_GleamSpeed"), 0.319f);
}

TEST_F(GardenScreenTest, TheFirstTimePointerAllowsOnlyItsCellThenTheHintIsScheduled) {
    auto& m = Open(false);
    EXPECT_FALSE(Board().isShowingPointerFTUE());  // after the header's show tween
    Frames(0.3f);
    // First the information page: touches reach nothing while it is up.
    ASSERT_NE(InfoScreen(), nullptr);
    EXPECT_TRUE(Screen().isShowingInfoScreen);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "royalGardenInfoScreenShown"), sounds.end());
    EXPECT_EQ(analytics.events.back().name, "PopupShown");
    const std::int32_t before = m.GetCurrentWateringCanCount();
    Tap(Cells(true).front());
    EXPECT_EQ(m.GetCurrentWateringCanCount(), before);
    Frames(1.0f);  // the page has faded in: a tap closes it
    Render("garden_info_screen");
    InfoScreen()->currentlyDisplayedElement->infoScreen.Get()->onClick.Invoke();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "royalGardenInfoScreenClosed"), sounds.end());
    Frames(1.0f);
    EXPECT_EQ(InfoScreen(), nullptr);
    EXPECT_FALSE(Screen().isShowingInfoScreen);
    ASSERT_TRUE(Board().isShowingPointerFTUE());
    EXPECT_TRUE(Screen().ftueDimmer().IsActiveSelf());
    EXPECT_FALSE(ShownHeader().exitButton.Get()->Interactable());
    EXPECT_TRUE(m.isShowingRoyalGardenFTUE);
    EXPECT_TRUE(Board().tapHintObject()->IsActiveSelf());
    const KVTVector2Int target = Board().ftueCellView->gridPos();
    EXPECT_EQ(Board().ftueCellView->GetObject().Layer(),
              KVTRoyalGardenScreen::FOREGROUND_LAYER_INDEX);
    const auto frame = Render("garden_first_time_pointer");
    // The dimmer darkens every cell but the pointer's, which the foreground
    // camera draws over it.
    const KVTVector2Int other =
        target.x > 0 ? KVTVector2Int{0, target.y} : KVTVector2Int{1, target.y};
    EXPECT_GT(CellPixel(*frame, target, 0.4f, 0.1f).g, CellPixel(*frame, other, 0.4f, 0.1f).g + 20);
    EXPECT_LT(CellPixel(*frame, other, 0.4f, 0.1f).g, kWeeds.g - 30);
    const std::int32_t cans = m.GetCurrentWateringCanCount();
    for (auto c : Cells(false)) Tap(c);
    EXPECT_EQ(m.GetCurrentWateringCanCount(), cans);  // other cells ignored
    Tap(target);
    EXPECT_EQ(m.GetCurrentWateringCanCount(), cans - 1);
    EXPECT_FALSE(Board().isShowingPointerFTUE());
    EXPECT_FALSE(m.isShowingRoyalGardenFTUE);
    EXPECT_FALSE(Screen().ftueDimmer().IsActiveSelf());
    EXPECT_TRUE(ShownHeader().exitButton.Get()->Interactable());
    EXPECT_TRUE(Board().hintTimeLeft().has_value());
    Frames(5.2f);
    EXPECT_TRUE(Board().isHinting());
    Board().OnTouchStarted({540, 960});  // a touch ends the hint at once
    EXPECT_FALSE(Board().isHinting());
}

TEST_F(GardenScreenTest, TheInfoButtonShowsThePageAgainAndTheCanvasFollowsTheOrientation) {
    Open();
    Frames(0.3f);
    ShownHeader().infoButton.Get()->onClick.Invoke();
    EXPECT_TRUE(Screen().isShowingInfoScreen);
    ASSERT_NE(InfoScreen(), nullptr);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "royalGardenInfoPressed"), sounds.end());
    Frames(0.3f);
    EXPECT_EQ(InfoScreen()->currentlyDisplayedElement->titleText.Get()->GetText(),
              "<ROYAL_GARDEN_NEW_FEATURE_PROMPT_HEADER>");
    struct Case {
        int width, height;
        Engine::Vector2 reference;
        float match;
    };
    for (const Case c :
         {Case{1080, 1920, {2048, 2732}, 0.0f}, Case{1920, 1080, {2732, 2048}, 1.0f}}) {
        world.GetScreen().SetSize(c.width, c.height);
        Screen().OnScreenSizeChanged();
        EXPECT_EQ(Screen().screenCanvasScaler().ReferenceResolution(), c.reference);
        EXPECT_FLOAT_EQ(Screen().screenCanvasScaler().MatchWidthOrHeight(), c.match);
        EXPECT_FLOAT_EQ(Screen().foregroundCamera().OrthographicSize(),
                        Screen().screenCamera().OrthographicSize());
    }
}

// The info screen's template is the one the UI configuration names; the
// screen template's serves only when none is configured.
TEST_F(GardenScreenTest, TheInfoScreenComesFromTheConfiguredPath) {
    auto& m = Open();
    Frames(0.3f);
    std::vector<std::string> asked;
    m.gardenServices.uiConfigurationPath = [&asked](std::string_view entry) {
        asked.emplace_back(entry);
        return entry == "royalGardenInfoScreenPath" ? std::string("royalgarden/header/NoSuchPage")
                                                    : std::string();
    };
    ShownHeader().infoButton.Get()->onClick.Invoke();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "royalGardenInfoScreenPath"), asked.end());
    EXPECT_FALSE(Screen().isShowingInfoScreen);  // the configured page does not exist
    EXPECT_EQ(InfoScreen(), nullptr);
    m.gardenServices.uiConfigurationPath = [](std::string_view) { return std::string(); };
    ShownHeader().infoButton.Get()->onClick.Invoke();
    EXPECT_TRUE(Screen().isShowingInfoScreen);
    EXPECT_NE(InfoScreen(), nullptr);
}

TEST_F(GardenScreenTest, WithTheGardenOpenTheToastNeedsOnlyTheCansTheGardenLacks) {
    auto& m = Open();
    m.hasSeenEarnedCansAnimation = true;
    deal.emplace(Common::KVTDealBase::Type::Random);
    auto& spots = m.gardenGameData()->revealedSpots;
    spots.FillArrayWithValue(true);
    spots.Set(0, 0, false);
    spots.Set(1, 0, false);
    spots.Set(2, 0, false);
    EXPECT_EQ(Board().GetNumIncompleteCells(), 3);
    m.SetWateringCanCount(3);
    EXPECT_TRUE(m.ShouldShowRoyalGardenToast());
    m.SetWateringCanCount(2);
    EXPECT_FALSE(m.ShouldShowRoyalGardenToast());
}

TEST_F(GardenScreenTest, CellHitSquaresHoldTheirLeftAndBottomEdges) {
    Open();
    const Engine::Vector3 c = Board().GetWorldPositionForGridPosition({1, 1});
    struct Case {
        Engine::Vector3 offset;
        KVTVector2Int cell;
    };
    for (const Case k : {Case{{0.5f, 0.0f, 0}, {2, 1}}, Case{{-0.5f, 0.0f, 0}, {1, 1}},
                         Case{{0.0f, 0.5f, 0}, {1, 0}}, Case{{0.0f, -0.5f, 0}, {1, 1}},
                         Case{{0.499f, 0.499f, 0}, {1, 1}}}) {
        const auto hit = Board().HitCell(c + k.offset);
        ASSERT_TRUE(hit);
        EXPECT_EQ(*hit, k.cell) << k.offset.x << "," << k.offset.y;
    }
    EXPECT_FALSE(Board().HitCell(Board().GetWorldPositionForGridPosition({-1, 0})));
}

TEST_F(GardenScreenTest, ARebuildFromThePoolsMakesNoNewObjects) {
    Open();
    Board().SyncBoard();
    const std::int32_t made = Board().objectsCreated();
    for (int i = 0; i < 5; ++i) Board().SyncBoard();
    EXPECT_EQ(Board().objectsCreated(), made);
}

// Play closes the garden: during an event deal the game in progress goes
// on; outside a game the next event deal, or a new winnable one after a deal
// of another kind, is dealt.
TEST_F(GardenScreenTest, PlayClosesTheGardenAndGoesOnWithTheGameOrDealsANewOne) {
    using Type = Common::KVTDealBase::Type;
    struct Case {
        bool inGame;
        Type type;
        std::vector<std::string> dealt;
    };
    for (const Case& c : {Case{true, Type::Random, {}}, Case{false, Type::Random, {"next game"}},
                          Case{false, Type::Multi, {"new winnable deal"}}}) {
        auto& m = Open();
        Frames(0.3f);
        deal.emplace(c.type);
        gameInProgress = c.inGame;
        std::vector<std::string> dealt;
        m.gardenServices.dealNextGame = [&] { dealt.emplace_back("next game"); };
        m.gardenServices.dealNewWinnableDeal = [&] { dealt.emplace_back("new winnable deal"); };
        ShownHeader().playButton.Get()->onClick.Invoke();
        EXPECT_EQ(KVTRoyalGardenScreen::instance(), nullptr) << c.inGame;
        EXPECT_FALSE(m.IsRoyalGardenGameInProgress()) << c.inGame;
        EXPECT_EQ(dealt, c.dealt) << c.inGame;
        deal.reset();
    }
}

// The settings button ends the watering-can effects and opens the UI
// manager's settings menu with the tap sound.
TEST_F(GardenScreenTest, TheSettingsButtonOpensTheSettingsMenu) {
    auto& m = Open();
    Frames(0.3f);
    int opened = 0;
    m.gardenServices.showSettingsMenu = [&] { ++opened; };
    Tap(m.gardenGameData()->boardPieces.front()->positions.front());
    ASSERT_GT(Board().activeWateringCanEffectCount(), 0u);
    ShownHeader().settingsButton.Get()->onClick.Invoke();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Board().activeWateringCanEffectCount(), 0u);
    EXPECT_EQ(sounds.back(), "defaultButtonTapSound");
}

TEST_F(GardenScreenTest, TheDeactivatedGardenGivesTheTableBack) {
    bool hud = false, camera = false;
    auto& m = Open();
    m.gardenServices.showHud = [&] { hud = true; };
    m.gardenServices.setGameCameraActive = [&](bool on) { camera = on; };
    m.DismissRoyalGardenScreen(false);
    EXPECT_EQ(KVTRoyalGardenScreen::instance(), nullptr);
    EXPECT_TRUE(hud);
    EXPECT_TRUE(camera);
    EXPECT_EQ(minigames.GetActiveGame(), nullptr);
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing

namespace KVT::Events::RoyalGarden::Testing {
namespace {

// The quad behind the lawn covers the camera's rectangle and takes the
// orientation's material; with the sprite layers hidden it is what shows.
TEST_F(GardenScreenTest, TheBackgroundQuadFillsTheCameraRectWithTheOrientationsMaterial) {
    Open();
    struct Case {
        int width, height;
        Engine::Color32 colour;  // the template's portrait and landscape colours
    };
    for (const Case c : {Case{1080, 1920, {92, 148, 77, 255}}, Case{1920, 1080, {84, 140, 87, 255}},
                         Case{1080, 1920, {92, 148, 77, 255}}}) {
        world.GetScreen().SetSize(c.width, c.height);
        Screen().OnScreenSizeChanged();
        Engine::MeshRenderer* quad = Screen().background().backgroundMeshRenderer();
        ASSERT_NE(quad, nullptr);
        EXPECT_TRUE(quad->IsEnabled());
        const auto& rect = Screen().currentLayoutValues().worldSpaceCameraRect;
        const Engine::Bounds bounds = quad->GetMesh()->GetBounds();
        EXPECT_NEAR(bounds.Size().x, rect.width, 1e-3f);
        EXPECT_NEAR(bounds.Size().y, rect.height, 1e-3f);
        EXPECT_FLOAT_EQ(quad->GetObject().GetTransform().LocalPosition().z,
                        KVTRoyalGardenScreenBackground::MESH_Z_OFFSET);
        for (const auto& layer : Screen().background().backgroundSpriteRenderers())
            layer.spriteRenderer->SetEnabled(false);
        Header().GetObject().SetActive(false);  // the quad alone
        const auto frame = Render(c.width > c.height ? "garden_background_quad_landscape"
                                                     : "garden_background_quad_portrait");
        // A corner of the screen, away from the board and its hedge.
        EXPECT_TRUE(Near(frame->GetPixel(4, 4), c.colour, 6))
            << c.width << "x" << c.height << ": " << int(frame->GetPixel(4, 4).r) << ","
            << int(frame->GetPixel(4, 4).g) << "," << int(frame->GetPixel(4, 4).b);
    }
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing

namespace KVT::Events::RoyalGarden::Testing {
namespace {

// A tap on the move counter goes through its world-space button: the
// counter's tooltip, or the out-of-cans one when none is left; a touch that
// starts on the counter and ends beside it clicks nothing.
TEST_F(GardenScreenTest, TappingTheMoveCounterShowsItsTooltip) {
    auto& m = Open();
    const Engine::Vector3 counter =
        Screen().moveCounter().object().GetTransform().Position() + Engine::Vector3{0, 0.5f, 0};
    struct Case {
        int cans;
        const char* tooltip;
    };
    for (const Case c : {Case{3, "<ROYAL_GARDEN_TOOLTIP_MOVE_COUNTER_TAPPED>"},
                         Case{0, "<ROYAL_GARDEN_TOOLTIP_OUT_OF_CANS>"}}) {
        m.SetWateringCanCount(c.cans);
        Screen().DismissTooltip();
        TapWorld(counter);
        EXPECT_EQ(Screen().tooltip, c.tooltip);
    }
    Screen().DismissTooltip();
    const Engine::Vector3 s = Screen().screenCamera().WorldToScreenPoint(counter);
    Screen().OnTouchStarted({s.x, s.y});
    Screen().OnTouchEnded({s.x + 2000, s.y});
    EXPECT_FALSE(Screen().tooltip);
    // No tooltip while input is blocked or while a completed garden is shown.
    for (const bool blocked : {true, false}) {
        Screen().inputBlocked = blocked;
        Screen().isViewingActiveGarden = blocked;
        EXPECT_FALSE(Screen().TryShowTooltipForTouchInput("text"));
        EXPECT_FALSE(Screen().tooltip);
    }
    Screen().isViewingActiveGarden = true;
    EXPECT_TRUE(Screen().TryShowTooltipForTouchInput("text"));
}

TEST_F(GardenScreenTest, CellClipsEndAtTheirRestPoseAndAReusedViewShowsUnclearedWeeds) {
    auto& m = Open();
    const auto empty = Cells(false).front();
    Tap(empty);
    auto* dirt = Board().dirtViewAt(empty);
    Frames(0.15f);
    auto& weeds = dirt->weedsLayerContainer->GetTransform();
    ASSERT_LT(weeds.LocalScale().x, 0.9f);
    // A rebuild in the middle of the clip hands the view back: the weeds
    // return to their uncleared pose and the new board shows the data's look.
    Board().SyncBoard();
    EXPECT_FLOAT_EQ(weeds.LocalScale().x, 1.0f);
    EXPECT_FALSE(Shown(Board().dirtViewAt(empty)->weedsLayerContainer));
    // Tapping the cleared cell shakes it, then it rests as cleared soil.
    Tap(empty);
    auto* again = Board().dirtViewAt(empty);
    EXPECT_TRUE(Shown(again->weedsLayerContainer));
    EXPECT_NE(again->currentStateTweener(), nullptr);
    Frames(0.5f);  // the clip, then its clean-up a frame later
    EXPECT_FALSE(Shown(again->weedsLayerContainer));
    EXPECT_FLOAT_EQ(again->weedsLayerContainer->GetTransform().LocalScale().x, 1.0f);
    (void)m;
}

TEST_F(GardenScreenTest, TheTapHintBouncesOnlyWhileThePointerShows) {
    Open(false);
    Frames(1.0f);
    InfoScreen()->currentlyDisplayedElement->infoScreen.Get()->onClick.Invoke();
    Frames(1.0f);
    ASSERT_TRUE(Board().isShowingPointerFTUE());
    auto* hint = Board().tapHintObject();
    auto& player = hint->Find<Engine::Anim::ClipAnimationComponent>()->Player();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(hint->Layer(), KVTRoyalGardenScreen::FOREGROUND_LAYER_INDEX);
    Frames(0.2f);
    EXPECT_LT(hint->GetTransform().LocalScale().x, 1.0f);
    Tap(Board().ftueCellView->gridPos());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(hint->IsActiveSelf());
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing
