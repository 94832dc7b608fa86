#pragma once
// The pictures of the authored puzzles: landscapes drawn from a palette each
// (sky, sun, three ranges of hills and a lake), large enough to stand as
// table backgrounds once a puzzle is completed.
#include <memory>

namespace Engine {
class Texture;
}

namespace PuzzlesArt {

inline constexpr int kPictureCount = 3;
inline constexpr int kPictureWidth = 1024;
inline constexpr int kPictureHeight = 768;

std::shared_ptr<Engine::Texture> DrawPicture(int index);

}  // namespace PuzzlesArt
