#pragma once
// A remote "ad params" value by key, as text; none when the key is absent
// or the ad params have not arrived.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace KVT::Common {

using KVTAdParamLookup = std::function<std::optional<std::string>(std::string_view key)>;

}  // namespace KVT::Common
