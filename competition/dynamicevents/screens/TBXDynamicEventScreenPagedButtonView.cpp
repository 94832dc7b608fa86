/*
 * Wires the click, text and icon of a footer button, skipping a part whose handle is empty.
 */
#include "competition/dynamicevents/screens/TBXDynamicEventScreenPagedButtonView.h"

#include "engine/core/Object.h"

namespace TBX::DynamicEvent {

void TBXDynamicEventScreenPagedButtonView::SetCallback(std::function<void()> action) {
    auto* b = button.Get();
    if (!b) return;
    // Without this, a second SetCallback would make one click run both actions.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([action = std::move(action)] {
        if (action) action();
    });
}

void TBXDynamicEventScreenPagedButtonView::SetTextAndImage(
    const std::optional<std::string>& text, const std::optional<Engine::Sprite>& sprite) {
    // Without a text the old label stays, whereas a missing sprite hides the icon.
    if (text) {
        if (auto* l = label.Get()) l->SetText(*text);
    }
    if (auto* i = icon.Get()) {
        i->GetObject().SetActive(sprite.has_value());
        if (sprite) i->SetSprite(*sprite);
    }
}

}  // namespace TBX::DynamicEvent
