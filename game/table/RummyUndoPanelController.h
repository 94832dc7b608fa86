#pragma once
// The undo button beside the person's hand, shown while table moves of the
// person's turn can be taken back.
#include <functional>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/table/RummyHUDControlElement.h"

namespace Engine::UI {
class Button;
}
namespace Engine::Anim {
class AnimatorComponent;
}

namespace Rummy::Table {

class RummyUndoPanelElement : public RummyHUDControlElement {
public:
    // "layoutType" and the parts by object id: "undoButton", "buttonIdleAnimationStateName",
    // "buttonFadeInAnimationStateName".
    static void DescribeFields(Engine::FieldTable<RummyUndoPanelElement>& t);
    Engine::Handle<Engine::UI::Button> undoButton;
    // Optional: plays the fade-in state when the button is shown.
    Engine::Handle<Engine::Anim::AnimatorComponent> buttonStateAnimator;
    std::string buttonIdleAnimationStateName;
    std::string buttonFadeInAnimationStateName;
};

class RummyUndoPanelController : public RummyHUDControl<RummyUndoPanelElement> {
public:
    // "layoutPrefabs": the element templates, one per layout.
    static void DescribeFields(Engine::FieldTable<RummyUndoPanelController>& t);
    void SetPositionAndScale(Engine::Vector2 position, float scale);
    void SetUndoButtonOnClickAction(std::function<void()> onClick);
    void SetUndoButtonBanterBlocked(bool isBlocked);
    // The panel shows exactly when asked; the shown layout's button, when it
    // has an animator, follows and fades in.
    void SetUndoButtonVisible(bool shouldShowButton);
};

}  // namespace Rummy::Table
