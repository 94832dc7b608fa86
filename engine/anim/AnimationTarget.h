#pragma once
// What a clip animates, without knowing the scene: an object that takes a
// property and a value. A target also finds the targets of the clip's other
// tracks by their path below it ("" is the target itself), so that one clip
// can move a panel and fade its title.
#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine::Anim {

enum class AnimProperty : std::uint8_t {
    LocalPosition,     // vector, 3 curves
    LocalEulerAngles,  // vector in degrees, 3 curves
    LocalScale,        // vector, 3 curves
    AnchoredPosition,  // vector (x, y), 2 curves
    SizeDelta,         // vector (x, y), 2 curves
    Color,             // colour, 4 curves (r, g, b, a)
    Alpha,             // float, 1 curve (a canvas group's or a graphic's alpha)
};

// How many curves a track on the property has.
constexpr int CurveCount(AnimProperty p) {
    switch (p) {
        case AnimProperty::LocalPosition:
        case AnimProperty::LocalEulerAngles:
        case AnimProperty::LocalScale:
            return 3;
        case AnimProperty::AnchoredPosition:
        case AnimProperty::SizeDelta:
            return 2;
        case AnimProperty::Color:
            return 4;
        case AnimProperty::Alpha:
            return 1;
    }
    return 0;
}

class AnimationTarget {
public:
    virtual ~AnimationTarget() = default;

    // The target of a track with this path; nullptr when there is none (the
    // track is then skipped). The path is '/'-separated child names. The
    // result is used at once and not kept past the next call, so a target may
    // hand out one reusable stand-in for whichever child was asked for.
    virtual AnimationTarget* FindTarget(std::string_view path) {
        return path.empty() ? this : nullptr;
    }

    // Each receives the values of one property; properties the target does
    // not have are ignored. Two-curve properties come with z = 0.
    virtual void SetFloat(AnimProperty property, float value) = 0;
    virtual void SetVector(AnimProperty property, Vector3 value) = 0;
    virtual void SetColor(AnimProperty property, Color value) = 0;
};

}  // namespace Engine::Anim
