/*
 * Shows a tournament bracket from the progress archive and replays its last result as a chain of
 * callbacks. The populate methods and DoImmediateAnimations set a still state at once, while
 * DoInFlowAnimations picks one of three replays from the archive's stage counts. Within a replay,
 * node animations that run side by side are joined by a Sequencer whose completion starts the next
 * step, and later steps find the view again through a handle, so the chain ends if the view is
 * gone. Running sequences, timers and tweens are kept in the active lists, which
 * ClearAndSuspendAllAnimations empties. Init has to come first, since without an archive
 * populating does nothing and DoInFlowAnimations just calls its completion.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyZoomedBracketView.h"

#include <algorithm>

#include "competition/dynamicevents/tournament/TBXTimedTourneyEventInstance.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyScreenController.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyScreenElement.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/screens/TBXLeaguesArt.h"
#include "competition/leagues/screens/TBXLeaguesPointsTallyBadge.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/anim/AnimationClipField.h"
#include "engine/core/Object.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace TBX::DynamicEvent::TimedTourney {

using Bracket = TBXTimedTourneyZoomedBracketView;
using Node = TBXTimedTourneyBracketNodeView;
using Hooks = TBXTimedTourneyAudioHooks;

// ---------------------------------------------------------------------------------------
// Sequencer

void Bracket::Sequencer::Add(const std::function<void(Action done)>& animation) {
    // Counted before the animation starts, because it may call done before it returns, as
    // TweenNode does without a tween manager. The counter starts at 1 for the completion itself:
    // three animations raise it to 4, their callbacks bring it back to 1, and OnCompletion takes
    // the last step.
    ++counter;
    // The callback holds the sequence weakly, so a done that arrives after the sequence was
    // dropped from activeSequences does nothing.
    animation([weak = weak_from_this()] {
        if (auto sequence = weak.lock()) sequence->IncrementSequence();
    });
}

void Bracket::Sequencer::OnCompletion(Action action) {
    // Stored before the count drops, since the action may run inside this very call: that happens
    // when nothing was added or every animation has already called back.
    onTotalCompletion = std::move(action);
    IncrementSequence();
}

void Bracket::Sequencer::IncrementSequence() {
    // The value before the decrement decides: 2 or more means a callback or OnCompletion is still
    // due, 1 means this was the last one. After Clear the count still falls but there is no action
    // left to run.
    const std::int32_t before = counter--;
    if (before > 1 || !onTotalCompletion) return;
    // Moved to a local and emptied first, so that the action can clear this sequence, for instance
    // by stopping the replay, without destroying the function that is running.
    auto action = std::move(onTotalCompletion);
    onTotalCompletion = nullptr;
    action();
}

// ---------------------------------------------------------------------------------------
// Set-up

void Bracket::DescribeFields(Engine::FieldTable<Bracket>& t) {
    t.Field("delayBeforeEnterCircleAudio", &Bracket::delayBeforeEnterCircleAudio)
        .Field("enterPathDuration", &Bracket::enterPathDuration)
        .Field("enterPathDelayStart", &Bracket::enterPathDelayStart)
        .Field("enterPathDelayPerNode", &Bracket::enterPathDelayPerNode)
        .Field("enterPathCurve", &Bracket::enterPathCurve)
        .Field("losePathDuration", &Bracket::losePathDuration)
        .Field("losePathDelayStart", &Bracket::losePathDelayStart)
        .Field("losePathCurve", &Bracket::losePathCurve)
        .Field("winAnimDelayBeforeDoublePtsWidget", &Bracket::winAnimDelayBeforeDoublePtsWidget)
        .Field("winAnimDelayBeforeLeagues", &Bracket::winAnimDelayBeforeLeagues)
        .Field("advancePathDuration", &Bracket::advancePathDuration)
        .Field("advancePathDelayStart", &Bracket::advancePathDelayStart)
        .Field("advancePathCurve", &Bracket::advancePathCurve)
        .Field("fadePathDuration", &Bracket::fadePathDuration)
        .Field("fadePathDelay", &Bracket::fadePathDelay)
        .Field("fadePathCurve", &Bracket::fadePathCurve)
        .Field("animator", &Bracket::animator)
        .Field("nodeViews", &Bracket::nodeViews)
        .Field("finalView", &Bracket::finalView)
        .Field("tallyBadge", &Bracket::tallyBadge)
        .Field("tallyBadgeEffects", &Bracket::tallyBadgeEffects)
        .Field("winnerEffects", &Bracket::winnerEffects)
        .Field("vsLabelsContainer", &Bracket::vsLabelsContainer);
}

// The element is resolved anew on each use. When it is gone the winner effects stay hidden, the
// screen counts as not replaying and the leagues mini hub step is passed over.
void Bracket::DoAwake(TBXTimedTourneyScreenElement* element) {
    screenElement = Engine::Handle<TBXTimedTourneyScreenElement>(element);
}

// The manager is not owned and has to stay valid while the view uses it; null is allowed and turns
// off sounds, the banner and the double points badge. The instance is shared, which keeps it alive
// for as long as the view holds it.
void Bracket::Init(TBXTimedTourneyManager* manager,
                   std::shared_ptr<TBXTimedTourneyEventInstance> instance) {
    tourneyManager = manager;
    tourneyInstance = std::move(instance);
}

// Delayed steps ask for the archive again instead of capturing this pointer, because the instance
// behind it may have been replaced by another Init in the meantime.
TBXTimedTourneyProgressArchive* Bracket::tourneyArchive() const {
    return tourneyInstance ? &tourneyInstance->progressArchive() : nullptr;
}

Node* Bracket::GetNodeForTeam(const TBXTimedTourneyTeamPtr& team) const {
    // Without this test a null team would match the first node that has no team yet.
    if (!team) return nullptr;
    for (const auto& handle : nodeViews)
        if (auto* node = handle.Get(); node && node->team == team) return node;
    return nullptr;
}

// The podium's node is reached through finalView, so it is null when either the podium view or its
// node is missing.
Node* Bracket::podiumNode() const {
    const auto* podium = finalView.Get();
    return podium ? podium->nodeView.Get() : nullptr;
}

// ---------------------------------------------------------------------------------------
// States

void Bracket::PopulateAsCurrentState() {
    auto* archive = tourneyArchive();
    if (!archive) return;
    const bool loser = archive->IsTournamentLoser();
    const bool winner = archive->IsTournamentWinner();
    // The badge and its effects need both a manager that doubles the final's league points and a
    // player who has not lost.
    const bool showTally =
        tourneyManager && tourneyManager->doubleLeaguesPointsForFinalMatch() && !loser;
    if (auto* badge = tallyBadge.Get()) badge->GetObject().SetActive(showTally);
    for (const auto& fx : tallyBadgeEffects)
        if (auto* object = fx.Get()) object->SetActive(showTally);
    if (auto* labels = vsLabelsContainer.Get()) labels->SetActive(!loser);
    SetTallyBadgeSprite();

    // Teams are dealt to the nodes by position, match after match. With two teams to a match, the
    // first team of the second match gets nodeViews[2].
    std::size_t k = 0;
    if (!archive->allStages.empty())
        for (const auto& match : archive->allStages.front())
            for (const auto& team : match) {
                // This leaves only the inner loop, but k no longer changes, so each later match
                // stops here too and surplus teams get no node.
                if (k >= nodeViews.size()) break;
                // The index moves on even when the handle is empty, so one missing node does not
                // shift the teams after it.
                auto* node = nodeViews[k++].Get();
                if (!node) continue;
                if (winner)
                    node->PopulateAsHidden(team);
                else if (loser)
                    node->PopulateAsCompletedLoser(team, *archive);
                else
                    node->PopulateAsDefault(team, *archive);
            }

    auto* podium = podiumNode();
    if (archive->IsCompleted()) {
        SetPodiumActive(true);
        // The champion is the first winner of the last stage's first match. It stays null when
        // that stage has no match or no winner; then no node is changed below and the podium is
        // given a null team.
        TBXTimedTourneyTeamPtr champion;
        const auto& last = archive->allStages.back();
        if (!last.empty()) {
            const auto winners = last.front().GetWinningTeams();
            if (!winners.empty()) champion = winners.front();
        }
        // Done after the loop above, so that this look replaces the one the loop gave to the
        // champion's node.
        if (auto* node = GetNodeForTeam(champion))
            node->PopulateAsHiddenForChampionPodium(champion);
        if (podium) podium->PopulateAsFinalsChampionPodium(*archive, champion, true);
    } else {
        SetPodiumActive(false);
        if (podium) podium->PopulateAsFinalsChampionPodium(*archive, nullptr, false);
    }
    RefreshWinnerEffects();
}

void Bracket::PopulateAsBeforeAdvancement() {
    auto* archive = tourneyArchive();
    if (!archive) return;
    const auto stages = static_cast<std::int32_t>(archive->allStages.size());
    // Picks the idle state from before the latest result. With two stages, one completed still
    // gives the qualifier idle and two give the final idle, whereas DoImmediateAnimations already
    // shows the final idle after one win.
    animator.Play(archive->numberOfStagesCompleted < stages ? HubAnimation::IDLE_QUALIFIER
                                                            : HubAnimation::IDLE_FINAL);
    // Nodes are found by their team here, not by position, so a node that has not been given its
    // team yet is left as it is.
    if (!archive->allStages.empty())
        for (const auto& match : archive->allStages.front())
            for (const auto& team : match)
                if (auto* node = GetNodeForTeam(team))
                    node->PopulateAsBeforeAdvancement(team, *archive);
    SetPodiumActive(false);
    if (auto* podium = podiumNode())
        podium->PopulateAsFinalsChampionPodium(*archive, nullptr, false);
}

void Bracket::DoImmediateAnimations() {
    const auto* archive = tourneyArchive();
    if (!archive) return;
    const auto stages = static_cast<std::int32_t>(archive->allStages.size());
    // A win is tested first, so the completed branch means an end without a win. With two stages,
    // that branch plays the lost qualifier state at one completed stage and the lost final state
    // at two.
    if (archive->IsTournamentWinner())
        animator.Play(HubAnimation::IDLE_WINNER);
    else if (archive->IsCompleted())
        animator.Play(archive->numberOfStagesCompleted < stages ? HubAnimation::IDLE_LOSER_QUALIFIER
                                                                : HubAnimation::IDLE_LOSER_FINAL);
    else
        animator.Play(archive->numberOfStagesWon < stages - 1 ? HubAnimation::IDLE_QUALIFIER
                                                              : HubAnimation::IDLE_FINAL);
}

// Empties the paths before an entrance, so that the fill left from the static state is not seen
// while the enter animation plays ahead of the path tweens.
void Bracket::OverrideNodesAtZero() {
    for (const auto& handle : nodeViews)
        if (auto* node = handle.Get()) {
            node->SetFill(0.0f);
            node->SetIdleFxActive(false);
        }
}

void Bracket::RefreshWinnerEffects() {
    bool show = false;
    const auto* archive = tourneyArchive();
    const auto* element = screenElement.Get();
    auto* ui = tourneyManager ? tourneyManager->uiManager : nullptr;
    if (archive && element && ui && element->controller) {
        auto* top = ui->GetTopmostUI();
        // The effects show only while this screen's own controller is the topmost UI, so they do
        // not appear over another view. The cast brings the controller to the interface type of
        // GetTopmostUI, so that the two pointers can be compared. A tournament that ended without
        // a win hides them, and so does any missing piece above.
        show = top != nullptr &&
               top == dynamic_cast<KVT::UI::KVTIPresentableUIView*>(element->controller) &&
               (!archive->IsCompleted() || archive->IsTournamentWinner());
    }
    for (const auto& fx : winnerEffects)
        if (auto* object = fx.Get()) object->SetActive(show);
}

// Turns the effects off whatever the state; the podium replay uses it before the leagues mini hub
// and hands over RefreshWinnerEffects to bring them back.
void Bracket::HideWinnerEffects() {
    for (const auto& fx : winnerEffects)
        if (auto* object = fx.Get()) object->SetActive(false);
}

// ---------------------------------------------------------------------------------------
// Replays

void Bracket::DoInFlowAnimations(Action onCompletion) {
    const auto* archive = tourneyArchive();
    if (!archive) {
        // The completion is still called, so a caller waiting for the replay is not left hanging.
        if (onCompletion) onCompletion();
        return;
    }
    // The count of completed stages is one more than the index of the latest one, hence c - 1
    // below. With two stages, a count of 0 plays the entrance and a count of 1 plays the advance
    // to the final for stage 0, unless the first test already chose the champion replay.
    const std::int32_t c = archive->numberOfStagesCompleted;
    const auto stages = static_cast<std::int32_t>(archive->allStages.size());
    if (archive->IsTournamentWinner() || archive->IsCompletedMatchTheFinalMatch())
        PlayAdvanceToChampionAnimation(c - 1, std::move(onCompletion));
    else if (c < stages - 1)
        PlayFirstEntranceAnimation(std::move(onCompletion));
    else
        PlayAdvanceToFinalsAnimation(c - 1, std::move(onCompletion));
}

void Bracket::PlayFirstEntranceAnimation(Action onCompletion) {
    OverrideNodesAtZero();
    Engine::Handle<Bracket> self(this);
    // The last step of both entrance variants: it refreshes the whole screen element from the
    // archive, then reports back. If the view is gone, neither happens.
    auto finish = [self, onCompletion = std::move(onCompletion)]() mutable {
        auto* bracket = self.Get();
        if (!bracket) return;
        auto* element = bracket->screenElement.Get();
        if (const auto* archive = bracket->tourneyArchive(); element && archive)
            element->PopulateWithArchive(*archive);
        // The callback is moved out and emptied before the call, so it cannot run a second time
        // from this closure.
        if (auto done = std::move(onCompletion)) {
            onCompletion = nullptr;
            done();
        }
    };
    // During a screen replay the hub's enter animation and its sound are left out and the paths
    // start filling at once.
    if (IsScreenReplaying()) {
        PlayEnterPathingAnimation(std::move(finish));
        return;
    }
    // The timer starts together with the enter animation, so the delay counts from the animation's
    // start. Capturing this is enough, because PlayWithDelay checks its handle to the view before
    // it runs a delayed action.
    PlayWithDelay(delayBeforeEnterCircleAudio,
                  [this] { PlaySound(&Hooks::hubShownWithEnterIdle); });
    animator.PlayWithExit(HubAnimation::ANIM_ENTER, [self, finish = std::move(finish)]() mutable {
        if (auto* bracket = self.Get()) bracket->PlayEnterPathingAnimation(std::move(finish));
    });
}

void Bracket::PlayEnterPathingAnimation(Action onCompletion) {
    const auto* archive = tourneyArchive();
    auto sequence = NewSequence();
    // Without an archive the loop does not run, and the empty sequence calls the completion at
    // once.
    for (std::size_t i = 0; archive && i < nodeViews.size(); ++i) {
        auto* node = nodeViews[i].Get();
        if (!node || !node->team) continue;
        // Both values come from the same function and differ only in the third argument; the tween
        // covers the distance between them. The start is set right away, so the node already shows
        // it during the delay.
        const float from = Node::GetFillValueForStatus(*archive, node->team, false, true);
        const float to = Node::GetFillValueForStatus(*archive, node->team, true, true);
        node->SetFill(from);
        // The stagger follows the view index, so a skipped node leaves its gap. For example, a
        // start of 0.5 and 0.1 per node let index 3 begin after 0.8 seconds; with the defaults of
        // 0 they all start together.
        const float delay = enterPathDelayStart + enterPathDelayPerNode * static_cast<float>(i);
        // Capturing by reference is fine here because Add runs the animation before it returns.
        sequence->Add([&, handle = nodeViews[i], from, to, delay](Action done) {
            TweenNode(handle, false, from, to, enterPathDuration, delay, enterPathCurve,
                      std::move(done));
        });
    }
    sequence->OnCompletion(std::move(onCompletion));
}

// Puts the banner in front of a step, or runs the step directly when there is nothing to show. The
// step is called without a null check, so it has to be a real function.
void Bracket::PlayWinnerBanner(Action then) {
    const auto* archive = tourneyArchive();
    if (IsScreenReplaying() || !archive || archive->IsTournamentLoser() || !tourneyManager) {
        then();
        return;
    }
    PlaySound(archive->IsTournamentWinner() ? &Hooks::hubOnBannerFinalWin
                                            : &Hooks::hubOnBannerQualifierWin);
    tourneyManager->ShowEventBanner(TBXTimedTourneyBannerView::State::Winner, std::move(then));
}

// Runs in order: banner, losing and winning nodes, leagues mini hub, the winners' paths, then
// either the final's animator state or, for a player who is out, the champion replay.
void Bracket::PlayAdvanceToFinalsAnimation(std::int32_t stage, Action onCompletion) {
    Engine::Handle<Bracket> self(this);
    PlayWinnerBanner([self, stage, onCompletion = std::move(onCompletion)]() mutable {
        auto* b = self.Get();
        const auto* archive = b ? b->tourneyArchive() : nullptr;
        // With the view or its archive gone the chain stops here and onCompletion is not called;
        // the later steps do the same.
        if (!archive) return;
        b->PlaySound(&Hooks::hubOnPlayerQualifierWin);
        // The losers are not part of the sequence below, so nothing waits for them. Each losing
        // node plays its own animation once its path has drained, and it is held by a handle
        // because that happens later.
        b->ForAllMatchesInStage(stage, [b](const TBXTimedTourneyMatch& match) {
            for (const auto& team : match.GetLosingTeams()) {
                Engine::Handle<Node> node(b->GetNodeForTeam(team));
                b->PlayLosingPath(team, [node] {
                    if (auto* n = node.Get()) n->PlayAnimationLoseAnimation(nullptr);
                });
            }
        });
        auto wins = b->NewSequence();
        // Only the winners of the stage's first match play a winner animation; the winners of the
        // other matches just get their path in the next step. An empty or unknown stage leaves the
        // sequence empty, so it completes at once.
        if (stage >= 0 && static_cast<std::size_t>(stage) < archive->allStages.size() &&
            !archive->allStages[static_cast<std::size_t>(stage)].empty())
            for (const auto& team :
                 archive->allStages[static_cast<std::size_t>(stage)].front().GetWinningTeams())
                if (auto* node = b->GetNodeForTeam(team))
                    wins->Add([node](Action done) { node->PlayAnimationWinnerAnimation(done); });
        wins->OnCompletion([self, stage, onCompletion = std::move(onCompletion)]() mutable {
            auto* b = self.Get();
            auto* element = b ? b->screenElement.Get() : nullptr;
            // Looks up the view again, since it may run long after this point when the mini hub
            // flow calls it.
            auto moveUp = [self, stage, onCompletion = std::move(onCompletion)]() mutable {
                auto* b = self.Get();
                if (!b || !b->tourneyArchive()) return;
                b->PlaySound(&Hooks::hubOnPlayerQualifierMoveUp);
                auto advance = b->NewSequence();
                b->ForAllMatchesInStage(stage, [b, &advance](const TBXTimedTourneyMatch& match) {
                    for (const auto& team : match.GetWinningTeams())
                        advance->Add([b, team](Action done) {
                            b->PlayAdvancePath(team, true, std::move(done));
                        });
                });
                advance->OnCompletion([self, stage, onCompletion = std::move(onCompletion)] {
                    auto* b = self.Get();
                    const auto* archive = b ? b->tourneyArchive() : nullptr;
                    if (!archive) return;
                    // The player is out, so the replay goes on to show who won: after losing in
                    // stage 0 it continues with stage 1. The completion is handed on and is called
                    // at the end of that replay.
                    if (archive->IsTournamentLoser()) {
                        b->PlayAdvanceToChampionAnimation(stage + 1, onCompletion);
                        return;
                    }
                    b->PlaySound(&Hooks::hubOnPlayerQualifierReachNext);
                    b->animator.PlayWithExit(HubAnimation::ANIM_ADVANCE_TO_FINAL, onCompletion);
                });
            };
            // The element's flow is given the next step to call; without an element that step
            // follows directly.
            if (element)
                element->PlayLeaguesMiniHubAnimationFlow(
                    std::move(moveUp), b->winAnimDelayBeforeLeagues, false, nullptr);
            else if (b)
                moveUp();
        });
    });
}

void Bracket::PlayAdvanceToChampionAnimation(std::int32_t stage, Action onCompletion) {
    Engine::Handle<Bracket> self(this);
    PlayWinnerBanner([self, stage, onCompletion = std::move(onCompletion)]() mutable {
        auto* b = self.Get();
        const auto* archive = b ? b->tourneyArchive() : nullptr;
        if (!archive) return;
        // Reached with -1 when no stage is completed. There is nothing to replay, so the
        // completion is called at once.
        if (stage < 0 || static_cast<std::size_t>(stage) >= archive->allStages.size() ||
            archive->allStages[static_cast<std::size_t>(stage)].empty()) {
            if (onCompletion) onCompletion();
            return;
        }
        // A copy, because the callbacks below use the match after this step has returned, when the
        // archive may have changed.
        const auto match = archive->allStages[static_cast<std::size_t>(stage)].front();
        b->PlaySound(&Hooks::hubOnPlayerFinalWin);
        // Here losers and winners share one sequence, so the climb waits for both, unlike in the
        // advance to the final.
        auto results = b->NewSequence();
        for (const auto& team : match.GetLosingTeams())
            if (auto* node = b->GetNodeForTeam(team))
                results->Add([node](Action done) { node->PlayAnimationLoseAnimation(done); });
        for (const auto& team : match.GetWinningTeams())
            if (auto* node = b->GetNodeForTeam(team))
                results->Add([node](Action done) { node->PlayAnimationWinnerAnimation(done); });
        results->OnCompletion([self, match, onCompletion = std::move(onCompletion)] {
            auto* b = self.Get();
            const auto* archive = b ? b->tourneyArchive() : nullptr;
            if (!archive) return;
            b->PlaySound(&Hooks::hubOnPlayerFinalMoveUp);
            // False for a player who is out; PlayAdvancePath passes it on to the archive's match
            // counts and to the fill target.
            const bool constrained = !archive->IsTournamentLoser();
            auto climb = b->NewSequence();
            for (const auto& team : match.GetWinningTeams())
                climb->Add([self, team, constrained](Action done) {
                    auto* b = self.Get();
                    if (!b) return;
                    // The winner's done is passed on to the podium step, so the climb counts as
                    // finished only after the podium animation and all that follows it.
                    b->PlayAdvancePath(team, constrained, [self, team, done] {
                        auto* b = self.Get();
                        if (!b) return;
                        b->PlayChampionPodiumAnimation(NodePtr(b->GetNodeForTeam(team)), done);
                    });
                });
            climb->OnCompletion(onCompletion);
        });
    });
}

void Bracket::PlayChampionPodiumAnimation(NodePtr winner, Action onCompletion) {
    const auto* archive = tourneyArchive();
    if (!archive) return;
    const bool loser = archive->IsTournamentLoser();
    if (loser) {
        PlaySound(&Hooks::hubOnPodiumLoss);
        // Fades the paths of the nodes that do not hold the app's user. No callback is given, so
        // the champion animation does not wait for the fade.
        for (const auto& handle : nodeViews)
            if (auto* node = handle.Get(); node && !node->HoldsAppUser())
                PlayFadeOutPath(handle, nullptr);
    }
    Engine::Handle<Bracket> self(this);
    auto afterChampion = [self, loser, onCompletion = std::move(onCompletion)] {
        auto* b = self.Get();
        if (!b) return;
        // Rebuilds the still state from the archive once the champion animation is over. For a
        // lost tournament the matching idle state ends the replay; otherwise the double points
        // animation and the mini hub come next.
        b->PopulateAsCurrentState();
        if (loser) {
            b->DoImmediateAnimations();
            if (onCompletion) onCompletion();
            return;
        }
        b->PlaySound(&Hooks::hubOnPlayerFinalReachNext);
        b->PlayDoublePointsAnimation([self, onCompletion] {
            auto* b = self.Get();
            if (!b) return;
            // Hidden for the time of the mini hub flow, which gets the refresh as its last
            // argument.
            b->HideWinnerEffects();
            auto* element = b->screenElement.Get();
            if (!element) {
                if (onCompletion) onCompletion();
                return;
            }
            element->PlayLeaguesMiniHubAnimationFlow(onCompletion, 0.0f, false, [self] {
                if (auto* b = self.Get()) b->RefreshWinnerEffects();
            });
        });
    };
    // A champion without a node skips the animation but not the steps after it, so the replay
    // still finishes.
    if (auto* node = winner.Get())
        node->PlayAnimationChampionAnimation(std::move(afterChampion));
    else
        afterChampion();
}

void Bracket::PlayDoublePointsAnimation(Action onCompletion) {
    const auto* archive = tourneyArchive();
    if (!archive || archive->IsTournamentLoser()) {
        if (onCompletion) onCompletion();
        return;
    }
    // Doubling adds only the badge sprite and the delayed sound; the winner animation below plays
    // either way and carries the completion.
    if (tourneyManager && tourneyManager->doubleLeaguesPointsForFinalMatch()) {
        SetTallyBadgeSprite();
        PlayWithDelay(winAnimDelayBeforeDoublePtsWidget,
                      [this] { PlaySound(&Hooks::hubDoubleLeaguesAnimation); });
    }
    animator.PlayWithExit(HubAnimation::ANIM_WINNERS, std::move(onCompletion));
}

// ---------------------------------------------------------------------------------------
// Path tweens

void Bracket::TweenNode(const NodePtr& node, bool alpha, float from, float to, float duration,
                        float delay, const KVT::UI::KVTAnimationCurvePtr& curve, Action done) {
    // The node is looked up on every update, so a node destroyed during the tween is skipped while
    // the tween still reaches its end and calls done.
    auto set = [node, alpha](float value) {
        if (auto* n = node.Get()) alpha ? n->SetPathAlpha(value) : n->SetFill(value);
    };
    auto* tweens = KVT::UI::KVTTweenManager::instance();
    // Jumps straight to the final value and still calls done, as a sequence waiting for this tween
    // would otherwise never complete.
    if (!tweens) {
        set(to);
        if (done) done();
        return;
    }
    auto tween = std::make_shared<KVT::UI::KVTGenericTweener>(
        [set, from, to](float factor, bool) {
            // The clamp keeps a factor outside 0 to 1 from carrying the path past its ends. From
            // 0.2 to 0.6, a factor of 0.5 gives 0.4.
            const float t = std::clamp(factor, 0.0f, 1.0f);
            set(from + t * (to - from));
        },
        duration, delay, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        [set, to, done = std::move(done)] {
            set(to);
            if (done) done();
        },
        KVT::UI::KVTTweenerBase::PlayStyle::Once, curve);
    // Kept so that ClearAndSuspendAllAnimations can remove it; a finished tween also stays listed
    // until then.
    activeTweens.push_back(tween);
    tweens->StartTween(tween);
}

void Bracket::PlayAdvancePath(const TBXTimedTourneyTeamPtr& team, bool constrained, Action done) {
    const auto* archive = tourneyArchive();
    auto* node = GetNodeForTeam(team);
    // A team without a node reports done at once, so the other paths in the same sequence can
    // still complete it.
    if (!archive || !node) {
        if (done) done();
        return;
    }
    const auto stages = static_cast<std::int32_t>(archive->allStages.size());
    const std::int32_t won = archive->GetMatchesWonByTeam(team, constrained);
    const std::int32_t completed = archive->GetMatchesCompletedByTeam(team, constrained);
    // The start takes one win off the count but keeps the completed match. With two stages the
    // divisor is 5: one win in one match starts at (1 - 1 + 1) / 5 = 0.2, two wins in two at 3 / 5
    // = 0.6. The stage test avoids a division based on an empty tournament.
    const float from =
        stages <= 0 ? 0.0f
                    : static_cast<float>(won - 1 + completed) / static_cast<float>(2 * stages + 1);
    const float to = Node::GetFillValueForStatus(*archive, team, true, constrained);
    TweenNode(NodePtr(node), false, from, to, advancePathDuration, advancePathDelayStart,
              advancePathCurve, std::move(done));
}

void Bracket::PlayLosingPath(const TBXTimedTourneyTeamPtr& team, Action done) {
    const auto* archive = tourneyArchive();
    auto* node = GetNodeForTeam(team);
    if (!archive || !node) {
        if (done) done();
        return;
    }
    // Drains from the same fill value that the entrance tween starts at, down to zero.
    const float from = Node::GetFillValueForStatus(*archive, team, false, true);
    TweenNode(NodePtr(node), false, from, 0.0f, losePathDuration, losePathDelayStart, losePathCurve,
              std::move(done));
}

void Bracket::PlayFadeOutPath(const NodePtr& node, Action done) {
    const auto* n = node.Get();
    if (!n) return;
    // Starts from the node's present alpha, so a path that is already partly faded does not jump.
    TweenNode(node, true, n->GetPathAlpha(), 0.0f, fadePathDuration, fadePathDelay, fadePathCurve,
              std::move(done));
}

// ---------------------------------------------------------------------------------------
// Stopping

void Bracket::ClearAndSuspendAllAnimations() {
    // The sequences lose their completions first, so a done called while the rest is being stopped
    // cannot start another step.
    for (const auto& sequence : activeSequences) sequence->Clear();
    activeSequences.clear();
    for (const auto& timer : activeTimers) timer->Stop();
    activeTimers.clear();
    if (auto* tweens = KVT::UI::KVTTweenManager::instance())
        for (const auto& tween : activeTweens) tweens->RemoveTweener(tween, false, false);
    activeTweens.clear();
    if (tourneyManager) tourneyManager->ClearAllBanners(true);
    // Steps that follow PlayWithExit hang on an animator and not on a sequence, so they have to be
    // cancelled here, with callbacks ignored.
    ClearAllAnimators(true);
}

void Bracket::ClearAllAnimators(bool ignoreCallbacks) {
    animator.CancelAnimations(ignoreCallbacks);
    for (const auto& handle : nodeViews)
        if (auto* node = handle.Get()) node->CancelAnimations(ignoreCallbacks);
    if (auto* podium = podiumNode()) podium->CancelAnimations(ignoreCallbacks);
}

// ---------------------------------------------------------------------------------------
// Helpers

std::shared_ptr<Bracket::Sequencer> Bracket::NewSequence() {
    auto sequence = std::make_shared<Sequencer>();
    // This list is what keeps a sequence alive, since the done callbacks hold it only weakly.
    // Without it the sequence would die with the step that made it and its completion would never
    // run.
    activeSequences.push_back(sequence);
    return sequence;
}

// The visits run before this returns, so callers may capture locals by reference. A stage outside
// the archive is visited as if it had no matches.
void Bracket::ForAllMatchesInStage(std::int32_t stage, const MatchVisit& visit) const {
    const auto* archive = tourneyArchive();
    if (!archive || stage < 0 || static_cast<std::size_t>(stage) >= archive->allStages.size())
        return;
    for (const auto& match : archive->allStages[static_cast<std::size_t>(stage)]) visit(match);
}

void Bracket::PlayWithDelay(float seconds, Action action) {
    auto* timers = KVT::Timer::KVTTimerManager::instance();
    if (!timers) {
        action();
        return;
    }
    Engine::Handle<Bracket> self(this);
    auto timer = timers->StartCountdownTimer(
        seconds, [self, action = std::move(action)](KVT::Timer::KVTTimerBase& fired) {
            auto* b = self.Get();
            // The action is dropped when the view is gone, which is why callers may capture this
            // in it.
            if (!b) return;
            auto& list = b->activeTimers;
            // The fired timer is found by its address and taken off the list before the action
            // runs, so the list then holds only timers still pending.
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&fired](const auto& t) { return t.get() == &fired; }),
                       list.end());
            action();
        });
    activeTimers.push_back(timer);
}

// Takes a member pointer, so the sound's name is read from the manager's current hooks at the
// moment it plays. Without a manager nothing is heard.
void Bracket::PlaySound(std::string Hooks::*hook) const {
    if (tourneyManager)
        TBXTimedTourneyManager::PlayTourneySound(tourneyManager->GetAudioHooks().*hook);
}

void Bracket::SetTallyBadgeSprite() {
    auto* badge = tallyBadge.Get();
    auto* leagues = TBX::Leagues::TheLeaguesManager();
    const auto tier = leagues ? leagues->GetLastSeenLeagueTier() : nullptr;
    // Without a badge or a last seen league tier the badge keeps the sprite it has.
    if (!badge || !tier) return;
    badge->SetPointsTallyBadgeSprite(
        TBX::Leagues::LoadLeaguesSprite(GetWorld(), tier->pointsBadgeSprite));
}

void Bracket::SetPodiumActive(bool active) {
    if (auto* podium = finalView.Get()) podium->GetObject().SetActive(active);
}

// Without an element this is false, so the entrance plays in full and the winner banner is not
// held back.
bool Bracket::IsScreenReplaying() const {
    const auto* element = screenElement.Get();
    return element && element->isInReplayAnimations;
}

}  // namespace TBX::DynamicEvent::TimedTourney
