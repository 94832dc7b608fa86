#pragma once
// The framework dialog in which a player types the number of a deal: a body
// text, the solved-deals line, an input with an error line and a coloured
// outline, and Deal and Cancel buttons. It only displays and forwards; its
// opener sets the texts, the input rules and the actions. Nothing in this
// game opens it.
//
// Element data fields: those of KVTMultiLayoutElementBase,
// "windowTextString", "textSolvedDealsValues", "buttonDeal", "buttonCancel",
// "inputField", "inputErrorText", "inputFieldStroke". Controller:
// "layoutPrefabs", "dimmer".
#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

class KVTNumberedDealSelectorElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTNumberedDealSelectorElements>& t);
    Engine::Handle<Engine::UI::Label> windowTextString, textSolvedDealsValues, inputErrorText;
    Engine::Handle<KVTButton> buttonDeal, buttonCancel;
    Engine::Handle<Engine::UI::InputField> inputField;
    Engine::Handle<Engine::UI::Image> inputFieldStroke;
};

class KVTNumberedDealSelectorController
    : public KVTPresentedMultiLayoutUI<KVTNumberedDealSelectorElements>,
      public virtual KVTIDimmableView {
public:
    static constexpr Engine::Color ERROR_STROKE{1, 0, 0.1f, 1};
    static constexpr Engine::Color NORMAL_STROKE{0.68f, 0.71f, 0.75f, 1};
    static void DescribeFields(Engine::FieldTable<KVTNumberedDealSelectorController>& t);

    void SetBodyText(const std::string& text);
    void UpdateSolvedDealTMPValueText(const std::string& text);
    void SetDealButtonListener(std::function<void()> action);
    void SetCancelButtonListener(std::function<void()> action);
    void SetDealButtonInteractable(bool interactable);
    // Every layout's input follows the others without an extra notice.
    void SetInputField(Engine::UI::InputContentType type,
                       std::function<void(const std::string&)> onChanged);
    void SetInputFieldActive(bool active);
    void SetInputFieldText(const std::string& text, bool notify);
    void SetInputFieldCharacterLimit(int limit);
    void SetInputErrorTextActive(bool active);
    std::string GetInputFieldText() const;
    void HandleButtonCancelClicked();

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override { GetWorld().Destroy(GetObject()); }
    // The key is consumed and the dialog stays.
    bool HandleBackButtonPressed() override { return true; }
    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return _onlyDimTablet; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVTBackgroundDimmer> _dimmer;
    bool _onlyDimTablet = true;

private:
    bool mirroring = false;
};

}  // namespace KVT::UI
