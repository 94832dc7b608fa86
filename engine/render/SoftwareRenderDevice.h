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
//
// Within one batch, the triangles at its end that replace every pixel they
// cover (opaque corners over opaque texels, or the opaque blend) are drawn
// last to first and hide the batch's earlier pixels under them, which are then
// never sampled: a table of overlapping opaque cards costs its visible area.
// A batch that replaces every pixel of the target from a small texture (a
// background) is kept, and the same batch again is a copy of what it drew.
#include <cstdint>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/RepeatedDraw.h"
#include "engine/render/RowCoverage.h"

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
    // Lets go of the remembered background draw (a frame-sized copy) when
    // something else keeps those pixels; it is learnt again if drawn again.
    void ForgetRepeatedDraw() { background_.Forget(); }
    // Off: a draw over the whole target is drawn every time and never kept
    // as a frame-sized copy to repeat (for a target whose memory matters
    // more than its processor time).
    void SetKeepsRepeatedDraws(bool keep) {
        keepsRepeatedDraws_ = keep;
        if (!keep) background_.Forget();
    }

    // Writes only the pixels of [x0, x1) x [y0, y1) (clear, fills and draws
    // alike, beside the clip), and each of them exactly as drawing without the
    // restriction gives: a frame redrawn only where it changed matches a frame
    // drawn whole. Triangles are still set up from their own clip.
    void RestrictWrites(int x0, int y0, int x1, int y1);
    void ClearWriteRestriction();

    // Whether the 256-bit AVX2 loops may draw where the processor has them
    // (they draw the same pixels as the others; tests compare the two).
    void AllowWideInstructions(bool allow) { wideAllowed_ = allow; }

    // Whether a bilinear texture magnified upright over the target (a
    // background) may be drawn by blending its texel rows across once and
    // reusing them down the rows they span. Its texels come out within one
    // step of a channel of those sampled one by one (a coordinate rounded
    // from another column), so its pixels within two once blended over the
    // target; tests compare the two.
    void AllowTexelRowReuse(bool allow) { texelRowReuse_ = allow; }

private:
    struct Clip {
        int x0, y0, x1, y1;  // pixels [x0, x1) x [y0, y1)
    };
    Clip Bounds() const;
    // The target, or the part of it writes are restricted to.
    Clip Writable() const;
    // coverMode: 0 ignores the batch's coverage, 1 skips what it covers, 2
    // skips it and then adds the triangle to it.
    void DrawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                      const Texture* texture, BlendMode blend, const Clip& clip, int coverMode);
    // Whether the triangle replaces every pixel it covers.
    bool Hides(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
               const Texture* texture, BlendMode blend);
    // Whether every pixel of the triangle comes out opaque: opaque corners
    // and (when textured) opaque texels under it.
    bool ReadsOnlyOpaque(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                         const Texture* texture);
    // Whether every texel of the rectangle (inclusive) is opaque; answers per
    // tile of texels, remembered for the current batch.
    bool TexelsOpaque(const Texture& texture, int x0, int y0, int x1, int y1);

    Texture& target_;
    bool wideAllowed_ = true;
    bool texelRowReuse_ = true;
    // The texel rows blended across of the triangle being drawn.
    std::vector<Color32> texelRows_;
    bool clipped_ = false;
    Clip clip_{0, 0, 0, 0};
    bool restricted_ = false;
    Clip writable_{0, 0, 0, 0};
    RowCoverage coverage_;
    RepeatedDraw background_;
    bool keepsRepeatedDraws_ = true;
    // Per tile: the batch stamp it was tested in (high bits) and the answer (bit 0).
    std::vector<std::uint32_t> tileOpacity_;
    std::uint32_t opacityStamp_ = 0;
};

}  // namespace Engine
