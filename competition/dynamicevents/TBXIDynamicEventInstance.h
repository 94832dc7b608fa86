/*
 * Lets widgets, trackers, cards and managers work with an event without knowing its kind: they
 * read its expiration date, definition, manager and widget template from it and pass clicks and
 * screen requests to it.
 */
#pragma once
// One occurrence of a dynamic event as the rest of the system sees it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace TBX::DynamicEvent {

// Forward declarations suffice because these types appear below only as pointers, references or
// shared pointers; code that uses their members includes their headers.
class TBXDynamicEventCompletedArchiveBase;
class TBXDynamicEventDefinitionBase;
class TBXDynamicEventProgressArchiveBase;
class TBXIDynamicEventManager;
class TBXIDynamicEventWidgetTracker;

using TBXAnalyticsParameters = std::map<std::string, std::string, std::less<>>;

class TBXIDynamicEventInstance : public virtual KVT::Common::KVTISaveable {
public:
    virtual void ShowEventScreen(const std::string& argEntryLocation,
                                 std::function<void()> onComplete,
                                 std::function<void()> onEventAnimationsComplete,
                                 bool suppressSpecialTransitions) = 0;
    virtual void OnClickEventInfoButton() = 0;
    virtual void OnActiveWidgetClicked(const std::string& argLocation) = 0;
    virtual void OnFinishedWidgetClicked() = 0;
    // The resource path of the widget template for the tracker's place.
    virtual std::optional<std::string> TryGetPrefabToInstantiate(
        const TBXIDynamicEventWidgetTracker& tracker) const = 0;
    virtual bool ShouldSuppressWidget() const = 0;
    virtual void AddRoundEndAnalyticsParametersToDictionary(TBXAnalyticsParameters& parameters) = 0;
    virtual std::shared_ptr<TBXDynamicEventCompletedArchiveBase> GenerateCompletedArchive() = 0;
    virtual KVT::System::DateTime GetExpirationDate() const = 0;
    // A reference, so an instance has to have a progress archive at every call; the manager and
    // the definition below are pointers, which the widget tests for null before use.
    virtual TBXDynamicEventProgressArchiveBase& GetProgressArchive() const = 0;
    virtual TBXIDynamicEventManager* GetAssociatedManager() const = 0;
    virtual TBXDynamicEventDefinitionBase* GetEventDefinition() const = 0;
};

}  // namespace TBX::DynamicEvent
