#pragma once
// Lets the event system reach objects of the 2-D world: placed on an object
// with a camera, it casts each pointer's ray through that camera into the
// 2-D colliders of the layers it takes and hands the hits to the event
// system, which raises pointer events on the object hit (and its parents)
// as it does for graphics. The camera's depth orders its hits among the
// canvases' hits; at equal depth the UI stays on top.
//
// Data fields: "eventMask" (bit n takes layer n).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/ui/Canvas.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class Physics2DRaycaster : public Component {
public:
    // The most colliders one ray reports; farther ones are not hit.
    static constexpr std::size_t kMaxHits = 8;

    static void DescribeFields(FieldTable<Physics2DRaycaster>& t) {
        t.Field("eventMask", &Physics2DRaycaster::eventMask);
    }

    std::uint32_t eventMask = Physics2D::kAllLayers;

    // The camera of the same object, or null.
    Camera* EventCamera() const;
    // Adds the hits at a screen point (in pixels from the bottom left),
    // nearest first; nothing when the point lies outside the camera's view.
    void Raycast(Vector2 screenPoint, std::vector<UiRaycastHit>& hits);

private:
    std::optional<Physics2D> physics_;
    std::array<RaycastHit2D, kMaxHits> results_{};
};

}  // namespace Engine::UI
