// The two matchmaking lobbies against a scripted HTTP server on 127.0.0.1:
// whole joins to a room ticket, the requests they send, the pacing of the
// ticket poll, the shared retries, the single-player fallback, cancelling,
// the server-allocation statuses and replies that do not read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/util/KVTUtil.h"
#include "online/lobbies/tests/OnlineLobbyTestKit.h"

namespace {

using namespace OnlineLobbyTest;

// Parses into plain `json`, which sorts members by name, so a check through this helper can't see
// member order. Tests that pin the order compare the raw body text instead. A body that isn't JSON
// throws here, and that fails the test.
nlohmann::json Body(const RecordedRequest& request) {
    return nlohmann::json::parse(request.body);
}

bool AnyLogHolds(const RecordingHandler& handler, const std::string& text) {
    return handler.Logged(text);
}

// Each step feeds the next, and the checks follow that chain: the login yields the entity token
// and E1, the ticket request yields T1, the second ticket poll yields M1, and the second
// allocation reply yields the server address and the player index.
TEST(OnlinePlayFabLobby, AWholeJoinEndsInTheServersRoomTicket) {
    LobbyFixture f;
    ScriptPlayFabSuccess(f);
    f.lobby->JoinLobby(PlayerTicket("custom-1"));
    f.Run();

    // Compares the full sequence, so an extra, missing or reordered request fails. Both polled
    // paths appear twice because the first reply to each leaves the loop waiting.
    EXPECT_EQ(f.Paths(), (std::vector<std::string>{
                             "/pf/Client/LoginWithCustomID", "/pf/Match/CreateMatchmakingTicket",
                             "/pf/Match/GetMatchmakingTicket", "/pf/Match/GetMatchmakingTicket",
                             "/alloc", "/alloc"}));
    ASSERT_TRUE(f.lobby->didAssignGameRoom);
    EXPECT_EQ(f.room->ticket.serverEndpoint, "ws://127.0.0.1:2567");
    EXPECT_EQ(f.room->ticket.playerIdx, 1);
    EXPECT_EQ(f.room->ticket.entityId, "E1");
    EXPECT_EQ(f.room->ticket.roomID, "M1");
    EXPECT_EQ(f.room->ticket.matchId, "M1");
    EXPECT_EQ(f.room->ticket.maximumReconnectionMs, 600000);

    const auto requests = f.server.Requests();
    // Compared as text because the lobby builds bodies in an ordered JSON type: moving a member in
    // the code changes what is sent, even though the JSON means the same.
    EXPECT_EQ(requests[0].body,
              R"({"TitleId":"ab12c","CustomId":"custom-1","CreateAccount":true})");
    EXPECT_EQ(requests[0].Header("X-EntityToken"), "");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    // The login reply supplies this token, so the login goes out without it and the ticket calls
    // after it must carry it.
    for (int i : {1, 2, 3}) EXPECT_EQ(requests[i].Header("X-EntityToken"), "secret-entity-token");
    EXPECT_EQ(requests[2].body,
              R"({"TicketId":"T1","QueueName":"rummy-queue","EscapeObject":false})");
    const nlohmann::json ticket = Body(requests[1]);
    EXPECT_EQ(ticket["Creator"]["Entity"],
              (nlohmann::json{{"Id", "E1"}, {"Type", "title_player_account"}}));
    EXPECT_EQ(ticket["Creator"]["Attributes"]["DataObject"]["Latencies"].size(), 3u);
    EXPECT_EQ(ticket["Creator"]["Attributes"]["DataObject"]["Latencies"][1],
              (nlohmann::json{{"region", "WestUs2"}, {"latency", 99}}));
    // 15 seconds is what the lobby uses when no remote timeout is set, as it is here; the bounds
    // have their own test below.
    EXPECT_EQ(ticket["GiveUpAfterSeconds"], 15);

    // The allocation request carries no headers of the lobby and is signed.
    EXPECT_EQ(requests[4].Header("X-EntityToken"), "");
    // Two orders are at work. The body keeps the order in which members were added, with the
    // signature last, while the signed text lists them sorted by name: matchId, playerEntityId,
    // queueName, titleId. The title id is upper case in both, although the login sent it as ab12c.
    // Adding a member to the body changes the signed text as well.
    EXPECT_EQ(
        requests[4].body,
        R"({"matchId":"M1","queueName":"rummy-queue","playerEntityId":"E1","titleId":"AB12C","signature":")" +
            KVT::Common::KVTUtil::CalcMD5(
                "matchId=M1&playerEntityId=E1&queueName=rummy-queue&titleId=AB12C") +
            R"("})");
    // The token does arrive in the login reply, and replies are logged, so this holds only while
    // the login's exchange asks for redaction.
    EXPECT_FALSE(AnyLogHolds(f.handler, "secret-entity-token")) << "the token is never logged";
    EXPECT_TRUE(AnyLogHolds(f.handler, "PLAYFAB: Assigned room (ws://127.0.0.1:2567)(M1)"));
    EXPECT_FALSE(f.TryAgainAsked("tryAgain:"));
    // Kept awake for the match, given back with the room.
    EXPECT_EQ(f.screenSleep.sets, 2);
    EXPECT_FALSE(f.screenSleep.keptAwake());
}

// Builds the lobby without the fixture and overrides just the two pure getters, so the endpoint
// comes from the class's own code. Nothing is sent. The trailing slash matters to callers that
// append a path.
TEST(OnlinePlayFabLobby, TheApiHostIsNamedByTheTitleIdInUpperCase) {
    struct Plain : TBXOnlineNetworkLobbyRoomPlayFab {
        using TBXOnlineNetworkLobbyRoomPlayFab::TBXOnlineNetworkLobbyRoomPlayFab;
        std::string GetTitleID() const override { return "ab12c"; }
        std::string GetDefaultClientQueueName() const override { return "q"; }
    };
    Engine::Net::HttpClient http;
    RecordingScreenSleep screenSleep;
    EXPECT_EQ(Plain(http, screenSleep).GetPlayFabAPIEndpoint(), "https://AB12C.playfabapi.com/");
}

// Zero, negative and unset values fall back to the default of 15 rather than to the lower bound.
// Positive values are clamped to 5 through 300: 3 becomes 5, 400 becomes 300, and 120 passes
// unchanged.
TEST(OnlinePlayFabLobby, TheRemoteMatchmakingTimeoutIsBounded) {
    struct Case {
        const char* remote;
        int seconds;
    } cases[] = {{nullptr, 15}, {"0", 15}, {"-4", 15}, {"3", 5}, {"400", 300}, {"120", 120}};
    for (const Case& c : cases) {
        LobbyFixture f;
        if (c.remote) f.ads.adParams["OnlineMatchmakingTimeout"] = c.remote;
        EXPECT_EQ(f.playFab().GetMatchMakingTimeoutSeconds(), c.seconds)
            << (c.remote ? c.remote : "unset");
    }
}

// The first poll comes 3000 ms after the ticket whatever the presets say; the presets then give
// the gaps between polls. In the first case the ten gaps lead from 3000 to 63000, and once they
// are used up each further gap is 6000: 69000, 75000. Their mean is 60000 / 10 = 6000 ms, exactly
// on the limit and so accepted. In the second case the mean is 1000, so the gaps become 6000, but
// the first wait stays 3000.
TEST(OnlinePlayFabLobby, TicketPollsArePacedByThePresets) {
    struct Case {
        std::vector<int> presets;
        std::vector<std::int64_t> pollsAfterTicketMs;
    } cases[] = {
        {{3000, 3000, 3000, 3000, 6000, 6000, 6000, 10000, 10000, 10000},
         {3000, 6000, 9000, 12000, 15000, 21000, 27000, 33000, 43000, 53000, 63000, 69000, 75000}},
        // A mean below 6 s would flood the service: every wait is 6 s.
        {{1000, 1000}, {3000, 9000, 15000, 21000}},
    };
    for (const Case& c : cases) {
        LobbyFixture f;
        ScriptPlayFabSuccess(f);
        f.playFab().POLLING_MS_PRESET_INTERVALS = c.presets;
        // One waiting reply for each expected poll but the last, which brings the match. The join
        // therefore ends exactly at the last time in the table; a longer table needs no other
        // change.
        std::vector<ScriptedReply> polls(c.pollsAfterTicketMs.size() - 1,
                                         Json({{"data", {{"Status", "WaitingForPlayers"}}}}));
        polls.push_back(Json({{"data", {{"Status", "Matched"}, {"MatchId", "M1"}}}}));
        f.Script("/pf/Match/GetMatchmakingTicket", polls);
        f.lobby->JoinLobby(PlayerTicket("p"));
        f.Run(200);
        // Times are taken relative to the sending of the ticket request, which keeps the login out
        // of the expected numbers.
        const std::int64_t ticketAt = f.SentAt("/pf/Match/CreateMatchmakingTicket").at(0);
        std::vector<std::int64_t> after;
        for (std::int64_t at : f.SentAt("/pf/Match/GetMatchmakingTicket"))
            after.push_back(at - ticketAt);
        EXPECT_EQ(after, c.pollsAfterTicketMs);
        EXPECT_TRUE(f.lobby->didAssignGameRoom);
        // The list with two entries is the too-fast case, so its size stands in for a flag.
        // Another case with two presets would be expected to log the warning too.
        EXPECT_EQ(AnyLogHolds(f.handler, "Preset poll intervals are too fast"),
                  c.presets.size() == 2);
    }
}

// A 404 ends the matchmaker's login after one request, while PlayFab's login uses up the retries:
// 1 first attempt + 4 retries = 5 requests. Both then take the same failure path, with one popup
// and the login forgotten.
TEST(OnlineLobbies, ClientErrorsEndTheMatchmakersStepsButPlayFabRetriesThem) {
    struct Case {
        bool playFab;
        const char* loginPath;
        std::size_t requests;
    } cases[] = {{false, "/mm/Login", 1}, {true, "/pf/Client/LoginWithCustomID", 5}};
    for (const Case& c : cases) {
        LobbyFixture f(c.playFab);
        // A single scripted reply is enough for five requests, since the last reply of a script
        // goes on being served.
        f.Script(c.loginPath, {ScriptedReply(404, R"({"error":"nope"})")});
        f.lobby->JoinLobby(PlayerTicket("p"));
        f.Run();
        EXPECT_EQ(f.server.RequestCount(), c.requests) << c.loginPath;
        EXPECT_EQ(f.TryAgainCount(), 1) << c.loginPath;
        // The first number tells whether the user cancelled (0 here, 1 after `LeaveLobby(true)`);
        // the second is the status of the failed reply.
        EXPECT_TRUE(f.TryAgainAsked("tryAgain:0:404:")) << c.loginPath;
        EXPECT_TRUE(f.lobby->didCallOnLobbyLeft);
        EXPECT_FALSE(f.lobby->hasLoggedIn);
    }
}

// The retry count belongs to the join and isn't refilled when a step succeeds. It goes from 4 to 2
// over the two failed logins, the third login succeeds, and two failed ticket requests bring it to
// 0. The third ticket failure finds none left and ends the join.
TEST(OnlineLobbies, FourRetriesServeTheWholeJoin) {
    LobbyFixture f;
    ScriptPlayFabSuccess(f);
    const ScriptedReply busy(503, "busy", "text/plain");
    // Replaces the login script set up by `ScriptPlayFabSuccess`, so it has to come after that
    // call. The same holds for the overrides in the other tests.
    f.Script("/pf/Client/LoginWithCustomID",
             {busy, busy,
              Json({{"data",
                     {{"EntityToken",
                       {{"EntityToken", "t"}, {"Entity", {{"Id", "E1"}, {"Type", "x"}}}}}}}})});
    f.Script("/pf/Match/CreateMatchmakingTicket", {busy});
    f.lobby->JoinLobby(PlayerTicket("p"));
    f.Run();
    // Two failed logins and three failed tickets: the fifth failure ends it.
    EXPECT_EQ(f.RequestsTo("/pf/Client/LoginWithCustomID").size(), 3u);
    EXPECT_EQ(f.RequestsTo("/pf/Match/CreateMatchmakingTicket").size(), 3u);
    EXPECT_EQ(f.lobby->numRequestRetriesRemaining, 0);
    EXPECT_TRUE(f.TryAgainAsked("tryAgain:0:503:HTTP/1.1 503"));
    // The count is logged after it has been lowered, so "0 retries remaining" announces the last
    // attempt, which is still sent.
    EXPECT_TRUE(AnyLogHolds(f.handler, "Retrying request in 2000 ms. (0 retries remaining)"));
}

// A cancelled ticket fails the poll step, and the switch decides what follows: go on to the
// allocation service with a match made up by the lobby, or end the join with the popup.
TEST(OnlinePlayFabLobby, ACanceledTicketFallsBackToASinglePlayerMatchWhenSwitchedOn) {
    for (const char* fallback : {"true", "false"}) {
        LobbyFixture f;
        ScriptPlayFabSuccess(f);
        f.ads.adParams["OnlineSinglePlayerFallbackEnabled"] = fallback;
        f.Script(
            "/pf/Match/GetMatchmakingTicket",
            {Json({{"data", {{"Status", "Canceled"}, {"CancellationReasonString", "Timeout"}}}})});
        f.lobby->JoinLobby(PlayerTicket("p"));
        f.Run();
        const auto allocations = f.RequestsTo("/alloc");
        if (std::string(fallback) == "false") {
            EXPECT_TRUE(allocations.empty());
            EXPECT_TRUE(f.TryAgainAsked("tryAgain:0:"));
            continue;
        }
        ASSERT_FALSE(allocations.empty());
        const nlohmann::json body = Body(allocations[0]);
        // The single-player marker is built from the entity id the login returned, here E1.
        EXPECT_EQ(body["spm"], "SP__E1");
        // A cancelled ticket brings no match id, so the lobby generates one. It differs from run
        // to run, hence the check of its shape (36 characters, a dash at index 8) and, below, that
        // the room ticket carries the same id that was sent.
        const std::string id = body["matchId"];
        EXPECT_EQ(id.size(), 36u);
        EXPECT_EQ(id[8], '-');
        EXPECT_TRUE(f.lobby->didAssignGameRoom);
        EXPECT_EQ(f.room->ticket.matchId, id);
        EXPECT_TRUE(AnyLogHolds(f.handler, "PLAYFAB: Matchmaking canceled\nTimeout"));
    }
}

// Leaving has two effects that could collide: it cancels the ticket at once, and it makes the
// running poll loop stop as a failed step, which would leave the lobby again. The test pins that
// the second leave does nothing, for both lobbies.
TEST(OnlineLobbies, AUserCancelDuringThePollCancelsTheTicketOnce) {
    for (bool playFab : {true, false}) {
        LobbyFixture f(playFab);
        if (playFab) {
            ScriptPlayFabSuccess(f);
            f.Script("/pf/Match/GetMatchmakingTicket",
                     {Json({{"data", {{"Status", "WaitingForMatch"}}}})});
        } else {
            ScriptMatchmakerSuccess(f);
            f.Script("/mm/GetMatchmakingTicket", {Json({{"status", "QUEUED"}})});
        }
        f.Script(playFab ? "/pf/Match/CancelMatchmakingTicket" : "/mm/CancelMatchmakingTicket",
                 {Json({{"data", nlohmann::json::object()}})});
        f.lobby->JoinLobby(PlayerTicket("p"));
        // The scripted status never changes, so the join would poll on; the limited run stops it
        // in the middle of the poll. The assertion after it confirms that state, without which the
        // cancel would test something else.
        f.Run(10);
        ASSERT_TRUE(f.lobby->pollingMatchStatus);
        EXPECT_TRUE(f.screenSleep.keptAwake()) << "while the match is sought";
        f.lobby->LeaveLobby(true);
        // The loop notices the leave only at its next check, so the lobby must run on before the
        // screen is released and the late failure shows up.
        f.Run();
        EXPECT_FALSE(f.screenSleep.keptAwake()) << "once the cancelled search has ended";
        const auto cancels = f.RequestsTo(playFab ? "/pf/Match/CancelMatchmakingTicket"
                                                  : "/mm/CancelMatchmakingTicket");
        ASSERT_EQ(cancels.size(), 1u) << playFab;
        if (playFab) {
            EXPECT_EQ(cancels[0].body, R"({"TicketId":"T1","QueueName":"rummy-queue"})");
            EXPECT_EQ(cancels[0].Header("X-EntityToken"), "secret-entity-token");
        } else {
            EXPECT_EQ(Body(cancels[0])["ticketId"], "Q1");
            EXPECT_EQ(cancels[0].Header("qv_sessiontoken"), "secret-session");
        }
        // One popup, marked as a user cancel. The log line below shows that the stopped poll did
        // reach the leave code a second time and was turned away there.
        EXPECT_EQ(f.TryAgainCount(), 1);
        EXPECT_TRUE(f.TryAgainAsked("tryAgain:1:")) << testing::PrintToString(f.attachment.calls);
        EXPECT_TRUE(AnyLogHolds(f.handler, "Already Left lobby!"));
        EXPECT_TRUE(f.RequestsTo("/alloc").empty());
    }
}

// DROPPED and ERROR end the join after one request. The other statuses poll again: after
// SERVER_REGISTER_WAIT_MS (6000) for NEW_MATCH_REGISTER_WAIT, otherwise after SERVER_POLL_MS
// (2000). A status the lobby doesn't know counts as waiting, so a new one on the service's side
// doesn't break joins.
TEST(OnlineLobbies, ServerAllocationStatusesEndOrWait) {
    struct Case {
        const char* status;
        bool assigned;
        std::int64_t secondPollAfterMs;  // 0: no second poll
        const char* logged;
    } cases[] = {
        {"DROPPED", false, 0, "Multiroom returned DROPPED status"},
        {"ERROR", false, 0, "Multiroom returned ERROR status"},
        {"NEW_MATCH_REGISTER_WAIT", true, 6000, "Retrying after longer delay."},
        {"REGISTERING_GAMEROOM", true, 2000, nullptr},
        {"SOMETHING_NEW", true, 2000,
         "Unknown multiroom status SOMETHING_NEW. Continuing as normal..."},
    };
    for (const Case& c : cases) {
        LobbyFixture f;
        ScriptPlayFabSuccess(f);
        // The SERVER_READY reply is reached only by statuses that poll again; for DROPPED and
        // ERROR it stays unused.
        f.Script("/alloc",
                 {Json({{"status", c.status}}),
                  Json({{"status", "SERVER_READY"},
                        {"ServerDetails", {{"address", "h"}, {"port", 1}, {"playerIndex", 0}}}})});
        f.lobby->JoinLobby(PlayerTicket("p"));
        f.Run();
        EXPECT_EQ(f.lobby->didAssignGameRoom, c.assigned) << c.status;
        const auto times = f.SentAt("/alloc");
        if (c.secondPollAfterMs) {
            ASSERT_EQ(times.size(), 2u) << c.status;
            EXPECT_EQ(times[1] - times[0], c.secondPollAfterMs) << c.status;
        } else {
            EXPECT_EQ(times.size(), 1u) << c.status;
            // The exchange itself succeeded, so there is no failing HTTP status to show and the
            // popup gets -1 with the lobby's own text. This line appends `logged` to a string, so
            // a case without a second poll must not leave it null.
            EXPECT_TRUE(f.TryAgainAsked(std::string("tryAgain:0:-1:") + c.logged)) << c.status;
        }
        if (c.logged) {
            EXPECT_TRUE(AnyLogHolds(f.handler, c.logged)) << c.status;
        }
    }
}

// Separates two kinds of bad reply. When the text can't be turned into a payload, the request
// counts as failed and is repeated, giving 1 + 4 = 5 requests. When the payload reads but lacks a
// member the step needs, asking again wouldn't help and the step fails after 1. The oversized body
// counts 8 characters before the brackets, 4194304 brackets and 1 after: 4194313 bytes. The nested
// one has 40 arrays inside 2 objects, 42 levels against a bound of 32.
TEST(OnlineLobbies, RepliesThatDoNotReadTakeTheFailurePath) {
    struct Case {
        const char* path;
        ScriptedReply reply;
        std::size_t requestsToPath;
        const char* popupText;
    } cases[] = {
        // Not JSON: a failed request, retried until the retries run out.
        {"/pf/Match/CreateMatchmakingTicket", ScriptedReply(200, "<html>", "text/html"), 5,
         "Failed to convert JSon string into dictionary. \n String: <html> \n \n Exception: "},
        // A body that is not UTF-8 (a lone continuation byte): a failed
        // request, retried.
        {"/pf/Match/CreateMatchmakingTicket",
         ScriptedReply(200, "{\"data\": \"\x80\"}", "application/json"), 5,
         "Unhandled error deserializing response text"},
        // JSON without the member read: no retry.
        {"/pf/Match/CreateMatchmakingTicket", Json({{"data", {{"Ticket", "x"}}}}), 1,
         "Failed parse values for GetMatchmakingTicket"},
        {"/pf/Match/GetMatchmakingTicket", Json({{"data", {{"Status", "Matched"}}}}), 1,
         "Failed parse values for PollMatchmakingStatus"},
        {"/alloc", Json({{"status", "SERVER_READY"}, {"ServerDetails", {{"address", "h"}}}}), 1,
         "Failed parse values for GetMatchConnection"},
        {"/alloc", Json({{"state", 1}}), 1, "Failed parse values for GetMatchConnection"},
        // The payload member is not an object.
        {"/pf/Client/LoginWithCustomID", Json({{"data", "text"}}), 5, "null"},
        // Past the bounds: refused unread, as any reply that does not read.
        {"/pf/Match/GetMatchmakingTicket",
         ScriptedReply(200, "{\"data\":" + std::string(4 << 20, '[') + "}"), 5,
         "Reply of 4194313 bytes is past the bound of 262144 bytes."},
        {"/pf/Match/GetMatchmakingTicket",
         ScriptedReply(
             200, "{\"data\":{\"Status\":" + std::string(40, '[') + std::string(40, ']') + "}}"),
         5, "Reply nested deeper than 32 levels."},
    };
    for (const Case& c : cases) {
        LobbyFixture f;
        // With the fallback on, a failed ticket poll could go on to the allocation service and end
        // in a room, which would defeat the ticket poll cases.
        f.ads.adParams["OnlineSinglePlayerFallbackEnabled"] = "false";
        ScriptPlayFabSuccess(f);
        f.Script(c.path, {c.reply});
        f.lobby->JoinLobby(PlayerTicket("p"));
        f.Run();
        EXPECT_EQ(f.RequestsTo(c.path).size(), c.requestsToPath) << c.path << " " << c.popupText;
        EXPECT_FALSE(f.lobby->didAssignGameRoom);
        EXPECT_EQ(f.TryAgainCount(), 1) << c.path;
        // `rfind` with position 0 matches only at the start, so this is a prefix test: the
        // parser's own message after "Exception: " may vary. A missing error text becomes empty
        // and fails the check.
        EXPECT_EQ(f.lobby->mostRecentLobbyErrorText.value_or("").rfind(c.popupText, 0), 0u)
            << c.path << ": " << f.lobby->mostRecentLobbyErrorText.value_or("");
    }
}

// The same join through the other matchmaker: it identifies the player by a padded id of its own,
// signs the login, and sends a session header where PlayFab sends an entity token.
TEST(OnlineMatchmakerLobby, AWholeJoinIsSignedAndCarriesTheSessionHeader) {
    LobbyFixture f(false);
    ScriptMatchmakerSuccess(f);
    f.lobby->JoinLobby(PlayerTicket("1234"));
    f.Run();
    ASSERT_TRUE(f.lobby->didAssignGameRoom);
    EXPECT_EQ(f.matchmaker().matchmakerBaseURL, f.server.BaseUrl() + "/mm/");
    ASSERT_EQ(f.matchmaker().playerId().size(), 36u);
    // The 4 characters of the given id replace the last 4 of an all-zero GUID: 32 characters of
    // zeros and dashes + 4 = 36.
    EXPECT_EQ(f.matchmaker().playerId(), "00000000-0000-0000-0000-00000000" + std::string("1234"));

    const auto requests = f.server.Requests();
    ASSERT_EQ(f.Paths(), (std::vector<std::string>{"/mm/Login", "/mm/CreateMatchmakingTicket",
                                                   "/mm/GetMatchmakingTicket",
                                                   "/mm/GetMatchmakingTicket", "/alloc"}));
    const std::string id = f.matchmaker().playerId();
    // The id is normalised before signing, so body and signature hold the padded form. The signed
    // text is sorted by name, playerId before titleId, though the body has them the other way
    // round. The title id keeps its lower case here.
    EXPECT_EQ(requests[0].body,
              R"({"titleId":"ab12c","playerId":")" + id + R"(","signature":")" +
                  KVT::Common::KVTUtil::CalcMD5("playerId=" + id + "&titleId=ab12c") + R"("})");
    EXPECT_EQ(requests[1].Header("qv_sessiontoken"), "secret-session");
    EXPECT_EQ(requests[2].body, requests[3].body) << "the poll body is made once";
    EXPECT_EQ(f.SentAt("/mm/GetMatchmakingTicket")[1] - f.SentAt("/mm/GetMatchmakingTicket")[0],
              2000);
    const nlohmann::json allocation = Body(requests[4]);
    EXPECT_EQ(allocation["matchmaker"], "QV");
    // No entity id comes from this login, so the normalised player id fills that role, both in the
    // allocation request and in the room ticket.
    EXPECT_EQ(allocation["playerEntityId"], id);
    // The session header goes to the matchmaker alone; the allocation service gets a request
    // without it.
    EXPECT_EQ(requests[4].Header("qv_sessiontoken"), "");
    EXPECT_EQ(f.room->ticket.serverEndpoint, "ws://10.1.2.3:2567");
    EXPECT_EQ(f.room->ticket.entityId, id);
    EXPECT_FALSE(AnyLogHolds(f.handler, "secret-session")) << "the session token is never logged";
}

// Too long an id keeps its first 36 characters. A shorter one is laid over the end of the zero
// GUID, so an empty id gives the zero GUID itself. An id of exactly 36 characters passes through
// unchanged.
TEST(OnlineMatchmakerLobby, PlayerIdsAreCutOrPaddedToThirtySixCharacters) {
    struct Case {
        std::string id;
        std::string normalised;
    } cases[] = {
        {std::string(40, 'a'), std::string(36, 'a')},
        {"1234",
         "00000000-0000-0000-0000-00000000"
         "1234"},
        {"123e4567-e89b-12d3-a456-426614174000", "123e4567-e89b-12d3-a456-426614174000"},
        {"", "00000000-0000-0000-0000-000000000000"},
    };
    LobbyFixture f(false);
    for (const Case& c : cases)
        EXPECT_EQ(f.matchmaker().NormalisePlayerId(c.id), c.normalised) << c.id;
}

// The address is checked before the join starts, so a refusal leaves just a log line: no request,
// no started lobby and no popup. Plain http is accepted for the local test server, which the other
// matchmaker tests depend on.
TEST(OnlineMatchmakerLobby, AnEndpointThatIsBlankOrPlainHttpElsewhereIsRefused) {
    struct Case {
        const char* base;
        const char* logged;
    } cases[] = {
        {"", "QV-MM: Empty/missing matchmaker endpoint."},
        {"  \t", "QV-MM: Empty/missing matchmaker endpoint."},
        {"http://matchmaker.example.com/api", "QV-MM: Refusing matchmaker endpoint"},
    };
    for (const Case& c : cases) {
        LobbyFixture f(false, std::string(c.base));
        f.lobby->JoinLobby(PlayerTicket("p"));
        f.Run();
        EXPECT_EQ(f.server.RequestCount(), 0u) << c.base;
        EXPECT_FALSE(f.lobby->didStartLobbyRoom) << c.base;
        EXPECT_EQ(f.TryAgainCount(), 0) << c.base;
        EXPECT_TRUE(AnyLogHolds(f.handler, c.logged)) << c.base;
    }
}

// NEW_TICKET keeps the loop going, so the final status arrives on the second poll. Either ending
// fails the join without asking for a game server.
TEST(OnlineMatchmakerLobby, ATicketThatEndsWithoutAMatchFails) {
    struct Case {
        const char* status;
        const char* logged;
    } cases[] = {{"CANCELLED", "QV-MM: Matchmaking canceled (requested)"},
                 {"TIMED_OUT", "QV-MM: Matchmaking ticket timed out"}};
    for (const Case& c : cases) {
        LobbyFixture f(false);
        ScriptMatchmakerSuccess(f);
        f.Script("/mm/GetMatchmakingTicket",
                 {Json({{"status", "NEW_TICKET"}}), Json({{"status", c.status}})});
        f.lobby->JoinLobby(PlayerTicket("p"));
        f.Run();
        EXPECT_TRUE(AnyLogHolds(f.handler, c.logged));
        EXPECT_TRUE(f.RequestsTo("/alloc").empty());
        EXPECT_EQ(f.TryAgainCount(), 1);
    }
}

// The ticket never matches, so the short run leaves the lobby searching with the login done, the
// state in which both ids are known.
TEST(OnlineLobbies, TheLobbyLogLineNamesThePlayerWhileLookingForAGame) {
    LobbyFixture f;
    ScriptPlayFabSuccess(f);
    f.Script("/pf/Match/GetMatchmakingTicket", {Json({{"data", {{"Status", "WaitingForMatch"}}}})});
    EXPECT_EQ(f.lobby->GetLobbyLogString(), "");
    f.lobby->JoinLobby(PlayerTicket("c9"));
    f.Run(5);
    EXPECT_EQ(f.lobby->GetLobbyLogString(), "\n\nIn Lobby (CustomID:c9-EntityID:E1)");
    // A second join during the search is turned away with a log line.
    f.lobby->JoinLobby(PlayerTicket("again"));
    EXPECT_TRUE(
        AnyLogHolds(f.handler, "PLAYFAB: Trying to connect to lobby while already connected."));
    f.lobby->LeaveLobby(false);
    // Checked without running the lobby again: the leave itself must clear the log line and the
    // entity id, not a later reply or timer.
    EXPECT_EQ(f.lobby->GetLobbyLogString(), "");
    EXPECT_EQ(f.playFab().entityKeyID(), "");
}

}  // namespace
