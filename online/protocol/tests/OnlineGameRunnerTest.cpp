// The game runner: which seats this client plays, automated and bot moves,
// the host's verification, applying verified moves, next-turn answers, the
// round-over ready-up, bots' app data, and the resync with its failure watch.
#include <gtest/gtest.h>

#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/util/KVTUtil.h"
#include "online/protocol/tests/OnlineRoomTestKit.h"

namespace {

using namespace OnlineRoomTest;
using Status = TBXOnlineNetworkMessageRequestStatusOut;
using TBX::Online::TBXOnlineAppRequestNewInput;
using TBX::Online::TBXOnlineAppRequestReceivedInput;

// Reads through serverModel and its current round, so both must exist: call it only after a round
// has been started on the fixture.
int WaitingSeat(const ClientFixture& client) {
    return client.state->serverModel->GetCurrentRound()->GetWaitingForInputPlayerIndex();
}

// Wraps the pick as a move of the waiting seat but does not play it: the round's next move index
// stays where it was, so a test can still deliver the move as a message. The pick is random, so
// tests may rely on the move being valid, not on which move it is.
std::shared_ptr<TBXOnlineNetworkComponentMove> ValidMove(ClientFixture& client) {
    auto* round = client.state->serverModel->GetCurrentRound();
    return client.state->CreateMoveFromInput(round->PickARandomValidMove(), WaitingSeat(client),
                                             "manual");
}

// The seat that moves first in the test deal.
int FirstMover() {
    // Who starts depends on the deal, so the seat is read from a throwaway fixture instead of
    // being written down as a number. Callers rely on a later fixture dealing the same way, and
    // some assert it again through WaitingSeat.
    ClientFixture probe;
    StartGameAndRound(probe, 0, 0, {});
    return WaitingSeat(probe);
}

// Works for whichever message type has a move member. The message shares the caller's move object
// and does not copy it, so a test that needs a distinct but equal move has to build one with
// PopulateWithMove first.
template <class T>
std::shared_ptr<T> MoveMessage(std::shared_ptr<TBXOnlineNetworkComponentMove> move) {
    auto message = std::make_shared<T>();
    message->move = std::move(move);
    return message;
}

TEST(OnlineGameRunner, AStartedGameAndRoundReachTheAppAndTheFirstTurn) {
    ClientFixture client;
    StartGameAndRound(client, 0, 0, {1});
    ASSERT_TRUE(client.state->serverModel);
    EXPECT_TRUE(client.state->serverModel->IsWaitingForInput());
    EXPECT_EQ(client.attachment.Queued<TBX::Online::TBXOnlineAppRequestReceivedGame>().size(), 1u);
    EXPECT_EQ(client.attachment.Queued<TBX::Online::TBXOnlineAppRequestReceivedRound>().size(), 1u);
    EXPECT_FALSE(
        client.attachment.Queued<TBX::Online::TBXOnlineAppRequestIncrementModel>().empty());
    // Either seat may start, so both outcomes are accepted: on its own turn the client queues one
    // input request and no open request, otherwise the reverse.
    const bool ownTurn = WaitingSeat(client) == 0;
    EXPECT_EQ(client.attachment.Queued<TBXOnlineAppRequestNewInput>().size(), ownTurn ? 1u : 0u);
    EXPECT_EQ(client.attachment.Queued<TBX::Online::TBXOnlineAppRequestOpen>().size(),
              ownTurn ? 0u : 1u);
    EXPECT_TRUE(client.runner->IsControllingGivenServerIndex(1)) << "the host plays the bot";
    EXPECT_TRUE(client.runner->IsOnlineGameInAnActiveGameRoom());
}

// With the delay fixed, the wait is that delay minus the time already passed, never below zero:
// 2000 - 1500 leaves 500 ms, or 0.5 s, while 1000 - 1500 and 2999 - 4000 both give 0.
TEST(OnlineGameRunner, ABotSeatMovesAfterItsShareOfTheVisualDurationLessTheTimePassed) {
    struct Case {
        int botDelay;
        std::int64_t passed;
        float expectSeconds;
    };
    const int bot = FirstMover();
    for (const Case c : {Case{2000, 1500, 0.5f}, Case{1000, 1500, 0.0f}, Case{2999, 4000, 0.0f}}) {
        ClientFixture client;
        // The client sits in the seat that does not start and is also the host, which makes it
        // responsible for moving the bot in the other seat.
        StartGameAndRound(client, 1 - bot, 1 - bot, {bot});
        client.runner->fixedBotDelayMs = c.botDelay;
        const int seat = WaitingSeat(client);
        ASSERT_EQ(seat, bot);
        client.room->Deliver(RequestMove(client, seat, 10000, c.passed));
        const auto& timer = client.state->requests().openAutomatedTimer;
        ASSERT_TRUE(timer);
        EXPECT_NEAR(timer->time(), c.expectSeconds, 1e-3) << c.botDelay << " " << c.passed;
        client.room->sent.clear();
        // Steps just past the expected time. In the zero cases the move also has to come from this
        // frame and not from the delivery, because the sent list was emptied right before it.
        client.Frame(c.expectSeconds + 0.01f);
        ASSERT_EQ(client.room->SentNames(), std::vector<std::string>{"verifiedMove"})
            << "the host sends its bot's move verified";
        EXPECT_EQ(
            client.room->SentOf<TBXOnlineNetworkMessageVerifiedMoveOut>()[0]->move->sourceType,
            "auto");
    }
}

TEST(OnlineGameRunner, BotDelaysSpreadOverTenToThirtyPercentOfTheDuration) {
    // A fixed seed keeps the 2000 draws the same from run to run, so the tight checks on the
    // extremes below cannot fail by chance now and then.
    KVT::Common::KVTUtil::GetSharedRandom().Reseed(3);
    // Deriving from the runner gives the test a way to call CalculateBotDelayMs directly, without
    // a room, a request or a timer.
    struct Probe : RandomBotRunner {
        using RandomBotRunner::RandomBotRunner;
        int Delay(float ms) { return CalculateBotDelayMs(ms); }
    } probe(std::make_unique<RummyRoomState>());
    int low = 1 << 30, high = 0;
    for (int i = 0; i < 2000; ++i) {
        const int d = probe.Delay(10000);
        low = std::min(low, d);
        high = std::max(high, d);
    }
    // For 10000 ms the delays run from 1000 up to 2999, so the 30 percent end itself is excluded.
    // The other two bounds demand draws within about 20 ms of each end, which shows that the whole
    // range is used and not just a part of it.
    EXPECT_GE(low, 1000);
    EXPECT_LT(low, 1020);
    EXPECT_LE(high, 2999);
    EXPECT_GT(high, 2980);
}

TEST(OnlineGameRunner, AMoveMadeBeforeTheRequestIsSentAsSoonAsTheRequestComes) {
    const int own = FirstMover();
    ClientFixture client;
    // The client holds the starting seat while the other seat is the host. That is why its move
    // must go out as sendMove, to be verified by the host, and not as verifiedMove.
    StartGameAndRound(client, own, 1 - own, {});
    auto* round = client.state->serverModel->GetCurrentRound();
    // The input is captured for the round's current next move index before any request has
    // arrived, so it can only be kept locally for now.
    ASSERT_TRUE(client.runner->CaptureLocalInput(round->PickARandomValidMove(), own,
                                                 round->GetNextMoveIndex(), "manual"));
    EXPECT_TRUE(client.state->requests().capturedMoveLocal);
    // Emptied so that what follows can only come from the request, not from the start of the
    // round.
    client.attachment.queue.clear();
    client.room->sent.clear();
    client.room->Deliver(RequestMove(client, own));
    EXPECT_EQ(client.room->SentNames(), std::vector<std::string>{"sendMove"}) << "not the host";
    // The captured move changes hands: it leaves capturedMoveLocal and becomes pendingMoveSent,
    // awaiting the host's verdict. The app gets no new input request, since the player has already
    // moved.
    EXPECT_FALSE(client.state->requests().capturedMoveLocal);
    EXPECT_TRUE(client.state->requests().pendingMoveSent);
    EXPECT_TRUE(client.attachment.Queued<TBXOnlineAppRequestNewInput>().empty());
}

TEST(OnlineGameRunner, TheHostVerifiesAClientsMoveOrReplacesAnInvalidOne) {
    ClientFixture client;
    StartGameAndRound(client, 0, 0, {});
    const int seat = WaitingSeat(client);
    client.room->Deliver(RequestMove(client, seat));
    client.room->sent.clear();

    auto move = ValidMove(client);
    // Needed only if the host's own seat starts: a relayed move for a seat the host plays is
    // otherwise ignored, as TheHostTakesNoRelayedMoveForASeatItPlays shows.
    if (seat == 0) {
        // The host's own pending move coming back as a send is verified.
        client.state->requests().pendingMoveSent = move;
    }
    // A separate object with the same content but another source type. When it is held against the
    // pending move, neither the different address nor the different sourceType may count as a
    // mismatch, so no status code is expected.
    auto same = std::make_shared<TBXOnlineNetworkComponentMove>();
    same->PopulateWithMove(*move);
    same->sourceType = "auto";
    client.room->Deliver(MoveMessage<TBXOnlineNetworkMessageSendMoveIn>(same));
    ASSERT_EQ(client.room->SentNames(), std::vector<std::string>{"verifiedMove"});
    EXPECT_TRUE(client.room->StatusCodes().empty());

    // An invalid move (a card nobody holds) is replaced by a valid one.
    ClientFixture other;
    StartGameAndRound(other, 0, 0, {});
    other.room->Deliver(RequestMove(other, WaitingSeat(other)));
    other.room->sent.clear();
    // Only the card input is spoiled; the player index and the other fields stay those of a valid
    // move, so the refusal can be due to nothing but the input.
    auto bad = ValidMove(other);
    bad->moveInput =
        std::make_shared<RummyModelInput>(RummyCardList::UnitTestFromString("Zz"), 9, 9);
    other.room->Deliver(MoveMessage<TBXOnlineNetworkMessageSendMoveIn>(bad));
    ASSERT_EQ(other.room->SentNames(), std::vector<std::string>{"verifiedMove"});
    const auto& replacement = other.room->SentOf<TBXOnlineNetworkMessageVerifiedMoveOut>()[0]->move;
    // The replacement is judged by the model's own validity check and not against one expected
    // move, because any valid move will do.
    EXPECT_TRUE(other.state->serverModel->GetCurrentRound()->CheckMoveValidity(
        replacement->moveInput.get(), replacement->playerIndex));
}

// The host takes from the wire only moves for a seat it does not play: its
// own person's and its bots' seats move from the host alone.
TEST(OnlineGameRunner, TheHostTakesNoRelayedMoveForASeatItPlays) {
    // The same seat is awaited in all three cases; only who plays it changes. This ties the
    // different outcomes to the ownership of the seat and not to the turn or the move.
    const int waiting = FirstMover();
    const int hostSeat = 1 - waiting;  // the other of the two seats
    struct Case {
        const char* awaited;
        int ownSeat;
        std::vector<int> bots;
        bool verified;
    };
    const Case cases[] = {
        {"the host's own seat", waiting, {}, false},
        {"a bot of the host", hostSeat, {waiting}, false},
        {"a guest's seat", hostSeat, {}, true},
    };
    for (const auto& c : cases) {
        ClientFixture client;
        StartGameAndRound(client, c.ownSeat, c.ownSeat, c.bots);
        ASSERT_EQ(WaitingSeat(client), waiting);
        client.room->Deliver(RequestMove(client, waiting));
        // Whether a timer is already running differs between the cases, so its presence is noted
        // before the move is delivered and compared afterwards. A dropped move must neither cancel
        // the timer nor start one.
        const bool botTimer = client.state->requests().openAutomatedTimer != nullptr;
        client.room->sent.clear();
        client.room->Deliver(MoveMessage<TBXOnlineNetworkMessageSendMoveIn>(ValidMove(client)));
        EXPECT_EQ(client.room->SentOf<TBXOnlineNetworkMessageVerifiedMoveOut>().size(),
                  c.verified ? 1u : 0u)
            << c.awaited;
        if (!c.verified) {
            // The dropped move must not be kept as pending either, or later verified moves would
            // be compared with something this seat never played.
            EXPECT_FALSE(client.state->requests().pendingMoveSent) << c.awaited;
            EXPECT_EQ(client.state->requests().openAutomatedTimer != nullptr, botTimer)
                << c.awaited << ": the seat's own timer still runs";
        }
    }
}

// An emote is another peer's: it may not speak for a seat this client plays
// or for a seat that is not at the table.
TEST(OnlineGameRunner, EmotesNamingASeatThisClientPlaysOrNoSeatAreDropped) {
    struct Case {
        int seat;
        std::vector<int> bots;
        bool shown;
    };
    // At this table of two only seat 1 can be another peer, and only while it is not a bot. Seat 2
    // is the first index past the end, and -1 and 99 cover the values further out on both sides.
    const Case cases[] = {{0, {}, false},  {1, {}, true},   {1, {1}, false},
                          {99, {}, false}, {-1, {}, false}, {2, {}, false}};
    for (const auto& c : cases) {
        ClientFixture client;
        StartGameAndRound(client, 0, 0, c.bots);  // the host at seat 0 of two
        auto emote = std::make_shared<TBXOnlineNetworkMessageEmoteIn>();
        emote->playerIndex = c.seat;
        emote->emoteId = 3;
        client.room->Deliver(emote);
        EXPECT_EQ(client.attachment.Count("ReceiveEmoteRequest"), c.shown ? 1 : 0)
            << c.seat << (c.bots.empty() ? "" : " (a bot)");
    }
}

TEST(OnlineGameRunner, AVerifiedMoveAdvancesTheModelUnlessItDiffersFromThePendingOne) {
    ClientFixture client;
    // The client is at seat 0 and the host at seat 1, so verified moves reach it from outside and
    // are not produced by it.
    StartGameAndRound(client, 0, 1, {});
    const int before = client.state->GetRoundNextMoveIndex();
    auto move = ValidMove(client);
    // A copy that differs in nextTurnIndex alone, which is already enough to count as another
    // move. Unlike a changed sourceType, this field takes part in the comparison.
    auto other = std::make_shared<TBXOnlineNetworkComponentMove>();
    other->PopulateWithMove(*move);
    other->nextTurnIndex = 5;
    client.state->requests().pendingMoveSent = other;
    client.room->sent.clear();
    client.room->Deliver(MoveMessage<TBXOnlineNetworkMessageVerifiedMoveIn>(move));
    EXPECT_EQ(client.state->GetRoundNextMoveIndex(), before) << "model unchanged";
    EXPECT_EQ(client.room->StatusCodes(),
              std::vector<int>{Status::CODE_PENDING_SEND_REPLACED_BY_HOST});
    EXPECT_TRUE(client.room->SentOf<Status>()[0]->alwaysSendState);

    // With nothing pending there is nothing to contradict, so the very move that was just held
    // back is now applied: the index goes up by exactly one and the app is told of one received
    // input.
    client.state->requests().pendingMoveSent.reset();
    client.attachment.queue.clear();
    client.room->Deliver(MoveMessage<TBXOnlineNetworkMessageVerifiedMoveIn>(move));
    EXPECT_EQ(client.state->GetRoundNextMoveIndex(), before + 1);
    ASSERT_EQ(client.attachment.Queued<TBXOnlineAppRequestReceivedInput>().size(), 1u);

    // A verified move the model refuses asks for the state.
    client.room->sent.clear();
    // The same move a second time is out of date, since the model has already gone past it. The
    // client answers with a reject, not with a status code as in the mismatch above.
    client.room->Deliver(MoveMessage<TBXOnlineNetworkMessageVerifiedMoveIn>(move));
    EXPECT_EQ(client.room->RejectCodes(),
              std::vector<int>{TBXOnlineNetworkMessageRejectOut::ERROR_CODE_INVALID_STATE});
}

TEST(OnlineGameRunner, TheNextTurnWaitsForTheAppsAnimationUnlessAskedImmediately) {
    ClientFixture client;
    StartGameAndRound(client, 1, 0, {});
    auto shown = std::make_shared<TBXOnlineAppRequestReceivedInput>(client.runner);
    // Replaces whatever the start of the round had queued, so the received input is the one thing
    // the app still has to show, and the one reason for holding back the answer.
    client.attachment.queue = {shown};
    client.room->sent.clear();
    auto ask = std::make_shared<TBXOnlineNetworkMessageRequestNextTurnIn>();
    client.room->Deliver(ask);
    EXPECT_TRUE(client.room->sent.empty());
    // A new message is used so that setting the flag cannot alter the first request, which has
    // gone unanswered.
    ask = std::make_shared<TBXOnlineNetworkMessageRequestNextTurnIn>();
    ask->immediate = true;
    client.room->Deliver(ask);
    ASSERT_EQ(client.room->SentNames(), std::vector<std::string>{"setNextTurn"});
    // The answer names the seat the model is waiting for. It is sent although the received input
    // is still in the queue, so immediate really does skip the wait.
    EXPECT_EQ(client.room->SentOf<TBXOnlineNetworkMessageSetNextTurnOut>()[0]->nextTurnIndex,
              WaitingSeat(client));
}

TEST(OnlineGameRunner, ARoundOverStartsAShortenedReadyUpTimerThatSendsNothing) {
    ClientFixture client;
    StartGameAndRound(client, 0, 0, {1});
    // The app's deduction comes off the server's timer: 15000 - 3000 leaves 12000 ms, the 12.0 s
    // checked below.
    client.attachment.roundOverSubtractMs = 3000;
    auto over = std::make_shared<TBXOnlineNetworkMessageRoundOverIn>();
    over->timer = Timer(ClientFixture::now, 15000);
    over->gameScore = std::make_shared<RummyScore>();
    client.room->sent.clear();
    client.runner->serverState().serverModel->GetCurrentRound();
    // Delivered straight to the handler list: the round is still running here.
    client.state->GenerateAndSetNewModel(
        client.state->CreateGameSetupComponent(*client.state->GenerateNewGameInput()),
        std::make_shared<RummyScore>(), nullptr);
    client.room->Deliver(over);
    const auto& timer = client.state->requests().openAutomatedTimer;
    ASSERT_TRUE(timer);
    EXPECT_LE(timer->time(), 12.0f);
    EXPECT_EQ(client.attachment.Queued<TBX::Online::TBXOnlineAppRequestRoundComplete>().size(), 1u);
    // Goes past the 12 s mark, so the timer has run out and still nothing is sent. Readiness goes
    // out only through the explicit call that follows, which also closes the open round request.
    client.Frame(12.5f);
    EXPECT_TRUE(client.room->sent.empty());
    client.runner->SendRoundReadyUpToServer("manual");
    EXPECT_EQ(client.room->SentNames(), std::vector<std::string>{"readyForRound"});
    EXPECT_FALSE(client.state->requests().openRoundRequest);
}

TEST(OnlineGameRunner, WithoutAnAttachmentARoundOverIsReadiedAtOnceAsABot) {
    ClientFixture client(false);
    // There is no StartGameAndRound here, so the players and the model that the round-over
    // handling works on are set up by hand first.
    client.state->UpdateServerPlayers(0, nullptr);
    client.state->GenerateAndSetNewModel(
        client.state->CreateGameSetupComponent(*client.state->GenerateNewGameInput()),
        std::make_shared<RummyScore>(), nullptr);
    auto over = std::make_shared<TBXOnlineNetworkMessageRoundOverIn>();
    over->timer = Timer(ClientFixture::now, 15000);
    over->gameScore = std::make_shared<RummyScore>();
    client.room->Deliver(over);
    // No frame is run after the delivery, so the answer comes from the handler itself and does not
    // wait for the 15 s timer.
    ASSERT_EQ(client.room->SentNames(), std::vector<std::string>{"readyForRound"});
    EXPECT_EQ(client.room->SentOf<TBXOnlineNetworkMessageReadyForRoundOut>()[0]->sourceType, "bot");
}

TEST(OnlineGameRunner, BotLevelsAreDrawnNearTheKnownPlayersLevels) {
    struct Case {
        std::vector<int> levels;
        int low, high;
    };
    // Levels 5 and 8 allow 3 to 10, two beyond each end, but 3 and 12 allow only 3 to 12, so a
    // wide spread is not widened further. With no known players the range is 1 to 10.
    for (const auto& c : {Case{{5, 8}, 3, 10}, Case{{3, 12}, 3, 12}, Case{{}, 1, 10}}) {
        ClientFixture client;
        std::vector<std::shared_ptr<TBXOnlineNetworkMessagePlayerAppData>> known;
        for (int level : c.levels) {
            known.push_back(std::make_shared<TBXOnlineNetworkMessagePlayerAppData>());
            known.back()->level = level;
        }
        int low = 1 << 30, high = -1;
        // Both ends are compared for equality below, so there must be enough draws to hit each of
        // them. No range here holds more than ten levels, which makes missing one in 400 draws
        // very unlikely.
        for (int i = 0; i < 400; ++i) {
            const auto data = client.runner->GenerateRandomAppData(&known);
            low = std::min(low, data->level);
            high = std::max(high, data->level);
            // The avatar number is the count of known players, 0 for an empty list. That it stays
            // the same through the loop also shows that the call does not add to the list.
            EXPECT_EQ(data->avatar, "bot-avatar-" + std::to_string(c.levels.size()));
        }
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
}

TEST(OnlineGameRunner, TheHostAnswersPrepareGameWithSetupScoreAndBots) {
    ClientFixture client;
    auto prepare = std::make_shared<TBXOnlineNetworkMessagePrepareGameIn>();
    prepare->numberOfBots = 2;
    prepare->clientAppDataList = {std::make_shared<TBXOnlineNetworkMessagePlayerAppData>()};
    client.room->Deliver(prepare);
    ASSERT_EQ(client.room->SentNames(), std::vector<std::string>{"prepareGame"});
    const auto* answer = client.room->SentOf<TBXOnlineNetworkMessagePrepareGameOut>()[0];
    EXPECT_TRUE(answer->gameSetup && answer->gameSetup->IsValid());
    ASSERT_EQ(answer->botAppDataList.size(), 2u);
    // Numbering follows the number of players known so far: the one client gives the first bot 1,
    // and that client plus the first bot gives the second bot 2.
    EXPECT_EQ(answer->botAppDataList[0]->avatar, "bot-avatar-1");
    EXPECT_EQ(answer->botAppDataList[1]->avatar, "bot-avatar-2");
}

// Builds a full state for a table of two. The role goes to ownSeat and the other seat becomes the
// host, so ownSeat has to be 0 or 1 for the role to be used at all. The fixture only supplies the
// game setup; its own state is not copied.
std::shared_ptr<TBXOnlineNetworkMessageSendStateIn> StateOf(ClientFixture& client, int ownSeat,
                                                            const char* ownRole) {
    auto state = std::make_shared<TBXOnlineNetworkMessageSendStateIn>();
    state->playerIndex = ownSeat;
    state->serverSetup = std::make_shared<TBXOnlineNetworkComponentServerSetup>();
    state->gameSetup =
        client.state->CreateGameSetupComponent(*client.state->GenerateNewGameInput());
    state->gameScore = std::make_shared<RummyScore>();
    auto round = std::make_shared<RummyRoundState>();
    round->seed = 5;
    round->roundNumber = 1;
    state->roundState = round;
    state->players = {Player(0, ownSeat == 0 ? ownRole : "host"),
                      Player(1, ownSeat == 1 ? ownRole : "host")};
    return state;
}

TEST(OnlineGameRunner, RepeatedResyncsAsABotStartTheWatchThatPromptsTheUser) {
    ClientFixture client;
    // Each state tells the client that its seat is held by a bot, so each counts as one more
    // attempt that did not win the seat back. The round is still reloaded every time, hence the
    // four reloads below.
    for (int i = 0; i < 4; ++i) client.room->Deliver(StateOf(client, 1, "bot"));
    EXPECT_EQ(client.state->numberOfTimesAttemptedToResolveState, 4);
    EXPECT_EQ(client.room->StatusCodes().back(), Status::CODE_RECHECK_AFTER_SYNC);
    EXPECT_FALSE(client.room->SentOf<Status>().back()->alwaysSendState);
    ASSERT_TRUE(client.state->requests().openBotPromotionFailureTimer);
    EXPECT_EQ(client.attachment.Count("ReloadRoundWithNewInput"), 4);
    // Lets the watch run out: the room goes inactive and the user is prompted exactly once.
    client.Frame(3.1f);
    EXPECT_TRUE(client.room->isInactive());
    EXPECT_EQ(client.attachment.Count("ShowReconnectPopup"), 1);
    // Plays the user choosing to forfeit in the popup, after which the reason is recorded.
    client.attachment.popupForfeit();
    EXPECT_EQ(client.attachment.forfeits,
              std::vector<std::string>{"Reconnect failed due to inactivity, (bot: True)."});

    // Seen as a player again before the watch ends: the watch goes.
    ClientFixture again;
    for (int i = 0; i < 4; ++i) again.room->Deliver(StateOf(again, 1, "bot"));
    // The update names the client's own seat, 1, with the host at 0. It both removes the timer and
    // sets the attempt count back to zero, so a later resync starts counting afresh.
    auto status = std::make_shared<TBXOnlineNetworkMessageUpdateStatusIn>();
    status->playerIndex = 1;
    status->hostIndex = 0;
    again.room->Deliver(status);
    EXPECT_FALSE(again.state->requests().openBotPromotionFailureTimer);
    EXPECT_EQ(again.state->numberOfTimesAttemptedToResolveState, 0);
    // Runs as long as the frame that ended the first watch, showing that the cancelled one has no
    // late effect.
    again.Frame(3.1f);
    EXPECT_FALSE(again.room->isInactive());
}

TEST(OnlineGameRunner, ResyncFailuresAndTerminationEndTheSession) {
    struct Case {
        const char* what;
        std::function<void(ClientFixture&)> act;
        std::string forfeit;
    };
    const Case cases[] = {
        {"reload fails",
         [](ClientFixture& c) {
             c.attachment.reloadSucceeds = false;
             // The seat comes back as a client and not as a bot, so the failing reload alone ends
             // the session and the bot watch plays no part.
             c.room->Deliver(StateOf(c, 0, "client"));
         },
         "Failed Client Resync"},
        {"terminate",
         [](ClientFixture& c) {
             auto end = std::make_shared<TBXOnlineNetworkMessageTerminateIn>();
             // The code becomes part of the reason text: 12 gives Terminate-12.
             end->errorCode = 12;
             c.room->Deliver(end);
         },
         "Terminate-12"},
        {"game over reload fails",
         [](ClientFixture& c) {
             c.attachment.reloadSucceeds = false;
             // The game-over case gets players and a model first, while the terminate case above
             // works on a bare fixture.
             c.state->UpdateServerPlayers(0, nullptr);
             c.state->GenerateAndSetNewModel(
                 c.state->CreateGameSetupComponent(*c.state->GenerateNewGameInput()),
                 std::make_shared<RummyScore>(), nullptr);
             auto over = std::make_shared<TBXOnlineNetworkMessageGameOverIn>();
             over->gameScore = std::make_shared<RummyScore>();
             c.room->Deliver(over);
         },
         "Failed Game Over App Resync"},
    };
    for (const auto& c : cases) {
        ClientFixture client;
        c.act(client);
        // Comparing the whole list also catches a session that is forfeited twice.
        EXPECT_EQ(client.attachment.forfeits, std::vector<std::string>{c.forfeit}) << c.what;
    }
}

TEST(OnlineGameRunner, RejectedMessagesAndMovesAskForTheStateByTheirCodes) {
    ClientFixture client;
    StartGameAndRound(client, 0, 1, {});
    struct Case {
        std::string name;
        int code;
        std::vector<int> statusCodes;
    };
    // Both the message name and the code decide: joinGame asks for the state on 4004 but not on
    // 4002, and sendMove does not ask even on 4004, since refused moves have a message type of
    // their own, used below.
    for (const auto& c : {Case{"joinGame", 4004, {Status::CODE_JOIN_MESSAGE_REJECTED}},
                          Case{"readyForRound", 4004, {Status::CODE_READY_ROUND_MESSAGE_REJECTED}},
                          Case{"joinGame", 4002, {}}, Case{"sendMove", 4004, {}}}) {
        // One client serves all the cases, so the list is emptied each time to keep an earlier
        // status code out of the next comparison.
        client.room->sent.clear();
        auto rejected = std::make_shared<TBXOnlineNetworkMessageRejectedMessageIn>();
        rejected->message = c.name;
        rejected->errorCode = c.code;
        client.room->Deliver(rejected);
        EXPECT_EQ(client.room->StatusCodes(), c.statusCodes) << c.name << " " << c.code;
    }
    auto move = ValidMove(client);
    // The refused move is the one the client is waiting on, and the status it triggers asks for
    // the state with alwaysSendState set.
    client.state->requests().pendingMoveSent = move;
    client.room->sent.clear();
    client.room->Deliver(MoveMessage<TBXOnlineNetworkMessageRejectedMoveIn>(move));
    ASSERT_EQ(client.room->StatusCodes(), std::vector<int>{Status::CODE_MOVE_REJECTED_BY_SERVER});
    EXPECT_TRUE(client.room->SentOf<Status>()[0]->alwaysSendState);
}

}  // namespace
