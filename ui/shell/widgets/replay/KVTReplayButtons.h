#pragma once
// The solution replay's buttons as every layout's element sees them: one
// handler per button, shared by the elements, and one selection kept the same
// on all of them so a rotation shows what was tapped.
#include <array>
#include <cstdint>
#include <functional>

#include "ui/shell/widgets/interfaces/KVTReplayButtonType.h"

namespace KVT::UI {
inline constexpr int REPLAY_BUTTON_COUNT = 5;

// Double (2) and Triple (3) pick their buttons; every other speed shows Play.
KVTReplayButtonType ReplaySpeedToButtonType(std::int32_t replaySpeed);

class KVTReplayButtons {
public:
    KVTReplayButtons() { Select(KVTReplayButtonType::Play); }

    // A later action for the same button replaces the earlier one.
    void SetButtonAction(KVTReplayButtonType button, std::function<void()> action);
    void Select(KVTReplayButtonType button);
    KVTReplayButtonType selected() const { return selected_; }

    // A toggle's value changed: only a toggle turned on, active and enabled
    // runs its action, then its button is selected on every element. A
    // toggle already on does not turn on anew, so a repeated tap runs nothing.
    bool OnToggleValueChanged(KVTReplayButtonType button, bool isOn, bool activeAndEnabled);

private:
    std::array<std::function<void()>, REPLAY_BUTTON_COUNT> actions_{};
    KVTReplayButtonType selected_ = KVTReplayButtonType::Play;
};

}  // namespace KVT::UI
