#pragma once
// The text of a template's button: the first label under it shows the
// translation of a text key.
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

inline void SetButtonText(Engine::UI::Button* button, std::string_view key) {
    if (!button) return;
    if (auto* label = button->GetObject().FindInChildren<Engine::UI::Label>(true))
        label->SetText(KVTUIControlsHost::Text(key));
}

}  // namespace KVT::UI
