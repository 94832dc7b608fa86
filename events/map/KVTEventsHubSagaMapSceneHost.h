#pragma once
// Puts an events map into the running world: an object of its own (a root
// of the world) holding the map's three world cameras and the scene view
// that draws the map, synced with the map every frame. The cameras are the
// map's own (handed to its controller, which shows and sizes them), each
// drawing one layer, back to front: the background's camera the background,
// the map's camera the nodes, path, marker and blocker, the foreground's
// camera the clouds. They draw before the camera of the screen canvas over
// the map, which no longer sees those layers: the screen's header and
// buttons stay over the map, and a tap the screen does not take reaches the
// map's nodes. The drawing is cut to the screen's scroll-area mask where
// the screen has one: every map camera's scissor follows the mask's
// rectangle on the screen, so the map shows only between header and footer,
// whatever they look like, while the cameras' view (and the map's sizing by
// it) stays the whole screen.
//
// The host never outlives its use: when the map has gone (or cleaned itself
// up) the host destroys its object, and a map that outlives its host only
// loses its drawing (and its cameras).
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
    // The layers of the background, the map and the foreground: each
    // camera draws its own alone.
    static constexpr int BACKGROUND_LAYER = 11;
    static constexpr int MAP_LAYER = 12;
    static constexpr int FOREGROUND_LAYER = 14;
    // The map art tool's pictures, under the world's resource root.
    static constexpr const char* SPRITES_FOLDER = "eventsmap/test/sprites";
    // The map's cameras stand this far before the map, looking at it.
    static constexpr float CAMERA_DISTANCE = 10.0f;
    // The background's, map's and foreground's cameras draw in this order,
    // each this much later than the one behind, all before the screen's.
    static constexpr float CAMERA_DEPTH_STEP = 0.1f;

    // The host of `map`, under a new root object of `world`; the map is
    // drawn before `screenCanvas`'s camera (when it has one).
    static KVTEventsHubSagaMapSceneHost& Create(Engine::World& world,
                                                KVTEventsHubSagaMapWorldSpaceController& map,
                                                const Engine::UI::Canvas* screenCanvas);
    ~KVTEventsHubSagaMapSceneHost() override;

    // Copies the map onto the drawing and keeps each object on its layer
    // (each frame by itself).
    void Sync();
    // Destroys the host's object, with the cameras and the drawing.
    void Release();
    // Cuts the drawing to the mask's rectangle on the screen, as the screen
    // canvas's camera shows it, while the mask lives; none: the whole screen.
    void ClipTo(const Engine::UI::RectTransform* mask);

    // The map's camera, and the background's and the foreground's.
    Engine::Camera& camera() const { return *camera_; }
    Engine::Camera& backgroundCamera() const { return *backgroundCamera_; }
    Engine::Camera& foregroundCamera() const { return *foregroundCamera_; }
    KVTEventsHubSagaMapSceneView& view() const { return *view_; }
    // The map while it lives and has not cleaned itself up.
    KVTEventsHubSagaMapWorldSpaceController* map() const;

protected:
    void OnEndOfFrame() override { Sync(); }

private:
    // `object` and what hangs from it on `layer`, but the background's and
    // the clouds' objects on theirs.
    void PutOnLayers(Engine::Object& object, int layer) const;
    void SyncClip();

    KVTEventsHubSagaMapWorldSpaceController* map_ = nullptr;
    // Expires with the map (its scroller lives and dies with it).
    std::weak_ptr<const void> mapLifetime_;
    Engine::Camera *backgroundCamera_ = nullptr, *camera_ = nullptr, *foregroundCamera_ = nullptr;
    // The screen canvas's camera, which shows the mask on the screen.
    Engine::Handle<Engine::Camera> screenCamera_;
    Engine::Handle<const Engine::UI::RectTransform> clip_;
    std::unique_ptr<KVTEventsHubSagaMapSceneView> view_;
};

}  // namespace KVT::Events
