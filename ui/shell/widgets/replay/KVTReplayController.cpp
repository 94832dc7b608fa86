/*
 * Fans selection and button actions out to the replay bars of the instanced layouts, so a tap on
 * one bar shows on all of them.
 */
#include "ui/shell/widgets/replay/KVTReplayController.h"

#include <memory>

namespace KVT::UI {

void KVTReplayController::Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    SelectButton(ButtonType::Play);
}

void KVTReplayController::SelectButton(ButtonType button) {
    for (auto* e : instancedLayouts) e->SelectButton(button);
}

void KVTReplayController::SetButtonAction(ButtonType button, std::function<void()> action) {
    // One handler for all elements: the action, then the same selection everywhere.
    auto handler = [this, action = std::move(action)](ButtonType type) {
        if (action) action();
        SelectButton(type);
    };
    // Each element receives its own copy of the handler; an element added to instancedLayouts
    // after this loop has none until the next call.
    for (auto* e : instancedLayouts) e->SetButtonAction(button, handler);
}

}  // namespace KVT::UI
