#pragma once
// The archive of a finished jigsaw event (the base record plus the pieces
// placed on its last puzzle), and the kind's archive collection with its
// ranking, matching, counts and cloud merge.
#include <cstdint>
#include <memory>

#include "events/framework/KVTEventArchive.h"
#include "events/framework/KVTEventArchiveCollection.h"
#include "events/jigsaw/KVTJigsawEventInstance.h"
#include "events/jigsaw/KVTJigsawEventRewardsStatus.h"

namespace KVT::Events::Jigsaw {

class KVTJigsawEventArchive : public KVTEventArchive<KVTJigsawEventInstance> {
public:
    static constexpr const char* EVENT_PROGRESS_KEY = "EventProgress";

    // The base copy (sharing the instance's status), then its progress and
    // its placed pieces over all puzzles.
    void SetDataTyped(const KVTJigsawEventInstance& instance) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    // Migrates a single-puzzle status whose total was never stored.
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    KVTJigsawEventRewardsStatus* rewardsStatusTyped() const {
        return dynamic_cast<KVTJigsawEventRewardsStatus*>(rewardsStatus());
    }
    std::int32_t GetTotalNumPiecesCollected() const {
        const auto* s = rewardsStatusTyped();
        return s ? s->totalPuzzlePiecesCompleted : 0;
    }
    // Takes whatever the cloud's record has more of.
    void MergeNewDataFromCloud(const KVTJigsawEventArchive& cloud);
    void MarkCompleted() { SetEventCompleted(true); }

    std::int32_t eventProgress = 0;

protected:
    std::unique_ptr<KVTIEventRewardsStatus> CreateEventRewardStatus() const override {
        return std::make_unique<KVTJigsawEventRewardsStatus>();
    }
};

class KVTJigsawEventArchiveCollection
    : public KVTEventArchiveCollection<KVTJigsawEventArchive, KVTJigsawEventInstance> {
public:
    using KVTEventArchiveCollection::KVTEventArchiveCollection;

    std::shared_ptr<KVTJigsawEventArchive> CreatEventArchive() const override {
        return std::make_shared<KVTJigsawEventArchive>();
    }
    // Same definition id, start and end in the same calendar years.
    bool IsSameEventArchive(const KVTJigsawEventArchive& a,
                            const KVTJigsawEventArchive& b) const override;
    // Puzzle status, then total pieces, then progress.
    int CompareArchiveProgress(const KVTJigsawEventArchive& a,
                               const KVTJigsawEventArchive& b) const override;
    std::int32_t GetNumPiecesCollected() const;
    std::int32_t GetNumPuzzlesCompleted() const;
    // Loads the cloud's archives under this prefix and merges each into the
    // first matching local one, appending those that match none. The
    // previous cloud data takes no part.
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newDataFromCloud,
                               Common::KVTIStorageReader& previousDataFromCloud);
};

}  // namespace KVT::Events::Jigsaw
