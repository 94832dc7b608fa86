#pragma once
// The archive of a finished holiday event and the kind's archive collection:
// the travel pattern's records with the holiday types, plus the legacy
// travel badge flag in the merge. Unlike the travel kinds, two archives are
// the same event only with the same definition and exactly the same start
// and end.
#include "events/holiday/KVTHolidayEventInstance.h"
#include "events/travel/KVTTravelPatternArchive.h"

namespace KVT::Events::Holiday {

class KVTHolidayEventArchive
    : public Travel::KVTTravelPatternArchive<KVTHolidayEventInstance,
                                             KVTHolidayEventRewardsStatus> {
public:
    // The pattern's merge; a cloud legacy flag also sets the local one.
    void MergeNewDataFromCloud(const KVTHolidayEventArchive& cloud) {
        KVTTravelPatternArchive::MergeNewDataFromCloud(cloud);
        auto* local = rewardsStatusTyped();
        const auto* remote = cloud.rewardsStatusTyped();
        if (local && remote && remote->useLegacyTravelBadge) local->useLegacyTravelBadge = true;
    }
};

class KVTHolidayEventArchiveCollection
    : public Travel::KVTTravelPatternArchiveCollection<KVTHolidayEventArchive,
                                                       KVTHolidayEventInstance> {
public:
    using KVTTravelPatternArchiveCollection::KVTTravelPatternArchiveCollection;

    // The framework's rule: same definition, start and end to the tick.
    bool IsSameEventArchive(const KVTHolidayEventArchive& a,
                            const KVTHolidayEventArchive& b) const override {
        return KVTEventArchiveCollection::IsSameEventArchive(a, b);
    }
};

}  // namespace KVT::Events::Holiday
