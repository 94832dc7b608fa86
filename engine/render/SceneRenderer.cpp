/*
 * Draws a world camera by camera through one shared draw list. Both public entry points first
 * refresh the camera and renderer vectors and the effect time, then have the list filled and
 * sorted, and either return it or submit it. That order matters, since the list is built from
 * whatever the last collection left in the vectors.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace Engine {

void SceneRenderer::CollectCamerasAndRenderers(World& world) {
    cameras_ = cameraCache_.Get(world);
    renderers_ = rendererCache_.Get(world);
    // Tested on each call, so a component disabled since the cached walk is still left out.
    auto gone = [](const Component* c) { return !c->IsActiveAndEnabled(); };
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(), gone), cameras_.end());
    renderers_.erase(std::remove_if(renderers_.begin(), renderers_.end(), gone), renderers_.end());
    // A stable insertion sort (there are few cameras; stable_sort may allocate):
    // ties keep scene order.
    auto before = [](const Camera* a, const Camera* b) {
        const bool aTarget = a->TargetTexture() != nullptr, bTarget = b->TargetTexture() != nullptr;
        // Targets come first so that a later camera showing such a texture finds this frame's
        // picture in it.
        if (aTarget != bTarget) return aTarget;
        return a->Depth() < b->Depth();
    };
    for (size_t i = 1; i < cameras_.size(); ++i) {
        Camera* c = cameras_[i];
        size_t j = i;
        // Screen cameras of depth 0, 2, 1: the 1 shifts the 2 up, stops at the 0 and gives 0, 1,
        // 2.
        for (; j > 0 && before(c, cameras_[j - 1]); --j) cameras_[j] = cameras_[j - 1];
        cameras_[j] = c;
    }
}

const DrawList& SceneRenderer::BuildList(World& world, const Camera& camera) {
    CollectCamerasAndRenderers(world);
    list_.SetEffectTime(world.Clock().TimeSinceStart());
    return BuildListFor(camera);
}

const DrawList& SceneRenderer::BuildListFor(const Camera& camera) {
    list_.Begin(camera.Projection());
    for (const Renderer* r : renderers_) {
        if (!camera.SeesLayer(r->GetObject().Layer())) continue;
        list_.SetMaskInteraction(r->MaskInteraction());
        r->AddTo(list_);
    }
    list_.SetMaskInteraction(SpriteMaskInteraction::None);
    list_.Sort();
    // The reference is to the shared list, so the next build overwrites what the caller holds.
    return list_;
}

RenderStats SceneRenderer::Render(World& world, RenderDevice& screen) {
    RenderStats stats;
    CollectCamerasAndRenderers(world);
    list_.SetEffectTime(world.Clock().TimeSinceStart());
    for (Camera* camera : cameras_) {
        RenderDevice& device = camera->TargetTexture() ? camera->TargetTexture()->Device() : screen;
        const CameraProjection& projection = camera->Projection();
        if (camera->ClearMode() == CameraClear::SolidColor) {
            const Rect& pr = projection.PixelRect();
            const int x = static_cast<int>(std::lround(pr.x));
            const int w = static_cast<int>(std::lround(pr.width));
            const int h = static_cast<int>(std::lround(pr.height));
            // The rectangle's y counts up from the bottom, the device's down from the top: target
            // height 600, y 100 and h 200 give top 300.
            const int top = projection.TargetHeight() - static_cast<int>(std::lround(pr.y)) - h;
            device.FillRect(x, top, w, h, Color32(camera->BackgroundColor()));
        }
        BuildListFor(*camera);
        stats.items += list_.ItemCount();
        stats.vertices += list_.VertexCount();
        stats.deviceCalls += static_cast<std::size_t>(list_.Submit(device));
        if (camera->TargetTexture()) camera->TargetTexture()->FinishDrawing();
        ++stats.cameras;
    }
    return stats;
}

}  // namespace Engine
