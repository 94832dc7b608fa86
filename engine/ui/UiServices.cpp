/*
 * Publishes the UI services as a world resource under kPath and finds them there again by the same
 * path.
 */
#include "engine/ui/UiServices.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/text/FontLibrary.h"

namespace Engine::UI {

std::shared_ptr<UiServices> UiServices::Install(World& world) {
    auto services = std::make_shared<UiServices>();
    world.GetResources().Add<UiServices>(kPath, services);
    return services;
}

std::shared_ptr<UiServices> UiServices::Find(World& world) {
    return world.GetResources().FindLoaded<UiServices>(kPath);
}

const Text::Font* UiServices::FindFont(std::string_view name) const {
    // Callers get null for a missing library just as for an unknown name.
    if (!fonts) return nullptr;
    return fonts->Find(name.empty() ? kDefaultFont : name);
}

}  // namespace Engine::UI
