#pragma once
// A remote "ad params" value by key, as text; none when the key is absent
// or the ad params have not arrived.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace KVT::Common {

using KVTAdParamLookup = std::function<std::optional<std::string>(std::string_view key)>;

// A remote switch: on when its text is "true", "True" or "1".
inline bool AdParamIsTrue(const KVTAdParamLookup& adParams, std::string_view key) {
    if (!adParams) return false;
    const auto text = adParams(key);
    return text && (*text == "true" || *text == "True" || *text == "1");
}

}  // namespace KVT::Common
