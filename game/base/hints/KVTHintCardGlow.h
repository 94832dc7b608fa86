#pragma once
// The glow quad behind a ghost card or a highlighted card: its renderer
// follows the object's active state.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace KVT::Hints {

class KVTHintCardGlow : public Engine::Component {
public:
    static constexpr const char* GLOW_NAME = "HintGlow";

    Engine::Handle<Engine::MeshRenderer> glowRenderer;
    Engine::Handle<Engine::MeshFilter> glowFilter;

protected:
    void OnEnabled() override {
        if (auto* r = glowRenderer.Get()) r->SetEnabled(true);
    }
    void OnDisabled() override {
        if (auto* r = glowRenderer.Get()) r->SetEnabled(false);
    }
};

}  // namespace KVT::Hints
