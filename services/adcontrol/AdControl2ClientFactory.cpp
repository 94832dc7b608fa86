/*
 * Picks the object that will carry out ad calls, and answers the few library calls that work
 * without one. The Android bridge comes first, then whatever the desktop registered, and the
 * inactive client closes each remaining path, so a caller gets a client back even when starting
 * one throws a standard exception. The desktop hooks are process-wide and are read at each call,
 * so they have to be set before the call that should use them.
 */
#include "services/adcontrol/AdControl2ClientFactory.h"

#include <exception>
#include <utility>

#include "foundations/logging/KVTLogger.h"
#include "platform/android/KVTIAndroidCallBridge.h"
#include "services/adcontrol/AndroidAdControl2Client.h"
#include "services/adcontrol/InactiveClient.h"

namespace Quorvant::Engine::AdControl2 {

namespace {
// Being local to the function, the maker is built on first use, so it can be set even during
// another file's static initialisation.
AdControl2ClientFactory::ClientMaker& DesktopMaker() {
    static AdControl2ClientFactory::ClientMaker maker;
    return maker;
}
// Stays true for the rest of the process, so later start failures are silent.
bool& FailureLogged() {
    static bool logged = false;
    return logged;
}
}  // namespace

// Affects only clients made afterwards; an empty function removes the maker.
void AdControl2ClientFactory::SetDesktopClientMaker(ClientMaker maker) {
    DesktopMaker() = std::move(maker);
}

std::unique_ptr<IAdControl2Client> AdControl2ClientFactory::getAdControl2Client(
    IAdControl2Listener* listener, const std::string& paramsName, AdControlPlatforms platform,
    bool test, bool consent, bool gdpr) {
    if (platform != AdControlPlatforms::Android) return std::make_unique<InactiveClient>(listener);
    auto* bridge = KVT::Platform::Android::KVTIAndroidCallBridge::Instance();
    if (!bridge && !DesktopMaker()) return std::make_unique<InactiveClient>(listener);
    try {
        // With a bridge present the desktop maker is not tried, not even after the Android client
        // throws.
        if (bridge)
            return std::make_unique<AndroidAdControl2Client>(*bridge, listener, paramsName, test,
                                                             consent, gdpr);
        // A maker may return null to decline; control then falls through to the inactive client
        // with nothing logged.
        if (auto client = DesktopMaker()(listener, paramsName)) return client;
    } catch (const std::exception& e) {
        // A client that cannot start would fail again on every try: say it
        // once and run without ads.
        if (!std::exchange(FailureLogged(), true))
            KVT::Common::KVTLogger::LogError(std::string("The ad client could not start: ") +
                                             e.what());
    }
    return std::make_unique<InactiveClient>(listener);
}

// A failing library call answers as no id: the ad manager retries.
namespace {
std::function<std::string()>& DesktopQVXGlobalID() {
    static std::function<std::string()> source;
    return source;
}
}  // namespace

void AdControl2ClientFactory::SetDesktopQVXGlobalID(std::function<std::string()> source) {
    DesktopQVXGlobalID() = std::move(source);
}

std::string AdControl2ClientFactory::GetQVXGlobalID() {
    auto* bridge = KVT::Platform::Android::KVTIAndroidCallBridge::Instance();
    if (!bridge) return DesktopQVXGlobalID() ? DesktopQVXGlobalID()() : std::string();
    try {
        return AndroidAdControl2Client::getQVXGlobalID(*bridge);
    } catch (const std::exception& e) {
        KVT::Common::KVTLogger::LogException(e);
        return {};
    }
}

void AdControl2ClientFactory::SetUASource(const std::string& source) {
    auto* bridge = KVT::Platform::Android::KVTIAndroidCallBridge::Instance();
    // Without a bridge the source is dropped, not kept for later.
    if (!bridge) return;
    try {
        AndroidAdControl2Client::setUASource(*bridge, source);
    } catch (const std::exception& e) {
        KVT::Common::KVTLogger::LogException(e);
    }
}

}  // namespace Quorvant::Engine::AdControl2
