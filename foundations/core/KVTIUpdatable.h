#pragma once
#include "foundations/core/KVTTimeVals.h"

namespace KVT::Common {

// Something driven by the frame loop: one first update, then one update a frame.
class KVTIUpdatable {
public:
    virtual ~KVTIUpdatable() = default;
    virtual void DoUpdate(KVTTimeVals timeVals) = 0;
    virtual void DoFirstUpdate() = 0;
};

}  // namespace KVT::Common
