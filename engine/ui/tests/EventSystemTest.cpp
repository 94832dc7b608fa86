/*
 * Sends simulated mouse and touch input through a small UI world and checks which events a button
 * receives, in which order, and how its state and tint follow. The fixture's listeners append a
 * word per event to a shared log, and the tests empty it between steps so that each expectation
 * covers one stretch of input. Later tests put rivals in the button's way (a cover, a mask, a
 * second canvas, a drag handler, another finger) to settle who takes the pointer. Where the
 * pointer was left by one step matters to the next, since moving off the button raises an exit of
 * its own.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

namespace UiTest {
namespace {

// A 200 x 100 button in the middle of an 800 x 600 screen (x 300..500,
// y 250..350), whose events are written down.
struct EventTest : ::testing::Test {
    // Before the world: listeners still write to it while the world goes.
    std::vector<std::string> log;
    UiWorld ui;
    // Members are initialised in declaration order, so the object exists before the Image and
    // Button are added to it.
    Object& object = ui.Element("Button", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100});
    Image& image = object.Add<Image>();
    Button& button = object.Add<Button>();

    // Entering the button has no listener here, so moving onto it leaves the log empty. The
    // listeners capture this and write to the fixture's own log.
    EventTest() {
        button.onClick.AddListener([this] { log.push_back("click"); });
        button.onDown.AddListener([this] { log.push_back("down"); });
        button.onUp.AddListener([this] { log.push_back("up"); });
        button.onExit.AddListener([this] { log.push_back("exit"); });
        ui.Step();
    }
    // Hands over the log and leaves an empty one behind, so the next expectation sees only what
    // came after this call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST_F(EventTest, ClickRaisesDownUpAndClickAndTintsThroughTheStates) {
    ColorBlock colors;
    colors.normalColor = Color(1, 1, 1, 1);
    colors.highlightedColor = Color(0.9f, 0.9f, 0.9f, 1);
    colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    // With no fade the tint is at its target as soon as the state changes, so it can be compared
    // right after each input.
    colors.fadeDuration = 0;
    button.SetColors(colors);

    ui.MouseMove(400, 300);
    EXPECT_EQ(button.CurrentState(), SelectionState::Highlighted);
    EXPECT_TRUE(Color::Approximately(image.Tint(), colors.highlightedColor));
    ui.MouseDown(400, 300);
    EXPECT_EQ(button.CurrentState(), SelectionState::Pressed);
    EXPECT_TRUE(Color::Approximately(image.Tint(), colors.pressedColor));
    // The state tint is kept apart from the image's own colour, which the press must not
    // overwrite.
    EXPECT_TRUE(Color::Approximately(image.GetColor(), Color::White())) << "the own colour stays";
    ui.MouseUp(400, 300);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(button.CurrentState(), SelectionState::Highlighted);

    // Let go outside: no click; leaving raises exit.
    ui.MouseDown(400, 300);
    ui.MouseMove(600, 300);
    EXPECT_EQ(button.CurrentState(), SelectionState::Normal);
    // The press began on the button, so the release at x 600 still reaches it as "up", after the
    // "exit" raised by the move.
    ui.MouseUp(600, 300);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "exit", "up"}));
}

TEST_F(EventTest, ColourTransitionsFadeOverTheirDuration) {
    ColorBlock colors;
    colors.pressedColor = Color(0, 0, 0, 1);
    colors.fadeDuration = 0.1f;
    button.SetColors(colors);
    ui.MouseMove(400, 300);
    ui.MouseDown(400, 300);
    const Color start = image.Tint();
    // This relies on the length of a step: three must end within the 0.1 second fade, and the ten
    // after them must carry it past its end.
    for (int i = 0; i < 3; ++i) ui.Step();
    EXPECT_LT(image.Tint().r, start.r);
    EXPECT_GT(image.Tint().r, 0.0f) << "halfway through the fade";
    for (int i = 0; i < 10; ++i) ui.Step();
    EXPECT_TRUE(Color::Approximately(image.Tint(), Color(0, 0, 0, 1)));
}

TEST_F(EventTest, DisabledButtonsAndBlockingGroupsTakeNoClicks) {
    button.SetInteractable(false);
    ui.Step();
    EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);
    ui.Click(400, 300);
    EXPECT_TRUE(Take().empty());

    button.SetInteractable(true);
    CanvasGroup& group = object.Add<CanvasGroup>();
    group.SetInteractable(false);
    // No step lies between the change on the group and this check, so the button's state must
    // follow its group without waiting for a frame.
    EXPECT_EQ(button.CurrentState(), SelectionState::Disabled) << "the group greys it at once";
    ui.Click(400, 300);
    EXPECT_TRUE(Take().empty());

    group.SetInteractable(true);
    group.SetBlocksRaycasts(false);
    ui.Click(400, 300);
    // The refused clicks above logged nothing but did leave the pointer on the button. Now the ray
    // finds nothing there, so the button is left and gets no press.
    EXPECT_EQ(Take(), std::vector<std::string>{"exit"}) << "the pointer goes through";
    EXPECT_FALSE(ui.events->IsPointerOverUi());

    group.SetBlocksRaycasts(true);
    ui.Click(400, 300);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_TRUE(ui.events->IsPointerOverUi());
}

TEST_F(EventTest, LaterSiblingsAreOnTopAndMasksHideWhatTheyClip) {
    // A cover over the button's right half.
    Object& cover = ui.Element("Cover", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {100, 100});
    cover.Add<HitArea>();
    int coverClicks = 0;
    cover.Add<EventTrigger>()
        .On(EventTriggerType::PointerClick)
        .AddListener([&](PointerEventData&) { ++coverClicks; });
    ui.Click(450, 300);
    EXPECT_EQ(coverClicks, 1);
    // Not even "exit" is logged: the pointer came straight to the cover and had not been on the
    // button.
    EXPECT_EQ(Take(), std::vector<std::string>{});
    ui.Click(350, 300);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up", "click"}));

    // Put the button last: now it is on top everywhere.
    object.SetAsLastSibling();
    ui.Click(450, 300);
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up", "click"}));

    // Inside a mask that shows only its left half, the right half takes nothing.
    Object& mask = ui.Element("Mask", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, 0}, {100, 100});
    mask.Add<RectMask>();
    // The button must stay where it is on screen when it changes parent, so that x 450 is still on
    // it but outside the mask.
    object.SetParent(&mask, true);
    // Without this the cover could take the click at 450 and hide whether the mask refused it.
    cover.SetActive(false);
    ui.Click(450, 300);
    EXPECT_EQ(Take(), std::vector<std::string>{"exit"}) << "the pointer left it for nothing";
    ui.Click(350, 300);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up", "click"}));
}

// Two canvases, each drawn by a camera of its own at the same depth (the
// table's seats and the screens over them): the later one draws over the
// other, so it takes the click too; a deeper camera wins whatever the order.
TEST_F(EventTest, OfTwoCanvasesThatTieTheLaterDrawnTakesTheClick) {
    Object& camObject = ui.world.CreateObject("OverCamera");
    camObject.GetTransform().SetLocalPosition({0, 0, -100});
    Camera& over = camObject.Add<Camera>();
    over.SetOrthographic(true);
    // Half the screen's height of 600, so one unit is one pixel and the cover spans x 350..450.
    over.SetOrthographicSize(300);
    // Equal depths make the tie; only the order of the canvases is left to decide.
    over.SetDepth(ui.camera->Depth());
    Object& root = ui.world.CreateObject("OverCanvas");
    root.Add<RectTransform>();
    Canvas& canvas = root.Add<Canvas>();
    canvas.SetWorldCamera(&over);
    canvas.UpdateNow();
    Object& cover = ui.Element("Cover", &root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    cover.Add<HitArea>();
    int coverClicks = 0;
    cover.Add<EventTrigger>()
        .On(EventTriggerType::PointerClick)
        .AddListener([&](PointerEventData&) { ++coverClicks; });
    ui.Step();

    ui.Click(400, 300);
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(Take(), std::vector<std::string>{});
    ui.Click(480, 300);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up", "click"})) << "beside the cover";

    // One deeper than the other camera, so the button's canvas now wins at a point that the cover
    // took before.
    ui.camera->SetDepth(over.Depth() + 1);
    ui.Click(400, 300);
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventTest, DraggingPastTheThresholdEndsThePressWithoutAClick) {
    // A drag handler above the button (a scroll view would be one).
    int begins = 0, drags = 0, ends = 0;
    // The trigger sits on the canvas, an ancestor of the button. The button takes the press while
    // the drag events go up to the trigger.
    EventTrigger& trigger = ui.canvas->GetObject().Add<EventTrigger>();
    trigger.On(EventTriggerType::BeginDrag).AddListener([&](PointerEventData&) { ++begins; });
    trigger.On(EventTriggerType::Drag).AddListener([&](PointerEventData&) { ++drags; });
    trigger.On(EventTriggerType::EndDrag).AddListener([&](PointerEventData&) { ++ends; });
    ui.events->SetDragThreshold(10);

    ui.MouseMove(400, 300);
    ui.MouseDown(400, 300);
    ui.MouseMove(409, 300);
    EXPECT_EQ(begins, 0) << "9 pixels: still a press";
    ui.MouseMove(400, 300);
    ui.MouseUp(400, 300);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up", "click"}));

    ui.MouseDown(400, 300);
    // The distance is measured straight, sqrt(36 + 64) = 10, and reaching the threshold is enough.
    // This one move raises both the begin and the first drag.
    ui.MouseMove(406, 308);
    EXPECT_EQ(begins, 1) << "10 pixels away (6, 8): a drag";
    EXPECT_EQ(drags, 1);
    ui.MouseMove(420, 310);
    ui.MouseUp(420, 310);
    // The release is still on the button, which reaches to x 500, so it is the drag that cancels
    // the click.
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(ends, 1);
}

TEST_F(EventTest, LongPressFiresOnceWhileHeldAndTakesThePlaceOfTheClick) {
    button.SetLongPressTime(0.5f);
    int longPresses = 0;
    ui.MouseMove(400, 300);
    ui.MouseDown(400, 300);
    // Forty steps have to last longer than the 0.5 seconds set above.
    for (int i = 0; i < 40; ++i) ui.Step();
    EXPECT_TRUE(button.LongPressFired());
    ui.MouseUp(400, 300);
    // Without long-press listeners the click still comes.
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up", "click"}));

    button.onLongPress.AddListener([&] { ++longPresses; });
    ui.MouseDown(400, 300);
    for (int i = 0; i < 60; ++i) ui.Step();
    ui.MouseUp(400, 300);
    // Still one after sixty held steps: the hold does not fire again while the button stays down.
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up"}));

    // A short press is a click, and leaving the button ends the hold.
    ui.MouseDown(400, 300);
    ui.MouseUp(400, 300);
    ui.MouseDown(400, 300);
    ui.MouseMove(700, 300);
    // The finger stays down outside the button for as long as the hold above, yet the count must
    // not rise.
    for (int i = 0; i < 60; ++i) ui.Step();
    ui.MouseUp(700, 300);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up", "click", "down", "exit", "up"}));
}

TEST_F(EventTest, OnlyTheFirstTouchCountsUnlessMultiTouchIsOn) {
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Each call feeds one change through a step of its own, so a touch begins and ends in
    // different frames.
    auto touch = [&](int finger, TouchPhase phase, float x, float y) {
        ui.Step([&](Input& in) { in.TouchChanged(finger, phase, x, y); });
    };
    touch(1, TouchPhase::Began, 100, 100);  // outside, but it holds the pointer
    touch(2, TouchPhase::Began, 400, 300);
    touch(2, TouchPhase::Ended, 400, 300);
    EXPECT_EQ(clicks, 0);
    // Lifting the first finger frees the pointer, and the next touch of finger 2 counts.
    touch(1, TouchPhase::Ended, 100, 100);
    touch(2, TouchPhase::Began, 400, 300);
    touch(2, TouchPhase::Ended, 400, 300);
    EXPECT_EQ(clicks, 1);

    ui.events->SetMultiTouchEnabled(true);
    touch(1, TouchPhase::Began, 100, 100);
    touch(2, TouchPhase::Began, 400, 300);
    touch(2, TouchPhase::Ended, 400, 300);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventTest, DeactivatingTheEventSystemStopsAllInputAndLetsGoOfPresses) {
    ui.MouseMove(400, 300);
    ui.MouseDown(400, 300);
    ui.events->GetObject().SetActive(false);
    // Deactivation itself raises "up" and then "exit", without a step. The release and the click
    // that follow add nothing to the log.
    EXPECT_EQ(button.CurrentState(), SelectionState::Normal) << "let go and left";
    ui.MouseUp(400, 300);
    ui.Click(400, 300);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up", "exit"}));

    ui.events->GetObject().SetActive(true);
    ui.Click(400, 300);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    LogCapture capture;
    // Added between the fixture's listener and the counter below, so the counter shows that the
    // listeners after a throw still run.
    button.onClick.AddListener([] { throw std::runtime_error("boom"); });
    int after = 0;
    button.onClick.AddListener([&] { ++after; });
    ui.Click(400, 300);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(capture.exceptions.size(), 1u);
    // Input handling is not left stuck.
    ui.Click(400, 300);
    EXPECT_EQ(after, 2);
}

}  // namespace
}  // namespace UiTest
