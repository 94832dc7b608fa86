#pragma once
// Chooses the ad-control client: the Android library's client where the
// Android call bridge is installed, the desktop stand-in where the app set
// one up (on a desktop, in place of the inactive client), else the inactive
// client.
// Any platform but Android gets the inactive client. A client that fails to
// start is logged once and replaced by the inactive client.
#include <functional>
#include <memory>
#include <string>

#include "services/adcontrol/AdControlEventArgs.h"
#include "services/adcontrol/IAdControl2Client.h"
#include "services/adcontrol/IAdControl2Listener.h"

namespace Quorvant::Engine::AdControl2 {

class AdControl2ClientFactory {
public:
    using ClientMaker = std::function<std::unique_ptr<IAdControl2Client>(
        IAdControl2Listener* listener, const std::string& paramsName)>;

    static std::unique_ptr<IAdControl2Client> getAdControl2Client(IAdControl2Listener* listener,
                                                                  const std::string& paramsName,
                                                                  AdControlPlatforms platform,
                                                                  bool test, bool consent,
                                                                  bool gdpr);
    // The desktop's client maker (none: the inactive client).
    static void SetDesktopClientMaker(ClientMaker maker);
    // The desktop library's cross-app id (none: the empty id).
    static void SetDesktopQVXGlobalID(std::function<std::string()> source);
    // The library-wide calls that need no client: through the Android bridge
    // when there is one, else the desktop's id and nothing.
    static std::string GetQVXGlobalID();
    static void SetUASource(const std::string& source);
};

}  // namespace Quorvant::Engine::AdControl2
