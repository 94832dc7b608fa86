// The winning-deals manager base through a test subclass: the cache and its
// saving, and the signed request against a loopback service.
#include <gtest/gtest.h>

#include "events/winningdeals/KVTWinningDealsManagerBase.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/data/tests/DataTestSupport.h"
#include "services/rest/tests/RESTTestFixture.h"
#include "services/rest/tests/ScriptedHttpServer.h"

namespace {

using KVT::Common::KVTDealBase;
using KVT::Testing::PlainDeal;
using Type = KVTDealBase::Type;

// Deal types by kind: daily deals are type 1, every other kind type 0.
class TestWinningDeals : public KVT::WinningDeals::KVTWinningDealsManagerBase<TestWinningDeals> {
public:
    std::int32_t RequestTimeout() const override { return 5; }
    // The placeholder takes the deal's number in the save sequence, so the third saved deal has
    // keys beginning "WinDeal2_".
    std::string GetWinningDealsKey() const override { return "WinDeal{0}_"; }
    std::string GetWinningDealsCacheCountKey() const override { return "WinDealCount"; }
    std::optional<QueryDictionary> GetRequestParams(
        const KVT::WinningDeals::KVTWinningDealRequestInfoBase& info) override {
        return QueryDictionary{{"id", std::to_string(info.gameId)}};
    }
    KVT::Common::KVTWinningDealLeaderboardResults UpdateWinningDealResults(
        const KVTDealBase&, const KVT::Common::KVTGameWonResult&) override {
        return {-1, -1, -1, -1};
    }
    void ReportWinningDealResults(const KVTDealBase&,
                                  const KVT::Common::KVTGameWonResult&) override {}
    DealPtr CreateGameDeal() override { return std::make_shared<PlainDeal>(Type::Winning, &deck); }
    std::int32_t GetCurrentDealTypeIndex() const override { return 0; }
    std::int32_t GetDealTypeIndexFromDeal(const KVTDealBase& deal) const override {
        return deal.type == Type::Daily ? 1 : 0;
    }
    void FillCache() override {}

    // Deals from CreateGameDeal and DealOf all receive this one deck's address, so they share it
    // instead of each owning a deck.
    KVT::Testing::PlainDeck deck;
};

// Builds a deal with the given id and a loaded card order but leaves it out of the cache, so a
// test can also use it as a mere lookup key.
std::shared_ptr<PlainDeal> DealOf(TestWinningDeals& m, Type type, std::int32_t id) {
    auto deal = std::make_shared<PlainDeal>(type, &m.deck);
    deal->gameId = id;
    deal->LoadEncodedDealOrder("14T1");
    return deal;
}

TEST(WinningDealsManagerBase, TheCacheIsFullAtOneDealAndKnowsDealsByGameId) {
    TestWinningDeals m;
    EXPECT_FALSE(m.IsCacheFull(0));
    EXPECT_FALSE(m.HasCachedWinningDeals());
    auto first = DealOf(m, Type::Winning, 5);
    m.AddWinningDealToCache(first);
    // A null deal is ignored: the size checked below stays 1.
    m.AddWinningDealToCache(nullptr);
    EXPECT_TRUE(first->isFromCache);
    EXPECT_TRUE(m.IsCacheFull());
    // Fullness is judged per type index. The winning deal fills type 0, while type 1 still has
    // room.
    EXPECT_FALSE(m.IsCacheFull(1));
    EXPECT_EQ(m.GetCurrentCacheSize(0), 1);
    // Another object with the same id is known, but only this very one is removed.
    const auto twin = DealOf(m, Type::Winning, 5);
    EXPECT_TRUE(m.CacheContainsDealId(*twin));
    // The id matches, but a daily deal is looked up under type 1, where nothing is cached.
    EXPECT_FALSE(m.CacheContainsDealId(*DealOf(m, Type::Daily, 5)));
    EXPECT_FALSE(m.RemoveDealFromCache(*twin));
    EXPECT_TRUE(m.RemoveDealFromCache(*first));
    EXPECT_FALSE(m.HasCachedWinningDeals(0));
    // Adding the deal again gives ClearCache something to drop; the removal above had already
    // emptied the cache.
    m.AddWinningDealToCache(first);
    m.ClearCache();
    EXPECT_EQ(m.GetCurrentCacheSize(0), 0);
}

TEST(WinningDealsManagerBase, CachedDealsSaveAsOneNumberedSequenceAndLoadUnderTheirTypes) {
    KVT::Common::KVTDictionaryStorage store;
    {
        // The saving manager lives only in this block, so whatever the second manager holds later
        // must have come from the store.
        TestWinningDeals m;
        m.AddWinningDealToCache(DealOf(m, Type::Daily, 1));
        m.AddWinningDealToCache(DealOf(m, Type::Winning, 2));
        m.AddWinningDealToCache(DealOf(m, Type::Daily, 3));
        m.SaveMyData(store);
    }
    EXPECT_EQ(store.GetInt("WinDealCount", -1), 3);
    // Numbering runs on across the types instead of restarting for each, so three deals of two
    // types use 0, 1 and 2.
    for (const char* prefix : {"WinDeal0_", "WinDeal1_", "WinDeal2_"})
        EXPECT_TRUE(store.HasKey(std::string(prefix) + std::string(KVTDealBase::TYPE_KEY)))
            << prefix;
    // A damaged deal is dropped with its error line; the others load.
    // The types in filing order: the two daily deals are 0 and 1, the winning deal 2.
    store.SetInt(std::string("WinDeal2_") + std::string(KVTDealBase::TYPE_KEY), 0);
    // The capture has to exist before LoadMyData runs, because the error line is written during
    // loading.
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    TestWinningDeals loaded;
    loaded.LoadMyData(store);
    EXPECT_TRUE(log.Contains("Bad cached winning deal"));
    // Ids 1 and 3 were saved as numbers 0 and 1 and return under type 1. Id 2, saved as number 2,
    // is the damaged one, so type 0 stays empty. The assertion stops the test here because the
    // lines below index into this list.
    ASSERT_EQ(loaded.GetCurrentCacheSize(1), 2);
    EXPECT_EQ(loaded.GetCurrentCacheSize(0), 0);
    // Order within a type survives the round trip: id 3 was added after id 1 and is still second.
    EXPECT_EQ(loaded.winningDealsCache.Find(1)->at(1)->gameId, 3);
    EXPECT_TRUE(loaded.winningDealsCache.Find(1)->at(0)->isFromCache);

    KVT::Common::KVTDictionaryStorage empty;
    TestWinningDeals none;
    none.LoadMyData(empty);
    // Loading from a store without a count creates no per-type lists, not even empty ones.
    EXPECT_TRUE(none.winningDealsCache.lists().empty());
    none.SaveMyData(empty);
    // Saving an empty cache still writes a count of 0; a missing key would give the default of -1.
    EXPECT_EQ(empty.GetInt("WinDealCount", -1), 0);
}

class WinningDealsRequests : public Services::Testing::RESTTestFixture {
protected:
    Services::Testing::ScriptedHttpServer server;
};

TEST_F(WinningDealsRequests, RequestsAreSignedGetsOfTheCommandPaths) {
    server.Reply("/wd/request", Services::Testing::ScriptedReply{200, "<deal/>"});
    server.Reply("/wd/report", Services::Testing::ScriptedReply{500, ""});
    TestWinningDeals m;
    // Neither the base URL nor the command has a slash where they meet, so the manager must supply
    // it to reach "/wd/request".
    m.baseURL = server.BaseUrl() + "/wd";
    m.winningDealsRequestURL = "request";
    m.winningDealsReportURL = "report";
    // The parameters are out of key order, hold a stale signature and include a space, to exercise
    // sorting, replacement and escaping together.
    TestWinningDeals::QueryDictionary params{{"z", "1"}, {"signature", "old"}, {"a", "x y"}};
    std::optional<KVT::Common::KVTRESTResponse> request, report;
    m.RequestWinningDealAsynch(params, [&](const auto& r) { request = r; });
    // The caller's list gains the signature over the other parameters.
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params.back().first, "signature");
    // The old signature is left out, the rest is sorted by key and escaped, and the joined text is
    // hashed: z=1 and a="x y" become "a=x%20y&z=1".
    EXPECT_EQ(params.back().second, KVT::Common::KVTUtil::CalcMD5("a=x%20y&z=1"));
    // The reply arrives while the test pumps. Stopping on a timeout keeps the lines below from
    // reading an empty optional.
    ASSERT_TRUE(PumpUntil([&] { return request.has_value(); }));
    EXPECT_EQ(request->content, "<deal/>");
    const auto seen = server.Requests().back();
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.path, "/wd/request");
    EXPECT_EQ(seen.Query("signature"), params.back().second);
    EXPECT_EQ(seen.Query("a"), "x y");

    TestWinningDeals::QueryDictionary stats{{"s", "m"}};
    m.ReportWinningDealStatsAsynch(stats, [&](const auto& r) { report = r; });
    // The callback must run for a failed request too, carrying the 500 status to the caller.
    ASSERT_TRUE(PumpUntil([&] { return report.has_value(); }));
    EXPECT_EQ(server.Requests().back().path, "/wd/report");
    EXPECT_EQ(report->statusCode, KVT::Common::KVTHttpStatusCode::InternalServerError);
}

}  // namespace
