/*
 * Lets a test play one client's online Rummy game in memory, with a clock and frames that it moves
 * on itself. ClientFixture joins the room at once, which registers the message callbacks; the
 * helper functions then build incoming messages, and ScriptedRoom::Deliver passes them to those
 * callbacks. The runner works on the RummyRoomState, which turns setup, score and round components
 * into a Rummy model and back. What the client answers collects in the room's sent list, the
 * attachment's calls and queue and the handler's logs. Seat counts have to be set before
 * StartGameAndRound, and a round can start only after its game.
 */
#pragma once
// A Rummy online game for the room, runner and room-state tests: a room state
// over the Rummy turn model, a runner whose bots play random valid moves, a
// handler that records its log lines, a room whose transport the test plays
// by hand, and an app attachment that records what it is asked.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundations/core/KVTTimeVals.h"
#include "foundations/extensions/ListExtensions.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelGameInput.h"
#include "game/model/rummy/RummyModelInput.h"
#include "game/model/rummy/RummyModelPlayerScore.h"
#include "game/model/rummy/RummyModelRoundInput.h"
#include "game/model/rummy/RummyModelRules.h"
#include "game/model/tests/RummyRoundTestHelpers.h"
#include "game/model/turn/TBXModelInputList.h"
#include "online/protocol/TBXIOnlineNetworkAppAttachment.h"
#include "online/protocol/TBXIOnlineNetworkGameCodec.h"
#include "online/protocol/TBXOnlineNetworkCountdown.h"
#include "online/protocol/TBXOnlineNetworkGameRoom.h"
#include "online/protocol/TBXOnlineNetworkGameRoomState.h"
#include "online/protocol/TBXOnlineNetworkGameRunner.h"
#include "online/protocol/TBXOnlineNetworkHandler.h"
#include "online/protocol/TBXOnlineNetworkLobbyRoom.h"

namespace OnlineRoomTest {

using namespace TBX::Online::Network;
using namespace Rummy::Model;

// Totals per seat travel with the scored-round index, so that a rebuilt
// model keeps the scores of the rounds before.
struct RummyScore : TBXOnlineNetworkComponentGameScore {
    // The position in the list is the seat, so a seat without a score still needs an entry.
    std::vector<std::int32_t> totals;
    void Write(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override {
        TBXOnlineNetworkComponentGameScore::Write(body, context);
        body["totals"] = totals;
    }
    void Read(TBXOnlineNetworkFieldReader& reader,
              const TBXOnlineNetworkContext& context) override {
        TBXOnlineNetworkComponentGameScore::Read(reader, context);
        const auto read = reader.IntArray("totals");
        // Replaces the old totals instead of adding to them, so an object that is read twice does
        // not end up with too many seats.
        totals.assign(read.begin(), read.end());
    }
};

struct RummyRoundState : TBXOnlineNetworkComponentRoundState {
    // In the order of play: the position is the move's index in the round, and a replay depends on
    // it.
    std::vector<std::shared_ptr<RummyModelInput>> moves;
    // The list is new and belongs to the caller, but its entries are the same input objects as in
    // moves, so changing one of them changes both.
    std::unique_ptr<TBX::Model::TBXIModelInputList> GetMoveInputs() const override {
        auto list = std::make_unique<TBX::Model::TBXModelInputList<RummyModelInput>>();
        for (const auto& m : moves) list->push_back(m);
        return list;
    }
    void Write(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void Read(TBXOnlineNetworkFieldReader& reader, const TBXOnlineNetworkContext& context) override;
};

// The wire form of Rummy inputs (cards as [rank, suit, deck]) and rules.
struct RummyCodec : TBXIOnlineNetworkGameCodec {
    TBXOnlineJson EncodeInput(const TBX::Model::TBXIModelInput& input) const override {
        // The cast is to a reference, so an input of another game throws std::bad_cast instead of
        // being written with wrong fields.
        const auto& rummy = dynamic_cast<const RummyModelInput&>(input);
        TBXOnlineJson value = TBXOnlineJson::object();
        // The key is left out when the input has no card list, while an empty list is written as
        // []. The decoder relies on this to tell the two apart. A card of rank 5, suit 2 and deck
        // 0 becomes [5, 2, 0].
        if (rummy.inputCards) {
            TBXOnlineJson cards = TBXOnlineJson::array();
            for (const auto& card : *rummy.inputCards)
                cards.push_back({card.rank, card.suit, card.deck});
            value["cards"] = cards;
        }
        value["from"] = rummy.fromStackIdx;
        value["to"] = rummy.toStackIdx;
        value["position"] = rummy.cardPosition;
        value["type"] = rummy.moveType;
        return value;
    }
    // Gives null for a value that is no object, for a malformed card and for a field the reader
    // refuses, so callers have to test the result before using it.
    std::shared_ptr<TBX::Model::TBXIModelInput> DecodeInput(
        const TBXOnlineJson& value) const override {
        if (!value.is_object()) return nullptr;
        TBXOnlineNetworkFieldReader reader(value);
        std::optional<RummyCardList> cards;
        if (const auto* list = reader.Array("cards")) {
            // Creates the list before any card is read, so that [] comes back as an empty list and
            // not as no list.
            cards.emplace();
            for (const auto& c : *list) {
                std::int32_t rank = 0, suit = 0, deck = 0;
                // The size is tested before the elements are accessed. One bad card, such as [5,
                // 2], rejects the whole input, because a move with fewer cards would be a
                // different move.
                if (!c.is_array() || c.size() != 3 ||
                    !TBXOnlineNetworkFieldReader::ToInt(c[0], rank) ||
                    !TBXOnlineNetworkFieldReader::ToInt(c[1], suit) ||
                    !TBXOnlineNetworkFieldReader::ToInt(c[2], deck)) {
                    return nullptr;
                }
                cards->push_back(RummyCard(rank, suit, deck));
            }
        }
        auto input = std::make_shared<RummyModelInput>(cards, reader.Int("from"), reader.Int("to"),
                                                       reader.Int("position"), reader.Int("type"));
        // The reader notes a failed field in ok and goes on, so one test after all the reads
        // covers every field.
        return reader.ok ? input : nullptr;
    }
    // The keys have to match those of DecodeRules below. A rule added to only one of the two
    // methods would not survive the trip to the other client.
    TBXOnlineJson EncodeRules(const TBX::Model::TBXIModelRules& rules) const override {
        const auto& r = dynamic_cast<const RummyModelRules&>(rules);
        return TBXOnlineJson{{"target", r.scoreRequirement},
                             {"cards", r.numberOfStartingCards},
                             {"decks", r.numberOfDecks},
                             {"players", r.numberOfPlayers},
                             {"jokers", r.numberOfJokers},
                             {"restrict", r.doesRestrictFirstTablePlay},
                             {"flip", r.allowFlippingTheDiscardWhenDrawIsEmpty}};
    }
    std::shared_ptr<TBX::Model::TBXIModelRules> DecodeRules(
        const TBXOnlineJson& value) const override {
        if (!value.is_object()) return nullptr;
        TBXOnlineNetworkFieldReader reader(value);
        // Starts from default rules, so a rule without a key here keeps its default value whatever
        // the sender had set.
        auto rules = std::make_shared<RummyModelRules>();
        rules->scoreRequirement = reader.Int("target");
        rules->numberOfStartingCards = reader.Int("cards");
        rules->numberOfDecks = reader.Int("decks");
        rules->numberOfPlayers = reader.Int("players");
        rules->numberOfJokers = reader.Int("jokers");
        rules->doesRestrictFirstTablePlay = reader.Bool("restrict");
        rules->allowFlippingTheDiscardWhenDrawIsEmpty = reader.Bool("flip");
        return reader.ok ? rules : nullptr;
    }
    // The concrete type matters: it is what reads and writes the "moves" list. A plain round state
    // would lose the moves, and a rebuilt model would then start from the deal.
    std::unique_ptr<TBXOnlineNetworkComponentRoundState> MakeRoundState() const override {
        return std::make_unique<RummyRoundState>();
    }
    // CreateGameInputFromMessage looks for a RummyScore. With another score type it would ignore
    // the score, and a rebuilt game would lose its earlier rounds.
    std::unique_ptr<TBXOnlineNetworkComponentGameScore> MakeGameScore() const override {
        return std::make_unique<RummyScore>();
    }
};

inline void RummyRoundState::Write(TBXOnlineJson& body,
                                   const TBXOnlineNetworkContext& context) const {
    TBXOnlineNetworkComponentRoundState::Write(body, context);
    TBXOnlineJson list = TBXOnlineJson::array();
    for (const auto& m : moves) {
        // Without a codec the move is written as its plain text. That form is for reading by
        // people, since Read restores no moves when it has no codec.
        list.push_back(context.codec ? context.codec->EncodeInput(*m)
                                     : TBXOnlineJson(m->ToString()));
    }
    body["moves"] = list;
}

inline void RummyRoundState::Read(TBXOnlineNetworkFieldReader& reader,
                                  const TBXOnlineNetworkContext& context) {
    TBXOnlineNetworkComponentRoundState::Read(reader, context);
    // Cleared before the early return, so an object that is used again never keeps the moves of an
    // earlier round.
    moves.clear();
    const auto* list = reader.Array("moves");
    // An absent list or codec leaves the round without moves. This method does not itself mark
    // that as a failure.
    if (!list || !context.codec) return;
    for (const auto& value : *list) {
        auto input = std::dynamic_pointer_cast<RummyModelInput>(context.codec->DecodeInput(value));
        // Covers both a failed decode and an input of another class, since casting a null pointer
        // gives null again. Reading stops there, but the moves before the bad one stay in the
        // list, so the caller must look at reader.ok before using the round.
        if (!input) {
            reader.ok = false;
            return;
        }
        moves.push_back(std::move(input));
    }
}

inline std::shared_ptr<RummyModelRules> OnlineRules(int seats, int target) {
    auto rules = std::make_shared<RummyModelRules>(RummyModelRules::DefaultOnline());
    rules->numberOfPlayers = seats;
    // The hand size follows from the number of seats, so both are set here together instead of
    // leaving the default for another table size.
    rules->numberOfStartingCards = RummyModelConsts::GetHandSizeForPlayers(seats, 1);
    rules->scoreRequirement = target;
    return rules;
}

// Holds the game's settings and converts between the protocol's components and the Rummy model.
// The conversions have to mirror each other: what the Create methods and
// GetCurrentRoundStateComponent write has to rebuild the same game when it is read back.
class RummyRoomState : public TBXOnlineNetworkGameRoomState {
public:
    // Goes into the rules, the required number of players and the choice of dealer, so it must be
    // above zero and be set before a game input is generated.
    int seats = 2;
    int target = 40;
    // Rises by one with each generated round, giving 11, 12, 13 and so on. Every round gets
    // another deal, yet a test run can be repeated.
    int nextSeed = 11;

    std::shared_ptr<TBXOnlineNetworkComponentGameSetup> CreateGameSetupComponent(
        const TBX::Model::TBXIModelGameInput& gameInput) const override {
        auto setup = std::make_shared<TBXOnlineNetworkComponentGameSetup>();
        setup->rules = gameInput.GetRules();
        return setup;
    }
    std::shared_ptr<TBXOnlineNetworkComponentGameScore> CreateGameScoreComponent(
        const TBX::Model::TBXIModelGameInput* gameInput) const override {
        const auto* rummy = dynamic_cast<const RummyModelGameInput*>(gameInput);
        // A null input ends up here as well as one of another game, because the pointer cast gives
        // null for both.
        if (!rummy) return nullptr;
        auto score = std::make_shared<RummyScore>();
        score->roundScored = rummy->roundScoredIndex;
        // A missing player score is written as 0 and not skipped, since skipping it would move the
        // later totals to the wrong seats.
        for (const auto& s : rummy->playerScores) score->totals.push_back(s ? s->totalScore : 0);
        return score;
    }
    std::shared_ptr<TBX::Model::TBXIModelGameInput> GenerateNewGameInput() override {
        return RummyModelGameInput::CreateWithRules(OnlineRules(seats, target));
    }
    // The message must carry a round state. Only the seed, dealer and round number are taken from
    // it; the moves are not part of the round input.
    std::shared_ptr<TBX::Model::TBXIModelRoundInput> GenerateNextRoundInput(
        const TBXOnlinNetworkMessageStartRoundIn& message) const override {
        auto input = std::make_shared<RummyModelRoundInput>();
        input->seed = message.roundState->seed;
        input->dealerIndex = message.roundState->dealerIndex;
        input->numberOfRounds = message.roundState->roundNumber;
        input->deck = std::make_shared<RummyCardList>(RummyCard::GetFullDeck());
        // The deck order is derived from the seed in the message, so clients can build the same
        // deal without the cards being sent. The shuffle has to start from the same full deck each
        // time.
        KVT::Extensions::Shuffle(*input->deck, input->seed);
        return input;
    }
    std::shared_ptr<TBXOnlineNetworkComponentRoundState> GenerateNewRoundStateComponent() override {
        auto round = std::make_shared<RummyRoundState>();
        round->seed = nextSeed++;
        const auto* game = dynamic_cast<const RummyModelGame*>(serverModel.get());
        // The index counts scored rounds from zero. With the first round scored it is 0 and the
        // next round is number 2; an index of -1 gives 1, the same number as without a model.
        round->roundNumber = game ? game->roundScoredIndex() + 2 : 1;
        // Moves the deal on by one seat per round: with two seats, round 1 is dealt by seat 1 and
        // round 2 by seat 0.
        round->dealerIndex = round->roundNumber % seats;
        return round;
    }

    // Null without a model. The pointer does not own the model, so fetch it again after
    // GenerateAndSetNewModel, which can replace or drop the model.
    RummyModelGame* game() const { return dynamic_cast<RummyModelGame*>(serverModel.get()); }

protected:
    int GetRequiredNumberOfPlayers() const override { return seats; }
    std::shared_ptr<TBX::Model::TBXIModelGameInput> CreateGameInputFromMessage(
        const TBXOnlineNetworkComponentGameSetup& setup,
        const TBXOnlineNetworkComponentGameScore* score) const override {
        const auto* rules = dynamic_cast<const RummyModelRules*>(setup.rules.get());
        // The rules are copied, so that the new game input does not share an object with the setup
        // message it came from.
        auto input = RummyModelGameInput::CreateWithRules(
            rules ? std::make_shared<RummyModelRules>(*rules) : nullptr);
        // Without a score, or with one of another type, the input keeps the scores it was created
        // with.
        if (const auto* rummy = dynamic_cast<const RummyScore*>(score)) {
            input->roundScoredIndex = rummy->roundScored;
            // Stops at the shorter of the two lists. With three totals and two seats the third
            // total is ignored; with one total the second seat keeps its initial score.
            for (std::size_t s = 0; s < rummy->totals.size() && s < input->playerScores.size();
                 ++s) {
                input->playerScores[s]->totalScore = rummy->totals[s];
            }
        }
        return input;
    }
    // The model has to be a RummyModelGame, because game() casts to that type. With another one
    // game() would be null, and each generated round would be number 1.
    std::unique_ptr<TBX::Model::TBXIModelGame> MakeAGameModelInstance() const override {
        return std::make_unique<RummyModelGame>();
    }
    std::shared_ptr<TBX::Model::TBXIModelGameInput> MakeAGameInputInstance() const override {
        return std::make_shared<RummyModelGameInput>();
    }
    std::shared_ptr<TBX::Model::TBXIModelRoundInput> MakeARoundInputInstance() const override {
        return std::make_shared<RummyModelRoundInput>();
    }
    // Reads the round back from the running model and not from the message that started it, so the
    // moves played since then are included. Gives null when there is no model or no round.
    std::shared_ptr<TBXOnlineNetworkComponentRoundState> GetCurrentRoundStateComponent()
        const override {
        const auto* g = game();
        if (!g || !g->GetCurrentRound()) return nullptr;
        auto round = std::make_shared<RummyRoundState>();
        const auto input = g->GetRoundInput();
        round->seed = input->GetSeed();
        round->dealerIndex = input->GetDealerIndex();
        round->roundNumber = input->GetNumberOfRounds();
        const auto& all = g->GetCurrentRound()->GetAllInputs();
        for (int i = 0; i < all.Count(); ++i) {
            // The entries are shared with the model's own history and not copied.
            round->moves.push_back(std::dynamic_pointer_cast<RummyModelInput>(all.GetAtIndex(i)));
        }
        return round;
    }
    std::string GetStringForTurnType(std::type_index awaitedPhase) const override {
        // The text of a type's name depends on the compiler, so tests can check that it is not
        // empty or compare two of them, but should not expect a fixed string.
        return awaitedPhase.name();
    }
};

// Its bots play the legal random player of the model tests, which goes out
// when it can, so that rounds end.
class RandomBotRunner : public TBXOnlineNetworkGameRunner {
public:
    using TBXOnlineNetworkGameRunner::TBXOnlineNetworkGameRunner;
    // Returned as the length of the current timer in place of a value worked out from the model,
    // so a test can choose it freely.
    float expectedSeconds = 30;
    // Any value from 0 up is used as the delay, so 0 is a real choice. A negative value leaves the
    // delay to the base class.
    int fixedBotDelayMs = -1;
    RummyTest::RandomLegalPlayer player{17, 0.8};

protected:
    // The bot definition is ignored, which fits the attachment below: it gives none. Without a
    // model or a round there is no move, and the result is null.
    std::shared_ptr<TBX::Model::TBXIModelInput> PickMoveWithBotDefinition(
        const TBX::Bots::TBXIBotDefinition*) override {
        const auto* round = dynamic_cast<const RummyModelRound*>(
            serverState().serverModel ? serverState().serverModel->GetCurrentRound() : nullptr);
        return round ? player.Choose(*round) : nullptr;
    }
    float GetExpectedCurrentTimerDurationFromModel() override { return expectedSeconds; }
    int CalculateBotDelayMs(float durationMs) override {
        return fixedBotDelayMs >= 0 ? fixedBotDelayMs
                                    : TBXOnlineNetworkGameRunner::CalculateBotDelayMs(durationMs);
    }
};

// Formats log lines before storing them, so tests can search for the finished text with its
// arguments filled in.
class RecordingHandler : public TBXOnlineNetworkHandler {
public:
    std::vector<std::string> logs, warnings, errors;
    // Separate from the seats of RummyRoomState. A test for another table size has to set both, or
    // the handler and the room state disagree on the required players.
    int seats = 2;

    int GetRequiredNumberOfPlayers() const override { return seats; }
    void StartCountdownTimer(float seconds, std::function<void()> callback) override {
        // The handler keeps the countdown handles until it is destroyed itself, also for
        // countdowns that have ended.
        timers_.push_back(StartOnlineCountdown(seconds, std::move(callback)));
    }
    void Log(const std::string& message, std::span<const std::string> args) override {
        logs.push_back(KVT::Common::FormatCompositeLenient(message, args));
    }
    void LogWarning(const std::string& message) override { warnings.push_back(message); }
    void LogError(const std::string& message, std::span<const std::string> args) override {
        errors.push_back(KVT::Common::FormatCompositeLenient(message, args));
    }
    // Finds the text anywhere within a line and in all three lists. A match therefore does not
    // tell the level; look in the single list when that matters.
    bool Logged(const std::string& text) const {
        for (const auto* list : {&logs, &warnings, &errors}) {
            for (const auto& line : *list) {
                if (line.find(text) != std::string::npos) return true;
            }
        }
        return false;
    }

private:
    std::vector<std::shared_ptr<KVT::Timer::KVTCountdownTimer>> timers_;
};

// The screen's sleep as the lobby sets it.
struct RecordingScreenSleep final : Engine::ScreenSleep {
    Engine::ScreenSleepTimeout timeout = Engine::ScreenSleepTimeout::SystemSetting;
    // Counts each call, even one that sets the same value again, so a test can notice repeated
    // settings that the timeout alone would not show.
    int sets = 0;
    void SetSleepTimeout(Engine::ScreenSleepTimeout argTimeout) override {
        timeout = argTimeout;
        ++sets;
    }
    Engine::ScreenSleepTimeout SleepTimeout() const override { return timeout; }
    bool keptAwake() const { return timeout == Engine::ScreenSleepTimeout::NeverSleep; }
};

// Joins without looking for a game and leaves at once, so a test has no lobby service to wait for.
class TestLobby : public TBXOnlineNetworkLobbyRoom {
public:
    using TBXOnlineNetworkLobbyRoom::TBXOnlineNetworkLobbyRoom;
    bool IsLookingForGame() const override { return false; }
    void JoinLobby(const TBXOnlineNetworkLobbyRoomTicket& argTicket) override {
        TBXOnlineNetworkLobbyRoom::JoinLobby(argTicket);
        // Stored after the base call, so the ticket given by the test is the one that remains.
        ticket = argTicket;
    }
    // Takes the place of the base method and reports the leave within the same call, as if the
    // service had confirmed it already.
    void LeaveLobby(bool isUserCancel) override {
        ++leaves;
        OnLobbyLeft(isUserCancel);
    }
    int leaves = 0;
};

// A room whose connection the test plays: it delivers messages as if they
// came off the wire and keeps what the room sent.
class ScriptedRoom : public TBXOnlineNetworkGameRoom {
public:
    bool connected = false;
    // Keyed by message name. Registering a name again replaces its callback, so a message is
    // delivered once even after a second registration.
    std::map<std::string, ProviderCallback> handlers;
    // Keeps the count that the map above cannot show: a name registered twice stands at 2 here.
    std::map<std::string, int> registrations;
    std::vector<std::shared_ptr<TBXOnlineNetworkMessageOut>> sent;
    // Each attempt stays pending until the test calls its completion, which lets a test choose the
    // result and the moment.
    std::vector<std::function<void(bool, bool)>> reconnections;
    int lastRetriesAllowed = -1;

    void JoinRoom(const TBXOnlineNetworkGameRoomTicket& argTicket, int retries) override {
        TBXOnlineNetworkGameRoom::JoinRoom(argTicket, retries);
        lastRetriesAllowed = retries;
        ticket = argTicket;
        // Has to be set before the listeners are registered and the join is reported, so that code
        // running from OnRoomJoined already finds the room connected.
        connected = true;
        RegisterGameRoomListeners();
        OnRoomJoined();
    }
    void LeaveRoom(bool consented) override {
        didSendLeaveToGameRoom = true;
        StopTimers();
        // The flag and the timers above are handled for a closed room too. The consent is stored
        // only when a connection is really left, so a second call cannot overwrite the first
        // answer.
        if (!connected) return;
        ticket.consentedLeaveOfGameRoom = consented;
        connected = false;
    }
    void ProviderRegisterOnMessageToRoom(const std::string& name,
                                         ProviderCallback callback) override {
        handlers[name] = std::move(callback);
        ++registrations[name];
    }
    void ProviderSendMessageToRoom(std::shared_ptr<TBXOnlineNetworkMessageOut> message,
                                   std::function<void(bool)> completion) override {
        // Stored before the completion runs, so a callback that looks at the sent list finds its
        // own message there. Sending succeeds at once, whatever the connection state.
        sent.push_back(std::move(message));
        completion(true);
    }
    bool IsConnectedToGame() const override { return connected; }
    // Nothing is registered for leaving or for errors, since the test reports a closed connection
    // itself through Close.
    void RegisterOnLeave() override {}
    void RegisterOnError() override {}
    std::string ParseCloseCodeEnum(int closeCode) const override {
        // Code 1000 reads as "code1000", so the number can be found again in a log line.
        return "code" + std::to_string(closeCode);
    }
    void ProviderAttemptReconnection(std::function<void(bool, bool)> completion) override {
        reconnections.push_back(std::move(completion));
    }

    void Deliver(std::shared_ptr<TBXOnlineNetworkMessageIn> message, bool hasBody = true) {
        // The name is read before the message is moved, because the called expression is evaluated
        // before its arguments since C++17. A name without a registered callback makes at() throw,
        // which shows a message sent before the join or of an unknown kind.
        handlers.at(message->GetMessageName())(std::move(message), hasBody);
    }
    void Close(int code) {
        // Cleared first, so that the handling of the leave sees a closed room.
        connected = false;
        OnRoomLeft(code);
    }
    using TBXOnlineNetworkGameRoom::consecutiveStateRejections;

    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& m : sent) names.push_back(m->GetMessageName());
        return names;
    }
    // Picks the messages of one type in the order they were sent. The pointers belong to the sent
    // list and become invalid when it is cleared, unless a message is also held elsewhere.
    template <class T>
    std::vector<T*> SentOf() const {
        std::vector<T*> found;
        for (const auto& m : sent) {
            if (auto* t = dynamic_cast<T*>(m.get())) found.push_back(t);
        }
        return found;
    }
    // One code per status request in sending order, repeats included, so a test can compare the
    // whole sequence.
    std::vector<int> StatusCodes() const {
        std::vector<int> codes;
        for (auto* s : SentOf<TBXOnlineNetworkMessageRequestStatusOut>()) codes.push_back(s->code);
        return codes;
    }
    std::vector<int> RejectCodes() const {
        std::vector<int> codes;
        for (auto* r : SentOf<TBXOnlineNetworkMessageRejectOut>()) codes.push_back(r->errorCode);
        return codes;
    }
};

// Answers from fields that the test sets and notes what it is asked. It never finishes a request
// or closes a popup by itself; the test does that.
class RecordingAttachment : public TBXIOnlineNetworkAppAttachment {
public:
    // A request counts as open for as long as it is in here. Nothing in this class takes one out,
    // so a test has to remove it to play its completion.
    std::vector<std::shared_ptr<TBX::Online::TBXOnlineAppRequest>> queue;
    std::vector<std::string> calls;
    // The answer to both ReloadRoundWithNewInput and AnnounceGameOverWithState. The call is
    // recorded even when it is false.
    bool reloadSucceeds = true;
    bool resultsShown = false;
    bool reconnectPopupShown = false;
    // Kept from the last popup, so a test can make the player's choice by calling one of them.
    // They are empty until a popup has been shown.
    std::function<void()> popupForfeit, popupReconnect;
    std::vector<std::string> forfeits;
    std::int32_t roundOverSubtractMs = 0;

    template <class T>
    std::vector<T*> Queued() const {
        std::vector<T*> found;
        for (const auto& r : queue) {
            if (auto* t = dynamic_cast<T*>(r.get())) found.push_back(t);
        }
        return found;
    }
    // Compares whole entries, so calls recorded with a tag need it in full, as in "start:"
    // followed by the tag.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    bool ReloadRoundWithNewInput(std::shared_ptr<TBX::Model::TBXIModelRoundInput>,
                                 std::shared_ptr<TBX::Model::TBXIModelGameInput>,
                                 const TBX::Model::TBXIModelInputList*) override {
        calls.push_back("ReloadRoundWithNewInput");
        return reloadSucceeds;
    }
    bool AnnounceGameOverWithState(std::shared_ptr<TBX::Model::TBXIModelRoundInput>,
                                   std::shared_ptr<TBX::Model::TBXIModelGameInput>,
                                   const TBX::Model::TBXIModelInputList*) override {
        calls.push_back("AnnounceGameOverWithState");
        return reloadSucceeds;
    }
    bool HasGameBeenWon() const override { return false; }
    bool HasOpenRequest(const std::function<bool(const TBX::Online::TBXOnlineAppRequest&)>&
                            predicate) const override {
        return std::any_of(queue.begin(), queue.end(),
                           [&](const auto& r) { return predicate(*r); });
    }
    void SendRequest(std::shared_ptr<TBX::Online::TBXOnlineAppRequest> request) override {
        queue.push_back(std::move(request));
    }
    void RefreshMoveTimer(int, int) override { calls.push_back("RefreshMoveTimer"); }
    void ReportWillSendAutomatedMove(const TBX::Model::TBXIModelInput&, int, float) override {
        calls.push_back("ReportWillSendAutomatedMove");
    }
    void PrepareForNewState() override { calls.push_back("PrepareForNewState"); }
    void ReportDidUpdatePlayers() override { calls.push_back("ReportDidUpdatePlayers"); }
    void ForceReadyForRound() override {}
    std::uint32_t GetAppUserLevel() const override { return 7; }
    std::string GetAppUserAvatar() const override { return "{\"vers\":2}"; }
    std::string GetAppUserAvatarTrophyRewardKey() const override { return "trophy"; }
    std::string GenerateRandomAvatarData(const std::vector<std::string>& avoid, bool) override {
        // The number is the length of the avoid list: three avatars to avoid give "bot-avatar-3".
        // The names differ as long as the list grows between calls.
        return "bot-avatar-" + std::to_string(avoid.size());
    }
    void ReceiveEmoteRequest(const TBXOnlineNetworkMessageEmoteIn&) override {
        calls.push_back("ReceiveEmoteRequest");
    }
    void ReceiveReadyStatus(const std::vector<std::int32_t>&) override {
        calls.push_back("ReceiveReadyStatus");
    }
    const TBX::Bots::TBXIBotDefinition* GetBotDefinitionForOnline(bool) override { return nullptr; }
    void StartNewOnlineGame() override { calls.push_back("StartNewOnlineGame"); }
    void ForfeitOnlineGameAndShowSessionEndedPopup(const std::string& error) override {
        // Kept apart from calls, because here the error text is what a test wants to compare.
        forfeits.push_back(error);
    }
    // The callback is dropped, so a test cannot act through it; only the tag is recorded.
    void StartMatchmakingLoading(const std::string& tag, std::function<void()>, bool) override {
        calls.push_back("start:" + tag);
    }
    void StopMatchmakingLoading(const std::string& tag) override { calls.push_back("stop:" + tag); }
    void ShowMatchmakingTryAgainPopup(bool userCancel, int code, const std::string& text,
                                      std::function<void()>) override {
        // The flag is written as 0 or 1. A cancel by the user with code 5 and the text "x" becomes
        // "tryAgain:1:5:x".
        calls.push_back("tryAgain:" + std::to_string(userCancel) + ":" + std::to_string(code) +
                        ":" + text);
    }
    void StartReconnectingLoading() override { calls.push_back("StartReconnectingLoading"); }
    void StopReconnectingLoading() override { calls.push_back("StopReconnectingLoading"); }
    bool IsShowingReconnectPopup() const override { return reconnectPopupShown; }
    void ShowReconnectPopup(std::function<void()> onForfeit,
                            std::function<void()> onReconnect) override {
        calls.push_back("ShowReconnectPopup");
        // Stays true until DismissReconnectPopup is called. Calling one of the stored callbacks
        // does not change it by itself.
        reconnectPopupShown = true;
        popupForfeit = std::move(onForfeit);
        popupReconnect = std::move(onReconnect);
    }
    void DismissReconnectPopup() override {
        calls.push_back("DismissReconnectPopup");
        reconnectPopupShown = false;
    }
    bool IsShowingAnyResultsScreen() const override { return resultsShown; }
    std::int32_t GetMSToSubtractFromRoundOverTimerDisplay() const override {
        return roundOverSubtractMs;
    }
    void SetLastNextRoundServerTimestamp(std::int64_t) override {}
};

// One client's side of a game: the handler with its lobby, scripted room and
// runner over the Rummy room state, the attachment (or none), the timer
// manager and a settable app clock.
struct ClientFixture {
    // Declared before the handler and so destroyed after it, which keeps the manager alive while
    // the runner and the room still hold timers.
    KVT::Timer::KVTTimerManager timers;
    RecordingScreenSleep screenSleep;
    RecordingHandler handler;
    RecordingAttachment attachment;
    // This pointer and the three below only observe. The handler takes ownership of the objects in
    // Setup, so they must not be deleted here.
    ScriptedRoom* room = nullptr;
    RandomBotRunner* runner = nullptr;
    RummyRoomState* state = nullptr;
    TestLobby* lobby = nullptr;
    // Milliseconds, shared by all fixtures and not set back between tests. With two clients, a
    // frame of one second on each moves the clock on by two seconds, so tests should work with
    // differences from this value.
    inline static std::int64_t now = 1'700'000'000'000;

    // Makes the attachment of a game that needs its handler (a real one).
    using AttachmentMaker = std::function<TBXIOnlineNetworkAppAttachment*(RecordingHandler&)>;

    // The lambda is created before the members exist but called only in the body of the other
    // constructor, when the attachment is ready to be pointed to.
    explicit ClientFixture(bool withAttachment = true)
        : ClientFixture([this, withAttachment](RecordingHandler&) {
              return withAttachment ? &attachment : nullptr;
          }) {}
    explicit ClientFixture(const AttachmentMaker& makeAttachment) {
        // Set before any part is created, so that no timer component reads the real time first.
        TBXOnlineNetworkComponentTimer::SetAppClock([] { return now; });
        auto roomState = std::make_unique<RummyRoomState>();
        state = roomState.get();
        auto gameRunner = std::make_unique<RandomBotRunner>(std::move(roomState));
        runner = gameRunner.get();
        auto gameRoom = std::make_unique<ScriptedRoom>();
        room = gameRoom.get();
        auto gameLobby = std::make_unique<TestLobby>(screenSleep);
        lobby = gameLobby.get();
        // The plain pointers had to be taken before these moves, which leave the local owners
        // empty. The attachment is made before Setup starts, so its maker gets a handler that has
        // no room or runner yet.
        handler.Setup(std::move(gameRunner), std::move(gameLobby), std::move(gameRoom),
                      makeAttachment(handler));
        TBXOnlineNetworkGameRoomTicket ticket;
        ticket.serverEndpoint = "127.0.0.1:1";
        ticket.roomID = "room";
        ticket.entityId = "entity";
        ticket.matchId = "match";
        // The scripted join finishes within this call, so the messages and timers it causes can be
        // cleared right after it.
        room->JoinRoom(ticket, 3);
        // The tests start from a joined room with nothing sent and no watch.
        room->sent.clear();
        room->StopTimers();
    }
    ~ClientFixture() { TBXOnlineNetworkComponentTimer::SetAppClock(nullptr); }

    // Runs the timer manager for a frame of that many seconds (a timer
    // started before joins and is advanced in the same frame).
    void Frame(float seconds) {
        // The clock moves before the timers run, so a callback that asks for the time gets the end
        // of the frame. A frame of 0.25 seconds adds 250 ms.
        now += static_cast<std::int64_t>(seconds * 1000.0f);
        timers.DoUpdate(KVT::Common::KVTTimeVals(seconds, seconds));
    }
};

inline std::shared_ptr<TBXOnlineNetworkComponentTimer> Timer(std::int64_t begin,
                                                             std::int32_t duration,
                                                             std::int32_t buffer = 0) {
    auto timer = std::make_shared<TBXOnlineNetworkComponentTimer>();
    timer->begin = begin;
    // Takes the shared clock at the time of the call. After a later Frame the component is out of
    // date and has to be built again.
    timer->now = ClientFixture::now;
    timer->duration = duration;
    timer->buffer = buffer;
    return timer;
}

inline std::shared_ptr<TBXOnlineNetworkMessagePlayer> Player(int seat, const char* role) {
    auto player = std::make_shared<TBXOnlineNetworkMessagePlayer>();
    player->playerIndex = seat;
    player->state = role;
    // Present but with its default content, so code that reads a player's app data finds an
    // object.
    player->appData = std::make_shared<TBXOnlineNetworkMessagePlayerAppData>();
    return player;
}

// "startGame" for the own seat with the host and bot seats, then
// "startRound" with the seed: the model then waits for the first move.
inline void StartGameAndRound(ClientFixture& client, int ownSeat, int host,
                              const std::vector<int>& bots, int seed = 5) {
    auto start = std::make_shared<TBXOnlineNetworkMessageStartGameIn>();
    start->playerIndex = ownSeat;
    start->serverSetup = std::make_shared<TBXOnlineNetworkComponentServerSetup>();
    // Built from the client's own seats and target, so these have to be set on the state before
    // this function is called.
    start->gameSetup =
        client.state->CreateGameSetupComponent(*client.state->GenerateNewGameInput());
    // Has no totals, so each seat begins with the score of a fresh game.
    start->gameScore = std::make_shared<RummyScore>();
    start->players =
        std::make_shared<std::vector<std::shared_ptr<TBXOnlineNetworkMessagePlayer>>>();
    for (int seat = 0; seat < client.state->seats; ++seat) {
        const bool bot = std::find(bots.begin(), bots.end(), seat) != bots.end();
        // The host is tested first, so a seat that is also in the bot list becomes "host", the
        // same order of roles that the room state keeps.
        start->players->push_back(Player(seat, seat == host ? "host" : bot ? "bot" : "client"));
    }
    // Delivered before the round is, because the round's model needs the setup that comes with
    // this message.
    client.room->Deliver(start);
    auto round = std::make_shared<TBXOnlinNetworkMessageStartRoundIn>();
    auto state = std::make_shared<RummyRoundState>();
    state->seed = seed;
    state->roundNumber = 1;
    // Set by hand and not through GenerateNewRoundStateComponent, which would pick seat 1 for the
    // first round and use up a seed.
    state->dealerIndex = 0;
    round->roundState = state;
    client.room->Deliver(round);
}

inline std::shared_ptr<TBXOnlineNetworkMessageRequestMoveIn> RequestMove(ClientFixture& client,
                                                                         int seat,
                                                                         int duration = 10000,
                                                                         std::int64_t passed = 0) {
    auto request = std::make_shared<TBXOnlineNetworkMessageRequestMoveIn>();
    request->playerIndex = seat;
    // Read from the state at this moment, so the request fits the next move. Build it after the
    // earlier moves were handled; two requests made without a move between them carry the same
    // index.
    request->moveIndex = client.state->GetRoundNextMoveIndex();
    // A passed time of 4000 puts the start 4 seconds before the current clock while the duration
    // stays at 10000, as for a request that arrives late. The request is only built here; the test
    // delivers it.
    request->timer = Timer(ClientFixture::now - passed, duration);
    return request;
}

}  // namespace OnlineRoomTest
