/*
 * Passes the hub manager's events and callbacks on to every layout of the popup, so the layouts
 * hold the same cards. Calls that change content go through ForEachLayout, while questions about
 * presentation, covering and the back key go to currentlyDisplayedElement alone. DoUpdate
 * periodically drops cards of events the hub no longer lists, and dismissal ends the object's
 * life.
 */
#include "events/hub/KVTEventsHubController.h"

#include "engine/core/World.h"
#include "events/hub/KVTEventsHubManager.h"

namespace KVT::Events::UI {

void KVTEventsHubController::DescribeFields(Engine::FieldTable<KVTEventsHubController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTEventsHubElements>>());
}

// The callbacks are passed on as named values, not moved, because each layout needs its own copy.
void KVTEventsHubController::SetUpEventsHubButtonCallback(
    std::function<void()> close, std::function<void()> rewards,
    std::function<void(const InstancePtr&)> eventSelected) {
    ForEachLayout([&](KVTEventsHubElements& e) {
        e.SetCloseButtonCallback(close);
        e.SetRewardScreenButtonCallback(rewards);
        e.SetSelectButtonClickedCallback(eventSelected);
    });
}

void KVTEventsHubController::ConfigureEventInstances(const std::vector<InstancePtr>& list) {
    ForEachLayout([&](KVTEventsHubElements& e) { e.Configure(list); });
    // Badges hang on the cards, so the cards must exist first.
    UpdateEventHubBadges();
}

// Only removes cards. A newly listed event gets its card through ConfigureEventInstances.
void KVTEventsHubController::CleanUpEvents(const std::vector<InstancePtr>& list) {
    ForEachLayout([&](KVTEventsHubElements& e) { e.CleanUpEvents(list); });
}

void KVTEventsHubController::UpdateEventHubBadges() {
    ForEachLayout([](KVTEventsHubElements& e) { e.UpdateEventHubBadges(); });
}

void KVTEventsHubController::ClearAllEventCards() {
    ForEachLayout([](KVTEventsHubElements& e) { e.ClearAllEventCards(); });
}

void KVTEventsHubController::DoUpdate(Common::KVTTimeVals timeVals) {
    KVTMultiLayoutUI::DoUpdate(timeVals);
    // Time adds up even while the screen is inactive, so a popup hidden for over a second cleans
    // up on its first active update.
    timeElapsed += timeVals.deltaRealTime();
    if (!GetObject().IsActiveInHierarchy() || !IsEnabled()) return;
    // A gap of exactly 1.0 still waits; 1.02 passes.
    if (timeElapsed - lastUpdateTime <= UPDATE_INTERVAL) return;
    lastUpdateTime = timeElapsed;
    if (auto* hub = KVTEventsHubManager::instance())
        CleanUpEvents(hub->GetSortedListOfEventsForEventsHub());
}

void KVTEventsHubController::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    if (currentlyDisplayedElement) currentlyDisplayedElement->HandleScreenSizeChanged();
}

void KVTEventsHubController::ViewWasDismissed() {
    // This component goes with its object, so nothing may use it afterwards.
    GetWorld().Destroy(GetObject());
}

bool KVTEventsHubController::HandleBackButtonPressed() {
    // False tells the caller that the key was not used here.
    if (!currentlyDisplayedElement) return false;
    currentlyDisplayedElement->ForceClickCloseButton();
    return true;
}

const KVT::UI::KVTPresentationParams* KVTEventsHubController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTEventsHubController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

bool KVTEventsHubController::IsCovering() {
    return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
}

}  // namespace KVT::Events::UI
