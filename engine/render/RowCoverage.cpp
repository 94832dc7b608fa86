#include "engine/render/RowCoverage.h"

#include <algorithm>

namespace Engine {

void RowCoverage::Reset(int width, int height) {
    const int words = (std::max(width, 0) + 63) >> 6;
    const auto n = static_cast<std::size_t>(words) * static_cast<std::size_t>(std::max(height, 0));
    if (words != wordsPerRow_ || bits_.size() < n) {
        wordsPerRow_ = words;
        if (bits_.size() < n) bits_.resize(n);
        std::fill(bits_.begin(), bits_.end(), 0);
    } else if (dirtyBegin_ < dirtyEnd_) {
        std::fill(bits_.begin() + static_cast<std::ptrdiff_t>(dirtyBegin_) * words,
                  bits_.begin() + static_cast<std::ptrdiff_t>(dirtyEnd_) * words, 0);
    }
    dirtyBegin_ = dirtyEnd_ = 0;
}

void RowCoverage::Add(int row, int x0, int x1) {
    if (x0 >= x1) return;
    if (dirtyBegin_ == dirtyEnd_) {
        dirtyBegin_ = row;
        dirtyEnd_ = row + 1;
    } else {
        dirtyBegin_ = std::min(dirtyBegin_, row);
        dirtyEnd_ = std::max(dirtyEnd_, row + 1);
    }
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

}  // namespace Engine
