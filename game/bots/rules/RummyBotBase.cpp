/*
 * Turns a bot strategy's choices into one legal move at a time. DecideMove asks the strategy for
 * whatever the current phase waits for, swaps out a discard of a joker taken this turn, checks the
 * result against the round, and falls back to a plain legal move when there is no usable answer.
 * The moves refer to stacks by id, so a decision worked out on a deep copy can be applied to the
 * real model. GetHintMovesForState builds on DecideMove and adds alternative table plays. The
 * reason strings are cleared at each decision and read afterwards through GetReasonForLastPlay.
 */
#include "game/bots/rules/RummyBotBase.h"

#include <algorithm>
#include <typeindex>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/bots/data/RummyBotDefinition.h"
#include "game/bots/data/RummyBotParametersLookupObject.h"
#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelInput.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/model/rummy/RummyModelPhasePlay.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyUtilDeepCopy.h"

namespace Rummy::Bots {

using Model::RummyCard;
using Model::RummyCardList;
using Model::RummyModelConsts;
using Model::RummyModelGame;
using Model::RummyModelInput;
using Model::RummyModelRound;
using Model::RummyModelStack;

namespace {

bool IsWaitingFor(const RummyModelRound& round, const std::type_info& phase) {
    return round.IsWaitingForInputOfType(std::type_index(phase));
}

const RummyCardList& DeadwoodOf(const Model::RummyModelStackHand& hand) {
    // The empty list is static because the function returns a reference, which must stay valid
    // after the call when the hand has no deadwood list.
    static const RummyCardList none;
    return hand.deadwood() ? *hand.deadwood() : none;
}

// A new meld of the hand that holds the card: the meld of the hand's best
// arrangement that holds it, else the card with two other cards of the hand
// (loose cards first, so the hand's melds stay whole), in an order the table
// accepts on the given empty stack.
std::optional<RummyCardList> NewMeldHoldingCard(const Model::RummyModelStackHand& hand,
                                                const RummyCard& card,
                                                const Model::RummyModelTableMelds& table,
                                                int stackIdx) {
    // Filled by the search below with the cards its arrangement leaves loose, and reused as the
    // start of the second search.
    RummyCardList deadwood;
    const auto arrangement =
        Model::RummyUtil::IdentifyMaxValueMelds(hand.allCards, deadwood, false, false);
    for (const RummyCardList& meld : arrangement) {
        if (meld.Contains(card) && table.CanCreateNewMeld(stackIdx, meld)) return meld;
    }
    // Loose cards come first, then the melded ones. With loose a, b and melded m, n the pairs are
    // tried as ab, am, an, bm, bn, mn, so two loose cards are used before a meld is broken up.
    RummyCardList others = deadwood;
    for (const RummyCard& c : hand.allCards) {
        if (!others.Contains(c)) others.push_back(c);
    }
    // The card itself must go, or it would be paired with itself in a trial meld.
    std::erase(others, card);
    for (std::size_t i = 0; i < others.size(); ++i) {
        for (std::size_t j = i + 1; j < others.size(); ++j) {
            RummyCardList trial{others[i], others[j], card};
            // next_permutation stops once it wraps round to sorted order, so starting sorted is
            // what makes the loop cover all six orders of three different cards. Order matters
            // because the table may refuse one sequence and accept another of the same cards.
            std::sort(trial.begin(), trial.end());
            do {
                if (table.CanCreateNewMeld(stackIdx, trial)) return trial;
            } while (std::next_permutation(trial.begin(), trial.end()));
        }
    }
    return std::nullopt;
}

}  // namespace

// Only the id and the bot's name are stored. The parameters themselves are looked up again by name
// on loading, so changed parameters under the same name take effect on a restored bot.
void RummyBotBase::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(UNIQUE_ID_KEY, uniqueId);
    writer.SetString(BOT_NAME_KEY, botParams.botName);
}

void RummyBotBase::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // Without a saved id the bot keeps its present id and parameters, and the name isn't read
    // either.
    if (!reader.HasKey(UNIQUE_ID_KEY)) return;
    uniqueId = reader.GetInt(UNIQUE_ID_KEY, 0);
    const std::string name = reader.GetString(BOT_NAME_KEY, std::string()).value_or(std::string());
    // With no lookup object the id is already restored but the parameters stay as they were.
    if (!parametersLookup_) return;
    auto object = parametersLookup_->GetBotByName(name);
    // A name the lookup doesn't know gets the default parameters; if there are none, the current
    // ones are kept.
    if (!object) object = parametersLookup_->defaultParameters;
    if (object) botParams.CopyFrom(object->parameters);
}

void RummyBotBase::SetDefinition(const RummyBotDefinition& definition) {
    uniqueId = definition.uniqueID;
    // A definition without parameters still changes the id and leaves the earlier parameters in
    // place.
    if (const RummyBotParameters* parameters = definition.GetRummyBotParameters()) {
        botParams.CopyFrom(*parameters);
    }
}

void RummyBotBase::SetParameters(const RummyBotParameters& parameters) {
    botParams.CopyFrom(parameters);
}

// Each piece ends in a space so that the next one doesn't run into it; GetReasonForLastPlay trims
// the last space.
void RummyBotBase::AppendContext(std::string_view text) {
    extraContextForPlay += text;
    extraContextForPlay += ' ';
}

RummyBotBase::InputPtr RummyBotBase::CreateCardDecision(const std::optional<RummyCard>& card,
                                                        const RummyModelStack* from,
                                                        const RummyModelStack* to) {
    // A missing card or stack gives null instead of an input. DecideMove treats null as no answer
    // and goes to the fallback, so callers can pass on an optional card or the active hand
    // unchecked.
    if (!card || from == nullptr || to == nullptr) return nullptr;
    return std::make_shared<RummyModelInput>(RummyCardList{*card}, from->id, to->id, 0,
                                             RummyModelConsts::MOVE_DEFAULT);
}

RummyBotBase::InputPtr RummyBotBase::CreateCardDecision(const std::optional<RummyCardList>& cards,
                                                        const RummyModelStack* from,
                                                        const RummyModelStack* to) {
    return CreateCardsDecision(cards, from, to);
}

RummyBotBase::InputPtr RummyBotBase::CreateCardsDecision(const std::optional<RummyCardList>& cards,
                                                         const RummyModelStack* from,
                                                         const RummyModelStack* to) {
    if (!cards || cards->empty() || from == nullptr || to == nullptr) return nullptr;
    return std::make_shared<RummyModelInput>(*cards, from->id, to->id, 0,
                                             RummyModelConsts::MOVE_DEFAULT);
}

// Takes the target as a stack id with a position inside it, unlike the card decisions, which take
// a stack object and use position 0. The caller must have checked the id, as only the cards and
// the source are tested here.
RummyBotBase::InputPtr RummyBotBase::CreateTableDecision(const std::optional<RummyCardList>& cards,
                                                         const RummyModelStack* from,
                                                         int toStackIdx, int cardPosition) {
    if (!cards || cards->empty() || from == nullptr) return nullptr;
    return std::make_shared<RummyModelInput>(*cards, from->id, toStackIdx, cardPosition,
                                             RummyModelConsts::MOVE_DEFAULT);
}

// Returns null when there is no current round or when even the fallback is refused. Unless
// useDeepCopy is set, the strategy works directly on the caller's model.
RummyBotBase::InputPtr RummyBotBase::DecideMove(RummyModelGame& model, bool useDeepCopy) {
    if (model.currentRound() == nullptr) return nullptr;
    // Cleared before the strategy runs, so the reasons read later belong to this decision alone.
    reasonForPlay.clear();
    extraContextForPlay.clear();

    // Declared out here because the round used below may belong to the copy, which has to live
    // until the function ends.
    std::unique_ptr<RummyModelGame> copy;
    RummyModelGame* working = &model;
    if (useDeepCopy) {
        copy = Model::RummyUtil::GetDeepCopyOfModel(&model);
        if (copy && copy->currentRound() != nullptr) {
            working = copy.get();
        } else {
            KVT::Common::KVTLogger::LogError(
                "CRIT: Failed to make a deep copy of the model, using real model for bot");
        }
    }
    RummyModelRound& round = *working->currentRound();

    InputPtr input = DecideInputForWaitingPhase(*working);
    // AvoidStolenJokerDiscard dereferences its input, so it's called only on a real answer. It
    // runs before the checks below so that its replacement is checked as well.
    if (input) input = AvoidStolenJokerDiscard(round, std::move(input));
    // No answer, or one the round would refuse: a legal move keeps the round
    // going, so a bot never stalls a game while it has a move.
    if (!input || DiscardsTheCardTakenThisTurn(round, *input) ||
        !round.CheckInputValidity(input.get())) {
        // Only a refused answer is logged here; a missing one goes to the fallback without this
        // message.
        if (input) {
            KVT::Common::KVTLogger::LogErrorFormat(
                "Bot {0} input refused by the round, playing a legal move instead: {1}", uniqueId,
                input->ToString());
        }
        input = LegalFallbackInput(round);
        // The fallback gets the same validity check, so a move the round refuses is not returned.
        if (input && !round.CheckInputValidity(input.get())) input = nullptr;
    }
    if (!input) KVT::Common::KVTLogger::LogError("Unable to produce a move when prompted.");
    return input;
}

// Gives one input for the phase the round is waiting in, or null when it waits for none of these
// three or no move can be built. A play turn may take several calls: each table play is an input
// of its own, and the discard is chosen once no table play is left to make.
RummyBotBase::InputPtr RummyBotBase::DecideInputForWaitingPhase(RummyModelGame& model) {
    RummyModelRound& round = *model.currentRound();
    Model::RummyModelStackHand* hand = round.GetActiveHand();

    if (IsWaitingFor(round, typeid(Model::RummyModelPhaseDeckSearch))) {
        const std::optional<RummyCard> card = DecideWhetherToSearchTheDeck(model);
        if (!card) {
            // Declining the search is still a move: the deck search type with no cards tells it
            // apart from a null, which would mean no answer.
            return std::make_shared<RummyModelInput>(std::nullopt, 0, 0, 0,
                                                     RummyModelConsts::MOVE_DECK_SEARCH);
        }
        int position = 0;
        const RummyCardList& stock = round.drawStack.allCards;
        for (int i = 0; i < stock.Count(); ++i) {
            // The input carries the card's index in the stock as well as the card. The first match
            // is used, and the index stays 0 if there is no match.
            if (stock[static_cast<std::size_t>(i)] == *card) {
                position = i;
                break;
            }
        }
        return std::make_shared<RummyModelInput>(
            RummyCardList{*card}, RummyModelConsts::STACK_TYPE_DRAW,
            RummyModelConsts::STACK_TYPE_DRAW, position, RummyModelConsts::MOVE_DECK_SEARCH);
    }

    if (IsWaitingFor(round, typeid(Model::RummyModelPhaseDraw))) {
        // A strategy that asks for the discard while the pile is empty (just
        // after a deck flip) draws from the stock: the turn must go on.
        if (DecideWhetherToDrawTheDiscard(model) && !round.discardStack.allCards.empty()) {
            return CreateCardDecision(round.discardStack.GetTopCard(), &round.discardStack, hand);
        }
        if (round.drawStack.allCards.empty()) {
            if (round.IsDeckFlippingAllowed()) {
                return std::make_shared<RummyModelInput>(std::nullopt, 0, 0, 0,
                                                         RummyModelConsts::MOVE_FLIP_THE_DECK);
            }
            // With no stock and no flip allowed this gives null, and LegalFallbackInput then tries
            // the top of the discard pile even though the strategy turned it down.
            return nullptr;
        }
        return CreateCardDecision(round.drawStack.GetTopCard(), &round.drawStack, hand);
    }

    if (IsWaitingFor(round, typeid(Model::RummyModelPhasePlay)) && hand != nullptr) {
        int stackIdx = -1;
        int cardPosition = -1;
        const std::optional<RummyCardList> cards =
            DecideWhetherToPlaceAMeld(model, stackIdx, cardPosition);
        // The answer counts only if it has cards and names a meld stack; otherwise the turn goes
        // on towards a discard.
        if (cards && !cards->empty() && RummyModelConsts::IS_MELD_STACK(stackIdx)) {
            return CreateTableDecision(cards, hand, stackIdx, cardPosition);
        }
        // Comes before the discard is chosen, so a joker taken this turn goes to the table if a
        // place can be found for it.
        if (InputPtr joker = PlaceStolenJoker(round)) return joker;
        std::optional<RummyCard> discard = DecideWhichCardToDiscard(model);
        if (!discard) {
            KVT::Common::KVTLogger::LogErrorFormat(
                "Bot {0} chose no card to discard, discarding its first loose card", uniqueId);
            const RummyCardList& deadwood = DeadwoodOf(*hand);
            discard = !deadwood.empty() ? deadwood.GetAtIndex(0) : hand->allCards.GetAtIndex(0);
        }
        return CreateCardDecision(discard, hand, &round.discardStack);
    }
    return nullptr;
}

// Lay-offs are tried for every such joker before any new meld, since a lay-off uses up no other
// card from the hand. Returns nothing when the player holds no joker taken this turn or when no
// place is found.
std::optional<RummyBotBase::TablePlay> RummyBotBase::FindStolenJokerPlay(
    const RummyModelRound& round) {
    if (!round.IsActivePlayerHoldingOrDiscardingAStolenJoker(std::nullopt)) return std::nullopt;
    const Model::RummyModelStackHand* hand = round.GetActiveHand();
    if (hand == nullptr) return std::nullopt;
    const RummyCardList jokers = round.GetStolenJokersInCurrentPlayerActiveHand();
    for (const RummyCard& joker : jokers) {
        int stackIdx = -1;
        int position = -1;
        if (round.meldTable.GetLayoffForDeadwoodCard(joker, stackIdx, position))
            return TablePlay{RummyCardList{joker}, stackIdx, position, joker, true};
    }
    // No lay-off takes one: a new meld that holds it, on a free meld stack.
    const auto& melds = round.meldTable.melds;
    // A meld stack with no cards is free. When all are in use no new meld can be started, so the
    // search ends.
    const auto free = std::find_if(melds.begin(), melds.end(),
                                   [](const auto& meld) { return meld.allCards.empty(); });
    if (free == melds.end()) return std::nullopt;
    for (const RummyCard& joker : jokers) {
        if (auto meld = NewMeldHoldingCard(*hand, joker, round.meldTable, free->id))
            return TablePlay{*meld, free->id, 0, joker, false};
    }
    return std::nullopt;
}

// Asks the strategy on a copy, so whatever it does to the model while deciding stays off the real
// one. Where DecideMove would go on with the real model if copying fails, this answers false.
bool RummyBotBase::WouldPlaceATableMeld(RummyModelGame& model) {
    std::unique_ptr<RummyModelGame> copy = Model::RummyUtil::GetDeepCopyOfModel(&model);
    if (copy == nullptr || copy->currentRound() == nullptr) return false;
    int stackIdx = -1;
    int cardPosition = -1;
    const std::optional<RummyCardList> cards =
        DecideWhetherToPlaceAMeld(*copy, stackIdx, cardPosition);
    return cards && !cards->empty() && RummyModelConsts::IS_MELD_STACK(stackIdx);
}

// Null means there is nothing to place and the caller may go on to its discard. The play's joker
// is used only for the log, as a new meld holds other cards too.
RummyBotBase::InputPtr RummyBotBase::PlaceStolenJoker(RummyModelRound& round) const {
    const std::optional<TablePlay> play = FindStolenJokerPlay(round);
    if (!play) return nullptr;
    KVT::Common::KVTLogger::LogErrorFormat(
        play->layoff ? "Bot {0} was about to discard holding {1}, a joker taken this turn; "
                       "playing it to the table first"
                     : "Bot {0} was about to discard holding {1}, a joker taken this turn; "
                       "melding it first",
        uniqueId, play->joker.ToString());
    return CreateTableDecision(play->cards, round.GetActiveHand(), play->stackIdx,
                               play->cardPosition);
}

// True for a single-card discard that puts back the card drawn from the discard pile this turn. A
// hand of one card is exempt: with 1 card left there is nothing else to discard, while with 2 or
// more another card can go.
bool RummyBotBase::DiscardsTheCardTakenThisTurn(const RummyModelRound& round,
                                                const RummyModelInput& input) {
    if (input.toStackIdx != RummyModelConsts::STACK_TYPE_DISCARD || input.CardCount() != 1) {
        return false;
    }
    const Model::RummyModelStackHand* hand = round.GetActiveHand();
    const std::optional<RummyCard> taken = round.GetDiscardCardDrawnThisTurn();
    return hand != nullptr && hand->allCards.Count() > 1 && taken &&
           *taken == input.Cards().front();
}

// Uses no strategy, just the simplest move for the phase: decline the search, draw from the stock,
// or discard a playable card. DecideMove still validates the result.
RummyBotBase::InputPtr RummyBotBase::LegalFallbackInput(RummyModelRound& round) const {
    Model::RummyModelStackHand* hand = round.GetActiveHand();
    if (IsWaitingFor(round, typeid(Model::RummyModelPhaseDeckSearch))) {
        return std::make_shared<RummyModelInput>(std::nullopt, 0, 0, 0,
                                                 RummyModelConsts::MOVE_DECK_SEARCH);
    }
    if (IsWaitingFor(round, typeid(Model::RummyModelPhaseDraw))) {
        if (!round.drawStack.allCards.empty()) {
            return CreateCardDecision(round.drawStack.GetTopCard(), &round.drawStack, hand);
        }
        if (round.IsDeckFlippingAllowed()) {
            return std::make_shared<RummyModelInput>(std::nullopt, 0, 0, 0,
                                                     RummyModelConsts::MOVE_FLIP_THE_DECK);
        }
        // The last resort for drawing, reached when the stock is empty and can't be refilled by a
        // flip.
        return CreateCardDecision(round.discardStack.GetTopCard(), &round.discardStack, hand);
    }
    if (IsWaitingFor(round, typeid(Model::RummyModelPhasePlay)) && hand != nullptr) {
        for (const RummyCard& card : hand->playableCards) {
            if (!round.IsCardAStolenJoker(card)) {
                return CreateCardDecision(card, hand, &round.discardStack);
            }
        }
        // Reached when each playable card is a joker taken this turn, so the first one is offered
        // and the round's check decides.
        return CreateCardDecision(hand->playableCards.GetAtIndex(0), hand, &round.discardStack);
    }
    return nullptr;
}

// The input must not be null. Anything but a single-card discard of a joker taken this turn comes
// back unchanged.
RummyBotBase::InputPtr RummyBotBase::AvoidStolenJokerDiscard(RummyModelRound& round,
                                                             InputPtr input) const {
    if (input->toStackIdx != RummyModelConsts::STACK_TYPE_DISCARD || input->CardCount() != 1 ||
        !IsWaitingFor(round, typeid(Model::RummyModelPhasePlay))) {
        return input;
    }
    const RummyCard card = input->Cards().front();
    if (!round.IsCardAStolenJoker(card)) return input;
    const Model::RummyModelStackHand* hand = round.GetActiveHand();
    if (hand == nullptr) return input;
    for (const RummyCard& other : hand->playableCards) {
        if (round.IsCardAStolenJoker(other)) continue;
        auto replacement = CreateCardDecision(other, hand, &round.discardStack);
        // The first playable card the round accepts wins, in hand order and without asking the
        // strategy. If none is accepted the original input is returned, and DecideMove judges it.
        if (replacement && round.CheckInputValidity(replacement.get())) {
            KVT::Common::KVTLogger::LogErrorFormat(
                "Bot {0} chose to discard {1}, a joker taken this turn; discarding {2} instead",
                uniqueId, card.ToString(), other.ToString());
            return replacement;
        }
    }
    return input;
}

// The bot's own decision is the first entry and the alternatives follow. The list holds that one
// move alone outside the play phase or when the decision isn't a table play; without a decision
// there is no list.
std::optional<std::vector<RummyBotBase::InputPtr>> RummyBotBase::GetHintMovesForState(
    RummyModelGame& model, bool useDeepCopy) {
    if (model.currentRound() == nullptr) return std::nullopt;
    InputPtr decision = DecideMove(model, useDeepCopy);
    if (!decision) return std::nullopt;
    std::vector<InputPtr> moves{decision};

    // The alternatives are built from the caller's model even if the decision came from a copy,
    // which works because inputs carry stack ids and cards.
    RummyModelRound& round = *model.currentRound();
    if (!IsWaitingFor(round, typeid(Model::RummyModelPhasePlay)) ||
        !RummyModelConsts::IS_MELD_STACK(decision->toStackIdx) || decision->CardCount() == 0) {
        return moves;
    }
    const Model::RummyModelStackHand* hand = round.GetActiveHand();
    if (hand == nullptr) return moves;
    const Model::RummyModelTableMelds& table = round.meldTable;
    const RummyCardList& decided = decision->Cards();
    const RummyCard first = decided.front();

    // When the decision lays down several cards, the hand's other melds are offered on the same
    // stack, each as a rival to the decision and not as a move to follow it.
    if (decided.size() > 1 && hand->melds()) {
        for (const RummyCardList& meld : *hand->melds()) {
            if (meld.empty() || meld.Equals(decided)) continue;
            moves.push_back(CreateTableDecision(meld, hand, decision->toStackIdx, 0));
        }
    }

    std::optional<RummyCard> releasedJoker;
    // If the decision swaps a card for a joker on the table, the loop below offers just other
    // swaps, and plain lay-offs are left out.
    const bool isSwap =
        table.CanJokerSwap(decision->toStackIdx, first, decision->cardPosition, releasedJoker);
    const bool firstIsJokerLayoff = decided.size() == 1 && first.IsJoker();
    // Counts jokers already represented in the hints, so that several jokers in hand don't repeat
    // the same places. A decision that lays off a lone joker counts as the first.
    int jokerCounter = firstIsJokerLayoff ? 1 : 0;

    for (const RummyCard& card : DeadwoodOf(*hand)) {
        const bool isDecided = card == first;
        if (isSwap) {
            for (const auto& [stack, position] : table.GetAllPossibleJokerSwapLocations(card)) {
                // The swap already decided on is first in the list, so its stack is skipped for
                // that card.
                if (isDecided && stack == decision->toStackIdx) continue;
                moves.push_back(CreateTableDecision(RummyCardList{card}, hand, stack, position));
            }
            continue;
        }
        if (card.IsJoker() && jokerCounter > 0 && !isDecided) continue;
        // Caps the hints for a joker at two places. If the decision lays off this joker the count
        // starts at 1 and one more place is added; otherwise it starts at 0 and two can be added.
        int jokerEntries = (card.IsJoker() && isDecided && firstIsJokerLayoff) ? 1 : 0;
        for (const Model::RummyModelStackMeld& meld : table.melds) {
            std::vector<int> positions;
            const int count = meld.allCards.Count();
            if (Model::RummyUtil::IsMeldSet(meld.allCards)) {
                // A set is tried at one position, as its order carries no meaning, and a run at
                // both ends. For a run of 3 cards the positions are 0 and 4. A stack that is
                // neither gets no hints.
                positions = {count + 1};
            } else if (Model::RummyUtil::IsMeldRun(meld.allCards)) {
                positions = {0, count + 1};
            }
            for (int position : positions) {
                // Leaves only the position loop; for the remaining melds the count is still above
                // 1, so they add nothing for this joker either.
                if (card.IsJoker() && jokerEntries > 1) break;
                if (!table.CanLayoffCardOnMeld(meld.id, card, position)) continue;
                if (isDecided && meld.id == decision->toStackIdx &&
                    position == decision->cardPosition) {
                    continue;
                }
                moves.push_back(CreateTableDecision(RummyCardList{card}, hand, meld.id, position));
                if (card.IsJoker()) ++jokerEntries;
            }
        }
        if (card.IsJoker()) ++jokerCounter;
    }
    return moves;
}

// Joins the reason and the extra context, trims the ends and wraps the text by word count. Gives
// an empty string when only white space is left.
std::string RummyBotBase::GetReasonForLastPlay() const {
    std::string joined = reasonForPlay;
    if (!extraContextForPlay.empty()) {
        if (!joined.empty()) joined += ' ';
        joined += extraContextForPlay;
    }
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t begin = 0;
    std::size_t end = joined.size();
    while (begin < end && isSpace(joined[begin])) ++begin;
    while (end > begin && isSpace(joined[end - 1])) --end;
    if (begin == end) return std::string();

    // The words are views into the joined string, which must therefore stay unchanged until the
    // wrapped text is built. Two spaces in a row give an empty word, which counts towards the line
    // length.
    std::vector<std::string_view> words;
    const std::string_view text(joined.data() + begin, end - begin);
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = text.find(' ', start);
        if (space == std::string_view::npos) {
            words.push_back(text.substr(start));
            break;
        }
        words.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    // Up to 20 words go 10 to a line, longer texts 15. With 12 words the break follows the tenth;
    // with 21 it follows the fifteenth.
    const std::size_t perLine = words.size() > 20 ? 15 : 10;
    std::string wrapped;
    // Each word is followed by one separator, the last included, so the result is one character
    // longer than the trimmed text and ends in a space or a line break.
    wrapped.reserve(text.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i) {
        wrapped += words[i];
        wrapped += (i % perLine == perLine - 1) ? '\n' : ' ';
    }
    return wrapped;
}

}  // namespace Rummy::Bots
