// The game manager's launch links: their dispatch to the owners of support
// restores (at once when initialised, else after the first update), the
// signed multi restore, the campaign of a fresh install's deep link and the
// install referrer.
#include <utility>

#include "app/TBXGameManager.h"
#include "app/links/KVTLaunchLinks.h"
#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"
#include "competition/services/TBXILeaguesManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUrlEncode.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTDailyChallengesCrownRestore.h"
#include "game/base/services/KVTIABTestManager.h"
#include "game/base/services/KVTIAuthenticationManager.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTIPuzzleManager.h"
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/config/KVTAppConfiguration.h"

namespace KVT::Common {

namespace {

using Query = std::map<std::string, std::string, std::less<>>;

// A missing parameter reads as empty text, so callers treat absent and empty alike. The map's
// transparent comparator (std::less<>) lets the string_view be looked up without building a string
// for it.
std::string Get(const Query& query, std::string_view name) {
    auto it = query.find(name);
    return it == query.end() ? std::string() : it->second;
}

// A restore's value and check; either missing makes both empty (a value
// without its check, or the reverse, is ignored).
struct Restore {
    std::string code, hash;
    bool empty() const { return code.empty() || hash.empty(); }
};

// With "lrst=AB" in the link but no "lrsth", the code reads "AB" and the hash is empty, so an
// empty Restore comes back and the lone "AB" is dropped. Callers then need only one emptiness
// test.
Restore RestoreOf(const Query& query, std::string_view value, std::string_view check) {
    Restore r{Get(query, value), Get(query, check)};
    if (r.empty()) return {};
    return r;
}

// Both the launch and the pending path ask this before they touch the winning animations. Their
// lambdas dereference gameLogicBase() without a test of their own, so the null check here has to
// come first.
bool CollectsWinningAnimations(const KVTGameLogic* logic) {
    return logic != nullptr && logic->winningAnimations != nullptr;
}

// Runs the restore now, or keeps it for the first update's end.
template <typename Apply>
void RestoreNowOrLater(bool now, Restore restore, std::string& pendingCode,
                       std::string& pendingHash, Apply&& apply) {
    // Leaving before the pending texts are touched matters: a later link that lacks this parameter
    // must not wipe a restore that is still waiting.
    if (restore.empty()) return;
    if (now) {
        apply(restore.code, restore.hash);
        return;
    }
    // One pair is held per kind of restore. A second link that arrives before the first has been
    // applied replaces it, code and hash together, so the two texts come from the same link.
    pendingCode = std::move(restore.code);
    pendingHash = std::move(restore.hash);
}

// The pending restore once, when both its texts are there.
template <typename Apply>
void ApplyPending(std::string& pendingCode, std::string& pendingHash, Apply&& apply) {
    if (pendingCode.empty() || pendingHash.empty()) return;
    // Taken as it is used: a restore is applied once.
    const std::string code = std::exchange(pendingCode, {});
    // Both texts are emptied before apply runs, so a second pass, even one started from inside
    // apply, finds nothing left to do.
    const std::string hash = std::exchange(pendingHash, {});
    apply(code, hash);
}

}  // namespace

// The decoded copy serves only to recognise and run the game's own launch URLs. A link meant for
// the link manager is passed on as it came, still encoded, so decoding is left to the receiving
// side.
void TBXGameManager::HandleDeepLink(std::string_view link) {
    const std::string url = FormUrlDecode(link);
    if (KVTLaunchLinks::IsValidLaunchUrl(url)) {
        // The game's own launch URLs (restores, A/B tests) keep their own path.
        LaunchUrl(url);
        return;
    }
    // Any other link goes to the features registered for its parameters.
    if (auto* links = KVTLinkManager::instance(); links && !link.empty()) {
        // The open type is set before the link is delivered, so that it is already in place while
        // the link is being handled. OnInstallReferrerDataReceived keeps the same order with its
        // own type.
        links->SetDeeplinkOpenType(KVTLinkManager::DeeplinkOpenType::Application);
        links->OnDeepLinkReceived(std::string(link));
    }
}

// One URL may carry several restores, so the blocks below are independent and none of them ends
// the method early. A block whose owner is absent is skipped whole: its pair is neither applied
// nor kept for the first update.
void TBXGameManager::LaunchUrl(std::string_view url) {
    if (!KVTLaunchLinks::IsValidLaunchUrl(url)) return;
    const Query query = KVTLaunchLinks::QueryParameters(url);
    // Read once, so the restores of this URL that depend on it all take the same way, at once or
    // later. Progression does not use it, having a readiness test of its own.
    const bool now = isInitialized;

    const std::string test = Get(query, "abtest"), bucket = Get(query, "abbucket");
    // A test name without a bucket, or a bucket without a test, is ignored, much as RestoreOf
    // treats half a pair.
    if (!test.empty() && !bucket.empty())
        if (auto* abTests = KVTIABTestManager::instance()) abTests->HandleLaunchUrl(test, bucket);
    // The sign-in handler receives the whole URL and not the parsed parameters, so picking out its
    // parts is its own work.
    if (KVTIAuthenticationManager::IsFeatureAvailable())
        KVTIAuthenticationManager::instance()->HandleAppleSignInUrl(url);
    // Crowns have no pending texts, which is why AttemptPendingRestore has no step for them. If
    // the manager does not exist yet when the link arrives, the crown restore is dropped.
    if (auto* dc = KVTIDailyChallengesManager::instance()) {
        // The crowns are restored at once, initialised or not.
        const auto crowns = RestoreOf(query, "dccr", "dccrh");
        if (!crowns.empty())
            KVTDailyChallengesCrownRestore::RestoreCrowns(*dc, crowns.code, crowns.hash);
    }
    // Progression goes by its own initialised state instead of the game manager's. Its restore can
    // therefore run here while the others still wait, or wait here while the others run.
    // AttemptPendingRestore makes the same test before it applies the pair.
    if (KVTIProgressionManager::instance())
        RestoreNowOrLater(KVTIProgressionManager::IsInitialized(),
                          RestoreOf(query, "prgrst", "prgrsth"), pendingProgressionRestoreCode,
                          pendingProgressionRestoreHash,
                          [](const std::string& c, const std::string& h) {
                              KVTIProgressionManager::instance()->AttemptRestoreFromUrl(c, h);
                          });
    if (KVTIPuzzleManager::instance())
        RestoreNowOrLater(now, RestoreOf(query, "pzlr", "pzlrh"), pendingPuzzleRestoreCode,
                          pendingPuzzleRestoreHash, [](const std::string& c, const std::string& h) {
                              KVTIPuzzleManager::instance()->AttemptPuzzleRestoreFromUrl(c, h);
                          });
    // The guard is tested when the link arrives, and again by AttemptPendingRestore, because the
    // game logic is reached through the manager each time and not captured when the pair is
    // stored.
    if (CollectsWinningAnimations(gameLogicBase()))
        RestoreNowOrLater(now, RestoreOf(query, "lrst", "lrsth"), pendingWinningAnimPackRestoreCode,
                          pendingWinningAnimPackRestoreHash,
                          [this](const std::string& c, const std::string& h) {
                              gameLogicBase()->AttemptWinningAnimPackRestoreFromUrl(c, h);
                          });
    // No owner is tested for here, because a multi restore is shared by several.
    // AttemptMultiRestore looks each of them up once the signature has been checked, so the pair
    // is kept even when none exists yet.
    RestoreNowOrLater(
        now, RestoreOf(query, "mrst", "mrsth"), pendingMultiRestoreCode, pendingMultiRestoreHash,
        [this](const std::string& c, const std::string& h) { AttemptMultiRestoreFromUrl(c, h); });
    // Availability decides here whether the badge pair is kept at all. A feature that becomes
    // available only after the link arrived has nothing to restore.
    if (KVTIWeeklyEventsManager::IsFeatureAvailable())
        RestoreNowOrLater(
            now, RestoreOf(query, "brst", "brsth"), pendingWeeklyEventsBadgeCollectionRestoreCode,
            pendingWeeklyEventsBadgeCollectionRestoreHash,
            [](const std::string& c, const std::string& h) {
                KVTIWeeklyEventsManager::instance()->AttemptBadgeCollectionRestoreFromUrl(c, h);
            });
    if (KVTIDailyStreakManager::instance())
        RestoreNowOrLater(now, RestoreOf(query, "kert", "kerth"), pendingDailyStreakRestoreCode,
                          pendingDailyStreakRestoreHash,
                          [](const std::string& c, const std::string& h) {
                              KVTIDailyStreakManager::instance()->AttemptRestoreStreakFromUrl(c, h);
                          });
    if (KVTIVisualCustomizationUnlockableRewards::instance())
        RestoreNowOrLater(
            now, RestoreOf(query, "urwd", "urwdh"), pendingUnlockableRewardsRestoreCode,
            pendingUnlockableRewardsRestoreHash, [](const std::string& c, const std::string& h) {
                KVTIVisualCustomizationUnlockableRewards::instance()->AttemptRewardRestoreAFromUrl(
                    c, h);
            });
    // The card-game layer: the leagues read their own tier restore from the URL.
    if (auto* leagues = TBX::Leagues::TBXILeaguesManager::instance())
        leagues->AttemptRestoreFromUrl(std::string(url));
}

// Repeats the guards of LaunchUrl, since an owner can change between the link and this call. Where
// a guard fails, the two texts stay as they are, so a further call can still apply them. Where it
// holds, ApplyPending empties them, so calling this again does not repeat a restore.
void TBXGameManager::AttemptPendingRestore() {
    if (KVTIProgressionManager::IsInitialized())
        ApplyPending(pendingProgressionRestoreCode, pendingProgressionRestoreHash,
                     [](const std::string& c, const std::string& h) {
                         KVTIProgressionManager::instance()->AttemptRestoreFromUrl(c, h);
                     });
    // Puzzles are restored only where their features are on (never in this game).
    if (KVTIPuzzleManager::instance() && PuzzleFeaturesEnabled())
        ApplyPending(pendingPuzzleRestoreCode, pendingPuzzleRestoreHash,
                     [](const std::string& c, const std::string& h) {
                         KVTIPuzzleManager::instance()->AttemptPuzzleRestoreFromUrl(c, h);
                     });
    if (CollectsWinningAnimations(gameLogicBase()))
        ApplyPending(pendingWinningAnimPackRestoreCode, pendingWinningAnimPackRestoreHash,
                     [this](const std::string& c, const std::string& h) {
                         gameLogicBase()->AttemptWinningAnimPackRestoreFromUrl(c, h);
                     });
    // The salt and signature checks happen only now, inside AttemptMultiRestoreFromUrl. What
    // waited until here was the unchecked text of the link.
    ApplyPending(
        pendingMultiRestoreCode, pendingMultiRestoreHash,
        [this](const std::string& c, const std::string& h) { AttemptMultiRestoreFromUrl(c, h); });
    if (KVTIWeeklyEventsManager::IsFeatureAvailable())
        ApplyPending(pendingWeeklyEventsBadgeCollectionRestoreCode,
                     pendingWeeklyEventsBadgeCollectionRestoreHash,
                     [](const std::string& c, const std::string& h) {
                         KVTIWeeklyEventsManager::instance()->AttemptBadgeCollectionRestoreFromUrl(
                             c, h);
                     });
    if (KVTIDailyStreakManager::instance())
        ApplyPending(pendingDailyStreakRestoreCode, pendingDailyStreakRestoreHash,
                     [](const std::string& c, const std::string& h) {
                         KVTIDailyStreakManager::instance()->AttemptRestoreStreakFromUrl(c, h);
                     });
    if (KVTIVisualCustomizationUnlockableRewards::instance())
        ApplyPending(
            pendingUnlockableRewardsRestoreCode, pendingUnlockableRewardsRestoreHash,
            [](const std::string& c, const std::string& h) {
                KVTIVisualCustomizationUnlockableRewards::instance()->AttemptRewardRestoreAFromUrl(
                    c, h);
            });
    // No pending texts are held for the leagues. LaunchUrl gave them the whole URL, so here they
    // are only told that the moment for a waiting restore has come.
    if (auto* leagues = TBX::Leagues::TBXILeaguesManager::instance())
        leagues->AttemptPendingRestore();
}

// Takes the data by value so that it can be moved into the parser. Nothing reaches the owners
// unless the parser returns pairs for this data, hash and salt.
void TBXGameManager::AttemptMultiRestoreFromUrl(std::string data, std::string_view hash) {
    // A setting that is missing and one that is present but empty both end up as empty text here,
    // so the single test below refuses in either case.
    const std::string salt = Platform::KVTAppConfiguration::Current()
                                 .GetString(KVTLaunchLinks::MULTI_RESTORE_DATA_MD5_SALT)
                                 .value_or("");
    if (salt.empty()) {
        // Without a salt anyone could sign a restore: refuse them all.
        KVTLogger::LogError("Multi restore refused: no restore salt is configured");
        return;
    }
    if (auto pairs = KVTLaunchLinks::ParseMultiRestore(std::move(data), hash, salt))
        AttemptMultiRestore(*pairs);
}

// Returns true when at least one owner used the pairs. It starts as false when the events hub is
// unavailable, and the hub's instance is asked for only after that availability test.
bool TBXGameManager::AttemptMultiRestore(const Query& parameters) {
    // Every owner is offered the pairs, whichever used them.
    bool used = KVTIEventsHubManager::IsFeatureAvailable() &&
                KVTIEventsHubManager::instance()->HandleMultiRestoreParameters(parameters);
    // The call stands to the left of || on purpose. Written the other way round, a true from the
    // events hub would short-circuit the expression and the leagues would not be offered the
    // pairs. The dynamic events below follow the same order.
    if (auto* leagues = TBX::Leagues::TBXILeaguesManager::instance())
        used = leagues->HandleMultiRestoreParameters(parameters) || used;
    if (auto* events = TBX::DynamicEvent::TBXDynamicEventCollectionManager::instance())
        used = events->HandleMultiRestoreParameters(parameters) || used;
    return used;
}

// Claims just one kind of link, the campaign key on a fresh install, and answers Wait for the
// rest. Handle is returned even if LogCampaignInstallEvent finds no campaign and logs nothing, so
// the link counts as dealt with either way.
KVTLinkManager::LinkStatus TBXGameManager::AttemptHandleLink(
    KVTLinkManager::PendingLink& pendingLink, KVTLinkManager::HandlingContext) {
    if (isFreshInstall && pendingLink.handledKey == CAMPAIGN_LINK_KEY) {
        LogCampaignInstallEvent(pendingLink.queryParameters);
        return KVTLinkManager::LinkStatus::Handle;
    }
    return KVTLinkManager::LinkStatus::Wait;
}

// The "c" parameter must be present, though it may be empty. A link with an empty "c" and
// "media_source=x" logs the campaign "no campaign" with the source "x", while a link without "c"
// logs no event and leaves both acquisition fields alone.
void TBXGameManager::LogCampaignInstallEvent(const Query& queryParameters) {
    auto campaign = queryParameters.find("c");
    if (campaign == queryParameters.end()) return;
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (analytics == nullptr) return;
    // The acquisition fields are filled in before LogEvent is called below, so that they are
    // current when the install event is logged.
    analytics->userAcquisitionCampaign =
        campaign->second.empty() ? "no campaign" : campaign->second;
    auto source = queryParameters.find("pid");
    // "media_source" is consulted only when "pid" is absent. A "pid" that is present but empty
    // still wins and gives "no source". With neither of them, the source field keeps whatever
    // value it had.
    if (source == queryParameters.end()) source = queryParameters.find("media_source");
    if (source != queryParameters.end())
        analytics->userAcquisitionSource = source->second.empty() ? "no source" : source->second;
    Platform::AnalyticsParameters parameters;
    // The referrer object, its text and the text's content are tested in that order, since each
    // test relies on the one before. If one fails, the event is still logged, just without the
    // referrer parameter.
    if (installReferrer && installReferrer->installReferrerString &&
        !installReferrer->installReferrerString->empty())
        parameters["parameter_ua_referrer"] = *installReferrer->installReferrerString;
    analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "CampaignInstall", &parameters);
}

void TBXGameManager::LaunchSource(std::string_view source) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        const Platform::AnalyticsParameters parameters{{"Source", std::string(source)}};
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "LaunchSource", &parameters);
    }
}

// The referrer is treated as a deep link and goes through the link manager like one opened in the
// app; only the open type tells the two apart. An empty referrer is dropped before the open type
// is changed.
void TBXGameManager::OnInstallReferrerDataReceived(const std::string& referrer) {
    auto* links = KVTLinkManager::instance();
    if (referrer.empty() || links == nullptr) return;
    links->SetDeeplinkOpenType(KVTLinkManager::DeeplinkOpenType::InstallReferrer);
    links->OnDeepLinkReceived(referrer);
}

}  // namespace KVT::Common
