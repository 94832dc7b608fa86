/*
 * Computes an interpolated colour and pushes it to a graphic, a material or a mesh. The target
 * versions first check that the target still exists, then let KVTColorTweener::PerformTween fill
 * _value, and finally write that value out.
 */
#include "ui/framework/tween/KVTColorTweeners.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

namespace KVT::UI {

void KVTColorTweener::Init(Engine::Color argFrom, Engine::Color argTo, KVT_TWEEN_TIMING_DEFS) {
    KVTTweenerBase::Init(KVT_TWEEN_TIMING_ARGS);
    _from = argFrom;
    _to = argTo;
}

void KVTColorTweener::PerformTween(float factor, bool /*isFinished*/) {
    // An overshooting easing holds at the end colour: a factor of 1.2 counts as 1. A red channel
    // going from 0.2 to 0.8 is 0.5 at factor 0.5.
    const float f = std::clamp(factor, 0.0f, 1.0f);
    _value = Engine::Color(_from.r + (_to.r - _from.r) * f, _from.g + (_to.g - _from.g) * f,
                           _from.b + (_to.b - _from.b) * f, _from.a + (_to.a - _from.a) * f);
}

void KVTUIGraphicColorTweener::CleanupTweenForReuse() {
    KVTColorTweener::CleanupTweenForReuse();
    _target.Reset();
}

void KVTUIGraphicColorTweener::PerformTween(float factor, bool isFinished) {
    Engine::UI::Graphic* graphic = _target.Get();
    // Returning before the base step leaves value() at the last colour computed while the graphic
    // existed.
    if (!graphic) return;
    KVTColorTweener::PerformTween(factor, isFinished);
    graphic->SetColor(_value);
}

void KVTMaterialColorTweener::PerformTween(float factor, bool isFinished) {
    // The locked pointer keeps the material alive until the step is done, even if its other owners
    // let go.
    auto material = _target.lock();
    if (!material) return;
    KVTColorTweener::PerformTween(factor, isFinished);
    material->SetMainColor(_value);
}

void KVTMaterialColorNamedTweener::PerformTween(float factor, bool isFinished) {
    auto material = _target.lock();
    if (!material) return;
    KVTColorTweener::PerformTween(factor, isFinished);
    material->SetColor(colorPropertyId, _value);
}

void KVTVertexColorTweener::Init(Engine::Color argFrom, Engine::Color argTo,
                                 const std::shared_ptr<Engine::Mesh>& mesh, KVT_TWEEN_TIMING_DEFS) {
    // Thrown before anything is assigned, so a failed call leaves the tweener as it was.
    if (!mesh) throw std::invalid_argument("KVTVertexColorTweener needs a mesh");
    KVTColorTweener::Init(argFrom, argTo, KVT_TWEEN_TIMING_ARGS);
    _target = mesh;
    // Sized once from the mesh; if its vertex count changes later, Init must run again for the
    // buffer to match.
    vertexColors.assign(static_cast<std::size_t>(mesh->VertexCount()), argFrom);
}

void KVTVertexColorTweener::CleanupTweenForReuse() {
    KVTColorTweener::CleanupTweenForReuse();
    vertexColors.clear();
    _target.reset();
}

void KVTVertexColorTweener::PerformTween(float factor, bool isFinished) {
    auto mesh = _target.lock();
    if (!mesh) return;
    KVTColorTweener::PerformTween(factor, isFinished);
    std::fill(vertexColors.begin(), vertexColors.end(), _value);
    mesh->SetColors(vertexColors);
}

}  // namespace KVT::UI
