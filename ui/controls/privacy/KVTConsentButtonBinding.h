#pragma once
// Makes a popup's handler the only listener of one of its buttons; a click
// after the popup is gone does nothing.
#include "engine/core/Handle.h"
#include "ui/controls/buttons/KVTTMPButton.h"

namespace KVT::UI {

template <typename Self, typename Owner>
void BindButtonToHandler(KVTTMPButton* button, Self& self, void (Owner::*handler)()) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([popup = Engine::Handle<Self>(&self), handler] {
        if (auto* s = popup.Get()) (s->*handler)();
    });
}

}  // namespace KVT::UI
