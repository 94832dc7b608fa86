// The holiday manager's deal flow: dealing the next level, the deal hooks,
// the win with its badge and blocker, evaluation with the soft fail, the
// objective header and sounds, and the soft-fail and failed message boxes.
#include <charconv>

#include "events/framework/KVTEventTexts.h"
#include "events/holiday/KVTHolidayEventsManager.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "meta/goals/KVTGoalLibrary.h"

namespace KVT::Events::Holiday {

using Common::KVTLogger;
using Goals::GoalState;
using S = KVTHolidayEventsServices;

KVTHolidayEventsManager::Goal* KVTHolidayEventsManager::CurrentGoal() const {
    return currentDealObjective_ ? currentDealObjective_->backingGoal() : nullptr;
}

const Goals::KVTIGoalGameLogic* KVTHolidayEventsManager::GoalLogic() const {
    return holidayServices.goalGameLogic ? holidayServices.goalGameLogic() : nullptr;
}

void KVTHolidayEventsManager::DealNextHolidayEventGame() {
    auto active = activeEvent();
    if (!active) return;
    DismissSagaMap();
    if (IsPlayingEventDeal() && S::Ask(holidayServices.isGameInProgress)) {
        if (holidayServices.setHUDButtonInteraction) holidayServices.setHUDButtonInteraction(true);
    } else if (active->IsEventInProgress() && !active->IsEventCompleted()) {
        S::Call(holidayServices.dealHolidayEventGame);
    }
    if (!ShouldTrackEngagement())
        if (auto* suppression = mutableEventPopupSuppression())
            suppression->ResetEventIgnoredCounter();
}

void KVTHolidayEventsManager::ClearCurrDeal() {
    S::Call(holidayServices.clearCurrentDeal);
}

void KVTHolidayEventsManager::OnEventGameDealt() {
    if (auto active = activeEvent()) {
        active->MarkEventAttempted();
        if (tutorialStartedDefinitionID == -1)
            tutorialStartedDefinitionID = active->eventDefinitionId();
    }
    InitializeUIForCurrentDealObjective();
}

void KVTHolidayEventsManager::OnEventDealReset(bool isReplayingSameDeal) {
    ResetDealObjectiveProgress();
    if (isReplayingSameDeal) InitializeUIForCurrentDealObjective();
}

void KVTHolidayEventsManager::OnDealObjectiveFailed() {
    ResetDealObjectiveProgress();
    InitializeUIForCurrentDealObjective();
    S::Call(holidayServices.loseGame);
}

KVTHolidayEventBadgeStatus KVTHolidayEventsManager::GetBadgeStatusForLevel(
    std::int32_t dealsComplete) const {
    const auto levels = GetBadgeLevelsForCurrentEvent();
    constexpr auto highest = static_cast<std::int32_t>(KVTHolidayEventBadgeStatus::FifthBadge);
    for (std::size_t i = levels.size(); i-- > 0;) {
        if (dealsComplete < levels[i]) continue;
        const auto status = static_cast<std::int32_t>(i) + 1;
        if (status > highest) {
            KVTLogger::LogErrorFormat("KVTHolidayEventBadgeStatus does not support {0} badges",
                                      status);
            continue;
        }
        return static_cast<KVTHolidayEventBadgeStatus>(status);
    }
    return KVTHolidayEventBadgeStatus::NONE;
}

void KVTHolidayEventsManager::OnDealComplete() {
    auto active = activeEvent();
    if (active) {
        active->IncrementEventProgress();
        active->rewardsStatusTyped()->badgeStatus =
            GetBadgeStatusForLevel(active->GetEventProgress());
        // The hub's analytics only once the hub is known to exist.
        if (Hub::IsFeatureAvailable()) S::Call(holidayServices.hubLogRewardEarnedAnalytics);
        const auto* set = GetActiveObjectives();
        if (tutorialsAreActive && tutorialStartedDefinitionID == active->eventDefinitionId() &&
            set &&
            active->GetEventProgress() >=
                static_cast<std::int32_t>(set->tutorialDealObjectives.size()))
            tutorialsAreActive = false;
        if (ShouldTrackEngagement())
            if (auto* suppression = mutableEventPopupSuppression()) {
                suppression->SetDoNotShowEventPromptsChecked(false);
                suppression->ResetEventIgnoredCounter();
            }
    }
    if (Goal* goal = CurrentGoal()) goal->setCurrentGoalState(GoalState::Awarded);
    S::Call(holidayServices.showPlayfieldButton);
    if (!active) return;
    auto& blocker = active->blockerDefinition;
    if (highestUnlockedLevel() == blocker.blockerLevel) {
        blocker.SetBlockerState(KVTSagaMapBlockerDefinition::BlockerState::InProgress);
        blocker.SetBlockerUnblockTime(GetNextUnblockTime());
    }
    RefreshBlockerLevel();
    if (auto* map = sagaMapWorldSpaceController()) {
        ConfigureSagaMapDataIfNeeded();
        map->OnDealCompleted(highestUnlockedLevel(), blocker.blockerUnblockTime,
                             blocker.blockerLevel);
    }
}

void KVTHolidayEventsManager::OnCardFlipped(const Card::KVTICard& card, bool shownSide) {
    if (shownSide || !IsPlayingEventDeal()) return;
    if (Goal* goal = CurrentGoal()) goal->OnCardRevealed(GoalLogic(), &card);
}

void KVTHolidayEventsManager::InitializeUIForCurrentDealObjective() {
    auto active = activeEvent();
    const Goal* goal = CurrentGoal();
    if (!active || !goal) return;
    if (holidayServices.showHolidayHeaderObjective)
        holidayServices.showHolidayHeaderObjective(*goal, GetHeaderTypeForCurrentObjective(),
                                                   goal->currentGoalState() == GoalState::Achieved);
    if (holidayServices.updateHeaderProgress) holidayServices.updateHeaderProgress(*goal);
    const auto& definition = active->eventDefinition();
    std::shared_ptr<Objectives::KVTObjectiveHeaderTheme> theme =
        definition && definition->GetHeaderTheme() ? definition->GetHeaderTheme()
                                                   : defaultHeaderTheme;
    if (!theme) {
        KVTLogger::LogError(
            "No header theme assigned for active event.One can be assigned per-event on the "
            "corresponding event definition or a single theme can be applied to all events on "
            "the holiday events manager.");
        return;
    }
    if (holidayServices.setHeaderDecorations)
        holidayServices.setHeaderDecorations(theme->headerDecorationLeft(),
                                             theme->headerDecorationRight());
}

bool KVTHolidayEventsManager::ShouldEvaluateDealObjective() const {
    return CurrentGoal() != nullptr && IsPlayingEventDeal() &&
           S::Ask(holidayServices.isGameInProgress) && !S::Ask(holidayServices.isReplaying);
}

void KVTHolidayEventsManager::EvaluateDealObjective(bool notTriggeredByMove) {
    if (!ShouldEvaluateDealObjective()) return;
    Goal* goal = CurrentGoal();
    goal->ProcessCurrentGameState(GoalLogic(), notTriggeredByMove);
    if (holidayServices.updateHeaderProgress) holidayServices.updateHeaderProgress(*goal);
    if (goal->AreAnyStatsFailed()) {
        S::Call(holidayServices.loseGame);
        return;
    }
    if (!goal->CanBeAchievedThisDeal(GoalLogic()) && !S::Ask(holidayServices.isAnyViewDisplayed))
        ShowEventSoftFailPopup(std::string(POPUP_PREFIX) + "TryAgain_ObjectiveIncomplete");
}

bool KVTHolidayEventsManager::HasCompletedDealObjective() const {
    const Goal* goal = CurrentGoal();
    return goal && goal->currentGoalState() == GoalState::Achieved;
}

bool KVTHolidayEventsManager::HasCompletedCurrentEventDeal() const {
    const Goal* goal = CurrentGoal();
    return goal && goal->currentGoalState() == GoalState::Awarded;
}

void KVTHolidayEventsManager::ResetDealObjectiveProgress() {
    if (Goal* goal = CurrentGoal()) goal->ResetGoalStats();
}

bool KVTHolidayEventsManager::ShouldAutoCompleteForCurrDealObjective() const {
    const Goal* goal = CurrentGoal();
    if (!goal) return true;
    if (!goal->CanBeAchievedThisDeal(GoalLogic())) return false;
    return !(_holidayEventsData && _holidayEventsData->IsGoalWithoutAutoComplete(goal->goalID));
}

bool KVTHolidayEventsManager::ShouldQuickPlayForCurrDealObjective(
    const Goals::KVTIGoalGameLogic* logic, const Card::KVTICard* nextCard) const {
    const Goal* goal = CurrentGoal();
    return !goal || goal->IsCardEligibleForQuickPlay(logic, nextCard);
}

bool KVTHolidayEventsManager::ShouldPrepareForObjectiveIntroAnimation() const {
    return highestUnlockedLevel() < 2;
}

bool KVTHolidayEventsManager::ShouldPlayObjectiveIntroAnimation() const {
    return highestUnlockedLevel() <= 1 && IsPlayingEventDeal();
}

bool KVTHolidayEventsManager::AttemptOverrideTapToMoveLogic(Common::KVTIGameLogicBase&,
                                                            Common::KVTTouchCardGroup&) {
    return false;
}

std::int32_t KVTHolidayEventsManager::GetCurrentDealNumber() const {
    if (!currentDealObjective_) {
        KVTLogger::LogError("Error: KVTHolidayEventsManager returned an invalid deal number.");
        return -1;
    }
    return currentDealObjective_->dealNumber;
}

std::int32_t KVTHolidayEventsManager::GetCurrentDealLayout() const {
    std::int32_t layout = 0;
    if (currentDealObjective_ && !currentDealObjective_->statStringValue.empty()) {
        const std::string& text = currentDealObjective_->statStringValue;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), layout);
        if (ec == std::errc() && end == text.data() + text.size()) return layout;
    }
    KVTLogger::LogError("Error: KVTHolidayEventsManager returned an invalid layout ID.");
    return -1;
}

std::string KVTHolidayEventsManager::FormatSuitToHeaderLabel(std::int32_t suit) const {
    return holidayServices.suitGoldLabel ? holidayServices.suitGoldLabel(suit) : std::string();
}

void KVTHolidayEventsManager::PlayObjectiveHeaderIntroInAudio() {
    if (holidayServices.playAudioHook)
        holidayServices.playAudioHook(IsPlayingChallengeLevel()
                                          ? "challengeLevelObjectiveHeaderIntroIn"
                                          : "weeklyEventObjectiveHeaderIntroIn");
}

void KVTHolidayEventsManager::PlayObjectiveHeaderIntroUpAudio() {
    if (holidayServices.playAudioHook)
        holidayServices.playAudioHook(IsPlayingChallengeLevel()
                                          ? "challengeLevelObjectiveHeaderIntroUp"
                                          : "weeklyEventObjectiveHeaderIntroUp");
}

void KVTHolidayEventsManager::PlayObjectiveVictorySound() {
    if (holidayServices.playAudioHook)
        holidayServices.playAudioHook(IsPlayingChallengeLevel() ? "challengeVictorySound"
                                                                : "victorySound");
}

std::string KVTHolidayEventsManager::GetSoftFailPopupDealObjectiveDescription() const {
    return KVTEventTexts::Get(S::Ask(holidayServices.isOutOfMoves)
                                  ? "DEAL_OBJECTIVE_OUT_OF_MOVES_POPUP_BODY"
                                  : "DEAL_OBJECTIVE_SOFT_FAIL_POPUP_BODY");
}

std::string KVTHolidayEventsManager::GetDealObjectiveText() const {
    const Goal* goal = CurrentGoal();
    if (!goal) {
        KVTLogger::LogError("GetDealObjectiveText() called with null deal objective.");
        return {};
    }
    return goal->GetGoalDisplayDescription(false);
}

std::string KVTHolidayEventsManager::GetDealObjectiveSoftFailPopupBodyText() const {
    if (S::Ask(holidayServices.isOutOfMoves)) return GetSoftFailPopupDealObjectiveDescription();
    return GetDealObjectiveText() + "\n" + GetSoftFailPopupDealObjectiveDescription() + " " +
           KVTEventTexts::Get(numReplaysOfCurrentObjective < REPLAYS_REQUIRED_FOR_EASING
                                  ? "DEAL_OBJECTIVE_UNDO_OR_RETRY"
                                  : "DEAL_OBJECTIVE_DIFFERENT_DEAL");
}

KVTHolidayMessageBox KVTHolidayEventsManager::ShowEventSoftFailPopup(const std::string& popupName) {
    KVTHolidayMessageBox box;
    box.title = KVTEventTexts::Get("DEAL_OBJECTIVE_OUT_OF_MOVES_POPUP_HEADER");
    box.body = GetDealObjectiveSoftFailPopupBodyText();
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_ReplayWinningDeal_";
    box.popupName = popupName;
    box.button1 = {KVTEventTexts::Get("GAME_OVER_NO"), "GoBack", "Grey",
                   [this] { S::Call(holidayServices.undoLastMove); }};
    const bool retry = numReplaysOfCurrentObjective < REPLAYS_REQUIRED_FOR_EASING;
    const bool outOfMoves = S::Ask(holidayServices.isOutOfMoves);
    const std::string entryPoint =
        std::string(outOfMoves ? "ObjectiveNoMoreMovePrompt" : "ObjectiveIncompletePrompt") +
        (retry ? "RetryButton" : "NewDealButton");
    box.button2 = {KVTEventTexts::Get(retry ? "RETRY" : "NEW_DEAL"), retry ? "Retry" : "NewDeal",
                   "Green", [this, entryPoint] {
                       if (holidayServices.setLastKnownEntryPoint)
                           holidayServices.setLastKnownEntryPoint(entryPoint);
                       ReplayOrEaseDealObjective();
                   }};
    if (holidayServices.logPopupShown) holidayServices.logPopupShown(popupName);
    if (holidayServices.playAudioHook) holidayServices.playAudioHook("windowInSound");
    return box;
}

KVTHolidayMessageBox KVTHolidayEventsManager::BuildEventFailedPopup() {
    const bool retry = numReplaysOfCurrentObjective < REPLAYS_REQUIRED_FOR_EASING;
    KVTHolidayMessageBox box;
    box.popupName = std::string(POPUP_PREFIX) + "ObjectiveFailed";
    box.title = KVTEventTexts::Get("DEAL_OBJECTIVE_FAIL_POPUP_HEADER");
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Cry_";
    const std::vector<std::string> args{
        GetDealObjectiveText(), KVTEventTexts::Get("DEAL_OBJECTIVE_FAIL_POPUP_BODY") + " " +
                                    KVTEventTexts::Get(retry ? "DEAL_OBJECTIVE_TRY_AGAIN"
                                                             : "DEAL_OBJECTIVE_DIFFERENT_DEAL")};
    box.body = Common::FormatCompositeLenient("{0}\n{1}", args);
    const std::string entryPoint = WillNextDealEase() ? "ObjectiveIncompletePromptNewDealButton"
                                                      : "ObjectiveIncompletePromptRetryButton";
    box.button1 = {KVTEventTexts::Get(retry ? "RETRY" : "NEW_DEAL"), retry ? "Retry" : "NewDeal",
                   "Green", [this, entryPoint] {
                       if (holidayServices.setLastKnownEntryPoint)
                           holidayServices.setLastKnownEntryPoint(entryPoint);
                       ReplayOrEaseDealObjective();
                   }};
    box.button2Shown = false;
    return box;
}

void KVTHolidayEventsManager::ShowEventFailedPopup() {
    KVTHolidayMessageBox box = BuildEventFailedPopup();
    if (holidayServices.showMessageBox) holidayServices.showMessageBox(std::move(box));
}

}  // namespace KVT::Events::Holiday
