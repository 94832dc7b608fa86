#pragma once
// The on-screen replay controls as the deal replayer drives them: an action per
// button and the selected speed button.
#include <cstdint>
#include <functional>

#include "game/base/replay/KVTDealReplayer.h"

namespace KVT::UI {

class KVTReplayElements {
public:
    enum class ButtonType : std::int32_t {
        Stop = 0,
        Pause = 1,
        Play = 2,
        DoubleSpeed = 3,
        TripleSpeed = 4,
    };

    // The button that shows a speed: DoubleSpeed, TripleSpeed, else Play.
    static constexpr ButtonType ReplaySpeedToButtonType(
        Common::KVTDealReplayer::ReplaySpeed speed) {
        switch (speed) {
            case Common::KVTDealReplayer::ReplaySpeed::Double:
                return ButtonType::DoubleSpeed;
            case Common::KVTDealReplayer::ReplaySpeed::Triple:
                return ButtonType::TripleSpeed;
            default:
                return ButtonType::Play;
        }
    }
};

class KVTIReplayController {
public:
    virtual ~KVTIReplayController() = default;

    // Pressing the button (on every layout of the controls) runs the action.
    virtual void SetButtonAction(KVTReplayElements::ButtonType button,
                                 std::function<void()> action) = 0;
    // Marks the button selected on every layout.
    virtual void SelectButton(KVTReplayElements::ButtonType button) = 0;
};

}  // namespace KVT::UI
