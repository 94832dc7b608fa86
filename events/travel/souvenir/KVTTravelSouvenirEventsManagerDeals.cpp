// The souvenir manager's deal flow: the scheduled objective of each deal with
// its ad-params replacement, its evaluation, retry (or replacement) then
// ease, the win with its souvenir and blocker, the header and the winning
// sequence that waits for the last token.
#include "content/audio/KVTTravelSouvenirAudioHooks.h"
#include "events/travel/KVTTravelPatternNoMoreMoves.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"

namespace KVT::Events::TravelSouvenir {

using Common::KVTLogger;
using Goals::GoalState;
using S = Travel::KVTTravelEventsServices;

// Null both when no objective is held and when the objective has no backing goal, so callers test
// the result before using it. The pointer is reached through the current objective and must not be
// kept across TakeObjective.
KVTTravelSouvenirEventsManager::Goal* KVTTravelSouvenirEventsManager::CurrentGoal() const {
    return currentDealObjective_ ? currentDealObjective_->goal() : nullptr;
}

// ---------------------------------------------------------------------------
// Objective schedule

const KVTEventObjectiveScheduledCollectionBase*
KVTTravelSouvenirEventsManager::GetActiveObjectives() const {
    // With three objective sets, indexes 0 to 2 pass, while -1 and 3 give null. Callers treat null
    // as having no schedule.
    if (activeDealObjectiveSetIndex < 0 ||
        static_cast<std::size_t>(activeDealObjectiveSetIndex) >= travelEventObjectives.size())
        return nullptr;
    return travelEventObjectives[static_cast<std::size_t>(activeDealObjectiveSetIndex)].get();
}

KVTReplacedObjective KVTTravelSouvenirEventsManager::ReplaceDealObjectiveIfNeeded(
    const Objective& objective) const {
    return TravelSouvenir::ReplaceDealObjectiveIfNeeded(objective, souvenirServices.adParamString);
}

std::string KVTTravelSouvenirEventsManager::GetReplacementKeyForObjective(
    const Objective& objective, std::string_view typeName) const {
    return TravelSouvenir::GetReplacementKeyForObjective(objective, typeName);
}

std::unique_ptr<KVTTravelSouvenirEventsManager::Objective>
KVTTravelSouvenirEventsManager::GetDealCurrentObjective() {
    // Looks up the deal by the event's start date and its progress, then passes it through the
    // ad-params replacement. The scheduled objective stays with the schedule; the caller receives
    // one of its own, whether or not a replacement was found. Null means there is no schedule, no
    // event or no entry for this deal.
    const auto* schedule = GetActiveObjectives();
    auto e = activeEvent();
    if (!schedule || !e) return nullptr;
    // Year and week of the event's own start: an event over 1 January keeps
    // the year it began in for all its deals.
    const Objective* scheduled = TravelSouvenir::GetDealCurrentObjective(
        *schedule, e->GetEventStartTime(), e->GetEventProgress());
    if (!scheduled) return nullptr;
    return ReplaceDealObjectiveIfNeeded(*scheduled).objective;
}

std::unique_ptr<KVTTravelSouvenirEventsManager::Objective>
KVTTravelSouvenirEventsManager::GetAlternativeDealCurrentObjective() {
    const auto* schedule = GetActiveObjectives();
    auto e = activeEvent();
    if (!schedule || !e) return nullptr;
    // Unlike the scheduled lookup, the date plays no part: a random entry is drawn for the current
    // progress. The cast gives null when the drawn entry is not of the souvenir objective type,
    // and the caller then has to fall back.
    const auto* drawn =
        dynamic_cast<const Objective*>(schedule->GetObjectiveAtRandomIndex(e->GetEventProgress()));
    if (!drawn) return nullptr;
    return ReplaceDealObjectiveIfNeeded(*drawn).objective;
}

// Takes ownership and drops the objective held before, along with any pointer reached through it.
// Passing null is allowed and leaves the manager without an objective, so CurrentGoal then gives
// null.
void KVTTravelSouvenirEventsManager::TakeObjective(std::unique_ptr<Objective> objective) {
    currentDealObjective_ = std::move(objective);
    if (!currentDealObjective_) return;
    // The lookup must be in place before RetrieveBackingGoal below, which needs a way to turn the
    // goal id into a goal. It captures this, which holds because the manager owns the objective.
    currentDealObjective_->goalLookup = [this](std::int32_t id) {
        return GetObjectiveGoalFromGoalID(id);
    };
    currentDealObjective_->RetrieveBackingGoal(true);
}

void KVTTravelSouvenirEventsManager::AssignNextDealObjective() {
    // A change of objective type discards the held objective, which forces the branch below to
    // fetch one from the newly active schedule.
    if (UpdateActiveObjectiveType()) currentDealObjective_.reset();
    const Goal* goal = CurrentGoal();
    // A new objective is fetched only when none is held or the last one was awarded. An objective
    // that was not won is kept for the next deal, with its progress set back.
    if (!currentDealObjective_ || (goal && goal->currentGoalState() == GoalState::Awarded)) {
        TakeObjective(GetDealCurrentObjective());
        numReplaysOfCurrentObjective = 0;
    } else {
        // Ad params may have changed since the objective was taken, so a kept one is checked
        // again. Progress is reset in either case, and the replay count is left alone because this
        // is still the same step of the schedule.
        auto replaced = ReplaceDealObjectiveIfNeeded(*currentDealObjective_);
        if (replaced.replacementFound) TakeObjective(std::move(replaced.objective));
        ResetDealObjectiveProgress();
    }
    if (Goal* g = CurrentGoal()) g->setCurrentGoalState(GoalState::InProgress);
    if (IsPlayingEventDeal()) InitializeUIForCurrentDealObjective();
}

bool KVTTravelSouvenirEventsManager::AttemptReplaceDealObjectiveInProgress() {
    if (!currentDealObjective_) return false;
    auto replaced = ReplaceDealObjectiveIfNeeded(*currentDealObjective_);
    if (!replaced.replacementFound) return false;
    const Goal* old = CurrentGoal();
    // Everything needed from the old goal is read before TakeObjective, which destroys the
    // objective it was reached through. After that call, old must not be touched.
    const bool hadGoal = old != nullptr;
    const GoalState state = hadGoal ? old->currentGoalState() : GoalState::New;
    TakeObjective(std::move(replaced.objective));
    if (Goal* now = CurrentGoal(); now && hadGoal) now->setCurrentGoalState(state);
    // The replacement deals its own game here. A true result therefore tells the caller not to
    // replay the old deal on top of it.
    DealTravelSouvenirEventGame();
    OnEventGameDealt();
    return true;
}

std::string KVTTravelSouvenirEventsManager::GetCurrentDealSchedule() const {
    auto e = activeEvent();
    const auto* schedule = GetActiveObjectives();
    if (!e) return "No Active Event";
    // At least one year, which keeps the modulo below from dividing by zero when there is no
    // schedule or it reports no years.
    const std::int32_t years = schedule ? std::max(1, schedule->GetYearsScheduledCount()) : 1;
    // The schedule's years repeat in turn, counted from 1. With two years scheduled, an event
    // starting three years after SCHEDULE_FIRST_YEAR gives 3 % 2 + 1 = 2.
    const std::int32_t year = (e->GetEventStartTime().Year() - SCHEDULE_FIRST_YEAR) % years + 1;
    // Progress counts from zero while the text counts from one, so a progress of 4 reads as Deal
    // 5.
    const std::vector<std::string> args{std::to_string(year),
                                        std::to_string(GetWeekIndexForDate(e->GetEventStartTime())),
                                        std::to_string(e->GetEventProgress() + 1)};
    return Common::FormatCompositeLenient("Year {0}/Week {1}/Deal {2}", args);
}

void KVTTravelSouvenirEventsManager::ReplayOrEaseDealObjective() {
    // Hands over three actions: retry the objective, swap it for an easier one, and deal the game.
    ReplayOrEase(
        [this] {
            // AttemptReplaceDealObjectiveInProgress deals by itself when it succeeds, so the same
            // deal is replayed only when it returns false.
            if (!AttemptReplaceDealObjectiveInProgress()) S::Call(travelServices.replaySameDeal);
            numReplaysOfCurrentObjective = 1;
        },
        [this] {
            auto eased = GetAlternativeDealCurrentObjective();
            // When no alternative can be drawn, the scheduled objective is taken again so that the
            // deal still has a goal if the schedule offers one.
            TakeObjective(eased ? std::move(eased) : GetDealCurrentObjective());
            if (Goal* g = CurrentGoal()) g->setCurrentGoalState(GoalState::InProgress);
        },
        [this] { DealTravelSouvenirEventGame(); });
}
// ---------------------------------------------------------------------------
// Evaluation

// ---------------------------------------------------------------------------
// Deal hooks

void KVTTravelSouvenirEventsManager::DealTravelSouvenirEventGame() {
    // The card-game logic deals it (and attaches the tokens once the cards
    // are out); without a game manager holding one there is no table.
    auto* game = Common::KVTGameManagerBase::instance();
    if (auto* logic = game ? game->gameLogicBase() : nullptr) logic->DealTravelSouvenirEventGame();
}

void KVTTravelSouvenirEventsManager::DealNextTravelEventGame() {
    auto active = activeEvent();
    if (!active) return;
    // The map and the play menu close whether the deal goes on or a new one
    // is dealt.
    DismissSagaMap();
    S::Call(services.dismissPlayMenu);
    // A deal already on the table is resumed by giving the HUD its buttons back. Otherwise a new
    // one is dealt, but only while the event is running and not completed.
    if (IsPlayingEventDeal() && S::Ask(travelServices.isGameInProgress)) {
        if (travelServices.setHUDButtonInteraction) travelServices.setHUDButtonInteraction(true);
    } else if (!active->IsEventCompleted() && active->IsEventInProgress()) {
        DealTravelSouvenirEventGame();
    }
    // Reached even when nothing was dealt: asking for the next deal is enough to restart the count
    // of ignored event prompts.
    if (auto* suppression = mutableEventPopupSuppression()) suppression->ResetEventIgnoredCounter();
}

void KVTTravelSouvenirEventsManager::OnEventGameDealt() {
    if (auto active = activeEvent()) active->MarkEventAttempted();
    InitializeUIForCurrentDealObjective();
}

void KVTTravelSouvenirEventsManager::OnDealComplete() {
    CountDealWon(false);
}
// ---------------------------------------------------------------------------
// Header and winning sequence

void KVTTravelSouvenirEventsManager::InitializeUIForCurrentDealObjective() {
    const Goal* goal = CurrentGoal();
    // Without an event or a goal the header is left as it is, so this can be called before an
    // objective has been assigned.
    if (!activeEvent() || !goal) return;
    // One theme for every souvenir deal: the manager's.
    Travel::ShowPatternHeaderObjective(travelServices, *goal,
                                       GetHeaderThemeForCurrentDealObjective().get());
}

void KVTTravelSouvenirEventsManager::PlayObjectiveHeaderIntroInAudio() {
    if (const auto* hooks = SouvenirAudioHooks())
        PlayCoreAudioHook(hooks->travelSouvenirEventObjectiveHeaderIntroIn());
}

void KVTTravelSouvenirEventsManager::PlayObjectiveHeaderIntroUpAudio() {
    if (const auto* hooks = SouvenirAudioHooks())
        PlayCoreAudioHook(hooks->travelSouvenirEventObjectiveHeaderIntroUp());
}

void KVTTravelSouvenirEventsManager::PlayObjectiveVictorySound() {
    auto play = [this] {
        if (travelServices.playAudioHook) travelServices.playAudioHook("victorySound");
    };
    auto* timers = Timer::KVTTimerManager::instance();
    // Without the timer manager there is nothing to wait on, so the sound plays at once instead of
    // being lost.
    if (!timers) {
        play();
        return;
    }
    // Delayed to fit the winning sequence. The timer may outlive the manager, and play uses this,
    // so the callback first checks a weak reference to alive_ and does nothing once the manager is
    // gone.
    timers->StartCountdownTimer(GetObjectiveWinningSequenceDelay(),
                                [play, alive = std::weak_ptr(alive_)](Timer::KVTTimerBase&) {
                                    if (!alive.expired()) play();
                                });
}

}  // namespace KVT::Events::TravelSouvenir
