/*
 * Copies the size of the target object's UI rectangle into the shape of its particle emitter when
 * the component is enabled; a later change of the rectangle is not followed.
 */
#include "ui/controls/effects/ParticleEmitterResize.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/RectTransform.h"

namespace KVT::Effects {

void ParticleEmitterResize::DescribeFields(Engine::FieldTable<ParticleEmitterResize>& t) {
    t.Field("particles", &ParticleEmitterResize::particles);
}

void ParticleEmitterResize::OnEnabled() {
    Engine::Object* object = particles.Get();
    if (!object) return;
    auto* emitter = object->Find<Engine::ParticleEmitter>();
    auto* rect = Engine::UI::RectTransform::Of(*object);
    // Without both an emitter and a rectangle, the shape and the recorded sizes keep their earlier
    // values.
    if (!emitter || !rect) return;
    const Engine::Vector2 size = rect->Size();
    EmitterSize_X = size.x;
    EmitterSize_Y = size.y;
    emitter->Settings().shapeSize = {size.x, size.y, 0};
}

}  // namespace KVT::Effects
