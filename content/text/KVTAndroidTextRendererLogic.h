#pragma once
// The platform text renderer on Android: the strings go to the maker's
// plug-in as Base64 of their UTF-8 bytes with the font size, the maximum
// width, a callback object and the colour; the plug-in asks the callback to
// pack the string images and answers it with one atlas object.
#include <cstdint>
#include <string>
#include <vector>

#include "content/text/KVTNativeTextRenderer.h"
#include "platform/android/KVTIAndroidCallBridge.h"

namespace KVT::Common {

class KVTAndroidTextRendererLogic : public KVTINativeTextRendererLogic {
public:
    static constexpr const char* TEXT_RENDERER_CLASS =
        "com.quorvant.kvtraradorevodiveduvo.KVTTextRenderer";

    explicit KVTAndroidTextRendererLogic(Platform::Android::KVTIAndroidCallBridge& bridge)
        : bridge_(bridge) {}

    // The plug-in's "RenderText"; a bridge failure is passed on.
    void RenderText(std::uint64_t requestId, const std::vector<std::string>& strings,
                    float fontSize, float maxWidth, std::int32_t argbColour,
                    const OnRendered& onRendered) override;

private:
    Platform::Android::KVTIAndroidCallBridge& bridge_;
};

// The callback object the plug-in calls on the app's main thread:
// "PackRectangles" (a dimensions object) answers the packer's results, and
// "OnNativeTextRendered" (an atlas object) hands the rendering on.
class KVTAndroidTextRendererLogicCB : public Platform::Android::KVTIAndroidProxy {
public:
    static constexpr const char* INTERFACE_NAME =
        "com.quorvant.kvtraradorevodiveduvo.KVTTextRendererCallback";

    KVTAndroidTextRendererLogicCB(Platform::Android::KVTIAndroidCallBridge& bridge,
                                  std::uint64_t requestId,
                                  KVTINativeTextRendererLogic::OnRendered textRenderedCB)
        : textRenderedCB(std::move(textRenderedCB)), bridge_(bridge), requestId_(requestId) {}

    std::string interfaceName() const override { return INTERFACE_NAME; }
    Platform::Android::KVTAndroidValue Invoke(
        const std::string& method,
        const std::vector<Platform::Android::KVTAndroidValue>& args) override;

    KVTINativeTextRendererLogic::OnRendered textRenderedCB;

private:
    Platform::Android::KVTAndroidValue PackRectangles(Platform::Android::KVTAndroidObject dims);
    void OnNativeTextRendered(Platform::Android::KVTAndroidObject atlas);

    Platform::Android::KVTIAndroidCallBridge& bridge_;
    std::uint64_t requestId_;
};

}  // namespace KVT::Common
