#pragma once
// What the events map asks of the app and of the event kinds around it;
// each may be left empty (a query then answers no, an action does nothing).
// The event kinds that own a map fill in their own questions.
#include <cstdint>
#include <functional>
#include <string>

#include "events/map/KVTEventsHubSagaMapNodeKinds.h"
#include "foundations/time/DateTime.h"

namespace KVT::Events {

class KVTEventsHubSagaMapNodeButtonBase;

struct KVTEventsHubSagaMapServices {
    std::function<void()> disableInput;
    std::function<void()> enableInput;
    std::function<void(const char*)> playAudioHook;
    std::function<bool()> rewardedVideosEnabled;
    std::function<void()> activateRewardedAds;
    // The frame-rate limiter keeps full speed while a registered test holds;
    // left empty, the game manager's limiter is asked.
    std::function<void(const void* owner, std::function<bool()>)> registerFrameRatePredicate;
    std::function<void(const void* owner)> removeFrameRatePredicate;
    std::function<System::DateTime()> now;
    // The holiday event runs and its highest unlocked level is a challenge.
    std::function<bool()> holidayChallengeLevelReached;
    // The souvenir event runs and its map is the one shown.
    std::function<bool()> souvenirMapActive;
    // The souvenir event's highest unlocked level, 0 without the event.
    std::function<std::int32_t()> souvenirHighestUnlockedLevel;
    // The souvenir manager counts a node of this type, showing this button
    // for this level, as a shop already achieved.
    std::function<bool(KVTEventsHubSagaMapNodeType, const KVTEventsHubSagaMapNodeButtonBase*,
                       std::int32_t level)>
        souvenirShopAchieved;
    // The active event's marker sprite of the map's kind, empty for none.
    std::function<std::string()> markerThemeSprite;

    void Play(const char* hook) const {
        if (playAudioHook && hook) playAudioHook(hook);
    }
    bool Ask(const std::function<bool()>& query) const { return query && query(); }
};

}  // namespace KVT::Events
