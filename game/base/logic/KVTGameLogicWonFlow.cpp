/*
 * Carries a deal from its last move to its recorded outcome, lost or won. A loss enters through
 * LoseGame, which tells the statistics, goals and event managers while the game still counts as in
 * progress, and only then ends it and updates the screen. A win enters through OnGameWon, which
 * ends the game first, then builds one result and passes it through leaderboards, daily challenge,
 * experience, puzzle and event steps before saving, reporting and queueing the winning sequences.
 * Both paths share the logic state, whose gameInProgress flag decides whether a loss may still be
 * counted.
 */
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTCountupTimer.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTDailyChallengeResults.h"
#include "game/base/services/KVTDailyChallengeStatus.h"
#include "game/base/services/KVTDailyChallengeTrophyType.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIAudioManager.h"
#include "game/base/services/KVTIBrainTrainingEventsManager.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTIJigsawEventsManager.h"
#include "game/base/services/KVTIObjectiveEventManager.h"
#include "game/base/services/KVTIPlayableWinningDealsManager.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTIPuzzleManager.h"
#include "game/base/services/KVTITimedEventLibraryManager.h"
#include "game/base/services/KVTITravelEventsManager.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "game/base/services/KVTIWinningDealsManagerBase.h"
#include "game/base/services/KVTStatisticsBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

using Platform::AnalyticsServices;
using DealType = KVTDealBase::Type;

namespace {
// Used to keep event deals out of the local leaderboards in OnGameWon. Daily and Winning are not
// in the list, so wins on those deals still reach them.
bool IsEventDealType(DealType t) {
    return t == DealType::WeeklyEvent || t == DealType::HolidayEvent ||
           t == DealType::TravelEvent || t == DealType::TravelSouvenirEvent;
}
// Gives the manager only while its feature is available and it is playing an event deal, otherwise
// null, so callers can test and use it in one if statement. Availability is asked first because
// instance() is dereferenced straight after.
template <typename Manager>
Manager* PlayingEventManager() {
    return Manager::IsFeatureAvailable() && Manager::instance()->IsPlayingEventDeal()
               ? Manager::instance()
               : nullptr;
}
// With no UI manager this answers false, so the event deals in LoseGame are still cleared.
bool IsTopViewShowing() {
    auto* ui = KVTIUIManagerBase::instance();
    return ui && ui->IsViewDisplayed();
}
}  // namespace

KVTIObjectiveEventManager* KVTGameLogic::GetObjectiveEventWinManager() const {
    if (!KVTIEventsHubManager::IsFeatureAvailable()) return nullptr;
    // The cast also yields null when the deal's manager is of another kind, so one null check
    // covers both no manager and a manager without objectives.
    auto* objective = dynamic_cast<KVTIObjectiveEventManager*>(
        KVTIEventsHubManager::instance()->GetEventManagerForDeal(currDealBase()));
    if (objective && objective->IsFeatureEnabled() &&
        objective->ShouldShowObjectiveWinningSequence())
        return objective;
    return nullptr;
}

bool KVTGameLogic::IsWeeklyEventDealInPlay() const {
    auto* deal = currDealBase();
    return KVTIWeeklyEventsManager::IsFeatureAvailable() && deal &&
           deal->type == DealType::WeeklyEvent;
}

// An ordinary deal left untouched is not a loss: movesMade 0 gives false, 1 gives true. Weekly,
// holiday, travel and souvenir event deals count from the moment they are in progress, even with
// no move made.
bool KVTGameLogic::CanGameBeLost(const KVTGameLogicState& state) const {
    if (!state.gameInProgress) return false;
    if (IsWeeklyEventDealInPlay() || PlayingEventManager<KVTIHolidayEventsManager>() ||
        PlayingEventManager<KVTITravelEventsManager>() ||
        PlayingEventManager<KVTITravelSouvenirEventsManager>())
        return true;
    return state.movesMade > 0;
}

void KVTGameLogic::LoseGame(bool isReplay) {
    auto* state = logicStateBase();
    if (state == nullptr || !CanGameBeLost(*state)) return;
    FinishDealAnimationImmediately();
    // Must run before HandleDataForGameLost: that call clears gameInProgress, after which
    // CanGameBeLost answers false and no loss would be recorded.
    CheckForLostGame(*state, isReplay);
    HandleDataForGameLost();
    if (auto* ui = KVTIUIManagerBase::instance()) {
        ui->SetUIForAfterGame();
        ui->ShowHUD(true);
    }
    CancelOutOfMovesCheckTimer();
    // The popup is held back while another view is displayed, and the event's current deal is then
    // left in place as well, since both steps sit under the same condition.
    if (auto* holiday = PlayingEventManager<KVTIHolidayEventsManager>();
        holiday && !IsTopViewShowing()) {
        holiday->ClearCurrDeal();
        holiday->ShowEventFailedPopup();
    }
    // The view check is made afresh here, after the holiday step may have shown its own popup.
    // Without a UI manager the weekly deal is still cleared, just with no popup.
    if (IsWeeklyEventDealInPlay() && !IsTopViewShowing()) {
        KVTIWeeklyEventsManager::instance()->ClearCurrDeal();
        if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowWeeklyEventObjectiveFailedPopup();
    }
}

void KVTGameLogic::CheckForLostGame(const KVTGameLogicState& state, bool isReplayingSameDeal) {
    auto* deal = currDealBase();
    // Comes before the CanGameBeLost check, so a match with no moves made is still forfeited when
    // this method is called directly rather than through LoseGame.
    if (IsGameInProgress() && deal && deal->type == DealType::Multi && IsPlayingMultiplayerMatch())
        OnMultiplayerMatchForfeited(true);
    if (!CanGameBeLost(state)) return;
    // Replaying the same deal skips the loss analytics and statistics in OnGameLost, while the
    // goals and event managers below are still called and are passed the flag to tell the two
    // cases apart.
    if (!isReplayingSameDeal) OnGameLost();
    // A replay sends the report only if both conditions agree; a real loss needs just
    // ShouldSendDealCollectionReport.
    if ((!isReplayingSameDeal || ShouldSendDealCollectionReportOnReplay()) &&
        ShouldSendDealCollectionReport())
        SendDealCollectionReport(false, currDealBase());
    if (KVTIGoalsManager::IsGoalsEnabled())
        KVTIGoalsManager::instance()->GameLost(isReplayingSameDeal);
    if (auto* m = PlayingEventManager<KVTIHolidayEventsManager>())
        m->OnEventDealReset(isReplayingSameDeal);
    if (auto* m = PlayingEventManager<KVTITravelEventsManager>())
        m->OnEventDealReset(isReplayingSameDeal);
    if (auto* m = PlayingEventManager<KVTITravelSouvenirEventsManager>())
        m->OnEventDealReset(isReplayingSameDeal);
    if (auto* m = PlayingEventManager<KVTIBrainTrainingEventsManager>())
        m->OnEventDealReset(isReplayingSameDeal);
    if (IsWeeklyEventDealInPlay())
        KVTIWeeklyEventsManager::instance()->OnEventDealReset(isReplayingSameDeal);
}

void KVTGameLogic::OnGameLost() {
    auto* deal = currDealBase();
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    // Only the analytics depend on the deal and the analytics manager; the statistics, the last
    // game info and the highlights below are handled without them.
    if (deal && analytics) {
        AnalyticsParameters p = GameEndAnalyticsParameters(*deal, nullptr);
        if (KVTIDailyStreakManager::IsFeatureAvailable())
            p["parameter_current_daily_streak"] =
                std::to_string(KVTIDailyStreakManager::instance()->GetCurrentStreak());
        p = AddCustomGameLostParams(std::move(p));
        // Flurry is logged before the TreasureData parameters are added; the Firebase event
        // further down uses the same map after that step.
        analytics->LogEvent(AnalyticsServices::Flurry, "Game lost", &p);
        AddCustomTreasureDataEndGameParameters(p, *deal, nullptr);
        analytics->LogEvent(AnalyticsServices::TreasureData, "Game lost", &p);
        if (analytics->shouldSendFirebaseDealEvents())
            analytics->LogEvent(AnalyticsServices::Firebase, "Game lost", &p);
    }
    // On the LoseGame path the state passed here still has gameInProgress set and its timer has
    // not yet been stopped by EndGameInProgress.
    if (auto* stats = statisticsBase(); stats && logicStateBase())
        stats->UpdateGameLostStatistics(deal, *logicStateBase());
    lastGameScoreInfo = std::string(LAST_GAME_INFO_LOST);
    if (auto* h = hintManagerBase()) h->ClearCardHighlights();
}

namespace {
// Shared by both outcomes. A missing state or timer is tolerated.
void EndGameInProgress(KVTGameLogicState* state) {
    if (state == nullptr) return;
    state->gameInProgress = false;
    if (state->gameplayTimer) state->gameplayTimer->Stop();
}
}  // namespace

void KVTGameLogic::HandleDataForGameLost() {
    EndGameInProgress(logicStateBase());
}

void KVTGameLogic::HandleDataForGameWon() {
    // A won game is over: it is no longer resumed, and it counts as won.
    EndGameInProgress(logicStateBase());
    // The gameplay timer is already stopped here, so the win statistics receive a state whose game
    // has ended.
    if (auto* stats = statisticsBase(); stats && logicStateBase())
        stats->UpdateGameWonStatistics(currDealBase(), *logicStateBase());
}

bool KVTGameLogic::ShouldDoWinningSequence() const {
    return !IsSpecialGameDealt() && IsGameInProgress();
}

void KVTGameLogic::PlayVictorySound() {
    // Counts requests, not sounds heard: it goes up even when there is neither an objective
    // manager nor an audio manager to play one.
    ++victorySoundsPlayed;
    if (auto* objective = GetObjectiveEventWinManager()) {
        objective->PlayObjectiveVictorySound();
    } else if (auto* audio = KVTIAudioManager::instance()) {
        audio->PlayCoreSound(KVTIAudioManager::VICTORY_SOUND, {}, 0.0f, 1.0f);
    }
}

// A missing deal does not block the award. Daily, holiday, travel and souvenir deals are excluded,
// but a WeeklyEvent deal passes, so this is not the same set as IsEventDealType.
bool KVTGameLogic::ShouldAttemptToAwardPuzzlePieces() const {
    auto* gm = KVTGameManagerBase::instance();
    auto* deal = currDealBase();
    if (KVTIPuzzleManager::instance() == nullptr || gm == nullptr || !gm->PuzzleFeaturesEnabled())
        return false;
    if (deal == nullptr) return true;
    return deal->type != DealType::Daily && deal->type != DealType::HolidayEvent &&
           deal->type != DealType::TravelEvent && deal->type != DealType::TravelSouvenirEvent;
}

bool KVTGameLogic::ShouldSendDealCollectionReport() const {
    auto* ads = KVTIAdManager::instance();
    // Without an ad manager to consult, the report is sent.
    return ads == nullptr || ads->GetAdParamBool(AD_PARAMS_KEY_DEAL_COLLECTION_ENABLED, true);
}

bool KVTGameLogic::HasWinningDealLeaderboards(const KVTDealBase* deal) const {
    return deal && deal->CanViewShowMeHowToWin();
}

// Null means the deal type keeps no winning deal results, and
// UpdateWinningDealLeaderboardOnGameWon then stops without touching wonFeatures_.
KVTIWinningDealsManagerBase* KVTGameLogic::GetWinningDealManagerForDeal(
    const KVTDealBase* deal) const {
    if (deal == nullptr) return nullptr;
    if (deal->type == DealType::Daily) return KVTIDailyChallengesManager::instance();
    if (deal->type == DealType::Winning) return KVTIPlayableWinningDealsManager::instance();
    return nullptr;
}

void KVTGameLogic::UpdateWinningDealLeaderboardOnGameWon(const KVTDealBase* deal,
                                                         const KVTGameWonResult* result) {
    if (deal == nullptr || result == nullptr || !HasWinningDealLeaderboards(deal)) return;
    auto* manager = GetWinningDealManagerForDeal(deal);
    if (manager == nullptr) return;
    // Stored before the nickname check, so the after-game steps have the results even when nothing
    // is reported yet.
    wonFeatures_.winningDealLeaderboardResults = manager->UpdateWinningDealResults(*deal, *result);
    // Without a nickname the new best is reported by the after-game nickname step.
    auto* gm = KVTGameManagerBase::instance();
    if (gm && gm->nickname.HasValidNickname()) manager->ReportWinningDealResults(*deal, *result);
}

KVTDailyChallengeStatus KVTGameLogic::GetDailyChallengeStatusForResult(
    const KVTDealBase& deal, const KVTGameWonResult*) const {
    auto* daily = KVTIDailyChallengesManager::instance();
    // Compares the deal's date with that of the last daily challenge dealt. If that was the 10th,
    // a deal of the 10th is on time and one of the 9th is late. With no manager the answer is
    // late.
    if (daily && daily->GetLastDailyChallengeDealtAtTime().Date() <= deal.date.Date())
        return KVTDailyChallengeStatus::CompletedOnTime;
    return KVTDailyChallengeStatus::CompletedLate;
}

KVTDailyChallengeResults KVTGameLogic::GetGameWonDailyChallengeResults(
    const KVTDealBase* deal, const KVTGameWonResult* result) {
    // These values, Viewed and None, stand for nothing earned and are returned as they are for a
    // missing deal, a deal that is not Daily or a missing manager.
    KVTDailyChallengeResults out{KVTDailyChallengeStatus::Viewed,
                                 KVTDailyChallengeTrophyType::None};
    auto* daily = KVTIDailyChallengesManager::instance();
    if (deal == nullptr || deal->type != DealType::Daily || daily == nullptr) return out;
    // Completion and next trophy must be read before SetDataForDay writes this win into the
    // archive, or a first win would look like a repeat and the trophy change could not be seen.
    bool wasCompleted = daily->archives().HasChallengeBeenCompleted(deal->date);
    auto trophyBefore = daily->archives().GetNextTrophyForMonth(deal->date);
    auto status = GetDailyChallengeStatusForResult(*deal, result);
    daily->SetDataForDay(deal->date, status, result ? result->score : 0, result ? result->time : 0,
                         result ? result->moves : 0);
    daily->RefreshNotifications();
    // A trophy is earned when the month's next trophy moves on: if it was A before the write and B
    // after, A is the one just won. If it is still A, or the day had been completed earlier, the
    // result is None.
    bool trophyUnchanged = daily->archives().GetNextTrophyForMonth(deal->date) == trophyBefore;
    out.trophyEarned =
        wasCompleted || trophyUnchanged ? KVTDailyChallengeTrophyType::None : trophyBefore;
    daily->RemoveDealFromCache(*deal);
    daily->FillCache();
    // A repeat win reports Viewed, so it earns no second crown, although its data was still
    // written above.
    out.crownEarned = wasCompleted ? KVTDailyChallengeStatus::Viewed : status;
    return out;
}

void KVTGameLogic::OnGameWon() {
    if (auto* ui = KVTIUIManagerBase::instance()) ui->DismissToasts("GoalProgress");
    // The streak counts every win, even one without an end-of-game sequence.
    if (KVTIDailyStreakManager::IsFeatureAvailable() &&
        !KVTIDailyStreakManager::instance()->ShouldAvoidLoggingStreakForCurrentDeal(currDealBase()))
        KVTIDailyStreakManager::instance()->LogDailyWinStreak(KVTDateTime::Now(), true, true);
    // Must be asked before HandleDataForGameWon ends the game, since it requires a game in
    // progress. Special games stop here too, with only the toast and streak steps done.
    if (!ShouldDoWinningSequence()) return;
    if (ShouldPlayVictorySoundImmediately()) PlayVictorySound();
    HandleDataForGameWon();
    KVTDealBase* deal = currDealBase();
    // Cleared before the steps below fill it, so leaderboard, experience or puzzle results of an
    // earlier win cannot show up in this one.
    wonFeatures_ = {};
    gameWonResult_ = GetGameWonResults(deal);
    // A borrowed pointer into gameWonResult_, which must not be replaced while the rest of this
    // method uses it. It may be null, and the steps that need a reference check for that.
    const KVTGameWonResult* result = gameWonResult_.get();
    if (ShouldLogStatisticsOnGameWon()) {
        UpdateWinningDealLeaderboardOnGameWon(deal, result);
        if (deal && !IsEventDealType(deal->type)) UpdateLocalLeaderboardsOnGameWon(deal, result);
        // Has to precede the experience step, which takes these results as input; analytics, UI
        // and the winning sequences use them too.
        dailyChallengeResults = GetGameWonDailyChallengeResults(deal, result);
        if (KVTIProgressionManager::IsProgressionEnabled())
            wonFeatures_.expResult =
                KVTIProgressionManager::instance()->AddExpForGameWon(deal, dailyChallengeResults);
        if (KVTIGoalsManager::IsGoalsEnabled()) KVTIGoalsManager::instance()->GameWon();
        if (ShouldAttemptToAwardPuzzlePieces()) {
            wonFeatures_.puzzleResult = KVTIPuzzleManager::instance()->AwardNewPieceIfPossible();
            // The result gets its own shared copy of the puzzle update. Because result points at
            // the same object, the analytics and UI steps below see it as well.
            if (gameWonResult_ && wonFeatures_.puzzleResult)
                gameWonResult_->puzzleResult =
                    std::make_shared<const KVTPuzzleUpdateResult>(*wonFeatures_.puzzleResult);
        }
        if (auto* m = PlayingEventManager<KVTIHolidayEventsManager>()) m->OnDealComplete();
        if (auto* m = PlayingEventManager<KVTITravelEventsManager>()) m->OnDealComplete();
        if (auto* m = PlayingEventManager<KVTITravelSouvenirEventsManager>()) m->OnDealComplete();
        if (IsWeeklyEventDealInPlay()) KVTIWeeklyEventsManager::instance()->OnDealComplete();
        if (auto* m = PlayingEventManager<KVTIJigsawEventsManager>()) m->OnDealComplete();
        HandleGameWonForAdditionalGameFeatures();
        // Saved after the reward and event steps so that their changes are made by then; this save
        // asks for no cloud copy.
        if (auto* gm = KVTGameManagerBase::instance())
            gm->SavePreferences(true, false, KVTGameManagerBase::CloudSaveType::DontSave);
        if (deal && result) ReportGameWonAnalytics(*deal, *result, dailyChallengeResults);
        if (auto* state = logicStateBase(); state && ShouldReportNewDealsOrSolutions(*state))
            ReportNewDealOrSolution(*state, result);
        if (ShouldSendDealCollectionReport()) SendDealCollectionReport(true, deal);
    }
    StopAutoComplete();
    // From here on the steps run even when ShouldLogStatisticsOnGameWon is false, so a win that is
    // not logged still gets its UI and winning sequences.
    HandleUIForGameWon(deal, result, dailyChallengeResults);
    if (auto* winning = KVTIPlayableWinningDealsManager::instance()) winning->FillCache();
    if (auto* timed = KVTITimedEventLibraryManager::instance()) timed->OnGameWon();
    QueueWinningSequences(deal, dailyChallengeResults);
    lastGameScoreInfo = std::string(LAST_GAME_INFO_WON);
    currGameWonDateTime = KVTDateTime::Now();
    if (auto* gm = KVTGameManagerBase::instance()) gm->PrepareAppRater();
}

void KVTGameLogic::HandleUIForGameWon(const KVTDealBase*, const KVTGameWonResult*,
                                      const KVTDailyChallengeResults&) {
    // On an objective event win the banner ads are left as they are; the card highlights are
    // cleared either way.
    if (!IsObjectiveEventWin()) {
        if (auto* ui = KVTIUIManagerBase::instance()) ui->HidePlayfieldBannerAds(true);
    }
    if (auto* h = hintManagerBase()) h->ClearCardHighlights();
}

}  // namespace KVT::Common
