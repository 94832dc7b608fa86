#pragma once
// The image family of KVTUtil: writing textures to image files and taking
// screenshots. Main thread only.
#include <functional>
#include <string>

namespace Engine {
class Camera;
class Texture;
}  // namespace Engine

namespace KVT::Common::KVTUtil {

enum class KVTImageFormats : int { JPG = 0, PNG = 1, EXR = 2 };

// Writes the texture to argImagePath with the format's extension (".png",
// ".exr", else ".jpg" at quality 100), replacing the file, then calls the
// callback (when given) with whether it worked. Failures are logged. EXR is
// written as half-float RGBA.
void SaveOutImage(const std::string& argImagePath, KVTImageFormats argFormat,
                  const Engine::Texture* argImageToSave,
                  const std::function<void(bool)>& argOnSaveCB);
// The engine keeps every texture readable in memory: nothing to do.
inline void MakeReadonly(Engine::Texture* /*argTexture*/) {}
// The engine's capture of the whole screen into the file at the size
// multiplier (through the host's screen capture); failures are logged.
void TakeScreenshot(const std::string& argFileName, int argSuperSize);
// What the camera sees, at its pixel size, written as PNG; failures are logged.
void TakeScreenshot(Engine::Camera& argScreenshotCamera, const std::string& argFileName);

}  // namespace KVT::Common::KVTUtil
