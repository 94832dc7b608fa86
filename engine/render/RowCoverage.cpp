/*
 * Empties the coverage bits for the next use, clearing only the marked rows when the layout allows
 * it.
 */
#include "engine/render/RowCoverage.h"

#include <algorithm>

namespace Engine {

void RowCoverage::Reset(int width, int height) {
    // Rows round up to whole 64-bit words: 65 pixels give (65 + 63) >> 6 = 2.
    const int words = (std::max(width, 0) + 63) >> 6;
    const auto n = static_cast<std::size_t>(words) * static_cast<std::size_t>(std::max(height, 0));
    // With another row length, old marks lie at other offsets than the dirty rows suggest, so
    // everything is cleared.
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

}  // namespace Engine
