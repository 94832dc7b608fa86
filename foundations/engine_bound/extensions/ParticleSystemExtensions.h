#pragma once
// Settings of particle emitters.
#include "engine/math/Vector2.h"
#include "engine/render/ParticleEmitter.h"

namespace KVT::Extensions {

// The radius of the emitter's circle shape.
inline void SetParticleShapeRadius(Engine::ParticleEmitter& particleSystem, float radius) {
    particleSystem.Settings().shapeSize.x = radius;
}

// The multiplier of the emitter's gravity.
inline void SetGravityMultiplierModifier(Engine::ParticleEmitter& particleSystem, float modifier) {
    particleSystem.Settings().gravityModifier = modifier;
}

// Each new particle's size, drawn between range.x and range.y.
inline void SetStartSize(Engine::ParticleEmitter& particleSystem, Engine::Vector2 range) {
    particleSystem.Settings().startSize = {range.x, range.y};
}

// Each new particle's speed, drawn between range.x and range.y.
inline void SetStartSpeed(Engine::ParticleEmitter& particleSystem, Engine::Vector2 range) {
    particleSystem.Settings().speed = {range.x, range.y};
}

}  // namespace KVT::Extensions
