#pragma once
// Deep-link routing as the game manager hands it links: the handlers that
// registered for a link name, the links and notification data that arrive,
// and the moment the first update has finished (links waiting for that
// context are then offered). The manager registers as its instance.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTILinkHandler;

class KVTLinkManager : public KVTSingletonBehaviour<KVTLinkManager> {
public:
    using NotificationData = std::map<std::string, std::string, std::less<>>;

    enum class LinkType : std::int32_t { DeepLink = 0, Notification = 1, Internal = 2 };
    // The moments at which a waiting link is offered to its handler (flags).
    enum HandlingContext : std::uint32_t {
        InterruptStartupPrompts = 2,
        AfterStartupPrompts = 4,
        ViewDismissed = 8,
        LinkReceived = 16,
        DoFirstUpdateFinished = 32,
    };
    enum class LinkUsageLimit : std::int32_t { Unlimited = 0, OncePerSession = 1 };
    enum class LinkStatus : std::int32_t { Wait = 0, Handle = 1, Cancel = 2 };
    // How the app was opened, for the analytics of the links it handles.
    enum class OpenType : std::int32_t { None = 0, InstallReferrer = 6 };

    // A link waiting for its handler: the name it was registered for, its
    // query (keys in lower case), and whether it came deferred (through the
    // install referrer or attribution rather than a direct open).
    struct PendingLink {
        LinkType linkType = LinkType::DeepLink;
        std::string handledKey;
        std::map<std::string, std::string, std::less<>> queryParameters;
        bool isDeferred = false;
        std::uint32_t contexts = 0;
    };

    virtual void ReceivedNotification(const NotificationData& data) = 0;
    // A handler for the links named `linkName`, offered them in `contexts`.
    virtual void RegisterLinkHandler(KVTILinkHandler& handler, LinkType type,
                                     std::string_view linkName, std::uint32_t contexts,
                                     LinkUsageLimit usageLimit) = 0;
    // A handler that goes away: its registrations go with it.
    virtual void UnregisterLinkHandler(KVTILinkHandler& handler) { (void)handler; }
    // The links waiting for the end of the first update are offered now.
    virtual void OnFirstUpdateFinished() = 0;
    // A view went this frame: the links that wait for that are offered.
    virtual void OnViewDismissed() {}
    // A link that arrived as a deep link (a URL, or an install referrer's text).
    virtual void OnDeepLinkReceived(const std::string& url) = 0;

    OpenType currentDeeplinkOpenType = OpenType::None;

protected:
    KVTLinkManager() = default;
};

}  // namespace KVT::Common
