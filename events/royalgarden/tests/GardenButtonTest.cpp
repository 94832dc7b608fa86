// The garden's world-space button: its sprite's colour follows each state,
// the pressed one included, as the pointer and the interactable flag change.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "events/royalgarden/KVTRoyalGardenWorldSpaceButton2D.h"
#include "ui/controls/buttons/KVTEventTrigger.h"

namespace KVT::Events::RoyalGarden {
namespace {

using State = Common::ButtonState;
using Trigger = UI::KVTEventTrigger;

TEST(GardenWorldSpaceButton, ItsColoursFollowEveryState) {
    Engine::World world;
    world.GetScreen().SetSize(1080, 1920);
    Engine::RegisterRenderTypes(world);
    Engine::Object& o = world.CreateObject("Counter Button");
    auto& trigger = o.Add<Trigger>();
    auto& sprite = o.Add<Engine::SpriteRenderer>();
    // Nothing here connects the trigger to the button; sharing one object is enough for raised
    // events to reach it.
    auto& button = o.Add<KVTRoyalGardenWorldSpaceButton2D>();
    Common::KVTColorBlock colours;
    // The four colours all differ, so the sprite's colour alone shows which state was applied. The
    // disabled one also has its own alpha, which makes the alpha check meaningful.
    colours.normalColor = {1, 1, 1, 1};
    colours.highlightedColor = {0, 1, 0, 1};
    colours.pressedColor = {0, 0, 1, 1};
    colours.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    button.targetSprites.push_back({&sprite, colours});
    int clicks = 0;
    button.AddOnClickListener(
        Common::KVTDelegate<Engine::Vector2>([&](Engine::Vector2) { ++clicks; }));
    const UI::KVTPointerEventData at{{10, 10}};

    struct Step {
        const char* what;
        std::function<void()> act;
        State state;
        Engine::Color colour;
    };
    // The steps run in order on one button, each starting from the state the last one left, so
    // moving one changes what the others check. A release goes to Normal and not back to
    // Highlighted, even though no exit came before it. Once disabled, the button ignores enter,
    // exit and cancel until SetInteractable(true).
    const std::vector<Step> steps = {
        {"enter", [&] { trigger.Raise(Trigger::EventType::PointerEnter, at); }, State::Highlighted,
         colours.highlightedColor},
        {"down", [&] { trigger.Raise(Trigger::EventType::PointerDown, at); }, State::Pressed,
         colours.pressedColor},
        {"enter while held", [&] { trigger.Raise(Trigger::EventType::PointerEnter, at); },
         State::Pressed, colours.pressedColor},
        {"up", [&] { trigger.Raise(Trigger::EventType::PointerUp, at); }, State::Normal,
         colours.normalColor},
        {"click", [&] { trigger.Raise(Trigger::EventType::PointerClick, at); }, State::Normal,
         colours.normalColor},
        {"not interactable", [&] { button.SetInteractable(false); }, State::Disabled,
         colours.disabledColor},
        {"enter while disabled", [&] { trigger.Raise(Trigger::EventType::PointerEnter, at); },
         State::Disabled, colours.disabledColor},
        {"exit while disabled", [&] { trigger.Raise(Trigger::EventType::PointerExit, at); },
         State::Disabled, colours.disabledColor},
        {"cancelled while disabled", [&] { button.CancelButtonClick(); }, State::Disabled,
         colours.disabledColor},
        {"interactable again", [&] { button.SetInteractable(true); }, State::Normal,
         colours.normalColor},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        // Both the stored state and the sprite are checked, since a state change that skipped the
        // recolouring would pass the first check alone.
        EXPECT_EQ(button.currentButtonState(), s.state);
        const Engine::Color c = sprite.GetColor();
        EXPECT_FLOAT_EQ(c.r, s.colour.r);
        EXPECT_FLOAT_EQ(c.g, s.colour.g);
        EXPECT_FLOAT_EQ(c.b, s.colour.b);
        EXPECT_FLOAT_EQ(c.a, s.colour.a);
    }
    // Only the click event counts; the down and up pair and the later cancel add nothing.
    EXPECT_EQ(clicks, 1);
    // The exit step clears this flag although the button was disabled then and its state stayed as
    // it was.
    EXPECT_FALSE(button.isHighlighted);
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden
