// [SECTION] The deal flow of the weekly events: the objective of each level,
// the remote replacement, evaluation, retry then ease, the win, and the saga
// map's play button and nodes.
#include <algorithm>
#include <cstdlib>

#include "events/framework/KVTEventTexts.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/data/KVTCardVocabulary.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIUIManagerBase.h"

namespace KVT::Events {

using Common::KVTLogger;
using Goals::GoalState;
using System::DateTime;

namespace {
// The conversion-value event of an earned badge.
constexpr std::int32_t EVENTS_BADGE_EARNED = 10;

// Returns a copy, so the caller's lists stay independent of the data object; a null list becomes
// an empty one.
std::vector<KVTDealObjective> ListOrEmpty(const std::vector<KVTDealObjective>* list) {
    return list ? *list : std::vector<KVTDealObjective>{};
}
}  // namespace

// Rebuilds the objective catalogue with one set per objective type, pushed in type order so a
// set's position equals its type index. Without event data the catalogue is left empty, and
// GetDealObjective then logs and returns nothing. The current and next objectives are not touched
// here.
void KVTWeeklyEventsManager::LoadDealObjectives() {
    dealObjectives.clear();
    if (!weeklyEventsData) return;
    const std::int32_t types = weeklyEventsData->GetObjectiveTypeCount();
    for (std::int32_t t = 0; t < types; ++t) {
        DealObjectiveSet set;
        set.tutorialDealObjectives = ListOrEmpty(weeklyEventsData->GetTutorialDealObjectives(t));
        set.allDealObjectives = ListOrEmpty(weeklyEventsData->GetAllDealObjectives(t));
        set.easyDealObjectives = ListOrEmpty(weeklyEventsData->GetEasyDealObjectives(t));
        dealObjectives.push_back(std::move(set));
    }
    // The same deal index is looked up in whichever set is active, so sets of unequal length would
    // give different levels, or none, after a type switch. A mismatch is only logged; loading
    // still completes.
    for (std::size_t t = 1; t < dealObjectives.size(); ++t)
        if (dealObjectives[t].allDealObjectives.size() !=
                dealObjectives[0].allDealObjectives.size() ||
            dealObjectives[t].tutorialDealObjectives.size() !=
                dealObjectives[0].tutorialDealObjectives.size())
            KVTLogger::LogError(
                "Weekly Events Data Error: Data sets contain different number of objectives");
}

// Maps a zero-based level index to its objective. Tutorial levels read their list directly by
// index, other levels go through a weekly offset into the full list, and both then pass through
// the remote replacement. An empty result means the index or the active set was unusable, so
// callers have to test it.
std::optional<KVTDealObjective> KVTWeeklyEventsManager::GetDealObjective(std::int32_t dealIndex) {
    const DealObjectiveSet* set = GetActiveObjectives();
    const KVTDealObjective* chosen = nullptr;
    if (IsTutorialActive(dealIndex)) {
        if (!set || dealIndex < 0 ||
            dealIndex >= static_cast<std::int32_t>(set->tutorialDealObjectives.size())) {
            KVTLogger::LogError(
                "GetDealObjective() produced an invalid tutorial deal objective index: " +
                std::to_string(dealIndex));
            return std::nullopt;
        }
        chosen = &set->tutorialDealObjectives[static_cast<std::size_t>(dealIndex)];
    } else {
        // Every player gets the same levels in the same week. The week and the
        // year are those of the event's start Sunday, so a restart in a New
        // Year week keeps the objectives, and the index wraps inside the
        // catalogue.
        const std::int64_t length =
            set ? static_cast<std::int64_t>(set->allDealObjectives.size()) : 0;
        const DateTime start = currentEventStartDate();
        const std::int64_t n = GetDefaultNumberDealObjectivesPerWeek();
        const std::int64_t w = GetWeekIndexForDate(start);
        const std::int64_t y = start.Year() - dateFeatureIntroduced().Year();
        // This has to come before the modulo below, which would divide by zero on an empty list,
        // and before set is dereferenced, since a null set gives length 0.
        if (length <= 0 || dealIndex < 0) {
            KVTLogger::LogError("GetDealObjective() produced an invalid deal objective index: " +
                                std::to_string(dealIndex));
            return std::nullopt;
        }
        // Each week starts n entries after the one before. With n = 7, w = 10, y = 0 and a list of
        // 60, base is 70, and dealIndex 3 gives 73 % 60 = 13. The absolute value keeps the index
        // from going negative when the start year lies before the introduction year.
        const std::int64_t base = std::llabs(w * n + y * n * NUM_WEEKS_IN_YEAR);
        const std::int64_t index = (base + dealIndex) % length;
        chosen = &set->allDealObjectives[static_cast<std::size_t>(index)];
    }
    // The flag is required by the call but not used here: callers of this method receive the final
    // objective without learning whether it was replaced.
    bool found = false;
    return ReplaceDealObjectiveIfNeeded(*chosen, found);
}

// The key joins the active type's name and the deal number, so an override applies to one deal of
// one type. Changing activeObjectiveType changes which overrides are found.
std::string KVTWeeklyEventsManager::GetReplacementKeyForObjectiveJSON(
    std::int32_t dealNumber) const {
    return "replaceObjectiveDealJSON" + GetObjectiveTypeName(activeObjectiveType) + "_" +
           std::to_string(dealNumber);
}

std::string KVTWeeklyEventsManager::GetReplacementKeyForObjectiveDealNumber(
    std::int32_t dealNumber) const {
    return "replaceObjectiveDealNumber" + GetObjectiveTypeName(activeObjectiveType) + "_" +
           std::to_string(dealNumber);
}

// Looks up two remote overrides in order: a whole objective as JSON, then a bare deal number. The
// input is never modified, and replacementFound is true only when the result really differs, which
// callers use to decide whether a new backing goal is needed.
KVTDealObjective KVTWeeklyEventsManager::ReplaceDealObjectiveIfNeeded(
    const KVTDealObjective& objective, bool& replacementFound) const {
    replacementFound = false;
    auto* ads = Common::KVTIAdManager::instance();
    const std::string text =
        ads ? ads->GetAdParamString(GetReplacementKeyForObjectiveJSON(objective.dealNumber), "")
            : std::string();
    // Any non-empty JSON text settles the matter. If it fails to parse or equals the original, the
    // original is returned and the deal number override is not consulted.
    if (!text.empty()) {
        auto replacement = KVTDealObjective::FromJsonText(text);
        if (!replacement) {
            KVTLogger::LogError("Attempted to parse invalid deal objective from adparams");
            return KVTDealObjective(objective);
        }
        // Reporting an identical objective as a replacement would make the callers fetch a new
        // goal and redeal for nothing.
        if (!replacement->Equals(objective)) {
            replacementFound = true;
            return *replacement;
        }
        return KVTDealObjective(objective);
    }
    KVTDealObjective copy(objective);
    replacementFound = ReplaceDealNumberIfNeeded(copy);
    return copy;
}

// Swaps only the deal number and leaves the rest of the objective as it was. Returns true only if
// the number changed.
bool KVTWeeklyEventsManager::ReplaceDealNumberIfNeeded(KVTDealObjective& objective) const {
    auto* ads = Common::KVTIAdManager::instance();
    if (!ads) return false;
    const std::int32_t number =
        ads->GetAdParamInt(GetReplacementKeyForObjectiveDealNumber(objective.dealNumber), -1);
    // The lookup defaults to -1, so a negative value means there is no override, while 0 is
    // accepted as a deal number.
    if (number < 0 || number == objective.dealNumber) return false;
    objective.dealNumber = number;
    return true;
}

// The size must not be zero, because it is the divisor. GetEasyDealObjective checks for an empty
// list before calling. The result lies between 0 and size - 1.
std::int32_t KVTWeeklyEventsManager::RandomIndex(std::size_t size) {
    return static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(size));
}

// Picks a random easy objective whose deal number is not already used by a level of this event. It
// yields nothing only when the active set is absent or has no easy list.
std::optional<KVTDealObjective> KVTWeeklyEventsManager::GetEasyDealObjective() {
    // A changed type means the cached objectives came from another set, so both are dropped before
    // anything is chosen from the new one.
    if (UpdateActiveObjectiveType()) {
        currentDealObjective.reset();
        nextDealObjective.reset();
    }
    const DealObjectiveSet* set = GetActiveObjectives();
    if (!set || set->easyDealObjectives.empty()) return std::nullopt;
    const auto& easy = set->easyDealObjectives;
    std::vector<std::int32_t> usedDeals;
    // Collects the deals of the whole event, later levels included, so an eased deal does not turn
    // up again further on. The numbers are compared after remote replacement on both sides.
    for (std::int32_t i = 0; i < dealsInCurrentEvent; ++i)
        if (auto level = GetDealObjective(i)) usedDeals.push_back(level->dealNumber);
    bool found = false;
    // Draws may repeat, so the attempts are capped at the list size. This guarantees an end even
    // when every easy deal is already used.
    for (std::size_t attempt = 0; attempt < easy.size(); ++attempt) {
        KVTDealObjective candidate = ReplaceDealObjectiveIfNeeded(
            easy[static_cast<std::size_t>(RandomIndex(easy.size()))], found);
        if (std::find(usedDeals.begin(), usedDeals.end(), candidate.dealNumber) == usedDeals.end())
            return candidate;
    }
    KVTLogger::LogError(
        "No unique easy deals found! Make sure the objective lists contain unique deals.");
    // A repeated deal is preferred to none at all, so the last draw is returned without the
    // uniqueness test.
    return ReplaceDealObjectiveIfNeeded(easy[static_cast<std::size_t>(RandomIndex(easy.size()))],
                                        found);
}

// Makes the objective for the current level ready to play and prepares the one after it. A missing
// or awarded objective is advanced to the next level; otherwise the same objective is kept and its
// stats are cleared for another try. Either way the goal ends up InProgress and the header is
// refreshed.
void KVTWeeklyEventsManager::AssignNextDealObjective() {
    if (UpdateActiveObjectiveType()) {
        currentDealObjective.reset();
        nextDealObjective.reset();
    }
    isTutorialActive = IsTutorialActive(dealsCompleted);
    const auto* currentGoal = currentDealObjective ? currentDealObjective->backingGoal() : nullptr;
    if (!currentDealObjective ||
        (currentGoal && currentGoal->currentGoalState() == GoalState::Awarded)) {
        if (nextDealObjective) {
            bool found = false;
            // The prepared objective is checked again, since an override may have arrived after it
            // was cached. If none applies, the cached objective is used along with the goal it
            // already fetched.
            KVTDealObjective replaced = ReplaceDealObjectiveIfNeeded(*nextDealObjective, found);
            if (found) {
                replaced.RetrieveBackingGoal(true);
                currentDealObjective = std::move(replaced);
            } else {
                currentDealObjective = std::move(nextDealObjective);
            }
            // Moving from an optional leaves it engaged, so without this reset the test further
            // down would see a next objective and skip preparing a new one.
            nextDealObjective.reset();
        } else {
            currentDealObjective = GetDealObjective(dealsCompleted);
            if (currentDealObjective) currentDealObjective->RetrieveBackingGoal(true);
        }
        // The easing count belongs to one objective, so it restarts here but not in the branch
        // that keeps the current objective.
        numReplaysOfCurrentObjective = 0;
    } else {
        bool found = false;
        KVTDealObjective replaced = ReplaceDealObjectiveIfNeeded(*currentDealObjective, found);
        if (found) {
            replaced.RetrieveBackingGoal(true);
            currentDealObjective = std::move(replaced);
        }
        if (auto* goal = currentDealObjective->backingGoal()) goal->ResetGoalStats();
    }
    if (currentDealObjective)
        if (auto* goal = currentDealObjective->backingGoal())
            goal->setCurrentGoalState(GoalState::InProgress);
    // The last level has no successor. With 20 deals, the next objective is prepared while
    // dealsCompleted is at most 18; at 19 nothing is fetched.
    if (!nextDealObjective && dealsCompleted < dealsInCurrentEvent - 1) {
        nextDealObjective = GetDealObjective(dealsCompleted + 1);
        if (nextDealObjective) nextDealObjective->RetrieveBackingGoal(true);
    }
    InitializeUIForCurrentDealObjective();
    if (ShouldHideToolbarToShowHeaderObjective())
        KVTWeeklyEventsServices::Call(services.toggleToolbar);
}

// Applies a remote override to the objective being played and deals a new game for it. Returns
// false without side effects when there is no objective or no differing override, and the caller
// can then replay the same deal.
bool KVTWeeklyEventsManager::AttemptReplaceDealObjectiveInProgress() {
    if (!currentDealObjective) return false;
    bool found = false;
    KVTDealObjective replaced = ReplaceDealObjectiveIfNeeded(*currentDealObjective, found);
    if (!found) return false;
    replaced.RetrieveBackingGoal(true);
    // The old goal's state has to be read before the assignment below discards it. Only the state
    // is carried over, so an InProgress objective stays InProgress; the stats are not copied.
    if (auto* oldGoal = currentDealObjective->backingGoal())
        if (auto* newGoal = replaced.backingGoal())
            newGoal->setCurrentGoalState(oldGoal->currentGoalState());
    currentDealObjective = std::move(replaced);
    KVTWeeklyEventsServices::Call(services.dealWeeklyEventGame);
    OnWeeklyEventGameDealt();
    return true;
}

// The order matters: the lists are reloaded first so that a refresh picks from the new data, and
// the evaluation comes last so that it judges whichever objective the refresh leaves in place.
void KVTWeeklyEventsManager::ReInitializeWeeklyEventObjectivesWithNewData(bool forceRefreshEvent) {
    LoadDealObjectives();
    RefreshEventIfNeeded(forceRefreshEvent);
    EvaluateDealObjective(true);
}

void KVTWeeklyEventsManager::ShowObjectiveInHeader() {
    const auto* goal = currentDealObjective ? currentDealObjective->backingGoal() : nullptr;
    if (!goal) return;
    if (services.showHeaderObjective)
        services.showHeaderObjective(*goal, goal->currentGoalState() == GoalState::Achieved);
    if (services.updateHeaderProgress) services.updateHeaderProgress(*goal);
}

void KVTWeeklyEventsManager::InitializeUIForCurrentDealObjective() {
    if (!currentDealObjective) return;
    ShowObjectiveInHeader();
    auto definition = GetCurrentEventDefinition();
    // The event's own theme wins, and the manager's default applies when there is no definition or
    // the definition carries no theme.
    std::shared_ptr<Objectives::KVTObjectiveHeaderTheme> theme =
        definition && definition->GetHeaderTheme() ? definition->GetHeaderTheme()
                                                   : defaultHeaderTheme;
    if (!theme) {
        KVTLogger::LogError(
            "No header theme assigned for active event.One can be assigned per-event on the "
            "corresponding weekly event definition or a single theme can be applied to all events "
            "on the weekly events manager.");
    } else if (services.setHeaderDecorations) {
        services.setHeaderDecorations(theme->headerDecorationLeft(),
                                      theme->headerDecorationRight());
    }
    // A new week's first deal shows the new week's badge on the button.
    KVTWeeklyEventsServices::Call(services.updatePlayfieldButtonBadge);
}

// The map is dismissed in every case, but a game is dealt only if no event deal is running and the
// event still has levels left. Calling it in the middle of a deal therefore just returns to that
// deal.
void KVTWeeklyEventsManager::DealNextWeeklyEventsGame() {
    KVTWeeklyEventsServices::Call(services.dismissSagaMap);
    if (IsWeeklyEventDealInProgress() || eventCompleted()) return;
    KVTWeeklyEventsServices::Call(services.dealWeeklyEventGame);
}

// Can be called more than once for a deal, as happens when ReplayOrEaseDealObjective follows a
// successful replacement: the flags are simply set again and the tutorial end date is filled in
// once.
void KVTWeeklyEventsManager::OnWeeklyEventGameDealt() {
    eventStarted = true;
    shouldShowNewEventPopupForCurrEvent = false;
    // MinValue marks the date as unset. The first event game dealt fixes the end of the tutorial
    // at the next refresh, and later deals leave it alone.
    if (tutorialEndDate == DateTime::MinValue()) tutorialEndDate = GetNextRefreshDate();
}

std::int32_t KVTWeeklyEventsManager::GetCurrentDealNumber() const {
    if (!currentDealObjective) {
        KVTLogger::LogError("Error: KVTWeeklyEventsManager returned an invalid deal number.");
        return -1;
    }
    return currentDealObjective->dealNumber;
}

const Goals::KVTIGoalGameLogic* KVTWeeklyEventsManager::GoalLogic() const {
    return services.goalGameLogic ? services.goalGameLogic() : nullptr;
}

// Guards EvaluateDealObjective, which dereferences the objective and its goal without further
// checks. Replays are excluded so that moves being played back do not count towards the goal.
bool KVTWeeklyEventsManager::ShouldEvaluateDealObjective() const {
    return currentDealObjective && currentDealObjective->backingGoal() &&
           IsWeeklyEventDealInProgress() &&
           KVTEventManagerServices::Ask(services.isGameInProgress) &&
           !KVTEventManagerServices::Ask(services.isReplaying);
}

// Feeds the game state to the goal, updates the header, then looks for failure. A failed stat
// loses the game at once; a goal that merely cannot be reached any more brings up the soft fail
// box, and only if no other view is on top.
void KVTWeeklyEventsManager::EvaluateDealObjective(bool notTriggeredByMove) {
    if (!ShouldEvaluateDealObjective()) return;
    auto* goal = currentDealObjective->backingGoal();
    const auto* logic = GoalLogic();
    goal->ProcessCurrentGameState(logic, notTriggeredByMove);
    if (services.updateHeaderProgress) services.updateHeaderProgress(*goal);
    if (goal->AreAnyStatsFailed()) {
        KVTWeeklyEventsServices::Call(services.loseGame);
    } else if (!goal->CanBeAchievedThisDeal(logic) &&
               !KVTEventManagerServices::Ask(services.isAnyViewOnTop)) {
        // The box reads its texts and retry label back from this manager.
        if (auto* ui = Common::KVTIUIManagerBase::instance()) ui->ShowWeeklyEventSoftFailPopup();
    }
}

// Achieved means the goal has been met but the win is not yet booked. OnDealComplete moves it on
// to Awarded, after which this returns false and HasCompletedCurrentEventDeal returns true.
bool KVTWeeklyEventsManager::HasCompletedDealObjective() const {
    const auto* goal = currentDealObjective ? currentDealObjective->backingGoal() : nullptr;
    return goal && goal->currentGoalState() == GoalState::Achieved;
}

bool KVTWeeklyEventsManager::HasCompletedCurrentEventDeal() const {
    const auto* goal = currentDealObjective ? currentDealObjective->backingGoal() : nullptr;
    return goal && goal->currentGoalState() == GoalState::Awarded;
}

void KVTWeeklyEventsManager::ResetDealObjectiveProgress() {
    if (auto* goal = currentDealObjective ? currentDealObjective->backingGoal() : nullptr)
        goal->ResetGoalStats();
}

// The stats are cleared before the header is redrawn so that it shows the reset progress, and the
// loss is reported last.
void KVTWeeklyEventsManager::OnDealObjectiveFailed() {
    ResetDealObjectiveProgress();
    ShowObjectiveInHeader();
    KVTWeeklyEventsServices::Call(services.loseGame);
}

// Stats are cleared for every reset, but the header and toolbar are restored only when the same
// deal is played again.
void KVTWeeklyEventsManager::OnEventDealReset(bool isReplayingSameDeal) {
    ResetDealObjectiveProgress();
    if (!isReplayingSameDeal) return;
    ShowObjectiveInHeader();
    if (ShouldHideToolbarToShowHeaderObjective())
        KVTWeeklyEventsServices::Call(services.toggleToolbar);
}

// Handles a retry. While an event objective is in progress, the first REPLAYS_REQUIRED_FOR_EASING
// retries keep the objective, and the following one swaps in an easy deal and restarts the count.
// In any other state the retry becomes a random deal outside this flow.
void KVTWeeklyEventsManager::ReplayOrEaseDealObjective() {
    const auto* goal = currentDealObjective ? currentDealObjective->backingGoal() : nullptr;
    if (goal && goal->currentGoalState() == GoalState::InProgress && eventStarted) {
        if (numReplaysOfCurrentObjective < REPLAYS_REQUIRED_FOR_EASING) {
            // A successful replacement has already dealt its own game, so the same deal is
            // replayed only when there was none. Both outcomes count as a retry.
            if (!AttemptReplaceDealObjectiveInProgress())
                KVTWeeklyEventsServices::Call(services.replaySameDeal);
            ++numReplaysOfCurrentObjective;
        } else {
            currentDealObjective = GetEasyDealObjective();
            if (currentDealObjective) {
                // The easy objective comes back without its goal fetched or started. Both must be
                // done before dealing, because evaluation needs the goal and a later retry looks
                // for the InProgress state.
                currentDealObjective->RetrieveBackingGoal(true);
                if (auto* eased = currentDealObjective->backingGoal())
                    eased->setCurrentGoalState(GoalState::InProgress);
            }
            KVTWeeklyEventsServices::Call(services.dealWeeklyEventGame);
            numReplaysOfCurrentObjective = 0;
        }
        ShowObjectiveInHeader();
        OnWeeklyEventGameDealt();
        return;
    }
    KVTWeeklyEventsServices::Call(services.replayAsRandomDeal);
}

// Books a win. The count goes up first because the archive entry, the badge and the completion
// test are all taken from it, and the archive is written before the analytics so that the total
// includes this week.
void KVTWeeklyEventsManager::OnDealComplete() {
    // The clamp keeps a repeated call after the last level from counting past the event: with 20
    // deals, 20 + 1 stays 20.
    dealsCompleted = std::clamp(dealsCompleted + 1, 0, dealsInCurrentEvent);
    // Awarded is the state that lets AssignNextDealObjective move on to the next level instead of
    // repeating this one.
    if (auto* goal = currentDealObjective ? currentDealObjective->backingGoal() : nullptr)
        goal->setCurrentGoalState(GoalState::Awarded);
    UpdateCurrWeekData();
    LogRewardEarnedAnalytics();
    KVTWeeklyEventsServices::Call(services.showPlayfieldButton);
    if (sagaMapWorldSpaceController)
        sagaMapWorldSpaceController->OnDealCompleted(highestUnlockedLevel(), GetNextUnblockTime());
}

// Writes the whole week's entry from the current progress. The week ends one second before the
// next refresh, so neighbouring weeks do not share a moment.
void KVTWeeklyEventsManager::UpdateCurrWeekData() {
    if (eventCompleted()) RecordPaceOfCurrentEvent();
    const DateTime start = currentEventStartDate();
    archives.SetDataForWeek(start, nextEventRefreshTime.AddSeconds(-1), GetWeekIndexForDate(start),
                            GetBadgeStatusForLevel(dealsCompleted), false, dealsCompleted,
                            eventCompleted(), KVTWeeklyEventType::HOLIDAY);
}

void KVTWeeklyEventsManager::LogRewardEarnedAnalytics() {
    std::int32_t total = 0;
    // Sums the badge status over all archived weeks: weeks with statuses 3 and 1 report 4.
    for (const auto& week : archives.GetWeekArchives())
        total += static_cast<std::int32_t>(week.badgeEarnedStatus);
    if (services.logConversionValue) services.logConversionValue(EVENTS_BADGE_EARNED, total);
}

// Only cards turned face up during an event deal reach the goal; face-down flips, such as those of
// an undo, are ignored.
void KVTWeeklyEventsManager::OnCardFlipped(const Card::KVTICard& card, bool faceUp) {
    if (!faceUp || !IsWeeklyEventDealInProgress()) return;
    if (auto* goal = currentDealObjective ? currentDealObjective->backingGoal() : nullptr)
        goal->OnCardRevealed(GoalLogic(), &card);
}

std::string KVTWeeklyEventsManager::FormatSuitToHeaderLabel(Card::KVTCardSuit suit) {
    return Card::FormatSuitToGoldTMPLabel(suit);
}

// Without a goal there is nothing to protect, so auto-complete is allowed. With one, it is refused
// if the goal is out of reach this deal or its id is on the excluded list.
bool KVTWeeklyEventsManager::ShouldAutoCompleteForCurrDealObjective() const {
    const auto* goal = currentDealObjective ? currentDealObjective->backingGoal() : nullptr;
    if (!goal) return true;
    if (!goal->CanBeAchievedThisDeal(GoalLogic())) return false;
    if (weeklyEventsData)
        for (const auto& excluded : weeklyEventsData->objectiveGoalsWithoutAutoComplete)
            if (excluded && excluded->goalID == currentDealObjective->goalId) return false;
    return true;
}

bool KVTWeeklyEventsManager::ShouldQuickPlayForCurrDealObjective(
    const Goals::KVTIGoalGameLogic* logic, const Card::KVTICard* card) const {
    const auto* goal = currentDealObjective ? currentDealObjective->backingGoal() : nullptr;
    return !goal || goal->IsCardEligibleForQuickPlay(logic, card);
}

std::string KVTWeeklyEventsManager::GetDealObjectiveText() const {
    const auto* goal = currentDealObjective ? currentDealObjective->backingGoal() : nullptr;
    if (!goal) {
        KVTLogger::LogError("GetDealObjectiveText() called with null deal objective.");
        return {};
    }
    return goal->GetGoalDisplayDescription(false);
}

// On the last level no next objective is prepared, so the current objective's text is used
// instead.
std::string KVTWeeklyEventsManager::GetNextDealObjectiveText() const {
    if (const auto* goal = nextDealObjective ? nextDealObjective->backingGoal() : nullptr)
        return goal->GetGoalDisplayDescription(false);
    return GetDealObjectiveText();
}

std::string KVTWeeklyEventsManager::GetSoftFailPopupDealObjectiveDescription() const {
    return KVTEventTexts::Get(KVTEventManagerServices::Ask(services.isOutOfMoves)
                                  ? "DEAL_OBJECTIVE_OUT_OF_MOVES_POPUP_BODY"
                                  : "DEAL_OBJECTIVE_SOFT_FAIL_POPUP_BODY");
}

// When out of moves, the generic body stands alone. Otherwise the objective's text comes first,
// then the body, and a closing line that depends on whether this objective has been retried yet.
std::string KVTWeeklyEventsManager::GetDealObjectiveSoftFailPopupBodyText() const {
    if (KVTEventManagerServices::Ask(services.isOutOfMoves))
        return GetSoftFailPopupDealObjectiveDescription();
    return GetDealObjectiveText() + "\n" + GetSoftFailPopupDealObjectiveDescription() + " " +
           KVTEventTexts::Get(numReplaysOfCurrentObjective == 0 ? "DEAL_OBJECTIVE_UNDO_OR_RETRY"
                                                                : "DEAL_OBJECTIVE_DIFFERENT_DEAL");
}

KVTSagaMapWeeklyEventsConfigData KVTWeeklyEventsManager::CreateSagaMapConfigData() const {
    KVTSagaMapWeeklyEventsConfigData data;
    data.totalNumLevels = dealsInCurrentEvent;
    data.badgeObtainLevels = dealsToBadgeStatus;
    data.decorationConfigs = dealsToDecorationNodeStatus;
    data.sagaMapDefinitions = sagaMapDefinitions;
    auto definition = GetCurrentEventDefinition();
    data.weeklyEventDefinition = definition;
    data.eventResources = definition ? definition->eventResources : nullptr;
    return data;
}

// The callback still runs, at once, when there is no map controller, so a caller waiting for the
// transition is not left hanging.
void KVTWeeklyEventsManager::TransitionSagaMapFromLastLevelToCurrentLevel(
    std::function<void()> onComplete) {
    if (!sagaMapWorldSpaceController) {
        if (onComplete) onComplete();
        return;
    }
    sagaMapWorldSpaceController->TransitionFromLastLevelToCurrentLevel(std::move(onComplete));
}

// Only the highest unlocked level reacts to a click. A blocked level opens the blocker prompt,
// while an open one takes the same path as the play button.
void KVTWeeklyEventsManager::OnSagaMapNodeClicked(std::int32_t level) {
    if (level != highestUnlockedLevel()) return;
    const bool blocked =
        sagaMapWorldSpaceController && sagaMapWorldSpaceController->IsLevelBlocked(level);
    if (services.logAnalyticsEvent)
        services.logAnalyticsEvent("ClickedObjectiveEventCurrentLevelNode",
                                   {{"parameter_if_has_rv_icon", blocked ? "True" : "False"}});
    if (services.setLastKnownEntryPoint) services.setLastKnownEntryPoint("CurrentActiveLevelNode");
    if (blocked) {
        if (services.showBlockerPrompt) services.showBlockerPrompt(level);
    } else {
        PlayNextLevelOnSagaMap(false);
    }
}

// Has three outcomes: a finished event closes the map and opens the play menu, an open level is
// dealt, and a blocked level offers a rewarded video whose reward continues in
// OnAdRewardedPlayLevel.
void KVTWeeklyEventsManager::PlayNextLevelOnSagaMap(bool playFromBlockerPrompt) {
    KVTWeeklyEventsServices::Call(services.playSagaMapPlayButtonSound);
    if (eventCompleted()) {
        KVTWeeklyEventsServices::Call(services.dismissSagaMap);
        KVTWeeklyEventsServices::Call(services.showPlayMenuAfterEvent);
        return;
    }
    const bool blocked = sagaMapWorldSpaceController &&
                         sagaMapWorldSpaceController->IsLevelBlocked(highestUnlockedLevel());
    if (!blocked) {
        KVTWeeklyEventsServices::Call(services.dismissPlayMenu);
        DealNextWeeklyEventsGame();
        return;
    }
    // A busy ad normally swallows the press, but the first blocker video is let through. The flag
    // is cleared after the offer, so later presses do wait.
    if (KVTEventManagerServices::Ask(services.isAdBusy) && !isWatchingBlockerRVFirstTime) return;
    if (services.offerRewardedVideo)
        services.offerRewardedVideo(
            playFromBlockerPrompt ? "object_event_more_deals_prompt" : "object_event_level_start",
            "free_object_event_deals", currentBlockerLevelDistance,
            [this] { OnAdRewardedPlayLevel(); });
    isWatchingBlockerRVFirstTime = false;
}

// Locks input and the play button while the unblock animation runs; proceed undoes both and deals
// the level. The controller has to invoke the callback, or input stays disabled, and the manager
// must outlive the animation because the lambda holds this.
void KVTWeeklyEventsManager::OnAdRewardedPlayLevel() {
    if (services.setUIInputEnabled) services.setUIInputEnabled(false);
    const bool mapShown = KVTEventManagerServices::Ask(services.isSagaMapShowing);
    if (mapShown && services.setSagaMapPlayButtonEnabled)
        services.setSagaMapPlayButtonEnabled(false, !eventCompleted());
    auto proceed = [this] {
        // Input is restored before the map is checked, so closing the map during the animation
        // cannot leave the interface locked. In that case no game is dealt.
        if (services.setUIInputEnabled) services.setUIInputEnabled(true);
        if (!KVTEventManagerServices::Ask(services.isSagaMapShowing)) return;
        if (services.setSagaMapPlayButtonEnabled)
            services.setSagaMapPlayButtonEnabled(true, !eventCompleted());
        DealNextWeeklyEventsGame();
    };
    // The animation makes sense only if the blocker sits on the level about to be played;
    // otherwise the game is dealt straight away.
    if (!sagaMapWorldSpaceController ||
        sagaMapWorldSpaceController->GetBlockerLevel() != highestUnlockedLevel()) {
        proceed();
        return;
    }
    sagaMapWorldSpaceController->PlayUnblockAnimation(proceed);
}

// Sets the play button to one of three texts, testing completion first so that a finished event
// never asks for an ad. The flag passed along is true only for the ad text.
void KVTWeeklyEventsManager::OnSagaMapBlockerLevelUpdated() {
    if (!KVTEventManagerServices::Ask(services.isSagaMapShowing) ||
        !services.setSagaMapPlayButtonText)
        return;
    if (eventCompleted()) {
        services.setSagaMapPlayButtonText(
            KVTEventTexts::Get("WEEKLY_EVENTS_COMPLETED_SAGAMAP_BUTTON"), false);
    } else if (sagaMapWorldSpaceController &&
               sagaMapWorldSpaceController->IsLevelBlocked(highestUnlockedLevel())) {
        services.setSagaMapPlayButtonText(
            KVTEventTexts::Get("WEEKLY_EVENTS_PLAY_BUTTON_WATCH_AD_TO_UNLOCK"), true);
    } else {
        services.setSagaMapPlayButtonText(
            KVTEventTexts::Format("WEEKLY_EVENTS_PLAY_LEVEL_X", {highestUnlockedLevel()}), false);
    }
}

// Counts from latestDateTimeEver: a value of 18:00 and a duration of 4 hours give 22:00.
DateTime KVTWeeklyEventsManager::GetNextUnblockTime() const {
    return latestDateTimeEver.AddHours(firebaseBlockerDurationHours);
}

}  // namespace KVT::Events
