/*
 * Keeps celebration bursts in a queue, giving each a flat direction and an expiry time when it is
 * added and dropping expired ones from the front.
 */
#include "player/emotes/TBXEmoteParticleBursts.h"

#include <cmath>

#include "player/emotes/TBXEmoteRequest.h"

namespace TBX::Emotes {

bool TBXEmoteParticleBursts::TryShowCelebrationEmoteVFX(int bubbleIndex,
                                                        const TBXEmoteRequest& request,
                                                        Engine::Vector3 p, Engine::Vector3 f,
                                                        float now) {
    if (!request.usesCelebrationEffect) return false;
    TryShowPremiumEmoteVFX(bubbleIndex, request, p, f, now);
    return true;
}

// Does not test usesCelebrationEffect, so a direct call starts a burst for any request.
void TBXEmoteParticleBursts::TryShowPremiumEmoteVFX(int bubbleIndex, const TBXEmoteRequest& request,
                                                    Engine::Vector3 p, Engine::Vector3 f,
                                                    float now) {
    // Height is left out of the aim: an offset of (3, 4) has length 5 and gives (0.6, 0.8, 0).
    Engine::Vector3 d{f.x - p.x, f.y - p.y, 0.0f};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    d = length > 1e-5f ? Engine::Vector3{d.x / length, d.y / length, 0.0f}
                       : Engine::Vector3{0.0f, 0.0f, 0.0f};
    activeParticleSystems.push_back({bubbleIndex, request.emoteId, p, d, now + burstDuration});
}

void TBXEmoteParticleBursts::CleanupExpiredParticleSystems(float now) {
    // Stopping at the first live burst relies on expiry times not decreasing along the queue, so
    // now must not run backwards and burstDuration must not be shortened while bursts are live.
    while (!activeParticleSystems.empty() && activeParticleSystems.front().expiresAt <= now)
        activeParticleSystems.pop_front();
}

}  // namespace TBX::Emotes
