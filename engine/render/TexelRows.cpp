/*
 * Blends texture rows horizontally into two cached rows, so that a caller can finish each target
 * row with a vertical blend alone. The constructor fixes the horizontal mapping and finds which
 * columns need no edge clamping; At then picks two texel rows, Hold finds or assigns a slot for
 * each, and Blend fills in just the columns a slot still lacks. The slots point into the caller's
 * storage, which must stay alive and unresized while the object is in use.
 */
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
    // Solves 0 <= u0_ + du * k < limit for the column k. With tw 4, du 32768 and u0_ -32768, limit
    // is 196608 and the run is [1, 7) if the width allows: column 1 sits at 0 and column 7 reaches
    // the limit.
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
    if (width_ > 0) {
        // Each column reads the texel its coordinate falls in and the next,
        // clamped to the row.
        const std::int64_t last = u0_ + static_cast<std::int64_t>(du) * (width_ - 1);
        readFirst_ =
            static_cast<int>(std::clamp<std::int64_t>(std::min(u0_, last) >> 16, 0, tw - 1));
        readLast_ =
            static_cast<int>(std::clamp<std::int64_t>((std::max(u0_, last) >> 16) + 1, 0, tw - 1));
        // Testing costs no more than blending the columns once.
        testsOneColour_ = readLast_ - readFirst_ <= width_;
    }
    const auto needed = static_cast<std::size_t>(width_) * 2;
    if (storage.size() < needed) storage.resize(needed);
    slots_[0] = {storage.data(), -1, 0, 0, false};
    slots_[1] = {storage.data() + width_, -1, 0, 0, false};
}

bool TexelRows::Fits(std::int64_t u, int du, int columns) {
    const std::int64_t last = u + static_cast<std::int64_t>(du) * std::max(columns - 1, 0);
    constexpr std::int64_t lo = std::numeric_limits<int>::min(),
                           hi = std::numeric_limits<int>::max();
    return u >= lo && u <= hi && last >= lo && last <= hi;
}

TexelRows::Pair TexelRows::At(int iy, int from, int to) {
    const int top = std::clamp(iy, 0, th_ - 1);
    // Equals iy + 1 clamped to the texture's rows, without overflowing for the largest iy. With th
    // 4, iy -1 gives rows 0 and 0, and iy 3 gives rows 3 and 3.
    const int bottom = std::clamp(iy, -1, th_ - 2) + 1;
    // Rounded out to whole groups of columns, so a triangle's rows, which
    // ask for a few columns more or less each, blend in long runs.
    constexpr int kGroup = 16;
    const int lo = std::clamp((from - x0_) & ~(kGroup - 1), 0, width_);
    const int hi = std::clamp(((to - x0_) + kGroup - 1) & ~(kGroup - 1), lo, width_);
    // Each call names the other row as the one to keep, so neither evicts what the pair needs.
    // Going from rows 2 and 3 to rows 3 and 4 reuses row 3 and overwrites the slot of row 2.
    const Slot& upper = Hold(top, bottom, lo, hi);
    const Slot& lower = Hold(bottom, top, lo, hi);
    return {upper.texels, lower.texels, upper.oneColour && lower.oneColour};
}

const TexelRows::Slot& TexelRows::Hold(int row, int keep, int lo, int hi) {
    for (Slot& slot : slots_) {
        if (slot.texelRow != row) continue;
        Blend(slot, lo, hi);
        return slot;
    }
    Slot& free = slots_[0].texelRow == keep ? slots_[1] : slots_[0];
    free.texelRow = row;
    // An empty range makes Blend start afresh; the old range would pass off the previous row's
    // texels as this one's.
    free.lo = free.hi = 0;
    free.oneColour = false;
    if (testsOneColour_) {
        const Color32* texels = tex_ + static_cast<std::size_t>(row) * tw_ + readFirst_;
        const auto n = static_cast<std::size_t>(readLast_ - readFirst_);
        // Compares the row with itself shifted by one texel: equality means each texel matches its
        // neighbour, hence all match. A A A B compares A A A with A A B and fails.
        free.oneColour = n == 0 || std::memcmp(texels, texels + 1, sizeof(Color32) * n) == 0;
    }
    Blend(free, lo, hi);
    return free;
}

void TexelRows::Blend(Slot& slot, int lo, int hi) {
    if (lo >= hi) return;
    Color32* out = slot.texels;
    // The columns still to blend: those asked for beside the ones held
    // (with any between, so the held ones stay one run).
    int pieces[2][2], count = 0;
    if (slot.lo == slot.hi) {
        pieces[count][0] = lo;
        pieces[count++][1] = hi;
        slot.lo = lo;
        slot.hi = hi;
    } else {
        // Held [16, 32) and asked for [0, 48), this leaves [0, 16) and [32, 48); asked for [64,
        // 80) instead, it leaves [32, 80), gap included.
        if (lo < slot.lo) {
            pieces[count][0] = lo;
            pieces[count++][1] = slot.lo;
            slot.lo = lo;
        }
        if (hi > slot.hi) {
            pieces[count][0] = slot.hi;
            pieces[count++][1] = hi;
            slot.hi = hi;
        }
    }
    if (count == 0) return;
    const Color32* texels = tex_ + static_cast<std::size_t>(slot.texelRow) * tw_;
    if (slot.oneColour) {
        // Every read takes this colour, and a colour blended with itself is
        // itself.
        std::uint32_t w;
        std::memcpy(&w, texels + readFirst_, sizeof w);
        for (int p = 0; p < count; ++p)
            for (int k = pieces[p][0]; k < pieces[p][1]; ++k)
                std::memcpy(static_cast<void*>(out + k), &w, sizeof w);
        return;
    }
    auto word = [texels](int x) {
        std::uint32_t w;
        std::memcpy(&w, texels + x, sizeof w);
        return w;
    };
    const auto clamped = [&](int k) {
        const std::int64_t u = u0_ + static_cast<std::int64_t>(du_) * k;
        // Limited before narrowing to int; at -1 and at tw_ both reads below still fall on the
        // same edge texel.
        const auto ix = static_cast<int>(std::clamp<std::int64_t>(u >> 16, -1, tw_));
        const auto wx = static_cast<std::uint32_t>((u >> 8) & 255);
        const int left = std::clamp(ix, 0, tw_ - 1), right = std::clamp(ix + 1, 0, tw_ - 1);
        const std::uint32_t w = Lerp(word(left), word(right), wx);
        std::memcpy(static_cast<void*>(out + k), &w, sizeof w);
    };
    for (int p = 0; p < count; ++p) {
        const int a = pieces[p][0], b = pieces[p][1];
        // Splits the piece into clamped, inside and clamped parts. A piece wholly outside the run
        // gets an empty middle, and one of the two clamped loops takes all of it.
        const int first = std::clamp(insideFirst_, a, b), end = std::clamp(insideEnd_, first, b);
        for (int k = a; k < first; ++k) clamped(k);
        int k = first;
        // k advances by the count returned, and the scalar loop below finishes whatever remains up
        // to end. Narrowing the start coordinate to int relies on Fits having held.
        if (wide_ && end > first) {
            k += Raster::LerpAcrossAvx2(
                out + first, end - first,
                static_cast<int>(u0_ + static_cast<std::int64_t>(du_) * first), du_, texels);
        }
        for (; k < end; ++k) {
            const std::int64_t u = u0_ + static_cast<std::int64_t>(du_) * k;
            const auto ix = static_cast<int>(u >> 16);
            const std::uint32_t w =
                Lerp(word(ix), word(ix + 1), static_cast<std::uint32_t>((u >> 8) & 255));
            std::memcpy(static_cast<void*>(out + k), &w, sizeof w);
        }
        for (k = end; k < b; ++k) clamped(k);
    }
}

}  // namespace Engine
