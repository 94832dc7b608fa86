#pragma once
// The deal of a round: every card already belongs to its hand; the cards
// fly one at a time, round by round and seat by seat (seat 0 first), from
// the bottom of the stock to their slots, turning from face down to their
// seat's orientation and growing or shrinking to their hand's size. The
// completion comes with the last card to land, or at once with no card.
#include <functional>
#include <span>

#include "engine/math/Vector3.h"
#include "game/controller/table/RummyIAnimationStacksDeal.h"

namespace KVT::Common {
class KVTCard;
class KVTCardStack;
}  // namespace KVT::Common

namespace Rummy::Table {

class RummyPlayfield;

class RummyAnimationStacksDeal : public Controller::RummyIAnimationStacksDeal {
public:
    using KVTCard = KVT::Common::KVTCard;
    using KVTCardStack = KVT::Common::KVTCardStack;

    // Per stock card: the stock's share of the starting delay.
    static constexpr float TIME_BETWEEN_DRAW_CARDS = 0.005f;
    // Between two dealt hand cards.
    static constexpr float TIME_BETWEEN_HAND_CARDS = 0.02f;
    static constexpr float DEFAULT_CARD_TRAVEL_TIME = 0.2f;

    explicit RummyAnimationStacksDeal(RummyPlayfield& table) : table_(table) {}
    void Animate(int dealerIndex, std::function<void()> onComplete) override;

    // The stock's slot for its bottom card; the dealer has no effect.
    Engine::Vector3 GetDealFromPosition(int dealerIndex) const;
    // In a leagues game against the month's special opponent (not a
    // rematch) that opens with the versus intro, the opponent's own emote
    // plays from its seat; answers the seconds the cards wait for it (0 when
    // nothing plays).
    float PlaySpecialOpponentEmoteForNonRematchGame() const;
    // Card i of every stack in turn, TIME_BETWEEN_HAND_CARDS apart; the
    // completion goes with the last card. False when no card was dealt.
    bool AnimateHandStacksByCard(std::span<KVTCardStack* const> stackViews, Engine::Vector3 fromPos,
                                 float startingDelay, float delayBetweenCards,
                                 float animationDurationPerCard,
                                 std::function<void()> onAnimationCompleted);
    void AnimateCardIntoCurrentPosition(KVTCard& card, Engine::Vector3 from, float duration,
                                        float startDelay, std::function<void()> onComplete);
    // A stack's cards in order from one point, delayBetweenCards apart.
    void AnimateStackInOrder(KVTCardStack& stackView, Engine::Vector3 fromPos, float startingDelay,
                             float delayBetweenCards, float animationDurationPerCard);

private:
    RummyPlayfield& table_;
};

}  // namespace Rummy::Table
