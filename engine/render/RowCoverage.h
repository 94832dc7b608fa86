#pragma once
// The pixels of a target that triangles drawn later in a batch will replace
// whatever lies under them, one bit a pixel. The rasteriser draws such
// triangles last to first and skips what is already covered, so hidden pixels
// of a batch are never sampled. The record is exact: a pixel wrongly marked
// would go undrawn, one wrongly left unmarked would be drawn over a later
// triangle.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace Engine {

class RowCoverage {
public:
    // Empties a target of the size; keeps the storage.
    void Reset(int width, int height);

    // Calls draw(a, b) for each run [a, b) of [x0, x1) that is not covered.
    template <typename F>
    void ForEachGap(int row, int x0, int x1, F&& draw) const {
        const std::uint64_t* bits = &bits_[static_cast<std::size_t>(row) * wordsPerRow_];
        int x = x0;
        while (x < x1) {
            x = Next(bits, x, x1, ~std::uint64_t{0});  // the next uncovered pixel
            if (x >= x1) break;
            const int end = Next(bits, x, x1, 0);  // the next covered one
            draw(x, end);
            x = end;
        }
    }

    // Whether every pixel of [x0, x1) x [y0, y1) is covered.
    bool Covers(int x0, int y0, int x1, int y1) const {
        for (int row = y0; row < y1; ++row) {
            const std::uint64_t* bits = &bits_[static_cast<std::size_t>(row) * wordsPerRow_];
            if (Next(bits, x0, x1, ~std::uint64_t{0}) < x1) return false;
        }
        return true;
    }

    // Marks [x0, x1) of the row covered.
    void Add(int row, int x0, int x1) {
        if (x0 >= x1) return;
        dirtyBegin_ = dirtyBegin_ == dirtyEnd_ ? row : std::min(dirtyBegin_, row);
        dirtyEnd_ = std::max(dirtyEnd_, row + 1);
        std::uint64_t* bits = &bits_[static_cast<std::size_t>(row) * wordsPerRow_];
        const int first = x0 >> 6, last = (x1 - 1) >> 6;
        const std::uint64_t head = ~std::uint64_t{0} << (x0 & 63);
        const std::uint64_t tail = ~std::uint64_t{0} >> (63 - ((x1 - 1) & 63));
        if (first == last) {
            bits[first] |= head & tail;
            return;
        }
        bits[first] |= head;
        for (int i = first + 1; i < last; ++i) bits[i] = ~std::uint64_t{0};
        bits[last] |= tail;
    }

private:
    // The first x in [x, limit) whose bit, flipped by `flip`, is set; limit if none.
    static int Next(const std::uint64_t* bits, int x, int limit, std::uint64_t flip) {
        int i = x >> 6;
        std::uint64_t w = (bits[i] ^ flip) & (~std::uint64_t{0} << (x & 63));
        while (w == 0) {
            ++i;
            if (i << 6 >= limit) return limit;
            w = bits[i] ^ flip;
        }
        const int found = (i << 6) + std::countr_zero(w);
        return found < limit ? found : limit;
    }

    std::vector<std::uint64_t> bits_;
    int wordsPerRow_ = 0;
    // Rows [dirtyBegin_, dirtyEnd_) may hold marks; Reset clears only those.
    int dirtyBegin_ = 0, dirtyEnd_ = 0;
};

}  // namespace Engine
