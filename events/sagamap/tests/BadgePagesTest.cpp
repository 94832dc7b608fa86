// The badge book's year pages: only weeks with a badge, newest first, new
// ones drawn new once, and the arrows bounded by the records and the clock.
#include <gtest/gtest.h>

#include "events/sagamap/KVTWeeklyEventsBadgePages.h"

namespace KVT::SagaMap {
namespace {

using Events::KVTWeeklyEventBadgeStatus;
using Events::KVTWeeklyEventsWeekArchive;

KVTWeeklyEventsWeekArchive Week(int year, int month, int day, KVTWeeklyEventBadgeStatus status,
                                bool viewed) {
    KVTWeeklyEventsWeekArchive a;
    a.startDate = System::DateTime(year, month, day);
    a.badgeEarnedStatus = status;
    a.viewed = viewed;
    return a;
}

TEST(BadgePagesTest, AYearShowsItsBadgesNewestFirstAndNewOnesOnce) {
    std::vector<KVTWeeklyEventsWeekArchive> weeks{
        Week(2025, 3, 2, KVTWeeklyEventBadgeStatus::FirstBadge, true),
        Week(2025, 9, 7, KVTWeeklyEventBadgeStatus::ThirdBadge, false),
        Week(2025, 5, 4, KVTWeeklyEventBadgeStatus::NONE, false),
        Week(2025, 6, 1, KVTWeeklyEventBadgeStatus::SecondBadge, true),
        Week(2024, 12, 29, KVTWeeklyEventBadgeStatus::FifthBadge, false),
    };
    auto page = BuildBadgePage(weeks, 2025, 2024, 2026);
    ASSERT_EQ(page.tiles.size(), 3u);
    EXPECT_EQ(page.tiles[0].archive, 1u);
    EXPECT_TRUE(page.tiles[0].isNew);
    EXPECT_EQ(page.tiles[1].archive, 3u);
    EXPECT_EQ(page.tiles[2].archive, 0u);
    EXPECT_FALSE(page.tiles[1].isNew);
    EXPECT_TRUE(page.leftArrowEnabled);
    EXPECT_TRUE(page.rightArrowEnabled);
    MarkYearViewed(weeks, 2025);
    page = BuildBadgePage(weeks, 2025, 2024, 2026);
    for (const auto& t : page.tiles) EXPECT_FALSE(t.isNew);
    EXPECT_FALSE(weeks[4].viewed);  // another year is left alone
}

TEST(BadgePagesTest, EmptyYearsAndTheArrowsAtTheEnds) {
    const std::vector<KVTWeeklyEventsWeekArchive> weeks{
        Week(2026, 1, 4, KVTWeeklyEventBadgeStatus::NONE, false)};
    const struct {
        int year, oldest, now;
        bool left, right, empty;
    } cases[] = {
        {2026, 2026, 2026, false, false, true},  // the only year, nothing earned
        {2025, 2026, 2026, false, true, true},   // no archive at all that year
        {2026, 2024, 2026, true, false, true},
    };
    for (const auto& c : cases) {
        const auto page = BuildBadgePage(weeks, c.year, c.oldest, c.now);
        EXPECT_EQ(page.leftArrowEnabled, c.left) << c.year;
        EXPECT_EQ(page.rightArrowEnabled, c.right) << c.year;
        EXPECT_EQ(page.empty, c.empty) << c.year;
    }
}

}  // namespace
}  // namespace KVT::SagaMap
