/*
 * Maps button types to the toggles of one layout's replay bar, so that selection and handlers can
 * be set by type. GetButtonByType is the single lookup, and both setters go through it.
 */
#include "ui/shell/widgets/replay/KVTReplayElements.h"

namespace KVT::UI {

void KVTReplayElements::DescribeFields(Engine::FieldTable<KVTReplayElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTReplayElements;
    t.Field("stopButton", &E::stopButton)
        .Field("pauseButton", &E::pauseButton)
        .Field("playButton", &E::playButton)
        .Field("doubleSpeedButton", &E::doubleSpeedButton)
        .Field("tripleSpeedButton", &E::tripleSpeedButton);
}

KVTToggle* KVTReplayElements::GetButtonByType(ButtonType type) const {
    switch (type) {
        case ButtonType::Stop:
            return stopButton.Get();
        case ButtonType::Pause:
            return pauseButton.Get();
        case ButtonType::Play:
            return playButton.Get();
        case ButtonType::DoubleSpeed:
            return doubleSpeedButton.Get();
        case ButtonType::TripleSpeed:
            return tripleSpeedButton.Get();
    }
    // A value that matches no case ends here; the setters test for null and then do nothing.
    return nullptr;
}

void KVTReplayElements::SelectButton(ButtonType button) {
    if (KVTToggle* toggle = GetButtonByType(button)) {
        toggle->SetIsOn(true);
        toggle->UpdateColorTargets();
    }
}

void KVTReplayElements::SetButtonAction(ButtonType button,
                                        std::function<void(ButtonType)> handler) {
    KVTToggle* toggle = GetButtonByType(button);
    if (!toggle) return;
    // Assigning replaces the toggle's earlier callback, so one handler is held at a time. Turning
    // off is ignored: when the selection moves from Play to Pause, only Pause's change reaches the
    // handler.
    toggle->onToggleValueChanged = [button, handler = std::move(handler)](KVTToggle& t, bool on) {
        if (on && t.IsActiveAndEnabled() && handler) handler(button);
    };
}

}  // namespace KVT::UI
