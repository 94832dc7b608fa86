#pragma once
// Text, colour and font set on a list of labels at once, and the underlay
// colour of one label's own material. Main thread only.
#include <span>
#include <string_view>

#include "engine/math/Color.h"

namespace Engine::Text {
class Font;
}
namespace Engine::UI {
class Label;
}

namespace KVT::Extensions {

// In list order; empty entries are passed over.
void SetText(std::span<Engine::UI::Label* const> argLabels, std::string_view text);
void SetColor(std::span<Engine::UI::Label* const> argLabels, Engine::Color color);
void SetFont(std::span<Engine::UI::Label* const> argLabels, const Engine::Text::Font* font);

// The material property that holds a label's underlay colour.
inline constexpr std::string_view UNDERLAY_COLOR_PROPERTY = "_UnderlayColor";
// Writes the colour (each channel / 255) as the underlay colour of the
// label's own material. The first call gives the label its own copy of its
// material (or of the plain UI material), so no other label changes with it.
void SetUnderlayColor(Engine::UI::Label& argLabel, Engine::Color32 argColor);

}  // namespace KVT::Extensions
