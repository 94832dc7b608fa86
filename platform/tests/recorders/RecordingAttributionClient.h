/*
 * Writes the setup, start and stop calls as text into one list, in call order, and keeps sent
 * events apart with their values. The order between an event and the other calls is therefore not
 * recorded.
 */
#pragma once
// An attribution client that records every call and sends nothing, for tests.
#include <map>
#include <string>
#include <vector>

#include "platform/analytics/KVTIAttributionClient.h"

namespace KVT::Platform {

class RecordingAttributionClient : public KVTIAttributionClient {
public:
    void InitSDK(std::string_view devKey, std::string_view appId,
                 KVTIAttributionListener* l) override {
        calls.push_back("InitSDK " + std::string(devKey) + " " + std::string(appId));
        // Not owned and not called here; it has to stay alive for as long as the test uses it.
        listener = l;
    }
    void SetOneLinkCustomDomains(const std::vector<std::string>&) override {
        // Only the fact of the call is kept, not the domains.
        calls.push_back("SetOneLinkCustomDomains");
    }
    void SetMinTimeBetweenSessions(int seconds) override {
        calls.push_back("SetMinTimeBetweenSessions " + std::to_string(seconds));
    }
    void SetSharingFilterForPartners(const std::vector<std::string>& partners) override {
        // Writes the first partner only: {"a", "b"} gives "SetSharingFilterForPartners a", and an
        // empty list leaves just the name and a space.
        calls.push_back("SetSharingFilterForPartners " + (partners.empty() ? "" : partners[0]));
    }
    void SetCustomerUserId(std::string_view id) override {
        calls.push_back("SetCustomerUserId " + std::string(id));
    }
    void StartSDK() override { calls.push_back("StartSDK"); }
    void StopSDK() override { calls.push_back("StopSDK"); }
    void SendEvent(std::string_view name,
                   const std::map<std::string, std::string, std::less<>>& values) override {
        events.emplace_back(std::string(name), values);
    }
    std::string GetAppsFlyerId() override { return "af-id"; }

    KVTIAttributionListener* listener = nullptr;
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, std::map<std::string, std::string, std::less<>>>> events;
};

}  // namespace KVT::Platform
