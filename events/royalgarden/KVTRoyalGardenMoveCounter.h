#pragma once
// The watering cans left, shown above the board: the count (never below 0),
// its world-space button (a tap on it asks for the counter's tooltip), and
// the wiggle a tap without cans plays.
#include <cstdint>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenWorldSpaceButton2D;

class KVTRoyalGardenMoveCounter {
public:
    // Builds the counter's button on a child of the object.
    explicit KVTRoyalGardenMoveCounter(Engine::Object& object);

    // Registers the counter's tooltip as the button's click.
    void Init();
    void SetMoveCount(std::int32_t count) {
        currentlyDisplayedMoveCount = count < 0 ? 0 : count;
        label = std::to_string(currentlyDisplayedMoveCount);
    }
    // Counted, for the board's taps without cans.
    void PlayWiggle() { ++wiggles; }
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

    std::int32_t currentlyDisplayedMoveCount = 0;
    std::string label = "0";
    std::int32_t wiggles = 0;
    // Size of the button in world units, centred on the object.
    Engine::Vector2 buttonSize{2.0f, 1.0f};

private:
    Engine::Object* object_;
    KVTRoyalGardenWorldSpaceButton2D* button_ = nullptr;
    bool initialized_ = false;
    bool pressed_ = false;
};

}  // namespace KVT::Events::RoyalGarden
