#pragma once
// Touches on the Rummy table turned into model inputs: a drag or a tap of
// the stock's or the discard pile's top card draws it, a hand card dropped on
// the discard pile (or tapped) discards it, one dropped on a meld lays it off
// at the end it was dropped nearer, and a card of one of the melds the hand
// shows dropped on an empty meld place plays that meld. Every input goes to
// the controller; the model decides. A refused input shakes the card and
// slides it back to its slot. Cards in flight, cards of other seats' hands
// and touches while the controller takes none do nothing.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/LineRenderer.h"
#include "game/base/KVTTouchInputManager.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/table/RummyCardActionButtonView.h"

namespace Rummy::Model {
class RummyModelInput;
class RummyModelRound;
}  // namespace Rummy::Model

namespace Rummy::Controller {
class RummyITouchInputController;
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
    // The scene's touch input seen as the table's, or null.
    static RummyInputManager* gameInstance() {
        return dynamic_cast<RummyInputManager*>(KVTTouchInputManager::instance());
    }

    void AddValidCardsToCardGroup(Engine::Vector3 worldPoint, KVTTouchCardGroup& group,
                                  KVTCard& touchedCard) override;
    void OnTouchStarted(Engine::Vector3 worldPoint) override;
    void OnTouchEnded(Engine::Vector3 worldPoint) override;
    // Cards of other seats' hands are never hit; while the person does not
    // have the turn only hand cards are. A hand card wins over the cards
    // below it.
    KVTCard* GetCardHit(Engine::Vector3 worldPoint, const std::vector<KVTCard*>& hits) override;
    // A touch just beside a meld, where lay-off hints are drawn, hits the meld.
    KVTCard* GetCardHitByTouch(Engine::Vector2 screenPoint, Engine::Vector3 worldPoint) override;
    // The strips the in-game header and the toolbar cover, in canvas units.
    Engine::Rect GetUntouchableHeaderRect() const override;
    Engine::Rect GetUntouchableFooterRect() const override;
    bool IsCardDraggingEnabled() const override;
    void CancelTouchingCardGroup() override;
    void OnCardsDragStarted(Engine::Vector3 worldPoint, KVTTouchCardGroup& group) override;
    void OnCardsDragEnded(Engine::Vector3 worldPoint, KVTTouchCardGroup& group) override;
    // The new-meld gesture: a card of one of the melds the person's hand
    // shows (the cards under one meld bar) dropped on an empty meld place
    // plays that whole meld. The new-meld input a card dropped on the stack
    // means, or none.
    std::shared_ptr<Model::RummyModelInput> MakeMeldInput(const KVTCard& card,
                                                          const KVTCardStack* target) const;
    // A short quick vertical stroke: at least FLICK_SPEED_THRESHOLD card
    // heights a second and no longer than FLICK_DISTANCE_THRESHOLD_PERCENT of
    // a card height.
    static bool IsTouchAFlick(Engine::Vector2 final, Engine::Vector2 initial, double seconds,
                              float cardHeight);

    static constexpr float FLICK_SPEED_THRESHOLD = 2.0f;
    static constexpr float FLICK_DISTANCE_THRESHOLD_PERCENT = 0.9f;
    void OnCardsTapped(Engine::Vector3 worldPoint, KVTTouchCardGroup& group) override;
    // The group's hit rect in the meld area: its centre for one card, any
    // corner for several.
    bool DoesCardGroupIntersectionAreaOfMeldTablePlayfield(const KVTTouchCardGroup& group) const;
    bool DoesWorldPointIntersectWithMeldTablePlayfield(Engine::Vector3 point) const;
    // The table meld card nearest the dragged card among the places the
    // model allows it (joker swaps first, then lay-offs); none without one.
    KVTCard* GetClosestDestinationCardInExistingMeldStacks(const Model::RummyModelRound& round,
                                                           const KVTCard& card) const;
    std::vector<std::pair<int, int>> GetAllPossibleMeldPositionsForCard(
        const Model::RummyModelRound& round, const Model::RummyCard& card) const;
    // Slides (or puts) the card back to its slot on the source; a hand card
    // turns back to its fan angle too.
    void ReturnCardToSourceStack(KVTCard& card, KVTCardStack* source, bool animated);
    void ResetOnDragEndOnFail(KVTTouchCardGroup& group);
    // Glows every table place the selection can go to (lay-offs beside the
    // meld); without one, a single valid discard glows the discard pile.
    // True when some table place exists.
    bool HighlightAllPotentialLocations(const Model::RummyModelRound& round,
                                        const Model::RummyCardList& selection,
                                        bool& highlightedDiscard);
    // How far beside a meld the lay-off hints are drawn.
    float GetLayoffCardOffsetSpacingPerCardInList() const;
    // The name of a card in warnings: "Joker", or rank and suit.
    static std::string CardNameForWarning(const Model::RummyCard& card);
    // The cards being dragged; none between drags.
    const std::optional<Model::RummyCardList>& draggingCardList() const {
        return draggingCardList_;
    }
    bool isDraggingCardOutOfMeld() const { return isDraggingCardOutOfMeld_; }
    // Set when a drag ends on a destination; cleared when a touch starts.
    bool wasAttemptedMoveADragMovement = false;
    // Development aid (off unless switched on): while a card is dragged over
    // the hand, a vertical line at each reorder drop x (the closest target
    // yellow, the others blue) and at the card's x (red), over the cards.
    bool showDebugDropOverlay = false;
    // The overlay's lines; none before the overlay first draws.
    const Engine::LineRenderer* debugDropOverlay() const { return debugDropOverlay_.Get(); }
    static constexpr int kDebugDropOverlayOrder = 32000;
    // While a card of the person's hand in manual sort mode is dragged over
    // the hand, the hand opens a gap where it would go; dropped there, it
    // stays (a view-side arrangement, no model input).
    void OnCardsDragMoved(Engine::Vector3 worldPoint, KVTTouchCardGroup& group) override;
    // The closest reorder target of the card's x, stepping at most one
    // target from `closest` (-1: the nearest of all).
    static int ClosestReorderTarget(const std::vector<float>& dropXs, float x, int closest);
    // The reorder targets of the card over the person's manually arranged
    // hand, and the one nearest the card.
    void CalculateManualReorderSwapPositions(const KVTCard& card);

    float returnDuration = 0.15f;

    // --- Taps (RummyInputManagerTaps.cpp) ------------------------------------------
    using CardActions = RummyCardActionButtonView::CardActions;
    // The person has the turn, the model waits for input and no going out runs.
    bool IsAppUserControllingActivePlayer() const;
    // The latest touch dragged its cards (a tap otherwise), until the next
    // touch starts.
    bool WasAttemptedMoveADragMovement() const { return IsCurrTouchADrag(); }
    bool IsWaitingForPlayPhaseInputAndControlledByAppUser() const;
    bool IsPlayerInDrawPhase() const;
    // The person's play-phase touch of cards while the go-out button is offered.
    bool IsTouchingCardsDuringGoOutAvailability(const KVTTouchCardGroup& group) const;
    bool IsDrawOrDiscardPileBlockedByBanterUI(const KVTCardStack* stack) const;
    // While the person can go out, no card can be tapped or dragged.
    bool CanCardsBeMoved(const KVTTouchCardGroup& group) const override;
    void OnTouchEndedWhenTouchIsInvalid() override;
    void OnEmptyStackTapped(Engine::Vector3 worldPoint, KVTCardStack& stack) override;

    // A tapped card with the hand's selection: true when an input was sent.
    bool OnTouchAnyNonEmptyCardStack(KVTTouchCardGroup& group,
                                     const std::vector<KVTCard*>& selectedCards);
    // A tapped stock or discard-pile card in the draw phase draws it; in the
    // play phase it shakes with the wrong-phase hint.
    bool OnTouchWillDrawCard(KVTCard& card);
    bool OnTouchDiscardStack(KVTCard& tapped, const std::vector<KVTCard*>& selected,
                             bool skipWarnings);
    // Selects the tapped card (or the hand meld holding it), or deselects it
    // when it already is the selection.
    void OnTouchHandStack(RummyHandCardStack& hand, KVTCard& tapped);
    bool OnTouchExistingMeldStack(KVTCard& tapped, const std::vector<KVTCard*>& selected);
    // The place on a meld for a tap on the card at model index tappedIndex:
    // after it, two after, before it, else the nearest available (the
    // earlier on a tie); -1 with none.
    static int ChooseCardPositionBasedOnTappedCardAndAvailableMoves(
        int tappedIndex, const std::vector<int>& availablePositions);
    // The quick action of a tap in the hand: sent at once, or offered on a
    // button over the raised cards.
    void OnTapCardInHand(const Model::RummyModelRound& round, RummyHandCardStack& hand,
                         const std::vector<KVTCard*>& selection, KVTCard& tapped);
    CardActions GetRecommendedQuickCardActionMove(const Model::RummyModelRound& round,
                                                  const Model::RummyCardList& selection, int& stack,
                                                  int& position) const;
    bool IsValidDiscard(const Model::RummyCard& card) const;
    // Whether the first selected card may be discarded now; a refusal shakes
    // or warns (a confirmed warning repeats the discard without warnings).
    bool CanDiscardThisCard(const std::vector<KVTCard*>& selection, KVTCard& tapped,
                            bool skipWarningCheck);
    bool CanLayoffOrSwapThisCard(const Model::RummyModelRound& round, KVTCard& tapped);
    // The person's hint bot would play cards to a table meld now.
    bool HintBotHasATablePlay() const;
    void ShowQuickCardActionButton(const Model::RummyModelRound& round, RummyHandCardStack& hand,
                                   const std::vector<KVTCard*>& selection, KVTCard& tapped,
                                   bool allowIllegalMoves);
    // The Meld buttons of the hand's melds during the person's play phase.
    void RefreshAutomaticQuickCardActionButtonsOnHand(const Model::RummyModelRound& round,
                                                      RummyHandCardStack& hand);
    // Hides every button, then shows the automatic ones unless going out.
    void RefreshQuickActionButtons();
    // Sends the person's move; false (and the quick actions refreshed) with
    // a negative stack or no cards.
    bool SendMove(int fromStackId, int toStackId, int argCardPosition,
                  const Model::RummyCardList& cardMove);
    // Whether a tap on the empty pile means something now.
    bool AllowTouchingEmptyStack(const KVTCardStack& stack) const;
    bool OnTouchAnyEmptyStack(const KVTCardStack& stack, const std::vector<KVTCard*>& selection);
    // Before a move that completes exactly one meld in a manually arranged
    // hand with automatic melds (a draw, or a joker swap), the hand brings
    // that meld together and keeps the incoming card's place.
    void PrepareHandForPotentialMeld(int fromStackId, int toStackId, int position,
                                     const Model::RummyCardList& cardMove);
    // The hand's selection, hidden buttons and cleared raise.
    void ClearSelection();

    // The person's setting that discards wait for a press of their Discard
    // button (the app answers it; unset, discards go at once).
    std::function<bool()> confirmDiscards;
    bool ConfirmDiscards() const { return confirmDiscards && confirmDiscards(); }
    // Ends a drag the controller cannot let run on (a round that completed
    // under the finger): a drag of a pile card, or any drag once the round
    // is over, goes back where it came from and the touch is forgotten.
    void ForceTouchEnded();

private:
    // The controller, as the touch input reaches it; none without a table.
    Controller::RummyITouchInputController* logic() const;
    bool IsPileCard(const KVTCard& card) const;
    RummyHandCardStack* PersonHand() const;
    Model::RummyModelRound* CurrentRound() const;
    Model::RummyCardList ModelCards(const std::vector<KVTCard*>& cards) const;
    bool ConfirmLayoffsAndSwaps() const;
    int InputPlayerIndex() const;
    void ShakeWithWrongPhaseHint(KVTCard& card);
    void ShowWarning(const std::string& titleKey, const std::string& textKey,
                     std::function<void()> confirm, std::vector<std::string> textArgs = {});
    void PlaySound(std::string_view hook) const;
    void DrawDebugDropOverlay(KVTCard& card);
    void ClearDebugDropOverlay();
    bool IsMeldOfHand(const Model::RummyCardList& cards) const;

    bool IsOverHand(const KVTCard& card, const RummyHandCardStack& hand) const;
    // A single card of a hand meld dropped on an empty meld place: true when
    // the meld's input was sent.
    bool PlayHandMeldDroppedOnEmptyPlace(KVTTouchCardGroup& group);

public:
    void ClearCardSwapIndicesAndDropPositions();

private:
    std::vector<int> validCardSwapIndices_;
    std::vector<float> cardDropPositions_;
    Engine::Handle<Engine::LineRenderer> debugDropOverlay_;
    int closestPositionIndexLastUpdate_ = -1;
    bool isHoldingCardOverHand_ = false;
    // The dragged card was taken out of a meld of the hand: discarding it
    // asks first.
    bool isDraggingCardOutOfMeld_ = false;
    std::vector<KVTCard*> orderBeforeDrag_;

    RummyPlayfield* table_ = nullptr;
    Engine::Vector2 dragStartedPosition_;
    Engine::Vector2 dragEndedPosition_;
    Engine::Vector2 touchStartScreen_;
    double touchStartedTime_ = 0.0;
    std::optional<Model::RummyCardList> draggingCardList_;
    float targetXPositionLastFrame_ = std::numeric_limits<float>::lowest();
};

}  // namespace Rummy::Table
