/*
 * Plays the scoring at the end of a round as a queue of step groups, with the drawing, movement
 * and sounds left to the stage. Start reads the winner and player count from the model and queues
 * the groups; RecursiveStepThrough builds the next group, RunSequence plays its steps on one
 * parent sequence, and that sequence's completion calls back for the following group. A step's
 * action may return a sub-sequence, which runs beside the parent and may outlast it. Group 1 fills
 * losingIndexes_, which the later groups read, so the order of the queue matters. The normal
 * finish, Cancel and a missing tween manager all close through End.
 */
#include "game/results/RummyScoringLayoutController.h"

#include <algorithm>
#include <limits>

#include "content/localization/KVTLocalization.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace Rummy::Results {

using KVT::Content::LocalizationExtensions::ToDelimitedString;
using KVT::UI::KVTGenericTweener;
using Easing = RummyAnimationStep::Easing;

// A plain pointer that owns nothing. Start sets it, and End and the destructor clear it only while
// it still names the same controller, so a later presentation is not unhooked by an older one.
RummyScoringLayoutController* RummyScoringLayoutController::activeInstance_ = nullptr;

namespace {

// A do-nothing tween that marks time in a sequence; `began` runs when its
// delay has passed, `completed` when it ends on its own.
std::shared_ptr<KVTGenericTweener> Marker(float duration, float delay,
                                          std::function<void()> began = {},
                                          std::function<void()> completed = {}) {
    // The empty tween function changes nothing on screen; the tween exists for its delay, its
    // length and its two callbacks.
    auto t =
        std::make_shared<KVTGenericTweener>(KVTGenericTweener::PerformTweenFunction{}, duration,
                                            delay, Easing::Linear, std::move(completed));
    t->startCallbacks.Add(std::move(began));
    return t;
}

}  // namespace

// The timing is kept by value, but the model and the stage are held by reference, so both must
// outlive the controller.
RummyScoringLayoutController::RummyScoringLayoutController(
    const Model::RummyModelGame& model, RummyScoringLayoutTimingParameters timing,
    RummyScoringStage& stage)
    : model_(model), timing_(timing), stage_(stage) {}

// The token is emptied before any sequence is cancelled, so a completion that checks it finds no
// controller and returns. The completion callback given to Start is not called from here.
RummyScoringLayoutController::~RummyScoringLayoutController() {
    *self_ = nullptr;
    auto stop = [](std::unique_ptr<Sequence>& s) {
        if (s && s->isPlaying()) s->CancelSequence(false, false, false);
    };
    stop(currentAnimationSequence_);
    for (auto& s : currentAnimationSequenceSubStepControllers_) stop(s);
    for (auto& s : runningOn_) stop(s);
    if (activeInstance_ == this) activeInstance_ = nullptr;
}

// Both outputs are reset first and written again only on success. The resolver can set the winner
// flag and still fail at the stage, so it works on locals and a failed call leaves false and (0,
// 0).
bool RummyScoringLayoutController::TryGetScoringBubbleTarget(int playerIndex, bool& isWinner,
                                                             Engine::Vector2& anchoredPosition) {
    isWinner = false;
    anchoredPosition = {0, 0};
    RummyScoringLayoutController* active = activeInstance_;
    // End sets hasEnded before it runs the callback but clears activeInstance_ after it, so a
    // query made from that callback is refused by this second test.
    if (!active || active->hasEnded) return false;
    bool winner = false;
    Engine::Vector2 position;
    if (!active->TryResolveScoringBubbleTarget(playerIndex, winner, position)) return false;
    isWinner = winner;
    anchoredPosition = position;
    return true;
}

// The winner is tested first, so a winning seat that also has a loser place still resolves to the
// winner's avatar, with place -1. The map runs from place to seat, so a loser is found by scanning
// the values: with {0: 1, 1: 3}, seat 3 gives place 1.
bool RummyScoringLayoutController::TryResolveScoringBubbleTarget(
    int playerIndex, bool& isWinner, Engine::Vector2& anchoredPosition) const {
    // With no winner winnerIndex_ is -1; the range test stops a seat of -1 from matching it.
    isWinner = winnerIndex_ >= 0 && playerIndex == winnerIndex_;
    int place = -1;
    if (!isWinner) {
        for (const auto& [p, seat] : losingIndexes_)
            if (seat == playerIndex) place = p;
        if (place < 0 || place >= stage_.LoserPlaceCount()) return false;
    }
    return stage_.TryGetBubbleTarget(isWinner, place, anchoredPosition);
}

// Seat 0 is the person's seat. With no winner the index is -1, so this is false then too.
bool RummyScoringLayoutController::didPlayerWin() const {
    return winnerIndex_ == 0;
}

// The active pointer, the callback and the cleared flag must be in place before anything else,
// because End can run before Start returns and uses all three. In that case the callback also runs
// inside this call.
void RummyScoringLayoutController::Start(std::function<void()> callback) {
    activeInstance_ = this;
    onCompletion_ = std::move(callback);
    hasEnded = false;
    if (KVT::UI::KVTTweenManager::instance() == nullptr) {
        End(false);
        return;
    }
    InitAlternateFlow();
}

// The argument has no effect: both values end the presentation the same way. After the first End,
// hasEnded makes further calls do nothing.
void RummyScoringLayoutController::Cancel(bool /*skipCompletely*/) {
    if (!hasEnded) End(true);
}

// --- The model's view of the round ---------------------------------------------------------

std::int32_t RummyScoringLayoutController::HandPoints(int seat) const {
    // The points are added up anew from the cards still in the hand at each call. A missing round,
    // a seat out of range or an empty hand gives 0.
    const auto* round = model_.currentRound();
    if (!round || seat < 0 || seat >= static_cast<int>(round->hands.size())) return 0;
    std::int32_t points = 0;
    for (const auto& card : round->hands[static_cast<std::size_t>(seat)].allCards)
        points += card.ScoreValue();
    return points;
}

std::int32_t RummyScoringLayoutController::FinalScore(int seat) const {
    // The entry is found by its index field, not by its position in the list, so the order of the
    // results does not matter. Without a result or a matching entry the score is 0.
    const auto* round = model_.currentRound();
    const auto result = round ? round->roundResult() : nullptr;
    if (!result) return 0;
    for (const auto& r : result->playerResults)
        if (r.index == seat) return r.finalScore;
    return 0;
}

bool RummyScoringLayoutController::WonViaRummy(int seat) const {
    // Uses the same lookup as FinalScore; a seat without a result counts as not having won this
    // way.
    const auto* round = model_.currentRound();
    const auto result = round ? round->roundResult() : nullptr;
    if (!result) return false;
    for (const auto& r : result->playerResults)
        if (r.index == seat) return r.wonViaRummy;
    return false;
}

// --- The flow --------------------------------------------------------------------------------

void RummyScoringLayoutController::SetupScoringViewController(int winner) {
    // The winner shows the total before this round.
    const std::int32_t total = model_.GetPlayerScore(winner).totalScore;
    // The model's total already contains this round, so the round's score is taken off again: a
    // total of 180 with a final score of 45 shows 135.
    stage_.ShowWinner(winner, didPlayerWin(), ToDelimitedString(total - FinalScore(winner)));
}

float RummyScoringLayoutController::SetupOpponent(int seat, int place) {
    return stage_.SetUpLoserHand(place, seat);
}

// The label uses HandPoints, the same figure PointCollection adds up, so what stands beside a
// loser agrees with what the winner's label gains.
void RummyScoringLayoutController::PositionOpponent(int seat, int place, float scale) {
    stage_.PositionLoser(place, seat, scale, ToDelimitedString(HandPoints(seat)));
}

void RummyScoringLayoutController::InitAlternateFlow() {
    const auto* round = model_.currentRound();
    const auto result = round ? round->roundResult() : nullptr;
    // -1 stands for no winner, either because there is no result yet or because the result itself
    // names none.
    winnerIndex_ = result ? result->winnerIndex : -1;
    numberOfPlayers_ = round ? static_cast<int>(round->hands.size()) : 0;
    if (winnerIndex_ >= 0) SetupScoringViewController(winnerIndex_);
    // Groups left from an earlier run are dropped, so a new Start begins with the first one.
    groups_.clear();
    groups_.push_back([this] { return DismissLosersHands(); });
    groups_.push_back([this] { return Entrance(); });
    groups_.push_back([this] { return DismissTableStacks(); });
    // Without a winner only the first three groups are queued, and Entrance then yields no steps:
    // the hands fade, the table slides away and the presentation ends.
    if (winnerIndex_ >= 0) {
        groups_.push_back([this] { return EnterView(); });
        groups_.push_back([this] { return PointCollection(); });
        groups_.push_back([this] { return BanterHold(); });
        groups_.push_back([this] { return BanterDismiss(); });
        groups_.push_back([this] { return RummyBonus(); });
        groups_.push_back([this] { return ExitView(); });
    }
    RecursiveStepThrough([this] { End(false); });
}

// Loops over groups without steps and returns as soon as one has been started; the completion of
// that group enters here again. Groups are built only when reached, which lets BanterHold and
// BanterDismiss see the didBanterPlay value set during PointCollection. A cancelled group does not
// continue the chain, so finalAction is not run for it.
void RummyScoringLayoutController::RecursiveStepThrough(std::function<void()> finalAction) {
    while (!groups_.empty()) {
        Group group = std::move(groups_.front());
        // The group leaves the queue before it is built and played, so the next entry here finds
        // its successor at the front.
        groups_.pop_front();
        std::vector<AnimationSequence> steps = group();
        if (steps.empty()) continue;  // an empty group completes at once
        RunSequence(std::move(steps), [token = self_, finalAction](bool cancelled) {
            if (*token && !cancelled) (*token)->RecursiveStepThrough(finalAction);
        });
        return;
    }
    finalAction();
}

// Turns a list of steps into one parent sequence of markers. The parent times the group; the
// visible work happens in the sub-sequences that the markers start.
void RummyScoringLayoutController::RunSequence(std::vector<AnimationSequence> steps,
                                               std::function<void(bool)> onDone) {
    // The sub-sequences of the previous group are not cancelled: they run on.
    for (auto& s : currentAnimationSequenceSubStepControllers_) runningOn_.push_back(std::move(s));
    // The loop above moved the pointers out, leaving nulls behind, which are removed here.
    currentAnimationSequenceSubStepControllers_.clear();
    // This call can come from the completion of that very sequence, so it is kept alive in
    // runningOn_ instead of being destroyed while it may still be on the call stack. End and the
    // destructor can also still stop it there.
    if (currentAnimationSequence_) runningOn_.push_back(std::move(currentAnimationSequence_));
    currentAnimationSequence_ = std::make_unique<Sequence>();
    // Steps are laid end to end, with t as the end of the previous one. Delay 0.5 and duration 1
    // start at 0.5 and move t to 1.5; a next step with delay 0.2 and duration 0.3 starts at 1.7
    // and moves t to 2.0. A negative delay overlaps the previous step, but a start never falls
    // below 0 and t never moves back.
    float t = 0.0f;
    for (AnimationSequence& step : steps) {
        const float start = std::max(0.0f, t + step.config.GetDelay());
        // The name is a view, not a copy of the text. The steps pass string literals, which stay
        // valid however late the marker begins.
        auto began = [token = self_, name = step.name, config = step.config,
                      action = std::move(step.action)] {
            RummyScoringLayoutController* self = *token;
            if (!self) return;
            self->stage_.StepBegan(name);
            if (!action) return;
            if (std::unique_ptr<Sequence> sub = action(config)) {
                Sequence& started = *sub;
                // Stored before it is started, so End can already find and stop it if starting it
                // leads there. The reference stays good after the move because only the pointer
                // moves, not the sequence it owns.
                self->currentAnimationSequenceSubStepControllers_.push_back(std::move(sub));
                started.StartSequence();
            }
        };
        // The marker lasts as long as the step's configured duration, whatever the sub-sequence
        // takes. A longer sub-sequence therefore plays on into the next steps or the next group.
        currentAnimationSequence_->AddTweener(Marker(step.config.GetDuration(), start, began));
        t += std::max(0.0f, step.config.GetDuration() + step.config.GetDelay());
    }
    currentAnimationSequence_->onSequenceCompleted = [onDone](bool cancelled, bool) {
        onDone(cancelled);
    };
    currentAnimationSequence_->StartSequence();
}

// Group 1: the losers' hands fade from the table; once gone, they are set up
// beside their avatars, each no larger than the losers before it.
std::vector<RummyScoringLayoutController::AnimationSequence>
RummyScoringLayoutController::DismissLosersHands() {
    auto action = [this](const RummyAnimationStep& step) {
        losingIndexes_.clear();
        const auto* round = model_.currentRound();
        int next = 0;
        for (int seat = 0; round && seat < static_cast<int>(round->hands.size()); ++seat) {
            // A player without cards gets no loser place, and places stay free of gaps: with four
            // hands and seat 2 empty, places 0, 1 and 2 go to seats 0, 1 and 3.
            if (round->hands[static_cast<std::size_t>(seat)].allCards.empty()) continue;
            // The stage has a fixed number of loser places; seats beyond that number are left out.
            if (next >= stage_.LoserPlaceCount()) break;
            losingIndexes_[next++] = seat;
        }
        auto sub = std::make_unique<Sequence>();
        for (const auto& [place, seat] : losingIndexes_)
            stage_.FadeOutTableHand(place, seat, *sub, step.GetDuration(), step.GetDelay());
        sub->onSequenceCompleted = [token = self_](bool, bool) {
            RummyScoringLayoutController* self = *token;
            if (!self) return;
            // The smallest fit so far applies to each next loser: fits of 0.9, 1.0 and 0.7 give
            // scales of 0.9, 0.9 and 0.7. Starting from the largest float lets the first loser use
            // its own fit.
            float scale = std::numeric_limits<float>::max();
            for (const auto& [place, seat] : self->losingIndexes_) {
                scale = std::min(scale, self->SetupOpponent(seat, place));
                self->PositionOpponent(seat, place, scale);
            }
        };
        return sub;
    };
    return {{"fadeLoserHandStacks", timing_.fadeLoserHandStacks, action},
            {"delayAfterFadingLoserHandStacks", timing_.delayAfterFadingLoserHandStacks, {}}};
}

// Group 2: the person's entrance, Rummy or go-out; none when a computer
// player won or nobody did.
std::vector<RummyScoringLayoutController::AnimationSequence>
RummyScoringLayoutController::Entrance() {
    // Passing this test also means winnerIndex_ is 0, a real seat, for the lookup below.
    if (!didPlayerWin()) return {};
    const bool rummy = WonViaRummy(winnerIndex_);
    auto action = [this, rummy](const RummyAnimationStep& step) {
        auto sub = std::make_unique<Sequence>();
        sub->onSequenceStarted.Add([this, rummy] {
            stage_.PlaySound(rummy ? "playerWinsRummyAnnouncement" : "playerWinsAnnouncement",
                             RummyScoringStage::kSingleSound);
            stage_.SetEntranceVisible(rummy, true);
        });
        // This marker gives the sub-sequence its length. The entrance shows when the sequence
        // starts and is hidden when it completes, so this timing is how long it stays visible.
        sub->AddTweener(Marker(step.GetDuration(), step.GetDelay()));
        sub->onSequenceCompleted = [token = self_, rummy](bool cancelled, bool) {
            if (*token && !cancelled) (*token)->stage_.SetEntranceVisible(rummy, false);
        };
        return sub;
    };
    if (rummy)
        return {{"rummyEntrance", timing_.rummyEntrance, action},
                {"delayAfterRummyEntrance", timing_.delayAfterRummyEntrance, {}}};
    return {{"goOutEntrance", timing_.goOutEntrance, action},
            {"delayAfterGoOutEntrance", timing_.delayAfterGoOutEntrance, {}}};
}

// Group 3: the table fades and its piles slide away.
std::vector<RummyScoringLayoutController::AnimationSequence>
RummyScoringLayoutController::DismissTableStacks() {
    auto action = [this](const RummyAnimationStep& step) {
        auto sub = std::make_unique<Sequence>();
        stage_.SlideTableAway(*sub, step.GetDuration(), step.GetDelay(), step.tweenEasing);
        // The table is hidden only after the slide has run its course, so the piles do not vanish
        // halfway.
        sub->onSequenceCompleted = [token = self_](bool cancelled, bool) {
            if (*token && !cancelled) (*token)->stage_.HideTable();
        };
        return sub;
    };
    return {{"moveDeckPiles", timing_.moveDeckPiles, action},
            {"delayAfterClearingCards", timing_.delayAfterClearingCards, {}}};
}

// Group 4: the winner enters and the losers' hands appear one after another.
std::vector<RummyScoringLayoutController::AnimationSequence>
RummyScoringLayoutController::EnterView() {
    // The four-player timing also serves any count other than 2 or 3. Name and timing are chosen
    // together because the stage is told the name when the step begins.
    std::string_view name = "enterSequenceFourPlayer";
    RummyAnimationStep enter = timing_.enterSequenceFourPlayer;
    if (numberOfPlayers_ == 2) {
        name = "enterSequenceTwoPlayer";
        enter = timing_.enterSequenceTwoPlayer;
    } else if (numberOfPlayers_ == 3) {
        name = "enterSequenceThreePlayer";
        enter = timing_.enterSequenceThreePlayer;
    }
    // Changes the local copy only, so the group starts without the configured delay while timing_
    // keeps its value.
    enter.delay = 0.0f;
    auto action = [this](const RummyAnimationStep&) {
        auto sub = std::make_unique<Sequence>();
        const bool humanWon = didPlayerWin();
        sub->onSequenceStarted.Add([this, humanWon] {
            stage_.EnterView(humanWon);
            stage_.PlaySound(humanWon ? "playerWinningIconShow" : "opponentWinningIconShow",
                             RummyScoringStage::kSingleSound);
        });
        const RummyAnimationStep& show = timing_.showNextLoser;
        const auto* round = model_.currentRound();
        int b = 0;
        for (const auto& [place, seat] : losingIndexes_) {
            // A winner still holding cards has a loser place too. Skipping it without advancing b
            // keeps the rhythm and the sound order of the others free of a gap.
            if (seat == winnerIndex_) continue;
            // With a show delay of 0.2 and 0.4 between losers, the losers appear at 0.2, 0.6 and
            // 1.0.
            const float t = show.GetDelay() + timing_.delayAfterEachLoser.GetDuration() * b;
            const std::size_t cards =
                round ? round->hands[static_cast<std::size_t>(seat)].allCards.size() : 0;
            // The first threshold that fits wins: 7 cards take the 6-plus sounds, 5 the 4-to-5
            // sounds, 2 or 3 the sounds named for 3, and fewer the sounds named for 1.
            const char* appear = cards >= 6   ? "loserCardsOf6PlusAppearSounds"
                                 : cards >= 4 ? "loserCardsOf4To5AppearSounds"
                                 : cards >= 2 ? "loserCardsOf3AppearSounds"
                                              : "loserCardsOf1AppearSounds";
            sub->AddTweener(Marker(show.GetDuration(), t, [this, appear, b] {
                if (b > 0) stage_.StepBegan("delayAfterEachLoser");
                stage_.StepBegan("showNextLoser");
                stage_.PlaySound(appear, RummyScoringStage::kRandomSound);
            }));
            // Only the start of this marker matters, so it is kept very short. Its delay counts
            // from t, which ties the avatar sound to this loser's appearance.
            sub->AddTweener(
                Marker(0.01f, t + timing_.showNextLoserAvatarAudio.GetDelay(), [this, b] {
                    stage_.StepBegan("showNextLoserAvatarAudio");
                    stage_.PlaySound("byPlayerAvatarsAppear", b);
                }));
            sub->AddTweener(
                Marker(0.01f, t + timing_.showNextLoserScoreAudio.GetDelay(), [this, b, humanWon] {
                    stage_.StepBegan("showNextLoserScoreAudio");
                    stage_.PlaySound(humanWon ? "playerWinsByPlayerScoresAppear"
                                              : "opponentWinsByPlayerScoresAppear",
                                     b);
                }));
            // The reveal uses the same length and delay as the first marker, so picture and sound
            // start together.
            stage_.RevealLoser(place, *sub, show.GetDuration(), t);
            ++b;
        }
        return sub;
    };
    return {{name, enter, action},
            {"delayAfterEnterSequence", timing_.delayAfterEnterSequence, {}}};
}

void RummyScoringLayoutController::ShowPointCollectionSequencePerContainer(
    Sequence& sequence, int place, std::int32_t collected, float duration, float delay,
    Easing easing) {
    const bool humanWon = didPlayerWin();
    // A negative place selects the sounds of the bonus and skips the per-loser step report. On
    // landing the label is replaced with the total handed in, not added to, so the caller must
    // pass the running sum.
    sequence.AddTweener(Marker(
        duration, delay,
        [this, place] {
            if (place >= 0) stage_.StepBegan("eachPointSequence");
            if (place < 0)
                stage_.PlaySound("rummyPointsTravel", RummyScoringStage::kSingleSound);
            else
                stage_.PlaySound("byPlayerPointsTravel", place);
            stage_.PlayScoreIncrease();
        },
        [token = self_, place, collected, humanWon] {
            RummyScoringLayoutController* self = *token;
            if (!self) return;
            if (place < 0)
                self->stage_.PlaySound("rummyPointsLand", RummyScoringStage::kSingleSound);
            else
                self->stage_.PlaySound(
                    humanWon ? "playerWinsByPlayerPointsLand" : "opponentWinsByPlayerPointsLand",
                    place);
            self->stage_.SetWinnerScoreText("+" + ToDelimitedString(collected));
        }));
    // The flight shares the marker's duration and delay, so the landing sound and the new score
    // come as the container arrives.
    stage_.FlyToWinner(place, sequence, duration, delay, easing);
}

// Group 5: each loser's points fly to the winner, whose label counts the sum.
std::vector<RummyScoringLayoutController::AnimationSequence>
RummyScoringLayoutController::PointCollection() {
    const RummyAnimationStep& each = timing_.eachPointSequence;
    const float losers = static_cast<float>(losingIndexes_.size());
    RummyAnimationStep step = timing_.pointSequence;
    // The step is stretched to the number of losers, with one delay fewer than flights: three
    // losers at 0.5 each with a delay of 0.1 give 1.5 + 0.2 = 1.7. Without losers the sum could be
    // negative, so it is held at 0.
    step.duration = std::max(0.0f, each.GetDuration() * losers + each.GetDelay() * (losers - 1.0f));
    auto action = [this](const RummyAnimationStep&) {
        auto sub = std::make_unique<Sequence>();
        sub->onSequenceStarted.Add([token = self_] {
            RummyScoringLayoutController* self = *token;
            if (!self) return;
            // With no handler set the test stops short and the result is false, which leaves out
            // both banter groups.
            self->didBanterPlay =
                self->onPointCollectionStarting && self->onPointCollectionStarting();
        });
        const RummyAnimationStep& e = timing_.eachPointSequence;
        // A running sum, so the label climbs with each landing: hands of 10, 25 and 5 points show
        // +10, +35 and +40.
        std::int32_t collected = 0;
        for (const auto& [place, seat] : losingIndexes_) {
            collected += HandPoints(seat);
            // Each flight waits for those before it: with 0.5 per flight and a delay of 0.1,
            // places 0, 1 and 2 start at 0.1, 0.7 and 1.3.
            const float p = static_cast<float>(place);
            ShowPointCollectionSequencePerContainer(*sub, place, collected, e.GetDuration(),
                                                    e.GetDuration() * p + e.GetDelay() * (p + 1.0f),
                                                    e.tweenEasing);
        }
        return sub;
    };
    return {{"pointSequence", step, action},
            {"delayAfterPointSequence", timing_.delayAfterPointSequence, {}}};
}

// Group 6: a bot's banter line stays a moment after the points.
std::vector<RummyScoringLayoutController::AnimationSequence>
RummyScoringLayoutController::BanterHold() {
    // This is read when the group is built, after the points have flown. No banter or no hold time
    // gives an empty group, which is passed over.
    if (!didBanterPlay || endOfScoringBanterHoldDuration <= 0.0f) return {};
    RummyAnimationStep hold;
    hold.duration = endOfScoringBanterHoldDuration;
    return {{"banterHold", hold, {}}};
}

// Group 7: the banter bubbles go.
std::vector<RummyScoringLayoutController::AnimationSequence>
RummyScoringLayoutController::BanterDismiss() {
    if (!didBanterPlay) return {};
    // The action returns null, so RunSequence has no sub-sequence to keep or start; the work is
    // done by the time the action returns.
    return {{"banterDismiss", RummyAnimationStep{}, [this](const RummyAnimationStep&) {
                 stage_.DismissBanterBubbles();
                 return std::unique_ptr<Sequence>();
             }}};
}

// Group 8: the Go Rummy bonus shows and flies the whole round score.
std::vector<RummyScoringLayoutController::AnimationSequence>
RummyScoringLayoutController::RummyBonus() {
    if (!WonViaRummy(winnerIndex_)) return {};
    // No tweener is added here: the sequence only runs its start callback, and the bonus stays
    // visible until the flight in the next step completes.
    auto show = [this](const RummyAnimationStep&) {
        auto sub = std::make_unique<Sequence>();
        sub->onSequenceStarted.Add([this] {
            stage_.PlaySound("rummyBonusAppears", RummyScoringStage::kSingleSound);
            stage_.SetBonusVisible(true);
        });
        return sub;
    };
    auto collect = [this](const RummyAnimationStep& step) {
        auto sub = std::make_unique<Sequence>();
        // Place -1 marks the bonus flight. It carries the winner's whole final score, so the label
        // changes from the sum of the hands to that figure rather than adding to it.
        ShowPointCollectionSequencePerContainer(*sub, -1, FinalScore(winnerIndex_),
                                                step.GetDuration(), step.GetDelay(),
                                                step.tweenEasing);
        sub->onSequenceCompleted = [token = self_](bool cancelled, bool) {
            if (*token && !cancelled) (*token)->stage_.SetBonusVisible(false);
        };
        return sub;
    };
    return {{"rummyPointShowSequence", timing_.rummyPointShowSequence, show},
            {"rummyPointCollectionSequence", timing_.rummyPointCollectionSequence, collect},
            {"delayAfterRummyPointSequence", timing_.delayAfterRummyPointSequence, {}}};
}

// Group 9: the view exits and the scoring hands fade out.
std::vector<RummyScoringLayoutController::AnimationSequence>
RummyScoringLayoutController::ExitView() {
    auto action = [this](const RummyAnimationStep&) {
        auto sub = std::make_unique<Sequence>();
        // The fade is not a step of this group, so RunSequence would not announce it; it is
        // reported here by hand.
        stage_.StepBegan("fadeOutScoringSequence");
        // The stage gets the fade's timing, while the length of the step itself comes from
        // exitSequence.
        stage_.ExitView(*sub, timing_.fadeOutScoringSequence.GetDuration(),
                        timing_.fadeOutScoringSequence.GetDelay());
        return sub;
    };
    return {{"exitSequence", timing_.exitSequence, action},
            {"delayAfterExitSequence", timing_.delayAfterExitSequence, {}}};
}

// The flag is set before anything else, so a Cancel made from the callback or from a stopped
// sequence does not enter here again.
void RummyScoringLayoutController::End(bool didCancel) {
    hasEnded = true;
    // Moved into a local and cleared, so the callback can run at most once for each Start.
    std::function<void()> callback = std::move(onCompletion_);
    onCompletion_ = nullptr;
    // With the queue empty, no later completion can start another group.
    groups_.clear();
    auto stop = [](std::unique_ptr<Sequence>& s) {
        if (s && s->isPlaying()) s->CancelSequence(false, false, false);
    };
    // The sequences are cancelled, not destroyed: End may run inside one of
    // their completions.
    stop(currentAnimationSequence_);
    for (auto& s : currentAnimationSequenceSubStepControllers_) stop(s);
    for (auto& s : runningOn_) stop(s);
    // Cleaning up comes after the sequences are stopped, so they do not go on animating a stage
    // that has been reset.
    stage_.CleanUp(didCancel);
    if (callback) callback();
    // If the callback has started another controller, the pointer already names that one and is
    // left alone.
    if (activeInstance_ == this) activeInstance_ = nullptr;
}

}  // namespace Rummy::Results
