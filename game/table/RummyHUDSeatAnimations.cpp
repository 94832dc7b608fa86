/*
 * Builds the seat's clips from keyframe lists and passes played values on to the UI. Each Make
 * method creates a new clip, adds tracks that name an object path and a property, and returns it
 * as const, so a finished clip can be shared. Glow clips address GLOW_PATH, the others use the
 * empty path. The two animated components take a value by property and answer false for one they
 * do not handle.
 */
#include "game/table/RummyHUDSeatAnimations.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Rummy::Table {

using Engine::Anim::AnimationClip;
using Engine::Anim::AnimationCurve;
using Engine::Anim::AnimProperty;

namespace {

// Keys are time and value pairs. The zero tangents are placeholders that SetLinearTangents
// replaces, so a value runs straight from key to key.
AnimationCurve Curve(std::initializer_list<std::pair<float, float>> keys) {
    std::vector<Engine::Anim::Keyframe> frames;
    for (const auto& [t, v] : keys) frames.push_back({t, v, 0.0f, 0.0f});
    AnimationCurve c(std::move(frames));
    c.SetLinearTangents();
    return c;
}

// The same curve on x and y, z kept at 1 (a flat scale).
std::vector<AnimationCurve> FlatScale(std::initializer_list<std::pair<float, float>> keys) {
    AnimationCurve c = Curve(keys);
    // The constant z curve ends with the last key, so all three axes cover the same time.
    const float end = c.EndTime();
    return {c, c, AnimationCurve::Constant(0.0f, end, 1.0f)};
}

}  // namespace

bool RummyAnimatedImage::SetAnimatedFloat(AnimProperty property, float value) {
    auto* i = image.Get();
    if (!i || property != AnimProperty::Alpha) return false;
    // The colour is read back first so that only alpha changes and the image's tint stays.
    Engine::Color c = i->GetColor();
    c.a = value;
    i->SetColor(c);
    return true;
}

bool RummyAnimatedCanvasGroup::SetAnimatedFloat(AnimProperty property, float value) {
    auto* g = group.Get();
    if (!g || property != AnimProperty::Alpha) return false;
    g->SetAlpha(value);
    return true;
}

bool RummyAnimatedImage::SetAnimatedColor(AnimProperty property, Engine::Color value) {
    auto* i = image.Get();
    if (!i || property != AnimProperty::Color) return false;
    i->SetColor(value);
    return true;
}

RummyHUDSeatAnimations::Clip RummyHUDSeatAnimations::MakePulseOff(const std::string& name,
                                                                  float offSeconds) {
    auto clip = std::make_shared<AnimationClip>(name);
    // Zero or negative times become 0.01 s, which keeps the two keys at different times.
    const float end = offSeconds > 0.0f ? offSeconds : 0.01f;
    clip->AddTrack(GLOW_PATH, AnimProperty::Alpha, {Curve({{0.0f, 1.0f}, {end, 0.0f}})});
    return clip;
}

RummyHUDSeatAnimations::Clip RummyHUDSeatAnimations::MakePulseStart(const std::string& name) {
    auto clip = std::make_shared<AnimationClip>(name);
    // Alpha is full at 0.1 s, just before the scale peaks at 1.12 at 0.12 s; both tracks end at
    // 0.35 s.
    clip->AddTrack(GLOW_PATH, AnimProperty::Alpha,
                   {Curve({{0.0f, 0.0f}, {0.1f, 1.0f}, {0.35f, 1.0f}})});
    clip->AddTrack(GLOW_PATH, AnimProperty::LocalScale,
                   FlatScale({{0.0f, 1.0f}, {0.12f, 1.12f}, {0.35f, 1.0f}}));
    return clip;
}

RummyHUDSeatAnimations::Clip RummyHUDSeatAnimations::MakeActivateNoPulse(const std::string& name) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->AddTrack(GLOW_PATH, AnimProperty::Alpha, {Curve({{0.0f, 1.0f}, {0.01f, 1.0f}})});
    // Scale is written too, so a pulse cut off in mid-swell does not leave the glow enlarged.
    clip->AddTrack(GLOW_PATH, AnimProperty::LocalScale, FlatScale({{0.0f, 1.0f}, {0.01f, 1.0f}}));
    return clip;
}

RummyHUDSeatAnimations::Clip RummyHUDSeatAnimations::MakeGameStartPulse() {
    auto clip = std::make_shared<AnimationClip>("gameStartPulse");
    clip->AddTrack(
        "", AnimProperty::LocalScale,
        FlatScale({{0.0f, 1.0f}, {0.2f, 1.3f}, {0.4f, 1.0f}, {0.6f, 1.3f}, {0.8f, 1.0f}}));
    return clip;
}

RummyHUDSeatAnimations::Clip RummyHUDSeatAnimations::MakeSpecialOpponentIntroText() {
    auto clip = std::make_shared<AnimationClip>("specialOpponentIntroText");
    clip->AddTrack("", AnimProperty::LocalScale,
                   FlatScale({{0.0f, 0.6f}, {0.25f, 1.1f}, {0.4f, 1.0f}, {1.8f, 1.0f}}));
    // The fade runs from 1.4 to 1.8 s, so alpha is 0.5 at 1.6 s; the scale track is held to 1.8 s
    // to match.
    clip->AddTrack("", AnimProperty::Alpha,
                   {Curve({{0.0f, 0.0f}, {0.25f, 1.0f}, {1.4f, 1.0f}, {1.8f, 0.0f}})});
    return clip;
}

RummyHUDSeatAnimations::Clip RummyHUDSeatAnimations::MakeFirstTurnIdleWiggle() {
    auto clip = std::make_shared<AnimationClip>("firstTurnIdleWiggle");
    const float end = 0.9f;
    // Only z swings, each swing smaller than the last (14, -12, 8, -4 degrees); x and y are held
    // at 0.
    clip->AddTrack(
        "", AnimProperty::LocalEulerAngles,
        {AnimationCurve::Constant(0.0f, end, 0.0f), AnimationCurve::Constant(0.0f, end, 0.0f),
         Curve({{0.0f, 0.0f},
                {0.15f, 14.0f},
                {0.35f, -12.0f},
                {0.55f, 8.0f},
                {0.75f, -4.0f},
                {end, 0.0f}})});
    clip->AddTrack("", AnimProperty::LocalScale,
                   FlatScale({{0.0f, 1.0f}, {0.15f, 1.15f}, {0.75f, 1.1f}, {end, 1.0f}}));
    return clip;
}

}  // namespace Rummy::Table
