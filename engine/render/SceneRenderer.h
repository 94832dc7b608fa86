#pragma once
// Draws a world: finds its cameras and renderers, and for each camera (in
// order: render targets first, then by depth) clears its rectangle, builds its
// draw list from the renderers on the layers it sees, sorts and submits it.
// Lists and scratch vectors are kept between frames.
#include <cstddef>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Camera;
class Renderer;
class RenderDevice;
class World;

struct RenderStats {
    std::size_t cameras = 0;
    std::size_t items = 0;
    std::size_t vertices = 0;
    std::size_t deviceCalls = 0;
};

class SceneRenderer {
public:
    // Draws the frame into `screen` (whose output size is the screen's size).
    // Cameras with a render target draw into it instead.
    RenderStats Render(World& world, RenderDevice& screen);

    // Only the CPU side for one camera: collect, transform, sort. Used by Render
    // and by benchmarks that time the raster step apart.
    const DrawList& BuildList(World& world, const Camera& camera);

private:
    void CollectCamerasAndRenderers(World& world);
    const DrawList& BuildListFor(const Camera& camera);

    // The walks for the active cameras and renderers, run again only when
    // the world's objects changed.
    ActiveComponentsCache<Camera> cameraCache_;
    ActiveComponentsCache<Renderer> rendererCache_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    DrawList list_;
};

}  // namespace Engine
