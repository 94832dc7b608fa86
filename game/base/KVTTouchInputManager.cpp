/*
 * Turns one pointer, the first touch or else the left mouse button, into card moves. Each frame
 * compares the pointer state with the previous frame: a start picks a card group or a stack,
 * enough movement makes it a drag, and the end settles a drag, a tap, a selection or a touch on
 * the bare table. The held and the selected group store raw card pointers, so each has a parallel
 * list of handles that shows when a card was destroyed. Stacks, deck and game rules are looked up
 * through the game manager at each use.
 */
#include "game/base/KVTTouchInputManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "foundations/engine_bound/KVTIMiniGameManager.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTDeck.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/KVTRectUtil.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/services/KVTIUIManager.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Common {

using Engine::Vector2;
using Engine::Vector3;

namespace {

KVTIGameLogicBase* GameLogic() {
    KVTIGameManagerBase* manager = KVTIGameManagerBase::instance();
    return manager ? manager->gameLogicBase() : nullptr;
}

std::span<const Engine::Handle<KVTCardStack>> AllStacks() {
    KVTIGameManagerBase* manager = KVTIGameManagerBase::instance();
    // The empty span lets the loops over the stacks run zero times without a manager.
    if (manager == nullptr) return {};
    return manager->GetAllStacksArray();
}

const KVTDeck* TableDeck() {
    KVTIGameLogicBase* logic = GameLogic();
    Playfield::KVTPlayfield* playfield = logic ? logic->playfieldBase() : nullptr;
    return playfield ? playfield->deck() : nullptr;
}

// The card's touch box (its box collider, larger than the drawn quad) holds
// the point as seen along the view axis; a card without one is never hit.
bool CardColliderContains(const KVTCard& card, float x, float y) {
    const Engine::BoxCollider2D* collider = card.cardComponents.collider();
    return collider && collider->IsActiveAndEnabled() && collider->OverlapPoint(Vector2(x, y));
}

// Nearest the camera first (smaller z); equal depths keep their order. An
// insertion sort: stable and free of allocation for the few cards under a point.
void SortByDepth(std::vector<KVTCard*>& cards) {
    for (std::size_t i = 1; i < cards.size(); ++i) {
        KVTCard* card = cards[i];
        const float z = card->GetTransform().Position().z;
        std::size_t j = i;
        // The strict comparison stops at an equal depth, which keeps the order of equals. Depths
        // 0.3, 0.1, 0.2 end as 0.1, 0.2, 0.3.
        while (j > 0 && z < cards[j - 1]->GetTransform().Position().z) {
            cards[j] = cards[j - 1];
            --j;
        }
        cards[j] = card;
    }
}

}  // namespace

// The buffer gets a real size, not just capacity, because CastIntoBuffer writes by index and reads
// the size as its limit.
KVTTouchInputManager::KVTTouchInputManager() : nonAllocRaycastHits(START_MAX_RAYCASTHITS) {
    cardsHitByTouch.reserve(START_MAX_RAYCASTHITS);
}

bool KVTTouchInputManager::AllAlive(const std::vector<Engine::Handle<KVTCard>>& handles) {
    // An empty list counts as alive.
    return std::all_of(handles.begin(), handles.end(),
                       [](const Engine::Handle<KVTCard>& h) { return h.IsAlive(); });
}

std::vector<Engine::Handle<KVTCard>> KVTTouchInputManager::HandlesOf(
    const KVTTouchCardGroup& group) {
    return {group.cards.begin(), group.cards.end()};
}

// Group and handles must change together, so the held group is replaced through this method. Null
// releases the group and empties the handles.
void KVTTouchInputManager::HoldTouchingGroup(std::unique_ptr<KVTTouchCardGroup> group) {
    touchingCardGroup = std::move(group);
    touchingHandles_ =
        touchingCardGroup ? HandlesOf(*touchingCardGroup) : std::vector<Engine::Handle<KVTCard>>();
}

// Must run before the raw pointers of either group are used, since a destroyed card leaves them
// dangling. One dead card drops the whole group.
void KVTTouchInputManager::DropGroupsWithDestroyedCards() {
    if (touchingCardGroup && !AllAlive(touchingHandles_)) {
        // The touch can no longer act on cards; it ends as an invalid touch.
        touchingCardGroup.reset();
        touchingHandles_.clear();
        isCurrTouchADrag = false;
        _isTouchValid = false;
    }
    if (selectedCardGroup && !AllAlive(selectedHandles_)) {
        // The surviving cards are reached through their handles, because the group's own pointers
        // may no longer be valid.
        for (const auto& handle : selectedHandles_)
            if (KVTCard* card = handle.Get()) card->SetSelected(false);
        selectedCardGroup.reset();
        selectedHandles_.clear();
    }
}

KVTTouchInputManager::~KVTTouchInputManager() = default;

void KVTTouchInputManager::OnDestroyed() {
    // Removes the callback just when it was added, so the UI manager does not keep calling a
    // destroyed object.
    if (subscribedToScreenSize) {
        if (auto* ui = UI::KVTIUIManager::instance()) {
            ui->DelHandleScreenSizeChanged -=
                KVTDelegate<>(this, &KVTTouchInputManager::HandleScreenSizeChanged);
        }
    }
}

void KVTTouchInputManager::DoFirstUpdate() {
    wasTouchDownLastFrame = false;
    // The flag prevents a second subscription; without a UI manager it stays false.
    if (auto* ui = UI::KVTIUIManager::instance(); ui && !subscribedToScreenSize) {
        ui->DelHandleScreenSizeChanged +=
            KVTDelegate<>(this, &KVTTouchInputManager::HandleScreenSizeChanged);
        subscribedToScreenSize = true;
    }
    // A touch can hit at most each deck card once, so this capacity spares the hit list from
    // growing during play.
    if (const KVTDeck* deck = TableDeck()) cardsHitByTouch.reserve(deck->myCards().size());
}

Vector3 KVTTouchInputManager::ToWorld(Vector2 s) const {
    KVTIGameManagerBase* manager = KVTIGameManagerBase::instance();
    Engine::Camera* camera = manager ? manager->gameCamera() : nullptr;
    // Without a camera the screen coordinates pass through as world coordinates.
    if (camera == nullptr) return Vector3(s.x, s.y, 0.0f);
    return camera->ScreenToWorldPoint({s.x, s.y, 0.0f});
}

double KVTTouchInputManager::FrameTime() const {
    return GetWorld().Clock().TimeSinceStart();
}

// Dead groups go first, then the pointer is read, then start or end is handled, then movement or
// rest. A touch's first frame therefore runs both TouchStart and TouchMove, and its last frame
// both TouchEnd and OnNoTouch.
void KVTTouchInputManager::DoUpdate(KVTTimeVals) {
    DropGroupsWithDestroyedCards();
    const Engine::Input& input = GetWorld().GetInput();
    bool down = false;
    Vector2 s;
    if (input.TouchCount() > 0) {
        const Engine::Touch& t = input.GetTouch(0);
        // An ended or cancelled touch counts as up while still being reported, so TouchEnd
        // receives its last position.
        down = t.phase != Engine::TouchPhase::Ended && t.phase != Engine::TouchPhase::Canceled;
        s = {t.x, t.y};
    } else {
        down = input.GetMouseButton(Engine::MouseButton::Left);
        s = {input.MouseX(), input.MouseY()};
    }
    if (const KVTIAdManager* ads = KVTIAdManager::instance();
        ads && ads->ShouldIgnoreInputBelowAd()) {
        // An ad that takes the input looks like a lifted finger: a touch already under way ends in
        // this frame.
        down = false;
    }
    const Vector3 w = ToWorld(s);
    if (down && !wasTouchDownLastFrame) TouchStart(s, w);
    if (!down && wasTouchDownLastFrame) TouchEnd(s, w);
    if (down) {
        TouchMove(s, w);
    } else {
        OnNoTouch();
    }
    // Stored last, because the comparisons above need the previous frame's value.
    wasTouchDownLastFrame = down;
}

void KVTTouchInputManager::TouchStart(Vector2 s, Vector3 w) {
    currTouchStartPos = s;
    // A touch starts out valid even when it hits no card, so that its end on an empty stack or the
    // bare table is still handled.
    _isTouchValid = true;
    isCurrTouchADrag = false;
    HoldTouchingGroup(nullptr);
    touchingEmptyStack.Reset();
    if (CanCardsBeTouchedRightNow() && !IsTouchInsideGameUI(s)) {
        KVTCard* card = GetCardHitByTouch(s, w);
        // Left unchanged when cards cannot be touched; TouchEnd reads it just while a group is
        // held, and then it has been set here.
        currTouchStartCardHit = card;
        if (card != nullptr) {
            HoldTouchingGroup(CreateCardGroupForCardTouched(w, *card));
            if (touchingCardGroup) {
                KVTCardStack* source = touchingCardGroup->sourceStack();
                // Decided once at the start; the drag code in TouchMove relies on this answer for
                // the rest of the touch.
                isCurrTouchGroupRemovable = source && source->CanRemove(*touchingCardGroup);
                // A card still in motion makes the whole touch invalid: the group stays held, but
                // TouchMove and TouchEnd do not act on it.
                if (!CanCardsBeMoved(*touchingCardGroup)) _isTouchValid = false;
            }
        }
        if (!touchingCardGroup) {
            // Reached when no group could be formed. The first stack in table order whose hit area
            // holds the point wins, and it is not checked for being empty.
            for (const auto& handle : AllStacks()) {
                KVTCardStack* stack = handle.Get();
                if (stack && RectContains(stack->GetHitRect(), w.x, w.y)) {
                    touchingEmptyStack = stack;
                    break;
                }
            }
        }
    }
    OnTouchStarted(w);
}

std::unique_ptr<KVTTouchCardGroup> KVTTouchInputManager::CreateCardGroupForCardTouched(
    Vector3 w, KVTCard& card) {
    if (card.myStack.Get() == nullptr) return nullptr;
    auto group = std::make_unique<KVTTouchCardGroup>();
    AddValidCardsToCardGroup(w, *group, card);
    // An empty group becomes null, so the caller has one test for "nothing to move".
    if (group->cards.empty()) return nullptr;
    return group;
}

void KVTTouchInputManager::AddValidCardsToCardGroup(Vector3, KVTTouchCardGroup& group,
                                                    KVTCard& touchedCard) {
    KVTCardStack* stack = touchedCard.myStack.Get();
    if (stack == nullptr) return;
    if (stack->type == KVTCardStack::StackType::WASTE) {
        // Whichever waste card was touched, the top one is taken alone.
        if (KVTCard* top = stack->GetTopCard()) group.cards.push_back(top);
        return;
    }
    const int index = stack->GetCardIndex(touchedCard);
    if (index < 0) return;
    // Takes the touched card and everything above it: touching index 2 in a stack of 5 yields the
    // cards 2, 3 and 4, with the touched card at the front.
    for (int i = index; i < stack->Count(); ++i) group.cards.push_back(stack->Item(i));
}

std::size_t KVTTouchInputManager::CastIntoBuffer(Vector3 w) {
    // The ray from the camera meets each card whose touch box holds the point.
    const KVTDeck* deck = TableDeck();
    if (deck == nullptr) return 0;
    std::size_t count = 0;
    for (KVTCard* card : deck->myCards()) {
        if (!CardColliderContains(*card, w.x, w.y)) continue;
        // Hits past the end of the buffer are counted but not stored, so the loop stays within
        // bounds.
        if (count < nonAllocRaycastHits.size()) {
            nonAllocRaycastHits[count] = {&card->GetObject(), card,
                                          card->GetTransform().Position().z};
        }
        ++count;
    }
    // A result equal to the buffer size can mean an exact fit or lost hits; the caller must treat
    // both as full.
    return std::min(count, nonAllocRaycastHits.size());
}

std::vector<KVTCard*> KVTTouchInputManager::GetAllCardsHit(
    const std::vector<KVTRaycastHit>& hits) const {
    std::vector<KVTCard*> cards;
    for (const KVTRaycastHit& hit : hits) {
        if (hit.object && hit.card && hit.object->HasTag("Card") && hit.card->IsTouchable())
            cards.push_back(hit.card);
    }
    return cards;
}

KVTCard* KVTTouchInputManager::GetCardHitByTouch(Vector2, Vector3 w) {
    cardsHitByTouch.clear();
    // A full buffer may have lost hits: grow it and cast again until they fit.
    std::size_t hits = CastIntoBuffer(w);
    // An exact fit also costs one more cast. The loop ends because the hits cannot outnumber the
    // deck's cards while the buffer grows.
    while (hits == nonAllocRaycastHits.size()) {
        nonAllocRaycastHits.resize(hits + RAYCAST_HIT_RESIZE_AMT);
        hits = CastIntoBuffer(w);
    }
    for (std::size_t i = 0; i < hits; ++i) {
        KVTCard* card = nonAllocRaycastHits[i].card;
        if (card && card->IsTouchable()) cardsHitByTouch.push_back(card);
    }
    if (cardsHitByTouch.empty()) return nullptr;
    // GetCardHit receives the touchable cards nearest first, and this order has to be in place
    // before the call.
    SortByDepth(cardsHitByTouch);
    return GetCardHit(Vector3(w.x, w.y, 0.0f), cardsHitByTouch);
}

void KVTTouchInputManager::TouchMove(Vector2 s, Vector3 w) {
    if (touchingCardGroup && _isTouchValid) {
        if (!isCurrTouchADrag) {
            const bool draggingEnabled = IsCardDraggingEnabled();
            // Without dragging, the limit is doubled, since passing it then ends the tap instead
            // of starting a drag.
            const float threshold =
                draggingEnabled ? DRAG_TAP_DIST_THRESHOLD : DRAG_TAP_DIST_THRESHOLD * 2.0f;
            // Measured in inches, so the same finger movement counts alike on screens of different
            // pixel density.
            const float inches = KVTUtil::GetScreenVectorLengthInches(s.x - currTouchStartPos.x,
                                                                      s.y - currTouchStartPos.y);
            if (inches > threshold) {
                if (draggingEnabled && isCurrTouchGroupRemovable) {
                    isCurrTouchADrag = true;
                    touchingCardGroup->dragPositions.clear();
                    for (KVTCard* card : touchingCardGroup->cards) {
                        // The offset uses the touch position of the previous frame, so the first
                        // drag step includes this frame's movement. A card at x 100 with the last
                        // touch at 130 stores 30; a touch now at 150 puts the card at 120.
                        touchingCardGroup->dragPositions.push_back(
                            lastWorldTouchPos - card->GetTransform().LocalPosition());
                    }
                    OnCardsDragStarted(w, *touchingCardGroup);
                    BringCardGroupToFront(*touchingCardGroup);
                    ClearSelectedCardGroup();
                } else {
                    // Too far for a tap and not allowed to drag: the cards are released and the
                    // later end of the touch has no effect on them.
                    HoldTouchingGroup(nullptr);
                    touchingEmptyStack.Reset();
                    _isTouchValid = false;
                }
            }
        }
        // The group is tested again because the branch above may just have released it.
        if (touchingCardGroup && isCurrTouchADrag && isCurrTouchGroupRemovable) {
            MoveDraggedCards(w);
            OnCardsDragMoved(w, *touchingCardGroup);
        }
    }
    if (KVTIAdManager* ads = KVTIAdManager::instance()) ads->OnTouchCheckCancelAdShowing();
    OnTouch(w);
    // Updated after the drag code, which needs the value of the previous frame. It is also kept up
    // to date for invalid touches.
    lastWorldTouchPos = w;
}

// Needs a held group; TouchMove checks for it before the call.
void KVTTouchInputManager::MoveDraggedCards(Vector3 w) {
    auto& group = *touchingCardGroup;
    for (std::size_t i = 0; i < group.cards.size() && i < group.dragPositions.size(); ++i) {
        Engine::Transform& t = group.cards[i]->GetTransform();
        const Vector3 p = t.LocalPosition();
        // Depth is kept as it was, so dragging changes just x and y.
        t.SetLocalPosition({w.x - group.dragPositions[i].x, w.y - group.dragPositions[i].y, p.z});
    }
}

void KVTTouchInputManager::TouchEnd(Vector2 s, Vector3 w) {
    if (!_isTouchValid) {
        // This path returns early, so OnTouchEnded is not called for an invalid touch.
        OnTouchEndedWhenTouchIsInvalid();
        return;
    }
    if (touchingCardGroup) {
        if (isCurrTouchADrag) {
            OnCardsDragEnded(w, *touchingCardGroup);
        } else {
            KVTCard* e = GetCardHitByTouch(s, w);
            if (IsLegalTouchEnd(e, currTouchStartCardHit.Get())) {
                const KVTTapToMoveOption option = GetCurrTapToMoveOption();
                KVTCardStack* source = touchingCardGroup->sourceStack();
                const bool fromStock = source && source->type == KVTCardStack::StackType::STOCK;
                // Stock cards react to a plain tap under each setting, even when tap-to-move is
                // off.
                if (option == KVTTapToMoveOption::Auto || fromStock) {
                    OnCardsTapped(w, *touchingCardGroup);
                    ClearSelectedCardGroup();
                } else {
                    // A game's own end rule may accept a touch that ends on no card.
                    bool done = false;
                    KVTCardStack* eStack = e ? e->myStack.Get() : nullptr;
                    const bool isTop = eStack && eStack->GetTopCard() == e;
                    // A double tap needs the same card twice within the interval and on top of its
                    // stack. The game's handler stands last in the chain, so it runs just when the
                    // other conditions hold.
                    if (e && FrameTime() - lastCardTouchedTime < DOUBLE_TAP_MAX_INTERVAL &&
                        lastCardTouched.Get() == e && isTop && OnDoubleTapToFoundation(*e)) {
                        ClearSelectedCardGroup();
                        done = true;
                    }
                    // With the option off, a double tap is the one tap action left for cards
                    // outside the stock.
                    if (!done && option == KVTTapToMoveOption::On) {
                        DoTapToMoveOnTouchingCardGroupEnded(w);
                    }
                }
                if (e && e->GetSideShown() == KVTCard::Side::Front) {
                    // Recorded after the double-tap test; recording it earlier would make a single
                    // tap match itself.
                    lastCardTouched = e;
                    lastCardTouchedTime = FrameTime();
                }
            }
        }
        HoldTouchingGroup(nullptr);
    } else {
        if (KVTCardStack* empty = touchingEmptyStack.Get()) {
            // The touch must end in the stack where it began; sliding off cancels the tap.
            if (RectContains(empty->GetHitRect(), w.x, w.y)) {
                const KVTTapToMoveOption option = GetCurrTapToMoveOption();
                if (option == KVTTapToMoveOption::Auto ||
                    empty->type == KVTCardStack::StackType::STOCK) {
                    OnEmptyStackTapped(w, *empty);
                } else if (option == KVTTapToMoveOption::On && selectedCardGroup) {
                    OnAttemptMoveSelectedCardGroup(w, *selectedCardGroup, *empty);
                }
            }
            touchingEmptyStack.Reset();
        } else if (!IsTouchInsideGameUI(currTouchStartPos) &&
                   !OnDragEndedOnPlayfield(currTouchStartPos, s) && !IsTouchInsideGameUI(s)) {
            OnTouchEndedOnPlayfield(w);
        }
        // A touch that held no cards drops the selection, whether or not the attempted move
        // succeeded.
        ClearSelectedCardGroup();
    }
    OnTouchEnded(w);
    _isTouchValid = false;
}

// A tap has three outcomes: with a selection from another stack it tries to move that here, on the
// same selection it deselects, and otherwise it selects the touched group.
void KVTTouchInputManager::DoTapToMoveOnTouchingCardGroupEnded(Vector3 w) {
    KVTCardStack* touchedSource = touchingCardGroup->sourceStack();
    if (selectedCardGroup && selectedCardGroup->sourceStack() != touchedSource) {
        if (touchedSource) OnAttemptMoveSelectedCardGroup(w, *selectedCardGroup, *touchedSource);
        ClearSelectedCardGroup();
    } else if (selectedCardGroup && selectedCardGroup->Count() == touchingCardGroup->Count()) {
        ClearSelectedCardGroup();
    } else {
        OnSelectCardGroup(w, *touchingCardGroup);
    }
}

bool KVTTouchInputManager::CanCardsBeMoved(const KVTTouchCardGroup& group) const {
    return std::none_of(group.cards.begin(), group.cards.end(),
                        [](const KVTCard* c) { return c->IsMoving(); });
}

void KVTTouchInputManager::CancelAnimationsOnTouchStart(KVTTouchCardGroup& group) {
    for (KVTCard* card : group.cards) card->CancelAllAnimations(false, true);
}

void KVTTouchInputManager::CancelTouchingCardGroup() {
    DropGroupsWithDestroyedCards();
    if (touchingCardGroup && isCurrTouchADrag) {
        if (KVTCardStack* source = touchingCardGroup->sourceStack()) {
            // Dragged cards still belong to their source stack, so each can return to its own
            // slot: with 7 cards and 3 dragged, n is 4 and they go back to 4, 5 and 6. They jump
            // there without a tween.
            const int n = source->Count() - touchingCardGroup->Count();
            for (int i = 0; i < touchingCardGroup->Count(); ++i) {
                touchingCardGroup->cards[static_cast<std::size_t>(i)]
                    ->GetTransform()
                    .SetLocalPosition(source->GetPositionForCardIndex(i + n));
            }
        }
    }
    HoldTouchingGroup(nullptr);
}

void KVTTouchInputManager::OnTouch(Vector3 w) {
    if (KVTIGameLogicBase* logic = GameLogic()) logic->OnTouch(w);
}

void KVTTouchInputManager::OnTouchStarted(Vector3 w) {
    if (KVTIGameLogicBase* logic = GameLogic()) logic->OnTouchStarted(w);
}

void KVTTouchInputManager::OnTouchEnded(Vector3 w) {
    if (KVTIGameLogicBase* logic = GameLogic()) logic->OnTouchEnded(w);
}

void KVTTouchInputManager::OnCardsDragStarted(Vector3, KVTTouchCardGroup& group) {
    // Running animations are stopped first so that they do not work against the positions set by
    // the drag.
    CancelAnimationsOnTouchStart(group);
    // The availability test guards the unchecked use of instance() that follows.
    if (KVTITravelSouvenirEventsManager::IsFeatureAvailable() &&
        KVTITravelSouvenirEventsManager::instance()->IsPlayingEventDeal()) {
        KVTITravelSouvenirEventsManager::instance()->OnCardsDragStarted(group);
    }
}

std::vector<KVTCardStack*> KVTTouchInputManager::GetOverlappingCardStacksList() const {
    std::vector<KVTCardStackIntersection> overlaps;
    if (!touchingCardGroup) return {};
    const KVTCardStack* source = touchingCardGroup->sourceStack();
    const Engine::Rect groupRect = touchingCardGroup->GetHitRect();
    for (const auto& handle : AllStacks()) {
        KVTCardStack* stack = handle.Get();
        // The source is left out because OnCardsDragEnded falls back to it when no other stack
        // accepts the cards.
        if (stack == nullptr || stack == source) continue;
        const float area = IntersectionArea(stack->GetHitRect(), groupRect);
        if (area > 0.0f) overlaps.push_back({stack, area});
    }
    // Largest first; areas equal within a relative 1e-6 keep the table's order.
    std::stable_sort(overlaps.begin(), overlaps.end(),
                     [](const KVTCardStackIntersection& a, const KVTCardStackIntersection& b) {
                         // The tolerance grows with the areas: around 20000 square units,
                         // differences up to 0.02 count as equal. The tiny second term keeps it
                         // above zero for minute areas.
                         const float tolerance =
                             std::max(1e-6f * std::max(std::fabs(a.area), std::fabs(b.area)),
                                      8.0f * std::numeric_limits<float>::denorm_min());
                         return a.area - b.area > tolerance;
                     });
    std::vector<KVTCardStack*> stacks;
    stacks.reserve(overlaps.size());
    for (const auto& o : overlaps) stacks.push_back(o.cardStack);
    return stacks;
}

void KVTTouchInputManager::OnCardsDragEnded(Vector3, KVTTouchCardGroup& group) {
    // The largest overlap that accepts the group wins, so a bigger overlap with an unsuitable
    // stack does not block a smaller, legal one.
    for (KVTCardStack* stack : GetOverlappingCardStacksList()) {
        if (stack->CanAdd(group)) {
            MoveCardGroupToDestStack(group, *stack);
            return;
        }
    }
    if (KVTCardStack* source = group.sourceStack()) MoveCardGroupToDestStack(group, *source);
}

void KVTTouchInputManager::OnCardsTapped(Vector3, KVTTouchCardGroup& group) {
    KVTCardStack* source = group.sourceStack();
    if (source == nullptr || !source->CanRemove(group)) return;
    // The source doubles as the mark for "no destination found".
    KVTCardStack* dest = source;
    KVTIGameLogicBase* logic = GameLogic();
    if (logic && logic->IsGameInProgress()) {
        auto* holiday = KVTIHolidayEventsManager::instance();
        // An event may handle the tap by itself; a true result ends the normal search. The pointer
        // is used after the availability test, which must stay first.
        if (KVTIHolidayEventsManager::IsFeatureAvailable() && holiday->IsPlayingEventDeal() &&
            holiday->AttemptOverrideTapToMoveLogic(*logic, group)) {
            return;
        }
        const KVTDealBase* deal = logic->currentDeal();
        auto* weekly = KVTIWeeklyEventsManager::instance();
        if (deal && deal->type == KVTDealBase::Type::WeeklyEvent &&
            KVTIWeeklyEventsManager::IsFeatureAvailable() &&
            weekly->AttemptOverrideTapToMoveLogic(*logic, group)) {
            return;
        }
    }
    // The first accepting stack in table order is chosen, so the order of the stacks sets the
    // priority of tap moves.
    for (const auto& handle : AllStacks()) {
        KVTCardStack* stack = handle.Get();
        if (stack && stack != source && stack->CanAdd(group)) {
            dest = stack;
            break;
        }
    }
    if (dest != source) {
        BringCardGroupToFront(group);
        MoveCardGroupToDestStack(group, *dest);
    }
}

void KVTTouchInputManager::OnSelectCardGroup(Vector3, KVTTouchCardGroup& group) {
    // The old selection goes first, so tapping cards that cannot be removed leaves nothing
    // selected.
    ClearSelectedCardGroup();
    KVTCardStack* source = group.sourceStack();
    if (source == nullptr || !source->CanRemove(group)) return;
    // A copy is needed because TouchEnd releases the touched group right after this.
    selectedCardGroup = std::make_unique<KVTTouchCardGroup>(group);
    selectedHandles_ = HandlesOf(*selectedCardGroup);
    for (KVTCard* card : selectedCardGroup->cards) card->SetSelected(true);
}

void KVTTouchInputManager::OnAttemptMoveSelectedCardGroup(Vector3, KVTTouchCardGroup& group,
                                                          KVTCardStack& dest) {
    KVTCardStack* source = group.sourceStack();
    // The rules are asked again, since the table may have changed after the cards were selected.
    if (source && source->CanRemove(group) && dest.CanAdd(group)) {
        BringCardGroupToFront(group);
        MoveCardGroupToDestStack(group, dest);
    }
}

void KVTTouchInputManager::ClearSelectedCardGroup() {
    // Clears away destroyed cards first, so the loop below reaches live ones.
    DropGroupsWithDestroyedCards();
    if (selectedCardGroup) {
        for (KVTCard* card : selectedCardGroup->cards) card->SetSelected(false);
    }
    selectedCardGroup.reset();
    selectedHandles_.clear();
}

void KVTTouchInputManager::MoveCardGroupToDestStack(KVTTouchCardGroup& group, KVTCardStack& dest) {
    // Fetched before any change, because the group's source stack is derived from its first card's
    // current stack.
    KVTCardStack* source = group.sourceStack();
    // The first slot to fill. Two cards joining 5 others go to slots 5 and 6; returning to a
    // source of 5 that still counts them, they go to 3 and 4.
    const int n = dest.Count() - (&dest == source ? group.Count() : 0);
    const KVTIGameManagerBase* manager = KVTIGameManagerBase::instance();
    const float duration = manager ? manager->cardDragTweeningDuration() : 0.0f;
    const auto easing =
        manager ? manager->cardDragTweeningMethod() : UI::KVTTweenerBase::TweenEasing::Linear;
    for (int i = 0; i < group.Count(); ++i) {
        KVTCard* card = group.cards[static_cast<std::size_t>(i)];
        const Vector3 slot = dest.GetPositionForCardIndex(i + n);
        const Vector3 from = card->GetTransform().LocalPosition();
        Engine::Handle<KVTCard> handle(card);
        // The tween keeps the card's present depth on the way, and the callback sets the slot's
        // depth on arrival. The callback holds a handle because the card may be destroyed before
        // then.
        auto tween = UI::KVTPositionTweener::GetPooledTween(
            from, Vector3(slot.x, slot.y, from.z), &card->GetObject(), false, duration, 0.0f,
            easing,
            [handle, slot] {
                if (KVTCard* c = handle.Get()) {
                    Vector3 p = c->GetTransform().LocalPosition();
                    p.z = slot.z;
                    c->GetTransform().SetLocalPosition(p);
                }
            },
            UI::KVTTweenerBase::PlayStyle::Once);
        tween->Start();
    }
    // Membership changes at once while the tweens still run. A return to the source skips this
    // step, and the cards leave the old stack before they join the new one.
    if (&dest != source && dest.CanAdd(group)) {
        if (source) source->RemoveAlways(group);
        dest.AddAlways(group);
    }
}

void KVTTouchInputManager::BringCardGroupToFront(KVTTouchCardGroup& group) {
    if (KVTIGameLogicBase* logic = GameLogic()) logic->BringCardGroupToFront(group);
}

bool KVTTouchInputManager::CanCardsBeTouchedRightNow() const {
    const KVTIGameLogicBase* logic = GameLogic();
    // Without a game logic no card can be touched.
    return logic != nullptr && logic->CanCardsBeTouchedRightNow();
}

bool KVTTouchInputManager::CanToolbarBeToggledRightNow() const {
    const UI::KVTIUIManager* ui = UI::KVTIUIManager::instance();
    // The toolbar stays as it is during the objective header animation and while a mini-game is
    // active.
    if (ui && ui->IsObjectiveHeaderAnimationPlaying()) return false;
    const KVTIMiniGameManager* mini = KVTIMiniGameManager::instance();
    return !(mini && mini->IsMiniGameActive());
}

bool KVTTouchInputManager::IsTouchingCard(const KVTCard& card) const {
    const KVTTouchCardGroup* group = touchingGroup();
    return group && group->Contains(&card);
}

bool KVTTouchInputManager::IsTouchInsideGameUI(Vector2 s) const {
    const UI::KVTIUIManager* ui = UI::KVTIUIManager::instance();
    // Without a UI manager no point counts as covered.
    return ui != nullptr && ui->IsScreenPointBlockedByUI(s);
}

KVTCardStack* KVTTouchInputManager::touchedEmptyStack() const {
    return touchingEmptyStack.Get();
}

}  // namespace KVT::Common
