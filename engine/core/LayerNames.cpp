#include "engine/core/LayerNames.h"

#include <array>
#include <utility>

namespace Engine::LayerNames {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 2> kNamedLayers{{
    {"Default", 0},
    // Mini games shown over the hidden card table cast their touches here.
    {"MiniGames", 12},
}};

}  // namespace

int NameToLayer(std::string_view name) {
    for (const auto& [n, layer] : kNamedLayers)
        if (n == name) return layer;
    return -1;
}

std::string_view LayerToName(int layer) {
    for (const auto& [n, l] : kNamedLayers)
        if (l == layer) return n;
    return {};
}

}  // namespace Engine::LayerNames
