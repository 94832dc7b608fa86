#pragma once
// The anchor and pivot presets of UI rectangles, with the anchors and pivots
// they stand for (UI units: (0, 0) bottom left, (1, 1) top right).
#include <optional>

#include "engine/math/Vector2.h"

namespace KVT::Extensions {

enum class AnchorPreset : int {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
    BottomStretch = 9,
    VerticalStretchLeft = 10,
    VerticalStretchRight = 11,
    VerticalStretchCenter = 12,
    HorizontalStretchTop = 13,
    HorizontalStretchMiddle = 14,
    HorizontalStretchBottom = 15,
    StretchAll = 16,
};

enum class PivotPreset : int {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

struct Anchors {
    Engine::Vector2 min;
    Engine::Vector2 max;
};

// None for BottomStretch, which has no anchors of its own, and for values
// outside the enumeration: setting such a preset leaves the anchors as they are.
constexpr std::optional<Anchors> AnchorsOf(AnchorPreset preset) {
    using V = Engine::Vector2;
    switch (preset) {
        case AnchorPreset::TopLeft:
            return Anchors{V(0, 1), V(0, 1)};
        case AnchorPreset::TopCenter:
            return Anchors{V(0.5f, 1), V(0.5f, 1)};
        case AnchorPreset::TopRight:
            return Anchors{V(1, 1), V(1, 1)};
        case AnchorPreset::MiddleLeft:
            return Anchors{V(0, 0.5f), V(0, 0.5f)};
        case AnchorPreset::MiddleCenter:
            return Anchors{V(0.5f, 0.5f), V(0.5f, 0.5f)};
        case AnchorPreset::MiddleRight:
            return Anchors{V(1, 0.5f), V(1, 0.5f)};
        case AnchorPreset::BottomLeft:
            return Anchors{V(0, 0), V(0, 0)};
        case AnchorPreset::BottomCenter:
            return Anchors{V(0.5f, 0), V(0.5f, 0)};
        case AnchorPreset::BottomRight:
            return Anchors{V(1, 0), V(1, 0)};
        case AnchorPreset::VerticalStretchLeft:
            return Anchors{V(0, 0), V(0, 1)};
        case AnchorPreset::VerticalStretchRight:
            return Anchors{V(1, 0), V(1, 1)};
        case AnchorPreset::VerticalStretchCenter:
            return Anchors{V(0.5f, 0), V(0.5f, 1)};
        case AnchorPreset::HorizontalStretchTop:
            return Anchors{V(0, 1), V(1, 1)};
        case AnchorPreset::HorizontalStretchMiddle:
            return Anchors{V(0, 0.5f), V(1, 0.5f)};
        case AnchorPreset::HorizontalStretchBottom:
            return Anchors{V(0, 0), V(1, 0)};
        case AnchorPreset::StretchAll:
            return Anchors{V(0, 0), V(1, 1)};
        default:
            return std::nullopt;
    }
}

// None for values outside the enumeration: setting such a preset leaves the
// pivot as it is.
constexpr std::optional<Engine::Vector2> PivotOf(PivotPreset preset) {
    using V = Engine::Vector2;
    switch (preset) {
        case PivotPreset::TopLeft:
            return V(0, 1);
        case PivotPreset::TopCenter:
            return V(0.5f, 1);
        case PivotPreset::TopRight:
            return V(1, 1);
        case PivotPreset::MiddleLeft:
            return V(0, 0.5f);
        case PivotPreset::MiddleCenter:
            return V(0.5f, 0.5f);
        case PivotPreset::MiddleRight:
            return V(1, 0.5f);
        case PivotPreset::BottomLeft:
            return V(0, 0);
        case PivotPreset::BottomCenter:
            return V(0.5f, 0);
        case PivotPreset::BottomRight:
            return V(1, 0);
        default:
            return std::nullopt;
    }
}

}  // namespace KVT::Extensions
