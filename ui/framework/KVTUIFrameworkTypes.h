#pragma once
// Makes the framework's component types known to a world under their data
// names, so screen templates can use them: "KVTMultiLayoutElementBase",
// "KVTBackgroundDimmer", "KVTBackgroundDimmerShared", "KVTBadge",
// "KVTBadgeOptions", "KVTPrefabEnvironmentCanvasRotationHelper", the
// orientation containers "KVTOrientationChangeEvent", "KVTOrientationAnchors",
// "KVTToggleableContainer" and "KVTToggleableAnchorContainer".
namespace Engine {
class World;
}

namespace KVT::UI {

void RegisterUiFrameworkTypes(Engine::World& world);

}  // namespace KVT::UI
