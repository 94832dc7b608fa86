#pragma once
// Loading a stored list (a count key plus one nested prefix per entry) with
// its bad input refused: the walk stops at the first index with nothing
// stored, so a count beyond the stored entries costs nothing and is logged
// once; an entry the caller refuses is logged and left out.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundations/storage/KVTIStorageReader.h"

namespace KVT::Events::StoredList {

// The nested prefix of entry `index`: listPart followed by the index in decimal.
inline std::string EntryPrefix(std::string_view listPart, std::int32_t index) {
    return std::string(listPart) + std::to_string(index);
}

// Logs that `what` lists `count` entries of which only `found` are stored.
void ReportMissingEntries(std::string_view what, std::int32_t count, std::int32_t found);
// Logs that entry `index` of `what` was left out, and why.
void ReportRefusedEntry(std::string_view what, std::int32_t index, std::string_view reason);

// Runs load(index, prefix) for each stored entry; the entry exists when
// `probeKey` is stored under its prefix. Answers the number of entries found.
template <typename Load>
std::int32_t ForEachStored(const Common::KVTIStorageReader& reader, std::string_view what,
                           std::string_view listPart, std::int32_t count, std::string_view probeKey,
                           Load&& load) {
    std::int32_t found = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string prefix = EntryPrefix(listPart, i);
        if (!reader.HasKey(prefix + std::string(probeKey))) break;
        load(i, prefix);
        ++found;
    }
    if (found < count) ReportMissingEntries(what, count, found);
    return found;
}

}  // namespace KVT::Events::StoredList
