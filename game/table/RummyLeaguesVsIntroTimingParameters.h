#pragma once
// The timing of the deal intro: the stock's fade-in and, at a leagues game's
// first deal, the pauses and the flight of the seats from their start points
// (half-screen units, indexed by screen position) to their places.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Rummy::Table {

struct RummyAnimationStep {
    float duration = 0.0f;
    float delay = 0.0f;
    KVT::UI::KVTTweenerBase::TweenEasing tweenEasing = KVT::UI::KVTTweenerBase::TweenEasing::Linear;
};

struct RummyLeaguesVsIntroTimingParameters {
    RummyAnimationStep cardsFadeIn{0.3f, 0.0f};
    std::array<Engine::Vector2, 4> avatarFadeInPositions{
        Engine::Vector2{0, -0.5f}, Engine::Vector2{-0.5f, 0}, Engine::Vector2{0, 0.5f},
        Engine::Vector2{0.5f, 0}};
    std::array<Engine::Vector2, 4> avatarControlPositions = avatarFadeInPositions;
    RummyAnimationStep preFadeOut;
    RummyAnimationStep emptyDelay;
    RummyAnimationStep fadeAndSlide;

    // A JSON object with the fields above; steps as {"duration", "delay",
    // "easing"} and points as [x, y]. Missing fields keep their defaults.
    static std::optional<RummyLeaguesVsIntroTimingParameters> FromJson(
        std::string_view text, std::string* error = nullptr);
    static std::optional<RummyLeaguesVsIntroTimingParameters> LoadFile(
        const std::string& path, std::string* error = nullptr);
};

}  // namespace Rummy::Table
