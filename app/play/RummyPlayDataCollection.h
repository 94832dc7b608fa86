#pragma once
// A wiring step of a run: whether it may collect and send anything. The
// desktop clients of the outside services share its privacy flags; the HTTP
// client asks its gate before each request. A withdrawal or deletion that
// waits for the data-rights service withholds collection from the moment it
// is confirmed and at every start while it waits: the clients write nothing,
// no come-back reminder is allowed, and no request leaves but those to the
// data-rights service and the identity service's token request that signs
// them. The California opt-out reaches the clients at the main scene's load
// (after the privacy designation is known), before their first event.
#include <string>

#include "platform/analytics/KVTDesktopPrivacyFlags.h"

namespace Engine::Net {
class HttpClient;
struct HttpRequest;
}  // namespace Engine::Net
namespace KVT::Platform {
class KVTAppConfiguration;
class KVTDesktopLocalNotifications;
}  // namespace KVT::Platform

namespace Rummy::App {

class RummyPlayDataCollection {
public:
    // Withheld from the start when a request waits.
    explicit RummyPlayDataCollection(const KVT::Platform::KVTAppConfiguration& configuration);
    RummyPlayDataCollection(const RummyPlayDataCollection&) = delete;
    RummyPlayDataCollection& operator=(const RummyPlayDataCollection&) = delete;

    KVT::Platform::KVTDesktopPrivacyFlags& flags() { return flags_; }
    bool withheld() const { return !flags_.collectionAllowed(); }
    // Stops collection and sending for the rest of the run.
    void Withhold();
    // Reads the California opt-out into the flags.
    void ReadSharingOptOut();
    // Gates the client's requests and, while withheld, refuses the
    // notifications' permission.
    void Attach(Engine::Net::HttpClient& http, KVT::Platform::KVTDesktopLocalNotifications& device);

    // Empty when the request may leave, else why not.
    std::string CheckRequest(const Engine::Net::HttpRequest& request) const;

private:
    KVT::Platform::KVTDesktopPrivacyFlags flags_;
    // The addresses a withheld run still reaches (each without a trailing
    // slash; empty when unset).
    std::string dataRightsBase_, tokenRequest_;
    KVT::Platform::KVTDesktopLocalNotifications* notifications_ = nullptr;
};

}  // namespace Rummy::App
