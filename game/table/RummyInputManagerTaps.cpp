// What a tap on the table means in the current phase: the stock or the
// discard pile draws in the draw phase; in the play phase a hand card is
// selected (with the hand meld holding it) and its quick action is sent at
// once or offered on a button, the discard pile discards the selection and
// a table meld takes it at the place nearest the tapped card. Refused moves
// never reach the model: the card shakes and a hint explains. Discards that
// throw away a useful card ask first.
#include <algorithm>
#include <cstdlib>

#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTCard.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/RummyITouchInputController.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/controller/services/RummyUserSettings.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelInput.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyGoOutButtonController.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "game/talk/hints/RummyHintManager.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::Table {

using Model::RummyCard;
using Model::RummyCardList;
using Model::RummyModelRound;

namespace {

// The hint manager hangs off the controller under a base type, so the cast yields null both
// without a controller and when the base object is of another class. Callers must test the result
// before showing a hint.
Talk::RummyHintManager* Hints(const Controller::RummyITouchInputController* logic) {
    return logic ? dynamic_cast<Talk::RummyHintManager*>(logic->hintManagerBase()) : nullptr;
}

bool IsTableMeld(const RummyPlayfield& table, const KVT::Common::KVTCardStack* stack) {
    if (stack == nullptr) return false;
    // Meld stacks are numbered directly after the discard pile, so this turns a table-wide stack
    // index into a zero-based meld slot: DISCARD_STACK_INDEX + 1 gives 0 and DISCARD_STACK_INDEX +
    // 3 gives 2. Piles numbered at or below the discard pile give a negative slot and fail the
    // range test.
    const int m = stack->stackIndex - RummyPlayfield::DISCARD_STACK_INDEX - 1;
    // The range test must come before the lookup. The pointer comparison then makes sure the stack
    // is the very object this table keeps in that slot, not one that merely carries a fitting
    // index.
    return m >= 0 && m < RummyPlayfield::MELD_STACK_COUNT && table.meldStack(m) == stack;
}

}  // namespace

// --- Context ---------------------------------------------------------------------------

Controller::RummyITouchInputController* RummyInputManager::logic() const {
    return table_ ? table_->touchInputController() : nullptr;
}

// The round is looked up again on each call, so callbacks that run later, such as a button click,
// see the round of that moment. It is null without a controller or while the game has no round.
Model::RummyModelRound* RummyInputManager::CurrentRound() const {
    Controller::RummyITouchInputController* l = logic();
    return l ? l->activeGameModel().currentRound() : nullptr;
}

RummyHandCardStack* RummyInputManager::PersonHand() const {
    if (table_ == nullptr) return nullptr;
    const Controller::RummyITouchInputController* l = logic();
    // Without a controller the hand at index 0 stands in for the person's. Callers still test the
    // result for null.
    return table_->handStack(l ? l->GetAppUserIndex() : 0);
}

// Null cards and cards without a model counterpart are dropped, so the list can be shorter than
// the input and its indices need not match. Callers therefore test for an empty list before
// sending. The table must be set if the input holds a non-null card.
RummyCardList RummyInputManager::ModelCards(const std::vector<KVTCard*>& cards) const {
    RummyCardList list;
    for (const KVTCard* card : cards)
        if (card)
            if (auto model = table_->GetModelCard(*card)) list.push_back(*model);
    return list;
}

// Without a controller this answers false, which the callers read as permission to act without a
// button.
bool RummyInputManager::ConfirmLayoffsAndSwaps() const {
    const Controller::RummyITouchInputController* l = logic();
    return l && l->userSettings().confirmLayoffsAndSwaps;
}

int RummyInputManager::InputPlayerIndex() const {
    const Controller::RummyITouchInputController* l = logic();
    const RummyModelRound* round = CurrentRound();
    // While the app user controls the active player, the move is sent in the name of whoever has
    // the turn, and that index may differ from the app user's own. In other states the app user's
    // index is the fallback.
    if (IsAppUserControllingActivePlayer() && round) return round->GetCurrentTurnPlayerIndex();
    return l ? l->GetAppUserIndex() : 0;
}

void RummyInputManager::ShakeWithWrongPhaseHint(KVTCard& card) {
    Controller::RummyITouchInputController* l = logic();
    if (l) l->ShakeCard(card, true);
    if (auto* hints = Hints(l)) {
        const RummyHandCardStack* hand = PersonHand();
        // The hint manager is told whether the shaken card lies in the person's hand, as the flag
        // is false for pile cards and also when there is no hand.
        hints->TryShowWrongPhaseHint(hand && card.myStack.Get() == hand);
    }
}

// With a UI manager this only opens the question and returns, and the move happens later through
// confirm. Without one, confirm runs before this returns. In both cases the caller must not send
// the move itself afterwards, or it would go out twice.
void RummyInputManager::ShowWarning(const std::string& titleKey, const std::string& textKey,
                                    std::function<void()> confirm,
                                    std::vector<std::string> textArgs) {
    // Without the UI manager there is nobody to ask: the move is made, as
    // with warnings switched off.
    auto* ui = UI::RummyUIManager::gameInstance();
    if (ui == nullptr) {
        if (confirm) confirm();
        return;
    }
    // The first callback drops the pending swap indices and drop positions, while confirm carries
    // the move. It is moved in, so it must not be used after this call.
    ui->ShowWarningBeforeAction(
        titleKey, textKey, [this] { ClearCardSwapIndicesAndDropPositions(); }, std::move(confirm),
        textArgs);
}

void RummyInputManager::PlaySound(std::string_view hook) const {
    if (const Controller::RummyITouchInputController* l = logic()) l->PlaySoundHook(hook);
}

std::string RummyInputManager::CardNameForWarning(const RummyCard& card) {
    // Jokers are answered first with a localized word, so their rank and suit are not turned into
    // text. Other cards get their rank text followed directly by the suit label.
    if (card.IsJoker())
        return KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::Game::JOKER);
    return KVTCard::GetCardRankCardText(static_cast<KVTCard::Rank>(card.Rank())) +
           KVTCard::FormatSuitToTMPLabel(static_cast<KVTCard::Suit>(card.Suit()));
}

// --- Predicates --------------------------------------------------------------------------

bool RummyInputManager::IsAppUserControllingActivePlayer() const {
    const Controller::RummyITouchInputController* l = logic();
    const RummyModelRound* round = CurrentRound();
    // Once going out has begun this answers false, which also switches off the phase tests below
    // and with them taps, drags and quick actions.
    if (l == nullptr || round == nullptr || l->IsGoingOut()) return false;
    const Controller::RummyPlayer* active = l->GetActivePlayer();
    return active && active->IsControlledByAppUser() && round->IsWaitingForInput();
}

bool RummyInputManager::IsWaitingForPlayPhaseInputAndControlledByAppUser() const {
    const RummyModelRound* round = CurrentRound();
    // The order matters: the first test is true only when a round exists, so the short circuit is
    // what protects the dereference of round on the right-hand side.
    return IsAppUserControllingActivePlayer() &&
           round->GetCurrentPhaseIndex() == RummyModelRound::kPlayPhaseIndex;
}

bool RummyInputManager::IsPlayerInDrawPhase() const {
    const RummyModelRound* round = CurrentRound();
    // As in the play phase test, round may be dereferenced only because the control test on the
    // left has already ruled out null.
    return IsAppUserControllingActivePlayer() &&
           round->GetCurrentPhaseIndex() == RummyModelRound::kDrawPhaseIndex;
}

bool RummyInputManager::IsTouchingCardsDuringGoOutAvailability(
    const KVTTouchCardGroup& group) const {
    // An empty touch group does not count, so touches beside the cards are not treated as touching
    // cards while going out is on offer.
    if (!IsWaitingForPlayPhaseInputAndControlledByAppUser() || group.cards.empty()) return false;
    const RummyHUDManager* hud = table_ ? table_->hud() : nullptr;
    const RummyGoOutButtonController* goOut = hud ? hud->goOutButton.Get() : nullptr;
    return goOut && goOut->isAvailable && CurrentRound();
}

bool RummyInputManager::IsDrawOrDiscardPileBlockedByBanterUI(const KVTCardStack* stack) const {
    const RummyHUDManager* hud = table_ ? table_->hud() : nullptr;
    if (hud == nullptr || !hud->AreGameplayControlsBlockedByBanterUI() || stack == nullptr)
        return false;
    // A non-null HUD was reached through table_, so the table can be used here without another
    // test. Only the two piles are blocked; hand and melds stay usable under the banter UI.
    return stack == table_->drawStack() ||
           stack == static_cast<const KVTCardStack*>(table_->discardStack());
}

bool RummyInputManager::CanCardsBeMoved(const KVTTouchCardGroup& group) const {
    const Controller::RummyITouchInputController* l = logic();
    // Cards stand still as soon as the go-out button is available, not just while going out is
    // running. OnTouchEndedWhenTouchIsInvalid then points the player to that button.
    return !IsTouchingCardsDuringGoOutAvailability(group) && !(l && l->IsGoingOut());
}

void RummyInputManager::OnTouchEndedWhenTouchIsInvalid() {
    // The base class finishes its own handling first, so the early returns below skip the hint but
    // not the base behaviour.
    KVTTouchInputManager::OnTouchEndedWhenTouchIsInvalid();
    if (!IsWaitingForPlayPhaseInputAndControlledByAppUser()) return;
    const RummyHUDManager* hud = table_ ? table_->hud() : nullptr;
    const RummyGoOutButtonController* goOut = hud ? hud->goOutButton.Get() : nullptr;
    auto* hints = Hints(logic());
    if (!goOut || !goOut->isAvailable || !hints) return;
    const auto& library = hints->library();
    // The same button serves both endings, and isGoRummy picks the text so that the hint names
    // what the button currently offers.
    hints->ShowNormalHintText(goOut->isGoRummy ? library.clickTheRummyButton.localizedText()
                                               : library.clickTheGoOutButton.localizedText());
}

// --- Taps on cards -------------------------------------------------------------------------

void RummyInputManager::OnCardsTapped(Engine::Vector3, KVTTouchCardGroup& group) {
    if (!IsAppUserControllingActivePlayer()) return;
    // A tap on a card action button is the button's.
    if (const RummyHUDManager* hud = table_ ? table_->hud() : nullptr;
        hud && hud->GetScreenPointBlockedByQuickActionButton(touchStartScreen_))
        return;
    const RummyHandCardStack* hand = PersonHand();
    // The raised cards are copied into a local list. The handlers call ClearSelection on the way,
    // and with a reference into the hand their list could change while they still use it.
    const std::vector<KVTCard*> selection =
        hand ? hand->raisedSelectedCards() : std::vector<KVTCard*>{};
    OnTouchAnyNonEmptyCardStack(group, selection);
}

// True means that a move was sent and the controller accepted it. False covers refusals and opened
// warnings, and also hand taps, even when such a tap sent a quick action at once. Callers should
// not read false as proof that nothing happened.
bool RummyInputManager::OnTouchAnyNonEmptyCardStack(KVTTouchCardGroup& group,
                                                    const std::vector<KVTCard*>& selectedCards) {
    if (group.cards.size() != 1 || group.cards.front() == nullptr || table_ == nullptr ||
        !IsAppUserControllingActivePlayer())
        return false;
    KVTCard& tapped = *group.cards.front();
    const KVTCardStack* stack = tapped.myStack.Get();
    // The banter test comes before the routing, so a blocked pile neither draws nor shakes.
    if (stack == nullptr || IsDrawOrDiscardPileBlockedByBanterUI(stack)) return false;
    // A card dragged from a pile onto the hand in the draw phase draws it.
    if (!IsWaitingForPlayPhaseInputAndControlledByAppUser() && selectedCards.size() == 1 &&
        selectedCards.front() && IsPileCard(*selectedCards.front()))
        return OnTouchWillDrawCard(*selectedCards.front());
    if (stack == table_->drawStack()) return OnTouchWillDrawCard(tapped);
    // The discard pile is the one place that depends on the phase: OnTouchDiscardStack discards
    // the selection in the play phase and otherwise passes the tapped card on to the draw.
    if (stack == static_cast<const KVTCardStack*>(table_->discardStack()))
        return OnTouchDiscardStack(tapped, selectedCards, false);
    if (RummyHandCardStack* hand = PersonHand(); hand && stack == hand) {
        OnTouchHandStack(*hand, tapped);
        return false;
    }
    if (IsTableMeld(*table_, stack)) return OnTouchExistingMeldStack(tapped, selectedCards);
    return false;
}

// Tells whether a card still lies on the stock or the discard pile. A card without a stack, or a
// missing table, gives false.
bool RummyInputManager::IsPileCard(const KVTCard& card) const {
    const KVTCardStack* stack = card.myStack.Get();
    return table_ && stack &&
           (stack == table_->drawStack() ||
            stack == static_cast<const KVTCardStack*>(table_->discardStack()));
}

// Only the play phase is turned away here. That the app user controls the turn must be checked
// before, as OnTouchAnyNonEmptyCardStack does.
bool RummyInputManager::OnTouchWillDrawCard(KVTCard& card) {
    if (IsWaitingForPlayPhaseInputAndControlledByAppUser()) {
        ShakeWithWrongPhaseHint(card);
        return false;
    }
    const RummyModelRound* round = CurrentRound();
    const RummyHandCardStack* hand = PersonHand();
    if (round == nullptr || hand == nullptr) return false;
    const KVTCardStack* from = card.myStack.Get();
    if (from == static_cast<const KVTCardStack*>(table_->discardStack())) {
        // From the discard pile the touched card itself is sent, so it needs a model counterpart;
        // without one nothing is sent.
        const auto model = table_->GetModelCard(card);
        if (!model) return false;
        return SendMove(RummyPlayfield::DISCARD_STACK_INDEX, hand->stackIndex, 0, {*model});
    }
    // Whatever card of the stock was touched, the stock's next card is drawn.
    const std::optional<RummyCard> next = round->GetNextDrawCard();
    // An empty stock has no next card and the tap does nothing. Turning the pile over goes through
    // OnTouchAnyEmptyStack instead.
    if (!next) return false;
    return SendMove(RummyPlayfield::DRAW_STACK_INDEX, hand->stackIndex, 0, {*next});
}

bool RummyInputManager::OnTouchDiscardStack(KVTCard& tapped, const std::vector<KVTCard*>& selected,
                                            bool skipWarnings) {
    if (IsWaitingForPlayPhaseInputAndControlledByAppUser()) {
        // This must come first: it fails for an empty selection, and only after it has passed may
        // selected.front() be read. skipWarnings is true when the player has just confirmed a
        // warning; the rules of the discard itself are still tested again then.
        if (!CanDiscardThisCard(selected, tapped, skipWarnings)) return false;
        // Only the first selected card is sent, the same one CanDiscardThisCard judged.
        const RummyCardList cards = ModelCards({selected.front()});
        const RummyHandCardStack* hand = PersonHand();
        if (cards.empty() || hand == nullptr) return false;
        ClearSelection();
        return SendMove(hand->stackIndex, RummyPlayfield::DISCARD_STACK_INDEX, 0, cards);
    }
    return OnTouchWillDrawCard(tapped);
}

void RummyInputManager::OnTouchHandStack(RummyHandCardStack& hand, KVTCard& tapped) {
    RummyModelRound* round = CurrentRound();
    if (!IsWaitingForPlayPhaseInputAndControlledByAppUser() || round == nullptr) {
        // Outside the play phase a tap on the hand selects nothing and just explains the phase.
        if (auto* hints = Hints(logic())) hints->TryShowWrongPhaseHint(true);
        return;
    }
    // The whole hand meld holding the tapped card, else the card alone.
    std::vector<KVTCard*> selection{&tapped};
    const auto model = table_->GetModelCard(tapped);
    const Model::RummyModelStackHand* handModel = hand.handModel();
    if (model && handModel && handModel->melds()) {
        // The first meld containing the card replaces the single-card selection. With 4-5-6 of
        // hearts melded in the hand, a tap on the 5 selects all three; a deadwood card matches no
        // meld and stays alone.
        for (const RummyCardList& meld : *handModel->melds()) {
            if (std::find(meld.begin(), meld.end(), *model) == meld.end()) continue;
            selection.clear();
            for (const RummyCard& c : meld)
                if (KVTCard* object = table_->GetCardObject(c)) selection.push_back(object);
            break;
        }
    }
    // A second tap on the same selection takes it back. Clearing also hides the action button, so
    // the automatic buttons have to be rebuilt before returning.
    if (hand.AreKVTCardsSelected(selection)) {
        PlaySound(selection.size() > 1 ? "multipleCardDeselectSounds" : "singleCardDeselectSounds");
        ClearSelection();
        RefreshQuickActionButtons();
        return;
    }
    bool highlightedDiscard = false;
    // The possible places are lit before OnTapCardInHand, because that call may send the move
    // straight away and change the situation the highlights are computed from.
    HighlightAllPotentialLocations(*round, ModelCards(selection), highlightedDiscard);
    OnTapCardInHand(*round, hand, selection, tapped);
}

// Picks the insertion place that best fits the tap, or -1 when the list is empty. A tap on index 2
// tries 3, then 4, then 2, and takes the first one available.
int RummyInputManager::ChooseCardPositionBasedOnTappedCardAndAvailableMoves(
    int tappedIndex, const std::vector<int>& availablePositions) {
    const auto has = [&](int p) {
        return std::find(availablePositions.begin(), availablePositions.end(), p) !=
               availablePositions.end();
    };
    for (const int p : {tappedIndex + 1, tappedIndex + 2, tappedIndex})
        if (has(p)) return p;
    // The fallback takes the place closest to tappedIndex + 1. For a tap on index 2 with places 0
    // and 7 the distances to 3 are 3 and 4, so 0 wins. With 1 and 5 both are 2 away, and the
    // strict comparison keeps the earlier entry, 1.
    int best = -1;
    for (const int p : availablePositions)
        if (best < 0 || std::abs(p - (tappedIndex + 1)) < std::abs(best - (tappedIndex + 1)))
            best = p;
    return best;
}

bool RummyInputManager::OnTouchExistingMeldStack(KVTCard& tapped,
                                                 const std::vector<KVTCard*>& selected) {
    auto* meld = dynamic_cast<RummyMeldCardStack*>(tapped.myStack.Get());
    RummyModelRound* round = CurrentRound();
    if (meld == nullptr || round == nullptr) return false;
    // With nothing selected a tap on a meld is only visual: it opens or collapses a four of a kind
    // and sends no move.
    if (selected.empty()) {
        RummyAnimationStacksMove::PlayManualOpenAndCollapseFourOfAKindOnStack(*table_, meld, {});
        return false;
    }
    // The restriction is tested before any place is searched, so the player gets the reason for
    // the refusal and not just silence.
    if (round->IsPlayerRestrictedFromMakingNonMeldTablePlay(round->GetCurrentTurnPlayerIndex())) {
        if (Controller::RummyITouchInputController* l = logic()) l->ShakeCard(tapped, true);
        if (auto* hints = Hints(logic())) hints->ShowInvalidLayoffThisTurnHint();
        return false;
    }
    const RummyCardList cards = ModelCards(selected);
    std::vector<int> available;
    // The model lists places on all melds. Only those on the tapped meld count, so a selection
    // that fits another meld is not redirected there.
    for (const auto& [stackIdx, position] : round->meldTable.GetAllPossibleStackIdxLocation(cards))
        if (stackIdx == meld->stackIndex) available.push_back(position);
    if (available.empty()) return false;
    const Model::RummyModelStackMeld* meldModel = meld->meldModel();
    const auto model = table_->GetModelCard(tapped);
    // The chosen place is measured from the tapped card's index in the model. -1 stands for a card
    // or meld model that cannot be found; it is logged and ends the move, since no distance could
    // be computed from it.
    int tappedIndex = -1;
    if (meldModel && model) {
        const auto& list = meldModel->allCards;
        const auto at = std::find(list.begin(), list.end(), *model);
        if (at != list.end()) tappedIndex = static_cast<int>(at - list.begin());
    }
    if (tappedIndex < 0) {
        KVT::Common::KVTLogger::LogException(
            std::runtime_error("Tried to place a card on a non-matching meld."));
        return false;
    }
    const int position =
        ChooseCardPositionBasedOnTappedCardAndAvailableMoves(tappedIndex, available);
    if (position < 0) {
        KVT::Common::KVTLogger::LogException(
            std::runtime_error("No available card position for placing a card on the meld."));
        return false;
    }
    const RummyHandCardStack* hand = PersonHand();
    if (hand == nullptr) return false;
    // A move the controller refuses keeps the selection for another try.
    if (!SendMove(hand->stackIndex, meld->stackIndex, position, cards)) return false;
    ClearSelection();
    return true;
}

// --- Quick actions ---------------------------------------------------------------------------

void RummyInputManager::OnTapCardInHand(const RummyModelRound& round, RummyHandCardStack& hand,
                                        const std::vector<KVTCard*>& selection, KVTCard& tapped) {
    // The old button belongs to the previous selection and is hidden before anything else, even if
    // the phase test then ends the call.
    if (RummyHUDManager* hud = table_->hud()) hud->HideCardActionButton();
    if (!IsWaitingForPlayPhaseInputAndControlledByAppUser()) return;
    // The buttons and tags of the hand are rebuilt before the tapped selection is judged, so a
    // button shown further down comes on top of a fresh state.
    RefreshAutomaticQuickCardActionButtonsOnHand(round, hand);
    int stack = -1, position = 0;
    const CardActions action =
        GetRecommendedQuickCardActionMove(round, ModelCards(selection), stack, position);
    const bool restricted =
        round.IsPlayerRestrictedFromMakingNonMeldTablePlay(round.GetCurrentTurnPlayerIndex());
    const char* selectSound =
        selection.size() > 1 ? "multipleCardSelectSounds" : "singleCardSelectSounds";
    if (action == CardActions::Discard) {
        // This call can shake a card, show a hint or open a warning by itself. When it returns
        // false nothing is raised or sent here, and only the select sound follows.
        if (CanDiscardThisCard(selection, tapped, false)) {
            if (ConfirmDiscards()) {
                hand.SetRaisedSelectedCards(selection,
                                            RummyCardRaisedReasoning::RAISE_HINT_CARD_REASON_KEY);
                ShowQuickCardActionButton(round, hand, selection, tapped, true);
            } else {
                // Without discard confirmation the tap itself is the discard. The stack and
                // position come from the recommendation, which names the discard pile and position
                // 0.
                const RummyCardList cards = ModelCards(selection);
                ClearSelection();
                SendMove(hand.stackIndex, stack, position, cards);
            }
        }
        PlaySound(selectSound);
        return;
    }
    if ((action == CardActions::Layoff || action == CardActions::Swap) &&
        !ConfirmLayoffsAndSwaps()) {
        // Here the move would go out without a button, so the restriction must be tested first. A
        // refusal leaves before the select sound, after the card has shaken.
        if (!CanLayoffOrSwapThisCard(round, tapped)) return;
        const RummyCardList cards = ModelCards(selection);
        ClearSelection();
        SendMove(hand.stackIndex, stack, position, cards);
        PlaySound(selectSound);
        return;
    }
    if (restricted) {
        ShowQuickCardActionButton(round, hand, selection, tapped, false);
    } else if (ConfirmLayoffsAndSwaps()) {
        hand.SetRaisedSelectedCards(selection,
                                    RummyCardRaisedReasoning::RAISE_HINT_CARD_REASON_KEY);
        ShowQuickCardActionButton(round, hand, selection, tapped, true);
    }
    PlaySound(selectSound);
}

void RummyInputManager::RefreshAutomaticQuickCardActionButtonsOnHand(const RummyModelRound& round,
                                                                     RummyHandCardStack& hand) {
    if (RummyHUDManager* hud = table_ ? table_->hud() : nullptr) hud->HideCardActionButton();
    // The old buttons are already gone at this point, so a call outside the play phase serves
    // purely to remove them.
    if (!IsWaitingForPlayPhaseInputAndControlledByAppUser()) return;
    const Model::RummyModelStackHand* model = hand.handModel();
    if (model == nullptr || !model->melds()) return;
    // Every complete meld of the hand carries its Meld button (a meld dragged
    // by its button has it with it already).
    for (const RummyCardList& meld : *model->melds()) {
        if (draggingCardList_ && *draggingCardList_ == meld) continue;
        std::vector<KVTCard*> cards;
        for (const RummyCard& c : meld)
            if (KVTCard* object = table_->GetCardObject(c)) cards.push_back(object);
        // The first card found stands for the tapped one, as no real tap lies behind these
        // buttons. Melds with no card object on the table get none.
        if (!cards.empty()) ShowQuickCardActionButton(round, hand, cards, *cards.front(), true);
    }
    // Without confirmation, deadwood that can be laid off or swapped for a
    // joker is tagged on the card (cards under a drag are left alone).
    if (ConfirmLayoffsAndSwaps() ||
        round.IsPlayerRestrictedFromMakingNonMeldTablePlay(round.GetCurrentTurnPlayerIndex()) ||
        !model->deadwood())
        return;
    for (const RummyCard& c : *model->deadwood()) {
        if (draggingCardList_ && std::find(draggingCardList_->begin(), draggingCardList_->end(),
                                           c) != draggingCardList_->end())
            continue;
        KVTCard* object = table_->GetCardObject(c);
        if (object == nullptr) continue;
        int stack = -1, position = 0;
        // Each deadwood card is judged alone, as if it were the whole selection. Discard, which is
        // the answer for a card no meld takes, gets no tag; otherwise nearly useless marks would
        // cover the hand.
        const CardActions action = GetRecommendedQuickCardActionMove(round, {c}, stack, position);
        if (action == CardActions::Layoff || action == CardActions::Swap)
            ShowQuickCardActionButton(round, hand, {object}, *object, true);
    }
}

void RummyInputManager::RefreshQuickActionButtons() {
    if (RummyHUDManager* hud = table_ ? table_->hud() : nullptr) hud->HideCardActionButton();
    const Controller::RummyITouchInputController* l = logic();
    // When the player can go out, or is doing so, the buttons stay hidden after the line above and
    // are not rebuilt, leaving the go-out button as the offer.
    if (l == nullptr || l->IsGoingOut() || l->CanGoOut()) return;
    const RummyModelRound* round = CurrentRound();
    RummyHandCardStack* hand = PersonHand();
    if (round && hand && l->GetActivePlayer())
        RefreshAutomaticQuickCardActionButtonsOnHand(*round, *hand);
}

// Both stack and position are results, and the action says how to read them. The tests run from
// new meld over joker swap to lay-off, and the first that fits wins.
RummyInputManager::CardActions RummyInputManager::GetRecommendedQuickCardActionMove(
    const RummyModelRound& round, const RummyCardList& selection, int& stack, int& position) const {
    position = 0;
    stack = round.meldTable.GetSuggestedStackIdxLocation(selection, position);
    // A negative suggestion means that no meld takes the selection, and the discard pile is what
    // remains. This alone does not make the discard legal; CanDiscardThisCard decides that.
    if (stack < 0) {
        stack = RummyPlayfield::DISCARD_STACK_INDEX;
        return CardActions::Discard;
    }
    const int m = stack - RummyPlayfield::DISCARD_STACK_INDEX - 1;
    const RummyMeldCardStack* meld =
        m >= 0 && m < RummyPlayfield::MELD_STACK_COUNT ? table_->meldStack(m) : nullptr;
    // The suggested index is not one of the table's meld slots. Setting stack to -1 makes SendMove
    // turn down a move built from this result.
    if (meld == nullptr) {
        stack = -1;
        return CardActions::None;
    }
    // An empty slot with three or more cards is a new meld. Two cards on an empty slot fall
    // through to the next line and yield no action.
    if (meld->IsEmpty() && selection.size() > 2) return CardActions::Meld;
    if (selection.size() != 1) return CardActions::None;
    std::optional<RummyCard> joker;
    // The swap is asked before the lay-off, so a card that could do both is recommended for the
    // joker. The call also fills in position.
    if (round.meldTable.CanJokerSwap(stack, selection.front(), position, joker))
        return CardActions::Swap;
    if (round.meldTable.CanLayoffCardOnMeld(stack, selection.front(), position)) {
        const RummyHandCardStack* hand = PersonHand();
        const Model::RummyModelStackHand* handModel = hand ? hand->handModel() : nullptr;
        if (handModel && handModel->deadwood()) {
            // The search for a better place works on copies. Only when it succeeds are they
            // written back, so a failed search cannot disturb the place already found.
            std::int32_t bestStack = stack;
            int bestPosition = position;
            if (round.meldTable.GetBestLayoffForJokerDeadwoodCard(
                    *handModel->deadwood(), selection.front(), false, bestStack, bestPosition)) {
                stack = bestStack;
                position = bestPosition;
            }
        }
        return CardActions::Layoff;
    }
    return CardActions::None;
}

// Only the hard rules live here, with no hints and no questions; CanDiscardThisCard builds on it.
bool RummyInputManager::IsValidDiscard(const RummyCard& card) const {
    const RummyModelRound* round = CurrentRound();
    if (round == nullptr) return false;
    const Model::RummyModelStackHand* hand = round->GetActiveHand();
    const auto drawn = round->GetDiscardCardDrawnThisTurn();
    // A card taken from the discard pile this turn may not go straight back, unless it is the last
    // one: with two cards in the hand it is refused, with one it passes this test so that the
    // player can still finish the turn.
    if (drawn && *drawn == card && hand && hand->allCards.size() > 1) return false;
    return !round->IsActivePlayerHoldingOrDiscardingAStolenJoker(card);
}

// Returns true only when the caller may send the discard now. False can mean refused, but also
// that a warning was opened or, without a UI manager, that the confirm callback has already made
// the discard.
bool RummyInputManager::CanDiscardThisCard(const std::vector<KVTCard*>& selection, KVTCard& tapped,
                                           bool skipWarningCheck) {
    const RummyModelRound* round = CurrentRound();
    const RummyCardList cards = ModelCards(selection);
    if (cards.empty() || round == nullptr) {
        ShakeWithWrongPhaseHint(tapped);
        return false;
    }
    const RummyCard& card = cards.front();
    Talk::RummyHintManager* hints = Hints(logic());
    if (IsValidDiscard(card)) {
        // The confirmed path leaves here, ahead of the meld test below. That is what lets a player
        // break up a meld after agreeing to it.
        if (skipWarningCheck) return true;
        const Model::RummyModelStackHand* hand = round->GetActiveHand();
        // The last card of the person's own turn goes without asking (the UI
        // manager's rule; the same test when there is none).
        const auto* ui = UI::RummyUIManager::gameInstance();
        const bool suppressed =
            ui ? ui->ShouldSuppressDiscardWarnings()
               : hand && hand->allCards.size() == 1 && round->GetCurrentTurnPlayerIndex() == 0;
        KVTCard* first = selection.front();
        std::vector<KVTCard*> again{first};
        // The callback keeps its own one-card list, because the caller's selection may be gone by
        // the time the player answers. It re-enters through OnTouchDiscardStack, which tests the
        // rules again and then sends the move.
        auto confirm = [this, first, again] {
            if (first) OnTouchDiscardStack(*first, again, true);
        };
        // This question must come before the meld test, which would otherwise turn down a card
        // dragged out of a meld without asking.
        if (isDraggingCardOutOfMeld_ && !suppressed) {
            ShowWarning("BREAK_MELD_TITLE", "BREAK_MELD_MESSAGE", confirm,
                        {CardNameForWarning(card)});
            return false;
        }
        // A card of a complete hand meld is not thrown away by a plain tap. It is turned down
        // without a hint, since no rule of the game was broken.
        if (hand && hand->IsCardInAMeld(card)) return false;
        if (!suppressed && !round->meldTable.GetAllPossibleJokerSwapLocations(card).empty()) {
            ShowWarning("DISCARD_WARNING_CAN_JOKER_SWAP_TITLE", "DISCARD_WARNING_CAN_JOKER_SWAP",
                        confirm);
            return false;
        }
        if (!suppressed && !round->IsPlayerRestrictedFromMakingNonMeldTablePlay(0)) {
            for (const auto& [stackIdx, position] :
                 round->meldTable.GetAllPossibleStackIdxLocation({card})) {
                // A listed place counts only if the card can really be laid off there. The first
                // such place opens one warning and ends the loop, so the player is not asked once
                // per meld.
                if (!round->meldTable.CanLayoffCardOnMeld(stackIdx, card, position)) continue;
                ShowWarning("WARNING_CARD_CAN_BE_LAID_OFF_TITLE", "WARNING_CARD_CAN_BE_LAID_OFF",
                            confirm);
                return false;
            }
        }
        return true;
    }
    const auto drawn = round->GetDiscardCardDrawnThisTurn();
    // Both remaining refusals come from IsValidDiscard. The card drawn this turn is told apart
    // first, because the hint differs; what is left is the stolen joker.
    if (drawn && *drawn == card) {
        if (hints) hints->ShowInvalidDiscardDrawnThisTurnHint();
        return false;
    }
    // A joker taken in a swap this turn must be played first: it shakes, and
    // the hint says where it can go, or that no table play takes it now.
    Controller::RummyITouchInputController* l = logic();
    const RummyCardList stolen = round->GetStolenJokersInCurrentPlayerActiveHand();
    if (!stolen.empty())
        if (KVTCard* joker = table_->GetCardObject(stolen.front())) {
            PlaySound("swappedJokerNotPlayed");
            if (l) l->ShakeCard(*joker, false);
        }
    if (hints) {
        if (HintBotHasATablePlay())
            hints->ShowInvalidDiscardHoldingStolenJokerHint();
        else
            hints->ShowNoMovesAvailableInvalidDiscardHoldingStolenJokerHint();
    }
    return false;
}

// The active player's bot is used as an adviser: it is asked whether it would place a meld in the
// current game, without making a move here. No player or no bot counts as no play, which leads to
// the hint that no moves are available.
bool RummyInputManager::HintBotHasATablePlay() const {
    Controller::RummyITouchInputController* l = logic();
    Controller::RummyPlayer* active = l ? l->GetActivePlayer() : nullptr;
    return active != nullptr && active->bot != nullptr &&
           active->bot->WouldPlaceATableMeld(l->activeGameModel());
}

// More than a test: when the player is restricted it also shakes the card and shows the hint, so
// call it only for a real attempt, not while drawing buttons.
bool RummyInputManager::CanLayoffOrSwapThisCard(const RummyModelRound& round, KVTCard& tapped) {
    if (!round.IsPlayerRestrictedFromMakingNonMeldTablePlay(round.GetCurrentTurnPlayerIndex()))
        return true;
    if (Controller::RummyITouchInputController* l = logic()) l->ShakeCard(tapped, true);
    if (auto* hints = Hints(logic())) hints->ShowInvalidLayoffThisTurnHint();
    return false;
}

void RummyInputManager::ShowQuickCardActionButton(const RummyModelRound& round,
                                                  RummyHandCardStack& hand,
                                                  const std::vector<KVTCard*>& selection,
                                                  KVTCard& tapped, bool allowIllegalMoves) {
    RummyHUDManager* hud = table_ ? table_->hud() : nullptr;
    const Controller::RummyITouchInputController* l = logic();
    // A button is shown only for the hand whose turn it is. The comparison of the hand models
    // keeps buttons off the person's hand while another player is active.
    if (hud == nullptr || round.GetActiveHand() != hand.handModel() ||
        !IsWaitingForPlayPhaseInputAndControlledByAppUser() || (l && l->CanGoOut()))
        return;
    const RummyCardList cards = ModelCards(selection);
    int stack = -1, position = 0;
    CardActions action = GetRecommendedQuickCardActionMove(round, cards, stack, position);
    const bool restricted =
        round.IsPlayerRestrictedFromMakingNonMeldTablePlay(round.GetCurrentTurnPlayerIndex());
    const bool layoffOrSwap = action == CardActions::Layoff || action == CardActions::Swap;
    // allowIllegalMoves decides how a restriction shows. If true, a lay-off or swap keeps its
    // button but is marked deactivated; if false, the block below replaces the action with a
    // discard. The two cases cannot both apply.
    const bool deactivate = allowIllegalMoves && layoffOrSwap && restricted;
    if (!allowIllegalMoves && restricted) {
        action = CardActions::Discard;
        stack = RummyPlayfield::DISCARD_STACK_INDEX;
        position = 0;
    }
    // Without confirmation a lay-off or swap is marked on the first selected
    // card, not offered on a button.
    if (!ConfirmLayoffsAndSwaps() &&
        (action == CardActions::Layoff || action == CardActions::Swap)) {
        if (!selection.empty() && selection.front() != nullptr)
            hud->ShowCardTag(*selection.front(), action);
        return;
    }
    // For a new meld the button also gets the index of the meld within the hand, found through its
    // first card. Other actions pass 0.
    const int variable = action == CardActions::Meld && !cards.empty() && hand.handModel()
                             ? hand.handModel()->GetMeldIndexForCard(cards.front())
                             : 0;
    // The button can stay up for a while, so the tapped card is held through a handle and tested
    // for null on the click.
    Engine::Handle<KVTCard> tappedHandle(&tapped);
    // Everything is captured by value, as the selection and card lists of this call are gone when
    // the button is pressed. Round and hand are not captured but fetched again, and the click does
    // nothing if the turn or phase has moved on.
    auto onClick = [this, action, stack, position, cards, selection, tappedHandle] {
        RummyModelRound* r = CurrentRound();
        RummyHandCardStack* h = PersonHand();
        KVTCard* t = tappedHandle.Get();
        if (!IsWaitingForPlayPhaseInputAndControlledByAppUser() || r == nullptr || h == nullptr ||
            t == nullptr || r->GetActiveHand() != h->handModel())
            return;
        if (action == CardActions::Discard) {
            // The discard is judged again at the click and may open a warning at this point. Then
            // the click ends here and the confirm callback sends the move.
            if (!CanDiscardThisCard(selection, *t, false)) return;
            PlaySound("playerDiscardButtonPressed");
        }
        if ((action == CardActions::Layoff || action == CardActions::Swap) &&
            !CanLayoffOrSwapThisCard(*r, *t))
            return;
        // The move uses the captured card list, so the selection can be cleared and the button
        // hidden before it is sent.
        ClearSelection();
        SendMove(h->stackIndex, stack, position, cards);
    };
    hud->ShowCardActionButton(action, variable, cards, std::move(onClick), deactivate);
}

// --- Sending ----------------------------------------------------------------------------------

bool RummyInputManager::SendMove(int fromStackId, int toStackId, int argCardPosition,
                                 const RummyCardList& cardMove) {
    // A negative index is how an absent recommendation arrives here. Nothing is sent, and the
    // buttons are rebuilt because the caller has often just hidden them through ClearSelection.
    if (fromStackId < 0 || toStackId < 0 || cardMove.empty()) {
        RefreshQuickActionButtons();
        return false;
    }
    Controller::RummyITouchInputController* l = logic();
    if (l == nullptr) return false;
    // The hand must be prepared before the controller handles the move, since the preparation
    // reads the piles and melds as they are before it.
    PrepareHandForPotentialMeld(fromStackId, toStackId, argCardPosition, cardMove);
    auto input =
        std::make_shared<Model::RummyModelInput>(cardMove, fromStackId, toStackId, argCardPosition);
    return l->HandleReceivedInput(std::move(input), InputPlayerIndex());
}

void RummyInputManager::PrepareHandForPotentialMeld(int fromStackId, int toStackId, int position,
                                                    const RummyCardList& cardMove) {
    RummyHandCardStack* hand = PersonHand();
    const Model::RummyModelStackHand* model = hand ? hand->handModel() : nullptr;
    Talk::RummyHintManager* hints = Hints(logic());
    // The preparation applies only when the hand has its sorting override on and also makes melds
    // automatically. Past this test the hand is known to exist, because its model came from it.
    if (model == nullptr || hints == nullptr || !model->sortingOverrideEnabled() ||
        !model->automaticallyMakeMeldsEnabled() || cardMove.empty())
        return;
    // The one meld the move completes comes together in the hand first.
    std::optional<std::vector<RummyCardList>> potential;
    if (fromStackId == RummyPlayfield::DISCARD_STACK_INDEX && toStackId == hand->stackIndex) {
        potential = hints->TryGetPotentialMeldsWithCurrentDiscardCard(false);
    } else if (fromStackId == RummyPlayfield::DRAW_STACK_INDEX && cardMove.size() == 1) {
        potential = hints->TryGetPotentialMeldsWithNewCard(cardMove.front());
    } else if (const int m = toStackId - RummyPlayfield::DISCARD_STACK_INDEX - 1;
               position >= 1 && m >= 0 && m < RummyPlayfield::MELD_STACK_COUNT) {
        // A joker swap: the meld's card at that place comes into the hand.
        const RummyMeldCardStack* meld = table_->meldStack(m);
        const Model::RummyModelStackMeld* meldModel = meld ? meld->meldModel() : nullptr;
        // Positions count from 1 here: in a meld of three cards, 1 to 3 read allCards[0] to
        // allCards[2]. Position 0 was excluded above, and 4 fails this test, so the index stays
        // inside the list.
        if (meldModel && position <= static_cast<int>(meldModel->allCards.size()))
            potential = hints->TryGetPotentialMeldsWithNewCardAndRemovedCard(
                meldModel->allCards[static_cast<std::size_t>(position - 1)], cardMove.front());
    }
    // Only a single possible meld is arranged in advance. With two or more there is no clear
    // choice and the hand stays as it is.
    if (potential && potential->size() == 1)
        hand->PrepareForPotentialMeldBeforeCardDrawn(potential->front());
}

// Lowers the raised cards and hides the action button as well. The automatic buttons do not come
// back by themselves; OnTouchHandStack refreshes them after its deselect.
void RummyInputManager::ClearSelection() {
    if (RummyHUDManager* hud = table_ ? table_->hud() : nullptr) hud->HideCardActionButton();
    if (RummyHandCardStack* hand = PersonHand()) hand->SetRaisedSelectedCard(nullptr, 0);
}

// --- Empty piles --------------------------------------------------------------------------------

bool RummyInputManager::AllowTouchingEmptyStack(const KVTCardStack& stack) const {
    if (table_ == nullptr || IsDrawOrDiscardPileBlockedByBanterUI(&stack)) return false;
    const RummyModelRound* round = CurrentRound();
    if (round == nullptr) return false;
    // The empty stock can be tapped only to turn the pile over, in the draw phase. It is tested
    // first because it is the one case that needs no selected card.
    if (&stack == table_->drawStack() && IsPlayerInDrawPhase() && round->IsDeckFlippingAllowed())
        return true;
    const RummyHandCardStack* hand = PersonHand();
    if (!IsWaitingForPlayPhaseInputAndControlledByAppUser() || hand == nullptr ||
        hand->raisedSelectedCards().empty())
        return false;
    if (IsTableMeld(*table_, &stack))
        return stack.stackIndex == round->meldTable.GetSuggestedStackIdxForNewMeld();
    return &stack == static_cast<const KVTCardStack*>(table_->discardStack()) &&
           hand->raisedSelectedCards().size() == 1;
}

void RummyInputManager::OnEmptyStackTapped(Engine::Vector3, KVTCardStack& stack) {
    // The permission is tested again at the tap, since the phase or the selection can have changed
    // since the touch was first allowed.
    if (!AllowTouchingEmptyStack(stack)) return;
    const RummyHandCardStack* hand = PersonHand();
    OnTouchAnyEmptyStack(stack, hand ? hand->raisedSelectedCards() : std::vector<KVTCard*>{});
}

bool RummyInputManager::OnTouchAnyEmptyStack(const KVTCardStack& stack,
                                             const std::vector<KVTCard*>& selection) {
    const RummyModelRound* round = CurrentRound();
    const RummyHandCardStack* hand = PersonHand();
    Controller::RummyITouchInputController* l = logic();
    // A non-null hand also shows that table_ is set, which the branches below rely on when they
    // dereference it.
    if (round == nullptr || hand == nullptr || l == nullptr) return false;
    const RummyCardList cards = ModelCards(selection);
    std::shared_ptr<Model::RummyModelInput> input;
    if (IsTableMeld(*table_, &stack) && !cards.empty()) {
        if (round->meldTable.CanCreateNewMeld(stack.stackIndex, cards))
            input = std::make_shared<Model::RummyModelInput>(cards, hand->stackIndex,
                                                             stack.stackIndex, 0);
    } else if (&stack == static_cast<const KVTCardStack*>(table_->discardStack()) &&
               selection.size() == 1 && selection.front()) {
        // On failure this leaves directly, because CanDiscardThisCard has already given its own
        // hint or opened a warning, and the general hint below would come on top.
        if (CanDiscardThisCard(selection, *selection.front(), false))
            input = std::make_shared<Model::RummyModelInput>(
                cards, hand->stackIndex, RummyPlayfield::DISCARD_STACK_INDEX, 0);
        else
            return false;
    } else if (&stack == table_->drawStack() && selection.empty() &&
               round->IsDeckFlippingAllowed()) {
        // Turning the pile over moves no cards: the list is empty, the indices are 0 and the move
        // type carries the meaning. It could not go through SendMove, which turns down an empty
        // list.
        input = std::make_shared<Model::RummyModelInput>(
            RummyCardList{}, 0, 0, 0, Model::RummyModelConsts::MOVE_FLIP_THE_DECK);
    }
    if (!input) {
        if (auto* hints = Hints(l)) hints->ShowInvalidDiscardDrawnThisTurnHint();
        return false;
    }
    // The input already holds its own cards, so clearing the selection does not affect it. A flip
    // has no cards and skips this step.
    if (!cards.empty()) ClearSelection();
    return l->HandleReceivedInput(std::move(input), InputPlayerIndex());
}

}  // namespace Rummy::Table
