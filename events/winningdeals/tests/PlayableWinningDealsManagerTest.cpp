// The playable winning-deals manager through a test subclass against a
// loopback service: the cache fill with its retries, a deal by its game id and
// the report of a won random deal.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/winningdeals/KVTPlayableWinningDealsManager.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/data/KVTGameLogicState.h"
#include "game/base/data/KVTGameWonResult.h"
#include "game/base/data/tests/DataTestSupport.h"
#include "services/rest/tests/RESTTestFixture.h"
#include "services/rest/tests/ScriptedHttpServer.h"

namespace {

using KVT::Common::KVTDealBase;
using KVT::Testing::PlainDeal;
using KVT::WinningDeals::KVTPlayableWinningDealsManager;
using Services::Testing::RecordedRequest;
using Services::Testing::ScriptedReply;
using Type = KVTDealBase::Type;

// A document with everything the parser requires. Only the id varies, so a test can tell from a
// deal's game id which reply it came from.
std::string DealDocument(int id) {
    return "<deal><id>" + std::to_string(id) +
           "</id><deck>14T1</deck><layout>2</layout><solution>ab</solution></deal>";
}

// Cache index 0 holds winning deals, 1 daily deals.
class TestPlayable : public KVTPlayableWinningDealsManager {
public:
    // Echoes the game id and the cache index into the query, so the tests can read from the
    // recorded requests what the manager asked for.
    QueryDictionary GetPlayableWinningDealRequestParams(
        const KVT::WinningDeals::KVTPlayableWinningDealRequestInfo& info) override {
        return {{"id", std::to_string(info.gameId)}, {"type", std::to_string(info.gameTypeIndex)}};
    }
    // Gives none for a missing parse result and for the deck "bad", which lets a test send a
    // document that parses but yields no deal. Type id 1 makes a daily deal, which
    // GetDealTypeIndexFromDeal maps back to index 1; other ids make a winning deal of index 0.
    DealPtr CreateDealFromParserResult(KVT::WinningDeals::KVTWinDealParserResult* parsed) override {
        if (parsed == nullptr || parsed->deck == "bad") return nullptr;
        auto deal = std::make_shared<PlainDeal>(
            parsed->gameTypeId == 1 ? Type::Daily : Type::Winning, &deck);
        deal->LoadParsedWinDeal(parsed);
        return deal;
    }
    KVT::Common::KVTWinningDealLeaderboardResults UpdateWinningDealResults(
        const KVTDealBase&, const KVT::Common::KVTGameWonResult&) override {
        return {-1, -1, -1, -1};
    }
    void ReportWinningDealResults(const KVTDealBase&,
                                  const KVT::Common::KVTGameWonResult&) override {}
    DealPtr CreateGameDeal() override { return std::make_shared<PlainDeal>(Type::Winning, &deck); }
    std::string GetWinningDealsKey() const override { return "PlayableDeal{0}_"; }
    std::string GetWinningDealsCacheCountKey() const override { return "PlayableDealCount"; }
    std::int32_t GetCurrentDealTypeIndex() const override { return currentType; }
    std::int32_t GetDealTypeIndexFromDeal(const KVTDealBase& deal) const override {
        return deal.type == Type::Daily ? 1 : 0;
    }
    std::optional<std::string> GetValidNicknameUUID() const override { return nicknameUuid; }
    // Counts the replies the manager has handled; a reply that lands after
    // this manager is gone is passed on but counted nowhere.
    KVT::Common::KVTRESTRequestHandle RequestWinningDealAsynch(
        QueryDictionary& params, RESTResponseHandler callback) override {
        // The wrapper passes the reply on before it counts it, so a test that sees the new count
        // knows the manager's own handler has returned. The weak pointer is checked after that
        // call, because `this` may be used only while the manager still exists.
        std::weak_ptr<char> alive = countingAlive_;
        return KVTPlayableWinningDealsManager::RequestWinningDealAsynch(
            params, [this, alive, callback](const KVT::Common::KVTRESTResponse& r) {
                callback(r);
                if (!alive.expired()) ++handledReplies;
            });
    }
    using KVTPlayableWinningDealsManager::RequestWinningDealAsynch;

    KVT::Testing::PlainDeck deck;
    std::int32_t currentType = 0;
    std::optional<std::string> nicknameUuid;
    int handledReplies = 0;

private:
    // The only lasting strong reference, so it expires together with the manager. The character
    // itself is never read.
    std::shared_ptr<char> countingAlive_ = std::make_shared<char>();
};

// Holds the deal that a test wants reported; the moves are set directly in the inherited
// moveDataStack.
class TestLogicState : public KVT::Common::KVTGameLogicState {
public:
    KVTDealBase* currDealBase() const override { return deal.get(); }
    void SetCurrDealBase(std::shared_ptr<KVTDealBase> d) override { deal = std::move(d); }
    std::shared_ptr<KVTDealBase> deal;
};

// An independent signature: the sorted parameters with percent-encoded values.
std::string ExpectedSignature(const RecordedRequest& request) {
    // The map puts the keys in byte order, whatever order they had in the query, and the received
    // signature is left out of the text.
    std::map<std::string, std::string> sorted;
    for (const auto& [key, value] : request.query)
        if (key != "signature") sorted[key] = value;
    std::string text;
    for (const auto& [key, value] : sorted) {
        if (!text.empty()) text += '&';
        text += key + '=';
        // Reading the bytes as unsigned keeps those above 127 from reaching isalnum as negative
        // numbers and keeps the hex form at two digits. A value "a b" becomes "a%20b".
        for (const unsigned char c : value) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                text += static_cast<char>(c);
            } else {
                // Room for the percent sign, two digits and the terminating zero.
                char hex[4];
                std::snprintf(hex, sizeof hex, "%%%02X", c);
                text += hex;
            }
        }
    }
    return KVT::Common::KVTUtil::CalcMD5(text);
}

class PlayableWinningDeals : public Services::Testing::RESTTestFixture {
protected:
    // The base address and a command are joined with a slash, so requests arrive at /wd/request
    // and reports at /wd/random, the paths the tests script.
    PlayableWinningDeals() {
        manager_.baseURL = server.BaseUrl() + "/wd";
        manager_.winningDealsRequestURL = "request";
        manager_.randomDealsReportURL = "random";
    }

    // Runs frames of 0.05 s (replies, then timers) until `done` holds.
    template <typename Pred>
    bool RunUntil(Pred done) {
        // Retries wait on timers, so the timers must advance along with the replies; PumpUntil
        // alone leaves a waiting retry where it is.
        return PumpUntil([&] {
            timers.DoUpdate(KVT::Common::KVTTimeVals(0.05f, 0.05f));
            return done();
        });
    }
    // True when nothing is in flight and no retry waits.
    bool Idle() { return client.PendingCount() == 0 && timers.managedTimers().empty(); }
    std::vector<RecordedRequest> RequestsTo(const std::string& path) {
        std::vector<RecordedRequest> out;
        for (auto& r : server.Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    // Members are destroyed in reverse order, so the manager goes first, while the timers and the
    // server still exist.
    Services::Testing::ScriptedHttpServer server;
    KVT::Timer::KVTTimerManager timers;
    TestPlayable manager_;
};

// The first two requests get status 503 and the third gets deal 7, so one call of DoFirstUpdate
// must lead to exactly three requests.
TEST_F(PlayableWinningDeals, TheFirstUpdateFillsTheCacheAfterFailedRequestsAreRetried) {
    int calls = 0;
    server.Answer("/wd/request", [&](const RecordedRequest&) {
        return ++calls <= 2 ? ScriptedReply{503, ""} : ScriptedReply{200, DealDocument(7)};
    });
    manager_.DoFirstUpdate();
    // One deal is enough to fill type 0, since MAX_CACHE_COUNT_DEFAULT is 1. Waiting for Idle as
    // well makes sure that no further request or retry is pending when the requests are counted.
    ASSERT_TRUE(RunUntil([&] { return manager_.IsCacheFull(0) && Idle(); }));
    const auto requests = RequestsTo("/wd/request");
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& r : requests) {
        // Id 0 asks for any deal. Each retry must repeat the same parameters and carry a signature
        // that matches them.
        EXPECT_EQ(r.Query("id"), "0");
        EXPECT_EQ(r.Query("type"), "0");
        EXPECT_EQ(r.Query("signature"), ExpectedSignature(r));
    }
    const auto cached = manager_.winningDealsCache.Find(0)->front();
    EXPECT_EQ(cached->gameId, 7);
    EXPECT_TRUE(cached->isFromCache);
    EXPECT_EQ(cached->solution, "ab");

    // A full cache sends nothing more.
    manager_.FillCache();
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(PlayableWinningDeals, AFillGivesUpAfterFiveRetries) {
    server.Reply("/wd/request", ScriptedReply{500, "down"});
    // The 31 is the game id, which the first request and its retries must all carry.
    manager_.FillCache(0, 0, 31);
    // Six replies are the first request and its five retries.
    ASSERT_TRUE(RunUntil([&] { return manager_.handledReplies == 6 && Idle(); }));
    // The sixth failure starts no timer and sends no seventh request.
    for (int frame = 0; frame < 5; ++frame) timers.DoUpdate(KVT::Common::KVTTimeVals(0.2f, 0.2f));
    // One second of timer time has passed in the loop (5 steps of 0.2 s), and still no timer or
    // request has appeared.
    EXPECT_TRUE(Idle());
    const auto requests = RequestsTo("/wd/request");
    EXPECT_EQ(requests.size(), 6u);
    for (const auto& r : requests) EXPECT_EQ(r.Query("id"), "31");
    EXPECT_FALSE(manager_.HasCachedWinningDeals(0));
}

// The first body lacks deck and solution, the second is not XML, and the third parses but
// CreateDealFromParserResult gives none for its deck. All come with status 200: unlike an error
// status, an unusable document is not asked for again.
TEST_F(PlayableWinningDeals, UnusableRepliesEndTheFillWithoutRetry) {
    // Each reply is handled once; none is retried or followed by another request.
    for (const std::string& body :
         {std::string("<deal><id>1</id></deal>"), std::string("not xml <"),
          std::string("<deal><id>1</id><deck>bad</deck><solution>x</solution></deal>")}) {
        server.Reply("/wd/request", ScriptedReply{200, body});
        // Both counters run on through the loop, so each body is measured against the values
        // before its own fill.
        const int before = manager_.handledReplies;
        const auto sent = server.RequestCount();
        manager_.FillCache();
        ASSERT_TRUE(RunUntil([&] { return manager_.handledReplies == before + 1 && Idle(); }))
            << body;
        EXPECT_EQ(server.RequestCount(), sent + 1) << body;
        EXPECT_FALSE(manager_.HasCachedWinningDeals()) << body;
    }
}

TEST_F(PlayableWinningDeals, ADealByIdComesFromTheCacheAtOnceOrFromTheServiceUncached) {
    server.Answer("/wd/request", [](const RecordedRequest& r) {
        // The error reply carries a document that would parse, so a missing deal shows that the
        // status decides and not the body.
        if (r.Query("id") == "404") return ScriptedReply{404, DealDocument(404)};
        return ScriptedReply{200, DealDocument(std::stoi(r.Query("id")))};
    });
    // Makes daily deals the current type, so the lookup by id searches index 1 and a request sends
    // type "1".
    manager_.currentType = 1;
    auto cached = std::make_shared<PlainDeal>(Type::Daily, &manager_.deck);
    cached->gameId = 12;
    cached->LoadEncodedDealOrder("14T1");
    manager_.AddWinningDealToCache(cached);
    // Adding the deal has set this mark. Clearing it shows below that the lookup sets it again by
    // itself.
    cached->isFromCache = false;

    std::shared_ptr<KVTDealBase> got;
    // The callback must run before the call returns: `got` is checked with no frame run in
    // between, and nothing is in flight.
    manager_.GetWinningDealForGameID(12, [&](std::shared_ptr<KVTDealBase> d) { got = d; });
    EXPECT_EQ(got, cached);
    EXPECT_TRUE(got->isFromCache);
    EXPECT_EQ(client.PendingCount(), 0u);

    // The optional tells "not answered yet" from "answered with no deal", which a plain null
    // pointer could not.
    std::optional<std::shared_ptr<KVTDealBase>> fetched;
    manager_.GetWinningDealForGameID(99, [&](std::shared_ptr<KVTDealBase> d) { fetched = d; });
    ASSERT_TRUE(RunUntil([&] { return fetched.has_value(); }));
    ASSERT_TRUE(*fetched);
    EXPECT_EQ((*fetched)->gameId, 99);
    EXPECT_EQ((*fetched)->type, Type::Daily);
    EXPECT_EQ(RequestsTo("/wd/request").back().Query("type"), "1");
    // The count is still 1: the fetched deal 99 was not cached, and handing out deal 12 did not
    // remove it.
    EXPECT_EQ(manager_.GetCurrentCacheSize(1), 1);

    // An error status gives none, and nothing is retried.
    fetched.reset();
    manager_.GetWinningDealForGameID(404, [&](std::shared_ptr<KVTDealBase> d) { fetched = d; });
    ASSERT_TRUE(RunUntil([&] { return fetched.has_value() && Idle(); }));
    EXPECT_FALSE(*fetched);
    // Only 99 and 404 were sent to the service; 12 came from the cache.
    EXPECT_EQ(RequestsTo("/wd/request").size(), 2u);
}

// Two deals fit under one type although the cache counts as full at one, because adding does not
// check the limit.
TEST_F(PlayableWinningDeals, CachedDealsAreFoundByIdAndDequeuedOldestFirst) {
    for (const int id : {4, 5}) {
        auto deal = std::make_shared<PlainDeal>(Type::Winning, &manager_.deck);
        deal->gameId = id;
        manager_.AddWinningDealToCache(deal);
    }
    EXPECT_EQ(manager_.GetWinningDealFromCache(5)->gameId, 5);
    // Deal 5 is filed under type 0, so a search in type 1 misses it. Without a type the current
    // one, here 0, is searched.
    EXPECT_EQ(manager_.GetWinningDealFromCache(5, 1), nullptr);
    EXPECT_EQ(manager_.GetWinningDealFromCache(6), nullptr);
    // Finding a deal leaves it in the cache, while each dequeue below takes one out: 4, then 5,
    // then none.
    EXPECT_EQ(manager_.GetCurrentCacheSize(0), 2);
    EXPECT_EQ(manager_.DequeueWinningDeal()->gameId, 4);
    EXPECT_EQ(manager_.DequeueWinningDeal(0)->gameId, 5);
    EXPECT_EQ(manager_.DequeueWinningDeal(), nullptr);
    // A type that was never filed gives none, just like one that has run empty.
    EXPECT_EQ(manager_.DequeueWinningDeal(3), nullptr);

    std::optional<bool> debug;
    // The callback gets false before the call returns, and no deal comes back.
    EXPECT_EQ(manager_.DebugFillCacheWithSpecificGame([&](bool ok) { debug = ok; }, 0, 3), nullptr);
    EXPECT_EQ(debug, false);
}

TEST_F(PlayableWinningDeals, OnlyWonRandomDealsAreReportedWithTheirMovesAndResults) {
    server.Reply("/wd/random", ScriptedReply{200, "ok"});
    // The five numbers come back in the report below as g = 900, t = 125, m = 40, u = 2 and h = 1.
    const KVT::Common::KVTGameWonResult won(false, 900, 125, 40, 2, 1, false, false, false);
    TestLogicState state;
    // Reporting a winning deal sends nothing: the one report seen is the random one.
    state.deal = std::make_shared<PlainDeal>(Type::Winning, &manager_.deck);
    manager_.ReportNewDealOrSolution(state, &won);
    auto random = std::make_shared<PlainDeal>(Type::Random, &manager_.deck);
    random->LoadEncodedDealOrder("14T1");
    random->layoutId = 3;
    state.deal = random;
    state.moveDataStack = {{2, 0, 1, 0, 0, false}, {11, 0, 1, 0, 0, false}};
    // Only the first random report is sent with a nickname id; it is cleared before the second,
    // whose "a" must then be a single dot.
    manager_.nicknameUuid = "uuid-1";
    manager_.ReportNewDealOrSolution(state, &won);
    manager_.nicknameUuid.reset();
    manager_.ReportNewDealOrSolution(state, nullptr);  // no result: nothing sent
    manager_.ReportNewDealOrSolution(state, &won);
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));

    // The two reports travel side by side: the one with the nickname is the first.
    auto reports = RequestsTo("/wd/random");
    ASSERT_EQ(reports.size(), 2u);
    if (reports.front().Query("a") != "uuid-1") std::swap(reports.front(), reports.back());
    const auto& r = reports.front();
    EXPECT_EQ(r.method, "GET");
    // The encoded moves and deal order are taken from the same objects that were reported, which
    // have not changed since.
    const std::map<std::string, std::string> expected{{"s", state.GetEncodedMoves()},
                                                      {"l", "3"},
                                                      {"j", "0"},
                                                      {"v", "0"},
                                                      {"g", "900"},
                                                      {"t", "125"},
                                                      {"m", "40"},
                                                      {"d", random->GetEncodedDealOrder()},
                                                      {"a", "uuid-1"},
                                                      {"u", "2"},
                                                      {"h", "1"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(r.Query(key), value) << key;
    // Only the presence of "c" is checked here; the signature check below covers whatever value it
    // had.
    EXPECT_EQ(r.query.count("c"), 1u);
    EXPECT_EQ(r.Query("signature"), ExpectedSignature(r));
    // The keys go out in the order of the report, the signature last.
    const auto keysAt = [&](const RecordedRequest& req) {
        std::string keys;
        const std::string& t = req.target;
        // Steps from the question mark to each ampersand and takes the text up to the next equals
        // sign: "/wd/random?s=x&l=3" gives "s,l,". The raw target is used because the order in
        // which the keys were sent is what matters here.
        for (std::size_t at = t.find('?'); at != std::string::npos; at = t.find('&', at + 1))
            keys += t.substr(at + 1, t.find('=', at) - at - 1) + ",";
        return keys;
    };
    EXPECT_EQ(keysAt(r), "s,l,j,v,g,t,m,d,a,c,u,h,signature,");
    EXPECT_EQ(reports.back().Query("a"), ".");
}

}  // namespace

namespace {

// Covers two moments at which the manager can go: while its requests are in flight, and while a
// retry waits on its timer.
TEST_F(PlayableWinningDeals, ARetryOrAReplyAfterTheManagerIsGoneDoesNothing) {
    // The delay of 200 ms keeps both replies outstanding until the inner block has ended and the
    // manager is destroyed.
    server.Reply("/wd/request",
                 ScriptedReply{500, "", "text/plain", std::chrono::milliseconds(200)});
    bool answered = false;
    {
        TestPlayable gone;
        gone.baseURL = manager_.baseURL;
        gone.winningDealsRequestURL = "request";
        gone.FillCache();
        gone.GetWinningDealForGameID(3, [&](std::shared_ptr<KVTDealBase>) { answered = true; });
    }
    // The two requests are the fill and the lookup by id. Their failures arrive after the manager
    // is gone, so neither a retry nor the caller's callback may follow.
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount() == 2 && Idle(); }));
    EXPECT_FALSE(answered);
    // A failure whose retry waits on its timer when the manager goes.
    server.Reply("/wd/request", ScriptedReply{500, ""});
    {
        TestPlayable gone;
        gone.baseURL = manager_.baseURL;
        gone.winningDealsRequestURL = "request";
        gone.FillCache();
        // Pumps without advancing the timers, so the retry is still waiting when the block ends.
        ASSERT_TRUE(PumpUntil([&] { return gone.handledReplies == 1; }));
    }
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    // The third request is the second manager's fill; its retry would have been the fourth.
    EXPECT_EQ(server.RequestCount(), 3u);
}

}  // namespace
