#pragma once
// The scoring view on the real template over a play screen's world: a UI
// root canvas drawn by a camera of its own over the table's (as the app
// has it), a UI manager and the view stage, behind a narrow face for tests
// that also include the table and the controller.
#include <memory>

#include "engine/math/Rect.h"

namespace Engine {
class Camera;
class World;
}  // namespace Engine
namespace Rummy::Results {
class RummyScoringStage;
}

namespace ResultsTest {

class ScoringViewWorld {
public:
    ScoringViewWorld(Engine::World& world, Engine::Camera& tableCamera);
    ~ScoringViewWorld();

    Rummy::Results::RummyScoringStage& stage();
    // The screen rectangles (pixels, origin bottom left) of a loser place's
    // avatar and score container; false without the view or the place.
    bool PlaceRects(int place, Engine::Rect& avatar, Engine::Rect& score) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ResultsTest
