#pragma once
// The loading screen's configuration data: a fixed tip to show when no
// downloaded tips can be, and whether the screen is drawn for two frames
// before the main scene starts loading. Read from a JSON text resource:
//   {"useDefaultTip": true, "defaultTip": "...", "renderFrameBeforeLoadingMainScene": false}
#include <optional>
#include <string>
#include <string_view>

namespace KVT::Assets {

struct KVTLoadingScreenConfig {
    bool useDefaultTip = false;
    std::string defaultTip;
    bool renderFrameBeforeLoadingMainScene = false;

    // None (with the reason in `error`) for text that is not such an object.
    static std::optional<KVTLoadingScreenConfig> Parse(std::string_view json, std::string& error);
};

}  // namespace KVT::Assets
