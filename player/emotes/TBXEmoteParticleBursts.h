#pragma once
// The celebration bursts of emotes: a burst starts at a bubble for a request
// that uses the celebration effect, aimed from the bubble toward a focus
// point, and lives for its duration; bursts leave in the order they began.
// The view makes one particle system for each burst it is given.
#include <cstdint>
#include <deque>

#include "engine/math/Vector3.h"

namespace TBX::Emotes {

class TBXEmoteRequest;

class TBXEmoteParticleBursts {
public:
    struct Burst {
        int bubbleIndex = -1;
        std::int32_t emoteId = 0;
        Engine::Vector3 position;
        // The burst's up axis, toward the focus point (zero when the bubble
        // stands on it).
        Engine::Vector3 direction;
        float expiresAt = 0.0f;
    };

    // False when the request wants no celebration.
    bool TryShowCelebrationEmoteVFX(int bubbleIndex, const TBXEmoteRequest& request,
                                    Engine::Vector3 bubblePosition, Engine::Vector3 focusPoint,
                                    float now);
    // Starts the burst of the request's emote at the bubble.
    void TryShowPremiumEmoteVFX(int bubbleIndex, const TBXEmoteRequest& request,
                                Engine::Vector3 bubblePosition, Engine::Vector3 focusPoint,
                                float now);
    // Takes out the bursts at the head of the queue that have expired.
    void CleanupExpiredParticleSystems(float now);
    void ClearAllParticleSystems() { activeParticleSystems.clear(); }
    const std::deque<Burst>& bursts() const { return activeParticleSystems; }

    float burstDuration = 1.5f;

private:
    std::deque<Burst> activeParticleSystems;
};

}  // namespace TBX::Emotes
