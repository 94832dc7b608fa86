// The map's screens drawn by the CPU rasteriser on their shipped templates:
// the map screen's themed header and footer, its badge flying to the badges
// button, the badge book's page and the in-game button.
#include "engine/render/Material.h"
#include "events/framework/tests/EventTestKind.h"
#include "events/sagamap/tests/SagaMapScreensFixture.h"

namespace KVT::SagaMap::Testing {
namespace {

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
    auto* book =
        Make<KVTWeeklyEventsBadgesScreenController>("sagamap/screens/KVTWeeklyEventsBadges");
    ASSERT_NE(book, nullptr);
    book->GetObject().SetActive(true);
    book->SetBadgePageYearShown(System::DateTime(2026, 6, 8));
    Step();
    Render("sagamap_badge_book");
    Engine::Destroy(book->GetObject());
    Step();

    auto* button = Make<KVTWeeklyEventsPlayfieldButtonController>(
        "sagamap/screens/KVTWeeklyEventsPlayfieldButton");
    ASSERT_NE(button, nullptr);
    Step();
    Render("sagamap_playfield_button");
    EXPECT_TRUE(button->IsButtonVisible());
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
