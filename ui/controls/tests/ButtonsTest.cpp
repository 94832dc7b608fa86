// Long press, press-release and extra transition targets, driven by pointer
// events on the buttons and by the timer manager's frames.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "ui/controls/buttons/KVTLongPress.h"
#include "ui/controls/buttons/KVTPressReleaseTMPButton.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

using Engine::UI::PointerEventData;

// Both counters are shared by all buttons made from one fixture, so a test with two buttons sees
// the sum of their events.
struct ButtonFixture : ControlsFixture {
    int clicks = 0;
    int longPresses = 0;

    // Whatever the button type, it needs both onClick and onLongPress, since the counters are
    // attached to each.
    template <typename B>
    B& Make() {
        Engine::Object& o = world.CreateObject("Button", *canvasObject);
        o.Add<Engine::UI::RectTransform>();
        o.Add<Engine::UI::Image>();
        auto& b = o.Add<B>();
        b.onClick.AddListener([this] { ++clicks; });
        b.onLongPress.AddListener([this] { ++longPresses; });
        return b;
    }
    // Down, held for `seconds` (frames of 0.05 s), then up and click.
    template <typename B>
    void Tap(B& b, float seconds, float releaseAfter = 0) {
        PointerEventData e;
        b.OnPointerDown(e);
        // Adding 0.5 rounds to the nearest frame count. Plain truncation could lose a frame when
        // the float division lands just below a whole number; 0.8 s is meant to be 16 frames and
        // 0.15 s to be 3.
        Steps(static_cast<int>(seconds / 0.05f + 0.5f));
        Steps(static_cast<int>(releaseAfter / 0.05f + 0.5f));
        b.OnPointerUp(e);
        // The click is sent after every release, even after a long press, so a count of zero shows
        // that the button itself suppressed it.
        b.OnPointerClick(e);
    }
};

TEST(LongPress, HoldTimesAndTheTimeoutWindow) {
    struct Case {
        float hold, after;
        int clicks, longPresses;
    } cases[] = {
        {0.5f, 0, 1, 0},      // short: only the click
        {0.8f, 0, 0, 1},      // released inside the timeout: no click
        {0.8f, 0.15f, 0, 1},  // released after the timeout: still no click
        {1.5f, 0, 0, 1},      // a long hold: one long press, no click
    };
    for (const auto& c : cases) {
        // A new fixture for each case starts the counters at zero and leaves no timer from the
        // case before.
        ButtonFixture fx;
        auto& b = fx.Make<KVTLongPressButton>();
        fx.Tap(b, c.hold, c.after);
        EXPECT_EQ(fx.clicks, c.clicks) << c.hold << " " << c.after;
        EXPECT_EQ(fx.longPresses, c.longPresses) << c.hold << " " << c.after;
        // The next press is a press of its own: a tap clicks.
        fx.Steps(4);
        // The four frames before this tap, 0.2 s, let a running timeout end; a press inside it
        // would be ignored, as the next test shows.
        fx.Tap(b, 0.2f);
        EXPECT_EQ(fx.clicks, c.clicks + 1) << c.hold << " " << c.after;
    }
}

TEST(LongPress, APressInsideTheTimeoutHasNoEffect) {
    ButtonFixture fx;
    auto& b = fx.Make<KVTLongPressTMPButton>();
    PointerEventData e;
    b.OnPointerDown(e);
    // 16 frames are 0.8 s, the hold that yields a long press in the table above.
    fx.Steps(16);
    ASSERT_EQ(fx.longPresses, 1);
    ASSERT_TRUE(b.timedOut());
    b.OnPointerUp(e);
    // No frame passes between the release and this press, so it falls inside the timeout.
    b.OnPointerDown(e);
    EXPECT_NE(b.CurrentState(), Engine::UI::SelectionState::Pressed);
    // 20 frames are 1 s, longer than the hold that fired before, so an accepted second press would
    // have raised the count to 2.
    fx.Steps(20);
    EXPECT_EQ(fx.longPresses, 1);
}

TEST(LongPress, ExitWithoutMovementKeepsTheTmpButtonCounting) {
    ButtonFixture fx;
    auto& tmp = fx.Make<KVTLongPressTMPButton>();
    auto& plain = fx.Make<KVTLongPressButton>();
    PointerEventData still;
    tmp.OnPointerDown(still);
    plain.OnPointerDown(still);
    fx.Steps(2);
    tmp.OnPointerExit(still);
    plain.OnPointerExit(still);
    // Together with the two frames before the exit this makes 18 frames, 0.9 s: enough for a long
    // press if the exit did not stop the count.
    fx.Steps(16);
    EXPECT_EQ(fx.longPresses, 1);  // the TMP button's only

    PointerEventData moving;
    moving.delta = {3, 0};
    // The release and the four frames end the first press and its timeout. Without them the second
    // press would be ignored anyway, and the unchanged count would prove nothing about movement.
    tmp.OnPointerUp(still);
    fx.Steps(4);
    tmp.OnPointerDown(moving);
    tmp.OnPointerExit(moving);
    fx.Steps(20);
    EXPECT_EQ(fx.longPresses, 1);
}

TEST(PressRelease, OneReleasePerPress) {
    ButtonFixture fx;
    auto& b = fx.Make<KVTPressReleaseTMPButton>();
    std::vector<std::string> seen;
    b.onPress.AddListener([&] { seen.push_back("press"); });
    b.onRelease.AddListener([&] { seen.push_back("release"); });
    PointerEventData e;
    b.OnPointerDown(e);
    b.OnPointerUp(e);
    // The first press ends with up then exit, the second with exit then up. In both orders the
    // later event must not add a second release.
    b.OnPointerExit(e);
    b.OnPointerDown(e);
    b.OnPointerExit(e);
    b.OnPointerUp(e);
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "press", "release"}));
}

TEST(TmpButton, ExtraTargetsTakeTheirOwnColoursWhileActive) {
    ButtonFixture fx;
    auto& b = fx.Make<KVTTMPButton>();
    Engine::Object& extra = fx.world.CreateObject("Extra", b.GetObject());
    extra.Add<Engine::UI::RectTransform>();
    auto& graphic = extra.Add<Engine::UI::Image>();
    KVTTMPButton::TransitionTarget target;
    target.graphic = &graphic;
    target.colors.disabledColor = {0.2f, 0.4f, 0.6f, 1};
    target.colors.normalColor = {1, 0, 0, 1};
    // The multiplier scales all channels, alpha included: the disabled colour 0.2, 0.4, 0.6, 1 is
    // expected as red 0.1, blue 0.3 and alpha 0.5.
    target.colors.colorMultiplier = 0.5f;
    // With no fade, a single frame is enough to reach the final tint.
    target.colors.fadeDuration = 0;
    b.additionalTransitionTargets.push_back(target);

    b.SetInteractable(false);
    fx.Steps(1);
    const Engine::Color tint = graphic.Tint();
    EXPECT_NEAR(tint.r, 0.1f, 1e-4f);
    EXPECT_NEAR(tint.b, 0.3f, 1e-4f);
    EXPECT_NEAR(tint.a, 0.5f, 1e-4f);

    // Deactivated before the button changes state, so the target has to keep the disabled tint
    // instead of following.
    extra.SetActive(false);
    b.SetInteractable(true);
    fx.Steps(1);
    EXPECT_NEAR(graphic.Tint().r, 0.1f, 1e-4f) << "inactive: kept";
    extra.SetActive(true);
    // The target missed the change while inactive, so the normal colour is applied by an explicit
    // call: red 1 x 0.5 = 0.5 and green 0.
    b.SetButtonColorToNormalButtonColor();
    fx.Steps(1);
    EXPECT_NEAR(graphic.Tint().r, 0.5f, 1e-4f);
    EXPECT_NEAR(graphic.Tint().g, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace ControlsTest
