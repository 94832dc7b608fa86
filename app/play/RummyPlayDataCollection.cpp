/*
 * Decides whether this run may collect and send data. The shared collection flag is the one state
 * behind it: the constructor or Withhold clears it, and the gate that Attach installs reads it for
 * each request. While it is cleared, only the two addresses worked out in the constructor can be
 * reached.
 */
#include "app/play/RummyPlayDataCollection.h"

#include <string_view>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/notifications/KVTDesktopLocalNotifications.h"
#include "services/privacy/KVTUserDataRightsFlags.h"
#include "services/privacy/KVTUserDataRightsManager.h"
#include "services/rest/KVTNetworkAppToken.h"

namespace Rummy::App {

namespace {

std::string WithoutTrailingSlash(std::string text) {
    while (!text.empty() && text.back() == '/') text.pop_back();
    return text;
}

// Whether the address (without its query) is `base` or lies below it.
bool IsAtOrBelow(std::string_view url, std::string_view base) {
    // An unset address must let nothing through; as an empty prefix it would match a request
    // address that is empty or starts with a slash.
    if (base.empty()) return false;
    url = url.substr(0, url.find_first_of("?#"));
    if (url.substr(0, base.size()) != base) return false;
    // The next character must end a path part: with base "host/data", "host/data" and
    // "host/data/x" match, but "host/database" does not.
    return url.size() == base.size() || url[base.size()] == '/';
}

}  // namespace

RummyPlayDataCollection::RummyPlayDataCollection(
    const KVT::Platform::KVTAppConfiguration& configuration) {
    using Manager = KVT::Common::KVTUserDataRightsManager;
    using Token = KVT::Common::KVTNetworkAppToken;
    dataRightsBase_ =
        WithoutTrailingSlash(configuration.GetString(Manager::BASE_URL_SETTING).value_or(""));
    const std::string identity =
        WithoutTrailingSlash(configuration.GetString(Token::BASE_URL_SETTING).value_or(""));
    std::string token = configuration.GetString(Token::TOKEN_REQUEST_SETTING).value_or("");
    while (!token.empty() && token.front() == '/') token.erase(0, 1);
    // "host/" and "/token" join to "host/token". If either half is missing the address stays
    // empty, and so matches no request.
    if (!identity.empty() && !token.empty())
        tokenRequest_ = WithoutTrailingSlash(identity + "/" + token);
    if (Manager::HasKeptRequest()) {
        KVT::Common::KVTLogger::Log(
            "Data collection: a withdrawal or deletion waits for the data-rights service; "
            "nothing is collected or sent this run");
        flags_.SetCollectionAllowed(false);
    }
}

void RummyPlayDataCollection::Withhold() {
    // Before Attach there are no notifications to refuse; Attach makes up for it by checking the
    // flag itself.
    flags_.SetCollectionAllowed(false);
    if (notifications_) notifications_->SetAllowed(false);
}

void RummyPlayDataCollection::ReadSharingOptOut() {
    flags_.SetSharingOptedOut(KVT::Common::KVTUserDataRightsFlags::CCPA_HasUserOptedOut());
}

void RummyPlayDataCollection::Attach(Engine::Net::HttpClient& http,
                                     KVT::Platform::KVTDesktopLocalNotifications& device) {
    notifications_ = &device;
    if (withheld()) device.SetAllowed(false);
    // The gate keeps a pointer to this object, which must outlive the client's use of it.
    http.SetSendGate([this](const Engine::Net::HttpRequest& r) { return CheckRequest(r); });
}

std::string RummyPlayDataCollection::CheckRequest(const Engine::Net::HttpRequest& request) const {
    if (!withheld() || IsAtOrBelow(request.url, dataRightsBase_) ||
        IsAtOrBelow(request.url, tokenRequest_))
        return {};
    return "nothing is sent while a withdrawal or deletion waits for the data-rights service";
}

}  // namespace Rummy::App
