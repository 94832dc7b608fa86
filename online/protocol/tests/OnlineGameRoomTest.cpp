// The game room: validation of incoming messages, pings and the quiet
// service, response and restore watches, close codes, reconnection and the
// try-again popup.
#include <gtest/gtest.h>

#include "foundations/timers/KVTCountdownTimer.h"
#include "online/protocol/TBXOnlineNetworkCountdown.h"
#include "online/protocol/tests/OnlineRoomTestKit.h"

namespace {

using namespace OnlineRoomTest;
using Reject = TBXOnlineNetworkMessageRejectOut;
using Status = TBXOnlineNetworkMessageRequestStatusOut;

// Several tests rely on these exact values: 5000 leads to a response watch of 12 seconds, and both
// numbers must come back in the pong.
std::shared_ptr<TBXOnlineNetworkMessagePingIn> Ping() {
    auto ping = std::make_shared<TBXOnlineNetworkMessagePingIn>();
    ping->pingInterval = 5000;
    ping->pingTimestamp = 77;
    return ping;
}

TEST(OnlineGameRoom, JoiningSendsTheJoinMessageAndSwitchesTheLoadingIndicator) {
    ClientFixture client;
    client.lobby->ticket.playerId = "player-1";
    client.room->connected = false;
    // Drops what building the fixture recorded, so the counts of 1 below belong to JoinRoom alone.
    client.attachment.calls.clear();
    // The second argument is in seconds: the 3 shows up below as a watch with about 3000 ms left.
    client.room->JoinRoom(client.room->ticket, 3);
    ASSERT_EQ(client.room->SentNames(), std::vector<std::string>{"joinGame"});
    // Index 0 relies on the ASSERT above, which ends the test unless exactly one message was sent.
    const auto* join = client.room->SentOf<TBXOnlineNetworkMessageJoinGameOut>()[0];
    EXPECT_EQ(join->playfabId, "player-1");
    EXPECT_EQ(join->appApiVersion, 1);
    EXPECT_EQ(join->playerAppData->level, 7);
    EXPECT_EQ(join->playerAppData->avatarTrophyRewardKey, "trophy");
    EXPECT_EQ(join->matchId, "match");
    EXPECT_EQ(join->entityId, "entity");
    EXPECT_EQ(client.attachment.Count("start:first_round_start"), 1);
    EXPECT_EQ(client.attachment.Count("stop:room_assigned"), 1);
    ASSERT_TRUE(client.room->identifyInactivityTimer()) << "the join's answer is watched for";
    EXPECT_NEAR(OnlineCountdownLeftMs(client.room->identifyInactivityTimer()), 3000.0f, 1.0f);
}

TEST(OnlineGameRoom, MessagesThatFailValidationAreRejectedWithTheirCode) {
    struct Case {
        const char* what;
        // A function and not a ready message, because most cases are built from the state of the
        // very client they are delivered to.
        std::function<std::shared_ptr<TBXOnlineNetworkMessageIn>(ClientFixture&)> make;
        // The first two cases build the same empty message, and this flag alone tells them apart:
        // without a body the answer is 4001, with one it is 4002 for the missing score.
        bool hasBody;
        int code;
    };
    const Case cases[] = {
        {"no body",
         [](ClientFixture&) { return std::make_shared<TBXOnlineNetworkMessageGameOverIn>(); },
         false, Reject::ERROR_CODE_MISSING_MESSAGE_DATA},
        {"missing score",
         [](ClientFixture&) { return std::make_shared<TBXOnlineNetworkMessageGameOverIn>(); }, true,
         Reject::ERROR_CODE_MISSING_MESSAGE_FIELD},
        {"another seat's move",
         [](ClientFixture& c) {
             auto request = RequestMove(c, 0);
             // Taking the awaited seat from 1 swaps seats 0 and 1, so the request always names the
             // seat the round is not waiting for.
             request->playerIndex =
                 1 - c.state->serverModel->GetCurrentRound()->GetWaitingForInputPlayerIndex();
             return request;
         },
         true, Reject::ERROR_CODE_INVALID_STATE},
        {"a later move index",
         [](ClientFixture& c) {
             auto request = RequestMove(
                 c, c.state->serverModel->GetCurrentRound()->GetWaitingForInputPlayerIndex());
             // The seat is the awaited one, so the index, one past the expected move, is the only
             // thing left to reject.
             request->moveIndex += 1;
             return request;
         },
         true, Reject::ERROR_CODE_INVALID_STATE},
        {"a second game start",
         [](ClientFixture& c) {
             // Every field is filled in, even if only with an empty player list, so that the
             // missing-field check does not answer first with 4002. What remains wrong is that a
             // game is already running.
             auto start = std::make_shared<TBXOnlineNetworkMessageStartGameIn>();
             start->serverSetup = std::make_shared<TBXOnlineNetworkComponentServerSetup>();
             start->gameSetup = c.state->CreateGameSetupComponent(*c.state->GenerateNewGameInput());
             start->gameScore = std::make_shared<RummyScore>();
             start->players =
                 std::make_shared<std::vector<std::shared_ptr<TBXOnlineNetworkMessagePlayer>>>();
             return start;
         },
         true, Reject::ERROR_CODE_INVALID_STATE},
    };
    for (const auto& c : cases) {
        // A new client for each case keeps one case's rejections from adding to the count of the
        // next.
        ClientFixture client;
        StartGameAndRound(client, 0, 0, {1});
        // Starting the game leaves sent messages and queued handlers behind; with both cleared,
        // whatever is found below was caused by Deliver.
        client.room->sent.clear();
        client.attachment.queue.clear();
        client.room->Deliver(c.make(client), c.hasBody);
        EXPECT_EQ(client.room->RejectCodes(), std::vector<int>{c.code}) << c.what;
        EXPECT_TRUE(client.attachment.queue.empty()) << c.what << ": no handler ran";
        const auto* reject = client.room->SentOf<Reject>()[0];
        // The reject must carry the client's own status, here round 1, which the setup started.
        ASSERT_TRUE(reject->clientStatus) << c.what;
        EXPECT_EQ(reject->clientStatus->roundNumber, 1) << c.what;
        EXPECT_EQ(client.handler.errors.size(),
                  c.code == Reject::ERROR_CODE_INVALID_STATE ? 0u : 1u)
            << c.what << ": state rejections are information only";
    }
}

TEST(OnlineGameRoom, FourPingsInARowRestoreActivityAndAnyOtherMessageResetsTheCount) {
    ClientFixture client;
    StartGameAndRound(client, 0, 0, {1});
    client.room->sent.clear();
    // Six pings arrive in the two loops, yet never four in a row, because the ready status between
    // them sets the count back. The single ping after the checks is the fourth of the second run.
    for (int i = 0; i < 3; ++i) client.room->Deliver(Ping());
    client.room->Deliver(std::make_shared<TBXOnlineNetworkMessageReadyStatusIn>());
    for (int i = 0; i < 3; ++i) client.room->Deliver(Ping());
    EXPECT_FALSE(client.room->isInactive());
    EXPECT_TRUE(client.room->StatusCodes().empty());
    client.room->Deliver(Ping());
    EXPECT_TRUE(client.room->isInactive());
    EXPECT_EQ(client.room->StatusCodes(),
              std::vector<int>{Status::CODE_ATTEMPT_TO_RESTORE_ACTIVITY});
    // Taking the last pong is enough, since every ping in this test has the same interval and
    // timestamp.
    const auto* pong = client.room->SentOf<TBXOnlineNetworkMessagePongOut>().back();
    EXPECT_EQ(pong->pingInterval, 5000);
    EXPECT_EQ(pong->pingTimestamp, 77);
}

TEST(OnlineGameRoom, PingsWhileAResultsScreenShowsDoNotCount) {
    ClientFixture client;
    client.attachment.resultsShown = true;
    // Six pings are two more than would otherwise start a restore.
    for (int i = 0; i < 6; ++i) client.room->Deliver(Ping());
    EXPECT_FALSE(client.room->isInactive());
}

TEST(OnlineGameRoom, WhileInactiveOnlyTheStateAndStatusGetThrough) {
    ClientFixture client;
    StartGameAndRound(client, 0, 0, {1});
    client.room->TryToRestoreActivityToGameRoom();
    ASSERT_TRUE(client.room->isInactive());
    // Starting the restore sends a status request of its own; it is removed here so that an empty
    // list below means the move request went unanswered.
    client.room->sent.clear();
    client.attachment.queue.clear();
    const int seat = client.state->serverModel->GetCurrentRound()->GetWaitingForInputPlayerIndex();
    // The request names the awaited seat and would be valid in an active room, so only the
    // inactivity can explain why it is dropped.
    client.room->Deliver(RequestMove(client, seat));
    EXPECT_TRUE(client.room->sent.empty()) << "dropped without a reject";
    EXPECT_FALSE(client.state->requests().openMoveRequest);

    auto status = std::make_shared<TBXOnlineNetworkMessageUpdateStatusIn>();
    // Seat 0 is the client's own, and botIndexes lists only seat 1, so this status says that a
    // person still holds the client's seat.
    status->playerIndex = 0;
    status->hostIndex = 0;
    status->botIndexes = {1};
    client.room->Deliver(status);
    EXPECT_FALSE(client.room->isInactive()) << "the own seat seen as a player ends the restore";
    EXPECT_FALSE(client.room->restoreInactivityTimer());
    EXPECT_EQ(client.attachment.Count("DismissReconnectPopup"), 1);
}

TEST(OnlineGameRoom, TheThirdStateRejectionStartsARestoreButNotWhileInactive) {
    ClientFixture client;
    // Calling the rejection directly leaves out the message handling, so the test sees the counter
    // alone. Two calls stay one short of the limit.
    for (int i = 0; i < 2; ++i) {
        client.room->SendRejectionOfMessage(Reject::ERROR_CODE_INVALID_STATE, "x", nullptr, true);
    }
    EXPECT_FALSE(client.room->isInactive());
    client.room->SendRejectionOfMessage(Reject::ERROR_CODE_INVALID_STATE, "x", nullptr, true);
    EXPECT_TRUE(client.room->isInactive());
    // Starting the restore also sets the count to zero, so the next series begins from the start.
    EXPECT_EQ(client.room->consecutiveStateRejections(), 0);
    client.room->SendRejectionOfMessage(Reject::ERROR_CODE_INVALID_STATE, "x", nullptr, true);
    EXPECT_EQ(client.room->consecutiveStateRejections(), 0) << "not counted while inactive";
}

// A relayed "sendMove" for the seat; `ahead` moves past the one awaited is
// stale for the room state.
std::shared_ptr<TBXOnlineNetworkMessageSendMoveIn> SendMove(ClientFixture& client, int seat,
                                                            int ahead) {
    // Needs a round in progress, since the pointer is used without a check; call StartGameAndRound
    // first.
    auto* round = client.state->serverModel->GetCurrentRound();
    auto message = std::make_shared<TBXOnlineNetworkMessageSendMoveIn>();
    message->move = client.state->CreateMoveFromInput(
        round->PickARandomValidMove(), round->GetWaitingForInputPlayerIndex(), "manual");
    // The move is made for the awaited seat and only then relabelled. With the awaited seat and
    // `ahead` 0 it stays acceptable, while any other seat or index makes it stale.
    message->move->playerIndex = seat;
    message->move->moveIndex += ahead;
    return message;
}

TEST(OnlineGameRoom, StateRejectionsAreCountedPerConnectionOncePerMoveUntilOneIsAccepted) {
    ClientFixture client;
    StartGameAndRound(client, 0, 0, {1});
    const int waiting =
        client.state->serverModel->GetCurrentRound()->GetWaitingForInputPlayerIndex();
    // The next seat round the table, wrapping from the last to 0, so it is never the awaited one
    // as long as there are at least two seats.
    const int other = (waiting + 1) % client.state->seats;
    // Counts from the start of the test, because `sent` is not cleared here; the check below
    // therefore compares with a count taken beforehand.
    const auto rejects = [&] {
        return client.room->SentOf<TBXOnlineNetworkMessageRejectOut>().size();
    };

    // Stale moves naming two seats add to one count.
    const auto first = SendMove(client, other, 5);
    client.room->Deliver(first);
    // The seat and the index both differ from the first move, so this is a second distinct
    // rejection. The count of 2 is one below the limit.
    client.room->Deliver(SendMove(client, waiting, 6));
    EXPECT_EQ(client.room->consecutiveStateRejections(), 2);
    EXPECT_FALSE(client.room->isInactive());

    // The same move again is answered each time but not counted, whatever
    // the fields the room does not read: its source, or being a verified
    // move in place of a relayed one.
    const auto before = rejects();
    for (const char* source : {"manual", "bot", "auto", "", "x"}) {
        auto copy = std::make_shared<TBXOnlineNetworkMessageSendMoveIn>();
        copy->move = std::make_shared<TBXOnlineNetworkComponentMove>();
        // The source is changed on a separate component, so `first->move` keeps its values for the
        // deliveries further down.
        copy->move->PopulateWithMove(*first->move);
        copy->move->sourceType = source;
        client.room->Deliver(copy);
    }
    auto verified = std::make_shared<TBXOnlineNetworkMessageVerifiedMoveIn>();
    verified->move = first->move;
    client.room->Deliver(verified);
    // Five copies with different sources and one verified move make six answers, while the count
    // stays at 2.
    EXPECT_EQ(rejects(), before + 6);
    EXPECT_EQ(client.room->consecutiveStateRejections(), 2);
    EXPECT_FALSE(client.room->isInactive());

    // An accepted message clears the count but not what was rejected.
    client.room->Deliver(SendMove(client, waiting, 0));
    EXPECT_EQ(client.room->consecutiveStateRejections(), 0);
    // This move was rejected before the count was cleared and is still remembered, so it does not
    // count as new.
    client.room->Deliver(first);
    EXPECT_EQ(client.room->consecutiveStateRejections(), 0);

    // Three new stale moves, of any seats, start the restore (a second
    // later: the answers of one second are bounded).
    client.Frame(1.0f);
    // The indexes 7, 8 and 9 lie beyond the 5 and 6 used before, so each move is new. The odd ones
    // name `other` and the even one seat 0, which shows again that seats share one count.
    for (int ahead : {7, 8, 9})
        client.room->Deliver(SendMove(client, ahead % 2 ? other : 0, ahead));
    EXPECT_TRUE(client.room->isInactive());
    EXPECT_EQ(client.room->consecutiveStateRejections(), 0);
}

TEST(OnlineGameRoom, WhatOneConnectionsInvalidMessagesCostIsBoundedEachSecond) {
    ClientFixture client;
    StartGameAndRound(client, 0, 0, {1});
    // Looks only at what is in `sent`, so clearing that list also starts this count again.
    const auto restores = [&] {
        const auto codes = client.room->StatusCodes();
        return std::count(codes.begin(), codes.end(), Status::CODE_ATTEMPT_TO_RESTORE_ACTIVITY);
    };
    // Ends the restore by hand, without a status from the service, so that rejections are counted
    // again.
    const auto endRestore = [&] { client.room->StopInactivityScreen(); };
    int ahead = 10;
    // `ahead` is shared between calls and grows with each move, so no index repeats: the first 40
    // moves use 10 to 49, the next three 50 to 52. The seats cycle through 0, 1 and 2.
    const auto newStaleMoves = [&](int n) {
        for (int i = 0; i < n; ++i) client.room->Deliver(SendMove(client, i % 3, ahead++));
    };

    // A flood of new stale moves in one second: ten answers, the rest
    // dropped; the next second answers again.
    newStaleMoves(40);
    EXPECT_EQ(
        client.room->RejectCodes().size(),
        static_cast<std::size_t>(TBXOnlineNetworkGameRoom::MAX_REJECTIONS_ANSWERED_PER_SECOND));
    EXPECT_TRUE(client.handler.Logged("invalid messages in a second"));
    // Forty rejections hold many groups of three, but the first group makes the room inactive and
    // nothing is counted after that.
    EXPECT_EQ(restores(), 1);
    endRestore();
    // A full second has to pass before the room answers invalid messages again.
    client.Frame(1.0f);
    client.room->sent.clear();
    newStaleMoves(3);
    EXPECT_EQ(client.room->RejectCodes().size(), 3u);

    // Within the spacing the third new rejection does not restore again;
    // the first new one after it does.
    EXPECT_EQ(restores(), 0);
    EXPECT_FALSE(client.room->isInactive());
    // The restore was at second 0 and one second has passed since, so this brings the clock to 29.
    // The next frame makes it 30, and there a single new rejection is enough, because the three
    // earlier ones already reached the limit.
    client.Frame(28.0f);
    newStaleMoves(1);
    EXPECT_EQ(restores(), 0);
    client.Frame(1.0f);
    newStaleMoves(1);
    EXPECT_EQ(restores(), 1);
    EXPECT_TRUE(client.room->isInactive());
}

TEST(OnlineGameRoom, WhileRestoringTheHostStillAnswersTheServicesRequests) {
    ClientFixture client;
    // The arguments after the client are its own seat, the host's seat and the bot seats. Here the
    // client is the host at seat 0, which is why it has to answer for the turn.
    StartGameAndRound(client, 0, 0, {1});
    client.room->TryToRestoreActivityToGameRoom();
    ASSERT_TRUE(client.room->isInactive());
    client.room->sent.clear();
    auto next = std::make_shared<TBXOnlineNetworkMessageRequestNextTurnIn>();
    // With this set the answer is expected straight from Deliver; no frame runs in between.
    next->immediate = true;
    client.room->Deliver(next);
    EXPECT_EQ(client.room->SentNames(), std::vector<std::string>{"setNextTurn"});
    // Answering the service does not end the restore.
    EXPECT_TRUE(client.room->isInactive());
}

TEST(OnlineGameRoom, TheResponseWatchIsArmedOnlyAboveTheMinimumAndOnlyShortened) {
    ClientFixture client;
    // 2500 ms lies below the minimum of 3000, so no watch is started and the refusal is logged
    // instead.
    client.room->StartInactivityTimer(2500);
    EXPECT_FALSE(client.room->identifyInactivityTimer());
    EXPECT_TRUE(
        client.handler.Logged("Inactivity timer not activated, expected MS more than 3000"));

    struct Case {
        float running;  // seconds left on the running watch
        float wanted;   // milliseconds asked for
        float expectLeftMs;
    };
    // In the first case 3 seconds are left and a wish for 8000 ms changes nothing; in the second,
    // 9 seconds are cut to 4000 ms.
    for (const Case c : {Case{3, 8000, 3000}, Case{9, 4000, 4000}}) {
        // Without this the second case would fail: the 3 seconds left over from the first would
        // refuse the 9-second watch as longer.
        client.room->StopTimers();
        client.room->StartInactivityTimer(c.running * 1000.0f);
        client.room->StartInactivityTimer(c.wanted);
        ASSERT_TRUE(client.room->identifyInactivityTimer());
        EXPECT_FLOAT_EQ(client.room->identifyInactivityTimer()->time() * 1000.0f, c.expectLeftMs);
    }
    // A quiet service: the watch ends and the room asks for the state.
    client.room->sent.clear();
    client.Frame(0.0f);
    // The last case left a watch of 4 seconds, which 4.1 seconds outlast.
    client.Frame(4.1f);
    EXPECT_EQ(client.room->StatusCodes(),
              std::vector<int>{Status::CODE_ATTEMPT_TO_RESTORE_ACTIVITY});
}

TEST(OnlineGameRoom, ThePongArmsTheWatchAndTheNextMessageDisarmsIt) {
    ClientFixture client;
    client.room->Deliver(Ping());
    ASSERT_TRUE(client.room->identifyInactivityTimer());
    // Of the 12 seconds, 10 are the pong's receiveResponseByMs, twice the interval, and the room
    // adds 2 on top.
    EXPECT_FLOAT_EQ(client.room->identifyInactivityTimer()->time(), 12.0f) << "2 x 5000 + 2000 ms";
    client.room->Deliver(std::make_shared<TBXOnlineNetworkMessageReadyStatusIn>());
    EXPECT_FALSE(client.room->identifyInactivityTimer());
}

TEST(OnlineGameRoom, TheRestoreWatchUsesTheServiceValueOnlyAboveTheMinimum) {
    ClientFixture client;
    auto setup = std::make_shared<TBXOnlineNetworkComponentServerSetup>();
    setup->restoreInactivityTimer = 3000;
    setup->minimumInactivityTimer = 3000;
    client.state->serverSetup = setup;
    // A service value equal to the minimum is not above it, so the room falls back to 5000 ms;
    // 4000 passes and is used as given.
    EXPECT_EQ(client.room->restoreInactivityTimeoutMs(), 5000);
    setup->restoreInactivityTimer = 4000;
    EXPECT_EQ(client.room->restoreInactivityTimeoutMs(), 4000);

    // A restore that gets no answer in time offers the try-again popup.
    client.room->TryToRestoreActivityToGameRoom();
    client.Frame(0.0f);
    // The 4.1 seconds outlast the service's 4000 ms but not the fallback of 5000, so the popup
    // also shows that the running watch took the service's value.
    client.Frame(4.1f);
    EXPECT_TRUE(client.room->isInactive());
    EXPECT_EQ(client.attachment.Count("ShowReconnectPopup"), 1);
    // Runs the callback handed to the popup, as if the player had chosen to give up.
    client.attachment.popupForfeit();
    EXPECT_EQ(client.attachment.forfeits,
              std::vector<std::string>{"Reconnect failed due to inactivity, (bot: False)."});
}

TEST(OnlineGameRoom, CloseCodesForfeitStopOrReconnect) {
    struct Case {
        int code;
        bool gameWon;
        bool reconnects;
        std::vector<std::string> forfeits;
    };
    // The same code 1000 appears twice: it forfeits a game in progress but does nothing once the
    // game is won. Only 1006 leads to a reconnection here.
    const Case cases[] = {
        {1000, false, false, {"Left-1000"}},
        {0, false, false, {"Left-0"}},
        {1006, false, true, {}},
        {1000, true, false, {}},
    };
    for (const auto& c : cases) {
        ClientFixture client;
        StartGameAndRound(client, 0, 0, {1});
        if (c.gameWon) {
            auto* game = client.state->game();
            // A total of 1000 is enough for the game to count as won.
            game->GetPlayerScore(0).totalScore = 1000;
        }
        // Started only so that the check below has something to prove: closing must stop a running
        // watch.
        client.room->StartInactivityTimer(5000);
        client.room->Close(c.code);
        EXPECT_EQ(client.attachment.forfeits, c.forfeits) << c.code;
        EXPECT_EQ(client.room->reconnections.size(), c.reconnects ? 1u : 0u) << c.code;
        EXPECT_EQ(client.room->isReconnecting(), c.reconnects) << c.code;
        EXPECT_FALSE(client.room->identifyInactivityTimer()) << c.code;
        EXPECT_TRUE(client.handler.Logged("GAME-SERVER: Left Room (" + std::to_string(c.code) +
                                          ")(code" + std::to_string(c.code) + ")"));
    }
}

TEST(OnlineGameRoom, AResumedAppReconnectsOnceWhateverTheCode) {
    ClientFixture client;
    client.room->tryReconnectionOnceRegardlessOfCloseCodeType = true;
    // Code 1000 forfeits in the table above, so the reconnection here comes from the flag alone.
    client.room->Close(1000);
    EXPECT_EQ(client.room->reconnections.size(), 1u);
    // The flag is used up by one close; the next one is judged by its code again.
    EXPECT_FALSE(client.room->tryReconnectionOnceRegardlessOfCloseCodeType);
}

TEST(OnlineGameRoom, AReconnectionRegistersEveryHandlerAgainButCallsEachOnce) {
    ClientFixture client;
    // The client sits at seat 0 and the host is seat 1, with no bots, so the emote below comes
    // from another person.
    StartGameAndRound(client, 0, 1, {});
    client.room->Close(1006);
    ASSERT_EQ(client.room->reconnections.size(), 1u);
    // Messages during the reconnection are ignored.
    client.room->connected = true;
    // An emote of the other person, the host at seat 1.
    const auto emote = [] {
        auto message = std::make_shared<TBXOnlineNetworkMessageEmoteIn>();
        message->playerIndex = 1;
        return message;
    };
    // The room is marked connected but has not finished reconnecting, so it is the reconnection
    // and not a missing connection that drops the emote.
    client.room->Deliver(emote());
    EXPECT_EQ(client.attachment.Count("ReceiveEmoteRequest"), 0);

    client.room->sent.clear();
    // `reconnections` holds the completion callbacks of the attempts. Both arguments false means
    // success; a first true means the attempt failed, and a second true that there is no room to
    // return to.
    client.room->reconnections[0](false, false);
    EXPECT_FALSE(client.room->isReconnecting());
    // One registration for each connection, two in all, and still the emote below must reach the
    // attachment just once.
    EXPECT_EQ(client.room->registrations["emote"], 2);
    EXPECT_EQ(client.room->StatusCodes(), std::vector<int>{Status::CODE_TRY_RECONNECT_SUCCESSFUL});
    client.room->Deliver(emote());
    EXPECT_EQ(client.attachment.Count("ReceiveEmoteRequest"), 1);
}

TEST(OnlineGameRoom, RepeatedDropsWaitLongerUntilAConnectionHasStayedHealthy) {
    ClientFixture client;
    StartGameAndRound(client, 0, 1, {});
    const auto dropAndRejoin = [&] {
        // Remembers how many attempts were asked for, so the loop can stop at the next one. The
        // limit of 100 half-second frames ends it after 50 seconds if none comes.
        const std::size_t asked = client.room->reconnections.size();
        client.room->Close(1006);
        for (int frame = 0; frame < 100 && client.room->reconnections.size() == asked; ++frame) {
            client.Frame(0.5f);
        }
        // Taken before the attempt completes, so it is the moment the reconnection was asked for.
        // The callers subtract their own start time to get the wait.
        const std::int64_t waited = ClientFixture::now;
        client.room->connected = true;
        client.room->reconnections.back()(false, false);
        return waited;
    };
    // The first drop reconnects at once, the next ones wait 1 and 2 seconds.
    const std::int64_t t0 = ClientFixture::now;
    // Getting the start time back means no frame was needed. No time passes after each rejoin
    // either, so the next drop finds a connection that was open for 0 ms.
    EXPECT_EQ(dropAndRejoin(), t0);
    const std::int64_t t1 = ClientFixture::now;
    EXPECT_EQ(dropAndRejoin() - t1, 1000);
    const std::int64_t t2 = ClientFixture::now;
    EXPECT_EQ(dropAndRejoin() - t2, 2000);

    // What the service sends on a connection does not make it healthy: a
    // status of the seat, then a drop, waits on.
    auto status = std::make_shared<TBXOnlineNetworkMessageUpdateStatusIn>();
    status->playerIndex = 0;
    status->hostIndex = 1;
    client.room->Deliver(status);
    const std::int64_t t3 = ClientFixture::now;
    // The wait has doubled again, from 2000 to 4000, so the status did not reset the series.
    EXPECT_EQ(dropAndRejoin() - t3, 4000);

    // Open a moment less than the healthy time, it still waits; open that
    // long, the next drop reconnects at once again.
    const float healthy = TBXOnlineNetworkGameRoom::HEALTHY_CONNECTION_MS / 1000.0f;
    // Half a second short of the healthy time leaves the series running, and the next wait doubles
    // to 8000.
    client.Frame(healthy - 0.5f);
    const std::int64_t t4 = ClientFixture::now;
    EXPECT_EQ(dropAndRejoin() - t4, 8000);
    // The full healthy time counts from the last rejoin; the half-finished stretch before the drop
    // is not added to it.
    client.Frame(healthy);
    const std::int64_t t5 = ClientFixture::now;
    EXPECT_EQ(dropAndRejoin(), t5);
}

TEST(OnlineGameRoom, AFailedReconnectionOffersTheTryAgainPopupAndACancelledOneEndsTheGame) {
    {
        ClientFixture client;
        client.room->Close(1006);
        // The attempt failed but the room may still exist, so the player is offered another try
        // instead of losing the game.
        client.room->reconnections[0](true, false);
        EXPECT_EQ(client.attachment.Count("ShowReconnectPopup"), 1);
        // Marks the popup as closed before its reconnect callback runs, as the player's choice
        // would leave it.
        client.attachment.reconnectPopupShown = false;
        client.attachment.popupReconnect();
        EXPECT_EQ(client.room->reconnections.size(), 2u) << "try again reconnects";
        client.room->reconnections[1](true, false);
        client.attachment.popupForfeit();
        EXPECT_EQ(client.attachment.forfeits,
                  std::vector<std::string>{"Reconnect failed to connect to game with internet."});
    }
    {
        ClientFixture client;
        client.room->Close(1006);
        // With both arguments true no popup is offered, and the game is forfeited directly.
        client.room->reconnections[0](true, true);
        EXPECT_EQ(client.attachment.forfeits,
                  std::vector<std::string>{"Server is no longer available."});
    }
    {
        // Still connected: no new attempt, the room asks for the state.
        ClientFixture client;
        // The fixture's room starts out connected, which is why this call asks for the state and
        // adds no attempt.
        client.room->TryReconnectToGameRoom();
        EXPECT_TRUE(client.room->reconnections.empty());
        EXPECT_EQ(client.room->StatusCodes(),
                  std::vector<int>{Status::CODE_TRY_RECONNECT_ALREADY_CONNECTED});
    }
}

TEST(OnlineGameRoom, WithoutAnAttachmentAForfeitLeavesEveryRoom) {
    // The false builds the client without an attachment, so there is nobody to take the forfeit
    // that the other tests read from `attachment.forfeits`.
    ClientFixture client(false);
    int left = 0;
    // The handler's event stands in for that forfeit, and counting the calls shows that it fires
    // exactly once.
    client.handler.OnLeaveAllRooms += [&] { ++left; };
    client.room->Close(1001);
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(client.room->didSendLeaveToGameRoom);
    EXPECT_TRUE(client.room->ticket.consentedLeaveOfGameRoom == false)
        << "the room was closed already, nothing was sent";
}

}  // namespace
