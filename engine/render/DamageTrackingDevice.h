#pragma once
// A frame's drawing held back until the frame ends, then drawn only where it
// differs from the frame before: the draws are compared one by one (texture
// and its version, blend, clip, corners and indices), the areas of the ones
// that changed (as they were and as they are) are merged into a few
// rectangles, and every draw of the frame is replayed into those rectangles
// alone. Each replayed pixel comes out as drawing the frame whole gives, and
// the pixels outside them are the previous frame's, which the same draws made,
// so the target ends up exactly as a whole redraw leaves it. A table that
// stands still while the person thinks costs a comparison a frame.
//
// The draws a frame begins with that stay the same frame after frame (the
// felt, the table's frame, cards at rest) are kept drawn in a backdrop once
// they have stood still for a few frames: a changed rectangle then starts
// from the backdrop's pixels and replays only the draws after them, so a
// glitter over the felt does not sample the felt's texture again.
//
// Whole frames are drawn when there is no previous frame to keep (the first,
// after a resize), when the frame does not begin by replacing every pixel (a
// clear or a fill of the whole target: what it draws over would matter), when
// a draw reads the target itself, and when most of the target changed.
// Textures are taken as changed only through their version (Apply), as the
// GPU path uploads them.
#include <cstdint>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace Engine {

class SoftwareRenderDevice;

class DamageTrackingDevice final : public RenderDevice {
public:
    // Borrows both: the device draws into target, and both outlive this.
    DamageTrackingDevice(SoftwareRenderDevice& device, Texture& target);

    void OutputSize(int& width, int& height) const override;
    void Clear(Color32 colour) override;
    void FillRect(int x, int y, int width, int height, Color32 colour) override;
    void SetClip(int x, int y, int width, int height) override;
    void ResetClip() override;
    bool Draw(const Texture* texture, BlendMode blend, std::span<const ScreenVertex> vertices,
              std::span<const int> indices) override;
    // Draws the frame held back (into the changed rectangles, or whole) and
    // keeps it as the frame to compare the next one with.
    void Flush() override;

    struct Rect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels [x0, x1) x [y0, y1)
        bool Empty() const { return x0 >= x1 || y0 >= y1; }
        long long Area() const { return Empty() ? 0 : 1LL * (x1 - x0) * (y1 - y0); }
    };
    // What the last Flush drew: the rectangles it redrew (the whole target
    // when it drew the frame whole; none when nothing changed).
    const std::vector<Rect>& LastRedrawn() const { return redrawn_; }
    // Where the last Flush changed pixels: each redrawn rectangle narrowed to
    // the pixels that came out different, and left out when none did (draws
    // that moved by less than a pixel's worth, a colour change too small to
    // round differently). The whole target when it drew the frame whole.
    const std::vector<Rect>& LastChanged() const { return changed_; }

    // How the draws that changed in the last Flush moved against the frame
    // before, for pacing frames: a slow pulse or glow needs fewer frames a
    // second than a card flying.
    struct Motion {
        // Something appeared, went or changed outright (draws added, taken
        // away or replaced, a texture changed, the frame drawn whole): no
        // pace can be told from it.
        bool sudden = false;
        float pixels = 0;  // the farthest a changed draw's corner moved, in target pixels
        float texels = 0;  // the farthest its texture coordinates moved, in texels
        int colour = 0;    // the largest change of a corner's colour channel (0-255)
    };
    const Motion& LastMotion() const { return motion_; }

    // Whether a head of draws that holds is kept drawn in a frame-sized copy
    // (the backdrop, below); without, it is drawn again where a frame changes.
    void SetKeepsBackdrop(bool keep);

    // At most this many rectangles are redrawn a frame; more are merged.
    static constexpr std::size_t kMaxRects = 6;
    // A head of draws unchanged this many frames running is kept drawn.
    static constexpr int kBackdropAfterFrames = 3;

private:
    enum class Kind : std::uint8_t { Clear, Fill, Draw };
    struct Command {
        Kind kind = Kind::Clear;
        BlendMode blend = BlendMode::Alpha;
        Color32 colour;
        bool clipped = false;  // Draw: whether rect is its clip
        Rect rect;             // Fill: the rectangle; Draw: the clip
        Rect bounds;           // the pixels it may write
        const Texture* texture = nullptr;
        std::uint64_t textureId = 0, textureVersion = 0;
        int textureFilter = 0, textureW = 0, textureH = 0;
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<ScreenVertex> vertices;
        std::vector<int> indices;
        int width = 0, height = 0;
        bool readsTarget = false;
        void Clear();
    };

    bool Same(const Command& a, const Frame& fa, const Command& b, const Frame& fb) const;
    // Adds how the draw b became a to motion_ (sudden when it was replaced).
    void NoteMotion(const Command& a, const Frame& fa, const Command& b, const Frame& fb);
    // Replays the frame into r (from the backdrop when useBackdrop) and notes
    // in changed_ the part of r whose pixels came out different.
    void RedrawArea(const Rect& r, bool useBackdrop);
    // The changed areas of current_ against previous_ into redrawn_; false
    // when the frame must be drawn whole.
    bool FindChanges();
    static bool BeginsByReplacingAll(const Frame& frame);
    void AddChange(const Rect& r);
    void MergeChanges();
    void MergeNearChanges();
    // Replays the draws [first, last) that may write inside `within`.
    void Replay(const Frame& frame, const Rect& within, std::size_t first = 0,
                std::size_t last = static_cast<std::size_t>(-1));
    // How many draws this frame begins with that the frame before began with.
    std::size_t CommonHead() const;
    // Follows the common head; true when the backdrop holds this frame's
    // first backdropCount_ draws.
    bool UpdateBackdrop(std::size_t head);
    // Draws the backdrop when one is wanted, leaving the target as it was.
    bool KeepBackdrop();
    // Stops using the backdrop and frees it.
    void DropBackdrop();
    void CopyBackdrop(const Rect& r);

    SoftwareRenderDevice& device_;
    Texture& target_;
    bool clipped_ = false;
    Rect clip_;
    Frame current_, previous_;
    bool havePrevious_ = false;
    std::vector<Rect> redrawn_;
    std::vector<Rect> changed_;
    Motion motion_;
    std::vector<Color32> before_;  // a redrawn rectangle's pixels as they were
    // The pixels the first backdropCount_ draws leave (none kept: 0).
    std::vector<Color32> backdrop_;
    std::size_t backdropCount_ = 0;
    bool backdropWanted_ = false;
    bool keepsBackdrop_ = true;
    // The common head of the last frames, and for how many frames it held.
    std::size_t stableHead_ = 0;
    int stableFrames_ = 0;
};

}  // namespace Engine
