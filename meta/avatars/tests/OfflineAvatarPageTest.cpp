// The profile's picture-avatar page on the customizations page's real
// templates: the active picture avatars by display order, the user's one
// outlined, a tap moving the outline and save storing it, the "new" badges
// through tab changes and a turn of the screen, and the page drawn offscreen
// at a landscape and a portrait phone.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/ComponentRegistry.h"
#include "meta/avatars/TBXMetaAvatarsTypes.h"
#include "meta/avatars/TBXPlayerProfileOfflineAvatarCustomizationsPageController.h"
#include "meta/customize/KVTMetaCustomizeTypes.h"
#include "player/screens/tests/CustomizationsFixture.h"

namespace {

using PlayerScreensTest::CustomizationsFixture;
using PlayerScreensTest::Options;
using TBX::Customization::TBXCustomizeItem;
using Page = TBX::Customization::TBXPlayerProfileOfflineAvatarCustomizationsPageController;
using Elements = TBX::Customization::TBXPlayerProfileOfflineAvatarCustomizationsPageElements;

struct AvatarPageFixture : CustomizationsFixture {
    explicit AvatarPageFixture(int w = 1280, int h = 720) : CustomizationsFixture(w, h, false) {
        // The customize picker's parts and the tile type the page uses.
        KVT::UI::RegisterMetaCustomizeTypes(world);
        world.Registry().Register<TBXCustomizeItem>("TBXCustomizeItem");
        TBX::Customization::RegisterMetaAvatarsTypes(world);
    }
    // The shown layout of the picture-avatar page of the shown customizations layout.
    static Elements& Shown(TBX::Profile::TBXPlayerProfileCustomizationsPageController& c) {
        auto* page = dynamic_cast<Page*>(CustomizationsFixture::Shown(c).OfflineAvatarPage());
        EXPECT_NE(page, nullptr);
        return *dynamic_cast<Elements*>(page->currentlyDisplayedElement);
    }
    static std::vector<TBXCustomizeItem*> Tiles(const Elements& e) {
        std::vector<TBXCustomizeItem*> tiles;
        for (const auto& h : e.activeViews)
            if (auto* tile = dynamic_cast<TBXCustomizeItem*>(h.Get())) tiles.push_back(tile);
        return tiles;
    }
    static std::vector<std::int32_t> Ids(const Elements& e, bool badgedOnly) {
        std::vector<std::int32_t> ids;
        for (TBXCustomizeItem* tile : Tiles(e))
            if (!badgedOnly || tile->HasBadge()) ids.push_back(tile->Model()->UniqueId());
        return ids;
    }
    static bool Outlined(const TBXCustomizeItem& tile) {
        return tile.outline && tile.outline->GetObject().IsActiveSelf();
    }
};

TEST(OfflineAvatarPage, ListsTheActiveAvatarsByDisplayOrderAndSavesTheOutlinedOne) {
    AvatarPageFixture fx;
    fx.online = false;
    fx.Reopen();
    auto* page = fx.Open(Options::None);
    ASSERT_NE(page, nullptr);
    Elements& e = AvatarPageFixture::Shown(*page);
    EXPECT_EQ(AvatarPageFixture::Ids(e, false), (std::vector<std::int32_t>{14, 13, 12, 11, 10}))
        << "by display order, active only";
    const auto tiles = AvatarPageFixture::Tiles(e);
    ASSERT_EQ(tiles.size(), 5u);
    EXPECT_EQ(tiles[2]->GetObject().Name(), "CustomizeView_3") << "named by the count of tiles";
    // The user's avatar is outlined; a tap moves the outline; save stores it.
    EXPECT_EQ(e.lastSelectedItem.Get(), tiles[2]);
    EXPECT_TRUE(AvatarPageFixture::Outlined(*tiles[2]));
    tiles[4]->OnTapped();
    EXPECT_FALSE(AvatarPageFixture::Outlined(*tiles[2]));
    EXPECT_TRUE(AvatarPageFixture::Outlined(*tiles[4]));
    ASSERT_TRUE(e.saveButton);
    e.saveButton->onClick.Invoke();
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"openSound", "avatar 10", "hub"}));

    // A user's avatar missing from the list outlines nothing, and save does nothing.
    fx.currentAvatar = 99;
    fx.calls.clear();
    auto* again = fx.Open(Options::OfflineAvatars);
    Elements& second = AvatarPageFixture::Shown(*again);
    EXPECT_EQ(second.lastSelectedItem.Get(), nullptr);
    second.Save();
    EXPECT_EQ(fx.calls, std::vector<std::string>{"openSound"});
}

TEST(OfflineAvatarPage, LeavingTheTabRemovesItsBadgesAndATurnKeepsThem) {
    AvatarPageFixture fx;
    fx.unseenAvatars = {11, 13};
    auto* page = fx.Open(Options::OfflineAvatars);
    ASSERT_NE(page, nullptr);
    auto& host = CustomizationsFixture::Shown(*page);
    Elements& e = AvatarPageFixture::Shown(*page);
    EXPECT_EQ(AvatarPageFixture::Ids(e, true), (std::vector<std::int32_t>{13, 11}));
    EXPECT_EQ(e.lastBadgedItem, 11) << "the last badged tile in list order";
    EXPECT_TRUE(fx.unseenAvatars.empty()) << "entering the badged tab marks them as seen";
    AvatarPageFixture::Tiles(e)[0]->OnTapped();  // avatar 14 has no badge; the badges stay
    page->HandleScreenSizeChanged(fx.ui->currentLayout());
    EXPECT_EQ(AvatarPageFixture::Ids(e, true), (std::vector<std::int32_t>{13, 11}));
    EXPECT_EQ(e.lastSelectedItem.Get(), AvatarPageFixture::Tiles(e)[0])
        << "outline kept by position";

    // The composed-avatar tab and back: the picture badges are gone.
    host.toggleMenuView->TabToggle(Options::OnlineAvatars)->SetIsOn(true);
    EXPECT_TRUE(AvatarPageFixture::Ids(e, true).empty());
    host.toggleMenuView->TabToggle(Options::OfflineAvatars)->SetIsOn(true);
    EXPECT_TRUE(AvatarPageFixture::Ids(e, true).empty());
    EXPECT_EQ(e.lastSelectedItem.Get(), AvatarPageFixture::Tiles(e)[0]);
}

// Without the profile screen on offer the avatars still to be seen carry no
// badge, and entering their tab leaves them unseen.
TEST(OfflineAvatarPage, WithoutTheProfileScreenNoAvatarIsBadgedOrMarkedSeen) {
    AvatarPageFixture fx;
    fx.unseenAvatars = {11, 13};
    fx.SetProfileViewable(false);
    auto* page = fx.Open(Options::OfflineAvatars);
    ASSERT_NE(page, nullptr);
    Elements& e = AvatarPageFixture::Shown(*page);
    EXPECT_TRUE(AvatarPageFixture::Ids(e, true).empty());
    EXPECT_EQ(e.lastBadgedItem, -1);
    EXPECT_EQ(fx.unseenAvatars, (std::set<std::int32_t>{11, 13}));
}

struct Phone {
    const char* name;
    int width, height;
};

class OfflineAvatarPageRender : public ::testing::TestWithParam<Phone> {};

constexpr Engine::Color32 OUTLINE{250, 217, 64, 255}, SAVE{242, 204, 51, 255},
    TAB{217, 222, 235, 255}, BADGE{219, 31, 31, 255};

TEST_P(OfflineAvatarPageRender, TilesShowTheirPicturesWithTheChosenOutlinedAboveSave) {
    const Phone p = GetParam();
    AvatarPageFixture fx(p.width, p.height);
    fx.unseenHats = {6};  // the composed-avatar tab is badged
    auto* page = fx.Open(Options::OfflineAvatars);
    ASSERT_NE(page, nullptr);
    fx.Steps(20);
    fx.Render(std::string("avatar_page_") + p.name);
    // Five tiles, each with its own picture colour, the user's outlined.
    for (std::uint8_t id = 10; id <= 14; ++id)
        EXPECT_GT(fx.FindColour(id * 10, 200, 90).count, 100) << int(id);
    EXPECT_EQ(fx.FindColour(150, 200, 90).count, 0) << "inactive avatar 15 not listed";
    const auto outline = fx.FindColour(OUTLINE.r, OUTLINE.g, OUTLINE.b);
    const auto chosen = fx.FindColour(120, 200, 90);
    ASSERT_GT(outline.count, 0);
    EXPECT_LE(outline.x0, chosen.x0);
    EXPECT_GE(outline.x1, chosen.x1);
    EXPECT_LT(chosen.y1, fx.FindColour(SAVE.r, SAVE.g, SAVE.b).y0) << "save below the tiles";
    // The badge of the other tab sits on its top right corner, clear of its
    // label: the tab's light colour below and left of it, none above and right.
    const auto badge = fx.FindColour(BADGE.r, BADGE.g, BADGE.b);
    ASSERT_GT(badge.count, 0);
    const int cx = (badge.x0 + badge.x1) / 2, cy = (badge.y0 + badge.y1) / 2;
    const auto isTab = [](Engine::Color32 c) {
        return std::abs(c.r - TAB.r) + std::abs(c.g - TAB.g) + std::abs(c.b - TAB.b) < 15;
    };
    EXPECT_TRUE(isTab(fx.frame.GetPixel(cx - 12, cy + 12)));
    EXPECT_FALSE(isTab(fx.frame.GetPixel(cx + 12, cy - 12)));

    // The editor's tab hides the tiles.
    CustomizationsFixture::Shown(*page)
        .toggleMenuView->TabToggle(Options::OnlineAvatars)
        ->SetIsOn(true);
    fx.Steps(5);
    fx.Render(std::string("avatar_page_left_") + p.name);
    EXPECT_EQ(fx.FindColour(110, 200, 90).count, 0) << "the picture tiles are hidden";
}

INSTANTIATE_TEST_SUITE_P(Phones, OfflineAvatarPageRender,
                         ::testing::Values(Phone{"landscape", 1280, 720},
                                           Phone{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
