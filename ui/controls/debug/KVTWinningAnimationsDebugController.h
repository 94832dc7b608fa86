#pragma once
// An overlay for trying out the card winning animations: buttons to leave,
// step back and forth, play or stop, save and toggle a time limit, a label
// with the animation's name and a progress bar. The screen only shows its
// controls and forwards their clicks to the actions its user installs.
//
// Element data fields: those of KVTMultiLayoutElementBase, "exitButton",
// "previousButton", "playStopButton", "nextButton", "saveButton",
// "timeLimitButton" (Button ids), "nameLabel" (a Label id), "progressFill"
// (a filled Image id). Controller: "layoutPrefabs".
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"

namespace Engine {
class World;
namespace UI {
class Button;
class Image;
class Label;
}  // namespace UI
}  // namespace Engine

namespace KVT::UI {

class KVTWinningAnimationsDebugElements : public KVTMultiLayoutElementBase {
public:
    enum class ButtonType {
        Exit = 0,
        Previous = 1,
        PlayStop = 2,
        Next = 3,
        Save = 4,
        TimeLimit = 5
    };
    static void DescribeFields(Engine::FieldTable<KVTWinningAnimationsDebugElements>& t);

    // None for a value outside the six.
    Engine::UI::Button* GetButtonByType(ButtonType type) const;
    // Adds the action to the button's clicks; nothing without the button.
    void SetButtonAction(ButtonType type, std::function<void()> action);
    // The first label in the button or below it.
    void SetButtonText(ButtonType type, const std::string& text);
    void InvokeButtonAction(ButtonType type);
    void SetAnimationName(const std::string& name);
    // Clamped to 0..1.
    void SetAnimationProgress(float progress);

    Engine::Handle<Engine::UI::Button> exitButton, previousButton, playStopButton, nextButton,
        saveButton, timeLimitButton;
    Engine::Handle<Engine::UI::Label> nameLabel;
    Engine::Handle<Engine::UI::Image> progressFill;
};

class KVTWinningAnimationsDebugController
    : public KVTPresentedMultiLayoutUI<KVTWinningAnimationsDebugElements>,
      public virtual KVTIPresentableUIView {
public:
    using ButtonType = KVTWinningAnimationsDebugElements::ButtonType;
    static void DescribeFields(Engine::FieldTable<KVTWinningAnimationsDebugController>& t);
    // The screen's component types, for its templates.
    static void RegisterTypes(Engine::World& world);

    // Each setter reaches the elements of every layout.
    void SetButtonAction(ButtonType type, std::function<void()> action);
    void SetButtonText(ButtonType type, const std::string& text);
    void SetAnimationName(const std::string& name);
    void SetAnimationProgress(float progress);

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    // Clicks the current layout's Exit button.
    bool HandleBackButtonPressed() override;
};

}  // namespace KVT::UI
