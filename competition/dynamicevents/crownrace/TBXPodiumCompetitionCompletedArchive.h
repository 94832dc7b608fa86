#pragma once
// The outcome of one finished crown race (placement and crowns), and the
// history of them with its statistics lines.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventCompletedArchiveBase.h"
#include "competition/dynamicevents/TBXDynamicEventHistoricArchiveBase.h"

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionCompletedArchive : public TBXDynamicEventCompletedArchiveBase {
public:
    static constexpr const char* KEY_FINAL_PLACEMENT = "FINAL_PLACEMENT";
    static constexpr const char* KEY_COLLECTION_AMOUNT = "COLLECTION_AMOUNT";
    static constexpr std::int32_t NO_PLACEMENT = -1;

    using TBXDynamicEventCompletedArchiveBase::TBXDynamicEventCompletedArchiveBase;

    std::int32_t finalPlacement = NO_PLACEMENT;
    std::int32_t collectionAmount = 0;

    // The better recorded placement, the larger crown count.
    void MergeNewDataFromCloud(const TBXDynamicEventCompletedArchiveBase& cloud) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    int GetEventHistoryChartProgress() const override { return finalPlacement; }
};

class TBXPodiumCompetitionHistoricArchive : public TBXDynamicEventHistoricArchiveBase {
public:
    using TBXDynamicEventHistoricArchiveBase::TBXDynamicEventHistoricArchiveBase;

    // Races, podium finishes with their share, best podium streak, gold,
    // silver, bronze and best crowns, named by the card-game texts.
    std::vector<TBXDynamicEventArchiveStatLine> GetStatList() const override;
    CompletedArchivePtr CreateCompletedArchive(std::optional<KVT::System::DateTime> date) override {
        return std::make_shared<TBXPodiumCompetitionCompletedArchive>(date);
    }
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
