#pragma once
// The card-game record kinds: a weekly record that rolls over at a set
// weekday and hour, a maximum that remembers that it rose, sums and quotients
// over other records, a record read live from a game model, and a window of
// one value per calendar day.
#include <functional>
#include <vector>

#include "foundations/time/DateTime.h"
#include "player/statistics/KVTStatRecords.h"

namespace TBX::Stats {

using KVT::Stats::CumulativeRecord;
using KVT::Stats::MaximumRecord;

class TBXIMarkIncreasedRecord {
public:
    virtual ~TBXIMarkIncreasedRecord() = default;
    virtual bool HasBeenIncreased() const = 0;
    virtual void MarkHasSeenIncrease() = 0;
};

class TBXIModelRecord : public KVT::Stats::IIntegerValueRecord {};

class ThisWeekRecord : public KVT::Stats::IntRecord, public TBXIMarkIncreasedRecord {
public:
    ThisWeekRecord(std::string argKey, KVT::System::DayOfWeek argRolloverDay, int argRolloverHour,
                   std::vector<MaximumRecord*> argLinkedBestWeekRecords, bool argIsAMaximumRecord,
                   bool argTracksUpdates);

    // The end of the week that holds `date`: the next rollover day at the
    // rollover hour (a date on the rollover day ends one week later).
    static KVT::System::DateTime GetEndDateForEventTimeWithinSchedule(
        KVT::System::DateTime date, KVT::System::DayOfWeek rolloverDay, int rolloverHour);
    // Rolls over once when the week of the last rollover has ended.
    void UpdateRolloverDate();
    bool Update(std::int32_t v) override;
    void LinkBestWeekRecords(std::vector<MaximumRecord*> linked) {
        linkedBestWeekRecords = std::move(linked);
    }
    KVT::System::DateTime GetLastRolloverDate() const { return lastRolloverDate; }

    bool HasBeenIncreased() const override { return hasBeenIncreased; }
    void MarkHasSeenIncrease() override { hasBeenIncreased = false; }
    void Reset() override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

private:
    void PushToBestWeekRecords(std::int32_t v);

    bool isAMaximumRecord;
    KVT::System::DayOfWeek rolloverDay;
    int rolloverHour;
    KVT::System::DateTime lastRolloverDate = KVT::System::DateTime::MinValue();
    bool hasBeenIncreased = false;
    std::vector<MaximumRecord*> linkedBestWeekRecords;  // records of the same store
    bool tracksUpdates;
};

class TrackableMaximumRecord : public MaximumRecord, public TBXIMarkIncreasedRecord {
public:
    explicit TrackableMaximumRecord(std::string argKey) : MaximumRecord(std::move(argKey)) {}
    bool Update(std::int32_t v) override;
    bool HasBeenIncreased() const override { return hasBeenIncreased; }
    void MarkHasSeenIncrease() override { hasBeenIncreased = false; }
    void Reset() override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

private:
    bool hasBeenIncreased = false;
};

// Records that hold nothing of their own: reset, save, load and copy do nothing.
class DerivedRecord : public KVT::Stats::Record {
public:
    using Record::Record;
    void Reset() override {}
    void SaveMyData(KVT::Common::KVTIStorageWriter&) override {}
    void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    void Copy(const Record&) override {}
};

class CombinedAllModesCumulativeRecord : public DerivedRecord,
                                         public KVT::Stats::IIntegerValueRecord {
public:
    CombinedAllModesCumulativeRecord(std::string argKey,
                                     std::vector<CumulativeRecord*> argCumulativeRecords)
        : DerivedRecord(std::move(argKey)), cumulativeRecords(std::move(argCumulativeRecords)) {}
    std::int32_t GetValue() const override;
    std::string ValueString() const override;

private:
    std::vector<CumulativeRecord*> cumulativeRecords;
};

class CalculatedPercentageRecord : public DerivedRecord {
public:
    CalculatedPercentageRecord(std::string argKey, std::vector<CumulativeRecord*> argValueRecords,
                               std::vector<CumulativeRecord*> argDividerRecords)
        : DerivedRecord(std::move(argKey)),
          valueRecords(std::move(argValueRecords)),
          dividerRecords(std::move(argDividerRecords)) {}
    float value() const;
    std::string ValueString() const override;

private:
    std::vector<CumulativeRecord*> valueRecords;
    std::vector<CumulativeRecord*> dividerRecords;
};

// Computed from the current game model, never stored.
template <typename Model>
class ModelRecord : public DerivedRecord, public TBXIModelRecord {
public:
    ModelRecord(std::string argKey, std::function<const Model*()> argGetModel,
                std::function<std::int32_t(const Model&)> argGetValue)
        : DerivedRecord(std::move(argKey)),
          getModel(std::move(argGetModel)),
          getValue(std::move(argGetValue)) {}
    std::int32_t GetValue() const override {
        if (!getModel || !getValue) return 0;
        const Model* model = getModel();
        return model ? getValue(*model) : 0;
    }
    std::int32_t value() const { return GetValue(); }
    std::string ValueString() const override;

private:
    std::function<const Model*()> getModel;
    std::function<std::int32_t(const Model&)> getValue;
};

std::string FormatModelRecordValue(std::int32_t value);
template <typename Model>
std::string ModelRecord<Model>::ValueString() const {
    return FormatModelRecordValue(GetValue());
}

class DatedRollingValuesRecord : public KVT::Stats::RecentValuesRecord {
public:
    DatedRollingValuesRecord(std::string argKey, std::int32_t argMaxValuesAllowed)
        : RecentValuesRecord(std::move(argKey), argMaxValuesAllowed) {}
    void UpdateValuesToLimit() override;
    std::int32_t Update(std::int32_t v) override;
    void Reset() override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    KVT::System::DateTime GetCurrentDate() const { return currentDate; }

private:
    KVT::System::DateTime currentDate = KVT::System::DateTime::MinValue();
};

}  // namespace TBX::Stats
