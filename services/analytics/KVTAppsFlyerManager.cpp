/*
 * Carries the attribution client from a possibly delayed start to sending events, and turns what
 * it reports back into deep links. Initialize leads to InitSDK directly or through the countdown
 * in Update, and InitSDK settles the customer id before StartSDK. Events logged earlier wait in a
 * queue that StartSDK flushes. Conversion data and unified deep links arrive as separate callbacks
 * in no fixed order, so they coordinate through udlOutcome_ and gcdAlreadyProcessed_ before
 * meeting in ProcessDeepLink.
 */
#include "services/analytics/KVTAppsFlyerManager.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTLinkManager.h"
#include "services/analytics/KVTAnalyticsManager.h"

namespace KVT::Analytics {

using Common::KVTLogger;

KVTAppsFlyerManager::~KVTAppsFlyerManager() {
    // Clears the shared slot only if this object still holds it, so a newer registration survives.
    if (KVTIAttributionDataControl::Instance() == this)
        KVTIAttributionDataControl::SetInstance(nullptr);
}

bool KVTAppsFlyerManager::AttributionBitEnabled() const {
    auto* analytics = KVTAnalyticsManager::instance();
    // Without an analytics manager the bit reads as off, which also blocks sending.
    return analytics != nullptr && analytics->IsServiceEnabled(AnalyticsServices::AppsFlyer);
}

void KVTAppsFlyerManager::Initialize() {
    // The flag is set before the delay is decided, so a second call neither restarts the countdown
    // nor initializes the client twice.
    if (hasInitStarted_) return;
    hasInitStarted_ = true;
    auto* analytics = KVTAnalyticsManager::instance();
    const bool qvidSent = analytics != nullptr && analytics->appsFlyerQVIDEventSent;
    // A delay of zero or less skips the countdown and initializes within this call.
    if (!qvidSent && appsFlyerSDKStartDelay > 0.0f) {
        startTimer_ = appsFlyerSDKStartDelay;
        return;
    }
    InitSDK();
}

void KVTAppsFlyerManager::Update(float deltaSeconds) {
    if (!startTimer_) return;
    *startTimer_ -= deltaSeconds;
    if (*startTimer_ > 0.0f) return;
    // Clearing the timer first makes the countdown fire once. The attribution bit is read now
    // rather than when the delay began, so switching it off meanwhile cancels the start.
    startTimer_.reset();
    if (AttributionBitEnabled()) InitSDK();
}

void KVTAppsFlyerManager::InitSDK() {
    // Without a client nothing is marked initialized, so GetAppsFlyerId keeps returning empty
    // text.
    if (client_ == nullptr) return;
    client_->InitSDK(devKey, appStoreId, this);
    // Domains, session spacing and the sharing filter are applied after the client's InitSDK and
    // before StartSDK, so they are in place when it starts.
    if (!oneLinkBrandDomains.empty()) client_->SetOneLinkCustomDomains(oneLinkBrandDomains);
    client_->SetMinTimeBetweenSessions(minTimeBetweenSessions);
    const bool optedOut = ccpaHasUserOptedOut && ccpaHasUserOptedOut();
    client_->SetSharingFilterForPartners({optedOut ? "all" : ""});
    const std::string id = crossAppUserId ? crossAppUserId() : std::string();
    // With ads on and no id yet, the start waits for the ad library to supply one; if no callback
    // hook is set, it does not happen here. With ads off, an empty id does not hold up the start.
    if (adsEnabled && adsEnabled() && id.empty()) {
        if (onCrossAppUserIdCached)
            onCrossAppUserIdCached([this, alive = std::weak_ptr<int>(alive_)](std::string cached) {
                // The callback may arrive after this manager is gone. The weak pointer expires
                // with alive_, so the captured this is not touched then.
                if (!alive.expired()) SetCustomerIdAndStartSDK(cached);
            });
    } else {
        SetAppsFlyerCustomerUserId(id);
        StartSDK();
    }
    isInitialized_ = true;
}

void KVTAppsFlyerManager::SetAppsFlyerCustomerUserId(std::string_view id) {
    // Set even for an empty id: it records that the question is settled, and CanSend requires it.
    // Returning before this line would leave events queued for good when ads are off and no id
    // exists.
    isUserIdSet_ = true;
    if (id.empty()) return;
    if (client_ != nullptr) client_->SetCustomerUserId(id);
    if (auto* analytics = KVTAnalyticsManager::instance())
        analytics->LogAppsFlyerOneTimeEventForQVID();
}

void KVTAppsFlyerManager::SetCustomerIdAndStartSDK(std::string_view id) {
    SetAppsFlyerCustomerUserId(id);
    StartSDK();
}

void KVTAppsFlyerManager::StartSDK() {
    if (client_ != nullptr) client_->StartSDK();
    isStarted_ = true;
    isStopped_ = false;
    // Runs after isStarted_ is set, because CanSend would otherwise refuse and the queue would
    // stay full.
    SendQueuedEvents();
}

void KVTAppsFlyerManager::StopSDK() {
    // Dropping the countdown keeps Update from starting the client after a stop. Queued events are
    // kept, and later ones join them while isStarted_ is false.
    startTimer_.reset();
    if (client_ != nullptr) client_->StopSDK();
    isStarted_ = false;
    isStopped_ = true;
}

bool KVTAppsFlyerManager::CanSend() const {
    return AttributionBitEnabled() && isStarted_ && isUserIdSet_ && client_ != nullptr;
}

void KVTAppsFlyerManager::Send(std::string_view name, const Platform::AnalyticsParameters& values) {
    // Dereferences the client unchecked; callers must have passed CanSend.
    client_->SendEvent(name, values);
}

void KVTAppsFlyerManager::LogEvent(std::string_view argEventName,
                                   const Platform::AnalyticsParameters* argEventData) {
    if (CanSend()) {
        Send(argEventName, argEventData ? *argEventData : Platform::AnalyticsParameters{});
        SendQueuedEvents();
        return;
    }
    // At the limit the oldest event makes room, so the size stays at 1000 and the newest events
    // survive.
    if (appsFlyerEventQueue_.size() >= MAX_QUEUED_EVENTS) {
        appsFlyerEventQueue_.pop_front();
        // The test uses the count before the increment and the message the count after it, so
        // warnings appear at totals of 1, 101, 201 and so on.
        if (droppedEvents_++ % 100 == 0)
            KVTLogger::LogWarning("Attribution: the client has not started, " +
                                  std::to_string(droppedEvents_) + " held events dropped so far");
    }
    appsFlyerEventQueue_.emplace_back(
        std::string(argEventName),
        argEventData ? std::optional<Platform::AnalyticsParameters>(*argEventData) : std::nullopt);
}

void KVTAppsFlyerManager::SendQueuedEvents() {
    // CanSend is asked again before each event, so a stop or a cleared bit during the flush leaves
    // the rest queued. Each event is removed before it is sent, so a nested flush cannot send it
    // twice.
    while (CanSend() && !appsFlyerEventQueue_.empty()) {
        auto event = std::move(appsFlyerEventQueue_.front());
        appsFlyerEventQueue_.pop_front();
        Send(event.first, event.second ? *event.second : Platform::AnalyticsParameters{});
    }
}

std::string KVTAppsFlyerManager::GetAppsFlyerId() const {
    if (!AttributionBitEnabled() || !isInitialized_ || client_ == nullptr) return {};
    return client_->GetAppsFlyerId();
}

namespace {

// The client's JSON text as a map; none when it is not a JSON object.
std::optional<nlohmann::json> ParseMap(const std::string& text) {
    // The last argument turns parse exceptions off; malformed text comes back as a discarded value
    // instead.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

std::optional<std::string> TextOf(const nlohmann::json& map, std::string_view key) {
    auto found = map.find(key);
    if (found == map.end() || found->is_null()) return std::nullopt;
    // Values that are not strings become their JSON text, so the number 5 gives "5". An absent key
    // and a null both give none.
    return found->is_string() ? found->get<std::string>() : found->dump();
}

bool IsTrue(const nlohmann::json& value) {
    // Accepts the boolean true or the text "true" in any case, since the flag may come in either
    // form. Everything else is false, including the number 1.
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text == "true";
    }
    return false;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The size comparison must come first, as std::equal walks b for the full length of a.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

KVTAppsFlyerManager::DeepLinkParameters TextMap(const nlohmann::json& map) {
    KVTAppsFlyerManager::DeepLinkParameters texts;
    // Nulls are left out, and nested objects or arrays are kept as JSON text.
    for (const auto& [key, value] : map.items())
        if (!value.is_null())
            texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return texts;
}

}  // namespace

void KVTAppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    if (auto map = ParseMap(conversionData)) {
        // The status, source and campaign are passed on for every parsed install, whether or not
        // the deep link conditions below are met.
        if (auto* analytics = KVTAnalyticsManager::instance())
            analytics->HandleAppsFlyerConversionData(TextOf(*map, APPSFLYER_STATUS),
                                                     TextOf(*map, APPSFLYER_MEDIA_SOURCE),
                                                     TextOf(*map, APPSFLYER_CAMPAIGN));
    } else {
        KVTLogger::LogToCrashReporterCustomException(
            "onConversionDataSuccess: Failed to parse AppsFlyer conversion data.");
    }
    // Passes the raw text on, even after a failed parse; the callee parses it again and logs its
    // own error.
    OnConversionDataSuccess(conversionData);
}

void KVTAppsFlyerManager::OnConversionDataSuccess(const std::string& conversionData) {
    auto map = ParseMap(conversionData);
    if (!map) {
        KVTLogger::LogError("AppsFlyer.OnConversionDataSuccess: failed to parse conversion data");
        return;
    }
    auto firstLaunch = map->find(APPSFLYER_FIRST_LAUNCH);
    const auto status = TextOf(*map, APPSFLYER_STATUS);
    // Conversion data yields a link only on a first launch with a non-organic status, and only if
    // no deferred unified link with a value came first. A still pending outcome counts as none.
    if (firstLaunch != map->end() && IsTrue(*firstLaunch) && status &&
        EqualsIgnoringCase(*status, APPSFLYER_NON_ORGANIC) &&
        udlOutcome_ != UdlOutcome::FoundWithDeepLink) {
        // Set before processing, so a deferred unified link arriving later is ignored in
        // OnUnifiedDeepLinkReceived.
        gcdAlreadyProcessed_ = true;
        ProcessDeepLink(OpenType::AppsFlyer_Deferred_GCD, TextMap(*map));
    }
}

void KVTAppsFlyerManager::OnUnifiedDeepLinkReceived(const Platform::KVTAttributionDeepLink* link) {
    using Status = Platform::KVTAttributionDeepLink::Status;
    if (link == nullptr) {
        KVTLogger::LogError("AppsFlyer.OnDeepLinkReceived deepLinkEventArgs is null");
        return;
    }
    if (link->status == Status::NotFound) {
        // The outcome is recorded here and in the failure branches below, but conversion data
        // remains free to supply the link.
        udlOutcome_ = UdlOutcome::NoDeepLink;
        return;
    }
    if (link->status == Status::Error) {
        KVTLogger::LogError("AppsFlyer.OnDeepLink deep link error");
        udlOutcome_ = UdlOutcome::NoDeepLink;
        return;
    }
    if (!link->parameters) {
        KVTLogger::LogError("AppsFlyer.OnDeepLink: FOUND but deepLink dict is null");
        udlOutcome_ = UdlOutcome::NoDeepLink;
        return;
    }
    const DeepLinkParameters parameters(link->parameters->begin(), link->parameters->end());
    const auto value = GetNonEmptyValue(parameters, APPSFLYER_DEEP_LINK_VALUE);
    OpenType type = OpenType::AppsFlyer_Direct;
    if (link->isDeferred) {
        // Only deferred links compete with conversion data; a direct link is processed whatever
        // these two flags say and leaves them unchanged.
        if (gcdAlreadyProcessed_) return;
        // The outcome depends on deep_link_value alone. A link with just a campaign is still
        // processed below, yet leaves the conversion data route open.
        udlOutcome_ = value ? UdlOutcome::FoundWithDeepLink : UdlOutcome::NoDeepLink;
        type = OpenType::AppsFlyer_Deferred_UDL;
    }
    ProcessDeepLink(type, parameters);
}

std::optional<std::string> KVTAppsFlyerManager::GetNonEmptyValue(
    const DeepLinkParameters& parameters, std::string_view key) {
    auto found = parameters.find(key);
    if (found == parameters.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

KVTAppsFlyerManager::DeepLinkParameters KVTAppsFlyerManager::GetDeeplinkParameters(
    const DeepLinkParameters& parameters) {
    DeepLinkParameters result;
    const auto value = GetNonEmptyValue(parameters, APPSFLYER_DEEP_LINK_VALUE);
    const auto campaign = GetNonEmptyValue(parameters, APPSFLYER_CAMPAIGN);
    const auto source = GetNonEmptyValue(parameters, APPSFLYER_MEDIA_SOURCE);
    if (value) result.emplace(APPSFLYER_DEEP_LINK_VALUE, *value);
    if (campaign) result.emplace(APPSFLYER_CAMPAIGN, *campaign);
    if (source) result.emplace(APPSFLYER_MEDIA_SOURCE, *source);
    // The router's "c" entry prefers the deep link value over the campaign: value "a" with
    // campaign "b" gives "a", and campaign "b" alone gives "b". With only a media source there is
    // no "c", and ProcessDeepLink drops the link.
    if (value) {
        result.emplace("c", *value);
    } else if (campaign) {
        result.emplace("c", *campaign);
    }
    return result;
}

std::string_view KVTAppsFlyerManager::OpenTypeName(OpenType type) {
    switch (type) {
        case OpenType::AppsFlyer_Deferred_GCD:
            return "AppsFlyer_Deferred_GCD";
        case OpenType::AppsFlyer_Deferred_UDL:
            return "AppsFlyer_Deferred_UDL";
        case OpenType::AppsFlyer_Direct:
            return "AppsFlyer_Direct";
    }
    return {};
}

void KVTAppsFlyerManager::ProcessDeepLink(OpenType openType, const DeepLinkParameters& parameters) {
    try {
        const DeepLinkParameters link = GetDeeplinkParameters(parameters);
        // A link with nothing usable in it is not a link.
        if (link.find("c") == link.end()) return;
        auto* router = Common::KVTLinkManager::instance();
        if (router == nullptr) return;
        using Type = Common::KVTLinkManager::DeeplinkOpenType;
        // The open type is set before the link is handed over, so the router already has it when
        // OnDeepLinkReceived runs.
        router->SetDeeplinkOpenType(
            openType == OpenType::AppsFlyer_Deferred_GCD   ? Type::AppsFlyer_Deferred_GCD
            : openType == OpenType::AppsFlyer_Deferred_UDL ? Type::AppsFlyer_Deferred_UDL
                                                           : Type::AppsFlyer_Direct);
        router->OnDeepLinkReceived(Common::KVTLinkManager::Parameters(link.begin(), link.end()));
    } catch (const std::exception& e) {
        KVTLogger::LogErrorFormat("Failed to parse AppsFlyer Deep Link. {0}",
                                  std::string(e.what()));
    }
}

}  // namespace KVT::Analytics
