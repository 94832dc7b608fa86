#pragma once
// The demo scene's folder: the scene, materials and render-target files from
// the source tree plus textures drawn here in code.
#include <filesystem>

#include "engine/math/Color.h"

namespace Engine::Demo {

// Colours of the generated textures, for pixel checks.
inline constexpr Color32 kCardFace{255, 255, 255};
inline constexpr Color32 kCardBorder{192, 20, 30};
inline constexpr Color32 kFrameBorder{250, 210, 40};
inline constexpr Color32 kFrameFill{40, 70, 200};
inline constexpr Color32 kCheckerA{255, 140, 0};
inline constexpr Color32 kCheckerB{0, 200, 220};

// Copies the folder from the sources to `dir` and writes its textures.
void WriteFolder(const std::filesystem::path& dir);
// A folder of this process's own under the temporary directory, written once.
const std::filesystem::path& PrivateFolder();

}  // namespace Engine::Demo
