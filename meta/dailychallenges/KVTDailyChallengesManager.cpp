/*
 * Keeps the daily challenges in step with the game in play: it listens for deals and hints, and
 * turns them into stuck prompts, badge state and per-day records. The first update does the
 * wiring, so deal and hint events reach the manager only after it has run. From then on a deal
 * resets or keeps the per-deal flags, and hints drive a failure counter that decides how hard to
 * push the stuck prompt. Queries about the game go through gameLogic() and give a neutral answer
 * when there is no game. Day comparisons use server time where a server-time manager exists.
 */
#include "meta/dailychallenges/KVTDailyChallengesManager.h"

#include "foundations/time/KVTDateTime.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "game/base/services/KVTStatisticsBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace KVT::Common {

using System::DateTime;

KVTDailyChallengesManager::KVTDailyChallengesManager() {
    using Link = KVTLinkManager;
    Link::RegisterLinkHandler(
        *this, Link::LinkType::Notification, NOTIFICATION_FLAG,
        Link::InterruptStartupPrompts | Link::ViewDismissed | Link::LinkReceived,
        Link::LinkUsageLimit::Unlimited, "KVTDailyChallengesManager");
    CreatePromptsAndCampaign();
}

KVTDailyChallengesManager::~KVTDailyChallengesManager() {
    // Undoes the constructor's registration, so that the link manager keeps no reference to a
    // destroyed handler.
    KVTLinkManager::UnregisterLinkHandler(*this);
    // The notification manager is looked up again because it may already be gone at this point.
    if (registeredAsProvider_) {
        if (auto* notifications = KVTINotificationManager::instance())
            notifications->UnRegisterNotificationProvider(*this);
    }
}

void KVTDailyChallengesManager::CreatePromptsAndCampaign() {
    notificationPrompt = std::make_unique<KVTDailyChallengeNotificationPrompt>(*this);
    inGameReminder = std::make_unique<KVTDailyChallengeInGameReminder>(*this);
    stuckPrompt = std::make_unique<KVTDailyChallengeStuckPrompt>(*this);
    dailyChallengeCampaign = std::make_unique<KVTDailyChallengeCampaign>();
}

// Created on first use, so callers never get null and the constructor need not build the archives.
KVTDailyChallengesArchives& KVTDailyChallengesManager::archives() {
    if (!_archives) _archives = std::make_unique<KVTDailyChallengesArchives>();
    return *_archives;
}

DateTime KVTDailyChallengesManager::ServerNow() {
    if (const auto* serverTime = KVTServerTimeManager::instance()) return serverTime->currentTime();
    return KVTDateTime::Now();
}

void KVTDailyChallengesManager::LogPromptEvent(std::string_view name,
                                               const Platform::AnalyticsParameters* parameters) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, name, parameters);
}

// ---------------------------------------------------------------------------
// First update

void KVTDailyChallengesManager::DoFirstUpdate() {
    Base::DoFirstUpdate();
    SubscribeToGame();
    if (auto* notifications = KVTINotificationManager::instance();
        notifications != nullptr && !registeredAsProvider_) {
        // The flag stops a second registration and tells the destructor whether there is one to
        // undo.
        notifications->RegisterNotificationProvider(*this);
        registeredAsProvider_ = true;
    }
    VerifyNotificationsEligibility();
    dailyChallengeCampaign->DoFirstUpdate();
    if (auto* serverTime = KVTServerTimeManager::instance()) {
        // Filling the cache depends on the date, so it is handed over as a time-dependent action.
        // The callback may outlive the manager, hence the weak token, which is checked before this
        // is touched.
        serverTime->PerformTimeDependentAction(
            [this, alive = std::weak_ptr<int>(alive_)](DateTime, bool) {
                if (!alive.expired()) FillCache();
            });
    } else {
        FillCache();
    }
}

void KVTDailyChallengesManager::SubscribeToGame() {
    KVTGameLogic* logic = gameLogic();
    if (logic == nullptr) return;
    // The handlers capture a weak copy. A strong one would keep the token alive after the
    // manager's destruction, and the expired() test would never stop a late event.
    const std::weak_ptr<int> alive = alive_;
    logic->AddOnNewDeal([this, alive](KVTDealBase& deal, bool isReplay) {
        if (!alive.expired()) OnGameDealt(deal, isReplay);
    });
    if (auto* hints = logic->hintManagerBase()) {
        hints->onHintRequested += [this, alive] {
            if (!alive.expired()) OnHintRequested();
        };
        hints->onAutoHintTriggered += [this, alive] {
            if (!alive.expired()) OnAutoHintTriggered();
        };
    }
}

void KVTDailyChallengesManager::OnAppResume() {
    VerifyNotificationsEligibility();
}

// ---------------------------------------------------------------------------
// The game in play

KVTGameLogic* KVTDailyChallengesManager::gameLogic() const {
    const auto* game = KVTIGameManagerBase::instance();
    // The cast gives null for a logic of another type, which callers then treat as having no game.
    return game ? dynamic_cast<KVTGameLogic*>(game->gameLogicBase()) : nullptr;
}

const KVTDealBase* KVTDailyChallengesManager::currentDeal() const {
    const KVTGameLogic* logic = gameLogic();
    return logic ? logic->currentDeal() : nullptr;
}

bool KVTDailyChallengesManager::IsGameInProgress() const {
    const KVTGameLogic* logic = gameLogic();
    return logic != nullptr && logic->IsGameInProgress();
}

bool KVTDailyChallengesManager::HintFoundNoUsefulMove() const {
    const KVTGameLogic* logic = gameLogic();
    auto* hints = logic ? logic->hintManagerBase() : nullptr;
    // Without a hint manager the answer is false, so the absence of hints is never taken for being
    // stuck.
    return hints != nullptr && hints->numUsefulMoves() == 0;
}

std::int32_t KVTDailyChallengesManager::NumGamesEverWon() const {
    const KVTGameLogic* logic = gameLogic();
    const KVTStatisticsBase* stats = logic ? logic->statisticsBase() : nullptr;
    return stats ? stats->numGamesEverWon : 0;
}

bool KVTDailyChallengesManager::IsCurrentDealDailyChallenge() const {
    const KVTDealBase* deal = currentDeal();
    return deal != nullptr && deal->type == KVTDealBase::Type::Daily;
}

bool KVTDailyChallengesManager::IsChallengeInProgress() const {
    return IsCurrentDealDailyChallenge() && IsGameInProgress();
}

bool KVTDailyChallengesManager::IsChallengeInProgress(DateTime date) const {
    // The first test requires a current daily deal, so currentDeal() is not null when it is
    // dereferenced. Both sides are cut to the date, so the time of day has no effect.
    return IsChallengeInProgress() && currentDeal()->date.Date() == date.Date();
}

// ---------------------------------------------------------------------------
// Availability

bool KVTDailyChallengesManager::CanPlayFutureDailyChallenges() const {
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    if (remote == nullptr) return defaultRVForFutureDailyChallenges;
    return remote->GetRemoteConfigValueBool(CONFIG_RV_FOR_FUTURE_DAILY_CHALLENGE_KEY,
                                            defaultRVForFutureDailyChallenges);
}

bool KVTDailyChallengesManager::ShouldShowRVForDate(DateTime) const {
    return false;
}

bool KVTDailyChallengesManager::DateIsValidReplay(DateTime date) const {
    return IsChallengeInProgress(date);
}

bool KVTDailyChallengesManager::ShouldShowFutureDCEndGamePopup(const KVTDealBase&) const {
    return false;
}

bool KVTDailyChallengesManager::CanViewLeaderboardForChallenge(DateTime day, DateTime now) const {
    return CanPlayChallenge(day, now);
}

std::int32_t KVTDailyChallengesManager::numViewableMonths() const {
    // Falls back to 2 months when there is no campaign.
    return dailyChallengeCampaign ? dailyChallengeCampaign->availableMonths() : NUM_VIEWABLE_MONTHS;
}

bool KVTDailyChallengesManager::HasUnplayedDailyChallengesAvailable() {
    const DateTime now = ServerNow();
    const DateTime next = archives().GetNextAvailableDailyChallengeDate(now, now);
    const KVTDailyChallengesDayArchive* day = archives().GetArchiveForDay(next, false);
    // A day without an archive entry counts as unplayed. The false argument goes with the null
    // check here.
    return day == nullptr || !day->hasBeenCompleted();
}

// ---------------------------------------------------------------------------
// Records and game hooks

void KVTDailyChallengesManager::SetDataForDay(DateTime day, KVTDailyChallengeStatus status,
                                              std::int32_t score, std::int32_t time,
                                              std::int32_t moves) {
    auto& record = archives();
    // Taken before the write, because the prompt is due only on the step from 0 to 1 late
    // completions. Going from 1 to 2, or recording a day that leaves the count at 0, does not
    // raise the flag.
    const bool allJeweledBefore = record.totalChallengesCompletedLate() == 0;
    record.SetDataForDay(day, status, score, time, moves);
    if (allJeweledBefore && record.totalChallengesCompletedLate() == 1)
        needsToSeeNonJeweledPrompt = true;
}

void KVTDailyChallengesManager::OnGameDealt(KVTDealBase& deal, bool) {
    numConsecutiveFailedHints = 0;
    if (deal.type != KVTDealBase::Type::Daily) {
        hasShownStuckPromptThisDeal = false;
        return;
    }
    // A replay keeps the flag, so replaying a challenge does not count as a new deal for the stuck
    // prompt. SetCurrentDailyChallengeIsReplay must therefore be called before the deal event; the
    // event's own replay argument is ignored.
    if (!currentDailyChallengeIsReplay) hasShownStuckPromptThisDeal = false;
    if (featureIsBadged) {
        // Cleared at once, so one badge adds one to the count however many daily deals follow.
        // ShouldBadgeFeature stops at a count of 3.
        featureIsBadged = false;
        ++numTimesBadgeRemoved;
        if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
            analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "DailyChallengeBadge",
                                nullptr);
    }
    lastDailyChallengeDealtAtTime = ServerNow();
    lastDailyChallengeCalendarViewTime = lastDailyChallengeDealtAtTime;
}

void KVTDailyChallengesManager::OnHintRequested() {
    if (!IsCurrentDealDailyChallenge()) return;
    if (HintFoundNoUsefulMove()) {
        CheckForStuckPrompt(false);
    } else {
        // One useful hint breaks the run, so the counter holds consecutive failures.
        ResetFailedHintsCounter();
    }
}

void KVTDailyChallengesManager::OnAutoHintTriggered() {
    // Unlike a requested hint, an automatic one that finds a move leaves the counter alone.
    if (IsCurrentDealDailyChallenge() && HintFoundNoUsefulMove()) CheckForStuckPrompt(true);
}

void KVTDailyChallengesManager::CheckForStuckPrompt(bool autoHint) {
    using Trigger = KVTDailyChallengeStuckPrompt::Trigger;
    const bool shown = stuckPrompt->AttemptToShow(Trigger::Hint);
    // Automatic hints may show the prompt but do not count as failures of the player's own
    // requests.
    if (autoHint) return;
    ++numConsecutiveFailedHints;
    // Equality makes the override a single try per run. With requested hints failing in a row the
    // counter goes 1, 2, 3; at 3 the override is tried if the normal attempt was refused, and at 4
    // it is not tried again until a reset.
    if (numConsecutiveFailedHints == NUM_CONSECUTIVE_FAILED_HINTS_FOR_STUCK_PROMPT && !shown)
        stuckPrompt->AttemptToShow(Trigger::HintOverride);
}

bool KVTDailyChallengesManager::AttemptToShowStuckPromptOnDeal() {
    if (!currentDailyChallengeIsReplay || !IsCurrentDealDailyChallenge()) return false;
    const KVTDealBase& deal = *currentDeal();
    auto& record = archives();
    // With the threshold at 2, one recorded attempt is too few and two are enough.
    if (record.GetNumTimesDealAttempted(deal.date, true) <
        static_cast<std::int32_t>(NUM_REPLAYS_FOR_STUCK_PROMPT))
        return false;
    if (record.HasChallengeBeenCompleted(deal.date)) return false;
    if (deal.dealEntryPoint == KVTGameLogic::DealEntryPoint::ShowMeHowToWin) return false;
    return stuckPrompt->AttemptToShow(KVTDailyChallengeStuckPrompt::Trigger::Replay);
}

bool KVTDailyChallengesManager::AttemptToShowStuckPromptOnDeal(const KVTDealBase&) {
    return AttemptToShowStuckPromptOnDeal();
}

void KVTDailyChallengesManager::OnUIShown() {
    RefreshNotifications();
    uiLastShown = ServerNow();
}

void KVTDailyChallengesManager::OnTrophyRoomViewed() {
    if (archives().GetTotalNumberOfTrophiesEarned() > 0) hasViewedFirstTrophy = true;
}

// ---------------------------------------------------------------------------
// Badge and labels

bool KVTDailyChallengesManager::ShouldBadgeFeature() const {
    // Without an install time the minimum date makes the install look very old, so the first test
    // passes. A challenge never dealt passes the second test the same way.
    const DateTime install = installTime ? installTime() : DateTime::MinValue();
    if ((KVTDateTime::Now() - install).TotalDays() < NUM_DAYS_FOR_BADGE_REMINDER) return false;
    // Fractional days are compared: 6.9 days since the last daily deal is too soon, 7.0 is enough.
    if ((ServerNow() - lastDailyChallengeDealtAtTime).TotalDays() < NUM_DAYS_FOR_BADGE_REMINDER)
        return false;
    if (IsCurrentDealDailyChallenge()) return false;
    return numTimesBadgeRemoved < MAX_BADGE_REMINDERS;
}

std::string KVTDailyChallengesManager::GetDCType(DateTime selectedDate) const {
    // Both dates lose their time of day, so any hour of the server's current day gives "Current".
    const DateTime today = ServerNow().Date();
    const DateTime day = selectedDate.Date();
    if (day == today) return "Current";
    return day < today ? "Previous" : "Future";
}

}  // namespace KVT::Common
