#pragma once
// One layout of the events prompt: the event's icon with its year, a title,
// an optional countdown, a body text, a play and a close button, an optional
// decoration of the play button, and an optional do-not-show check box.
//
// Data fields: those of the layout element base, "iconWidget"
// (KVTEventIconWidget id), "titleText", "textCountdownTimer", "mainText",
// "checkBoxText" (Label ids), "closeButton", "playButton" (KVTTMPButton ids),
// "playButtonDecoration", "checkBoxToggleRect" (RectTransform ids),
// "checkBoxToggle" (Toggle id).
#include <functional>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "events/hub/KVTEventIconWidget.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::Events::UI {

class KVTEventsPromptElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTEventsPromptElements>& t);

    void SetTitleText(const std::string& text);
    void SetMainText(const std::string& text);
    void SetIcon(const std::string& sprite);
    // An empty label hides the button; its click first tells the check box
    // callback the box's state (when the box is in use), then runs the action.
    void SetupPlayButton(const std::string& label, std::function<void()> action);
    void SetPlayButtonDecorationVisible(bool visible);
    void SetupCloseButton(const std::string& label, std::function<void()> action);
    void SetCheckBoxContainerVisibility(bool visible);
    void SetCheckBox(const std::string& label, bool ticked);
    void OnCheckBoxToggledOn(std::function<void(bool)> callback) {
        onCheckBoxToggled = std::move(callback);
    }
    void SetCheckBoxOnValueChangedListener(std::function<void(bool)> listener);
    void SetCheckBoxChecked(bool checked);
    bool IsChecked() const;
    void DisableTimer();
    void SetYearText(const std::string& text);
    void SetYearTextVisible(bool visible);
    void SetTimeLeftString(const std::string& text);

    Engine::Handle<KVTEventIconWidget> iconWidget;
    Engine::Handle<Engine::UI::Label> titleText, textCountdownTimer, mainText, checkBoxText;
    Engine::Handle<KVT::UI::KVTTMPButton> closeButton, playButton;
    Engine::Handle<Engine::UI::RectTransform> playButtonDecoration, checkBoxToggleRect;
    Engine::Handle<Engine::UI::Toggle> checkBoxToggle;
    std::function<void(bool)> onCheckBoxToggled;
    bool isCheckBoxEnabled = false;

private:
    void Bind(KVT::UI::KVTTMPButton* button, const std::string& label,
              std::function<void()> action);
};

}  // namespace KVT::Events::UI
