#pragma once
// The turn countdown's time label for one layout: hidden until a countdown
// shows it, and flashing between its own colour and the low-on-time colour
// once little time is left.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine::UI {
class CanvasGroup;
class Label;
}  // namespace Engine::UI

namespace Rummy::Table {

class RummyHUDTurnTimerUIElement : public Engine::Component {
public:
    static constexpr float FLASH_SECONDS = 0.5f;

    // Hidden; the label's colour now is its own colour.
    void Init();
    void SetText(const std::string& text);
    void SetVisibility(bool visible);
    // A colour: the label takes it and flashes between it and its own
    // colour. None: the flash ends and the label takes its own colour.
    void SetColor(const std::optional<Engine::Color>& colour);
    void AnimateToColor(bool useOriginalColor);
    // Ends the flash where it stands, without its completion.
    void EndTurnTimerColorAnimation();
    bool IsFlashing() const { return lowOnTimeFlashingAnimation != nullptr; }

    Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::UI::Label> timerText;
    Engine::Color originalTurnTimerTextColor{1, 1, 1, 1};
    Engine::Color animatedColor{1, 0, 0, 1};
    KVT::UI::KVTTweenerPtr lowOnTimeFlashingAnimation;
};

}  // namespace Rummy::Table
