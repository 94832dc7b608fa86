/*
 * Spreads texts and button actions over every instanced layout, so a change of layout finds them
 * already set, while presses and presentation queries go to the displayed element only. The close
 * action is also kept here, as the back key has no button to go through.
 */
#include "ui/shell/screens/KVTFlowScreenController.h"

#include "engine/core/World.h"

namespace KVT::UI {

void KVTFlowScreenController::SetTitle(const std::string& text) {
    for (auto* e : instancedLayouts)
        if (auto* l = e->title.Get()) l->SetText(text);
}

void KVTFlowScreenController::SetBody(const std::string& text) {
    for (auto* e : instancedLayouts)
        if (auto* l = e->body.Get()) l->SetText(text);
}

void KVTFlowScreenController::SetButtonAction(ButtonSlot slot, std::function<void()> action) {
    // Stored before the loop, so the back key works even when no layout has a close button; an
    // empty action clears it.
    if (slot == ButtonSlot::Close) closeAction_ = action;
    for (auto* e : instancedLayouts) {
        Engine::UI::Button* button = e->GetButton(slot);
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        if (action) button->onClick.AddListener(action);
    }
}

void KVTFlowScreenController::Press(ButtonSlot slot) {
    if (currentlyDisplayedElement)
        if (Engine::UI::Button* button = currentlyDisplayedElement->GetButton(slot))
            button->onClick.Invoke();
}

bool KVTFlowScreenController::HandleBackButtonPressed() {
    // Copied: the action dismisses this screen.
    if (auto close = closeAction_) close();
    return true;
}

void KVTFlowScreenController::ViewWasDismissed() {
    // Destroys the whole object, so a screen that is kept for another showing must override this.
    GetWorld().Destroy(GetObject());
}

const KVTPresentationParams* KVTFlowScreenController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTFlowScreenController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::UI
