/*
 * Links the two buttons of one layout to one callback each. Configure attaches listeners to the
 * buttons, and these look up the callback only when pressed, so callbacks can be registered,
 * replaced or cleared later without touching the buttons.
 */
#include "services/sponsored/KVTSponsorshipPromptElements.h"

namespace KVT::Sponsorship {

void KVTSponsorshipPromptElements::DescribeFields(
    Engine::FieldTable<KVTSponsorshipPromptElements>& t) {
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    t.Field("ctaButton", &KVTSponsorshipPromptElements::ctaButton)
        .Field("closeButton", &KVTSponsorshipPromptElements::closeButton);
}

void KVTSponsorshipPromptElements::Configure(const KVTSponsorshipPromptConfig& config) {
    // The listeners hold a handle and not the bare pointer, so a press that arrives after the
    // element is gone does nothing.
    Engine::Handle<KVTSponsorshipPromptElements> self(this);
    if (auto* b = ctaButton.Get()) {
        // Makes Configure repeatable: without it a second call would leave two listeners and
        // report each press twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->OnCTAButtonPressed();
        });
    }
    if (auto* b = closeButton.Get()) {
        b->onClick.RemoveAllListeners();
        // The name is copied into the listener because config may no longer exist when the button
        // is pressed.
        b->onClick.AddListener([self, name = config.bottomCloseButtonName] {
            if (auto* e = self.Get()) e->OnCloseButtonPressed(name);
        });
    }
}

void KVTSponsorshipPromptElements::RegisterForCTAButtonPressed(std::function<void()> callback) {
    onCTAButtonPressed = std::move(callback);
}

void KVTSponsorshipPromptElements::RegisterForCloseButtonPressed(
    std::function<void(const std::string&)> callback) {
    onCloseButtonPressed = std::move(callback);
}

void KVTSponsorshipPromptElements::ClearAllButtonCallbacks() {
    onCTAButtonPressed = nullptr;
    onCloseButtonPressed = nullptr;
}

void KVTSponsorshipPromptElements::OnCTAButtonPressed() {
    // Calls a copy, because the manager's handler dismisses the prompt, which clears
    // onCTAButtonPressed. The copy keeps the running callback and the config it captured alive
    // until it returns.
    if (auto pressed = onCTAButtonPressed) pressed();
}

void KVTSponsorshipPromptElements::OnCloseButtonPressed(const std::string& buttonName) {
    if (auto pressed = onCloseButtonPressed) pressed(buttonName);
}

}  // namespace KVT::Sponsorship
