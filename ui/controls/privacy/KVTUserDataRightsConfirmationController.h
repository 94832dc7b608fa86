#pragma once
// The confirmation step before a data-rights request (export, deletion,
// revocation): the player types a code shown on the popup, and only a match
// (white space and case ignored) makes the confirm button usable. Without a
// code from the caller the popup invents an eight-digit number. Neither the
// back key nor a tap on the dimmed background closes it; confirm and cancel
// run their action and dismiss it, and it destroys itself once dismissed.
//
// Element data fields: those of KVTMultiLayoutElementBase, "titleText",
// "mainText", "confirmationCodeTextTop", "confirmationCodeTextBottom",
// "confirmDeleteButtonText", "confirmationInputField", "confirmCopyButton",
// "confirmDeleteButton", "cancelButton". Controller: "layoutPrefabs", "dimmer".
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/controls/privacy/KVTUserDataRightsScreen.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace KVT::UI {

class KVTUserDataRightsConfirmationController;

class KVTUserDataRightsConfirmationElements : public KVTMultiLayoutElementBase {
public:
    using Action = std::function<void()>;
    static constexpr int INPUT_FIELD_CHARACTER_LIMIT = 20;
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsConfirmationElements>& t);

    void SetTitleText(const std::string& text);
    void SetMainText(const std::string& text);
    void SetConfirmationCode(const std::string& code, bool isNumber);
    void SetCopyConfirmButton(Action action);
    void SetDeleteConfirmButton(const std::string& label, Action action);
    void SetCancelAction(Action action);
    void OnConfirmationButtonClicked();
    void OnCancelButtonClicked();
    void Dismiss();
    void OnInputUpdated(const std::string& text);
    // A layout not on screen takes the text typed in the shown one.
    void UpdateInputBoxFromActiveSource(const std::string& text);
    void UpdateInputText(const std::string& text);
    static std::string RemoveWhitespace(std::string_view text);
    void OnInputSelected();
    void OnInputDeselected();
    void SetParentController(KVTUserDataRightsConfirmationController* controller);

    Engine::Handle<Engine::UI::Label> titleText, mainText, confirmationCodeTextTop,
        confirmationCodeTextBottom, confirmDeleteButtonText;
    Engine::Handle<Engine::UI::InputField> confirmationInputField;
    Engine::Handle<KVTTMPButton> confirmCopyButton, confirmDeleteButton, cancelButton;
    Action confirmAction, cancelAction;
    std::string generatedConfirmationCode;
    std::string processedConfirmationCode;
    Engine::Handle<KVTUserDataRightsConfirmationController> parentConfirmationController;

protected:
    void OnStart() override;

private:
    void BindConfirm(KVTTMPButton* button);
    bool inputBound_ = false;
};

class KVTUserDataRightsConfirmationController
    : public KVTUserDataRightsScreen<KVTUserDataRightsConfirmationElements> {
public:
    using Action = std::function<void()>;
    static constexpr int CONFIRMATION_CODE_LENGTH = 8;
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsConfirmationController>& t);

    void SetTitleText(const std::string& text);
    void SetMainText(const std::string& text);
    // The word to type; the popup then invents none.
    void SetConfirmationCode(const std::string& code);
    void SetCopyConfirmButton(Action action);
    void SetDeleteConfirmButton(const std::string& label, Action action);
    void SetCancelAction(Action action);
    // Eight decimal digits, 10000000 to 99999999, from the world's random source.
    std::string GenerateConfirmationCode();
    void UpdateInputBoxes(const std::string& text);

    void ViewWillBeShown() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;

    bool useGeneratedCode = true;
    bool isKeyboardShowing = false;
    // Whether the on-screen keyboard shows; none on the desktop (never).
    std::function<bool()> keyboardVisible;
};

}  // namespace KVT::UI
