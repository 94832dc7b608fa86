#pragma once
// The start-up check that drawing a texture into an offscreen target and
// reading its pixels back works here: one try a frame, up to a number of
// frames, then the result once. Runs on the object it is started on.
#include <functional>

#include "engine/core/Component.h"

namespace Engine {
class Object;
}

namespace KVT::Common {

struct TexturePackerFunctionalityCheckResults {
    bool isFunctionalityAvailable = false;
    int numTries = 0;
    float secondsPassed = 0;
};

class KVTTexturePackerFunctionalityCheck : public Engine::Component {
public:
    using OnCompleted = std::function<void(const TexturePackerFunctionalityCheckResults&)>;
    // Nothing without a callback.
    static void PerformTexturePackerFunctionalityCheck(Engine::Object& host, int framesToRetry,
                                                       OnCompleted onCompleted);
    // One draw of an opaque red texel into a 1 by 1 target, read back.
    static bool TryOnce();

protected:
    void OnFrame() override;

private:
    int framesToRetry_ = 0;
    int tries_ = 0;
    double startTime_ = 0;
    bool done_ = false;
    OnCompleted onCompleted_;
};

}  // namespace KVT::Common
