#pragma once
// The record kinds of the statistics store: counters, best and worst values,
// averages and windows of recent values, each stored in the save store under
// "KVTStat." + its key with kind-specific suffixes. Single-int records keep
// the int maximum and minimum as never-set markers that read 0.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/storage/MergeStrategy.h"

namespace KVT::Common {
class KVTIStorageReader;
class KVTIStorageWriter;
}  // namespace KVT::Common

namespace KVT::Stats {

inline constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
inline constexpr bool IsUnsetMarker(std::int32_t raw) {
    return raw == kIntMax || raw == kIntMin;
}
// Totals saturate one short of the markers, so a huge total never reads as unset.
std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b);
std::int64_t SaturatingAdd64(std::int64_t a, std::int64_t b);

class Record : public Common::KVTISaveable {
public:
    static constexpr std::string_view KEY_PREFIX = "KVTStat.";

    explicit Record(std::string argKey) : key(std::move(argKey)) {}
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    ~Record() override = default;

    const std::string& GetKey() const { return key; }
    std::string GetStorageKey() const { return std::string(KEY_PREFIX) + key; }
    bool HasValidData() const { return hasValidData; }

    virtual void Reset() = 0;
    void SaveMyData(Common::KVTIStorageWriter& writer) override = 0;
    void LoadMyData(Common::KVTIStorageReader& reader) override = 0;
    virtual std::string ValueString() const = 0;
    virtual void Copy(const Record& source) = 0;

protected:
    std::string key;
    bool hasValidData = false;
};

class IUpdatableSingleIntRecord {
public:
    virtual ~IUpdatableSingleIntRecord() = default;
    virtual bool Update(std::int32_t value) = 0;
};

class IIntegerValueRecord {
public:
    virtual ~IIntegerValueRecord() = default;
    virtual std::int32_t GetValue() const = 0;
};

// One stored int; the markers read 0.
class SingleIntRecord : public Record, public IIntegerValueRecord {
public:
    explicit SingleIntRecord(std::string argKey) : Record(std::move(argKey)) { ResetSingle(); }

    std::int32_t value() const { return IsUnsetMarker(_value) ? 0 : _value; }
    std::int32_t GetValue() const override { return value(); }
    std::int32_t RawValue() const { return _value; }
    // Overwrites the value and marks data (the merge's setter).
    void SetValue(std::int32_t v) {
        _value = v;
        hasValidData = true;
    }

    void Reset() override { ResetSingle(); }
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    std::string ValueString() const override;
    void Copy(const Record& source) override;
    std::string ToString() const;

protected:
    void ResetSingle() {
        _value = 0;
        hasValidData = false;
    }
    std::int32_t _value = 0;
};

// Links pass every update on to other records, in the order linked.
class LinkedRecords {
public:
    void Add(IUpdatableSingleIntRecord& record) { links.push_back(&record); }
    void Forward(std::int32_t v) const {
        for (IUpdatableSingleIntRecord* r : links) r->Update(v);
    }
    bool Empty() const { return links.empty(); }

private:
    std::vector<IUpdatableSingleIntRecord*> links;  // records of the same store
};

class IntRecord : public SingleIntRecord, public IUpdatableSingleIntRecord {
public:
    explicit IntRecord(std::string argKey,
                       Common::MergeStrategy strategy = Common::MergeStrategy::None)
        : SingleIntRecord(std::move(argKey)), mergeStrategy(strategy) {}

    bool Update(std::int32_t v) override;
    void AddLinkedIntRecord(IUpdatableSingleIntRecord& r) { linkedRecords.Add(r); }
    Common::MergeStrategy GetMergeStrategy() const { return mergeStrategy; }
    // Merges one cloud value (Delta, Selection; None and Custom keep the value).
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                               Common::KVTIStorageReader* prevData);

protected:
    LinkedRecords linkedRecords;
    Common::MergeStrategy mergeStrategy;
};

class CumulativeRecord : public SingleIntRecord {
public:
    explicit CumulativeRecord(std::string argKey) : SingleIntRecord(std::move(argKey)) {}

    // Adds inc (saturating); marks data even for 0; returns the new value.
    virtual std::int32_t Update(std::int32_t inc);
    // A count or total is never negative: a stored one below 0 reads 0, logged.
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void Combine(const CumulativeRecord& other) {
        if (other.HasValidData()) Update(other.value());
    }
    void AddLinkedIntRecord(IUpdatableSingleIntRecord& r) { linkedRecords.Add(r); }

protected:
    LinkedRecords linkedRecords;
};

class CumulativeTimeRecord : public CumulativeRecord {
public:
    using CumulativeRecord::CumulativeRecord;
    std::string ValueString() const override;
};

class MinMaxRecord : public SingleIntRecord, public IUpdatableSingleIntRecord {
public:
    using SingleIntRecord::SingleIntRecord;
    // True when v is a new best.
    bool Update(std::int32_t v) override = 0;
    void SetMaxRecordManually(std::int32_t v) { _value = v; }
};

class MaximumRecord : public MinMaxRecord {
public:
    explicit MaximumRecord(std::string argKey) : MinMaxRecord(std::move(argKey)) { ResetMax(); }
    void Reset() override { ResetMax(); }
    bool Update(std::int32_t v) override;
    void Combine(const MaximumRecord& other) {
        if (other.HasValidData()) Update(other.value());
    }
    void AddLinkedIntRecord(IUpdatableSingleIntRecord& r) { linkedRecords.Add(r); }

protected:
    void ResetMax() {
        _value = kIntMin;
        hasValidData = false;
    }
    LinkedRecords linkedRecords;
};

class MinimumRecord : public MinMaxRecord {
public:
    explicit MinimumRecord(std::string argKey) : MinMaxRecord(std::move(argKey)) { ResetMin(); }
    void Reset() override { ResetMin(); }
    bool Update(std::int32_t v) override;
    void Combine(const MinimumRecord& other) {
        if (other.HasValidData()) Update(other.value());
    }

private:
    void ResetMin() {
        _value = kIntMax;
        hasValidData = false;
    }
};

class MaximumTimeRecord : public MaximumRecord {
public:
    using MaximumRecord::MaximumRecord;
    std::string ValueString() const override;
};

class MinimumTimeRecord : public MinimumRecord {
public:
    using MinimumRecord::MinimumRecord;
    std::string ValueString() const override;
};

class AverageRecord : public Record {
public:
    explicit AverageRecord(std::string argKey) : Record(std::move(argKey)) { ResetAverage(); }

    // Adds one value; returns the new average.
    float Update(std::int32_t v);
    // The average in single precision; 0 without data.
    float value() const;
    // The average rounded to the nearest integer, halves to even.
    std::int32_t intValue() const;
    std::int64_t GetSum() const { return sum; }
    std::int32_t GetCount() const { return count; }

    void Combine(std::int64_t argSum, std::int32_t argCount);
    void Combine(const AverageRecord& other) {
        if (other.HasValidData()) Combine(other.sum, other.count);
    }
    // Adds what changed between two copies of the same record elsewhere.
    void CombineDelta(const AverageRecord* newRecord, const AverageRecord* oldRecord);

    void Reset() override { ResetAverage(); }
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    std::string ValueString() const override;
    std::string DecimalValueString() const;
    virtual std::string IntValueString() const;
    void Copy(const Record& source) override;
    std::string ToString() const;

private:
    void ResetAverage() {
        sum = 0;
        count = 0;
        hasValidData = false;
    }
    std::int64_t sum = 0;
    std::int32_t count = 0;
};

class AverageTimeRecord : public AverageRecord {
public:
    using AverageRecord::AverageRecord;
    std::string ValueString() const override;
    std::string IntValueString() const override;
};

class RecentValuesRecord : public Record {
public:
    // The most values a stored window may claim; a larger stored count is refused.
    static constexpr std::int32_t MAX_STORED_VALUES = 10000;

    explicit RecentValuesRecord(std::string argKey, std::int32_t argMaxValuesAllowed = 0);

    void SetMaxValuesAllowed(std::int32_t m);
    std::int32_t GetMaxValuesAllowed() const { return maxValuesAllowed; }
    virtual void UpdateValuesToLimit();
    // Appends v; returns the sum of the kept values.
    virtual std::int32_t Update(std::int32_t v);
    void RemoveLast();
    void UpdateAverageByAmount(std::int32_t d);
    // Both trim to the limit first.
    std::int32_t value();
    float averageValue();
    const std::vector<std::int32_t>& GetValues() const { return values; }

    void Reset() override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    std::string ValueString() const override;
    void Copy(const Record& source) override;

protected:
    std::vector<std::int32_t> values;  // oldest first
    std::int32_t maxValuesAllowed = 0;
};

}  // namespace KVT::Stats
