/*
 * Turns the state of the round into hints. TryShowBestHint makes the choice for all three logics:
 * going out first, then the idle special cases, then the moves the active player's bot would make.
 * The Get methods of the base, tutorial and idle logic supply different texts and conditions for
 * the same move, and their ShowHintForConfig methods present the result through the manager. An
 * empty Config means that this logic has nothing to say about the case. Game state is read afresh
 * through the manager on each call.
 */
#include "game/talk/hints/RummyHintLogic.h"

#include "game/base/data/KVTCardVocabulary.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/bots/rules/RummyBotRulesHandRater.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/table/RummyIHandCardStack.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/meldsearch/RummyMeldFinderNewCard.h"
#include "game/model/rummy/RummyIModelHandView.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyModelActionMoveDraw.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyUtilCardChoice.h"
#include "game/model/rummy/RummyUtilHandOrder.h"
#include "game/model/rummy/RummyUtilLog.h"
#include "game/talk/hints/RummyHintLibrary.h"
#include "game/talk/hints/RummyHintManager.h"

namespace Rummy::Talk {

using Model::RummyCard;
using Model::RummyCardList;
using Model::RummyModelConsts;
using Model::RummyModelRound;

RummyHintLogic::RummyHintLogic(RummyHintManager& argManager) : manager(argManager) {}

Controller::RummyGameLogic& RummyHintLogic::gl() const {
    return manager.gameLogic();
}

const RummyHintLibrary& RummyHintLogic::library() const {
    return manager.library();
}

// An empty text stands for the hint's own localized text. The config keeps the address of the
// hint, so the hint has to be a library entry that outlives it and not a temporary.
RummyHintLogic::RummyHintConfig RummyHintLogic::MakeConfig(const RummyHint& hint, std::string text,
                                                           std::optional<RummyCardList> cards) {
    RummyHintConfig c;
    c.hintDefinition = &hint;
    c.textToDisplay = text.empty() ? hint.localizedText() : std::move(text);
    c.cardsToHighlight = std::move(cards);
    c.playAudioOnHintShown = true;
    return c;
}

// Adds the target to a plain config: a stack and the slots within it. For a meld the slots match
// the cards one to one; a single card has a single slot.
RummyHintLogic::RummyHintConfig RummyHintLogic::MakeMove(const RummyHint& hint, std::string text,
                                                         RummyCardList cards, int stack,
                                                         std::vector<int> indexes) {
    RummyHintConfig c = MakeConfig(hint, std::move(text), std::move(cards));
    c.destinationStack = stack;
    c.destinationIndeces = std::move(indexes);
    return c;
}

// Jokers are passed over because they tell neither the suit nor the rank of the meld they stand
// in. An empty list or one of jokers alone gives no card.
std::optional<RummyCard> RummyHintLogic::GetFirstNonJoker(const RummyCardList& meld) {
    for (const RummyCard& c : meld) {
        if (!c.IsJoker()) return c;
    }
    return std::nullopt;
}

// A run is named by its suit, a set by its rank. Joker, 7 and 8 of hearts gives the heart symbol;
// joker and two queens gives the queen's rank. With no card but jokers there is no value, and each
// caller settles what to do then.
std::optional<std::string> RummyHintLogic::GetMeldValueText(const RummyCardList& meld,
                                                            const RummyHint& hint) const {
    const auto first = GetFirstNonJoker(meld);
    if (!first) return std::nullopt;
    if (Model::RummyUtil::IsMeldRun(meld))
        return hint.Format({manager.GetTMPLabelSuitSymbol(first->Suit())});
    return hint.Format({RummyCard::GetRankString(first->Rank(), false, true)});
}

// --- The base conversions ------------------------------------------------------------------

namespace {
// The size of hand 0 is also the slot just behind its last card, where a drawn card lands: ten
// cards in slots 0 to 9 give 10. Without a round or hands it is 0.
int HandCount(const Controller::RummyGameLogic& gl) {
    const RummyModelRound* round = gl.activeGameModel().currentRound();
    return round && !round->hands.empty() ? static_cast<int>(round->hands[0].allCards.size()) : 0;
}
}  // namespace

RummyHintLogic::Config RummyHintLogic::GetTakeDiscardHint(const RummyCard& discard) {
    auto c = MakeMove(library().takeCard,
                      library().takeCard.Format({manager.FormatCardToTMPLabel(discard)}), {discard},
                      RummyModelConsts::STACK_TYPE_HAND(0), {HandCount(gl())});
    // The callback holds a pointer to this logic, so the logic must still exist when the manager
    // runs it.
    c.onHintShownCB = [this] { manager.TryShowPotentialMeldHighlighting(); };
    return c;
}

RummyHintLogic::Config RummyHintLogic::GetDrawCardHint(const RummyCard& draw) {
    // The empty text makes MakeConfig fall back to the hint's localized text, as the draw text
    // takes no value.
    return MakeMove(library().draw, {}, {draw}, RummyModelConsts::STACK_TYPE_HAND(0),
                    {HandCount(gl())});
}

RummyHintLogic::Config RummyHintLogic::GetDiscardHint(const RummyCard& card) {
    return MakeMove(library().discard, {}, {card}, RummyModelConsts::STACK_TYPE_DISCARD, {0});
}

// The slot i counts from 0 within the meld; GetBestBotMoveHints has already converted the bot's
// position.
RummyHintLogic::Config RummyHintLogic::GetLayoffCardHint(const RummyCard& card, int stack, int i) {
    return MakeMove(library().layoff, library().layoff.Format({manager.FormatCardToTMPLabel(card)}),
                    {card}, stack, {i});
}

RummyHintLogic::Config RummyHintLogic::GetJokerSwapCardHint(const RummyCard& card, int stack,
                                                            int i) {
    return MakeMove(library().swapJoker,
                    library().swapJoker.Format({manager.FormatCardToTMPLabel(card)}), {card}, stack,
                    {i});
}

// The card list is empty, so ShowHintForConfig shows the text and stops before any card movement.
// The prediction is unused here; the tutorial's version inspects it.
RummyHintLogic::Config RummyHintLogic::GetGoingOutHint(const Model::RummyModelGoOutPrediction&) {
    return MakeMove(library().playPhaseSuggestGoOut, {}, {}, RummyModelConsts::STACK_TYPE_DISCARD,
                    {0});
}

RummyHintLogic::Config RummyHintLogic::GetPlayMeldHint(const RummyCardList& meld, int stack) {
    const auto text = GetMeldValueText(meld, library().playMeld);
    // A meld without a natural card has no suit or rank to put into the text, so there is no hint
    // for it.
    if (!text) return std::nullopt;
    std::vector<int> indexes;
    // Each card goes to the slot of its own position: a meld of three gets 0, 1, 2.
    for (int i = 0; i < static_cast<int>(meld.size()); ++i) indexes.push_back(i);
    return MakeMove(library().playMeld, *text, meld, stack, std::move(indexes));
}

// --- Forming and showing ---------------------------------------------------------------------

std::optional<std::vector<RummyHintLogic::RummyHintConfig>> RummyHintLogic::GetBestBotMoveHints(
    bool considerFirstMoveOnly) {
    // Two kinds of nothing leave this method: no value when there is no active player, bot, round
    // or usable move, and an empty list when the moves exist but the Get methods declined them.
    // TryShowBestHint treats both alike.
    Controller::RummyPlayer* active = gl().GetActivePlayer();
    if (active == nullptr || active->bot == nullptr) return std::nullopt;
    Model::RummyModelGame& model = gl().activeGameModel();
    const RummyModelRound* round = model.currentRound();
    if (round == nullptr) return std::nullopt;
    const auto inputs = active->bot->GetHintMovesForState(model, true);
    if (!inputs || inputs->empty()) return std::nullopt;
    std::vector<RummyHintConfig> configs;
    const int hand = RummyModelConsts::STACK_TYPE_HAND(gl().GetAppUserIndex());
    for (const auto& input : *inputs) {
        // One missing or empty input gives up the whole sequence, including the configs already
        // built for the moves before it.
        if (input == nullptr || input->CardCount() == 0) return std::nullopt;
        const RummyCardList& cards = input->Cards();
        Config config;
        // The source stack decides the kind of hint, and for cards from the hand the number of
        // cards and the target decide further. A move from some other stack leaves the config
        // empty and is skipped.
        if (input->fromStackIdx == RummyModelConsts::STACK_TYPE_DISCARD) {
            config = GetTakeDiscardHint(cards[0]);
        } else if (input->fromStackIdx == RummyModelConsts::STACK_TYPE_DRAW) {
            config = GetDrawCardHint(cards[0]);
        } else if (input->fromStackIdx == hand && cards.size() == 1) {
            if (input->toStackIdx == RummyModelConsts::STACK_TYPE_DISCARD &&
                round->IsActivePlayerHoldingOrDiscardingAStolenJoker(cards[0])) {
                // The table refuses every discard while a joker taken by a
                // swap this turn is held: the hint says what that refusal
                // says (a meld still to place, or no move, the swap's undo
                // left to the person), never the discard.
                config = MakeConfig(active->bot->WouldPlaceATableMeld(model)
                                        ? library().discardHoldingStolenJoker
                                        : library().noMovesAvailableHoldingStoleJoker,
                                    {}, std::nullopt);
            } else if (input->toStackIdx == RummyModelConsts::STACK_TYPE_DISCARD) {
                config = GetDiscardHint(cards[0]);
            } else {
                const auto* meld = round->meldTable.GetMeld(input->toStackIdx);
                // The bot's card position counts from 1, the hint's slot from 0: position 3
                // becomes slot 2. The swap test takes the position as it is, and the subtraction
                // is made for the hint alone. A target stack without a meld counts as a layoff.
                const bool swap = meld && Model::RummyUtil::CanJokerSwapForCard(
                                              cards[0], meld->allCards, input->cardPosition);
                config =
                    swap
                        ? GetJokerSwapCardHint(cards[0], input->toStackIdx, input->cardPosition - 1)
                        : GetLayoffCardHint(cards[0], input->toStackIdx, input->cardPosition - 1);
            }
        } else if (input->fromStackIdx == hand) {
            config = GetPlayMeldHint(cards, input->toStackIdx);
        }
        if (config) configs.push_back(std::move(*config));
        // Stops after the first move even when its hint was declined. The list is then empty, and
        // no later move is hinted out of turn.
        if (considerFirstMoveOnly) break;
    }
    return configs;
}

namespace {
// Slots(3) gives 0, 1, 2: the card at place k of the meld belongs in slot k.
std::vector<int> Slots(std::size_t count) {
    std::vector<int> slots;
    for (int i = 0; i < static_cast<int>(count); ++i) slots.push_back(i);
    return slots;
}
}  // namespace

// True when the model hand really took a new order. TryShowBestHint uses that to end the hint
// request without showing a text.
bool RummyHintLogic::TrySortManuallySortedHandIntoOptimalArrangement() {
    Controller::RummyPlayer* active = gl().GetActivePlayer();
    RummyModelRound* round = gl().activeGameModel().currentRound();
    if (active == nullptr || active->playerModel == nullptr || round == nullptr) return false;
    Model::RummyModelStackHand* hand = round->GetActiveHand();
    // Filled by ShouldHintSortHand, and read only after that call has answered true.
    std::optional<RummyCardList> order;
    if (hand == nullptr || !Model::RummyUtil::ShouldHintSortHand(*active->playerModel, order))
        return false;
    // The model hand takes the order; the table's hand shows it, replacing
    // any arrangement the person dragged.
    if (!hand->UpdateOrderOfCardsInHand(*order)) return false;
    // The view follows after the model has accepted the order, so a refusal leaves both as they
    // were. A hand of another type, or none, is passed over, and the result is still true because
    // the model has changed.
    if (auto* view = dynamic_cast<Model::RummyIModelHandView*>(active->hand))
        Model::RummyUtil::UpdateHandWithGivenOrder(*view, *order, false);
    return true;
}

// Two cases in fixed order: a hand without melds that could be arranged into one, then a joker
// taken by a swap that still has to be played. No value sends TryShowBestHint on to the bot's
// moves.
RummyHintLogic::Config RummyHintLogic::GetAppUserIdleHintSpecialCaseHint() {
    const RummyModelRound* round = gl().activeGameModel().currentRound();
    const Controller::RummyPlayer* active = gl().GetActivePlayer();
    const Model::RummyModelStackHand* hand = round ? round->GetActiveHand() : nullptr;
    if (hand == nullptr || active == nullptr) return std::nullopt;
    // A named local, because handMelds is a reference that may refer to it until the method ends.
    const auto noMelds = std::vector<RummyCardList>{};
    const std::vector<RummyCardList>& handMelds = hand->melds() ? *hand->melds() : noMelds;
    if (handMelds.empty()) {
        // The loose cards without jokers, or the whole hand's when no deadwood is known. If one of
        // them can be laid off, the rearranging hint is held back.
        RummyCardList candidates;
        for (const RummyCard& c : hand->deadwood().value_or(hand->allCards))
            if (!c.IsJoker()) candidates.Add(c);
        Model::RummyUtil::MeldArrangement best;
        std::optional<RummyCardList> deadwood;
        if (!round->meldTable.CanAnyCardLayoff(candidates) && active->playerModel &&
            Model::RummyUtil::ShouldHintSortHand(*active->playerModel, best, deadwood)) {
            if (const auto meld = Model::RummyUtil::GetPreferredMeld(&best)) {
                const bool run = Model::RummyUtil::IsMeldRun(*meld);
                // The number means a suit for a run and a rank for a set, so it has to travel
                // together with the run flag.
                const int common = run ? Model::RummyUtil::GetCommonSuitFromCardList(*meld)
                                       : Model::RummyUtil::GetCommonRankFromCardList(*meld);
                return GetRearrangeHandHint(*meld, run, common);
            }
        }
    }
    // From here on the hints concern a stolen joker, and outside the play phase, or without such a
    // joker, there are none.
    if (round->GetCurrentPhaseIndex() != RummyModelRound::kPlayPhaseIndex ||
        !round->IsActivePlayerHoldingOrDiscardingAStolenJoker(std::nullopt))
        return std::nullopt;
    const RummyCardList jokers = round->GetStolenJokersInCurrentPlayerActiveHand();
    std::vector<RummyCardList> jokerMelds;
    // Takes for each stolen joker the first hand meld that holds it. A meld with two stolen jokers
    // is entered twice, which merely repeats a candidate in the choice below.
    for (const RummyCard& joker : jokers) {
        for (const RummyCardList& m : handMelds) {
            if (std::find(m.begin(), m.end(), joker) == m.end()) continue;
            jokerMelds.push_back(m);
            break;
        }
    }
    // A meld that can go down as a new one is preferred; laying a joker off on the table is looked
    // at when no hand meld holds one.
    if (!jokerMelds.empty()) {
        const auto meld = Model::RummyUtil::GetPreferredMeld(&jokerMelds);
        return GetPlaySwappedJokerHint(*meld, round->meldTable.GetSuggestedStackIdxForNewMeld());
    }
    const Controller::RummyIPlayfield* table = gl().playfield();
    for (const RummyCard& joker : jokers) {
        for (const auto& [stackIdx, position] :
             round->meldTable.GetAllPossibleLayoffLocations(joker, true)) {
            // When a playfield exists, a meld that has no card stack on it is skipped, as a move
            // hint needs a place to point at. Without a playfield the check falls away.
            if (table != nullptr && table->GetCardStackAtIndex(stackIdx) == nullptr) continue;
            const auto* meld = round->meldTable.GetMeld(stackIdx);
            const int count = meld ? static_cast<int>(meld->allCards.size()) : 0;
            // Positions 0 and 1 both become slot 0, and 4 becomes 3. The test below also admits
            // the slot right behind the last card: a meld of three accepts 0 to 3. The first
            // location that fits wins.
            const int index = position == 0 ? 0 : position - 1;
            if (index < count + 1) return GetLayoffSwappedJokerHint(joker, stackIdx, index);
        }
    }
    return std::nullopt;
}

// The result tells the caller whether the search ended with a hint. The order of the branches is
// the order of priority, and each one that applies ends the call.
bool RummyHintLogic::TryShowBestHint(bool resultOfUserInput, bool considerFirstMoveOnly) {
    const RummyModelRound* round = gl().activeGameModel().currentRound();
    if (round && round->GetCurrentPhaseIndex() == RummyModelRound::kPlayPhaseIndex &&
        gl().goOutInputs.CanGoOut()) {
        // Being able to go out settles the matter even if this logic declines the hint: the result
        // is true and no lesser move is suggested.
        if (const auto config = GetGoingOutHint(gl().goOutInputs)) ShowHintForConfig(*config);
        return true;
    }
    const Controller::RummyPlayer* active = gl().GetActivePlayer();
    const bool personActive = active != nullptr && active->IsControlledByAppUser();
    // The Hint button on a hand arranged into no meld: the re-sort is its
    // whole effect.
    if (personActive && resultOfUserInput && TrySortManuallySortedHandIntoOptimalArrangement()) {
        // False although the hand has changed, since no hint is on show. Clearing comes after the
        // sort, so hints for the former arrangement do not stay up.
        manager.ClearHints(true, true);
        return false;
    }
    // Reached for hints nobody asked for. The tutorial's turn hints pass through here too, as
    // TryShowAppUserTurnHints calls with resultOfUserInput false.
    if (personActive && !resultOfUserInput) {
        if (const auto config = GetAppUserIdleHintSpecialCaseHint()) {
            ShowHintForConfig(*config);
            return true;
        }
    }
    const auto configs = GetBestBotMoveHints(considerFirstMoveOnly);
    if (!configs || configs->empty()) return false;
    // The chain of several moves is kept for a hint the player asked for; an unasked hint shows
    // the first move alone, even if more were formed.
    if (configs->size() > 1 && resultOfUserInput) {
        ShowMultiHintForConfigs(*configs, 0);
    } else {
        ShowHintForConfig(configs->front());
    }
    return true;
}

// Text, button flash and cards are independent parts, each left out when its field is empty. The
// go-out hint, for instance, has a text and no cards.
void RummyHintLogic::ShowHintForConfig(const RummyHintConfig& config) {
    if (!config.textToDisplay.empty())
        manager.ShowNormalHintText(config.textToDisplay, config.onHintShownCB);
    if (config.highlightHintButton) manager.FlashHintButton();
    if (!config.cardsToHighlight || config.cardsToHighlight->empty()) return;
    // A move hint animates the cards toward their target slots; a config without a target has its
    // cards highlighted where they are.
    if (config.IsMoveHint()) {
        manager.ShowMoveHintTweeners(*config.cardsToHighlight, config.destinationStack,
                                     config.destinationIndeces, nullptr);
    } else {
        manager.ShowHintTweeners(*config.cardsToHighlight, true, false);
    }
}

// Shows one step and hands the manager a callback for the next one, so three configs run as 0, 1,
// 2. The chain ends at the end of the list, at a config that is no move, or at one without cards.
void RummyHintLogic::ShowMultiHintForConfigs(const std::vector<RummyHintConfig>& configs,
                                             std::size_t index) {
    if (index >= configs.size() || !configs[index].IsMoveHint()) return;
    const RummyHintConfig& config = configs[index];
    manager.ShowNormalHintText(config.textToDisplay);
    if (config.highlightHintButton) manager.FlashHintButton();
    if (!config.cardsToHighlight || config.cardsToHighlight->empty()) return;
    std::function<void()> next;
    // The callback takes its own copy of the list: the caller's list is a local of TryShowBestHint
    // and is gone when the callback runs later. The last step passes an empty callback.
    if (index + 1 < configs.size())
        next = [this, configs, index] { ShowMultiHintForConfigs(configs, index + 1); };
    manager.ShowMoveHintTweeners(*config.cardsToHighlight, config.destinationStack,
                                 config.destinationIndeces, std::move(next));
}

// --- Tutorial -----------------------------------------------------------------------------------

void RummyFTUEHintLogic::ShowHintForConfig(const RummyHintConfig& config) {
    // The manager's tutorial call needs the id and the rounds of a RummyFTUEHint. A config made
    // from a plain hint therefore shows no text here, just the flash and the highlighted cards.
    const auto* hint = dynamic_cast<const RummyFTUEHint*>(config.hintDefinition);
    if (hint)
        manager.TryShowFTUEHint(*hint, config.textToDisplay, config.onHintShownCB,
                                config.playAudioOnHintShown);
    if (config.highlightHintButton) manager.FlashHintButton();
    if (config.cardsToHighlight && !config.cardsToHighlight->empty())
        manager.ShowHintTweeners(*config.cardsToHighlight, false, false);
}

// Looks for the first potential meld that the discard would complete, and words the hint by that
// meld's kind.
RummyHintLogic::Config RummyFTUEHintLogic::GetTakeDiscardHint(const RummyCard& discard) {
    const auto melds = manager.TryGetPotentialMeldsWithCurrentDiscardCard(true);
    if (!melds) return std::nullopt;
    for (const RummyCardList& meld : *melds) {
        if (std::find(meld.begin(), meld.end(), discard) == meld.end()) continue;
        const bool run = Model::RummyUtil::IsMeldRun(meld);
        const RummyFTUEHint& hint = run ? library().completeARun : library().completeASet;
        // The first meld with the discard decides. If its hint may not be shown, the search ends
        // there and does not go on to a meld of the other kind.
        if (!manager.CanShowSpecificFTUEHint(hint)) return std::nullopt;
        // The discard itself stands in when the meld has no natural card.
        const auto first = GetFirstNonJoker(meld).value_or(discard);
        // The two texts take different values: a run's has one, the suit symbol, while a set's has
        // two, the card in {0} and its rank in words in {1}.
        std::string text =
            run ? hint.Format({manager.GetTMPLabelSuitSymbol(first.Suit())})
                : hint.Format({manager.FormatCardToTMPLabel(discard),
                               KVT::Card::GetCardRankCardText(
                                   static_cast<KVT::Card::KVTCardRank>(discard.Rank()))});
        // No cards are named here, because the highlighting comes from the callback once the hint
        // is up.
        auto c = MakeConfig(hint, std::move(text), std::nullopt);
        c.onHintShownCB = [this] { manager.TryShowPotentialMeldHighlighting(); };
        return c;
    }
    return std::nullopt;
}

RummyHintLogic::Config RummyFTUEHintLogic::GetDrawCardHint(const RummyCard& draw) {
    // Once this hint is used up the result is empty and not the base logic's plain draw hint, so
    // TryShowBestHint reports that nothing was shown.
    if (!manager.CanShowSpecificFTUEHint(library().drawForTheFirstTime)) return std::nullopt;
    return MakeConfig(library().drawForTheFirstTime, {}, RummyCardList{draw});
}

// Tries the lessons from the most urgent down: a meld in hand, the first discard, an opponent
// about to finish, a card without connections, a duplicate. Each is asked of the manager
// separately, so a lesson that is used up makes room for the next one.
RummyHintLogic::Config RummyFTUEHintLogic::GetDiscardHint(const RummyCard& card) {
    const RummyModelRound* round = gl().activeGameModel().currentRound();
    // While the hand holds a meld its Meld button is up: the tutorial points
    // at the meld before it teaches the discard that ends the turn.
    const RummyCardList* heldMeld = nullptr;
    if (round && !round->hands.empty())
        if (const auto& melds = round->hands[0].melds())
            for (const RummyCardList& meld : *melds)
                if (!meld.empty()) {
                    heldMeld = &meld;
                    break;
                }
    if (heldMeld && manager.CanShowSpecificFTUEHint(library().firstMeld))
        return MakeConfig(library().firstMeld, {}, *heldMeld);
    // Needs a hand without melds. With a held meld whose hint is used up, neither of these two
    // applies and the checks below take over.
    if (heldMeld == nullptr && manager.CanShowSpecificFTUEHint(library().discardForTheFirstTime))
        return MakeConfig(library().discardForTheFirstTime, {}, RummyCardList{card});
    // The remaining lessons compare cards within the hand, so they need at least two.
    if (round == nullptr || round->hands.empty() || round->hands[0].allCards.size() < 2)
        return std::nullopt;
    if (manager.CanShowSpecificFTUEHint(library().opponentHasOneCard)) {
        // Starts at seat 1 because hand 0 is the person's own. The first opponent with exactly one
        // card is enough.
        for (std::size_t seat = 1; seat < round->hands.size(); ++seat) {
            if (round->hands[seat].allCards.size() != 1) continue;
            const RummyCardList deadwood = round->hands[0].deadwood().value_or(RummyCardList{});
            // Without loose cards there is nothing to recommend, so this lesson is dropped and the
            // later ones still get their turn.
            if (deadwood.empty()) break;
            // The highlighted card is picked here and need not be the bot's discard: starting from
            // the first loose card, a later natural card with a higher sort value replaces it, and
            // a tie keeps the earlier one.
            RummyCard chosen = deadwood.front();
            for (const RummyCard& c : deadwood) {
                if (!c.IsJoker() && c.SortValue() > chosen.SortValue()) chosen = c;
            }
            return MakeConfig(library().opponentHasOneCard, {}, RummyCardList{chosen});
        }
    }
    const Model::RummyModelGame& model = gl().activeGameModel();
    // A model without rules is treated as a game with one deck.
    const int decks = model.rules() ? model.rules()->numberOfDecks : 1;
    // A copy, so the rater works on its own list and not on the round's hand.
    RummyCardList handCards = round->hands[0].allCards;
    if (!Bots::RummyBotRulesHandRater::DoesCardConnectToAnything(handCards, card, false, false, {},
                                                                 decks, &round->meldTable) &&
        manager.CanShowSpecificFTUEHint(library().discardDisconnectedCards))
        return MakeConfig(library().discardDisconnectedCards, {}, RummyCardList{card});
    if (manager.CanShowSpecificFTUEHint(library().discardDuplicatedCards) &&
        Model::RummyUtil::IsCardDuplicate(card, round->hands[0].allCards))
        return MakeConfig(
            library().discardDuplicatedCards,
            library().discardDuplicatedCards.Format({manager.FormatCardToTMPLabel(card)}),
            RummyCardList{card});
    return std::nullopt;
}

RummyHintLogic::Config RummyFTUEHintLogic::GetLayoffCardHint(const RummyCard& card, int stack,
                                                             int) {
    if (manager.CanShowSpecificFTUEHint(library().firstLayoff)) {
        const RummyModelRound* round = gl().activeGameModel().currentRound();
        const auto* meld = round ? round->meldTable.GetMeld(stack) : nullptr;
        // Stays empty if the target meld is gone or has only jokers. Format still receives one
        // value then, so {0} is filled with nothing and does not appear on screen.
        std::string value;
        if (meld) {
            if (const auto first = GetFirstNonJoker(meld->allCards)) {
                value = Model::RummyUtil::IsMeldRun(meld->allCards)
                            ? manager.GetTMPLabelSuitSymbol(first->Suit())
                            : RummyCard::GetRankString(first->Rank(), false, true);
            }
        }
        return MakeConfig(library().firstLayoff, library().firstLayoff.Format({value}),
                          RummyCardList{card});
    }
    // The second lesson is considered once the first may no longer be shown, and it takes no value
    // in its text.
    if (manager.CanShowSpecificFTUEHint(library().secondLayoff))
        return MakeConfig(library().secondLayoff, {}, RummyCardList{card});
    return std::nullopt;
}

RummyHintLogic::Config RummyFTUEHintLogic::GetJokerSwapCardHint(const RummyCard& card, int, int) {
    // The first lesson points at the card to swap; the second is text alone and leaves finding the
    // card to the player.
    if (manager.CanShowSpecificFTUEHint(library().firstPossibleJokerSwap))
        return MakeConfig(library().firstPossibleJokerSwap, {}, RummyCardList{card});
    if (manager.CanShowSpecificFTUEHint(library().secondPossibleJokerSwap))
        return MakeConfig(library().secondPossibleJokerSwap, {}, std::nullopt);
    return std::nullopt;
}

// Applies to going out with one single play from the hand of three cards or more. A plan of
// several inputs, or of one or two cards, gets no hint. The manager is not asked beforehand here;
// TryShowFTUEHint gets the request when the hint is shown.
RummyHintLogic::Config RummyFTUEHintLogic::GetGoingOutHint(
    const Model::RummyModelGoOutPrediction& prediction) {
    if (!prediction.inputs || prediction.inputs->size() != 1) return std::nullopt;
    const auto& input = prediction.inputs->front();
    if (input == nullptr || input->fromStackIdx != RummyModelConsts::STACK_TYPE_HAND(0) ||
        input->CardCount() <= 2)
        return std::nullopt;
    auto c = MakeConfig(library().goOutViaSingleMeld, {}, input->Cards());
    c.playAudioOnHintShown = false;
    return c;
}

// Shares the firstMeld lesson with GetDiscardHint, so whichever comes first uses it for both.
RummyHintLogic::Config RummyFTUEHintLogic::GetPlayMeldHint(const RummyCardList& meld, int) {
    if (!manager.CanShowSpecificFTUEHint(library().firstMeld)) return std::nullopt;
    return MakeConfig(library().firstMeld, {}, meld);
}

// Answers true with the first hand meld that contains neither card drawn in the person's two
// previous turns. The parameter is written in that case alone.
bool RummyFTUEHintLogic::HasBeenHoldingMeldMultipleTurns(RummyCardList& meld) const {
    const RummyModelRound* round = gl().activeGameModel().currentRound();
    if (round == nullptr || round->hands.empty()) return false;
    // The person's draws of his two turns before this one.
    RummyCardList drawn;
    int draws = 0;
    // Walks from the newest action back. Decrementing inside the test lets the unsigned index run
    // down to 0 without wrapping, and an empty list skips the loop. The third draw found for seat
    // 0 ends it.
    for (std::size_t i = round->GetAllActions().size(); i-- > 0 && draws < 3;) {
        if (round->GetActionKindAt(i) != Model::RummyModelActionKind::MoveDraw) continue;
        const auto& d =
            static_cast<const Model::RummyModelActionMoveDraw&>(round->GetRummyActionAt(i));
        if (d.player != 0) continue;
        // The newest draw belongs to the current turn and is left out. With the person's draws 5,
        // 9 and then king, the list becomes 9, 5.
        if (++draws > 1) drawn.push_back(d.card);
    }
    // Too early in the round: fewer than two earlier draws prove nothing about several turns.
    if (drawn.size() < 2) return false;
    for (const RummyCardList& m : round->hands[0].melds().value_or(std::vector<RummyCardList>{})) {
        const bool holdsDrawn = std::any_of(drawn.begin(), drawn.end(), [&m](const RummyCard& c) {
            return std::find(m.begin(), m.end(), c) != m.end();
        });
        if (!holdsDrawn) {
            meld = m;
            return true;
        }
    }
    return false;
}

// Checks the turn lessons one after another and shows the first that applies, so at most one
// appears per call. It acts for the app user's seat in the play phase alone.
bool RummyFTUEHintLogic::TryShowFTUEGenericAppUserTurnHint(int seat, int phase) {
    const RummyModelRound* round = gl().activeGameModel().currentRound();
    if (seat != gl().GetAppUserIndex() || phase != RummyModelRound::kPlayPhaseIndex ||
        round == nullptr || round->hands.empty())
        return false;
    const auto& hand = round->hands[0];
    const bool noTablePlay = round->GetNumberOfTableActionsMadeThisTurn() == 0;
    // Set by the call below and meaningful just when a card came back, hence the test of drawn
    // before it is read.
    bool fromStock = false;
    const std::optional<RummyCard> drawn = round->GetCardDrawnThisTurn(fromStock);
    // The manager's test stands first, so the search through hand and table runs only while the
    // lesson can still appear.
    if (manager.CanShowSpecificFTUEHint(library().picksUpUselessDiscardPile) && drawn &&
        !fromStock && noTablePlay && PicksUpUselessDiscard(*drawn)) {
        ShowHintForConfig(
            MakeConfig(library().picksUpUselessDiscardPile, {}, RummyCardList{*drawn}));
        return true;
    }
    // Despite its name, CanShowFirstJokerInHandHint also shows the hint. It must remain the last
    // part of this condition, or the hint would go up before the other tests have passed.
    if (manager.CanShowSpecificFTUEHint(library().jokerInHand) &&
        Model::RummyUtil::GetJokerInHand(hand.allCards) && CanShowFirstJokerInHandHint())
        return true;
    if (manager.CanShowSpecificFTUEHint(library().betterMeldCanBeMadeWithDrawnCardDueToJoker) &&
        drawn && noTablePlay && BetterMeldWithDrawnCardDueToJoker(*drawn)) {
        ShowHintForConfig(
            MakeConfig(library().betterMeldCanBeMadeWithDrawnCardDueToJoker, {}, std::nullopt));
        return true;
    }
    if (manager.CanShowSpecificFTUEHint(library().jokerSwapExplanation) &&
        round->GetLastTableMoveThisTurn() != nullptr) {
        ShowHintForConfig(MakeConfig(library().jokerSwapExplanation, {}, std::nullopt));
        return true;
    }
    // Receives the meld from the last call of the condition below, so it is filled exactly when
    // the branch is entered.
    RummyCardList held;
    if (manager.CanShowSpecificFTUEHint(library().multipleTurnsHoldingUnplayedMeld) &&
        noTablePlay && hand.deadwood().value_or(RummyCardList{}).size() > 2 &&
        HasBeenHoldingMeldMultipleTurns(held)) {
        // The dereference holds because that getter returns a config in every case.
        ShowHintForConfig(*GetHasBeenHoldingMeldMultipleTurnsHint(held));
        return true;
    }
    return false;
}

// A drawn card is useless when it connects to nothing in the hand and fits no meld on the table. A
// joker is never counted as useless.
bool RummyFTUEHintLogic::PicksUpUselessDiscard(const RummyCard& drawn) const {
    const Model::RummyModelGame& model = gl().activeGameModel();
    const RummyModelRound* round = model.currentRound();
    if (round == nullptr || round->hands.empty() || drawn.IsJoker()) return false;
    RummyCardList handCards = round->hands[0].allCards;
    const int decks = model.rules() ? model.rules()->numberOfDecks : 1;
    if (Bots::RummyBotRulesHandRater::DoesCardConnectToAnything(handCards, drawn, true, true, {},
                                                                decks, &round->meldTable))
        return false;
    return round->meldTable.GetAllPossibleStackIdxLocation(RummyCardList{drawn}).empty();
}

// Looks at hand melds that hold both a joker and the drawn card. The hand without that card is
// arranged anew, and if the card then fits no meld of the new arrangement by a simple extension or
// addition, the hint applies.
bool RummyFTUEHintLogic::BetterMeldWithDrawnCardDueToJoker(const RummyCard& drawn) const {
    const RummyModelRound* round = gl().activeGameModel().currentRound();
    if (round == nullptr || round->hands.empty()) return false;
    const auto& hand = round->hands[0];
    for (const RummyCardList& m : hand.melds().value_or(std::vector<RummyCardList>{})) {
        const bool hasJoker =
            std::any_of(m.begin(), m.end(), [](const RummyCard& c) { return c.IsJoker(); });
        if (!hasJoker || std::find(m.begin(), m.end(), drawn) == m.end()) continue;
        RummyCardList others;
        // Removes every card that compares equal to the drawn one, not just the first.
        for (const RummyCard& c : hand.allCards)
            if (!(c == drawn)) others.Add(c);
        RummyCardList deadwood;
        const Model::RummyUtil::MeldArrangement best =
            Model::RummyUtil::IdentifyMaxValueMelds(others, deadwood, false, false);
        if (!Model::RummyUtil::IdentifySimpleMeldExtensionOrAddition(best, RummyCardList{}, drawn))
            return true;
    }
    return false;
}

// The situation lessons go before the move lessons; after them just the bot's first move is
// considered, in the tutorial's wording.
bool RummyFTUEHintLogic::TryShowAppUserTurnHints(int seat, int phase) {
    if (TryShowFTUEGenericAppUserTurnHint(seat, phase)) return true;
    return TryShowBestHint(false, true);
}

// Like the other TryShow methods below, it leaves the decision to its Get method and passes on the
// config. False means that nothing was shown, so the caller may try something else.
bool RummyFTUEHintLogic::TryShowOpponentHintMoveDraw(int seat, const RummyCard& card,
                                                     bool fromDiscard) {
    const Config config = GetOpponentHintMoveDraw(seat, card, fromDiscard);
    if (!config) return false;
    ShowHintForConfig(*config);
    return true;
}

bool RummyFTUEHintLogic::TryShowPlayerHintMoveDraw(int seat, const RummyCard& card,
                                                   bool fromDiscard) {
    const Config config = GetPlayerHintMoveDraw(seat, card, fromDiscard);
    if (!config) return false;
    ShowHintForConfig(*config);
    return true;
}

bool RummyFTUEHintLogic::TryShowOpponentHintMeld(int seat, bool isNewMeld) {
    const Config config = GetOpponentHintMeld(seat, isNewMeld);
    if (!config) return false;
    ShowHintForConfig(*config);
    return true;
}

bool RummyFTUEHintLogic::TryShowInvalidDrawHint() {
    const Config config = GetInvalidDrawHint();
    if (!config) return false;
    ShowHintForConfig(*config);
    return true;
}

// Takes the prediction from the caller, whereas TryShowBestHint reads it from the game logic.
bool RummyFTUEHintLogic::TryShowGoOutHints(const Model::RummyModelGoOutPrediction& prediction) {
    const Config config = GetGoingOutHint(prediction);
    if (!config) return false;
    ShowHintForConfig(*config);
    return true;
}

// Meant for the seat right after the person, who is first to be offered the person's discard. It
// must have drawn from another player's discards at least once, and the round's first card does
// not count, since nobody discarded it.
RummyHintLogic::Config RummyFTUEHintLogic::GetOpponentHintMoveDraw(int seat, const RummyCard& card,
                                                                   bool fromDiscard) const {
    const RummyModelRound* round = gl().activeGameModel().currentRound();
    if (round == nullptr || seat != round->GetNextPlayer(0) || !fromDiscard ||
        gl().GetNumberOfCardsDrawnFromOtherPlayers(seat) < 1 || gl().IsDrawnCardFirstCard(card) ||
        !manager.CanShowSpecificFTUEHint(library().opponentTakesPlayerDiscardedCard))
        return std::nullopt;
    const auto& hint = library().opponentTakesPlayerDiscardedCard;
    return MakeConfig(hint, hint.Format({manager.FormatCardToTMPLabel(card)}), std::nullopt);
}

// The manager is not asked here, unlike in the neighbouring getters; the request goes to
// TryShowFTUEHint when the config is shown.
RummyHintLogic::Config RummyFTUEHintLogic::GetOpponentHintMeld(int seat, bool isNewMeld) const {
    if (seat == gl().GetAppUserIndex() || !isNewMeld) return std::nullopt;
    return MakeConfig(library().firstOpponentMeld, {}, std::nullopt);
}

RummyHintLogic::Config RummyFTUEHintLogic::GetInvalidDrawHint() const {
    if (!manager.CanShowSpecificFTUEHint(library().firstInvalidDraw)) return std::nullopt;
    return MakeConfig(library().firstInvalidDraw, {}, std::nullopt);
}

// Has no condition of its own, since its caller has already asked the manager and found the meld.
// That caller relies on getting a value.
RummyHintLogic::Config RummyFTUEHintLogic::GetHasBeenHoldingMeldMultipleTurnsHint(
    const RummyCardList& meld) const {
    return MakeConfig(library().multipleTurnsHoldingUnplayedMeld, {}, meld);
}

// Both tests and shows: true means the hint was sent to the manager. It reads the active player's
// hand, which the calling turn check has limited to the app user.
bool RummyFTUEHintLogic::CanShowFirstJokerInHandHint() {
    const RummyModelRound* round = gl().activeGameModel().currentRound();
    const Model::RummyModelStackHand* hand = round ? round->GetActiveHand() : nullptr;
    if (hand == nullptr) return false;
    const std::optional<RummyCard> joker = Model::RummyUtil::GetJokerInHand(hand->allCards);
    if (!joker) return false;
    const auto melds = hand->melds().value_or(std::vector<RummyCardList>{});
    // The cards to highlight are found in three steps: the hand meld that already has the joker,
    // else a meld it could join or start, else the joker alone.
    std::optional<RummyCardList> glow;
    for (const RummyCardList& m : melds) {
        if (std::find(m.begin(), m.end(), *joker) != m.end()) {
            glow = m;
            break;
        }
    }
    // Not in a hand meld yet: the meld it could join or start.
    if (!glow) {
        glow = Model::RummyUtil::IdentifySimpleMeldExtensionOrAddition(
            melds, hand->deadwood().value_or(RummyCardList{}), *joker);
    }
    auto config = MakeConfig(library().jokerInHand, {}, glow ? *glow : RummyCardList{*joker});
    config.onHintShownCB = [this] { manager.TryShowPotentialMeldHighlighting(); };
    ShowHintForConfig(config);
    return true;
}

// --- Idle ---------------------------------------------------------------------------------------

void RummyIdleHintLogic::ShowHintForConfig(const RummyHintConfig& config) {
    // The sound is an optional hook, so it is tested before the call. It plays ahead of the text
    // and also for a config whose text is empty.
    if (manager.playHintReminderSound) manager.playHintReminderSound();
    if (!config.textToDisplay.empty())
        manager.ShowNormalHintText(config.textToDisplay, config.onHintShownCB);
    if (config.highlightHintButton) manager.FlashHintButton();
    // The target stack and slots of a move config are not used here: an idle hint highlights the
    // cards in place and does not animate the move.
    if (config.cardsToHighlight && !config.cardsToHighlight->empty())
        manager.ShowHintTweeners(*config.cardsToHighlight, false, false);
}

// The three Get methods from here differ from the base logic in their text alone; the move they
// describe is the same.
RummyHintLogic::Config RummyIdleHintLogic::GetLayoffCardHint(const RummyCard& card, int stack,
                                                             int i) {
    const auto& hint = library().playPhaseSuggestLayoff;
    return MakeMove(hint, hint.Format({manager.FormatCardToTMPLabel(card)}), {card}, stack, {i});
}

RummyHintLogic::Config RummyIdleHintLogic::GetJokerSwapCardHint(const RummyCard& card, int stack,
                                                                int i) {
    const auto& hint = library().playPhaseSuggestJokerSwap;
    return MakeMove(hint, hint.Format({manager.FormatCardToTMPLabel(card)}), {card}, stack, {i});
}

RummyHintLogic::Config RummyIdleHintLogic::GetGoingOutHint(
    const Model::RummyModelGoOutPrediction&) {
    return MakeMove(library().playPhaseSuggestGoOut, {}, {}, RummyModelConsts::STACK_TYPE_DISCARD,
                    {0});
}

// The text needs no suit or rank, yet a meld made of jokers alone is still refused.
RummyHintLogic::Config RummyIdleHintLogic::GetPlaySwappedJokerHint(const RummyCardList& meld,
                                                                   int stack) {
    if (!GetFirstNonJoker(meld)) return std::nullopt;
    return MakeMove(library().playSwappedJoker, {}, meld, stack, Slots(meld.size()));
}

RummyHintLogic::Config RummyIdleHintLogic::GetLayoffSwappedJokerHint(const RummyCard& card,
                                                                     int stack, int i) {
    return MakeMove(library().playSwappedJoker, {}, {card}, stack, {i});
}

// Checks the common value before it is used as a suit, 1 to 4, or as a rank, 1 to 14. Outside that
// range it logs the error and returns nothing, after which TryShowBestHint continues with the
// bot's move.
RummyHintLogic::Config RummyIdleHintLogic::GetRearrangeHandHint(const RummyCardList& meld,
                                                                bool isRun, int common) {
    std::string text;
    if (isRun) {
        if (common < 1 || common > 4) {
            Model::RummyUtil::LogError(
                "common suit of hinted meld does not exist within KVTCard.Suit!");
            return std::nullopt;
        }
        text = library().reorganizeHandRun.Format({manager.GetTMPLabelSuitSymbol(common)});
    } else {
        if (common < 1 || common > 14) {
            Model::RummyUtil::LogError(
                "common rank of hinted meld does not exist within KVTCard.Rank!");
            return std::nullopt;
        }
        // An ace counted high is named as the ace.
        const int rank = common == 14 ? 1 : common;
        text = library().reorganizeHandSet.Format(
            {KVT::Card::GetCardRankCardText(static_cast<KVT::Card::KVTCardRank>(rank))});
    }
    // The target is the person's own hand: a meld of three is given slots 0 to 2 there, which puts
    // its cards side by side at the front.
    const auto& hint = isRun ? library().reorganizeHandRun : library().reorganizeHandSet;
    return MakeMove(hint, std::move(text), meld,
                    RummyModelConsts::STACK_TYPE_HAND(gl().GetAppUserIndex()), Slots(meld.size()));
}

RummyHintLogic::Config RummyIdleHintLogic::GetPlayMeldHint(const RummyCardList& meld, int stack) {
    const auto& hint = library().playPhaseSuggestPlayMeld;
    std::vector<int> indexes;
    for (int i = 0; i < static_cast<int>(meld.size()); ++i) indexes.push_back(i);
    // Unlike the base version, a meld without a natural card still gets a hint here, with the text
    // left unformatted.
    return MakeMove(hint, GetMeldValueText(meld, hint).value_or(hint.localizedText()), meld, stack,
                    std::move(indexes));
}

}  // namespace Rummy::Talk
