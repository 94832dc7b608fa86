#pragma once
// The map screens' scroll-area mask: once the displayed layout's layout
// groups have laid out (innermost first, so the outer ones see their
// children's sizes), the mask moves so that its centre is the scroll area's
// centre and takes the scroll area's size. The world map is cut to it.
namespace Engine {
class Object;
}
namespace Engine::UI {
class RectTransform;
}

namespace KVT::SagaMap {

void FitScrollAreaMask(Engine::UI::RectTransform& mask, Engine::Object& layout,
                       const Engine::UI::RectTransform& scrollArea);

}  // namespace KVT::SagaMap
