#pragma once
// The watering cans left, shown above the board: the count (never below 0),
// its tappable area in world space, the tooltip its tap asks for, and the
// wiggle a tap without cans plays.
#include <cstdint>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenMoveCounter {
public:
    explicit KVTRoyalGardenMoveCounter(Engine::Object& object) : object_(&object) {}

    void Init() { initialized_ = true; }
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
    Engine::Object& object() const { return *object_; }

    std::int32_t currentlyDisplayedMoveCount = 0;
    std::string label = "0";
    std::int32_t wiggles = 0;
    // Size of the button in world units, centred on the object.
    Engine::Vector2 buttonSize{2.0f, 1.0f};

private:
    Engine::Object* object_;
    bool initialized_ = false;
};

}  // namespace KVT::Events::RoyalGarden
