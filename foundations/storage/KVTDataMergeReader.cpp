/*
 * Combines a local value with the new and the previous cloud copy of the same key. The four typed
 * getters all run through one Merge template and differ mainly in the lambda that makes the
 * matching typed read. GetMergedBool also fixes the strategy, so its callers cannot ask for a sum.
 */
#include "foundations/storage/KVTDataMergeReader.h"

#include <type_traits>

namespace KVT::Common {
namespace {

template <typename T, typename Read>
T Merge(const KVTIStorageReader* newData, const KVTIStorageReader* prevData, MergeStrategy strategy,
        T current, std::string_view key, T defaultPrev, Read read) {
    if (newData == nullptr || !newData->HasKey(key)) return current;
    // The key is present here, so T{} matters only when the reader itself falls back, as
    // KVTDictionaryStorage does for an entry of another kind.
    const T newValue = read(*newData, key, T{});
    const T prevValue = prevData != nullptr ? read(*prevData, key, defaultPrev) : defaultPrev;
    switch (strategy) {
        case MergeStrategy::Selection:
            return KVTDataMergeReader::GetSelectionMergeValue(current, newValue, prevValue);
        // Adds what changed since the previous merge: with current 7, new 10 and previous 4 the
        // result is 13, so local and remote gains both count.
        case MergeStrategy::Delta:
            // std::make_unsigned_t does not accept bool, so Merge<bool> needs this branch to
            // compile, although GetMergedBool passes Selection.
            if constexpr (std::is_same_v<T, bool>) {
                return current;
            } else if constexpr (std::is_integral_v<T>) {
                using U = std::make_unsigned_t<T>;
                // Unsigned arithmetic wraps on overflow, where signed arithmetic would be
                // undefined.
                return static_cast<T>(
                    static_cast<U>(static_cast<U>(current) + static_cast<U>(newValue)) -
                    static_cast<U>(prevValue));
            } else {
                return current + newValue - prevValue;
            }
        case MergeStrategy::None:
        case MergeStrategy::Custom:
        default:
            return current;
    }
}

}  // namespace

std::int32_t KVTDataMergeReader::GetMergedInt(MergeStrategy s, std::int32_t current,
                                              std::string_view key,
                                              std::int32_t defaultPrev) const {
    return Merge(newData, prevData, s, current, key, defaultPrev,
                 [](const KVTIStorageReader& r, std::string_view k, std::int32_t d) {
                     return r.GetInt(k, d);
                 });
}

std::int64_t KVTDataMergeReader::GetMergedLong(MergeStrategy s, std::int64_t current,
                                               std::string_view key,
                                               std::int64_t defaultPrev) const {
    return Merge(newData, prevData, s, current, key, defaultPrev,
                 [](const KVTIStorageReader& r, std::string_view k, std::int64_t d) {
                     return r.GetLong(k, d);
                 });
}

float KVTDataMergeReader::GetMergedFloat(MergeStrategy s, float current, std::string_view key,
                                         float defaultPrev) const {
    return Merge(
        newData, prevData, s, current, key, defaultPrev,
        [](const KVTIStorageReader& r, std::string_view k, float d) { return r.GetFloat(k, d); });
}

bool KVTDataMergeReader::GetMergedBool(bool current, std::string_view key, bool defaultPrev) const {
    return Merge(
        newData, prevData, MergeStrategy::Selection, current, key, defaultPrev,
        [](const KVTIStorageReader& r, std::string_view k, bool d) { return r.GetBool(k, d); });
}

}  // namespace KVT::Common
