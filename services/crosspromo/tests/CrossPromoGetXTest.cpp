// Get-X promotions: the due rules, the popup's texts and buttons, the seen
// list, the filtering by a new configuration and the promotions kept for
// the next loading screen.
#include <nlohmann/json.hpp>

#include "content/assets/KVTLoadingCPXDataStoreAccess.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/prefs/KVTPreferenceStore.h"
#include "services/crosspromo/tests/CrossPromoFixture.h"

namespace CrossPromoTest {
namespace {

// The default dates run from the start of 1 June to 23:59 on 7 June 2026, which contains the
// fixture's clock. The placeholder in the texts is filled in when the popup is built, and "IMP" is
// replaced by Body() with the server's address.
nlohmann::json GetX(const std::string& id, const std::string& picture,
                    const std::string& end = "2026-06-07T23:59") {
    return {{"getXId", id},
            {"titleText", "Try <!GameName!>'s friend"},
            {"descriptionText", "From <!GameName!>"},
            {"startDate", "2026-06-01T00:00"},
            {"endDate", end},
            {"imageUrl", picture},
            {"bundleId", "com.quorvant." + id},
            {"androidStoreUrl", "https://store.example/" + id},
            {"kochavaAttribution", "https://attr.example/" + id},
            {"analyticsAppName", id},
            {"qvxImpressionTracker", "IMP"}};
}

// A new configuration's promotions are not shown by the run that downloads it, so these tests go
// through two managers before they look at a popup.
struct GetXPromos : CrossPromoFixture {
    // A first run downloads the configuration; the next start shows it.
    std::string Body(const nlohmann::json& getx) {
        // The replacement works on the dumped text, so trackers at any depth are covered. The
        // search is case-sensitive and the inserted address holds only a lowercase "imp", so the
        // loop ends once each marker is replaced.
        std::string text = nlohmann::json{{"getx", getx}}.dump();
        for (auto pos = text.find("IMP"); pos != std::string::npos; pos = text.find("IMP"))
            text.replace(pos, 3, Url("/track?k=imp"));
        return text;
    }
    // Plays both starts: the first manager downloads and caches, then its state is saved and a
    // second one loads it. On return `manager` is the second, so references taken from the first
    // are no longer valid.
    void Configure(nlohmann::json getx) {
        server.Reply("/config", ScriptedReply{200, Body(getx)});
        Make();
        ParamsAndIdArrive();
        ASSERT_TRUE(PumpUntil([&] { return manager->lastSuccessfulSync().has_value(); }));
        // The pictures arrive after the configuration and are waited for one by one, because a
        // promotion without its picture does not show. Only "imageUrl" is checked; a creative's
        // video may still be under way.
        ASSERT_TRUE(PumpUntil([&] {
            for (const auto& g : getx)
                if (!manager->crossPromoImageCache().IsImageCached(g["imageUrl"])) return false;
            return true;
        }));
        // Without the save the second manager would load the storage as it was before the download
        // and have nothing to show.
        Save();
        Make();
        ASSERT_TRUE(manager->IsCpxBurstEnabled());
    }
};

// The next start's loading screen gets the active promotions only when the
// game manager asks for them: the host app, the install time and each
// promotion's title, dates, store ids and cached picture.
TEST_F(GetXPromos, TheLoadingScreensPromotionsAreKeptWhenTheGameAsksForThem) {
    using Store = KVT::Assets::KVTLoadingCPXDataStoreAccess;
    // The shared preferences are process-wide, so the ones found here are put back at the end.
    const auto previous = KVT::Platform::KVTEnginePreferences::Shared();
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        // Each pass gets its own file, prefs_0.txt and prefs_1.txt, so the second cannot read what
        // the first stored.
        KVT::Platform::KVTEnginePreferences::Install(
            std::make_shared<KVT::Platform::KVTPreferenceStore>(
                (dataDir / ("prefs_" + std::to_string(asked) + ".txt")).string()));
        promoteOnLoading = asked;
        Configure({GetX("g1", Url("/pic/a.png")), GetX("g2", Url("/pic/b.png"))});
        const auto bursts = Store::GetCurrentBursts();
        // Not being asked must leave no entry at all, rather than an entry with an empty list.
        ASSERT_EQ(bursts.has_value(), asked);
        if (!asked) continue;
        EXPECT_EQ(bursts->hostAppTitle, "Rummy");
        EXPECT_EQ(bursts->rawFreshInstall, Store::ToTickForm(*installed));
        ASSERT_EQ(bursts->currentBursts.size(), 2u);
        // Index 1 is g2, so this also checks that the configuration's order is kept. The title
        // still has its placeholder here: it is stored as it came.
        const auto& b = bursts->currentBursts[1];
        EXPECT_EQ(b.burstAppTitle, "Try <!GameName!>'s friend");
        EXPECT_EQ(b.dateStart(), DateTime(2026, 6, 1, 0, 0, 0));
        EXPECT_EQ(b.dateEnd(), DateTime(2026, 6, 7, 23, 59, 0));
        EXPECT_EQ(b.androidBundleId, "com.quorvant.g2");
        EXPECT_EQ(std::filesystem::path(b.iconPath),
                  manager->crossPromoImageCache().GetFilepathForUrl(Url("/pic/b.png")));
        EXPECT_TRUE(std::filesystem::exists(b.iconPath)) << "the picture the cache holds";
    }
    KVT::Platform::KVTEnginePreferences::Install(previous);
}

TEST_F(GetXPromos, TheWindowIsInclusiveAndThePopupShowsOnce) {
    Configure({GetX("g1", Url("/pic/a.png"))});
    // One minute before the start and one minute after the end are both refused, while the end
    // minute itself, 23:59 on 7 June, still shows the promotion.
    EXPECT_FALSE(manager->DisplayGetXPromotionForDate(DateTime(2026, 5, 31, 23, 59, 0)));
    EXPECT_FALSE(manager->DisplayGetXPromotionForDate(DateTime(2026, 6, 8, 0, 0, 0)));
    ASSERT_TRUE(manager->DisplayGetXPromotionForDate(DateTime(2026, 6, 7, 23, 59, 0)));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "Try Rummy's friend");
    EXPECT_EQ(popups[0].mainText, "From Rummy");
    EXPECT_EQ(popups[0].cancelLabel, "No Thanks");
    EXPECT_EQ(popups[0].getLabel, "Play Now");
    EXPECT_TRUE(popups[0].image);
    EXPECT_EQ(analytics.events.back().name, "CP_Prompt");
    EXPECT_EQ(manager->seenGetXOrdered(), (std::vector<std::string>{"g1"}));
    // This date is inside the window, so only the seen list, which now holds g1, can hold the
    // promotion back.
    EXPECT_FALSE(manager->DisplayGetXPromotionForDate(DateTime(2026, 6, 7, 12, 0, 0)));
    // Pressing the button opens the store page and adds the second event, so the last event
    // changes from the prompt to the try.
    popups[0].onGet();
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], "https://store.example/g1");
    EXPECT_EQ(analytics.events.back().name, "CP_Prompt_TryNow");
    ASSERT_TRUE(AwaitRequests("/track", 1));
}

TEST_F(GetXPromos, TwoDuePromotionsShowOneAtATimeAndInstalledAppsNever) {
    // Assigned before Configure(), so both starts already see g0 as installed.
    packages = KVT::Platform::KVTDesktopPackageManager({"com.quorvant.g0"});
    Configure({GetX("g0", Url("/pic/c.png")), GetX("g1", Url("/pic/a.png")),
               GetX("g2", Url("/pic/b.png"))});
    const DateTime day(2026, 6, 3, 12, 0, 0);
    // Each call shows one promotion and marks it as seen: the first takes g1, the second g2, and
    // the third finds nothing left. g0 never enters the seen list, because it was passed over and
    // not shown.
    ASSERT_TRUE(manager->DisplayGetXPromotionForDate(day));
    ASSERT_TRUE(manager->DisplayGetXPromotionForDate(day));
    EXPECT_FALSE(manager->DisplayGetXPromotionForDate(day));
    EXPECT_EQ(manager->seenGetXOrdered(), (std::vector<std::string>{"g1", "g2"}));
}

TEST_F(GetXPromos, TheSeenListKeepsThirty) {
    Configure({GetX("g1", Url("/pic/a.png"))});
    std::vector<std::unique_ptr<KVTCrossPromoGetXData>> promos;
    GetXPromoJsonObject json;
    // Marks the otherwise empty JSON object as given, so that it can serve as the source of all 31
    // promotions; only the id set below tells them apart.
    json.present = true;
    for (int i = 0; i < 31; ++i) {
        auto p = std::make_unique<KVTCrossPromoGetXData>(json, KVTCrossPromoBuildContext{});
        p->id = "s" + std::to_string(i);
        manager->MarkGetXPromoAsSeen(p.get());
        // The manager is handed raw pointers, so the vector keeps the promotions alive until the
        // checks are done.
        promos.push_back(std::move(p));
    }
    // The ids s0 to s30 are 31 marks for 30 places. The oldest, s0, is dropped, which leaves s1 at
    // the front.
    EXPECT_EQ(manager->seenGetXOrdered().size(), 30u);
    EXPECT_EQ(manager->seenGetXOrdered().front(), "s1");
}

TEST_F(GetXPromos, AChangedPromotionLeavesTheActiveListAtOnce) {
    Configure({GetX("g1", Url("/pic/a.png")), GetX("g2", Url("/pic/b.png"))});
    // Compared with the active list, g1 is the same, g2 has a later end date and g3 is new.
    server.Reply("/config",
                 ScriptedReply{200, Body({GetX("g1", Url("/pic/a.png")),
                                          GetX("g2", Url("/pic/b.png"), "2026-06-09T00:00"),
                                          GetX("g3", Url("/pic/c.png"))})});
    ParamsAndIdArrive();
    // Only the unchanged g1 remains in the running manager. The changed g2 leaves it, and the new
    // g3 is not added to it either.
    ASSERT_TRUE(PumpUntil([&] { return manager->activeGetX().size() == 1; }));
    EXPECT_EQ(manager->activeGetX()[0]->id, "g1");
}

// In a build that plays video creatives, with the scene's and the ad
// params' switches on, a promotion's creative is downloaded and the popup
// plays its file under the mask material instead of showing the picture;
// its trackers name the creative. A promotion without one shows its picture.
TEST_F(GetXPromos, AVideoCreativePlaysInThePopupUnderTheMaskMaterial) {
    // An MP4 file's opening: its file-type box.
    server.Reply(
        "/video/clip.mp4",
        ScriptedReply{200, std::string("\0\0\0\x10", 4) + "ftypmp42\0\0\0\0", "video/mp4"});
    // These switches have to be set before Configure(), whose Make() calls copy the last two into
    // the manager.
    videoBuild = true;
    animatedPromos = true;
    maskMaterial = "crosspromo/VideoMask.material";
    ads.adParams["CpxAnimatedPromos"] = "true";
    auto withCreative = GetX("g1", Url("/pic/a.png"));
    withCreative["creative"] = {{"id", 7}, {"url", Url("/video/clip.mp4")}};
    Configure({withCreative, GetX("g2", Url("/pic/b.png"))});
    const auto clip = manager->crossPromoImageCache().GetFilepathForUrl(Url("/video/clip.mp4"));
    // Configure() waits only for the pictures, so the clip needs a wait of its own before the
    // popup can play it.
    ASSERT_TRUE(PumpUntil(
        [&] { return manager->crossPromoImageCache().IsImageCached(Url("/video/clip.mp4")); }));
    const DateTime day(2026, 6, 3, 12, 0, 0);
    ASSERT_TRUE(manager->DisplayGetXPromotionForDate(day));
    ASSERT_TRUE(manager->DisplayGetXPromotionForDate(day));
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].animatedImagePath, clip.string());
    EXPECT_EQ(popups[0].imageMaterial, "crosspromo/VideoMask.material");
    // The picture is left out although g1's is cached too: the popup carries either the file to
    // play or the picture. g2 below shows the opposite case.
    EXPECT_FALSE(popups[0].image);
    EXPECT_EQ(popups[1].animatedImagePath, "");
    EXPECT_EQ(popups[1].imageMaterial, "");
    EXPECT_TRUE(popups[1].image);
    ASSERT_TRUE(AwaitRequests("/track", 2));
    // The requests are in the order in which the popups were shown, so the first belongs to g1
    // with creative 7 and the second to g2, which sends no creative parameter at all.
    const auto impressions = Requests("/track");
    ASSERT_EQ(impressions[0].query.count("creativeIds"), 1u);
    EXPECT_EQ(impressions[0].query.find("creativeIds")->second, "7");
    EXPECT_EQ(impressions[1].query.count("creativeIds"), 0u);
}

TEST_F(GetXPromos, OfflineOrWithoutAPictureNothingShows) {
    Configure({GetX("g1", Url("/pic/a.png"))});
    // The promotion is due and was cached, but its picture file is now gone, so nothing can be
    // shown.
    std::filesystem::remove(manager->crossPromoImageCache().GetFilepathForUrl(Url("/pic/a.png")));
    EXPECT_FALSE(manager->DisplayGetXPromotionForDate(DateTime(2026, 6, 3, 12, 0, 0)));
    EXPECT_TRUE(popups.empty());
    // A promotion that could not be shown must not count as seen, or it would be lost once its
    // picture is back.
    EXPECT_TRUE(manager->seenGetXOrdered().empty());
}

}  // namespace
}  // namespace CrossPromoTest
