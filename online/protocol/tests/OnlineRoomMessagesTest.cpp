// The room messages through their wire form: what decodes into which class,
// the validity and state tests, move equality, the timers and the log text.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <msgpack.hpp>

#include "online/protocol/TBXOnlineNetworkWire.h"
#include "online/protocol/tests/OneBucketKeys.h"
#include "online/protocol/tests/OnlineProtocolTestGame.h"

namespace OnlineProtocolTest {
namespace {

const TestCodec kCodec;
// The context points at the codec and does not own it, so the codec has to live at least as long.
const TBXOnlineNetworkContext kContext{&kCodec};

// Takes a body through its encoded bytes and back, so the tests see what a receiver would. A
// failed decode is reported but does not stop the test, and callers must expect the result to be
// null.
std::unique_ptr<TBXOnlineNetworkMessageIn> Receive(const std::string& name,
                                                   const TBXOnlineJson& body) {
    auto decoded = DecodeIncomingMessage(name, EncodeBody(body), kContext);
    EXPECT_EQ(decoded.status, TBXOnlineNetworkDecodedMessage::Status::Decoded) << name;
    return std::move(decoded.message);
}

// Sends an outgoing message and reads it as the incoming class T. The message's own name picks the
// class that is decoded, so a wrong name or a wrong class shows up as a failed cast and a null
// result.
template <class T>
std::unique_ptr<T> ReceiveAs(const TBXOnlineNetworkMessage& sent) {
    auto in = Receive(sent.GetMessageName(), sent.ToBody(kContext));
    auto* typed = dynamic_cast<T*>(in.get());
    EXPECT_NE(typed, nullptr) << sent.GetMessageName();
    if (!typed) return nullptr;
    // Ownership is given up only after the cast has succeeded; on the early return above, the base
    // pointer still frees the message.
    in.release();
    return std::unique_ptr<T>(typed);
}

// A room state whose answers the tests set.
struct FakeRoomState : TBXIOnlineNetworkRoomStateView {
    // The defaults describe a round in progress that waits for seat 1 to make move 4. Tests start
    // from there and flip single flags.
    bool model = true, activeGame = true, betweenRounds = false, round = true, players = true,
         waiting = true;
    int waitingSeat = 1, nextMove = 4;
    bool HasServerModel() const override { return model; }
    bool HasActiveGame() const override { return activeGame; }
    bool IsBetweenRounds() const override { return betweenRounds; }
    bool HasCurrentRound() const override { return round; }
    bool HasPlayerMap() const override { return players; }
    bool IsModelWaitingForInput() const override { return waiting; }
    bool IsRoundWaitingForInputFrom(int seat) const override { return seat == waitingSeat; }
    int GetRoundNextMoveIndex() const override { return nextMove; }
};

std::shared_ptr<TBXOnlineNetworkComponentMove> Move(int seat, int index, int input) {
    auto move = std::make_shared<TBXOnlineNetworkComponentMove>();
    move->playerIndex = seat;
    move->moveIndex = index;
    // The turn passes between two seats: seat 0 hands over to 1, and seat 1 back to (1 + 1) % 2 =
    // 0.
    move->nextTurnIndex = (seat + 1) % 2;
    move->nextTurnType = "draw";
    move->sourceType = TBXOnlineNetworkMessage::MOVE_SOURCE_MANUAL;
    move->moveInput = std::make_shared<TestInput>(input);
    return move;
}

// A complete and valid game start, the base that the validity cases each spoil in one place.
TBXOnlineJson StartGameBody() {
    TBXOnlineJson appData = {{"level", 3}, {"avatar", "a"}, {"avatarTrophyRewardKey", ""}};
    // The brace depth matters: a braced list of text and value pairs turns into an object, and the
    // extra pair around the player makes "players" an array holding that one object.
    return {{"matchId", "m"},
            {"entityId", "e"},
            {"playerIndex", 1},
            {"serverSetup", TBXOnlineJson::object()},
            {"gameSetup", {{"rules", {{"valid", true}}}}},
            {"gameScore", {{"roundScored", 0}}},
            {"players", {{{"playerIndex", 0}, {"state", "host"}, {"appData", appData}}}}};
}

TEST(OnlineRoomMessages, MovesAndScoresTravelThroughTheWireWithTheGamesOwnComponents) {
    TBXOnlineNetworkMessageVerifiedMoveOut verified;
    verified.matchId = "match-7";
    verified.move = Move(1, 4, 42);
    auto in = ReceiveAs<TBXOnlineNetworkMessageVerifiedMoveIn>(verified);
    ASSERT_TRUE(in && in->move);
    EXPECT_EQ(in->matchId, "match-7");
    EXPECT_TRUE(in->IsMessageValid());
    EXPECT_TRUE(in->move->EqualsValue(verified.move.get()));
    // Checked separately because EqualsValue ignores the source, so a lost sourceType would pass
    // the line above.
    EXPECT_EQ(in->move->sourceType, "manual");

    TBXOnlineNetworkMessageGameOverOut over;
    auto score = std::make_shared<TestScore>();
    score->roundScored = 3;
    score->total = 250;
    over.gameScore = score;
    auto overIn = ReceiveAs<TBXOnlineNetworkMessageGameOverIn>(over);
    ASSERT_TRUE(overIn);
    // The message holds a pointer to the base score. The cast succeeds because the codec in the
    // context made the object, and without that the game's total would have nowhere to go.
    auto* read = dynamic_cast<TestScore*>(overIn->gameScore.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->roundScored, 3);
    EXPECT_EQ(read->total, 250);

    // A round state with an open request and a pending move.
    TBXOnlineNetworkMessageSendStateIn state;
    auto round = std::make_shared<TestRoundState>();
    round->seed = -5;
    round->dealerIndex = 1;
    // Far beyond 32 bits, so a reader that narrows the time would be caught.
    round->begin = 1'700'000'000'123;
    round->moves = {4, 8, 15};
    round->openMove = std::make_shared<TBXOnlineNetworkMessageRequestMoveIn>();
    round->openMove->playerIndex = 1;
    round->openMove->moveIndex = 3;
    round->openMove->timer = std::make_shared<TBXOnlineNetworkComponentTimer>();
    round->pendingMove = Move(1, 3, 16);
    state.roundState = round;
    // The same class is written and read here, so its ToBody and its reader are tested against
    // each other. The round stays alive in the local pointer for the comparisons below.
    auto stateIn = ReceiveAs<TBXOnlineNetworkMessageSendStateIn>(state);
    ASSERT_TRUE(stateIn && stateIn->roundState);
    auto* roundIn = dynamic_cast<TestRoundState*>(stateIn->roundState.get());
    ASSERT_NE(roundIn, nullptr);
    EXPECT_EQ(roundIn->seed, -5);
    EXPECT_EQ(roundIn->begin, 1'700'000'000'123);
    EXPECT_EQ(roundIn->GetMoveInputs()->Count(), 3);
    ASSERT_TRUE(roundIn->openMove && roundIn->pendingMove);
    EXPECT_EQ(roundIn->openMove->moveIndex, 3);
    EXPECT_TRUE(roundIn->pendingMove->EqualsValue(round->pendingMove.get()));
}

// Two rows guard against silent conversion. The seat 4294967297 is 2^32 + 1 and would turn into
// the valid seat 1 if cut to 32 bits. The byte 200 would become -56 if read as signed and then
// fail as a negative seat, so it must stay valid.
TEST(OnlineRoomMessages, ValidityFollowsTheRequiredFieldsAndTheirTypes) {
    struct Case {
        const char* what;
        std::function<void(TBXOnlineJson&)> edit;
        bool valid;
    } cases[] = {
        {"complete", [](TBXOnlineJson&) {}, true},
        {"no players at all", [](TBXOnlineJson& b) { b["players"] = TBXOnlineJson::array(); },
         true},
        {"an absent player entry", [](TBXOnlineJson& b) { b["players"].push_back(nullptr); },
         false},
        {"a player of seat -1", [](TBXOnlineJson& b) { b["players"][0]["playerIndex"] = -1; },
         false},
        {"a player without app data", [](TBXOnlineJson& b) { b["players"][0].erase("appData"); },
         false},
        {"no players field", [](TBXOnlineJson& b) { b.erase("players"); }, false},
        {"no seat", [](TBXOnlineJson& b) { b.erase("playerIndex"); }, false},
        {"a negative seat", [](TBXOnlineJson& b) { b["playerIndex"] = -2; }, false},
        {"invalid rules", [](TBXOnlineJson& b) { b["gameSetup"]["rules"]["valid"] = false; },
         false},
        {"no server setup", [](TBXOnlineJson& b) { b.erase("serverSetup"); }, false},
        {"a seat beyond 32 bits", [](TBXOnlineJson& b) { b["playerIndex"] = 4'294'967'297LL; },
         false},
        {"a seat as text", [](TBXOnlineJson& b) { b["playerIndex"] = "1"; }, false},
        {"a level as a fraction",
         [](TBXOnlineJson& b) { b["players"][0]["appData"]["level"] = 2.5; }, false},
        {"a seat in an unsigned byte",
         [](TBXOnlineJson& b) { b["playerIndex"] = static_cast<std::uint8_t>(200); }, true},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that edits do not pile up.
        TBXOnlineJson body = StartGameBody();
        c.edit(body);
        // Spoiled fields still decode: Receive expects the status Decoded for all of these bodies,
        // and the fault shows only in IsMessageValid. Callers therefore need both checks.
        auto in = Receive("startGame", body);
        ASSERT_TRUE(in) << c.what;
        EXPECT_EQ(in->IsMessageValid(), c.valid) << c.what;
    }
}

TEST(OnlineRoomMessages, EachMessageFitsOnlyItsMomentOfTheGame) {
    FakeRoomState state;
    auto requestMove = [&](int seat, int index) {
        return Receive(
            "requestMove",
            {{"playerIndex", seat}, {"moveIndex", index}, {"timer", {{"duration", 1000}}}});
    };
    EXPECT_TRUE(requestMove(1, 4)->IsStateAllowed(state));
    EXPECT_FALSE(requestMove(0, 4)->IsStateAllowed(state)) << "another seat";
    EXPECT_FALSE(requestMove(1, 5)->IsStateAllowed(state)) << "another move";
    // Validity looks at the fields alone. The same seat and move that do not fit the state still
    // make a valid message.
    EXPECT_TRUE(requestMove(0, 5)->IsMessageValid()) << "complete fields stay valid";

    TBXOnlineNetworkMessageSendMoveOut sent;
    sent.move = Move(1, 4, 9);
    auto moveIn = ReceiveAs<TBXOnlineNetworkMessageSendMoveIn>(sent);
    EXPECT_TRUE(moveIn->IsStateAllowed(state));
    // The message stays the same and only the state changes, so the answer has to come from the
    // state passed in at the moment of asking.
    state.waiting = false;
    EXPECT_FALSE(moveIn->IsStateAllowed(state));

    FakeRoomState between;
    between.betweenRounds = true;
    between.round = false;
    FakeRoomState none;
    // The other flags keep their defaults, so the answers for this state hang on the missing model
    // even though it still claims a round.
    none.model = false;
    struct Case {
        const char* name;
        // The expected answers without a server model, between two rounds and during a round, in
        // that order.
        bool noModel, betweenRounds, inRound;
    } cases[] = {
        {"prepareGame", true, false, false}, {"prepareRound", false, true, false},
        {"readyStatus", false, true, false}, {"requestNextTurn", false, false, true},
        {"ping", true, true, true},          {"terminate", true, true, true},
    };
    FakeRoomState inRound;
    for (const auto& c : cases) {
        // One body serves all the names, since this loop asks about the state and not about the
        // validity of the fields.
        auto in = Receive(c.name, {{"numberOfBots", 0}});
        ASSERT_TRUE(in) << c.name;
        EXPECT_EQ(in->IsStateAllowed(none), c.noModel) << c.name;
        EXPECT_EQ(in->IsStateAllowed(between), c.betweenRounds) << c.name;
        EXPECT_EQ(in->IsStateAllowed(inRound), c.inRound) << c.name;
    }
}

TEST(OnlineRoomMessages, MovesAreEqualByTheirNumbersAndInputsNotTheirSource) {
    auto a = Move(0, 2, 7), b = Move(0, 2, 7);
    b->sourceType = TBXOnlineNetworkMessage::MOVE_SOURCE_AUTO;
    EXPECT_TRUE(a->EqualsValue(b.get()));
    b->moveInput = std::make_shared<TestInput>(8);
    EXPECT_FALSE(a->EqualsValue(b.get()));
    // Both inputs are removed, so the comparison has to cope with null inputs and treat two of
    // them as equal.
    a->moveInput.reset();
    b->moveInput.reset();
    EXPECT_TRUE(a->EqualsValue(b.get())) << "two moves without inputs";
    EXPECT_FALSE(a->EqualsValue(nullptr));
    b->moveIndex = 3;
    EXPECT_FALSE(a->EqualsValue(b.get()));

    TBXOnlineNetworkComponentMove copy;
    auto source = Move(1, 5, 11);
    // The numbers are copied but the input is shared, so a later change to that input object would
    // show in both moves.
    copy.PopulateWithMove(*source);
    EXPECT_TRUE(copy.EqualsValue(source.get()));
    EXPECT_EQ(copy.moveInput, source->moveInput) << "the same input object";
}

struct OnlineRoomTimers : ::testing::Test {
    std::int64_t now = 1'000'000;
    void SetUp() override {
        // The clock is static and shared by all timers, and the lambda holds a pointer to this
        // fixture. Resetting it in TearDown keeps later timers from calling into a fixture that is
        // gone.
        TBXOnlineNetworkComponentTimer::SetAppClock([this] { return now; });
    }
    void TearDown() override { TBXOnlineNetworkComponentTimer::SetAppClock(nullptr); }
};

TEST_F(OnlineRoomTimers, TimersCountFromTheirFirstLocalReading) {
    TBXOnlineNetworkComponentTimer timer;
    timer.begin = 50'000;
    timer.now = 50'400;
    timer.latency = 100;
    timer.duration = 2000;
    timer.buffer = 500;
    // This first call fixes the local moment from which the timer counts on. The 2500 is the
    // duration of 2000 plus the buffer of 500, while the visual duration leaves the buffer out.
    TBXOnlineNetworkTimer first = timer.GetTimer(true);
    EXPECT_FLOAT_EQ(first.timeLeft, 2000.0f);  // 50000 + 2500 - (50400 + 100)
    EXPECT_EQ(first.timeDuration, 2500);
    EXPECT_EQ(first.visualDuration, 2000);
    now += 600;
    EXPECT_FLOAT_EQ(timer.GetTimer(true).timeLeft, 1400.0f) << "the first reading's moment";
    // Without the grace time the buffer of 500 is missing: 1400 - 500 = 900.
    EXPECT_FLOAT_EQ(timer.GetTimer(false).timeLeft, 900.0f);
    now += 10'000;
    const TBXOnlineNetworkTimer late = timer.GetTimer(true);
    // By now 10600 ms have gone by since the first reading, and 2000 - 10600 would be negative;
    // the time left stops at 0.
    EXPECT_FLOAT_EQ(late.timeLeft, 0.0f);
    // The time passed is bounded as well: 2500 ms of duration less 0 ms left is 2.5 seconds,
    // however late the reading is.
    EXPECT_FLOAT_EQ(late.GetTimePassedInSeconds(), 2.5f);

    // The mover's own clock ends without the grace time.
    auto request = std::make_shared<TBXOnlineNetworkMessageRequestMoveIn>();
    request->playerIndex = 1;
    request->timer = std::make_shared<TBXOnlineNetworkComponentTimer>(timer);
    EXPECT_EQ(request->GetTimer(1).timeDuration, 2000);
    // Seat 0 is not the one asked to move, so it sees the buffer too: 2000 + 500.
    EXPECT_EQ(request->GetTimer(0).timeDuration, 2500);
}

TEST_F(OnlineRoomTimers, ARoundOverTimerIsShortenedInPlaceAndRestored) {
    TBXOnlineNetworkMessageRoundOverIn over;
    over.timer = std::make_shared<TBXOnlineNetworkComponentTimer>();
    over.timer->begin = over.timer->now = 10'000;
    over.timer->duration = 3000;
    over.timer->buffer = 400;
    // 3000 - 1000 = 2000. The buffer of 400 is not part of this duration.
    EXPECT_EQ(over.GetShortenedTimer(1000).timeDuration, 2000);
    EXPECT_EQ(over.GetTimer().timeDuration, 2000) << "later reads see the shortening";
    // The second cut starts from the shortened 2000, not from 3000. 2000 - 5000 is below zero, so
    // the duration is held at 0.
    const TBXOnlineNetworkTimer gone = over.GetShortenedTimer(5000);
    EXPECT_EQ(gone.timeDuration, 0);
    EXPECT_FLOAT_EQ(gone.timeLeft, 0.0f);
    // The first 3000 can no longer be read back this way after two cuts.
    EXPECT_EQ(over.GetOriginalTimer().timeDuration, 2000) << "the duration before the last cut";
}

TEST(OnlineRoomMessages, BodiesThatDoNotDecodeCountAsMissing) {
    using Status = TBXOnlineNetworkDecodedMessage::Status;
    auto status = [](const std::string& name, const std::string& bytes) {
        return DecodeIncomingMessage(name, bytes, kContext).status;
    };
    const std::string ping = EncodeBody({{"pingInterval", 500}, {"pingTimestamp", 9}});
    EXPECT_EQ(status("ping", ping), Status::Decoded);
    // The bytes are a good ping body, so the name alone decides this status.
    EXPECT_EQ(status("nonsense", ping), Status::UnknownMessage);
    EXPECT_EQ(status("ping", ""), Status::MissingBody);
    EXPECT_EQ(status("ping", "not messagepack at all"), Status::MissingBody);
    EXPECT_EQ(status("ping", ping.substr(0, ping.size() - 1)), Status::MissingBody) << "a cut body";
    // Two whole bodies in a row are refused, so the decoder has to check that it used up all the
    // bytes and not just stop after the first map.
    EXPECT_EQ(status("ping", ping + ping), Status::MissingBody) << "bytes after the body";
    EXPECT_EQ(status("ping", EncodeBody(TBXOnlineJson::array({1, 2}))), Status::MissingBody)
        << "not a map";

    TBXOnlineJson deep = 1;
    // Forty maps around one number, which is past the default depth limit of 32.
    for (int i = 0; i < 40; ++i) deep = TBXOnlineJson{{"d", deep}};
    EXPECT_EQ(status("generic", EncodeBody({{"messageBody", deep}})), Status::MissingBody);
    TBXOnlineNetworkWireLimits small;
    small.maxBytes = 64;
    const std::string big = EncodeBody({{"messageTitle", std::string(100, 'x')}});
    // The same bytes are tried under two limits: a text of 100 characters cannot fit in 64 bytes,
    // but decodes under the defaults on the next line.
    EXPECT_EQ(DecodeIncomingMessage("generic", big, kContext, small).status, Status::MissingBody);
    EXPECT_EQ(DecodeIncomingMessage("generic", big, kContext).status, Status::Decoded);

    // Integer keys are not fields.
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    // Packed by hand, because a JSON object has only text keys and could not express a map with
    // the key 1.
    packer.pack_map(1);
    packer.pack(1);
    packer.pack(2);
    EXPECT_EQ(status("ping", std::string(buffer.data(), buffer.size())), Status::MissingBody);
}

// A body of exactly `bytes` bytes: text fields of half the longest text,
// then one that fills the rest (its header grows with it, hence the loop).
std::string BodyOfBytes(std::size_t bytes) {
    const std::size_t half = TBXOnlineNetworkWireLimits::kMaxStringBytes / 2;
    TBXOnlineJson body = TBXOnlineJson::object();
    // Texts of half the longest length stay clear of the text cap, so the byte cap is the one
    // being tested. The spare 16 bytes cover a field's key and headers, so the body cannot pass
    // the target before the padding is added.
    for (int i = 0; EncodeBody(body).size() + half + 16 < bytes; ++i) {
        body["f" + std::to_string(i)] = std::string(half, 'x');
    }
    std::size_t fill = bytes - EncodeBody(body).size();
    for (int guard = 0; guard < 8; ++guard) {
        // The first fill does not count the pad's own key and header, so the body comes out too
        // long. With 4 bytes of key and 3 of header it is 7 over, the fill shrinks by 7, and the
        // next pass matches.
        body["pad"] = std::string(fill, 'y');
        const std::size_t size = EncodeBody(body).size();
        if (size == bytes) break;
        fill = fill + bytes - size;
    }
    return EncodeBody(body);
}

// A body of exactly `values` values: the body, its key "a" and a list of
// lists of nils.
TBXOnlineJson BodyOfValues(std::size_t values) {
    // One below the entry cap, so that a list together with its own value takes up 4096 values and
    // the entry cap is not reached.
    const std::size_t width = TBXOnlineNetworkWireLimits::kMaxEntries - 1;
    TBXOnlineJson lists = TBXOnlineJson::array();
    std::size_t count = 3;
    // For 16384 values, three full lists bring the count to 3 + 3 * 4096 = 12291, and a fourth
    // would pass the target.
    while (count + 1 + width <= values) {
        lists.push_back(TBXOnlineJson(std::vector<std::nullptr_t>(width, nullptr)));
        count += 1 + width;
    }
    if (count < values) {
        // The last list counts as a value itself, hence the - 1: 16384 - 12291 - 1 = 4092 nils
        // plus the list make up the missing 4093.
        lists.push_back(TBXOnlineJson(std::vector<std::nullptr_t>(values - count - 1, nullptr)));
    }
    return {{"a", lists}};
}

TBXOnlineJson Nested(std::size_t depth) {
    TBXOnlineJson body = TBXOnlineJson::object();
    // The empty map is already depth 1, so depth - 1 wraps are added; a depth of 1 returns it
    // unchanged.
    for (std::size_t d = 1; d < depth; ++d) body = TBXOnlineJson{{"d", body}};
    return body;
}

TBXOnlineJson WideMap(std::size_t keys) {
    TBXOnlineJson inner = TBXOnlineJson::object();
    for (std::size_t k = 0; k < keys; ++k) inner["k" + std::to_string(k)] = 1;
    // The wide map sits one level down, so the outer map has a single entry and the inner one is
    // what meets the cap.
    return {{"messageBody", inner}};
}

TEST(OnlineRoomMessages, EveryCapTakesTheShapeAtItAndRefusesTheOneJustOver) {
    using Limits = TBXOnlineNetworkWireLimits;
    struct Case {
        const char* cap;
        std::string at, over;
        const char* refusal;
    };
    // The two bodies of a row differ by one unit and stay within the other caps, so the refusal
    // names the cap under test. The sizes come from the constants but the texts hold the numbers,
    // so changing a limit means changing its text here.
    const Case cases[] = {
        {"bytes", BodyOfBytes(Limits::kMaxBodyBytes), BodyOfBytes(Limits::kMaxBodyBytes + 1),
         "larger than 1048576 bytes"},
        {"depth", EncodeBody(Nested(Limits::kMaxDepth)), EncodeBody(Nested(Limits::kMaxDepth + 1)),
         "nested deeper than 32"},
        {"map entries", EncodeBody(WideMap(Limits::kMaxEntries)),
         EncodeBody(WideMap(Limits::kMaxEntries + 1)), "a map or array of more than 4096 entries"},
        {"array entries", EncodeBody({{"a", std::vector<int>(Limits::kMaxEntries, 7)}}),
         EncodeBody({{"a", std::vector<int>(Limits::kMaxEntries + 1, 7)}}),
         "a map or array of more than 4096 entries"},
        {"values", EncodeBody(BodyOfValues(Limits::kMaxValues)),
         EncodeBody(BodyOfValues(Limits::kMaxValues + 1)), "more than 16384 values"},
        {"text", EncodeBody({{"messageTitle", std::string(Limits::kMaxStringBytes, 't')}}),
         EncodeBody({{"messageTitle", std::string(Limits::kMaxStringBytes + 1, 't')}}),
         "a text longer than 65536 bytes"},
    };
    for (const auto& c : cases) {
        const auto at = DecodeIncomingMessage("generic", c.at, kContext);
        EXPECT_EQ(at.status, TBXOnlineNetworkDecodedMessage::Status::Decoded) << c.cap;
        EXPECT_EQ(at.refusal, "") << c.cap;
        const auto over = DecodeIncomingMessage("generic", c.over, kContext);
        EXPECT_EQ(over.status, TBXOnlineNetworkDecodedMessage::Status::MissingBody) << c.cap;
        EXPECT_EQ(over.refusal, c.refusal) << c.cap;
    }
    // Confirms the helper itself: its loop gives up after eight tries, and a body of the wrong
    // size would make the first row test something else.
    EXPECT_EQ(BodyOfBytes(Limits::kMaxBodyBytes).size(), Limits::kMaxBodyBytes);
    EXPECT_EQ(BodyOfBytes(Limits::kMaxBodyBytes + 1).size(), Limits::kMaxBodyBytes + 1);
}

TEST(OnlineRoomMessages, AKeyGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    // Small maps find the key by a scan, larger ones through an index.
    for (const int keys : {3, 40}) {
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        packer.pack_map(static_cast<std::uint32_t>(keys));
        // Writes one pair fewer than the map header announces; the repeated k0 below is the last
        // pair. With 3 keys the map holds k0, k1 and k0 again, and decodes to 2 entries.
        for (int k = 0; k + 1 < keys; ++k) {
            packer.pack("k" + std::to_string(k));
            packer.pack(k);
        }
        packer.pack(std::string("k0"));
        packer.pack(std::string("again"));
        const auto body = DecodeBody(std::string(buffer.data(), buffer.size()));
        ASSERT_TRUE(body) << keys;
        EXPECT_EQ(body->size(), static_cast<std::size_t>(keys - 1)) << keys;
        // The repeat overwrites the value where the key already stands and does not move the key
        // to the end.
        EXPECT_EQ(body->begin().key(), "k0") << keys;
        EXPECT_EQ((*body)["k0"], "again") << keys;
    }
    std::string why;
    EXPECT_FALSE(DecodeBody(std::string("\x81\x01\x02", 3), {}, &why));
    EXPECT_EQ(why, "a key that is not text");
}

// The widest map a peer may send, with keys chosen to share one bucket of a
// standard hash map, decodes about as fast as one with ordinary keys.
TEST(OnlineRoomMessages, KeysChosenToCollideDecodeAsFastAsOrdinaryOnes) {
    const auto body = [](const std::vector<std::string>& keys) {
        TBXOnlineJson inner = TBXOnlineJson::object();
        for (const auto& key : keys) inner[key] = 1;
        return EncodeBody({{"messageTitle", "t"}, {"messageBody", inner}});
    };
    // The largest map that the entry cap lets through, which is where slow lookups would cost
    // most. If all keys shared one bucket, finding duplicates could take about 4096 * 4095 / 2,
    // over 8 million, comparisons.
    constexpr std::size_t count = TBXOnlineNetworkWireLimits::kMaxEntries;
    std::vector<std::string> ordinary;
    for (std::size_t k = 0; k < count; ++k) ordinary.push_back("key-" + std::to_string(k));
    const std::string honest = body(ordinary);
    const std::string hostile = body(OneBucketKeys(count));
    // The fastest of a few decodes, so that a busy machine does not decide.
    const auto fastest = [](const std::string& bytes) {
        auto best = std::chrono::steady_clock::duration::max();
        for (int run = 0; run < 5; ++run) {
            const auto start = std::chrono::steady_clock::now();
            const auto decoded = DecodeBody(bytes);
            // The clock is read before the check below, so building the bodies and checking the
            // result stay out of the measured time.
            best = std::min(best, std::chrono::steady_clock::now() - start);
            EXPECT_TRUE(decoded && (*decoded)["messageBody"].size() == count);
        }
        return std::chrono::duration<double, std::milli>(best).count();
    };
    const double honestMs = fastest(honest);
    const double hostileMs = fastest(hostile);
    // The factor allows for ordinary spread and the fixed 2 ms for very short runs: an honest time
    // of 1 ms allows just under 6 ms.
    EXPECT_LT(hostileMs, 4 * honestMs + 2.0) << "honest " << honestMs << " ms";
}

TEST(OnlineRoomMessages, AnIntegerOfAnyWidthIsRead) {
    // The values need different MessagePack widths: 127 still fits in a single byte, 200 needs an
    // unsigned byte after its marker, -129 no longer fits in a signed byte, and the last two are
    // the ends of the 32-bit range.
    for (const std::int64_t v :
         {0LL, 127LL, 200LL, -1LL, -129LL, 70'000LL, 2'147'483'647LL, -2'147'483'648LL}) {
        auto in = Receive("terminate", {{"errorCode", v}});
        EXPECT_TRUE(in->IsMessageValid()) << v;
        EXPECT_EQ(dynamic_cast<TBXOnlineNetworkMessageTerminateIn&>(*in).errorCode, v);
    }
    auto ping = Receive("ping", {{"pingTimestamp", 9'000'000'000'000LL}});
    EXPECT_EQ(dynamic_cast<TBXOnlineNetworkMessagePingIn&>(*ping).pingTimestamp,
              9'000'000'000'000LL);
    // One above the largest 32-bit value. It must make the message invalid and not wrap to a
    // negative code.
    EXPECT_FALSE(Receive("terminate", {{"errorCode", 2'147'483'648LL}})->IsMessageValid());
    // This is 2^64 - 1, which would turn into -1 if forced into a signed 64-bit timestamp.
    EXPECT_FALSE(
        Receive("ping", {{"pingTimestamp", 18'446'744'073'709'551'615ULL}})->IsMessageValid());
}

TEST(OnlineRoomMessages, LogTextsHoldNoBraces) {
    EXPECT_EQ(PrintMessage(nullptr), "_null_");
    TBXOnlineNetworkMessageRequestStatusOut status;
    status.matchId = "m1";
    status.entityId = "e2";
    status.code = TBXOnlineNetworkMessageRequestStatusOut::CODE_RECHECK_AFTER_SYNC;
    status.clientStatus = std::make_shared<TBXOnlineNetworkComponentGameRoomStatus>();
    const std::string text = status.GetPrintString();
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(text.rfind("requestStatus:[", 0), 0u) << text;
    EXPECT_EQ(text.find('{'), std::string::npos) << text;
    EXPECT_EQ(text.find('}'), std::string::npos) << text;
    EXPECT_NE(text.find("\"code\":7020"), std::string::npos) << text;
    // The nested status opens with a square bracket too, so the braces are replaced at all depths
    // and not just around the whole text.
    EXPECT_NE(text.find("\"clientStatus\":["), std::string::npos) << text;
    const std::string ending = "\nmatch-m1, entity-e2 ";
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);

    TBXOnlineNetworkMessageGenericOut generic;
    generic.messageTitle = "hello";
    generic.messageBody = {{"a", "x"}, {"b", 2}};
    const std::string g = generic.GetPrintString();
    EXPECT_EQ(g.rfind("generic : hello\n- a: x\n- b: 2\ngeneric:[", 0), 0u) << g;
}

TEST(OnlineRoomMessages, AMessageTooLongToPrintLogsShort) {
    TBXOnlineNetworkMessageGenericIn generic;
    generic.messageTitle = "big";
    // The text alone has as many characters as may be printed, so its key and quotes push the
    // printed body over the limit.
    generic.messageBody = {{"a", std::string(kMaxPrintedChars, 'x')}};
    EXPECT_EQ(PrintMessage(&generic), TOO_LONG_TO_PRINT);
    // The readable list and the JSON part are cut separately, which is why the note appears twice
    // while the title stays.
    const std::string text = generic.GetPrintString();
    EXPECT_EQ(text.rfind("generic : big\n- [too long to print]\ngeneric:[too long to print]\n", 0),
              0u)
        << text.substr(0, 200);

    // Any message, not only the generic one: a game start with long avatars.
    TBXOnlineNetworkMessageStartGameIn start;
    start.players = std::make_shared<std::vector<std::shared_ptr<TBXOnlineNetworkMessagePlayer>>>();
    // Two avatars of half the limit reach it together, and the remaining fields go past it.
    // Neither text is too long by itself, so the length of the whole message has to be measured.
    for (int seat = 0; seat < 2; ++seat) {
        auto player = std::make_shared<TBXOnlineNetworkMessagePlayer>();
        player->appData = std::make_shared<TBXOnlineNetworkMessagePlayerAppData>();
        player->appData->avatar = std::string(kMaxPrintedChars / 2, 'a');
        start.players->push_back(player);
    }
    EXPECT_EQ(PrintMessage(&start), TOO_LONG_TO_PRINT);
    start.players->pop_back();
    EXPECT_NE(PrintMessage(&start), TOO_LONG_TO_PRINT) << "half the limit prints whole";
}

TEST(OnlineRoomMessages, ThePongAsksForTheNextPingWithinTwoIntervals) {
    TBXOnlineNetworkMessagePongOut pong;
    pong.pingInterval = 750;
    EXPECT_TRUE(pong.requiresResponse());
    // Twice the interval: 2 * 750 = 1500.
    EXPECT_EQ(pong.receiveResponseByMs(), 1500);
    TBXOnlineNetworkMessageReadyForNextTurnOut ready;
    EXPECT_FALSE(ready.requiresResponse());
    EXPECT_EQ(ready.receiveResponseByMs(), 0);
    const TBXOnlineJson body = ready.ToBody(kContext);
    // Both ids are written even when empty, and nothing else is added to the body.
    EXPECT_EQ(body, (TBXOnlineJson{{"matchId", ""}, {"entityId", ""}}));
}

}  // namespace
}  // namespace OnlineProtocolTest
