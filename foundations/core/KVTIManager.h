#pragma once
#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTIUpdatable.h"

namespace KVT::Common {

// A manager is driven by the frame loop and persisted through the save store.
class KVTIManager : public virtual KVTIUpdatable, public virtual KVTISaveable {};

}  // namespace KVT::Common
