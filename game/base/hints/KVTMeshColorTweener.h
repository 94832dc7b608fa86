#pragma once
// Tweens the vertex colour of one mesh (a ghost card or its glow) between two
// colours, and can end itself after a run-time limit (for looping styles).
#include <limits>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/MeshFilter.h"
#include "game/base/services/KVTTweenerBase.h"

namespace KVT::Hints {

class KVTMeshColorTweener final : public UI::KVTTweenerBase {
public:
    KVTMeshColorTweener(Engine::Color argFrom, Engine::Color argTo, Engine::MeshFilter& argFilter,
                        float argDuration, float argDelay, TweenEasing argEasing,
                        PlayStyle argStyle,
                        float argRunTimeLimit = std::numeric_limits<float>::max());

    Engine::MeshFilter* filter() const { return _filter.Get(); }

protected:
    void SampleTween(float easedFactor, bool finished) override;

private:
    Engine::Color _from;
    Engine::Color _to;
    Engine::Handle<Engine::MeshFilter> _filter;
    float _runTimeLimit;
};

}  // namespace KVT::Hints
