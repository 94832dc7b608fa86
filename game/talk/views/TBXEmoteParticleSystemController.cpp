/*
 * Mirrors the emote manager's list of celebration bursts with pooled particle effects. Init
 * prepares one inactive burst object and a pool around it; Sync then compares the manager's list
 * with active_ on each frame, returning effects whose burst is gone and fetching one for each new
 * burst. Expiry times link the two lists, so both are read as running from the earliest expiry to
 * the latest. Until Init has succeeded there is no pool and Sync does nothing.
 */
#include "game/talk/views/TBXEmoteParticleSystemController.h"

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "foundations/logging/KVTLogger.h"
#include "game/talk/views/TBXEmoteSprites.h"
#include "game/talk/views/TBXReplyBubbleElement.h"
#include "player/emotes/TBXEmoteManager.h"
#include "ui/controls/effects/KVTEngineParticleQueue.h"
#include "ui/controls/effects/KVTEngineParticles.h"

namespace TBX::Emotes {

using KVT::Effects::KVTEngineParticles;

// Both are defined here because the header only forward-declares the queue, and deleting it
// through the unique_ptr needs the complete type.
TBXEmoteParticleSystemController::TBXEmoteParticleSystemController() = default;
TBXEmoteParticleSystemController::~TBXEmoteParticleSystemController() = default;

void TBXEmoteParticleSystemElement::DescribeFields(
    Engine::FieldTable<TBXEmoteParticleSystemElement>& t) {
    t.Field("layoutType", &TBXEmoteParticleSystemElement::layoutType)
        .Field("emoteBurstTemplate", &TBXEmoteParticleSystemElement::emoteBurstTemplate)
        .Field("particleSystemRotationFocusPoint",
               &TBXEmoteParticleSystemElement::particleSystemRotationFocusPoint);
}

void TBXEmoteParticleSystemController::Init(TBXEmoteManager& manager, float worldPerUnit,
                                            TBXEmoteSprites& sprites) {
    manager_ = &manager;
    sprites_ = &sprites;
    // The manager must be stored before this call, which writes the template's focus point into
    // it.
    Engine::Object* source = BurstFromTemplate(worldPerUnit);
    if (source == nullptr) {
        KVT::Common::KVTLogger::LogError(std::string("No celebration bursts: no screen template ") +
                                         TEMPLATE_PATH);
        return;
    }
    // A burst expires when its effect is over.
    if (const auto* emitter = source->Find<Engine::ParticleEmitter>())
        manager.celebrations.burstDuration = emitter->Settings().duration;
    source->SetLayer(GetObject().Layer());
    auto* effect = source->Find<KVTEngineParticles>();
    // The template need not carry the particle component: a missing one is added, and an empty
    // managed list gets the burst object itself. A list the template has filled is kept.
    if (effect == nullptr) effect = &source->Add<KVTEngineParticles>();
    if (effect->managedParticleSystems.empty()) effect->managedParticleSystems.emplace_back(source);
    // The burst effect the pool copies waits inactive.
    source->SetActive(false);
    queue_ = std::make_unique<KVT::Effects::KVTEngineParticleQueue>(effect, &GetObject());
    queue_->OnEnable();
}

// A non-null emitter proves that body, element and source exist too, so one test covers the chain
// and the code after it uses them freely. On failure the instantiated body is destroyed.
Engine::Object* TBXEmoteParticleSystemController::BurstFromTemplate(float worldPerUnit) {
    auto& world = GetWorld();
    // The template names the talk views' own types: they are registered
    // before it is read, whoever set the world up.
    RegisterTalkViewTypes(world);
    auto found = world.GetResources().Load<Engine::ObjectTemplate>(TEMPLATE_PATH);
    if (!found) return nullptr;
    Engine::Object* body = world.Instantiate(*found, &GetObject());
    auto* element = body ? body->Find<TBXEmoteParticleSystemElement>() : nullptr;
    Engine::Object* source = element ? element->emoteBurstTemplate.Get() : nullptr;
    auto* emitter = source ? source->Find<Engine::ParticleEmitter>() : nullptr;
    if (emitter == nullptr) {
        if (body) world.Destroy(*body);
        return nullptr;
    }
    body->SetLayer(GetObject().Layer());
    manager_->celebrationFocusViewportPoint = element->particleSystemRotationFocusPoint;
    // The template's lengths are in style units.
    Engine::ParticleSettings& s = emitter->Settings();
    // Scales this fresh instance in place, once. At 0.01 world units per style unit, speeds of 200
    // to 400 become 2 to 4.
    s.speed = {s.speed.min * worldPerUnit, s.speed.max * worldPerUnit};
    s.startSize = {s.startSize.min * worldPerUnit, s.startSize.max * worldPerUnit};
    s.endSize *= worldPerUnit;
    return source;
}

// Walks up from this object to the nearest canvas, and no further once one is found. A camera at z
// -10 with a plane distance of 100 gives 90; the sum takes the camera to look along positive z.
float TBXEmoteParticleSystemController::DrawingDepth() const {
    // On a camera's canvas the bursts stand in its plane, inside the
    // camera's clip range; elsewhere where the bubbles are.
    for (const Engine::Object* o = &GetObject(); o; o = o->Parent()) {
        const auto* canvas = o->Find<Engine::UI::Canvas>();
        if (canvas == nullptr) continue;
        const Engine::Camera* camera = canvas->WorldCamera();
        if (canvas->RenderMode() != Engine::UI::CanvasRenderMode::ScreenSpaceCamera || !camera)
            break;
        return camera->GetObject().GetTransform().Position().z + canvas->PlaneDistance();
    }
    return GetObject().GetTransform().Position().z;
}

void TBXEmoteParticleSystemController::Sync() {
    if (manager_ == nullptr || !queue_) return;
    const auto& bursts = manager_->celebrations.bursts();
    // The manager's bursts leave from the head as they expire.
    while (!active_.empty() &&
           (bursts.empty() || active_.front().expiresAt < bursts.front().expiresAt)) {
        // With active expiries 5.0, 5.5 and 6.0 and a manager list starting at 5.5, only the first
        // is released, since 5.5 is not less than 5.5. An empty manager list releases them all.
        Release(active_.front());
        active_.pop_front();
    }
    for (const auto& burst : bursts) {
        // The highest expiry seen so far marks what is new: after 6.0, a burst ending at 6.4 is
        // taken and the older ones are passed over. It is noted before the fetch, so a burst the
        // pool had no effect for is not tried again on the next frame.
        if (burst.expiresAt <= lastSeenExpiry_) continue;
        lastSeenExpiry_ = burst.expiresAt;
        KVTEngineParticles* particles = queue_->Fetch();
        if (particles == nullptr) continue;
        Engine::Object& o = particles->GetObject();
        o.SetLayer(GetObject().Layer());
        o.GetTransform().SetPosition({burst.position.x, burst.position.y, DrawingDepth()});
        // A zero direction cannot be turned toward, so such a burst keeps the effect's upright
        // pose. Otherwise the effect's up axis is turned onto the direction.
        const bool aimed = burst.direction.SqrMagnitude() > 0.0f;
        o.GetTransform().SetRotation(
            aimed ? Engine::Quaternion::FromToRotation(Engine::Vector3::Up(), burst.direction)
                  : Engine::Quaternion::Identity());
        if (auto* emitter = o.Find<Engine::ParticleEmitter>()) {
            const auto& sprite = sprites_->GetEmoteSprite(burst.emoteId);
            if (sprite) emitter->GetMaterial().SetMainTexture(sprite->GetTexture());
            // A pooled effect may still hold particles of its last use, so it is emptied before it
            // plays.
            emitter->Clear();
            emitter->Play();
        }
        active_.push_back({particles, burst.expiresAt});
    }
}

// Leaves the entry in active_; the callers remove it afterwards. The queue needs no test, because
// entries are only made in Sync once it exists. An effect that is already gone is skipped.
void TBXEmoteParticleSystemController::Release(Active& active) {
    if (auto* p = active.particles.Get()) {
        p->StopParticles(true, true);
        queue_->Release(p);
    }
}

// The manager's list is cleared along with the drawn effects, so the two stay in step.
// lastSeenExpiry_ is kept, and bursts with a later expiry are still picked up.
void TBXEmoteParticleSystemController::ClearAllParticleSystems() {
    if (manager_) manager_->celebrations.ClearAllParticleSystems();
    for (auto& a : active_) Release(a);
    active_.clear();
}

// Can be null for a valid index too, when the effect behind the handle no longer exists.
KVTEngineParticles* TBXEmoteParticleSystemController::ActiveBurst(std::size_t index) const {
    return index < active_.size() ? active_[index].particles.Get() : nullptr;
}

}  // namespace TBX::Emotes
