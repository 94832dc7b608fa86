/*
 * Projects world boxes into screen rectangles and grows boxes around the origin. The renderer
 * overload hands its world box to the box overload, which settles on a camera before converting
 * two opposite corners.
 */
#include "foundations/engine_bound/extensions/BoundsExtensions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/extensions/CameraExtensions.h"

namespace KVT::Extensions {
namespace {

// Null while there is no world, so the caller tests the result again.
const Engine::Camera* MainCamera() {
    Engine::World* world = Common::KVTEngineContext::World();
    return world == nullptr ? nullptr : FindMainCamera(*world);
}

}  // namespace

Engine::Rect ToScreenSpace(const Engine::Bounds& bounds, const Engine::Camera* camera) {
    if (camera == nullptr) camera = MainCamera();
    if (camera == nullptr) return {};
    const Engine::Vector3 c = bounds.center, e = bounds.extents;
    // The top-left and bottom-right corners are both projected at z 0, whatever the box's depth.
    const Engine::Vector3 p = camera->WorldToScreenPoint({c.x - e.x, c.y + e.y, 0.0f});
    const Engine::Vector3 q = camera->WorldToScreenPoint({c.x + e.x, c.y - e.y, 0.0f});
    const float screenHeight = static_cast<float>(Common::KVTEngineContext::Screen().Height());
    // Projected y counts upwards, hence the flip: on a 1080 high screen, p.y 800 and q.y 600 give
    // top 280 and height 200.
    return {p.x, screenHeight - p.y, q.x - p.x, p.y - q.y};
}

Engine::Rect ToScreenSpace(const Engine::Renderer& renderer, const Engine::Camera* camera) {
    return ToScreenSpace(renderer.WorldBounds(), camera);
}

Engine::Bounds ExpandToZeroCenter(const Engine::Bounds& bounds) {
    // Vectors count as equal within a squared distance of 1e-10.
    if (bounds.center.SqrMagnitude() < 1e-10f) return bounds;
    Engine::Bounds out;
    for (int i = 0; i < 3; ++i) {
        // The farther edge decides on each axis: centre 2 with extent 3 spans -1 to 5, so the new
        // extent is 5.
        const float a = std::fabs(bounds.center[i] - bounds.extents[i]);
        const float b = std::fabs(bounds.center[i] + bounds.extents[i]);
        out.extents[i] = std::max(a, b);
    }
    return out;
}

}  // namespace KVT::Extensions
