/*
 * Runs the ghost-match manager against a scripted HTTP server and checks both ends of each
 * exchange: what the server received, and what the manager answered, cached or logged. The fixture
 * wires the server's address, a nickname and a player id into the manager, so a plain request
 * meets its prerequisites until a test takes one away. Replies are scripted before the manager is
 * called, and the asynchronous ones are awaited by pumping. Where nothing may be sent, counters of
 * requests take the place of a reply.
 */
#include <gtest/gtest.h>

#include "competition/ghostmatches/tests/GhostMatchTestKind.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "services/rest/tests/RESTTestFixture.h"
#include "services/rest/tests/ScriptedHttpServer.h"

namespace KVT::Multiplayer::Testing {
namespace {

using Common::KVTMultiplayerGhostMatches;
using Services::Testing::ScriptedReply;

// The first match is complete. The second has a three-character deal, while a card takes two
// characters ("1124" is two cards), so it must be refused.
constexpr const char* kReply =
    R"({"matches": [{"matchId": 12, "timeScale": 1, "deckString": "1124", "playTime": 40.5,)"
    R"( "opponentDisplayName": "Ana", "source": "daily", "platform": "android",)"
    R"( "opponentMiniMoves": [{"f": 1, "o": 2, "c": 1, "t": 0, "u": "f", "s": "1.25"}]},)"
    R"( {"matchId": 13, "deckString": "odd"}]})";

struct GhostServer : Services::Testing::RESTTestFixture {
    Services::Testing::ScriptedHttpServer server;
    TestMultiplayerManager manager;
    Common::KVTPlayerNickname nickname{"Sam"};
    bool playerIdSet = true;
    // The outer optional says whether the callback ran, the inner one is what it delivered. A
    // failed request is therefore a set answer holding nothing, distinct from a request still
    // waiting.
    std::optional<std::optional<KVTMultiplayerGhostMatches>> answer;

    GhostServer() {
        manager.baseURL = server.BaseUrl();
        manager.multiplayerRequestURL = "/mp/request";
        manager.multiplayerReportURL = "/mp/report";
        manager.app.nickname = &nickname;
        // Reads the field at each call, so a test can withdraw the player id after the fixture is
        // built.
        manager.app.hasPlayerId = [this] { return playerIdSet; };
        manager.app.playerId = [] { return std::int64_t{4242}; };
    }
    void Request() {
        // A leftover answer from an earlier call would end the wait below at once, and the caller
        // would check the wrong reply.
        answer.reset();
        manager.RequestMultiplayerMatch(
            [this](std::optional<KVTMultiplayerGhostMatches> m) { answer = std::move(m); });
        ASSERT_TRUE(PumpUntil([this] { return answer.has_value(); }));
    }
};

TEST_F(GhostServer, ARequestIsAPostWithItsParametersInTheQuery) {
    server.Reply("/mp/request", ScriptedReply(200, kReply));
    KVT::Testing::LogCapture log;
    Request();
    ASSERT_TRUE(*answer);
    // The damaged second match is refused; the first arrives whole.
    EXPECT_EQ((*answer)->numTotalMatches(), 1);
    EXPECT_EQ((*answer)->PeekMatch()->opponentDisplayName, "Ana");
    EXPECT_TRUE(log.Contains("A ghost match of the reply was refused"));
    ASSERT_TRUE(manager.multiplayerMatches);
    const auto sent = server.Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].target, "/mp/request?g=1&n=3");
    // The server's address must not reach the log, even while a refused match is being logged.
    EXPECT_EQ(log.All().find(server.BaseUrl()), std::string::npos);
}

TEST_F(GhostServer, FailedRepliesGiveNoMatchesAndAreLogged) {
    struct Case {
        ScriptedReply reply;
        bool matches;
    };
    // Neither status nor body decides alone: an error text fails despite its 200, and a 500 fails
    // despite a valid body. In the last case "ERROR" merely occurs inside readable JSON, and an
    // empty match list still counts as an answer.
    const Case cases[] = {
        {ScriptedReply(200, "ERROR: no matches", "text/plain"), false},
        {ScriptedReply(500, kReply), false},
        {ScriptedReply(200, "not json", "text/plain"), false},
        {ScriptedReply(200, R"({"matches": [], "note": "ERROR later"})"), true},
    };
    for (const auto& c : cases) {
        server.Reply("/mp/request", c.reply);
        KVT::Testing::LogCapture log;
        Request();
        EXPECT_EQ(answer->has_value(), c.matches) << c.reply.body;
        EXPECT_EQ(log.Contains("Error when parsing multiplayer match:"), !c.matches)
            << c.reply.body;
    }
}

TEST_F(GhostServer, WithoutAPlayerIdTheRequestStopsAtTheNetworkMessage) {
    playerIdSet = false;
    bool asked = false;
    manager.app.fetchPlayerId = [&asked](const std::string& name, std::function<void(bool)> done) {
        asked = name == "Sam";
        // Answers within the call, so the checks below need no pumping.
        done(false);
    };
    manager.RequestMultiplayerMatch([](auto) {});
    EXPECT_TRUE(asked);
    // The counter rises when the request's parameters are about to be sent; zero shows the manager
    // stopped at the prerequisites.
    EXPECT_EQ(manager.requests, 0);
    EXPECT_FALSE(manager.handlingMultiplayerPrerequisites);
    // A cancelled nickname dialog stops silently too.
    nickname.nickname.clear();
    manager.app.promptForNickname = [](const std::string&, auto done) { done(std::nullopt); };
    manager.RequestMultiplayerMatch([](auto) {});
    EXPECT_EQ(manager.requests, 0);
}

TEST_F(GhostServer, AWonMatchIsReportedAsAGetInTheGivenOrder) {
    server.Reply("/mp/report", ScriptedReply(200, "OK", "text/plain"));
    auto match = MakeMatch({"1.00"});
    match.matchId = 3;
    match.playTime = 12.5f;
    manager.ReportMultiplayerResults(match);
    // The server having seen the report is not enough: the client must also have finished with the
    // reply before the test goes on.
    ASSERT_TRUE(
        PumpUntil([this] { return server.RequestCount() == 1 && client.PendingCount() == 0; }));
    const auto sent = server.Requests()[0];
    EXPECT_EQ(sent.method, "GET");
    const std::string target = sent.target;
    std::vector<std::string> keys;
    // Steps from the '?' to each '&' and takes the text up to the next '='. For "?mi=3&d=..." the
    // first pass yields "mi", the second "d".
    for (std::size_t at = target.find('?'); at != std::string::npos; at = target.find('&', at + 1))
        keys.push_back(target.substr(at + 1, target.find('=', at) - at - 1));
    EXPECT_EQ(keys,
              (std::vector<std::string>{"mi", "d", "u", "m", "pt", "go", "f", "s", "pi", "v"}));
    EXPECT_EQ(sent.Query("mi"), "3");
    EXPECT_EQ(sent.Query("u"), "Sam");
    EXPECT_EQ(sent.Query("pi"), "4242");
    EXPECT_EQ(sent.Query("pt"), "12.5");
    // The moves travel as one compact JSON text with a fixed field order, and the stamp stays the
    // recorded string "1.00" rather than becoming a number.
    EXPECT_EQ(sent.Query("m"), R"([{"f":1,"o":2,"c":1,"t":0,"u":"f","s":"1.00"}])");
}

TEST_F(GhostServer, AManagerGoneWithRequestsInFlightIsNotCalledBack) {
    // The delay keeps both replies outstanding until the manager has been destroyed.
    const auto slow = std::chrono::milliseconds(150);
    server.Reply("/mp/request", ScriptedReply(200, kReply, "application/json", slow));
    server.Reply("/mp/report", ScriptedReply(200, "OK", "text/plain", slow));
    auto gone = std::make_unique<TestMultiplayerManager>();
    gone->baseURL = server.BaseUrl();
    gone->multiplayerRequestURL = "/mp/request";
    gone->multiplayerReportURL = "/mp/report";
    gone->app.nickname = &nickname;
    gone->app.hasPlayerId = [] { return true; };
    gone->app.playerId = [] { return std::int64_t{4242}; };
    bool answered = false;
    gone->RequestMultiplayerMatch([&answered](auto) { answered = true; });
    gone->ReportMultiplayerResults(MakeMatch({"1.00"}));
    // Without this check the test could pass with nothing in flight.
    ASSERT_EQ(client.PendingCount(), 2u);
    gone.reset();
    ASSERT_TRUE(PumpUntil([this] { return client.PendingCount() == 0; }));
    // Destroying the manager silences its callback but does not withdraw the requests: the server
    // still receives both.
    EXPECT_FALSE(answered);
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(GhostServer, NothingIsReportedWhenSwitchedOffForAnUnknownMatchOrWhenTooLong) {
    auto match = MakeMatch({"1.00"});
    manager.shouldSubmitMPMatches = false;
    manager.ReportMultiplayerResults(match);
    manager.shouldSubmitMPMatches = true;
    // A negative id marks a match the server could not recognise, so its result is not reported.
    match.matchId = -1;
    manager.ReportMultiplayerResults(match);
    match.matchId = 1;
    // Makes 1501 moves of 44 characters each, about 66,000 characters of JSON before any escaping,
    // far over MAX_REPORT_QUERY_LENGTH of 16,000.
    for (int i = 0; i < 1500; ++i) match.opponentMiniMoves.push_back(match.opponentMiniMoves[0]);
    // Capturing starts only now, so the logged refusal belongs to the overlong report and not to
    // the two before it.
    KVT::Testing::LogCapture log;
    manager.ReportMultiplayerResults(match);
    EXPECT_TRUE(log.Contains("A won ghost match was not reported"));
    EXPECT_EQ(client.PendingCount(), 0u);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(GhostServer, CachedMatchesAreSavedAndADamagedCacheIsIgnored) {
    Common::KVTDictionaryStorage store;
    // With no cached batch, saving must not leave a key behind.
    manager.SaveMyData(store);
    EXPECT_FALSE(store.HasKey("MPGameInProgressLastSession"));
    KVTMultiplayerGhostMatches cached;
    cached.matches.push_back(MakeMatch({"1.00"}));
    manager.multiplayerMatches = cached;
    manager.SaveMyData(store);
    manager.LoadMyData(store);
    // Loading fills unfinishedMPMatch, apart from multiplayerMatches, which holds the current
    // batch.
    ASSERT_TRUE(manager.unfinishedMPMatch);
    EXPECT_EQ(manager.unfinishedMPMatch->numTotalMatches(), 1);
    store.SetString("MPGameInProgressLastSession", std::string("{broken"));
    KVT::Testing::LogCapture log;
    manager.LoadMyData(store);
    // The earlier load had set this field, so a failed read must also clear it, not just leave it
    // alone.
    EXPECT_FALSE(manager.unfinishedMPMatch);
    EXPECT_TRUE(log.Contains("The cached ghost matches could not be read"));
}

}  // namespace
}  // namespace KVT::Multiplayer::Testing
