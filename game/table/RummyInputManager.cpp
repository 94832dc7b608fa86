/*
 * Turns touches and drags on the table into rummy moves, and shows during a drag where the held
 * card could go. A drag runs through OnCardsDragStarted, which sets up its state,
 * OnCardsDragMoved, which lights up melds or opens a gap in the hand, and OnCardsDragEnded, which
 * picks a destination and passes the drop on as a tap or puts the card back. The swap indices and
 * drop positions are parallel lists, with the closest index pointing into both, so they are filled
 * and cleared together. draggingCardList_ having a value marks a drag that may lead to a move.
 */
#include "game/table/RummyInputManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/table/RummyHUDManager.h"
#include "game/talk/hints/RummyHintManager.h"
#include "player/emotes/TBXEmoteManager.h"
#include "ui/shell/rummy/RummyUIManager.h"

#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTRectUtil.h"
#include "game/controller/RummyITouchInputController.h"
#include "game/model/rummy/RummyModelInput.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace Rummy::Table {

void RummyInputManager::AddValidCardsToCardGroup(Engine::Vector3, KVTTouchCardGroup& group,
                                                 KVTCard& touchedCard) {
    // One card at a time, and only one its stack lets go of (the person's
    // own hand, the piles' top cards).
    const KVTCardStack* stack = touchedCard.myStack.Get();
    // A card still on its way somewhere is refused as well. The group then gains no card, and the
    // drag methods below check for an empty one.
    if (stack && stack->CanRemove(touchedCard) && !touchedCard.IsMoving())
        group.cards.push_back(&touchedCard);
}

// Only vertical travel counts: the speed is in card heights per second, so 50 units on a card 100
// high in 0.1 s make 5. The distance limit sorts out fast but long drags, and the first test keeps
// zero time or height out of the divisions.
bool RummyInputManager::IsTouchAFlick(Engine::Vector2 final, Engine::Vector2 initial,
                                      double seconds, float cardHeight) {
    if (cardHeight <= 0.0f || seconds <= 0.0) return false;
    const float d = std::abs(final.y - initial.y);
    return d / cardHeight / static_cast<float>(seconds) >= FLICK_SPEED_THRESHOLD &&
           d <= FLICK_DISTANCE_THRESHOLD_PERCENT * cardHeight;
}

bool RummyInputManager::IsOverHand(const KVTCard& card, const RummyHandCardStack& hand) const {
    const Engine::Vector3 at = card.GetTransform().LocalPosition();
    const Engine::Vector2 size = table_->CardSize();
    const Engine::Rect fan = hand.GetFanRect();
    const Engine::Rect mine(at.x - size.x / 2, at.y - size.y / 2, size.x, size.y);
    return mine.XMax() > fan.XMin() && mine.XMin() < fan.XMax() && mine.YMax() > fan.YMin() &&
           mine.YMin() < fan.YMax();
}

// Puts the whole reorder state back in one go, because an index kept from one drag would point
// into the lists of the next. draggingCardList_ is left alone and is reset separately where a drag
// ends.
void RummyInputManager::ClearCardSwapIndicesAndDropPositions() {
    ClearDebugDropOverlay();
    isDraggingCardOutOfMeld_ = false;
    validCardSwapIndices_.clear();
    cardDropPositions_.clear();
    closestPositionIndexLastUpdate_ = -1;
    isHoldingCardOverHand_ = false;
    orderBeforeDrag_.clear();
}

// Returns an index into dropXs, not a hand slot. With positions 0, 10, 20, 30, closest 0 and x 24,
// successive calls give 1, then 2, then stay at 2, since 30 is 6 away and 20 only 4. An index out
// of range, such as -1, starts a full search instead; there the lower index wins a tie.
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

// --- Touch start and end ----------------------------------------------------------------

void RummyInputManager::OnTouchStarted(Engine::Vector3 worldPoint) {
    KVTTouchInputManager::OnTouchStarted(worldPoint);
    if (auto* emotes = TBX::Emotes::TBXEmoteManager::instance()) emotes->OnTouchStarted(worldPoint);
    // OnCardsDragEnded measures a flick's speed from this moment, so time spent holding the card
    // still counts too.
    touchStartedTime_ = GetWorld().Clock().TimeSinceStart();
    wasAttemptedMoveADragMovement = false;
    // Nothing is dragged yet: a drag that ended elsewhere leaves no trace.
    isDraggingCardOutOfMeld_ = false;
    draggingCardList_.reset();
}

void RummyInputManager::OnTouchEnded(Engine::Vector3 worldPoint) {
    KVTTouchInputManager::OnTouchEnded(worldPoint);
    if (auto* emotes = TBX::Emotes::TBXEmoteManager::instance()) emotes->OnTouchEnded(worldPoint);
    if (table_ == nullptr) return;
    // Let go on empty table space (or an empty pile that means nothing now):
    // the selection goes. The person's hand counts wherever its fan lies,
    // not only at its middle card: a tap on an outer card keeps its selection.
    const RummyHandCardStack* hand = PersonHand();
    const KVTCardStack* released =
        hand && hand->GetFanWorldRect().Contains(Engine::Vector2{worldPoint.x, worldPoint.y})
            ? hand
            : nullptr;
    const KVT::Common::KVTIGameManagerBase* gm = KVT::Common::KVTIGameManagerBase::instance();
    if (gm == nullptr) return;
    for (const auto& handle : gm->GetAllStacksArray()) {
        if (released) break;
        KVTCardStack* stack = handle.Get();
        if (stack && stack->GetHitRect().Contains(Engine::Vector2{worldPoint.x, worldPoint.y})) {
            released = stack;
            break;
        }
    }
    if (released == nullptr || (released->IsEmpty() && !AllowTouchingEmptyStack(*released))) {
        RefreshQuickActionButtons();
        ClearSelection();
    }
}

// --- Which card a touch hits --------------------------------------------------------------

RummyInputManager::KVTCard* RummyInputManager::GetCardHit(Engine::Vector3,
                                                          const std::vector<KVTCard*>& hits) {
    // The hits are looked at in order. On the person's turn a card of their own hand wins even
    // when it comes after table cards, while a card of another hand ends the search with nothing.
    // When it is not the person's turn a table card ends it too, so a hand card has to come before
    // it.
    const bool personHasTurn = IsAppUserControllingActivePlayer();
    for (KVTCard* card : hits) {
        if (card == nullptr) continue;
        const KVTCardStack* stack = card->myStack.Get();
        if (stack == nullptr) continue;
        if (const auto* hand = dynamic_cast<const RummyHandCardStack*>(stack)) {
            if (!hand->IsHumanPlayer()) return nullptr;
            return card;
        }
        if (!personHasTurn) return nullptr;
    }
    return hits.empty() ? nullptr : hits.front();
}

float RummyInputManager::GetLayoffCardOffsetSpacingPerCardInList() const {
    const RummyPlayfieldPositionerBase* pos = table_ ? table_->RummyPositioner() : nullptr;
    if (pos == nullptr) return 0.0f;
    // A card 100 wide at table scale 0.8 with a hint offset of 0.25 gives 20. The glow in
    // HighlightAllPotentialLocations and the touch test in GetCardHitByTouch both use this value,
    // which keeps the touch area on the glow.
    return pos->cardRect.width * pos->layoutValues.tableCardScale *
           pos->Lerp(pos->playfieldParameters().tableCardPercentageLayoffHintOffset);
}

RummyInputManager::KVTCard* RummyInputManager::GetCardHitByTouch(Engine::Vector2 screenPoint,
                                                                 Engine::Vector3 worldPoint) {
    // Kept before any return below: OnCardsDragStarted looks up the button under this point.
    touchStartScreen_ = screenPoint;
    if (KVTCard* card = KVTTouchInputManager::GetCardHitByTouch(screenPoint, worldPoint))
        return card;
    const RummyHandCardStack* hand = PersonHand();
    if (!IsWaitingForPlayPhaseInputAndControlledByAppUser() || hand == nullptr ||
        hand->raisedSelectedCards().empty())
        return nullptr;
    // Lay-off hints are drawn beside the meld: a touch there means the meld.
    const float offset = GetLayoffCardOffsetSpacingPerCardInList();
    // A glow drawn one offset to the right of the meld is found by moving the point one offset to
    // the left, and the other way round. Hits that are not in a meld are dropped, so a shifted
    // point cannot pick up a hand or pile card.
    for (const float dx : {-offset, offset}) {
        Engine::Vector3 moved = worldPoint;
        moved.x += dx;
        KVTCard* card = KVTTouchInputManager::GetCardHitByTouch(screenPoint, moved);
        if (card && dynamic_cast<const RummyMeldCardStack*>(card->myStack.Get())) return card;
    }
    return nullptr;
}

Engine::Rect RummyInputManager::GetUntouchableHeaderRect() const {
    const auto* ui = UI::RummyUIManager::gameInstance();
    if (ui == nullptr || ui->inGameHeader == nullptr) return {};
    const Engine::Vector2 canvas = ui->GetCanvasSize();
    // The header's own width: a header narrower than the canvas leaves the
    // corners beside it touchable.
    const Engine::UI::RectTransform* header =
        Engine::UI::RectTransform::Of(ui->inGameHeader->gameObject());
    const float width = header ? header->GetRect().width : canvas.x;
    const float height = ui->inGameHeader->GetHeight();
    // The origin is the middle of the canvas and y runs upwards: a canvas 1000 by 600 with a
    // header 1000 by 80 gives x -500 and y 220, so the top edge lies at 300.
    return {-width / 2.0f, canvas.y / 2.0f - height, width, height};
}

Engine::Rect RummyInputManager::GetUntouchableFooterRect() const {
    const auto* ui = UI::RummyUIManager::gameInstance();
    // A hidden toolbar gives an empty rectangle, so that nothing is blocked at the bottom.
    if (ui == nullptr || ui->toolBar == nullptr || !ui->toolBar->IsToolbarShowing()) return {};
    const Engine::Vector2 canvas = ui->GetCanvasSize();
    const float width = ui->toolBar->GetWidth();
    return {-width / 2.0f, -canvas.y / 2.0f, width, ui->toolBar->GetHeight()};
}

// --- Drags ------------------------------------------------------------------------------

bool RummyInputManager::IsCardDraggingEnabled() const {
    if (!KVTTouchInputManager::IsCardDraggingEnabled()) return false;
    const KVTTouchCardGroup* group = touchingGroup();
    if (group == nullptr || group->cards.empty() || group->cards.front() == nullptr) return true;
    // In the play phase the piles stay where they are.
    if (IsWaitingForPlayPhaseInputAndControlledByAppUser() && IsPileCard(*group->cards.front()))
        return false;
    const Controller::RummyITouchInputController* l = logic();
    return !IsTouchingCardsDuringGoOutAvailability(*group) && !(l && l->IsGoingOut());
}

bool RummyInputManager::IsMeldOfHand(const Model::RummyCardList& cards) const {
    const RummyHandCardStack* hand = PersonHand();
    const Model::RummyModelStackHand* model = hand ? hand->handModel() : nullptr;
    if (model == nullptr || !model->melds() || cards.empty()) return false;
    // The list has to equal a whole meld; a part of one, or a meld with a card more, does not
    // count.
    for (const Model::RummyCardList& meld : *model->melds())
        if (meld == cards) return true;
    return false;
}

void RummyInputManager::OnCardsDragStarted(Engine::Vector3 worldPoint, KVTTouchCardGroup& group) {
    ClearCardSwapIndicesAndDropPositions();
    if (table_ == nullptr || group.cards.empty() || group.cards.front() == nullptr) {
        KVTTouchInputManager::OnCardsDragStarted(worldPoint, group);
        return;
    }
    draggingCardList_ = ModelCards(group.cards);
    if (group.cards.size() == 1) PlaySound("singleCardSelectSounds");
    // A drag that starts on a card action button: the Meld button of a hand
    // meld picks up the whole meld; any other button keeps the cards still.
    bool meldByButton = false;
    RummyHUDManager* hud = table_->hud();
    RummyCardActionButtonView* startButton =
        hud ? hud->GetScreenPointBlockedByQuickActionButton(touchStartScreen_) : nullptr;
    if (const RummyCardActionButtonView* button = startButton) {
        // Three things have to hold: the person's play phase, a Meld button, and cards that form a
        // meld of the hand. The last test compares the button's own list with the hand as it is
        // now.
        if (IsWaitingForPlayPhaseInputAndControlledByAppUser() &&
            button->referenceAction == CardActions::Meld &&
            IsMeldOfHand(Model::RummyCardList(button->referenceCards))) {
            std::vector<KVTCard*> meld;
            for (const Model::RummyCard& c : button->referenceCards)
                if (KVTCard* object = table_->GetCardObject(c)) meld.push_back(object);
            draggingCardList_ = Model::RummyCardList(button->referenceCards);
            group.cards = meld;
            // The offsets from the finger are matched to the cards by index, so replacing the
            // cards means building this list anew; each card keeps its present distance to the
            // finger.
            group.dragPositions.clear();
            for (KVTCard* card : group.cards)
                group.dragPositions.push_back(card->GetTransform().Position() - worldPoint);
            meldByButton = true;
        } else {
            // Without the list OnCardsDragEnded finds no live drag and looks for no destination;
            // the base's drag start is skipped as well.
            draggingCardList_.reset();
            return;
        }
    }
    KVTTouchInputManager::OnCardsDragStarted(worldPoint, group);
    // The Meld button the meld was picked up by travels with it: out of the
    // buttons the refresh below takes away.
    if (meldByButton && hud && startButton)
        hud->MoveCardActionButtonToDraggingContainer(*startButton);
    ClearSelection();
    RefreshQuickActionButtons();
    // The lowering of a selected card gives way to the finger.
    for (KVTCard* card : group.cards)
        if (card) card->CancelAllAnimations(false, false);
    // The dragged cards line up at the height of the first, the first on top.
    KVTCard& first = *group.cards.front();
    const float y = first.GetTransform().LocalPosition().y;
    const float firstOffsetY = group.dragPositions.empty() ? 0.0f : group.dragPositions.front().y;
    // Each card gets its own depth: three cards lie at 6, 5 and 4. A skipped card still uses up
    // its step.
    float k = static_cast<float>(group.cards.size());
    for (std::size_t i = 0; i < group.cards.size(); ++i, k -= 1.0f) {
        KVTCard* card = group.cards[i];
        if (card == nullptr || card->myStack.Get() == nullptr) continue;
        const Engine::Vector3 at = card->GetTransform().LocalPosition();
        card->GetTransform().SetLocalPosition({at.x, y, k + 3.0f});
        if (i < group.dragPositions.size()) group.dragPositions[i].y = firstOffsetY;
        card->OverrideOrderInLayer(
            meldByButton ? RummyPlayfieldPositionerBase::DRAGGING_MELD_ORDER_IN_LAYER
                         : RummyPlayfieldPositionerBase::DRAGGING_CARD_ORDER_IN_LAYER);
    }
    const Engine::Rect r = first.GetHitRect();
    dragStartedPosition_ = {r.XMin(), r.YMin()};
    // One card over the person's manually arranged hand (its own, or one
    // taken from a pile) can be dropped between any two of its cards.
    RummyHandCardStack* hand = PersonHand();
    // True for a pile card as well, which can be dropped into a gap; fromHand below narrows it to
    // the hand's own cards, and only these have an earlier order to go back to.
    const bool reorder = group.cards.size() == 1 && hand && hand->IsInManualSortMode();
    // A reorder works on the model's manual order: it must hold exactly the
    // hand's cards before the first move is placed.
    if (reorder) hand->EnsureManualSortHandReflectsCurrentCards();
    const bool fromHand = reorder && first.myStack.Get() == hand;
    // One card of a hand meld taken out of a manually arranged hand: the
    // meld loses it (or breaks up), and discarding it asks first.
    if (fromHand && hand->GetMeldIndexForCard(first) != -1) {
        // Done before the order is recorded, so orderBeforeDrag_ holds the hand's order as it is
        // once the card has left its meld.
        hand->TakeCardOutOfMeldForDrag(first);
        isDraggingCardOutOfMeld_ = true;
    }
    // Stays empty for a card from a pile, which the drop reads as nothing to restore.
    if (fromHand) orderBeforeDrag_.assign(hand->cards().begin(), hand->cards().end());
    if (reorder) {
        // isHoldingCardOverHand_ remains false even if the gap is shown here, so the first move
        // over the hand searches all drop positions again and applies its result once more.
        CalculateManualReorderSwapPositions(first);
        // Already over the hand: the hand shows where the card would go.
        if (closestPositionIndexLastUpdate_ >= 0 && IsOverHand(first, *hand))
            hand->ApplyManualReorderingHandChange(
                first,
                validCardSwapIndices_[static_cast<std::size_t>(closestPositionIndexLastUpdate_)],
                true);
    }
}

// Asks the hand for the slots the card may take and the x of each, then searches all of them by
// passing -1. If the hand is not in manual sort mode both lists stay empty, and the empty lists
// switch off the reorder part of OnCardsDragMoved.
void RummyInputManager::CalculateManualReorderSwapPositions(const KVTCard& card) {
    validCardSwapIndices_.clear();
    cardDropPositions_.clear();
    closestPositionIndexLastUpdate_ = -1;
    RummyHandCardStack* hand = PersonHand();
    if (hand == nullptr || !hand->IsInManualSortMode()) return;
    hand->GetManuallyReorderCardInHandValidPositions(card, validCardSwapIndices_,
                                                     cardDropPositions_);
    const float x = card.GetTransform().LocalPosition().x;
    targetXPositionLastFrame_ = x;
    closestPositionIndexLastUpdate_ = ClosestReorderTarget(cardDropPositions_, x, -1);
}

bool RummyInputManager::DoesWorldPointIntersectWithMeldTablePlayfield(Engine::Vector3 point) const {
    // The meld table the layout lays the melds on, from its top left corner.
    const RummyPlayfieldPositionerBase* pos = table_ ? table_->RummyPositioner() : nullptr;
    if (pos == nullptr) return false;
    const RummyPlayfieldLayoutValues& v = pos->layoutValues;
    // The rectangle is built from its lower edge: with a top of 200 and a height of 300 it spans y
    // from -100 to 200.
    const Engine::Rect area(v.meldTableLeftOffsetX, v.meldTableTopOffsetY - v.meldTableHeight,
                            v.meldTableWidth, v.meldTableHeight);
    return area.Contains(Engine::Vector2{point.x, point.y});
}

// A single card is judged by its centre, so an overlapping corner is not enough. Several cards are
// judged together by the group's hit area, and one corner of it inside the meld area will do.
bool RummyInputManager::DoesCardGroupIntersectionAreaOfMeldTablePlayfield(
    const KVTTouchCardGroup& group) const {
    if (group.cards.empty()) return false;
    const Engine::Rect r = group.GetHitRect();
    if (group.cards.size() == 1)
        return DoesWorldPointIntersectWithMeldTablePlayfield({r.Center().x, r.Center().y, 0.0f});
    for (const Engine::Vector2 corner :
         {Engine::Vector2{r.XMin(), r.YMin()}, Engine::Vector2{r.XMax(), r.YMin()},
          Engine::Vector2{r.XMin(), r.YMax()}, Engine::Vector2{r.XMax(), r.YMax()}})
        if (DoesWorldPointIntersectWithMeldTablePlayfield({corner.x, corner.y, 0.0f})) return true;
    return false;
}

// Lights up the meld places the selection can go to and returns whether there is at least one,
// with or without a hint manager. The discard pile is reported separately through
// highlightedDiscard, so a caller can tell the two apart.
bool RummyInputManager::HighlightAllPotentialLocations(const Model::RummyModelRound& round,
                                                       const Model::RummyCardList& selection,
                                                       bool& highlightedDiscard) {
    highlightedDiscard = false;
    auto* hints =
        dynamic_cast<Talk::RummyHintManager*>(logic() ? logic()->hintManagerBase() : nullptr);
    bool any = false;
    const float offset = GetLayoffCardOffsetSpacingPerCardInList();
    for (const auto& [stackIdx, position] :
         round.meldTable.GetAllPossibleStackIdxLocation(selection)) {
        // Meld places follow directly after the discard pile: DISCARD_STACK_INDEX + 1 becomes meld
        // 0, and the pile itself becomes -1, which the range check drops.
        const int m = stackIdx - RummyPlayfield::DISCARD_STACK_INDEX - 1;
        const RummyMeldCardStack* meld =
            m >= 0 && m < RummyPlayfield::MELD_STACK_COUNT ? table_->meldStack(m) : nullptr;
        if (meld == nullptr || meld->IsEmpty()) continue;
        any = true;
        const Model::RummyModelStackMeld* model = meld->meldModel();
        const bool isRun = model && Model::RummyUtil::IsMeldRun(model->allCards);
        const KVTCard* card = nullptr;
        float dx = 0.0f;
        // For a run of three cards, position 0 means the bottom card with the glow shifted left,
        // positions 1 to 3 mean cards 0 to 2 with no shift, and 4 means the top card with the glow
        // shifted right. In a meld that is not a run, position 0 takes the last way too.
        if (position == 0 && isRun) {
            card = meld->GetBottomCard();
            dx = -offset;
        } else if (position >= 1 && position <= meld->Count()) {
            card = meld->Item(position - 1);
        } else {
            card = meld->GetTopCard();
            dx = offset;
        }
        const auto modelCard = card ? table_->GetModelCard(*card) : std::nullopt;
        if (hints && modelCard)
            hints->ShowHintTweeners({*modelCard}, false, true, Engine::Color::White(), dx);
    }
    // The pile is a second choice: it needs a lone valid discard, no meld that would take it, and
    // no drag in progress. OnCardsDragMoved calls with a drag list set, so there
    // highlightedDiscard stays false.
    if (!any && !draggingCardList_ && selection.size() == 1 && IsValidDiscard(selection.front())) {
        if (hints) hints->ShowStackTweener(RummyPlayfield::DISCARD_STACK_INDEX, false);
        highlightedDiscard = true;
    }
    return any;
}

// Joker swaps come before lay-offs, and GetClosestDestinationCardInExistingMeldStacks keeps the
// earlier of two equally near places, so a swap wins a tie.
std::vector<std::pair<int, int>> RummyInputManager::GetAllPossibleMeldPositionsForCard(
    const Model::RummyModelRound& round, const Model::RummyCard& card) const {
    std::vector<std::pair<int, int>> out;
    for (const auto& [stackIdx, position] : round.meldTable.GetAllPossibleJokerSwapLocations(card))
        out.emplace_back(stackIdx, position);
    for (const auto& [stackIdx, position] :
         round.meldTable.GetAllPossibleLayoffLocations(card, true))
        out.emplace_back(stackIdx, position);
    return out;
}

// Finds the meld card nearest to the dragged one, measured between the centres of their hit areas.
// Null means that the card has no model card or fits no meld that holds cards.
RummyInputManager::KVTCard* RummyInputManager::GetClosestDestinationCardInExistingMeldStacks(
    const Model::RummyModelRound& round, const KVTCard& card) const {
    const auto model = table_ ? table_->GetModelCard(card) : std::nullopt;
    if (!model) return nullptr;
    const Engine::Rect mine = const_cast<KVTCard&>(card).GetHitRect();
    KVTCard* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& [stackIdx, position] : GetAllPossibleMeldPositionsForCard(round, *model)) {
        const int m = stackIdx - RummyPlayfield::DISCARD_STACK_INDEX - 1;
        RummyMeldCardStack* meld =
            m >= 0 && m < RummyPlayfield::MELD_STACK_COUNT ? table_->meldStack(m) : nullptr;
        if (meld == nullptr || meld->IsEmpty()) continue;
        // The position is limited to cards that exist: position 3 in a meld of three, one past the
        // end, becomes card 2.
        KVTCard* candidate = meld->Item(std::clamp(position, 0, meld->Count() - 1));
        if (candidate == nullptr) continue;
        const float d = (candidate->GetHitRect().Center() - mine.Center()).Magnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return best;
}

void RummyInputManager::ReturnCardToSourceStack(KVTCard& card, KVTCardStack* source,
                                                bool animated) {
    if (source == nullptr) return;
    const int index = source->GetCardIndex(card);
    const Engine::Vector3 target = source->GetPositionForCardIndex(index);
    const auto* hand = dynamic_cast<const RummyHandCardStack*>(source);
    card.CancelAllAnimations(false, false);
    if (!animated) {
        card.GetTransform().SetLocalPosition(target);
        if (hand) card.GetTransform().SetLocalRotation(hand->GetRotationForCardIndex(index));
        return;
    }
    const KVT::Common::KVTIGameManagerBase* gm = KVT::Common::KVTIGameManagerBase::instance();
    const float duration = gm ? gm->cardDragTweeningDuration() : returnDuration;
    const auto easing =
        gm ? gm->cardDragTweeningMethod() : KVT::UI::KVTTweenerBase::TweenEasing::QuadOut;
    const Engine::Vector3 from = card.GetTransform().LocalPosition();
    Engine::Handle<KVTCard> handle(&card);
    // x and y travel while the depth stays as the finger left it; the slot's depth is set on
    // arrival, so the card does not change its depth on the way. The handle covers a card that is
    // destroyed before the tween ends.
    KVT::UI::KVTPositionTweener::GetPooledTween(
        from, {target.x, target.y, from.z}, &card.GetObject(), false, duration, 0.0f, easing,
        [handle, z = target.z] {
            if (KVTCard* c = handle.Get()) {
                Engine::Vector3 at = c->GetTransform().LocalPosition();
                at.z = z;
                c->GetTransform().SetLocalPosition(at);
            }
        })
        ->Start();
    if (hand) {
        const Engine::Quaternion now = card.GetTransform().LocalRotation();
        const Engine::Quaternion to = hand->GetRotationForCardIndex(index);
        auto turn = KVT::UI::KVTRotationTweener::GetPooledTween(
            now.ToEuler(), to.ToEuler(), &card.GetObject(), false, duration, 0.0f, easing);
        // Euler angles alone are ambiguous, since 350 and -10 degrees are the same turn, so both
        // ends are also given as quaternions before the tween starts.
        turn->fromQuaternion = now;
        turn->toQuaternion = to;
        turn->SetQuaternionInterpolationEnabled(true);
        turn->Start();
    }
}

// Puts a refused drop back. The hand is spread again even if the card came from a pile, because a
// gap may have been opened for it.
void RummyInputManager::ResetOnDragEndOnFail(KVTTouchCardGroup& group) {
    KVTCard* first = group.cards.empty() ? nullptr : group.cards.front();
    if (first) ReturnCardToSourceStack(*first, group.sourceStack(), true);
    ClearCardSwapIndicesAndDropPositions();
    if (RummyHandCardStack* hand = PersonHand()) {
        hand->UpdateHandOrder(false, false);
        hand->AnimateHandScrunching(true, nullptr, nullptr);
    }
}

// Ends a touch at once, without animation. Each card goes back to the stack it is on now, which
// need not be the group's source, and the base comes last because the group is still read above.
void RummyInputManager::CancelTouchingCardGroup() {
    if (RummyHUDManager* hud = table_ ? table_->hud() : nullptr)
        hud->ClearCardButtonsDraggingContainer();
    if (const KVTTouchCardGroup* group = touchingGroup()) {
        for (KVTCard* card : group->cards)
            if (card) ReturnCardToSourceStack(*card, card->myStack.Get(), false);
    }
    ClearCardSwapIndicesAndDropPositions();
    if (RummyHandCardStack* hand = PersonHand()) {
        hand->UpdateHandOrder(false, false);
        hand->AnimateHandScrunching(true, nullptr, nullptr);
    }
    draggingCardList_.reset();
    KVTTouchInputManager::CancelTouchingCardGroup();
}

void RummyInputManager::ForceTouchEnded() {
    const KVTTouchCardGroup* group = touchingGroup();
    if (table_ == nullptr || group == nullptr || !IsCurrTouchADrag() || group->cards.empty() ||
        group->cards.front() == nullptr)
        return;
    KVTCard& first = *group->cards.front();
    KVTCardStack* source = group->sourceStack();
    const Model::RummyModelRound* round = CurrentRound();
    const bool roundComplete = round == nullptr || round->IsRoundOver();
    // The drag is broken off if the round is over or missing, or if the card came from a draw
    // pile. In an ongoing round a card from the hand stays under the finger.
    if (!roundComplete && !(source && logic() && logic()->IsDrawPile(*source))) return;
    if (RummyHUDManager* hud = table_->hud()) hud->ClearCardButtonsDraggingContainer();
    // The touch is forgotten (which puts the cards at their slots); the
    // first card then slides back from where the finger had it.
    const Engine::Vector3 at = first.GetTransform().LocalPosition();
    // The base's version, not this class's own: the buttons, the reorder state and the hand are
    // dealt with here, around the slide.
    KVTTouchInputManager::CancelTouchingCardGroup();
    first.GetTransform().SetLocalPosition(at);
    ReturnCardToSourceStack(first, source, true);
    ClearCardSwapIndicesAndDropPositions();
    draggingCardList_.reset();
    RummyHandCardStack* hand = PersonHand();
    if (auto* hints =
            dynamic_cast<Talk::RummyHintManager*>(logic() ? logic()->hintManagerBase() : nullptr))
        hints->TryShowWrongPhaseHint(hand && source == hand);
    if (hand) {
        hand->UpdateHandOrder(false, false);
        hand->AnimateHandScrunching(true, nullptr, nullptr);
    }
}

void RummyInputManager::DrawDebugDropOverlay(KVTCard& card) {
    if (!showDebugDropOverlay) return;
    const Engine::Object* parent = card.GetObject().Parent();
    if (parent == nullptr) return;
    Engine::LineRenderer* lines = debugDropOverlay_.Get();
    if (lines == nullptr) {
        // A root object at the world's origin: the lines are in world units.
        Engine::Object& overlay = GetWorld().CreateObject("DragDropDebugOverlay");
        lines = &overlay.Add<Engine::LineRenderer>();
        debugDropOverlay_ = lines;
    }
    // Over the cards: on the card's layer and sorting layer, drawn last.
    lines->GetObject().SetLayer(card.GetObject().Layer());
    if (const Engine::MeshRenderer* r = card.cardComponents.renderer())
        lines->SetSortingLayer(r->SortingLayer());
    lines->SetSortingOrder(kDebugDropOverlayOrder);
    // The drop xs and the card's x are in the space of the card's parent;
    // each line spans twice the card's height from below it.
    const Engine::Matrix4x4& toWorld = parent->GetTransform().LocalToWorld();
    const Engine::Vector3 at = card.GetTransform().LocalPosition();
    const Engine::Rect rect = card.GetHitRect();
    lines->SetWidth(std::max(rect.width * 0.04f, 0.001f));
    auto vertical = [&](float x, Engine::Color colour) {
        const Engine::Vector3 middle = toWorld.MultiplyPoint({x, at.y, at.z});
        lines->AddLine({middle.x, middle.y - rect.height, middle.z},
                       {middle.x, middle.y + rect.height, middle.z}, colour);
    };
    // Redrawn from nothing on each call: yellow for the drop position chosen at the moment, blue
    // for the others, red for the card itself.
    lines->ClearLines();
    for (std::size_t i = 0; i < cardDropPositions_.size(); ++i)
        vertical(cardDropPositions_[i], static_cast<int>(i) == closestPositionIndexLastUpdate_
                                            ? Engine::Color(1, 0.92f, 0.016f, 1)
                                            : Engine::Color(0, 0, 1, 1));
    vertical(at.x, Engine::Color(1, 0, 0, 1));
}

void RummyInputManager::ClearDebugDropOverlay() {
    if (Engine::LineRenderer* lines = debugDropOverlay_.Get()) lines->ClearLines();
}

void RummyInputManager::OnCardsDragMoved(Engine::Vector3, KVTTouchCardGroup& group) {
    if (table_ == nullptr || group.cards.empty() || group.cards.front() == nullptr) return;
    if (RummyHUDManager* hud = table_->hud())
        for (const auto& handle : hud->cardButtonsDraggingContainer())
            if (RummyCardActionButtonView* button = handle.Get()) button->Reposition();
    auto* hints =
        dynamic_cast<Talk::RummyHintManager*>(logic() ? logic()->hintManagerBase() : nullptr);
    // The table places the dragged cards can go glow while they are over the
    // meld area.
    bool highlighted = false;
    bool highlightedDiscard = false;
    const Model::RummyModelRound* round = CurrentRound();
    if (IsWaitingForPlayPhaseInputAndControlledByAppUser() && round && draggingCardList_ &&
        DoesCardGroupIntersectionAreaOfMeldTablePlayfield(group)) {
        highlighted =
            HighlightAllPotentialLocations(*round, *draggingCardList_, highlightedDiscard);
        if (!highlighted && !highlightedDiscard && hints) hints->ClearHints(true, true);
    } else if (hints) {
        hints->ClearHints(true, true);
    }
    // From here on it is about reordering the hand. A group of several cards, or a drag whose
    // lists are empty, has nothing to do with it.
    if (group.cards.size() != 1 || validCardSwapIndices_.empty() ||
        validCardSwapIndices_.size() != cardDropPositions_.size())
        return;
    KVTCard& card = *group.cards.front();
    RummyHandCardStack* hand = PersonHand();
    if (hand == nullptr || !hand->IsInManualSortMode()) return;
    if (card.myStack.Get() == hand) {
        const Engine::Vector3 at = card.GetTransform().LocalPosition();
        // A hand card is held upright at a fixed depth; it would otherwise keep the tilt of the
        // fan slot it came from.
        card.GetTransform().SetLocalPosition({at.x, at.y, 3.0f});
        card.GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    }
    const float x = card.GetTransform().LocalPosition().x;
    targetXPositionLastFrame_ = x;
    const KVTCardStack* discard = table_->discardStack();
    // The slightest overlap with the pile counts. Like a lit-up meld, it takes precedence over the
    // hand, so no new gap is offered while the card is aimed elsewhere.
    const bool overDiscard =
        discard && KVT::Common::IntersectionArea(
                       group.GetHitRect(), const_cast<KVTCardStack*>(discard)->GetHitRect()) > 0.0f;
    const bool over = IsOverHand(card, *hand) && !overDiscard && !highlighted;
    if (!over) {
        ClearDebugDropOverlay();
        // Outside the play phase (a gap opened while drawing stays open until
        // the drop) or while another seat is to move, the hand is left alone.
        const Model::RummyModelRound* r = CurrentRound();
        // Returning here leaves isHoldingCardOverHand_ as it was, so a chosen index also lasts
        // until the drop.
        if (!IsWaitingForPlayPhaseInputAndControlledByAppUser() || r == nullptr ||
            r->GetWaitingForInputPlayerIndex() != 0)
            return;
        // Runs once, on the move that leaves the hand. A card about to be played or discarded
        // shows the hand without it; a hand card over other table space gives back the earlier
        // order; a card from a pile just lets the hand close up.
        if (isHoldingCardOverHand_) {
            if (highlighted || overDiscard) {
                hand->PreviewRemovingCardFromCards(card);
            } else if (card.myStack.Get() == hand) {
                hand->RestoreOrder(orderBeforeDrag_, &card);
            } else {
                hand->AnimateHandScrunching(true, nullptr, nullptr);
            }
        }
        isHoldingCardOverHand_ = false;
        return;
    }
    // Entering the hand searches all positions, since the card can come in anywhere; after that
    // the choice moves at most one step per call.
    const int closest = ClosestReorderTarget(
        cardDropPositions_, x, isHoldingCardOverHand_ ? closestPositionIndexLastUpdate_ : -1);
    const bool changed = !isHoldingCardOverHand_ || closest != closestPositionIndexLastUpdate_;
    isHoldingCardOverHand_ = true;
    // The hand is laid out again only when the choice has changed or the card has just come in,
    // not on each move.
    if (closest >= 0 && changed) {
        closestPositionIndexLastUpdate_ = closest;
        hand->ApplyManualReorderingHandChange(card, validCardSwapIndices_[closest], true);
    }
    DrawDebugDropOverlay(card);
}

// Builds the move that lays a whole hand meld on an empty meld place when one of its cards is
// dropped there. Null comes back if the target holds cards or is no meld place, if the card is not
// in the person's hand, or if it belongs to no meld.
std::shared_ptr<Model::RummyModelInput> RummyInputManager::MakeMeldInput(
    const KVTCard& card, const KVTCardStack* target) const {
    if (table_ == nullptr || target == nullptr || !target->IsEmpty()) return nullptr;
    const int person = logic() ? logic()->GetAppUserIndex() : 0;
    const RummyHandCardStack* hand = table_->handStack(person);
    if (hand == nullptr || card.myStack.Get() != hand || hand->handModel() == nullptr)
        return nullptr;
    bool toMeld = false;
    for (int m = 0; m < RummyPlayfield::MELD_STACK_COUNT; ++m)
        toMeld = toMeld || table_->meldStack(m) == target;
    const auto modelCard = table_->GetModelCard(card);
    const auto& melds = hand->handModel()->melds();
    if (!toMeld || !modelCard || !melds) return nullptr;
    const int index = hand->handModel()->GetMeldIndexForCard(*modelCard);
    if (index < 0 || index >= static_cast<int>(melds->size())) return nullptr;
    return std::make_shared<Model::RummyModelInput>((*melds)[static_cast<std::size_t>(index)],
                                                    person, target->stackIndex, 0);
}

bool RummyInputManager::PlayHandMeldDroppedOnEmptyPlace(KVTTouchCardGroup& group) {
    const std::vector<KVTCardStack*> over = GetOverlappingCardStacksList();
    // One dragged card stands for its meld here. Only the first overlapped stack is considered; a
    // group of several cards is left to the ordinary drop.
    if (group.cards.size() != 1 || !group.cards.front() || over.empty()) return false;
    auto meld = MakeMeldInput(*group.cards.front(), over.front());
    return meld &&
           SendMove(meld->fromStackIdx, meld->toStackIdx, meld->cardPosition, meld->Cards());
}

void RummyInputManager::OnCardsDragEnded(Engine::Vector3 worldPoint, KVTTouchCardGroup& group) {
    const bool playedMeld = PlayHandMeldDroppedOnEmptyPlace(group);
    // The button that travelled with a dragged meld goes; the hand's buttons
    // come back with its next re-spread.
    if (RummyHUDManager* hud = table_ ? table_->hud() : nullptr)
        hud->ClearCardButtonsDraggingContainer();
    for (KVTCard* card : group.cards)
        if (card) card->OverrideOrderInLayer(KVTCard::DEFAULT_CARD_ORDER_IN_LAYER);
    if (playedMeld) {
        // The meld has left the hand: the drag is over, and the meld's
        // button goes rather than follow its cards across the table.
        wasAttemptedMoveADragMovement = true;
        draggingCardList_.reset();
        ClearCardSwapIndicesAndDropPositions();
        ClearSelection();
        if (auto* hints = dynamic_cast<Talk::RummyHintManager*>(logic() ? logic()->hintManagerBase()
                                                                        : nullptr))
            hints->ClearHints(true, true);
        return;
    }
    if (group.cards.size() == 1) PlaySound("singleCardDeselectSounds");
    if (table_ == nullptr || group.cards.empty() || group.cards.front() == nullptr) {
        ClearCardSwapIndicesAndDropPositions();
        draggingCardList_.reset();
        return;
    }
    KVTCard& first = *group.cards.front();
    {
        const Engine::Rect r = first.GetHitRect();
        dragEndedPosition_ = {r.XMin(), r.YMin()};
    }
    const int closest = closestPositionIndexLastUpdate_;
    // The closest index is turned into a hand slot while the list still exists; -1 means there was
    // no reorder target.
    const int targetIndex = closest >= 0 && closest < static_cast<int>(validCardSwapIndices_.size())
                                ? validCardSwapIndices_[static_cast<std::size_t>(closest)]
                                : -1;
    const std::vector<KVTCard*> orderBeforeDrag = orderBeforeDrag_;
    const bool outOfMeld = isDraggingCardOutOfMeld_;
    // Read before the reset on the next line, which would otherwise make the drag look like none.
    const bool wasDragged = draggingCardList_.has_value();
    draggingCardList_.reset();
    validCardSwapIndices_.clear();
    cardDropPositions_.clear();
    ClearDebugDropOverlay();
    closestPositionIndexLastUpdate_ = -1;
    isHoldingCardOverHand_ = false;
    targetXPositionLastFrame_ = std::numeric_limits<float>::lowest();
    (void)worldPoint;

    const std::vector<KVTCardStack*> over = GetOverlappingCardStacksList();
    const bool flick = IsTouchAFlick(dragEndedPosition_, dragStartedPosition_,
                                     GetWorld().Clock().TimeSinceStart() - touchStartedTime_,
                                     first.GetHitRect().height);
    KVTCardStack* source = group.sourceStack();
    RummyHandCardStack* hand = PersonHand();
    Model::RummyModelRound* round = CurrentRound();
    const bool overHand = hand && IsOverHand(first, *hand);
    KVTCardStack* destination = nullptr;
    KVTCard* targetCard = nullptr;
    // No destination is looked for unless the drag was live, the source lets the card go and it is
    // the person's turn; otherwise the card goes back or keeps its new place in the hand.
    if (wasDragged && source && source->CanRemove(first) && round &&
        IsAppUserControllingActivePlayer()) {
        const bool fromHand = source == hand;
        if (logic()->IsDrawPile(*source) && !round->HasDrawnACardThisTurn()) {
            if (flick || overHand || std::find(over.begin(), over.end(), hand) != over.end())
                destination = hand;
        } else if (fromHand && round->HasDrawnACardThisTurn()) {
            if (!over.empty() &&
                over.front() == static_cast<KVTCardStack*>(table_->discardStack())) {
                destination = table_->discardStack();
            } else if (DoesCardGroupIntersectionAreaOfMeldTablePlayfield(group)) {
                if (group.cards.size() >= 2) {
                    // Several cards make a new meld, and the model names its place; where on the
                    // meld area they were dropped does not matter.
                    const int m = round->meldTable.GetSuggestedStackIdxForNewMeld() -
                                  RummyPlayfield::DISCARD_STACK_INDEX - 1;
                    if (m >= 0 && m < RummyPlayfield::MELD_STACK_COUNT)
                        destination = table_->meldStack(m);
                } else if ((targetCard =
                                GetClosestDestinationCardInExistingMeldStacks(*round, first))) {
                    // The nearest fitting card decides the meld, and it is kept as targetCard so
                    // that the tap below lands on it.
                    destination = targetCard->myStack.Get();
                }
            }
        } else if (!IsWaitingForPlayPhaseInputAndControlledByAppUser() &&
                   DoesCardGroupIntersectionAreaOfMeldTablePlayfield(group)) {
            if (auto* hints = dynamic_cast<Talk::RummyHintManager*>(
                    logic() ? logic()->hintManagerBase() : nullptr))
                hints->TryShowWrongPhaseHint(fromHand);
        }
    }
    if (destination == nullptr) {
        // Let go over the hand at a reorder target: the new place is kept.
        if (hand && first.myStack.Get() == hand && targetIndex >= 0 && overHand) {
            isDraggingCardOutOfMeld_ = false;
            orderBeforeDrag_.clear();
            // False keeps the new order, where the previews during the drag pass true.
            hand->ApplyManualReorderingHandChange(first, targetIndex, false);
            if (RummyHUDManager* hud = table_->hud()) hud->UpdateGoOutButtonStatus(true);
            return;
        }
        // Before the return, because ReturnCardToSourceStack looks up the card's slot in the order
        // the stack has at that time.
        if (hand && !orderBeforeDrag.empty()) hand->RestoreOrder(orderBeforeDrag, &first);
        ReturnCardToSourceStack(first, source, true);
        ClearCardSwapIndicesAndDropPositions();
        if (hand) {
            hand->UpdateHandOrder(false, false);
            hand->AnimateHandScrunching(true, &first, nullptr);
        }
        return;
    }
    wasAttemptedMoveADragMovement = true;
    // A drawn card goes to the slot the person aimed at; a flick is not aimed, so no slot is set.
    if (!flick && overHand && destination == hand && hand->IsInManualSortMode())
        hand->SetPendingNewCardIndex(targetIndex);
    // The move starts from the order before the drag, not from the preview.
    if (hand && !orderBeforeDrag.empty() && destination != hand)
        hand->RestoreOrder(orderBeforeDrag, &first);
    // The drop is routed as the tap it stands for, with the same checks.
    isDraggingCardOutOfMeld_ = outOfMeld;
    bool sent = false;
    if (!destination->IsEmpty()) {
        // A meld is tapped on the nearest fitting card, other stacks on their first card; the
        // dragged card is passed along with the tap.
        KVTCard* tapped = targetCard ? targetCard : destination->Item(0);
        KVTTouchCardGroup tap(tapped);
        sent = OnTouchAnyNonEmptyCardStack(tap, {&first});
    } else {
        // An empty stack gets the whole group, since a new meld needs all its cards.
        sent = OnTouchAnyEmptyStack(*destination, group.cards);
    }
    if (sent) {
        if (auto* hints = dynamic_cast<Talk::RummyHintManager*>(logic() ? logic()->hintManagerBase()
                                                                        : nullptr))
            hints->ClearHints(true, true);
    } else if (first.myStack.Get() == source) {
        // Refused (or waiting on a warning): the card goes back.
        ResetOnDragEndOnFail(group);
    }
    // The flag was set again for the tap handling alone and must not carry over into the next
    // touch.
    isDraggingCardOutOfMeld_ = false;
}

}  // namespace Rummy::Table
