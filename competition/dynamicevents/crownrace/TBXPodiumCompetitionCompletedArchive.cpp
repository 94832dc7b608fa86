/*
 * Merges, loads and saves the placement and crown count of a finished race, and turns a history of
 * such races into display lines. The record's overrides run the base class step first and then
 * handle their own two values. The statistics are worked out from the archived records on each
 * call, so no running totals have to be kept in step with them.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionCompletedArchive.h"

#include <algorithm>

#include "content/localization/CultureFormat.h"
#include "content/localization/KVTLocalization.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace TBX::DynamicEvent::PodiumCompetition {

using KVT::Content::KVTLocalization;
using KVT::Content::LocKey;

void TBXPodiumCompetitionCompletedArchive::MergeNewDataFromCloud(
    const TBXDynamicEventCompletedArchiveBase& cloudBase) {
    TBXDynamicEventCompletedArchiveBase::MergeNewDataFromCloud(cloudBase);
    // A record of another type still gets the base merge, but has no placement or crowns to offer.
    const auto* cloud = dynamic_cast<const TBXPodiumCompetitionCompletedArchive*>(&cloudBase);
    if (!cloud) return;
    // A negative placement means none is recorded, so it must not win as the smaller number: 4
    // against 2 gives 2, -1 against 5 gives 5, and 3 against -1 stays 3.
    const std::int32_t theirs = cloud->finalPlacement;
    if (theirs != finalPlacement &&
        (finalPlacement < 0 || (theirs >= 0 && theirs < finalPlacement)))
        finalPlacement = theirs;
    // Merged apart from the placement, so the two values may end up coming from different copies.
    collectionAmount = std::max(collectionAmount, cloud->collectionAmount);
}

void TBXPodiumCompetitionCompletedArchive::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    TBXDynamicEventCompletedArchiveBase::LoadMyData(reader);
    finalPlacement = reader.GetInt(KEY_FINAL_PLACEMENT, NO_PLACEMENT);
    collectionAmount = reader.GetInt(KEY_COLLECTION_AMOUNT, 0);
}

void TBXPodiumCompetitionCompletedArchive::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    TBXDynamicEventCompletedArchiveBase::SaveMyData(writer);
    writer.SetInt(KEY_FINAL_PLACEMENT, finalPlacement);
    writer.SetInt(KEY_COLLECTION_AMOUNT, collectionAmount);
}

std::vector<TBXDynamicEventArchiveStatLine> TBXPodiumCompetitionHistoricArchive::GetStatList()
    const {
    auto lines = TBXDynamicEventHistoricArchiveBase::GetStatList();
    std::int64_t races = 0, gold = 0, silver = 0, bronze = 0, streak = 0, bestStreak = 0;
    std::int64_t bestCrowns = 0;
    for (const auto& [date, archive] : completedArchives) {
        const auto* race = dynamic_cast<const TBXPodiumCompetitionCompletedArchive*>(archive.get());
        if (!race) continue;
        ++races;
        bestCrowns = std::max<std::int64_t>(bestCrowns, race->collectionAmount);
        if (race->finalPlacement <= 3) {
            if (race->finalPlacement == 1)
                ++gold;
            else if (race->finalPlacement == 2)
                ++silver;
            else
                ++bronze;
            // The streak grows before the maximum is taken, so the current race counts: placements
            // 2, 1, 5, 3 give streaks 1, 2, 0, 1 and a best of 2. Runs follow the iteration order
            // of completedArchives.
            bestStreak = std::max(bestStreak, ++streak);
        } else {
            streak = 0;
        }
    }
    const std::int64_t podiums = gold + silver + bronze;
    const std::string& culture = KVTLocalization::currentCulture();
    const auto grouped = [&culture](std::int64_t v) {
        return KVT::Content::Culture::FormatGrouped(v, culture);
    };
    // Integer division drops the fraction, so 2 of 3 races shows 66%; the test for no races avoids
    // dividing by zero.
    const std::string share =
        races == 0 ? std::string("0%") : std::to_string(podiums * 100 / races) + "%";
    const auto line = [&lines](LocKey::TBX key, std::string value) {
        TBXDynamicEventArchiveStatLine entry;
        entry.name = KVTLocalization::GetTranslatedValue(key);
        entry.value = std::move(value);
        lines.push_back(std::move(entry));
    };
    line(LocKey::TBX::CTC_STATS_TOURNAMENTS, grouped(races));
    // This line shows the podium count and share; the crowns collected appear under
    // CTC_STATS_SCORE.
    line(LocKey::TBX::CTC_STATS_CROWNS, grouped(podiums) + " (" + share + ")");
    line(LocKey::TBX::CTC_STATS_STREAK, grouped(bestStreak));
    line(LocKey::TBX::CTC_STATS_GOLD, grouped(gold));
    line(LocKey::TBX::CTC_STATS_SILVER, grouped(silver));
    line(LocKey::TBX::CTC_STATS_BRONZE, grouped(bronze));
    line(LocKey::TBX::CTC_STATS_SCORE, grouped(bestCrowns));
    return lines;
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
