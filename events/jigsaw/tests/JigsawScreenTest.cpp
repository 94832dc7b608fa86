// The board screen's logic on a template made here (two layouts): the time
// label changes only with the whole second, the thumbnails' percentages, the
// collect press instead of play, one completion step for all layouts, and
// input turned off as a counted lock.
#include <gtest/gtest.h>
#include <functional>

#include <limits>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/MaskedImage.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "events/jigsaw/KVTJigsawEventProgressView.h"
#include "events/jigsaw/KVTJigsawScreenController.h"
#include "events/jigsaw/KVTJigsawTypes.h"
#include "events/jigsaw/tests/JigsawFixture.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/buttons/KVTLongPress.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/controls/toggles/KVTToggle.h"
#include "ui/controls/toggles/KVTToggleGroup.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::Jigsaw::Testing {
namespace {

// The fractions are exact in binary, so the ties are real: 12.5 goes to the even 12 and 37.5 to
// the even 38, where rounding halves up would give 13 for the first. With 8 masks the index is
// progress times 8, less 1: 0.125 gives 0, 0.375 gives 2 and 1 gives 7. An index of -1 stands for
// no mask, and progress that is not finite counts as none.
TEST(JigsawThumbnail, PercentHalvesToEvenAndMaskSteps) {
    const struct {
        float progress;
        const char* text;
        std::int32_t mask;
    } cases[] = {{2 / 16.0f, "12%", 0},
                 {6 / 16.0f, "38%", 2},
                 {0, "0%", -1},
                 {1, "100%", 7},
                 // A puzzle without pieces: 0 / 0.
                 {std::numeric_limits<float>::quiet_NaN(), "0%", -1},
                 {std::numeric_limits<float>::infinity(), "0%", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(KVTJigsawThumbnailToggle::ProgressText(c.progress), c.text);
        EXPECT_EQ(KVTJigsawThumbnailToggle::MaskIndex(8, c.progress), c.mask) << c.progress;
    }
}

// Sets up a started event and a small board made from text, already configured and about to be
// shown. Tests that need the shipped board build it through the helpers below, in the same UI
// world.
class JigsawScreen : public JigsawFixture {
protected:
    JigsawScreen() {
        Engine::RegisterRenderTypes(ui.world);  // the thumbnails' textures and material
        RegisterJigsawTypes(ui.world);
        // One layout with a timer, a caption, a play label and a row of three thumbnails. Fields
        // such as textCountdownTimer name the id of the object they refer to, so an id and its
        // reference must change together. LAYOUT is a placeholder and not valid JSON until it is
        // replaced.
        const std::string element =
            R"({"objects":[{"name":"E","components":[{"type":"RectTransform"},{"type":"KVTJigsawScreenElements","layoutType":[LAYOUT],"textCountdownTimer":"timer","playLabel":"play","puzzleToggleGroup":"row","puzzleToggleLayoutGroup":"row","puzzleCompleteLabel":"done"}],
            "children":[{"name":"timer","id":"timer","components":[{"type":"RectTransform"},{"type":"Label"}]},
                        {"name":"done","id":"done","components":[{"type":"RectTransform"},{"type":"Label"}]},
                        {"name":"play","id":"play","components":[{"type":"RectTransform"},{"type":"Label"}]},
                        {"name":"row","id":"row","components":[{"type":"RectTransform"},{"type":"HorizontalLayoutGroup"},{"type":"KVTToggleGroup","leftEndToggle":"t0","middleToggle":"t1","rightEndToggle":"t2"}],
                         "children":[{"name":"t0","id":"t0","components":[{"type":"RectTransform"},{"type":"KVTJigsawThumbnailToggle","progressText":"p0"}],"children":[{"name":"p0","id":"p0","components":[{"type":"RectTransform"},{"type":"Label"}]}]},
                        {"name":"t1","id":"t1","components":[{"type":"RectTransform"},{"type":"KVTJigsawThumbnailToggle","progressText":"p1"}],"children":[{"name":"p1","id":"p1","components":[{"type":"RectTransform"},{"type":"Label"}]}]},
                        {"name":"t2","id":"t2","components":[{"type":"RectTransform"},{"type":"KVTJigsawThumbnailToggle","progressText":"p2"}],"children":[{"name":"p2","id":"p2","components":[{"type":"RectTransform"},{"type":"Label"}]}]}]}]}]})";
        // Registers a template under a resource path, which is how the board finds its layouts.
        // The fixture keeps a reference of its own to each one.
        auto add = [&](const std::string& path, std::string text) {
            kept.push_back(Engine::ObjectTemplate::FromText(text, path + ".json"));
            ui.world.GetResources().Add<Engine::ObjectTemplate>(path, kept.back());
        };
        auto withLayout = [&](const char* layout) {
            std::string s = element;
            // The 6 is the length of LAYOUT. The search is case-sensitive, so it passes over the
            // layoutType key and stops at the placeholder.
            s.replace(s.find("LAYOUT"), 6, layout);
            return s;
        };
        // The two layouts differ only in the second number of their layout type. Both must be
        // registered before the board is instantiated, since its layoutPrefabs refer to them by
        // path.
        add("tests/BoardPortrait", withLayout("-1, 1, -1, -1"));
        add("tests/BoardLandscape", withLayout("-1, 2, -1, -1"));
        add("tests/Board",
            R"({"objects":[{"name":"B","components":[{"type":"RectTransform"},{"type":"KVTJigsawScreenController","layoutPrefabs":["tests/BoardPortrait","tests/BoardLandscape"]}]}]})");
        hub.emplace();
        auto& m = Started();
        // Records each switch of the input in order. It is installed before the screen exists, so
        // nothing the screen does to input during its setup is missed.
        m.jigsawServices.setUIInputEnabled = [this](bool on) { input.push_back(on); };
        screen = KVT::UI::InstantiateControllerFromTemplate<KVTJigsawScreenController>(
            *ui.ui, ui.world, "tests/Board", ui.canvasObject);
        // A constructor cannot use the fatal ASSERT checks, so a board that did not build is left
        // null here and the tests that use it check for that first.
        if (screen) {
            screen->Init(KVT::UI::KVTLayout(), KVT::UI::KVTLayout());
            screen->Configure("<name>", m.GetPuzzleUIPlayButtonText(), {});
            screen->ViewWillBeShown();
        }
    }
    // Each layout overwrites the result, so this returns the text of the last layout visited.
    std::string TimerText() {
        std::string t;
        screen->ForEachLayout(
            [&](KVTJigsawScreenElements& e) { t = e.textCountdownTimer->GetText(); });
        return t;
    }
    // Plays time in steps of 0.05 seconds: first a frame of the UI, then the screen's own update,
    // which the test calls by hand. Run(0.15f), for example, makes three steps, with t at 0, 0.05
    // and 0.1.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            ui.Frame(0.05f);
            screen->DoUpdate({0.05f, 0.05f});
        }
    }
    // The shipped board screen, configured by the manager; null when its
    // template does not build.
    KVTJigsawScreenController* ConfiguredBoard() {
        auto* board = KVT::UI::InstantiateControllerFromTemplate<KVTJigsawScreenController>(
            *ui.ui, ui.world, "jigsaw/KVTJigsawScreen", ui.canvasObject);
        if (!board) return nullptr;
        board->Init(KVT::UI::KVTLayout(), KVT::UI::KVTLayout());
        // The manager supplies the texts and progress here, so the event must be in the wanted
        // state before this call. The board is returned configured but not yet shown.
        manager->ConfigureBoardScreen(*board);
        return board;
    }
    // That board shown at once, in place of the test's own board.
    KVTJigsawScreenController* ShownBoard() {
        auto* board = ConfiguredBoard();
        if (!board) return nullptr;
        board->ViewWillBeShown();
        board->ShowImmediately();
        // Both boards hang under the same canvas, so the test's own one is switched off to keep it
        // out of the drawn picture.
        if (screen) screen->GetObject().SetActive(false);
        return board;
    }

    // A portrait screen. Being a member, it is built before the constructor body that fills its
    // world.
    ControlsTest::ControlsFixture ui{1080, 1920};
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> kept;
    // A plain pointer to a component living in the UI world; the fixture does not own it.
    KVTJigsawScreenController* screen = nullptr;
    // The history of input switches: false for off, true for on. Tests compare the whole list, so
    // a repeated switch would show up as well.
    std::vector<bool> input;
};

// A board shown again after a rotation while it was off lays itself out, a
// frame later, for the UI manager's layout of now.
TEST_F(JigsawScreen, ABoardEnabledAgainLaysOutForTheUIManagersLayoutOfNow) {
    auto* board = ShownBoard();
    ASSERT_NE(board, nullptr);
    std::function<void()> later;
    // Catches the work put off to the next frame so that the test can run it when it likes. It is
    // installed after the board is shown, so what it catches comes from enabling the board again.
    manager->jigsawServices.nextFrame = [&](std::function<void()> f) { later = std::move(f); };
    using L = KVT::UI::KVTLayout;
    const L landscape(L::LayoutDevices::Phone, L::LayoutOrientations::Landscape,
                      L::LayoutAspectRatios::SixteenNine, L::LayoutPlatforms::Android);
    // The current layout is shared by the whole process. A copy is taken here and put back at the
    // end, so that later tests start from the layout they expect.
    const L before = KVT::UI::KVTUIManagerBaseCore::currentLayout();
    board->GetObject().SetActive(false);
    KVT::UI::KVTUIManagerBaseCore::currentLayout() = landscape;
    board->GetObject().SetActive(true);
    // Enabling the board must have queued the work; calling an empty function would throw.
    ASSERT_TRUE(later);
    later();
    EXPECT_EQ(board->currentLayout, landscape);
    KVT::UI::KVTUIManagerBaseCore::currentLayout() = before;
}

TEST_F(JigsawScreen, TheBoardsContainerIsTheLargestSquareItsShareOfTheGroupAllows) {
    // The side is the smaller of width times its share and height times its share. For 800 by 600
    // with shares 0.9 and 0.8 that is min(720, 480) = 480; with 0.5 and 1 it is min(400, 600) =
    // 400, so either dimension can be the limit.
    const struct {
        Engine::Vector2 group, share;
        float side;
    } cases[] = {
        {{800, 600}, {0.9f, 0.8f}, 480}, {{500, 1000}, {1, 1}, 500}, {{800, 600}, {0.5f, 1}, 400}};
    for (const auto& c : cases) {
        Engine::Object& o = ui.world.CreateObject("Layout", *ui.canvasObject);
        o.Add<Engine::UI::RectTransform>();
        auto& e = o.Add<KVTJigsawScreenElements>();
        Engine::Object& group = ui.world.CreateObject("Group", o);
        auto& rect = group.Add<Engine::UI::RectTransform>();
        rect.SetSizeDelta(c.group);
        Engine::Object& container = ui.world.CreateObject("Container", group);
        container.Add<Engine::UI::RectTransform>();
        // No template is involved here, so the references that one would fill in are set by hand
        // before the rebuild.
        e.puzzleLayoutGroup = &rect;
        e.puzzleContainerLayoutElement = &container.Add<Engine::UI::LayoutElement>();
        e.maxPuzzleAreaSpace = c.share;
        e.RebuildLayout();
        EXPECT_FLOAT_EQ(e.puzzleContainerLayoutElement->PreferredWidth(), c.side);
        EXPECT_FLOAT_EQ(e.puzzleContainerLayoutElement->PreferredHeight(), c.side);
        // Takes the group and container below it along, so the references of this round must not
        // be used afterwards.
        ui.world.Destroy(o);
    }
}

TEST_F(JigsawScreen, TimeLabelChangesOnlyWithTheSecond) {
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->GetInstancedLayouts().size(), 2u);  // several layouts, one screen
    screen->UpdateTimeLeftLabel(100, "a");
    // The same whole second with another text: the label keeps "a", which shows that the seconds
    // decide and not the text.
    screen->UpdateTimeLeftLabel(100, "b");
    EXPECT_EQ(TimerText(), "a");
    screen->UpdateTimeLeftLabel(99, "c");
    EXPECT_EQ(TimerText(), "c");
}

TEST_F(JigsawScreen, TheLastTapLocksInputUntilThePuzzleShowsThenCollectRunsOneCompletion) {
    ASSERT_NE(screen, nullptr);
    auto a = manager->activeEvent();
    auto& first = a->puzzleData[0];
    // The first puzzle has nine pieces. Eight are placed here and the pending ones cleared, so
    // that piece 8 in the holding area is the only one left.
    for (std::int32_t i = 0; i < 8; ++i) first.placed().insert(i);
    first.pending().clear();
    // The first argument is the slot in the holding area, not the puzzle; the second is the piece.
    a->AddHoldingAreaPiece(0, 8);
    // The piece is placed in the event's data before the screen hears of the tap, so the screen
    // already finds the puzzle complete when it handles it.
    ASSERT_TRUE(a->PlacePieceByPuzzleIndex(8));
    screen->OnPieceTapped(0, 8);
    screen->DisableUIInput("another flow");  // another flow holds input too
    // Long enough for the lock taken by the tap to be released, which leaves the one held by the
    // other flow.
    Run(1.1f);
    EXPECT_EQ(screen->inputLocks(), 1);
    // Two locks were taken but input was switched off once: the service is called when the first
    // lock is taken and when the last is released, not in between.
    EXPECT_EQ(input, (std::vector<bool>{false}));  // still off: the other flow holds it
    screen->EnableUIInput("another flow");
    EXPECT_EQ(input, (std::vector<bool>{false, true}));
    // The play button collects instead of dealing.
    screen->OnPlayButtonClicked();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "deal winnable"), 0);
    EXPECT_TRUE(first.rewardCollected);
    // The event moves on to the next puzzle at once, before the animations below have run.
    EXPECT_EQ(a->currentPuzzleIndex, 1);
    Run(6.0f);  // the picture's flight, the row's slide, the next thumbnail's growth
    EXPECT_EQ(screen->completionSteps, 1);  // once, though two layouts animate
    // The second off and on pair belongs to the completion, which locks input for the length of
    // its animations.
    EXPECT_EQ(input, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(screen->inputLocks(), 0);
    // Now the play button deals.
    screen->OnPlayButtonClicked();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "deal winnable"), 1);
}

TEST_F(JigsawScreen, ThumbnailsShowReachedPuzzlesAndDismissalReleasesInput) {
    ASSERT_NE(screen, nullptr);
    auto a = manager->activeEvent();
    // Three of nine pieces, so the first puzzle is in progress and the second has not been
    // reached.
    a->puzzleData[0].placed() = {0, 1, 2};
    screen->UpdatePuzzleToggleProgress();
    screen->ForEachLayout([](KVTJigsawScreenElements& e) {
        EXPECT_TRUE(e.GetThumbnail(0)->GetObject().IsActiveSelf());
        EXPECT_FALSE(e.GetThumbnail(1)->GetObject().IsActiveSelf());  // not reached yet
        EXPECT_FALSE(e.GetThumbnail(2)->GetObject().IsActiveSelf());  // no third puzzle
    });
    screen->DisableUIInput("one flow");
    screen->DisableUIInput("another flow");
    // Dismissal drops both locks at once, though neither flow released its own, and input comes
    // back with a single switch. Without this, a flow cut short would leave input off after the
    // board is gone.
    screen->ViewWillBeDismissed();
    EXPECT_EQ(screen->inputLocks(), 0);
    EXPECT_EQ(input, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing

namespace KVT::Events::Jigsaw::Testing {
namespace {

TEST_F(JigsawScreen, TheManagerFeedsTheBoardItsTimeAndCount) {
    ASSERT_NE(screen, nullptr);
    manager->ConfigureBoardScreen(*screen);
    Tick(*manager, DateTime(2026, 6, 10, 13, 0, 0));
    // The event ends at midnight as the 14th begins. From 13:00 on the 10th that is 3 days and 11
    // hours, or 298800 seconds.
    EXPECT_EQ(screen->prevTimeLeftSeconds, 3 * 86400 + 11 * 3600);
    manager->activeEvent()->AwardNewPieces(3);
    // The 3 pieces awarded here come on top of 2 the board already counted.
    EXPECT_EQ(screen->awardedPiecesCount, 5);
    // Cleared first, so that the check at the end can only pass if showing the board sets it
    // again.
    manager->hasViewedPuzzleMenu = false;
    screen->ViewWillBeShown();
    screen->ViewWasShown();  // the first-view flow counts the board as viewed
    EXPECT_TRUE(manager->hasViewedPuzzleMenu);
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing

namespace KVT::Events::Jigsaw::Testing {
namespace {

TEST_F(JigsawScreen, TheAuthoredBoardTemplateBuildsWithItsParts) {
    auto* board = ConfiguredBoard();
    // Prints the log on failure, which is where the reason for a template that did not build would
    // be found.
    ASSERT_NE(board, nullptr) << log.All();
    board->ViewWillBeShown();
    ASSERT_FALSE(board->GetInstancedLayouts().empty());
    // An ASSERT inside the lambda leaves only the lambda, so a layout that fails does not stop the
    // others from being checked.
    board->ForEachLayout([](KVTJigsawScreenElements& e) {
        ASSERT_NE(e.playLabel.Get(), nullptr);
        EXPECT_EQ(e.playLabel->GetText(), "<NEW_DEAL>");
        ASSERT_EQ(e.ThumbnailCount(), 3);
        ASSERT_NE(e.GetThumbnail(0), nullptr);
        EXPECT_TRUE(e.GetThumbnail(0)->GetObject().IsActiveSelf());  // the first puzzle is reached
        EXPECT_NE(e.buttonPlay.Get(), nullptr);
    });
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing

namespace KVT::Events::Jigsaw::Testing {
namespace {

// The authored board drawn offscreen: each thumbnail shows its puzzle's
// picture revealed by the overlay mask its progress selects, the rest of
// the picture dimmed. Written as a PNG into JIGSAW_SHOTS when it names a
// folder.
TEST_F(JigsawScreen, TheAuthoredBoardDrawsItsThumbnailsRevealedByTheirMasks) {
    auto thumbnail =
        ui.world.GetResources().Load<Engine::Texture>("Images/Jigsaw/Jigsaw_0_Thumbnail");
    ASSERT_NE(thumbnail, nullptr);
    // Puts a known picture into the art of every definition before the board is built, so that the
    // first thumbnail shows it whichever week is active.
    for (const auto& d : definitions->eventDefinitions)
        for (const auto& art : d->_jigsawPuzzleAssets) art->puzzleThumbnailResource = thumbnail;
    auto* board = ShownBoard();
    ASSERT_NE(board, nullptr) << log.All();
    auto* shown = board->currentlyDisplayedElement;
    ASSERT_NE(shown, nullptr);
    auto* thumb = shown->GetThumbnail(0);
    ASSERT_NE(thumb, nullptr);
    ASSERT_EQ(thumb->thumbnailMasks.size(), 16u);
    auto frame = std::make_shared<Engine::Texture>(1080, 1920);
    // The mean brightness of the first thumbnail's picture, drawn at a progress.
    auto draw = [&](float progress, const char* name) {
        // The two flags say that puzzle 0 is not finished and is in progress; a finished one would
        // not show partial progress.
        shown->UpdatePuzzleToggleProgress(0, false, true, progress);
        ui.Step();
        // The canvases are brought up to date after the change of progress, or the drawing below
        // could still show the earlier state.
        Engine::UI::Canvas::ForceUpdateCanvases(ui.world);
        Engine::SoftwareRenderDevice out(*frame);
        Engine::SceneRenderer renderer;
        renderer.Render(ui.world, out);
        if (const char* dir = std::getenv("JIGSAW_SHOTS"))
            frame->SavePng(std::filesystem::path(dir) / name);
        // The area measured is that of the graphic's parent.
        const auto* image =
            Engine::UI::RectTransform::Of(*thumb->TargetGraphic()->GetObject().Parent());
        const auto corners = image->GetWorldCorners();
        const Engine::Vector3 lo = ui.camera->WorldToScreenPoint(corners[0]);
        const Engine::Vector3 hi = ui.camera->WorldToScreenPoint(corners[2]);
        double sum = 0;
        int n = 0;
        // Four pixels are left out on each side so that edges and neighbours do not affect the
        // mean.
        for (int y = static_cast<int>(lo.y) + 4; y < static_cast<int>(hi.y) - 4; ++y)
            for (int x = static_cast<int>(lo.x) + 4; x < static_cast<int>(hi.x) - 4; ++x) {
                const auto c = frame->GetPixel(x, frame->Height() - 1 - y);  // rows from the top
                sum += c.r + c.g + c.b;
                ++n;
            }
        // An area of no pixels gives 0 instead of a division by zero, and the first brightness
        // check below then fails.
        return n ? sum / n : 0.0;
    };
    const double none = draw(0, "jigsaw_thumbnails_none.png");
    const double half = draw(0.5f, "jigsaw_thumbnails_half.png");
    const double all = draw(1, "jigsaw_thumbnails_all.png");
    EXPECT_GT(none, 20) << "the hidden picture still shows, dimmed";
    // The steps are relative, so they do not depend on how bright the picture is. Together they
    // ask the full picture to be more than 1.38 times as bright as the hidden one (1.2 times
    // 1.15).
    EXPECT_GT(half, none * 1.2);
    EXPECT_GT(all, half * 1.15);
}

// The board's play, home and rewards buttons wear their drawn pictures: a
// rounded face (its corner shows what lies behind) and, on home and
// rewards, a white icon over a good part of it.
TEST_F(JigsawScreen, TheBoardsButtonsWearTheirDrawnPictures) {
    auto* board = ShownBoard();
    ASSERT_NE(board, nullptr) << log.All();
    auto* shown = board->currentlyDisplayedElement;
    ASSERT_NE(shown, nullptr);
    ui.Step();
    Engine::UI::Canvas::ForceUpdateCanvases(ui.world);
    Engine::Texture frame(1080, 1920);
    Engine::SoftwareRenderDevice out(frame);
    Engine::SceneRenderer().Render(ui.world, out);
    if (const char* dir = std::getenv("JIGSAW_SHOTS"))
        frame.SavePng(std::filesystem::path(dir) / "jigsaw_board_buttons.png");
    // Reads the drawn colour at a world position. Screen y grows upwards while the frame's rows
    // count from the top, hence the flip.
    const auto pixel = [&](Engine::Vector3 world) {
        const Engine::Vector3 s = ui.camera->WorldToScreenPoint(world);
        return frame.GetPixel(static_cast<int>(s.x), frame.Height() - 1 - static_cast<int>(s.y));
    };
    // The buttons may be of different types, so they are held as plain components. Play is marked
    // as having no icon, so its white share is not measured.
    const struct {
        const char* name;
        Engine::Component* button;
        bool icon;
    } buttons[] = {{"play", shown->buttonPlay.Get(), false},
                   {"home", shown->buttonHome.Get(), true},
                   {"rewards", shown->badgeButton.Get(), true}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        ASSERT_NE(b.button, nullptr);
        const auto* image = b.button->GetObject().Find<Engine::UI::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->GetSprite().has_value());
        const auto corners =
            Engine::UI::RectTransform::Of(b.button->GetObject())->GetWorldCorners();
        const Engine::Vector3 mid = (corners[0] + corners[2]) * 0.5f;
        // Corner 1 is moved 4 percent of the way to the middle. On a button of 200 by 100 that is
        // 4 across and 2 down, still inside the rectangle but outside a rounded face.
        const Engine::Vector3 inset = corners[1] + (mid - corners[1]) * 0.04f;
        // The face is sampled at the middle of the width, halfway from the centre to the edge. A
        // square face would give the same colour at both points, or nearly so, and the summed
        // difference would stay under 60.
        const Engine::Color32 corner = pixel(inset),
                              face = pixel({mid.x, mid.y + (corners[1].y - mid.y) * 0.5f, mid.z});
        EXPECT_GT(
            std::abs(corner.r - face.r) + std::abs(corner.g - face.g) + std::abs(corner.b - face.b),
            60)
            << "the rounded corner";
        if (!b.icon) continue;
        const Engine::Vector3 lo = ui.camera->WorldToScreenPoint(corners[0]);
        const Engine::Vector3 hi = ui.camera->WorldToScreenPoint(corners[2]);
        int white = 0, all = 0;
        // The inner loop counts every pixel in all, and white grows by one where all three
        // channels are above 230.
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x, ++all) {
                const Engine::Color32 p = frame.GetPixel(x, frame.Height() - 1 - y);
                white += p.r > 230 && p.g > 230 && p.b > 230;
            }
        // More than a tenth of the button's area must be white.
        EXPECT_GT(white * 10, all) << "the white icon: " << white << " of " << all;
    }
}

TEST_F(JigsawScreen, AFinishedPuzzlesPercentageFadesAsTheCaptionSpringsIn) {
    ASSERT_NE(screen, nullptr);
    auto* shown = screen->currentlyDisplayedElement;
    ASSERT_NE(shown, nullptr);
    // The last piece has landed: the thumbnail shows the whole puzzle in
    // progress until the caption comes.
    auto& first = manager->activeEvent()->puzzleData[0];
    first.pending().clear();
    // All nine pieces are placed and the thumbnail is set to full progress first, since the label
    // has to read 100% before there is anything to fade.
    for (std::int32_t i = 0; i < 9; ++i) first.placed().insert(i);
    shown->UpdatePuzzleToggleProgress(0, false, true, 1);
    screen->OnPuzzleCompleted();
    ASSERT_TRUE(shown->puzzleCompleteLabel->GetObject().IsActiveSelf());
    auto* thumb = shown->GetThumbnail(0);
    ASSERT_NE(thumb, nullptr);
    auto* label = thumb->progressText.Get();
    // The caption's sequence holds the fade: the full percentage is still there.
    ASSERT_NE(thumb->textFadeOutTweener, nullptr);
    EXPECT_TRUE(label->GetObject().IsActiveSelf());
    EXPECT_EQ(label->GetText(), "100%");
    EXPECT_EQ(thumb->GetTextFadeOutTweener(0), nullptr);  // one fade at a time
    // Marked finished meanwhile, the label is left to the fade.
    thumb->SetProgress(true, false, 1);
    EXPECT_TRUE(label->GetObject().IsActiveSelf());
    // Three steps in, the fade is under way: the alpha is strictly between 0 and 1.
    Run(0.15f);
    EXPECT_GT(label->GetColor().a, 0.0f);
    EXPECT_LT(label->GetColor().a, 1.0f);
    // After 0.45 seconds in all the fade has ended. Its end switches the label off, empties the
    // text and clears the field, which is what allows a new fade below.
    Run(0.3f);
    EXPECT_FALSE(label->GetObject().IsActiveSelf());
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(thumb->textFadeOutTweener, nullptr);
    // Back in progress, a fade in flight ends and the colour returns.
    label->GetObject().SetActive(true);
    auto fade = thumb->GetTextFadeOutTweener(0);
    ASSERT_NE(fade, nullptr);
    // This fade belongs to no caption sequence, so the test has to start it itself.
    fade->Start();
    Run(0.15f);
    // Going back to in progress must undo a half-done fade: the tween is dropped and the alpha set
    // to 1 again, otherwise the 50% would stay half transparent.
    thumb->SetProgress(false, true, 0.5f);
    EXPECT_EQ(thumb->textFadeOutTweener, nullptr);
    EXPECT_EQ(label->GetText(), "50%");
    EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f);
}

TEST_F(JigsawScreen, TheThumbnailRowIsAToggleGroupOfThreeThatSwitchesThePuzzle) {
    ASSERT_NE(screen, nullptr);
    auto* shown = screen->currentlyDisplayedElement;
    ASSERT_NE(shown, nullptr);
    screen->ForEachLayout([](KVTJigsawScreenElements& e) {
        ASSERT_EQ(e.ThumbnailCount(), 3);
        EXPECT_TRUE(e.puzzleToggleGroup->GetToggleAtIndex(0)->IsOn());  // starts on the first
    });
    // Drops the sounds made while the board was set up, so that the list holds only what the
    // choice below causes.
    sounds.clear();
    // Only the toggle of the displayed layout is switched. The screen passes the choice on to the
    // other layout, and the single sound shows that this copying makes none of its own.
    shown->puzzleToggleGroup->GetToggleAtIndex(1)->SetIsOn(true);
    EXPECT_EQ(screen->currentPuzzleIndexShowing, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"defaultButtonTapSound"}));
    // Every layout's row follows the choice.
    screen->ForEachLayout([](KVTJigsawScreenElements& e) {
        EXPECT_TRUE(e.puzzleToggleGroup->GetToggleAtIndex(1)->IsOn());
        EXPECT_FALSE(e.puzzleToggleGroup->GetToggleAtIndex(0)->IsOn());
    });
    // A fourth puzzle has no toggle.
    EXPECT_EQ(shown->GetThumbnail(3), nullptr);
    // Asking past the end returns null and also leaves one line in the log.
    EXPECT_EQ(Logged("KVTToggleGroup - Unable to access toggle at index 3"), 1);
}

TEST_F(JigsawScreen, ABoardOpenedOnALaterPuzzleStartsOnItsThumbnail) {
    auto a = manager->activeEvent();
    // Set before the new board is configured, because this test is about where a board starts. The
    // fixture's own board was already set up on the first puzzle.
    a->currentPuzzleIndex = 1;
    auto* board = KVT::UI::InstantiateControllerFromTemplate<KVTJigsawScreenController>(
        *ui.ui, ui.world, "tests/Board", ui.canvasObject);
    ASSERT_NE(board, nullptr);
    board->Init(KVT::UI::KVTLayout(), KVT::UI::KVTLayout());
    manager->ConfigureBoardScreen(*board);
    board->ViewWillBeShown();
    EXPECT_EQ(board->currentPuzzleIndexShowing, 1);
    board->ForEachLayout([](KVTJigsawScreenElements& e) {
        // The first toggle is on by default, so the board has to move the choice in every layout
        // and not only record the index.
        EXPECT_TRUE(e.puzzleToggleGroup->GetToggleAtIndex(1)->IsOn());
        EXPECT_FALSE(e.puzzleToggleGroup->GetToggleAtIndex(0)->IsOn());
    });
}

TEST_F(JigsawScreen, TheLastPieceTappedWhileAnEarlierPuzzleShowsSelectsItsOwnThumbnail) {
    // The first puzzle collected; the second one piece short, that piece waiting.
    auto a = manager->activeEvent();
    // Clears the pieces the started event came with, so the counts below are exact.
    a->ResetAllActiveEventPieces();
    for (std::int32_t i = 0; i < 9; ++i) a->puzzleData[0].placed().insert(i);
    a->puzzleData[0].SetRewardCollectedStatus(true);
    a->currentPuzzleIndex = 1;
    // The second puzzle has 16 pieces. Pieces 0 to 14 are placed and 15 goes into slot 0 of the
    // holding area.
    for (std::int32_t i = 0; i < 15; ++i) a->puzzleData[1].placed().insert(i);
    a->AddHoldingAreaPiece(0, 15);
    auto* board = KVT::UI::InstantiateControllerFromTemplate<KVTJigsawScreenController>(
        *ui.ui, ui.world, "tests/Board", ui.canvasObject);
    ASSERT_NE(board, nullptr);
    board->Init(KVT::UI::KVTLayout(), KVT::UI::KVTLayout());
    manager->ConfigureBoardScreen(*board);
    board->ViewWillBeShown();
    // The puzzle shown is now 0 while the event's current one is still 1. The tap below names
    // puzzle 1, and the board must go by that and not by what it shows.
    board->OnPuzzleChanged(0);  // the player looks back at the first puzzle
    // The tap, as the board's drawing passes it on once the piece is placed.
    ASSERT_TRUE(a->PlacePieceByPuzzleIndex(15));
    board->OnPieceTapped(1, 15);
    board->ForEachLayout([](KVTJigsawScreenElements& e) {
        EXPECT_TRUE(e.puzzleToggleGroup->GetToggleAtIndex(1)->IsOn());
        EXPECT_FALSE(e.puzzleToggleGroup->GetToggleAtIndex(0)->IsOn());
    });
}

// Collecting the first puzzle reveals the second one's thumbnail: it grows
// outside the row (so the row does not make room for it twice), from its
// lower-left corner where it stood, and then goes back into its place.
TEST_F(JigsawScreen, TheNextThumbnailGrowsOutsideTheRowThenTakesItsPlace) {
    ASSERT_NE(screen, nullptr);
    // Makes this screen the board the manager knows, in place of none or another one.
    manager->jigsawController = screen;
    auto a = manager->activeEvent();
    auto& first = a->puzzleData[0];
    first.pending().clear();
    for (std::int32_t i = 0; i < first.GetNumberOfPieces(); ++i) first.placed().insert(i);
    first.rewardCollected = false;
    a->currentPuzzleIndex = 0;
    auto& e = *screen->currentlyDisplayedElement;
    auto* next = e.GetThumbnail(1);
    ASSERT_NE(next, nullptr);
    Engine::Object* row = &e.puzzleToggleLayoutGroup->GetObject();
    ASSERT_EQ(next->GetObject().Parent(), row);
    // The place in the row is noted before the thumbnail leaves it, so that the end of the test
    // can check that it returns to the same slot and not to the end of the row.
    const std::size_t slot = next->GetObject().SiblingIndex();
    // The move out of the row happens within this call, before a frame has run, so the parent and
    // pivot can be checked straight away.
    ASSERT_TRUE(screen->AttemptToCompleteCurrentPuzzle());
    EXPECT_TRUE(next->GetObject().IsActiveSelf());
    EXPECT_EQ(next->GetObject().Parent(), &e.GetObject()) << "outside the row while it grows";
    auto* rect = Engine::UI::RectTransform::Of(next->GetObject());
    // A pivot at the lower-left corner keeps that corner still while the scale grows.
    EXPECT_EQ(rect->Pivot(), Engine::Vector2(0, 0));
    Run(10.0f);
    EXPECT_EQ(next->GetObject().Parent(), row);
    EXPECT_EQ(next->GetObject().SiblingIndex(), slot);
    // The growth must not leave the thumbnail at scale zero, where it would be active but
    // invisible.
    EXPECT_NE(next->GetObject().GetTransform().LocalScale().x, 0.0f);
}

TEST_F(JigsawScreen, CollectingTheLastPuzzleLeavesTheBoardUnderAShownRewardCollection) {
    ASSERT_NE(screen, nullptr);
    manager->jigsawController = screen;  // the manager's board
    auto a = manager->activeEvent();
    // Both rounds use the same screen and event, so the state one round leaves behind is set again
    // at the start of the next.
    for (bool collectionShown : {true, false}) {
        SCOPED_TRACE(collectionShown);
        calls.clear();
        hub->rewardCollectionDisplayed = collectionShown;
        manager->jigsawServices.hubShowRewardCollection = [this] {
            calls.push_back("reward collection");
        };
        // Every puzzle finished; the last waits to be collected.
        for (auto& p : a->puzzleData) {
            p.pending().clear();
            for (std::int32_t i = 0; i < p.GetNumberOfPieces(); ++i) p.placed().insert(i);
            // The first round collects the last puzzle, so without this the second round would
            // have nothing left to collect.
            p.rewardCollected = false;
        }
        // With the first puzzle collected and the second current, collecting now ends the event
        // instead of revealing another thumbnail.
        a->puzzleData[0].rewardCollected = true;
        a->currentPuzzleIndex = 1;
        ASSERT_TRUE(a->IsEventCompleted());
        ASSERT_TRUE(screen->AttemptToCompleteCurrentPuzzle());
        Run(4.0f);
        const auto count = [&](const char* c) { return std::count(calls.begin(), calls.end(), c); };
        // With the collection already on display the board neither leaves nor opens it a second
        // time. Otherwise it does each exactly once.
        EXPECT_EQ(count("board dismissed"), collectionShown ? 0 : 1);
        EXPECT_EQ(count("reward collection"), collectionShown ? 0 : 1);
        // The counter is never reset between rounds, so one completion a round gives 1 and then 2.
        EXPECT_EQ(screen->completionSteps, collectionShown ? 1 : 2);
    }
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing

namespace KVT::Events::Jigsaw::Testing {
namespace {

// The shipped board at a screen size, with the manager's progress view drawn
// through the UI camera as the board's camera would.
class JigsawShippedBoard : public JigsawFixture,
                           public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    JigsawShippedBoard() {
        Engine::RegisterRenderTypes(ui.world);
        RegisterJigsawTypes(ui.world);
        auto& resources = ui.world.GetResources();
        auto picture = resources.Load<Engine::Texture>("Images/Jigsaw/Jigsaw_0");
        auto thumbnail = resources.Load<Engine::Texture>("Images/Jigsaw/Jigsaw_0_Thumbnail");
        // The pictures are put into the art before the event starts and before a board or view is
        // built from it.
        for (const auto& d : definitions->eventDefinitions)
            for (const auto& art : d->_jigsawPuzzleAssets) {
                art->puzzleImageResource = picture;
                art->puzzleThumbnailResource = thumbnail;
            }
        hub.emplace();
        auto& m = Started();
        Engine::Object& o = ui.world.CreateObject("Progress View");
        view = &o.Add<KVTJigsawEventProgressView>();
        // The pieces are drawn with the masked image shader: the atlas set below as its mask
        // texture gives them their outlines.
        view->puzzlePieceMaterial =
            std::make_shared<Engine::Material>(std::string(Engine::MaskedImage::kShader));
        view->puzzlePieceMaterial->SetTexture(
            Engine::MaskedImage::kMaskTexture,
            resources.Load<Engine::Texture>("Images/Jigsaw/JigsawPieceAtlas"));
        m.jigsawProgressView = view;
    }
    ~JigsawShippedBoard() override {
        // The view lives in this class's UI world, which is destroyed before the base fixture and
        // its manager. Clearing the pointer keeps the manager from holding a view that is gone.
        if (manager) manager->jigsawProgressView = nullptr;
    }
    // Builds the rectangle from corner 0, the lower left, and corner 2, the upper right, which is
    // enough as long as the element is not rotated.
    static Engine::Rect WorldRectOf(const Engine::UI::RectTransform& r) {
        const auto c = r.GetWorldCorners();
        return Engine::Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
    }

    ControlsTest::ControlsFixture ui{GetParam().first, GetParam().second};
    KVTJigsawEventProgressView* view = nullptr;
};

// The board is the largest square the layout group allows, centred in it,
// whatever the screen's shape; a half-done board shows its placed pieces on
// it and the waiting ones in the holding area below. Written as PNGs into
// JIGSAW_SHOTS when it names a folder.
TEST_P(JigsawShippedBoard, SquaresTheBoardInItsGroupAndDrawsAHalfDoneBoard) {
    auto a = manager->activeEvent();
    auto& first = a->puzzleData[0];
    first.pending().clear();
    // Four of the nine pieces are placed, and 8 and 6 wait in slots 0 and 1. The other three are
    // in neither place, and piece 2 stands for them in the checks below.
    for (std::int32_t piece : {0, 1, 3, 4}) first.placed().insert(piece);
    a->AddHoldingAreaPiece(0, 8);
    a->AddHoldingAreaPiece(1, 6);
    view->InitializePuzzle(a);
    auto* board = KVT::UI::InstantiateControllerFromTemplate<KVTJigsawScreenController>(
        *ui.ui, ui.world, "jigsaw/KVTJigsawScreen", ui.canvasObject);
    ASSERT_NE(board, nullptr) << log.All();
    board->Init(KVT::UI::KVTLayout(), KVT::UI::KVTLayout());
    manager->ConfigureBoardScreen(*board);
    board->ShowImmediately();
    board->ViewWillBeShown();
    // The layout has to settle before ShowPuzzle, because the progress view takes the square from
    // the area's rectangle as it is then.
    ui.Step();
    Engine::UI::Canvas::ForceUpdateCanvases(ui.world);
    board->ShowPuzzle();
    auto* shown = board->currentlyDisplayedElement;
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->puzzleLayoutGroup.Get(), nullptr);
    ASSERT_NE(shown->puzzleAreaRect.Get(), nullptr);
    const Engine::Rect group = WorldRectOf(*shown->puzzleLayoutGroup);
    const Engine::Rect area = WorldRectOf(*shown->puzzleAreaRect);
    EXPECT_NEAR(area.width, area.height, 1.0f);
    // The shorter side of the group sets the size of the board, so the same check holds for the
    // tall and the wide screen. The tolerance of 1 allows for rounding in the layout.
    EXPECT_NEAR(area.width, std::min(group.width, group.height), 1.0f);
    EXPECT_NEAR(area.x + area.width / 2, group.x + group.width / 2, 1.0f);
    EXPECT_NEAR(area.y + area.height / 2, group.y + group.height / 2, 1.0f);
    // The progress view lays the pieces out on that square.
    EXPECT_NEAR(view->puzzleAreaRect.width, area.width, 0.01f);
    EXPECT_TRUE(view->GetPieceObject(0, 4)->IsActiveInHierarchy());
    EXPECT_TRUE(view->GetPieceObject(0, 8)->IsActiveInHierarchy());  // waiting
    EXPECT_FALSE(view->GetPieceObject(0, 2)->IsActiveInHierarchy());
    const auto [width, height] = GetParam();
    auto frame = std::make_shared<Engine::Texture>(width, height);
    Engine::SoftwareRenderDevice out(*frame);
    Engine::SceneRenderer renderer;
    renderer.Render(ui.world, out);
    if (const char* dir = std::getenv("JIGSAW_SHOTS"))
        frame->SavePng(
            std::filesystem::path(dir) /
            (std::string("jigsaw_board_") + (width < height ? "portrait" : "landscape") + ".png"));
    // The centre of placed piece 4 shows the picture, not the background.
    const Engine::Vector3 centre =
        ui.camera->WorldToScreenPoint({area.x + area.width / 2, area.y + area.height / 2, 0});
    const auto c = frame->GetPixel(static_cast<int>(centre.x),
                                   frame->Height() - 1 - static_cast<int>(centre.y));
    const Engine::Color32 background(31, 51, 82, 255);  // the template's board colour
    // The colour differences are summed over the three channels. More than 40 means the pixel is
    // not the bare board, so the piece was really drawn there.
    EXPECT_GT(
        std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b),
        40);
}

// Runs the test once per screen shape; the shape also decides the name of the saved picture, so
// one run does not overwrite the other's.
INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, JigsawShippedBoard,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1920, 1080}));

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
