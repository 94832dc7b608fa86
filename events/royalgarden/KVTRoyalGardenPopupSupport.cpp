/*
 * Gives the garden's popups short calls into the events hub, the garden's events manager and the
 * timer manager. The singletons are looked up anew on each call and nothing is cached, so a popup
 * may outlive them. The countdown functions keep their state in a slot owned by the caller, who
 * ends a pending one with StopCountdown.
 */
#include "events/royalgarden/KVTRoyalGardenPopupSupport.h"

#include <utility>

#include "engine/ui/RectTransform.h"
#include "events/hub/KVTEventsHubManager.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"

namespace KVT::Events::RoyalGarden::PopupSupport {

namespace {

KVTEventsHubManager* Hub() {
    return KVTEventsHubManager::instance();
}

}  // namespace

KVTRoyalGardenEventsManager* Manager() {
    return KVTRoyalGardenEventsManager::instance();
}

bool HasActiveEvent() {
    auto* m = Manager();
    return m && m->activeEvent();
}

KVT::UI::KVTUIManagerBaseCore* UIManager() {
    auto* hub = Hub();
    return hub ? hub->services.kvtUIManager : nullptr;
}

void PlaySound(std::string_view hook) {
    if (auto* m = Manager()) m->gardenServices.PlaySound(hook);
}

bool HubShowsEventsButton() {
    auto* hub = Hub();
    return KVTEventsHubManager::IsFeatureAvailable() && hub->eventsPlayfieldButton() &&
           hub->ShouldShowPlayfieldButton();
}

Engine::UI::RectTransform* EventsButtonRect(bool& visible) {
    // Set first so that the caller reads false when there is no hub.
    visible = false;
    auto* hub = Hub();
    return hub ? hub->GetPlayfieldButtonRectTransform(visible) : nullptr;
}

void SetEventsButtonVisible(bool visible) {
    if (auto* hub = Hub()) hub->SetPlayfieldButtonVisible(visible);
}

void BringEventsButtonToFront() {
    if (auto* hub = Hub()) hub->BringEventsPlayfieldButtonToFront();
}

void SendEventsButtonToBack() {
    if (auto* hub = Hub()) hub->SendEventsPlayfieldButtonToBack();
}

void SetBadgeNumberOffset(int offset) {
    if (auto* m = Manager()) m->SetBadgeNumberOffset(offset);
}

void StartCountdown(std::shared_ptr<Timer::KVTCountdownTimer>& slot, float seconds,
                    std::function<void()> action) {
    // The old countdown ends even when no new one can be started, so one slot never has two
    // pending actions.
    StopCountdown(slot);
    auto* timers = Timer::KVTTimerManager::instance();
    if (!timers) {
        // Here the action runs before StartCountdown returns and the slot stays empty, so callers
        // must have their state ready beforehand.
        if (action) action();
        return;
    }
    slot = std::make_shared<Timer::KVTCountdownTimer>(
        seconds, [action = std::move(action)](Timer::KVTTimerBase&) {
            if (action) action();
        });
    timers->StartTimer(slot);
}

// Stops the timer before letting go of it, since dropping this pointer need not end a timer
// referred to elsewhere. An empty slot is fine.
void StopCountdown(std::shared_ptr<Timer::KVTCountdownTimer>& slot) {
    if (slot) slot->Stop();
    slot.reset();
}

}  // namespace KVT::Events::RoyalGarden::PopupSupport
