#pragma once
// What the table's controls share: placing an element, binding a button's one
// click action, showing a part.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Rummy::Table::ControlHelpers {

// Local scale (scale, scale, its own z) and the anchored position.
inline void PlaceElement(Engine::Component& element, Engine::Vector2 position, float scale) {
    auto& t = element.GetObject().GetTransform();
    t.SetLocalScale({scale, scale, t.LocalScale().z});
    if (auto* rect = Engine::UI::RectTransform::Of(element.GetObject()))
        rect->SetAnchoredPosition(position);
}

// Every earlier click listener goes; the action (when given) is the only one.
inline void SetClick(Engine::UI::Button* button, const std::function<void()>& onClick) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (onClick) button->onClick.AddListener(onClick);
}

inline void SetShown(Engine::Component* c, bool shown) {
    if (c) c->GetObject().SetActive(shown);
}

}  // namespace Rummy::Table::ControlHelpers
