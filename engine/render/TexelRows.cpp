#include "engine/render/TexelRows.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/render/RasterAvx2.h"

namespace Engine {

TexelRows::TexelRows(std::vector<Color32>& storage, const Color32* tex, int tw, int th, int x0,
                     int x1, int reference, std::int64_t u, int du, bool wide)
    : tex_(tex),
      tw_(tw),
      th_(th),
      x0_(x0),
      width_(std::max(x1 - x0, 0)),
      u0_(u + static_cast<std::int64_t>(du) * (x0 - reference)),
      du_(du),
      wide_(wide) {
    // The columns whose two reads lie inside a texel row form one run (the
    // coordinate moves linearly); those either side read its edge texels.
    const std::int64_t limit = static_cast<std::int64_t>(tw - 1) << 16;
    std::int64_t lo = 0, hi = width_;
    if (du == 0) {
        if (!(u0_ >= 0 && u0_ < limit)) hi = 0;
    } else if (du > 0) {
        if (u0_ < 0) lo = (-u0_ + du - 1) / du;
        hi = u0_ >= limit ? 0 : std::min<std::int64_t>(hi, (limit - u0_ + du - 1) / du);
    } else {
        const std::int64_t d = -static_cast<std::int64_t>(du);
        if (u0_ >= limit) lo = (u0_ - limit) / d + 1;
        hi = u0_ < 0 ? 0 : std::min<std::int64_t>(hi, u0_ / d + 1);
    }
    insideFirst_ = static_cast<int>(std::clamp<std::int64_t>(lo, 0, width_));
    insideEnd_ = static_cast<int>(std::clamp<std::int64_t>(hi, insideFirst_, width_));
    const auto needed = static_cast<std::size_t>(width_) * 2;
    if (storage.size() < needed) storage.resize(needed);
    slots_[0] = {storage.data(), -1, false};
    slots_[1] = {storage.data() + width_, -1, false};
}

bool TexelRows::Fits(std::int64_t u, int du, int columns) {
    const std::int64_t last = u + static_cast<std::int64_t>(du) * std::max(columns - 1, 0);
    constexpr std::int64_t lo = std::numeric_limits<int>::min(),
                           hi = std::numeric_limits<int>::max();
    return u >= lo && u <= hi && last >= lo && last <= hi;
}

TexelRows::Pair TexelRows::At(int iy) {
    const int top = std::clamp(iy, 0, th_ - 1);
    const int bottom = std::clamp(iy, -1, th_ - 2) + 1;
    const Slot& upper = Hold(top, bottom);
    const Slot& lower = Hold(bottom, top);
    return {upper.texels, lower.texels, upper.uniform && lower.uniform};
}

const TexelRows::Slot& TexelRows::Hold(int row, int keep) {
    for (const Slot& slot : slots_)
        if (slot.texelRow == row) return slot;
    Slot& free = slots_[0].texelRow == keep ? slots_[1] : slots_[0];
    Blend(free, row);
    return free;
}

void TexelRows::Blend(Slot& slot, int row) {
    slot.texelRow = row;
    const Color32* texels = tex_ + static_cast<std::size_t>(row) * tw_;
    Color32* out = slot.texels;
    auto word = [texels](int x) {
        std::uint32_t w;
        std::memcpy(&w, texels + x, sizeof w);
        return w;
    };
    const auto clamped = [&](int k) {
        const std::int64_t u = u0_ + static_cast<std::int64_t>(du_) * k;
        const auto ix = static_cast<int>(std::clamp<std::int64_t>(u >> 16, -1, tw_));
        const auto wx = static_cast<std::uint32_t>((u >> 8) & 255);
        const int left = std::clamp(ix, 0, tw_ - 1), right = std::clamp(ix + 1, 0, tw_ - 1);
        const std::uint32_t w = Lerp(word(left), word(right), wx);
        std::memcpy(static_cast<void*>(out + k), &w, sizeof w);
    };
    const int first = insideFirst_, end = insideEnd_;
    for (int k = 0; k < first; ++k) clamped(k);
    int k = first;
    if (wide_ && end > first) {
        k += Raster::LerpAcrossAvx2(out + first, end - first,
                                    static_cast<int>(u0_ + static_cast<std::int64_t>(du_) * first),
                                    du_, texels);
    }
    for (; k < end; ++k) {
        const std::int64_t u = u0_ + static_cast<std::int64_t>(du_) * k;
        const auto ix = static_cast<int>(u >> 16);
        const std::uint32_t w =
            Lerp(word(ix), word(ix + 1), static_cast<std::uint32_t>((u >> 8) & 255));
        std::memcpy(static_cast<void*>(out + k), &w, sizeof w);
    }
    for (k = end; k < width_; ++k) clamped(k);
    // One colour throughout when each column matches the next.
    slot.uniform = width_ < 2 || std::memcmp(out, out + 1, sizeof(Color32) * (width_ - 1)) == 0;
}

}  // namespace Engine
