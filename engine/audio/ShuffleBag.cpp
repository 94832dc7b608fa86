#include "engine/audio/ShuffleBag.h"

#include <utility>

namespace Engine::Audio {

std::size_t ShuffleBag::Next(std::size_t count, KVT::Common::KVTRandom& random) {
    if (count <= 1) return 0;
    if (order_.size() != count) {
        order_.resize(count);
        next_ = count;  // start a round now
    }
    if (next_ >= count) {
        for (std::size_t i = 0; i < count; ++i) order_[i] = static_cast<std::uint32_t>(i);
        // Fisher-Yates from the back, with our generator's own range mapping.
        for (std::size_t i = count - 1; i > 0; --i) {
            const auto j =
                static_cast<std::size_t>(random.Next(0, static_cast<std::int32_t>(i + 1)));
            std::swap(order_[i], order_[j]);
        }
        // The new round must not open with the sound the last one closed with.
        if (order_[0] == last_) {
            const auto j =
                1 + static_cast<std::size_t>(random.Next(0, static_cast<std::int32_t>(count - 1)));
            std::swap(order_[0], order_[j]);
        }
        next_ = 0;
    }
    last_ = order_[next_++];
    return last_;
}

}  // namespace Engine::Audio
