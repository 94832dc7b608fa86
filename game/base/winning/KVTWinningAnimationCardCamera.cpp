/*
 * Draws chosen cards through an extra camera by moving their objects to a layer that it alone is
 * set up to show. Open records each object's layer before changing it, and Close puts the layers
 * back and destroys the camera. Objects are held by handle, so those destroyed in between are
 * skipped.
 */
#include "game/base/winning/KVTWinningAnimationCardCamera.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/base/KVTCard.h"

namespace KVT::Common {

void KVTWinningAnimationCardCamera::Open(Engine::Object& parent, const Engine::Camera* mainCamera,
                                         const std::vector<KVTCard*>& cards) {
    // Undoing an earlier Open first keeps the layers recorded below the original ones, not the
    // camera's layer.
    Close();
    Engine::Object& o = parent.GetWorld().CreateObject(OBJECT_NAME, parent);
    o.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = o.Add<Engine::Camera>();
    camera.SetClearMode(Engine::CameraClear::Nothing);
    camera.SetCullingMask(1u << CARD_3D_LAYER);
    camera.SetOrthographic(true);
    if (mainCamera) camera.SetOrthographicSize(mainCamera->OrthographicSize());
    camera.SetDepth(0.0f);
    camera.SetClipPlanes(0.3f, camera.FarClip());
    object_ = &o;
    for (KVTCard* card : cards) {
        if (!card) continue;
        // The card's object and, when it sits elsewhere, its face's renderer.
        Engine::Object* objects[2] = {&card->GetObject(), nullptr};
        // A renderer on the card's own object is left out, or its layer would be recorded a second
        // time after it had changed.
        if (auto* r = card->cardComponents.renderer(); r && &r->GetObject() != objects[0])
            objects[1] = &r->GetObject();
        for (Engine::Object* c : objects) {
            if (!c) continue;
            layers_.emplace_back(c, c->Layer());
            c->SetLayer(CARD_3D_LAYER);
        }
    }
}

void KVTWinningAnimationCardCamera::Close() {
    for (auto& [card, layer] : layers_)
        if (Engine::Object* c = card.Get()) c->SetLayer(layer);
    layers_.clear();
    if (Engine::Object* o = object_.Get()) o->GetWorld().DestroyNow(*o);
    object_ = nullptr;
}

Engine::Camera* KVTWinningAnimationCardCamera::camera() const {
    Engine::Object* o = object_.Get();
    return o ? o->Find<Engine::Camera>() : nullptr;
}

}  // namespace KVT::Common
