#pragma once
// The archive of a finished travel event and the kind's archive collection
// (the travel pattern's records with the travel types).
#include "events/travel/KVTTravelEventInstance.h"
#include "events/travel/KVTTravelPatternArchive.h"

namespace KVT::Events::Travel {

class KVTTravelEventArchive
    : public KVTTravelPatternArchive<KVTTravelEventInstance, KVTTravelEventRewardsStatus> {};

class KVTTravelEventArchiveCollection
    : public KVTTravelPatternArchiveCollection<KVTTravelEventArchive, KVTTravelEventInstance> {
public:
    using KVTTravelPatternArchiveCollection::KVTTravelPatternArchiveCollection;
};

}  // namespace KVT::Events::Travel
