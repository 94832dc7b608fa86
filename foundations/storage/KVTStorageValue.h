#pragma once
// One stored value of the typed key-value storage. Every entry keeps its kind:
// a value written as a 32-bit integer is read back only as a 32-bit integer.
// std::monostate is an entry without a value (loaded from a stored entry whose
// type is not supported).
#include <cstdint>
#include <string>
#include <variant>

namespace KVT::Common {

using KVTStorageValue = std::variant<std::monostate, bool, float, std::int32_t, std::uint32_t,
                                     std::int64_t, std::uint64_t, std::string>;

}  // namespace KVT::Common
