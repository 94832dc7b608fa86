#pragma once
// Creating and showing message boxes the way features ask the UI manager
// for them: a fresh box from the template, configured by the caller, then
// shown on the view stack with an optional analytics popup name.
#include <string>

#include "ui/controls/messagebox/KVTMessageBoxController.h"

namespace KVT::UI {

inline constexpr const char* MESSAGE_BOX_TEMPLATE = "ui/messagebox/KVTMessageBox";

// None (logged) when the template cannot be built.
KVTMessageBoxController* CreateMessageBox(KVTUIManagerBaseCore& manager, Engine::World& world,
                                          const std::string& templatePath = MESSAGE_BOX_TEMPLATE);
void ShowMessageBox(KVTUIManagerBaseCore& manager, KVTMessageBoxController& box,
                    const std::string& popupName = {});
void DismissMessageBox(KVTUIManagerBaseCore& manager, KVTMessageBoxController& box);

}  // namespace KVT::UI
