/*
 * Flies a burst of pooled particles from an award's origins to one destination and reports the
 * landings. StartUp fixes the count and spawn interval and marks the run alive; ParticleUpdate
 * then needs calling with each time step, and it spawns, moves and lands particles until Shutdown
 * ends the run. The pool is built on the first StartUp and kept for later runs. Callbacks may end
 * a run from inside a landing, so isAlive is tested again after it.
 */
#include "meta/progression/bar/KVTProgressionParticles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::Progression {

void KVTProgressionParticles::DescribeFields(Engine::FieldTable<KVTProgressionParticles>& t) {
    using P = KVTProgressionParticles;
    t.Field("particleLifetime", &P::particleLifetime)
        .Field("animationSpawnDuration", &P::animationSpawnDuration)
        .Field("travelPerpindicularOffset", &P::travelPerpindicularOffset)
        .Field("forcePerpindicularOffsetUnsigned", &P::forcePerpindicularOffsetUnsigned)
        .Field("experiencePointsPerParticle", &P::experiencePointsPerParticle)
        .Field("maxParticlesCount", &P::maxParticlesCount)
        .Field("minParticlesCount", &P::_minParticlesCount)
        .Field("particlePrefab", &P::particlePrefab)
        .Field("destinationTransform", &P::destinationTransform)
        .Field("particleScaleCurve", &P::particleScaleCurve)
        .Field("particleBaseScale", &P::particleBaseScale)
        .Field("particlePositionCurve", &P::particlePositionCurve);
}

float KVTProgressionParticles::EvaluateCurve(const std::vector<Engine::Vector2>& points,
                                             float time) {
    // An empty curve acts as the identity: an empty position curve makes progress follow age
    // directly.
    if (points.empty()) return time;
    if (time <= points.front().x) return points.front().y;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto a = points[i - 1], b = points[i];
        if (time <= b.x) {
            // Between the points (0, 0.6) and (0.2, 1), time 0.1 gives 0.6 + 0.4 * 0.1 / 0.2 =
            // 0.8.
            const float span = b.x - a.x;
            return span > 0.0f ? a.y + (b.y - a.y) * (time - a.x) / span : b.y;
        }
    }
    return points.back().y;
}

int KVTProgressionParticles::ParticlesToLaunch(std::uint32_t xp) const {
    int count = maxParticlesCount;
    // With practically zero XP per particle the division is skipped and the count stays at the
    // maximum.
    if (std::fabs(experiencePointsPerParticle) > std::numeric_limits<float>::min()) {
        // At 5 XP per particle, 13 XP is 2.6 and rounds to 3. The clamp precedes the cast because
        // converting a double outside int's range is undefined.
        const double n = std::nearbyint(static_cast<double>(xp) / experiencePointsPerParticle);
        count = static_cast<int>(std::clamp(n, -2147483648.0, 2147483647.0));
    }
    // The minimum is applied last and so wins over a smaller maximum. With the defaults 0 XP still
    // launches 1 particle, and 500 XP launches 20 rather than 100.
    return std::max(std::min(count, maxParticlesCount), _minParticlesCount);
}

void KVTProgressionParticles::progressionXpAddedAudioHook() {
    UI::KVTUIControlsHost::PlayAudioHook("progressionBarXpAdded");
}
void KVTProgressionParticles::progressionXpAddedDoneAudioHook() {
    UI::KVTUIControlsHost::PlayAudioHook("progressionBarXpAddDone");
}

Engine::Object* KVTProgressionParticles::PoolCreateParticle() {
    auto* prefab = particlePrefab.Get();
    if (!prefab) return nullptr;
    Engine::Object& copy = GetWorld().Clone(*prefab, &GetObject());
    copy.SetActive(false);
    return &copy;
}
void KVTProgressionParticles::PoolDestroyParticle(Engine::Object* particle) {
    if (particle) GetWorld().Destroy(*particle);
}
void KVTProgressionParticles::PoolFetchParticle(Engine::Object* particle) {
    if (!particle) return;
    particle->SetActive(true);
    // Zero scale hides the particle until ParticleUpdate has placed it; otherwise a reused one
    // could show where its last flight ended.
    particle->GetTransform().SetLocalScale(Engine::Vector3::Zero());
}
void KVTProgressionParticles::PoolReturnParticle(Engine::Object* particle) {
    if (particle) particle->SetActive(false);
}

void KVTProgressionParticles::StartUp(const std::vector<Engine::Handle<Engine::Object>>& origins,
                                      std::uint32_t xp, std::function<void()> firstHit,
                                      std::function<void()> done) {
    if (!poolBuilt) {
        poolBuilt = true;
        particlePool.Init([this] { return PoolCreateParticle(); },
                          [this](Engine::Object*& p) { PoolDestroyParticle(p); },
                          [this](Engine::Object*& p) { PoolFetchParticle(p); },
                          [this](Engine::Object*& p) { PoolReturnParticle(p); });
        std::vector<Engine::Object*> prefill;
        for (int i = 0; i < POOL_PREFILL; ++i) prefill.push_back(PoolCreateParticle());
        // A missing prefab yields null copies, which are kept out of the pool.
        for (auto* p : prefill)
            if (p) particlePool.Return(p);
    }
    spawnPositionIndex = 0;
    spawnPositions = origins;
    firstHitCallback = std::move(firstHit);
    doneCallback = std::move(done);
    const int count = ParticlesToLaunch(xp);
    activeParticles.reserve(static_cast<std::size_t>(std::max(count, maxParticlesCount)));
    numParticlesRemaining = count;
    // Dividing by count - 1 puts the first spawn at the start and the last at the end of the
    // duration: 5 particles over 1 second leave 0.25 apart, at 0, 0.25, 0.5, 0.75 and 1.
    if (count > 1) {
        timeForEachParticleSpawn = animationSpawnDuration / static_cast<float>(count - 1);
        timeUntilNextSpawn = 0.0f;
    } else {
        // A lone particle waits out the whole spawn duration before it leaves.
        timeForEachParticleSpawn = animationSpawnDuration;
        timeUntilNextSpawn = animationSpawnDuration;
    }
    // Sound credit earned per landing, used by Landed: 7 / 20 = 0.35 for twenty particles.
    particleSoundSpread = static_cast<float>(MAX_PARTICLE_SOUNDS_COUNT) / static_cast<float>(count);
    particleSoundCounter = 0.0f;
    particleSoundToPlay = 0;
    runningTime = 0.0f;
    hasTriggeredFirstHit = false;
    isAlive = true;
}

void KVTProgressionParticles::FetchParticle(float age) {
    Engine::Object* object = particlePool.Fetch();
    if (!object) return;
    // Origins are used in turn, wrapping round. The modulo needs a non-empty list, which
    // ParticleUpdate checks before it spawns.
    const auto& origin = spawnPositions[spawnPositionIndex % spawnPositions.size()];
    ++spawnPositionIndex;
    // Both handles are dereferenced unchecked: ParticleUpdate has just cancelled the run if an
    // origin or the destination was gone.
    const Engine::Vector3 start = origin.Get()->GetTransform().Position();
    const Engine::Vector3 end = destinationTransform.Get()->GetTransform().Position();
    const float r = random01 ? random01() : static_cast<float>(GetWorld().Random().NextDouble());
    // With an offset of 80, a draw of 0.25 gives 20 when unsigned and -40 when signed, so signed
    // paths bow to either side.
    const float offset = forcePerpindicularOffsetUnsigned
                             ? r * travelPerpindicularOffset
                             : (r * 2.0f - 1.0f) * travelPerpindicularOffset;
    const Engine::Vector3 delta = end - start;
    const float distance = delta.Magnitude();
    const Engine::Vector3 dir =
        distance > 0.00001f ? delta * (1.0f / distance) : Engine::Vector3::Zero();
    // The bow is sideways to the path: dir x forward, forward being +z.
    const Engine::Vector3 side{dir.y, -dir.x, 0.0f};
    // A quadratic curve's middle moves by half the control point's shift, so an offset of 80 bows
    // the path by 40. The path is fixed here and does not follow a destination that moves later.
    const Engine::Vector3 control = (start + end) * 0.5f + side * offset;
    activeParticles.push_back({Engine::Handle<Engine::Object>(object), age,
                               Common::KVTBezierCurve::QuadraticBezierCurve(start, control, end)});
}

void KVTProgressionParticles::ReturnParticle(Particle& particle) {
    if (auto* o = particle.transform.Get()) particlePool.Return(o);
    // Clearing the handle makes a second return of the same entry harmless to the pool.
    particle.transform = {};
}

void KVTProgressionParticles::Landed() {
    if (!hasTriggeredFirstHit) {
        hasTriggeredFirstHit = true;
        if (firstHitCallback) firstHitCallback();
        if (loopingXPSound.loops && loopingXPSound.loops() && loopingXPSound.clipLength &&
            loopingXPSound.start) {
            const float clip = loopingXPSound.clipLength();
            if (clip > 0.0f) {
                // A clip of 0.3 seconds over a 1 second spawn duration gives 3 plays.
                const int plays = static_cast<int>(std::nearbyint(animationSpawnDuration / clip));
                // The sound may outlast this component, so its callback holds a handle and does
                // nothing once the component is gone.
                Engine::Handle<KVTProgressionParticles> self(this);
                loopingXPSoundRequest = loopingXPSound.start(plays, [self] {
                    if (auto* p = self.Get()) {
                        p->loopingXPSoundRequest = 0;
                        p->progressionXpAddedDoneAudioHook();
                    }
                });
            }
        }
    }
    if (destinationHitCallback) destinationHitCallback();
    const bool looping = loopingXPSound.loops && loopingXPSound.loops();
    if (!looping) {
        // A sound plays when the credit reaches the next whole number. At 0.35 per landing that is
        // landings 1, 4, 7, 10, 13, 16 and 19; with seven particles or fewer every landing sounds.
        if (particleSoundCounter >= static_cast<float>(particleSoundToPlay)) {
            progressionXpAddedAudioHook();
            ++particleSoundToPlay;
        }
        particleSoundCounter += particleSoundSpread;
    }
}

void KVTProgressionParticles::ParticleUpdate(float dt) {
    if (!isAlive) return;
    const bool originsGone =
        spawnPositions.empty() ||
        std::any_of(spawnPositions.begin(), spawnPositions.end(),
                    [](const Engine::Handle<Engine::Object>& o) { return !o.Get(); });
    if (originsGone || !destinationTransform.Get()) {
        Shutdown(true);
        return;
    }
    timeUntilNextSpawn -= dt;
    runningTime += dt;
    // A long step can owe several spawns. With an interval of 0.25 and a first step of 0.6, three
    // are fetched with starting ages 0.6, 0.35 and 0.1, leaving 0.15 to wait.
    while (timeUntilNextSpawn < 0.0f && numParticlesRemaining > 0) {
        FetchParticle(-timeUntilNextSpawn);
        timeUntilNextSpawn += timeForEachParticleSpawn;
        --numParticlesRemaining;
    }
    for (std::size_t i = 0; i < activeParticles.size();) {
        Particle& p = activeParticles[i];
        p.ageSeconds += dt;
        const float s =
            EvaluateCurve(particlePositionCurve,
                          particleLifetime > 0.0f ? p.ageSeconds / particleLifetime : 1.0f);
        Engine::Object* object = p.transform.Get();
        // Landing depends on the curve's value, not on age. A particle whose object was destroyed
        // in flight counts as landed too.
        if (s >= 1.0f || !object) {
            ReturnParticle(p);
            // The last entry fills the gap, so i stays put to process it next. Removal comes
            // before Landed because a callback there may call Shutdown, which clears the vector.
            activeParticles[i] = activeParticles.back();
            activeParticles.pop_back();
            Landed();
            if (!isAlive) return;  // a callback shut the run down
            continue;
        }
        // The path is in world space, so it is converted to the parent's space before being set as
        // a local position.
        Engine::Vector3 local = p.positionCurve.GetPointAlongCurve(s);
        if (auto* parent = object->Parent())
            local = parent->GetTransform().InverseTransformPoint(local);
        local.z = 0.0f;
        object->GetTransform().SetLocalPosition(local);
        const float scale = EvaluateCurve(particleScaleCurve, s);
        object->GetTransform().SetLocalScale(
            {scale * particleBaseScale.x, scale * particleBaseScale.y, 1.0f});
        ++i;
    }
    // The time limit, 1.6 seconds by default, also ends runs whose position curve stays below 1.
    // Particles still flying then go back without a landing.
    if ((activeParticles.empty() && numParticlesRemaining <= 0) || runningTime >= totalDuration())
        Shutdown(false);
}

void KVTProgressionParticles::Shutdown(bool cancelled) {
    for (Particle& p : activeParticles) ReturnParticle(p);
    activeParticles.clear();
    // Only a cancelled run cuts the looping sound; after a normal end it finishes its plays.
    if (cancelled && loopingXPSoundRequest != 0 && loopingXPSound.stop)
        loopingXPSound.stop(loopingXPSoundRequest);
    loopingXPSoundRequest = 0;
    isAlive = false;
    // The callback is taken out and called last, so it runs once and may call StartUp without its
    // new state being overwritten here.
    if (auto done = std::exchange(doneCallback, nullptr)) done();
}

}  // namespace KVT::Progression
