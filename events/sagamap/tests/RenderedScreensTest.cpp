// The map's screens drawn by the CPU rasteriser on their shipped templates:
// the map screen's themed header and footer, its badge flying to the badges
// button, the badge book's page at both orientations (its labels apart, its
// badge pictures drawn), the buttons' drawn icons at a phone's size in both
// orientations, and the in-game button's badge picture.
#include <algorithm>
#include <set>
#include <vector>

#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "events/framework/tests/EventTestKind.h"
#include "events/sagamap/tests/SagaMapScreensFixture.h"
#include "events/weekly/KVTEventBadgeTile.h"

namespace KVT::SagaMap::Testing {
namespace {

// The world rectangle of an object's RectTransform.
Engine::Rect WorldRect(const Engine::Object& o) {
    const auto* rect = o.Find<Engine::UI::RectTransform>();
    if (!rect) return {};
    const auto c = rect->GetWorldCorners();
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Where a UI component's rectangle lies on a frame of the screen, in pixels
// (y up): its place within its root canvas, which covers the screen.
Engine::Rect ScreenRect(const Engine::Component& c, const Engine::Texture& frame) {
    const Engine::Object* root = &c.GetObject();
    while (root->Parent() && root->Parent()->Find<Engine::UI::RectTransform>())
        root = root->Parent();
    const Engine::Rect screen = WorldRect(*root), r = WorldRect(c.GetObject());
    if (screen.width <= 0 || screen.height <= 0) return {};
    const float sx = static_cast<float>(frame.Width()) / screen.width,
                sy = static_cast<float>(frame.Height()) / screen.height;
    return {(r.x - screen.x) * sx, (r.y - screen.y) * sy, r.width * sx, r.height * sy};
}

// How many colours a frame shows inside a screen rectangle (y up).
int DistinctColours(const Engine::Texture& frame, const Engine::Rect& r) {
    std::set<std::uint32_t> seen;
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); x += 2)
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); y += 2) {
            if (x < 0 || y < 0 || x >= frame.Width() || y >= frame.Height()) continue;
            const auto c = frame.GetPixel(x, frame.Height() - 1 - y);
            seen.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
        }
    return static_cast<int>(seen.size());
}

bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST_F(SagaMapScreensFixture, TheMapScreenDrawsItsThemedHeaderAndFooterAndTheBadgeFlight) {
    ConfigureMap(11);
    auto* screen = Make<KVTSagaMapScreenController>("sagamap/screens/KVTSagaMapScreen");
    ASSERT_NE(screen, nullptr);
    screen->Configure(map.get(), nullptr);
    screen->UpdatePlayButtonText("PLAY LEVEL 11", false);
    screen->UpdateTimeLeftLabel(3600, "2d 4h");
    screen->ViewWillBeShown();
    Step();
    auto frame = Render("sagamap_screen_portrait");
    const Engine::Color32 header(definition.mapTheme->mapBackgroundColor);
    EXPECT_TRUE(Near(frame->GetPixel(540, 4), header)) << "header";
    EXPECT_TRUE(Near(frame->GetPixel(4, 1915), header)) << "footer";
    // A coloured badge picture for the gleam to show on.
    definition.eventResources->badgeResourceDefinition = {"weekly_art", "weekly_badge_00",
                                                          "Images/Weekly/weekly_badge_00.png"};
    screen->AttemptShowBadgeEarnedAnimation(10, &definition, 1, false, 2026, nullptr);
    // The earned badge's picture and border wear its template's gleaming material.
    const auto* badge = screen->currentlyDisplayedElement->earnedBadgeWidget.Get();
    ASSERT_NE(badge, nullptr);
    for (const auto& material :
         {badge->badgeImage()->GetMaterial(), badge->badgeBorderImage()->GetMaterial()}) {
        EXPECT_EQ(material, badge->gleamEffectMaterial);
        EXPECT_TRUE(material && material->State().Gleams());
    }
    Steps(30);
    Render("sagamap_screen_badge_earned");
    Steps(40);
    Render("sagamap_screen_badge_landed");
    EXPECT_TRUE(screen->currentlyDisplayedElement->badgeNotification->IsActiveInHierarchy());
}

// How far a button's face is not its icon's picture: the share of points of
// a grid over the icon's square where the frame is white and the picture
// clear, or the other way round. Points within about a screen pixel of the
// picture's outline are left out. A text, a blank or another icon there
// differs on a good part of the grid.
float IconMismatch(const Engine::Texture& frame, const Engine::Rect& at,
                   const Engine::Texture& icon) {
    constexpr int kGrid = 24;
    const int reach = static_cast<int>(static_cast<float>(icon.Width()) / at.width * 1.5f) + 1;
    const auto solid = [&](int x, int y) {
        return icon.GetPixel(std::clamp(x, 0, icon.Width() - 1),
                             std::clamp(y, 0, icon.Height() - 1))
                   .a >= 128;
    };
    int differ = 0, counted = 0;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const float u = (static_cast<float>(i) + 0.5f) / kGrid,
                        v = (static_cast<float>(j) + 0.5f) / kGrid;  // v from the top
            const int tx = static_cast<int>(u * static_cast<float>(icon.Width())),
                      ty = static_cast<int>(v * static_cast<float>(icon.Height()));
            const bool inside = solid(tx, ty);
            bool edge = false;
            for (int dx = -reach; dx <= reach && !edge; ++dx)
                for (int dy = -reach; dy <= reach && !edge; ++dy)
                    edge = solid(tx + dx, ty + dy) != inside;
            if (edge) continue;
            const int x = static_cast<int>(at.x + u * at.width),
                      y = static_cast<int>(at.y + at.height - v * at.height);
            const auto c = frame.GetPixel(x, frame.Height() - 1 - y);
            const bool white = c.r > 200 && c.g > 200 && c.b > 200;
            differ += white != inside;
            ++counted;
        }
    return counted ? static_cast<float>(differ) / static_cast<float>(counted) : 1.0f;
}

// The icon on a button: its child that draws a picture.
const Engine::UI::Image* IconOf(const Engine::Component& button) {
    for (const auto& child : button.GetObject().Children())
        if (const auto* image = child.Find<Engine::UI::Image>()) return image;
    return nullptr;
}

// The map screen's footer buttons and the badge book's page arrows wear the
// icons the art tool draws, each its own, with no text on them, on a phone
// held either way.
TEST_F(SagaMapScreensFixture, TheButtonsWearTheirDrawnIconsInBothOrientations) {
    Events::Testing::TestClock clock{"UTC0"};
    clock.Set(System::DateTime(2026, 6, 10, 12, 0, 0));
    definition.mapTheme->buttonColor = {0.2f, 0.62f, 0.3f, 1};
    ConfigureMap(11);
    const std::string sprites = std::string(RUMMY_SOURCE_DIR) + "/assets/sagamap/weekly/sprites/";
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        world.GetScreen().SetSize(width, height);
        camera->SetOrthographicSize(static_cast<float>(height) / 2);
        Step();
        auto* screen = Make<KVTSagaMapScreenController>("sagamap/screens/KVTSagaMapScreen");
        ASSERT_NE(screen, nullptr);
        screen->Configure(map.get(), nullptr);
        screen->ViewWillBeShown();
        auto* book =
            Make<KVTWeeklyEventsBadgesScreenController>("sagamap/screens/KVTWeeklyEventsBadges");
        ASSERT_NE(book, nullptr);
        Step();
        const auto* e = screen->currentlyDisplayedElement;
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->layoutType().orientation, width > height
                                                   ? UI::KVTLayout::LayoutOrientations::Landscape
                                                   : UI::KVTLayout::LayoutOrientations::Portrait);
        const auto mapFrame = Render("sagamap_screen_icons_" + size);
        book->GetObject().SetActive(true);
        book->SetBadgePageYearShown(System::DateTime(2026, 6, 8));
        screen->GetObject().SetActive(false);
        Step();
        const auto bookFrame = Render("sagamap_badge_book_icons_" + size);
        const auto* page = book->currentlyDisplayedElement;
        ASSERT_NE(page, nullptr);
        const struct {
            const char* icon;
            const Engine::Component* button;
            const Engine::Texture* frame;
        } cases[] = {
            {"sagamap_icon_home.png", e->buttonHome.Get(), mapFrame.get()},
            {"sagamap_icon_settings.png", e->settingsButton.Get(), mapFrame.get()},
            {"sagamap_icon_goals.png", e->goalsButton.Get(), mapFrame.get()},
            {"sagamap_icon_badges.png", e->badgeButton.Get(), mapFrame.get()},
            {"sagamap_icon_page_left.png", page->badgePageLeftArrowButton.Get(), bookFrame.get()},
            {"sagamap_icon_page_right.png", page->badgePageRightArrowButton.Get(), bookFrame.get()},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.icon);
            ASSERT_NE(c.button, nullptr);
            std::vector<Engine::UI::Label*> labels;
            c.button->GetObject().CollectInChildren(labels, true);
            for (const auto* label : labels) EXPECT_EQ(label->GetText(), "");
            const auto* icon = IconOf(*c.button);
            ASSERT_NE(icon, nullptr);
            const auto picture = Engine::Texture::LoadFile(sprites + c.icon);
            ASSERT_NE(picture, nullptr);
            const Engine::Rect at = ScreenRect(*icon, *c.frame);
            EXPECT_LT(IconMismatch(*c.frame, at, *picture), 0.02f)
                << "at " << at.x << "," << at.y << " " << at.width << "x" << at.height;
        }
        Engine::Destroy(book->GetObject());
        Engine::Destroy(screen->GetObject());
        Step();
    }
}

TEST_F(SagaMapScreensFixture, TheBadgeBookAndTheInGameButtonDraw) {
    Events::Testing::TestClock clock{"UTC0"};
    clock.Set(System::DateTime(2026, 6, 10, 12, 0, 0));
    for (int i = 0; i < 3; ++i) {
        Events::KVTWeeklyEventsWeekArchive a;
        a.definitionId = i;
        a.startDate = System::DateTime(2026, 1 + i, 5);
        a.endDate = a.startDate.AddDays(7);
        a.badgeEarnedStatus = static_cast<Events::KVTWeeklyEventBadgeStatus>(i + 1);
        a.viewed = i != 2;
        weekly.archives.weekArchives.push_back(a);
    }
    // The weeks wear the shipped badges, in colour and in grey, from the
    // asset bundle the weekly data names.
    const std::filesystem::path bundles = Assets::KVTAssetBundleAssetLoader::StreamingAssetsPath();
    Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(std::string(RUMMY_SOURCE_DIR) +
                                                              "/assets");
    const auto& weeks = weekly.weeklyEventsData->eventDefinitions;
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        auto& r = *weeks[i]->eventResources;
        const std::string name =
            std::string("weekly_badge_") + (i % 15 < 10 ? "0" : "") + std::to_string(i % 15);
        r.badgeResourceDefinition = {"weekly_art", name, "Images/Weekly/" + name + ".png"};
        r.grayscaleBadgeResourceDefinition = {"weekly_art", name + "_grey",
                                              "Images/Weekly/" + name + "_grey.png"};
    }
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        if (landscape) world.GetScreen().SetSize(1920, 1080);
        auto* book =
            Make<KVTWeeklyEventsBadgesScreenController>("sagamap/screens/KVTWeeklyEventsBadges");
        ASSERT_NE(book, nullptr);
        book->GetObject().SetActive(true);
        book->SetBadgePageYearShown(System::DateTime(2026, 6, 8));
        Step();
        const auto frame =
            Render(landscape ? "sagamap_badge_book_landscape" : "sagamap_badge_book");
        std::vector<Events::UI::KVTEventBadgeTile*> tiles;
        book->GetObject().CollectInChildren(tiles);
        ASSERT_EQ(tiles.size(), 3u);
        for (const auto* tile : tiles) {
            // Year, place and date each on a band of their own.
            const Engine::Rect year = ScreenRect(*tile->badgeWidget->yearLabel, *frame);
            const Engine::Rect place = ScreenRect(*tile->eventNameText, *frame);
            const Engine::Rect date = ScreenRect(*tile->dateText, *frame);
            EXPECT_FALSE(year.Overlaps(place)) << tile->eventNameText->GetText();
            EXPECT_FALSE(place.Overlaps(date)) << tile->eventNameText->GetText();
            EXPECT_FALSE(year.Overlaps(date)) << tile->eventNameText->GetText();
            // The badge picture is drawn, not a blank square.
            const Engine::Rect picture = ScreenRect(*tile->badgeWidget->badgeImage(), *frame);
            EXPECT_GT(DistinctColours(*frame, picture), 8)
                << tile->eventNameText->GetText() << " at " << picture.x << "," << picture.y << " "
                << picture.width << "x" << picture.height;
        }
        Engine::Destroy(book->GetObject());
        Step();
    }
    world.GetScreen().SetSize(1080, 1920);
    Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(bundles);

    auto* button = Make<KVTWeeklyEventsPlayfieldButtonController>(
        "sagamap/screens/KVTWeeklyEventsPlayfieldButton");
    ASSERT_NE(button, nullptr);
    Step();
    const auto frame = Render("sagamap_playfield_button");
    EXPECT_TRUE(button->IsButtonVisible());
    std::vector<Events::UI::KVTEventBadgeWidget*> widgets;
    button->GetObject().CollectInChildren(widgets);
    ASSERT_FALSE(widgets.empty());
    EXPECT_GT(DistinctColours(*frame, ScreenRect(*widgets.front()->badgeImage(), *frame)), 8);
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
