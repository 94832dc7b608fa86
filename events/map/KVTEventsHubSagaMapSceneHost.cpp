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
#include "events/map/KVTEventsHubSagaMapSceneView.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"

namespace KVT::Events {

KVTEventsHubSagaMapSceneHost& KVTEventsHubSagaMapSceneHost::Create(
    Engine::World& world, KVTEventsHubSagaMapWorldSpaceController& map,
    const Engine::UI::Canvas* screenCanvas) {
    Engine::Object& object = world.CreateObject("EventsSagaMapScene");
    auto& host = object.Add<KVTEventsHubSagaMapSceneHost>();
    host.map_ = &map;
    host.mapLifetime_ = map.scroller().Lifetime();

    Engine::Object& cameraObject = world.CreateObject("SagaMapCamera", object);
    cameraObject.GetTransform().SetLocalPosition({0, 0, -CAMERA_DISTANCE});
    host.camera_ = &cameraObject.Add<Engine::Camera>();
    Engine::Camera& camera = *host.camera_;
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(map.sagaMapCamera().orthographicSize);
    camera.SetCullingMask(1u << MAP_LAYER);
    camera.SetBackgroundColor(Engine::Color::Black());
    // As the table's camera and the overlay canvas over it: the map clears
    // and draws first, the screen's camera after it, and the screen's camera
    // leaves the map's layer to the map's.
    if (Engine::Camera* over = screenCanvas ? screenCanvas->WorldCamera() : nullptr) {
        camera.SetDepth(over->Depth() - 0.5f);
        over->SetCullingMask(over->CullingMask() & ~(1u << MAP_LAYER));
        host.screenCamera_ = Engine::Handle<Engine::Camera>(over);
    }

    host.view_ = std::make_unique<KVTEventsHubSagaMapSceneView>(
        world, object,
        KVTEventsHubSagaMapSprites::LoadFolder(
            (world.GetResources().Root() / SPRITES_FOLDER).string()));
    host.view_->SetCamera(camera);
    host.Sync();
    return host;
}

KVTEventsHubSagaMapSceneHost::~KVTEventsHubSagaMapSceneHost() = default;

KVTEventsHubSagaMapWorldSpaceController* KVTEventsHubSagaMapSceneHost::map() const {
    return mapLifetime_.expired() || map_->destroyed() ? nullptr : map_;
}

void KVTEventsHubSagaMapSceneHost::Sync() {
    auto* m = map();
    if (!m) {
        Release();
        return;
    }
    const KVTEventsHubSagaMapCamera& model = m->sagaMapCamera();
    camera_->GetObject().SetActive(m->active() && model.active);
    camera_->SetOrthographicSize(model.orthographicSize);
    camera_->Settings().transparencySortAxis =
        model.customSortAxis ? Engine::Vector3(0, 1, 0) : Engine::Vector3(0, 0, 0);
    // A hidden map is not drawn: its drawing hides without copying it.
    if (!m->active()) {
        view_->root().SetActive(false);
        return;
    }
    view_->Sync(*m);
    SyncClip();
    // The drawing makes its objects as the map needs them.
    PutOnMapLayer(GetObject());
}

void KVTEventsHubSagaMapSceneHost::ClipTo(const Engine::UI::RectTransform* mask) {
    clip_ = Engine::Handle<const Engine::UI::RectTransform>(mask);
    SyncClip();
}

void KVTEventsHubSagaMapSceneHost::SyncClip() {
    Engine::Rect scissor{0, 0, 1, 1};
    const Engine::Screen& screen = GetWorld().GetScreen();
    if (const auto* mask = clip_.Get(); mask && screen.Width() > 0 && screen.Height() > 0) {
        constexpr float inf = std::numeric_limits<float>::infinity();
        Engine::Vector2 lo{inf, inf}, hi{-inf, -inf};
        for (const Engine::Vector3& corner : mask->GetWorldCorners()) {
            const Engine::Vector2 p =
                Engine::UI::RectTransformUtility::WorldToScreenPoint(screenCamera_.Get(), corner);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        const float w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
        scissor = Engine::Rect::MinMax(lo.x / w, lo.y / h, hi.x / w, hi.y / h);
    }
    camera_->SetScissor(scissor);
}

void KVTEventsHubSagaMapSceneHost::Release() {
    if (GetObject().IsDestroyPending()) return;
    map_ = nullptr;
    mapLifetime_.reset();
    GetObject().SetActive(false);
    GetWorld().Destroy(GetObject());
}

void KVTEventsHubSagaMapSceneHost::PutOnMapLayer(Engine::Object& object) const {
    if (object.Layer() != MAP_LAYER) object.SetLayer(MAP_LAYER);
    for (Engine::Object& child : object.Children()) PutOnMapLayer(child);
}

}  // namespace KVT::Events
