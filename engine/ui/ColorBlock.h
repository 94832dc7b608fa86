#pragma once
// The colours a selectable tints its graphic with in each state, times a
// multiplier, faded over a duration (seconds).
//
// In data: {"normal": [r, g, b, a], "highlighted": ..., "pressed": ...,
// "selected": ..., "disabled": ..., "colorMultiplier": 1, "fadeDuration": 0.1};
// keys left out keep their defaults.
#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"

namespace Engine {
class FieldReadContext;
}

namespace Engine::UI {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
};

void ReadValue(const nlohmann::json& j, ColorBlock& out, FieldReadContext& c);

}  // namespace Engine::UI
