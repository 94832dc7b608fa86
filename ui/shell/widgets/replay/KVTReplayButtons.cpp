/*
 * Keeps one action per replay button and a single current selection. A toggle change first passes
 * a set of checks, and the selection moves only after the action of a newly chosen button has run.
 */
#include "ui/shell/widgets/replay/KVTReplayButtons.h"

namespace KVT::UI {
namespace {

// The enum value doubles as the index into actions_, so anything outside 0 to 4 is turned away
// before the array is touched.
bool Valid(KVTReplayButtonType b) {
    const auto i = static_cast<std::int32_t>(b);
    return i >= 0 && i < REPLAY_BUTTON_COUNT;
}

}  // namespace

KVTReplayButtonType ReplaySpeedToButtonType(std::int32_t replaySpeed) {
    if (replaySpeed == 2) return KVTReplayButtonType::DoubleSpeed;
    if (replaySpeed == 3) return KVTReplayButtonType::TripleSpeed;
    return KVTReplayButtonType::Play;
}

void KVTReplayButtons::SetButtonAction(KVTReplayButtonType button, std::function<void()> action) {
    if (Valid(button)) actions_[static_cast<std::size_t>(button)] = std::move(action);
}

void KVTReplayButtons::Select(KVTReplayButtonType button) {
    if (Valid(button)) selected_ = button;
}

bool KVTReplayButtons::OnToggleValueChanged(KVTReplayButtonType button, bool isOn,
                                            bool activeAndEnabled) {
    if (!Valid(button) || !isOn || !activeAndEnabled || button == selected_) return false;
    // Copied: the action may replace the handlers (the replayer re-binds).
    auto action = actions_[static_cast<std::size_t>(button)];
    if (!action) return false;
    action();
    // Selecting last means the tapped button wins over any Select made inside the action.
    Select(button);
    return true;
}

}  // namespace KVT::UI
