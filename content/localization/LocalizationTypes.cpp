/*
 * Adds the LocalizeText component to the given world's registry, under the name by which data
 * refers to it.
 */
#include "content/localization/LocalizationTypes.h"

#include "content/localization/LocalizeText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace KVT::Content {

void RegisterLocalizationTypes(Engine::World& world) {
    world.Registry().Register<LocalizeText>("LocalizeText");
}

}  // namespace KVT::Content
