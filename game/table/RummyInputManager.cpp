#include "game/table/RummyInputManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelInput.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "player/emotes/TBXEmoteManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace Rummy::Table {

std::shared_ptr<Model::RummyModelInput> RummyInputManager::MakeInput(const KVTCard& card,
                                                                     const KVTCardStack* target,
                                                                     float dropX) const {
    if (table_ == nullptr) return nullptr;
    const KVTCardStack* from = card.myStack.Get();
    const std::optional<Model::RummyCard> modelCard = table_->GetModelCard(card);
    if (from == nullptr || !modelCard) return nullptr;
    const int person = table_->gameLogic() ? table_->gameLogic()->GetAppUserIndex() : 0;
    const Model::RummyCardList cards{*modelCard};
    const bool fromPile = from == table_->drawStack() ||
                          from == static_cast<const KVTCardStack*>(table_->discardStack());
    const bool fromHand = from == table_->handStack(person);
    if (fromPile && (target == nullptr || target == table_->handStack(person)))
        return std::make_shared<Model::RummyModelInput>(cards, from->stackIndex, person);
    if (!fromHand) return nullptr;
    if (target == nullptr || target == static_cast<const KVTCardStack*>(table_->discardStack()))
        return std::make_shared<Model::RummyModelInput>(cards, person,
                                                        RummyPlayfield::DISCARD_STACK_INDEX);
    // A meld: its places count from 1; 0 is before the first card and
    // count + 1 after the last.
    for (int m = 0; m < RummyPlayfield::MELD_STACK_COUNT; ++m) {
        const RummyMeldCardStack* meld = table_->meldStack(m);
        if (meld != target) continue;
        int position = meld->Count() + 1;
        if (!meld->IsEmpty() && dropX < meld->GetBottomCard()->GetTransform().Position().x)
            position = 0;
        return std::make_shared<Model::RummyModelInput>(cards, person, meld->stackIndex, position);
    }
    return nullptr;
}

bool RummyInputManager::SendMove(std::shared_ptr<Model::RummyModelInput> input) {
    Controller::RummyGameLogic* logic = table_ ? table_->gameLogic() : nullptr;
    if (logic == nullptr || !input) return false;
    return logic->HandleReceivedInput(std::move(input), logic->GetAppUserIndex());
}

void RummyInputManager::ReturnCard(KVTCard& card) {
    const KVTCardStack* stack = card.myStack.Get();
    if (stack == nullptr) return;
    card.CancelAllAnimations(false, false);
    const Engine::Vector3 from = card.GetTransform().LocalPosition();
    const Engine::Vector3 to = stack->GetPositionForCard(card);
    if ((to - from).SqrMagnitude() < 1e-10f) {
        card.DoInvalidMoveShake(false);
        return;
    }
    // The shake follows the slide, so it starts from the slot.
    Engine::Handle<KVTCard> handle(&card);
    KVT::UI::KVTPositionTweener::GetPooledTween(from, to, &card.GetObject(), false, returnDuration,
                                                0.0f, KVT::UI::KVTTweenerBase::TweenEasing::QuadOut,
                                                [handle] {
                                                    if (KVTCard* c = handle.Get())
                                                        c->DoInvalidMoveShake(false);
                                                })
        ->Start();
}

void RummyInputManager::AddValidCardsToCardGroup(Engine::Vector3, KVTTouchCardGroup& group,
                                                 KVTCard& touchedCard) {
    // One card at a time, and only one its stack lets go of (the person's
    // own hand, the piles' top cards).
    const KVTCardStack* stack = touchedCard.myStack.Get();
    if (stack && stack->CanRemove(touchedCard) && !touchedCard.IsMoving())
        group.cards.push_back(&touchedCard);
}

void RummyInputManager::Play(KVTTouchCardGroup& group, const KVTCardStack* target, float dropX) {
    if (group.cards.size() != 1 || group.cards.front() == nullptr) return;
    KVTCard& card = *group.cards.front();
    // A card of the hand dropped on the discard pile passes the discard
    // checks first (a warning that asks returns the card meanwhile).
    const bool discard = table_ &&
                         target == static_cast<const KVTCardStack*>(table_->discardStack()) &&
                         card.myStack.Get() == PersonHand();
    if (discard && IsWaitingForPlayPhaseInputAndControlledByAppUser() &&
        !CanDiscardThisCard({&card}, card, false)) {
        // A warning answered at once (warnings off) has discarded it already.
        if (card.myStack.Get() == PersonHand()) ReturnCard(card);
        return;
    }
    if (SendMove(MakeInput(card, target, dropX))) return;
    ReturnCard(card);
}

bool RummyInputManager::IsTouchAFlick(Engine::Vector2 final, Engine::Vector2 initial,
                                      double seconds, float cardHeight) {
    if (cardHeight <= 0.0f || seconds <= 0.0) return false;
    const float d = std::abs(final.y - initial.y);
    return d / cardHeight / static_cast<float>(seconds) >= FLICK_SPEED_THRESHOLD &&
           d <= FLICK_DISTANCE_THRESHOLD_PERCENT * cardHeight;
}

void RummyInputManager::OnCardsDragStarted(Engine::Vector3 worldPoint, KVTTouchCardGroup& group) {
    KVTTouchInputManager::OnCardsDragStarted(worldPoint, group);
    // Dragged cards pass over the UI drawn between the card layers.
    for (KVTCard* card : group.cards)
        if (card)
            card->OverrideOrderInLayer(RummyPlayfieldPositionerBase::DRAGGING_CARD_ORDER_IN_LAYER);
    ClearCardSwapIndicesAndDropPositions();
    if (!group.cards.empty() && group.cards.front()) {
        KVTCard& card = *group.cards.front();
        const Engine::Rect r = card.GetHitRect();
        dragStartedPosition_ = {r.XMin(), r.YMin()};
        if (const RummyHandCardStack* person = PersonHand(); person && card.myStack.Get() == person)
            isDraggingCardOutOfMeld_ = person->GetMeldIndexForCard(card) != -1;
        if (RummyHandCardStack* hand = ReorderHand(card)) {
            orderBeforeDrag_.assign(hand->cards().begin(), hand->cards().end());
            hand->TakeCardOutOfMeldForDrag(card);
            hand->GetManuallyReorderCardInHandValidPositions(card, validCardSwapIndices_,
                                                             cardDropPositions_);
        }
    }
    touchStartedTime_ = GetWorld().Clock().TimeSinceStart();
}

void RummyInputManager::OnTouchStarted(Engine::Vector3 worldPoint) {
    KVTTouchInputManager::OnTouchStarted(worldPoint);
    if (auto* emotes = TBX::Emotes::TBXEmoteManager::instance()) emotes->OnTouchStarted(worldPoint);
}

void RummyInputManager::OnTouchEnded(Engine::Vector3 worldPoint) {
    KVTTouchInputManager::OnTouchEnded(worldPoint);
    if (auto* emotes = TBX::Emotes::TBXEmoteManager::instance()) emotes->OnTouchEnded(worldPoint);
}

RummyHandCardStack* RummyInputManager::ReorderHand(const KVTCard& card) const {
    if (!table_) return nullptr;
    const int person = table_->gameLogic() ? table_->gameLogic()->GetAppUserIndex() : 0;
    RummyHandCardStack* hand = table_->handStack(person);
    if (!hand || card.myStack.Get() != hand || !hand->IsInManualSortMode()) return nullptr;
    return hand;
}

bool RummyInputManager::IsOverHand(const KVTCard& card, const RummyHandCardStack& hand) const {
    const Engine::Vector3 at = card.GetTransform().LocalPosition();
    const Engine::Vector2 size = table_->CardSize();
    const Engine::Rect fan = hand.GetFanRect();
    const Engine::Rect mine(at.x - size.x / 2, at.y - size.y / 2, size.x, size.y);
    return mine.XMax() > fan.XMin() && mine.XMin() < fan.XMax() && mine.YMax() > fan.YMin() &&
           mine.YMin() < fan.YMax();
}

void RummyInputManager::ClearCardSwapIndicesAndDropPositions() {
    isDraggingCardOutOfMeld_ = false;
    validCardSwapIndices_.clear();
    cardDropPositions_.clear();
    closestPositionIndexLastUpdate_ = -1;
    isHoldingCardOverHand_ = false;
    orderBeforeDrag_.clear();
}

int RummyInputManager::ClosestReorderTarget(const std::vector<float>& dropXs, float x,
                                            int closest) {
    if (dropXs.empty()) return -1;
    const int n = static_cast<int>(dropXs.size());
    if (closest < 0 || closest >= n) {
        int best = 0;
        for (int i = 1; i < n; ++i)
            if (std::abs(dropXs[i] - x) < std::abs(dropXs[best] - x)) best = i;
        return best;
    }
    // One step at a time, towards the card, only when strictly nearer.
    const int step = std::clamp(x > dropXs[closest] ? closest + 1 : closest - 1, 0, n - 1);
    return std::abs(dropXs[step] - x) < std::abs(dropXs[closest] - x) ? step : closest;
}

void RummyInputManager::OnCardsDragMoved(Engine::Vector3, KVTTouchCardGroup& group) {
    if (group.cards.size() != 1 || !group.cards.front() || validCardSwapIndices_.empty() ||
        validCardSwapIndices_.size() != cardDropPositions_.size())
        return;
    KVTCard& card = *group.cards.front();
    RummyHandCardStack* hand = ReorderHand(card);
    if (!hand) return;
    const bool over = IsOverHand(card, *hand);
    if (!over) {
        // Off the hand: it closes ranks in the order it had.
        if (isHoldingCardOverHand_) hand->RestoreOrder(orderBeforeDrag_, &card);
        isHoldingCardOverHand_ = false;
        closestPositionIndexLastUpdate_ = -1;
        return;
    }
    const float x = card.GetTransform().LocalPosition().x;
    const int closest = ClosestReorderTarget(
        cardDropPositions_, x, isHoldingCardOverHand_ ? closestPositionIndexLastUpdate_ : -1);
    isHoldingCardOverHand_ = true;
    if (closest < 0 || closest == closestPositionIndexLastUpdate_) return;
    closestPositionIndexLastUpdate_ = closest;
    hand->ApplyManualReorderingHandChange(card, validCardSwapIndices_[closest], true);
}

void RummyInputManager::OnCardsDragEnded(Engine::Vector3 worldPoint, KVTTouchCardGroup& group) {
    for (KVTCard* card : group.cards)
        if (card) card->OverrideOrderInLayer(KVTCard::DEFAULT_CARD_ORDER_IN_LAYER);
    // Where the card was let go, before the hand below closes ranks.
    const std::vector<KVTCardStack*> over = GetOverlappingCardStacksList();
    // A card let go over its own hand in manual sort mode takes its new place.
    if (group.cards.size() == 1 && group.cards.front() && isHoldingCardOverHand_) {
        KVTCard& card = *group.cards.front();
        RummyHandCardStack* hand = ReorderHand(card);
        const int target = closestPositionIndexLastUpdate_;
        if (hand && target >= 0 && IsOverHand(card, *hand)) {
            hand->ApplyManualReorderingHandChange(card, validCardSwapIndices_[target], false);
            ClearCardSwapIndicesAndDropPositions();
            return;
        }
    }
    if (!orderBeforeDrag_.empty() && group.cards.size() == 1 && group.cards.front())
        if (RummyHandCardStack* hand = ReorderHand(*group.cards.front()))
            hand->RestoreOrder(orderBeforeDrag_, group.cards.front());
    const bool outOfMeld = isDraggingCardOutOfMeld_;
    ClearCardSwapIndicesAndDropPositions();
    isDraggingCardOutOfMeld_ = outOfMeld;
    const KVTCardStack* target = over.empty() ? group.sourceStack() : over.front();
    // A quick stroke on the stock or the discard pile draws the card.
    if (table_ && !group.cards.empty() && group.cards.front()) {
        KVTCard& card = *group.cards.front();
        const KVTCardStack* from = card.myStack.Get();
        const bool fromPile = from == table_->drawStack() ||
                              from == static_cast<const KVTCardStack*>(table_->discardStack());
        const Engine::Rect r = card.GetHitRect();
        if (fromPile &&
            IsTouchAFlick({r.XMin(), r.YMin()}, dragStartedPosition_,
                          GetWorld().Clock().TimeSinceStart() - touchStartedTime_, r.height)) {
            const int person = table_->gameLogic() ? table_->gameLogic()->GetAppUserIndex() : 0;
            target = table_->handStack(person);
        }
    }
    Play(group, target, worldPoint.x);
    isDraggingCardOutOfMeld_ = false;
}

}  // namespace Rummy::Table
