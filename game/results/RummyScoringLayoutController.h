#pragma once
// The round-end scoring presentation: the losers' hands leave the table and
// reappear beside their avatars with their points, the piles slide away, the
// winner enters with the total before this round, the losers' points fly to
// the winner one after another (a Go Rummy bonus last), and the view exits.
// It is a chain of step groups timed by the scoring timing; each group's steps
// are built when the group starts. One presentation runs at a time.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/results/RummyScoringLayoutTimingParameters.h"
#include "game/results/RummyScoringStage.h"

namespace Rummy::Model {
class RummyModelGame;
}

namespace Rummy::Results {

class RummyScoringLayoutController {
public:
    using Sequence = KVT::UI::KVTTweenSequenceController;
    using Action = std::function<std::unique_ptr<Sequence>(const RummyAnimationStep&)>;

    // One step of a group: its timing and what it does when it begins (none
    // for a plain pause).
    struct AnimationSequence {
        std::string_view name;
        RummyAnimationStep config;
        Action action;
    };

    RummyScoringLayoutController(const Model::RummyModelGame& model,
                                 RummyScoringLayoutTimingParameters timing,
                                 RummyScoringStage& stage);
    ~RummyScoringLayoutController();
    RummyScoringLayoutController(const RummyScoringLayoutController&) = delete;
    RummyScoringLayoutController& operator=(const RummyScoringLayoutController&) = delete;

    // Becomes the running presentation and plays it; the callback runs once,
    // when it ends or is cancelled. Without a tween manager nothing could
    // ever advance, so it ends at once.
    void Start(std::function<void()> callback);
    // Ends a running presentation as cancelled.
    void Cancel(bool skipCompletely);

    // Called once when the points start to fly: may play a bot's banter line
    // and answers whether it did.
    std::function<bool()> onPointCollectionStarting;
    // How long the banter stays after the points (banter configuration).
    float endOfScoringBanterHoldDuration = 0.0f;

    bool didBanterPlay = false;
    bool hasEnded = false;

    bool didPlayerWin() const;
    int winnerIndex() const { return winnerIndex_; }
    // Loser place (0, 1, 2) to seat, in seat order.
    const std::map<int, int>& losingIndexes() const { return losingIndexes_; }
    const RummyScoringLayoutTimingParameters& timingParameters() const { return timing_; }
    static RummyScoringLayoutController* activeInstance() { return activeInstance_; }
    // Where the running presentation puts the scoring bubble of a seat, and
    // whether that seat won the round; false (not the winner, at (0, 0))
    // when no presentation runs or the seat has no avatar on the view.
    static bool TryGetScoringBubbleTarget(int playerIndex, bool& isWinner,
                                          Engine::Vector2& anchoredPosition);

private:
    using Group = std::function<std::vector<AnimationSequence>()>;

    // The seat's bubble target on this presentation's view: the winner's
    // avatar or the avatar at the seat's loser place.
    bool TryResolveScoringBubbleTarget(int playerIndex, bool& isWinner,
                                       Engine::Vector2& anchoredPosition) const;

    void InitAlternateFlow();
    void RecursiveStepThrough(std::function<void()> finalAction);
    void RunSequence(std::vector<AnimationSequence> steps, std::function<void(bool)> onDone);
    void End(bool didCancel);

    std::vector<AnimationSequence> DismissLosersHands();
    std::vector<AnimationSequence> Entrance();
    std::vector<AnimationSequence> DismissTableStacks();
    std::vector<AnimationSequence> EnterView();
    std::vector<AnimationSequence> PointCollection();
    std::vector<AnimationSequence> BanterHold();
    std::vector<AnimationSequence> BanterDismiss();
    std::vector<AnimationSequence> RummyBonus();
    std::vector<AnimationSequence> ExitView();

    // A flight of a score container (place -1: the bonus) carrying the
    // collected points to the winner.
    void ShowPointCollectionSequencePerContainer(Sequence& sequence, int place,
                                                 std::int32_t collected, float duration,
                                                 float delay, RummyAnimationStep::Easing easing);
    // The winner's avatar with the total before this round.
    void SetupScoringViewController(int winner);
    // A loser's scoring hand at its place; answers the scale that fits.
    float SetupOpponent(int seat, int place);
    // The loser's avatar, points and face-up cards at the scale.
    void PositionOpponent(int seat, int place, float scale);
    std::int32_t HandPoints(int seat) const;
    std::int32_t FinalScore(int seat) const;
    bool WonViaRummy(int seat) const;

    const Model::RummyModelGame& model_;
    RummyScoringLayoutTimingParameters timing_;
    RummyScoringStage& stage_;
    std::function<void()> onCompletion_;
    int winnerIndex_ = -1;
    int numberOfPlayers_ = 0;
    std::map<int, int> losingIndexes_;
    std::deque<Group> groups_;
    std::unique_ptr<Sequence> currentAnimationSequence_;
    std::vector<std::unique_ptr<Sequence>> currentAnimationSequenceSubStepControllers_;
    // Sub-sequences of earlier groups run on until the presentation ends.
    std::vector<std::unique_ptr<Sequence>> runningOn_;
    // The group runner's callbacks reach the controller through this token
    // and do nothing once it is gone.
    std::shared_ptr<RummyScoringLayoutController*> self_ =
        std::make_shared<RummyScoringLayoutController*>(this);

    static RummyScoringLayoutController* activeInstance_;
};

}  // namespace Rummy::Results
