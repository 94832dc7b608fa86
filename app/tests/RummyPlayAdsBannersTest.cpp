// The app's own banners: where the stand-in ad library runs, the app reads
// the shipped banner list and pictures and gives the toolbar's banner room
// the first banner whose picture loads; without the library it keeps its
// layout and gives none.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/play/RummyPlayAds.h"
#include "app/tests/PlayScreenWorld.h"
#include "engine/render/Texture.h"
#include "services/ads/KVTInternalBannerAdDefinition.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace {

nlohmann::json ShippedBanners() {
    std::ifstream in(AppTest::PlayScreenWorld::Assets() / "ads" / "InternalBannerAds.json");
    return nlohmann::json::parse(in);
}

TEST(PlayAdsBanners, TheToolbarRoomGetsTheFirstShippedBannerWithItsPicture) {
    AppTest::PlayScreenWorld play{"rummy-play-ad-banners"};
    // A window's run: the shipped desktop ad params and the stand-in library.
    Rummy::App::RummyPlayAds ads(play.world, play.manager, AppTest::PlayScreenWorld::Assets(),
                                 play.folder.path / "data", false, play.table.camera());
    ads.AttachBanners(play.shell.ui());

    const auto& banner = play.shell.ui().playfieldInternalBannerAd;
    ASSERT_NE(banner, nullptr) << "the shipped banners' pictures load";
    ASSERT_TRUE(banner->image);
    ASSERT_NE(banner->image->GetTexture(), nullptr);
    EXPECT_GT(banner->image->GetTexture()->Width(), 0);
    const auto first = ShippedBanners().at("banners").at(0);
    EXPECT_EQ(banner->name, first.at("name").get<std::string>());
    EXPECT_EQ(banner->androidClickUrl, first.at("androidClickUrl").get<std::string>());
    EXPECT_EQ(banner->androidAttributionLink,
              first.at("androidAttributionLink").get<std::string>());
    EXPECT_NE(play.shell.ui().bannerAdService, nullptr) << "the UI asks the ad manager";
}

TEST(PlayAdsBanners, AHeadlessRunWithoutAdParamsGivesTheRoomNoBanner) {
    AppTest::PlayScreenWorld play{"rummy-play-no-ad-banners"};
    Rummy::App::RummyPlayAds ads(play.world, play.manager, AppTest::PlayScreenWorld::Assets(),
                                 play.folder.path / "data", true, play.table.camera());
    ads.AttachBanners(play.shell.ui());
    EXPECT_EQ(play.shell.ui().playfieldInternalBannerAd, nullptr);
    EXPECT_EQ(play.shell.ui().bannerAdService, nullptr);
}

}  // namespace
