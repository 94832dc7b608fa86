#pragma once
// What the round-end scoring presentation does to the screen: the table's
// hands and piles, the scoring view with the winner's avatar and score, the
// losers' hands and points beside their avatars, and the sounds. The
// presentation decides what happens when; a stage carries it out. Timed
// effects add their tweens to the sequence they are given, so the step that
// asked for them waits for them. Every operation does nothing by default.
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace Rummy::Results {

class RummyScoringStage {
public:
    using Sequence = KVT::UI::KVTTweenSequenceController;
    using Easing = KVT::UI::KVTTweenerBase::TweenEasing;
    // PlaySound's index for a single hook and for a random sound of an array;
    // any other index k picks element min(length - 1, k) of an array.
    static constexpr int kSingleSound = -1;
    static constexpr int kRandomSound = -2;

    virtual ~RummyScoringStage() = default;

    // How many losers the scoring view has places for.
    virtual int LoserPlaceCount() const { return 3; }
    // A timed step of the presentation began (its timing's name).
    virtual void StepBegan(std::string_view step) { (void)step; }
    virtual void PlaySound(std::string_view hook, int index) { (void)hook, (void)index; }

    // The winner's avatar, showing the total before this round.
    virtual void ShowWinner(int seat, bool humanWon, const std::string& scoreText) {
        (void)seat, (void)humanWon, (void)scoreText;
    }
    // Fades out the cards of a loser's hand on the table and hides the
    // loser's score container.
    virtual void FadeOutTableHand(int place, int seat, Sequence& sequence, float duration,
                                  float delay) {
        (void)place, (void)seat, (void)sequence, (void)duration, (void)delay;
    }
    // Copies the loser's cards into its scoring hand beside the place and
    // answers the card scale at which they fit the room there.
    virtual float SetUpLoserHand(int place, int seat) {
        (void)place, (void)seat;
        return 1.0f;
    }
    // Where a loser's scoring hand goes at a place, in screen pixels (origin
    // bottom left): the row starts at `start` (the right edge and middle of
    // the place's card anchor) and has room up to `roomEnd` (the left edge of
    // the place's score container). The scales bound the hand's card scale;
    // `overlap` is the visible share of each card but the last.
    struct LoserHandPlace {
        Engine::Vector2 start;
        float roomEnd = 0.0f;
        float minCardScale = 0.1f;
        float maxCardScale = 0.75f;
        float percentageOverlap = 0.6f;
    };
    virtual bool TryGetLoserHandPlace(int place, LoserHandPlace& out) {
        (void)place, (void)out;
        return false;
    }
    // Shows the loser's avatar and points at the place, its cards face up
    // at the scale, hidden until revealed.
    virtual void PositionLoser(int place, int seat, float scale, const std::string& pointsText) {
        (void)place, (void)seat, (void)scale, (void)pointsText;
    }
    virtual void SetEntranceVisible(bool rummy, bool visible) { (void)rummy, (void)visible; }
    // Fades the table's piles and hands out (after the delay) and slides the
    // piles off the screen, playing a card-slide sound as the melds go.
    virtual void SlideTableAway(Sequence& sequence, float duration, float delay, Easing easing) {
        (void)sequence, (void)duration, (void)delay, (void)easing;
    }
    // The table's cards and the in-game HUD are hidden.
    virtual void HideTable() {}
    // The winner container enters (the view's enter state).
    virtual void EnterView(bool humanWon) { (void)humanWon; }
    // A loser's scoring hand fades in.
    virtual void RevealLoser(int place, Sequence& sequence, float duration, float delay) {
        (void)place, (void)sequence, (void)duration, (void)delay;
    }
    // The winner's score-increase state plays (a flight begins).
    virtual void PlayScoreIncrease() {}
    virtual void SetWinnerScoreText(const std::string& text) { (void)text; }
    // A loser's score container (place -1: the Go Rummy bonus) flies to the
    // winner's avatar and is hidden when it arrives.
    virtual void FlyToWinner(int place, Sequence& sequence, float duration, float delay,
                             Easing easing) {
        (void)place, (void)sequence, (void)duration, (void)delay, (void)easing;
    }
    virtual void SetBonusVisible(bool visible) { (void)visible; }
    // Hides every banter bubble, the scoring bubble gracefully.
    virtual void DismissBanterBubbles() {}
    // Where the scoring bubble goes for the winner or the loser at a place:
    // a point in the bubble's parent; false when it cannot be placed.
    virtual bool TryGetBubbleTarget(bool isWinner, int place, Engine::Vector2& anchoredPosition) {
        (void)isWinner, (void)place, (void)anchoredPosition;
        return false;
    }
    // The view's exit state; the scoring hands fade out.
    virtual void ExitView(Sequence& sequence, float fadeDuration, float fadeDelay) {
        (void)sequence, (void)fadeDuration, (void)fadeDelay;
    }
    // Restores the table whatever state the presentation was in.
    virtual void CleanUp(bool cancelled) { (void)cancelled; }
};

}  // namespace Rummy::Results
