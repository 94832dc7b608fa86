#pragma once
// The helpdesk service (FAQs, FAQ sections and single FAQs, a conversation
// with support, the count of unread replies) as the helpdesk provider drives
// it. Configuration and metadata are JSON objects; the service answers
// through events to its one listener, from any thread.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace KVT::Platform {

class KVTIHelpshiftEventsListener {
public:
    virtual ~KVTIHelpshiftEventsListener() = default;
    // "receivedUnreadMessageCount" ({"count": n}), "conversationStart",
    // "helpshiftSessionStarted", "helpshiftSessionEnded", others.
    virtual void HandleHelpshiftEvent(const std::string& eventName,
                                      const nlohmann::json& eventData) = 0;
    virtual void AuthenticationFailedForUser(const std::string& reason) = 0;
};

class KVTIHelpshiftService {
public:
    virtual ~KVTIHelpshiftService() = default;
    virtual void Install(const std::string& appId, const std::string& domainName,
                         const nlohmann::json& configuration) = 0;
    // Null stops the events.
    virtual void SetHelpshiftEventsListener(KVTIHelpshiftEventsListener* listener) = 0;
    virtual void ShowFAQs(const nlohmann::json& configuration) = 0;
    virtual void ShowFAQSection(std::string_view sectionId,
                                const nlohmann::json& configuration) = 0;
    virtual void ShowSingleFAQ(std::string_view publishId, const nlohmann::json& configuration) = 0;
    virtual void ShowConversation(const nlohmann::json& configuration) = 0;
    virtual void RequestUnreadMessageCount(bool shouldFetchFromServer) = 0;
    // The Android API level the service answers as, for a machine that
    // reports none of its own (0: it answers for none).
    virtual int DeviceApiLevel() const { return 0; }

    // The service of this run; none until one is installed.
    static KVTIHelpshiftService* Instance();
    static void SetInstance(KVTIHelpshiftService* service);
};

}  // namespace KVT::Platform
