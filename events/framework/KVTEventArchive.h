/*
 * Takes a snapshot of a typed event instance and moves it to and from keyed storage. SetData
 * narrows the instance to the kind's type and passes it to SetDataTyped, which copies id, times
 * and completion by value but takes the reward status by pointer. Loading fills the same fields
 * from storage and builds a fresh status through the kind's factory.
 */
#pragma once
// The generic archive of a finished event: definition id, times, completion
// and the reward status, shared with the instance it was made from until the
// next load. A kind's archive adds its own keys after the base's.
#include <memory>
#include <typeinfo>

#include "events/framework/KVTIEventArchive.h"
#include "events/framework/KVTIEventRewardsStatus.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Events {

template <typename TEventInstance>
class KVTEventArchive : public KVTIEventArchive {
public:
    static constexpr const char* EVENT_DEFINITION_KEY = "EventDefinition";
    // The archive collection also uses this key when it walks the stored entries.
    static constexpr const char* START_TIME_KEY = "StartTime";
    static constexpr const char* END_TIME_KEY = "EndTime";
    static constexpr const char* EVENT_COMPLETED_KEY = "EventCompleted";
    // Plural, unlike the instance's "Reward_".
    static constexpr const char* REWARDS_STATUS_PREFIX = "Rewards_";

    std::int32_t eventDefinitionId() const final { return eventDefinitionId_; }
    System::DateTime startTime() const final { return startTime_; }
    System::DateTime endTime() const final { return endTime_; }
    bool eventCompleted() const final { return eventCompleted_; }
    KVTIEventRewardsStatus* rewardsStatus() const final { return rewardsStatus_.get(); }
    const std::shared_ptr<KVTIEventRewardsStatus>& sharedRewardsStatus() const {
        return rewardsStatus_;
    }

    void SetData(const KVTIEventInstance& argEventInstance) final {
        // The reference cast throws std::bad_cast for an instance of another kind, before any
        // field changes.
        SetDataTyped(dynamic_cast<const TEventInstance&>(argEventInstance));
    }
    virtual void SetDataTyped(const TEventInstance& argEventInstance) {
        eventDefinitionId_ = argEventInstance.eventDefinitionId();
        startTime_ = argEventInstance.GetEventStartTime();
        endTime_ = argEventInstance.GetEventEndTime();
        // Fixed at this moment: progress the instance makes later does not reach the archive.
        eventCompleted_ = argEventInstance.IsEventCompleted();
        // Rewards earned later through the instance do show here, until the instance resets its
        // progress or loads and so gets a new status.
        rewardsStatus_ = argEventInstance.rewardsStatus();
    }

    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        writer.SetInt(EVENT_DEFINITION_KEY, eventDefinitionId_);
        writer.SetDateTime(START_TIME_KEY, startTime_);
        writer.SetDateTime(END_TIME_KEY, endTime_);
        writer.SetBool(EVENT_COMPLETED_KEY, eventCompleted_);
        if (rewardsStatus_) writer.SaveMyDataWithPrefix(*rewardsStatus_, REWARDS_STATUS_PREFIX);
    }
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        eventDefinitionId_ = reader.GetInt(EVENT_DEFINITION_KEY, 0);
        // A missing time loads as the default DateTime, whose zero ticks make the archive
        // collection refuse the entry.
        startTime_ = reader.GetDateTime(START_TIME_KEY, System::DateTime());
        endTime_ = reader.GetDateTime(END_TIME_KEY, System::DateTime());
        eventCompleted_ = reader.GetBool(EVENT_COMPLETED_KEY, false);
        // A new object keeps the load from overwriting a status still shared with an instance.
        rewardsStatus_ = std::shared_ptr<KVTIEventRewardsStatus>(CreateEventRewardStatus());
        if (rewardsStatus_) reader.LoadMyDataWithPrefix(*rewardsStatus_, REWARDS_STATUS_PREFIX);
    }

protected:
    KVTEventArchive() = default;
    // Called on load, not from the constructor, so the kind's override is in place; a null result
    // leaves the archive without a status.
    virtual std::unique_ptr<KVTIEventRewardsStatus> CreateEventRewardStatus() const = 0;
    void SetEventCompleted(bool completed) { eventCompleted_ = completed; }

private:
    std::int32_t eventDefinitionId_ = 0;
    System::DateTime startTime_{};
    System::DateTime endTime_{};
    bool eventCompleted_ = false;
    std::shared_ptr<KVTIEventRewardsStatus> rewardsStatus_;
};

}  // namespace KVT::Events
