#pragma once
// The project's named object layers (Object::Layer), for code that picks a
// layer by its name. Layers without a name here are only numbers.
#include <string_view>

namespace Engine::LayerNames {

// The layer's number, or -1 for a name that is not in the table.
int NameToLayer(std::string_view name);
// The layer's name, or empty for an unnamed layer.
std::string_view LayerToName(int layer);

}  // namespace Engine::LayerNames
