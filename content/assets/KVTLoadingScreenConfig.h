#pragma once
// The loading screen's configuration data: a fixed tip to show when no
// downloaded tips can be, and whether the screen is drawn for two frames
// before the main scene starts loading. Read from a JSON text resource:
//   {"useDefaultTip": true, "defaultTip": "...", "renderFrameBeforeLoadingMainScene": false}
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Object;
}

namespace KVT::Assets {

class KVTLoadingViewBase;

struct KVTLoadingScreenConfig {
    bool useDefaultTip = false;
    std::string defaultTip;
    bool renderFrameBeforeLoadingMainScene = false;
    // The optional view's templates for phones and tablets (set by the
    // owner of the screen; none in the text form).
    KVTLoadingViewBase* optionalLoadingViewTemplate_Pho = nullptr;
    KVTLoadingViewBase* optionalLoadingViewTemplate_Tab = nullptr;

    // The device's template's view under `parent`, or none.
    KVTLoadingViewBase* ShowLoadingView(bool tablet, Engine::Object& parent) const;

    // None (with the reason in `error`) for text that is not such an object.
    static std::optional<KVTLoadingScreenConfig> Parse(std::string_view json, std::string& error);
};

}  // namespace KVT::Assets
