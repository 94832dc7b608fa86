/*
 * Sets up the goals screen's texts and done button on each layout, and closes the screen through
 * the UI manager. The done button and the back key both end in OnDoneButtonPressed, which
 * dismisses first and then runs the done action.
 */
#include "ui/shell/screens/KVTGoalsController.h"

#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::UI {

void KVTGoalsElements::DescribeFields(Engine::FieldTable<KVTGoalsElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("titleText", &KVTGoalsElements::titleText)
        .Field("goalList", &KVTGoalsElements::goalList)
        .Field("playButtons", &KVTGoalsElements::playButtons)
        .Field("doneButton", &KVTGoalsElements::doneButton);
}

void KVTGoalsController::DescribeFields(Engine::FieldTable<KVTGoalsController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTGoalsElements>>());
    t.Field("bgDim", &KVTGoalsController::bgDim);
}

void KVTGoalsController::Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // The listener captures this handle rather than the raw pointer, and checks what it resolves
    // to before each call, so a tap does nothing once the handle gives null.
    Engine::Handle<KVTGoalsController> self(this);
    for (KVTGoalsElements* e : instancedLayouts) {
        if (auto* label = e->titleText.Get()) label->SetText(KVTUIControlsHost::Text("GOALS"));
        if (auto* button = e->doneButton.Get()) {
            if (auto* label = button->label.Get()) label->SetText(KVTUIControlsHost::Text("DONE"));
            button->onClick.AddListener([self] {
                if (auto* c = self.Get()) c->OnDoneButtonPressed();
            });
        }
    }
}

// Switches the group on every layout, not just the displayed one, so the choice holds when the
// layout changes.
void KVTGoalsController::SetPlayButtonsVisible(bool visible) {
    for (KVTGoalsElements* e : instancedLayouts)
        if (auto* group = e->playButtons.Get()) group->SetActive(visible);
}

// When the guard returns early, the done action is skipped along with the dismissal, so it runs at
// most once for each accepted press.
void KVTGoalsController::OnDoneButtonPressed() {
    auto* manager = KVTUIControlsHost::UIManager();
    // Only a showing screen closes: a second tap while it leaves does nothing.
    if (!manager || !manager->IsViewDisplayed(this) || manager->IsDismissing(this)) return;
    manager->DismissView(this, nullptr, {}, true, true, true);
    if (delOnDoneButtonPressed) delOnDoneButtonPressed();
}

// Null while no layout is displayed, so the caller has to allow for that.
const KVTPresentationParams* KVTGoalsController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTGoalsController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::UI
