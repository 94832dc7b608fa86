// A "sendState" of a whole round (200 moves, four seats, an open request
// and a pending move) through its MessagePack body: encode, decode into the
// message, and both. Goal: under 50 us for the pair.
#include <benchmark/benchmark.h>

#include "online/protocol/TBXOnlineNetworkWire.h"
#include "online/protocol/tests/OnlineProtocolTestGame.h"

namespace {

using namespace OnlineProtocolTest;

const TestCodec kCodec;
// Holds the address of the codec above. Both are at namespace scope, with the codec defined first,
// so the pointer stays valid for as long as the benchmarks run.
const TBXOnlineNetworkContext kContext{&kCodec};

TBXOnlineNetworkMessageSendStateIn FullRound() {
    TBXOnlineNetworkMessageSendStateIn state;
    state.matchId = "0123456789abcdef";
    state.entityId = "fedcba9876543210";
    state.playerIndex = 2;
    state.serverSetup = std::make_shared<TBXOnlineNetworkComponentServerSetup>();
    state.gameSetup = std::make_shared<TBXOnlineNetworkComponentGameSetup>();
    state.gameSetup->rules = std::make_shared<TestRules>();
    auto score = std::make_shared<TestScore>();
    score->total = 180;
    state.gameScore = score;
    auto round = std::make_shared<TestRoundState>();
    round->seed = 123456789;
    round->roundNumber = 3;
    round->dealerIndex = 1;
    round->begin = 1'767'139'200'000;
    // The product is taken before the remainder, which keeps the values in 0 to 103. Since 7919
    // leaves 15 when divided by 104, the moves run 0, 15, 30 and so on, and 1 at i = 7. All 104
    // values come up before the first repeat at i = 104.
    for (int i = 0; i < 200; ++i) round->moves.push_back(i * 7919 % 104);
    round->openMove = std::make_shared<TBXOnlineNetworkMessageRequestMoveIn>();
    round->openMove->timer = std::make_shared<TBXOnlineNetworkComponentTimer>();
    round->pendingMove = std::make_shared<TBXOnlineNetworkComponentMove>();
    round->pendingMove->moveInput = std::make_shared<TestInput>(17);
    state.roundState = round;
    for (int seat = 0; seat < 4; ++seat) {
        auto player = std::make_shared<TBXOnlineNetworkMessagePlayer>();
        player->playerIndex = seat;
        // Seat 0 is the host, seats 1 and 2 are clients and seat 3 is the bot, so the playerIndex
        // of 2 set above belongs to a client.
        player->state = seat == 0 ? "host" : seat == 3 ? "bot" : "client";
        player->appData = std::make_shared<TBXOnlineNetworkMessagePlayerAppData>();
        player->appData->level = 20 + seat;
        player->appData->avatar = "avatar:face=3;hair=7;shirt=12;glasses=1";
        state.players.push_back(player);
    }
    return state;
}

void BM_Encode(benchmark::State& s) {
    // Built once outside the loop, so the figure holds the encoding without the making of the
    // message.
    const auto state = FullRound();
    for (auto _ : s) benchmark::DoNotOptimize(EncodeMessage(state, kContext));
}
BENCHMARK(BM_Encode);

void BM_Decode(benchmark::State& s) {
    const std::string bytes = EncodeMessage(FullRound(), kContext);
    // The title is passed beside the bytes and has to name the kind of message that FullRound
    // builds.
    for (auto _ : s) benchmark::DoNotOptimize(DecodeIncomingMessage("sendState", bytes, kContext));
}
BENCHMARK(BM_Decode);

void BM_EncodeAndDecode(benchmark::State& s) {
    const auto state = FullRound();
    for (auto _ : s) {
        // The bytes are made anew in each iteration, so allocating and freeing them counts here,
        // while BM_Decode reuses one string.
        const std::string bytes = EncodeMessage(state, kContext);
        benchmark::DoNotOptimize(DecodeIncomingMessage("sendState", bytes, kContext));
    }
}
BENCHMARK(BM_EncodeAndDecode);

}  // namespace
