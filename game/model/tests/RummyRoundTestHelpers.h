#pragma once
// Shared by the round, game and simulation tests and the round benchmark:
// games and rounds from a seed, advancing a round, a text of a round's whole
// state (histories, stacks, counters) for exact comparisons, a check that
// every card of the legal deck is in exactly one place, and a random legal
// player that picks any input the round accepts with a seeded generator.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/util/KVTRandom.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyModelActions.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/model/rummy/RummyModelPhasePlay.h"
#include "game/model/rummy/RummyModelRound.h"

namespace RummyTest {

using namespace Rummy::Model;

inline std::shared_ptr<RummyModelRules> MakeRules(int players, int decks, int jokers,
                                                  bool restrict = false, bool flipping = true,
                                                  int target = 0) {
    auto rules = std::make_shared<RummyModelRules>();
    rules->numberOfPlayers = players;
    rules->numberOfDecks = decks;
    rules->numberOfJokers = jokers;
    rules->numberOfStartingCards = RummyModelConsts::GetHandSizeForPlayers(players, decks);
    rules->scoreRequirement =
        target > 0 ? target : RummyModelConsts::GetDefaultWinScoreForPlayers(players);
    rules->doesRestrictFirstTablePlay = restrict;
    rules->allowFlippingTheDiscardWhenDrawIsEmpty = flipping;
    return rules;
}

// The 130-card master order shuffled by the seed, as the controller deals it.
inline std::shared_ptr<RummyCardList> ShuffledFullDeck(int seed) {
    auto deck = std::make_shared<RummyCardList>(RummyCard::GetFullDeck());
    KVT::Extensions::Shuffle(*deck, seed);
    return deck;
}

inline std::shared_ptr<RummyModelRoundInput> MakeRoundInput(std::shared_ptr<RummyCardList> deck,
                                                            int seed, int dealer, int ordinal) {
    auto input = std::make_shared<RummyModelRoundInput>();
    input->seed = seed;
    input->dealerIndex = dealer;
    input->numberOfRounds = ordinal;
    input->deck = std::move(deck);
    return input;
}

inline std::unique_ptr<RummyModelGame> MakeGame(std::shared_ptr<RummyModelRules> rules) {
    auto game = std::make_unique<RummyModelGame>();
    game->LoadGame(RummyModelGameInput::CreateWithRules(std::move(rules)));
    return game;
}

// A card order that deals the given cards: each hand's cards in seat order
// (block dealing), then the stock from its top down (the first is the
// up-card), then every other card of the rules' decks. Cards are named by
// their short text ("As 2s 3s"; jokers "At 2t"); a second copy of a card
// in one text is deck 1.
inline std::shared_ptr<RummyCardList> ScriptedDeck(const RummyModelRules& rules,
                                                   const std::vector<std::string>& hands,
                                                   const std::string& stockFromTop) {
    auto deck = std::make_shared<RummyCardList>();
    std::string all;
    for (const auto& hand : hands) all += hand + " ";
    all += stockFromTop;
    *deck = RummyCardList::UnitTestFromString(all);
    for (const RummyCard& card : RummyCard::GetDeck(rules.numberOfDecks, rules.numberOfJokers)) {
        if (!deck->Contains(card)) deck->push_back(card);
    }
    return deck;
}

inline RummyCardList Cards(const std::string& text) {
    return RummyCardList::UnitTestFromString(text);
}
inline RummyCard Card(const std::string& text) {
    return RummyCardList::UnitTestFromString(text).front();
}

// Advances until the round waits for input or is over.
inline void Advance(RummyModelRound& round) {
    for (int guard = 0; guard < 64; ++guard) {
        if (round.IsWaitingForInput() || round.IsRoundOver()) return;
        if (!round.DetermineNextAction()) throw std::logic_error("the round gave no next action");
    }
    throw std::logic_error("the round does not come to a wait");
}

inline std::shared_ptr<RummyModelInput> Input(RummyCardList cards, int from, int to,
                                              int position = 0,
                                              int type = RummyModelConsts::MOVE_DEFAULT) {
    return std::make_shared<RummyModelInput>(std::move(cards), from, to, position, type);
}
inline std::shared_ptr<RummyModelInput> TypeInput(int type) {
    return std::make_shared<RummyModelInput>(std::nullopt, 0, 0, 0, type);
}

inline std::string Text(const RummyCardList& cards) {
    return cards.ToStringWithDeck();
}

inline std::string DescribeAction(const TBX::Model::TBXIModelAction& action) {
    const auto* rummy = AsRummyAction(&action);
    if (rummy == nullptr) return "?";
    auto num = [](int v) { return std::to_string(v); };
    switch (rummy->GetActionKind()) {
        case RummyModelActionKind::DealUpcard:
            return "upcard " +
                   dynamic_cast<const RummyModelActionDealUpcard&>(action).card.ToString();
        case RummyModelActionKind::ChangeTurn: {
            const auto& a = dynamic_cast<const RummyModelActionChangeTurn&>(action);
            return "turn " + num(a.fromPlayer) + ">" + num(a.toPlayer);
        }
        case RummyModelActionKind::DeckSearchRequest:
            return "search " + dynamic_cast<const RummyModelActionDeckSearchRequest&>(action)
                                   .cardToTheTop.ToString();
        case RummyModelActionKind::DeckSearchSkipped:
            return "search skipped";
        case RummyModelActionKind::DeckFlip:
            return "flip " +
                   Text(dynamic_cast<const RummyModelActionDeckFlip&>(action).drawStackOrder);
        case RummyModelActionKind::MoveDraw: {
            const auto& a = dynamic_cast<const RummyModelActionMoveDraw&>(action);
            return "draw " + num(a.player) + " " + a.card.ToString() + num(a.card.deck) + " from " +
                   num(a.fromStack ? a.fromStack->id : -1) +
                   (a.isFromDeckSearchRequest ? " req" : "") + " n" + num(a.numberOfCardsInHand);
        }
        case RummyModelActionKind::MoveNewMeld:
        case RummyModelActionKind::MoveLayoff:
        case RummyModelActionKind::MoveJokerSwap: {
            const auto& a = dynamic_cast<const RummyModelActionMoveTable&>(action);
            std::string text = rummy->GetActionKind() == RummyModelActionKind::MoveNewMeld ? "meld "
                               : rummy->GetActionKind() == RummyModelActionKind::MoveLayoff
                                   ? "layoff "
                                   : "swap ";
            text += num(a.player) + " " + Text(a.cards) + " to " + num(a.toStackIdx);
            if (const auto* swap = dynamic_cast<const RummyModelActionMoveJokerSwap*>(&action)) {
                text += " joker " + swap->joker.ToString() + num(swap->joker.deck);
            }
            return text;
        }
        case RummyModelActionKind::MoveDiscard: {
            const auto& a = dynamic_cast<const RummyModelActionMoveDiscard&>(action);
            return "discard " + num(a.player) + " " + a.card.ToString() + num(a.card.deck);
        }
        case RummyModelActionKind::GoOut:
            return "out " + num(dynamic_cast<const RummyModelActionGoOut&>(action).player);
        case RummyModelActionKind::GoRummy:
            return "rummy " + num(dynamic_cast<const RummyModelActionGoOut&>(action).player);
        case RummyModelActionKind::WaitingForInput: {
            const auto& a = dynamic_cast<const RummyModelActionWaitingForInput&>(action);
            return "wait " + num(a.fromPlayer) + " " + a.type.name();
        }
        case RummyModelActionKind::RoundComplete: {
            const auto& a = dynamic_cast<const RummyModelActionRoundComplete&>(action);
            std::string text = "complete w" + num(a.result ? a.result->winnerIndex : -9);
            if (a.result) {
                for (const auto& p : a.result->playerResults) {
                    text += " " + num(p.finalScore) + (p.wonViaRummy ? "R" : "");
                }
            }
            return text;
        }
    }
    return "?";
}

inline std::string DescribeHistory(const RummyModelRound& round) {
    std::string text;
    for (const auto& action : round.GetAllActions()) text += DescribeAction(*action) + "\n";
    return text;
}

// A hand's cards as the round's state has them: in the hand's order, or, for
// a hand the player has arranged, in a fixed order (that order is the
// player's arrangement's business, and a rebuilt round takes it).
inline RummyCardList HandCards(const RummyModelStackHand& hand) {
    if (!hand.sortingOverrideEnabled()) return hand.allCards;
    RummyCardList cards = hand.allCards;
    std::sort(cards.begin(), cards.end(), [](const RummyCard& a, const RummyCard& b) {
        return a.GetHashCode() < b.GetHashCode();
    });
    return cards;
}

inline std::string ArrangementSwitches(const RummyModelStackHand& hand) {
    return std::string(hand.automaticallyMakeMeldsEnabled() ? "m" : "-") +
           (hand.automaticallyUseJokersEnabled() ? "j" : "-");
}

// The round's whole observable state: histories, counters, seats, stacks,
// hands with their melds and arrangements, the table.
inline std::string DescribeRound(const RummyModelRound& round) {
    auto num = [](int v) { return std::to_string(v); };
    std::string text = DescribeHistory(round);
    text += "inputs";
    const auto& inputs = round.GetAllInputs();
    for (const auto& input : inputs)
        text += " [" + input->ToString() + " t" + num(input->moveType) + "]";
    text += "\nturn " + num(round.GetCurrentTurnPlayerIndex()) + " phase " +
            num(round.GetCurrentPhaseIndex()) + "\n";
    text += "counts " + num(round.GetNumberOfOccurrences<RummyModelActionMoveDraw>()) + " " +
            num(round.GetNumberOfOccurrences<RummyModelActionMoveDiscard>()) + " " +
            num(round.GetNumberOfOccurrences<RummyModelActionMoveNewMeld>()) + " " +
            num(round.GetNumberOfOccurrences<RummyModelActionMoveLayoff>()) + " " +
            num(round.GetNumberOfOccurrences<RummyModelActionMoveJokerSwap>()) + " " +
            num(round.GetNumberOfOccurrences<RummyModelActionWaitingForInput>()) + " " +
            num(round.GetNumberOfOccurrences<RummyModelActionChangeTurn>()) + "\n";
    for (int p = 0; p < static_cast<int>(round.hands.size()); ++p) {
        text +=
            "seat " + num(p) + " " +
            num(round.GetNumberOfOccurrencesOfPlayerAction<RummyModelActionMoveDraw>(p)) + " " +
            num(round.GetNumberOfOccurrencesOfPlayerAction<RummyModelActionMoveDiscard>(p)) + " " +
            num(round.GetNumberOfOccurrencesOfPlayerAction<RummyModelActionMoveNewMeld>(p)) + "\n";
    }
    text += "stock " + Text(round.drawStack.allCards) + " | " +
            Text(round.drawStack.playableCards) + "\n";
    text += "discard " + Text(round.discardStack.allCards) + " | " +
            Text(round.discardStack.playableCards) + "\n";
    for (const auto& hand : round.hands) {
        text += "hand " + num(hand.id) + " " + Text(HandCards(hand)) + " | " +
                Text(hand.playableCards) + " | " + hand.ToString() + " u" +
                num(hand.unluckyDrawsTracker) + " " + ArrangementSwitches(hand) + "\n";
        if (hand.sortingOverrideEnabled()) {
            text += "  melds " + (hand.melds() ? RummyCardList::ListToString(*hand.melds()) : "?") +
                    " : " + (hand.deadwood() ? Text(*hand.deadwood()) : "?") + "\n";
        }
    }
    for (const auto& meld : round.meldTable.melds) {
        if (!meld.allCards.empty())
            text += "meld " + num(meld.id) + " " + Text(meld.allCards) + "\n";
    }
    return text;
}

// A hash of everything DescribeRound shows, without building the text: for
// the frequent "changed nothing" and "same state" checks; DescribeRound
// tells what differs when they fail.
class RoundFingerprint {
public:
    static std::uint64_t Of(const RummyModelRound& round) {
        RoundFingerprint f;
        for (std::size_t i = 0; i < round.GetAllActions().size(); ++i) {
            f.Action(round.GetRummyActionAt(i));
        }
        for (const auto& input : round.GetAllInputs()) {
            f.Cards(input->Cards());
            f.Mix(input->inputCards.has_value(), input->fromStackIdx, input->toStackIdx,
                  input->cardPosition, input->moveType);
        }
        f.Mix(round.GetCurrentTurnPlayerIndex(), round.GetCurrentPhaseIndex(),
              round.GetNumberOfOccurrences<RummyModelActionMoveDraw>(),
              round.GetNumberOfOccurrences<RummyModelActionMoveDiscard>(),
              round.GetNumberOfOccurrences<RummyModelActionMoveNewMeld>(),
              round.GetNumberOfOccurrences<RummyModelActionWaitingForInput>());
        for (int p = 0; p < static_cast<int>(round.hands.size()); ++p) {
            f.Mix(round.GetNumberOfOccurrencesOfPlayerAction<RummyModelActionMoveDraw>(p),
                  round.GetNumberOfOccurrencesOfPlayerAction<RummyModelActionMoveDiscard>(p),
                  round.GetNumberOfOccurrencesOfPlayerAction<RummyModelActionMoveNewMeld>(p));
        }
        f.Cards(round.drawStack.allCards);
        f.Cards(round.drawStack.playableCards);
        f.Cards(round.discardStack.allCards);
        f.Cards(round.discardStack.playableCards);
        for (const auto& hand : round.hands) {
            f.Cards(HandCards(hand));
            f.Cards(hand.playableCards);
            f.Mix(hand.unluckyDrawsTracker, hand.melds().has_value(), hand.deadwood().has_value(),
                  hand.sortingOverrideEnabled(), hand.automaticallyMakeMeldsEnabled(),
                  hand.automaticallyUseJokersEnabled());
            if (hand.melds()) {
                for (const auto& meld : *hand.melds()) f.Cards(meld);
            }
            if (hand.deadwood()) f.Cards(*hand.deadwood());
            if (const auto* ordered = hand.TryGetOrderedHand()) f.Cards(*ordered);
        }
        for (const auto& meld : round.meldTable.melds) f.Cards(meld.allCards);
        return f.hash_;
    }

private:
    template <typename... Ints>
    void Mix(Ints... values) {
        for (const std::int64_t v : {static_cast<std::int64_t>(values)...}) {
            hash_ ^= static_cast<std::uint64_t>(v) + 0x9E3779B97F4A7C15ull;
            hash_ *= 0x100000001B3ull;
        }
    }
    void Cards(const RummyCardList& cards) {
        Mix(-1, cards.Count());
        for (const RummyCard& c : cards) Mix(c.GetHashCode());
    }
    void Action(const RummyIModelAction& action) {
        const RummyIModelAction* rummy = &action;
        const RummyModelActionKind kind = rummy->GetActionKind();
        Mix(static_cast<int>(kind));
        switch (kind) {
            case RummyModelActionKind::DealUpcard:
                return Mix(
                    static_cast<const RummyModelActionDealUpcard*>(rummy)->card.GetHashCode());
            case RummyModelActionKind::ChangeTurn: {
                const auto* a = static_cast<const RummyModelActionChangeTurn*>(rummy);
                return Mix(a->fromPlayer, a->toPlayer);
            }
            case RummyModelActionKind::DeckSearchRequest:
                return Mix(static_cast<const RummyModelActionDeckSearchRequest*>(rummy)
                               ->cardToTheTop.GetHashCode());
            case RummyModelActionKind::DeckSearchSkipped:
                return;
            case RummyModelActionKind::DeckFlip:
                return Cards(static_cast<const RummyModelActionDeckFlip*>(rummy)->drawStackOrder);
            case RummyModelActionKind::MoveDraw: {
                const auto* a = static_cast<const RummyModelActionMoveDraw*>(rummy);
                return Mix(a->player, a->card.GetHashCode(), a->fromStack ? a->fromStack->id : -1,
                           a->isFromDeckSearchRequest, a->numberOfCardsInHand);
            }
            case RummyModelActionKind::MoveNewMeld:
            case RummyModelActionKind::MoveLayoff:
            case RummyModelActionKind::MoveJokerSwap: {
                const auto* a = static_cast<const RummyModelActionMoveTable*>(rummy);
                Mix(a->player, a->toStackIdx);
                Cards(a->cards);
                if (kind == RummyModelActionKind::MoveJokerSwap) {
                    Mix(static_cast<const RummyModelActionMoveJokerSwap*>(a)->joker.GetHashCode());
                }
                return;
            }
            case RummyModelActionKind::MoveDiscard: {
                const auto* a = static_cast<const RummyModelActionMoveDiscard*>(rummy);
                return Mix(a->player, a->card.GetHashCode());
            }
            case RummyModelActionKind::GoOut:
            case RummyModelActionKind::GoRummy:
                return Mix(static_cast<const RummyModelActionGoOut*>(rummy)->player);
            case RummyModelActionKind::WaitingForInput: {
                const auto* a = static_cast<const RummyModelActionWaitingForInput*>(rummy);
                const int phase = a->type == typeid(RummyModelPhaseDraw)         ? 0
                                  : a->type == typeid(RummyModelPhasePlay)       ? 1
                                  : a->type == typeid(RummyModelPhaseDeckSearch) ? 2
                                                                                 : 3;
                return Mix(a->fromPlayer, phase);
            }
            case RummyModelActionKind::RoundComplete: {
                const auto* a = static_cast<const RummyModelActionRoundComplete*>(rummy);
                if (!a->result) return Mix(-2);
                Mix(a->result->winnerIndex);
                for (const auto& p : a->result->playerResults) {
                    Mix(p.index, p.finalScore, p.wonViaRummy);
                    Cards(p.allCards);
                }
                return;
            }
        }
    }

    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// A round dealt from a scripted card order, advanced to its first wait, with
// short ways to send the usual inputs of the seat on turn. Each send returns
// the action (none when refused) and, when taken, advances to the next wait.
struct ScriptedRound {
    using ActionPtr = std::shared_ptr<TBX::Model::TBXIModelAction>;

    ScriptedRound(std::shared_ptr<RummyModelRules> argRules, const std::vector<std::string>& hands,
                  const std::string& stockFromTop, int dealer, int seed = 1)
        : rules(std::move(argRules)) {
        game = MakeGame(rules);
        input = MakeRoundInput(ScriptedDeck(*rules, hands, stockFromTop), seed, dealer, 1);
        game->StartNewRound(input);
        Advance(round());
    }

    RummyModelRound& round() const { return *game->currentRound(); }
    int seat() const { return round().GetCurrentTurnPlayerIndex(); }
    RummyModelStackHand& hand(int s) const { return round().hands[static_cast<std::size_t>(s)]; }

    ActionPtr Send(const std::shared_ptr<RummyModelInput>& in) {
        ActionPtr action = round().HandleInput(in);
        if (action) Advance(round());
        return action;
    }
    ActionPtr SkipSearch() { return Send(TypeInput(RummyModelConsts::MOVE_DECK_SEARCH)); }
    ActionPtr Search(const std::string& card) {
        const RummyCard c = Card(card);
        const auto& stock = round().drawStack.allCards;
        const int index =
            static_cast<int>(std::find(stock.begin(), stock.end(), c) - stock.begin());
        return Send(Input({c}, 4, 4, index, RummyModelConsts::MOVE_DECK_SEARCH));
    }
    ActionPtr DrawStock() { return Send(Input({*round().drawStack.GetTopCard()}, 4, seat())); }
    ActionPtr DrawDiscard() { return Send(Input({*round().discardStack.GetTopCard()}, 5, seat())); }
    ActionPtr Discard(const std::string& card) { return Send(Input(Cards(card), seat(), 5)); }
    ActionPtr Meld(const std::string& cards, int stack) {
        return Send(Input(Cards(cards), seat(), stack));
    }
    ActionPtr Play(const std::string& card, int stack, int position) {
        return Send(Input(Cards(card), seat(), stack, position));
    }
    // Skips the search (when it is asked for), draws from the stock and
    // discards the drawn card.
    void PassTurn() {
        if (round().IsWaitingForInputOfType<RummyModelPhaseDeckSearch>()) SkipSearch();
        DrawStock();
        const auto& cards = hand(seat()).allCards;
        Send(Input({cards.back()}, seat(), 5));
    }

    std::shared_ptr<RummyModelRules> rules;
    std::unique_ptr<RummyModelGame> game;
    std::shared_ptr<RummyModelRoundInput> input;
};

// Every card of the legal deck lies in exactly one place; "" or the fault.
inline std::string CheckCardsInOnePlace(const RummyModelRound& round, const RummyCardList& legal) {
    std::array<int, 2 * 6 * 16> expected{};
    std::array<int, 2 * 6 * 16> found{};
    auto slot = [](const RummyCard& c) -> int {
        if (c.deck < 0 || c.deck > 1 || c.suit < 0 || c.suit > 5 || c.rank < 0 || c.rank > 15)
            return -1;
        return (c.deck * 6 + c.suit) * 16 + c.rank;
    };
    for (const RummyCard& c : legal) {
        const int s = slot(c);
        if (s < 0) return "bad legal card " + c.ToString();
        ++expected[static_cast<std::size_t>(s)];
    }
    auto count = [&](const RummyCardList& cards) -> bool {
        for (const RummyCard& c : cards) {
            const int s = slot(c);
            if (s < 0) return false;
            ++found[static_cast<std::size_t>(s)];
        }
        return true;
    };
    bool ok = count(round.drawStack.allCards) && count(round.discardStack.allCards);
    for (const auto& hand : round.hands) ok = ok && count(hand.allCards);
    for (const auto& meld : round.meldTable.melds) ok = ok && count(meld.allCards);
    if (!ok) return "a card outside the deck";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] != found[i]) {
            return "card slot " + std::to_string(i) + " held " + std::to_string(found[i]) +
                   " times, expected " + std::to_string(expected[i]);
        }
    }
    return "";
}

// A player that picks, with a seeded generator, any input the round accepts
// now: any deck-search choice; any legal draw or the deck flip; any discard,
// any lay-off or joker swap the table offers, any meld of the hand's best
// arrangement (or three cards of it) on any empty meld stack. Table plays are
// preferred over the discard with one chance, and discards from the deadwood
// with another, so that rounds reach going out as played rounds do.
class RandomLegalPlayer {
public:
    explicit RandomLegalPlayer(int seed, double tablePlayChance = 0.7,
                               double deadwoodDiscardChance = 0.8)
        : rng(seed),
          tablePlayChance_(tablePlayChance),
          deadwoodDiscardChance_(deadwoodDiscardChance) {}

    // An input the round accepts now, or none when it accepts none of the
    // candidates (never in a round that waits).
    std::shared_ptr<RummyModelInput> Choose(const RummyModelRound& round) {
        tableCandidates_ = 0;
        Candidates(round);
        const int seat = round.GetCurrentTurnPlayerIndex();
        const bool play = round.IsWaitingForInputOfType<RummyModelPhasePlay>();
        // Sometimes the greedy going-out plan, when it has one the round takes.
        const RummyModelStackHand* active = round.GetActiveHand();
        if (play && active && active->deadwood() && active->deadwood()->size() <= 3 &&
            rng.NextDouble() < goOutPlanChance) {
            auto plan = round.GetGreedyGoOutInputsIfPossible(seat, rng.Next(0, 2) == 1);
            if (auto next = plan.Dequeue(); next && round.CheckMoveValidity(next.get(), seat)) {
                return next;
            }
        }
        // The table plays in a random order: the first one accepted is a
        // uniform pick among the accepted ones. The moves are only described
        // until one is picked, and tried through one reused input.
        tablePlays_.assign(moves_.begin(),
                           moves_.begin() + static_cast<std::ptrdiff_t>(tableCandidates_));
        KVT::Extensions::Shuffle(tablePlays_, rng.Next());
        const Move* tablePlay = nullptr;
        for (const Move& move : tablePlays_) {
            if (round.CheckMoveValidity(&Probe(round, move), seat)) {
                tablePlay = &move;
                break;
            }
        }
        // A joker stolen this turn is played on rather than discarded, as the
        // bots do (the discard would be taken, and logged).
        const bool holdsStolen = play && !round.GetStolenJokersInCurrentPlayerActiveHand().empty();
        const bool others = moves_.size() > tableCandidates_;
        if (tablePlay && (!others || holdsStolen || rng.NextDouble() < tablePlayChance_)) {
            return Make(round, *tablePlay);
        }
        // The other candidates in a random order; the first accepted one. A
        // discard mostly comes from the deadwood, as players keep their melds.
        rest_.assign(moves_.begin() + static_cast<std::ptrdiff_t>(tableCandidates_), moves_.end());
        KVT::Extensions::Shuffle(rest_, rng.Next());
        const RummyModelStackHand* hand = round.GetActiveHand();
        if (play && hand && hand->deadwood() && rng.NextDouble() < deadwoodDiscardChance_) {
            std::stable_partition(rest_.begin(), rest_.end(), [&](const Move& move) {
                return hand->deadwood()->Contains(move.card);
            });
        }
        for (const Move& move : rest_) {
            if (round.CheckMoveValidity(&Probe(round, move), seat)) return Make(round, move);
        }
        return tablePlay ? Make(round, *tablePlay) : nullptr;
    }

    // An input that is very likely refused now: a card the seat does not
    // hold, an input of another phase, a broken meld, a wrong stack.
    std::shared_ptr<RummyModelInput> Bad(const RummyModelRound& round) {
        const int seat = round.GetCurrentTurnPlayerIndex();
        const int handStack = RummyModelConsts::STACK_TYPE_HAND(seat);
        const int other = (seat + 1) % static_cast<int>(round.hands.size());
        const auto& otherHand = round.hands[static_cast<std::size_t>(other)].allCards;
        const RummyModelStackHand* hand = round.GetActiveHand();
        switch (rng.Next(0, 7)) {
            case 0:  // another seat's card to the discard pile
                if (!otherHand.empty()) return Input({otherHand.front()}, handStack, 5);
                break;
            case 1:  // a draw input while playing, or a stock card deep down
                if (round.drawStack.allCards.size() > 2) {
                    return Input({round.drawStack.allCards.front()}, 4, handStack);
                }
                break;
            case 2:  // three unrelated cards as a meld
                if (hand && hand->allCards.size() >= 3) {
                    return Input(RummyCardList(hand->allCards.begin(), hand->allCards.begin() + 3),
                                 handStack, 6 + rng.Next(0, 20));
                }
                break;
            case 3:  // a card to a hand or the stock
                if (hand && !hand->allCards.empty()) {
                    return Input({hand->allCards.back()}, handStack, rng.Next(0, 5));
                }
                break;
            case 4:  // a deck flip
                return TypeInput(RummyModelConsts::MOVE_FLIP_THE_DECK);
            case 5:  // the same card twice as a meld
                if (hand && !hand->allCards.empty()) {
                    const RummyCard c = hand->allCards.front();
                    return Input({c, c, c}, handStack, 6 + rng.Next(0, 20));
                }
                break;
            default:  // two cards on an occupied meld, or past the table
                if (hand && hand->allCards.size() >= 2) {
                    return Input(RummyCardList(hand->allCards.begin(), hand->allCards.begin() + 2),
                                 handStack, 26);
                }
                break;
        }
        return Input({RummyCard(1, 1, 1)}, handStack, 27);
    }

    KVT::Common::KVTRandom rng;
    // The chance to follow the round's greedy going-out plan in a play.
    double goOutPlanChance = 0.0;

private:
    // An input described without building it: one card, or cards of the
    // active hand's meld (from start, count of them), or none.
    struct Move {
        RummyCard card;
        int meld = -1;
        int start = 0;
        int count = 0;
        bool hasCards = true;
        int from = 0;
        int to = 0;
        int position = 0;
        int type = RummyModelConsts::MOVE_DEFAULT;
    };

    static Move One(const RummyCard& card, int from, int to, int position = 0,
                    int type = RummyModelConsts::MOVE_DEFAULT) {
        Move move;
        move.card = card;
        move.from = from;
        move.to = to;
        move.position = position;
        move.type = type;
        return move;
    }
    static Move OfType(int type) {
        Move move;
        move.hasCards = false;
        move.type = type;
        return move;
    }
    static Move OfMeld(int meld, int start, int count, int from, int to) {
        Move move;
        move.meld = meld;
        move.start = start;
        move.count = count;
        move.from = from;
        move.to = to;
        return move;
    }

    // Every input worth trying now, into moves_; the round's own test picks
    // the accepted. The table plays come first (tableCandidates_ of them).
    void Candidates(const RummyModelRound& round) {
        moves_.clear();
        const int seat = round.GetCurrentTurnPlayerIndex();
        const int handStack = RummyModelConsts::STACK_TYPE_HAND(seat);
        if (round.IsWaitingForInputOfType<RummyModelPhaseDeckSearch>()) {
            moves_.push_back(OfType(RummyModelConsts::MOVE_DECK_SEARCH));
            const auto& stock = round.drawStack.allCards;
            if (!stock.empty()) {
                const int index = rng.Next(0, stock.Count());
                moves_.push_back(One(stock[static_cast<std::size_t>(index)], 4, 4, index,
                                     RummyModelConsts::MOVE_DECK_SEARCH));
            }
            return;
        }
        if (round.IsWaitingForInputOfType<RummyModelPhaseDraw>()) {
            if (auto top = round.drawStack.GetTopCard()) moves_.push_back(One(*top, 4, handStack));
            if (auto next = round.GetNextDrawCard()) moves_.push_back(One(*next, 4, handStack));
            if (auto top = round.discardStack.GetTopCard())
                moves_.push_back(One(*top, 5, handStack));
            moves_.push_back(OfType(RummyModelConsts::MOVE_FLIP_THE_DECK));
            return;
        }
        if (!round.IsWaitingForInputOfType<RummyModelPhasePlay>()) return;
        const RummyModelStackHand* hand = round.GetActiveHand();
        if (hand == nullptr) return;
        const auto& table = round.meldTable;
        empty_.clear();
        for (const auto& meld : table.melds) {
            if (meld.allCards.empty()) empty_.push_back(meld.id);
        }
        if (hand->melds() && !empty_.empty()) {
            for (std::size_t m = 0; m < hand->melds()->size(); ++m) {
                const RummyCardList& meld = (*hand->melds())[m];
                const int target =
                    empty_[static_cast<std::size_t>(rng.Next(0, static_cast<int>(empty_.size())))];
                moves_.push_back(OfMeld(static_cast<int>(m), 0, meld.Count(), handStack, target));
                if (meld.size() > 3) {
                    const int start = rng.Next(0, meld.Count() - 2);
                    moves_.push_back(OfMeld(static_cast<int>(m), start, 3, handStack, target));
                }
            }
        }
        // Lay-offs at both ends and joker swaps of every card that shares the
        // rank or the suit of a meld's first natural card (jokers anywhere);
        // the round judges them.
        for (const auto& meld : table.melds) {
            if (meld.allCards.empty()) continue;
            const int rank = Rummy::Model::RummyUtil::GetCommonRankFromCardList(meld.allCards);
            const int suit = Rummy::Model::RummyUtil::GetCommonSuitFromCardList(meld.allCards);
            for (const RummyCard& card : hand->allCards) {
                if (!card.IsJoker() && card.rank != rank && card.suit != suit) continue;
                moves_.push_back(One(card, handStack, meld.id, 0));
                moves_.push_back(One(card, handStack, meld.id, meld.allCards.Count() + 1));
                if (card.IsJoker()) continue;
                for (int p = 0; p < meld.allCards.Count(); ++p) {
                    if (meld.allCards[static_cast<std::size_t>(p)].IsJoker()) {
                        moves_.push_back(One(card, handStack, meld.id, p + 1));
                    }
                }
            }
        }
        tableCandidates_ = moves_.size();
        // Never the card just taken from the discard pile (refused, and
        // logged).
        const auto taken = round.GetDiscardCardDrawnThisTurn();
        for (const RummyCard& card : hand->allCards) {
            if (hand->allCards.size() > 1 && taken && *taken == card) continue;
            moves_.push_back(One(card, handStack, RummyModelConsts::STACK_TYPE_DISCARD));
        }
    }

    // The reused input, filled with the move.
    const RummyModelInput& Probe(const RummyModelRound& round, const Move& move) {
        RummyModelInput& probe = move.hasCards ? probe_ : probeWithoutCards_;
        if (move.hasCards) {
            RummyCardList& cards = *probe.inputCards;
            cards.clear();
            if (move.meld < 0) {
                cards.push_back(move.card);
            } else {
                const RummyCardList& meld =
                    (*round.GetActiveHand()->melds())[static_cast<std::size_t>(move.meld)];
                cards.insert(cards.end(), meld.begin() + move.start,
                             meld.begin() + move.start + move.count);
            }
        }
        probe.fromStackIdx = move.from;
        probe.toStackIdx = move.to;
        probe.cardPosition = move.position;
        probe.moveType = move.type;
        return probe;
    }
    std::shared_ptr<RummyModelInput> Make(const RummyModelRound& round, const Move& move) {
        return std::make_shared<RummyModelInput>(Probe(round, move));
    }

    double tablePlayChance_;
    double deadwoodDiscardChance_;
    std::size_t tableCandidates_ = 0;
    std::vector<Move> moves_;
    std::vector<Move> tablePlays_;
    std::vector<Move> rest_;
    std::vector<int> empty_;
    RummyModelInput probe_{RummyCardList{}, 0, 0};
    RummyModelInput probeWithoutCards_{std::nullopt, 0, 0};
};

// Plays the round to its end with the player for every seat.
inline void PlayRoundToEnd(RummyModelRound& round, RandomLegalPlayer& player) {
    Advance(round);
    for (int guard = 0; !round.IsRoundOver(); ++guard) {
        if (guard > 5000) throw std::logic_error("the round does not end");
        auto input = player.Choose(round);
        if (!input || !round.HandleInput(input)) throw std::logic_error("no accepted input");
        Advance(round);
    }
}

}  // namespace RummyTest
