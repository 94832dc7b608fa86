#pragma once
// Makes the cross-promotion's screen components known to a world under their
// data names: "KVTCrossPromoButton", "KVTCrossPromoTrayScrolling",
// "KVTCrossPromoTrayScrollingResultsElement", "KVTCrossPromoResultScreenTray",
// "KVTCrossPromoPlayMenuButtonUI" and "RotateOverTime". The toolbar and the
// results screens build them from templates by these names, so they reach
// the components without naming this library.
namespace Engine {
class World;
}

namespace KVT::CrossPromotion {

void RegisterCrossPromoTypes(Engine::World& world);

}  // namespace KVT::CrossPromotion
