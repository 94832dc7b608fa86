#pragma once
#include "foundations/core/KVTIManager.h"
#include "foundations/core/KVTISingleton.h"

namespace KVT::Common {

// Marker of managers that are found through the singleton instance of their type.
class KVTISingletonManager : public virtual KVTISingleton, public virtual KVTIManager {};

}  // namespace KVT::Common
