#pragma once
// Deep-link routing as the game manager hands it links: the data of a local
// notification that opened the app. The manager registers as its instance.
#include <map>
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTLinkManager : public KVTSingletonBehaviour<KVTLinkManager> {
public:
    using NotificationData = std::map<std::string, std::string, std::less<>>;
    virtual void ReceivedNotification(const NotificationData& data) = 0;

protected:
    KVTLinkManager() = default;
};

}  // namespace KVT::Common
