#pragma once
// Touches on the Rummy table turned into model inputs: a drag or a tap of
// the stock's or the discard pile's top card draws it, a hand card dropped on
// the discard pile (or tapped) discards it, one dropped on a meld lays it off
// at the end it was dropped nearer. Every input goes to the controller; the
// model decides. A refused input shakes the card and slides it back to its
// slot. Cards in flight, cards of other seats' hands and touches while the
// controller takes none do nothing.
#include <memory>
#include <vector>

#include "game/base/KVTTouchInputManager.h"

namespace Rummy::Model {
class RummyModelInput;
}

namespace Rummy::Table {

class RummyHandCardStack;
class RummyPlayfield;

class RummyInputManager : public KVT::Common::KVTTouchInputManager {
public:
    using KVTCard = KVT::Common::KVTCard;
    using KVTCardStack = KVT::Common::KVTCardStack;
    using KVTTouchCardGroup = KVT::Common::KVTTouchCardGroup;

    void SetTable(RummyPlayfield* table) { table_ = table; }

    // The input a card moved from its stack onto the target means (the
    // target none for a tap), or none when it means nothing.
    std::shared_ptr<Model::RummyModelInput> MakeInput(const KVTCard& card,
                                                      const KVTCardStack* target,
                                                      float dropX) const;
    // Hands the person's input to the controller; true when accepted.
    bool SendMove(std::shared_ptr<Model::RummyModelInput> input);
    // Shakes the card and slides it back to its resting slot.
    void ReturnCard(KVTCard& card);

    void AddValidCardsToCardGroup(Engine::Vector3 worldPoint, KVTTouchCardGroup& group,
                                  KVTCard& touchedCard) override;
    void OnCardsDragStarted(Engine::Vector3 worldPoint, KVTTouchCardGroup& group) override;
    void OnCardsDragEnded(Engine::Vector3 worldPoint, KVTTouchCardGroup& group) override;
    // A short quick vertical stroke: at least FLICK_SPEED_THRESHOLD card
    // heights a second and no longer than FLICK_DISTANCE_THRESHOLD_PERCENT of
    // a card height.
    static bool IsTouchAFlick(Engine::Vector2 final, Engine::Vector2 initial, double seconds,
                              float cardHeight);

    static constexpr float FLICK_SPEED_THRESHOLD = 2.0f;
    static constexpr float FLICK_DISTANCE_THRESHOLD_PERCENT = 0.9f;
    void OnCardsTapped(Engine::Vector3 worldPoint, KVTTouchCardGroup& group) override;
    // While a card of the person's hand in manual sort mode is dragged over
    // the hand, the hand opens a gap where it would go; dropped there, it
    // stays (a view-side arrangement, no model input).
    void OnCardsDragMoved(Engine::Vector3 worldPoint, KVTTouchCardGroup& group) override;
    // The closest reorder target of the card's x, stepping at most one
    // target from `closest` (-1: the nearest of all).
    static int ClosestReorderTarget(const std::vector<float>& dropXs, float x, int closest);

    float returnDuration = 0.15f;

private:
    void Play(KVTTouchCardGroup& group, const KVTCardStack* target, float dropX);
    RummyHandCardStack* ReorderHand(const KVTCard& card) const;
    bool IsOverHand(const KVTCard& card, const RummyHandCardStack& hand) const;
    void ClearCardSwapIndicesAndDropPositions();

    std::vector<int> validCardSwapIndices_;
    std::vector<float> cardDropPositions_;
    int closestPositionIndexLastUpdate_ = -1;
    bool isHoldingCardOverHand_ = false;
    std::vector<KVTCard*> orderBeforeDrag_;

    RummyPlayfield* table_ = nullptr;
    Engine::Vector2 dragStartedPosition_;
    double touchStartedTime_ = 0.0;
};

}  // namespace Rummy::Table
