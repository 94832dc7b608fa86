/*
 * Gates a data-rights action behind a typed code. The controller passes texts, code and actions to
 * its layout instances, and each instance compares the typed text with the code and enables its
 * confirm buttons on a match. Typing in the shown layout goes up to the controller, which copies
 * it to the hidden ones, so a change of layout keeps the text. The setters reach only layouts that
 * already exist, so instancing comes first. A click runs its action, then dismisses through the
 * parent handle that ViewWillBeShown sets.
 */
#include "ui/controls/privacy/KVTUserDataRightsConfirmationController.h"

#include <cctype>

#include "engine/core/World.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::UI {

// [SECTION] elements

void KVTUserDataRightsConfirmationElements::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsConfirmationElements>& t) {
    using E = KVTUserDataRightsConfirmationElements;
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("titleText", &E::titleText)
        .Field("mainText", &E::mainText)
        .Field("confirmationCodeTextTop", &E::confirmationCodeTextTop)
        .Field("confirmationCodeTextBottom", &E::confirmationCodeTextBottom)
        .Field("confirmDeleteButtonText", &E::confirmDeleteButtonText)
        .Field("confirmationInputField", &E::confirmationInputField)
        .Field("confirmCopyButton", &E::confirmCopyButton)
        .Field("confirmDeleteButton", &E::confirmDeleteButton)
        .Field("cancelButton", &E::cancelButton);
}

void KVTUserDataRightsConfirmationElements::OnStart() {
    auto* field = confirmationInputField.Get();
    // The flag keeps a second start from adding a second listener, which would handle each change
    // of the text twice.
    if (inputBound_ || !field) return;
    inputBound_ = true;
    Engine::Handle<KVTUserDataRightsConfirmationElements> self(this);
    field->onValueChanged.AddListener([self](const std::string& text) {
        if (auto* e = self.Get()) e->OnInputUpdated(text);
    });
}

void KVTUserDataRightsConfirmationElements::SetTitleText(const std::string& text) {
    if (auto* l = titleText.Get()) l->SetText(text);
}

void KVTUserDataRightsConfirmationElements::SetMainText(const std::string& text) {
    if (auto* l = mainText.Get()) l->SetText(text);
}

void KVTUserDataRightsConfirmationElements::SetConfirmationCode(const std::string& code,
                                                                bool isNumber) {
    if (auto* field = confirmationInputField.Get()) {
        field->SetContentType(isNumber ? Engine::UI::InputContentType::IntegerNumber
                                       : Engine::UI::InputContentType::Standard);
        field->SetCharacterLimit(INPUT_FIELD_CHARACTER_LIMIT);
    }
    if (auto* l = confirmationCodeTextTop.Get()) l->SetText(code);
    if (auto* l = confirmationCodeTextBottom.Get()) l->SetText(code);
    generatedConfirmationCode = code;
    // Stripped once here, so the check on each keystroke only has to strip the typed text.
    processedConfirmationCode = RemoveWhitespace(code);
}

void KVTUserDataRightsConfirmationElements::BindConfirm(KVTTMPButton* button) {
    if (!button) return;
    button->GetObject().SetActive(true);
    // The button starts disabled, and UpdateInputText enables it at the first change of the text
    // that matches. Setting the button again after a match disables it until the text changes once
    // more.
    button->SetInteractable(false);
    button->onClick.RemoveAllListeners();
    Engine::Handle<KVTUserDataRightsConfirmationElements> self(this);
    button->onClick.AddListener([self] {
        if (auto* e = self.Get()) e->OnConfirmationButtonClicked();
    });
}

void KVTUserDataRightsConfirmationElements::SetCopyConfirmButton(Action action) {
    // Both confirm buttons run this one action, so if both setters are called, the later call
    // decides what either button does.
    confirmAction = std::move(action);
    BindConfirm(confirmCopyButton.Get());
}

void KVTUserDataRightsConfirmationElements::SetDeleteConfirmButton(const std::string& label,
                                                                   Action action) {
    confirmAction = std::move(action);
    BindConfirm(confirmDeleteButton.Get());
    if (auto* l = confirmDeleteButtonText.Get()) l->SetText(label);
}

void KVTUserDataRightsConfirmationElements::SetCancelAction(Action action) {
    cancelAction = std::move(action);
    auto* button = cancelButton.Get();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    Engine::Handle<KVTUserDataRightsConfirmationElements> self(this);
    button->onClick.AddListener([self] {
        if (auto* e = self.Get()) e->OnCancelButtonClicked();
    });
}

void KVTUserDataRightsConfirmationElements::OnConfirmationButtonClicked() {
    const Action action = confirmAction;  // the dismissal may destroy this element
    // The action runs before the dismissal, and with no action set the popup still closes.
    if (action) action();
    Dismiss();
}

void KVTUserDataRightsConfirmationElements::OnCancelButtonClicked() {
    const Action action = cancelAction;
    if (action) action();
    Dismiss();
}

void KVTUserDataRightsConfirmationElements::Dismiss() {
    // The parent handle is set in ViewWillBeShown; until then this does nothing.
    if (auto* controller = parentConfirmationController.Get()) controller->Dismiss();
}

void KVTUserDataRightsConfirmationElements::OnInputUpdated(const std::string& text) {
    UpdateInputText(text);
    // The controller calls back into every layout, this one included; being active, this one skips
    // the copy, so its own check has to run first, here.
    if (auto* controller = parentConfirmationController.Get()) controller->UpdateInputBoxes(text);
}

void KVTUserDataRightsConfirmationElements::UpdateInputBoxFromActiveSource(
    const std::string& text) {
    if (GetObject().IsActiveInHierarchy()) return;
    // Set without notifying, since a notification would run OnInputUpdated on this hidden layout
    // and send the text round all the layouts again.
    if (auto* field = confirmationInputField.Get()) field->SetTextWithoutNotify(text);
    UpdateInputText(text);
}

void KVTUserDataRightsConfirmationElements::UpdateInputText(const std::string& text) {
    const std::string typed = RemoveWhitespace(text);
    // Sizes are compared first, which also keeps the index below within both strings. For the code
    // "Delete Me" the stored form is "DeleteMe"; typing "delete me" strips to "deleteme", eight
    // characters on both sides, and matches with case ignored.
    bool match = typed.size() == processedConfirmationCode.size();
    for (std::size_t i = 0; match && i < typed.size(); ++i)
        match = std::tolower(static_cast<unsigned char>(typed[i])) ==
                std::tolower(static_cast<unsigned char>(processedConfirmationCode[i]));
    if (auto* b = confirmCopyButton.Get()) b->SetInteractable(match);
    if (auto* b = confirmDeleteButton.Get()) b->SetInteractable(match);
}

std::string KVTUserDataRightsConfirmationElements::RemoveWhitespace(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    // The cast matters because isspace is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) kept.push_back(c);
    return kept;
}

void KVTUserDataRightsConfirmationElements::OnInputSelected() {
    // One code label replaces the other: the top one shows while the on-screen keyboard is up, the
    // bottom one once it is gone.
    if (auto* l = confirmationCodeTextTop.Get()) l->GetObject().SetActive(true);
    if (auto* l = confirmationCodeTextBottom.Get()) l->GetObject().SetActive(false);
}

void KVTUserDataRightsConfirmationElements::OnInputDeselected() {
    if (auto* l = confirmationCodeTextTop.Get()) l->GetObject().SetActive(false);
    if (auto* l = confirmationCodeTextBottom.Get()) l->GetObject().SetActive(true);
}

void KVTUserDataRightsConfirmationElements::SetParentController(
    KVTUserDataRightsConfirmationController* controller) {
    parentConfirmationController =
        Engine::Handle<KVTUserDataRightsConfirmationController>(controller);
}

// [SECTION] controller

void KVTUserDataRightsConfirmationController::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsConfirmationController>& t) {
    KVTMultiLayoutUI::DescribeFields(
        t.As<KVTMultiLayoutUI<KVTUserDataRightsConfirmationElements>>());
    t.Field("dimmer", &KVTUserDataRightsConfirmationController::_dimmer);
}

void KVTUserDataRightsConfirmationController::SetTitleText(const std::string& text) {
    for (auto* e : instancedLayouts) e->SetTitleText(text);
}

void KVTUserDataRightsConfirmationController::SetMainText(const std::string& text) {
    for (auto* e : instancedLayouts) e->SetMainText(text);
}

void KVTUserDataRightsConfirmationController::SetConfirmationCode(const std::string& code) {
    // Clearing the flag keeps ViewWillBeShown from replacing the caller's code. The code is set as
    // not a number, so the input field accepts letters.
    useGeneratedCode = false;
    for (auto* e : instancedLayouts) e->SetConfirmationCode(code, false);
}

void KVTUserDataRightsConfirmationController::SetCopyConfirmButton(Action action) {
    for (auto* e : instancedLayouts) e->SetCopyConfirmButton(action);
}

void KVTUserDataRightsConfirmationController::SetDeleteConfirmButton(const std::string& label,
                                                                     Action action) {
    for (auto* e : instancedLayouts) e->SetDeleteConfirmButton(label, action);
}

void KVTUserDataRightsConfirmationController::SetCancelAction(Action action) {
    for (auto* e : instancedLayouts) e->SetCancelAction(action);
}

std::string KVTUserDataRightsConfirmationController::GenerateConfirmationCode() {
    // The lower bound rules out a leading zero, so to_string yields eight characters without
    // padding.
    return std::to_string(GetWorld().Random().Next(10'000'000, 100'000'000));
}

void KVTUserDataRightsConfirmationController::UpdateInputBoxes(const std::string& text) {
    for (auto* e : instancedLayouts) e->UpdateInputBoxFromActiveSource(text);
}

void KVTUserDataRightsConfirmationController::ViewWillBeShown() {
    if (useGeneratedCode) {
        // Drawn once, outside the loop, so that all layouts show and check the same number.
        const std::string code = GenerateConfirmationCode();
        for (auto* e : instancedLayouts) e->SetConfirmationCode(code, true);
    }
    for (auto* e : instancedLayouts) e->SetParentController(this);
}

void KVTUserDataRightsConfirmationController::DoUpdate(Common::KVTTimeVals timeVals) {
    KVTUserDataRightsScreen::DoUpdate(timeVals);
    // An empty function counts as a hidden keyboard.
    const bool showing = keyboardVisible && keyboardVisible();
    // The labels are touched only when the state flips. As the stored state starts as hidden, they
    // keep the template's visibility until the keyboard first appears.
    if (showing == isKeyboardShowing) return;
    isKeyboardShowing = showing;
    for (auto* e : instancedLayouts) {
        if (showing)
            e->OnInputSelected();
        else
            e->OnInputDeselected();
    }
}

}  // namespace KVT::UI
