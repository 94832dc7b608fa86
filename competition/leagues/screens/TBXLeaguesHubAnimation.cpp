// The hub's end-of-game animation on one layout element (see
// TBXLeaguesHubElements.h). Times are tween-engine times, so tests drive
// them frame by frame.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesHubElements.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardLineItemView.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardListView.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesPointsTallyBadge.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/core/Object.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace TBX::Leagues {

using Elements = TBXLeaguesHubElements;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;
using Conditions = TBXLeaguesManager::LeaguesAnimationConditions;

namespace {

// Looked up afresh on each call, because the badge may have come or gone by the time a timer
// fires. Null is a normal answer, and the callers have their own timing or do nothing then.
TBXLeaguesPointsTallyBadge* TallyBadge() {
    auto* ui = TBXLeaguesUIManager::Current();
    return ui ? ui->leaguesPointsTallyBadge.Get() : nullptr;
}

// A clip tweener when the player and clip exist, else a plain delay, so a
// template without clips still runs every step.
KVT::UI::KVTTweenerPtr ClipOrDelay(Engine::Anim::ClipAnimationComponent* player,
                                   const Elements::ClipPtr& clip, float delay,
                                   std::function<void()> onComplete) {
    if (player && clip)
        return KVT::UI::KVTClipAnimationTweener::Create(player, clip, delay, Easing::Linear,
                                                        std::move(onComplete));
    // The delay alone stands in for the clip here, so onComplete comes after the delay, with no
    // clip length added.
    return std::make_shared<KVT::UI::KVTGenericTweener>(delay, std::move(onComplete));
}

}  // namespace

void Elements::EndTweener(KVT::UI::KVTTweenerPtr& tweener, bool toEnd, bool callOnComplete) {
    // The tweener is moved out of its member before it is removed. A completion called from Remove
    // can therefore put a new tweener in the same member without it being wiped here, and the
    // member is empty if none is set. A null or completed tweener is just let go.
    if (auto t = std::move(tweener); t && !t->tweenCompleted()) t->Remove(toEnd, callOnComplete);
}

float Elements::CalculatePointsTravelYDurationFromPoints(std::int32_t previousPoints,
                                                         std::int32_t currentPoints) const {
    // Equal totals must leave here, as the division below would be by zero.
    if (previousPoints == currentPoints) return POINTS_NUMBER_LABEL_Y_TRAVEL_DURATION;
    // A point gets half of its even share of the intended total: with a total of 2 s, going from
    // 10 to 20 points gives 2 / 10 * 0.5 = 0.1 s. The result is then raised to the minimum and
    // last capped at the Y travel duration, so the cap wins if the two bounds ever cross.
    const float perPoint = intendedTotalPointsNumberLabelTravelDuration /
                           static_cast<float>(std::abs(currentPoints - previousPoints)) * 0.5f;
    return std::min(std::max(perPoint, minimumPointsNumberLabelTravelDuration),
                    POINTS_NUMBER_LABEL_Y_TRAVEL_DURATION);
}

float Elements::TallyBadgeArrivalTime() const {
    // Without a tally badge the hub keeps the badge's default timing (1 s
    // wait, 0.75 s flight), so the animation reads the same.
    const auto* badge = TallyBadge();
    return badge ? badge->GetTotalAnimationTimeForTransition() : 1.75f;
}

// The user's badge image waits for the tally badge to arrive and then for the longer of its two
// end times. An arrival at 1.75 s with end times of 0.3 s and 0.5 s gives 2.25 s; without a tally
// badge the end part is 0 and the delay is 1.75 s.
float Elements::PointsBadgeDelay() const {
    const auto* badge = TallyBadge();
    const float end = badge ? std::max(badge->endScaleAnimationTime, badge->endDelayTime) : 0.0f;
    return TallyBadgeArrivalTime() + end;
}

// Reads the participant held by the user's row, not the manager's data. It is false when the list,
// the row or its participant is missing, and the rank steps then go on as for a user who was not
// promoted.
bool Elements::HasPlayerPromoted() const {
    const auto* list = leaderboard.Get();
    const auto* user = list ? list->GetLeaderboardPlayer() : nullptr;
    return user && user->currentParticipant && user->currentParticipant->isPromoting;
}

// The jump is the zero-based step of the count and is used as the index of the sound. Equal totals
// would take the losing sounds, but the count builds no steps in that case and so never calls
// this.
void Elements::PlayPlayerPointsReceivedSound(std::int32_t previousPoints,
                                             std::int32_t currentPoints, int jump) {
    PlayAudioIndex(previousPoints < currentPoints ? TBXLeaguesAudioType::GainPointsSounds
                                                  : TBXLeaguesAudioType::LosePointsSounds,
                   jump, false);
}

void Elements::PlayPlayerPassBotsSound(int botsPassed, bool playerMovingUp) {
    PlayAudioIndex(playerMovingUp ? TBXLeaguesAudioType::PlayerPassSounds
                                  : TBXLeaguesAudioType::LossPlayerPassSounds,
                   botsPassed, true);
}

// Starts the chain of end-of-game steps. The points count and the badge clip run from here; the
// end of the clip leads to the rank step, which starts the points fade, whose end leads to the
// promotion or the queued hub steps, and these release the next-game slide-in. Each Setup call
// must come before the step that plays its tweener. The fade and the slide-in are only prepared
// here and are started later in the chain.
void Elements::HandleEndGameLeaguesHubAnimation() {
    auto* leagues = TheLeaguesManager();
    if (!leagues || !leagues->IsAvailable()) return;
    // Both flags describe the current run. They are cleared before any setup so that this run's
    // slide-in can report its finish once, even if an earlier run has already reported.
    slideInStarted_ = false;
    finishReported_ = false;
    auto* list = leaderboard.Get();
    auto* user = list ? list->GetLeaderboardPlayer() : nullptr;
    Engine::Handle<Elements> self(this);

    // The tally badge is sent to the user's row once its wait is over.
    const auto* badge = TallyBadge();
    const float wait = badge ? badge->beforeTransitionDelayTime : 0.0f;
    // A timer left from an earlier run is dropped without its callback, so the tally badge is not
    // sent off by both.
    EndTweener(tallyBadgeTimer, false, false);
    tallyBadgeTimer = std::make_shared<KVT::UI::KVTGenericTweener>(wait, [self] {
        auto* e = self.Get();
        auto* tally = TallyBadge();
        auto* l = e ? e->leaderboard.Get() : nullptr;
        auto* p = l ? l->GetLeaderboardPlayer() : nullptr;
        if (tally && p) tally->SetBadgeToTravelToDestination(p->GetPointsReceivedBadgeImage());
    });
    tallyBadgeTimer->Start();

    if (user) {
        user->UpdateMovementIcon();
        user->UpdatePointsReceivedLabel();
    }
    if (list && leagues->IsCurrentDealLeaguesGame() &&
        !leagues->SuppressLeaguesAnimatonsForOpponentsDuringThisInFlow()) {
        for (auto* row : list->GetLeaderboardBots()) {
            row->UpdateMovementIcon();
            row->UpdatePointsReceivedLabel();
        }
    }
    PlayNextGameOutHoldAnimation();
    SetupNextGameAnimation();
    SetupPointsDisappearGenericTweener();
    SetupPlayersPointsNumberLabelAnimation();
    PlayPlayersPointsNumberLabelAnimation();
    SetupPointsBadgeImageAnimation(true);
    PlayPointsBadgeImageAnimation();
    const auto* u = leagues->GetHumanPlayerParticipantData();
    // Without a count nothing moves the rows: they stand at their places now.
    if (u && u->previousPoints == u->currentPoints && !HasPlayerPromoted()) {
        // The other layouts of the hub are placed too, since this animation runs on one layout
        // element only and theirs would keep the old places.
        if (auto* ui = TBXLeaguesUIManager::Current())
            if (auto* hub = ui->leaguesHubController.Get())
                hub->ForEachLayout([](Elements& e) {
                    if (auto* l = e.leaderboard.Get()) l->PositionLeaderboardParticipants();
                });
        // Placed directly as well, which covers a list shown without a UI manager or a hub
        // controller.
        if (list) list->PositionLeaderboardParticipants();
    }
}

void Elements::PlayNextGameOutHoldAnimation() {
    auto* panel = nextGame.Get();
    if (panel) panel->SetIsWaiting(true);
    if (auto* close = buttonClose.Get()) close->GetObject().SetActive(false);
    if (auto* player = nextGameAnimationComponent.Get(); player && nextGameOutHoldAnimation) {
        // Played and ended within the same call, so the clip does not run over time and no member
        // has to keep the tweener alive.
        auto hold = KVT::UI::KVTClipAnimationTweener::Create(player, nextGameOutHoldAnimation);
        hold->Play(true);
        hold->EndTween(true, false);
    }
    if (panel) panel->PlayOutHoldAnimation();
}

void Elements::SetupNextGameAnimation() {
    auto* panel = nextGame.Get();
    // The old slide-in and the old clip are ended before new ones are built, so callbacks of two
    // runs do not mix. The clip is ended without calling its completion.
    if (panel) panel->CancelContentInAnimation();
    EndTweener(nextGameAnimationTweener, true, false);
    if (auto* player = nextGameAnimationComponent.Get(); player && nextGameInAnimation)
        nextGameAnimationTweener =
            KVT::UI::KVTClipAnimationTweener::Create(player, nextGameInAnimation);
    // The buttons stay locked until the slide-in completes or the hub animations are cancelled.
    // This comes before the panel check, so they are locked without a panel too; RunQueuedHubSteps
    // then finishes at once and unlocks them.
    SetAllButtonsInteractable(false);
    if (!panel) return;
    Engine::Handle<Elements> self(this);
    panel->SetupContentInAnimation(NEXT_GAME_OPEN_DELAY_ANIM, [self] {
        if (auto* e = self.Get()) e->OnNextGameSlideInCompleted();
    });
    panel->AddContentInAnimationOnBegan([self] {
        if (auto* e = self.Get()) e->OnNextGameSlideInBegan();
    });
}

void Elements::SetupPointsDisappearGenericTweener() {
    // A fade left from an earlier run is ended with its completion asked for, so the hub steps
    // waiting behind it are not lost. It is then replaced by a new one, which stays idle until
    // StartPointsFade.
    EndTweener(pointsDisappearGenericTweener, false, true);
    Engine::Handle<Elements> self(this);
    pointsDisappearGenericTweener = std::make_shared<KVT::UI::KVTGenericTweener>(
        [self](float f, bool) {
            auto* e = self.Get();
            auto* l = e ? e->leaderboard.Get() : nullptr;
            if (!l) return;
            // The fade runs from opaque to clear: at f = 0.25 the alpha is 0.75. Rows are fetched
            // again at each update, so no row pointer is kept across frames. Rivals lose their
            // movement icon as well, while the user's row fades only its badge and its label.
            const float alpha = 1.0f - f;
            for (auto* row : l->GetLeaderboardBots()) {
                row->SetMovementIconAlpha(alpha);
                row->SetPointsBadgeAlpha(alpha);
                row->SetPointsReceivedLabelAlpha(alpha);
            }
            if (auto* p = l->GetLeaderboardPlayer()) {
                p->SetPointsBadgeAlpha(alpha);
                p->SetPointsReceivedLabelAlpha(alpha);
            }
        },
        POINTS_DISAPPEAR_DURATION, POINTS_DISAPPEAR_DELAY_ANIM, Easing::Linear,
        [self] {
            // Nothing when the element went while the fade was pending.
            if (auto* e = self.Get()) e->OnPointsDisappearGenericTweenerCompleted();
        });
}

void Elements::SetupPlayersPointsNumberLabelAnimation() {
    pointsNumberedLabelTweenerSequence.CancelSequence(false, true, false);
    auto* leagues = TheLeaguesManager();
    auto* list = leaderboard.Get();
    auto* user = list ? list->GetLeaderboardPlayer() : nullptr;
    const auto* u = leagues ? leagues->GetHumanPlayerParticipantData() : nullptr;
    if (!user || !u) return;
    const std::int32_t previous = u->previousPoints;
    const std::int32_t current = u->currentPoints;
    // The label goes back to the old total before anything counts. The followed place must match
    // that total, as FollowShownPoints compares each new place with it to find whether and which
    // way the rows move.
    user->UpdatePlayerPointsNumberLabel(previous);
    EndRowsFollowingCount();
    followedPlace_ = list->PlaceOfPlayerShowingPoints(previous);
    rivalsPassed_ = 0;
    if (previous == current) return;
    const float d = CalculatePointsTravelYDurationFromPoints(previous, current);
    const float a = TallyBadgeArrivalTime();
    const int n = std::abs(current - previous);
    const int direction = current > previous ? 1 : -1;
    Engine::Handle<Engine::UI::RectTransform> rect(user->GetPointsReceivedLabelRect());
    // The resting height is read once and shared by all the bounces, so each one starts from and
    // returns to the same line instead of adding to where the one before stood.
    const float baseY = rect.Get() ? rect->AnchoredPosition().y : 0.0f;
    Engine::Handle<TBXLeaguesHubLeaderboardLineItemView> row(user);
    Engine::Handle<Elements> self(this);
    // One bounce for each point, spaced in time by its index. From 10 to 13 points there are
    // three, showing 11, 12 and 13; from 10 to 8 there are two, showing 9 and 8. The last one
    // always shows the current total.
    for (int i = 0; i < n; ++i) {
        auto bounce = std::make_shared<KVT::UI::KVTGenericTweener>(
            [rect, baseY](float f, bool) {
                if (auto* r = rect.Get()) {
                    auto p = r->AnchoredPosition();
                    p.y = baseY + POINTS_NUMBER_LABEL_Y_TRAVEL_DISTANCE * f;
                    r->SetAnchoredPosition(p);
                }
            },
            d, a + CalculatePointsTravelYDelayFromDuration(d) * static_cast<float>(i),
            Easing::Linear, nullptr, KVT::UI::KVTTweenerBase::PlayStyle::PingPongOnce);
        // The number, the sound and the rows change together as a bounce starts. The row and the
        // element have separate handles because either may be gone by then; the sound needs
        // neither.
        bounce->startCallbacks.Add([row, self, previous, current, direction, i] {
            const std::int32_t shown = previous + direction * (i + 1);
            if (auto* r = row.Get()) r->UpdatePlayerPointsNumberLabel(shown);
            PlayPlayerPointsReceivedSound(previous, current, i);
            if (auto* e = self.Get()) e->FollowShownPoints(shown);
        });
        pointsNumberedLabelTweenerSequence.AddTweener(bounce);
    }
}

void Elements::SetupPointsBadgeImageAnimation(bool chainRankStep) {
    // Ended without its completion, so an earlier clip cannot set off the rank step for this run.
    EndTweener(pointsBadgeAnimationTweener, true, false);
    auto* list = leaderboard.Get();
    auto* user = list ? list->GetLeaderboardPlayer() : nullptr;
    if (user) {
        user->SetPointsBadgeAnimationClip();
        // The badge and the movement icon stay hidden until the start callback below shows them.
        // The icon comes back only for a changed rank or a promotion, the badge in either case.
        user->SetPointsBadgeActive(false);
        user->SetMovementIconActive(false);
    }
    Engine::Handle<Elements> self(this);
    // The badge's clip always chains to the rank step, which skips the move
    // for a user who has just been promoted: the hub never stays waiting.
    std::function<void()> next;
    if (chainRankStep)
        next = [self] {
            if (auto* e = self.Get()) e->OnPointsBadgeImageAnimationComplete();
        };
    pointsBadgeAnimationTweener = ClipOrDelay(user ? user->GetPointsBadgeAnimation() : nullptr,
                                              user ? user->pointsBadgeLandAnimation : nullptr,
                                              PointsBadgeDelay(), std::move(next));
    pointsBadgeAnimationTweener->startCallbacks.Add([self] {
        auto* e = self.Get();
        auto* l = e ? e->leaderboard.Get() : nullptr;
        auto* p = l ? l->GetLeaderboardPlayer() : nullptr;
        if (!p) return;
        p->SetPointsBadgeActive(true);
        if (p->GetRank() != p->GetPreviousRank() || p->HasPromoted())
            p->SetMovementIconActive(true);
    });
}

// Several branches of the rank step lead here. The check on started and completed makes later
// calls harmless, so the fade and the hub steps behind it run once for each setup. Every branch
// has to reach this, or the next-game panel would go on waiting.
void Elements::StartPointsFade() {
    if (pointsDisappearGenericTweener && !pointsDisappearGenericTweener->tweenStarted() &&
        !pointsDisappearGenericTweener->tweenCompleted())
        pointsDisappearGenericTweener->Start();
}

void Elements::EndRowsFollowingCount() {
    if (rowsFollowingCountSequence.isPlaying())
        rowsFollowingCountSequence.EndTweeners(true, false, true, false);
}

// Called with the total that has just appeared, it moves the rows only when that total gives the
// user another place. A smaller place is higher: going from place 5 to place 3 counts as moving up
// and takes the user's row twice the outrank duration, while each other row slides in one.
void Elements::FollowShownPoints(std::int32_t points) {
    auto* list = leaderboard.Get();
    auto* user = list ? list->GetLeaderboardPlayer() : nullptr;
    if (!list || !user || HasPlayerPromoted()) return;
    const std::int32_t place = list->PlaceOfPlayerShowingPoints(points);
    if (place == followedPlace_) return;
    const bool movedUp = place < followedPlace_;
    const float duration =
        OUTRANK_PARTICIPANT_ANIM_DURATION * static_cast<float>(std::abs(place - followedPlace_));
    followedPlace_ = place;
    // The slides still under way stand at their ends first.
    EndRowsFollowingCount();
    user->GetObject().SetAsLastSibling();
    // Rows are compared with where they stand now, which is their last end position because the
    // earlier slides were ended first. The promotion zone marker is among the lines and may slide
    // like them, but it has no rank to show.
    for (auto* row : list->GetAllLines()) {
        if (row != list->promoteZoneIndicator.Get())
            row->ShowRankNumber(list->RankWithPlayerAtPlace(*row, place));
        const float from = row->GetItemViewPosition();
        const float to = list->GetHeightWithPlayerAtPlace(*row, place);
        // A row that keeps its place gets no slide, and so uses up no sound index either.
        if (std::abs(to - from) < 0.01f) continue;
        if (row == user) {
            rowsFollowingCountSequence.AddTweener(row->GetParticipantRankTransitionTweener(
                from, to, duration, 0.0f, Easing::IOSEaseInOut));
            continue;
        }
        auto slide = row->GetParticipantRankTransitionTweener(
            from, to, OUTRANK_PARTICIPANT_ANIM_DURATION, 0.0f, Easing::Linear);
        // The index runs on through the whole count and is reset only when a new count is set up.
        // If one row is passed at one point and two more at a later one, they get 0, 1 and 2.
        const int index = rivalsPassed_++;
        slide->startCallbacks.Add([index, movedUp] { PlayPlayerPassBotsSound(index, movedUp); });
        rowsFollowingCountSequence.AddTweener(slide);
    }
    rowsFollowingCountSequence.StartSequence();
}

void Elements::AnimateParticipantsNewRankPositions() {
    auto* list = leaderboard.Get();
    auto* user = list ? list->GetLeaderboardPlayer() : nullptr;
    if (!list || !user) {
        StartPointsFade();
        return;
    }
    // While the points count, the rows follow the count (FollowShownPoints)
    // rather than sliding now, which would put the row at its new rank with
    // points it has not yet reached.
    const auto* ladder = TheLeaguesManager();
    const auto* u = ladder ? ladder->GetHumanPlayerParticipantData() : nullptr;
    if (u && u->previousPoints != u->currentPoints && !HasPlayerPromoted()) {
        // Goes straight to the completed step, so the scroll and the points fade still happen
        // although no slide is played from here.
        OnAnimateParticipantsNewRankPositionCompleted();
        return;
    }
    const float newY = list->GetLeaderboardParticipantHeight(*user, true, false, 0);
    const float previousY = list->GetLeaderboardParticipantHeight(*user, false, false, 0);
    // Positive when the user rises: from rank 5 to rank 3, k is 2. With no change, or after a
    // promotion, the rows are placed at once and only the fade goes on.
    const int k = user->GetPreviousRank() - user->GetRank();
    if (k == 0 || HasPlayerPromoted()) {
        StartPointsFade();
        list->PositionLeaderboardParticipants();
        return;
    }
    const float duration = OUTRANK_PARTICIPANT_ANIM_DURATION * static_cast<float>(std::abs(k));
    auto& sequence = playerRankPositionTweenerSequence;
    sequence.CancelSequence(false, false, false);
    Engine::Handle<TBXLeaguesHubLeaderboardListView> listHandle(list);
    if (auto scroll = list->GetScrollToPlayerTweenIfAny(
            duration, 0.0f,
            [listHandle] {
                if (auto* l = listHandle.Get()) l->CancelScrollTween();
            },
            nullptr))
        sequence.AddTweener(scroll);
    sequence.AddTweener(user->GetParticipantRankTransitionTweener(previousY, newY, duration, 0.0f,
                                                                  Easing::IOSEaseInOut));
    user->GetObject().SetAsLastSibling();
    // The rivals to move are those whose new rank lies between the user's two ranks, both
    // included. When the user goes from 5 to 3, they are the rows now at 4 and 5.
    const std::int32_t low = std::min(user->GetRank(), user->GetPreviousRank());
    const std::int32_t high = std::max(user->GetRank(), user->GetPreviousRank());
    std::vector<TBXLeaguesHubLeaderboardLineItemView*> passed;
    for (auto* row : list->GetLeaderboardBots())
        if (row->GetRank() >= low && row->GetRank() <= high) passed.push_back(row);
    const bool movedUp = k > 0;
    // The rival next to the user's old place moves first. Rising from 5 to 3, the row now at 5
    // goes before the one now at 4; falling from 3 to 5, the row now at 3 goes before the one now
    // at 4.
    std::sort(passed.begin(), passed.end(), [movedUp](const auto* a, const auto* b) {
        return movedUp ? a->GetRank() > b->GetRank() : a->GetRank() < b->GetRank();
    });
    // Spreads the starts evenly over the user's slide. Two ranks and two rivals give a stagger of
    // one outrank duration, so the second rival starts when the user is due at it. The empty case
    // avoids a division by zero.
    const float stagger = passed.empty() ? 0.0f : duration / static_cast<float>(passed.size());
    for (std::size_t j = 0; j < passed.size(); ++j) {
        auto* row = passed[j];
        const float from = list->GetBotPositionBeforeAnimation(*row);
        const float to = list->GetLeaderboardParticipantHeight(*row, true, false, 0);
        auto slide = row->GetParticipantRankTransitionTweener(
            from, to, OUTRANK_PARTICIPANT_ANIM_DURATION, static_cast<float>(j) * stagger,
            Easing::Linear);
        // Heights fall towards the bottom of the list, so a smaller target means the rival goes
        // down and the user is the one moving up, which is what the sound call asks for.
        const bool pushedDown = to < from;
        const int index = static_cast<int>(j);
        slide->startCallbacks.Add(
            [index, pushedDown] { PlayPlayerPassBotsSound(index, pushedDown); });
        sequence.AddTweener(slide);
    }
    // Crossing into a champions tier's promotion zone celebrates once the slide is done.
    const auto* leagues = TheLeaguesManager();
    if (leagues && leagues->IsInChampionsTierWithPromotionZone()) {
        const std::int32_t zone = leagues->GetCurrentChampionTierNumPromotingParticipants();
        // True only when the user enters the zone from outside. With a zone of 3, going from rank
        // 5 to 3 celebrates, while going from 2 to 1 does not, as rank 2 was already inside.
        if (zone >= user->GetRank() && zone < user->GetPreviousRank())
            sequence.AddTweener(user->DoCelebrationAnimation(duration));
    }
    Engine::Handle<Elements> self(this);
    // The fade, and all that follows it, hangs on this callback, so it is set before the sequence
    // starts.
    sequence.onSequenceCompleted = [self](bool, bool) {
        if (auto* e = self.Get()) e->OnAnimateParticipantsNewRankPositionCompleted();
    };
    sequence.StartSequence();
}

void Elements::PlayPlayersPointsNumberLabelAnimation() {
    pointsNumberedLabelTweenerSequence.StartSequence();
}

void Elements::PlayPointsBadgeImageAnimation() {
    if (pointsBadgeAnimationTweener && !pointsBadgeAnimationTweener->tweenCompleted())
        pointsBadgeAnimationTweener->Start();
}

void Elements::OnPointsBadgeImageAnimationComplete() {
    AnimateParticipantsNewRankPositions();
}

void Elements::OnAnimateParticipantsNewRankPositionCompleted() {
    AnimateScrollToPlayer();
    StartPointsFade();
}

void Elements::AnimateScrollToPlayer() {
    if (auto* l = leaderboard.Get()) l->AnimateScrollToPlayer();
}

void Elements::OnPointsDisappearGenericTweenerCompleted() {
    auto* leagues = TheLeaguesManager();
    const auto* u = leagues ? leagues->GetHumanPlayerParticipantData() : nullptr;
    Engine::Handle<Elements> self(this);
    // Promotion runs here outside the champions tiers and in champions tiers
    // with threshold rules (a promotion zone promotes through its own steps).
    if (u && u->ShouldPromote() &&
        (!leagues->IsInChampionsTier() || leagues->IsInChampionsTierWithThresholdRules())) {
        // A pending timer is dropped without its callback, so the promotion popup is asked for
        // once.
        EndTweener(promotionFlowTimer, false, false);
        promotionFlowTimer =
            std::make_shared<KVT::UI::KVTGenericTweener>(PROMOTED_FLOW_DELAY, [self] {
                auto* l = TheLeaguesManager();
                if (!self.Get() || !l) return;
                // The hub steps are queued from the popup's callback, not beside it, so the
                // next-game panel stays out until the promotion flow reports back. If the element
                // has gone by then, nothing more is run for it.
                l->UpdateLeaguesPromotionDataAndDisplayPopup([self] {
                    if (auto* e = self.Get())
                        e->RunQueuedHubSteps({static_cast<int>(Conditions::DidPromote),
                                              static_cast<int>(Conditions::EndGameFlow)});
                });
            });
        promotionFlowTimer->Start();
        return;
    }
    if (u && u->IsTopThreeOfMaxLeagueTier())
        RunQueuedHubSteps({static_cast<int>(Conditions::IsTopMaxThree),
                           static_cast<int>(Conditions::EndGameFlow)});
    else
        RunQueuedHubSteps({static_cast<int>(Conditions::EndGameFlow)});
}

void Elements::RunQueuedHubSteps(std::vector<int> conditions) {
    auto* leagues = TheLeaguesManager();
    Engine::Handle<Elements> self(this);
    // Run either by the manager, once its queued steps are done, or directly below, but not by
    // both. It reaches the element through the handle, as the manager may hold it for longer than
    // the element lives.
    auto continuation = [self] {
        auto* e = self.Get();
        if (!e) return;
        // Set before the panel starts, so a cancel from here on knows that a finish is owed.
        e->slideInStarted_ = true;
        auto* panel = e->nextGame.Get();
        if (panel && panel->contentInAnimationTweener &&
            !panel->contentInAnimationTweener->tweenCompleted()) {
            panel->StartContentInAnimation();
            return;
        }
        // No panel, or its slide-in was cut short: the hub finishes at once.
        e->OnNextGameSlideInBegan();
        e->OnNextGameSlideInCompleted();
    };
    std::vector<Conditions> list;
    for (int c : conditions) list.push_back(static_cast<Conditions>(c));
    // False from the manager means that it has not taken the continuation, so it is run here.
    // Without a manager the same happens, and the panel still comes in.
    if (!leagues || !leagues->OnLeaguesHubWaitingForPlayersAnimationFinished(continuation, list))
        continuation();
}

void Elements::OnNextGameSlideInBegan() {
    if (auto* panel = nextGame.Get()) panel->SetIsWaiting(false);
    // The element's own clip starts together with the panel's content. The check keeps a clip that
    // is already running from being started again.
    if (nextGameAnimationTweener && !nextGameAnimationTweener->tweenStarted())
        nextGameAnimationTweener->Start();
    PlayAudio(TBXLeaguesAudioType::OpponentsReadySound);
}

// The close button comes back at the end of the animations, unless the
// panel's ruleset editor is open (it has its own way back).
void Elements::ShowCloseButtonUnlessRulesetEditorIsOpen() {
    const auto* panel = nextGame.Get();
    if (panel && panel->rulesetEditViewActive) return;
    if (auto* close = buttonClose.Get()) close->GetObject().SetActive(true);
}

void Elements::OnNextGameSlideInCompleted() {
    // The end can be reached from the panel's slide-in, from the queued steps when there is no
    // slide-in to play, and from a cancel. Only the first to arrive in a run does the work and
    // reports to the manager.
    if (finishReported_) return;
    finishReported_ = true;
    auto* list = leaderboard.Get();
    if (list && list->isPlayerCoveredByFooterPopUp()) {
        EndTweener(scrollAboveFooter, false, true);
        scrollAboveFooter = list->ScrollLeaderboardToTopOfFooter();
        scrollAboveFooter->Start();
    }
    ShowCloseButtonUnlessRulesetEditorIsOpen();
    SetAllButtonsInteractable(true);
    // Reported last, when the close button and the other buttons have already been given back.
    if (auto* leagues = TheLeaguesManager()) leagues->OnLeaguesHubPointsAnimationFinished();
}

void Elements::AnimateNextGameIn() {
    // The new opponents slide in over a closed ruleset editor.
    if (auto* panel = nextGame.Get(); panel && panel->rulesetEditViewActive)
        panel->StartAnimationsForRulesetEditView(false, true, nullptr);
    PlayNextGameOutHoldAnimation();
    SetupNextGameAnimation();
    // This slide-in owes a report of its own even if the end-of-game run has already given one. It
    // starts at once, with no queued steps before it, so it is marked as started here and a cancel
    // will still report its end.
    finishReported_ = false;
    slideInStarted_ = true;
    if (auto* panel = nextGame.Get()) panel->StartContentInAnimation();
}

void Elements::CancelPointsNumberedLabelTweenerSequence() {
    pointsNumberedLabelTweenerSequence.CancelSequence(false, true, false);
}

void Elements::CancelPlayerRankPositionTweenerSequence() {
    playerRankPositionTweenerSequence.CancelSequence(false, true, false);
}

void Elements::CancelPointsBadgeAnimationTweener() {
    // Jumps to the end of the clip without its completion, so cancelling does not go on to the
    // rank step.
    EndTweener(pointsBadgeAnimationTweener, true, false);
}

void Elements::CancelNextGameAnimationTweener() {
    EndTweener(nextGameAnimationTweener, true, false);
}

void Elements::CancelPointsDisappearGenericTweener() {
    // Unlike the badge clip, the fade is cancelled with its completion asked for. That can run the
    // queued hub steps, and even start the slide-in, from inside the cancel.
    EndTweener(pointsDisappearGenericTweener, false, true);
}

void Elements::CancelScrollAboveFooterGenericTweener() {
    EndTweener(scrollAboveFooter, false, true);
}

void Elements::CancelAllSequences() {
    // The slides following the count are ended before the count itself. The fade comes last in
    // this group, since its completion moves the hub on to its next steps.
    EndRowsFollowingCount();
    CancelPointsNumberedLabelTweenerSequence();
    CancelPlayerRankPositionTweenerSequence();
    CancelPointsDisappearGenericTweener();
}

void Elements::CancelAllTweeners() {
    CancelPointsBadgeAnimationTweener();
    CancelNextGameAnimationTweener();
    if (auto* panel = nextGame.Get()) {
        panel->CancelContentInAnimation();
        panel->CancelBloopDelayTweenAndSpecialOpponentEmote();
    }
    CancelScrollAboveFooterGenericTweener();
}

void Elements::CancelAllLeaderboardHubAnimations() {
    // Sequences go before tweeners: ending the fade may start the panel's slide-in, and
    // CancelAllTweeners then stops that one too. In the opposite order it would be left running
    // after the cancel. The check on the two flags at the end then reports the finish it owes.
    CancelAllSequences();
    CancelAllTweeners();
    if (auto* list = leaderboard.Get()) list->CancelAnimationsOnEachLineView();
    ShowCloseButtonUnlessRulesetEditorIsOpen();
    SetAllButtonsInteractable(true);
    if (auto* panel = nextGame.Get()) panel->SetIsWaiting(false);
    // A slide-in already under way was cut without its end: the end is
    // reported here, so the back key is not left blocked.
    if (slideInStarted_ && !finishReported_) OnNextGameSlideInCompleted();
}

}  // namespace TBX::Leagues
