/*
 * Uses the openedWithCurtainTransition flag to pick which of the two shown events runs the paged
 * screen's own shown handling, and how the screen leaves. The flag must therefore be set before
 * the screen is shown.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenController.h"

#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "ui/shell/cardgame/TBXUIManager.h"

namespace TBX::DynamicEvent {

using Screen = TBXPodiumCompetitionScreenController;

void Screen::ViewWasShown() {
    if (!openedWithCurtainTransition) Paged::ViewWasShown();
    using Scheduler = KVT::Common::KVTISmartNotificationScheduler;
    if (Scheduler::IsCapabilityEnabled())
        Scheduler::instance()->IncrementHistoryForTag(
            KVT::Common::KVTSmartNotificationTag::CaptureTheCrowns);
}

void Screen::ViewWasShownAfterCurtains() {
    if (openedWithCurtainTransition) Paged::ViewWasShown();
}

void Screen::DismissEventScreen() {
    auto* cardGameUi = dynamic_cast<TBX::UI::TBXUIManager*>(uiManager);
    // With a UI manager of another type the cast gives null, and the plain dismissal runs even
    // after a curtain opening.
    if (openedWithCurtainTransition && cardGameUi) {
        cardGameUi->DismissViewWithCurtainsTransition(this, nullptr);
        return;
    }
    Paged::DismissEventScreen();
}

}  // namespace TBX::DynamicEvent
