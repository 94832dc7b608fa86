#pragma once
// Sizes a particle system's emitter shape to the UI rectangle of the
// system's object when enabled, so a burst fills the element it decorates.
//
// Data fields: "particles" (the object carrying the emitter).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace KVT::Effects {

class ParticleEmitterResize : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<ParticleEmitterResize>& t);

    Engine::Handle<Engine::Object> particles;
    float EmitterSize_X = 0;
    float EmitterSize_Y = 0;

protected:
    void OnEnabled() override;
};

}  // namespace KVT::Effects
