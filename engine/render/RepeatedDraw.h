#pragma once
// The target's pixels after a draw that replaced every one of them from a
// small texture, kept so that the same draw again (the same texels, corners,
// indices, clip, blend and target size) is a copy instead of a raster: a
// full-screen background scaled up from a small tile costs one copy a frame.
// The pixels come out exactly as drawing them gives, since such a draw reads
// nothing of the target. The texels are compared whole, so a texture written
// without a new version is never shown stale.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/ScreenVertex.h"

namespace Engine {

class Texture;

class RepeatedDraw {
public:
    // Textures up to this many texels are remembered (their texels are kept
    // and compared on every repeat).
    static constexpr std::size_t kMaxTexels = 512 * 512;

    struct Key {
        const Texture* texture;
        BlendMode blend;
        bool wide;  // which loops drew it (they agree; kept apart all the same)
        int clipX0, clipY0, clipX1, clipY1;
        std::span<const ScreenVertex> vertices;
        std::span<const int> indices;
    };

    // Copies the remembered pixels into the target when the draw is the one
    // remembered; otherwise notes the draw and answers false.
    bool Replay(const Key& key, Texture& target);

    // After the draw Replay refused replaced every pixel of the target: keeps
    // the target's pixels when the same draw came just before too (a draw that
    // changes every time costs no copies).
    void Remember(const Key& key, const Texture& target);

    // Drops what is noted and kept, and the memory that held it.
    void Forget();

private:
    bool SameDraw(const Key& key, const Texture& target) const;
    void Note(const Key& key, const Texture& target);

    std::uint64_t textureId_ = 0, textureVersion_ = 0;
    int filter_ = -1;
    BlendMode blend_ = BlendMode::Alpha;
    bool wide_ = false;
    int clip_[4] = {0, 0, 0, 0};
    int targetW_ = 0, targetH_ = 0;
    std::vector<ScreenVertex> vertices_;
    std::vector<int> indices_;
    bool noted_ = false;     // a draw has been noted
    bool repeated_ = false;  // the draw Replay last refused was the one noted
    bool kept_ = false;      // texels_ and pixels_ hold the noted draw's
    std::vector<Color32> texels_, pixels_;
};

}  // namespace Engine
