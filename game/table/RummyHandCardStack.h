#pragma once
// One seat's hand on the table. The person's hand at the bottom is a curved
// fan in which melded cards are drawn smaller and a little higher; the other
// seats show a straight face-down row along their side. Cards enter hands
// only through model moves, never by the framework's drop logic.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/controller/players/RummyPlayer.h"
#include "game/controller/table/RummyIHandCardStack.h"
#include "game/model/rummy/RummyIModelHandView.h"
#include "game/table/RummyCardRaisedReasoning.h"
#include "game/table/RummyHandSortKey.h"
#include "game/table/RummyStack.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Rummy::Model {
class RummyModelStackHand;
}

namespace Rummy::Table {

class RummyHandCardStack : public RummyStack,
                           public Controller::RummyIHandCardStack,
                           public Model::RummyIModelHandView {
public:
    using KVTCardStack::AddAlways;
    using KVTCardStack::CanAdd;
    using KVTCardStack::CanRemove;
    RummyHandCardStack() { type = StackType::HAND; }

    void Init(RummyPlayfield& table, Controller::PlayerPosition position) {
        RummyStack::Init(table);
        playerPosition = position;
    }
    bool IsHumanPlayer() const { return currentPlayer && currentPlayer->IsHumanPlayer(); }
    bool IsAppUserOrControlledByAppUser() const {
        return currentPlayer && currentPlayer->IsAppUserOrControlledByAppUser();
    }
    int GetMeldIndexForCard(const KVTCard& card) const;
    bool IsCardInMelds(const KVTCard& card) const { return GetMeldIndexForCard(card) != -1; }
    // Some meld of the model hand holds an equal card.
    bool DoMeldsContainCard(const Model::RummyCard& modelCard) const;

    // --- The controller's view of the hand -----------------------------------
    const Model::RummyModelStackHand* handModel() const override { return handModel_; }
    void SetHandModel(const Model::RummyModelStackHand* model) override { handModel_ = model; }
    void SetPlayer(Controller::RummyPlayer* player) override { currentPlayer = player; }
    void ClearCardList() override;
    int SortHand(bool sortOnlyMelds, bool sortBotHands, bool countNumCardsChangedPlaces,
                 bool ignoreMeldedCards) override;
    // In manual sort mode the hand shows the model's manual order (with the
    // person's arrangement on top); the meld changes are reported unless
    // visual updates are held back. The model's order changes only by the
    // controller's sorts and by the person's committed rearrangements.
    void UpdateHandOrder(bool preventUpdatingHandModel, bool preventVisualUpdates) override;
    Model::RummyCardList GetAllRummyCards() const override;
    // A new arrangement chosen for the hand (the Hint button's re-sort): it
    // replaces the person's dragged arrangement. Only a reordering of the
    // hand's own cards is taken.
    void ReplaceCards(const std::vector<KVT::Card::KVTICard*>& cards) override;
    // Every card slides and turns to its fan slot (see AnimateHandScrunching)
    // and the meld bars follow.
    void AnimateHandCompacting() override;
    void UpdateMeldBars(bool shouldAnimate) override;
    void SyncAllCardsSideAndOrientation() override;
    void ClearAllCardAnimationsAndAnimationData() override;

    // --- Stack behaviour -------------------------------------------------------
    KVTCard::Side defaultSide() const override {
        return IsHumanPlayer() ? KVTCard::Side::Front : KVTCard::Side::Back;
    }
    bool CanAdd(const KVTCard&) const override { return false; }
    bool CanAdd(const KVT::Common::KVTTouchCardGroup&) const override { return false; }
    bool CanRemove(const KVTCard& card) const override;
    bool CanRemove(const KVT::Common::KVTTouchCardGroup& group) const override;
    // A card enters at its sorted place (see GetIndexForCard); false for no
    // card or one the hand holds already.
    bool AddAlways(KVTCard* card, bool handleCardVisibility) override;
    // The card's index when the hand holds it; in manual sort mode the end;
    // otherwise before the first card that sorts after it (melds
    // considered), else the end. The end, too, without a player or model hand.
    virtual int GetIndexForCard(const KVTCard& card) const;
    using KVTCardStack::HandleCardAdded;
    using KVTCardStack::HandleCardRemoved;
    void HandleCardAdded(KVTCard& card) override;
    void HandleCardRemoved(KVTCard& card) override;
    Engine::Vector3 GetPositionForCardIndex(int index) const override;
    Engine::Quaternion GetRotationForCardIndex(int index) const override;
    void SyncCardSideAndOrientation(KVTCard& card);
    // Puts the cards in the model's manual order when the hand has one, then
    // in the arrangement the person dragged them into.
    void ApplyModelOrder();

    // --- Reordering by drag -----------------------------------------------------
    // The person's hand in manual sort mode. A committed rearrangement is
    // offered to the model hand, whose manual order and melds follow it; no
    // move is recorded for it.
    bool IsInManualSortMode() const;
    // The indices the card may go to, with the x (in the cards' space) at
    // which a dragged card counts as over each, both ascending; empty
    // outside manual sort mode.
    void GetManuallyReorderCardInHandValidPositions(const KVTCard& card,
                                                    std::vector<int>& validCardSwapIndices,
                                                    std::vector<float>& cardDropPositions) const;
    // Moves the card to the index and slides the other cards to their slots.
    // A commit keeps the arrangement, gives it to the model hand (and slides
    // the card too); a preview lasts until the next change and leaves the
    // model as it is. A card from elsewhere (one dragged from a pile) held
    // over the hand opens a gap at the index for a preview at 1..n; at 0, or
    // for a commit, the hand only re-spreads. onComplete runs as with
    // AnimateHandScrunching.
    void ApplyManualReorderingHandChange(KVTCard& card, int closestCardIndex,
                                         bool isPreviewingChange,
                                         std::function<void()> onComplete = {});
    // A card dragged out of a hand meld: when the meld stays a run or a set
    // without it, only the card shows as deadwood, else the whole meld does.
    // The model's melds stay; the view forgets this at the next sort or
    // model order.
    void TakeCardOutOfMeldForDrag(const KVTCard& card);
    // The other cards close the gap of a card held elsewhere; the card keeps
    // its place in the order.
    void PreviewRemovingCardFromCards(KVTCard& card);
    bool IsShownAsDeadwoodForDrag(const Model::RummyCard& card) const;
    // Back to the order before a drag, every card sliding to its slot.
    // The card held by the pointer (if any) stays where the pointer has it.
    void RestoreOrder(const std::vector<KVTCard*>& order, const KVTCard* held = nullptr);
    // The area the fanned cards cover, in the cards' space.
    Engine::Rect GetFanRect() const;
    // The fan's area in world units: a touch released anywhere on the hand
    // is on the hand (the stack's hit rect is one card at its centre).
    Engine::Rect GetFanWorldRect() const;
    // The dragged arrangement, forgotten when the hand is sorted.
    const std::vector<Model::RummyCard>& viewOrder() const { return viewOrder_; }
    float reorderSlideSeconds = 0.12f;

    // --- Fan curve --------------------------------------------------------------
    // The person's fan lies on a curve: its width, the card's place along it
    // (0 at the left end, 1 at the right) and its height.
    struct BezierParams {
        float w = 1.0f;
        float t = 0.0f;
        float h = 0.0f;
    };
    BezierParams GetBezierParametersForCardIndex(int index) const;
    // The card's z rotation in degrees: the curve's slope for the fan, the
    // seat's angle for a raised card and for other seats.
    float GetZRotationForCardIndex(int index) const;

    // --- Scrunching ------------------------------------------------------------
    // Every card but the ignored one goes to its slot: a card flying into the
    // hand has its flight retargeted, the others slide and turn (over the
    // hand-scrunch time when animated, else at once). onComplete, followed by
    // the quick-action refresh, runs once per card that had to move.
    void AnimateHandScrunching(bool animated, const KVTCard* ignoredCard,
                               std::function<void()> onComplete);
    // A flight into this hand (from the card-move animations), kept until its
    // clean-up so that a re-spread retargets it instead of cutting it off.
    void TrackCardEnteringHandTween(const KVT::UI::KVTTweenerPtr& tween);
    // Seconds of a re-spread.
    float HandScrunchTime() const;

    // --- Order kept with the model --------------------------------------------------
    // Re-finds the melds of the hand (automatic sort, or manual sort with
    // automatic melds) and puts them first, meld by meld, then the deadwood.
    void AttemptToOrganizeMelds(bool preventVisualUpdates);
    // A manual order that lost step with the hand's cards is started afresh
    // from the cards, with the current meld settings.
    void EnsureManualSortHandReflectsCurrentCards();
    // Before a draw or swap that completes a meld in a manually sorted hand:
    // the meld's cards are brought together where its hand meld stands (else
    // at the handed end) and the incoming card's place is kept pending.
    void PrepareForPotentialMeldBeforeCardDrawn(const Model::RummyCardList& potentialMeld);
    void SetPendingNewCardIndex(int index) override { pendingNewCardIndex_ = index; }
    int pendingNewCardIndex() const { return pendingNewCardIndex_; }
    // A card that has just entered a manually sorted hand goes to the
    // pending place, else (left-hand mode) deadwood to the left end; the
    // pending place is used up.
    void MoveNewCardToCorrectSpotInHandBeforeAnimations(KVTCard& card);

    // --- Raised cards ----------------------------------------------------------
    // Sets or clears the card's raise reason (a key of
    // RummyCardRaisedReasoning); nothing moves.
    void RaiseLowerCard(KVTCard& card, bool isRaising, int reasonKey);
    void RaiseLowerCards(const std::vector<KVTCard*>& cards, bool isRaising, int reasonKey);
    // Sets the reason's flag on every card that has a reason entry; onCardUpdate
    // runs for each card whose flag changed. Without a callback the changed
    // cards animate to their slots. A record left without a reason goes.
    void UpdateAllToReasonType(bool isRaising, int reasonKey,
                               const std::function<void(KVTCard&)>& onCardUpdate = {});
    // The person draws: the hand meld the card joins (or the card alone)
    // rises while the card lands.
    void PrepareHandToDrawCard(KVTCard& card);
    // The controller's form, before the table loads the move: kept until
    // OnCardsLoadedBeforeMove, which places and raises the card.
    void PrepareHandToDrawCard(const Model::RummyCard& card) override { pendingDrawCard_ = card; }
    void OnCardsLoadedBeforeMove();
    // The drawn card has landed: the after-draw raise ends with an animation.
    void OnCardHasFinishedAnimatingDraw() override;
    // The tweens (not started) that take the card to its slot for its raise
    // state; none for a card without a raise entry.
    std::vector<KVT::UI::KVTTweenerPtr> GetCardRaiseAnimation(KVTCard& card);
    std::vector<KVT::UI::KVTTweenerPtr> GetCardRaiseAnimation(KVTCard& card, float duration);
    // Raises (reason -1: the discard reason) or lowers (reason -1: every
    // reason) the card and animates it to its slot.
    void StartDiscardRaiseAnimation(KVTCard& card, bool moveToRaisedPosition, int reasonToRaise);
    // Raises or lowers the card for that reason; the card moves to its slot
    // when its raised state changes.
    void SetCardRaised(KVTCard& card, bool isRaising, int reasonKey);
    bool ShouldCardBeRaised(const KVTCard& card) const;
    bool IsRaisingCard(const KVTCard& card) const { return ShouldCardBeRaised(card); }
    // The current card height times the layout's raise ratio.
    float GetRaisedCardYOffset() const;
    // Lowers the selection (every reason) and raises the card, if any, as the
    // new one; nothing when it already is exactly that card.
    void SetRaisedSelectedCard(KVTCard* card, int reasonToRaiseUp);
    void LowerRaisedCards() override { SetRaisedSelectedCard(nullptr, -1); }
    // The same for several cards (a whole hand meld); nothing when exactly
    // these cards are the selection already.
    void SetRaisedSelectedCards(const std::vector<KVTCard*>& cards, int reasonToRaiseUp);
    // The model cards' table cards, raised for the discard reason.
    void SetRaisedSelectedCards(const Model::RummyCardList& modelCards);
    const std::vector<KVTCard*>& raisedSelectedCards() const { return raisedSelectedCards_; }
    bool AreKVTCardsSelected(const std::vector<KVTCard*>& cards) const {
        return cards == raisedSelectedCards_;
    }
    // The selection is exactly these cards, in this order.
    bool AreCardsSelected(const Model::RummyCardList& modelCards) const;
    Model::RummyCardList GetRummyCardListOfRaisedSelectedCards() const;

    Controller::PlayerPosition playerPosition = Controller::PlayerPosition::Bottom;
    Controller::RummyPlayer* currentPlayer = nullptr;
    float maxRegionSize = 0.0f;

    // --- Handedness ---------------------------------------------------------------
    // The app's handedness setting (the game manager's right-hand mode), set
    // by the app; without it the hands are laid out left-handed.
    static inline std::function<bool()> rightHandModeSource;
    static bool IsRightHandMode() { return rightHandModeSource && rightHandModeSource(); }
    // Melds sort to the left end of the hand (in right-hand mode).
    bool ShouldSortMeldsToLeft() const override { return IsRightHandMode(); }
    // The handedness setting changed: the person's hand sorts again (its
    // melds to the new end) and re-spreads, unless it shows an order the
    // person made: a manual hand without automatic melds, or cards moved
    // around since the last sort.
    void HandleHandednessChanged();

private:
    // Asks the UI for the person's last-card sparkle (it decides whether it is due).
    void PlayLastCardInHandVFXIfNeeded() const;
    struct Fan {
        float meldSpread = 0, deadSpread = 0, used = 0, reference = 0;
    };
    bool IsDeadwoodIndex(int index) const;
    bool UsesFan() const {
        return IsHumanPlayer() && playerPosition == Controller::PlayerPosition::Bottom;
    }
    Fan CalculateCardSpread() const;
    float FanX(int index) const;

    float SlotX(int index) const;
    // Keeps the stack's present order as the person's arrangement.
    void RememberViewOrder();
    Model::RummyModelStackHand* MutableHandModel() const;
    // The person's manually ordered model hand, when it may take the order
    // the table shows now; none otherwise.
    Model::RummyModelStackHand* ModelHandTakingTheShownOrder() const;
    // With offerShownOrder, the order shown is offered to the model hand
    // first, which keeps it or, refusing it, starts afresh from its cards
    // (the hand then shows the model's order at once). Offered only while
    // the table holds exactly the model hand's cards, outside deals and undos.
    void UpdateHandOrder(bool preventUpdatingHandModel, bool preventVisualUpdates,
                         bool offerShownOrder);
    // Lowers (every reason) and forgets the selected cards.
    void LowerSelection();
    void StopRaiseLowerTweens();
    void DropFinishedEnteringTweens();

    const Model::RummyModelStackHand* handModel_ = nullptr;
    std::vector<Model::RummyCard> viewOrder_;
    std::vector<Model::RummyCard> viewDeadwood_;
    std::vector<std::pair<RummyHandSortKey, KVTCard*>> sortScratch_;
    std::unordered_map<const KVTCard*, RummyCardRaisedReasoning> raisedCardsDict_;
    std::vector<KVTCard*> raisedSelectedCards_;
    int pendingNewCardIndex_ = -1;
    std::optional<Model::RummyCard> pendingDrawCard_;
    std::vector<KVT::UI::KVTTweenerPtr> enteringHandTweens_;
    std::vector<KVT::UI::KVTTweenerPtr> cardRaiseLowerTweens_;
};

}  // namespace Rummy::Table
