#pragma once
// One layout's replay bar: stop, pause, play, double and triple speed.
//
// Data fields: those of the layout element base, "stopButton",
// "pauseButton", "playButton", "doubleSpeedButton", "tripleSpeedButton"
// (KVTToggle ids).
#include <functional>

#include "ui/controls/toggles/KVTToggle.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/shell/widgets/replay/KVTReplayButtons.h"

namespace KVT::UI {

class KVTReplayElements : public KVTMultiLayoutElementBase {
public:
    using ButtonType = KVTReplayButtonType;

    static void DescribeFields(Engine::FieldTable<KVTReplayElements>& t);
    static ButtonType ReplaySpeedToButtonType(std::int32_t speed) {
        return KVT::UI::ReplaySpeedToButtonType(speed);
    }

    // The toggle turns on and its colour targets follow.
    void SelectButton(ButtonType button);
    // The toggle's value-changed callback becomes: turned on while active and
    // enabled, call the handler with the button.
    void SetButtonAction(ButtonType button, std::function<void(ButtonType)> handler);
    KVTToggle* GetButtonByType(ButtonType type) const;

    Engine::Handle<KVTToggle> stopButton, pauseButton, playButton, doubleSpeedButton,
        tripleSpeedButton;
};

}  // namespace KVT::UI
