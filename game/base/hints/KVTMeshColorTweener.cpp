/*
 * Fades a mesh by writing one interpolated colour to all its vertices on each sample. The owning
 * object goes to the base tweener, while a handle tracks the mesh filter, which may vanish
 * mid-tween.
 */
#include "game/base/hints/KVTMeshColorTweener.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundations/engine_bound/KVTUtilMeshes.h"

namespace KVT::Hints {

KVTMeshColorTweener::KVTMeshColorTweener(Engine::Color argFrom, Engine::Color argTo,
                                         Engine::MeshFilter& argFilter, float argDuration,
                                         float argDelay, TweenEasing argEasing, PlayStyle argStyle,
                                         float argRunTimeLimit)
    : KVTTweenerBase(argFilter.GetObject(), argDuration, argDelay, argEasing, nullptr, argStyle),
      _from(argFrom),
      _to(argTo),
      _filter(argFilter),
      _runTimeLimit(argRunTimeLimit) {}

void KVTMeshColorTweener::SampleTween(float easedFactor, bool) {
    Engine::MeshFilter* f = _filter.Get();
    if (f != nullptr && f->SharedMesh()) {
        const Engine::Color c(
            _from.r + (_to.r - _from.r) * easedFactor, _from.g + (_to.g - _from.g) * easedFactor,
            _from.b + (_to.b - _from.b) * easedFactor, _from.a + (_to.a - _from.a) * easedFactor);
        Common::KVTUtil::SetMeshVertexColors(*f->SharedMesh(), c);
    }
    // Past its run-time limit the tween ends where it stands.
    if (elapsed() - delay >= _runTimeLimit) EndTween(false, true);
}

}  // namespace KVT::Hints
