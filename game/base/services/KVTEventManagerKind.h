#pragma once
// The seam of one event kind whose deals the game logic plays, until that
// kind's manager is built on the events framework: one singleton per kind,
// with its static presence test.
#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTIEventDealManager.h"

namespace KVT::Common {

template <typename Manager>
class KVTEventManagerKind : public KVTSingletonBehaviour<Manager>, public KVTIEventDealManager {
public:
    static bool IsFeatureAvailable() {
        auto* m = KVTSingletonBehaviour<Manager>::instance();
        return m != nullptr && m->IsFeatureEnabled();
    }

protected:
    KVTEventManagerKind() = default;
};

}  // namespace KVT::Common
