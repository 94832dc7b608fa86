#pragma once
// The text renderer of the machine the app runs on: the maker's Android
// plug-in on a device (its call bridge is there), else the engine's fonts,
// as on the desktop.
#include <memory>

#include "content/text/KVTNativeTextRenderer.h"

namespace KVT::Common {

std::unique_ptr<KVTINativeTextRendererLogic> CreatePlatformTextRendererLogic();

}  // namespace KVT::Common
