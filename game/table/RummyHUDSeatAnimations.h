#pragma once
// The seat's clips, drawn in code (there is no animation art to load): the
// highlight glow's three states (off, on with a pulse, on at once) on the
// glow object "Highlight", and the emote indicator's game-start pulse and
// idle wiggle on the indicator itself; and the special opponent's intro
// text.
#include <memory>
#include <string>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Rummy::Table {

// Lets clips reach an image's alpha and colour (the UI images take no
// animated values themselves).
class RummyAnimatedImage : public Engine::Component, public Engine::Anim::AnimatedProperties {
public:
    bool SetAnimatedFloat(Engine::Anim::AnimProperty property, float value) override;
    bool SetAnimatedColor(Engine::Anim::AnimProperty property, Engine::Color value) override;
    Engine::Handle<Engine::UI::Image> image;
};

// Lets clips reach a canvas group's alpha.
class RummyAnimatedCanvasGroup : public Engine::Component, public Engine::Anim::AnimatedProperties {
public:
    bool SetAnimatedFloat(Engine::Anim::AnimProperty property, float value) override;
    Engine::Handle<Engine::UI::CanvasGroup> group;
};

struct RummyHUDSeatAnimations {
    using Clip = std::shared_ptr<const Engine::Anim::AnimationClip>;
    // The path of the glow below the seat's root.
    static constexpr const char* GLOW_PATH = "Highlight";

    // The glow fades out over `offSeconds`.
    static Clip MakePulseOff(const std::string& name, float offSeconds);
    // The glow comes in large and bright and settles at its size.
    static Clip MakePulseStart(const std::string& name);
    // The glow at full strength and size at once.
    static Clip MakeActivateNoPulse(const std::string& name);
    // The indicator swells twice; its rest pose at the ends.
    static Clip MakeGameStartPulse();
    // The indicator rocks side to side and comes back to rest; at time 0 its
    // rest pose (upright, unscaled).
    static Clip MakeFirstTurnIdleWiggle();
    // The special opponent's intro text (on its root's canvas group): it
    // swells in, stays a moment and fades away, so nothing of it is left
    // once the clip has played.
    static Clip MakeSpecialOpponentIntroText();
};

}  // namespace Rummy::Table
