/*
 * Chooses a renderer anew at each call by whether a call bridge is set at that moment, so the
 * bridge must be set before the call.
 */
#include "content/text/KVTNativeTextRendererChoice.h"

#include "content/text/KVTAndroidTextRendererLogic.h"
#include "content/text/KVTNativeTextHandler.h"

namespace KVT::Common {

std::unique_ptr<KVTINativeTextRendererLogic> CreatePlatformTextRendererLogic() {
    if (auto* bridge = Platform::Android::KVTIAndroidCallBridge::Instance())
        return std::make_unique<KVTAndroidTextRendererLogic>(*bridge);
    return std::make_unique<KVTEngineTextRendererLogic>();
}

}  // namespace KVT::Common
