// The configuration request and its file: placeholders, the two
// preconditions, 204, the MD5 rule, refused replies, resume rules and an
// endpoint taken away.
#include <nlohmann/json.hpp>

#include "foundations/util/KVTUtil.h"
#include "services/crosspromo/tests/CrossPromoFixture.h"

namespace CrossPromoTest {
namespace {

// The id runs through the title, bundle id, attribution link and app name, so entries with
// different ids differ in all of these; picture and store link are passed in separately.
std::string Promo(int id, const std::string& picture,
                  const std::string& store = "market://details?id=com.quorvant.x") {
    nlohmann::json p = {{"id", id},
                        {"titleText", "App " + std::to_string(id)},
                        {"imageUrl", picture},
                        {"androidBundleId", "com.quorvant.app" + std::to_string(id)},
                        {"androidStoreUrl", store},
                        {"iOsStoreId", "12345"},
                        {"kochavaAttribution", "https://attr.example/" + std::to_string(id)},
                        {"analyticsAppName", "app" + std::to_string(id)}};
    return p.dump();
}

struct Config : CrossPromoFixture {
    // Ad ids in the tests follow list positions, not promotion ids: tray-0 is promotion 1, tray-1
    // is promotion 2 and results-0 is promotion 3. The same argument gives the same bytes again,
    // which lets tests compare the stored file with a fresh call.
    std::string ConfigBody(const std::string& validation = "v1") {
        return R"({"validationId":")" + validation + R"(","tray":{"badgeId":"b1","promotions":[)" +
               Promo(1, Url("/pic/a.png")) + "," + Promo(2, Url("/pic/b.png")) +
               R"(]},"resultscreen":{"resetIndexId":"r1","promotions":[)" +
               Promo(3, Url("/pic/c.png")) + "]}}";
    }
    void ServeConfig(int status, std::string body) {
        server.Reply("/config", ScriptedReply{status, std::move(body)});
    }
    // Binary mode keeps the bytes as they were written, which the digest comparison depends on. A
    // file that can't be opened reads as empty.
    std::string StoredFile() {
        std::ifstream in(manager->cpxConfigFilepath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(Config, PlaceholdersAreFilledInOrderWithTheirRounding) {
    Make();
    // The space shows which values are escaped: the validation id "a b" becomes a%20b, while this
    // id goes in as it stands.
    ads.qvxId = "QV 1";
    const std::string t =
        "https://x/?c=[configValidationId]&lat=[latEnabled]&qvGlobalId=[qvGlobalId]"
        "&b=[burstImageSize]&t=[trayImageSize]&r=[resultsImageSize]";
    EXPECT_EQ(manager->ReplaceEndpointQueryParameters(t, "a b"),
              "https://x/?c=a%20b&lat=False&qvGlobalId=QV 1&b=100x200&t=102x300&r=0x2");
    // With no id the whole "&qvGlobalId=[qvGlobalId]" pair goes, ampersand included, so that no
    // empty parameter is sent.
    ads.qvxId.clear();
    EXPECT_EQ(manager->ReplaceEndpointQueryParameters("https://x/?a=1&qvGlobalId=[qvGlobalId]", ""),
              "https://x/?a=1");
    // Another form of the pair keeps its placeholder.
    EXPECT_EQ(manager->ReplaceEndpointQueryParameters("https://x/?qvGlobalId=[qvGlobalId]", ""),
              "https://x/?qvGlobalId=[qvGlobalId]");
}

TEST_F(Config, TheRequestWaitsForAdParamsAndTheAdvertisingId) {
    ServeConfig(200, ConfigBody());
    Make();
    ads.NotifyAdParamsReceived();
    // Settle gives a wrongly sent request time to show up before the check that there is none.
    Settle();
    EXPECT_TRUE(Requests("/config").empty());
    idCallback();
    ASSERT_TRUE(AwaitRequests("/config", 1));
    EXPECT_EQ(Requests("/config")[0].Header("ApplicationToken"), "tok");
    // Every later arrival asks again, now with the validation id of the file.
    idCallback();
    ASSERT_TRUE(AwaitRequests("/config", 2));
    // The value v1 comes from the body of the first reply, so that reply was already stored and
    // read when the second request was built.
    EXPECT_EQ(Requests("/config")[1].Query("v"), "v1");
}

TEST_F(Config, AStoredReplyIsUsedWhileItsDigestMatches) {
    ServeConfig(200, ConfigBody());
    Make();
    ParamsAndIdArrive();
    // Waiting for the second tray promotion shows that pictures are fetched beyond the first
    // entry.
    ASSERT_TRUE(PumpUntil([&] { return manager->IsCrossPromoAdReady("tray-1"); }));
    EXPECT_EQ(StoredFile(), ConfigBody());
    EXPECT_EQ(manager->qvCrossPromoConfigMD5(), KVT::Common::KVTUtil::CalcMD5(ConfigBody()));
    EXPECT_TRUE(manager->IsCrossPromoAdReady("tray-0"));
    EXPECT_TRUE(manager->IsCrossPromoAdReady("results-0"));
    // The digest has to reach the store here, or the next manager would have nothing to match the
    // file against.
    Save();

    // 204: the file stays and the success is recorded.
    ServeConfig(204, "");
    Make();
    ParamsAndIdArrive();
    // A sync time is not carried over to a new manager, as the slow-reply test below relies on, so
    // a value here can only come from the 204.
    ASSERT_TRUE(PumpUntil([&] { return manager->lastSuccessfulSync().has_value(); }));
    EXPECT_EQ(StoredFile(), ConfigBody());
    ASSERT_TRUE(PumpUntil([&] { return manager->IsCrossPromoAdReady("tray-0"); }));
    Save();

    // A hand-edited file no longer matches and is ignored.
    std::ofstream(manager->cpxConfigFilepath(), std::ios::app) << " ";
    // A failing server makes sure no new reply can replace the edited file and hide the result.
    ServeConfig(500, "down");
    Make();
    ParamsAndIdArrive();
    // The server counts across managers: one request for the 200, one for the 204 and now the
    // third.
    ASSERT_TRUE(AwaitRequests("/config", 3));
    EXPECT_FALSE(manager->loadedConfigData().has_value());
    EXPECT_FALSE(manager->IsCrossPromoAdReady("tray-0"));
}

TEST_F(Config, ANoContentReplyWithoutAFileShowsNothing) {
    ServeConfig(204, "");
    Make();
    ParamsAndIdArrive();
    // A 204 counts as a successful sync even when there is no file for it to confirm.
    ASSERT_TRUE(PumpUntil([&] { return manager->lastSuccessfulSync().has_value(); }));
    EXPECT_FALSE(std::filesystem::exists(manager->cpxConfigFilepath()));
    EXPECT_FALSE(manager->IsCrossPromoAdReady("tray-0"));
}

TEST_F(Config, RefusedRepliesKeepThePreviousFileAndSayWhy) {
    ServeConfig(200, ConfigBody());
    Make();
    ParamsAndIdArrive();
    ASSERT_TRUE(AwaitRequests("/config", 1));
    ASSERT_EQ(StoredFile(), ConfigBody());
    struct Case {
        std::string body;
        std::string reason;
    };
    // Each body breaks one rule, and each reason is a fragment of the error expected for it. A
    // repeated id refuses the whole reply, not just the second entry. In the last case the padding
    // alone is MAX_CONFIG_BYTES long, so the JSON around it takes the body over the limit.
    const std::vector<Case> cases = {
        {"<html>", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {R"({"validationId":"x"})", "none of"},
        {R"({"tray":[]})", "\"tray\" is not an object"},
        {R"({"tray":{"promotions":[)" + Promo(1, "a") + "," + Promo(1, "b") + "]}}",
         "repeats promotion id 1"},
        {R"({"getx":[{"getXId":"g"},{"getXId":"g"}]})", "repeats getXId g"},
        {R"({"getx":[],"validationId":")" +
             std::string(KVTCrossPromoManager::MAX_CONFIG_BYTES, 'x') + "\"}",
         "larger than"}};
    // The setup request is already counted, and each case below adds one more.
    std::size_t sent = 1;
    for (const Case& c : cases) {
        // Without clearing, an error left by an earlier case could satisfy this one's check.
        errors.clear();
        ServeConfig(200, c.body);
        idCallback();
        ASSERT_TRUE(AwaitRequests("/config", ++sent));
        EXPECT_EQ(StoredFile(), ConfigBody()) << c.reason;
        EXPECT_TRUE(LoggedErrorContaining(c.reason)) << c.reason;
    }
    // Entries with missing fields are skipped one by one.
    ServeConfig(200, R"({"tray":{"promotions":[{"id":7},)" + Promo(8, Url("/pic/d.png")) + "]}}");
    idCallback();
    ASSERT_TRUE(AwaitRequests("/config", ++sent));
    // The tray held two promotions before, so a size of 1 shows that this reply was accepted and
    // that entry 7, which has only an id, was dropped.
    ASSERT_TRUE(PumpUntil([&] { return manager->trayPromos().size() == 1; }));
    EXPECT_EQ(manager->trayPromos()[0]->id, 8);
}

TEST_F(Config, ResumeAsksAgainAfterTwelveHoursOrTenMinutesAfterAFailure) {
    ServeConfig(500, "down");
    Make();
    ParamsAndIdArrive();
    ASSERT_TRUE(AwaitRequests("/config", 1));
    AdvanceClock(TimeSpan::FromMinutes(9));
    // False means the app is resuming, and this is the call that may ask again. Nine minutes after
    // the failure is still under ten, so nothing is sent.
    manager->OnApplicationPause(false);
    Settle();
    EXPECT_EQ(Requests("/config").size(), 1u);
    AdvanceClock(TimeSpan::FromMinutes(2));  // 11 minutes after the failed attempt
    manager->OnApplicationPause(false);
    ASSERT_TRUE(AwaitRequests("/config", 2));

    ServeConfig(200, ConfigBody());
    // The second attempt failed too, so the ten minutes count from that attempt, and 11 minutes
    // are enough.
    AdvanceClock(TimeSpan::FromMinutes(11));
    manager->OnApplicationPause(false);
    ASSERT_TRUE(AwaitRequests("/config", 3));
    ASSERT_TRUE(manager->lastSuccessfulSync().has_value());
    // After a success only the 12-hour rule applies, failures included.
    ServeConfig(500, "down");
    AdvanceClock(TimeSpan::FromHours(11));
    manager->OnApplicationPause(false);
    Settle();
    EXPECT_EQ(Requests("/config").size(), 3u);
    // 11 and 1.5 hours make 12.5 since the success, which is past the 12-hour limit.
    AdvanceClock(TimeSpan::FromHours(1.5));
    manager->OnApplicationPause(false);
    ASSERT_TRUE(AwaitRequests("/config", 4));
    // A failure renews nothing: the success is still over 12 hours old.
    AdvanceClock(TimeSpan::FromMinutes(30));
    // The last attempt failed only 30 minutes ago and the success is 13 hours old, so this resume
    // asks again.
    manager->OnApplicationPause(false);
    ASSERT_TRUE(AwaitRequests("/config", 5));
    // Pausing only releases the click lock.
    manager->OnApplicationPause(true);
    EXPECT_FALSE(manager->clickActionLock());
}

TEST_F(Config, ASlowReplyPastTheTimeOutKeepsTheFile) {
    ServeConfig(200, ConfigBody());
    Make();
    ParamsAndIdArrive();
    ASSERT_TRUE(AwaitRequests("/config", 1));
    Save();
    // Set before Make so that the new manager uses it: the reply takes 3 seconds against a limit
    // of 1.
    timeOutSeconds = 1;
    // The late body is valid and has an empty tray, so accepting it would overwrite the file and
    // the comparison below would fail.
    server.Reply("/config", ScriptedReply{200, R"({"tray":{"promotions":[]}})", "application/json",
                                          std::chrono::milliseconds(3000)});
    Make();
    ParamsAndIdArrive();
    // The promotion becomes ready from the stored file alone, since no reply arrives in time.
    ASSERT_TRUE(PumpUntil([&] { return manager->IsCrossPromoAdReady("tray-0"); }));
    EXPECT_EQ(StoredFile(), ConfigBody());
    EXPECT_FALSE(manager->lastSuccessfulSync().has_value());
}

TEST_F(Config, AnEndpointTakenAwayClearsFileCacheAndSeenListAtTheNextStart) {
    ServeConfig(200, ConfigBody());
    Make();
    ParamsAndIdArrive();
    ASSERT_TRUE(PumpUntil([&] { return manager->IsCrossPromoAdReady("tray-0"); }));
    ads.adParams["CpxEndpointUrl"] = "";
    // The parameters count as not yet received, so the new manager starts as after a fresh launch
    // and learns of the empty endpoint only when they arrive.
    ads.paramsReceived = false;
    Make();
    ParamsAndIdArrive();  // the empty endpoint stops downloads at once
    Settle();
    // The one request is from the first manager; the second sent none.
    EXPECT_EQ(Requests("/config").size(), 1u);
    Save();
    // The seen list is planted in the store, so that finding it empty later proves it was cleared.
    store.SetString(KVTCrossPromoManager::PREFS_SEEN_GETX, std::string("g1\x02"));
    // No parameters arrive for this manager, so the clean-up rests on what the previous one saved
    // and happens during start-up.
    Make();
    EXPECT_FALSE(std::filesystem::exists(manager->cpxConfigFilepath()));
    EXPECT_TRUE(manager->seenGetXOrdered().empty());
    EXPECT_TRUE(manager->crossPromoImageCache().completedDownloads().empty());
}

TEST_F(Config, SavedKeysRoundTrip) {
    Make();
    // The doubled separator makes an empty entry, which loading must drop. The literal is split
    // because a hex escape takes in every hex digit that follows, so "\x02b" would be read as one
    // character.
    store.SetString(KVTCrossPromoManager::PREFS_SEEN_GETX, std::string("a\x02\x02"
                                                                       "b\x02"));
    store.SetInt(KVTCrossPromoManager::KEY_RESULT_PROMO_INDEX, 4);
    store.SetString(KVTCrossPromoManager::KEY_CACHED_ENDPOINT, "https://x/");
    store.SetBool(KVTCrossPromoManager::KEY_USE_CPX_TRAY, true);
    Make();
    EXPECT_EQ(manager->seenGetXOrdered(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(manager->currentResultPromoIndex(), 4);
    EXPECT_EQ(manager->cachedEndpointUrl(), "https://x/");
    EXPECT_TRUE(manager->cachedUseCPXForTray());
    // Saving into a separate storage makes sure the values checked below were written by the
    // manager and are not left over from the setup.
    KVTDictionaryStorage out;
    manager->SaveMyData(out);
    // Each id is followed by a separator, the last one included, and the empty entry is not
    // written back.
    EXPECT_EQ(out.GetString(KVTCrossPromoManager::PREFS_SEEN_GETX, "").value(),
              std::string("a\x02"
                          "b\x02"));
    EXPECT_EQ(out.GetInt(KVTCrossPromoManager::KEY_RESULT_PROMO_INDEX, 0), 4);
    EXPECT_TRUE(out.HasKey("CROSS_PROMO_IMAGE_CACHEWEB_IMAGE_COMPLETED_DOWNLOADS"));
}

}  // namespace
}  // namespace CrossPromoTest
