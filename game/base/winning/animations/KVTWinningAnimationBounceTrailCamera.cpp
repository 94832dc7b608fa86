#include "game/base/winning/animations/KVTWinningAnimationBounceTrailCamera.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/KVTCard.h"

namespace KVT::Common {

namespace {
void SetLayerOfTree(Engine::Object& o, int layer) {
    o.SetLayer(layer);
    for (Engine::Object& child : o.Children()) SetLayerOfTree(child, layer);
}
}  // namespace

KVTWinningAnimationBounceTrailCamera::KVTWinningAnimationBounceTrailCamera(
    Engine::Object& parent, Engine::Rect screen, int pixelWidth, int pixelHeight,
    float timeBetweenSnapshotsSeconds)
    : timeBetweenAccumulate_(timeBetweenSnapshotsSeconds) {
    Engine::World& world = parent.GetWorld();
    const int w = std::max(pixelWidth, 1), h = std::max(pixelHeight, 1);
    buffer_ = std::make_shared<Engine::RenderTarget>(w, h, "BounceTrailAccumulation");
    buffer_->Fill(Engine::Color32(0, 0, 0, 0));
    buffer_->FinishDrawing();
    const Engine::Vector3 centre{screen.x + screen.width / 2.0f, screen.y + screen.height / 2.0f,
                                 0.0f};
    Engine::Object& cam = world.CreateObject("WinningAnimationBounceTrailCamera", parent);
    cam.GetTransform().SetPosition({centre.x, centre.y, -10.0f});
    camera_ = &cam.Add<Engine::Camera>();
    camera_->SetOrthographic(true);
    camera_->SetOrthographicSize(screen.height / 2.0f);
    camera_->SetClearMode(Engine::CameraClear::Nothing);
    camera_->SetCullingMask(1u << TRAIL_LAYER);
    camera_->SetTargetTexture(buffer_);
    camera_->SetDepth(-100.0f);
    camera_->SetEnabled(false);
    cameraObject_ = &cam;

    Engine::Object& picture = world.CreateObject("WinningAnimationBounceTrail", parent);
    picture.GetTransform().SetPosition({centre.x, centre.y, TRAIL_PICTURE_Z});
    auto& sprite = picture.Add<Engine::SpriteRenderer>();
    sprite.SetSprite(Engine::Sprite::FromTexture(buffer_, static_cast<float>(w) / screen.width));
    pictureObject_ = &picture;
}

KVTWinningAnimationBounceTrailCamera::~KVTWinningAnimationBounceTrailCamera() {
    ClearAll();
    for (auto* handle : {&cameraObject_, &pictureObject_})
        if (Engine::Object* o = handle->Get()) o->GetWorld().DestroyNow(*o);
}

void KVTWinningAnimationBounceTrailCamera::AddTrackingItem(KVTCard& card) {
    SetLayerOfTree(card.GetObject(), TRAIL_LAYER);
    tracked_.emplace_back(&card);
}

void KVTWinningAnimationBounceTrailCamera::RemoveItem(KVTCard& card) {
    std::erase_if(tracked_, [&](const Engine::Handle<KVTCard>& h) { return h.Get() == &card; });
}

void KVTWinningAnimationBounceTrailCamera::ClearAll() {
    tracked_.clear();
}

void KVTWinningAnimationBounceTrailCamera::Update(float gameDeltaTime) {
    sinceLast_ += gameDeltaTime;
    snapshotThisFrame_ = sinceLast_ > timeBetweenAccumulate_ && !tracked_.empty();
    if (snapshotThisFrame_) sinceLast_ = 0.0f;
    if (camera_) camera_->SetEnabled(snapshotThisFrame_);
}

}  // namespace KVT::Common
