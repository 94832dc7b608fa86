/*
 * Recognises a draw that comes again unchanged and answers it with a copy of the earlier result.
 * It takes three equal draws in a row: the first is noted, the second is drawn again and kept by
 * Remember, and the third is copied by Replay. Remember relies on the flag the preceding Replay
 * left, so the two must be called in that order with the same key.
 */
#include "engine/render/RepeatedDraw.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

template <typename T>
bool SameBytes(std::span<const T> a, const std::vector<T>& b) {
    // The empty case skips memcmp, which must not be given null pointers even for zero bytes.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

}  // namespace

bool RepeatedDraw::SameDraw(const Key& key, const Texture& target) const {
    const Texture& t = *key.texture;
    return noted_ && t.Id() == textureId_ && t.Version() == textureVersion_ &&
           static_cast<int>(t.Filter()) == filter_ && key.blend == blend_ && key.wide == wide_ &&
           key.clipX0 == clip_[0] && key.clipY0 == clip_[1] && key.clipX1 == clip_[2] &&
           key.clipY1 == clip_[3] && target.Width() == targetW_ && target.Height() == targetH_ &&
           SameBytes(key.vertices, vertices_) && SameBytes(key.indices, indices_);
}

void RepeatedDraw::Note(const Key& key, const Texture& target) {
    const Texture& t = *key.texture;
    textureId_ = t.Id();
    textureVersion_ = t.Version();
    filter_ = static_cast<int>(t.Filter());
    blend_ = key.blend;
    wide_ = key.wide;
    clip_[0] = key.clipX0;
    clip_[1] = key.clipY0;
    clip_[2] = key.clipX1;
    clip_[3] = key.clipY1;
    targetW_ = target.Width();
    targetH_ = target.Height();
    vertices_.assign(key.vertices.begin(), key.vertices.end());
    indices_.assign(key.indices.begin(), key.indices.end());
    noted_ = true;
    // Pixels kept for the previous draw no longer belong to the noted one.
    kept_ = false;
}

bool RepeatedDraw::Replay(const Key& key, Texture& target) {
    repeated_ = SameDraw(key, target);
    if (!repeated_) {
        Note(key, target);
        return false;
    }
    const auto texels = key.texture->Pixels();
    // Texels changed under an unchanged version end here with repeated_ still true, so Remember
    // replaces the stale copy after the redraw.
    if (!kept_ || !SameBytes(texels, texels_)) return false;
    std::copy(pixels_.begin(), pixels_.end(), target.Pixels().begin());
    return true;
}

void RepeatedDraw::Forget() {
    noted_ = repeated_ = kept_ = false;
    // Swapping with an empty vector releases the storage, which clear() would hold on to.
    std::vector<ScreenVertex>().swap(vertices_);
    std::vector<int>().swap(indices_);
    std::vector<Color32>().swap(texels_);
    std::vector<Color32>().swap(pixels_);
}

void RepeatedDraw::Remember(const Key& key, const Texture& target) {
    const auto texels = key.texture->Pixels();
    if (!repeated_ || texels.size() > kMaxTexels) return;
    texels_.assign(texels.begin(), texels.end());
    pixels_.assign(target.Pixels().begin(), target.Pixels().end());
    kept_ = true;
}

}  // namespace Engine
