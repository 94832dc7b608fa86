// The holiday manager's deal flow: dealing the next level, the deal hooks,
// the win with its badge and blocker, evaluation with the soft fail, the
// objective header and sounds, and the soft-fail and failed message boxes.
#include <charconv>

#include "events/framework/KVTEventTexts.h"
#include "events/holiday/KVTHolidayEventsManager.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/travel/KVTTravelPatternNoMoreMoves.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/KVTCard.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "meta/goals/KVTGoalLibrary.h"

namespace KVT::Events::Holiday {

using Common::KVTLogger;
using Goals::GoalState;
using S = KVTHolidayEventsServices;

KVTHolidayEventsManager::Goal* KVTHolidayEventsManager::CurrentGoal() const {
    // Null means there is no current objective or it has no backing goal. Callers in this flow
    // must handle both as "no goal".
    return currentDealObjective_ ? currentDealObjective_->backingGoal() : nullptr;
}

// Closes the map and then either returns the player to the running event deal or requests a new
// one. If neither case applies, for example when the event is completed, no deal is started.
void KVTHolidayEventsManager::DealNextHolidayEventGame() {
    auto active = activeEvent();
    if (!active) return;
    DismissSagaMap();
    // With an event deal already under way, only the HUD buttons are switched on again, so the
    // player's current game is kept and not dealt over.
    if (IsPlayingEventDeal() && S::Ask(holidayServices.isGameInProgress)) {
        if (holidayServices.setHUDButtonInteraction) holidayServices.setHUDButtonInteraction(true);
    } else if (active->IsEventInProgress() && !active->IsEventCompleted()) {
        S::Call(holidayServices.dealHolidayEventGame);
    }
    // While engagement is not being tracked, moving on to a deal clears the count of ignored event
    // popups.
    if (!ShouldTrackEngagement())
        if (auto* suppression = mutableEventPopupSuppression())
            suppression->ResetEventIgnoredCounter();
}

void KVTHolidayEventsManager::OnEventGameDealt() {
    if (auto active = activeEvent()) {
        active->MarkEventAttempted();
        // The value -1 means no event has been recorded yet. Only the first event dealt is stored,
        // and OnDealComplete later compares against it to decide whether the tutorial may end.
        if (tutorialStartedDefinitionID == -1)
            tutorialStartedDefinitionID = active->eventDefinitionId();
    }
    InitializeUIForCurrentDealObjective();
}

KVTHolidayEventBadgeStatus KVTHolidayEventsManager::GetBadgeStatusForLevel(
    std::int32_t dealsComplete) const {
    return Travel::PatternBadgeStatusForLevel<KVTHolidayEventBadgeStatus,
                                              KVTHolidayEventBadgeStatus::FifthBadge>(
        GetBadgeLevelsForCurrentEvent(), dealsComplete, "KVTHolidayEventBadgeStatus");
}

void KVTHolidayEventsManager::OnDealComplete() {
    // CountDealWon comes first because the checks below read the event's progress. It also
    // supplies the event, and without one there is nothing further to update.
    auto active = CountDealWon(true);
    if (!active) return;
    const auto* set = GetActiveObjectives();
    // The tutorial ends only in the event it was started in, once progress reaches the number of
    // tutorial deals. With three of them, progress 2 keeps it active and progress 3 ends it. If
    // the objective set is missing, the tutorial stays on.
    if (tutorialsAreActive && tutorialStartedDefinitionID == active->eventDefinitionId() && set &&
        active->GetEventProgress() >= static_cast<std::int32_t>(set->tutorialDealObjectives.size()))
        tutorialsAreActive = false;
    if (auto* map = sagaMapWorldSpaceController()) {
        const auto& blocker = active->blockerDefinition;
        // The map's data must be in place before OnDealCompleted is called on it with the new
        // level and blocker.
        ConfigureSagaMapDataIfNeeded();
        map->OnDealCompleted(highestUnlockedLevel(), blocker.blockerUnblockTime,
                             blocker.blockerLevel);
    }
}

void KVTHolidayEventsManager::OnCardFlipped(const Card::KVTICard& card, bool shownSide) {
    // Only a card turned to its front counts as a reveal, and only in an event deal. Flips to the
    // back or in other games must not advance the goal.
    if (shownSide || !IsPlayingEventDeal()) return;
    if (Goal* goal = CurrentGoal()) goal->OnCardRevealed(GoalLogic(), &card);
}

void KVTHolidayEventsManager::SubscribeToCardFlips() {
    // Call this once the game manager and its logic exist. If either is missing, it returns
    // without subscribing and does not try again.
    auto* game = Common::KVTIGameManagerBase::instance();
    auto* logic = game ? game->gameLogicBase() : nullptr;
    if (!logic) return;
    // Bound to this manager, so a flip after it is gone calls nothing; the
    // card's shown-side flag is false for its front.
    logic->onCardFlipped +=
        Common::KVTDelegate<Common::KVTCard*>(*this, [this](Common::KVTCard* card) {
            if (card) OnCardFlipped(*card, card->GetSideShown() != Card::KVTCardSide::Front);
        });
}

// Fills the objective header in stages: the goal, then its progress, then the decorations. It
// needs both an active event and a goal, so it can be called at any time and does nothing when one
// is absent.
void KVTHolidayEventsManager::InitializeUIForCurrentDealObjective() {
    auto active = activeEvent();
    const Goal* goal = CurrentGoal();
    if (!active || !goal) return;
    if (holidayServices.showHolidayHeaderObjective)
        holidayServices.showHolidayHeaderObjective(*goal, GetHeaderTypeForCurrentObjective(),
                                                   goal->currentGoalState() == GoalState::Achieved);
    if (holidayServices.updateHeaderProgress) holidayServices.updateHeaderProgress(*goal);
    const auto& definition = active->eventDefinition();
    // The event definition's own theme wins, and the manager's default is used when the definition
    // or its theme is missing.
    std::shared_ptr<Objectives::KVTObjectiveHeaderTheme> theme =
        definition && definition->GetHeaderTheme() ? definition->GetHeaderTheme()
                                                   : defaultHeaderTheme;
    // The goal and progress are already on the header at this point, so a missing theme costs only
    // the decorations.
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

void KVTHolidayEventsManager::OnGoalStillOpen(Goal& goal) {
    // A goal that can still be met is left alone. When it cannot be, the popup waits for a moment
    // with no other view open, so it does not cover one.
    if (!goal.CanBeAchievedThisDeal(GoalLogic()) && !S::Ask(holidayServices.isAnyViewDisplayed))
        ShowEventSoftFailPopup(std::string(POPUP_PREFIX) + "TryAgain_ObjectiveIncomplete");
}

bool KVTHolidayEventsManager::ShouldAutoCompleteForCurrDealObjective() const {
    const Goal* goal = CurrentGoal();
    // Without a goal there is no objective for auto-complete to spoil, so it is allowed. A goal
    // that can no longer be met blocks it, as does a goal on the data's list of exceptions.
    if (!goal) return true;
    if (!goal->CanBeAchievedThisDeal(GoalLogic())) return false;
    return !(_holidayEventsData && _holidayEventsData->IsGoalWithoutAutoComplete(goal->goalID));
}

bool KVTHolidayEventsManager::ShouldQuickPlayForCurrDealObjective(
    const Goals::KVTIGoalGameLogic* logic, const Card::KVTICard* nextCard) const {
    const Goal* goal = CurrentGoal();
    // Without a goal every card may be quick-played; otherwise the goal decides for the card in
    // question.
    return !goal || goal->IsCardEligibleForQuickPlay(logic, nextCard);
}

std::int32_t KVTHolidayEventsManager::GetCurrentDealLayout() const {
    std::int32_t layout = 0;
    if (currentDealObjective_ && !currentDealObjective_->statStringValue.empty()) {
        const std::string& text = currentDealObjective_->statStringValue;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), layout);
        // The whole text must be a number: "12" gives layout 12, while "12a", an empty text or a
        // missing objective is logged and gives -1. Callers must check for -1, since 0 is returned
        // as a normal layout.
        if (ec == std::errc() && end == text.data() + text.size()) return layout;
    }
    KVTLogger::LogError("Error: KVTHolidayEventsManager returned an invalid layout ID.");
    return -1;
}

std::string KVTHolidayEventsManager::FormatSuitToHeaderLabel(std::int32_t suit) const {
    return holidayServices.suitGoldLabel ? holidayServices.suitGoldLabel(suit) : std::string();
}

void KVTHolidayEventsManager::PlayObjectiveHeaderIntroInAudio() {
    // The hook name depends on whether a challenge level is being played, so both kinds can have
    // their own sound. The other objective sounds choose in the same way.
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

KVTHolidayMessageBox KVTHolidayEventsManager::ShowEventSoftFailPopup(const std::string& popupName) {
    // The retry action goes through ReplayOrEaseDealObjective, the same path the failed box uses,
    // so both popups lead to the same replay and easing handling. The last argument separates
    // running out of moves from failing the objective in another way.
    return Travel::ShowPatternNoMoreMovesBox(
        holidayServices, popupName, GetDealObjectiveSoftFailPopupBodyText(), RetriesBeforeEasing(),
        [this] { ReplayOrEaseDealObjective(); },
        S::Ask(holidayServices.isOutOfMoves) ? "ObjectiveNoMoreMovePrompt"
                                             : "ObjectiveIncompletePrompt");
}

KVTHolidayMessageBox KVTHolidayEventsManager::BuildEventFailedPopup() {
    // Decides between retry and new deal for the body text, the button label and the button id, so
    // the three agree. If the threshold were 3, replay counts 0 to 2 would offer a retry and 3 a
    // new deal.
    const bool retry = numReplaysOfCurrentObjective < REPLAYS_REQUIRED_FOR_EASING;
    KVTHolidayMessageBox box;
    box.popupName = std::string(POPUP_PREFIX) + "ObjectiveFailed";
    box.title = KVTEventTexts::Get("DEAL_OBJECTIVE_FAIL_POPUP_HEADER");
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Cry_";
    const std::vector<std::string> args{
        GetDealObjectiveText(), KVTEventTexts::Get("DEAL_OBJECTIVE_FAIL_POPUP_BODY") + " " +
                                    KVTEventTexts::Get(retry ? "DEAL_OBJECTIVE_TRY_AGAIN"
                                                             : "DEAL_OBJECTIVE_DIFFERENT_DEAL")};
    // The objective's text goes on the first line. The failure sentence and its advice are joined
    // by a space on the second.
    box.body = Common::FormatCompositeLenient("{0}\n{1}", args);
    // Worked out now and copied into the callback, so the reported entry point matches the box as
    // it was built even if the replay state changes before the press.
    const std::string entryPoint = WillNextDealEase() ? "ObjectiveIncompletePromptNewDealButton"
                                                      : "ObjectiveIncompletePromptRetryButton";
    box.button1 = {KVTEventTexts::Get(retry ? "RETRY" : "NEW_DEAL"), retry ? "Retry" : "NewDeal",
                   "Green", [this, entryPoint] {
                       // The entry point is recorded before the replay starts, so it is already
                       // set when the next deal begins.
                       if (holidayServices.setLastKnownEntryPoint)
                           holidayServices.setLastKnownEntryPoint(entryPoint);
                       ReplayOrEaseDealObjective();
                   }};
    box.button2Shown = false;
    return box;
}

void KVTHolidayEventsManager::ShowEventFailedPopup() {
    KVTHolidayMessageBox box = BuildEventFailedPopup();
    // The box is moved to the handler because it is not used again here. With no handler set, it
    // is simply discarded.
    if (holidayServices.showMessageBox) holidayServices.showMessageBox(std::move(box));
}

}  // namespace KVT::Events::Holiday
