// The award presentation of the goals screen and the flip to the new goals.
#include <utility>

#include "foundations/flow/KVTSequenceableAction.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/goals/KVTGoalsManager.h"
#include "meta/goals/screens/KVTGoalsController.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::Goals {
namespace {

using Action = Sequences::KVTSequenceableAction;
using Step = std::shared_ptr<Common::KVTIWinningSequence>;

// An action must see to it that its done callback runs, because the queue waits for it. The
// cleanup gets a flag that tells whether the step was interrupted, so work that must happen in
// both cases belongs there and not in the action.
Step MakeStep(Action::SequencedAction action, Action::CleanupAction cleanup, bool skippable) {
    return std::make_shared<Action>(std::move(action), std::move(cleanup), skippable, false);
}

// Slots from NORMAL_GOAL_SLOTS upwards still get award steps, but they do not count towards the
// bonus and have no tick in the summary bar.
bool IsNormalSlot(std::int32_t i) {
    return i < KVTGoalsManager::NORMAL_GOAL_SLOTS;
}

}  // namespace

// Empty slots stay in the result as null, so a position in the vector is also the slot number and
// the view index. Without a manager the result is empty.
std::vector<KVTGoal*> KVTGoalsController::SetGoals(bool oldGoals) const {
    std::vector<KVTGoal*> set;
    auto* m = Manager();
    if (!m) return set;
    for (std::int32_t i = 0; i < m->numGoalSlots(); ++i)
        set.push_back(oldGoals ? m->GetOldGoalAtIndex(i) : m->GetActiveGoalAtIndex(i));
    return set;
}

// Works on the displayed layout only. Goals that are already AwardedAndSeen are dimmed too, since
// only the Awarded state is spared.
void KVTGoalsController::DimUnawarded(const std::vector<KVTGoal*>& set) {
    auto* e = Displayed();
    if (!e) return;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(set.size()); ++i)
        if (set[i] && set[i]->currentGoalState() != GoalState::Awarded)
            if (auto* view = e->GetGoalViewAtIndex(i)) view->SetViewEnabled(false, false);
}

// The goals manager and the progression manager each hold a queue of deltas, and one entry leaves
// both so that they stay in step. The empty check matters because pop_front on an empty container
// is undefined.
void KVTGoalsController::ConsumeOneDelta() {
    auto* m = Manager();
    if (m && !m->goalsProgressionDeltas.empty()) m->goalsProgressionDeltas.pop_front();
    if (auto* p = Common::KVTIProgressionManager::instance()) p->DequeueProgressionDeltaQueue();
}

// Builds the whole presentation up front as a list of steps and hands it to the queue. The goals
// to award are fixed here, while layouts and the manager are looked up again when a step plays.
void KVTGoalsController::EnqueueAwardPresentation(bool oldGoals) {
    auto* m = Manager();
    if (!m) return;
    const std::vector<KVTGoal*> set = SetGoals(oldGoals);
    std::int32_t awarded = 0, awardedOrSeen = 0;
    bool anyAwarded = false;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(set.size()); ++i) {
        if (!set[i]) continue;
        const GoalState s = set[i]->currentGoalState();
        // This test covers every slot, so an awarded goal outside the normal slots is enough to
        // start the presentation, though it cannot bring the bonus.
        anyAwarded = anyAwarded || s == GoalState::Awarded;
        if (!IsNormalSlot(i)) continue;
        awarded += s == GoalState::Awarded;
        awardedOrSeen += s == GoalState::Awarded || s == GoalState::AwardedAndSeen;
    }
    // With nothing to award, the method leaves before it touches a flag or a view.
    if (!anyAwarded) return;
    goalAwardSequenceDone = false;
    DimUnawarded(set);
    // The bonus needs a fresh award that completes the set. One Awarded and two AwardedAndSeen
    // goals give 1 and 3, so it is due; three AwardedAndSeen goals give 0 and 3, so it is not
    // presented again; two Awarded goals give 2 and 2, which is too few.
    const bool bonusDue = awarded >= 1 && awardedOrSeen > 2;
    Engine::Handle<KVTGoalsController> self(this);
    Steps steps;

    // 1. Start: the XP bar appears.
    steps.push_back(MakeStep(
        [this, set](std::function<void()> done) {
            awardSequenceRunning = true;
            // Dims again when the step plays, because the layout displayed by then may not be the
            // one that was dimmed at enqueue time.
            DimUnawarded(set);
            if (services.showProgressionUI) {
                services.showProgressionUI(std::move(done));
            } else {
                // Without the hook nobody else would call done, and the queue would stop here.
                done();
            }
        },
        nullptr, false));

    // 2. Each awarded goal: scroll, tick, fly its XP.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(set.size()); ++i) {
        // Each awarded goal adds three steps in slot order. That order has to match the order of
        // the deltas, since every XP step takes the front one.
        KVTGoal* goal = set[i];
        if (!goal || goal->currentGoalState() != GoalState::Awarded) continue;
        steps.push_back(MakeStep(
            [this, i](std::function<void()> done) {
                if (auto* e = Displayed()) {
                    e->ScrollToGoalAtIndex(i, true, std::move(done), false);
                } else {
                    done();
                }
            },
            [this, i](bool interrupted) {
                // A scroll that ended normally needs no cleanup. After an interruption, the list
                // jumps to the card on every layout, and the scroll's own callback is dropped.
                if (!interrupted) return;
                ForEach([i](KVTGoalsElements& e) { e.CancelScrollToGoalAtIndex(i, false); });
            },
            true));
        steps.push_back(MakeStep(
            [this, i](std::function<void()> done) {
                auto* e = Displayed();
                if (!e) return done();
                e->AnimateGoalCompletion(i, std::move(done));
                // Puts the list squarely on the card while its completion animation plays,
                // whatever the scroll step before it left behind.
                e->CancelScrollToGoalAtIndex(i, false);
            },
            [this, i](bool interrupted) {
                // Runs after a normal end as well, because the action animated only the displayed
                // layout and the other layouts need the tick too.
                ForEach([i, interrupted](KVTGoalsElements& e) {
                    if (interrupted) e.CancelAnimateGoalCompletion(i, false);
                    if (auto* view = e.GetGoalViewAtIndex(i)) view->SetViewChecked(true);
                    e.SetGoalChecked(i, true, false);
                });
            },
            true));
        steps.push_back(MakeStep(
            [this, i](std::function<void()> done) {
                auto* e = Displayed();
                auto* m = Manager();
                if (e) e->CancelScrollToGoalAtIndex(i, false);
                // Stops a progression animation that may still be running before the next one
                // starts.
                if (services.cancelProgressionAnimations)
                    services.cancelProgressionAnimations(false);
                auto* view = e ? e->GetGoalViewAtIndex(i) : nullptr;
                // With nothing to fly or nowhere to fly it from, the step ends at once. Its
                // cleanup still consumes the delta and updates the goal.
                if (!m || m->goalsProgressionDeltas.empty() ||
                    !services.startProgressionAnimation || !view)
                    return done();
                // The front delta is only read here and is removed in the cleanup. With goals in
                // slots 0 and 2 plus the bonus, the three deltas are used in exactly that order.
                services.startProgressionAnimation({view->coinIconTransform()},
                                                   m->goalsProgressionDeltas.front().expAdded,
                                                   std::move(done));
            },
            [this, i, goal, set](bool interrupted) {
                auto* ui = Common::KVTIUIManagerBase::instance();
                if (interrupted && services.cancelProgressionAnimations)
                    services.cancelProgressionAnimations(ui && ui->IsTapToSkipWinAnimEnabled());
                // Consuming in the cleanup means that a skipped step also removes one delta, so
                // the next step finds its own at the front.
                ConsumeOneDelta();
                // Marks the goal as presented, so a later call does not build steps for it again.
                goal->setCurrentGoalState(GoalState::AwardedAndSeen);
                bool anyLeft = false;
                for (auto* g : set)
                    anyLeft = anyLeft || (g && g->currentGoalState() == GoalState::Awarded);
                // After the last awarded goal its card stays lit. With slots 0 and 1 awarded, card
                // 0 is dimmed when its step ends because goal 1 is still waiting, but card 1 is
                // not.
                if (!anyLeft) return;
                KVTGoalsElements* shown = Displayed();
                ForEach([i, shown](KVTGoalsElements& e) {
                    if (auto* view = e.GetGoalViewAtIndex(i))
                        view->SetViewEnabled(false, &e == shown);
                });
            },
            true));
    }

    // 3. The bonus.
    if (bonusDue) {
        // The timer is created only when the action runs, so action and cleanup share this holder
        // to reach the same one.
        auto bonusTimer = std::make_shared<UI::KVTTweenerPtr>();
        steps.push_back(MakeStep(
            [this, bonusTimer](std::function<void()> done) {
                auto* e = Displayed();
                auto* m = Manager();
                if (!e || !m) return done();
                for (std::int32_t i = 0; i < m->numGoalSlots(); ++i)
                    if (auto* view = e->GetGoalViewAtIndex(i)) view->SetViewEnabled(false, true);
                // No callback is passed, because the end of the XP flight completes this step and
                // not the end of the bonus animation.
                e->AnimateBonusAchieved(nullptr);
                // The layout can disappear during BONUS_XP_DELAY, so the timer keeps a handle and
                // checks it before use.
                Engine::Handle<KVTGoalsElements> layout(e);
                *bonusTimer = std::make_shared<UI::KVTGenericTweener>(
                    BONUS_XP_DELAY, [this, layout, done = std::move(done)]() mutable {
                        auto* mm = Manager();
                        auto* l = layout.Get();
                        if (services.cancelProgressionAnimations)
                            services.cancelProgressionAnimations(false);
                        if (!mm || !l || mm->goalsProgressionDeltas.empty() ||
                            !services.startProgressionAnimation)
                            return done();
                        services.startProgressionAnimation(
                            {l->bonusCoinIconTransform()},
                            mm->goalsProgressionDeltas.front().expAdded, std::move(done));
                    });
                (*bonusTimer)->Start();
            },
            [this, bonusTimer](bool interrupted) {
                if (interrupted) {
                    ForEach([](KVTGoalsElements& e) { e.CancelAnimateBonusAchieved(false); });
                    if (services.cancelProgressionAnimations)
                        services.cancelProgressionAnimations(false);
                    // Removed without its callback; otherwise the XP flight would start after the
                    // step had been skipped.
                    if (auto t = std::exchange(*bonusTimer, nullptr); t && !t->tweenCompleted())
                        t->Remove(false, false);
                }
                // Brings the layouts that did not play the animation to the achieved state as
                // well.
                ForEach([](KVTGoalsElements& e) { e.SetBonusAchieved(true, false, nullptr); });
                ConsumeOneDelta();
            },
            true));
    }

    // 4. End of the awards: the XP bar goes.
    auto* ui = Common::KVTIUIManagerBase::instance();
    // Read once while the steps are built, so a later change of the setting does not affect this
    // presentation.
    const bool tapToSkip = ui && ui->IsTapToSkipWinAnimEnabled();
    steps.push_back(MakeStep(
        [this](std::function<void()> done) {
            goalAwardSequenceDone = true;
            if (services.hideProgressionUI) {
                services.hideProgressionUI(std::move(done));
            } else {
                done();
            }
        },
        nullptr, tapToSkip));

    // 5. Level-up across the presented deltas.
    if (!m->goalsProgressionDeltas.empty() && services.createLevelUpSequence) {
        // The levels are read now because the award steps will have emptied these deltas before
        // the level-up plays. If the first delta starts at level 4 and the last ends at level 6,
        // one sequence covers 4 to 6; equal levels add no step.
        const auto from = m->goalsProgressionDeltas.front().startingLevel;
        const auto to = m->goalsProgressionDeltas.back().endingLevel;
        if (from < to)
            if (auto levelUp = services.createLevelUpSequence(from, to)) steps.push_back(levelUp);
    }

    // 6. The reminders prompt, once the day's set is complete.
    if (bonusDue) {
        steps.push_back(MakeStep(
            [this](std::function<void()> done) {
                auto* mm = Manager();
                // The callback is copied and not moved, because it is still needed here when the
                // prompt declines to show.
                if (!mm || !mm->notificationPrompt().AttemptToShow(done)) done();
            },
            nullptr, false));
    }

    // 7. Finish.
    steps.push_back(MakeStep(
        [this](std::function<void()> done) {
            // Undoes the dimming of the earlier steps on every layout, not just the displayed one.
            ForEach([](KVTGoalsElements& e) {
                for (auto& v : e.goalViews)
                    if (auto* view = v.Get()) view->SetViewEnabled(true, true);
            });
            awardSequenceRunning = false;
            goalAwardSequenceDone = true;
            done();
        },
        nullptr, false));
    sequencesQueue.Enqueue(steps);
}

// Swaps the cards to the active goals, one slot after another. Without old goals there is nothing
// to flip from and the completion runs at once.
void KVTGoalsController::FlipToNextGoals(std::function<void()> onComplete) {
    auto* m = Manager();
    if (!m || !m->hasOldGoals()) {
        if (onComplete) onComplete();
        return;
    }
    const std::int32_t slots = m->numGoalSlots();
    bool allSeen = true;
    for (std::int32_t i = 0; i < slots; ++i) {
        KVTGoal* g = m->GetActiveGoalAtIndex(i);
        // An empty slot makes this false, so the bonus shows as achieved only if each slot holds a
        // goal that has been seen.
        allSeen = allSeen && g && g->currentGoalState() == GoalState::AwardedAndSeen;
    }
    ForEach([m, slots, allSeen](KVTGoalsElements& e) {
        for (std::int32_t i = 0; i < slots && IsNormalSlot(i); ++i) {
            KVTGoal* g = m->GetActiveGoalAtIndex(i);
            e.SetGoalChecked(i, g && g->currentGoalState() == GoalState::AwardedAndSeen, true);
        }
        e.SetBonusAchieved(allSeen, true, nullptr);
    });
    // The completion runs once the last slot has flipped on every layout.
    auto pending =
        std::make_shared<std::int32_t>(static_cast<std::int32_t>(instancedLayouts.size()));
    // Shared by all the flip callbacks, so that clearing it in one of them clears it for the rest
    // and it runs once at most.
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    auto* ui = Common::KVTIUIManagerBase::instance();
    const bool tapToSkip = ui && ui->IsTapToSkipWinAnimEnabled();
    flipGoalAnimCountdownTimers.clear();
    Engine::Handle<KVTGoalsController> self(this);
    for (std::int32_t i = 0; i < slots; ++i) {
        // The delay grows with the slot: slot 0 starts without one, slot 2 after twice
        // FLIP_STAGGER.
        auto timer = std::make_shared<UI::KVTGenericTweener>(
            FLIP_STAGGER * static_cast<float>(i), [self, m, i, slots, pending, done] {
                auto* c = self.Get();
                if (!c) return;
                c->ForEach([m, i, slots, pending, done](KVTGoalsElements& e) {
                    Engine::Handle<KVTGoalsElements> layout(&e);
                    // The last argument forces a full-length scroll even if the card is already in
                    // place, so the flips keep their rhythm.
                    e.ScrollToGoalAtIndex(
                        i, true,
                        [layout, m, i, slots, pending, done] {
                            auto* l = layout.Get();
                            if (!l) return;
                            l->AnimateFlipToGoal(i, m->GetActiveGoalAtIndex(i),
                                                 [i, slots, pending, done] {
                                                     // Only the last slot counts. With two layouts,
                                                     // pending goes from 2 to 1 on the first and returns,
                                                     // then reaches 0 on the second and the completion
                                                     // runs.
                                                     if (i != slots - 1 || --*pending > 0) return;
                                                     if (auto cb = std::exchange(*done, nullptr))
                                                         cb();
                                                 });
                        },
                        true);
                });
            });
        timer->Start();
        if (tapToSkip) flipGoalAnimCountdownTimers.push_back(timer);
    }
    // Right away: the old goals go, the badge and the toasts follow.
    m->ClearOldGoals();
    if (m->updateGoalsButtonBadge) m->updateGoalsButtonBadge();
    if (ui) ui->DismissToasts("NewGoals");
}

// Prefers the first goal in progress and falls back to the first achieved one. With Achieved in
// slot 0 and InProgress in slot 1, it picks slot 1.
void KVTGoalsController::ScrollToNextRelevantGoal(std::function<void()> onComplete) {
    auto* m = Manager();
    std::int32_t relevant = -1;
    if (m) {
        for (std::int32_t i = 0; i < m->numGoalSlots() && relevant < 0; ++i)
            if (auto* g = m->GetActiveGoalAtIndex(i);
                g && g->currentGoalState() == GoalState::InProgress)
                relevant = i;
        for (std::int32_t i = 0; i < m->numGoalSlots() && relevant < 0; ++i)
            if (auto* g = m->GetActiveGoalAtIndex(i);
                g && g->currentGoalState() == GoalState::Achieved)
                relevant = i;
    }
    // Neither -1, which means no match, nor slot 0 leads to a scroll.
    if (relevant > 0)
        ForEach([relevant](KVTGoalsElements& e) {
            e.ScrollToGoalAtIndex(relevant, true, nullptr, false);
        });
    // Runs straight away and does not wait for the scroll, which was given no callback.
    if (onComplete) onComplete();
}

// The flip goes through the queue, so it waits behind a presentation that is already playing.
void KVTGoalsController::OnNewGoalsReady() {
    sequencesQueue.Enqueue({MakeStep(
        [this](std::function<void()> done) { FlipToNextGoals(std::move(done)); }, nullptr, true)});
    if (!sequencesQueue.IsSequencePlaying()) {
        // Buttons are locked before the queue starts, and only if this call is the one that starts
        // it.
        SetButtonsInteractable(false);
        StartQueue();
    }
}

}  // namespace KVT::Goals
