#pragma once
// The undo button beside the person's hand, shown while table moves of the
// person's turn can be taken back.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/table/RummyHUDControlElement.h"

namespace Engine::UI {
class Button;
}

namespace Rummy::Table {

class RummyUndoPanelElement : public RummyHUDControlElement {
public:
    Engine::Handle<Engine::UI::Button> undoButton;
};

class RummyUndoPanelController : public RummyHUDControl<RummyUndoPanelElement> {
public:
    void SetPositionAndScale(Engine::Vector2 position, float scale);
    void SetUndoButtonOnClickAction(std::function<void()> onClick);
    void SetUndoButtonBanterBlocked(bool isBlocked);
    void SetUndoButtonVisible(bool shouldShowButton);
};

}  // namespace Rummy::Table
