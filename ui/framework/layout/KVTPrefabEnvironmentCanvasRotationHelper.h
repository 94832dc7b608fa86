#pragma once
// An authoring marker that layout templates may carry; the running app reads
// nothing from it. Registered so that templates holding it load.
#include "engine/core/Component.h"

namespace KVT::UI {

class KVTPrefabEnvironmentCanvasRotationHelper : public Engine::Component {};

}  // namespace KVT::UI
