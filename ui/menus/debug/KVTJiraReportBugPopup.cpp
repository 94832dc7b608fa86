/*
 * Runs a form popup that exists once per layout: the elements class checks and holds one layout's
 * inputs, and the controller drives them all. A click on submit is checked in the element, which
 * calls the controller only when the input passes. The controller then asks the UI manager to
 * dismiss it, and ViewWasDismissed hands the outcome to onDismissedAction before destroying the
 * object. Setters write to every instanced layout, while getters read the one on display, so text
 * typed into another layout is not returned.
 */
#include "ui/menus/debug/KVTJiraReportBugPopup.h"

#include "engine/core/World.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::MessageBox {

namespace {
// A template without the field reads as empty text, which the submit check then treats like an
// unfilled one.
std::string TextOf(const Engine::Handle<Engine::UI::InputField>& field) {
    auto* f = field.Get();
    return f ? f->GetText() : std::string();
}
}  // namespace

void KVTJiraReportBugPopupElements::DescribeFields(
    Engine::FieldTable<KVTJiraReportBugPopupElements>& t) {
    using E = KVTJiraReportBugPopupElements;
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    t.Field("userNameInputField", &E::userNameInputField)
        .Field("titleInputField", &E::titleInputField)
        .Field("descriptionInputField", &E::descriptionInputField)
        .Field("submitButton", &E::submitButton)
        .Field("cancelButton", &E::cancelButton)
        .Field("selectJiraProjectKeyText", &E::selectJiraProjectKeyText)
        .Field("selectJiraIssueParentText", &E::selectJiraIssueParentText)
        .Field("selectJiraProjectKeyButton", &E::selectJiraProjectKeyButton)
        .Field("selectJiraIssueParentButton", &E::selectJiraIssueParentButton)
        .Field("errorText", &E::errorText)
        .Field("allPlaceholderText", &E::allPlaceholderText)
        .Field("screenshotPreviewImage", &E::screenshotPreviewImage)
        .Field("bugObjects", &E::bugObjects)
        .Field("taskObjects", &E::taskObjects);
}

// The controller calls this once per layout in its own Init; a second call would add the listeners
// again and run submit twice per click.
void KVTJiraReportBugPopupElements::Init() {
    Engine::Handle<KVTJiraReportBugPopupElements> self(this);
    if (auto* b = submitButton.Get())
        b->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->PerformSubmitAction();
        });
    if (auto* b = cancelButton.Get())
        b->onClick.AddListener([self] {
            if (auto* e = self.Get(); e && e->onCancelButtonPressed) e->onCancelButtonPressed();
        });
    for (auto* b : {selectJiraProjectKeyButton.Get(), selectJiraIssueParentButton.Get()})
        if (b) b->onClick.AddListener([] {});
    for (auto* f : {userNameInputField.Get(), titleInputField.Get(), descriptionInputField.Get()})
        if (f)
            f->onValueChanged.AddListener([self](const std::string&) {
                if (auto* e = self.Get()) e->DidInput();
            });
    HideErrorText();
}

// Stops at the first problem, so one message shows at a time: the user name is checked first, then
// the texts. A title alone or a description alone is enough, and the callback runs only after both
// checks pass.
void KVTJiraReportBugPopupElements::PerformSubmitAction() {
    if (GetUserName().empty()) {
        ShowErrorText("Must enter a user name!");
        return;
    }
    if (GetDescription().empty() && GetTitle().empty()) {
        ShowErrorText("Must enter a title or description!");
        return;
    }
    HideErrorText();
    if (onSubmitButtonPressed) onSubmitButtonPressed();
}

// An empty message hides the label instead of leaving a blank one on screen.
void KVTJiraReportBugPopupElements::ShowErrorText(const std::string& message) {
    if (auto* l = errorText.Get()) {
        l->SetText(message);
        l->GetObject().SetActive(!message.empty());
    }
}

void KVTJiraReportBugPopupElements::HideErrorText() {
    if (auto* l = errorText.Get()) {
        l->SetText("");
        l->GetObject().SetActive(false);
    }
}

void KVTJiraReportBugPopupElements::SetUserName(const std::string& name) {
    // Set without notifying, so that filling in the name doesn't count as typing and reach
    // DidInput.
    if (auto* f = userNameInputField.Get()) f->SetTextWithoutNotify(name);
}

void KVTJiraReportBugPopupElements::SetJiraProjectKey(const std::string& key) {
    // Kept apart from the label, because the controller's getter reads this copy and the label may
    // be absent.
    jiraProjectKey = key;
    if (auto* l = selectJiraProjectKeyText.Get()) l->SetText(key);
}

void KVTJiraReportBugPopupElements::SetJiraIssueParent(const std::string& issue) {
    jiraIssueParent = issue;
    if (auto* l = selectJiraIssueParentText.Get()) l->SetText(issue);
}

std::string KVTJiraReportBugPopupElements::GetUserName() const {
    return TextOf(userNameInputField);
}
std::string KVTJiraReportBugPopupElements::GetTitle() const {
    return TextOf(titleInputField);
}
std::string KVTJiraReportBugPopupElements::GetDescription() const {
    return TextOf(descriptionInputField);
}

void KVTJiraReportBugPopupController::DescribeFields(
    Engine::FieldTable<KVTJiraReportBugPopupController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<UI::KVTMultiLayoutUI<KVTJiraReportBugPopupElements>>());
    t.Field("dimmer", &KVTJiraReportBugPopupController::_dimmer);
}

void KVTJiraReportBugPopupController::Init(const UI::KVTLayout& currentLayout,
                                           const UI::KVTLayout& supportedLayouts) {
    // The base runs first; the loop below wires whatever layouts instancedLayouts holds by then,
    // and expects no null entries.
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    Engine::Handle<KVTJiraReportBugPopupController> self(this);
    for (KVTJiraReportBugPopupElements* e : instancedLayouts) {
        e->Init();
        e->SetOnSubmitButtonPressed([self] {
            if (auto* c = self.Get()) c->OnSubmitButtonPressed();
        });
        e->SetOnCancelButtonPressed([self] {
            if (auto* c = self.Get()) c->OnCancelButtonPressed();
        });
    }
}

// Applies one call to each layout instance, so the value is there whichever layout gets displayed.
#define KVT_EACH(call) \
    for (KVTJiraReportBugPopupElements * e : instancedLayouts) e->call
void KVTJiraReportBugPopupController::SetUserName(const std::string& n) {
    KVT_EACH(SetUserName(n));
}
void KVTJiraReportBugPopupController::SetJiraProjectKey(const std::string& k) {
    KVT_EACH(SetJiraProjectKey(k));
}
void KVTJiraReportBugPopupController::SetJiraIssueParent(const std::string& i) {
    KVT_EACH(SetJiraIssueParent(i));
}
void KVTJiraReportBugPopupController::SetAllJiraProjectKeys(const std::vector<std::string>& k) {
    KVT_EACH(allJiraProjectKeys = k);
}
void KVTJiraReportBugPopupController::SetAllJiraIssueParents(const std::vector<std::string>& i) {
    KVT_EACH(allJiraIssueParents = i);
}
#undef KVT_EACH

// With no layout on display this gives empty text, as do the getters after it.
std::string KVTJiraReportBugPopupController::GetUserName() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetUserName() : std::string();
}
std::string KVTJiraReportBugPopupController::GetTitle() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetTitle() : std::string();
}
std::string KVTJiraReportBugPopupController::GetDescription() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetDescription() : std::string();
}
std::string KVTJiraReportBugPopupController::GetJiraBoardName() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->jiraProjectKey : std::string();
}
std::string KVTJiraReportBugPopupController::GetJiraParentIssue() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->jiraIssueParent : std::string();
}

void KVTJiraReportBugPopupController::OnSubmitButtonPressed() {
    // Only asks for the dismissal; the result goes out in ViewWasDismissed. Without a manager the
    // popup stays and no callback runs from here.
    if (auto* manager = UI::KVTUIControlsHost::UIManager()) manager->DismissView(this);
}

void KVTJiraReportBugPopupController::OnCancelButtonPressed() {
    // Set before dismissing, since this flag is what tells the callback a cancel from a submit;
    // both take the same way out.
    isCanceled = true;
    OnSubmitButtonPressed();
}

void KVTJiraReportBugPopupController::ViewWasDismissed() {
    // The callback comes before the destroy, so the popup still exists while it runs.
    if (onDismissedAction) onDismissedAction(isCanceled);
    GetWorld().Destroy(GetObject());
}

}  // namespace KVT::MessageBox
