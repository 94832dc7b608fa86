// The app attachment over a runner and a scripted room: seats seen from the
// user, requests played one at a time on a game logic that keeps its own
// Rummy model, the user's and the timer's moves with their events, ready-ups,
// the round-start delay, reloads, the game-over shortcut, emotes, avatars and
// the try-again popup.
#include <gtest/gtest.h>

#include "game/model/turn/TBXModelInputList.h"
#include "online/manager/TBXIOnlineGameLogic.h"
#include "online/manager/TBXOnlineAppAttachment.h"
#include "online/manager/TBXOnlineAppRequestNames.h"
#include "online/manager/tests/OnlineAttachmentTestKit.h"
#include "online/manager/tests/OnlineManagerTestKit.h"
#include "player/emotes/TBXEmoteRequest.h"

namespace {

using namespace OnlineAttachmentTest;
using OnlineManagerTest::RecordingAnalytics;
using Status = TBXOnlineNetworkMessageRequestStatusOut;

// The client's callback fills attachment and reads logic, so both are declared before client. The
// reverse order of destruction takes the client down first, while the attachment and the logic it
// refers to still exist.
struct AttachmentFixture {
    RecordingAnalytics analytics;
    TableLogic logic;
    std::unique_ptr<TestAttachment> attachment;
    ClientFixture client{[this](RecordingHandler& handler) {
        attachment = std::make_unique<TestAttachment>(&handler, logic);
        return attachment.get();
    }};

    TBXOnlineNetworkGameRoomTicket& Ticket() { return *client.handler.GetGameRoomTicket(); }
    // Gives the type name of the request being played, or "none" when the attachment is idle, so a
    // failed comparison prints something readable.
    std::string CurrentName() const {
        const auto& current = attachment->currentRequest();
        return current ? RequestTypeName(*current) : "none";
    }
    // Plays the table's part: deals when asked and shows each automatic
    // step, until the round waits for a move (or nothing is left).
    void PlayOutTable() {
        // The bound of 200 steps ends the loop even if the requests keep coming, so a mistake
        // shows up in the assertions after the call and not as a hang.
        for (int i = 0; i < 200; ++i) {
            const auto& current = attachment->currentRequest();
            // NewInput (the user's turn) and Open (another seat's turn) are the two requests that
            // wait for a move. Triggering the next request on them would be refused, so the loop
            // stops there.
            if (!current || dynamic_cast<TBXOnlineAppRequestNewInput*>(current.get()) ||
                dynamic_cast<TBXOnlineAppRequestOpen*>(current.get()))
                return;
            // A received round has to be dealt before it is stepped past. The other automatic
            // requests need just the trigger below.
            if (dynamic_cast<TBXOnlineAppRequestReceivedRound*>(current.get()))
                attachment->AppTriggerDealRound();
            attachment->AppTriggerNextRequest();
        }
    }
    // Reads the server's model and not the table's own, so the result is a server seat. Tests
    // compare it with what the app's model has reached.
    int WaitingSeat() const {
        return client.state->serverModel->GetCurrentRound()->GetWaitingForInputPlayerIndex();
    }
};

// Builds a round request without a runner, for tests that need one to sit in front of the queue
// and not to be dealt.
std::shared_ptr<TBXOnlineAppRequestReceivedRound> RoundRequest(int seed) {
    auto request = std::make_shared<TBXOnlineAppRequestReceivedRound>(nullptr);
    auto input = std::make_shared<RummyModelRoundInput>();
    input->seed = seed;
    input->numberOfRounds = 1;
    request->roundInput = input;
    return request;
}

// With n players the expected app seat is (server seat - user's server seat + user's app seat) mod
// n. In the first case server seat 0 gives (0 - 2 + 0 + 4) mod 4 = 2, and in the third server seat
// 1 gives (1 - 0 + 2) mod 3 = 0. The mapping must also work backwards, since moves and emotes
// travel in both directions.
TEST(OnlineAppAttachment, ServerSeatsTurnAroundTheUsersSeat) {
    struct Case {
        int players, userServerSeat, userAppSeat;
        std::vector<int> appSeats;
    } cases[] = {
        {4, 2, 0, {2, 3, 0, 1}},
        {4, 5, 0, {0, 1, 2, 3}},  // a server seat outside the table maps unchanged
        {3, 0, 2, {2, 0, 1}},     // never an app seat of n or more
        {2, 1, 1, {0, 1}},
    };
    for (const Case& c : cases) {
        AttachmentFixture fx;
        fx.client.handler.seats = c.players;
        fx.client.state->serverPlayerIndex = c.userServerSeat;
        fx.logic.userSeat = c.userAppSeat;
        TBXOnlineNetworkGameRoomState::PlayerMap players;
        for (int k = 0; k < c.players; ++k) players[k] = Player(k, "client");
        fx.client.state->serverPlayers = players;
        fx.attachment->SetAppPlayers();
        for (int k = 0; k < c.players; ++k) {
            const int app = c.appSeats[static_cast<std::size_t>(k)];
            EXPECT_EQ(fx.attachment->GetAppPlayerIndexOfServerPlayer(k), app) << c.players << k;
            EXPECT_EQ(fx.attachment->GetServerPlayerIndexOfAppPlayer(app), k);
            ASSERT_TRUE(fx.attachment->appPlayers.count(app));
            // appPlayers is keyed by app seat, but the player stored there keeps its server index.
            EXPECT_EQ(fx.attachment->appPlayers[app]->playerIndex, k);
        }
        // Seats run from 0 to n - 1, so index n belongs to nobody and falls back to 0.
        EXPECT_EQ(fx.attachment->GetAppPlayerIndexOfServerPlayer(c.players), 0) << "unknown seat";
    }
}

// Follows a game from the server's start message to the first turn. The received round stays
// current until the table deals it, with the later steps held in the queue behind it. PlayOutTable
// then acts as the table and works through them until somebody has to move.
TEST(OnlineAppAttachment, AGameDealsOnTheTableAndItsStepsPlayOneAtATime) {
    AttachmentFixture fx;
    // The last argument is the seed; it comes back in the log as "dealGame 7", which shows that it
    // reached the game logic unchanged.
    StartGameAndRound(fx.client, 0, 0, {1}, 7);
    EXPECT_TRUE(fx.attachment->isPlayingGame);
    EXPECT_EQ(fx.logic.calls.front(), "dealGame 7");
    EXPECT_EQ(fx.CurrentName(), "TBXOnlineAppRequestReceivedRound") << "dealing blocks the queue";
    EXPECT_FALSE(fx.attachment->requestQueue().empty());
    EXPECT_TRUE(fx.client.handler.Logged("check requested blocked by"));
    EXPECT_FALSE(fx.logic.model->HasActiveGame()) << "the table loads the game when it deals";

    fx.PlayOutTable();
    ASSERT_TRUE(fx.logic.model->HasActiveGame());
    EXPECT_TRUE(fx.attachment->didConsumeTicket);
    EXPECT_TRUE(fx.attachment->requestQueue().empty());
    EXPECT_EQ(fx.logic.model->GetCurrentRound()->GetWaitingForInputPlayerIndex(), fx.WaitingSeat())
        << "the app's model reached the server's turn";
    // Who moves first follows from the deal, so the test reads the seat from the server's model
    // and expects the request that fits: NewInput for the user at seat 0, Open for another seat.
    const bool usersTurn = fx.WaitingSeat() == 0;
    EXPECT_EQ(fx.CurrentName(),
              usersTurn ? "TBXOnlineAppRequestNewInput" : "TBXOnlineAppRequestOpen");
    EXPECT_EQ(fx.logic.timerSeats.back(), fx.WaitingSeat());

    // While the model waits for a move, the table cannot skip it.
    const auto waiting = fx.attachment->currentRequest();
    fx.attachment->AppTriggerNextRequest();
    EXPECT_EQ(fx.attachment->currentRequest(), waiting);
    EXPECT_TRUE(fx.client.handler.Logged("Improperly triggering next action while waiting"));
}

TEST(OnlineAppAttachment, AShownMoveBlocksUntilReleasedAndAnAlreadyShownOneIsSkipped) {
    AttachmentFixture fx;
    StartGameAndRound(fx.client, 0, 0, {1});
    fx.PlayOutTable();
    const int seat = fx.WaitingSeat();
    // The move is picked from the server's round, whose turn the app's model has already reached,
    // so it is legal on the table too. The server's round is not advanced here, and moveIndex is
    // the index this move will take.
    auto* round = fx.client.state->serverModel->GetCurrentRound();
    const auto input = round->PickARandomValidMove();
    const int moveIndex = round->GetNextMoveIndex();

    auto shown = std::make_shared<TBXOnlineAppRequestReceivedInput>(fx.client.runner);
    shown->serverPlayerIndex = seat;
    shown->moveIndex = moveIndex;
    shown->input = input;
    fx.attachment->SendRequest(shown);
    // The waiting NewInput or Open is replaced at once by the move that answers it. If it blocked
    // like other requests, the move would sit in the queue and the turn could not end.
    EXPECT_EQ(fx.attachment->currentRequest(), shown) << "the waiting request gave way";
    auto open = std::make_shared<TBXOnlineAppRequestOpen>(fx.client.runner);
    fx.attachment->SendRequest(open);
    EXPECT_EQ(fx.attachment->currentRequest(), shown) << "a shown move blocks";
    // The queue does not count the request being played: shown is current, open is the single
    // entry behind it.
    EXPECT_EQ(fx.attachment->requestQueue().size(), 1u);

    // The same move again, once the table has it, is acknowledged only.
    fx.attachment->AppTriggerNextRequest();
    auto again = std::make_shared<TBXOnlineAppRequestReceivedInput>(fx.client.runner);
    again->serverPlayerIndex = seat;
    again->moveIndex = moveIndex;
    again->input = input;
    // Drops the messages sent so far, so the status check at the end sees just what the repeated
    // move causes.
    fx.client.room->sent.clear();
    fx.attachment->SendRequest(again);
    // rfind with position 0 matches at the start of the text only, which makes it a prefix test.
    // The expected count of 1 is the first delivery; the repeat must not reach the game logic.
    const auto received = std::count_if(fx.logic.calls.begin(), fx.logic.calls.end(),
                                        [](const auto& c) { return c.rfind("received", 0) == 0; });
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(fx.client.handler.Logged("App ignored already processed move"));
    EXPECT_NE(fx.attachment->currentRequest(), again);
    // A repeated move is normal after a resend, so it is logged and reported to the room with no
    // status code.
    EXPECT_TRUE(fx.client.room->StatusCodes().empty());
}

TEST(OnlineAppAttachment, ARequestTheTableCannotStartAsksForTheState) {
    AttachmentFixture fx;
    // No game was loaded, so there is no model to increment. The request cannot start, is dropped
    // instead of being left to block the queue, and the room gets a single status asking for the
    // state.
    fx.attachment->SendRequest(std::make_shared<TBXOnlineAppRequestIncrementModel>(nullptr));
    EXPECT_EQ(fx.CurrentName(), "none");
    EXPECT_EQ(fx.client.room->StatusCodes(), std::vector<int>{7013});
    ASSERT_FALSE(fx.client.room->SentOf<Status>().empty());
    // With this flag set the status asks for the state to be sent in any case, which gives the app
    // something to rebuild from.
    EXPECT_TRUE(fx.client.room->SentOf<Status>()[0]->alwaysSendState);
}

// Pins the limits on what may still be waiting when the game ends. One queued NewInput is kept and
// a second one forces the reload; 50 other requests are kept and the 51st forces it. The cases sit
// on both sides of each limit, so a change of one in either shows up here.
TEST(OnlineAppAttachment, GameOverReloadsAtOnceOnlyWhenTheQueueWouldShowAnOldGame) {
    struct Case {
        bool firstRoundDealt;
        int newInputs, others;
        bool reloads;
    } cases[] = {
        {true, 1, 0, false}, {true, 2, 0, true},  {true, 0, 50, false},
        {true, 0, 51, true}, {false, 0, 0, true},
    };
    for (const Case& c : cases) {
        AttachmentFixture fx;
        // The undealt round stays current and blocks, so what is sent after it piles up in the
        // queue and its length is known exactly.
        fx.attachment->SendRequest(RoundRequest(3));
        ASSERT_EQ(fx.CurrentName(), "TBXOnlineAppRequestReceivedRound");
        for (int i = 0; i < c.newInputs; ++i)
            fx.attachment->SendRequest(std::make_shared<TBXOnlineAppRequestNewInput>(nullptr));
        for (int i = 0; i < c.others; ++i)
            fx.attachment->SendRequest(
                std::make_shared<TBXOnlineAppRequestIncrementModel>(nullptr));
        fx.attachment->onlineNeedsFirstRound = !c.firstRoundDealt;
        // The announcement succeeds whether or not a reload follows. The reload is recognised by
        // the emptied queue.
        EXPECT_TRUE(fx.attachment->AnnounceGameOverWithState(nullptr, nullptr, nullptr));
        EXPECT_EQ(fx.attachment->requestQueue().empty(), c.reloads)
            << c.firstRoundDealt << " " << c.newInputs << " " << c.others;
    }
}

// Each failing case takes away one thing the reload needs: the converted game input, the round
// input, the move list or the game logic's consent. The first three must name what is missing in
// the log; for a refusal by the logic no message is checked.
TEST(OnlineAppAttachment, AReloadRebuildsTheRoundOrSaysWhatIsMissing) {
    struct Case {
        bool gameInputConverts, withRound, withInputs, logicReloads;
        bool result;
        const char* error;
    } cases[] = {
        {true, true, true, true, true, nullptr},
        {false, true, true, true, false, "Failed to reload round due to missing game input."},
        {true, false, true, true, false, "Failed to reload round due to missing round input."},
        {true, true, false, true, false, "Failed to reload round due to missing move input list."},
        {true, true, true, false, false, nullptr},
    };
    for (const Case& c : cases) {
        AttachmentFixture fx;
        // Starting a real game gives the server's model valid inputs to reload from and puts
        // requests in the queue that the reload has to clear.
        StartGameAndRound(fx.client, 0, 0, {1});
        const auto& server = *fx.client.state->serverModel;
        // When false, the conversion returns null, which is how a game input that cannot be turned
        // into the app's own looks to the attachment.
        fx.attachment->gameInputConverts = c.gameInputConverts;
        fx.logic.reloads = c.logicReloads;
        EXPECT_EQ(fx.attachment->ReloadRoundWithNewInput(
                      c.withRound ? server.GetRoundInput() : nullptr, server.GetGameInput(),
                      c.withInputs ? &server.GetCurrentRound()->GetAllInputs() : nullptr),
                  c.result);
        // The queue and the first-round flag are reset even when the reload fails, because the old
        // requests belong to a state that is being given up. The ticket counts as consumed only on
        // success.
        EXPECT_TRUE(fx.attachment->requestQueue().empty()) << "a reload starts afresh";
        EXPECT_FALSE(fx.attachment->onlineNeedsFirstRound);
        EXPECT_EQ(fx.attachment->didConsumeTicket, c.result);
        if (c.error) {
            EXPECT_TRUE(fx.client.handler.Logged(c.error)) << c.error;
        }
    }
    // The game alone is kept for the deal to come.
    AttachmentFixture fx;
    StartGameAndRound(fx.client, 0, 0, {1});
    // Emptied first, so a game input found here afterwards must come from the call below.
    fx.attachment->cachedNextGameInput.reset();
    // With neither a round nor moves this is no failure: the game input is stored, the call
    // returns true, and the ticket stays unconsumed because nothing has been dealt yet.
    EXPECT_TRUE(fx.attachment->ReloadRoundWithNewInput(
        nullptr, fx.client.state->serverModel->GetGameInput(), nullptr));
    EXPECT_TRUE(fx.attachment->cachedNextGameInput);
    EXPECT_FALSE(fx.attachment->didConsumeTicket);
}

TEST(OnlineAppAttachment, TheUsersMoveGoesToTheRunnerOnlyWhenOneIsAskedFor) {
    AttachmentFixture fx;
    const RummyModelInput move(RummyCardList::UnitTestFromString("2c"), 0, 0);
    // No request is current, so there is no callback to hand the move to. The call returns false
    // and the table can tell that the move did not leave.
    EXPECT_FALSE(fx.attachment->SendInputToOnline(move));
    EXPECT_TRUE(fx.client.handler.Logged("Should not be called when no new input requested"));

    struct Captured {
        std::string input;
        int seat = -1, moveIndex = -1;
    } captured;
    auto asked = std::make_shared<TBXOnlineAppRequestNewInput>(fx.client.runner);
    asked->serverPlayerIndex = 0;
    asked->moveIndex = 4;
    // Stands in for the runner's receiver of the move. The seat starts at -1, so a callback that
    // was not reached can be told from one called for seat 0.
    asked->callback = [&](std::shared_ptr<TBX::Model::TBXIModelInput> input, int seat, int index) {
        captured = {input->ToString(), seat, index};
        return true;
    };
    fx.attachment->SendRequest(asked);
    EXPECT_EQ(fx.logic.calls.back(), "waiting 0");

    // The conversion to a server move now throws. The attachment must catch it, report a status to
    // the room and return false without calling the callback.
    fx.attachment->moveConversionThrows = true;
    EXPECT_FALSE(fx.attachment->SendInputToOnline(move));
    EXPECT_EQ(fx.client.room->StatusCodes(), std::vector<int>{7011});
    EXPECT_EQ(captured.seat, -1);

    fx.attachment->moveConversionThrows = false;
    // The same request still serves: a failed conversion leaves it current, so the user's second
    // try goes through without being asked again.
    EXPECT_TRUE(fx.attachment->SendInputToOnline(move));
    EXPECT_EQ(captured.input, move.ToString());
    EXPECT_EQ(captured.seat, 0);
    EXPECT_EQ(fx.attachment->statistics.size(), 1u);
    const auto made = fx.analytics.Named("MultiplayerMoveMade");
    ASSERT_EQ(made.size(), 1u);
    // "Manual" separates the user's own moves from those the timer makes, which are sent as
    // "Auto".
    EXPECT_EQ(made[0].parameters.at("parameter_move_status"), "Manual");
    EXPECT_EQ(made[0].parameters.at("parameter_move_type"), move.GetReadableInputCode());
}

TEST(OnlineAppAttachment, AnAutomatedMoveOfTheUserCountsAsATimeout) {
    AttachmentFixture fx;
    const RummyModelInput move(RummyCardList::UnitTestFromString("2c"), 0, 0);
    // The user sits at seat 0, so an automated move for seat 1 must leave both the events and the
    // expired-turn count alone.
    fx.attachment->ReportWillSendAutomatedMove(move, 1, 3.0f);
    EXPECT_TRUE(fx.analytics.events.empty()) << "another seat's timer";
    fx.attachment->ReportWillSendAutomatedMove(move, 0, 1234.5f);
    EXPECT_EQ(fx.attachment->GetCurrentExpiredTurnTimers(), 1);
    // The test attachment writes seconds as whole hundredths: 1234.5 becomes 123450.
    EXPECT_EQ(fx.attachment->statistics, std::vector<std::string>{"auto 123450"});
    ASSERT_EQ(fx.analytics.events.size(), 2u);
    EXPECT_EQ(fx.analytics.events[0].name, "MultiplayerMoveTimeout");
    // The event text has two decimals and a comma between thousands, so 1234.5 is written as
    // 1,234.50. A value above a thousand is used to make the comma visible.
    EXPECT_EQ(fx.analytics.events[0].parameters.at("parameter_move_time"), "1,234.50");
    EXPECT_EQ(fx.analytics.events[1].name, "MultiplayerMoveMade");
    EXPECT_EQ(fx.analytics.events[1].parameters.at("parameter_move_status"), "Auto");
}

// The reported delay is the server's start time minus the time the app was ready, in seconds. In
// the second case (now + 3000 - now) / 1000 gives 3.00. In the third the app's time is 0, so the
// event's own time takes its place and 1234500 ms gives 1,234.50. A server time of 0 means no
// start is known, and no event is sent.
TEST(OnlineAppAttachment, TheRoundStartDelayNeedsTheServersStartTime) {
    struct Case {
        std::int64_t serverStarted, appReady;
        const char* seconds;  // none: no event
    } cases[] = {
        {0, 1000, nullptr},
        {ClientFixture::now + 3000, ClientFixture::now, "3.00"},
        {ClientFixture::now + 1234500, 0, "1,234.50"},  // measured from the event
    };
    for (const Case& c : cases) {
        AttachmentFixture fx;
        fx.Ticket().serverRoundStartedTimestamp = c.serverStarted;
        fx.Ticket().appReadyForRoundTimestamp = c.appReady;
        fx.attachment->SendRoundStartedEvent(2);
        const auto events = fx.analytics.Named("MultiplayerRoundStarted");
        if (!c.seconds) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].parameters.at("parameter_online_time"), c.seconds);
        EXPECT_EQ(events[0].parameters.at("parameter_online_round"), "2");
        // Both times are cleared once the event is out. As a server time of 0 sends nothing, the
        // same start cannot be reported twice.
        EXPECT_EQ(fx.Ticket().serverRoundStartedTimestamp, 0);
        EXPECT_EQ(fx.Ticket().appReadyForRoundTimestamp, 0);
    }
}

TEST(OnlineAppAttachment, ReadySeatsIncludeTheBotsAndTheUsersReadyUpReachesTheRoom) {
    AttachmentFixture fx;
    fx.client.handler.seats = 3;
    // With the user at server seat 1 of 3 and app seat 0, server seat 0 becomes app seat (0 - 1 +
    // 3) mod 3 = 2 and server seat 2 becomes app seat 1.
    fx.client.state->serverPlayerIndex = 1;
    fx.client.state->serverPlayers = TBXOnlineNetworkGameRoomState::PlayerMap{
        {0, Player(0, "host")}, {1, Player(1, "client")}, {2, Player(2, "bot")}};
    fx.attachment->SetAppPlayers();
    // Just server seat 0 is reported as ready; the bot's seat is added by the attachment, since
    // the list passed in does not have it.
    fx.attachment->ReceiveReadyStatus({0});
    EXPECT_EQ(fx.logic.readySeats, (std::vector<int>{2, 1})) << "server 0 and the bot, server 2";

    // Clears earlier traffic, so the count of one below is the ready message sent by the next
    // call.
    fx.client.room->sent.clear();
    fx.attachment->SendReadyForRoundToOnline();
    EXPECT_TRUE(fx.Ticket().hasEntryForNextRound);
    EXPECT_EQ(fx.Ticket().appReadyForRoundTimestamp, ClientFixture::now);
    ASSERT_EQ(fx.client.room->SentOf<TBXOnlineNetworkMessageReadyForRoundOut>().size(), 1u);
    EXPECT_EQ(fx.client.room->SentOf<TBXOnlineNetworkMessageReadyForRoundOut>()[0]->sourceType,
              "manual");
}

// Ids from 3000 to 9999 are player lines, and both ends are tested together with their neighbours
// 2999 and 10000, which are emotes. Id 0 means the emote is given by its shared name, so "Sad"
// becomes 1001; a non-zero id wins over the name, so 1002 stays 1002.
TEST(OnlineAppAttachment, EmoteIdsBecomeLinesEmotesOrTheirSharedNames) {
    struct Case {
        std::int32_t id;
        const char* name;
        std::int32_t emoteId, lineId;
    } cases[] = {
        {0, "Sad", 1001, 0}, {1002, "Sad", 1002, 0}, {3000, "", 0, 3000},
        {9999, "", 0, 9999}, {10000, "", 10000, 0},  {2999, "", 2999, 0},
    };
    for (const Case& c : cases) {
        TBXOnlineNetworkMessageEmoteIn message;
        message.emoteId = c.id;
        message.emoteName = c.name;
        const auto request = TBXOnlineAppAttachment::MakeEmoteRequest(message);
        if (c.lineId != 0) {
            // A player line needs the game's banter, which this test has not.
            EXPECT_FALSE(request) << c.id;
            continue;
        }
        ASSERT_TRUE(request) << c.id;
        EXPECT_EQ(request->emoteId, c.emoteId) << c.id;
        EXPECT_EQ(request->lineId, 0) << c.id;
    }
    // An emote to the room carries the sender's server seat and shared name.
    AttachmentFixture fx;
    fx.client.state->serverPlayerIndex = 1;
    fx.logic.userSeat = 0;
    fx.attachment->SetAppPlayers();
    // App seat 0 is the user, who sits at server seat 1, and emote 1001 goes out under the name
    // that the first case above turns back into 1001.
    fx.attachment->SendEmoteRequest(0, 1001);
    const auto sent = fx.client.room->SentOf<TBXOnlineNetworkMessageEmoteOut>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->playerIndex, 1);
    EXPECT_EQ(sent[0]->emoteName, "Sad");
}

TEST(OnlineAppAttachment, OtherSeatsLevelsAndAvatarsComeFromTheirAppData) {
    AttachmentFixture fx;
    fx.client.state->serverPlayerIndex = 0;
    auto other = Player(1, "client");
    other->appData->level = 31;
    other->appData->avatarTrophyRewardKey = "gold";
    fx.client.state->serverPlayers =
        TBXOnlineNetworkGameRoomState::PlayerMap{{0, Player(0, "host")}, {1, other}};
    fx.attachment->SetAppPlayers();
    // 12 is the level TableLogic returns for the user; the other seat's 31 comes from its app
    // data, and seat 3, where nobody sits, gives 0.
    EXPECT_EQ(fx.attachment->GetPlayerLevel(0), 12u) << "the user's own level";
    EXPECT_EQ(fx.attachment->GetPlayerLevel(1), 31u);
    EXPECT_EQ(fx.attachment->GetPlayerLevel(3), 0u);
    // The player's data says "gold", but the key is not passed on when there is no reward store;
    // an empty key is returned instead.
    EXPECT_EQ(fx.attachment->GetAvatarTrophyRewardKeyForPlayer(1), "") << "no reward store";
}

// The try-again popup: which one, and none after a deliberate leave of the
// table's matchmaking.
struct PopupUI : TBXOnlineGameUIManager {
    PopupUI() : TBXOnlineGameUIManager(nullptr, nullptr) {}
    bool internet = true;
    std::vector<std::string> shown;
    // Lets a case choose between the two popups without touching the device's real connection.
    bool IsInternetReachable() const override { return internet; }
    void ShowMatchmakingTryAgainPopup(std::function<void()>) override {
        shown.push_back("tryAgain");
    }
    void ShowMatchmakingTryAgainNoInternetPopup(std::function<void()>) override {
        shown.push_back("noInternet");
    }
};

// The event and the forfeit happen in each case; only the popup varies. It is left out when the
// user cancelled and the loading screen is off, while with the loading screen on a cancel still
// shows it. Without internet the no-internet popup takes its place.
TEST(OnlineAppAttachment, ATryAgainIsLoggedForfeitsAndShowsThePopupThatFits) {
    struct Case {
        bool loadingScreen, userCancel, internet;
        const char* popup;  // none: no popup
    } cases[] = {
        {true, true, true, "tryAgain"},
        {true, false, false, "noInternet"},
        {false, false, true, "tryAgain"},
        {false, true, true, nullptr},
    };
    for (const Case& c : cases) {
        OnlineManagerTest::TestManager manager;
        // The attachment is not given this manager, so it has to be the registered one for the
        // popup and the forfeit to reach it.
        OnlineManagerTest::TestManager::Register(&manager);
        manager.InitializeHandlersForNewGame();
        auto ui = std::make_unique<PopupUI>();
        // Taken before ownership moves to the manager. Moving the unique_ptr does not move the
        // object, so the reference stays good while the manager keeps it.
        PopupUI& popups = *ui;
        popups.internet = c.internet;
        popups.firebaseUseMatchmakingLoadingScreen = c.loadingScreen;
        manager.uiManager = std::move(ui);
        AttachmentFixture fx;
        fx.attachment->ShowMatchmakingTryAgainPopup(c.userCancel, 4212, "room gone", nullptr);
        const auto events = fx.analytics.Named("MultiplayerTryAgain");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].parameters.at("parameter_online_cancel"), c.userCancel ? "1" : "0");
        EXPECT_EQ(events[0].parameters.at("parameter_online_code"), "4212");
        EXPECT_EQ(events[0].parameters.at("parameter_online_error"), "room gone");
        // Counted on the manager's own game logic and not on fx.logic, which shows that the
        // forfeit went through the manager.
        EXPECT_EQ(manager.logic.forfeits, 1);
        EXPECT_EQ(popups.shown,
                  c.popup ? std::vector<std::string>{c.popup} : std::vector<std::string>{});
        // Unregisters the manager before it goes out of scope, and leaves no manager behind for
        // the next case or test.
        OnlineManagerTest::TestManager::Register(nullptr);
    }
}

}  // namespace
