/*
 * Handles the moment when the tournament on screen is no longer the focused one. The screen
 * element first tries the expiration message box; when that reports false, it has the screen set
 * up again on the manager's focused tournament. The flag in the archive lets the first step
 * succeed once per tournament.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyScreenController.h"

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"

namespace TBX::DynamicEvent::TimedTourney {

bool TBXTimedTourneyScreenController::TryShowTournamentExpiredPopup(
    const std::shared_ptr<TBXTimedTourneyEventInstance>& instance) {
    if (!instance) return false;
    auto& archive = instance->progressArchive();
    if (archive.hasShownExpirationPopup) return false;
    if (auto* manager = instance->manager()) manager->ShowEventExpirationPopup();
    archive.hasShownExpirationPopup = true;
    return true;
}

void TBXTimedTourneyScreenController::ReinitToShowCurrentEventInstance(
    TBXTimedTourneyManager* manager) {
    const auto focused = manager ? manager->focusedEvent() : nullptr;
    if (!focused) return;
    if (auto* element = currentlyDisplayedElement) element->ClearAndSuspendAllAnimations();
    // Cleared before Init, because the element's Init copies it into isInFlowOfTournamentGameplay;
    // left true, the screen would open as if the user came straight from a game.
    focused->isViewingCompletionOfEventThisSession = false;
    manager->AttemptToAddAndUpdateAllEventStates(
        TBXDynamicEventCollectionConfiguration::CurrentServerTime());
    Init(manager, focused, entryPoint, nullptr, false);
    ViewWillBeShown();
}

Engine::UI::RectTransform* TBXTimedTourneyScreenController::trophyRectTransform() const {
    const auto* element = currentlyDisplayedElement;
    return element ? element->GetTrophyRectTransform() : nullptr;
}

}  // namespace TBX::DynamicEvent::TimedTourney
