#pragma once
// Registers the content layer's scene components (the loading screen, the
// raw-image loaders, the card raw image, the hot-swappers, the text-graphic
// pair, the particle sounds and the localized label) under their names, for
// scene and template documents.
namespace Engine {
class World;
}

namespace KVT::Content {

void RegisterContentTypes(Engine::World& world);

}  // namespace KVT::Content
