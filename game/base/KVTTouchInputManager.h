#pragma once
// Turns the pointer into card interactions on the table: reads the first touch
// (or the mouse) once per frame, hit-tests the cards under it, tells a tap from
// a drag, carries the touched cards with the finger, drops them on the stack
// they overlap most, moves them by tap (tap-to-move), keeps a selected group
// for two-step moves, and reports touch start, touch and touch end to the game
// logic. Almost every decision is a virtual hook; the per-frame state machine
// is shared by every game. Driven by the game manager's update, after timers
// and tweens and before the game logic.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/events/KVTEventTarget.h"
#include "game/base/KVTTapToMoveOption.h"
#include "game/base/KVTTouchCardGroup.h"

namespace KVT::Common {

class KVTCard;
class KVTCardStack;

class KVTTouchInputManager : public Engine::Component,
                             public KVTSingletonManagerBehaviour<KVTTouchInputManager>,
                             public KVTEventTarget {
public:
    static constexpr float DRAG_TAP_DIST_THRESHOLD = 0.09202454f;
    static constexpr float DOUBLE_TAP_MAX_INTERVAL = 0.5f;
    static constexpr int START_MAX_RAYCASTHITS = 10;
    static constexpr int RAYCAST_HIT_RESIZE_AMT = 5;

    // A stack the dragged group overlaps, with the overlap area; larger first.
    struct KVTCardStackIntersection {
        KVTCardStack* cardStack = nullptr;
        float area = 0.0f;
    };
    // One hit of the table's hit test: the object whose collider the ray met,
    // the card component on it, and the distance along the ray.
    struct KVTRaycastHit {
        Engine::Object* object = nullptr;
        KVTCard* card = nullptr;
        float distance = 0.0f;
    };

    KVTTouchInputManager();
    ~KVTTouchInputManager() override;

    void DoFirstUpdate() override;
    void DoUpdate(KVTTimeVals timeVals) override;
    void LoadMyData(KVTIStorageReader&) override {}
    void SaveMyData(KVTIStorageWriter&) override {}

    // --- Hooks, with the default behaviour ---
    virtual void OnTouchEndedWhenTouchIsInvalid() {}
    // True when no card of the group is moving.
    virtual bool CanCardsBeMoved(const KVTTouchCardGroup& group) const;
    virtual bool IsCardDraggingEnabled() const { return true; }
    virtual bool OnDoubleTapToFoundation(KVTCard& /*card*/) { return false; }
    // The card under the end of the touch is the card hit at its start.
    virtual bool IsLegalTouchEnd(const KVTCard* endCard, const KVTCard* startCard) const {
        return endCard != nullptr && endCard == startCard;
    }
    virtual void CancelAnimationsOnTouchStart(KVTTouchCardGroup& group);
    // The nearest touchable card under the screen point, or none.
    virtual KVTCard* GetCardHitByTouch(Engine::Vector2 screenPoint, Engine::Vector3 worldPoint);
    // The touchable cards among the hits whose object is tagged "Card", in hit order.
    virtual std::vector<KVTCard*> GetAllCardsHit(const std::vector<KVTRaycastHit>& hits) const;
    virtual void CancelTouchingCardGroup();
    virtual void OnTouch(Engine::Vector3 worldPoint);
    virtual void OnTouchStarted(Engine::Vector3 worldPoint);
    virtual void OnTouchEnded(Engine::Vector3 worldPoint);
    virtual void OnNoTouch() {}
    virtual void OnCardsDragStarted(Engine::Vector3 worldPoint, KVTTouchCardGroup& group);
    virtual void OnCardsDragMoved(Engine::Vector3, KVTTouchCardGroup&) {}
    // Drop on the first overlapping stack that accepts the group, else back.
    virtual void OnCardsDragEnded(Engine::Vector3 worldPoint, KVTTouchCardGroup& group);
    // Tap-to-move Auto: to the first stack that accepts the group.
    virtual void OnCardsTapped(Engine::Vector3 worldPoint, KVTTouchCardGroup& group);
    virtual void OnSelectCardGroup(Engine::Vector3 worldPoint, KVTTouchCardGroup& group);
    virtual void OnAttemptMoveSelectedCardGroup(Engine::Vector3 worldPoint,
                                                KVTTouchCardGroup& group, KVTCardStack& dest);
    virtual void ClearSelectedCardGroup();
    virtual void OnEmptyStackTapped(Engine::Vector3, KVTCardStack&) {}
    virtual bool OnDragEndedOnPlayfield(Engine::Vector2, Engine::Vector2) { return false; }
    virtual void OnTouchEndedOnPlayfield(Engine::Vector3) {}
    virtual Engine::Rect GetUntouchableHeaderRect() const { return {}; }
    virtual Engine::Rect GetUntouchableFooterRect() const { return {}; }
    // The first of the hit cards, which come nearest first.
    virtual KVTCard* GetCardHit(Engine::Vector3 worldPoint, const std::vector<KVTCard*>& hits) {
        (void)worldPoint;
        return hits.empty() ? nullptr : hits.front();
    }
    // The touched card and every card above it; only the top card of a waste pile.
    virtual void AddValidCardsToCardGroup(Engine::Vector3 worldPoint, KVTTouchCardGroup& group,
                                          KVTCard& touchedCard);
    virtual void BringCardGroupToFront(KVTTouchCardGroup& group);
    virtual bool CanCardsBeTouchedRightNow() const;
    virtual KVTTapToMoveOption GetCurrTapToMoveOption() const { return KVTTapToMoveOption::Auto; }
    virtual bool CanToolbarBeToggledRightNow() const;

    // --- Queries ---
    bool IsTouchingCardGroup() const { return touchingGroup() != nullptr; }
    bool IsTouchingCard(const KVTCard& card) const;
    bool IsDraggingCardGroup() const { return touchingGroup() != nullptr && isCurrTouchADrag; }
    // The latest touch dragged (until the next touch starts).
    bool IsCurrTouchADrag() const { return isCurrTouchADrag; }
    bool IsTouchInsideGameUI(Engine::Vector2 screenPoint) const;
    // The groups held, or none once any of their cards has been destroyed.
    const KVTTouchCardGroup* selectedGroup() const {
        return AllAlive(selectedHandles_) ? selectedCardGroup.get() : nullptr;
    }
    const KVTTouchCardGroup* touchingGroup() const {
        return AllAlive(touchingHandles_) ? touchingCardGroup.get() : nullptr;
    }
    // The reusable hit buffer: START_MAX_RAYCASTHITS entries, grown by
    // RAYCAST_HIT_RESIZE_AMT whenever a cast fills it.
    const std::vector<KVTRaycastHit>& raycastHits() const { return nonAllocRaycastHits; }
    KVTCardStack* touchedEmptyStack() const;
    bool isTouchValid() const { return _isTouchValid; }

    // The stacks the touched group overlaps, largest overlap first (equal
    // areas keep the table's order); the group's own stack is left out.
    std::vector<KVTCardStack*> GetOverlappingCardStacksList() const;
    // Slides each card to its slot on the destination; when the destination
    // is another stack that accepts the group, the group moves there.
    void MoveCardGroupToDestStack(KVTTouchCardGroup& group, KVTCardStack& dest);

    bool logTouchInput = false;

protected:
    void OnDestroyed() override;

private:
    void HandleScreenSizeChanged() { CancelTouchingCardGroup(); }
    void TouchStart(Engine::Vector2 s, Engine::Vector3 w);
    void TouchMove(Engine::Vector2 s, Engine::Vector3 w);
    void TouchEnd(Engine::Vector2 s, Engine::Vector3 w);
    void DoTapToMoveOnTouchingCardGroupEnded(Engine::Vector3 w);
    std::unique_ptr<KVTTouchCardGroup> CreateCardGroupForCardTouched(Engine::Vector3 w,
                                                                     KVTCard& card);
    void MoveDraggedCards(Engine::Vector3 w);
    Engine::Vector3 ToWorld(Engine::Vector2 screenPoint) const;
    double FrameTime() const;
    // Casts the table's hit test into the buffer; the number of hits stored.
    std::size_t CastIntoBuffer(Engine::Vector3 worldPoint);
    void HoldTouchingGroup(std::unique_ptr<KVTTouchCardGroup> group);
    // Forgets a held group as soon as one of its cards is gone (the deck was
    // rebuilt during a touch or a selection), so no freed card is read.
    void DropGroupsWithDestroyedCards();
    static bool AllAlive(const std::vector<Engine::Handle<KVTCard>>& handles);
    static std::vector<Engine::Handle<KVTCard>> HandlesOf(const KVTTouchCardGroup& group);

    bool wasTouchDownLastFrame = false;
    bool isCurrTouchADrag = false;
    bool isCurrTouchGroupRemovable = false;
    Engine::Vector2 currTouchStartPos;
    Engine::Handle<KVTCard> currTouchStartCardHit;
    std::unique_ptr<KVTTouchCardGroup> touchingCardGroup;
    Engine::Handle<KVTCardStack> touchingEmptyStack;
    std::unique_ptr<KVTTouchCardGroup> selectedCardGroup;
    Engine::Vector3 lastWorldTouchPos;
    Engine::Handle<KVTCard> lastCardTouched;
    double lastCardTouchedTime = -1.0e9;
    bool _isTouchValid = false;
    bool subscribedToScreenSize = false;
    std::vector<Engine::Handle<KVTCard>> touchingHandles_;
    std::vector<Engine::Handle<KVTCard>> selectedHandles_;
    // Reused for every hit test.
    std::vector<KVTRaycastHit> nonAllocRaycastHits;
    std::vector<KVTCard*> cardsHitByTouch;
};

}  // namespace KVT::Common
