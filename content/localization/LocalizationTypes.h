#pragma once
// Registers the localization's component types for scene and template data.
namespace Engine {
class World;
}

namespace KVT::Content {

// "LocalizeText".
void RegisterLocalizationTypes(Engine::World& world);

}  // namespace KVT::Content
