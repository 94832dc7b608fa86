/*
 * Builds the animator controller for the loading suits purely in code, with no clip file read.
 * MakeController makes one clip per state through MakeClip, which hides one suit group with scale
 * 0 and gives the four children of the other a Pulse each. The turns follow from LOOP_SECONDS and
 * PULSE_SECONDS: four pulses of 0.3 s fill the 1.2 s loop exactly, so changing one constant means
 * changing the other.
 */
#include "content/assets/KVTLoadingAnimation.h"

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace KVT::Assets {

namespace {

using Engine::Anim::AnimationClip;
using Engine::Anim::AnimationCurve;
using Engine::Anim::AnimProperty;
using Engine::Anim::Keyframe;

// A uniform scale that holds `value` for the whole loop.
std::vector<AnimationCurve> HeldScale(float value) {
    const AnimationCurve c =
        AnimationCurve::Constant(0.0f, KVTLoadingAnimation::LOOP_SECONDS, value);
    return {c, c, c};
}

// A suit's pulse: normal size, grown at the middle of its turn, normal again.
std::vector<AnimationCurve> Pulse(int index) {
    // Index 2, the club, starts at 0.6 s, peaks at 0.75 s with scale 1.25 and is back at 1 by 0.9
    // s.
    const float start = index * (KVTLoadingAnimation::LOOP_SECONDS / 4.0f);
    const float peak = start + KVTLoadingAnimation::PULSE_SECONDS / 2.0f;
    const float end = start + KVTLoadingAnimation::PULSE_SECONDS;
    std::vector<Keyframe> keys{{0.0f, 1.0f},
                               {start, 1.0f},
                               {peak, KVTLoadingAnimation::PULSE_SCALE},
                               {end, 1.0f},
                               {KVTLoadingAnimation::LOOP_SECONDS, 1.0f}};
    // The first suit starts at 0, where the leading key would give two keys at the same time.
    if (start == 0.0f) keys.erase(keys.begin());
    const AnimationCurve c(keys);
    return {c, c, c};
}

std::shared_ptr<const AnimationClip> MakeClip(const char* name, bool grey) {
    auto clip = std::make_shared<AnimationClip>(
        name, grey ? Engine::Anim::ClipWrap::Once : Engine::Anim::ClipWrap::Loop);
    const std::string shown = grey ? "GreySuits" : "Suits";
    // Each clip writes both groups' scales, so entering a state also hides the suits the other
    // state showed.
    clip->AddTrack("Suits", AnimProperty::LocalScale, HeldScale(grey ? 0.0f : 1.0f));
    clip->AddTrack("GreySuits", AnimProperty::LocalScale, HeldScale(grey ? 1.0f : 0.0f));
    for (int i = 0; i < 4; ++i)
        clip->AddTrack(shown + "/" + KVTLoadingAnimation::SUITS[i], AnimProperty::LocalScale,
                       Pulse(i));
    clip->SetLength(KVTLoadingAnimation::LOOP_SECONDS);
    return clip;
}

}  // namespace

std::shared_ptr<const Engine::Anim::AnimatorController> KVTLoadingAnimation::MakeController() {
    auto controller = std::make_shared<Engine::Anim::AnimatorController>();
    controller->AddState(DEFAULT_STATE, MakeClip(DEFAULT_STATE, false));
    // The grey suits pulse once, then the coloured ones take over.
    controller->AddState(GREY_SUITS_STATE, MakeClip(GREY_SUITS_STATE, true))
        .transitions.push_back({DEFAULT_STATE, {}, 1.0f});
    controller->defaultState = DEFAULT_STATE;
    return controller;
}

}  // namespace KVT::Assets
