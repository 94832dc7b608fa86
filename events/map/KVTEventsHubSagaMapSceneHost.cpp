/*
 * Ties a map controller to its drawing: an object with three cameras, one layer each, and a scene
 * view that copies the map. Create builds all of it, gives the cameras to the map and runs the
 * first Sync. Each Sync refreshes the view, then the clip rectangle, then the layers of the whole
 * object tree. Once the map is gone, the next Sync takes the host's own object down with it.
 */
#include "events/map/KVTEventsHubSagaMapSceneHost.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "events/map/KVTEventsHubSagaMapCloudsObject.h"
#include "events/map/KVTEventsHubSagaMapSceneBackground.h"
#include "events/map/KVTEventsHubSagaMapSceneView.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"

namespace KVT::Events {

namespace {

// One of the map's cameras, drawing `layer` alone, off until the map shows it.
Engine::Camera& MakeCamera(Engine::World& world, Engine::Object& parent, const char* name,
                           int layer) {
    Engine::Object& object = world.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition({0, 0, -KVTEventsHubSagaMapSceneHost::CAMERA_DISTANCE});
    auto& camera = object.Add<Engine::Camera>();
    camera.SetOrthographic(true);
    // The mask has a single bit set, so layer 5 would give 32 and anything on another layer is
    // left out.
    camera.SetCullingMask(1u << layer);
    camera.SetClearMode(Engine::CameraClear::Nothing);
    object.SetActive(false);
    return camera;
}

}  // namespace

KVTEventsHubSagaMapSceneHost& KVTEventsHubSagaMapSceneHost::Create(
    Engine::World& world, KVTEventsHubSagaMapWorldSpaceController& map,
    const Engine::UI::Canvas* screenCanvas) {
    Engine::Object& object = world.CreateObject("EventsSagaMapScene");
    auto& host = object.Add<KVTEventsHubSagaMapSceneHost>();
    host.map_ = &map;
    // The token tells whether the map still exists without touching the raw pointer beside it.
    host.mapLifetime_ = map.scroller().Lifetime();

    host.backgroundCamera_ =
        &MakeCamera(world, object, "SagaMapBackgroundCamera", BACKGROUND_LAYER);
    host.camera_ = &MakeCamera(world, object, "SagaMapCamera", MAP_LAYER);
    host.foregroundCamera_ =
        &MakeCamera(world, object, "SagaMapForegroundCamera", FOREGROUND_LAYER);
    // The background's camera clears the screen; the others draw over it.
    host.backgroundCamera_->SetClearMode(Engine::CameraClear::SolidColor);
    host.backgroundCamera_->SetBackgroundColor(Engine::Color::Black());
    // As the table's camera and the overlay canvas over it: the map clears
    // and draws first, the screen's camera after it, and the screen's camera
    // leaves the map's layers to the map's cameras.
    if (Engine::Camera* over = screenCanvas ? screenCanvas->WorldCamera() : nullptr) {
        // With the screen's camera at depth 1 the map's camera gets 0.5, and the other two sit one
        // step to either side. The step has to stay under 0.5, or the foreground would no longer
        // come before the screen's camera.
        const float depth = over->Depth() - 0.5f;
        host.backgroundCamera_->SetDepth(depth - CAMERA_DEPTH_STEP);
        host.camera_->SetDepth(depth);
        host.foregroundCamera_->SetDepth(depth + CAMERA_DEPTH_STEP);
        over->SetCullingMask(over->CullingMask() &
                             ~(1u << BACKGROUND_LAYER | 1u << MAP_LAYER | 1u << FOREGROUND_LAYER));
        host.screenCamera_ = Engine::Handle<Engine::Camera>(over);
    } else {
        // With no screen camera the map's own camera keeps the depth it was made with, and the
        // other two are set around zero.
        host.backgroundCamera_->SetDepth(-CAMERA_DEPTH_STEP);
        host.foregroundCamera_->SetDepth(CAMERA_DEPTH_STEP);
    }
    map.SetCameras(host.backgroundCamera_, host.camera_, host.foregroundCamera_);

    host.view_ = std::make_unique<KVTEventsHubSagaMapSceneView>(
        world, object,
        KVTEventsHubSagaMapSprites::LoadFolder(
            (world.GetResources().Root() / SPRITES_FOLDER).string()));
    host.view_->SetCamera(*host.camera_);
    host.Sync();
    return host;
}

// Defined here, where the view's full type is included, because the unique_ptr needs it to delete
// the view.
KVTEventsHubSagaMapSceneHost::~KVTEventsHubSagaMapSceneHost() = default;

// The order of the tests matters: an expired token ends the check before map_ is dereferenced.
// Release resets the token, so the null pointer it leaves behind is not followed either.
KVTEventsHubSagaMapWorldSpaceController* KVTEventsHubSagaMapSceneHost::map() const {
    return mapLifetime_.expired() || map_->destroyed() ? nullptr : map_;
}

void KVTEventsHubSagaMapSceneHost::Sync() {
    auto* m = map();
    if (!m) {
        Release();
        return;
    }
    // A hidden map is not drawn: its drawing hides without copying it.
    if (!m->active()) {
        view_->root().SetActive(false);
        return;
    }
    view_->Sync(*m);
    SyncClip();
    // The drawing makes its objects as the map needs them.
    PutOnLayers(GetObject(), MAP_LAYER);
}

// Applies at once rather than at the next Sync. A null mask gives the cameras the full screen
// back.
void KVTEventsHubSagaMapSceneHost::ClipTo(const Engine::UI::RectTransform* mask) {
    clip_ = Engine::Handle<const Engine::UI::RectTransform>(mask);
    SyncClip();
}

void KVTEventsHubSagaMapSceneHost::SyncClip() {
    // The scissor is in fractions of the screen, and this default covers all of it. It stands when
    // there is no mask, when the mask's handle gives none, or when the screen has no size to
    // divide by.
    Engine::Rect scissor{0, 0, 1, 1};
    const Engine::Screen& screen = GetWorld().GetScreen();
    if (const auto* mask = clip_.Get(); mask && screen.Width() > 0 && screen.Height() > 0) {
        constexpr float inf = std::numeric_limits<float>::infinity();
        // Starting from infinities, the first corner sets both bounds and the rest widen them.
        // This gives the upright box around the mask even if it is turned.
        Engine::Vector2 lo{inf, inf}, hi{-inf, -inf};
        for (const Engine::Vector3& corner : mask->GetWorldCorners()) {
            const Engine::Vector2 p =
                Engine::UI::RectTransformUtility::WorldToScreenPoint(screenCamera_.Get(), corner);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        const float w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
        // On a 1920 by 1080 screen, corners from (480, 270) to (1440, 810) give 0.25 to 0.75 on
        // both axes.
        scissor = Engine::Rect::MinMax(lo.x / w, lo.y / h, hi.x / w, hi.y / h);
    }
    for (Engine::Camera* camera : {backgroundCamera_, camera_, foregroundCamera_})
        camera->SetScissor(scissor);
}

// Does nothing if destruction is already under way, so repeated calls are harmless. The object is
// switched off before it is handed to the world to destroy.
void KVTEventsHubSagaMapSceneHost::Release() {
    if (GetObject().IsDestroyPending()) return;
    map_ = nullptr;
    mapLifetime_.reset();
    GetObject().SetActive(false);
    GetWorld().Destroy(GetObject());
}

// Walks the tree from the given object down. The layer is passed by value, so the background's
// root and the clouds' object change it for their own descendants, while siblings keep the layer
// they were given.
void KVTEventsHubSagaMapSceneHost::PutOnLayers(Engine::Object& object, int layer) const {
    if (&object == &view_->backgroundObject().root())
        layer = BACKGROUND_LAYER;
    else if (&object == &view_->cloudsObject().GetObject())
        layer = FOREGROUND_LAYER;
    // Sync walks the whole tree on every call for an active map, so a layer is written only where
    // it differs, in practice on newly made objects.
    if (object.Layer() != layer) object.SetLayer(layer);
    for (Engine::Object& child : object.Children()) PutOnLayers(child, layer);
}

}  // namespace KVT::Events
