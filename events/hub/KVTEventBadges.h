#pragma once
// Puts the default notification badge on an event screen's button: a badge
// template that cannot be loaded is logged with what the badge was for, and
// the button stays without one.
#include <string_view>

namespace Engine {
class Object;
}

namespace KVT::Events::UI {

void AttachEventBadge(Engine::Object& target, std::string_view what);

}  // namespace KVT::Events::UI
