/*
 * Lets the player enter a nickname, asks the service about it and stores it once confirmed. Edits
 * in a layout travel through nicknameStringUpdated into the controller's _nickname, which is
 * therefore the one value that the update button, a screen size change and the confirmation all
 * read. The service answers through events, which lead either to Confirmed or to a warning written
 * to every instanced layout. Init subscribes to the layouts before it fills in the current name,
 * and the listening flag lets service answers through only until the popup is dismissed.
 */
#include "ui/controls/popups/KVTNicknamePopupController.h"

#include "engine/core/World.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/layout/KVTLayoutFields.h"

namespace KVT::UI {

// [elements]

void KVTNicknamePopupElementsBase::SetWarningText(const std::string& text) {
    // Activates the label's object too, so a label that starts hidden in the template still
    // appears.
    if (auto* label = invalidEntryText.Get()) {
        label->SetText(text);
        label->GetObject().SetActive(true);
    }
}

void KVTNicknamePopupElementsBase::SetDescription(const std::string& text) {
    if (auto* label = descriptionLabel.Get()) label->SetText(text);
}

void KVTNicknamePopupElement::DescribeFields(Engine::FieldTable<KVTNicknamePopupElement>& t) {
    using E = KVTNicknamePopupElement;
    DescribeLayoutPresentationFields(t)
        .Field("invalidEntryText", &E::invalidEntryText)
        .Field("descriptionLabel", &E::descriptionLabel)
        .Field("nicknameFrame", &E::nicknameFrame)
        .Field("canvasGroup", &E::canvasGroup)
        .Field("updateNicknameButton", &E::updateNicknameButton)
        .Field("cancelButton", &E::cancelButton)
        .Field("nicknameTmpInputField", &E::nicknameTmpInputField);
}

void KVTNicknamePopupElement::OnStart() {
    auto* field = nicknameTmpInputField.Get();
    // SetNicknameText also calls this, so it can run more than once. The flag keeps a second
    // listener from being added, which would report each edit twice.
    if (!field || listening) return;
    listening = true;
    Engine::Handle<KVTNicknamePopupElement> self(this);
    field->onValueChanged.AddListener([self](const std::string& text) {
        auto* e = self.Get();
        if (!e) return;
        // A change of text clears the old warning before the controller hears of the new text.
        e->SetWarningText("");
        e->nicknameStringUpdated.Trigger(text);
    });
}

float KVTNicknamePopupElement::GetHeight() const {
    // Gives 0 when the frame or its rect is missing, so callers need no check of their own.
    auto* frame = nicknameFrame.Get();
    auto* rect = frame ? Engine::UI::RectTransform::Of(frame->GetObject()) : nullptr;
    return rect ? rect->Size().y : 0.0f;
}

void KVTNicknamePopupElement::DisableInteractions() {
    if (auto* group = canvasGroup.Get()) group->SetInteractable(false);
}

void KVTNicknamePopupElement::SetNicknameText(const std::string& nickname) {
    // Set before the element starts, the field would change unheard.
    OnStart();
    // An invalid name empties the field: "." fails IsValidNickname and is set as "".
    if (auto* field = nicknameTmpInputField.Get())
        field->SetText(KVTINicknameService::IsValidNickname(nickname) ? nickname : std::string());
}

void KVTNicknamePopupElement::SetCancelButtonCallback(std::function<void()> action) {
    // An empty function is dropped here, so the button is not given a listener that would throw
    // when called.
    if (auto* b = cancelButton.Get(); b && action) b->onClick.AddListener(std::move(action));
}

void KVTNicknamePopupElement::SetUpdateButtonCallback(std::function<void()> action) {
    if (auto* b = updateNicknameButton.Get(); b && action)
        b->onClick.AddListener(std::move(action));
}

// [controller]

void KVTNicknamePopupController::DescribeFields(Engine::FieldTable<KVTNicknamePopupController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTNicknamePopupElementsBase>>());
    t.Field("bgDimmer", &KVTNicknamePopupController::bgDimmer);
}

void KVTNicknamePopupController::Init(const KVTLayout& currentLayout,
                                      const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // Without one of its own the popup asks the app's nickname service.
    if (!service) service = KVTUIControlsHost::NicknameService();
    // The service can outlive this popup, so its handlers capture a handle and test it instead of
    // holding a bare pointer.
    Engine::Handle<KVTNicknamePopupController> self(this);
    for (KVTNicknamePopupElementsBase* e : instancedLayouts) {
        e->nicknameStringUpdated += [self](const std::string& text) {
            if (auto* c = self.Get()) c->_nickname = text;
        };
        e->SetUpdateButtonCallback([self] {
            if (auto* c = self.Get()) c->UpdateStoredNickname();
        });
    }
    const std::string current = service ? service->CurrentNickname() : std::string();
    // Runs after the subscriptions above, so the text set here comes back through
    // nicknameStringUpdated and fills _nickname. Pressing update without typing then submits the
    // current name.
    for (KVTNicknamePopupElementsBase* e : instancedLayouts) e->SetNicknameText(current);
    // Without a service the layouts are still wired, but there are no answers to listen for.
    if (!service) return;
    listening = true;
    service->OnConfirmationReceived += [self] {
        if (auto* c = self.Get(); c && c->listening) c->Confirmed();
    };
    service->OnDuplicateResponseReceived += [self] {
        if (auto* c = self.Get(); c && c->listening) c->ShowWarning(DUPLICATE_NICKNAME_MESSAGE);
    };
    service->OnErrorReceived += [self] {
        auto* c = self.Get();
        if (!c || !c->listening) return;
        // An error while the internet is reachable is put down to the server; otherwise the player
        // is told about the connection.
        c->ShowWarning(c->service && c->service->IsInternetReachable() ? SERVER_ERROR_MESSAGE
                                                                       : NO_INTERNET_ERROR_MESSAGE);
    };
}

void KVTNicknamePopupController::HandleScreenSizeChanged(const KVTLayout& layout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    // A copy is taken first because each SetNicknameText below can write _nickname through the
    // change event. It carries unsaved typing over to the layout now in use.
    const std::string pending = _nickname.value_or(std::string());
    for (KVTNicknamePopupElementsBase* e : instancedLayouts) e->SetNicknameText(pending);
}

void KVTNicknamePopupController::SetCancelButtonCallback(std::function<void()> action) {
    // Kept as well as handed to the buttons, because the back key and Confirmed leave the popup
    // through the same callback. The loop reaches only layouts that exist at this point.
    dismissCallback = action;
    for (KVTNicknamePopupElementsBase* e : instancedLayouts) e->SetCancelButtonCallback(action);
}

void KVTNicknamePopupController::SetNicknameUpdatedCallback(
    std::function<void(const std::string&)> action) {
    nicknameUpdatedCallback = std::move(action);
}

void KVTNicknamePopupController::SetDescription(const std::string& text) {
    for (KVTNicknamePopupElementsBase* e : instancedLayouts) e->SetDescription(text);
}

void KVTNicknamePopupController::UpdateStoredNickname() {
    // A name not set yet counts as empty. So "" asks for some text, "." asks for another name, and
    // "Ann" goes to the service; nothing is stored until it confirms.
    const std::string name = _nickname.value_or(std::string());
    if (KVTINicknameService::IsValidNickname(name)) {
        if (service) service->AttemptNicknameUpdate(name);
    } else if (name.empty()) {
        ShowWarning(NO_TEXT_INVALID_ENTRY_MESSAGE);
    } else {
        ShowWarning(SELECT_ANOTHER_NICKNAME_MESSAGE);
    }
}

void KVTNicknamePopupController::ShowWarning(const char* key) {
    const std::string text = KVTUIControlsHost::Text(key);
    for (KVTNicknamePopupElementsBase* e : instancedLayouts) e->SetWarningText(text);
}

void KVTNicknamePopupController::Confirmed() {
    const std::string name = _nickname.value_or(std::string());
    // The service is updated first, so the callback already finds the new name there. Dismissal
    // comes last, as it may take the popup away.
    if (service) service->SetUpdatedNickname(name);
    if (nicknameUpdatedCallback) nicknameUpdatedCallback(name);
    if (dismissCallback) dismissCallback();
}

void KVTNicknamePopupController::ViewWillBeShown() {
    // The hidden layouts already sit where a presentation leaves them.
    auto* manager = KVTUIControlsHost::UIManager();
    if (!manager) return;
    for (KVTNicknamePopupElementsBase* e : instancedLayouts) {
        // The displayed layout is left out, since jumping it to its end position would spoil its
        // own presentation.
        if (e == currentlyDisplayedElement) continue;
        const KVTPresentationParams* p = e->GetPresentationParams();
        Engine::Object* target = e->GetPresentationTarget();
        if (!p || !target) continue;
        // Sampling at 1.0, the end of the tween, puts the layout in its final place without
        // playing the animation.
        if (auto tweener = manager->CreateTweener(target, p->presentParameters, false, {}))
            tweener->SampleTween(1.0f, true);
    }
}

void KVTNicknamePopupController::ViewWasDismissed() {
    // Cleared before the destroy call, so a late service answer is ignored even if the handle
    // still resolves.
    listening = false;
    GetWorld().Destroy(GetObject());
}

bool KVTNicknamePopupController::HandleBackButtonPressed() {
    // Returns true with or without a callback, so the press counts as handled even when nothing
    // closes.
    if (dismissCallback) dismissCallback();
    return true;
}

}  // namespace KVT::UI
