#pragma once
// The online configuration as the data asset under assets/online holds it:
// the play menu's pictures, the daily ticket's defaults, the two service
// addresses, the first-time popup's text keys by name and the online
// screens loaded when first needed. A text key that no key set names stays
// unset (the popup then uses its other key).
#include <optional>
#include <string>
#include <string_view>

#include "online/TBXOnlineConfiguration.h"

namespace TBX::Online {

struct TBXOnlineConfigurationAsset {
    TBXOnlineConfiguration configuration;
    TBXOnlineLazyLoadingDefinitions lazyLoading;
};

inline constexpr const char* ONLINE_CONFIGURATION_ASSET = "online/TBXOnlineConfiguration.json";

// None, with the reason, when the text is not JSON or a field has the wrong
// type; absent fields keep their defaults.
std::optional<TBXOnlineConfigurationAsset> ReadOnlineConfiguration(std::string_view json,
                                                                   std::string& error);
std::optional<TBXOnlineConfigurationAsset> LoadOnlineConfigurationFile(const std::string& path,
                                                                       std::string& error);

}  // namespace TBX::Online
