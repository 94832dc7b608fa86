// The client's room state: seat roles, the server model rebuilt from the
// service's data, the status it reports, the moves it builds and the open
// requests with their timers.
#include <gtest/gtest.h>

#include "foundations/timers/KVTCountdownTimer.h"
#include "online/protocol/tests/OnlineRoomTestKit.h"

namespace {

using namespace OnlineRoomTest;

// Seat 2 is passed both as the host and as a bot. The host role is the one kept, so of the bots
// {2, 3} only seat 3 is left in botIndexes().
TEST(OnlineRoomState, RolesFollowTheHostAndBotSeatsAndTheHostRoleWins) {
    RummyRoomState state;
    state.seats = 4;
    const std::vector<std::int32_t> bots = {2, 3};
    state.UpdateServerPlayers(2, &bots);
    std::vector<std::string> roles;
    for (const auto& [seat, player] : *state.serverPlayers) roles.push_back(player->state);
    EXPECT_EQ(roles, (std::vector<std::string>{"client", "client", "host", "bot"}));
    EXPECT_EQ(state.botIndexes(), std::vector<int>{3});

    struct Case {
        int ownSeat;
        bool host, bot;
    };
    // Own seats 2, 3 and 0 cover the host, a bot and a plain client. Seat 7 lies outside the four
    // seats and has no entry in the map, and both queries must then answer false.
    for (const Case c : {Case{2, true, false}, Case{3, false, true}, Case{0, false, false},
                         Case{7, false, false}}) {
        state.serverPlayerIndex = c.ownSeat;
        EXPECT_EQ(state.isHost(), c.host) << c.ownSeat;
        EXPECT_EQ(state.isBot(), c.bot) << c.ownSeat;
    }
    // A later entry with the same seat wins; an absent list keeps the map.
    const std::vector<std::shared_ptr<TBXOnlineNetworkMessagePlayer>> players = {
        Player(0, "client"), Player(1, "bot"), Player(1, "host")};
    // Three entries give two seats, because seat 1 is listed twice and its "host" entry replaces
    // the "bot" one.
    state.SetPlayers(1, &players);
    EXPECT_EQ(state.serverPlayers->size(), 2u);
    EXPECT_TRUE(state.isHost());
    // The own seat is still taken over when the list is absent: the index goes from 1 to 0 while
    // both players stay.
    state.SetPlayers(0, nullptr);
    EXPECT_EQ(state.serverPlayers->size(), 2u);
    EXPECT_EQ(state.serverPlayerIndex, 0);
}

// Builds a model in a round with the given number of random valid moves
// played, and the round state that describes it.
std::shared_ptr<RummyRoundState> PlayRandomMoves(RummyRoomState& state, int moves) {
    auto gameInput = state.GenerateNewGameInput();
    auto round = std::make_shared<RummyRoundState>();
    round->seed = 21;
    round->roundNumber = 1;
    // The round holds no moves yet when the model is built from it, so the model starts at the
    // deal. The moves are added below as they are played, and the returned state then describes
    // the whole sequence.
    state.GenerateAndSetNewModel(state.CreateGameSetupComponent(*gameInput),
                                 state.CreateGameScoreComponent(gameInput.get()), round);
    auto* current = state.serverModel->GetCurrentRound();
    for (int i = 0; i < moves; ++i) {
        while (!state.serverModel->IsWaitingForInput()) current->DetermineNextAction();
        // A move can be picked only when the model waits for one, so the automatic actions have to
        // run before each pick.
        auto input = std::dynamic_pointer_cast<RummyModelInput>(current->PickARandomValidMove());
        current->HandleInput(input);
        round->moves.push_back(input);
    }
    while (!state.serverModel->IsWaitingForInput()) current->DetermineNextAction();
    return round;
}

TEST(OnlineRoomState, ANewModelReplaysTheRoundsMovesAndReportsItsStatus) {
    RummyRoomState played;
    const auto round = PlayRandomMoves(played, 6);
    // Taken from the model that was really played, as the seat the replayed model has to arrive
    // at.
    const int waitingSeat = played.serverModel->GetCurrentRound()->GetWaitingForInputPlayerIndex();

    RummyRoomState state;
    const auto setup = played.CreateGameSetupComponent(*played.serverModel->GetGameInput());
    state.GenerateAndSetNewModel(setup, std::make_shared<RummyScore>(), round);
    ASSERT_TRUE(state.serverModel);
    EXPECT_EQ(state.GetRoundNextMoveIndex(), played.GetRoundNextMoveIndex());

    // The replay may end with automatic actions still pending. They are run first, so that the
    // status names the seat that really has to move.
    while (!state.serverModel->IsWaitingForInput()) {
        state.serverModel->GetCurrentRound()->DetermineNextAction();
    }
    const auto status = state.GenerateGameRoomStatus();
    EXPECT_EQ(status->roundNumber, 1);
    // The six moves have the indexes 0 to 5, so the next one is 6.
    EXPECT_EQ(status->moveIndex, 6);
    EXPECT_EQ(status->nextTurnIndex, waitingSeat);
    EXPECT_FALSE(status->nextTurnType.empty());

    // Without a setup the model goes; the status then has no round.
    state.GenerateAndSetNewModel(nullptr, nullptr, nullptr);
    EXPECT_FALSE(state.serverModel);
    EXPECT_EQ(state.GenerateGameRoomStatus()->nextTurnIndex, -1);
}

TEST(OnlineRoomState, AMoveNamesTheTurnThatFollowsItOrNoneWhenItCannotReplay) {
    RummyRoomState state;
    PlayRandomMoves(state, 3);
    auto* round = state.serverModel->GetCurrentRound();
    const int seat = round->GetWaitingForInputPlayerIndex();
    // Picked for the waiting seat but not handled, so the server model still stands before this
    // move when the message is built.
    const auto input = round->PickARandomValidMove();

    const auto move = state.CreateMoveFromInput(input, seat, "manual");
    ASSERT_TRUE(move);
    EXPECT_EQ(move->playerIndex, seat);
    EXPECT_EQ(move->moveIndex, 3);
    EXPECT_EQ(move->sourceType, "manual");
    // Which seat follows depends on the random moves, so the test asks only for a real seat and
    // not for a certain one.
    EXPECT_GE(move->nextTurnIndex, 0);
    EXPECT_FALSE(move->nextTurnType.empty());
    EXPECT_EQ(round->GetNextMoveIndex(), 3) << "the server model itself is not advanced";

    // An input of another game's class makes the replay throw: no move, so
    // that the caller asks the service instead of sending a wrong turn.
    struct Foreign : TBX::Model::TBXIModelInput {
        std::string GetReadableInputCode() const override { return "X"; }
        std::string ToString() const override { return "x"; }
        bool EqualsValue(const TBX::Model::TBXIModelInput&) const override { return false; }
        void PopulateWithData(const TBX::Model::TBXIModelInput&) override {}
    };
    EXPECT_FALSE(state.CreateMoveFromInput(std::make_shared<Foreign>(), seat, "auto"));
}

TEST(OnlineRoomState, AMoveAfterTheRoundIsOverHasNoNextTurn) {
    RummyRoomState state;
    PlayRandomMoves(state, 0);
    RummyTest::RandomLegalPlayer player(4, 0.8);
    // The round is played on the server model itself, so the round state that PlayRandomMoves
    // returns is not needed here.
    RummyTest::PlayRoundToEnd(*state.game()->currentRound(), player);
    ASSERT_TRUE(state.serverModel->IsRoundOver());
    // A default input is enough. Once the round is over the move is still built, with seat -1 and
    // an empty turn type, whereas a failed replay gives no move at all.
    const auto move = state.CreateMoveFromInput(std::make_shared<RummyModelInput>(), 0, "auto");
    ASSERT_TRUE(move);
    EXPECT_EQ(move->nextTurnIndex, -1);
    EXPECT_EQ(move->nextTurnType, "");
}

TEST(OnlineRoomState, GameplayResetsKeepTheResyncWatchAndAFullResetStopsIt) {
    // Declared before the room state, so that it is destroyed after it and after the timers the
    // state still holds.
    KVT::Timer::KVTTimerManager timers;
    RummyRoomState state;
    int watchEnded = 0;
    int automatedEnded = 0;
    state.requests().StartBotPromotionFailureTimer(3000, [&] { ++watchEnded; });
    // A negative duration counts as already over: the callback runs in the first frame, here one
    // of 10 ms, while the 3000 ms watch goes on.
    state.requests().StartAutomatedTimer(-50, [&] { ++automatedEnded; });
    timers.DoUpdate(KVT::Common::KVTTimeVals(0.01f, 0.01f));
    EXPECT_EQ(automatedEnded, 1);
    EXPECT_TRUE(state.requests().IsWaitingOnAnOpenTimedRequest()) << "kept until deleted";

    state.ResetGameplayRequests();
    EXPECT_FALSE(state.requests().IsWaitingOnAnOpenTimedRequest());
    ASSERT_TRUE(state.requests().openBotPromotionFailureTimer);
    // Together with the first frame 3.01 seconds have passed, just over the 3000 ms of the watch,
    // which the gameplay reset left running.
    timers.DoUpdate(KVT::Common::KVTTimeVals(3.0f, 3.0f));
    EXPECT_EQ(watchEnded, 1);

    state.requests().StartBotPromotionFailureTimer(3000, [&] { ++watchEnded; });
    state.ResetRequests();
    EXPECT_FALSE(state.requests().openBotPromotionFailureTimer);
    // Five seconds would be enough for the second watch to end. The count staying at 1 shows that
    // the full reset dropped its callback too.
    timers.DoUpdate(KVT::Common::KVTTimeVals(5.0f, 5.0f));
    EXPECT_EQ(watchEnded, 1);

    state.serverPlayerIndex = 2;
    state.UpdateServerPlayers(0, nullptr);
    state.DeleteAll();
    EXPECT_EQ(state.serverPlayerIndex, 0);
    EXPECT_FALSE(state.serverPlayers);
}

}  // namespace
