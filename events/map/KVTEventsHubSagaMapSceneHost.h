#pragma once
// Puts an events map into the running world: an object of its own (a root
// of the world) holding the map's world camera and the scene view that
// draws the map, synced with the map every frame. The map's camera follows
// the controller's camera (shown with it, sized by it) and draws only the
// map's layer, before the camera of the screen canvas over the map, which
// no longer sees that layer: the screen's header and buttons stay over the
// map, and a tap the screen does not take reaches the map's nodes. The
// drawing is cut to the screen's scroll-area mask where the screen has one:
// the camera's scissor follows the mask's rectangle on the screen, so the
// map shows only between header and footer, whatever they look like, while
// the camera's view (and the map's sizing by it) stays the whole screen.
//
// The host never outlives its use: when the map has gone (or cleaned itself
// up) the host destroys its object, and a map that outlives its host only
// loses its drawing.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Camera;
class World;
}  // namespace Engine

namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace KVT::Events {

class KVTEventsHubSagaMapSceneView;
class KVTEventsHubSagaMapWorldSpaceController;

class KVTEventsHubSagaMapSceneHost final : public Engine::Component {
public:
    // The layer the map's objects are on: only the map's camera draws it.
    static constexpr int MAP_LAYER = 12;
    // The map art tool's pictures, under the world's resource root.
    static constexpr const char* SPRITES_FOLDER = "eventsmap/test/sprites";
    // The map's camera stands this far before the map, looking at it.
    static constexpr float CAMERA_DISTANCE = 10.0f;

    // The host of `map`, under a new root object of `world`; the map is
    // drawn before `screenCanvas`'s camera (when it has one).
    static KVTEventsHubSagaMapSceneHost& Create(Engine::World& world,
                                                KVTEventsHubSagaMapWorldSpaceController& map,
                                                const Engine::UI::Canvas* screenCanvas);
    ~KVTEventsHubSagaMapSceneHost() override;

    // Copies the map onto the camera and the drawing (each frame by itself).
    void Sync();
    // Destroys the host's object, with the camera and the drawing.
    void Release();
    // Cuts the drawing to the mask's rectangle on the screen, as the screen
    // canvas's camera shows it, while the mask lives; none: the whole screen.
    void ClipTo(const Engine::UI::RectTransform* mask);

    Engine::Camera& camera() const { return *camera_; }
    KVTEventsHubSagaMapSceneView& view() const { return *view_; }
    // The map while it lives and has not cleaned itself up.
    KVTEventsHubSagaMapWorldSpaceController* map() const;

protected:
    void OnEndOfFrame() override { Sync(); }

private:
    void PutOnMapLayer(Engine::Object& object) const;
    void SyncClip();

    KVTEventsHubSagaMapWorldSpaceController* map_ = nullptr;
    // Expires with the map (its scroller lives and dies with it).
    std::weak_ptr<const void> mapLifetime_;
    Engine::Camera* camera_ = nullptr;
    // The screen canvas's camera, which shows the mask on the screen.
    Engine::Handle<Engine::Camera> screenCamera_;
    Engine::Handle<const Engine::UI::RectTransform> clip_;
    std::unique_ptr<KVTEventsHubSagaMapSceneView> view_;
};

}  // namespace KVT::Events
