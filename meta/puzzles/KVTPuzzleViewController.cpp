/*
 * Passes each call on the buttons screen to all its layouts, so that whichever one is displayed
 * has the same listeners and button visibility. Showing the screen hides the buttons first; a
 * later SetButtonsVisiblity call reveals them. Dismissal destroys the object that carries the
 * screen.
 */
#include "meta/puzzles/KVTPuzzleViewController.h"

#include "engine/core/World.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTOrientationContainers.h"

namespace KVT::UI {

void KVTPuzzleViewElements::DescribeFields(Engine::FieldTable<KVTPuzzleViewElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("buttonsContainer", &KVTPuzzleViewElements::buttonsContainer)
        .Field("cancelButton", &KVTPuzzleViewElements::cancelButton)
        .Field("previewButton", &KVTPuzzleViewElements::previewButton);
}

void KVTPuzzleViewElements::Init() {
    if (auto* c = buttonsContainer.Get()) c->SetVisibility(false, false, {});
}

// Adds to the listeners already on the button, so setting an action twice runs both on a click. An
// empty action or an unset button is skipped.
void KVTPuzzleViewElements::SetCancelButtonAction(std::function<void()> action) {
    if (auto* b = cancelButton.Get(); b && action) b->onClick.AddListener(std::move(action));
}

void KVTPuzzleViewElements::SetPreviewButtonAction(std::function<void()> action) {
    if (auto* b = previewButton.Get(); b && action) b->onClick.AddListener(std::move(action));
}

void KVTPuzzleViewElements::SetButtonsVisiblity(bool visible, bool animate) {
    if (auto* c = buttonsContainer.Get()) c->SetVisibility(visible, animate, {});
}

void KVTPuzzleViewController::DescribeFields(Engine::FieldTable<KVTPuzzleViewController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTPuzzleViewElements>>());
    t.Field("dimmer", &KVTPuzzleViewController::_dimmer);
}

// The action is copied for each layout; moving it would leave the layouts after the first with an
// empty one.
void KVTPuzzleViewController::SetCancelButtonAction(std::function<void()> action) {
    ForEachLayout([&](KVTPuzzleViewElements& e) { e.SetCancelButtonAction(action); });
}

void KVTPuzzleViewController::SetPreviewButtonAction(std::function<void()> action) {
    ForEachLayout([&](KVTPuzzleViewElements& e) { e.SetPreviewButtonAction(action); });
}

void KVTPuzzleViewController::SetButtonsVisiblity(bool visible, bool animate) {
    ForEachLayout([&](KVTPuzzleViewElements& e) { e.SetButtonsVisiblity(visible, animate); });
}

// Overrides any visibility set before the screen is shown, so the buttons must be revealed after
// this point.
void KVTPuzzleViewController::ViewWillBeShown() {
    ForEachLayout([](KVTPuzzleViewElements& e) { e.Init(); });
}

// Pointers to this controller must not be used after dismissal.
void KVTPuzzleViewController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

const KVTPresentationParams* KVTPuzzleViewController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTPuzzleViewController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::UI
