#include "ui/shell/widgets/KVTShellWidgetsTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "ui/shell/widgets/KVTShellToggleContainer.h"
#include "ui/shell/widgets/header/KVTHeaderController.h"
#include "ui/shell/widgets/toolbar/KVTImageFlasher.h"
#include "ui/shell/widgets/toolbar/RummyToolbarController.h"

namespace KVT::UI {

void RegisterShellWidgetsTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTShellToggleContainer>("KVTShellToggleContainer");
    r.Register<KVTHeaderElements>("KVTHeaderElements");
    r.Register<KVTHeaderController>("KVTHeaderController");
    r.Register<KVTImageFlasher>("KVTImageFlasher");
    r.Register<KVTToolbarElements>("KVTToolbarElements");
    r.Register<KVTToolbarController>("KVTToolbarController");
    r.Register<Rummy::UI::RummyToolbarController>("RummyToolbarController");
}

}  // namespace KVT::UI
