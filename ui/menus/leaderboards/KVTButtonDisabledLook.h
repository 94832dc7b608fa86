#pragma once
// The disabled look of a button that carries a visual-disable component
// (kept in its own file: that component's header declares a button type of
// its own that clashes with the controls' one).
namespace Engine {
class Object;
}

namespace KVT::UI {

// Nothing when the object has no such component.
void SetButtonDisabledLook(Engine::Object& button, bool disabled);

}  // namespace KVT::UI
