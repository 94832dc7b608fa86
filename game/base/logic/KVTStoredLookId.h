#pragma once
// The look a stored id names, checked against the catalogue where a save or a
// cloud copy is read.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"

namespace KVT::Common {

// `found`, the catalogue's item for the id stored under `key`. A stored id the
// catalogue does not hold (a damaged or edited save, an item of a later
// build) is named with the key and the id, and the caller's default look is
// used.
template <typename Definition>
std::shared_ptr<Definition> CheckedLookId(std::shared_ptr<Definition> found, std::string_view key,
                                          std::int32_t id, const KVTIStorageReader& reader) {
    if (!found && reader.HasKey(key))
        KVTLogger::LogError("Stored value \"" + std::string(key) + "\" of " + std::to_string(id) +
                            " names no item of the catalogue; the default is used");
    return found;
}

}  // namespace KVT::Common
