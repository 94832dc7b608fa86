#pragma once
// Our own CPU rasteriser, drawing straight into a texture's pixels: the
// offscreen path of tests, headless runs and render targets.
//
// Pixels are sampled at their centres and an edge shared by two triangles is
// drawn once (top-left rule), so blended meshes show no seams. Texture
// coordinates map [0, 1] across the whole texture; point textures take the
// nearest texel, bilinear ones blend four. Colours are straight alpha: the
// alpha blend is src * a + dst * (1 - a) (alpha: a + dstA * (1 - a)), the
// additive blend src * a + dst (alpha kept), opaque replaces.
#include "engine/render/RenderDevice.h"

namespace Engine {

class SoftwareRenderDevice final : public RenderDevice {
public:
    // Borrows the target: it must outlive the device, and is drawn at its
    // current size.
    explicit SoftwareRenderDevice(Texture& target);

    void OutputSize(int& width, int& height) const override;
    void Clear(Color32 colour) override;
    void FillRect(int x, int y, int width, int height, Color32 colour) override;
    void SetClip(int x, int y, int width, int height) override;
    void ResetClip() override;
    bool Draw(const Texture* texture, BlendMode blend, std::span<const ScreenVertex> vertices,
              std::span<const int> indices) override;

private:
    struct Clip {
        int x0, y0, x1, y1;  // pixels [x0, x1) x [y0, y1)
    };
    Clip Bounds() const;
    void DrawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                      const Texture* texture, BlendMode blend, const Clip& clip);

    Texture& target_;
    bool clipped_ = false;
    Clip clip_{0, 0, 0, 0};
};

}  // namespace Engine
