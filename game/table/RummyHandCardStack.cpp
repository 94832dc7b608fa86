/*
 * Orders and lays out the cards of one seat's hand, and keeps the person's own order in step with
 * the model. viewOrder_ remembers a dragged arrangement and viewDeadwood_ the cards shown outside
 * their melds; neither changes the model, and ApplyModelOrder and UpdateHandOrder bring the two
 * sides together. Slots are worked out afresh from the card order, the melds and the raise
 * records, so these must be up to date before a slide is built. AnimateHandScrunching and
 * GetCardRaiseAnimation then build the tweens that take cards to their slots.
 */
#include "game/table/RummyHandCardStack.h"

#include <algorithm>
#include <cmath>

#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTTouchCardGroup.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/players/RummyScore.h"
#include "game/controller/table/RummyMeldChangeAnimations.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace Rummy::Table {

using Engine::Quaternion;
using Engine::Vector3;

// Returns -1 for a card that counts as deadwood on the table: one without a model card, one in no
// meld, or one the drag has taken out of its meld. Spread, height and meld bars all ask here, so
// they agree during a drag.
int RummyHandCardStack::GetMeldIndexForCard(const KVTCard& card) const {
    if (handModel_ == nullptr || playfield == nullptr) return -1;
    const std::optional<Model::RummyCard> modelCard = playfield->GetModelCard(card);
    if (modelCard && IsShownAsDeadwoodForDrag(*modelCard)) return -1;
    return modelCard ? handModel_->GetMeldIndexForCard(*modelCard) : -1;
}

// Asks the model's melds alone, so a card shown as deadwood for a drag still counts as melded
// here, unlike in GetMeldIndexForCard.
bool RummyHandCardStack::DoMeldsContainCard(const Model::RummyCard& modelCard) const {
    if (handModel_ == nullptr || !handModel_->melds()) return false;
    for (const Model::RummyCardList& meld : *handModel_->melds())
        if (std::find(meld.begin(), meld.end(), modelCard) != meld.end()) return true;
    return false;
}

bool RummyHandCardStack::IsShownAsDeadwoodForDrag(const Model::RummyCard& card) const {
    return std::find(viewDeadwood_.begin(), viewDeadwood_.end(), card) != viewDeadwood_.end();
}

// Changes the view only; the model keeps the meld. Taking the 7 out of a 4-5-6-7 run leaves a
// valid run, so only the 7 becomes deadwood. Taking the 5 leaves 4-6-7, which is no meld, so the
// whole meld is shown as deadwood.
void RummyHandCardStack::TakeCardOutOfMeldForDrag(const KVTCard& card) {
    if (!IsInManualSortMode() || !handModel_->melds() || playfield == nullptr) return;
    const std::optional<Model::RummyCard> modelCard = playfield->GetModelCard(card);
    if (!modelCard) return;
    for (const Model::RummyCardList& meld : *handModel_->melds()) {
        if (std::find(meld.begin(), meld.end(), *modelCard) == meld.end()) continue;
        Model::RummyCardList rest;
        // Cards an earlier drag already took out are left out too, so the test is made on what is
        // still shown as the meld.
        for (const auto& c : meld)
            if (!(c == *modelCard) && !IsShownAsDeadwoodForDrag(c)) rest.push_back(c);
        if (Model::RummyUtil::IsMeldRun(rest) || Model::RummyUtil::IsMeldSet(rest)) {
            viewDeadwood_.push_back(*modelCard);
        } else {
            // Cards already listed may be added again; the list is only searched and cleared, so
            // repeats change nothing.
            viewDeadwood_.insert(viewDeadwood_.end(), meld.begin(), meld.end());
        }
        UpdateMeldBars(true);
        return;
    }
}

void RummyHandCardStack::ClearCardList() {
    while (!IsEmpty()) RemoveAlways(GetTopCard(), false);
    // Both lists name cards of the hand just emptied and would otherwise disturb the order and
    // melds of the next one.
    viewOrder_.clear();
    viewDeadwood_.clear();
}

// Returns 0 when the hand may not be sorted, -1 when it was sorted without counting, and otherwise
// the number of slots that now hold another card. Turning A B C into B A C counts 2; moving A to
// the end counts 3.
int RummyHandCardStack::SortHand(bool sortOnlyMelds, bool sortBotHands,
                                 bool countNumCardsChangedPlaces, bool ignoreMeldedCards) {
    if (!IsHumanPlayer() && !sortBotHands) return 0;
    // A sort replaces the person's dragged arrangement.
    viewOrder_.clear();
    viewDeadwood_.clear();
    RummyHandSortOptions options;
    options.sortOnlyMelds = sortOnlyMelds;
    options.ignoreMeldedCards = ignoreMeldedCards;
    options.meldsToLeft = ShouldSortMeldsToLeft();
    if (playfield && playfield->gameLogic())
        options.bySuit = playfield->gameLogic()->userSettings().isSortingBySuit;
    sortScratch_.clear();
    for (int i = 0; i < Count(); ++i) {
        KVTCard* card = Item(i);
        const std::optional<Model::RummyCard> modelCard =
            playfield ? playfield->GetModelCard(*card) : std::nullopt;
        // The current index is part of the key, so cards that are otherwise equal keep their
        // present order. A card without a model card gets zeros for the other parts.
        const RummyHandSortKey key = modelCard
                                         ? MakeRummyHandSortKey(*modelCard, i, handModel_, options)
                                         : RummyHandSortKey{0, 0, 0, 0, i};
        sortScratch_.emplace_back(key, card);
    }
    std::stable_sort(sortScratch_.begin(), sortScratch_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<KVTCard*> order;
    order.reserve(sortScratch_.size());
    int moved = 0;
    for (std::size_t i = 0; i < sortScratch_.size(); ++i) {
        order.push_back(sortScratch_[i].second);
        // Item still gives the old order here, so the count must be finished before ReorderCards
        // runs.
        if (sortScratch_[i].second != Item(static_cast<int>(i))) ++moved;
    }
    ReorderCards(order);
    return countNumCardsChangedPlaces ? moved : -1;
}

bool RummyHandCardStack::AddAlways(KVTCard* card, bool handleCardVisibility) {
    // A card already in the hand is refused, so it cannot take two slots.
    if (card == nullptr || GetCardIndex(*card) >= 0) return false;
    InsertCardAt(*card, GetIndexForCard(*card));
    HandleCardAdded(*card, true);
    if (handleCardVisibility) SetMaxCardsVisible();
    return true;
}

// Finds the slot for a card about to join. A card already held gives its own index, a hand in
// manual order takes it at the end, and a sorted hand takes it before the first card with a
// greater key. With keys 2, 5, 5, 9 a new 5 gets index 3.
int RummyHandCardStack::GetIndexForCard(const KVTCard& card) const {
    if (const int at = GetCardIndex(card); at >= 0) return at;
    const int end = Count();
    // Sorting a new card into a manual order could split what the person arranged, so it goes
    // last.
    if (handModel_ && handModel_->sortingOverrideEnabled()) return end;
    if (currentPlayer == nullptr || handModel_ == nullptr || playfield == nullptr) return end;
    const std::optional<Model::RummyCard> modelCard = playfield->GetModelCard(card);
    if (!modelCard) return end;
    RummyHandSortOptions options;
    options.meldsToLeft = ShouldSortMeldsToLeft();
    if (const Controller::RummyGameLogic* logic = playfield->gameLogic())
        options.bySuit = logic->userSettings().isSortingBySuit;
    // The earlier index plays no part: a card equal in sort order to the new
    // one stays before it.
    const auto withoutIndex = [](RummyHandSortKey key) {
        // The fifth part of the key is the index; set to 0 on both sides, it cannot decide the
        // comparison.
        std::get<4>(key) = 0;
        return key;
    };
    const RummyHandSortKey key =
        withoutIndex(MakeRummyHandSortKey(*modelCard, 0, handModel_, options));
    for (int i = 0; i < end; ++i) {
        const std::optional<Model::RummyCard> other = playfield->GetModelCard(*Item(i));
        // Cards on the table without a model card are passed over and do not mark a place to
        // insert.
        if (other && withoutIndex(MakeRummyHandSortKey(*other, 0, handModel_, options)) > key)
            return i;
    }
    return end;
}

void RummyHandCardStack::HandleHandednessChanged() {
    if (!IsHumanPlayer() || IsEmpty() || playfield == nullptr) return;
    // An order the person made (a manual hand without automatic melds, or
    // cards moved around since the last sort) stays as it is.
    const Controller::RummyGameLogic* logic = playfield->gameLogic();
    const Controller::RummyGameLogicState* state = logic ? logic->logicState() : nullptr;
    if (IsInManualSortMode() && (!handModel_->automaticallyMakeMeldsEnabled() ||
                                 (state && state->hasMovedAroundCardsPostSortThisRound)))
        return;
    // Counting is asked for because without it the result is -1, and this test would then stop
    // after every sort. When no card moved there is nothing to animate or tell the model.
    if (SortHand(false, false, true, false) <= 0) return;
    // The model's manual order follows the new one.
    if (IsInManualSortMode()) UpdateHandOrder(false, false, true);
    AnimateHandScrunching(true, nullptr, nullptr);
    UpdateMeldBars(true);
}

// Puts the table's cards in the model's order, with the person's dragged arrangement laid over it.
// Cards the model lists but this hand does not hold on the table are left out.
void RummyHandCardStack::ApplyModelOrder() {
    const Model::RummyCardList* ordered = handModel_ ? handModel_->TryGetOrderedHand() : nullptr;
    if (ordered == nullptr || playfield == nullptr) return;
    std::vector<KVTCard*> order;
    for (const Model::RummyCard& c : *ordered) {
        KVTCard* card = playfield->GetCardObject(c);
        if (card && GetCardIndex(*card) >= 0) order.push_back(card);
    }
    // The person's dragged arrangement: the cards it holds keep their order
    // in the places such cards take; newer cards stay where the model put them.
    if (!viewOrder_.empty()) {
        std::vector<KVTCard*> arranged;
        for (const Model::RummyCard& c : viewOrder_) {
            KVTCard* card = playfield->GetCardObject(c);
            if (card && std::find(order.begin(), order.end(), card) != order.end())
                arranged.push_back(card);
        }
        std::size_t next = 0;
        // With the model order A B C D and a remembered arrangement D B, the slots of B and D are
        // filled with D and then B, giving A D C B. Only cards found in the order enter the
        // arrangement, so there is a slot for each of them.
        for (KVTCard*& slot : order) {
            if (std::find(arranged.begin(), arranged.end(), slot) != arranged.end())
                slot = arranged[next++];
        }
    }
    ReorderCards(order);
}

// A true result also means that handModel_ is set; callers use it without a further check.
bool RummyHandCardStack::IsInManualSortMode() const {
    return IsHumanPlayer() && handModel_ && handModel_->sortingOverrideEnabled();
}

// Gives the centre of a slot, also for slots past either end, by stepping on in whole card widths.
// With 5 cards, index 6 lies two widths right of the last card and index -1 one width left of the
// first.
float RummyHandCardStack::SlotX(int index) const {
    const int n = Count();
    if (n == 0) {
        KVT::Common::KVTLogger::LogError("No cards available to extrapolate position data from.");
        return 0.0f;
    }
    const float width = playfield ? playfield->CardSize().x : 0.0f;
    if (index < 0) return GetPositionForCardIndex(0).x - width * static_cast<float>(-index);
    if (index >= n)
        return GetPositionForCardIndex(n - 1).x + width * static_cast<float>(index - n + 1);
    return GetPositionForCardIndex(index).x;
}

// Fills two lists that belong together by position: the index a dragged card may take and the x at
// which it would be dropped there. Both stay empty outside manual mode.
void RummyHandCardStack::GetManuallyReorderCardInHandValidPositions(
    const KVTCard& card, std::vector<int>& validCardSwapIndices,
    std::vector<float>& cardDropPositions) const {
    validCardSwapIndices.clear();
    cardDropPositions.clear();
    if (!IsInManualSortMode()) return;
    const int n = Count();
    const int at = GetCardIndex(card);
    // A card of this hand can take any of the n present places; a card from elsewhere can also go
    // after the last one, which makes n + 1 choices.
    const int last = at >= 0 ? n - 1 : n;
    for (int i = 0; i <= last; ++i) {
        validCardSwapIndices.push_back(i);
        if (at >= 0 && i != at) {
            // The drop point lies midway between the target slot and the one beyond it, seen from
            // the card. For a card at 1, target 3 uses slots 3 and 4, and target 0 uses slot 0 and
            // the place one width to its left.
            const int neighbour = at < i ? i + 1 : i - 1;
            cardDropPositions.push_back((SlotX(i) + SlotX(neighbour)) / 2.0f);
        } else {
            cardDropPositions.push_back(SlotX(i));
        }
    }
    // The indices are already ascending, so sorting the positions pairs them from left to right.
    std::sort(cardDropPositions.begin(), cardDropPositions.end());
}

// Moves a card to the wanted index, either as a preview during a drag or for good. A preview
// changes only the order on the table; a committed move also updates viewOrder_, may mark the hand
// as rearranged for this round, and offers the new order to the model.
void RummyHandCardStack::ApplyManualReorderingHandChange(KVTCard& card, int closestCardIndex,
                                                         bool isPreviewingChange,
                                                         std::function<void()> onComplete) {
    if (!IsInManualSortMode()) return;
    const int at = GetCardIndex(card);
    if (at < 0) {
        // A card from elsewhere held over the hand: the hand makes room for
        // it at the index for the moment (never at 0, where it only
        // re-spreads); the model's order stays as it is.
        if (isPreviewingChange && closestCardIndex >= 1 && closestCardIndex <= Count()) {
            WithCardPassingAt(card, closestCardIndex,
                              [&] { AnimateHandScrunching(true, &card, std::move(onComplete)); });
            return;
        }
        if (!isPreviewingChange) UpdateHandOrder(false, false);
        AnimateHandScrunching(true, isPreviewingChange ? &card : nullptr, std::move(onComplete));
        return;
    }
    std::vector<KVTCard*> order(cards().begin(), cards().end());
    // The index is held within the hand, so a drop far beyond either end means the first or last
    // place.
    const int to = std::clamp(closestCardIndex, 0, static_cast<int>(order.size()) - 1);
    // The card is taken out before it is put in, so the index is its place in the finished order:
    // moving B from 1 to 3 in A B C D E gives A C D B E.
    order.erase(order.begin() + at);
    order.insert(order.begin() + to, &card);
    ReorderCards(order);
    if (!isPreviewingChange && playfield) {
        viewOrder_.clear();
        for (KVTCard* c : order)
            if (auto m = playfield->GetModelCard(*c)) viewOrder_.push_back(*m);
        // A committed move to a place other than the card's place in the
        // model's order counts as rearranging the hand this round.
        const Model::RummyCardList* ordered = handModel_->TryGetOrderedHand();
        const std::optional<Model::RummyCard> moved = playfield->GetModelCard(card);
        Controller::RummyGameLogic* logic = playfield->gameLogic();
        if (ordered && moved && logic) {
            const auto it = std::find(ordered->begin(), ordered->end(), *moved);
            const int modelIndex =
                it == ordered->end() ? -1 : static_cast<int>(it - ordered->begin());
            // A card missing from the model's order has index -1 here and so counts as moved.
            if (modelIndex != to)
                if (Controller::RummyGameLogicState* state = logic->logicState())
                    state->hasMovedAroundCardsPostSortThisRound = true;
        }
        // The model's manual order follows, and with it the hand's melds.
        UpdateHandOrder(false, false, true);
    }
    // In a preview the dragged card gets no slide, which would pull it away from the finger; after
    // a drop it slides into its slot like the rest.
    AnimateHandScrunching(true, isPreviewingChange ? &card : nullptr, std::move(onComplete));
}

void RummyHandCardStack::PreviewRemovingCardFromCards(KVTCard& card) {
    const int at = GetCardIndex(card);
    if (at < 0) return;
    // The order is kept because AddAlways picks a slot by its own rules: the end in manual mode,
    // the sorted place otherwise.
    const std::vector<KVTCard*> order(cards().begin(), cards().end());
    // The slots are those of the hand without the card, for the moment.
    RemoveAlways(&card, false);
    // The slides take their targets now, while the card is out, and keep them after it is put
    // back, so the remaining cards close the gap.
    AnimateHandScrunching(true, nullptr, nullptr);
    AddAlways(&card, false);
    ReorderCards(order);
}

void RummyHandCardStack::RestoreOrder(const std::vector<KVTCard*>& order, const KVTCard* held) {
    // A saved order of another length comes from a hand that has since gained or lost a card, so
    // it is ignored.
    if (order.size() != static_cast<std::size_t>(Count())) return;
    ReorderCards(order);
    AnimateHandScrunching(true, held, nullptr);
}

// The box spans the slots with a full-size card at each; the smaller scale of melded cards and the
// tilt of the fan are not counted. An empty hand gives one card's area around the stack's own
// position.
Engine::Rect RummyHandCardStack::GetFanRect() const {
    const Engine::Vector2 size = playfield ? playfield->CardSize() : Engine::Vector2{};
    if (Count() == 0) {
        const Vector3 at = GetTransform().LocalPosition();
        return Engine::Rect(at.x - size.x / 2, at.y - size.y / 2, size.x, size.y);
    }
    // The start values lie far outside the table, so the first card replaces all four.
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (int i = 0; i < Count(); ++i) {
        const Vector3 p = GetPositionForCardIndex(i);
        x0 = std::min(x0, p.x - size.x / 2);
        x1 = std::max(x1, p.x + size.x / 2);
        y0 = std::min(y0, p.y - size.y / 2);
        y1 = std::max(y1, p.y + size.y / 2);
    }
    return Engine::Rect::MinMax(x0, y0, x1, y1);
}

Engine::Rect RummyHandCardStack::GetFanWorldRect() const {
    const KVTCard* first = Item(0);
    const Engine::Object* space = first ? first->GetObject().Parent() : nullptr;
    if (space == nullptr) return {};
    // The cards' resting slots, not where they are now: a card dragged away
    // or flying in does not move the hand's area.
    const Engine::Rect fan = GetFanRect();
    const Engine::Matrix4x4& toWorld = space->GetTransform().LocalToWorld();
    // Two opposite corners are enough as long as the parent is not turned at an odd angle; taking
    // the minimum and maximum keeps the box in order when the parent flips an axis.
    const Vector3 a = toWorld.MultiplyPoint({fan.XMin(), fan.YMin(), 0.0f});
    const Vector3 b = toWorld.MultiplyPoint({fan.XMax(), fan.YMax(), 0.0f});
    return Engine::Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                std::max(a.y, b.y));
}

void RummyHandCardStack::UpdateHandOrder(bool preventUpdatingHandModel, bool preventVisualUpdates) {
    UpdateHandOrder(preventUpdatingHandModel, preventVisualUpdates, false);
}

// Brings the table's order and the model's together in a manual hand. With offerShownOrder the
// model is asked to take the order on the table; without it, or when the model hand may not be
// written now, the table follows the model. preventVisualUpdates leaves out the animations but not
// the reordering.
void RummyHandCardStack::UpdateHandOrder(bool preventUpdatingHandModel, bool preventVisualUpdates,
                                         bool offerShownOrder) {
    // A change of the hand brings its melds back as the model has them.
    if (!preventUpdatingHandModel) viewDeadwood_.clear();
    if (handModel_ == nullptr || !handModel_->sortingOverrideEnabled()) return;
    const Model::RummyCardList* ordered = handModel_->TryGetOrderedHand();
    // A copy is taken because the update below can change the list behind the pointer, and the
    // meld animations need the order from before.
    const std::optional<Model::RummyCardList> previous =
        ordered ? std::optional<Model::RummyCardList>(*ordered) : std::nullopt;
    // Null here means that the table follows the model, whether because no offer was made or
    // because one is not allowed at present.
    Model::RummyModelStackHand* writable =
        offerShownOrder && !preventUpdatingHandModel ? ModelHandTakingTheShownOrder() : nullptr;
    const Model::RummyCardList shown = writable ? GetAllRummyCards() : Model::RummyCardList();
    if (writable && ordered &&
        std::equal(shown.begin(), shown.end(), ordered->begin(), ordered->end())) {
        // The model has this order already (and the melds it found in it).
    } else if (writable == nullptr) {
        // The view follows the model's manual order.
        ApplyModelOrder();
    } else if (writable->UpdateOrderOfCardsInHand(shown)) {
        // The model's order (and the melds it finds in it) is the one shown.
        RememberViewOrder();
    } else {
        // Refused: the model started its order afresh from its own cards,
        // and the hand shows that order at once.
        viewOrder_.clear();
        ApplyModelOrder();
        if (!preventVisualUpdates) AnimateHandScrunching(false, nullptr, nullptr);
    }
    if (preventVisualUpdates) return;
    // Cards whose meld changed with the new order grow or shrink, and the
    // meld bars follow.
    Controller::RummyGameLogic* logic = playfield ? playfield->gameLogic() : nullptr;
    if (logic && logic->meldChangeAnimationsHandler)
        logic->meldChangeAnimationsHandler->HandleNewCard(handModel_, std::nullopt, false,
                                                          previous ? &*previous : nullptr);
}

// Gives the writable model hand only when the order on the table may be handed to it. Null sends
// UpdateHandOrder down its other path, where the table takes the model's order.
Model::RummyModelStackHand* RummyHandCardStack::ModelHandTakingTheShownOrder() const {
    if (!IsInManualSortMode() || playfield == nullptr) return nullptr;
    const Controller::RummyGameLogic* logic = playfield->gameLogic();
    // Never while a deal or an undo rebuilds the hand: a deal replayed on
    // resume must come to the state it was saved in.
    if (logic == nullptr || logic->IsHoldingHumanHandModelOrder() || logic->isUndoRunning ||
        logic->gameState() == KVT::Common::KVTGameLogic::State::Dealing)
        return nullptr;
    // Only while the table shows exactly the model hand's cards: between a
    // model move and the table's reload of it the two differ, and the
    // person's order must not be thrown away for that.
    const Model::RummyCardList& held = handModel_->allCards;
    // Equal counts, together with each shown card being found in the model hand, stand for the
    // same set of cards. With 11 in the model and 10 on the table the offer is dropped at once.
    if (static_cast<std::size_t>(Count()) != held.size()) return nullptr;
    for (int i = 0; i < Count(); ++i) {
        const std::optional<Model::RummyCard> card = playfield->GetModelCard(*Item(i));
        if (!card || !held.Contains(*card)) return nullptr;
    }
    return MutableHandModel();
}

// Cards without a model card are left out, so the list can be shorter than Count().
Model::RummyCardList RummyHandCardStack::GetAllRummyCards() const {
    Model::RummyCardList out;
    if (playfield == nullptr) return out;
    out.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        if (auto card = playfield->GetModelCard(*Item(i))) out.push_back(*card);
    return out;
}

void RummyHandCardStack::ReplaceCards(const std::vector<KVT::Card::KVTICard*>& cards) {
    std::vector<KVTCard*> order;
    order.reserve(cards.size());
    for (KVT::Card::KVTICard* c : cards)
        if (auto* card = dynamic_cast<KVTCard*>(c)) order.push_back(card);
    // If the new order is refused, the dragged arrangement still describes the hand and is kept;
    // once it is taken, the old arrangement would only undo it.
    if (!ReorderCards(order)) return;
    viewOrder_.clear();
    viewDeadwood_.clear();
}

// --- Scrunching ----------------------------------------------------------------------

float RummyHandCardStack::HandScrunchTime() const {
    const Controller::RummyGameLogic* logic = playfield ? playfield->gameLogic() : nullptr;
    // Without a game logic the slide takes 0.25 seconds.
    return logic ? logic->gameplayTimingParameters.handScrunchTime : 0.25f;
}

void RummyHandCardStack::StopRaiseLowerTweens() {
    // Taken first: removing a tween runs its clean-up, which edits the list.
    const std::vector<KVT::UI::KVTTweenerPtr> running = std::move(cardRaiseLowerTweens_);
    cardRaiseLowerTweens_.clear();
    for (const auto& tween : running)
        if (tween && !tween->tweenCompleted()) tween->Remove(false, false);
}

// Forgets flights that are over and flights whose card is no longer in this hand. It does not stop
// them, so a card that has moved on elsewhere goes on flying.
void RummyHandCardStack::DropFinishedEnteringTweens() {
    std::erase_if(enteringHandTweens_, [this](const KVT::UI::KVTTweenerPtr& tween) {
        if (!tween || tween->tweenCompleted()) return true;
        const auto* target = dynamic_cast<KVT::UI::KVTTransformTweenerBase*>(tween.get());
        const KVTCard* card =
            target && target->target() ? target->target()->Find<KVTCard>() : nullptr;
        return card == nullptr || GetCardIndex(*card) < 0;
    });
}

// Remembers a card's flight into the hand, so AnimateHandScrunching can send it to a new slot
// instead of starting a second tween. The entry removes itself when the flight is cleaned up.
void RummyHandCardStack::TrackCardEnteringHandTween(const KVT::UI::KVTTweenerPtr& tween) {
    if (!tween) return;
    enteringHandTweens_.push_back(tween);
    Engine::Handle<RummyHandCardStack> self(this);
    // The raw pointer only identifies the entry. Capturing the shared pointer would let the
    // tween's own callback keep the tween alive.
    KVT::UI::KVTTweenerBase* raw = tween.get();
    tween->cleanupCallbacks.Add([self, raw](KVT::UI::KVTTweenerBase&) {
        if (RummyHandCardStack* hand = self.Get())
            std::erase_if(hand->enteringHandTweens_,
                          [raw](const KVT::UI::KVTTweenerPtr& t) { return t.get() == raw; });
    });
}

// Sends each card but the ignored one from where it is now to its slot. A card still flying in has
// its flight redirected; any other moving card has its animation cancelled and starts afresh. The
// callback belongs to the position slides: each one that lands calls it, so it can run more than
// once, and it does not run when no card has to move.
void RummyHandCardStack::AnimateHandScrunching(bool animated, const KVTCard* ignoredCard,
                                               std::function<void()> onComplete) {
    if (IsEmpty()) return;
    Engine::Handle<RummyPlayfield> table(playfield);
    // One shared callback serves every slide. The playfield is held by a handle because a slide
    // may end after the table is gone, and the quick action buttons are then left alone.
    auto done =
        std::make_shared<std::function<void()>>([table, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            if (table.Get() != nullptr)
                if (RummyInputManager* input = RummyInputManager::gameInstance())
                    input->RefreshQuickActionButtons();
        });
    const float duration = animated ? HandScrunchTime() : 0.0f;
    // Raise and lower tweens still aim at the old slots and would pull against the new slides.
    StopRaiseLowerTweens();
    DropFinishedEnteringTweens();
    for (int i = 0; i < Count(); ++i) {
        KVTCard* card = Item(i);
        if (card == nullptr || card == ignoredCard) continue;
        const Vector3 to = GetPositionForCardIndex(i);
        const Quaternion rotation = GetRotationForCardIndex(i);
        if (card->IsMoving()) {
            // A card still flying in: its flight is sent to the new slot.
            bool retargeted = false;
            for (const auto& tween : enteringHandTweens_) {
                auto* target = dynamic_cast<KVT::UI::KVTTransformTweenerBase*>(tween.get());
                if (target == nullptr || target->target() != &card->GetObject()) continue;
                retargeted = true;
                if (auto* rot = dynamic_cast<KVT::UI::KVTRotationTweener*>(target)) {
                    // Both forms of the target are changed, so the turn ends right whether it
                    // blends quaternions or Euler angles.
                    rot->toQuaternion = rotation;
                    rot->setTo(rotation.ToEuler());
                } else if (dynamic_cast<KVT::UI::KVTPositionTweener*>(target)) {
                    target->setTo(to);
                    // Added after the flight's own completion, never in its
                    // place: the move that started the flight still hears
                    // that it landed.
                    target->completeCallbacks.Add([done] { (*done)(); });
                }
            }
            if (retargeted) continue;
            // Some other slide of this card gives way to the new one.
            card->CancelAllAnimations(false, false);
        }
        const Vector3 from = card->GetTransform().LocalPosition();
        // The limit is on the squared distance, so anything below 0.00001 units counts as already
        // in place.
        if ((to - from).SqrMagnitude() >= 1e-10f) {
            KVT::UI::KVTPositionTweener::GetPooledTween(
                from, to, &card->GetObject(), false, duration, 0.0f,
                KVT::UI::KVTTweenerBase::TweenEasing::IOSEaseInOut, [done] { (*done)(); })
                ->Start();
        }
        const Quaternion current = card->GetTransform().LocalRotation();
        // A quaternion and its negative are the same rotation, hence the absolute value. The limit
        // stands for about 0.16 degrees; smaller differences get no tween.
        if (std::abs(Quaternion::Dot(current, rotation)) <= 0.999999f) {
            auto turn = KVT::UI::KVTRotationTweener::GetPooledTween(
                current.ToEuler(), rotation.ToEuler(), &card->GetObject(), false, duration, 0.0f,
                KVT::UI::KVTTweenerBase::TweenEasing::IOSEaseInOut);
            turn->fromQuaternion = current;
            turn->toQuaternion = rotation;
            // Blending quaternions avoids a long way round when the Euler angles wrap, such as 359
            // to 1 degree.
            turn->SetQuaternionInterpolationEnabled(true);
            turn->Start();
        }
    }
}

void RummyHandCardStack::AnimateHandCompacting() {
    AnimateHandScrunching(true, nullptr, nullptr);
    UpdateMeldBars(true);
}

// --- Order kept with the model --------------------------------------------------------

Model::RummyModelStackHand* RummyHandCardStack::MutableHandModel() const {
    Controller::RummyGameLogic* logic = playfield ? playfield->gameLogic() : nullptr;
    Model::RummyModelRound* round = logic ? logic->activeGameModel().currentRound() : nullptr;
    if (round == nullptr || handModel_ == nullptr) return nullptr;
    // The hand is matched by address, not by its cards, so a handModel_ from a round other than
    // the active one gives null instead of a writable hand.
    for (Model::RummyModelStackHand& hand : round->hands)
        if (&hand == handModel_) return &hand;
    return nullptr;
}

void RummyHandCardStack::RememberViewOrder() {
    viewOrder_ = GetAllRummyCards();
}

void RummyHandCardStack::AttemptToOrganizeMelds(bool preventVisualUpdates) {
    // The controller owns the model hand's melds and order; it runs the
    // checks (a loaded game, no undo, the sort mode) and gives the order.
    Controller::RummyGameLogic* logic = playfield ? playfield->gameLogic() : nullptr;
    if (logic == nullptr || !IsHumanPlayer()) return;
    if (logic->AttemptToOrganizeHumanHandMelds(preventVisualUpdates) && IsInManualSortMode()) {
        // The remembered arrangement has to go first, or ApplyModelOrder would lay it over the
        // order the controller has just made.
        viewOrder_.clear();
        viewDeadwood_.clear();
        ApplyModelOrder();
    }
}

void RummyHandCardStack::EnsureManualSortHandReflectsCurrentCards() {
    if (!IsInManualSortMode()) return;
    Model::RummyModelStackHand* hand = MutableHandModel();
    const Model::RummyCardList* ordered = hand ? hand->TryGetOrderedHand() : nullptr;
    // Only the counts are compared: a model order as long as the hand on the table is left as it
    // is, and one of 10 against 11 cards is set up again.
    if (ordered == nullptr || static_cast<int>(ordered->size()) == Count()) return;
    const Controller::RummyGameLogic* logic = playfield->gameLogic();
    const Controller::RummyScore* score = logic ? logic->score() : nullptr;
    // The override goes off and on again and takes the score's choices for automatic melds and
    // jokers before the melds are recalculated, so the result follows those choices. Without a
    // score both are off.
    hand->SetSortingOverrideEnabled(false, true);
    hand->SetSortingOverrideEnabled(true, true);
    hand->SetSortingOverrideMakeMelds(score && score->DoesAutoMakeMelds(), true);
    hand->SetSortingOverrideUseJokers(score && score->DoesAutoUseJokers(), true);
    hand->RecalculateMelds(false);
    viewOrder_.clear();
    viewDeadwood_.clear();
}

// Gathers the cards of a coming meld in one place before the drawn card arrives, and notes the
// index that card will take. With K 4 5 6 9 shown and 4 5 6 7 as the meld, the full order is K 4 5
// 6 7 9; the 7 is then taken out again and index 4 is kept for it.
void RummyHandCardStack::PrepareForPotentialMeldBeforeCardDrawn(
    const Model::RummyCardList& potentialMeld) {
    if (!IsInManualSortMode() || currentPlayer == nullptr ||
        !currentPlayer->IsAppUserOrControlledByAppUser() || playfield == nullptr)
        return;
    // The hand meld the potential meld grows out of, and the incoming card.
    int meldIndex = -1;
    std::optional<Model::RummyCard> incoming;
    for (const Model::RummyCard& c : potentialMeld) {
        KVTCard* object = playfield->GetCardObject(c);
        if (object && GetCardIndex(*object) >= 0) {
            const int m = handModel_->GetMeldIndexForCard(c);
            if (m != -1) meldIndex = m;
        } else {
            // A meld card that is not in this hand on the table is taken to be the one about to be
            // drawn.
            incoming = c;
        }
    }
    std::optional<Model::RummyCard> anchor;
    if (meldIndex >= 0 && handModel_->melds() &&
        meldIndex < static_cast<int>(handModel_->melds()->size()) &&
        !(*handModel_->melds())[static_cast<std::size_t>(meldIndex)].empty())
        anchor = (*handModel_->melds())[static_cast<std::size_t>(meldIndex)].front();
    const auto inMeld = [&](const Model::RummyCard& c) {
        return std::find(potentialMeld.begin(), potentialMeld.end(), c) != potentialMeld.end();
    };
    const Model::RummyCardList shown = GetAllRummyCards();
    Model::RummyCardList order;
    // The starting value holds when no meld exists to grow from: the front in right-hand mode, and
    // otherwise the end, which npos stands for.
    std::size_t insertAt = IsRightHandMode() ? 0 : std::string::npos;
    for (const Model::RummyCard& c : shown) {
        // The size of the order so far is the number of cards outside the meld that stand before
        // the anchor, so the meld stays where its first card was.
        if (anchor && c == *anchor && inMeld(c)) insertAt = order.size();
        if (!inMeld(c)) order.push_back(c);
    }
    if (insertAt == std::string::npos || insertAt > order.size()) insertAt = order.size();
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(insertAt), potentialMeld.begin(),
                 potentialMeld.end());
    if (incoming) {
        const auto at = std::find(order.begin(), order.end(), *incoming);
        // The index is read while the card is still in the list, so it is its place in the
        // finished hand.
        pendingNewCardIndex_ = static_cast<int>(at - order.begin());
        order.erase(at);
    }
    std::vector<KVTCard*> cardsInOrder;
    for (const Model::RummyCard& c : order)
        if (KVTCard* object = playfield->GetCardObject(c); object && GetCardIndex(*object) >= 0)
            cardsInOrder.push_back(object);
    if (!ReorderCards(cardsInOrder)) return;
    // This must come before UpdateHandOrder, which here makes the table follow the model; only
    // viewOrder_ carries the new arrangement through that step.
    RememberViewOrder();
    UpdateHandOrder(false, true);
}

void RummyHandCardStack::MoveNewCardToCorrectSpotInHandBeforeAnimations(KVTCard& card) {
    if (!IsInManualSortMode() || currentPlayer == nullptr ||
        !currentPlayer->IsAppUserOrControlledByAppUser() || GetCardIndex(card) < 0)
        return;
    int index = pendingNewCardIndex_;
    // The index serves one card only; left in place, it would also move the next card drawn.
    pendingNewCardIndex_ = -1;
    // Without a prepared index, left-hand mode brings a card that is in no meld to the front. A
    // melded card, and any card in right-hand mode, stays where it was added.
    if (index < 0 && !IsRightHandMode()) index = GetMeldIndexForCard(card) != -1 ? -1 : 0;
    if (index < 0) return;
    std::vector<KVTCard*> order(cards().begin(), cards().end());
    std::erase(order, &card);
    // The index was chosen for an earlier state of the hand, so it is limited to the end of the
    // present one.
    order.insert(order.begin() + std::min<std::ptrdiff_t>(index, std::ssize(order)), &card);
    if (!ReorderCards(order)) return;
    RememberViewOrder();
    UpdateHandOrder(false, true);
}

// --- Raised cards -------------------------------------------------------------------

void RummyHandCardStack::RaiseLowerCard(KVTCard& card, bool isRaising, int reasonKey) {
    if (GetCardIndex(card) < 0) return;
    // Only notes the reason and moves nothing. A record is created even when lowering, and
    // GetCardRaiseAnimation needs one to build the slide down.
    raisedCardsDict_[&card].UpdateReasonKey(isRaising, reasonKey);
}

void RummyHandCardStack::RaiseLowerCards(const std::vector<KVTCard*>& list, bool isRaising,
                                         int reasonKey) {
    for (KVTCard* card : list)
        if (card) RaiseLowerCard(*card, isRaising, reasonKey);
}

void RummyHandCardStack::UpdateAllToReasonType(bool isRaising, int reasonKey,
                                               const std::function<void(KVTCard&)>& onCardUpdate) {
    // Changed cards are gathered first and told afterwards, because a callback or a tween may
    // change the map while it is being walked.
    std::vector<KVTCard*> changed;
    for (auto& [card, reasons] : raisedCardsDict_) {
        const bool was = reasons.HasReasonType(reasonKey);
        reasons.UpdateReasonKey(isRaising, reasonKey);
        if (was != reasons.HasReasonType(reasonKey)) changed.push_back(const_cast<KVTCard*>(card));
    }
    for (KVTCard* card : changed) {
        if (onCardUpdate) {
            onCardUpdate(*card);
        } else {
            for (const auto& tween : GetCardRaiseAnimation(*card)) tween->Start();
        }
    }
    // A record left without a reason goes once its card has been told.
    std::erase_if(raisedCardsDict_, [](const auto& entry) { return !entry.second.AnyReason(); });
}

// Marks the drawn card, or the whole meld it joins, as raised. No tween starts here; the slots
// worked out from now on are simply the raised ones.
void RummyHandCardStack::PrepareHandToDrawCard(KVTCard& card) {
    if (GetCardIndex(card) < 0) return;
    const int meld = GetMeldIndexForCard(card);
    if (meld < 0 || handModel_ == nullptr || !handModel_->melds()) {
        RaiseLowerCard(card, true, RummyCardRaisedReasoning::RAISE_AFTER_DRAW_CARD_REASON_KEY);
        return;
    }
    for (const Model::RummyCard& c : (*handModel_->melds())[static_cast<std::size_t>(meld)])
        if (KVTCard* object = playfield->GetCardObject(c))
            RaiseLowerCard(*object, true,
                           RummyCardRaisedReasoning::RAISE_AFTER_DRAW_CARD_REASON_KEY);
}

void RummyHandCardStack::OnCardsLoadedBeforeMove() {
    if (!pendingDrawCard_ || playfield == nullptr) return;
    const Model::RummyCard drawn = *pendingDrawCard_;
    // Cleared before use, so a second load does not handle the same draw again.
    pendingDrawCard_.reset();
    KVTCard* card = playfield->GetCardObject(drawn);
    if (card == nullptr || GetCardIndex(*card) < 0) return;
    // The move comes first because its order update also clears viewDeadwood_, so the raise sees
    // the meld as the model has it.
    MoveNewCardToCorrectSpotInHandBeforeAnimations(*card);
    PrepareHandToDrawCard(*card);
}

void RummyHandCardStack::OnCardHasFinishedAnimatingDraw() {
    // Cards held up only by the draw start sliding down here; a card with another reason to be
    // raised keeps that reason.
    UpdateAllToReasonType(false, RummyCardRaisedReasoning::RAISE_AFTER_DRAW_CARD_REASON_KEY);
}

std::vector<KVT::UI::KVTTweenerPtr> RummyHandCardStack::GetCardRaiseAnimation(KVTCard& card) {
    const Controller::RummyGameLogic* logic = playfield ? playfield->gameLogic() : nullptr;
    float duration = HandScrunchTime();
    // The override counts only when it is above 0; otherwise the slide takes as long as a scrunch.
    if (logic && logic->gameplayTimingParameters.discardRaiseLowerDurationOverride > 0.0f)
        duration = logic->gameplayTimingParameters.discardRaiseLowerDurationOverride;
    return GetCardRaiseAnimation(card, duration);
}

// Builds the slide to the card's present slot without starting it; the caller does that. The slot
// depends on the raise records, so they must be changed first, and the same code serves raising
// and lowering. A card outside the hand or without a record gives an empty list.
std::vector<KVT::UI::KVTTweenerPtr> RummyHandCardStack::GetCardRaiseAnimation(KVTCard& card,
                                                                              float duration) {
    std::vector<KVT::UI::KVTTweenerPtr> tweens;
    const int index = GetCardIndex(card);
    if (index < 0 || raisedCardsDict_.find(&card) == raisedCardsDict_.end()) return tweens;
    const Vector3 from = card.GetTransform().LocalPosition();
    auto move = KVT::UI::KVTPositionTweener::GetPooledTween(
        from, GetPositionForCardIndex(index), &card.GetObject(), false, duration, 0.0f,
        KVT::UI::KVTTweenerBase::TweenEasing::IOSEaseInOut);
    Engine::Handle<RummyHandCardStack> self(this);
    Engine::Handle<KVTCard> handle(&card);
    KVT::UI::KVTTweenerBase* rawMove = move.get();
    // The clean-up looks the card and its index up again, since the hand may have changed or gone
    // while the tween ran. A card being touched is left alone, because the finger decides its
    // place.
    move->cleanupCallbacks.Add([self, handle, rawMove](KVT::UI::KVTTweenerBase&) {
        RummyHandCardStack* hand = self.Get();
        if (hand == nullptr) return;
        std::erase_if(hand->cardRaiseLowerTweens_,
                      [rawMove](const KVT::UI::KVTTweenerPtr& t) { return t.get() == rawMove; });
        // The card rests at its slot even when the tween was cut short.
        const RummyInputManager* input = RummyInputManager::gameInstance();
        if (KVTCard* c = handle.Get();
            c && hand->GetCardIndex(*c) >= 0 && !(input && input->IsTouchingCard(*c)))
            c->GetTransform().SetLocalPosition(
                hand->GetPositionForCardIndex(hand->GetCardIndex(*c)));
        if (RummyPlayfield* t = hand->playfield)
            if (RummyHUDManager* hud = t->hud()) hud->PositionCardActionButton();
    });
    tweens.push_back(move);
    // Also kept by the hand, so the next scrunch can stop it.
    cardRaiseLowerTweens_.push_back(move);
    const Vector3 a = card.GetTransform().LocalRotation().ToEuler();
    const Quaternion target = GetRotationForCardIndex(index);
    const Vector3 b = target.ToEuler();
    // No turn is added when the angles already agree, so the list may hold the move alone.
    if ((a - b).SqrMagnitude() >= 1e-10f) {
        auto turn = KVT::UI::KVTRotationTweener::GetPooledTween(
            a, b, &card.GetObject(), false, duration, 0.0f,
            KVT::UI::KVTTweenerBase::TweenEasing::Linear);
        turn->fromQuaternion = card.GetTransform().LocalRotation();
        turn->toQuaternion = target;
        turn->SetQuaternionInterpolationEnabled(true);
        KVT::UI::KVTTweenerBase* rawTurn = turn.get();
        turn->cleanupCallbacks.Add([self, rawTurn](KVT::UI::KVTTweenerBase&) {
            if (RummyHandCardStack* hand = self.Get())
                std::erase_if(hand->cardRaiseLowerTweens_,
                              [rawTurn](const auto& t) { return t.get() == rawTurn; });
        });
        tweens.push_back(turn);
        cardRaiseLowerTweens_.push_back(turn);
    }
    return tweens;
}

void RummyHandCardStack::StartDiscardRaiseAnimation(KVTCard& card, bool moveToRaisedPosition,
                                                    int reasonToRaise) {
    // Raising needs a reason that can later be taken back, so the override key becomes the discard
    // reason; when lowering, it is passed on as it is.
    if (moveToRaisedPosition && reasonToRaise == RummyCardRaisedReasoning::OVERRIDE_REASON_KEY)
        reasonToRaise = RummyCardRaisedReasoning::RAISE_DISCARD_CARD_REASON_KEY;
    RaiseLowerCard(card, moveToRaisedPosition, reasonToRaise);
    for (const auto& tween : GetCardRaiseAnimation(card)) tween->Start();
}

// Slides the card only when its state as a whole changes. A card raised for two reasons stays up
// when one of them goes, and no tween starts.
void RummyHandCardStack::SetCardRaised(KVTCard& card, bool isRaising, int reasonKey) {
    if (GetCardIndex(card) < 0) return;
    const bool was = ShouldCardBeRaised(card);
    RaiseLowerCard(card, isRaising, reasonKey);
    if (was != ShouldCardBeRaised(card))
        for (const auto& tween : GetCardRaiseAnimation(card)) tween->Start();
    // The record is erased after the slide is built, because GetCardRaiseAnimation returns nothing
    // for a card without one.
    if (!ShouldCardBeRaised(card)) raisedCardsDict_.erase(&card);
}

bool RummyHandCardStack::ShouldCardBeRaised(const KVTCard& card) const {
    const auto it = raisedCardsDict_.find(&card);
    return it != raisedCardsDict_.end() && it->second.AnyReason();
}

float RummyHandCardStack::GetRaisedCardYOffset() const {
    const RummyPlayfieldPositionerBase* pos = playfield ? playfield->RummyPositioner() : nullptr;
    // A card height of 200 and a ratio of 0.25 raise a card by 50; without a positioner raised
    // cards stay at the base height.
    return pos ? pos->cardRect.height * pos->playfieldParameters().cardRaisedRatioY : 0.0f;
}

void RummyHandCardStack::SetRaisedSelectedCard(KVTCard* card, int reasonToRaiseUp) {
    // Selecting the card that is already the only one selected changes nothing; otherwise it would
    // drop and rise again.
    if (card != nullptr && raisedSelectedCards_.size() == 1 && raisedSelectedCards_[0] == card)
        return;
    // Clearing the selection with confirmed lay-offs and swaps: the quick
    // actions shown for it are refreshed first.
    if (card == nullptr && playfield && playfield->gameLogic() &&
        playfield->gameLogic()->userSettings().confirmLayoffsAndSwaps)
        if (RummyInputManager* input = RummyInputManager::gameInstance())
            input->RefreshQuickActionButtons();
    LowerSelection();
    // By now the old selection is lowered, so a null card, or one from outside this hand, just
    // clears it.
    if (card == nullptr || GetCardIndex(*card) < 0) return;
    raisedSelectedCards_.push_back(card);
    SetCardRaised(*card, true, reasonToRaiseUp);
}

void RummyHandCardStack::SetRaisedSelectedCards(const std::vector<KVTCard*>& list,
                                                int reasonToRaiseUp) {
    // The lists are compared in order, so the same cards in another order are lowered and raised
    // anew.
    if (list == raisedSelectedCards_) return;
    LowerSelection();
    for (KVTCard* card : list) {
        if (card == nullptr || GetCardIndex(*card) < 0) continue;
        raisedSelectedCards_.push_back(card);
        SetCardRaised(*card, true, reasonToRaiseUp);
    }
}

void RummyHandCardStack::LowerSelection() {
    // The list is emptied before the cards are lowered, so whatever runs on the way finds no
    // selection instead of a half-lowered one.
    const std::vector<KVTCard*> old = std::move(raisedSelectedCards_);
    raisedSelectedCards_.clear();
    for (KVTCard* c : old) SetCardRaised(*c, false, RummyCardRaisedReasoning::OVERRIDE_REASON_KEY);
}

void RummyHandCardStack::SetRaisedSelectedCards(const Model::RummyCardList& modelCards) {
    std::vector<KVTCard*> list;
    if (playfield)
        for (const Model::RummyCard& c : modelCards)
            if (KVTCard* card = playfield->GetCardObject(c)) list.push_back(card);
    SetRaisedSelectedCards(list, RummyCardRaisedReasoning::RAISE_DISCARD_CARD_REASON_KEY);
}

bool RummyHandCardStack::AreCardsSelected(const Model::RummyCardList& modelCards) const {
    // Selected cards without a model card drop out of the list, so the sizes are compared as well;
    // otherwise such a selection could pass as equal.
    return GetRummyCardListOfRaisedSelectedCards() == modelCards &&
           modelCards.size() == raisedSelectedCards_.size();
}

Model::RummyCardList RummyHandCardStack::GetRummyCardListOfRaisedSelectedCards() const {
    Model::RummyCardList out;
    if (playfield == nullptr) return out;
    for (const KVTCard* card : raisedSelectedCards_)
        if (auto m = playfield->GetModelCard(*card)) out.push_back(*m);
    return out;
}

void RummyHandCardStack::UpdateMeldBars(bool shouldAnimate) {
    if (playfield == nullptr) return;
    // Index -1 is passed on as well, so a card that has just left its meld, or was taken out for a
    // drag, has its bar updated too.
    for (KVTCard* card : cards())
        playfield->SetMeldBarOnCardForMeldIndex(card, GetMeldIndexForCard(*card), shouldAnimate);
}

void RummyHandCardStack::SyncAllCardsSideAndOrientation() {
    for (KVTCard* card : cards()) SyncCardSideAndOrientation(*card);
}

void RummyHandCardStack::SyncCardSideAndOrientation(KVTCard& card) {
    card.SetNormalRotationZ(RummyPlayfield::GetPlayerPositionRotationZ(playerPosition));
    card.SetSideShownDataOnly(defaultSide());
}

// Brings the hand to rest without sliding cards back: running tweens are stopped first, then the
// raise records, the selection and the index kept for a drawn card are forgotten, so the next
// layout puts every card at its normal slot.
void RummyHandCardStack::ClearAllCardAnimationsAndAnimationData() {
    StopRaiseLowerTweens();
    DropFinishedEnteringTweens();
    for (KVTCard* card : cards()) card->CancelAllAnimations(true, false);
    raisedCardsDict_.clear();
    raisedSelectedCards_.clear();
    pendingNewCardIndex_ = -1;
}

bool RummyHandCardStack::CanRemove(const KVTCard& card) const {
    // Only the person's own hand is ever picked up by a touch.
    if (!IsHumanPlayer() || GetCardIndex(card) < 0 || playfield == nullptr) return false;
    // In manual mode the person may rearrange the hand at any time, also while another player is
    // on turn; without it a card can be picked up only on the person's own turn.
    if (handModel_ && handModel_->sortingOverrideEnabled()) return true;
    const Controller::RummyGameLogic* logic = playfield->gameLogic();
    return logic && logic->GetActivePlayer() == currentPlayer;
}

bool RummyHandCardStack::CanRemove(const KVT::Common::KVTTouchCardGroup& group) const {
    // Only a group of exactly one card can leave the hand; an empty group or a null card is
    // refused.
    return group.cards.size() == 1 && group.cards.front() && CanRemove(*group.cards.front());
}

void RummyHandCardStack::PlayLastCardInHandVFXIfNeeded() const {
    const Controller::RummyGameLogic* logic = playfield ? playfield->gameLogic() : nullptr;
    if (logic == nullptr || logic->uiManager() == nullptr) return;
    const Controller::RummyPlayer* human = logic->GetHumanPlayer();
    if (human == nullptr || human->handModel() == nullptr) return;
    logic->uiManager()->PlayLastCardInHandVFXIfNeeded();
}

void RummyHandCardStack::HandleCardAdded(KVTCard& card) {
    SyncCardSideAndOrientation(card);
    // The person's last card sparkles once it is the only one left.
    PlayLastCardInHandVFXIfNeeded();
}

// Takes back what the hand put on the card: rotation, meld bar and scale. The raise record and the
// selection hold plain pointers, so they must let go of the card here.
void RummyHandCardStack::HandleCardRemoved(KVTCard& card) {
    raisedCardsDict_.erase(&card);
    std::erase(raisedSelectedCards_, &card);
    card.SetNormalRotationZ(0.0f);
    if (playfield) playfield->ClearMeldBarOnCard(&card, false);
    card.ResetScaleToNormal();
    PlayLastCardInHandVFXIfNeeded();
}

bool RummyHandCardStack::IsDeadwoodIndex(int index) const {
    // An index outside the hand counts as deadwood, so the slot after the last card is measured
    // with a full-size card.
    if (index < 0 || index >= Count()) return true;
    return GetMeldIndexForCard(*Item(index)) < 0;
}

// Works out how far apart melded and deadwood cards stand. It starts from the largest spreads and,
// if the hand is too wide, moves both towards their smallest by the same fraction; if even that is
// too wide, all cards get one equal spread. The result also carries the width aimed for, before
// and after the manual-mode scale.
RummyHandCardStack::Fan RummyHandCardStack::CalculateCardSpread() const {
    Fan fan;
    const RummyPlayfieldPositionerBase* pos = playfield ? playfield->RummyPositioner() : nullptr;
    if (pos == nullptr || IsEmpty()) return fan;
    const RummyPlayfieldParameters& p = pos->playfieldParameters();
    const float W = pos->cardRect.width;
    const float Wm = p.meldsCardScale * W;
    const int n = Count();
    int m = 0;
    for (int i = 0; i < n; ++i) m += IsDeadwoodIndex(i) ? 0 : 1;
    const bool manual = handModel_ && handModel_->sortingOverrideEnabled();
    const float k =
        manual ? std::clamp(pos->Lerp(p.humanHandManualSortModeScaleMultiplier), 0.0f, 1.0f) : 1.0f;
    const bool overfull = n >= 11;
    // Spreads are fractions of a card's width, with separate limits from 11 cards on. Negative
    // values become 0, and the largest is never below the smallest.
    const float minMeld = std::max(Wm * pos->Lerp(overfull ? p.humanHandOverfullMinMeldCardSpread
                                                           : p.humanHandMinMeldCardSpread),
                                   0.0f);
    const float maxMeld =
        std::max(minMeld, Wm * pos->Lerp(overfull ? p.humanHandOverfullMaxMeldCardSpread
                                                  : p.humanHandMaxMeldCardSpread));
    const float minDead = std::max(W * pos->Lerp(overfull ? p.humanHandOverfullMinDeadwoodCardSpread
                                                          : p.humanHandMinDeadwoodCardSpread),
                                   0.0f);
    const float maxDead =
        std::max(minDead, W * pos->Lerp(overfull ? p.humanHandOverfullMaxDeadwoodCardSpread
                                                 : p.humanHandMaxDeadwoodCardSpread));
    const bool lastDead = IsDeadwoodIndex(n - 1);
    const float lastW = lastDead ? W : Wm;
    // Each card but the last adds only its spread, and the last adds its whole width, so o and r
    // together make n - 1. With 10 cards, 3 of them melded and a deadwood card last, o is 3 and r
    // is 6.
    float o = static_cast<float>(lastDead ? m : m - 1);
    float r = static_cast<float>(lastDead ? n - m - 1 : n - m);
    // With a width of 100 and largest spreads of 40 and 50, that hand needs 100 + 120 + 300 = 520.
    float T = lastW + maxMeld * o + maxDead * r;
    fan.meldSpread = maxMeld;
    fan.deadSpread = maxDead;
    if (maxRegionSize >= T) {
        fan.reference = T;
        fan.used = k * T;
        return fan;
    }
    fan.reference = maxRegionSize;
    fan.used = k * maxRegionSize;
    float B0 = lastW;
    // When the hand may run off the screen, the last card counts with its spread instead of its
    // width, so part of it may lie beyond the region.
    if (p.bottomHandCanExtendOffscreen) {
        o = static_cast<float>(m);
        r = static_cast<float>(n - m);
        T = maxMeld * o + maxDead * r;
        B0 = 0.0f;
    }
    if (fan.used >= T) return fan;
    const float cMin = minDead * r + minMeld * o;
    const float cMax = maxDead * r + maxMeld * o;
    // Spreads that cannot give (their limits equal) keep their maximum and
    // the whole width; a hand wider than its place is then squeezed evenly.
    float B = T;
    if (cMin != cMax) {
        // In a region of 400 with smallest spreads of 20 and 30, the spreads sum to 240 at least
        // and 420 at most, while 300 is available. The fraction is 60 / 180, a third, giving
        // spreads of 26.7 and 36.7 and a width of 400 again.
        const float f = std::clamp((cMin - (fan.used - B0)) / (cMin - cMax), 0.0f, 1.0f);
        fan.meldSpread = minMeld + (maxMeld - minMeld) * f;
        fan.deadSpread = minDead + (maxDead - minDead) * f;
        B = B0 + fan.meldSpread * o + fan.deadSpread * r;
    }
    // More than one unit too wide even now: with a region of 200 the smallest spreads still need
    // 340, so all nine steps become (200 - 100) / 9 = 11.1.
    if (fan.used + 1.0f < B && r + o > 0.0f) {
        fan.meldSpread = fan.deadSpread = (fan.used - B0) / (r + o);
    }
    return fan;
}

// Gives the centre x of a slot by adding up the spreads of the cards before it. Callers must have
// checked the playfield and its positioner, which are used here without a test.
float RummyHandCardStack::FanX(int index) const {
    const RummyPlayfieldPositionerBase* pos = playfield->RummyPositioner();
    const float W = pos->cardRect.width;
    const float Wm = pos->playfieldParameters().meldsCardScale * W;
    const Fan fan = CalculateCardSpread();
    const bool manual = handModel_ && handModel_->sortingOverrideEnabled();
    float x = GetTransform().LocalPosition().x - fan.used / 2.0f;
    // In manual mode the fan also starts further left, by a quarter of the width given up: 400
    // scaled to 360 starts 10 units earlier.
    if (manual) x -= (fan.reference - fan.used) / 4.0f;
    const int n = Count();
    // An index equal to the count is allowed and means the slot after the last card; a larger one
    // is logged and gets the place at the fan's left end.
    if (index > n) {
        KVT::Common::KVTLogger::LogErrorFormat(
            "Expected at least {0} cards in hand but only {1} were present.", index, n);
    } else {
        for (int i = 0; i < index; ++i) x += IsDeadwoodIndex(i) ? fan.deadSpread : fan.meldSpread;
    }
    // The sum so far is the card's left edge; half its width, smaller for a melded card, gives the
    // centre.
    return x + (IsDeadwoodIndex(index) ? W : Wm) / 2.0f;
}

// Gives a card's resting place in its parent's space. The fan follows a curve, with raised cards
// lifted off it and melded cards shifted by their own height offset; other hands lie in a straight
// row along the seat's side.
Vector3 RummyHandCardStack::GetPositionForCardIndex(int index) const {
    const Vector3 p = GetTransform().LocalPosition();
    const RummyPlayfieldPositionerBase* pos = playfield ? playfield->RummyPositioner() : nullptr;
    if (index < 0 || pos == nullptr) return p;
    const float W = pos->cardRect.width;
    const float H = pos->cardRect.height;
    // Each card lies 0.1 further along z than the one before, so overlapping cards have a fixed
    // depth order.
    const float z = p.z - 0.1f * static_cast<float>(index);
    if (UsesFan()) {
        const RummyPlayfieldParameters& params = pos->playfieldParameters();
        const float x = FanX(index);
        const BezierParams b = GetBezierParametersForCardIndex(index);
        // A raised card leaves the curve and stands at the raised height.
        if (index < Count() && ShouldCardBeRaised(*Item(index)))
            return {x, p.y + GetRaisedCardYOffset(), z};
        // The curve is 0 at both ends and highest in the middle, at half the control height: h =
        // 40 lifts the centre card by 20.
        float y = p.y + 2.0f * b.h * b.t * (1.0f - b.t);
        if (index < Count() && !IsDeadwoodIndex(index))
            y += H * pos->Lerp(params.meldsCardPositionRatioY);
        return {x, y, z};
    }
    // The row uses steps of at most one card width and smaller ones when the region is short. Five
    // cards of width 100 in a region of 300 stand 50 apart, with their centres from -100 to 100. A
    // single card has no step, which also avoids a division by 0.
    const int n = Count();
    const float spread =
        n < 2 ? 0.0f : std::min((maxRegionSize - W) / static_cast<float>(n - 1), W);
    const float c = std::min(W * static_cast<float>(n), maxRegionSize) - W;
    const float along = spread * static_cast<float>(index);
    // Bottom runs towards greater x, Left towards greater y, Top towards smaller x and Right
    // towards smaller y, so the order turns with the seat.
    switch (playerPosition) {
        case Controller::PlayerPosition::Bottom:
            return {p.x - c / 2 + along, p.y, z};
        case Controller::PlayerPosition::Left:
            return {p.x, p.y - c / 2 + along, z};
        case Controller::PlayerPosition::Top:
            return {p.x + c / 2 - along, p.y, z};
        case Controller::PlayerPosition::Right:
            return {p.x, p.y + c / 2 - along, z};
    }
    return p;
}

Quaternion RummyHandCardStack::GetRotationForCardIndex(int index) const {
    const KVTCard* card = Item(index);
    if (card == nullptr) return Quaternion::Identity();
    if (!UsesFan() || playfield == nullptr || playfield->RummyPositioner() == nullptr)
        return card->GetNormalRotation();
    // Only z follows the fan; x and y come from the card's normal rotation, so the side it shows
    // is kept.
    const Vector3 side = card->GetNormalRotation().ToEuler();
    return Quaternion::Euler(side.x, side.y, GetZRotationForCardIndex(index));
}

// Raised cards stand straight at the seat's angle, as do cards outside the fan; the others lean
// along the curve.
float RummyHandCardStack::GetZRotationForCardIndex(int index) const {
    const float seat = RummyPlayfield::GetPlayerPositionRotationZ(playerPosition);
    const KVTCard* card = Item(index);
    if (!UsesFan() || card == nullptr || ShouldCardBeRaised(*card) || playfield == nullptr ||
        playfield->RummyPositioner() == nullptr)
        return seat;
    // The slope of the curve y = 2h t (1 - t) along its width.
    const BezierParams b = GetBezierParametersForCardIndex(index);
    // The factor turns radians into degrees, and the 90 degrees are taken off so the top of the
    // curve gives 0. With w = 400 and h = 40, the left end leans by about 11.3 degrees and the
    // right end by -11.3.
    return std::atan2(b.w, -2.0f * b.h * (1.0f - 2.0f * b.t)) * 57.29578f - 90.0f;
}

// Places a slot on the fan's curve: t runs from 0 at the leftmost card centre the region allows to
// 1 at the rightmost, and w is the distance between them. A hand narrower than the region
// therefore uses only the flatter middle part.
RummyHandCardStack::BezierParams RummyHandCardStack::GetBezierParametersForCardIndex(
    int index) const {
    BezierParams b;
    const RummyPlayfieldPositionerBase* pos = playfield ? playfield->RummyPositioner() : nullptr;
    if (pos == nullptr || IsEmpty()) return b;
    const RummyPlayfieldParameters& params = pos->playfieldParameters();
    const float W = pos->cardRect.width;
    const float Wm = params.meldsCardScale * W;
    bool anyMelded = false, anyDead = false;
    for (int i = 0; i < Count(); ++i) (IsDeadwoodIndex(i) ? anyDead : anyMelded) = true;
    // Half a card is taken off at each end so that centres are measured: a melded card's half at
    // the left if there is any meld, and a full-size half at the right if there is any deadwood.
    const float c = (anyMelded ? Wm : W) / 2.0f;
    const float x0 = GetTransform().LocalPosition().x - maxRegionSize / 2.0f + c;
    b.w = maxRegionSize - c - (anyDead ? W : Wm) / 2.0f;
    // A hand that starts at the region's left edge and may run past the right one is measured to
    // its real last card, so t still ends at 1.
    if (params.bottomHandCanExtendOffscreen && std::abs(FanX(0) - x0) <= 0.01f)
        b.w = FanX(Count() - 1) - x0;
    // A region no wider than one card would otherwise lead to a division by 0 or a negative t.
    if (b.w <= 0.0f) b.w = 1.0f;
    // With a region of 400 around 0 and only deadwood of width 100, the centres run from -150 to
    // 150, so a card at 0 has t = 0.5.
    b.t = (FanX(index) - x0) / b.w;
    b.h = pos->cardRect.height * std::max(pos->Lerp(params.bottomHandCurveControlHeight), 0.0f);
    return b;
}

}  // namespace Rummy::Table
