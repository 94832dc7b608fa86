// The travel manager's deal flow: the objective of each level, its
// evaluation, retry then ease, the win with its badge and blocker, and the
// no-more-moves box with its texts.
#include <algorithm>

#include "events/travel/KVTTravelEventsManager.h"
#include "events/travel/KVTTravelPatternNoMoreMoves.h"
#include "events/travel/KVTTravelPatternSteps.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/goals/KVTGoalLibrary.h"

namespace KVT::Events::Travel {

using Common::KVTLogger;
using Goals::GoalState;
using S = KVTTravelEventsServices;

// Null when no objective is held and also when the held one has no backing goal, so test the
// result before use.
KVTTravelEventsManager::Goal* KVTTravelEventsManager::CurrentGoal() const {
    return currentDealObjective_ ? currentDealObjective_->backingGoal() : nullptr;
}

void KVTTravelEventsManager::DealNextTravelEventGame() {
    auto active = activeEvent();
    // With no active event the map is left as it is, since this return comes before the dismissal.
    if (!active) return;
    // The map closes whether the deal goes on or a new one is dealt.
    DismissSagaMap();
    // A travel deal already under way is continued by turning the HUD buttons back on. Otherwise a
    // deal is dealt only while the event is in progress and not completed; if neither branch
    // applies, the map has closed and no deal follows.
    if (IsPlayingEventDeal() && S::Ask(travelServices.isGameInProgress)) {
        if (travelServices.setHUDButtonInteraction) travelServices.setHUDButtonInteraction(true);
    } else if (!active->IsEventCompleted() && active->IsEventInProgress()) {
        S::Call(travelServices.dealTravelEventGame);
    }
    // Reached after each of the outcomes above, including the one that deals nothing.
    if (!ShouldTrackEngagement())
        if (auto* suppression = mutableEventPopupSuppression())
            suppression->ResetEventIgnoredCounter();
}

void KVTTravelEventsManager::OnEventGameDealt() {
    if (auto active = activeEvent()) active->MarkEventAttempted();
    InitializeUIForCurrentDealObjective();
}

void KVTTravelEventsManager::InitializeUIForCurrentDealObjective() {
    auto active = activeEvent();
    const Goal* goal = CurrentGoal();
    if (!active || !goal) return;
    const auto& definition = active->eventDefinition();
    // The event's own header theme comes first; the default serves when the definition or its
    // theme is missing.
    const auto& theme = definition && definition->GetHeaderTheme() ? definition->GetHeaderTheme()
                                                                   : defaultHeaderTheme;
    ShowPatternHeaderObjective(travelServices, *goal, theme.get());
}

const std::vector<KVTTravelEventDealObjective>* KVTTravelEventsManager::GetAllDealObjectives(
    std::int32_t setIndex) const {
    // The sign test must come first, as the cast would turn -1 into a huge index, and the bounds
    // test must precede the subscript. With three sets, 0 to 2 are accepted if the set has
    // objectives; -1, 3 and an empty set all end in the same log line.
    if (setIndex < 0 || static_cast<std::size_t>(setIndex) >= travelEventObjectives.size() ||
        travelEventObjectives[static_cast<std::size_t>(setIndex)].objectives.empty()) {
        KVTLogger::LogErrorFormat(
            "GetAllDealObjectives() failed because travelEventObjectives is an empty list for "
            "deal type index {0}.",
            setIndex);
        return nullptr;
    }
    // Points into travelEventObjectives, so it must not be kept across a change to that vector.
    return &travelEventObjectives[static_cast<std::size_t>(setIndex)].objectives;
}

const std::vector<KVTTravelEventDealObjective>* KVTTravelEventsManager::GetActiveObjectives()
    const {
    return GetAllDealObjectives(activeDealObjectiveSetIndex);
}

std::optional<KVTTravelEventDealObjective> KVTTravelEventsManager::GetDealRandomObjective() {
    const auto* set = GetActiveObjectives();
    // An empty or missing set has been logged; there is nothing to draw.
    if (!set) return std::nullopt;
    // GetActiveObjectives gives no empty set, so the bound passed to Next is at least 1.
    const auto index =
        static_cast<std::size_t>(Random().Next(static_cast<std::int32_t>(set->size())));
    // Working on a copy keeps the goal lookup set below out of the configured objective. The
    // lookup captures this, so the copy must not be used after the manager is gone.
    KVTTravelEventDealObjective copy((*set)[index]);
    copy.goalLookup = [this](std::int32_t id) { return GetObjectiveGoalFromGoalID(id); };
    return copy;
}

// Draws a new objective when none is held or the held one's goal is Awarded. Otherwise the same
// objective stays and its goal's stats are reset, so an unfinished goal starts over.
void KVTTravelEventsManager::AssignNextDealObjective() {
    if (UpdateActiveObjectiveType()) currentDealObjective_.reset();
    // Read after the possible reset above: a change of objective type leaves null here and leads
    // to a new draw.
    const Goal* goal = CurrentGoal();
    if (!currentDealObjective_ || (goal && goal->currentGoalState() == GoalState::Awarded)) {
        currentDealObjective_ = GetDealRandomObjective();
        if (currentDealObjective_)
            currentDealObjective_->RetrieveBackingGoal(currentDealObjective_->goalLookup);
        // A new draw clears the replay mark that ReplayOrEaseDealObjective sets; keeping the
        // objective leaves the mark alone.
        numReplaysOfCurrentObjective = 0;
    } else if (Goal* kept = CurrentGoal()) {
        kept->ResetGoalStats();
    }
    // Looked up again because the branch above may have replaced the objective and with it the
    // goal.
    if (Goal* g = CurrentGoal()) g->setCurrentGoalState(GoalState::InProgress);
    if (IsPlayingEventDeal()) InitializeUIForCurrentDealObjective();
}

KVTTravelEventBadgeStatus KVTTravelEventsManager::GetBadgeStatusForLevel(
    std::int32_t dealsComplete) const {
    return PatternBadgeStatusForLevel<KVTTravelEventBadgeStatus,
                                      KVTTravelEventBadgeStatus::ThirdBadge>(
        GetBadgeLevelsForCurrentEvent(), dealsComplete, "KVTTravelEventBadgeStatus");
}

void KVTTravelEventsManager::OnDealComplete() {
    auto active = CountDealWon(true);
    // If CountDealWon returns no event, the map is not told of the win.
    if (!active) return;
    // A map still there hears of the won level and the blocker it reaches.
    if (auto* map = sagaMapWorldSpaceController()) {
        // The map gets any configuration it still needs before it hears of the win.
        ConfigureSagaMapDataIfNeeded();
        map->OnDealCompleted(highestUnlockedLevel(), GetNextUnblockTime(),
                             active->blockerDefinition.blockerLevel);
    }
}

void KVTTravelEventsManager::ReplayOrEaseDealObjective() {
    ReplayOrEase(
        [this] {
            S::Call(travelServices.replaySameDeal);
            // Set to 1 rather than counted up; the easing step below does not change it.
            numReplaysOfCurrentObjective = 1;
        },
        [this] {
            // Eased: a new draw (it may be the same objective again).
            currentDealObjective_ = GetDealRandomObjective();
            // The former objective has already been replaced, so a failed draw leaves none held.
            if (!currentDealObjective_) return;
            currentDealObjective_->RetrieveBackingGoal(currentDealObjective_->goalLookup);
            if (Goal* eased = CurrentGoal()) eased->setCurrentGoalState(GoalState::InProgress);
        },
        travelServices.dealTravelEventGame);
}

void KVTTravelEventsManager::PlayObjectiveHeaderIntroInAudio() {
    if (travelServices.playAudioHook)
        travelServices.playAudioHook("weeklyEventObjectiveHeaderIntroIn");
}

void KVTTravelEventsManager::PlayObjectiveHeaderIntroUpAudio() {
    if (travelServices.playAudioHook)
        travelServices.playAudioHook("weeklyEventObjectiveHeaderIntroUp");
}

void KVTTravelEventsManager::PlayObjectiveVictorySound() {
    if (travelServices.playAudioHook) travelServices.playAudioHook("victorySound");
}

}  // namespace KVT::Events::Travel
