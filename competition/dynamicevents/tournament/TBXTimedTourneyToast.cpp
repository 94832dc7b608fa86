/*
 * Looks up the toast's flight target through the goal toast host, giving null when the host, its
 * button callback, the button or a first child is missing.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyToast.h"

#include "engine/core/Object.h"
#include "ui/controls/toasts/KVTGoalToastHost.h"

namespace TBX::DynamicEvent::TimedTourney {

Engine::Object* TBXTimedTourneyToastElement::GoalButtonCheck() const {
    auto* host = KVT::UI::KVTGoalToastHost::instance();
    Engine::Object* button = host && host->toolbarPlayButton ? host->toolbarPlayButton() : nullptr;
    if (!button || button->ChildCount() == 0) return nullptr;
    return &button->Children()[0];
}

}  // namespace TBX::DynamicEvent::TimedTourney
