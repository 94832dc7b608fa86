#pragma once
// Settings of particle emitters.
#include "engine/render/ParticleEmitter.h"

namespace KVT::Extensions {

// The radius of the emitter's circle shape.
inline void SetParticleShapeRadius(Engine::ParticleEmitter& particleSystem, float radius) {
    particleSystem.Settings().shapeSize.x = radius;
}

}  // namespace KVT::Extensions
