#pragma once
// The developer form for filing an issue-tracker ticket: a user name, a
// title and a description, the chosen project key and parent issue, Submit
// and Cancel. The popup sends nothing: it tells the caller's dismissal
// callback whether it was cancelled, and the caller reads the values back.
//
// Element data fields: those of KVTMultiLayoutElementBase,
// "userNameInputField", "titleInputField", "descriptionInputField",
// "submitButton", "cancelButton", "selectJiraProjectKeyText",
// "selectJiraIssueParentText", "selectJiraProjectKeyButton",
// "selectJiraIssueParentButton", "errorText", and the template's own
// decoration, which no code here drives: "allPlaceholderText" (the entries'
// placeholders), "screenshotPreviewImage", "bugObjects" and "taskObjects"
// (what the form shows for a bug and for a task ticket). Controller:
// "layoutPrefabs", "dimmer".
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::MessageBox {

class KVTJiraReportBugPopupElements : public UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTJiraReportBugPopupElements>& t);
    void Init();
    // Checks the entries: an empty user name, or an empty title together
    // with an empty description, shows its message and stops.
    void PerformSubmitAction();
    void ShowErrorText(const std::string& message);
    void HideErrorText();
    void DidInput() { HideErrorText(); }
    void SetUserName(const std::string& name);
    void SetJiraProjectKey(const std::string& key);
    void SetJiraIssueParent(const std::string& issue);
    std::string GetUserName() const;
    std::string GetTitle() const;
    std::string GetDescription() const;
    void SetOnSubmitButtonPressed(std::function<void()> action) {
        onSubmitButtonPressed = std::move(action);
    }
    void SetOnCancelButtonPressed(std::function<void()> action) {
        onCancelButtonPressed = std::move(action);
    }
    void ShowSelectJiraProjectKeyListView() {}
    void ShowSelectJiraParentIssueListView() {}

    Engine::Handle<Engine::UI::InputField> userNameInputField, titleInputField,
        descriptionInputField;
    Engine::Handle<UI::KVTButton> submitButton, cancelButton, selectJiraProjectKeyButton,
        selectJiraIssueParentButton;
    Engine::Handle<Engine::UI::Label> selectJiraProjectKeyText, selectJiraIssueParentText,
        errorText;
    std::vector<Engine::Handle<Engine::UI::Label>> allPlaceholderText;
    Engine::Handle<Engine::UI::Image> screenshotPreviewImage;
    std::vector<Engine::Handle<Engine::Object>> bugObjects, taskObjects;
    std::function<void()> onSubmitButtonPressed, onCancelButtonPressed;
    std::string jiraProjectKey, jiraIssueParent;
    std::vector<std::string> allJiraProjectKeys, allJiraIssueParents;
};

class KVTJiraReportBugPopupController

    : public UI::KVTPresentedMultiLayoutUI<KVTJiraReportBugPopupElements>,
      public virtual UI::KVTIDimmableViewShared {
public:
    static void DescribeFields(Engine::FieldTable<KVTJiraReportBugPopupController>& t);
    void Init(const UI::KVTLayout& currentLayout, const UI::KVTLayout& supportedLayouts) override;
    void SetOnDismissedAction(std::function<void(bool)> action) {
        onDismissedAction = std::move(action);
    }
    void SetUserName(const std::string& name);
    void SetJiraProjectKey(const std::string& key);
    void SetJiraIssueParent(const std::string& issue);
    void SetAllJiraProjectKeys(const std::vector<std::string>& keys);
    void SetAllJiraIssueParents(const std::vector<std::string>& issues);
    std::string GetUserName() const;
    std::string GetTitle() const;
    std::string GetDescription() const;
    std::string GetJiraBoardName() const;
    std::string GetJiraParentIssue() const;
    void OnSubmitButtonPressed();
    void OnCancelButtonPressed();

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    // Acts as Submit (as the button does, it dismisses without checking).
    bool HandleBackButtonPressed() override {
        OnSubmitButtonPressed();
        return true;
    }
    UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    std::function<void(bool)> onDismissedAction;
    bool isCanceled = false;
    Engine::Handle<UI::KVTBackgroundDimmer> _dimmer;
};

}  // namespace KVT::MessageBox
