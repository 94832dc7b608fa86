// The badge book on its shipped templates: a year's page shows its badged
// weeks newest first, unseen ones on the new-tile template until the page
// has been shown once, an empty page for a year without badges, arrows
// bounded by the oldest year on record and now, and close and back close.
#include <vector>

#include "events/framework/tests/EventTestKind.h"
#include "events/sagamap/tests/SagaMapScreensFixture.h"

namespace KVT::SagaMap::Testing {
namespace {

using Events::KVTWeeklyEventBadgeStatus;
using System::DateTime;

struct BadgesScreen : SagaMapScreensFixture {
    BadgesScreen() { clock.Set(DateTime(2026, 6, 10, 12, 0, 0)); }
    void Week(DateTime start, KVTWeeklyEventBadgeStatus status, bool viewed) {
        Events::KVTWeeklyEventsWeekArchive a;
        a.definitionId = static_cast<std::int32_t>(weekly.archives.weekArchives.size());
        a.startDate = start;
        a.endDate = start.AddDays(7);
        a.badgeEarnedStatus = status;
        a.viewed = viewed;
        weekly.archives.weekArchives.push_back(a);
    }
    KVTWeeklyEventsBadgesScreenController* Open() {
        auto* screen =
            Make<KVTWeeklyEventsBadgesScreenController>("sagamap/screens/KVTWeeklyEventsBadges");
        if (screen) screen->Configure([this] { ++closed; }, {});
        return screen;
    }
    // The shown tiles in child order: 'n' new, 's' seen, with their start days.
    static std::vector<std::string> Shown(const KVTWeeklyEventsBadgesScreenElements& e) {
        std::vector<std::pair<std::size_t, std::string>> tiles;
        auto add = [&](const auto& pool, char kind) {
            for (const auto& t : pool)
                if (t.Get() && t->GetObject().IsActiveSelf())
                    tiles.emplace_back(t->GetObject().SiblingIndex(),
                                       std::string(1, kind) + t->dateText->GetText());
        };
        add(e.badgeScreenTiles, 's');
        add(e.badgeScreenNewTiles, 'n');
        std::sort(tiles.begin(), tiles.end());
        std::vector<std::string> out;
        for (const auto& [index, text] : tiles) out.push_back(std::to_string(index) + text);
        return out;
    }
    Events::Testing::TestClock clock{"UTC0"};
    int closed = 0;
};

TEST_F(BadgesScreen, AYearShowsItsBadgesNewestFirstAndNewOnesOnlyUntilSeen) {
    Week(DateTime(2026, 1, 5), KVTWeeklyEventBadgeStatus::FirstBadge, true);
    Week(DateTime(2026, 3, 2), KVTWeeklyEventBadgeStatus::NONE, false);
    Week(DateTime(2026, 4, 6), KVTWeeklyEventBadgeStatus::ThirdBadge, false);
    Week(DateTime(2026, 2, 2), KVTWeeklyEventBadgeStatus::FifthBadge, true);
    Week(DateTime(2025, 6, 2), KVTWeeklyEventBadgeStatus::NONE, false);
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->SetBadgePageYearShown(DateTime(2026, 5, 1));
    auto* e = screen->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    const auto first = Shown(*e);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].substr(0, 2), "1n") << "April's, unseen, first at child 1";
    EXPECT_EQ(first[1].substr(0, 2), "2s");
    EXPECT_EQ(first[2].substr(0, 2), "3s");
    EXPECT_TRUE(e->badgeScreenWithBadgesContainer->IsActiveSelf());
    EXPECT_EQ(e->badgeScreenYearText->GetText(), "2026");
    EXPECT_FALSE(e->badgePageRightArrowButton->IsInteractable()) << "nothing after now";
    EXPECT_TRUE(e->badgePageLeftArrowButton->IsInteractable()) << "2025 is on record";

    // 2025 has a week but no badge: the empty page; then back, all seen.
    e->badgePageLeftArrowButton->onClick.Invoke();
    EXPECT_EQ(screen->badgePageYearShown(), 2025);
    EXPECT_TRUE(e->badgeScreenEmptyContainer->IsActiveSelf());
    EXPECT_FALSE(e->badgeScreenWithBadgesContainer->IsActiveSelf());
    EXPECT_FALSE(e->badgePageLeftArrowButton->IsInteractable()) << "nothing older";
    EXPECT_TRUE(Shown(*e).empty());
    e->badgePageRightArrowButton->onClick.Invoke();
    const auto again = Shown(*e);
    ASSERT_EQ(again.size(), 3u);
    for (const auto& tile : again) EXPECT_EQ(tile[1], 's') << tile;
    EXPECT_EQ(e->badgeScreenTiles.size(), 3u) << "the seen pool grew by one";
    EXPECT_EQ(e->badgeScreenNewTiles.size(), 1u) << "pools only grow";
}

TEST_F(BadgesScreen, WithNothingOnRecordBothArrowsAreOffAndCloseAndBackClose) {
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->SetBadgePageYearShown(DateTime(2026, 6, 8));
    auto* e = screen->currentlyDisplayedElement;
    EXPECT_TRUE(e->badgeScreenEmptyContainer->IsActiveSelf());
    EXPECT_FALSE(e->badgePageLeftArrowButton->IsInteractable());
    EXPECT_FALSE(e->badgePageRightArrowButton->IsInteractable());
    e->buttonClose->onClick.Invoke();
    EXPECT_TRUE(screen->HandleBackButtonPressed());
    EXPECT_EQ(closed, 2);
}

// With a second layout, opening the book puts the layout not shown in its
// shown place at once through the UI manager's presentation tween; the one
// shown is left to the view stack.
TEST_F(BadgesScreen, OpeningPutsTheLayoutsNotShownWhereTheirPresentationEnds) {
    std::string text = ReadAsset("sagamap/screens/KVTWeeklyEventsBadges.json");
    const std::string page = "\"sagamap/screens/KVTWeeklyEventsBadgesPage\"";
    text.replace(text.find(page), page.size(), page + ", " + page);
    // The resources hold it while the test does.
    const auto twoBooks = Engine::ObjectTemplate::FromText(text, "tests/TwoBadgeBooks.json");
    world.GetResources().Add<Engine::ObjectTemplate>("tests/TwoBadgeBooks.json", twoBooks);
    auto* screen = Make<KVTWeeklyEventsBadgesScreenController>("tests/TwoBadgeBooks");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetInstancedLayouts().size(), 2u);
    std::vector<const Engine::Object*> placed;
    screen->Configure({}, [&](Engine::Object& target, const UI::KVTPresentationParameter& p) {
        placed.push_back(&target);
        EXPECT_EQ(p.tweenDuration, screen->GetInstancedLayouts()[0]
                                       ->GetPresentationParams()
                                       ->presentParameters.tweenDuration);
    });
    screen->ViewWillBeShown();
    std::vector<const Engine::Object*> others;
    for (auto* e : screen->GetInstancedLayouts())
        if (e != screen->currentlyDisplayedElement) others.push_back(e->GetPresentationTarget());
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(placed, others);
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
