#pragma once
// The turn countdown's time label over every layout: each setter applies to
// every layout's element, so a rotation shows the same state.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/table/RummyHUDTurnTimerUIElement.h"

namespace Rummy::Table {

class RummyHUDTurnTimerUIController : public Engine::Component {
public:
    void Init();
    // Places every element at the canvas point (from the canvas centre).
    void SetTurnTimerTextPosition(Engine::Vector2 canvasPoint);
    // At the seat's avatar, moved by the layout's countdown offsets.
    void SetTurnTimerTextPositionToPlayer(int playerIndex) {
        if (playerTextPosition)
            if (const auto at = playerTextPosition(playerIndex)) SetTurnTimerTextPosition(*at);
    }
    // Set by the HUD: the label's place for a seat.
    std::function<std::optional<Engine::Vector2>(int playerIndex)> playerTextPosition;
    void SetTurnTimerText(const std::string& text);
    void SetTurnTimerTextVisibility(bool visible);
    void SetTurnTimerColor(const std::optional<Engine::Color>& colour);
    void EndAnimations();

    std::vector<Engine::Handle<RummyHUDTurnTimerUIElement>> elements;
};

}  // namespace Rummy::Table
