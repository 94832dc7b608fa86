/*
 * Shows a title and text with a done button and closes on request. A press travels from the button
 * to the element's stored action, which the controller sets in Init, and on to the controller,
 * which asks the UI manager to dismiss the view. Text is written to every layout, so a change of
 * layout shows the same content. Once dismissed, the controller destroys its own object.
 */
#include "ui/controls/popups/KVTTextBlockMenuController.h"

#include "engine/core/World.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::UI {

void KVTTextBlockMenuElements::DescribeFields(Engine::FieldTable<KVTTextBlockMenuElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("doneButton", &KVTTextBlockMenuElements::doneButton)
        .Field("titleLabel", &KVTTextBlockMenuElements::titleLabel)
        .Field("descriptionLabel", &KVTTextBlockMenuElements::descriptionLabel);
}

void KVTTextBlockMenuElements::OnStart() {
    // Keeps the listener from being added twice. Without a button the flag stays false, so a later
    // start can still bind one.
    if (bound || !doneButton) return;
    bound = true;
    Engine::Handle<KVTTextBlockMenuElements> self(this);
    doneButton->onClick.AddListener([self] {
        if (auto* e = self.Get()) e->OnDoneButtonPressed();
    });
}

void KVTTextBlockMenuElements::PopulateText(const std::string& title,
                                            const std::string& description) {
    // Each label is optional; a layout that lacks one simply does not show that text.
    if (auto* l = titleLabel.Get()) l->SetText(title);
    if (auto* l = descriptionLabel.Get()) l->SetText(description);
}

void KVTTextBlockMenuController::DescribeFields(Engine::FieldTable<KVTTextBlockMenuController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTTextBlockMenuElements>>());
    t.Field("dimmer", &KVTTextBlockMenuController::_dimmer);
}

void KVTTextBlockMenuController::Init(const KVTLayout& currentLayout,
                                      const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    Engine::Handle<KVTTextBlockMenuController> self(this);
    for (KVTTextBlockMenuElements* e : instancedLayouts)
        e->SetOnDoneButtonPressed([self] {
            if (auto* c = self.Get()) c->OnDoneButtonPressed();
        });
}

void KVTTextBlockMenuController::PopulateText(const std::string& title,
                                              const std::string& description) {
    for (KVTTextBlockMenuElements* e : instancedLayouts) e->PopulateText(title, description);
}

// The dismissal is requested before the done action runs. Without a UI manager the view is not
// dismissed and the blocking-view notice is not sent, but the done action still runs.
void KVTTextBlockMenuController::OnDoneButtonPressed() {
    if (auto* manager = KVTUIControlsHost::UIManager()) {
        // Copied into the callback because the controller's object is destroyed on dismissal;
        // reading the member at that point could touch a dead object.
        const std::function<void()> notice = onBlockingViewDismissed;
        manager->DismissView(
            this, nullptr,
            [notice] {
                if (notice) notice();
            },
            true, true);
    }
    if (onDoneButtonPressed) onDoneButtonPressed();
}

// Without a manager the answer is false, so a dimmer tap is then ignored just as on a phone.
bool KVTTextBlockMenuController::clickingDimmerDismissesView() {
    auto* manager = KVTUIControlsHost::UIManager();
    return manager && manager->isTablet();
}

void KVTTextBlockMenuController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

}  // namespace KVT::UI
