/*
 * Mirrors one meld of the table model as a row of view cards. The model meld is reached through
 * tableModel and stackIndex, and the playfield translates view cards into model cards, so the
 * stack must be bound and have its playfield before a card can be added. A new card goes in at its
 * model position and is turned face up, while the meld's other cards are tweened to the slots that
 * GetPositionForCardIndex computes. The same model meld tells the layout whether the meld can
 * still grow at either end.
 */
#include "game/table/RummyMeldCardStack.h"

#include <algorithm>

#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyModelTableMelds.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace Rummy::Table {

namespace {

// The rank of the run's first card (1 for a run from the low ace) and of its
// last card (14 for a run to the high ace), from its natural cards.
void RunEnds(const Model::RummyCardList& cards, int& first, int& last) {
    // Both ends stay 0 for an empty list and for one that holds nothing but jokers.
    first = 0;
    last = 0;
    const int n = static_cast<int>(cards.size());
    for (int i = 0; i < n; ++i) {
        if (cards[static_cast<std::size_t>(i)].IsJoker()) continue;
        int rank = cards[static_cast<std::size_t>(i)].rank;
        // An ace after other cards is the high ace.
        if (rank == Model::RummyCard::RANK_ACE_LOW && i > 0) rank = Model::RummyCard::RANK_ACE_HIGH;
        // One natural card fixes the whole run, because ranks rise by one per place: for joker, 7,
        // 8 the 7 is found at i = 1, so first = 7 - 1 = 6 and last = 6 + 3 - 1 = 8.
        first = rank - i;
        last = first + n - 1;
        return;
    }
}

}  // namespace

const Model::RummyModelStackMeld* RummyMeldCardStack::meldModel() const {
    return tableModel ? tableModel->GetMeld(stackIndex) : nullptr;
}

bool RummyMeldCardStack::IsCompletedSetWithoutJokers() const {
    const Model::RummyModelStackMeld* meld = meldModel();
    if (meld == nullptr || meld->allCards.size() != 4) return false;
    for (const Model::RummyCard& c : meld->allCards)
        if (c.IsJoker()) return false;
    return Model::RummyUtil::IsMeldSet(meld->allCards);
}

int RummyMeldCardStack::GetDesiredCardCountForSpacing(bool& before, bool& after) const {
    before = false;
    after = false;
    const Model::RummyModelStackMeld* meld = meldModel();
    if (meld == nullptr || meld->allCards.empty()) return 0;
    const int count = static_cast<int>(meld->allCards.size());
    if (Model::RummyUtil::IsMeldSet(meld->allCards)) {
        // A set takes new cards only behind its last one, and only until it has four.
        after = count < 4;
        return count;
    }
    int first = 0, last = 0;
    RunEnds(meld->allCards, first, last);
    // A run can grow down to the low ace and up to the high ace: 5, 6, 7 keeps room on both sides,
    // ace, 2, 3 only after, and queen, king, ace only before.
    before = first != Model::RummyCard::RANK_ACE_LOW;
    after = last != Model::RummyCard::RANK_ACE_HIGH;
    return count;
}

bool RummyMeldCardStack::AddAlways(KVTCard* card, bool /*handleVisibility*/) {
    // A card that is already held is refused, so a repeated add cannot put it in twice.
    if (card == nullptr || GetCardIndex(*card) >= 0) return false;
    const Model::RummyModelStackMeld* meld = meldModel();
    if (meld == nullptr || playfield == nullptr) return false;
    const std::optional<Model::RummyCard> modelCard = playfield->GetModelCard(*card);
    if (!modelCard) return false;
    const auto& order = meld->allCards;
    const auto at = std::find(order.begin(), order.end(), *modelCard);
    // The model meld must hold the card first; a card added ahead of the model's change is
    // refused.
    if (at == order.end()) return false;
    // Before the first held card that comes later in the model's order.
    const auto modelIndex = at - order.begin();
    // The end is the place when no held card comes later. With model 5, 6, 7, 8 and 5, 8 held,
    // adding the 6 (model index 1) passes the 5 at 0 and stops at the 8 (index 3), so insertAt =
    // 1.
    int insertAt = Count();
    for (int i = 0; i < Count(); ++i) {
        const std::optional<Model::RummyCard> held = playfield->GetModelCard(*Item(i));
        // A held card the model meld does not contain counts as lying past its end, so the new
        // card goes before it.
        const auto heldAt = held ? std::find(order.begin(), order.end(), *held) : order.end();
        if (heldAt - order.begin() > modelIndex) {
            insertAt = i;
            break;
        }
    }
    InsertCardAt(*card, insertAt);
    HandleCardAdded(*card, true);
    return true;
}

void RummyMeldCardStack::HandleCardAdded(KVTCard& card) {
    card.FlipToSide(KVTCard::Side::Front, false);
    // The added card is passed as the ignored one, so only its neighbours slide here to make room.
    AnimateHandScrunching(true, &card, nullptr);
    if (playfield == nullptr) return;
    if (Controller::RummyGameLogic* logic = playfield->gameLogic()) {
        logic->UpdateTableCardStartingSizes();
    } else {
        playfield->UpdateTableCardStartingSizes();
    }
}

void RummyMeldCardStack::AnimateHandScrunching(bool animated, const KVTCard* ignoredCard,
                                               std::function<void()> onComplete) {
    if (IsEmpty()) return;
    const Controller::RummyGameLogic* logic = playfield ? playfield->gameLogic() : nullptr;
    // Without a game logic the default timing set supplies the time, so the cards can still slide.
    const float scrunchTime = logic ? logic->gameplayTimingParameters.handScrunchTime
                                    : Controller::RummyGameplayTimingParameters{}.handScrunchTime;
    AnimateHandScrunching(Count() - 1, scrunchTime, ignoredCard, animated, std::move(onComplete));
}

void RummyMeldCardStack::AnimateHandScrunching(int lastIndex, float scrunchTime,
                                               const KVTCard* ignoredCard, bool animated,
                                               std::function<void()> onComplete) {
    const float duration = animated ? scrunchTime : 0.0f;
    // Clamping keeps a lastIndex beyond the meld from reaching past its last card.
    const int last = std::min(lastIndex, Count() - 1);
    for (int i = 0; i <= last; ++i) {
        KVTCard* card = Item(i);
        if (card == nullptr || card == ignoredCard || card->IsMoving()) continue;
        const Engine::Vector3 from = card->GetTransform().LocalPosition();
        const Engine::Vector3 to = GetPositionForCardIndex(i);
        // The threshold is on the squared distance, so cards within 0.00001 units stay put. Such a
        // card starts no slide, and if none has to slide onComplete is not called.
        if ((to - from).SqrMagnitude() >= 1e-10f) {
            KVT::UI::KVTPositionTweener::GetPooledTween(
                from, to, &card->GetObject(), false, duration, 0.0f,
                KVT::UI::KVTTweenerBase::TweenEasing::IOSEaseInOut,
                [onComplete] {
                    if (onComplete) onComplete();
                })
                ->Start();
        }
        const Engine::Quaternion current = card->GetTransform().LocalRotation();
        const Engine::Quaternion rotation = GetRotationForCardIndex(i);
        // The dot product of two unit quaternions nears 1 as they coincide, so a card that is
        // already turned starts no tween. The turn has no completion of its own.
        if (Engine::Quaternion::Dot(current, rotation) <= 0.999999f) {
            auto turn = KVT::UI::KVTRotationTweener::GetPooledTween(
                // Euler angles in degrees, each already in 0 to 360.
                current.ToEuler(), rotation.ToEuler(), &card->GetObject(), false, duration, 0.0f,
                KVT::UI::KVTTweenerBase::TweenEasing::IOSEaseInOut);
            // Euler angles can lie far apart for nearly equal orientations: 350 and 10 degrees
            // differ by 340 as numbers but by 20 as a turn. The quaternions are therefore handed
            // over before the start.
            turn->fromQuaternion = current;
            turn->toQuaternion = rotation;
            turn->SetQuaternionInterpolationEnabled(true);
            turn->Start();
        }
    }
}

Engine::Vector3 RummyMeldCardStack::GetPositionForCardIndex(int index) const {
    const Engine::Vector3 p = GetTransform().LocalPosition();
    if (index < 0) return p;
    const RummyPlayfieldPositionerBase* positioner =
        playfield ? playfield->RummyPositioner() : nullptr;
    // Without a positioner the spacing is 0 and the cards differ only in depth.
    const float space =
        positioner ? positioner->GetSpacePerCard(*this, positioner->cardRect.width *
                                                            positioner->layoutValues.tableCardScale)
                   : 0.0f;
    const float i = static_cast<float>(index);
    // Each card lies 0.1 nearer than the one before, so overlapping cards keep their order. With
    // the stack at x = 2 and a space of 0.5, index 3 lies at x = 3.5 and 0.3 in front of the
    // stack.
    return {p.x + space * i, p.y, p.z - 0.1f * i};
}

}  // namespace Rummy::Table
