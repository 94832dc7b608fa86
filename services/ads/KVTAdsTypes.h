#pragma once
// The ads' component types, by the names scene documents use.
namespace Engine {
class World;
}

namespace KVT::Common {

void RegisterAdsTypes(Engine::World& world);

}  // namespace KVT::Common
