/*
 * Answers blocker questions from an explicit list of levels by passing blockedLevels to the shared
 * SagaMap list functions, and stores that list as one divided string after the base definition's
 * own data.
 */
#include "events/map/KVTTravelSouvenirSagaMapBlockerDefinition.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Events {

std::vector<std::int32_t>
KVTTravelSouvenirSagaMapBlockerDefinition::GetBlockerLevelsForFiniteSagaMap(
    std::int32_t totalNumLevels) const {
    return SagaMap::GetBlockerLevelsFromListForFiniteSagaMap(totalNumLevels, blockedLevels);
}

std::int32_t KVTTravelSouvenirSagaMapBlockerDefinition::GetBlockerTargetLevel(
    std::int32_t highestLevel) const {
    return SagaMap::GetBlockerTargetLevelFromList(highestLevel, blockedLevels);
}

// An empty list turns the blocker off even while rewarded videos are enabled.
bool KVTTravelSouvenirSagaMapBlockerDefinition::IsBlockerEnabled() const {
    return AreRewardedVideosEnabled() && !blockedLevels.empty();
}

void KVTTravelSouvenirSagaMapBlockerDefinition::SaveMyData(Common::KVTIStorageWriter& writer) {
    KVTSagaMapBlockerDefinition::SaveMyData(writer);
    writer.SetString(BLOCKED_NODES_KEY,
                     SagaMap::FormatBlockedLevels(blockedLevels, BLOCKER_NODES_DIVIDER));
}

void KVTTravelSouvenirSagaMapBlockerDefinition::LoadMyData(Common::KVTIStorageReader& reader) {
    KVTSagaMapBlockerDefinition::LoadMyData(reader);
    // Replaces the list outright: a key without a value is parsed as empty text rather than
    // leaving the earlier levels in place. The divider must match the one used in SaveMyData.
    blockedLevels = SagaMap::ParseBlockedLevels(
        reader.GetString(BLOCKED_NODES_KEY, std::string()).value_or(std::string()),
        BLOCKER_NODES_DIVIDER);
}

}  // namespace KVT::Events
