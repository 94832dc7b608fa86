#pragma once
// One button of the emote menu: an emote's picture, the page button's mark,
// or a player line's text. It fades and grows in, fades and shrinks out, and
// ignores taps while it animates. Its tweens run on the tween manager.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "player/emotes/TBXEmoteConfiguration.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine::Anim {
class ClipAnimationComponent;
}
namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine::UI

namespace TBX::Emotes {

class TBXEmoteMenuButton : public Engine::Component, public Engine::Anim::AnimatedProperties {
public:
    using TweenEasing = KVT::UI::KVTTweenerBase::TweenEasing;
    using Tapped = std::function<void(TBXEmoteMenuButton&)>;
    using Clip = std::shared_ptr<const Engine::Anim::AnimationClip>;

    static void DescribeFields(Engine::FieldTable<TBXEmoteMenuButton>& t);

    // A copy of a screen template's button object under `parent`, of that
    // size and tint (the label too, when the template has one). None when
    // the object lacks the button, its tap target or its group.
    static TBXEmoteMenuButton* CreateFromTemplate(Engine::Object& buttonTemplate,
                                                  Engine::Object& parent, const std::string& name,
                                                  Engine::Vector2 size, Engine::Color colour,
                                                  Engine::Color labelColour, float fontSize);

    // The picture (none keeps the plain body) or the text, and the one tap
    // listener.
    void ConfigureEmoteButton(const TBXEmoteButtonConfig& configuration,
                              const std::optional<Engine::Sprite>& picture, const std::string& text,
                              Tapped onTap);
    // Shown (alpha 1) or hidden (alpha 0, inactive, no listener) at once.
    void EnableButton(Engine::Vector2 at);
    void EnableButtonWhileInvisible(Engine::Vector2 at);
    void DisableButton();
    // Alpha and scale from 0 to 1 (or 1 to 0) over `duration` after `delay`.
    void AnimateEnablingButton(Engine::Vector2 at, float duration, float delay, TweenEasing easing,
                               std::function<void()> onComplete);
    void AnimateDisablingButton(float duration, float delay, TweenEasing easing,
                                std::function<void()> onComplete);
    // Moves it from `from` to `to` over `duration` after `delay`.
    void AnimateMove(Engine::Vector2 from, Engine::Vector2 to, float duration, float delay,
                     TweenEasing easing, std::function<void()> onComplete);
    // Plays a clip on the button after `delay`, over the clip's length, and
    // then onComplete; without an animator (or a clip) nothing plays and
    // onComplete never runs.
    void PlayAnimationClip(const Clip& clip, float delay, std::function<void()> onComplete);
    bool HasAnimator() const;
    // Ends every running tween at its end value without its completions.
    void CancelAnimations();
    bool IsCurrentlyVisible() const;
    Engine::Vector2 AnchoredPosition() const;

    TBXEmoteButtonConfig config;
    bool isAnimating = false;
    Engine::Handle<Engine::UI::Button> button;
    Engine::Handle<Engine::UI::Image> image;
    Engine::Handle<Engine::UI::Label> label;
    Engine::Handle<Engine::UI::CanvasGroup> group;
    // Plays the text buttons' show and hide clips (none: no clips).
    Engine::Handle<Engine::Anim::ClipAnimationComponent> optionalAnimator;

    // A clip's "Alpha" track fades the button through its group.
    bool SetAnimatedFloat(Engine::Anim::AnimProperty property, float value) override;

protected:
    void OnDestroyed() override;

private:
    void Start(const KVT::UI::KVTTweenerPtr& tween);
    void SetAlphaAndScale(float alpha, float scale);

    std::optional<Engine::Sprite> plainSprite_;
    std::vector<KVT::UI::KVTTweenerPtr> activeTweens_;
};

}  // namespace TBX::Emotes
