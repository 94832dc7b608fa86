#pragma once
// Where draw lists end up: batches of screen-space textured triangles. Two
// kinds: an SDL renderer (a window, on the GPU when there is one) and our own
// CPU rasteriser for offscreen targets, which is what tests and headless runs
// draw with.
#include <cstdint>
#include <span>

#include "engine/math/Color.h"
#include "engine/render/ScreenVertex.h"

namespace Engine {

class Texture;

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Size of the drawing area in pixels.
    virtual void OutputSize(int& width, int& height) const = 0;
    // Every pixel (ignoring the clip).
    virtual void Clear(Color32 colour) = 0;
    // Replaces the pixels of a rectangle (x, y from the top-left) with a colour.
    virtual void FillRect(int x, int y, int width, int height, Color32 colour) = 0;
    // Draws are clipped to this pixel rectangle (x, y from the top-left).
    virtual void SetClip(int x, int y, int width, int height) = 0;
    virtual void ResetClip() = 0;
    // Draws the triangles; a null texture draws vertex colours only. Returns
    // false (and draws nothing) when the batch is refused.
    virtual bool Draw(const Texture* texture, BlendMode blend,
                      std::span<const ScreenVertex> vertices, std::span<const int> indices) = 0;
    // Pushes queued drawing into the output.
    virtual void Flush() {}
    // Marks the end of a frame (caches may drop what was not used).
    virtual void EndFrame() {}
};

}  // namespace Engine
