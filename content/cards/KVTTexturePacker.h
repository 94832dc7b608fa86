#pragma once
// MaxRects bin packing (Jylanki) over integer sizes without rotation, and the
// drawing of many textures into one atlas at the places it finds. The bin
// starts small and doubles its smaller side until everything fits.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "content/cards/KVTRect.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Texture;
}

namespace KVT::Common {

struct KVTTexturePackerResults {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // One per input in input order; empty when packing gave up.
    std::vector<KVTRect> packedRects;

    KVTRect& operator[](std::size_t i) { return packedRects[i]; }
    const KVTRect& operator[](std::size_t i) const { return packedRects[i]; }
    void NormalizePackedRects();
};

class KVTTexturePacker {
public:
    enum class FreeRectChoiceHeuristic : std::int32_t {
        RectBestShortSideFit = 0,
        RectBestLongSideFit = 1,
        RectBestAreaFit = 2,
        RectBottomLeftRule = 3,
        RectContactPointRule = 4,
    };
    static constexpr int DEFAULT_PADDING = 1;
    static constexpr int DEFAULT_STARTING_SIZE = 4;
    // The largest texture side this device draws; the engine's render-target cap.
    static int MaxTextureSize();

    KVTTexturePacker(int width, int height);
    void Init(int width, int height);
    // A rectangle of height 0 means nothing fitted (nothing changes).
    KVTRect Insert(int width, int height, FreeRectChoiceHeuristic heuristic);

    static KVTTexturePackerResults PackRectangles(std::span<const Engine::Vector2> sizes, int width,
                                                  int height, int padding, int maximumSize,
                                                  bool normalise);
    static KVTTexturePackerResults PackRectangles(std::span<const float> widths,
                                                  std::span<const float> heights);
    // Draws the textures into `atlas` (resized to the bin) at their packed
    // places, rows flipped so that the normalised rectangles, origin at the
    // bottom-left, are texture coordinates. Textures larger than the maximum
    // are left out with a log and get an empty rectangle.
    static KVTTexturePackerResults PackTextures(
        Engine::Texture& atlas, std::span<const std::shared_ptr<Engine::Texture>> textures,
        int width, int height, int padding, int maximumSize);
    static KVTTexturePackerResults PackTextures(
        Engine::Texture& atlas, std::span<const std::shared_ptr<Engine::Texture>> textures);

    std::int32_t binWidth = 0;
    std::int32_t binHeight = 0;
    std::vector<KVTRect> usedRectangles;
    std::vector<KVTRect> freeRectangles;

private:
    KVTRect FindPosition(int width, int height, FreeRectChoiceHeuristic heuristic) const;
    int ContactPointScore(int x, int y, int width, int height) const;
    bool SplitFreeNode(KVTRect freeNode, const KVTRect& used);
    void PruneFreeList();
};

}  // namespace KVT::Common
