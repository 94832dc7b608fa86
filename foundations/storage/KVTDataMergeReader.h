#pragma once
// Merges single values of a newly downloaded cloud copy into local values by
// comparing it with the cloud copy merged the previous time, which tells what
// another device changed since then.
#include <cstdint>
#include <string_view>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/MergeStrategy.h"

namespace KVT::Common {

class KVTDataMergeReader {
public:
    // Either copy may be absent (null); the readers must outlive this object.
    KVTDataMergeReader(const KVTIStorageReader* argNewData, const KVTIStorageReader* argPrevData)
        : newData(argNewData), prevData(argPrevData) {}

    // The local value when the new copy lacks the key; otherwise by strategy.
    // Delta is computed in the value's own width (integers wrap around).
    std::int32_t GetMergedInt(MergeStrategy argMergeStrategy, std::int32_t argCurrentValue,
                              std::string_view argSaveKey, std::int32_t argDefaultPrevValue) const;
    std::int64_t GetMergedLong(MergeStrategy argMergeStrategy, std::int64_t argCurrentValue,
                               std::string_view argSaveKey, std::int64_t argDefaultPrevValue) const;
    float GetMergedFloat(MergeStrategy argMergeStrategy, float argCurrentValue,
                         std::string_view argSaveKey, float argDefaultPrevValue) const;
    // Always by Selection.
    bool GetMergedBool(bool argCurrentValue, std::string_view argSaveKey,
                       bool argDefaultPrevValue) const;

    // The selection rule alone, for values the reader has no getter for.
    template <typename T>
    static T GetSelectionMergeValue(const T& argCurrentValue, const T& argNewValue,
                                    const T& argPrevValue) {
        return argNewValue == argPrevValue ? argCurrentValue : argNewValue;
    }

private:
    const KVTIStorageReader* newData;
    const KVTIStorageReader* prevData;
};

}  // namespace KVT::Common
