/*
 * Builds one year's badge page as indices into the caller's archives, so the tiles hold only while
 * that vector keeps its order.
 */
#include "events/sagamap/KVTWeeklyEventsBadgePages.h"

#include <algorithm>

namespace KVT::SagaMap {

KVTBadgePage BuildBadgePage(const std::vector<Events::KVTWeeklyEventsWeekArchive>& archives,
                            int year, int oldestYear, int nowYear) {
    KVTBadgePage page;
    page.year = year;
    // With an oldest year of 2023 and a current year of 2025, page 2023 has only the right arrow
    // and page 2025 only the left.
    page.leftArrowEnabled = std::min(oldestYear, nowYear) < year;
    page.rightArrowEnabled = year < nowYear;
    std::vector<std::size_t> ofYear;
    for (std::size_t i = 0; i < archives.size(); ++i)
        if (archives[i].startDate.Year() == year) ofYear.push_back(i);
    // Weeks with equal start dates keep their archive order.
    std::stable_sort(ofYear.begin(), ofYear.end(), [&](std::size_t a, std::size_t b) {
        return archives[a].startDate > archives[b].startDate;
    });
    for (std::size_t i : ofYear) {
        if (archives[i].badgeEarnedStatus == Events::KVTWeeklyEventBadgeStatus::NONE) continue;
        page.tiles.push_back({i, !archives[i].viewed});
    }
    page.empty = page.tiles.empty();
    return page;
}

void MarkYearViewed(std::vector<Events::KVTWeeklyEventsWeekArchive>& archives, int year) {
    for (auto& a : archives)
        if (a.startDate.Year() == year) a.viewed = true;
}

}  // namespace KVT::SagaMap
