#pragma once
// The tournament screen: one TBXTimedTourneyScreenElement per layout on the
// event screen base. It keeps the entry point it was opened with and
// whether this is the screen's first opening in the tournament, shows the
// expiration message box once per tournament, and sets the screen up again
// on the current tournament.
//
// Data fields: those of the event screen's controller.
#include <memory>

#include "competition/dynamicevents/screens/TBXDynamicEventScreenControllerBase.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyScreenElement.h"

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyScreenController
    : public TBXDynamicEventScreenControllerBase<TBXTimedTourneyScreenElement> {
public:
    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyScreenController>& t) {
        TBXDynamicEventScreenControllerBase::DescribeFields(
            t.As<TBXDynamicEventScreenControllerBase>());
    }

    // The manager's expiration message box when the instance's archive has
    // not shown it yet (then marked shown); false when nothing was shown.
    bool TryShowTournamentExpiredPopup(
        const std::shared_ptr<TBXTimedTourneyEventInstance>& instance);
    // Without a focused tournament nothing; else the screen is set up again
    // on it, as if opened anew from the same entry point.
    void ReinitToShowCurrentEventInstance(TBXTimedTourneyManager* manager);
    Engine::UI::RectTransform* trophyRectTransform() const;
};

}  // namespace TBX::DynamicEvent::TimedTourney
