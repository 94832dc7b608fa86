// The board screen's flows on a template made here, with a real progress
// view and the tween manager stepped frame by frame: the first visit (the
// overlay, then the box's flight to its corner before any piece leaves it),
// later visits with and without auto placement, taps, the switch emptying
// the holding area, the box button, flights ended by a screen-size change,
// temporary hiding, the cloud notice and the box badge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "events/jigsaw/KVTEventHubPuzzleWidget.h"
#include "events/jigsaw/KVTJigsawEventProgressView.h"
#include "events/jigsaw/KVTJigsawFtueController.h"
#include "events/jigsaw/KVTJigsawScreenController.h"
#include "events/jigsaw/KVTJigsawTypes.h"
#include "events/jigsaw/tests/JigsawFixture.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/buttons/KVTLongPress.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/controls/toggles/KVTToggle.h"
#include "ui/framework/badges/KVTBadge.h"

namespace KVT::Events::Jigsaw::Testing {
namespace {

using Engine::Vector3;

// One portrait layout. The string fields name children by id, so an id changed here must change in
// both places. The box starts at (300,-800) and its corner is at (400,-900), so a flight that did
// nothing would fail the position checks. The board area is 600 by 600 round the origin and
// reaches down to y -300, while the holding strip covers y -510 to -390, so the two do not
// overlap.
constexpr const char* kElement =
    R"({"objects":[{"name":"E","components":[{"type":"RectTransform"},{"type":"KVTJigsawScreenElements","layoutType":[-1, 1, -1, -1],
        "playLabel":"play","buttonPlay":"playButton","puzzleBoxObject":"box","puzzleBoxUIPosition":"corner",
        "puzzleBoxButton":"boxButton","autoPlacementToggle":"switch","puzzleAreaRect":"area","holdingAreaRect":"holding","holdingAreaRows":1}],
    "children":[{"name":"play","id":"play","components":[{"type":"RectTransform"},{"type":"Label"}]},
                {"name":"playButton","id":"playButton","components":[{"type":"RectTransform"},{"type":"KVTLongPressTMPButton"}]},
                {"name":"boxButton","id":"boxButton","components":[{"type":"RectTransform"},{"type":"Button"}]},
                {"name":"switch","id":"switch","components":[{"type":"RectTransform"},{"type":"KVTToggle"}]},
                {"name":"area","id":"area","components":[{"type":"RectTransform","sizeDelta":[600,600]}]},
                {"name":"holding","id":"holding","components":[{"type":"RectTransform","anchoredPosition":[0,-450],"sizeDelta":[600,120]}]},
                {"name":"box","id":"box","components":[{"type":"RectTransform","anchoredPosition":[300,-800]}]},
                {"name":"corner","id":"corner","components":[{"type":"RectTransform","anchoredPosition":[400,-900]}]}]}]})";

// The constructor prepares the world, the services and the progress view, but opens no board. A
// test first arranges pieces and viewed flags, then calls Open, then steps time with Run. Helpers
// that use screen, such as Run and Layout, need a board made first.
class JigsawBoardFlows : public JigsawFixture {
protected:
    using SoundRequests =
        std::vector<std::pair<std::string, std::shared_ptr<Events::Testing::RecordedSound>>>;
    // Hands out a recorded sound for every sound request, kept in order.
    SoundRequests& RecordSoundRequests() {
        // Replaces the service for the rest of the test, so call it before the sounds of interest
        // are asked for. The list and the caller share the recorded sound, which lets a test read
        // its volume and playing state after the board has acted on it.
        manager->jigsawServices.playAudioHookRequest = [this](std::string_view hook, int) {
            requested.emplace_back(hook, std::make_shared<Events::Testing::RecordedSound>());
            return requested.back().second;
        };
        // A reference to the member, not a copy: requests made later show up through it as well.
        return requested;
    }
    SoundRequests requested;

    JigsawBoardFlows() {
        // Component types are registered before a template that names them is instantiated.
        RegisterJigsawTypes(ui.world);
        Engine::RegisterRenderTypes(ui.world);
        auto add = [&](const std::string& path, const std::string& text) {
            // kept holds a share of each template for as long as the fixture lives.
            kept.push_back(Engine::ObjectTemplate::FromText(text, path + ".json"));
            ui.world.GetResources().Add<Engine::ObjectTemplate>(path, kept.back());
        };
        add("tests/FlowBoardPortrait", kElement);
        add("tests/FlowBoard",
            R"({"objects":[{"name":"B","components":[{"type":"RectTransform"},{"type":"KVTJigsawScreenController","layoutPrefabs":["tests/FlowBoardPortrait"]}]}]})");
        add("tests/Pointer", R"({"objects":[{"name":"Pointer"}]})");
        hub.emplace();
        // The services are filled in before DoFirstUpdate, so the hooks below are already in place
        // when the manager first runs.
        auto& m = Place();
        auto& s = m.jigsawServices;
        // Keeps the on and off calls in order, so a test can tell a single switch-off from an off,
        // on, off flicker.
        s.setUIInputEnabled = [this](bool on) { input.push_back(on); };
        // The overlay is counted, not built. Its dismissal callback is kept, so the test decides
        // when the overlay closes by calling closeOverlay.
        s.showFtueOverlay = [this](std::function<void()> onDismissed) {
            ++overlays;
            closeOverlay = std::move(onDismissed);
        };
        // The UI manager's screen-size notice.
        s.subscribeScreenSizeChanged = [this](std::function<void()> handler) {
            // The id is the handler's index. Unsubscribing blanks the slot instead of erasing it,
            // because erasing would shift the later indexes and make their unsubscribe functions
            // clear the wrong handler.
            const std::size_t id = sizeHandlers.size();
            sizeHandlers.push_back(std::move(handler));
            return std::function<void()>([this, id] { sizeHandlers[id] = nullptr; });
        };
        // Half of the 1920 height given to ui. An orthographic size is half the visible height, so
        // one world unit matches one pixel.
        s.uiCameraOrthographicSize = [] { return 960.0f; };
        m.DoFirstUpdate();
        Engine::Object& o = ui.world.CreateObject("Progress View");
        view = &o.Add<KVTJigsawEventProgressView>();
        // The manager holds a plain pointer to a component that lives in ui.world; the destructor
        // takes it back.
        m.jigsawProgressView = view;
        view->InitializePuzzle(m.activeEvent());
    }
    ~JigsawBoardFlows() override {
        // Members of this class, ui and its world among them, are destroyed before those of the
        // base class. Without this the manager would keep a pointer to a view that is already
        // gone.
        if (manager) manager->jigsawProgressView = nullptr;
    }
    // Makes, configures and shows the board.
    KVTJigsawScreenController& Open() {
        // Can be called more than once in a test: screen then points at the newest board. Piece
        // data and the viewed flags have to be set beforehand, since showing the board starts its
        // flow.
        screen = KVT::UI::InstantiateControllerFromTemplate<KVTJigsawScreenController>(
            *ui.ui, ui.world, "tests/FlowBoard", ui.canvasObject);
        EXPECT_NE(screen, nullptr) << log.All();
        screen->Init(KVT::UI::KVTLayout(), KVT::UI::KVTLayout());
        // Set before the board is configured and shown, so the path is known when the pointer is
        // needed.
        screen->jigsawPointer = "tests/Pointer";
        manager->ConfigureBoardScreen(*screen);
        screen->ViewWillBeShown();
        screen->ViewWasShown();
        return *screen;
    }
    void Run(float seconds) {
        // Steps are fixed at 0.02 s and the last one is not shortened, so time rounds up:
        // Run(0.15f) makes 8 frames, or 0.16 s. The UI frame comes first and the screen's own
        // update second.
        for (float t = 0; t < seconds; t += 0.02f) {
            ui.Frame(0.02f);
            screen->DoUpdate({0.02f, 0.02f});
        }
    }
    // The UI manager announces a new screen size to its listeners and the screen.
    void ScreenSizeChanged() {
        // Blank slots belong to listeners that have unsubscribed. The remaining listeners hear of
        // the change before the screen does.
        for (const auto& h : sizeHandlers)
            if (h) h();
        if (screen) screen->HandleScreenSizeChanged(KVT::UI::KVTLayout());
    }
    // The board with the first puzzle one piece short, that piece waiting
    // in the holding area and then tapped.
    KVTJigsawScreenController& OpenAndTapTheFirstPuzzlesLastPiece() {
        // Pieces 0 to 7 are put on the board and piece 8 in the holding area, which makes up the
        // nine of the first puzzle. The view is initialized again after the data changes so that
        // it shows them. On return the tapped piece is still in flight; the caller runs the frames
        // that land it.
        Seen();
        auto a = manager->activeEvent();
        a->ResetAllActiveEventPieces();
        for (std::int32_t i = 0; i < 8; ++i) a->puzzleData[0].placed().insert(i);
        a->AddHoldingAreaPiece(0, 8);
        view->InitializePuzzle(a);
        auto& board = Open();
        view->OnPuzzlePieceTapped(0, 8);
        return board;
    }
    // The board template lists a single layout prefab, so the front one is the layout on show.
    KVTJigsawScreenElements& Layout() { return *screen->GetInstancedLayouts().front(); }
    Engine::Object& Box() { return *Layout().puzzleBoxObject.Get(); }
    bool Played(std::string_view hook) const {
        return std::find(sounds.begin(), sounds.end(), hook) != sounds.end();
    }
    // A board already seen this event, so no first-view box sequence.
    void Seen() {
        // Call before Open. The two flags are separate: one for having seen the menu at all, one
        // for having seen it during the active event. The pointer test clears just the second.
        manager->hasViewedPuzzleMenu = true;
        manager->hasViewedActiveEventPuzzleMenu = true;
    }

    ControlsTest::ControlsFixture ui{1080, 1920};
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> kept;
    // Not owned here: the board belongs to ui.world.
    KVTJigsawScreenController* screen = nullptr;
    KVTJigsawEventProgressView* view = nullptr;
    // Arguments of the setUIInputEnabled calls, oldest first.
    std::vector<bool> input;
    int overlays = 0;
    std::function<void()> closeOverlay;
    // Indexed by subscription id, so slots are blanked and not removed.
    std::vector<std::function<void()>> sizeHandlers;
};

TEST_F(JigsawBoardFlows, FirstVisitShowsTheOverlayThenFliesTheBoxToItsCornerBeforeAnyPieceLeaves) {
    auto& board = Open();
    auto a = manager->activeEvent();
    ASSERT_EQ(a->GetTotalPendingAwardedPieces(), 2);
    EXPECT_EQ(overlays, 1);
    EXPECT_FALSE(Box().IsActiveSelf());  // hidden under the overlay
    EXPECT_FALSE(Layout().buttonPlay->Interactable());
    EXPECT_TRUE(Played("jigsawFTUEShown"));
    ASSERT_TRUE(closeOverlay);
    // Stands for the player dismissing the overlay. The lock, the box's appearance and its first
    // sound follow at once, before any frame is run.
    closeOverlay();
    EXPECT_EQ(board.inputLocks(), 1);
    EXPECT_TRUE(Box().IsActiveSelf());
    // The world position of the layout root is the centre. The later corner check can use local
    // positions because box and corner are siblings.
    const Vector3 centre = Layout().GetObject().GetTransform().Position();
    EXPECT_NEAR(Box().GetTransform().Position().x, centre.x, 0.01f);
    EXPECT_NEAR(Box().GetTransform().Position().y, centre.y, 0.01f);
    EXPECT_TRUE(Played("puzzleBoxAppears"));
    Run(2.6f);  // the box has not started to fly; no piece is out
    EXPECT_NEAR(Box().GetTransform().Position().x, centre.x, 0.01f);
    EXPECT_EQ(a->holdingAreaPieceCount, 0);
    EXPECT_FALSE(Played("puzzleBoxLands"));
    Run(0.6f);  // 2.667 s + 0.467 s: landed in the corner, pieces on their way
    const Vector3 corner = Layout().puzzleBoxUIPosition->GetTransform().LocalPosition();
    EXPECT_NEAR(Box().GetTransform().LocalPosition().x, corner.x, 0.01f);
    EXPECT_NEAR(Box().GetTransform().LocalPosition().y, corner.y, 0.01f);
    EXPECT_TRUE(Played("puzzleBoxMovesDownToBottomRight"));
    EXPECT_TRUE(Played("puzzleBoxLands"));
    // The count already stands at two while the pieces are in the air: they are entered in the
    // holding area when they set off, not when they land.
    EXPECT_EQ(a->holdingAreaPieceCount, 2);
    // The box's flow has let go; the pieces' flight holds input off until
    // they land, without turning it on in between.
    EXPECT_EQ(board.inputLocks(), 1);
    // Exactly one call so far. A gap between the box's lock and the pieces' lock would have added
    // a true and another false.
    EXPECT_EQ(input, std::vector<bool>{false});
    Run(1.0f);
    EXPECT_TRUE(Played("pieceEjectedFromPuzzleBoxLands"));
    EXPECT_EQ(board.inputLocks(), 0);
    ASSERT_FALSE(input.empty());
    EXPECT_TRUE(input.back());
    EXPECT_TRUE(manager->hasViewedPuzzleMenu);
    // Each waiting piece has landed in its holding slot.
    for (std::int32_t slot = 0; slot < 2; ++slot) {
        // holdingAreaPieces maps a slot to a piece number, and the view finds the object by puzzle
        // and piece.
        auto* piece = view->GetPieceObject(0, a->holdingAreaPieces[static_cast<std::size_t>(slot)]);
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->IsActiveSelf());
        EXPECT_NEAR(piece->GetTransform().LocalScale().x, view->GetHoldingAreaTargetScale(0).x,
                    1e-3f);
    }
}

// Both cases run on the same manager and event, so each one resets the pieces, awards two, sets
// the switch explicitly and rebuilds the view. Without the reset, pieces from the first case would
// count in the second.
TEST_F(JigsawBoardFlows, LaterVisitsLetThePiecesOutAfterATenthToTheHoldingAreaOrTheBoard) {
    const struct {
        bool autoPlacement;
        std::int32_t held, placed;
    } cases[] = {{false, 2, 0}, {true, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autoPlacement);
        Seen();
        manager->isAutoPlacementToggledOn = c.autoPlacement;
        auto a = manager->activeEvent();
        a->ResetAllActiveEventPieces();
        a->AwardNewPieces(2);
        view->InitializePuzzle(a);
        auto& board = Open();
        EXPECT_EQ(overlays, 0);
        // Right after opening nothing has left the box yet; the short delay has still to run.
        EXPECT_EQ(a->holdingAreaPieceCount, 0);
        Run(0.2f);
        Run(1.5f);
        EXPECT_EQ(a->holdingAreaPieceCount, c.held);
        EXPECT_EQ(static_cast<std::int32_t>(a->puzzleData[0].placed().size()), c.placed);
        EXPECT_EQ(a->GetTotalPendingAwardedPieces(), 0);
        EXPECT_EQ(board.inputLocks(), 0);
        EXPECT_EQ(board.puzzlePiecesAutoPlacedCounter, c.placed);
        if (c.autoPlacement) {
            // While its burst plays, a placed piece is lifted to z -1, so checking the depth any
            // earlier would fail.
            Run(0.6f);  // the last piece-placed burst ends
            // Each auto-placed piece sits at its place, upright, at the board's depth.
            for (std::int32_t piece : a->puzzleData[0].placed()) {
                auto* o = view->GetPieceObject(0, piece);
                ASSERT_NE(o, nullptr);
                const Vector3 target = view->GetPuzzleTargetPosition(0, piece);
                EXPECT_NEAR(o->GetTransform().LocalPosition().x, target.x, 0.01f);
                EXPECT_NEAR(o->GetTransform().LocalPosition().z, 0.0f, 1e-4f);
            }
        }
        // The board is dismissed before the next case opens another one on the same canvas.
        board.ViewWillBeDismissed();
        board.ViewWasDismissed();
    }
}

// A group of six leaving the box takes the recordings of its leaving and
// landing sounds in shuffled turns: each of two plays three times.
TEST_F(JigsawBoardFlows, PiecesLeavingTheBoxTakeTheirRecordingsInTurn) {
    // Goes through the steps of Open by hand, because the two recording lists have to be filled in
    // between making the screen and calling Init.
    Seen();
    auto a = manager->activeEvent();
    a->ResetAllActiveEventPieces();
    a->AwardNewPieces(6);
    view->InitializePuzzle(a);
    screen = KVT::UI::InstantiateControllerFromTemplate<KVTJigsawScreenController>(
        *ui.ui, ui.world, "tests/FlowBoard", ui.canvasObject);
    ASSERT_NE(screen, nullptr);
    screen->pieceEjectedFromPuzzleBox = {"out1", "out2"};
    screen->pieceEjectedFromPuzzleBoxLands = {"in1", "in2"};
    screen->Init(KVT::UI::KVTLayout(), KVT::UI::KVTLayout());
    manager->ConfigureBoardScreen(*screen);
    screen->ViewWillBeShown();
    screen->ViewWasShown();
    // Long enough for the whole group to leave and land, so both sounds have been asked for six
    // times: three for each recording.
    Run(3.0f);
    EXPECT_EQ(a->holdingAreaPieceCount, 6);
    for (const char* hook : {"out1", "out2", "in1", "in2"})
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), hook), 3) << hook;
}

// The object of the batch's final piece is destroyed before the board opens. The end of the batch
// therefore cannot hang on that piece's landing, or the input lock would stay on for good.
TEST_F(JigsawBoardFlows, AnAutoPlacedBatchWhoseLastPieceIsGoneStillGivesInputBack) {
    Seen();
    manager->isAutoPlacementToggledOn = true;
    auto a = manager->activeEvent();
    a->ResetAllActiveEventPieces();
    a->AwardNewPieces(2);
    view->InitializePuzzle(a);
    // A copy, since the event's own list shrinks as pieces are placed.
    const std::vector<std::int32_t> pending = a->puzzleData[0].pending();
    ASSERT_EQ(pending.size(), 2u);
    ui.world.Destroy(*view->GetPieceObject(0, pending.back()));
    // Destroy only asks; a frame of zero length carries it out, so the object is gone before the
    // board opens.
    ui.world.RunFrame(0.0f);
    auto& board = Open();
    Run(1.7f);
    EXPECT_EQ(board.inputLocks(), 0);
    ASSERT_FALSE(input.empty());
    EXPECT_TRUE(input.back());
    // The piece without an object is not counted as placed. It stays pending, while the other one
    // has left the list.
    EXPECT_EQ(a->puzzleData[0].pending(), std::vector<std::int32_t>{pending.back()});  // kept
}

TEST_F(JigsawBoardFlows, ATappedPieceFliesToItsPlaceAndTheLastOneBringsTheNextGroup) {
    Seen();
    auto a = manager->activeEvent();
    // Two pending pieces from the start of the event and two more make the four.
    a->AwardNewPieces(2);  // four in the box
    auto& board = Open();
    Run(1.5f);
    ASSERT_EQ(a->holdingAreaPieceCount, 4);
    a->AwardNewPieces(2);  // two more wait in the box
    // Taken before the first tap, because tapping removes pieces from the holding area while the
    // loop is still going through them.
    const std::vector<std::int32_t> held = a->GetPiecesInHoldingArea();
    for (std::size_t i = 0; i < held.size(); ++i) {
        view->OnPuzzlePieceTapped(0, held[i]);
        // Longer than one flight, so each piece is home before the next tap.
        Run(0.4f);
        auto* o = view->GetPieceObject(0, held[i]);
        const Vector3 target = view->GetPuzzleTargetPosition(0, held[i]);
        EXPECT_NEAR(o->GetTransform().LocalPosition().x, target.x, 0.01f);
        EXPECT_NEAR(o->GetTransform().LocalPosition().y, target.y, 0.01f);
        const float z = o->GetTransform().LocalEulerAngles().z;
        // Accepts angles close to 0 from either side of the wrap. For 359.8, adding 0.5 gives
        // 360.3, which wraps to 0.3 and is within 0.6 of 0.5. An angle of 5 gives 5.5 and fails.
        EXPECT_NEAR(std::fmod(std::fabs(z) + 0.5f, 360.0f), 0.5f, 0.6f) << "upright";
    }
    EXPECT_TRUE(board.puzzlePieceTapped);
    EXPECT_TRUE(manager->hasJigsawPointerDismissed);
    Run(1.5f);  // the emptied holding area took the box's last two
    EXPECT_EQ(a->holdingAreaPieceCount, 2);
    EXPECT_EQ(a->GetTotalPendingAwardedPieces(), 0);
    EXPECT_TRUE(Played("jigsawPieceTapped"));
    EXPECT_TRUE(Played("jigsawPieceTappedLands"));
}

// Two sources have to be drained: the two pieces in the holding area and the two awarded
// afterwards, which are still in the box. Together they give the four placed pieces.
TEST_F(JigsawBoardFlows, TheSwitchEmptiesTheHoldingAreaThenPlacesWhatWaitsInTheBox) {
    Seen();
    auto a = manager->activeEvent();
    auto& board = Open();
    Run(1.5f);
    ASSERT_EQ(a->holdingAreaPieceCount, 2);
    a->AwardNewPieces(2);
    // Goes through the toggle itself, so the check on the next line shows that the change reaches
    // the manager.
    Layout().autoPlacementToggle->SetIsOn(true);  // the player flips the switch
    EXPECT_TRUE(manager->isAutoPlacementToggledOn);
    Run(3.0f);
    EXPECT_EQ(a->holdingAreaPieceCount, 0);
    EXPECT_EQ(static_cast<std::int32_t>(a->puzzleData[0].placed().size()), 4);
    EXPECT_EQ(a->GetTotalPendingAwardedPieces(), 0);
    EXPECT_FALSE(board.isAutoAnimatingPiecesToBoardArea);
    EXPECT_EQ(board.inputLocks(), 0);
    EXPECT_TRUE(Layout().autoPlacementToggle->IsOn());
}

TEST_F(JigsawBoardFlows, AScreenSizeChangeEndsFlightsAndAutoPlacedPiecesStillCount) {
    Seen();
    manager->isAutoPlacementToggledOn = true;
    auto a = manager->activeEvent();
    a->AwardNewPieces(2);
    auto& board = Open();
    // Just past the opening delay of a tenth of a second. With 0.3 s between flights, most of the
    // batch has not set off yet.
    Run(0.15f);  // the batch has started: four flights, 0.3 s apart
    ASSERT_TRUE(board.isAutoAnimatingPiecesToBoardArea);
    ScreenSizeChanged();
    // Checked with no frame in between: the size change itself must count all four pieces,
    // including those still waiting for their turn.
    EXPECT_EQ(static_cast<std::int32_t>(a->puzzleData[0].placed().size()), 4);
    EXPECT_FALSE(board.isAutoAnimatingPiecesToBoardArea);
    EXPECT_TRUE(view->puzzlePiecesAnimatingFromPuzzleBoxToBoardSequenceControllers.empty());
    // The input lock is given back over the following frames, not necessarily within the call.
    Run(0.5f);
    EXPECT_EQ(board.inputLocks(), 0);
    // The board's camera follows the UI camera; a cleared view stops listening.
    view->Clear();
    // A slot goes blank when its unsubscribe function runs, so a handler left here would mean that
    // some listener is still attached.
    EXPECT_TRUE(
        std::all_of(sizeHandlers.begin(), sizeHandlers.end(), [](const auto& h) { return !h; }));
}

// The same button has two outcomes, chosen by whether pieces lie in the holding area. The first
// press comes before any frame has run, so the two awarded pieces are still in the box and the
// overlay shows.
TEST_F(JigsawBoardFlows, TheBoxButtonShowsTheOverlayWhenEmptyElseWigglesTheWaitingPieces) {
    Seen();
    auto& board = Open();
    auto a = manager->activeEvent();
    board.OnPuzzleBoxPressed();  // nothing waits yet
    EXPECT_EQ(overlays, 1);
    EXPECT_TRUE(Played("jigsawInfoPressed"));
    Run(1.5f);
    ASSERT_EQ(a->holdingAreaPieceCount, 2);
    auto* piece = view->GetPieceObject(0, a->GetPiecesInHoldingArea().front());
    const float before = piece->GetTransform().LocalEulerAngles().z;
    board.OnPuzzleBoxPressed();
    EXPECT_EQ(overlays, 1);
    EXPECT_TRUE(Played("jigsawPieceShake"));
    Run(0.4f);
    // remainder brings the difference into -180 to 180, so crossing zero does no harm: from 355 to
    // 5 is -350, which becomes 10. The sign is dropped because the wiggle may be turning either
    // way at this moment.
    const float turned =
        std::remainder(piece->GetTransform().LocalEulerAngles().z - before, 360.0f);
    EXPECT_NEAR(std::fabs(turned), 10.0f, 0.1f);
}

// Hiding sets a flag as well as switching the view off. The flag is what makes ShowPuzzle do
// nothing, so other flows cannot bring the board back before ShowTemporarily clears it.
TEST_F(JigsawBoardFlows, TemporaryHidingKeepsTheBoardAwayUntilShownAgain) {
    Seen();
    auto& board = Open();
    ASSERT_TRUE(view->GetObject().IsActiveSelf());
    board.HideTemporarily();
    EXPECT_TRUE(board.isPuzzleHidden);
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
    board.ShowPuzzle();  // refused while hidden
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
    board.ShowTemporarily();
    EXPECT_FALSE(board.isPuzzleHidden);
    EXPECT_TRUE(view->GetObject().IsActiveSelf());
}

TEST_F(JigsawBoardFlows, TheCloudNoticeRefillsAnEmptyHoldingAreaAndTheBoxBadgeCounts) {
    Seen();
    auto a = manager->activeEvent();
    // Two from the start plus six. The holding area takes six, so two stay behind and the badge
    // falls from 8 to 2.
    a->AwardNewPieces(6);  // eight in the box: six fit the holding area
    auto& board = Open();
    auto* badge = Layout().puzzleBoxButtonAwardedBadge.Get();
    ASSERT_NE(badge, nullptr) << log.All();
    EXPECT_EQ(board.awardedPiecesCount, 8);
    Run(3.0f);
    EXPECT_EQ(a->holdingAreaPieceCount, 6);
    EXPECT_EQ(board.awardedPiecesCount, 2);  // counted down once per piece
    // A merge emptied the holding area: the notice brings pieces out again.
    a->ResetAllActiveEventPieces();
    a->AwardNewPieces(3);
    // The notice is meant for the board the manager knows, so the test first makes sure that it is
    // this one.
    ASSERT_EQ(manager->jigsawController.Get(), &board);
    board.OnPiecesSyncedMergedFromCloud();
    Run(2.0f);
    EXPECT_EQ(a->holdingAreaPieceCount, 3);
    EXPECT_EQ(Layout().playLabel->GetText(), manager->GetPuzzleUIPlayButtonText());
    // A count of zero removes the badge itself, not just its number.
    board.SetAwardedPiecesNotifications(0);
    EXPECT_EQ(Layout().puzzleBoxButtonAwardedBadge.Get(), nullptr);
}

TEST_F(JigsawBoardFlows, ThePointerWaitsOverTheFirstSlotUntilTheFirstTap) {
    Seen();
    // Leaves a player who has seen the menu before but not during this event. No overlay is closed
    // in this test, yet the pieces must still come out.
    manager->hasViewedActiveEventPuzzleMenu = false;
    manager->activeEvent()->AwardNewPieces(0);
    auto& board = Open();
    // Covers the box sequence of about 3.1 s and the landing of the pieces, after which the
    // pointer appears.
    Run(4.0f);
    ASSERT_EQ(manager->activeEvent()->holdingAreaPieceCount, 2);
    ASSERT_NE(board.piecePointer.Get(), nullptr);
    EXPECT_FALSE(Layout().buttonPlay->Interactable());
    view->OnPuzzlePieceTapped(0, manager->activeEvent()->GetPiecesInHoldingArea().front());
    // The pointer goes at the tap itself, before the piece has flown. The play button is checked
    // only after the flight.
    EXPECT_EQ(board.piecePointer.Get(), nullptr);
    Run(0.6f);
    EXPECT_TRUE(manager->hasJigsawPointerDismissed);
    EXPECT_TRUE(Layout().buttonPlay->Interactable());
}

// Follows the finished puzzle through its stages: the play button turns into a collect button,
// pressing it collects the reward and moves the event on, and the board changes to the next puzzle
// once the badge has flown.
TEST_F(JigsawBoardFlows, AFinishedPuzzleWaitsForCollectionThenItsBadgeFliesAndTheNextPuzzleOpens) {
    auto& board = OpenAndTapTheFirstPuzzlesLastPiece();
    auto a = manager->activeEvent();
    auto& first = a->puzzleData[0];
    Run(1.4f);  // a second after the last piece landed
    EXPECT_EQ(Layout().playLabel->GetText(), "<PUZZLE_EVENTS_COLLECT>");
    EXPECT_TRUE(Layout().buttonPlay->Interactable());
    EXPECT_TRUE(Layout().playButtonGleaming);
    EXPECT_TRUE(Played("jigsawPuzzleComplete"));
    // The same handler normally starts a game, which the count of deals on the next line rules out
    // here.
    board.OnPlayButtonClicked();  // collects instead of dealing
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "deal winnable"), 0);
    EXPECT_TRUE(first.rewardCollected);
    // The data moves to the next puzzle at once, while the animation is still to play and holds
    // the input lock.
    EXPECT_EQ(a->currentPuzzleIndex, 1);
    ASSERT_NE(Layout().earnedPuzzleWidget.Get(), nullptr) << log.All();
    EXPECT_GT(board.inputLocks(), 0);
    Run(3.0f);  // appear, hold, move onto the rewards button, fade out
    EXPECT_TRUE(Played("weeklyEventBadgeMove"));
    EXPECT_TRUE(Played("weeklyEventCompleteBadgeLand"));
    EXPECT_EQ(Layout().earnedPuzzleWidget.Get(), nullptr);  // the widget is gone
    Run(1.0f);  // the next-puzzle delay: the second puzzle's first view
    // The step after the animation ran once; a second run would advance the board twice.
    EXPECT_EQ(board.completionSteps, 1);
    EXPECT_EQ(board.inputLocks(), 0);
    EXPECT_EQ(Layout().playLabel->GetText(), manager->GetPuzzleUIPlayButtonText());
    // The board is on the second puzzle; choosing the first one shows it again.
    EXPECT_EQ(board.currentPuzzleIndexShowing, 1);
    // Looking back at a finished puzzle changes what the view displays.
    board.OnPuzzleChanged(0);
    EXPECT_EQ(view->displayingPuzzleIndex, 0);
}

TEST_F(JigsawBoardFlows, PlacedAndCompletedPiecesBurstIntoParticles) {
    auto& board = OpenAndTapTheFirstPuzzlesLastPiece();
    auto a = manager->activeEvent();
    Run(0.34f);  // the piece has landed
    auto* piece = view->GetPieceObject(0, 8);
    ASSERT_NE(piece, nullptr);
    Engine::ParticleEmitter* burst = nullptr;
    // The burst is attached as a child of the piece, so it follows the piece and is searched for
    // there.
    for (auto& child : piece->Children())
        if (auto* p = child.Find<Engine::ParticleEmitter>()) burst = p;
    ASSERT_NE(burst, nullptr) << log.All();
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_FALSE(burst->Settings().loop);
    // Minimum and maximum are the same value, so the particles start at one size, which grows with
    // the piece's own scale.
    const float size =
        piece->GetTransform().LocalScale().x * KVTJigsawEventProgressView::PULSE_SIZE_SCALE;
    EXPECT_FLOAT_EQ(burst->Settings().startSize.min, size);
    EXPECT_FLOAT_EQ(burst->Settings().startSize.max, size);
    EXPECT_GT(burst->ParticleCount(), 0);
    EXPECT_NEAR(piece->GetTransform().LocalPosition().z, -1.0f,
                1e-4f);  // lifted over its neighbours
    // The raw burst pointer must not be used once the emitter is destroyed. The handle reads null
    // from then on, which is what the check relies on.
    const Engine::Handle<Engine::ParticleEmitter> held(burst);
    Run(0.6f);                // the burst's emission time has passed
    ui.world.RunFrame(0.0f);  // the destroy asked for is carried out
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_NEAR(piece->GetTransform().LocalPosition().z, 0.0f, 1e-4f);
    // Now about 1.54 s after the tap, past the second or so that follows the landing.
    Run(0.6f);  // the finished puzzle's celebration over the board area
    auto* effect = board.puzzleCompletedEffectInstance.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsActiveSelf());
    auto* celebration = effect->Find<Engine::ParticleEmitter>();
    ASSERT_NE(celebration, nullptr);
    EXPECT_TRUE(celebration->IsPlaying());
    // The emitter's shape must match the authored area of 600 by 600, so confetti starts over the
    // whole board.
    const Engine::Vector2 area = Layout().puzzleAreaRect->Size();
    EXPECT_FLOAT_EQ(celebration->Settings().shapeSize.x, area.x);
    EXPECT_FLOAT_EQ(celebration->Settings().shapeSize.y, area.y);
    // The canvas draws the celebration over the board area: confetti-gold
    // squares in the middle of the screen, on the black of this test's UI.
    Run(0.1f);
    view->HidePuzzle();  // the board's own camera draws the pieces
    // Brings the canvases up to date before a frame is drawn by hand, outside the usual loop.
    Engine::UI::Canvas::ForceUpdateCanvases(ui.world);
    auto frame = std::make_shared<Engine::Texture>(1080, 1920);
    Engine::SoftwareRenderDevice out(*frame);
    Engine::SceneRenderer().Render(ui.world, out);
    // Saves the picture for viewing when the variable names a folder; the checks do not depend on
    // it.
    if (const char* dir = std::getenv("JIGSAW_SHOTS"))
        frame->SavePng(std::filesystem::path(dir) / "jigsaw_puzzle_celebration.png");
    int gold = 0;
    // The 600 by 600 area centred on (540, 960) covers x 240 to 840 and y 660 to 1260. Sampling
    // each fourth pixel gives 150 by 150, or 22500 samples.
    for (int y = 660; y < 1260; y += 4)
        for (int x = 240; x < 840; x += 4) {
            const auto c = frame->GetPixel(x, y);
            // Adds 1 for strong red and green with weaker blue. Black fails on red, and white
            // fails on blue.
            gold += c.r > 150 && c.g > 100 && c.b < 150;
        }
    EXPECT_GT(gold, 20);
    board.CleanUpPuzzleCompleteEffects();
    // The effect is switched off, not destroyed, so the pointer can still be read here.
    EXPECT_FALSE(effect->IsActiveSelf());
}

// The box sequence keeps all three of its sounds: closing the board while
// the box still flies stops the one playing ("puzzleBoxAppears") and keeps
// the later two from playing.
TEST_F(JigsawBoardFlows, ClosingTheBoardDuringTheBoxFlightStopsItsSounds) {
    // Installed before Open, so the box's sounds are handed out by the recorder.
    auto& played = RecordSoundRequests();
    auto& board = Open();
    ASSERT_TRUE(closeOverlay);
    closeOverlay();
    Run(0.5f);
    const auto appears = std::find_if(played.begin(), played.end(),
                                      [](const auto& p) { return p.first == "puzzleBoxAppears"; });
    ASSERT_NE(appears, played.end());
    ASSERT_TRUE(appears->second->playing);
    // Marks where the requests from before the dismissal end. This local hides the fixture's list
    // of the same name.
    const auto sounds = played.size();
    board.ViewWillBeDismissed();
    EXPECT_FALSE(appears->second->playing) << "stopped";
    // Well past the 3.1 s the box sequence would have needed, so its two later sounds had time to
    // play if they were still scheduled.
    Run(3.0f);
    for (std::size_t i = sounds; i < played.size(); ++i)
        EXPECT_NE(played[i].first.rfind("puzzleBox", 0), 0u) << played[i].first;
}

TEST_F(JigsawBoardFlows, TheEarnedPuzzlesConfettiSoundDiesAwayOverTwoSecondsAtDismissal) {
    Seen();
    auto a = manager->activeEvent();
    a->ResetAllActiveEventPieces();
    // All nine pieces are in place with the reward not yet collected, the state from which
    // completion can be started directly.
    for (std::int32_t i = 0; i < 9; ++i) a->puzzleData[0].placed().insert(i);
    view->InitializePuzzle(a);
    using Events::Testing::RecordedSound;
    auto& played = RecordSoundRequests();
    auto& board = Open();
    ASSERT_TRUE(board.AttemptToCompleteCurrentPuzzle());
    Run(0.3f);  // the dimmer is in: the confetti sounds
    // The layout holds the request through its general type. The cast gets back to the recorded
    // sound, whose volume and playing state can be read.
    auto* flutter = dynamic_cast<RecordedSound*>(Layout().confettiFlutterAudioRequest.get());
    ASSERT_NE(flutter, nullptr);
    EXPECT_EQ(
        std::count_if(played.begin(), played.end(),
                      [](const auto& p) { return p.first == "weeklyEventFinalConfettiFlutter"; }),
        static_cast<std::ptrdiff_t>(board.GetInstancedLayouts().size()));  // one per layout
    // Starts the fade. Halfway through its two seconds the volume should be 1 - 1/2 = 0.5, with
    // 0.05 allowed for frame steps, and the sound must still be playing. After 2.1 s it is silent
    // and stopped.
    board.ViewWillBeDismissed();
    Run(1.0f);
    EXPECT_NEAR(flutter->volume, 0.5f, 0.05f);  // linear
    EXPECT_TRUE(flutter->playing);
    Run(1.1f);
    EXPECT_FLOAT_EQ(flutter->volume, 0.0f);
    EXPECT_FALSE(flutter->playing);
}

// Cutting the animation short must not lose what follows it: the widget goes and the sequences are
// cleared, yet the completion step still runs once and the input lock is released.
TEST_F(JigsawBoardFlows, AScreenSizeChangeCutsTheEarnedAnimationShortAndItsStepStillRuns) {
    Seen();
    auto a = manager->activeEvent();
    auto& first = a->puzzleData[0];
    a->ResetAllActiveEventPieces();
    for (std::int32_t i = 0; i < 9; ++i) first.placed().insert(i);
    view->InitializePuzzle(a);
    auto& board = Open();
    ASSERT_TRUE(board.AttemptToCompleteCurrentPuzzle());
    ASSERT_NE(Layout().earnedPuzzleWidget.Get(), nullptr);
    // Stops partway, while the earned-puzzle widget is still on show.
    Run(0.5f);
    ScreenSizeChanged();
    Run(0.1f);
    EXPECT_EQ(Layout().earnedPuzzleWidget.Get(), nullptr);
    EXPECT_TRUE(Layout().jigsawEventPageSequences.empty());
    Run(1.0f);
    EXPECT_EQ(board.completionSteps, 1);
    EXPECT_EQ(board.inputLocks(), 0);
}

TEST_F(JigsawBoardFlows, TheBoardDrawingTakesUpEachNewWeeksEventAsItStarts) {
    // The scene's view, emptied; the next week's event starts on the clock.
    view->Clear();
    // Moves the manager's clock into the next event. The test does not call InitializePuzzle
    // again, so the view has to receive the new event through the manager.
    Tick(*manager, DateTime(2026, 6, 15, 12, 0, 0));
    auto a = manager->activeEvent();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->eventDefinitionId(), 20260614);
    EXPECT_EQ(view->jigsawInstance, a);
    ASSERT_EQ(view->puzzleViews.size(), 2u);
    // The second puzzle has 16 pieces, against nine in the first, so the piece objects were made
    // for the new puzzles one by one.
    EXPECT_EQ(view->puzzleViews[1].pieceObjects.size(), 16u);
}

// Unlike the boards above, these templates are loaded by resource path and not written in this
// test. It checks that they build and that the parts the code looks up by reference are connected.
TEST_F(JigsawBoardFlows, TheAuthoredOverlayAndWidgetTemplatesBuildWithTheirParts) {
    auto* overlay = KVT::UI::InstantiateControllerFromTemplate<KVTJigsawFtueController>(
        *ui.ui, ui.world, "jigsaw/KVTJigsawFtue", ui.canvasObject);
    ASSERT_NE(overlay, nullptr) << log.All();
    overlay->Init(KVT::UI::KVTLayout(), KVT::UI::KVTLayout());
    ASSERT_FALSE(overlay->GetInstancedLayouts().empty());
    EXPECT_TRUE(overlay->GetInstancedLayouts().front()->CanBeTapped());
    const auto& labels = overlay->GetInstancedLayouts().front()->localizedLabels;
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->GetText(), "<PUZZLE_EVENTS_BUILD_JIGSAW>");  // translated, not the key
    auto widget =
        ui.world.GetResources().Load<Engine::ObjectTemplate>("jigsaw/KVTJigsawEventPuzzleWidget");
    ASSERT_TRUE(widget);
    // Instantiated directly under the canvas, without a controller, so the widget's own references
    // are what is tested.
    Engine::Object* o = ui.world.Instantiate(*widget, ui.canvasObject);
    auto* w = o ? o->Find<KVTEventHubPuzzleWidget>() : nullptr;
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->dimmerCanvasGroup.Get(), nullptr);
    EXPECT_NE(w->containerImage.Get(), nullptr);
    EXPECT_NE(w->GetBadgeContainer(KVTJigsawEventPuzzleStatus::FirstPuzzle), nullptr);
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
