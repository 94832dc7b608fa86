#pragma once
// The card game's notification service: the framework's channels, then the
// seasons, special-opponents and dynamic-events channels when their
// features are there when the service is built.
#include <functional>

#include "services/notifications/KVTAndroidNotificationService.h"

namespace TBX::Notifications {

class TBXAndroidNotificationService : public KVT::Common::KVTAndroidNotificationService {
public:
    using KVTAndroidNotificationService::KVTAndroidNotificationService;

    virtual std::string SeasonsChannelName() const { return "<AppName> Seasons"; }
    virtual std::string SeasonsChannelDescription() const { return "Seasons reminder"; }
    virtual bool SeasonsNotificationSupported() const { return true; }
    // True only when the leagues' special-opponent manager supports
    // notifications; the card game's one does not.
    virtual bool SpecialOpponentsNotificationSupported() const { return false; }
    virtual std::string SpecialOpponentsChannelName() const { return "Special Opponents"; }
    virtual std::string SpecialOpponentsChannelDescription() const {
        return "Special Opponents reminder";
    }
    virtual std::string DynamicEventsChannelName() const { return "Game Events"; }
    virtual std::string DynamicEventsChannelDescription() const { return "Game Events reminder"; }
    void CreateNotificationChannels() override;

    // Whether the dynamic-event collection manager is in the scene (the app
    // tells; none by default).
    std::function<bool()> dynamicEventCollectionPresent;
};

}  // namespace TBX::Notifications
