/*
 * Names the current deal for analytics and adds the card game's share to event parameters, user
 * properties and player data. The deal is read anew from the game manager's logic on each call, so
 * nothing is cached here. The two reporting overrides run the framework's version first and then
 * add their own values. Features are reached through optional callbacks or singletons, and one
 * that is absent leaves its value out.
 */
#include "services/analytics/TBXAnalyticsManager.h"

#include <cstdio>
#include <stdexcept>

#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "competition/services/TBXILeaguesGameLogic.h"
#include "competition/services/TBXILeaguesManager.h"
#include "competition/services/TBXISpecialOpponentManager.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "meta/achievements/TBXAchievementsManager.h"
#include "online/TBXIOnlineGameManager.h"
#include "services/analytics/TBXAnalyticsKeys.h"

namespace TBX::Analytics {

using KVT::Common::KVTDealBase;

namespace {

// "Daily Tournament" with the stage being played (stages completed plus one)
// of the focused tournament; none without a tournament manager or a focused
// tournament.
std::optional<std::string> TimedTourneyDealTypeName() {
    using DynamicEvent::TimedTourney::TBXTimedTourneyManager;
    const auto* tourneys = TBXTimedTourneyManager::instance();
    // A missing manager and a missing focused tournament both end as null here, so the one test
    // below covers both.
    const auto focused = tourneys ? tourneys->focusedEvent() : nullptr;
    if (!focused) return std::nullopt;
    return KVT::Common::Format(TBXAnalyticsKeys::DEAL_TYPE_TIMED_TOURNEY_FORMATTER,
                               focused->progressArchive().numberOfStagesCompleted + 1);
}

}  // namespace

// Null both when there is no manager and when it is of another class, since a dynamic_cast of null
// gives null; callers have to check.
TBXAnalyticsManager* TBXAnalyticsManager::AsTBX() {
    return dynamic_cast<TBXAnalyticsManager*>(KVTAnalyticsManager::instance());
}

KVT::Platform::AnalyticsParameters TBXAnalyticsManager::AddParametersForDealType(
    const KVT::Platform::AnalyticsParameters* argParameters) const {
    // Works on a copy, so the caller's map stays as it was.
    KVT::Platform::AnalyticsParameters parameters =
        argParameters ? *argParameters : KVT::Platform::AnalyticsParameters{};
    // emplace does not overwrite: with the key already there, "second" is false and the old value
    // would otherwise be kept unnoticed. The name comes from a virtual method, so a game's
    // override decides it.
    if (!parameters
             .emplace(TBXAnalyticsKeys::PARAMETER_DEAL_TYPE, GetCurrentDealTypeAnalyticsName())
             .second)
        throw std::logic_error("AddParametersForDealType: the deal type is already there");
    return parameters;
}

// The order of the tests decides the name: tutorial, then leagues, then the deal's type. A leagues
// deal of the online type is thus "Competitive" or "Special Opponent", not "Online". The result is
// empty without a game manager or game logic.
std::string TBXAnalyticsManager::GetCurrentDealTypeAnalyticsName() const {
    auto* manager = KVT::Common::KVTGameManagerBase::instance();
    auto* logic = manager ? manager->gameLogicBase() : nullptr;
    if (logic == nullptr) return {};
    const KVTDealBase* deal = logic->currDealBase();
    if (deal != nullptr) {
        if (deal->type == KVTDealBase::Type::Tutorial)
            return std::string(TBXAnalyticsKeys::DEAL_TYPE_TUTORIAL);
        auto* leaguesLogic = dynamic_cast<const Leagues::TBXILeaguesGameLogic*>(logic);
        if (leaguesLogic != nullptr && leaguesLogic->IsLeaguesDeal()) {
            auto* leagues = Leagues::TBXILeaguesManager::instance();
            // Each step guards the next one: the special-opponent manager is asked only when the
            // leagues manager exists, the capability is on and that manager is there. Any miss
            // gives "Competitive".
            const bool special =
                leagues != nullptr && leagues->isSpecialOpponentCapabilityEnabled() &&
                leagues->specialOpponentManager() != nullptr &&
                leagues->specialOpponentManager()->IsCurrentDealSpecialOpponentGame();
            return std::string(special ? TBXAnalyticsKeys::DEAL_TYPE_SPECIAL_OPPONENT
                                       : TBXAnalyticsKeys::DEAL_TYPE_COMPETITIVE);
        }
        if (deal->type == KVTDealBase::Type::TimedTourneyGame) {
            // With no focused tournament there is no name, and control falls through to the deal's
            // description at the end.
            if (auto name = TimedTourneyDealTypeName()) return std::move(*name);
        } else if (deal->type == KVTDealBase::Type::OnlineGame) {
            return std::string(TBXAnalyticsKeys::DEAL_TYPE_ONLINE);
        }
    }
    // Also reached when the logic has no current deal.
    return logic->currDealDescription();
}

void TBXAnalyticsManager::ReportFirebaseUserProperties() {
    KVTAnalyticsManager::ReportFirebaseUserProperties();
    if (!setUserProperty) return;
    // A value is skipped when its callback is unset or returns none. A value of 0 is still sent,
    // as "0", because the test asks whether the optional holds a value.
    const auto report = [this](std::string_view name, const auto& source) {
        if (!source) return;
        if (const auto value = source()) setUserProperty(name, std::to_string(*value));
    };
    report("parameter_leaguetier", cardGameFacts.leagueTier);
    report("progression_currentlevel", cardGameFacts.playerLevel);
    // A callback that is set has the last word: if it returns none, the online manager is not
    // asked and the property stays unsent.
    if (cardGameFacts.onlineGamesStarted)
        report("stat_num_mp_games", cardGameFacts.onlineGamesStarted);
    else if (const auto* online = Online::TBXIOnlineGameManager::instance())
        setUserProperty("stat_num_mp_games", std::to_string(online->onlineGamesStarted()));
    if (facts.oldestAppVersionRan)
        setUserProperty("initial_install_version", facts.oldestAppVersionRan());
}

void TBXAnalyticsManager::PopulatePlayerData(KVT::Analytics::KVTAnalyticsDictionary& data) {
    KVTAnalyticsManager::PopulatePlayerData(data);
    const auto now = KVT::Common::KVTDateTime::Now();
    char text[32];
    // Month comes before day and the parts are zero-padded: 7 March at 9:05 starts with "03/07/"
    // and ends with "09:05".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d", now.Month(), now.Day(), now.Year(),
                  now.Hour(), now.Minute());
    data.Set("local_device_time", std::string(text));
    // The achievements (while they are on), the leagues, the avatar manager,
    // online play, the emote manager and each dynamic-event manager add
    // theirs when present (a later key replaces an earlier one).
    KVT::Common::KVTPlayerData extra;
    // The order of the sources from here on matters when two use the same key.
    if (Achievements::TBXAchievementsManager::IsAchievementsEnabled())
        Achievements::TBXAchievementsManager::instance()->PopulatePlayerData(&extra);
    if (cardGameFacts.leaguesPlayerData) cardGameFacts.leaguesPlayerData(extra);
    if (cardGameFacts.avatarPlayerData) cardGameFacts.avatarPlayerData(extra);
    if (Online::TBXIOnlineGameManager::IsOnlineEnabled()) {
        // Online play fills a map of its own type, so its entries are carried over one by one,
        // replacing equal keys in the shared data.
        std::map<std::string, std::string, std::less<>> online;
        Online::TBXIOnlineGameManager::instance()->PopulatePlayerData(online);
        for (auto& [key, value] : online) extra[key] = std::move(value);
    }
    if (cardGameFacts.emotePlayerData) cardGameFacts.emotePlayerData(extra);
    if (auto* events = DynamicEvent::TBXDynamicEventCollectionManager::instance())
        for (const auto& manager : events->GetAllEventManagers())
            manager->PopulatePlayerData(extra);
    data.SetAll(extra);
}

}  // namespace TBX::Analytics
