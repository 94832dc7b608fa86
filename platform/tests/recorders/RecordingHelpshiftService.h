/*
 * Turns each service call into one entry of a single list, so a test can check the order across
 * different operations, or compare the names alone through Names.
 */
#pragma once
// A helpdesk service for tests: records every call in order ("Install",
// "ShowFAQs", ...) with its metadata; the test delivers the events.
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/KVTIHelpshiftService.h"

namespace KVT::Platform {

class RecordingHelpshiftService : public KVTIHelpshiftService {
public:
    struct Call {
        std::string name;
        // Holds the id, "appId domainName", "server" or "local", or "set" or "none", by call;
        // empty when the call has only a configuration.
        std::string argument;
        // JSON null for the calls that take no configuration.
        nlohmann::json configuration;
    };
    void Install(const std::string& appId, const std::string& domainName,
                 const nlohmann::json& configuration) override {
        calls.push_back({"Install", appId + " " + domainName, configuration});
    }
    void SetHelpshiftEventsListener(KVTIHelpshiftEventsListener* l) override {
        // Not owned, and replaced by each call; null clears it, so a test checks it before
        // delivering an event.
        listener = l;
        calls.push_back({"SetHelpshiftEventsListener", l ? "set" : "none", {}});
    }
    void ShowFAQs(const nlohmann::json& c) override { calls.push_back({"ShowFAQs", "", c}); }
    void ShowFAQSection(std::string_view id, const nlohmann::json& c) override {
        calls.push_back({"ShowFAQSection", std::string(id), c});
    }
    void ShowSingleFAQ(std::string_view id, const nlohmann::json& c) override {
        calls.push_back({"ShowSingleFAQ", std::string(id), c});
    }
    void ShowConversation(const nlohmann::json& c) override {
        calls.push_back({"ShowConversation", "", c});
    }
    void RequestUnreadMessageCount(bool fromServer) override {
        calls.push_back({"RequestUnreadMessageCount", fromServer ? "server" : "local", {}});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (const auto& c : calls) n.push_back(c.name);
        return n;
    }

    std::vector<Call> calls;
    KVTIHelpshiftEventsListener* listener = nullptr;
};

}  // namespace KVT::Platform
