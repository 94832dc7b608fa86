// The play menu, the settings list and the statistics list drawn offscreen
// at 1280x720 and 720x1280, as a phone and as a tablet (the desktop stand-in
// reporting Android). The pixels show the menu's game buttons above Close in
// the order of their values, the list rows in list order, and everything
// inside the safe area. Set MENUS_PNG_DIR to keep the frames as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransformUtility.h"
#include "player/statistics/RummyStatistics.h"
#include "ui/menus/listview/KVTListViewEntryViews.h"
#include "ui/menus/statistics/KVTStatisticsMenu.h"
#include "ui/menus/tests/GamePlayMenu.h"
#include "ui/menus/tests/MenusTestSupport.h"
#include "ui/menus/tests/SettingsTestSupport.h"

namespace MenusTest {
namespace {

// One screen to run the tests on. `tablet` is the expected answer and not an input: the menus work
// it out from the size and the density, and the play menu test compares the two.
struct Device {
    const char* name;
    int width, height;
    float dpi;
    Engine::Rect safeArea;  // screen pixels, origin at the bottom left
    bool tablet;
};

// GoogleTest finds this by argument-dependent lookup and prints the device's name in a failure in
// place of the raw bytes of the struct.
void PrintTo(const Device& d, std::ostream* os) {
    *os << d.name;
}

// The world's screen and the frame have the same size, so a screen position needs only its y
// turned over to become a pixel. The density and the safe area are set in the constructor, before
// a test builds its menu for the device.
struct PixelFixture : MenusFixture {
    Device device;
    Engine::Texture frame;
    Engine::SceneRenderer renderer;

    explicit PixelFixture(const Device& d)
        : MenusFixture(d.width, d.height), device(d), frame(d.width, d.height) {
        SetDevice(d.dpi, d.safeArea);
    }
    void Render(const std::string& screen) {
        // Brings the layout up to date first, so the drawn frame agrees with the rectangles that
        // ScreenRect reads afterwards.
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(world, out);
        // Without the variable nothing is written. With it, the screen and the device make up the
        // file name, such as playmenu_phonePortrait.png, so the devices do not overwrite one
        // another's frames.
        if (const char* dir = std::getenv("MENUS_PNG_DIR")) {
            std::filesystem::create_directories(dir);
            frame.SavePng(std::filesystem::path(dir) / (screen + "_" + device.name + ".png"));
        }
    }
    // Takes screen coordinates, which grow upward from the bottom left, while the frame's rows
    // count down from the top: on a screen 1280 high, y = 0 reads row 1279.
    Engine::Color32 Pixel(float x, float y) const {
        return frame.GetPixel(static_cast<int>(x), device.height - 1 - static_cast<int>(y));
    }
    // Corners 0 and 2 are the bottom left and the top right, which are enough for a rectangle that
    // is not rotated. The result is in screen pixels with y growing upward, like the safe area.
    Engine::Rect ScreenRect(const Engine::Object& o) const {
        auto corners = Engine::UI::RectTransform::Of(o)->GetWorldCorners();
        const Engine::Vector2 a =
            Engine::UI::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const Engine::Vector2 b =
            Engine::UI::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    // One pixel of slack on each side absorbs rounding. For the phone in landscape, x may run from
    // 59 to 1221 around a safe area of 60 to 1220.
    void ExpectInsideSafeArea(const Engine::Rect& r, const std::string& what) const {
        const Engine::Rect& s = device.safeArea;
        EXPECT_GE(r.x, s.x - 1) << what;
        EXPECT_GE(r.y, s.y - 1) << what;
        EXPECT_LE(r.x + r.width, s.x + s.width + 1) << what;
        EXPECT_LE(r.y + r.height, s.y + s.height + 1) << what;
    }
    // The drawn colour at the centre of an object matches its image colour.
    void ExpectDrawnAt(const Engine::Object& o, const std::string& what) const {
        const Engine::Rect r = ScreenRect(o);
        const Engine::Color c = o.FindInChildren<Engine::UI::Image>()->GetColor();
        // Sample left of centre, clear of the label's text.
        const Engine::Color32 p = Pixel(r.x + 6, r.y + r.height / 2);
        // Image colours run from 0 to 1 and pixels from 0 to 255; a channel of 0.5 becomes 127.5
        // and accepts 125 to 130.
        EXPECT_NEAR(p.r, c.r * 255, 3) << what;
        EXPECT_NEAR(p.g, c.g * 255, 3) << what;
        EXPECT_NEAR(p.b, c.b * 255, 3) << what;
    }
};

class MenuScreensPixels : public ::testing::TestWithParam<Device> {};

TEST_P(MenuScreensPixels, PlayMenuButtonsInOrderInsideTheSafeArea) {
    const Device d = GetParam();
    PixelFixture fx(d);
    // Checked before the menu is built, because the layout it displays depends on this answer: the
    // Simple type on a tablet, another on a phone.
    ASSERT_EQ(fx.ui->isTablet(), d.tablet);
    auto* menu = InstantiateControllerFromTemplate<KVTPlayMenuController>(*fx.ui, fx.world,
                                                                          "menus/KVTPlayMenu");
    ASSERT_NE(menu, nullptr);
    GamePlayMenu game;
    auto& texts = game.texts;
    texts.playMenuRelaxedGame =
        KVT::Content::LocString(KVT::Content::LocKey::TBX::TBX_DEAL_TYPE_RELAXED);
    texts.playMenuCompetitiveGame = KVT::Content::LocString(KVT::Content::LocKey::Game::NEW_GAME);
    texts.playMenuOnlineGame = KVT::Content::LocString(KVT::Content::LocKey::TBX::TBX_NEW_GAME);
    game.services.viewStack = fx.ui.get();
    // The order checked below names the random, numbered and online buttons together, so both
    // features are switched on to have them all in the column.
    game.services.leaguesEnabled = [] { return true; };
    game.services.isOnlinePlayEnabled = [] { return true; };
    game.relaxedMode = true;
    game.Configure(*menu);
    fx.ui->ShowView(menu);
    // Several frames pass between showing and drawing, so that the menu has time to settle into
    // its place.
    fx.Steps(12);
    fx.Render("playmenu");
    auto& e = *menu->currentlyDisplayedElement;
    EXPECT_EQ(e.playMenuType() == KVTPlayMenuElements::PlayMenuType::Simple, d.tablet);
    const std::vector<Engine::Object*> order{
        &e.randomDealButton->GetObject(), &e.numberedDealButton->GetObject(),
        &e.onlineGameButton->GetObject(), &e.closeButton->GetObject()};
    // The large start value lets the first button pass. From then on `lastTop` carries the lower
    // edge of the button before, as r.y is the bottom: after a button spanning 400 to 480, the
    // next one must end below 400.5.
    float lastTop = 1e9f;
    for (Engine::Object* b : order) {
        const Engine::Rect r = fx.ScreenRect(*b);
        EXPECT_LT(r.y + r.height, lastTop + 0.5f) << b->Name() << " below the one before";
        lastTop = r.y;
        fx.ExpectInsideSafeArea(r, b->Name());
        fx.ExpectDrawnAt(*b, b->Name());
    }
}

std::vector<Engine::Object*> RowsInOrder(KVTListViewController& list) {
    std::vector<Engine::Object*> rows;
    // Empty handles and rows switched off, by themselves or through a parent, are left out, since
    // they have no place on the screen to compare.
    for (const auto& v : list.currentlyDisplayedElement->entryViews())
        if (v && v->GetObject().IsActiveInHierarchy()) rows.push_back(&v->GetObject());
    return rows;
}

// The rows that show in the list's viewport are drawn in list order, top
// down, inside the safe area.
void ExpectVisibleRowsInOrder(PixelFixture& fx, KVTListViewController& list, const char* what) {
    Engine::UI::ScrollRect* scroll = list.currentlyDisplayedElement->scrollRect();
    ASSERT_NE(scroll, nullptr);
    const Engine::Rect view = fx.ScreenRect(scroll->Viewport()->GetObject());
    fx.ExpectInsideSafeArea(view, std::string(what) + " viewport");
    float lastTop = 1e9f;
    int shown = 0;
    for (Engine::Object* row : RowsInOrder(list)) {
        const Engine::Rect r = fx.ScreenRect(*row);
        EXPECT_LT(r.y + r.height, lastTop + 0.5f) << what << " " << row->Name();
        lastTop = r.y;
        // A row cut by the viewport's edge still counts for the order, but its sample point may be
        // clipped away, so its colour is not compared.
        if (r.y < view.y || r.y + r.height > view.y + view.height) continue;
        ++shown;
        fx.ExpectDrawnAt(*row, std::string(what) + " row");
    }
    // Keeps the check from passing on an empty list or on one scrolled out of sight.
    EXPECT_GE(shown, 3) << what;
}

// The settings list of plain settings, shown on the fixture's screen.
struct ShownSettings {
    // The order of the members matters: `menu` is built from `owner` and `settings`, and `list` is
    // then made by `menu`. A null list ends the constructor early and is left for the test to
    // assert on.
    PlainSettings settings;
    RecordingOwner owner;
    Rummy::Menus::RummySettingsMenu menu{owner, settings.Fields()};
    KVTListViewController* list = nullptr;
    explicit ShownSettings(PixelFixture& fx) : list(menu.PreCacheSettingsMenu(*fx.ui, fx.world)) {
        if (list == nullptr) return;
        menu.UpdateSettingsMenu();
        fx.ui->ShowView(list);
        fx.Steps(12);
    }
};

TEST_P(MenuScreensPixels, SettingsRowsInListOrderInsideTheSafeArea) {
    const Device d = GetParam();
    PixelFixture fx(d);
    ShownSettings shown(fx);
    KVTListViewController* list = shown.list;
    ASSERT_NE(list, nullptr);
    fx.Render("settings");
    ExpectVisibleRowsInOrder(fx, *list, "settings");
    // Done is not one of the list's rows, so the row check does not cover it.
    const Engine::Rect done =
        fx.ScreenRect(list->currentlyDisplayedElement->doneButton->GetObject());
    fx.ExpectInsideSafeArea(done, "done");
}

// The customization rows at the top of the settings (Background, Card Face,
// Card Back) each show a picture in their icon frame: the tint of the icon
// over part of the frame and the frame's own colour around it, a different
// picture on each row; not a block of the tint.
TEST_P(MenuScreensPixels, SettingsCustomizationRowsShowTheirIcons) {
    const Device d = GetParam();
    PixelFixture fx(d);
    ShownSettings shown(fx);
    KVTListViewController* list = shown.list;
    ASSERT_NE(list, nullptr);
    fx.Render("settings_icons");
    using LinkView = KVTListViewEntryViewLink;
    std::vector<Engine::UI::Image*> icons;
    for (const auto& v : list->currentlyDisplayedElement->entryViews()) {
        auto* link = dynamic_cast<LinkView*>(v.Get());
        if (link == nullptr || !link->GetObject().IsActiveInHierarchy()) continue;
        const auto* model = link->model();
        // Comparing rfind from position 0 with 0 tests for a prefix: an ID holding the text
        // further along does not match.
        if (model == nullptr || model->ID.rfind("SETTINGS_CUSTOMIZE_", 0) != 0) continue;
        // A row without an icon is entered as null and not skipped, so the count stays right and
        // the failure names the missing icon.
        icons.push_back(link->icon ? link->icon->targetImage() : nullptr);
    }
    ASSERT_EQ(icons.size(), 3u);
    std::vector<std::vector<bool>> pictures;
    for (Engine::UI::Image* icon : icons) {
        ASSERT_NE(icon, nullptr);
        // The samples cover the icon's parent and not the icon itself, so that the frame's own
        // colour around the picture is seen too.
        const Engine::Object* frame = icon->GetObject().Parent();
        ASSERT_TRUE(frame && frame->IsActiveInHierarchy());
        const Engine::Color tint = icon->GetColor();
        const Engine::Rect r = fx.ScreenRect(*frame);
        // Over a 16 x 16 grid of the frame: where the tint shows.
        std::vector<bool> picture;
        int tinted = 0;
        for (int gy = 0; gy < 16; ++gy)
            for (int gx = 0; gx < 16; ++gx) {
                // Samples the middle of each cell: across a frame 64 pixels wide, gx = 0 reads 2
                // pixels in and gx = 15 reads 62.
                const Engine::Color32 p =
                    fx.Pixel(r.x + r.width * (gx + 0.5f) / 16, r.y + r.height * (gy + 0.5f) / 16);
                // The margin of 40 per channel is wide enough to take in pixels slightly blended
                // at the picture's edges.
                const bool isTint = std::abs(p.r - tint.r * 255) < 40 &&
                                    std::abs(p.g - tint.g * 255) < 40 &&
                                    std::abs(p.b - tint.b * 255) < 40;
                picture.push_back(isTint);
                tinted += isTint;
            }
        // In whole numbers 256 / 50 is 5 and 256 * 7 / 10 is 179, so between 6 and 178 of the 256
        // samples must show the tint.
        EXPECT_GT(tinted, 256 / 50) << "no picture in the icon frame";
        EXPECT_LT(tinted, 256 * 7 / 10) << "a block of the tint in place of a picture";
        pictures.push_back(std::move(picture));
    }
    // Three pairwise comparisons, because two rows sharing a picture could otherwise hide behind a
    // third that differs. One differing cell is enough.
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[0], pictures[2]);
}

TEST_P(MenuScreensPixels, StatisticsRowsInListOrderInsideTheSafeArea) {
    const Device d = GetParam();
    PixelFixture fx(d);
    Rummy::Stats::RummyStatisticsServices services;
    services.leaguesEnabled = [] { return true; };
    services.progressionEnabled = [] { return true; };
    auto stats = Rummy::Stats::RummyStatistics::CreateStatisticsManager(services);
    KVTStatisticsMenu menu(*stats);
    KVTListViewController* list = menu.GetOrCreate(*fx.ui, fx.world);
    ASSERT_NE(list, nullptr);
    fx.ui->ShowView(list);
    fx.Steps(12);
    fx.Render("statistics");
    ExpectVisibleRowsInOrder(fx, *list, "statistics");
    EXPECT_TRUE(list->currentlyDisplayedElement->resetButton->GetObject().IsActiveSelf());
}

// Phones and tablets have the same pixel sizes, so density alone tells them apart: a diagonal of
// about 1469 pixels is 4.6 inches at 320 dpi and 11.1 at 132. The phones' safe areas leave out 40
// pixels below and 60 above in portrait, and 60 on either side in landscape. The name becomes the
// test's suffix, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    PhoneAndTablet, MenuScreensPixels,
    ::testing::Values(Device{"phonePortrait", 720, 1280, 320, {0, 40, 720, 1180}, false},
                      Device{"phoneLandscape", 1280, 720, 320, {60, 0, 1160, 720}, false},
                      Device{"tabletPortrait", 720, 1280, 132, {0, 0, 720, 1280}, true},
                      Device{"tabletLandscape", 1280, 720, 132, {0, 0, 1280, 720}, true}),
    [](const ::testing::TestParamInfo<Device>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace MenusTest
