// Spots: tag assignment, the single results spot's rotation, clicks with
// their lock, trackers, the badge and the installed-game check.
#include <nlohmann/json.hpp>

#include "platform/log/KVTEngineLog.h"
#include "services/crosspromo/KVTCrossPromoGameList.h"
#include "services/crosspromo/tests/CrossPromoFixture.h"

namespace CrossPromoTest {
namespace {

// Checks which promotion the cross-promotion manager gives to a tag and what impressions, clicks
// and the badge then do. Promo builds one server entry; a test puts entries into a configuration,
// which Load serves and waits on, and then reads the assignments, the recorded analytics events,
// the opened links and the tracker requests. Saved values and installed packages feed the
// assignment, so tests set them before Load. The game-list tests at the end need no fixture, and
// the last one installs its own analytics and package managers through shared instance pointers.
nlohmann::json Promo(int id, const std::string& picture, bool sortBack = false,
                     const std::string& bundle = "") {
    // The words IMPRESSION and CLICK stand in for tracker addresses until Load swaps them for
    // addresses on the test server. An omitted bundle is derived from the id, so Promo(1, ...)
    // gets com.quorvant.app1, the package that the installed-app tests list.
    return {{"id", id},
            {"titleText", "App " + std::to_string(id)},
            {"imageUrl", picture},
            {"androidBundleId", bundle.empty() ? "com.quorvant.app" + std::to_string(id) : bundle},
            {"androidStoreUrl", "https://store.example/app" + std::to_string(id)},
            {"iOsStoreId", "12345"},
            {"kochavaAttribution", "https://attr.example/" + std::to_string(id)},
            {"qvxImpressionTracker", "IMPRESSION"},
            {"qvxClickTracker", "CLICK"},
            {"clientSortWhenInstalled", sortBack},
            {"analyticsAppName", "app" + std::to_string(id)}};
}

struct Spots : CrossPromoFixture {
    // Serves the configuration and waits until the tags are assigned.
    void Load(nlohmann::json config, std::vector<std::string> tags) {
        std::string text = config.dump();
        // Each search restarts at the beginning of the text and ends because the replacement,
        // which ends in kind=i or kind=c, holds neither capitalised word. The search is
        // case-sensitive, so the keys qvxImpressionTracker and qvxClickTracker stay as they are.
        for (const char* t : {"IMPRESSION", "CLICK"}) {
            for (auto pos = text.find(t); pos != std::string::npos; pos = text.find(t))
                text.replace(pos, std::string(t).size(),
                             Url("/track?kind=") + (t[0] == 'I' ? "i" : "c"));
        }
        server.Reply("/config", ScriptedReply{200, text});
        Make(std::move(tags));
        bool cached = false;
        // The handler is added before ParamsAndIdArrive sets the load going, so the event cannot
        // pass unnoticed.
        manager->CrossPromoImagesCachedEvent += [&] { cached = true; };
        ParamsAndIdArrive();
        // ASSERT_TRUE returns from the function it stands in, so Load has to stay void, and a
        // failure here ends Load but not the test that called it.
        ASSERT_TRUE(PumpUntil([&] { return cached; }));
    }
    // Returns -1 for a tag that has no entry in the map; the promotions in these tests have
    // positive ids, so the two cannot be confused.
    int Assigned(const std::string& tag) {
        auto it = manager->qvxAssignedPromos().find(tag);
        return it == manager->qvxAssignedPromos().end() ? -1 : it->second->id;
    }
    std::size_t Events(const std::string& name) {
        std::size_t n = 0;
        for (const auto& e : analytics.events) n += e.name == name;
        return n;
    }
};

// The tray list serves tray-0, Result-1 and tray-2 in that order. Promotion 9 is skipped, 1 and 2
// go to the first two tags, and the third finds the list used up.
TEST_F(Spots, TagsTakeUsablePromotionsInTagOrder) {
    // Picture 9 is missing on the server: passed over.
    Load({{"tray",
           {{"promotions",
             {Promo(9, Url("/pic/none.png")), Promo(1, Url("/pic/a.png")),
              Promo(2, Url("/pic/b.png"))}}}},
          {"resultscreen",
           {{"promotions", {Promo(3, Url("/pic/c.png")), Promo(4, Url("/pic/d.png"))}}}}},
         {"tray-0", "Result-1", "tray-2", "results-0"});
    EXPECT_EQ(Assigned("tray-0"), 1);
    EXPECT_EQ(Assigned("Result-1"), 2) << "a capital R is a toolbar tag";
    EXPECT_EQ(Assigned("tray-2"), -1) << "no promotion left";
    EXPECT_FALSE(manager->IsCrossPromoAdReady("tray-2"));
    // This tag draws on the resultscreen list, so it still gets a promotion although the tray list
    // is exhausted.
    EXPECT_EQ(Assigned("results-0"), 3);
}

// The list holds promotions 10 to 14, so a rotation index of n selects promotion 10 + n.
TEST_F(Spots, TheSingleResultsSpotRotatesByImpressions) {
    nlohmann::json results = nlohmann::json::array();
    for (int i = 0; i < 5; ++i)
        results.push_back(Promo(10 + i, Url(std::string("/pic/") + char('a' + i) + ".png")));
    // Both values must be stored before Load: the saved id equals the configuration's
    // resetIndexId, which is what keeps the saved index 3 and gives promotion 13.
    store.SetInt(KVTCrossPromoManager::KEY_RESULT_PROMO_INDEX, 3);
    store.SetString(KVTCrossPromoManager::KEY_LAST_USED_RESULTS_ID, "r1");
    Load({{"resultscreen", {{"resetIndexId", "r1"}, {"promotions", results}}}}, {"results-0"});
    EXPECT_EQ(Assigned("results-0"), 13);
    // The impression moves the index from 3 to 4, and the reload then assigns promotion 10 + 4 =
    // 14. The second round steps past index 4, the last of the five, and comes back to promotion
    // 10.
    manager->CrossPromoSpotImpression("results-0");
    EXPECT_EQ(manager->currentResultPromoIndex(), 4);
    manager->ReloadCrossPromoAd("results-0");
    EXPECT_EQ(Assigned("results-0"), 14);
    manager->CrossPromoSpotImpression("results-0");
    manager->ReloadCrossPromoAd("results-0");
    EXPECT_EQ(Assigned("results-0"), 10) << "after the last comes the first";
    ASSERT_TRUE(AwaitRequests("/track", 2));
    EXPECT_EQ(Requests("/track")[0].Query("kind"), "i");
}

// The saved index 9 lies outside the list of two. Merely wrapping it would give 9 % 2 = 1 and so
// promotion 2; getting promotion 1 shows that the changed id really set the index to 0.
TEST_F(Spots, ANewResetIdRestartsTheRotation) {
    store.SetInt(KVTCrossPromoManager::KEY_RESULT_PROMO_INDEX, 9);
    store.SetString(KVTCrossPromoManager::KEY_LAST_USED_RESULTS_ID, "old");
    Load({{"resultscreen",
           {{"resetIndexId", "new"},
            {"promotions", {Promo(1, Url("/pic/a.png")), Promo(2, Url("/pic/b.png"))}}}}},
         {"results-0"});
    EXPECT_EQ(Assigned("results-0"), 1);
    EXPECT_EQ(manager->currentResultPromoIndex(), 0);
}

// Promotion 1 is both installed and flagged, so it moves behind promotion 2 although the server
// lists it first. It is not dropped: the second tag still receives it.
TEST_F(Spots, InstalledPromotionsFlaggedToGoBackAreLowPriority) {
    packages = KVT::Platform::KVTDesktopPackageManager({"com.quorvant.app1"});
    Load({{"tray",
           {{"promotions", {Promo(1, Url("/pic/a.png"), true), Promo(2, Url("/pic/b.png"))}}}}},
         {"tray-0", "tray-1"});
    EXPECT_EQ(manager->GetNumberOfHighPriorityPromos(), 1);
    EXPECT_EQ(Assigned("tray-0"), 2);
    EXPECT_EQ(Assigned("tray-1"), 1);
    manager->TrayOpenImpression();
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().name, "CP_Tray_Impression");
    // The event names promotions by their analyticsAppName: the low-priority ones under one key,
    // and the assigned one under its tag.
    EXPECT_EQ(analytics.events.back().parameters.at("low_priority_qv_games"), "app1");
    EXPECT_EQ(analytics.events.back().parameters.at("tray-0"), "app2");
}

TEST_F(Spots, TapsWithinThreeSecondsCountOnce) {
    Load({{"tray", {{"promotions", {Promo(1, Url("/pic/a.png"))}}}}}, {"tray-0"});
    // The first tap takes the lock, so the second adds no event, no opened link and no tracker
    // request.
    manager->CrossPromoAdClick("tray-0");
    manager->CrossPromoAdClick("tray-0");
    EXPECT_EQ(Events("CP_Tray_Click"), 1u);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], "https://store.example/app1");
    ASSERT_TRUE(AwaitRequests("/track", 1));
    EXPECT_EQ(Requests("/track").size(), 1u);
    TimerFrame(0.0f);  // the lock's countdown joins
    // The lock has run for 2.9 of its 3 seconds here, so the next tap is still ignored. The later
    // frame of 0.2 brings the total to 3.1 and releases it.
    TimerFrame(2.9f);
    manager->CrossPromoAdClick("tray-0");
    EXPECT_EQ(Events("CP_Tray_Click"), 1u);
    TimerFrame(0.2f);
    EXPECT_FALSE(manager->clickActionLock());
    manager->CrossPromoAdClick("tray-0");
    EXPECT_EQ(Events("CP_Tray_Click"), 2u);
    // A tag without a promotion still logs, with an empty app name.
    manager->OnApplicationPause(true);
    // The tap before the pause took the lock again. This one can log without any further timer
    // frame because the pause has lifted the lock.
    manager->CrossPromoAdClick("nothing");
    EXPECT_EQ(analytics.events.back().parameters.at("appName"), "");
}

TEST_F(Spots, AnInstalledAppOpensThroughItsPackage) {
    std::vector<std::string> logged;
    // The sink writes to a local vector, so the earlier sink is put back before the checks, where
    // a failed ASSERT would leave the test. It is in place during Load too, so the expected single
    // line also means that loading logged no warning.
    auto previous = KVT::Platform::SetEngineWarningSink(
        [&](std::string_view line) { logged.emplace_back(line); });
    packages = KVT::Platform::KVTDesktopPackageManager({"com.quorvant.app1"});
    Load({{"tray", {{"promotions", {Promo(1, Url("/pic/a.png"))}}}}}, {"tray-0"});
    manager->CrossPromoAdClick("tray-0");
    KVT::Platform::SetEngineWarningSink(previous);
    EXPECT_TRUE(opener.opened.empty());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "Launching the installed app com.quorvant.app1");
}

TEST_F(Spots, OrderingsReorderTheTrayAtEachOpening) {
    ads.adParams["CpxEndpointUrl"] = Url("/config?f=promotionordering");
    nlohmann::json tray = {
        {"promotions",
         {Promo(1, Url("/pic/a.png")), Promo(2, Url("/pic/b.png")), Promo(3, Url("/pic/c.png"))}},
        {"promotionOrderings",
         {{{"orderedPromotionIds", {3, 1, 2}}}, {{"orderedPromotionIds", {2, 3}}}}}};
    server.Reply("/config", ScriptedReply{200, nlohmann::json{{"tray", tray}}.dump()});
    Make({"tray-0", "tray-1", "tray-2"});
    // This has to be set after Make has created the manager and before the parameters arrive. Load
    // offers no place between the two, so the test repeats its steps.
    manager->midSessionTrayVariationSupported = true;
    bool cached = false;
    manager->CrossPromoImagesCachedEvent += [&] { cached = true; };
    ParamsAndIdArrive();
    ASSERT_TRUE(PumpUntil([&] { return cached; }));
    EXPECT_TRUE(manager->ShouldTrayResetScrollPositionOnOpen(false));
    const auto order = [&] {
        return std::vector<int>{Assigned("tray-0"), Assigned("tray-1"), Assigned("tray-2")};
    };
    // The openings go through the two orderings in turn and then start again. The second ordering,
    // 2 and 3, leaves out promotion 1, so the third tag stays empty; when the first ordering, 3,
    // 1, 2, comes round again, only 3 and 2 are left to fill it.
    manager->OnTrayWillOpen(false);
    EXPECT_EQ(order(), (std::vector<int>{3, 1, 2}));
    manager->OnTrayWillOpen(false);
    EXPECT_EQ(order(), (std::vector<int>{2, 3, -1}));
    manager->OnTrayWillOpen(false);
    EXPECT_EQ(order(), (std::vector<int>{3, 2, -1})) << "promotion 1 is gone until the next load";
}

TEST_F(Spots, TheBadgeWaitsThreeDaysAfterInstallForANewId) {
    Load({{"tray", {{"badgeId", "b2"}, {"promotions", {Promo(1, Url("/pic/a.png"))}}}}},
         {"tray-0"});
    // The install time is changed after Load, so the manager must look it up at each call. 2.9
    // days is too early and exactly 3.0 is enough. Clearing then settles the id b2, and the badge
    // stays off although the time condition still holds.
    installed = now - TimeSpan::FromDays(2.9);
    EXPECT_FALSE(manager->ShouldBadgeCrossPromoTray());
    installed = now - TimeSpan::FromDays(3.0);
    EXPECT_TRUE(manager->ShouldBadgeCrossPromoTray());
    manager->ClearCrossPromoBadge();
    EXPECT_FALSE(manager->ShouldBadgeCrossPromoTray());
}

TEST_F(Spots, ServerLinksOnlyReachTheOpenerWithStoreSchemes) {
    nlohmann::json p = Promo(1, Url("/pic/a.png"));
    // With its https link the same promotion reaches the opener in
    // TapsWithinThreeSecondsCountOnce, so the scheme is what makes the difference here.
    p["androidStoreUrl"] = "javascript:alert(1)";
    Load({{"tray", {{"promotions", {p}}}}}, {"tray-0"});
    manager->CrossPromoAdClick("tray-0");
    EXPECT_TRUE(opener.opened.empty());
}

// A row matches its Android package id, or either of its iOS editions.
TEST(CrossPromoGameList, ARowMatchesItsOwnIdentifiers) {
    const KVTCrossPromoGameList::KVTCrossPromoGameData paid{
        "Solitaire", "com.quorvant.solitaire", "com.quorvant.ios.solitaire", "quorvantsolitaire://",
        "com.quorvant.ios.solitaire.paid"};
    KVTCrossPromoGameList::KVTCrossPromoGameData free = paid;
    // A row without a paid edition must still match its ordinary iOS id, while the cleared field
    // must not produce a match of its own.
    free.iOSPaidBundleIdentifier.clear();
    // The flag android chooses which identifiers count: com.quorvant.ios.solitaire matches with
    // false and not with true, and the Android id the other way round. The rows are held by
    // reference, so paid and free must outlive the table.
    const struct {
        const KVTCrossPromoGameList::KVTCrossPromoGameData& row;
        std::string id;
        bool android, matches;
    } cases[] = {
        {paid, "com.quorvant.solitaire", true, true},
        {paid, "com.quorvant.ios.solitaire", true, false},
        {paid, "com.quorvant.ios.solitaire", false, true},
        {paid, "com.quorvant.ios.solitaire.paid", false, true},
        {paid, "com.quorvant.solitaire", false, false},
        {free, "com.quorvant.ios.solitaire", false, true},
        {free, "", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.row.MatchesIdentifier(c.id, c.android), c.matches) << c.id << c.android;
}

TEST(CrossPromoGameList, ReportsTheOtherInstalledAppsOrNone) {
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    // The source file is set before the list is first read. The test uses the real asset from the
    // source tree, and the lower bound of 20 lets games be added without a change here.
    KVTCrossPromoGameList::SetSourceFile(std::filesystem::path(RUMMY_SOURCE_DIR) /
                                         "assets/crosspromo/KVTCrossPromoGameList.json");
    EXPECT_GE(KVTCrossPromoGameList::allGames().size(), 20u);
    KVT::Platform::KVTDesktopPackageManager none({"com.quorvant.Rummy"});
    KVT::Platform::KVTIPackageManager::SetInstance(&none);
    KVTCrossPromoGameList::SendInstalledGameCheckEvent("com.quorvant.Rummy");
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "InstalledGameCheck");
    // Comparing the whole parameter map also proves that the running app, which is installed, is
    // not reported as another game.
    EXPECT_EQ(analytics.events[0].parameters,
              (KVT::Platform::AnalyticsParameters{{"parameter_nogames", "Yes"}}));
    KVT::Platform::KVTDesktopPackageManager some({"com.quorvant.Rummy", "com.quorvant.freecell"});
    KVT::Platform::KVTIPackageManager::SetInstance(&some);
    KVTCrossPromoGameList::SendInstalledGameCheckEvent("com.quorvant.Rummy");
    EXPECT_EQ(analytics.events[1].parameters,
              (KVT::Platform::AnalyticsParameters{{"parameter_freecell", "Yes"}}));
    EXPECT_EQ(KVTCrossPromoGameList::numberPuzzleTitle().alternativeTitle, "Number Place");
    // The shared pointers refer to local objects of this test, so they are cleared before those
    // objects go out of scope.
    KVT::Platform::KVTIPackageManager::SetInstance(nullptr);
    KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
}

}  // namespace
}  // namespace CrossPromoTest
