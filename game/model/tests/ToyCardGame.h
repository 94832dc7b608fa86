/*
 * Fills in the hooks of the turn model with just enough state to run whole rounds. A game seats
 * the players and keeps their totals, and its round owns the hands, stock and pile, which the draw
 * and play phases change through their round pointer. The round derives its next step from the
 * last action in its history: a turn change leads to waiting for a draw, a draw to waiting for a
 * play, and a play to the next turn or the scoring. Cards must be dealt before the round is
 * advanced, and inputs are sent while it waits.
 */
#pragma once
// A tiny card game on the turn model, to test the model without Rummy. Each
// seat is dealt a few cards; on a turn the seat draws the top of the stock,
// then plays any card of its hand onto the pile. When a play empties the
// stock the round ends and every seat scores the ranks left in its hand as
// penalty points.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundations/extensions/ListExtensions.h"
#include "game/model/turn/TBXCardModelGame.h"
#include "game/model/turn/TBXCardModelGameInput.h"
#include "game/model/turn/TBXCardModelPhase.h"
#include "game/model/turn/TBXCardModelRound.h"
#include "game/model/turn/TBXCardModelRoundInput.h"
#include "game/model/turn/TBXIModelActionChangeTurn.h"
#include "game/model/turn/TBXIModelActionPlayer.h"
#include "game/model/turn/TBXIModelActionRoundComplete.h"
#include "game/model/turn/TBXIModelActionWaitingForInput.h"
#include "game/model/turn/TBXIModelParticipant.h"
#include "game/model/turn/TBXIModelRoundResult.h"
#include "game/model/turn/TBXIModelRules.h"

namespace Toy {

using namespace TBX::Model;

struct ToyCard {
    int rank = 1;
    int suit = 1;
    int Suit() const { return suit; }
    int Rank() const { return rank; }
    // Compares both rank and suit, so the two cards of one rank in the deck stay distinct.
    bool operator==(const ToyCard&) const = default;
    std::string ToString() const { return std::to_string(rank) + "/" + std::to_string(suit); }
};

struct ToyCardList : std::vector<ToyCard> {
    using std::vector<ToyCard>::vector;
    // Gives nullopt for a negative or too large index. The size is cast to int so that -1 compares
    // as a negative number instead of turning into a huge unsigned one.
    std::optional<ToyCard> GetAtIndex(int index) const {
        if (index < 0 || index >= static_cast<int>(size())) return std::nullopt;
        return (*this)[static_cast<std::size_t>(index)];
    }
};

struct ToyRules : TBXIModelRules {
    int numberOfPlayers = 2;
    int handSize = 2;
    int target = 20;
    bool IsValid() const override { return true; }
    // Copies through the concrete type, so handSize and target survive behind the base pointer.
    std::unique_ptr<TBXIModelRules> Copy() const override {
        return std::make_unique<ToyRules>(*this);
    }
};

struct ToyPlayer : TBXIModelParticipant {
    int total = 0;
};

struct ToyGameInput : TBXCardModelGameInput {};
struct ToyRoundInput : TBXCardModelRoundInput<ToyCardList> {};

struct ToyInput : TBXIModelInput {
    enum class Kind { Draw, Play };
    Kind kind = Kind::Draw;
    ToyCard card;

    // Relies on the default kind being Draw. The card keeps its default value and means nothing
    // for a draw.
    static std::shared_ptr<ToyInput> Draw() { return std::make_shared<ToyInput>(); }
    static std::shared_ptr<ToyInput> Play(ToyCard c) {
        auto input = std::make_shared<ToyInput>();
        input->kind = Kind::Play;
        input->card = c;
        return input;
    }
    std::string GetReadableInputCode() const override {
        return kind == Kind::Draw ? "DRAW" : "PLAY";
    }
    std::string ToString() const override {
        return kind == Kind::Draw ? "DRAW" : "PLAY " + card.ToString();
    }
    // Another input class makes the pointer cast null and compares unequal. The card counts only
    // for plays, so two draws are equal whatever their card fields hold.
    bool EqualsValue(const TBXIModelInput& other) const override {
        const auto* o = dynamic_cast<const ToyInput*>(&other);
        return o && o->kind == kind && (kind == Kind::Draw || o->card == card);
    }
    // The cast is to a reference, so data of another input class throws std::bad_cast here, where
    // EqualsValue would just return false.
    void PopulateWithData(const TBXIModelInput& data) override {
        const auto& o = dynamic_cast<const ToyInput&>(data);
        kind = o.kind;
        card = o.card;
    }
};

// An input of another game, to test class checks.
struct AlienInput : TBXIModelInput {
    std::string GetReadableInputCode() const override { return "ALIEN"; }
    std::string ToString() const override { return "ALIEN"; }
    bool EqualsValue(const TBXIModelInput&) const override { return false; }
    void PopulateWithData(const TBXIModelInput&) override {}
};

// Every toy action describes itself, so histories compare as text.
struct ToyAction : virtual TBXIModelAction {
    virtual std::string Describe() const = 0;
};

// ToyAction takes TBXIModelAction as a virtual base so that joining it with an action interface
// leaves one shared base, and a pointer to the struct converts to TBXIModelAction without
// ambiguity.
struct ToyActionWait : TBXIModelActionWaitingForInput, ToyAction {
    // std::type_index has no default constructor, so void stands in until SetWaitingForType is
    // called.
    std::type_index type = typeid(void);
    int player = -1;
    std::type_index GetWaitingForType() const override { return type; }
    void SetWaitingForType(std::type_index t) override { type = t; }
    int FromPlayer() const override { return player; }
    void SetFromPlayer(int index) override { player = index; }
    // type.name() is text chosen by the compiler. Compare it with text from the same build, not
    // with a stored literal.
    std::string Describe() const override {
        return "wait " + std::to_string(player) + " " + type.name();
    }
};

struct ToyActionChangeTurn : TBXIModelActionChangeTurn, ToyAction {
    int from = -1, to = -1;
    void SetToPlayer(int index) override { to = index; }
    void SetFromPlayer(int index) override { from = index; }
    std::string Describe() const override {
        return "turn " + std::to_string(from) + ">" + std::to_string(to);
    }
};

struct ToyActionRoundComplete : TBXIModelActionRoundComplete, ToyAction {
    std::shared_ptr<TBXIModelRoundResult> result;
    std::shared_ptr<TBXIModelRoundResult> GetResult() const override { return result; }
    void SetResult(std::shared_ptr<TBXIModelRoundResult> r) override { result = std::move(r); }
    // Leaves out the result, so histories that differ only in their penalties compare as equal
    // text.
    std::string Describe() const override { return "complete"; }
};

// The abstract base of the seats' own actions.
struct ToyPlayerAction : ToyAction, TBXIModelActionPlayer {
    int player = 0;
    ToyCard card;
    int GetPlayerOfAction() const override { return player; }
};
struct ToyActionDraw : ToyPlayerAction {
    std::string Describe() const override {
        return "draw " + std::to_string(player) + " " + card.ToString();
    }
};
struct ToyActionPlay : ToyPlayerAction {
    std::string Describe() const override {
        return "play " + std::to_string(player) + " " + card.ToString();
    }
};

// The result and the phases name these classes before they are defined. Bodies that look inside a
// ToyRound therefore stand below the class as inline functions.
class ToyRound;
class ToyGame;

struct ToyResult : TBXIModelRoundResult {
    // One entry per hand, in seat order; ApplyRoundResult relies on that order.
    std::vector<int> penalties;
    void Calculate(TBXIModelGame& game) override;
};

struct ToyPhase : TBXCardModelPhase<ToyRound, ToyInput> {};

struct ToyDrawPhase : ToyPhase {
    bool EvaluateIsInvalidInput(const ToyInput& input) const override;
    std::shared_ptr<TBXIModelAction> EvaluateHandleInput(const ToyInput& input) override;
    std::shared_ptr<TBXIModelInput> PickARandomValidMove() override { return ToyInput::Draw(); }
    void UpdatePlayableCards() override;
};

struct ToyPlayPhase : ToyPhase {
    bool EvaluateIsInvalidInput(const ToyInput& input) const override;
    std::shared_ptr<TBXIModelAction> EvaluateHandleInput(const ToyInput& input) override;
    std::shared_ptr<TBXIModelInput> PickARandomValidMove() override;
    void UpdatePlayableCards() override;
};

// A phase that the toy round never adds.
struct ToyMissingPhase : ToyPhase {
    bool EvaluateIsInvalidInput(const ToyInput&) const override { return true; }
    std::shared_ptr<TBXIModelAction> EvaluateHandleInput(const ToyInput&) override {
        return nullptr;
    }
    std::shared_ptr<TBXIModelInput> PickARandomValidMove() override { return nullptr; }
    void UpdatePlayableCards() override {}
};

using ToyRoundBase = TBXCardModelRound<ToyRound, ToyGameInput, ToyRoundInput, ToyRules, ToyPlayer,
                                       ToyPhase, ToyInput, ToyResult, ToyCardList>;

class ToyRound : public ToyRoundBase {
public:
    // Makes DetermineNextAction misbehave on purpose: NoNextAction returns null at once, and
    // RepeatAction hands back the last action instead of moving on.
    enum class Fault { None, NoNextAction, RepeatAction };

    void DealCards(const ToyCardList& deck) override {
        // Shuffles a copy, so the deck passed in keeps its order and the same seed deals the same
        // cards again.
        ToyCardList cards = deck;
        KVT::Extensions::Shuffle(cards, seed());
        const int seats = game->GetParticipants().Count();
        hands.assign(static_cast<std::size_t>(seats), ToyCardList{});
        const int handSize = GetRules() ? GetRules()->handSize : 0;
        std::size_t next = 0;
        // Deals one card to each seat in turn. With two seats and a hand size of 2, seat 0 gets
        // shuffled cards 0 and 2, seat 1 gets 1 and 3, and the other 12 of the 16 go to the stock.
        for (int c = 0; c < handSize; ++c) {
            for (auto& hand : hands) {
                // When the cards run out the remaining hands stay short. This also keeps next
                // within the deck, which the stock range below needs.
                if (next < cards.size()) hand.push_back(cards[next++]);
            }
        }
        stock.assign(cards.begin() + static_cast<std::ptrdiff_t>(next), cards.end());
        // The turn rests on the dealer for now. With an empty history the first step is
        // IncrementPlayerTurn, which moves it on from there.
        currentTurnPlayerIndex = game->GetRoundInput()->GetDealerIndex();
        SwitchPhase(0);
    }

    ToyCardList GetAllPlayableCards() const override { return playable; }

    std::shared_ptr<TBXIModelAction> DetermineNextAction() override {
        // Comes before the history is read, so this fault applies in every state, even while the
        // round waits.
        if (fault == Fault::NoNextAction) return nullptr;
        auto last = GetLastAction();
        if (!last) return IncrementPlayerTurn();
        // Returns the same action without adding one, so calling again while waiting or after the
        // end leaves the history alone. It stands before the RepeatAction check, which therefore
        // matters only after a turn change, a draw or a play.
        if (last->AsWaitingForInput() || last->AsRoundComplete()) return last;
        if (fault == Fault::RepeatAction) return last;
        if (dynamic_cast<TBXIModelActionChangeTurn*>(last.get()))
            return WaitForInput<ToyDrawPhase>();
        if (dynamic_cast<ToyActionDraw*>(last.get())) return WaitForInput<ToyPlayPhase>();
        // Reached only after a play, as the other actions have returned above. Drawing the last
        // card thus does not end the round; that seat still plays. A stock of 12 gives exactly 12
        // turns.
        if (stock.empty()) return ScoreRound();
        return IncrementPlayerTurn();
    }

    // The three overloads take no real data; the empty type_identity argument is a tag that lets
    // overload resolution choose the action to make.
    std::shared_ptr<TBXIModelActionWaitingForInput> MakeCustomAction(
        std::type_identity<TBXIModelActionWaitingForInput>) override {
        return std::make_shared<ToyActionWait>();
    }
    std::shared_ptr<TBXIModelActionChangeTurn> MakeCustomAction(
        std::type_identity<TBXIModelActionChangeTurn>) override {
        return std::make_shared<ToyActionChangeTurn>();
    }
    std::shared_ptr<TBXIModelActionRoundComplete> MakeCustomAction(
        std::type_identity<TBXIModelActionRoundComplete>) override {
        return std::make_shared<ToyActionRoundComplete>();
    }

    // Unchecked: it needs dealt hands and a current seat within them.
    ToyCardList& ActiveHand() { return hands[static_cast<std::size_t>(currentTurnPlayerIndex)]; }

    // One line per action. The reference cast throws std::bad_cast if an action that is not a
    // ToyAction got into the history.
    std::string HistoryText() const {
        std::string text;
        for (const auto& a : actionHistory)
            text += dynamic_cast<const ToyAction&>(*a).Describe() + "\n";
        return text;
    }

    // Opened up for the tests.
    using ToyRoundBase::actionCountsByType;
    using ToyRoundBase::actionCountsByTypeByPlayer;
    using ToyRoundBase::actionHistory;
    using ToyRoundBase::AddAction;
    using ToyRoundBase::currentPhaseIndex;
    using ToyRoundBase::currentTurnPlayerIndex;
    using ToyRoundBase::GetAllActionsOfTypeSinceStartOfTurn;
    using ToyRoundBase::GetNumberOfOccurrencesOfPlayerAction;
    using ToyRoundBase::GetPhase;
    using ToyRoundBase::IncrementPlayerTurn;
    using ToyRoundBase::inputHistory;
    using ToyRoundBase::phases;
    using ToyRoundBase::SetPlayerTurn;
    using ToyRoundBase::WaitForInput;

    std::vector<ToyCardList> hands;
    // The back of the vector is the top of the stock, so drawing is a cheap pop_back.
    ToyCardList stock;
    ToyCardList pile;
    ToyCardList playable;
    Fault fault = Fault::None;
    // Counts calls of ResetPlayableCards, so that a test can see how often the playable cards were
    // cleared.
    int resets = 0;

protected:
    void PopulatePhases() override {
        // The order matters: DealCards starts with SwitchPhase(0), which must be the draw phase.
        phases.push_back(std::make_unique<ToyDrawPhase>());
        phases.push_back(std::make_unique<ToyPlayPhase>());
    }
    void ResetPlayableCards() override {
        ++resets;
        // The phases only append to playable, so without this clearing the cards of earlier phases
        // would pile up.
        playable.clear();
    }
};

inline bool ToyDrawPhase::EvaluateIsInvalidInput(const ToyInput& input) const {
    // True for a draw while the stock has a card, false for a play or an empty stock.
    return input.kind == ToyInput::Kind::Draw && !round->stock.empty();
}
inline std::shared_ptr<TBXIModelAction> ToyDrawPhase::EvaluateHandleInput(const ToyInput&) {
    auto action = ToyRound::MakeAction<ToyActionDraw>();
    action->player = round->currentTurnPlayerIndex;
    // Takes the card before pop_back destroys it. There is no check here, so the stock must not be
    // empty.
    action->card = round->stock.back();
    round->stock.pop_back();
    round->ActiveHand().push_back(action->card);
    return action;
}
inline void ToyDrawPhase::UpdatePlayableCards() {
    if (!round->stock.empty()) round->playable.push_back(round->stock.back());
}

inline bool ToyPlayPhase::EvaluateIsInvalidInput(const ToyInput& input) const {
    if (input.kind != ToyInput::Kind::Play) return false;
    const auto& hand = round->hands[static_cast<std::size_t>(round->currentTurnPlayerIndex)];
    // True when the seat on turn holds the card, matched by rank and suit; a draw has already
    // returned false.
    return std::find(hand.begin(), hand.end(), input.card) != hand.end();
}
inline std::shared_ptr<TBXIModelAction> ToyPlayPhase::EvaluateHandleInput(const ToyInput& input) {
    auto& hand = round->ActiveHand();
    // The card must be in the hand, since erasing end() is undefined. If the hand held equal
    // cards, only the first would go.
    hand.erase(std::find(hand.begin(), hand.end(), input.card));
    round->pile.push_back(input.card);
    auto action = ToyRound::MakeAction<ToyActionPlay>();
    action->player = round->currentTurnPlayerIndex;
    action->card = input.card;
    return action;
}
inline std::shared_ptr<TBXIModelInput> ToyPlayPhase::PickARandomValidMove() {
    // Takes the first card of the hand, so the choice is repeatable and uses no random numbers.
    // The hand must not be empty, which holds after a draw.
    return ToyInput::Play(round->ActiveHand().front());
}
inline void ToyPlayPhase::UpdatePlayableCards() {
    for (const ToyCard& c : round->ActiveHand()) round->playable.push_back(c);
}

using ToyGameBase = TBXCardModelGame<ToyGameInput, ToyRoundInput, ToyRules, ToyPlayer, ToyRound,
                                     ToyPhase, ToyInput, ToyResult, ToyCardList>;

class ToyGame : public ToyGameBase {
public:
    // Seats one player per seat of the rules, after the base has loaded.
    void LoadGame(std::shared_ptr<TBXIModelGameInput> gameInput) override {
        // The base must load first, because the rules that give the seat count are read from it.
        // Without rules the game gets no seats.
        ToyGameBase::LoadGame(std::move(gameInput));
        TBXModelParticipantList<ToyPlayer> seats;
        for (int i = 0; i < (rules() ? rules()->numberOfPlayers : 0); ++i) {
            seats.push_back(std::make_unique<ToyPlayer>());
        }
        SetPlayers(std::move(seats));
    }
    void ApplyRoundResult(TBXIModelRoundResult& iResult) override {
        auto& result = dynamic_cast<ToyResult&>(iResult);
        ++appliedResults;
        // Stops at the shorter of the two lists, so a result with more or fewer entries than seats
        // stays in bounds. Totals add up over the rounds.
        for (std::size_t i = 0; i < result.penalties.size() && i < players().size(); ++i) {
            players()[i]->total += result.penalties[i];
        }
    }
    bool HasGameBeenWon() const override {
        for (const auto& p : players()) {
            // Reaching the target is enough: with the default of 20, a total of 20 ends the game
            // and 19 does not. Without rules no total can.
            if (rules() && p->total >= rules()->target) return true;
        }
        return false;
    }
    // The two indices are separate because a player may sit at different seats in the two games.
    bool AreCurrentScoresForPlayerEqual(int playerIndex, int otherGamePlayerIndex,
                                        const TBXIModelGame& otherGame) const override {
        const auto& other = dynamic_cast<const ToyPlayer&>(
            otherGame.GetParticipants().GetAtIndex(otherGamePlayerIndex));
        return players().GetAtIndex(playerIndex).total == other.total;
    }

    int appliedResults = 0;
};

inline void ToyResult::Calculate(TBXIModelGame& game) {
    const auto& round = dynamic_cast<const ToyRound&>(*game.GetCurrentRound());
    // Lets the result be calculated again without a second set of entries. An empty hand scores 0,
    // and one with ranks 3 and 8 scores 11.
    penalties.clear();
    for (const auto& hand : round.hands) {
        int sum = 0;
        for (const ToyCard& c : hand) sum += c.rank;
        penalties.push_back(sum);
    }
}

// Sixteen cards: ranks 1 to 8 in two suits.
inline std::shared_ptr<ToyCardList> MakeToyDeck() {
    auto deck = std::make_shared<ToyCardList>();
    for (int s = 1; s <= 2; ++s) {
        // The braces fill rank first, then suit. The fixed order of the deck is part of what makes
        // a seed repeatable.
        for (int r = 1; r <= 8; ++r) deck->push_back({r, s});
    }
    return deck;
}

// The target is left at its default, so a test that needs another one must change the rules.
inline std::shared_ptr<ToyGameInput> MakeGameInput(int players = 2, int handSize = 2) {
    auto input = std::make_shared<ToyGameInput>();
    auto rules = std::make_shared<ToyRules>();
    rules->numberOfPlayers = players;
    rules->handSize = handSize;
    input->rules = rules;
    return input;
}

inline std::shared_ptr<ToyRoundInput> MakeRoundInput(int seed, int dealer, int ordinal) {
    auto input = std::make_shared<ToyRoundInput>();
    input->seed = seed;
    input->dealerIndex = dealer;
    input->numberOfRounds = ordinal;
    // Builds a fresh deck per input, so no two rounds share one.
    input->deck = MakeToyDeck();
    return input;
}

// Advances the round until it waits for input or is over.
inline std::shared_ptr<TBXIModelAction> Advance(ToyRound& round) {
    std::shared_ptr<TBXIModelAction> action;
    do {
        // Runs at least once; if the round already waits, it just returns that waiting action.
        // Fault must be None when the round still has to move, because both faults return without
        // adding an action and the loop would not end.
        action = round.DetermineNextAction();
    } while (!round.IsWaitingForInput() && !round.IsRoundOver());
    return action;
}

// Plays the round to its end: draw, then the highest card of the hand.
inline void PlayToEnd(ToyRound& round) {
    Advance(round);
    while (!round.IsRoundOver()) {
        std::shared_ptr<ToyInput> input;
        if (round.IsWaitingForInputOfType<ToyDrawPhase>()) {
            input = ToyInput::Draw();
        } else {
            const auto& hand = round.ActiveHand();
            // On equal ranks the first card wins. Dereferencing is valid because the seat has just
            // drawn, so its hand holds at least one card.
            ToyCard best = *std::max_element(hand.begin(), hand.end(),
                                             [](auto& a, auto& b) { return a.rank < b.rank; });
            input = ToyInput::Play(best);
        }
        // Throws instead of carrying on, since a refused input would leave the round waiting and
        // this loop would repeat it forever.
        if (!round.HandleInput(input)) throw std::logic_error("toy input refused");
        Advance(round);
    }
}

}  // namespace Toy
