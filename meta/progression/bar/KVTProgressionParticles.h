#pragma once
// The XP particles of an award: up to maxParticlesCount copies of a particle
// template (one per experiencePointsPerParticle XP, at least the minimum)
// launched over animationSpawnDuration from the award's origins and flown
// along bowed quadratic paths into the bar's coin icon. The first landing
// starts the fill; landings play at most seven spread XP sounds, or one
// looping sound where the hooks say it loops. Particles come from a pool
// pre-filled with ten and are never destroyed during a run.
//
// Data fields: "particleLifetime", "animationSpawnDuration",
// "travelPerpindicularOffset", "forcePerpindicularOffsetUnsigned",
// "experiencePointsPerParticle", "maxParticlesCount", "minParticlesCount",
// "particlePrefab" (a hidden object id), "destinationTransform" (object id),
// "particleScaleCurve", "particlePositionCurve" (lists of [time, value]
// points joined by straight lines), "particleBaseScale".
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundations/containers/KVTPool.h"
#include "foundations/engine_bound/KVTBezierCurve.h"

namespace KVT::Progression {

class KVTProgressionParticles : public Engine::Component {
public:
    static constexpr int MAX_PARTICLE_SOUNDS_COUNT = 7;
    static constexpr int POOL_PREFILL = 10;

    struct Particle {
        Engine::Handle<Engine::Object> transform;
        float ageSeconds = 0.0f;
        Common::KVTBezierCurve::QuadraticBezierCurve positionCurve{{}, {}, {}};
    };
    // The looping XP sound, as the core hooks give it.
    struct LoopingSound {
        // Whether the XP-added sound loops, and the length of its clip.
        std::function<bool()> loops;
        std::function<float()> clipLength;
        // Starts it for a number of plays, calling back when they are used up;
        // answers an id for Stop.
        std::function<int(int plays, std::function<void()> onDone)> start;
        std::function<void(int id)> stop;
    };

    static void DescribeFields(Engine::FieldTable<KVTProgressionParticles>& t);

    int minParticlesCount() const { return _minParticlesCount; }
    void setMinParticlesCount(int value) { _minParticlesCount = value < 2 ? 1 : value; }
    float totalDuration() const { return particleLifetime + animationSpawnDuration; }
    bool IsAlive() const { return isAlive; }
    int ParticlesToLaunch(std::uint32_t xp) const;

    virtual void progressionXpAddedAudioHook();
    virtual void progressionXpAddedDoneAudioHook();
    virtual Engine::Object* PoolCreateParticle();
    virtual void PoolDestroyParticle(Engine::Object* particle);
    virtual void PoolFetchParticle(Engine::Object* particle);
    virtual void PoolReturnParticle(Engine::Object* particle);
    virtual void StartUp(const std::vector<Engine::Handle<Engine::Object>>& origins,
                         std::uint32_t xp, std::function<void()> firstHit,
                         std::function<void()> done);
    virtual void Shutdown(bool cancelled);
    virtual void ParticleUpdate(float dt);

    float particleLifetime = 0.6f;
    float animationSpawnDuration = 1.0f;
    float travelPerpindicularOffset = 80.0f;
    bool forcePerpindicularOffsetUnsigned = false;
    float experiencePointsPerParticle = 5.0f;
    int maxParticlesCount = 20;
    Engine::Handle<Engine::Object> particlePrefab;
    Engine::Handle<Engine::Object> destinationTransform;
    std::vector<Engine::Vector2> particleScaleCurve{{0, 0.6f}, {0.2f, 1}, {1, 0.5f}};
    Engine::Vector3 particleBaseScale = Engine::Vector3::One();
    std::vector<Engine::Vector2> particlePositionCurve{{0, 0}, {1, 1}};
    // Called at every landing when set.
    std::function<void()> destinationHitCallback;
    LoopingSound loopingXPSound;
    // The world's random source unless a test sets its own draw in [0, 1).
    std::function<float()> random01;

    const std::vector<Particle>& ActiveParticles() const { return activeParticles; }
    int PooledCount() const { return particlePool.Count(); }

    // A curve of [time, value] points, straight between them, flat outside.
    static float EvaluateCurve(const std::vector<Engine::Vector2>& points, float time);

private:
    void FetchParticle(float age);
    void ReturnParticle(Particle& particle);
    void Landed();

    int _minParticlesCount = 1;
    bool isAlive = false;
    float timeForEachParticleSpawn = 0.0f;
    int numParticlesRemaining = 0;
    float timeUntilNextSpawn = 0.0f;
    std::function<void()> firstHitCallback;
    std::function<void()> doneCallback;
    std::vector<Engine::Handle<Engine::Object>> spawnPositions;
    std::size_t spawnPositionIndex = 0;
    bool hasTriggeredFirstHit = false;
    float particleSoundSpread = 0.0f;
    float particleSoundCounter = 0.0f;
    int particleSoundToPlay = 0;
    float runningTime = 0.0f;
    int loopingXPSoundRequest = 0;
    std::vector<Particle> activeParticles;
    Common::KVTPool<Engine::Object*> particlePool;
    bool poolBuilt = false;
};

}  // namespace KVT::Progression
