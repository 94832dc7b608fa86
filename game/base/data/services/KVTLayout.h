#pragma once
// Stand-in for the UI framework's screen layout as the table code reads it: a
// device, an orientation, an aspect-ratio class and a platform, each a flag
// set where -1 means any.
#include <cstdint>

namespace KVT::UI {

struct KVTLayout {
    enum Orientation : std::int32_t { Portrait = 1, Landscape = 2 };
    static constexpr std::int32_t ANY = -1;

    // Both exist and each of the four values matches: the flags overlap, or
    // either side is -1.
    static bool IsMatch(const KVTLayout* a, const KVTLayout* b) {
        if (a == nullptr || b == nullptr) return false;
        return Matches(a->device, b->device) && Matches(a->orientation, b->orientation) &&
               Matches(a->aspectRatio, b->aspectRatio) && Matches(a->platform, b->platform);
    }

    std::int32_t device = ANY;
    std::int32_t orientation = ANY;
    std::int32_t aspectRatio = ANY;
    std::int32_t platform = ANY;

private:
    static bool Matches(std::int32_t x, std::int32_t y) {
        return x == ANY || y == ANY || (x & y) != 0;
    }
};

}  // namespace KVT::UI
