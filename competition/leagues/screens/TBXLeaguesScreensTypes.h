#pragma once
// Registers the leagues screens' component types for their templates.
namespace Engine {
class World;
}

namespace TBX::Leagues {

void RegisterLeaguesScreensTypes(Engine::World& world);

}  // namespace TBX::Leagues
