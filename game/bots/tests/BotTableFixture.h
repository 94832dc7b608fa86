/*
 * Starts a real game and lets a test overwrite its stacks. The constructor loads the rules,
 * shuffles with a fixed seed, starts the round and runs it to its first wait. Moves sent later go
 * through the round's own input handling and run on to the next wait, while the setters bypass it
 * and edit the card lists directly. A refused input or a round that does not reach a wait throws,
 * so a broken setup ends the test there.
 */
#pragma once
// A dealt round whose hands, piles and table melds a test sets by hand, with
// the round at the phase the test needs. Cards are short texts ("As Td 2t";
// a repeated text is the next deck's copy, "2t" is joker 2). Settings made
// here are not in the round's inputs, so such rounds are not deep-copied.
#include <memory>
#include <stdexcept>
#include <string_view>
#include <typeindex>

#include "foundations/extensions/ListExtensions.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelGameInput.h"
#include "game/model/rummy/RummyModelInput.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/model/rummy/RummyModelPhasePlay.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelRoundInput.h"

namespace BotTest {

using namespace Rummy::Model;

inline RummyCardList Cards(std::string_view text) {
    return RummyCardList::UnitTestFromString(text);
}
// The text must name at least one card; further cards are ignored.
inline RummyCard Card(std::string_view text) {
    return Cards(text).front();
}

// Hand size and winning score are derived from the player count, the hand size also from the
// decks, so a test that changes these gets matching values.
inline std::shared_ptr<RummyModelRules> MakeRules(int players, int decks, int jokers,
                                                  bool restrict = false) {
    auto rules = std::make_shared<RummyModelRules>(RummyModelRules::Default());
    rules->numberOfPlayers = players;
    rules->numberOfDecks = decks;
    rules->numberOfJokers = jokers;
    rules->numberOfStartingCards = RummyModelConsts::GetHandSizeForPlayers(players, decks);
    rules->scoreRequirement = RummyModelConsts::GetDefaultWinScoreForPlayers(players);
    rules->doesRestrictFirstTablePlay = restrict;
    return rules;
}

// Stack numbers used by the tests: a hand has its seat number, the stock is 4, the discard pile is
// 5, and table meld n is 6 + n, so meld 2 is stack 8.
inline std::shared_ptr<RummyModelInput> Input(RummyCardList cards, int from, int to,
                                              int position = 0,
                                              int type = RummyModelConsts::MOVE_DEFAULT) {
    return std::make_shared<RummyModelInput>(std::move(cards), from, to, position, type);
}

class Table {
public:
    explicit Table(int players = 2, int decks = 1, int jokers = 2, bool restrict = false,
                   int seed = 7) {
        game = std::make_unique<RummyModelGame>();
        game->LoadGame(
            RummyModelGameInput::CreateWithRules(MakeRules(players, decks, jokers, restrict)));
        auto deck = std::make_shared<RummyCardList>(RummyCard::GetFullDeck());
        // The same seed serves the shuffle and the round input, so equal arguments give the same
        // starting cards on each run.
        KVT::Extensions::Shuffle(*deck, seed);
        auto input = std::make_shared<RummyModelRoundInput>();
        input->seed = seed;
        input->dealerIndex = 0;
        input->numberOfRounds = 1;
        input->deck = std::move(deck);
        game->StartNewRound(input);
        Advance();
    }

    RummyModelRound& round() { return *game->currentRound(); }
    int seat() { return round().GetCurrentTurnPlayerIndex(); }

    // Runs the round's automatic steps until it wants an input or is over. The wait is tested
    // before acting, so a round already waiting is left alone, and the limit of 64 steps turns an
    // endless loop into a test failure.
    void Advance() {
        for (int guard = 0; guard < 64; ++guard) {
            if (round().IsWaitingForInput() || round().IsRoundOver()) return;
            if (!round().DetermineNextAction()) throw std::logic_error("no next action");
        }
        throw std::logic_error("no wait");
    }
    bool WaitingFor(const std::type_info& phase) {
        return round().IsWaitingForInputOfType(std::type_index(phase));
    }
    // Sends the input (which must be accepted) and advances to the next wait.
    void Send(const std::shared_ptr<RummyModelInput>& input) {
        if (!round().HandleInput(input))
            throw std::logic_error("input refused: " + input->ToString());
        Advance();
    }
    void SkipSearch() {
        Send(std::make_shared<RummyModelInput>(std::nullopt, 0, 0, 0,
                                               RummyModelConsts::MOVE_DECK_SEARCH));
    }
    // Answers a pending deck search first, so that the draw reaches the draw phase. The stock must
    // hold a card, as its top is read without a test.
    void DrawStock() {
        if (WaitingFor(typeid(RummyModelPhaseDeckSearch))) SkipSearch();
        Send(Input({*round().drawStack.GetTopCard()}, 4, seat()));
    }
    void TakeDiscard() {
        if (WaitingFor(typeid(RummyModelPhaseDeckSearch))) SkipSearch();
        Send(Input({*round().discardStack.GetTopCard()}, 5, seat()));
    }
    // To the draw phase of the seat on turn.
    void ToDraw() {
        if (WaitingFor(typeid(RummyModelPhaseDeckSearch))) SkipSearch();
    }

    // Each setter first takes its cards away from wherever else they are, so
    // every card stays in one place.
    void SetHand(int seatIndex, std::string_view text) {
        auto& hand = round().hands[static_cast<std::size_t>(seatIndex)];
        // Cards the hand held before and the text does not name drop out of the round, as the
        // assignment replaces the whole list.
        hand.allCards = Place(text);
        // Place calculated the melds while this hand still lacked its new cards, so they are
        // calculated again after the assignment.
        for (auto& other : round().hands) other.RecalculateMelds(false);
        Refresh();
    }
    void SetDiscardPile(std::string_view text) {
        round().discardStack.allCards = Place(text);
        Refresh();
    }
    void SetStock(std::string_view text) {
        round().drawStack.allCards = Place(text);
        Refresh();
    }
    // Does not refresh the playable cards, unlike the hand and pile setters. Set melds before the
    // hand when the playable cards must take them into account.
    void SetMeld(int meldIndex, std::string_view text) {
        round().meldTable.melds[static_cast<std::size_t>(meldIndex)].allCards = Place(text);
    }
    // Between this call and the caller's assignment the named cards are in no stack, so the result
    // must be stored. An empty text removes nothing and gives an empty list, which is how a test
    // empties a stack.
    RummyCardList Place(std::string_view text) {
        const RummyCardList cards = Cards(text);
        auto takeFrom = [&](RummyCardList& list) {
            std::erase_if(list, [&](const RummyCard& c) { return cards.Contains(c); });
        };
        takeFrom(round().drawStack.allCards);
        takeFrom(round().discardStack.allCards);
        for (auto& hand : round().hands) takeFrom(hand.allCards);
        for (auto& meld : round().meldTable.melds) takeFrom(meld.allCards);
        for (auto& hand : round().hands) hand.RecalculateMelds(false);
        return cards;
    }
    // Playable cards are worked out by the current phase and not by the card lists, so direct
    // edits show in them only after this call. Without a current phase nothing happens.
    void Refresh() {
        if (auto* phase = round().GetCurrentPhase()) phase->UpdatePlayableCards();
    }

    std::unique_ptr<RummyModelGame> game;
};

}  // namespace BotTest
