#include "engine/render/DamageTrackingDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

using Rect = DamageTrackingDevice::Rect;

Rect Intersect(const Rect& a, const Rect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Rectangles this close are redrawn as one: two small areas side by side cost
// less together than replaying every draw twice.
constexpr int kNear = 16;

bool Near(const Rect& a, const Rect& b) {
    return a.x0 <= b.x1 + kNear && b.x0 <= a.x1 + kNear && a.y0 <= b.y1 + kNear &&
           b.y0 <= a.y1 + kNear;
}

// More changed areas than this are redrawn as their bounding rectangle.
constexpr std::size_t kMaxSeparateChanges = 64;

bool SameBytes(std::span<const ScreenVertex> a, std::span<const ScreenVertex> b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

}  // namespace

void DamageTrackingDevice::Frame::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
    readsTarget = false;
}

DamageTrackingDevice::DamageTrackingDevice(SoftwareRenderDevice& device, Texture& target)
    : device_(device), target_(target) {}

void DamageTrackingDevice::OutputSize(int& width, int& height) const {
    width = target_.Width();
    height = target_.Height();
}

void DamageTrackingDevice::Clear(Color32 colour) {
    Command c;
    c.kind = Kind::Clear;
    c.colour = colour;
    c.bounds = {0, 0, target_.Width(), target_.Height()};
    current_.commands.push_back(c);
}

void DamageTrackingDevice::FillRect(int x, int y, int width, int height, Color32 colour) {
    Command c;
    c.kind = Kind::Fill;
    c.colour = colour;
    c.rect = {x, y, x + width, y + height};
    c.bounds = Intersect(c.rect, {0, 0, target_.Width(), target_.Height()});
    current_.commands.push_back(c);
}

void DamageTrackingDevice::SetClip(int x, int y, int width, int height) {
    clipped_ = true;
    clip_ = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

void DamageTrackingDevice::ResetClip() {
    clipped_ = false;
}

bool DamageTrackingDevice::Draw(const Texture* texture, BlendMode blend,
                                std::span<const ScreenVertex> vertices,
                                std::span<const int> indices) {
    const int n = static_cast<int>(vertices.size());
    const std::size_t used = indices.size() / 3 * 3;
    for (std::size_t i = 0; i < used; ++i) {
        if (indices[i] < 0 || indices[i] >= n) return false;  // refused whole, as drawing does
    }
    Command c;
    c.kind = Kind::Draw;
    c.blend = blend;
    c.clipped = clipped_;
    if (clipped_) c.rect = clip_;
    c.texture = texture;
    if (texture) {
        c.textureId = texture->Id();
        c.textureVersion = texture->Version();
        c.textureFilter = static_cast<int>(texture->Filter());
        c.textureW = texture->Width();
        c.textureH = texture->Height();
        if (texture == &target_) current_.readsTarget = true;
    }
    c.firstVertex = static_cast<std::uint32_t>(current_.vertices.size());
    c.vertexCount = static_cast<std::uint32_t>(vertices.size());
    c.firstIndex = static_cast<std::uint32_t>(current_.indices.size());
    c.indexCount = static_cast<std::uint32_t>(used);
    current_.vertices.insert(current_.vertices.end(), vertices.begin(), vertices.end());
    current_.indices.insert(current_.indices.end(), indices.begin(), indices.begin() + used);

    // The pixels it may write: its corners' box, a pixel wider each way
    // (pixels are drawn where their centres lie inside), within its clip.
    Rect area{0, 0, target_.Width(), target_.Height()};
    if (clipped_) area = Intersect(area, clip_);
    float minX = std::numeric_limits<float>::infinity(), minY = minX;
    float maxX = -minX, maxY = -minX;
    bool finite = true;
    for (std::size_t i = 0; i < used; ++i) {
        const ScreenVertex& v = vertices[static_cast<std::size_t>(indices[i])];
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            finite = false;
            break;
        }
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    if (used == 0) {
        area = {};
    } else if (finite) {
        const float lo = -1e6f, hi = 1e6f;  // far outside any target, safe to convert
        area = Intersect(area, {static_cast<int>(std::floor(std::clamp(minX, lo, hi))) - 1,
                                static_cast<int>(std::floor(std::clamp(minY, lo, hi))) - 1,
                                static_cast<int>(std::ceil(std::clamp(maxX, lo, hi))) + 1,
                                static_cast<int>(std::ceil(std::clamp(maxY, lo, hi))) + 1});
    }
    c.bounds = area.Empty() ? Rect{} : area;
    current_.commands.push_back(c);
    return true;
}

bool DamageTrackingDevice::Same(const Command& a, const Frame& fa, const Command& b,
                                const Frame& fb) const {
    if (a.kind != b.kind || a.clipped != b.clipped || a.colour != b.colour ||
        a.rect.x0 != b.rect.x0 || a.rect.y0 != b.rect.y0 || a.rect.x1 != b.rect.x1 ||
        a.rect.y1 != b.rect.y1)
        return false;
    if (a.kind != Kind::Draw) return true;
    if (a.blend != b.blend || a.textureId != b.textureId || a.textureVersion != b.textureVersion ||
        a.textureFilter != b.textureFilter || a.textureW != b.textureW ||
        a.textureH != b.textureH || a.indexCount != b.indexCount)
        return false;
    const std::span<const ScreenVertex> va(fa.vertices.data() + a.firstVertex, a.vertexCount);
    const std::span<const ScreenVertex> vb(fb.vertices.data() + b.firstVertex, b.vertexCount);
    return SameBytes(va, vb) && std::equal(fa.indices.begin() + a.firstIndex,
                                           fa.indices.begin() + a.firstIndex + a.indexCount,
                                           fb.indices.begin() + b.firstIndex);
}

void DamageTrackingDevice::NoteMotion(const Command& a, const Frame& fa, const Command& b,
                                      const Frame& fb) {
    if (a.kind != Kind::Draw || b.kind != Kind::Draw || a.textureId != b.textureId ||
        a.textureVersion != b.textureVersion || a.textureW != b.textureW ||
        a.textureH != b.textureH || a.vertexCount != b.vertexCount ||
        a.indexCount != b.indexCount ||
        !std::equal(fa.indices.begin() + a.firstIndex,
                    fa.indices.begin() + a.firstIndex + a.indexCount,
                    fb.indices.begin() + b.firstIndex)) {
        motion_.sudden = true;
        return;
    }
    const auto channel = [](std::uint8_t x, std::uint8_t y) { return x > y ? x - y : y - x; };
    const ScreenVertex* va = fa.vertices.data() + a.firstVertex;
    const ScreenVertex* vb = fb.vertices.data() + b.firstVertex;
    const int* index = fa.indices.data() + a.firstIndex;
    for (std::uint32_t t = 0; t + 2 < a.indexCount; t += 3) {
        // A triangle whose corners moved farther than it is large did not
        // travel there: the draw's pieces were put elsewhere (the sparkles of
        // a batch of particles, taken in another order).
        float x0 = va[index[t]].x, x1 = x0, y0 = va[index[t]].y, y1 = y0;
        for (std::uint32_t k = 1; k < 3; ++k) {
            const ScreenVertex& v = va[index[t + k]];
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
        }
        float moved = 0;
        for (std::uint32_t k = 0; k < 3; ++k) {
            const ScreenVertex& p = va[index[t + k]];
            const ScreenVertex& q = vb[index[t + k]];
            moved = std::max({moved, std::fabs(p.x - q.x), std::fabs(p.y - q.y)});
            motion_.texels =
                std::max({motion_.texels, std::fabs(p.u - q.u) * static_cast<float>(a.textureW),
                          std::fabs(p.v - q.v) * static_cast<float>(a.textureH)});
            motion_.colour = std::max(
                {motion_.colour, channel(p.colour.r, q.colour.r), channel(p.colour.g, q.colour.g),
                 channel(p.colour.b, q.colour.b), channel(p.colour.a, q.colour.a)});
        }
        const float size = std::max(x1 - x0, y1 - y0);
        // Not a number or endless: no pace either.
        if (!(moved < 1e6f) || !(motion_.texels < 1e6f) || moved > std::max(size, 1.0f)) {
            motion_.sudden = true;
            return;
        }
        motion_.pixels = std::max(motion_.pixels, moved);
    }
}

void DamageTrackingDevice::AddChange(const Rect& r) {
    if (!r.Empty()) redrawn_.push_back(r);
}

void DamageTrackingDevice::MergeNearChanges() {
    // Near or overlapping rectangles become one (overlaps would be drawn twice).
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < redrawn_.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < redrawn_.size(); ++j) {
                if (!Near(redrawn_[i], redrawn_[j])) continue;
                redrawn_[i] = Union(redrawn_[i], redrawn_[j]);
                redrawn_.erase(redrawn_.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
}

void DamageTrackingDevice::MergeChanges() {
    if (redrawn_.size() > kMaxSeparateChanges) {
        Rect all = redrawn_.front();
        for (const Rect& r : redrawn_) all = Union(all, r);
        redrawn_.assign(1, all);
        return;
    }
    MergeNearChanges();
    // Then the pair whose union adds the least area, until few enough remain.
    while (redrawn_.size() > kMaxRects) {
        std::size_t bi = 0, bj = 1;
        long long best = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < redrawn_.size(); ++i) {
            for (std::size_t j = i + 1; j < redrawn_.size(); ++j) {
                const long long growth = Union(redrawn_[i], redrawn_[j]).Area() -
                                         redrawn_[i].Area() - redrawn_[j].Area();
                if (growth < best) {
                    best = growth;
                    bi = i;
                    bj = j;
                }
            }
        }
        redrawn_[bi] = Union(redrawn_[bi], redrawn_[bj]);
        redrawn_.erase(redrawn_.begin() + static_cast<std::ptrdiff_t>(bj));
        MergeNearChanges();  // a union may now overlap another
    }
}

bool DamageTrackingDevice::BeginsByReplacingAll(const Frame& frame) {
    if (frame.commands.empty()) return false;
    const Command& first = frame.commands.front();
    return first.kind == Kind::Clear ||
           (first.kind == Kind::Fill && first.rect.x0 <= 0 && first.rect.y0 <= 0 &&
            first.rect.x1 >= frame.width && first.rect.y1 >= frame.height);
}

bool DamageTrackingDevice::FindChanges() {
    redrawn_.clear();
    motion_ = {};
    const Frame& now = current_;
    const Frame& before = previous_;
    if (!havePrevious_ || now.readsTarget || now.width != before.width ||
        now.height != before.height)
        return false;
    // What the frame starts from must not matter: its first command replaces
    // every pixel.
    if (!BeginsByReplacingAll(now)) return false;

    const std::size_t n = now.commands.size(), m = before.commands.size();
    if (n == m) {
        for (std::size_t i = 0; i < n; ++i) {
            if (Same(now.commands[i], now, before.commands[i], before)) continue;
            NoteMotion(now.commands[i], now, before.commands[i], before);
            AddChange(now.commands[i].bounds);
            AddChange(before.commands[i].bounds);
        }
    } else {
        // Draws added or taken away: the common beginning and end are kept,
        // everything between them changed.
        std::size_t head = 0;
        while (head < n && head < m && Same(now.commands[head], now, before.commands[head], before))
            ++head;
        std::size_t tail = 0;
        while (tail < n - head && tail < m - head &&
               Same(now.commands[n - 1 - tail], now, before.commands[m - 1 - tail], before))
            ++tail;
        motion_.sudden = true;
        for (std::size_t i = head; i < n - tail; ++i) AddChange(now.commands[i].bounds);
        for (std::size_t i = head; i < m - tail; ++i) AddChange(before.commands[i].bounds);
    }
    MergeChanges();
    long long changed = 0;
    for (const Rect& r : redrawn_) changed += r.Area();
    // Mostly changed: one whole draw costs less than replaying into pieces.
    return changed * 10 <= 1LL * now.width * now.height * 6;
}

std::size_t DamageTrackingDevice::CommonHead() const {
    if (!havePrevious_) return 0;
    const std::size_t n = std::min(current_.commands.size(), previous_.commands.size());
    std::size_t head = 0;
    while (head < n && Same(current_.commands[head], current_, previous_.commands[head], previous_))
        ++head;
    return head;
}

bool DamageTrackingDevice::UpdateBackdrop(std::size_t head) {
    if (head == stableHead_) {
        ++stableFrames_;
    } else {
        stableHead_ = head;
        stableFrames_ = 1;
    }
    // A backdrop is good while the frame begins with the draws it holds.
    if (backdropCount_ > head) DropBackdrop();
    // A head that has grown past the kept one and held is kept instead.
    backdropWanted_ =
        keepsBackdrop_ && head > backdropCount_ && stableFrames_ >= kBackdropAfterFrames;
    return backdropCount_ > 0;
}

void DamageTrackingDevice::SetKeepsBackdrop(bool keep) {
    keepsBackdrop_ = keep;
    if (!keep) {
        backdropWanted_ = false;
        DropBackdrop();
    }
}

void DamageTrackingDevice::DropBackdrop() {
    backdropCount_ = 0;
    // Its memory goes too: the device may learn the background again in the
    // meantime, and two frame-sized copies of it are never held at once.
    std::vector<Color32>().swap(backdrop_);
}

bool DamageTrackingDevice::KeepBackdrop() {
    if (!backdropWanted_) return false;
    // The shown frame kept aside in the backdrop's buffer, the head drawn
    // whole in its place, and the two exchanged: no third frame-sized copy.
    // The device's copy of a repeated background is the same pixels again
    // (the backdrop begins with it): it goes first.
    device_.ForgetRepeatedDraw();
    backdrop_.assign(target_.Pixels().begin(), target_.Pixels().end());
    Replay(current_, {0, 0, current_.width, current_.height}, 0, stableHead_);
    std::swap_ranges(backdrop_.begin(), backdrop_.end(), target_.Pixels().begin());
    backdropCount_ = stableHead_;
    backdropWanted_ = false;
    return true;
}

void DamageTrackingDevice::CopyBackdrop(const Rect& r) {
    Color32* pixels = target_.Pixels().data();
    const int w = target_.Width();
    for (int y = r.y0; y < r.y1; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * w + r.x0;
        std::memcpy(pixels + at, backdrop_.data() + at,
                    static_cast<std::size_t>(r.x1 - r.x0) * sizeof(Color32));
    }
}

void DamageTrackingDevice::Replay(const Frame& frame, const Rect& within, std::size_t first,
                                  std::size_t last) {
    last = std::min(last, frame.commands.size());
    for (std::size_t i = first; i < last; ++i) {
        const Command& c = frame.commands[i];
        if (Intersect(c.bounds, within).Empty()) continue;  // writes nothing there
        switch (c.kind) {
            case Kind::Clear:
                device_.Clear(c.colour);
                break;
            case Kind::Fill:
                device_.FillRect(c.rect.x0, c.rect.y0, c.rect.x1 - c.rect.x0, c.rect.y1 - c.rect.y0,
                                 c.colour);
                break;
            case Kind::Draw:
                if (!c.clipped)
                    device_.ResetClip();
                else
                    device_.SetClip(c.rect.x0, c.rect.y0, c.rect.x1 - c.rect.x0,
                                    c.rect.y1 - c.rect.y0);
                device_.Draw(c.texture, c.blend,
                             {frame.vertices.data() + c.firstVertex, c.vertexCount},
                             {frame.indices.data() + c.firstIndex, c.indexCount});
                break;
        }
    }
    device_.ResetClip();
}

void DamageTrackingDevice::RedrawArea(const Rect& r, bool useBackdrop) {
    const Rect area = Intersect(r, {0, 0, current_.width, current_.height});
    if (area.Empty()) return;
    const int w = area.x1 - area.x0, stride = target_.Width();
    Color32* pixels = target_.Pixels().data();
    before_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(area.y1 - area.y0));
    for (int y = area.y0; y < area.y1; ++y)
        std::memcpy(before_.data() + static_cast<std::size_t>(y - area.y0) * w,
                    pixels + static_cast<std::size_t>(y) * stride + area.x0,
                    static_cast<std::size_t>(w) * sizeof(Color32));
    device_.RestrictWrites(r.x0, r.y0, r.x1, r.y1);
    if (useBackdrop) {
        CopyBackdrop(area);
        Replay(current_, r, backdropCount_);
    } else {
        Replay(current_, r);
    }
    // The part that came out different: rows first, then columns within them.
    Rect diff{area.x1, area.y1, area.x0, area.y0};
    for (int y = area.y0; y < area.y1; ++y) {
        const Color32* now = pixels + static_cast<std::size_t>(y) * stride + area.x0;
        const Color32* was = before_.data() + static_cast<std::size_t>(y - area.y0) * w;
        if (std::memcmp(now, was, static_cast<std::size_t>(w) * sizeof(Color32)) == 0) continue;
        int x0 = 0, x1 = w;
        while (now[x0] == was[x0]) ++x0;
        while (now[x1 - 1] == was[x1 - 1]) --x1;
        diff = {std::min(diff.x0, area.x0 + x0), std::min(diff.y0, y),
                std::max(diff.x1, area.x0 + x1), y + 1};
    }
    if (!diff.Empty()) changed_.push_back(diff);
}

void DamageTrackingDevice::Flush() {
    changed_.clear();
    if (current_.commands.empty()) {
        // Nothing drawn since the last Flush (a frame read back before it is
        // shown flushes twice): nothing changed.
        redrawn_.clear();
        motion_ = {};
        return;
    }
    current_.width = target_.Width();
    current_.height = target_.Height();
    const bool sameSize = havePrevious_ && current_.width == previous_.width &&
                          current_.height == previous_.height &&
                          backdrop_.size() == static_cast<std::size_t>(current_.width) *
                                                  static_cast<std::size_t>(current_.height);
    if (!sameSize) DropBackdrop();
    // The backdrop is what the head draws over any earlier picture: only
    // for frames that begin by replacing every pixel and never read it.
    const bool haveBackdrop =
        UpdateBackdrop(current_.readsTarget || !BeginsByReplacingAll(current_) ? 0 : CommonHead());
    const Rect all{0, 0, current_.width, current_.height};
    if (FindChanges()) {
        const bool useBackdrop = (!redrawn_.empty() && KeepBackdrop()) || haveBackdrop;
        for (const Rect& r : redrawn_) RedrawArea(r, useBackdrop);
        device_.ClearWriteRestriction();
    } else {
        redrawn_.assign(1, all);
        changed_.assign(1, all);
        motion_ = {};
        motion_.sudden = true;
        if (haveBackdrop) {
            // Mostly changed over a head that held: the whole frame starts
            // from the backdrop too. The head's background is then not drawn
            // again, so the device keeps no second frame-sized copy of it.
            CopyBackdrop(all);
            Replay(current_, all, backdropCount_);
        } else {
            Replay(current_, all);
        }
    }
    std::swap(current_, previous_);
    havePrevious_ = true;
    current_.Clear();
}

}  // namespace Engine
