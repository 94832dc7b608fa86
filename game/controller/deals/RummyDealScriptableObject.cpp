/*
 * Turns the text fields of a scripted deal into the inputs a game needs: an encoded deal order,
 * adjusted rules, rival bots and per-seat card wishes. For the order, the match's rules go through
 * GenerateOverriddenRules, the card texts through SplitString, and both through RummyDeal before
 * the base class encodes the result. The queue lookups split their text anew on each call and
 * consume nothing, so a queued card matches again whenever the options hold it. The one thing kept
 * between calls is the list of rival bots.
 */
#include "game/controller/deals/RummyDealScriptableObject.h"

#include "foundations/logging/KVTLogger.h"
#include "game/base/data/KVTDealScriptableObject.h"
#include "game/controller/deals/RummyDeal.h"
#include "game/model/rummy/RummyModelConsts.h"

namespace Rummy::Controller {

using KVT::Common::KVTLogger;
using Model::RummyModelConsts;

std::string RummyDealScriptableObject::GetEncodedStringForDeal(const CodeShuffle& shuffle) const {
    // Reported on each call because this path builds from the default rules alone:
    // GenerateOverriddenRules is not applied, so the asset's own joker, deck, player and hand-size
    // settings play no part in the order.
    KVTLogger::LogErrorFormatAsException(
        "WARNING, TRYING TO GENERATE SCRIPTED DEALS WITH REAL RULES");
    return KVT::Common::KVTDealScriptableObject::GetEncodedStringForDeal(GetDealOrder(shuffle));
}

std::string RummyDealScriptableObject::GetDealOrder(const CodeShuffle& shuffle) const {
    return GetDealOrderWithRules(Model::RummyModelRules::Default(), shuffle);
}

std::vector<std::shared_ptr<const TBX::Bots::TBXIBotDefinition>>
RummyDealScriptableObject::GetOrderedBotDefinitions() const {
    // The optional tells "not gathered yet" from a gathered list. The rival definitions have to be
    // set before the first call, since a later change to them does not reach the kept list.
    // Missing rivals stay as null entries, so index 0 is still rival one.
    if (!orderedBotDefinitions)
        orderedBotDefinitions = std::vector<std::shared_ptr<const TBX::Bots::TBXIBotDefinition>>{
            rivalOneDefinition, rivalTwoDefinition, rivalThreeDefinition};
    return *orderedBotDefinitions;
}

std::string RummyDealScriptableObject::GetEncodedStringForDealWithRules(
    const Model::RummyModelRules& currentRules, const CodeShuffle& shuffle) const {
    // The overrides are applied before the order is built, so that it is laid out for the same
    // player, deck and card counts that GenerateOverriddenRules gives for these match rules.
    return KVT::Common::KVTDealScriptableObject::GetEncodedStringForDeal(
        GetDealOrderWithRules(GenerateOverriddenRules(currentRules), shuffle));
}

// Works on a copy; a negative number in the asset keeps the match's value, while 0 already counts
// as an override. The order of steps matters: decks, then players, then startingCards. With
// numberOfDecks 2, numberOfPlayers 3 and startingCards -1, the hand size is first looked up for
// the old player count and 2 decks, then again for 3 players and 2 decks. With startingCards 7
// both lookups are overwritten by 7.
Model::RummyModelRules RummyDealScriptableObject::GenerateOverriddenRules(
    const Model::RummyModelRules& currentRules) const {
    Model::RummyModelRules rules = currentRules;
    if (numberOfJokersPerDeck >= 0) rules.numberOfJokers = numberOfJokersPerDeck;
    if (numberOfDecks >= 0) {
        rules.numberOfDecks = numberOfDecks;
        rules.numberOfStartingCards =
            RummyModelConsts::GetHandSizeForPlayers(rules.numberOfPlayers, rules.numberOfDecks);
    }
    if (numberOfPlayers >= 0) {
        rules.numberOfPlayers = numberOfPlayers;
        const std::vector<int> scores =
            RummyModelConsts::GetAvailableWinScoresForPlayers(numberOfPlayers);
        // The second score on offer is the one a scripted deal plays to. With a single score that
        // one is used, and with none the match's requirement stays.
        if (scores.size() >= 2) {
            rules.scoreRequirement = scores[1];
        } else {
            KVTLogger::LogErrorFormatAsException(
                "GetAvailableWinScoresForPlayers({0}) returned fewer than 2 scores",
                numberOfPlayers);
            if (!scores.empty()) rules.scoreRequirement = scores[0];
        }
        rules.numberOfStartingCards =
            RummyModelConsts::GetHandSizeForPlayers(rules.numberOfPlayers, rules.numberOfDecks);
    }
    if (startingCards >= 0) rules.numberOfStartingCards = startingCards;
    // A plain bool has no "keep" value, so this replaces the match's setting even when it is
    // false.
    rules.doesRestrictFirstTablePlay = restrictLayoffsUntilPlayedOneMeld;
    return rules;
}

std::string RummyDealScriptableObject::GetDealOrderWithRules(const Model::RummyModelRules& rules,
                                                             const CodeShuffle& shuffle) const {
    // Held in a local because the call below takes its address; the hands go in seat order, the
    // person first and then rivals one to three, whatever the number of players.
    const std::vector<std::string> draws = SplitString(drawQueue);
    return RummyDeal::CreateDealOrderStringFromSpecifiedCards(
        rules,
        {SplitString(playerHand), SplitString(rivalOneBotHand), SplitString(rivalTwoBotHand),
         SplitString(rivalThreeBotHand)},
        upCard, &draws, shuffle);
}

std::vector<Model::RummyCardRankSuit> RummyDealScriptableObject::QueueOf(
    std::string_view text) const {
    std::vector<Model::RummyCardRankSuit> queue;
    for (const auto& code : SplitString(text)) queue.push_back(GetCardFromFriendlyRankSuit(code));
    return queue;
}

// A seat outside 0 to 3 gets an empty queue, which FirstQueued answers with no card.
std::vector<Model::RummyCardRankSuit> RummyDealScriptableObject::GetScriptedSearchQueueForPlayer(
    int seat) const {
    switch (seat) {
        case 0:
            return QueueOf(playerOneSearchQueue);
        case 1:
            return QueueOf(rivalOneSearchQueue);
        case 2:
            return QueueOf(rivalTwoSearchQueue);
        case 3:
            return QueueOf(rivalThreeSearchQueue);
        default:
            return {};
    }
}

// Seat 0 has no discard queue, as the person chooses their own discards; it gets the same empty
// answer as an unknown seat.
std::vector<Model::RummyCardRankSuit> RummyDealScriptableObject::GetScriptedDiscardQueueForPlayer(
    int seat) const {
    switch (seat) {
        case 1:
            return QueueOf(rivalOneDiscardQueue);
        case 2:
            return QueueOf(rivalTwoDiscardQueue);
        case 3:
            return QueueOf(rivalThreeDiscardQueue);
        default:
            return {};
    }
}

bool RummyDealScriptableObject::DoesPlayerUseTheDiscardQueueFirst(int seat) const {
    switch (seat) {
        case 1:
            return rivalOneDiscardsQueueFirst;
        case 2:
            return rivalTwoDiscardsQueueFirst;
        case 3:
            return rivalThreeDiscardsQueueFirst;
        default:
            return false;
    }
}

// The queue is the outer loop, so its order decides and not that of the options: a queue of KH, AS
// against options AS, KH gives KH. Only deck 0 counts, so with two decks the second copy of a card
// is never picked here. An empty queue or no match gives nothing.
std::optional<Model::RummyCard> RummyDealScriptableObject::FirstQueued(
    const std::vector<Model::RummyCardRankSuit>& queue, const Model::RummyCardList& options) {
    for (const auto& entry : queue) {
        for (const Model::RummyCard& card : options) {
            if (card.rank == static_cast<std::int32_t>(entry.rank) &&
                card.suit == static_cast<std::int32_t>(entry.suit) && card.deck == 0)
                return card;
        }
    }
    return std::nullopt;
}

std::optional<Model::RummyCard> RummyDealScriptableObject::IsAnyCardInSearchQueueForPlayer(
    int seat, const Model::RummyCardList& options) const {
    return FirstQueued(GetScriptedSearchQueueForPlayer(seat), options);
}

std::optional<Model::RummyCard> RummyDealScriptableObject::IsAnyCardInDiscardQueueForPlayer(
    int seat, const Model::RummyCardList& options) const {
    return FirstQueued(GetScriptedDiscardQueueForPlayer(seat), options);
}

// Reads one character of rank and one of suit and ignores anything after them. A text that is too
// short passes '\0' on instead of reading past its end, and a suit that converts to an empty text
// becomes '0'.
Model::RummyCardRankSuit RummyDealScriptableObject::GetCardFromFriendlyRankSuit(
    std::string_view text) {
    const char rank = text.empty() ? '\0' : text[0];
    const std::string suit =
        KVT::Common::KVTDealScriptableObject::ConvertFriendlySuitIntoEncodedSuit(
            text.size() > 1 ? text[1] : '\0');
    return Model::RummyCardRankSuit(rank, suit.empty() ? '0' : suit[0]);
}

// Runs of separators yield no empty pieces. For "AS  KH" with two spaces, start 0 stops at 2 and
// gives AS, start 3 stops at 3 and gives nothing, start 4 finds no separator, stops at 6 and gives
// KH; start is then 7, past the size, and the loop ends.
std::vector<std::string> RummyDealScriptableObject::SplitString(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of(" \n\r\t", start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > start) pieces.emplace_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return pieces;
}

}  // namespace Rummy::Controller
