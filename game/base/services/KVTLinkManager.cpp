/*
 * Turns launch URLs, notification data and in-app requests into pending links and offers them to
 * registered handlers. Registrations sit in one static dictionary keyed by lower-case name, while
 * the queue belongs to the manager instance. Incoming parameter names are lowered and matched
 * against the dictionary, and each match can become a PendingLink. OnLinkReady then runs a pass at
 * once or on the next frame, depending on whether OnFirstUpdateFinished has run. AttemptHandleLink
 * walks the queue for one context; a link whose handler answers Wait stays for a later pass.
 */
#include "game/base/services/KVTLinkManager.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTFrameTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTUrlEncode.h"
#include "game/base/services/KVTILinkHandler.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

namespace {

using Parameters = KVTLinkManager::Parameters;

// A function-local static is built on first use, so handlers can register before a manager exists,
// and their registrations outlast it.
std::map<std::string, KVTLinkManager::LinkConfig, std::less<>>& LinkHandlerDictionary() {
    static std::map<std::string, KVTLinkManager::LinkConfig, std::less<>> dictionary;
    return dictionary;
}

// Names the game manager's own launch URLs use; no handler may take them.
const std::set<std::string, std::less<>>& DebugLinkBlacklist() {
    static const std::set<std::string, std::less<>> names{
        "source",  "pid",  "media_source", "abtest", "abbucket", "dccr", "dccrh", "prgrst",
        "prgrsth", "pzlr", "pzlrh",        "lrst",   "lrsth",    "brst", "brsth"};
    return names;
}

// A registration under a reserved name (registration itself does not check)
// is never handed a link: those names belong to the launch URLs.
bool IsReservedName(const std::string& name) {
    if (!DebugLinkBlacklist().contains(name)) return false;
    KVTLogger::LogWarning("Link handler " + name +
                          " name is used elsewhere in launch URL handling; its link is not queued");
    return true;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, which a plain char can hold for bytes above
    // 127, hence the cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The query of an absolute URI (a scheme, ":", then more), without "?" and
// the fragment; none when the text is no absolute URI or has no query.
std::optional<std::string_view> AbsoluteUriQuery(std::string_view text) {
    const std::size_t colon = text.find(':');
    // Needs at least one character on each side of the colon: ":x" and "app:" are both refused.
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= text.size()) return {};
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return {};
    // After the leading letter a scheme may hold letters, digits, "+", "-" and "."; a plain query
    // such as "a=b:c" fails here at "=".
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = text[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return {};
    }
    if (std::any_of(text.begin(), text.end(),
                    [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
        return {};
    // The search starts at the colon, and the scheme check has already ruled out a "?" before it.
    const std::size_t question = text.find('?', colon);
    if (question == std::string_view::npos) return {};
    std::string_view query = text.substr(question + 1);
    // Without a "#", find gives npos and substr keeps the whole query.
    query = query.substr(0, query.find('#'));
    if (query.empty()) return {};
    return query;
}

// Empty pieces are kept, so the result has at least one element, even for empty text: "a&&b" gives
// "a", "" and "b". ParseUrlQueryString relies on this when it reads parts[0] unchecked.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(separator, at);
        parts.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return parts;
}

// Without an analytics manager the event is dropped and link handling goes on.
void LogToEventService(std::string_view name, const Platform::AnalyticsParameters& parameters) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, name, &parameters);
}

}  // namespace

// These texts are sent as parameter_deep_link_type, so changing one changes the reported data. The
// return after the switch covers a value outside the enum.
const char* KVTLinkManager::OpenTypeName(DeeplinkOpenType type) {
    switch (type) {
        case DeeplinkOpenType::None:
            return "None";
        case DeeplinkOpenType::Application:
            return "Application";
        case DeeplinkOpenType::AppsFlyer_Deferred_GCD:
            return "AppsFlyer_Deferred_GCD";
        case DeeplinkOpenType::AppsFlyer_Deferred_UDL:
            return "AppsFlyer_Deferred_UDL";
        case DeeplinkOpenType::AppsFlyer_Direct:
            return "AppsFlyer_Direct";
        case DeeplinkOpenType::GoogleAd:
            return "GoogleAd";
        case DeeplinkOpenType::InstallReferrer:
            return "InstallReferrer";
    }
    return "None";
}

// Separates a missing parameter (nullopt) from one given without a value (an empty string). Names
// parsed from a link are stored in lower case.
std::optional<std::string> KVTLinkManager::PendingLink::GetParameter(std::string_view key) const {
    const auto found = queryParameters.find(key);
    if (found == queryParameters.end()) return std::nullopt;
    return found->second;
}

// An open type missing from this list counts as not deferred, so a new deferred type has to be
// added here.
bool KVTLinkManager::PendingLink::isDeferredLink() const {
    switch (deeplinkOpenType) {
        case DeeplinkOpenType::AppsFlyer_Deferred_GCD:
        case DeeplinkOpenType::AppsFlyer_Deferred_UDL:
        case DeeplinkOpenType::GoogleAd:
        case DeeplinkOpenType::InstallReferrer:
            return true;
        default:
            return false;
    }
}

// A config whose name is already taken is logged and skipped; the ones after it are still
// registered.
KVTLinkManager::KVTLinkManager(std::vector<LinkConfig> argLinkHandlers) {
    for (LinkConfig& config : argLinkHandlers) RegisterLinkHandler(std::move(config));
}

KVTLinkManager::~KVTLinkManager() {
    // The timer's callback captures this, so it must not fire once the manager is gone.
    if (linkReceivedTimer) linkReceivedTimer->Stop();
}

// The handler is kept by address and not owned; it has to be unregistered before it is destroyed.
bool KVTLinkManager::RegisterLinkHandler(KVTILinkHandler& argHandler, LinkType argLinkType,
                                         std::string_view argHandledLink,
                                         std::uint32_t argHandledContexts,
                                         LinkUsageLimit argUsageLimit,
                                         std::string_view argHandlerName) {
    return RegisterLinkHandler(LinkConfig{&argHandler, argLinkType, std::string(argHandledLink),
                                          argHandledContexts, argUsageLimit,
                                          std::string(argHandlerName)});
}

// The name is lowered here because incoming parameter names are lowered before the lookup. The
// first registration of a name stays: a second one is logged and answered with false.
bool KVTLinkManager::RegisterLinkHandler(LinkConfig argHandlerConfig) {
    argHandlerConfig.handledLink = Lower(argHandlerConfig.handledLink);
    auto& dictionary = LinkHandlerDictionary();
    if (dictionary.contains(argHandlerConfig.handledLink)) {
        KVTLogger::LogError("Handler for link " + argHandlerConfig.handledLink +
                            " is already registered");
        return false;
    }
    // Copied first, because the config is moved into the dictionary before the name is needed for
    // the log.
    const std::string handlerName = argHandlerConfig.handlerName;
    // The pair builds its key before its value, so the name is copied out before the config is
    // moved from.
    dictionary.emplace(argHandlerConfig.handledLink, std::move(argHandlerConfig));
    if (auto* manager = instance(); manager && manager->hasFirstUpdateFinished_)
        KVTLogger::LogError("Link handler " + handlerName +
                            " registered after Awake(), links used to launch the app will not "
                            "function as expected");
    return true;
}

// Removes every name the handler registered, then its queued links. The dictionary is cleaned even
// when no manager exists.
void KVTLinkManager::UnregisterLinkHandler(KVTILinkHandler& argHandler) {
    std::erase_if(LinkHandlerDictionary(),
                  [&](const auto& entry) { return entry.second.linkHandler == &argHandler; });
    auto* manager = instance();
    if (manager == nullptr) return;
    // During a pass the walk holds indices: the links are only marked, and
    // the pass drops them.
    for (PendingLink& link : manager->pendingLinks_)
        if (link.handler == &argHandler) link.handler = nullptr;
    if (!manager->handlingLink)
        std::erase_if(manager->pendingLinks_,
                      [](const PendingLink& link) { return link.handler == nullptr; });
}

// A reference to the live dictionary, so later registrations and removals show through it.
const std::map<std::string, KVTLinkManager::LinkConfig, std::less<>>&
KVTLinkManager::Registrations() {
    return LinkHandlerDictionary();
}

// Checks a config before it is registered and logs the first rule it breaks. Unlike
// RegisterLinkHandler it demands a lower-case name instead of lowering it. Once the config is
// registered, its own entry makes the last check fail.
bool KVTLinkManager::ValidateLinkConfig(const LinkConfig& argConfig) {
    const std::string lower = Lower(argConfig.handledLink);
    auto fail = [](const std::string& message) {
        KVTLogger::LogError(message);
        return false;
    };
    if (argConfig.linkHandler == nullptr)
        return fail("Link handler for " + argConfig.handledLink +
                    " is not assigned or does not implement KVTILinkHandler");
    if (argConfig.handledContexts == 0)
        return fail("No handling contexts configured for link handler " + argConfig.handlerName);
    if (argConfig.handledLink.empty())
        return fail("Missing handledLink for link handler " + argConfig.handlerName);
    if (lower != argConfig.handledLink) return fail("Link handler " + lower + " must be lowercase");
    if (DebugLinkBlacklist().contains(lower))
        return fail("Link handler " + argConfig.handlerName +
                    " name is used elsewhere in launch URL handling");
    if (LinkHandlerDictionary().contains(lower))
        return fail("Handler for link " + lower + " is already registered");
    return true;
}

bool KVTLinkManager::OnDeepLinkReceived(const std::string& launchUrl) {
    Parameters parameters = ParseUrlQueryString(launchUrl);
    // The URL that came, even when its query has a field of the same name.
    parameters.insert_or_assign(LAUNCH_URL_KEY, launchUrl);
    return ProcessDeepLinkData(parameters);
}

bool KVTLinkManager::OnDeepLinkReceived(const Parameters& queryParameters) {
    return ProcessDeepLinkData(GetCaseInsensitiveDictionary(queryParameters));
}

// The open type must be set first, since ProcessDeepLinkData reads and clears it while the URL is
// processed.
bool KVTLinkManager::OnDeferredDeepLinkReceived(const std::string& launchUrl) {
    SetDeeplinkOpenType(DeeplinkOpenType::GoogleAd);
    return OnDeepLinkReceived(launchUrl);
}

// The type given is the way the link came, which for a deep link can differ from the config's own
// type. Contexts, usage limit and handler are copied in, so a pass needs no dictionary lookup.
KVTLinkManager::PendingLink KVTLinkManager::MakeLink(const LinkConfig& config, LinkType type,
                                                     const Parameters& params,
                                                     DeeplinkOpenType openType) {
    PendingLink link;
    link.linkType = type;
    link.handledKey = config.handledLink;
    link.queryParameters = params;
    link.deeplinkOpenType = openType;
    link.contexts = config.handledContexts;
    link.usageLimit = config.usageLimit;
    link.handler = config.linkHandler;
    link.linkConfig = config;
    return link;
}

// One URL can queue several links, one for each registered name among its parameters, whatever
// type the handler registered for. Returns true only when at least one new link entered the queue.
bool KVTLinkManager::ProcessDeepLinkData(const Parameters& queryParameters) {
    const DeeplinkOpenType openType = currentDeeplinkOpenType;
    Platform::AnalyticsParameters opened(queryParameters.begin(), queryParameters.end());
    if (openType != DeeplinkOpenType::None) {
        opened["parameter_deep_link_type"] = OpenTypeName(openType);
        // Cleared after one use, so the next link does not inherit this one's open type.
        currentDeeplinkOpenType = DeeplinkOpenType::None;
    }
    LogToEventService("DeepLinkOpen", opened);

    Platform::AnalyticsParameters launch;
    // The first of these keys that is present decides, even when its value is empty: the later
    // keys are then not tried and no source is logged.
    for (const char* key : {LINK_SOURCE_KEY, UA_SOURCE_KEY, UA_SOURCE_KEY_ANDROID}) {
        const auto found = queryParameters.find(key);
        if (found == queryParameters.end()) continue;
        if (!found->second.empty()) launch["parameter_deep_link_source"] = found->second;
        break;
    }
    if (const auto url = queryParameters.find(LAUNCH_URL_KEY);
        url != queryParameters.end() && !url->second.empty())
        launch["parameter_deep_link_url"] = url->second;

    bool added = false;
    // A copy: a handler may register while the links are queued.
    const auto registrations = LinkHandlerDictionary();
    for (const auto& [name, config] : registrations) {
        const auto value = queryParameters.find(name);
        // Presence is tested first, so the reserved-name warning is logged only when the link
        // really carries that name.
        if (value == queryParameters.end() || IsReservedName(name)) continue;
        if (!TryAddPendingLink(MakeLink(config, LinkType::DeepLink, queryParameters, openType)))
            continue;
        added = true;
        Platform::AnalyticsParameters launched = launch;
        launched["parameter_deep_link_destination"] = name;
        launched["parameter_deep_link_content"] = value->second;
        LogToEventService("DeepLinkLaunched", launched);
    }
    if (added) OnLinkReady();
    return added;
}

bool KVTLinkManager::TryAddPendingLink(PendingLink link) {
    // The record holds name and value together: once "shop=1" has been processed, it is refused
    // for the session while "shop=2" still gets in.
    if (link.usageLimit == LinkUsageLimit::OncePerSession &&
        processedLinks.contains({link.handledKey, link.handledValue()}))
        return false;
    const auto equal = std::find(pendingLinks_.begin(), pendingLinks_.end(), link);
    if (equal == pendingLinks_.end()) {
        pendingLinks_.push_back(std::move(link));
        return true;
    }
    // The copy with more parameters is kept, in the first one's place.
    if (link.queryParameters.size() > equal->queryParameters.size()) *equal = std::move(link);
    // A merged duplicate counts as not added, so it logs no DeepLinkLaunched event and starts no
    // pass.
    return false;
}

// Takes only handlers registered for exactly this type. Links are appended without the duplicate
// search of TryAddPendingLink, so the same notification received twice queues two links.
bool KVTLinkManager::AppendLinks(LinkType type, const Parameters& parameters) {
    bool added = false;
    const auto registrations = LinkHandlerDictionary();
    for (const auto& [name, config] : registrations) {
        if (config.type != type || !parameters.contains(name) || IsReservedName(name)) continue;
        pendingLinks_.push_back(MakeLink(config, type, parameters, DeeplinkOpenType::None));
        added = true;
    }
    if (added) OnLinkReady();
    return added;
}

bool KVTLinkManager::OnNotificationReceived(const Parameters& queryParameters) {
    return AppendLinks(LinkType::Notification, GetCaseInsensitiveDictionary(queryParameters));
}

bool KVTLinkManager::TriggerInternalLink(const std::string& argLinkHandler,
                                         const std::string& argHandlerValue,
                                         const Parameters* argParameters) {
    Parameters parameters{{argLinkHandler, argHandlerValue}};
    // An extra parameter with the handler's own name replaces argHandlerValue.
    if (argParameters)
        for (const auto& [key, value] : *argParameters) parameters[key] = value;
    return AppendLinks(LinkType::Internal, GetCaseInsensitiveDictionary(parameters));
}

bool KVTLinkManager::AttemptHandleLink(HandlingContext context) {
    // A handler can cause another pass from inside its call. That one returns at once, because the
    // outer walk still holds indices into the queue.
    if (handlingLink) return false;
    handlingLink = true;
    bool handled = false;
    // By index to the current end: links appended during the pass are walked too.
    for (std::size_t i = 0; i < pendingLinks_.size(); ++i) {
        PendingLink& link = pendingLinks_[i];
        // Drops links whose handler was unregistered. One that the walk had already gone by is
        // dropped in the next pass.
        if (link.handler == nullptr) {
            pendingLinksToRemove.push_back(i);
            continue;
        }
        // Contexts are bit flags; a link not meant for this one stays queued untouched.
        if ((link.contexts & context) == 0) continue;
        const LinkStatus status = link.handler->AttemptHandleLink(link, context);
        if (status == LinkStatus::Wait) continue;
        // Recorded on any answer but Wait, so a link the handler turned down is also used up for
        // the session.
        if (link.usageLimit == LinkUsageLimit::OncePerSession)
            processedLinks.insert({link.handledKey, link.handledValue()});
        pendingLinksToRemove.push_back(i);
        handled = handled || status == LinkStatus::Handle;
    }
    // Erasing from the highest index down keeps the remaining indices valid: for 1 and 3, removing
    // 3 first leaves 1 in place. Repeats are removed because a second erase at the same index
    // would take a neighbouring link.
    std::sort(pendingLinksToRemove.begin(), pendingLinksToRemove.end(), std::greater<>());
    pendingLinksToRemove.erase(
        std::unique(pendingLinksToRemove.begin(), pendingLinksToRemove.end()),
        pendingLinksToRemove.end());
    for (const std::size_t index : pendingLinksToRemove)
        pendingLinks_.erase(pendingLinks_.begin() + static_cast<std::ptrdiff_t>(index));
    pendingLinksToRemove.clear();
    handlingLink = false;
    return handled;
}

void KVTLinkManager::OnFirstUpdateFinished() {
    AttemptHandleLink(DoFirstUpdateFinished);
    // Set after the pass: a link that arrives during it then starts no frame timer in OnLinkReady,
    // and the running walk reaches it at the end of the queue.
    hasFirstUpdateFinished_ = true;
}

void KVTLinkManager::OnViewDismissed() {
    AttemptHandleLink(ViewDismissed);
}

// Before the first update has finished, the pass runs at once, and links not meant for
// BeforeDoFirstUpdate wait in the queue. Afterwards it runs one frame later.
void KVTLinkManager::OnLinkReady() {
    if (!hasFirstUpdateFinished_) {
        AttemptHandleLink(BeforeDoFirstUpdate);
        return;
    }
    auto* timers = Timer::KVTTimerManager::instance();
    if (timers == nullptr) {
        // No frame clock to wait on: the pass runs now rather than never.
        AttemptHandleLink(LinkReceived);
        return;
    }
    // Restarting the timer lets several links that arrive in the same frame share one pass.
    if (linkReceivedTimer) linkReceivedTimer->Stop();
    linkReceivedTimer = timers->StartFrameTimer(
        1, [this](Timer::KVTTimerBase&) { AttemptHandleLink(LinkReceived); });
}

// The name is compared without regard to case, the value exactly.
bool KVTLinkManager::IsLinkPending(std::string_view link, std::string_view linkParams) const {
    const std::string key = Lower(link);
    return std::any_of(pendingLinks_.begin(), pendingLinks_.end(), [&](const PendingLink& p) {
        return p.handledKey == key && p.handledValue() == std::string(linkParams);
    });
}

KVTLinkManager::Parameters KVTLinkManager::ParseUrlQueryString(std::string_view url) {
    // Text that is no absolute URI, or has no query, is parsed as a bare query: "a=1&b" gives a =
    // "1" and b = "".
    const std::string_view text = AbsoluteUriQuery(url).value_or(url);
    Parameters parameters;
    for (const std::string_view piece : Split(text, '&')) {
        const std::vector<std::string_view> parts = Split(piece, '=');
        if (parts[0].empty()) continue;
        // Decoded before it is lowered, so letters written as percent escapes are lowered too.
        const std::string key = Lower(UrlDecode(parts[0]));
        // "a=" and "a=b=c" match neither branch and are left out; a value containing "=" has to
        // arrive percent-encoded. When a name repeats, the later value wins.
        if (parts.size() == 2 && !parts[1].empty())
            parameters[key] = UrlDecode(parts[1]);
        else if (parts.size() == 1)
            parameters[key] = std::string();
    }
    return parameters;
}

KVTLinkManager::Parameters KVTLinkManager::GetCaseInsensitiveDictionary(
    const Parameters& parameters) {
    Parameters out;
    // Only names are lowered, values keep their case. Names that differ just in case fall
    // together, and the one walked last wins.
    for (const auto& [key, value] : parameters) out[Lower(key)] = value;
    return out;
}

}  // namespace KVT::Common
