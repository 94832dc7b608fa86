#include "engine/core/KeptScene.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

bool IsKeptScene(const Scene& scene) {
    return scene.IsLoaded() && scene.Name() == KEPT_SCENE_NAME;
}

void KeepAcrossSceneLoads(Object& object) {
    if (!object.IsAlive()) return;
    World& world = object.GetWorld();
    Scene* kept = world.FindScene(KEPT_SCENE_NAME);
    if (kept == &object.GetScene()) {
        object.SetParent(nullptr);
        return;
    }
    if (!kept) {
        Scene& active = world.ActiveScene();
        kept = &world.CreateScene(std::string(KEPT_SCENE_NAME));
        world.SetActiveScene(active);
    }
    // A parent in the kept scene carries the object over; leaving that parent
    // then makes it a root there.
    Object& carrier = world.CreateObject("Carrier", *kept);
    if (object.SetParent(&carrier)) object.SetParent(nullptr);
    world.DestroyNow(carrier);
}

}  // namespace Engine
