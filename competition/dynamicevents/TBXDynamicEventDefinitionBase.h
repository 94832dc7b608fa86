#pragma once
// The data asset of one dynamic event: its id, the leagues tier needed to take
// part, its title, its screen template, the templates of its widgets by
// location and of its results banner (all templates as resource paths).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXSpecialGoalsEventCardType.h"
#include "content/localization/LocString.h"
#include "foundations/time/TimeSpan.h"

namespace TBX::DynamicEvent {

class TBXIDynamicEventManager;

class TBXDynamicEventDefinitionBase {
public:
    struct PrefabLocationPair {
        std::string locationKey;
        // Resource path of the widget template; empty when none is set.
        std::string prefabAsset;
        std::optional<std::string> GetPrefab() const;
    };

    virtual ~TBXDynamicEventDefinitionBase() = default;

    std::string eventId;
    std::int32_t minimumLeaguesTierRequirement = 1;
    KVT::Content::LocString titleText;
    std::vector<PrefabLocationPair> prefabLocationPairs;
    std::string resultsBannerControllerAsset;

    // The resource path of the event's screen template.
    virtual std::string GetScreenControllerPrefab() const = 0;
    // True when the screen template is a paged screen (opened at a page type).
    virtual bool IsScreenControllerPrefabPaged() const { return false; }
    // The class of the event's goals-screen card; empty for none.
    virtual TBXSpecialGoalsEventCardType GetSupportedEventCardType() const = 0;
    // The banner template's path; none when no path is set.
    virtual std::optional<std::string> GetResultsBannerIfSupported() const;
    virtual std::string GetTimerDisplay(KVT::System::TimeSpan timeLeft) const = 0;

    // Locked while leagues are on and the user's tier index is below the
    // requirement; never locked while leagues are off.
    bool IsEventLockedForAppUser() const;
    std::optional<std::string> GetPrefabForLocationStringIfAny(
        const std::string& locationKey) const;
    void AttachToEventManager(TBXIDynamicEventManager* manager) { eventManager = manager; }
    TBXIDynamicEventManager* GetAssociatedManager() const { return eventManager; }

private:
    TBXIDynamicEventManager* eventManager = nullptr;
};

}  // namespace TBX::DynamicEvent
