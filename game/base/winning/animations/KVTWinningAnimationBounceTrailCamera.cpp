/*
 * Builds up the trails by switching a camera on for single frames, drawing into an image that is
 * wiped only in Initialize. Initialize must come first, as it makes the image and the picture that
 * shows it; after that Update is called once per frame and decides whether the camera draws. The
 * render layer decides what is drawn, while activeItems only decides whether a snapshot is worth
 * taking.
 */
#include "game/base/winning/animations/KVTWinningAnimationBounceTrailCamera.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"

namespace KVT::Common {

namespace {
// A child left on its old layer would be missing from the trail.
void SetLayerOfTree(Engine::Object& o, int layer) {
    o.SetLayer(layer);
    for (Engine::Object& child : o.Children()) SetLayerOfTree(child, layer);
}
}  // namespace

void KVTWinningAnimationBounceTrailCamera::DescribeFields(
    Engine::FieldTable<KVTWinningAnimationBounceTrailCamera>& t) {
    using C = KVTWinningAnimationBounceTrailCamera;
    // These names are the keys used in the template's data, so renaming one here breaks the link
    // to it.
    t.Field("renderBlitMaterial", &C::renderBlitMaterial).Field("ourCamera", &C::ourCamera);
}

void KVTWinningAnimationBounceTrailCamera::RegisterType(Engine::World& world) {
    world.Registry().Register<KVTWinningAnimationBounceTrailCamera>(
        "KVTWinningAnimationBounceTrailCamera");
}

void KVTWinningAnimationBounceTrailCamera::Initialize(float timeBetweenSnapshotsSeconds,
                                                      Engine::Rect screen) {
    timeBetweenAccumulate = timeBetweenSnapshotsSeconds;
    activeItems.clear();
    hasRendered = false;
    gameTime_ = lastTimeAccumulated = 0.0f;
    snapshotThisFrame_ = false;
    Engine::World& world = GetWorld();
    // At least one pixel each way, so the image never gets a zero size.
    const int w = std::max(world.GetScreen().Width(), 1);
    const int h = std::max(world.GetScreen().Height(), 1);
    buffer_ = std::make_shared<Engine::RenderTarget>(w, h, "BounceTrailAccumulation");
    // Fully transparent, so the table shows through wherever no card has been drawn.
    buffer_->Fill(Engine::Color32(0, 0, 0, 0));
    buffer_->FinishDrawing();
    const Engine::Vector3 centre{screen.x + screen.width / 2.0f, screen.y + screen.height / 2.0f,
                                 0.0f};
    Engine::Vector3 at = GetTransform().Position();
    // Only x and y are centred; the template's own z is kept.
    GetTransform().SetPosition({centre.x, centre.y, at.z});
    if (Engine::Camera* camera = ourCamera.Get()) {
        // The orthographic size is half the visible height: 5 for a screen 10 units high.
        camera->SetOrthographicSize(screen.height / 2.0f);
        camera->SetTargetTexture(buffer_);
        camera->SetEnabled(false);
    }
    // A repeated Initialize replaces the earlier picture, which would otherwise go on showing the
    // old image.
    if (Engine::Object* old = pictureObject_.Get()) world.DestroyNow(*old);
    // The picture stays on the default layer: the trail camera never sees it.
    Engine::Object& picture = world.CreateObject("WinningAnimationBounceTrail", GetObject());
    picture.SetLayer(0);
    picture.GetTransform().SetPosition({centre.x, centre.y, TRAIL_PICTURE_Z});
    auto& sprite = picture.Add<Engine::SpriteRenderer>();
    if (renderBlitMaterial) sprite.SetSharedMaterial(renderBlitMaterial);
    // Pixels per unit: 1920 pixels over 16 units gives 120, so the picture is exactly as wide as
    // the screen.
    sprite.SetSprite(Engine::Sprite::FromTexture(buffer_, static_cast<float>(w) / screen.width));
    pictureObject_ = &picture;
}

Engine::Camera* KVTWinningAnimationBounceTrailCamera::camera() const {
    return ourCamera.Get();
}

void KVTWinningAnimationBounceTrailCamera::OnDestroyed() {
    ClearAll();
    // The camera lets go of the image before this component does.
    if (Engine::Camera* camera = ourCamera.Get()) camera->SetTargetTexture(nullptr);
    buffer_.reset();
}

void KVTWinningAnimationBounceTrailCamera::AddTrackingItem(Engine::Object& object) {
    SetLayerOfTree(object, GetObject().Layer());
    activeItems.push_back({Engine::Handle<Engine::Object>(&object)});
}

// The object keeps the trail layer, so the caller must hide it or reset its layer to keep it out
// of later snapshots.
void KVTWinningAnimationBounceTrailCamera::RemoveItem(const Engine::Object& object) {
    std::erase_if(activeItems,
                  [&](const TrackedItem& item) { return item.gameObject.Get() == &object; });
}

void KVTWinningAnimationBounceTrailCamera::ClearAll() {
    activeItems.clear();
}

void KVTWinningAnimationBounceTrailCamera::Update(float gameDeltaTime) {
    gameTime_ += gameDeltaTime;
    // With a 0.04 s interval and 60 frames per second, every third frame qualifies, at about 0.05
    // s. While nothing is tracked the clock runs on, so the first card after a pause is recorded
    // without waiting.
    snapshotThisFrame_ =
        gameTime_ - lastTimeAccumulated > timeBetweenAccumulate && !activeItems.empty();
    if (snapshotThisFrame_) {
        lastTimeAccumulated = gameTime_;
        hasRendered = true;
    }
    // Switched off again in the next frame that is not due, since each frame drawn adds another
    // image to the trail.
    if (Engine::Camera* camera = ourCamera.Get()) camera->SetEnabled(snapshotThisFrame_);
}

}  // namespace KVT::Common
