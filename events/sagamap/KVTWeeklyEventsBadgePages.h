#pragma once
// The badge book's page of one calendar year: which week archives show a
// tile, newest first, which of them still look new, and whether the arrows
// to the previous and next year work.
#include <cstdint>
#include <vector>

#include "events/weekly/KVTWeeklyEventsArchives.h"

namespace KVT::SagaMap {

struct KVTBadgePageTile {
    std::size_t archive = 0;  // index into the archives given
    bool isNew = false;       // drawn from the new-tile template
};

struct KVTBadgePage {
    int year = 0;
    bool leftArrowEnabled = false;
    bool rightArrowEnabled = false;
    bool empty = true;
    std::vector<KVTBadgePageTile> tiles;
};

// `oldestYear` is the year of the oldest archive on record (or the current
// year with none); `nowYear` the app clock's year.
KVTBadgePage BuildBadgePage(const std::vector<Events::KVTWeeklyEventsWeekArchive>& archives,
                            int year, int oldestYear, int nowYear);
// Marks the page's year's archives as seen, as showing the page does.
void MarkYearViewed(std::vector<Events::KVTWeeklyEventsWeekArchive>& archives, int year);

}  // namespace KVT::SagaMap
