#pragma once
// The watering cans left, shown above the board: a can and the count (never
// below 0) on a world-space label, its world-space button (a tap on it asks
// for the counter's tooltip), and the wiggle a tap without cans plays.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine

namespace Engine::Anim {
class AnimationClip;
class ClipAnimationComponent;
}  // namespace Engine::Anim

namespace Engine::UI {
class Label;
}

namespace KVT::UI {
class KVTTweenerBase;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenWorldSpaceButton2D;

class KVTRoyalGardenMoveCounter {
public:
    // The counter's authored look: the can beside the count and the wiggle
    // clip (the animation's default clip).
    struct Look {
        std::optional<Engine::Sprite> icon;
        std::shared_ptr<const Engine::Anim::AnimationClip> wiggleClip;
    };
    // World height of the count's text; the counter fills one world unit
    // above its object, where the screen reserves room for it.
    static constexpr float LABEL_SCALE = 1.0f / 100.0f;

    // Builds the can, the label and the button on children of the object.
    KVTRoyalGardenMoveCounter(Engine::Object& object, Look look);

    // Registers the counter's tooltip as the button's click.
    void Init();
    void SetMoveCount(std::int32_t count);
    // Not started: the wiggle clip once (linear, after the delay), then the
    // callback when it is set. None without a clip.
    std::shared_ptr<KVT::UI::KVTTweenerBase> GetMoveCounterWiggle(
        float delay, std::function<void()> onComplete) const;
    // Asks the live screen for the counter's tooltip.
    void OnMoveCounterButtonPressed();
    // The counter's button, a world rectangle around the object, as the
    // camera sees it.
    bool DoesMoveCounterButtonContainScreenPoint(Engine::Vector2 screenPoint,
                                                 const Engine::Camera& camera) const;
    // A touch of the garden screen on the button: down when it starts on
    // it, up when it ends, and a click when it also ends on it.
    void HandleTouchStarted(Engine::Vector2 screenPoint, const Engine::Camera& camera);
    void HandleTouchEnded(Engine::Vector2 screenPoint, const Engine::Camera& camera);
    KVTRoyalGardenWorldSpaceButton2D* moveCounterButton() const { return button_; }
    Engine::Object& object() const { return *object_; }
    // The text label in world space showing the count.
    Engine::UI::Label* moveCounter() const { return label_; }
    // Plays the wiggle on the node holding the can and the count.
    Engine::Anim::ClipAnimationComponent* animationController() const { return animation_; }

    std::int32_t currentlyDisplayedMoveCount = 0;
    // Size of the button in world units, centred on the object.
    Engine::Vector2 buttonSize{2.0f, 1.0f};

private:
    Engine::Object* object_;
    Engine::UI::Label* label_ = nullptr;
    Engine::Anim::ClipAnimationComponent* animation_ = nullptr;
    KVTRoyalGardenWorldSpaceButton2D* button_ = nullptr;
    bool initialized_ = false;
    bool pressed_ = false;
};

}  // namespace KVT::Events::RoyalGarden
