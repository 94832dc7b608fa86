#pragma once
// What the garden's popups share: the UI manager the events hub shows its
// screens on, the events button, the kind's sounds by name and one-shot
// countdowns that do nothing once their owner is gone.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Handle.h"

namespace Engine {
class Object;
namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenEventsManager;

namespace PopupSupport {

KVTRoyalGardenEventsManager* Manager();
// The kind exists and has an active event.
bool HasActiveEvent();
// The UI manager of the events hub; none without a hub.
KVT::UI::KVTUIManagerBaseCore* UIManager();
void PlaySound(std::string_view hook);
// The events hub is available, has its button and wants it shown.
bool HubShowsEventsButton();
// The root rect of the hub's events button, and whether it is shown.
Engine::UI::RectTransform* EventsButtonRect(bool& visible);
void SetEventsButtonVisible(bool visible);
void BringEventsButtonToFront();
void SendEventsButtonToBack();
void SetBadgeNumberOffset(int offset);

// Runs action after the seconds (real time) through the timer manager, at
// once without one; the timer is kept in slot (a running one is replaced).
void StartCountdown(std::shared_ptr<Timer::KVTCountdownTimer>& slot, float seconds,
                    std::function<void()> action);
void StopCountdown(std::shared_ptr<Timer::KVTCountdownTimer>& slot);

}  // namespace PopupSupport
}  // namespace KVT::Events::RoyalGarden
