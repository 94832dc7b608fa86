/*
 * Writes the prompt's content into the widgets of one layout. Each setter resolves its handle
 * first and does nothing when the widget is absent, so a layout may leave parts out. Both buttons
 * go through Bind, which ties their clicks to the check box state. The controller calls these
 * setters for every layout and uses SetCheckBoxChecked to keep the boxes equal.
 */
#include "events/hub/KVTEventsPromptElements.h"

#include "engine/core/Object.h"

namespace KVT::Events::UI {

void KVTEventsPromptElements::DescribeFields(Engine::FieldTable<KVTEventsPromptElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTEventsPromptElements;
    t.Field("iconWidget", &E::iconWidget)
        .Field("titleText", &E::titleText)
        .Field("textCountdownTimer", &E::textCountdownTimer)
        .Field("mainText", &E::mainText)
        .Field("closeButton", &E::closeButton)
        .Field("playButton", &E::playButton)
        .Field("playButtonDecoration", &E::playButtonDecoration)
        .Field("checkBoxToggleRect", &E::checkBoxToggleRect)
        .Field("checkBoxToggle", &E::checkBoxToggle)
        .Field("checkBoxText", &E::checkBoxText);
}

void KVTEventsPromptElements::SetTitleText(const std::string& text) {
    if (auto* l = titleText.Get()) l->SetText(text);
}

void KVTEventsPromptElements::SetMainText(const std::string& text) {
    if (auto* l = mainText.Get()) l->SetText(text);
}

void KVTEventsPromptElements::SetIcon(const std::string& sprite) {
    if (auto* w = iconWidget.Get()) w->SetIcon(sprite);
}

// Shared by the play and close buttons. Each call adds a listener without removing earlier ones,
// so bind a button once per prompt. The listener captures this element and must not outlive it.
void KVTEventsPromptElements::Bind(KVT::UI::KVTTMPButton* button, const std::string& label,
                                   std::function<void()> action) {
    if (!button) return;
    button->GetObject().SetActive(!label.empty());
    // A hidden button gets neither text nor listener, so its action is dropped.
    if (label.empty()) return;
    if (auto* l = button->label.Get()) l->SetText(label);
    button->onClick.AddListener([this, action = std::move(action)] {
        // The state is reported before the action runs, because the action may close the prompt.
        // Flag, callback and tick are all read at click time, so they may be set after binding.
        if (isCheckBoxEnabled && onCheckBoxToggled) onCheckBoxToggled(IsChecked());
        if (action) action();
    });
}

void KVTEventsPromptElements::SetupPlayButton(const std::string& label,
                                              std::function<void()> action) {
    Bind(playButton.Get(), label, std::move(action));
}

void KVTEventsPromptElements::SetPlayButtonDecorationVisible(bool visible) {
    if (auto* d = playButtonDecoration.Get()) d->GetObject().SetActive(visible);
}

void KVTEventsPromptElements::SetupCloseButton(const std::string& label,
                                               std::function<void()> action) {
    Bind(closeButton.Get(), label, std::move(action));
}

void KVTEventsPromptElements::SetCheckBoxContainerVisibility(bool visible) {
    if (auto* r = checkBoxToggleRect.Get()) r->GetObject().SetActive(visible);
}

void KVTEventsPromptElements::SetCheckBox(const std::string& label, bool ticked) {
    auto* l = checkBoxText.Get();
    auto* toggle = checkBoxToggle.Get();
    // Label and toggle are set together or not at all: if one is missing, the other stays
    // unchanged.
    if (!l || !toggle) return;
    l->SetText(label);
    // Sets the starting state without notifying, so that it isn't taken for a tap by the player.
    toggle->SetIsOnWithoutNotify(ticked);
}

void KVTEventsPromptElements::SetCheckBoxOnValueChangedListener(
    std::function<void(bool)> listener) {
    auto* toggle = checkBoxToggle.Get();
    if (!toggle) return;
    // Earlier listeners are removed first, so repeated setup leaves a single one.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener(std::move(listener));
}

void KVTEventsPromptElements::SetCheckBoxChecked(bool checked) {
    auto* toggle = checkBoxToggle.Get();
    // The comparison ends the mirroring between layouts: once a box has the value, it is not set
    // again and sends no further change.
    if (toggle && toggle->IsOn() != checked) toggle->SetIsOn(checked);
}

bool KVTEventsPromptElements::IsChecked() const {
    auto* toggle = checkBoxToggle.Get();
    // A layout without a toggle counts as unticked.
    return toggle != nullptr && toggle->IsOn();
}

void KVTEventsPromptElements::DisableTimer() {
    auto* l = textCountdownTimer.Get();
    if (!l) return;
    // Switches off the label's parent, so whatever else sits under that parent disappears with the
    // text. A label without a parent stays as it is.
    if (auto* parent = l->GetObject().Parent()) parent->SetActive(false);
}

void KVTEventsPromptElements::SetYearText(const std::string& text) {
    if (auto* w = iconWidget.Get()) w->SetYearText(text);
}

void KVTEventsPromptElements::SetYearTextVisible(bool visible) {
    if (auto* w = iconWidget.Get()) w->SetYearTextVisible(visible);
}

void KVTEventsPromptElements::SetTimeLeftString(const std::string& text) {
    if (auto* l = textCountdownTimer.Get()) l->SetText(text);
}

}  // namespace KVT::Events::UI
