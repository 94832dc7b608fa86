/*
 * Adds a mini-game count to the generic event archive. The count is taken from the instance when
 * its data is set, travels through save and load under its own key, and is summed by the
 * collection. CreateEventRewardStatus supplies the same status type that rewardsStatusTyped looks
 * for, which is how the highest badge tier can be read back.
 */
#pragma once
// The archive of a finished brain-training event (the base record plus the
// mini games won in it), and the kind's archive collection with its total of
// mini games.
#include <cstdint>
#include <memory>

#include "events/braintraining/KVTBrainTrainingEventInstance.h"
#include "events/braintraining/KVTBrainTrainingEventRewardsStatus.h"
#include "events/framework/KVTEventArchive.h"
#include "events/framework/KVTEventArchiveCollection.h"

namespace KVT::Events::BrainTraining {

class KVTBrainTrainingEventArchive : public KVTEventArchive<KVTBrainTrainingEventInstance> {
public:
    // Part of the saved format: with another key, counts stored under this one would no longer be
    // found.
    static constexpr const char* MINI_GAMES_COMPLETED_KEY = "MiniGamesCompleted";

    void SetDataTyped(const KVTBrainTrainingEventInstance& instance) override {
        // This override replaces the base's version, so the base must be called for its own part
        // of the record to be filled.
        KVTEventArchive::SetDataTyped(instance);
        miniGamesCompleted_ = instance.totalMiniGamesCompleted;
    }
    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        KVTEventArchive::SaveMyData(writer);
        writer.SetInt(MINI_GAMES_COMPLETED_KEY, miniGamesCompleted_);
    }
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        KVTEventArchive::LoadMyData(reader);
        miniGamesCompleted_ = reader.GetInt(MINI_GAMES_COMPLETED_KEY, 0);
    }

    // Null when there is no status or it is of another type, so callers must check before use.
    KVTBrainTrainingEventRewardsStatus* rewardsStatusTyped() const {
        return dynamic_cast<KVTBrainTrainingEventRewardsStatus*>(rewardsStatus());
    }
    KVTBrainTrainingEventBadgeTier highestBadgeTierCompleted() const {
        const auto* s = rewardsStatusTyped();
        return s ? s->highestCompletedBadgeTier : KVTBrainTrainingEventBadgeTier::NONE;
    }
    std::int32_t miniGamesCompleted() const { return miniGamesCompleted_; }
    void SetMiniGamesCompleted(std::int32_t count) { miniGamesCompleted_ = count; }
    // A restored week carries the completion flag it is given.
    void SetCompleted(bool completed) { SetEventCompleted(completed); }

protected:
    std::unique_ptr<KVTIEventRewardsStatus> CreateEventRewardStatus() const override {
        return std::make_unique<KVTBrainTrainingEventRewardsStatus>();
    }

private:
    std::int32_t miniGamesCompleted_ = 0;
};

class KVTBrainTrainingEventArchiveCollection
    : public KVTEventArchiveCollection<KVTBrainTrainingEventArchive,
                                       KVTBrainTrainingEventInstance> {
public:
    using KVTEventArchiveCollection::KVTEventArchiveCollection;

    // The name has to keep this spelling to match the base's virtual method; override stops the
    // build otherwise.
    std::shared_ptr<KVTBrainTrainingEventArchive> CreatEventArchive() const override {
        return std::make_shared<KVTBrainTrainingEventArchive>();
    }
    // Summed afresh on each call, so it follows later SetMiniGamesCompleted calls. Archives with
    // 3, 0 and 4 give 7, and an empty collection gives 0.
    std::int32_t GetNumMiniGamesCompleted() const {
        std::int32_t n = 0;
        for (const auto& a : GetEventArchivesTyped()) n += a->miniGamesCompleted();
        return n;
    }
};

}  // namespace KVT::Events::BrainTraining
