/*
 * Extends the framework's game logic mostly by wrapping it: an override either lets the base run
 * and then adds its own step, or settles a special case first and leaves the rest to the base. The
 * remote values loaded here feed adPacing, which the ad decision before a deal consults and the
 * resume after an ad advances. Managers come from their instance() calls, and with a notification,
 * UI, daily or server-time manager absent, the step that needs it is skipped or takes a fallback.
 * Tournament looks, leagues and daily deals branch on the type or state of the current deal.
 */
#include "game/controller/tbx/TBXGameLogic.h"

#include "competition/services/TBXILeaguesManager.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/data/KVTDealDescription.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "meta/achievements/TBXAchievementsManager.h"
#include "online/TBXIOnlineGameManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"
#include "player/avatars/TBXCustomizationOptions.h"

namespace TBX::Common {

TBXGameLogic::~TBXGameLogic() {
    // Only a registration made by DoFirstUpdate is undone, and the manager is looked up anew
    // because it may be gone by now.
    if (registeredAsNotificationProvider_)
        if (auto* notifications = KVT::Common::KVTINotificationManager::instance())
            notifications->UnRegisterNotificationProvider(*this);
}

void TBXGameLogic::DoFirstUpdate() {
    KVTGameLogic::DoFirstUpdate();
    // The flag keeps a repeated call from registering twice. It is set only after a real
    // registration, so with no manager yet a later call can still register.
    if (auto* notifications = KVT::Common::KVTINotificationManager::instance();
        notifications && !registeredAsNotificationProvider_) {
        notifications->RegisterNotificationProvider(*this);
        registeredAsNotificationProvider_ = true;
    }
}

std::vector<KVT::Common::KVTNotification> TBXGameLogic::GetLocalNotificationsToSchedule() {
    std::vector<KVT::Common::KVTNotification> list;
    if (supportsGameInProgressNotifications()) AddGameInProgressNotifications(list);
    return list;
}

void TBXGameLogic::LoadFirebaseRemoteConfigData() {
    KVTGameLogic::LoadFirebaseRemoteConfigData();
    // Without a config the pacing still gets values: an empty pattern, disabled, and the default
    // reset minutes. A reload therefore replaces whatever was set before.
    const Libraries::FirebaseRemoteConfig* config = Libraries::FirebaseRemoteConfig::Instance();
    const std::string pattern =
        config ? config->GetRemoteConfigValueString(VARIABLE_RATIO_AD_PATTERN_KEY, "") : "";
    const bool enabled =
        config ? config->GetRemoteConfigValueBool(VARIABLE_RATIO_AD_ENABLED_KEY, false) : false;
    adPacing.SetVariableAdPattern(pattern, enabled);
    adPacing.SetVariableAdResetTimer(
        config ? config->GetRemoteConfigValueInt(VARIABLE_RATIO_AD_RESET_KEY,
                                                 TBXVariableRatioAdPacing::DEFAULT_RESET_MINUTES)
               : TBXVariableRatioAdPacing::DEFAULT_RESET_MINUTES);
}

bool TBXGameLogic::CanShowVariableRatioAd() {
    return adPacing.CanShowVariableRatioAd(KVT::Common::KVTDateTime::Now());
}

bool TBXGameLogic::ShouldShowAdForDeal(const KVT::Common::KVTDealBase& deal, bool isReplay,
                                       std::string& reason) {
    // The pacing can only turn the framework's yes into a no. When the framework refuses, its own
    // reason stands and the pacing is not asked.
    if (!KVTGameLogic::ShouldShowAdForDeal(deal, isReplay, reason)) return false;
    // With pacing disabled the ad goes ahead without consulting the pattern; reason becomes
    // "VariableAd" only when the enabled pacing holds the ad back.
    if (!adPacing.IsEnabled() || CanShowVariableRatioAd()) return true;
    reason = "VariableAd";
    return false;
}

void TBXGameLogic::ResumeDeal() {
    KVTGameLogic::ResumeDeal();
    using Achievements::TBXAchievementsManager;
    // The enabled test comes first, so the manager is asked for its count only with achievements
    // on. With the threshold of 3, two unclaimed achievements return here and three go on to the
    // wiggle.
    if (!TBXAchievementsManager::IsAchievementsEnabled() ||
        TBXAchievementsManager::instance()->GetNumberOfUnclaimedAchievements() <
            UNCLAIMED_ACHIEVEMENTS_FOR_GOALS_WIGGLE)
        return;
    if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) ui->PlayGoalsButtonWiggleAnimation();
}

void TBXGameLogic::DealGameForDealDescription(const KVT::Common::KVTDealDescription& description) {
    using Type = KVT::Common::KVTDealBase::Type;
    if (description.dealType == Type::TimedTourneyGame) return;
    if (description.dealType == Type::OnlineGame) {
        if (Online::TBXIOnlineGameManager::IsOnlineEnabled())
            Online::TBXIOnlineGameManager::instance()->OnPlayerInitiatesOnlineGameThroughUI(
                "MPGoal");
        // Returns with online play off as well, so an online description never reaches the
        // framework's dealing.
        return;
    }
    KVTGameLogic::DealGameForDealDescription(description);
}

bool TBXGameLogic::DealMatchesDescription(
    const KVT::Common::KVTDealBase& deal,
    const KVT::Common::KVTDealDescription& description) const {
    using Type = KVT::Common::KVTDealBase::Type;
    // For these two types equal types are enough, and nothing else in the description is compared.
    // A mixed pair, such as an online deal against a tournament description, goes on to the
    // framework's test.
    for (Type type : {Type::OnlineGame, Type::TimedTourneyGame})
        if (deal.type == type && description.dealType == type) return true;
    return KVTGameLogic::DealMatchesDescription(deal, description);
}

std::vector<std::shared_ptr<KVT::Common::KVTIWinningSequence>>
TBXGameLogic::GetFeaturesWinningSequences(const KVT::Common::KVTDailyChallengeResults& dc) {
    auto steps = KVTGameLogic::GetFeaturesWinningSequences(dc);
    const KVT::Common::KVTDealBase* deal = currDealBase();
    // The empty function is ruled out first, since calling an empty std::function throws. A null
    // deal also leaves the framework's steps unchanged.
    if (!reportCardHighlightsStep || !IsGameCompleted() || deal == nullptr ||
        deal->type == KVT::Common::KVTDealBase::Type::Daily)
        return steps;
    // The factory may return none; it is then not appended, so no null step is added to the list
    // here.
    if (auto step = reportCardHighlightsStep()) steps.push_back(std::move(step));
    return steps;
}

bool TBXGameLogic::CheckForEndGamePrompts() {
    using Leagues::TBXILeaguesManager;
    // The hub is asked only for a leagues deal with leagues on. Its callback does nothing, and a
    // true answer skips the framework's prompts.
    if (TBXILeaguesManager::IsLeaguesEnabled() && IsLeaguesDeal() &&
        TBXILeaguesManager::instance()->OnLeaguesHubWillOpenSoon([] {}))
        return true;
    return KVTGameLogic::CheckForEndGamePrompts();
}

void TBXGameLogic::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    KVTGameLogic::LoadMyData(reader);
    // Must use the same prefix as SaveMyData, or the options would not find their stored data.
    // Without options nothing is read.
    if (playCustomizationOptions)
        reader.LoadMyDataWithPrefix(*playCustomizationOptions, CUSTOMIZATION_DEFINITIONS_KEY);
}

void TBXGameLogic::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    KVTGameLogic::SaveMyData(writer);
    if (playCustomizationOptions)
        writer.SaveMyDataWithPrefix(*playCustomizationOptions, CUSTOMIZATION_DEFINITIONS_KEY);
}

TBXCustomizationOptions* TBXGameLogic::tbxCustomizationOptions() const {
    // A dynamic_cast of a null pointer gives null, so missing options and options of another kind
    // look the same to the caller.
    return dynamic_cast<TBXCustomizationOptions*>(playCustomizationOptions.get());
}

namespace {

// A null deal counts as no tournament game, so callers can pass currDealBase() unchecked.
bool IsTournamentGame(const KVT::Common::KVTDealBase* deal) {
    return deal != nullptr && deal->type == KVT::Common::KVTDealBase::Type::TimedTourneyGame;
}

}  // namespace

const KVT::Common::KVTCardBackDefinition* TBXGameLogic::GetCurrentCardBackForPlayfield() const {
    if (tournamentTableLook && IsTournamentGame(currDealBase()))
        if (const auto* back = tournamentTableLook->TournamentCardBack()) return back;
    return KVTGameLogic::GetCurrentCardBackForPlayfield();
}

void TBXGameLogic::ApplyGivenBackgroundToPlayfield(
    KVT::Common::KVTBackgroundDefinition& background) {
    if (tournamentTableLook && IsTournamentGame(currDealBase()))
        if (auto* own = tournamentTableLook->TournamentBackground()) {
            // The tournament's background goes through the same framework call, and the return
            // keeps the given one from being applied over it.
            KVTGameLogic::ApplyGivenBackgroundToPlayfield(*own);
            return;
        }
    KVTGameLogic::ApplyGivenBackgroundToPlayfield(background);
}

void TBXGameLogic::DealNextDailyChallenge(KVT::System::DateTime currentDate,
                                          std::function<void(bool)> callback) {
    if (auto* daily = KVT::Common::KVTIDailyChallengesManager::instance()) {
        auto* server = KVT::Common::KVTServerTimeManager::instance();
        // The server's time is preferred over the local clock for choosing the day; the clock
        // serves only when there is no server time manager.
        const KVT::System::DateTime now =
            server ? server->currentTime() : KVT::Common::KVTDateTime::Now();
        const KVT::System::DateTime day =
            daily->archives().GetNextAvailableDailyChallengeDate(currentDate, now.Date());
        // A completed day falls through to the leagues path below, as does a missing daily
        // manager. The callback is moved only in the branch that returns, so it is still intact
        // for the call at the end.
        if (!daily->archives().HasChallengeBeenCompleted(day)) {
            DealDailyChallenge(day, std::move(callback));
            return;
        }
    }
    if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) ui->DismissDailyChallengesView();
    using Leagues::TBXILeaguesManager;
    if (TBXILeaguesManager::IsLeaguesEnabled()) {
        auto* leagues = TBXILeaguesManager::instance();
        // A game that is active or saved as suspended is resumed, so a new one starts only when
        // there is neither.
        if (leagues->IsLeaguesGameActive() || leagues->HasSuspendedLeaguesGameSaved())
            leagues->ResumeGame();
        else
            leagues->StartGame();
    }
    if (callback) callback(false);
}

KVT::Common::KVTDailyChallengeResults TBXGameLogic::GetGameWonDailyChallengeResults(
    const KVT::Common::KVTDealBase* deal, const KVT::Common::KVTGameWonResult* result) {
    // Decided before the framework is asked, and without looking at result. A null deal, another
    // deal type or a won game takes the framework's path.
    if (deal != nullptr && deal->type == KVT::Common::KVTDealBase::Type::Daily &&
        KVT::Common::KVTIDailyChallengesManager::instance() != nullptr && !HasGameBeenWon())
        return {KVT::Common::KVTDailyChallengeStatus::Viewed,
                KVT::Common::KVTDailyChallengeTrophyType::None};
    return KVTGameLogic::GetGameWonDailyChallengeResults(deal, result);
}

void TBXGameLogic::ResumeDealAfterAd() {
    // Counted before the framework resumes the deal, so an ad decision made during the resume
    // already sees this ad in the pacing.
    adPacing.IncrementVariableRatioAdCounter();
    KVTGameLogic::ResumeDealAfterAd();
}

}  // namespace TBX::Common
