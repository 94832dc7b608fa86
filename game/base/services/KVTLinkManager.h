#pragma once
// The one router of incoming links to the features that want them. A feature
// registers a handler under a link name (a parameter key); every received
// link is a set of text parameters, and for each registered name among its
// keys one pending link is queued for that name's handler. Pending links wait
// for a moment (a handling context) their handler accepts; the handler then
// handles, keeps or drops each one. Links only select registered handlers and
// carry text values: nothing here opens a path or runs a command.
//
// Registrations are kept in a process-wide table, so a feature may register
// before the manager exists. Main thread only.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Timer {
class KVTFrameTimer;
}

namespace KVT::Common {

class KVTILinkHandler;

class KVTLinkManager : public KVTSingletonBehaviour<KVTLinkManager> {
public:
    // A link's parameters: keys in lower case, values as text.
    using Parameters = std::map<std::string, std::string, std::less<>>;
    using NotificationData = Parameters;

    enum class LinkType : std::int32_t { DeepLink = 0, Notification = 1, Internal = 2 };
    // The moments at which a waiting link is offered to its handler (flags).
    enum HandlingContext : std::uint32_t {
        BeforeDoFirstUpdate = 1,
        InterruptStartupPrompts = 2,
        AfterStartupPrompts = 4,
        ViewDismissed = 8,
        LinkReceived = 16,
        DoFirstUpdateFinished = 32,
    };
    enum class LinkUsageLimit : std::int32_t { Unlimited = 0, OncePerSession = 1 };
    enum class LinkStatus : std::int32_t { Wait = 0, Handle = 1, Cancel = 2 };
    // Where the next deep link came from, reported with it.
    enum class DeeplinkOpenType : std::int32_t {
        None = 0,
        Application = 1,
        AppsFlyer_Deferred_GCD = 2,
        AppsFlyer_Deferred_UDL = 3,
        AppsFlyer_Direct = 4,
        GoogleAd = 5,
        InstallReferrer = 6,
    };
    static const char* OpenTypeName(DeeplinkOpenType type);

    static constexpr const char* LINK_SOURCE_KEY = "source";
    static constexpr const char* UA_SOURCE_KEY = "pid";
    static constexpr const char* UA_SOURCE_KEY_ANDROID = "media_source";
    static constexpr const char* UA_CAMPAIGN_KEY = "c";
    static constexpr const char* LAUNCH_URL_KEY = "link";
    static constexpr const char* GAME_OBJECT_NAME = "LinkManager";

    // One registration: the handler, the kind of link, its name, the moments
    // it is offered in and whether it is handled once a run.
    struct LinkConfig {
        KVTILinkHandler* linkHandler = nullptr;
        LinkType type = LinkType::DeepLink;
        std::string handledLink;
        std::uint32_t handledContexts = 0;
        LinkUsageLimit usageLimit = LinkUsageLimit::Unlimited;
        // The handler's name in log lines.
        std::string handlerName;
    };

    // A link waiting for its handler.
    struct PendingLink {
        LinkType linkType = LinkType::DeepLink;
        std::string handledKey;
        Parameters queryParameters;
        DeeplinkOpenType deeplinkOpenType = DeeplinkOpenType::None;
        std::uint32_t contexts = 0;
        LinkUsageLimit usageLimit = LinkUsageLimit::Unlimited;
        KVTILinkHandler* handler = nullptr;
        LinkConfig linkConfig;

        // The text under the handled key; none when the key is missing.
        std::optional<std::string> handledValue() const { return GetParameter(handledKey); }
        std::optional<std::string> GetParameter(std::string_view key) const;
        const Parameters& GetQueryParameters() const { return queryParameters; }
        // Reached through attribution or the install referrer rather than opened directly.
        bool isDeferredLink() const;
        // Equal when the handled key and its value are (the rest plays no part).
        bool operator==(const PendingLink& other) const {
            return handledKey == other.handledKey && handledValue() == other.handledValue();
        }
    };

    explicit KVTLinkManager(std::vector<LinkConfig> argLinkHandlers = {});
    ~KVTLinkManager() override;

    // Registers the handler for the link name (lower-cased). A name already
    // registered logs an error, keeps the first registration and returns false.
    static bool RegisterLinkHandler(KVTILinkHandler& argHandler, LinkType argLinkType,
                                    std::string_view argHandledLink,
                                    std::uint32_t argHandledContexts, LinkUsageLimit argUsageLimit,
                                    std::string_view argHandlerName = {});
    static bool RegisterLinkHandler(LinkConfig argHandlerConfig);
    // A handler that goes away: its registrations and its waiting links go with it.
    static void UnregisterLinkHandler(KVTILinkHandler& argHandler);
    static const std::map<std::string, LinkConfig, std::less<>>& Registrations();
    // The checks a scene's registration should pass; logs the first failure.
    static bool ValidateLinkConfig(const LinkConfig& argConfig);

    // A URL (or an install referrer's text): its query, plus the whole text under "link".
    bool OnDeepLinkReceived(const std::string& launchUrl);
    bool OnDeepLinkReceived(const Parameters& queryParameters);
    bool OnDeferredDeepLinkReceived(const std::string& launchUrl);
    void SetDeeplinkOpenType(DeeplinkOpenType argOpenType) {
        currentDeeplinkOpenType = argOpenType;
    }
    bool OnNotificationReceived(const Parameters& queryParameters);
    bool TriggerInternalLink(const std::string& argLinkHandler, const std::string& argHandlerValue,
                             const Parameters* argParameters = nullptr);

    // One handling pass for the moment; true when a link was handled.
    virtual bool AttemptHandleLink(HandlingContext context);
    void OnFirstUpdateFinished();
    virtual void OnViewDismissed();
    // Schedules the pass that follows the arrival of a link.
    virtual void OnLinkReady();
    bool IsLinkPending(std::string_view link, std::string_view linkParams) const;

    static Parameters ParseUrlQueryString(std::string_view url);
    static Parameters GetCaseInsensitiveDictionary(const Parameters& parameters);

    const std::deque<PendingLink>& pendingLinks() const { return pendingLinks_; }
    bool hasFirstUpdateFinished() const { return hasFirstUpdateFinished_; }

    DeeplinkOpenType currentDeeplinkOpenType = DeeplinkOpenType::None;

private:
    bool ProcessDeepLinkData(const Parameters& queryParameters);
    bool TryAddPendingLink(PendingLink link);
    bool AppendLinks(LinkType type, const Parameters& parameters);
    static PendingLink MakeLink(const LinkConfig& config, LinkType type, const Parameters& params,
                                DeeplinkOpenType openType);

    // A deque: a handler holds a reference to its link while links are appended.
    std::deque<PendingLink> pendingLinks_;
    std::set<std::pair<std::string, std::optional<std::string>>> processedLinks;
    std::vector<std::size_t> pendingLinksToRemove;
    bool hasFirstUpdateFinished_ = false;
    bool handlingLink = false;
    std::shared_ptr<Timer::KVTFrameTimer> linkReceivedTimer;
};

}  // namespace KVT::Common
