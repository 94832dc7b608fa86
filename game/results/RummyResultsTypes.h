#pragma once
// Makes the results screens' component types known to a world under their
// data names, so the templates under assets/results can use them.
namespace Engine {
class World;
}

namespace Rummy::Results {

void RegisterResultsTypes(Engine::World& world);

}  // namespace Rummy::Results
