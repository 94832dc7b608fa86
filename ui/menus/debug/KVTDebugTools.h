#pragma once
// The framework's small developer tools: simulated safe-area insets, the
// exception notifier (which takes itself out at creation), the status toast
// and the debug input dialog. This game opens none of them; the shell's
// access object (KVTDebugToolsAccess) is the one way into the tools' screens,
// off unless the app's configuration turns the developer tools on.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/events/KVTEvent.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/views/KVTDebugSafeAreaInsets.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI {

enum class KVTDebugGesture : int { FivePointedStar = 0, W = 1 };

// A notifier placed in a scene registers itself when none is, then removes
// its own object: no live notifier stays.
class KVTDebugExceptionNotifier : public Engine::Component,
                                  public Common::KVTSingletonBehaviour<KVTDebugExceptionNotifier> {
public:
    static void DescribeFields(Engine::FieldTable<KVTDebugExceptionNotifier>& t);
    static void Instantiate() {}
    float timeToShow = 5;
    int simultaneousExceptionsToDisplay = 6;
    bool isEnabled = true;
    Common::KVTEvent<> onExceptionClicked;

protected:
    void OnCreated() override;
};

class KVTDebugStatusToast : public Engine::Component {
public:
    static constexpr float DEFAULT_SHOW_TIME = 5.0f;
    static constexpr float UPDATE_LOADING_TEXT_TIME = 0.5f;
    static void DescribeFields(Engine::FieldTable<KVTDebugStatusToast>& t);
    Engine::Handle<Engine::UI::Label> _statusText, _loadingText;
};

// A stackable dialog with a title, a description, an input and two buttons.
class KVTDebugInputDialog : public Engine::Component, public virtual KVTIPresentableUIView {
public:
    static void DescribeFields(Engine::FieldTable<KVTDebugInputDialog>& t);
    void SetTextAreasText(const std::string& title, const std::string& description,
                          const std::string& leftLabel, const std::string& rightLabel);
    void SetButtonCallbacks(std::function<void()> left, std::function<void()> right);
    void Close();

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override {
        Close();
        return true;
    }
    const KVTPresentationParams* GetPresentationParams() override { return nullptr; }
    Engine::Object* GetPresentationTarget() override { return nullptr; }
    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}

    Engine::Handle<Engine::UI::Label> titleText, descText;
    Engine::Handle<Engine::UI::InputField> inputField;
    Engine::Handle<KVTButton> leftButton, rightButton;
};

}  // namespace KVT::UI

namespace KVT::UI::Debug {

// The variant of the notifier in the UI namespace, with constant settings.
class KVTDebugExceptionNotifier : public Engine::Component,
                                  public Common::KVTSingletonBehaviour<KVTDebugExceptionNotifier> {
public:
    static constexpr float timeToShow = 5.0f;
    static constexpr int simultaneousExceptionsToDisplay = 6;
    static constexpr const char* GAME_OBJECT_NAME = "DebugExceptionNotifier";
    static void DescribeFields(Engine::FieldTable<KVTDebugExceptionNotifier>&) {}
    static void Instantiate() {}
    bool isEnabled() const { return _isEnabled; }
    void setIsEnabled(bool v) { _isEnabled = v; }
    Common::KVTEvent<> onExceptionClicked;

protected:
    void OnCreated() override;

private:
    bool _isEnabled = true;
};

}  // namespace KVT::UI::Debug
