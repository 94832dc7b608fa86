/*
 * Tests the world-space button and the input blocker on the shared table fixture. Button tests
 * raise pointer events directly on the trigger, or send touches and mouse clicks through the
 * engine's input, raycaster and event system, and compare a text log of the listeners' calls,
 * which shows both which ones ran and in what order. The blocker test drives enabling and dimming
 * by frames and checks the image, the callbacks and the objects left under the UI root.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "game/base/KVTInputBlocker.h"
#include "game/base/KVTWorldSpaceButton2D.h"
#include "game/base/services/KVTIUIManager.h"
#include "game/base/services/standins/KVTUIImage.h"
#include "game/base/tests/TableFixture.h"
#include "game/base/tests/recorders/SettableUIManager.h"

using namespace TableTest;
using Engine::Color;
using Engine::Vector2;
using KVT::UI::KVTEventTrigger;
using KVT::UI::KVTUIImage;

namespace {

// A button with one sprite, three texts and a listener for each kind of event it logs. The
// listeners capture this, so the object must stay where it was built.
struct ButtonWorld {
    ButtonWorld() {
        Engine::Object& o = t.world.CreateObject("Button");
        trigger = &o.Add<KVTEventTrigger>();
        auto& sprite = o.Add<Engine::SpriteRenderer>();
        auto& collider = o.Add<Engine::BoxCollider2D>();
        // Half sizes of 50 and 25 around the origin, used by the hit checks in the tint test.
        collider.size = {100, 50};
        button = &o.Add<KVTWorldSpaceButton2D>();
        button->targetSprites.push_back({&sprite, {}});
        for (int i = 0; i < 3; ++i) {
            auto& text = t.world.CreateObject("Text", o).Add<KVT::UI::KVTWorldText>();
            button->targetTexts.push_back({&text, {}});
        }
        button->AddOnPointerDownListener([this](Vector2) { log += "down "; });
        button->AddOnPointerUpListener([this](Vector2) { log += "up "; });
        button->AddOnClickListener([this](Vector2) { log += "click "; });
        button->AddOnPointerDownWhileNotInteractableListener([this](Vector2) { log += "down! "; });
        button->AddOnPointerUpWhileNotInteractableListener([this](Vector2) { log += "up! "; });
        button->AddOnClickWhileNotInteractableListener([this] { log += "click! "; });
        button->AddOnDragStartedListener([this](Vector2) { log += "drag "; });
    }
    // The engine's pointer events for a press and release at a point.
    void Press(Vector2 at) {
        // The touch is entered in the engine's input too, so that input and raised events agree on
        // the point.
        t.world.GetInput().BeginFrame();
        t.world.GetInput().TouchChanged(0, Engine::TouchPhase::Began, at.x, at.y);
        trigger->Raise(KVTEventTrigger::EventType::PointerDown, {at});
        trigger->Raise(KVTEventTrigger::EventType::PointerUp, {at});
        trigger->Raise(KVTEventTrigger::EventType::PointerClick, {at});
    }
    Table t;
    KVTEventTrigger* trigger = nullptr;
    KVTWorldSpaceButton2D* button = nullptr;
    std::string log;
};

}  // namespace

TEST(WorldSpaceButton, PressesClicksAndInteractability) {
    ButtonWorld w;
    w.Press({10, 10});
    EXPECT_EQ(w.log, "down up click ");
    w.log.clear();
    w.button->SetInteractable(false);
    w.Press({10, 10});
    // A disabled button still reports the press, but to the separate listeners marked here with an
    // exclamation mark.
    EXPECT_EQ(w.log, "down! up! click! ");

    w.button->SetInteractable(true);
    w.log.clear();
    w.trigger->Raise(KVTEventTrigger::EventType::PointerDown, {{10, 10}});
    // Cancelled between down and up: the release is still reported, and the click that follows it
    // is dropped.
    w.button->CancelButtonClick();
    w.trigger->Raise(KVTEventTrigger::EventType::PointerUp, {{10, 10}});
    w.trigger->Raise(KVTEventTrigger::EventType::PointerClick, {{10, 10}});
    EXPECT_EQ(w.log, "down up ") << "a cancelled click is withheld";
    w.log.clear();
    w.Press({10, 10});
    EXPECT_EQ(w.log, "down up click ") << "the next press clears the cancel";

    // Outside the safe area down, up and click are ignored; drags pass.
    w.t.world.GetScreen().SetSafeArea(Engine::Rect(0, 40, 800, 440));
    // The safe area starts at y 40, so a press at (10, 10) lies below it.
    w.log.clear();
    w.Press({10, 10});
    w.trigger->Raise(KVTEventTrigger::EventType::BeginDrag, {{10, 10}});
    EXPECT_EQ(w.log, "drag ");
}

TEST(WorldSpaceButton, ATapThroughTheEnginesInputReachesItsCollider) {
    ButtonWorld w;
    // Without the raycaster on the camera and an event system fed by this input, a touch would not
    // find the collider.
    w.t.game->camera->GetObject().Add<Engine::UI::Physics2DRaycaster>();
    auto& events = w.t.world.CreateObject("EventSystem").Add<Engine::UI::EventSystem>();
    events.SetInput(&w.t.world.GetInput());
    auto touch = [&](Engine::TouchPhase phase, Vector2 at) {
        // Press and release each get a frame of their own, as they would from a real finger.
        w.t.world.GetInput().BeginFrame();
        w.t.world.GetInput().TouchChanged(0, phase, at.x, at.y);
        w.t.Frame();
    };
    // Shrunk to half sizes of 1 and 0.5 in world units: x 0.5 hits and x 1.5 misses, both at y
    // 0.2.
    w.button->buttonCollider()->size = {2, 1};
    const Vector2 on = w.t.ScreenOf({0.5f, 0.2f, 0});
    touch(Engine::TouchPhase::Began, on);
    touch(Engine::TouchPhase::Ended, on);
    EXPECT_EQ(w.log, "down up click ");
    w.log.clear();
    const Vector2 off = w.t.ScreenOf({1.5f, 0.2f, 0});
    touch(Engine::TouchPhase::Began, off);
    touch(Engine::TouchPhase::Ended, off);
    EXPECT_EQ(w.log, "") << "a tap beside the collider misses the button";
}

// With the mouse there is no touch: the button judges the mouse's own
// place. On a screen whose safe area is inset, a click inside it reaches
// the button and a click in the inset does not.
TEST(WorldSpaceButton, AMouseClickIsJudgedWhereTheMouseIsAgainstAnInsetSafeArea) {
    ButtonWorld w;
    w.t.game->camera->GetObject().Add<Engine::UI::Physics2DRaycaster>();
    auto& events = w.t.world.CreateObject("EventSystem").Add<Engine::UI::EventSystem>();
    events.SetInput(&w.t.world.GetInput());
    auto& screen = w.t.world.GetScreen();
    const float height = static_cast<float>(screen.Height());
    const float width = static_cast<float>(screen.Width());
    // A notch at the top and a home bar at the bottom, inset at both sides.
    screen.SetSafeArea(Engine::Rect(30, 40, width - 60, height - 100));
    auto click = [&](Vector2 at) {
        // Button down in one frame, up in the next.
        for (bool down : {true, false}) {
            w.t.world.GetInput().BeginFrame();
            w.t.world.GetInput().MouseButtonChanged(Engine::MouseButton::Left, down, at.x, at.y);
            w.t.Frame();
        }
    };
    // With the collider covering the screen, a missing click can come only from the safe area,
    // which spans y 40 to height - 60.
    w.button->buttonCollider()->size = {1000, 1000};  // the whole screen
    click(w.t.ScreenOf({0.5f, 0.2f, 0}));
    EXPECT_EQ(w.log, "down up click ") << "inside the safe area";
    w.log.clear();
    // y 10 is below the lower edge at 40.
    click({width / 2, 10});
    EXPECT_EQ(w.log, "") << "in the bottom inset";
    // height - 20 is above the upper edge at height - 60.
    click({width / 2, height - 20});
    EXPECT_EQ(w.log, "") << "under the notch";
}

TEST(WorldSpaceButton, TintsByState) {
    ButtonWorld w;
    KVTColorBlock block;
    block.disabledColor = Color(0.5f, 0.5f, 0.5f, 1);
    // The multiplier applies to alpha as well and the result is not clamped: 0.5 * 1.5 gives 0.75,
    // and alpha 1 gives 1.5.
    block.colorMultiplier = 1.5f;
    w.button->SetColorBlockForSprite(0, block);
    // There are three texts, so the last valid index is 2.
    w.button->SetColorBlockForText(3, block);  // out of range: ignored
    w.button->SetButtonState(ButtonState::Pressed);
    // Asking for Pressed directly leaves the state Normal and the sprite white, whereas Disabled
    // is taken over and tints at once.
    EXPECT_EQ(w.button->currentButtonState(), ButtonState::Normal);
    EXPECT_EQ(w.button->targetSprites[0].spriteRenderer->GetColor(), Color::White());
    w.button->SetButtonState(ButtonState::Disabled);
    EXPECT_EQ(w.button->currentButtonState(), ButtonState::Disabled);
    EXPECT_TRUE(Color::Approximately(w.button->targetSprites[0].spriteRenderer->GetColor(),
                                     Color(0.75f, 0.75f, 0.75f, 1.5f)));
    // The last text still has its default colour block, so the out-of-range call has not reached
    // it.
    EXPECT_TRUE(Color::Approximately(w.button->targetTexts[2].textMesh->color,
                                     KVTColorBlock().disabledColor));
    // (40, 20) is within the half sizes 50 and 25; x 60 is not.
    EXPECT_TRUE(w.button->ContainsWorldPoint({40, 20, 0}));
    EXPECT_FALSE(w.button->ContainsWorldPoint({60, 0, 0}));
}

TEST(InputBlocker, BlocksDimsAndGoes) {
    Table t;
    KVT::Testing::SettableUIManager ui;
    ui.landscape = true;
    ui.root = &t.world.CreateObject("UIRoot");
    Engine::Object& prefab = t.world.CreateObject("BlockerTemplate");
    // Red in the template, so that the clear colour found below must have been set by the blocker
    // and not copied.
    prefab.Add<KVTUIImage>().color = Color::Red();
    prefab.SetActive(false);

    KVTInputBlocker blocker(&prefab);
    blocker.SetEnabled(true);
    blocker.SetEnabled(true);
    EXPECT_EQ(ui.root->ChildCount(), 1u) << "enabling twice makes one blocker";
    // Asserted, because the following checks dereference the image.
    ASSERT_NE(blocker.blockerImage(), nullptr);
    EXPECT_EQ(blocker.blockerImage()->color, Color::Clear());
    // A fully transparent image still has to catch touches, or an undimmed blocker would block
    // nothing.
    EXPECT_TRUE(blocker.blockerImage()->raycastTarget);

    std::string calls;
    blocker.SetDimmed(true, [&] { calls += "dimmed "; });
    // Three frames stop in the middle of the fade, so clearing has to deal with one still running.
    t.Frames(3);  // 0.05 s
    blocker.SetDimmed(false, [&] { calls += "clear "; });
    EXPECT_EQ(calls, "dimmed clear ") << "the fade jumps to its end, then the image clears";
    EXPECT_EQ(blocker.blockerImage()->color, Color::Clear());
    // Already clear, so neither a fade nor a callback follows.
    blocker.SetDimmed(false, [&] { calls += "again "; });
    EXPECT_EQ(calls, "dimmed clear ") << "the current state calls nothing";

    blocker.SetDimmed(true);
    // At 60 frames a second this is a third of a second, long enough for the fade to reach its
    // final colour.
    t.Frames(20);
    EXPECT_TRUE(Color::Approximately(blocker.blockerImage()->color, blocker.DIM_COLOR));
    blocker.SetEnabled(false);
    // Checked without running another frame: removal does not wait for a fade out.
    EXPECT_EQ(ui.root->ChildCount(), 0u) << "disabling while dimmed removes it at once";
    // Disabling a second time, with no blocker left, must do no harm and leave the dimmed state
    // off.
    blocker.SetEnabled(false);
    EXPECT_FALSE(blocker.dimmed());
}
