/*
 * Passes texts, listeners and input rules from the dialog's opener to the controls of every
 * instanced layout, so that the layouts stay alike whichever is displayed. The setters walk
 * instancedLayouts and store nothing for later, so they take effect only on layouts that exist at
 * the time of the call. Controls that a layout lacks are skipped. Typed text is copied between the
 * layouts' fields, and reading it back uses the displayed layout alone.
 */
#include "ui/menus/dialogs/KVTNumberedDealSelectorController.h"

#include "engine/core/World.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::UI {

void KVTNumberedDealSelectorElements::DescribeFields(
    Engine::FieldTable<KVTNumberedDealSelectorElements>& t) {
    using E = KVTNumberedDealSelectorElements;
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("windowTextString", &E::windowTextString)
        .Field("textSolvedDealsValues", &E::textSolvedDealsValues)
        .Field("buttonDeal", &E::buttonDeal)
        .Field("buttonCancel", &E::buttonCancel)
        .Field("inputField", &E::inputField)
        .Field("inputErrorText", &E::inputErrorText)
        .Field("inputFieldStroke", &E::inputFieldStroke);
}

void KVTNumberedDealSelectorController::DescribeFields(
    Engine::FieldTable<KVTNumberedDealSelectorController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTNumberedDealSelectorElements>>());
    t.Field("dimmer", &KVTNumberedDealSelectorController::_dimmer)
        .Field("onlyDimTablet", &KVTNumberedDealSelectorController::_onlyDimTablet);
}

void KVTNumberedDealSelectorController::SetBodyText(const std::string& text) {
    for (auto* e : instancedLayouts)
        if (e->windowTextString) e->windowTextString->SetText(text);
}

void KVTNumberedDealSelectorController::UpdateSolvedDealTMPValueText(const std::string& text) {
    for (auto* e : instancedLayouts)
        if (e->textSolvedDealsValues) e->textSolvedDealsValues->SetText(text);
}

void KVTNumberedDealSelectorController::SetDealButtonListener(std::function<void()> action) {
    // The action is copied, not moved, because each layout's button needs its own. Listeners add
    // up: a second call leaves the first action in place.
    for (auto* e : instancedLayouts)
        if (e->buttonDeal) e->buttonDeal->onClick.AddListener(action);
}

void KVTNumberedDealSelectorController::SetCancelButtonListener(std::function<void()> action) {
    for (auto* e : instancedLayouts)
        if (e->buttonCancel) e->buttonCancel->onClick.AddListener(action);
}

void KVTNumberedDealSelectorController::SetDealButtonInteractable(bool interactable) {
    for (auto* e : instancedLayouts)
        if (e->buttonDeal) e->buttonDeal->SetInteractable(interactable);
}

void KVTNumberedDealSelectorController::SetInputField(
    Engine::UI::InputContentType type, std::function<void(const std::string&)> onChanged) {
    // The mirroring listener outlives this call, so it holds handles to the controller and to its
    // own field instead of raw pointers.
    Engine::Handle<KVTNumberedDealSelectorController> self(this);
    for (auto* e : instancedLayouts) {
        Engine::UI::InputField* field = e->inputField.Get();
        if (!field) continue;
        field->SetContentType(type);
        // The caller's listener is added before the mirroring one. Both are added on every call,
        // so calling this twice with the same action registers it twice.
        field->onValueChanged.AddListener(onChanged);
        Engine::Handle<Engine::UI::InputField> source(field);
        field->onValueChanged.AddListener([self, source](const std::string& text) {
            auto* c = self.Get();
            // The flag stops a change made while copying from starting another round of copying.
            if (!c || c->mirroring) return;
            c->mirroring = true;
            for (auto* other : c->instancedLayouts)
                if (auto* f = other->inputField.Get(); f && f != source.Get())
                    f->SetTextWithoutNotify(text);
            c->mirroring = false;
        });
    }
}

void KVTNumberedDealSelectorController::SetInputFieldActive(bool active) {
    for (auto* e : instancedLayouts)
        if (e->inputField) e->inputField->GetObject().SetActive(active);
}

void KVTNumberedDealSelectorController::SetInputFieldText(const std::string& text, bool notify) {
    for (auto* e : instancedLayouts) {
        if (!e->inputField) continue;
        if (notify)
            e->inputField->SetText(text);
        else
            e->inputField->SetTextWithoutNotify(text);
    }
}

void KVTNumberedDealSelectorController::SetInputFieldCharacterLimit(int limit) {
    for (auto* e : instancedLayouts)
        if (e->inputField) e->inputField->SetCharacterLimit(limit);
}

void KVTNumberedDealSelectorController::SetInputErrorTextActive(bool active) {
    for (auto* e : instancedLayouts) {
        // A layout without an input field or an error label is skipped whole, so its outline keeps
        // its colour as well.
        if (!e->inputField || !e->inputErrorText) continue;
        e->inputErrorText->GetObject().SetActive(active);
        if (e->inputFieldStroke)
            e->inputFieldStroke->SetColor(active ? ERROR_STROKE : NORMAL_STROKE);
    }
}

std::string KVTNumberedDealSelectorController::GetInputFieldText() const {
    // Returns an empty string when no layout is displayed or the displayed one has no input field,
    // which a caller cannot tell from an empty entry.
    auto* e = currentlyDisplayedElement;
    return e && e->inputField ? e->inputField->GetText() : std::string();
}

void KVTNumberedDealSelectorController::HandleButtonCancelClicked() {
    // Without a UI manager the click does nothing. ViewWasDismissed destroys the dialog's object,
    // so the controller must not be used after its dismissal.
    if (auto* manager = KVTUIControlsHost::UIManager()) manager->DismissView(this);
}

}  // namespace KVT::UI
