/*
 * Finds places for rectangles in a bin and copies textures to those places in an atlas. The packer
 * keeps a list of free rectangles that may overlap one another; Insert picks one through
 * FindPosition, cuts the placed area out of each free rectangle it touches and prunes the
 * redundant ones. PackRectangles runs a new packer for each bin size, starting over with all the
 * sizes after each growth. PackTextures builds the size list, packs it in pixels, copies the rows
 * and only then normalises, relying on results standing at the same index as their inputs.
 */
#include "content/cards/KVTTexturePacker.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

namespace {

// Shared edges count as inside, so two equal rectangles contain each other; PruneFreeList relies
// on this to drop one of a duplicate pair.
bool Contains(const KVTRect& outer, const KVTRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Length shared by two intervals, 0 when they are apart or only touch: 0 to 10 and 6 to 20 share
// 4.
int CommonInterval(int a1, int a2, int b1, int b2) {
    if (a2 < b1 || b2 < a1) return 0;
    return std::min(a2, b2) - std::max(a1, b1);
}

// A placed rectangle with a flag for each side that still includes padding, so that exactly what
// was added is taken off again.
struct Storage {
    KVTRect rect;
    bool paddingX = false;
    bool paddingY = false;
};

}  // namespace

// Divides in place and leaves width and height as they are, so a second call would divide again.
// The guard covers the 0 by 0 result of a packing that gave up.
void KVTTexturePackerResults::NormalizePackedRects() {
    if (width <= 0 || height <= 0) return;
    for (KVTRect& r : packedRects) {
        r.x /= static_cast<float>(width);
        r.width /= static_cast<float>(width);
        r.y /= static_cast<float>(height);
        r.height /= static_cast<float>(height);
    }
}

int KVTTexturePacker::MaxTextureSize() {
    return static_cast<int>(Engine::Texture::kMaxDecodedSize);
}

KVTTexturePacker::KVTTexturePacker(int width, int height) {
    Init(width, height);
}

void KVTTexturePacker::Init(int width, int height) {
    binWidth = width;
    binHeight = height;
    usedRectangles.clear();
    freeRectangles.clear();
    freeRectangles.push_back({0, 0, static_cast<float>(width), static_cast<float>(height)});
}

KVTRect KVTTexturePacker::Insert(int width, int height, FreeRectChoiceHeuristic heuristic) {
    const KVTRect placed = FindPosition(width, height, heuristic);
    // FindPosition returns a zero rectangle when nothing fits; leaving here keeps both lists
    // untouched.
    if (placed.height == 0) return placed;
    for (std::size_t i = 0; i < freeRectangles.size();) {
        // Erasing moves the next rectangle into slot i, so i advances only when nothing was
        // removed. The pieces SplitFreeNode appends are reached later in this loop too, but they
        // lie outside the placed area and stay.
        if (SplitFreeNode(freeRectangles[i], placed)) {
            freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    PruneFreeList();
    usedRectangles.push_back(placed);
    return placed;
}

// Scores the size at the origin corner of each free rectangle that can hold it. The lower s1 wins
// and s2 breaks ties; for the contact rule the higher s1 wins and s2 plays no part. On a full tie
// the earlier free rectangle is kept.
KVTRect KVTTexturePacker::FindPosition(int w, int h, FreeRectChoiceHeuristic heuristic) const {
    KVTRect best{};
    long long best1 = LLONG_MAX, best2 = LLONG_MAX;
    const bool contact = heuristic == FreeRectChoiceHeuristic::RectContactPointRule;
    // Below the lowest contact score, so that a place touching nothing (score 0) can still be
    // chosen.
    if (contact) best1 = -1;
    switch (heuristic) {
        case FreeRectChoiceHeuristic::RectBestShortSideFit:
        case FreeRectChoiceHeuristic::RectBestLongSideFit:
        case FreeRectChoiceHeuristic::RectBestAreaFit:
        case FreeRectChoiceHeuristic::RectBottomLeftRule:
        case FreeRectChoiceHeuristic::RectContactPointRule:
            break;
        default:
            return best;
    }
    for (const KVTRect& f : freeRectangles) {
        const int fx = static_cast<int>(f.x), fy = static_cast<int>(f.y);
        const int fw = static_cast<int>(f.width), fh = static_cast<int>(f.height);
        if (w > fw || h > fh) continue;
        const long long leftX = std::abs(fw - w), leftY = std::abs(fh - h);
        const long long shortSide = std::min(leftX, leftY), longSide = std::max(leftX, leftY);
        long long s1 = 0, s2 = 0;
        switch (heuristic) {
            case FreeRectChoiceHeuristic::RectBestShortSideFit:
                s1 = shortSide, s2 = longSide;
                break;
            case FreeRectChoiceHeuristic::RectBestLongSideFit:
                s1 = longSide, s2 = shortSide;
                break;
            case FreeRectChoiceHeuristic::RectBestAreaFit:
                // Leftover area, widened before multiplying so that large sides do not overflow
                // int. A 4 by 6 request in a 10 by 10 space scores 76, with 4 as the tie-breaker.
                s1 = static_cast<long long>(fw) * fh - static_cast<long long>(w) * h;
                s2 = shortSide;
                break;
            case FreeRectChoiceHeuristic::RectBottomLeftRule:
                s1 = fy + h, s2 = fx;
                break;
            case FreeRectChoiceHeuristic::RectContactPointRule:
                s1 = ContactPointScore(fx, fy, w, h);
                break;
        }
        const bool better = contact ? s1 > best1 : (s1 < best1 || (s1 == best1 && s2 < best2));
        if (better) {
            best = {f.x, f.y, static_cast<float>(w), static_cast<float>(h)};
            best1 = s1, best2 = s2;
        }
    }
    return best;
}

// Adds up the edge lengths that would lie against the bin's sides or against placed rectangles. In
// an empty 8 by 8 bin, a 3 by 2 rectangle at 0,0 scores 2 for its left edge plus 3 for its lower
// one.
int KVTTexturePacker::ContactPointScore(int x, int y, int w, int h) const {
    int score = 0;
    if (x == 0 || x + w == binWidth) score += h;
    if (y == 0 || y + h == binHeight) score += w;
    for (const KVTRect& u : usedRectangles) {
        const int ux = static_cast<int>(u.x), uy = static_cast<int>(u.y);
        const int uw = static_cast<int>(u.width), uh = static_cast<int>(u.height);
        if (ux == x + w || ux + uw == x) score += CommonInterval(uy, uy + uh, y, y + h);
        if (uy == y + h || uy + uh == y) score += CommonInterval(ux, ux + uw, x, x + w);
    }
    return score;
}

// Appends what remains of f around u as up to four pieces, each as long as f allows, and returns
// true when the caller must drop f. Pieces may overlap: taking 4 by 3 at the origin out of 10 by
// 10 leaves 10 by 7 at 0,3 and 6 by 10 at 4,0. f is passed by value because push_back may move the
// list it came from.
bool KVTTexturePacker::SplitFreeNode(KVTRect f, const KVTRect& u) {
    if (u.x >= f.x + f.width || u.x + u.width <= f.x || u.y >= f.y + f.height ||
        u.y + u.height <= f.y)
        return false;
    if (u.x < f.x + f.width && u.x + u.width > f.x) {
        if (u.y > f.y && u.y < f.y + f.height)
            freeRectangles.push_back({f.x, f.y, f.width, u.y - f.y});
        if (u.y + u.height < f.y + f.height)
            freeRectangles.push_back(
                {f.x, u.y + u.height, f.width, f.y + f.height - (u.y + u.height)});
    }
    if (u.y < f.y + f.height && u.y + u.height > f.y) {
        if (u.x > f.x && u.x < f.x + f.width)
            freeRectangles.push_back({f.x, f.y, u.x - f.x, f.height});
        if (u.x + u.width < f.x + f.width)
            freeRectangles.push_back(
                {u.x + u.width, f.y, f.x + f.width - (u.x + u.width), f.height});
    }
    return true;
}

void KVTTexturePacker::PruneFreeList() {
    for (std::size_t i = 0; i < freeRectangles.size(); ++i) {
        for (std::size_t j = i + 1; j < freeRectangles.size(); ++j) {
            if (Contains(freeRectangles[j], freeRectangles[i])) {
                freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
                // For i = 0 this wraps around, and the loop's ++i brings it back to 0. The break
                // is needed because the rectangle that j was being compared with is gone.
                --i;
                break;
            }
            if (Contains(freeRectangles[i], freeRectangles[j])) {
                freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(j));
                --j;
            }
        }
    }
}

KVTTexturePackerResults KVTTexturePacker::PackRectangles(std::span<const Engine::Vector2> sizes,
                                                         int width, int height, int padding,
                                                         int maximumSize, bool normalise) {
    // Grows in a loop rather than by recursion: the doubling ends once both
    // sides pass the maximum.
    for (;;) {
        if (width > maximumSize && height > maximumSize) return {};
        if (width > maximumSize || height > maximumSize) std::swap(width, height);
        KVTTexturePacker packer(width, height);
        std::vector<Storage> placed;
        placed.reserve(sizes.size());
        bool fitted = true;
        for (const Engine::Vector2& size : sizes) {
            // Fractions are cut off: a width of 10.7 is packed as 10.
            const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
            // Padding is given up one side at a time when it does not fit. With padding 1, a 256
            // wide rectangle in a 256 wide bin fails at 257 and can still go in through the third
            // try, which pads only the height; t then tells which sides were padded.
            const int tries[4][2] = {
                {w + padding, h + padding}, {w + padding, h}, {w, h + padding}, {w, h}};
            bool done = false;
            for (int t = 0; t < 4 && !done; ++t) {
                const KVTRect r = packer.Insert(tries[t][0], tries[t][1],
                                                FreeRectChoiceHeuristic::RectBestAreaFit);
                if (r.width != 0 && r.height != 0) {
                    placed.push_back({r, t < 2 && padding != 0, (t % 2 == 0) && padding != 0});
                    done = true;
                }
            }
            if (!done) {
                fitted = false;
                break;
            }
        }
        if (!fitted) {
            // Doubles the width of a square bin and otherwise the smaller side, so from 4 by 4 the
            // next bins are 8 by 4, 8 by 8 and 16 by 8.
            if (packer.binHeight >= packer.binWidth)
                width = packer.binWidth * 2, height = packer.binHeight;
            else
                width = packer.binWidth, height = packer.binHeight * 2;
            continue;
        }
        KVTTexturePackerResults results;
        results.width = packer.binWidth;
        results.height = packer.binHeight;
        results.packedRects.reserve(placed.size());
        for (const Storage& s : placed) {
            KVTRect r = s.rect;
            // The origin stays put, so the padding ends up as a gap on the side of larger x, and
            // for the height on the side of larger y.
            if (s.paddingX) r.width -= static_cast<float>(padding);
            if (s.paddingY) r.height -= static_cast<float>(padding);
            results.packedRects.push_back(r);
        }
        if (normalise) results.NormalizePackedRects();
        return results;
    }
}

KVTTexturePackerResults KVTTexturePacker::PackRectangles(std::span<const float> widths,
                                                         std::span<const float> heights) {
    std::vector<Engine::Vector2> sizes;
    // Surplus entries in the longer list are ignored.
    const std::size_t n = std::min(widths.size(), heights.size());
    sizes.reserve(n);
    for (std::size_t i = 0; i < n; ++i) sizes.emplace_back(widths[i], heights[i]);
    return PackRectangles(sizes, DEFAULT_STARTING_SIZE, DEFAULT_STARTING_SIZE, DEFAULT_PADDING,
                          MaxTextureSize(), false);
}

KVTTexturePackerResults KVTTexturePacker::PackTextures(
    Engine::Texture& atlas, std::span<const std::shared_ptr<Engine::Texture>> textures) {
    return PackTextures(atlas, textures, DEFAULT_STARTING_SIZE, DEFAULT_STARTING_SIZE,
                        DEFAULT_PADDING, MaxTextureSize());
}

KVTTexturePackerResults KVTTexturePacker::PackTextures(
    Engine::Texture& atlas, std::span<const std::shared_ptr<Engine::Texture>> textures, int width,
    int height, int padding, int maximumSize) {
    // A texture the device cannot hold would make the bin grow past the
    // maximum and leave a 0 by 0 atlas: it is left out (size 0) instead.
    std::vector<Engine::Vector2> sizes;
    sizes.reserve(textures.size());
    for (const auto& texture : textures) {
        if (!texture) {
            // An empty texture still gets an entry, which keeps sizes, textures and packedRects
            // aligned by index.
            sizes.emplace_back(0.0f, 0.0f);
            continue;
        }
        if (texture->Width() > maximumSize || texture->Height() > maximumSize) {
            KVTLogger::LogErrorFormat(
                "Texture packer: skipped {0} ({1}x{2}), above the maximum {3}", texture->Name(),
                texture->Width(), texture->Height(), maximumSize);
            sizes.emplace_back(0.0f, 0.0f);
            continue;
        }
        sizes.emplace_back(static_cast<float>(texture->Width()),
                           static_cast<float>(texture->Height()));
    }
    KVTTexturePackerResults results =
        PackRectangles(sizes, width, height, padding, maximumSize, false);
    // Packing gave up: the atlas is not resized and packedRects is empty, so the loop below must
    // not index it.
    if (results.width <= 0 || results.height <= 0) return results;
    atlas.Resize(results.width, results.height);
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const auto& texture = textures[i];
        KVTRect& r = results.packedRects[i];
        if (sizes[i].x <= 0 || sizes[i].y <= 0) {
            // Clears the position the packer gave to an entry that has no pixels to draw.
            r = {};
            continue;
        }
        const int x0 = static_cast<int>(r.x);
        // Packed y counts from the bottom, pixel rows from the top. In a 256 high atlas, a
        // rectangle at y 101 with height 100 starts at row 256 - 201 = 55.
        const int top = results.height - static_cast<int>(r.y + r.height);
        const int w = texture->Width(), h = texture->Height();
        auto src = texture->Pixels();
        auto dst = atlas.Pixels();
        for (int row = 0; row < h; ++row) {
            std::copy_n(src.begin() + static_cast<std::ptrdiff_t>(row) * w, w,
                        dst.begin() + static_cast<std::ptrdiff_t>(top + row) * results.width + x0);
        }
    }
    atlas.Apply();
    // Comes last because the copy above needs the rectangles in pixels.
    results.NormalizePackedRects();
    return results;
}

}  // namespace KVT::Common
