/*
 * Declares the component behind one message box layout: handles to its parts, the callbacks for
 * its link and buttons, and the colours and flags that go with them. Callers configure it through
 * setters that take plain values, so they need not touch the handles. The actions and dismiss
 * flags are stored per control, and Clicked takes one such pair when a control is used. Body text
 * placement depends on the template's original edges, which are kept in private fields beside a
 * flag that tells whether they have been read.
 */
#pragma once
// One layout of the message box: its labels, image, check box, text link,
// input field and two buttons, as its template names them. Every part but
// the buttons may be missing; the operations on a missing part do nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::UI {

// Only pointers to these two types appear below, so forward declarations are enough and this
// header need not include their definitions.
class KVTMessageBoxController;
struct KVTMessageBoxButtonStyle;

class KVTMessageBoxElements : public Engine::Component,
                              public KVTIMultiLayoutElement,
                              public Engine::UI::IPointerClickHandler {
public:
    using Action = std::function<void()>;

    static void DescribeFields(Engine::FieldTable<KVTMessageBoxElements>& t);

    // Refers to the member itself, so the reference is good only as long as this element lives.
    const KVTLayout& layoutType() const override { return _layoutType; }
    // Can be null, so test the result before use, as the nickname popup does when it places its
    // hidden layouts.
    Engine::Object* GetPresentationTarget() { return presentationTarget.Get(); }
    // Points into this element: not null, but not to be kept after the element is gone.
    const KVTPresentationParams* GetPresentationParams() { return &presentationParams; }

    // Run by the box at Init.
    void Prepare();

    void SetTitle(const std::string& title);
    void SetMainText(const std::string& text);
    void SetMainTextSpriteAsset(const std::string& spriteAsset);
    void SetSecondaryText(const std::string& bold, const std::string& grey);
    void SetSecondaryGreyText(const std::string& grey);
    void SetImage(std::shared_ptr<Engine::Texture> texture);
    void HideImage();
    void SetImageMaterial(std::shared_ptr<Engine::Material> material);
    void ChangeImageSize(float multiplier, float aspect);
    Engine::Vector2 GetMainImageSize() const;
    // Here the caller hands in the toggle and its label, whereas AddCheckBox takes only the
    // content and returns a toggle.
    void SetCheckBox(const std::string& label, bool checked, Engine::UI::Toggle* toggle,
                     Engine::UI::Label* text);
    void SetCheckBoxChecked(bool checked);
    bool IsCheckBoxChecked() const;
    void SetCheckBoxOnValueChangedListener(std::function<void(bool)> listener);
    Engine::UI::Toggle* AddCheckBox(const std::string& label, bool checked);
    void SetTextLink(const std::string& text, Action action, Engine::Color color);
    // The map holds one action per string key, so two links that share a key also share its
    // action.
    void EnableTouchOnTextLinks(std::map<std::string, Action> actions);
    void SetButton1(const std::string& label, Action action, const KVTMessageBoxButtonStyle* style);
    void SetButton2(const std::string& label, Action action, const KVTMessageBoxButtonStyle* style);
    void SetButton1Active(bool active);
    void SetButton2Active(bool active);
    void SetButton1Interactable(bool interactable);
    void SetButton2Interactable(bool interactable);
    // Only records the choice and touches no button. SetButton takes a dismiss flag by non-const
    // reference and so can write it; keep that in mind when ordering this call and SetButton1.
    void SetDismissOnButton1Click(bool dismiss) { dismissOnButton1Click = dismiss; }
    void SetDismissOnButton2Click(bool dismiss) { dismissOnButton2Click = dismiss; }
    void SetDismissOnTextLinkClick(bool dismiss) { dismissOnTextLinkClick = dismiss; }
    void SetInputField(Engine::UI::InputContentType type,
                       std::function<void(const std::string&)> listener);
    void SetInputFieldActive(bool active);
    void SetInputFieldText(const std::string& text, bool invokeListeners);
    std::string GetInputFieldText() const;
    void SetInputFieldCharacterLimit(int limit);
    void SetInputFieldCustomValidation(Engine::UI::InputField::CustomValidation validation);
    void SetInputErrorText(const std::string& text);
    void SetInputErrorTextActive(bool active);
    void SetBlueTheme(bool blue);
    void GodRaysEnabled(bool enabled);
    void DotBlurEnabled(bool enabled);
    // Null when the layout has no body text. The element keeps its handle, so the caller must not
    // delete the label.
    Engine::UI::Label* GetMainTextObject() const { return mainText.Get(); }
    Engine::UI::InputField* GetInputField() const { return inputField.Get(); }
    // Caps a long body text at mainTextMaxHeight, shrinking its font.
    void PerformTextLayout();

    void OnPointerClick(Engine::UI::PointerEventData& data) override;

    KVTLayout _layoutType;
    Engine::Handle<Engine::Object> presentationTarget;
    KVTPresentationParams presentationParams;
    Engine::Handle<Engine::UI::Label> titleText;
    Engine::Handle<Engine::UI::RawImage> mainImage;
    Engine::Handle<Engine::UI::Label> mainText;
    float mainTextMaxHeight = 0;
    Engine::Handle<Engine::UI::LayoutElement> mainTextMaxHeightLayoutElement;
    Engine::Handle<Engine::Object> secondaryTextGroup;
    Engine::Handle<Engine::UI::Label> secondaryTextBold;
    Engine::Handle<Engine::UI::Label> secondaryTextGrey;
    Engine::Handle<Engine::UI::Toggle> checkBoxToggle;
    Engine::Handle<Engine::UI::Label> checkBoxText;
    Engine::Handle<Engine::Object> textLinkGroup;
    Engine::Handle<Engine::UI::Label> textLinkText;
    Engine::Handle<Engine::UI::Button> textLinkButton;
    // Channels run from 0 to 1: times 255 this is about 25, 51 and 92, a dark opaque blue. It
    // equals defaultTextColor but is a field of its own, so links can be recoloured separately.
    Engine::Color defaultTextLinkColor{0.098f, 0.2f, 0.3607f, 1};
    Engine::Handle<Engine::UI::Label> inputErrorText;
    Engine::Handle<Engine::UI::InputField> inputField;
    Engine::Handle<KVTTMPButton> button1;
    Engine::Handle<KVTTMPButton> button2;
    Engine::Handle<Engine::Object> defaultBackground;
    Engine::Handle<Engine::Object> blueThemeBackground;
    Engine::Color defaultTextColor{0.098f, 0.2f, 0.3607f, 1};
    // Opaque white, the counterpart of the dark defaultTextColor for use on blueThemeBackground.
    Engine::Color blueThemeTextColor{1, 1, 1, 1};
    Engine::Handle<Engine::Object> godRays;
    Engine::Handle<Engine::Object> dotBlur;
    // These three start empty. Calling an empty std::function throws, so test one before running
    // it.
    Action textLinkClickAction;
    Action button1ClickAction;
    Action button2ClickAction;
    // All three default to true, so keeping the box open after a click has to be asked for through
    // the SetDismissOn setters.
    bool dismissOnTextLinkClick = true;
    bool dismissOnButton1Click = true;
    bool dismissOnButton2Click = true;
    // Starts false while textLinkActions is empty; the two belong together.
    bool handleTouchOnText = false;
    std::map<std::string, Action> textLinkActions;

protected:
    void OnDestroyed() override;

private:
    // Shared by both buttons: the button, its action slot and its dismiss flag come in as
    // arguments, and the two references let it write straight into that button's fields.
    void SetButton(KVTTMPButton* button, const std::string& label, Action action, Action& stored,
                   const KVTMessageBoxButtonStyle* style, bool& dismissFlag);
    // The dismiss choice arrives by value, so an action that changes the flag while running does
    // not alter the click in progress.
    void Clicked(const Action& action, bool dismiss);
    KVTMessageBoxController* Box() const;
    // The body text's top edge moves below a shown picture, its bottom edge
    // stays where the template has it; without a picture the text takes
    // its designed room.
    void KeepTextClearOfImage();
    static float TopEdge(const Engine::UI::RectTransform& rect);

    // Canvas units between the picture's lower edge and the text.
    static constexpr float IMAGE_TEXT_GAP = 24.0f;
    // The template's edges, read once the layout is prepared.
    bool designedEdgesRead = false;
    // These three mean something only once designedEdgesRead is true. Zero is a possible edge
    // position, so it cannot serve as the sign that nothing was read.
    float designedImageTop = 0;
    float designedTextTop = 0;
    float designedTextBottom = 0;

    // Shared ownership: the timer lives at least as long as this pointer holds it.
    std::shared_ptr<Timer::KVTCountdownTimer> textLayoutTimer;
};

}  // namespace KVT::UI
