/*
 * Splits a popup into a controller, which holds the state (service, callbacks, pending nickname),
 * and elements, which hold the widgets of a layout. The controller is typed on the abstract
 * elements base, so a layout can arrange its widgets differently as long as it implements that
 * contract. Text and button actions go down through the base's setters, and nicknames typed as
 * strings have an event on the base. The view hooks bracket the popup's life: the controller's
 * listening flag is cleared when dismissal begins, before the hook for a finished dismissal.
 */
#pragma once
// The nickname popup: a field prefilled with the current nickname, an update
// and a cancel button. It refuses an empty name and "." with a warning and
// never sends them; the service decides whether a name is free and the popup
// shows its answer, closing on confirmation.
//
// Element data fields: "layoutType", "presentationTarget", "present",
// "dismiss", "invalidEntryText", "descriptionLabel", "nicknameFrame",
// "canvasGroup", "updateNicknameButton", "cancelButton",
// "nicknameTmpInputField". Controller: "layoutPrefabs", "bgDimmer".
#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "foundations/events/KVTEvent.h"
#include "ui/controls/popups/KVTINicknameService.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

// The contract between controller and layout. The two labels and the event live here because they
// are common to every implementation, while buttons, frame and input field are left to the derived
// class and reached only through the virtual setters.
class KVTNicknamePopupElementsBase : public Engine::Component, public KVTIMultiLayoutElement {
public:
    virtual void HandleScreenSizeChanged(const KVTLayout& layout) = 0;
    virtual float GetHeight() const = 0;
    virtual const KVTPresentationParams* GetPresentationParams() = 0;
    virtual Engine::Object* GetPresentationTarget() = 0;
    // One-way in this interface: there is no matching call to enable the widgets again, so a
    // caller that needs them back has to add one.
    virtual void DisableInteractions() = 0;
    virtual void SetNicknameText(const std::string& nickname) = 0;
    virtual void SetCancelButtonCallback(std::function<void()> action) = 0;
    virtual void SetUpdateButtonCallback(std::function<void()> action) = 0;

    void SetWarningText(const std::string& text);
    void SetDescription(const std::string& text);

    Engine::Handle<Engine::UI::Label> invalidEntryText;
    Engine::Handle<Engine::UI::Label> descriptionLabel;
    Common::KVTEvent<std::string> nicknameStringUpdated;
};

class KVTNicknamePopupElement : public KVTNicknamePopupElementsBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTNicknamePopupElement>& t);

    const KVTLayout& layoutType() const override { return _layoutType; }
    void HandleScreenSizeChanged(const KVTLayout&) override {}
    float GetHeight() const override;
    // Hands out the address of a member, so the pointer is valid only as long as this element
    // lives and must not be kept beyond it.
    const KVTPresentationParams* GetPresentationParams() override { return &presentationParams; }
    Engine::Object* GetPresentationTarget() override { return presentationTarget.Get(); }
    void DisableInteractions() override;
    void SetNicknameText(const std::string& nickname) override;
    void SetCancelButtonCallback(std::function<void()> action) override;
    void SetUpdateButtonCallback(std::function<void()> action) override;

    Engine::Handle<Engine::UI::Image> nicknameFrame;
    KVTLayout _layoutType;
    KVTPresentationParams presentationParams;
    Engine::Handle<Engine::Object> presentationTarget;
    Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::UI::Button> updateNicknameButton;
    Engine::Handle<Engine::UI::Button> cancelButton;
    Engine::Handle<Engine::UI::InputField> nicknameTmpInputField;

protected:
    void OnStart() override;

private:
    bool listening = false;
};

// The dimmable interface is inherited virtually so that the class holds a single copy of it even
// if another base brings it in too.
class KVTNicknamePopupController : public KVTPresentedMultiLayoutUI<KVTNicknamePopupElementsBase>,
                                   public virtual KVTIDimmableView {
public:
    // Each of these constants has its own name as its value. ShowWarning takes such a key, not
    // finished wording, so pass one of these rather than display text.
    static constexpr const char* NO_TEXT_INVALID_ENTRY_MESSAGE = "NO_TEXT_INVALID_ENTRY_MESSAGE";
    static constexpr const char* SELECT_ANOTHER_NICKNAME_MESSAGE =
        "SELECT_ANOTHER_NICKNAME_MESSAGE";
    static constexpr const char* DUPLICATE_NICKNAME_MESSAGE = "DUPLICATE_NICKNAME_MESSAGE";
    static constexpr const char* SERVER_ERROR_MESSAGE = "SERVER_ERROR_MESSAGE";
    static constexpr const char* NO_INTERNET_ERROR_MESSAGE = "NO_INTERNET_ERROR_MESSAGE";

    static void DescribeFields(Engine::FieldTable<KVTNicknamePopupController>& t);

    // The service the popup asks; set before Init, else the controls host's.
    KVTINicknameService* service = nullptr;

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void HandleScreenSizeChanged(const KVTLayout& layout) override;
    void SetCancelButtonCallback(std::function<void()> action);
    void SetNicknameUpdatedCallback(std::function<void(const std::string&)> action);
    void SetDescription(const std::string& text);
    void UpdateStoredNickname();
    // An empty optional and an optional holding an empty string are different states; test
    // has_value() before reading the name. The reference is to the member, so copy the string if
    // it must outlast the popup.
    const std::optional<std::string>& pendingNickname() const { return _nickname; }

    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    // Clears the flag at the start of dismissal rather than at its end, so the popup already
    // counts as not listening while it is on its way out.
    void ViewWillBeDismissed() override { listening = false; }
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    KVTBackgroundDimmer* dimmer() override { return bgDimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    // A tap on the dimmer does not close this popup, which is why the handler for that case below
    // is empty. Returning true here would need a real handler there.
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    std::function<void()> dismissCallback;
    std::function<void(const std::string&)> nicknameUpdatedCallback;
    Engine::Handle<KVTBackgroundDimmer> bgDimmer;

private:
    void ShowWarning(const char* key);
    void Confirmed();

    std::optional<std::string> _nickname;
    bool listening = false;
};

}  // namespace KVT::UI
