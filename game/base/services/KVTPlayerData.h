#pragma once
// The player data dictionary the analytics layer attaches to its events.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace KVT::Common {

// One value of the player data: a text, a 32-bit integer or a boolean.
using KVTPlayerDataValue = std::variant<std::string, std::int32_t, bool>;
using KVTPlayerData = std::map<std::string, KVTPlayerDataValue, std::less<>>;

}  // namespace KVT::Common
