#pragma once
// One seat's hand on the table. The person's hand at the bottom is a curved
// fan in which melded cards are drawn smaller and a little higher; the other
// seats show a straight face-down row along their side. Cards enter hands
// only through model moves, never by the framework's drop logic.
#include <functional>
#include <unordered_map>
#include <vector>

#include "game/controller/players/RummyPlayer.h"
#include "game/controller/table/RummyHandCardStack.h"
#include "game/model/rummy/RummyIModelHandView.h"
#include "game/table/RummyCardRaisedReasoning.h"
#include "game/table/RummyHandSortKey.h"
#include "game/table/RummyStack.h"

namespace Rummy::Model {
class RummyModelStackHand;
}

namespace Rummy::Table {

class RummyHandCardStack : public RummyStack,
                           public Controller::RummyHandCardStack,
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
    int GetMeldIndexForCard(const KVTCard& card) const;

    // --- The controller's view of the hand -----------------------------------
    const Model::RummyModelStackHand* handModel() const override { return handModel_; }
    void SetHandModel(const Model::RummyModelStackHand* model) override { handModel_ = model; }
    void SetPlayer(Controller::RummyPlayer* player) override { currentPlayer = player; }
    void ClearCardList() override;
    int SortHand(bool sortOnlyMelds, bool sortBotHands, bool countNumCardsChangedPlaces,
                 bool ignoreMeldedCards) override;
    void UpdateHandOrder(bool preventUpdatingHandModel, bool preventVisualUpdates) override;
    Model::RummyCardList GetAllRummyCards() const override;
    // A new arrangement chosen for the hand (the Hint button's re-sort): it
    // replaces the person's dragged arrangement. Only a reordering of the
    // hand's own cards is taken.
    void ReplaceCards(const std::vector<KVT::Card::KVTICard*>& cards) override;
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
    using KVTCardStack::HandleCardAdded;
    using KVTCardStack::HandleCardRemoved;
    void HandleCardAdded(KVTCard& card) override { SyncCardSideAndOrientation(card); }
    void HandleCardRemoved(KVTCard& card) override;
    Engine::Vector3 GetPositionForCardIndex(int index) const override;
    Engine::Quaternion GetRotationForCardIndex(int index) const override;
    void SyncCardSideAndOrientation(KVTCard& card);
    // Puts the cards in the model's manual order when the hand has one, then
    // in the arrangement the person dragged them into.
    void ApplyModelOrder();

    // --- Reordering by drag -----------------------------------------------------
    // The person's hand in manual sort mode. A drag rearranges the view's own
    // copy of the order; the model hand, its melds and the recorded moves
    // stay as they are.
    bool IsInManualSortMode() const;
    // The indices the card may go to, with the x (in the cards' space) at
    // which a dragged card counts as over each, both ascending; empty
    // outside manual sort mode.
    void GetManuallyReorderCardInHandValidPositions(const KVTCard& card,
                                                    std::vector<int>& validCardSwapIndices,
                                                    std::vector<float>& cardDropPositions) const;
    // Moves the card to the index and slides the other cards to their slots.
    // A commit keeps the arrangement (and slides the card too); a preview
    // lasts until the next change.
    void ApplyManualReorderingHandChange(KVTCard& card, int closestCardIndex,
                                         bool isPreviewingChange);
    // A card dragged out of a hand meld: when the meld stays a run or a set
    // without it, only the card shows as deadwood, else the whole meld does.
    // The model's melds stay; the view forgets this at the next sort or
    // model order.
    void TakeCardOutOfMeldForDrag(const KVTCard& card);
    bool IsShownAsDeadwoodForDrag(const Model::RummyCard& card) const;
    // Back to the order before a drag, every card sliding to its slot.
    // The card held by the pointer (if any) stays where the pointer has it.
    void RestoreOrder(const std::vector<KVTCard*>& order, const KVTCard* held = nullptr);
    // The area the fanned cards cover, in the cards' space.
    Engine::Rect GetFanRect() const;
    // The dragged arrangement, forgotten when the hand is sorted.
    const std::vector<Model::RummyCard>& viewOrder() const { return viewOrder_; }
    float reorderSlideSeconds = 0.12f;

    // --- Raised cards ----------------------------------------------------------
    // Raises or lowers the card for that reason (a key of
    // RummyCardRaisedReasoning); the card slides to its slot.
    void SetCardRaised(KVTCard& card, bool isRaising, int reasonKey);
    bool ShouldCardBeRaised(const KVTCard& card) const;
    // Sets or clears the reason on every card that has a raise record and
    // calls back for each card whose flag for it changed; without a callback
    // the cards slide to their slots. A record left without a reason goes.
    void UpdateAllToReasonType(bool isRaising, int reasonKey,
                               const std::function<void(KVTCard&)>& onCardUpdate = {});
    bool IsRaisingCard(const KVTCard& card) const { return ShouldCardBeRaised(card); }
    // The current card height times the layout's raise ratio.
    float GetRaisedCardYOffset() const;
    // Lowers the selection (every reason) and raises the card, if any, as the
    // new one; nothing when it already is exactly that card.
    void SetRaisedSelectedCard(KVTCard* card, int reasonToRaiseUp);
    // The same for several cards (a whole hand meld); nothing when exactly
    // these cards are the selection already.
    void SetRaisedSelectedCards(const std::vector<KVTCard*>& cards, int reasonToRaiseUp);
    const std::vector<KVTCard*>& raisedSelectedCards() const { return raisedSelectedCards_; }

    Controller::PlayerPosition playerPosition = Controller::PlayerPosition::Bottom;
    Controller::RummyPlayer* currentPlayer = nullptr;
    float maxRegionSize = 0.0f;
    // Melds sort to the left end of the hand.
    bool rightHandMode = false;

private:
    struct Fan {
        float meldSpread = 0, deadSpread = 0, used = 0, reference = 0;
    };
    bool IsDeadwoodIndex(int index) const;
    bool UsesFan() const {
        return IsHumanPlayer() && playerPosition == Controller::PlayerPosition::Bottom;
    }
    Fan CalculateCardSpread() const;
    float FanX(int index) const;
    float ArcT(float x) const;

    void SlideCardsToSlots(const KVTCard* except);
    float SlotX(int index) const;

    const Model::RummyModelStackHand* handModel_ = nullptr;
    std::vector<Model::RummyCard> viewOrder_;
    std::vector<Model::RummyCard> viewDeadwood_;
    std::vector<std::pair<RummyHandSortKey, KVTCard*>> sortScratch_;
    std::unordered_map<const KVTCard*, RummyCardRaisedReasoning> raisedCardsDict_;
    std::vector<KVTCard*> raisedSelectedCards_;
};

}  // namespace Rummy::Table
