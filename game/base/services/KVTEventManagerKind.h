#pragma once
// One singleton per event kind, with its static availability test.
#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTEventManagerBase.h"

namespace KVT::Common {

template <typename Manager>
class KVTEventManagerKind : public KVTSingletonBehaviour<Manager>, public KVTEventManagerBase {
public:
    static bool IsFeatureAvailable() {
        auto* m = KVTSingletonBehaviour<Manager>::instance();
        return m != nullptr && m->IsFeatureEnabled();
    }

protected:
    KVTEventManagerKind() = default;
};

}  // namespace KVT::Common
