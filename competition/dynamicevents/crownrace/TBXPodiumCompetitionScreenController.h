#pragma once
// The crown race screen: one TBXPodiumCompetitionScreenElement per layout on
// the paged event screen. Opened behind the curtains, its page animations
// start once the curtains have opened, and it closes behind them again.
//
// Data fields: those of the paged event screen's controller.
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenElement.h"
#include "competition/dynamicevents/screens/TBXDynamicEventScreenPagedControllerBase.h"
#include "engine/core/FieldTable.h"

namespace TBX::DynamicEvent {

class TBXPodiumCompetitionScreenController
    : public TBXDynamicEventScreenPagedControllerBase<TBXPodiumCompetitionScreenElement> {
public:
    using Paged = TBXDynamicEventScreenPagedControllerBase<TBXPodiumCompetitionScreenElement>;

    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionScreenController>& t) {
        Paged::DescribeFields(t.As<Paged>());
    }

    // Starts the page's animations unless the curtains will, then counts
    // the visit for the smart notifications.
    void ViewWasShown() override;
    // The curtains have opened.
    void ViewWasShownAfterCurtains();
    void DismissEventScreen() override;

    bool openedWithCurtainTransition = false;
};

}  // namespace TBX::DynamicEvent
