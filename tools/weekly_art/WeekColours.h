#pragma once
// The week colours of the event art tools: a fully saturated hue around the
// colour wheel, each channel lifted to a floor and scaled into a span, and
// its grey form by luminance. The weekly badges step the hue evenly over the
// year; the travel badges step it by the golden ratio so neighbouring weeks
// differ.
#include <cmath>
#include <cstdint>

#include "engine/render/Texture.h"

namespace ArtTools {

// Hue in [0, 1); channels floor + v * span.
inline Engine::Color32 HueColour(float hue, int floor, int span) {
    const float h = hue * 6.0f;
    const float x = 1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h) % 6) {
        case 0:
            r = 1, g = x;
            break;
        case 1:
            r = x, g = 1;
            break;
        case 2:
            g = 1, b = x;
            break;
        case 3:
            g = x, b = 1;
            break;
        case 4:
            r = x, b = 1;
            break;
        default:
            r = 1, b = x;
            break;
    }
    auto c = [floor, span](float v) { return static_cast<std::uint8_t>(floor + v * span); };
    return {c(r), c(g), c(b), 255};
}

// The weekly events' week i of 53: hues evenly around the wheel.
inline Engine::Color32 WeeklyWeekColour(int week) {
    return HueColour(static_cast<float>(week) / 53.0f, 60, 170);
}

// The travel kinds' week: golden-ratio steps from the warm end.
inline Engine::Color32 TravelWeekColour(int week) {
    return HueColour(std::fmod(static_cast<float>(week) * 0.61803f, 1.0f), 50, 180);
}

inline Engine::Color32 Grey(Engine::Color32 c) {
    const auto v = static_cast<std::uint8_t>((c.r * 30 + c.g * 59 + c.b * 11) / 100);
    return {v, v, v, 255};
}

}  // namespace ArtTools
