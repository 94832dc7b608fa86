#include "foundations/engine_bound/KVTUtilImages.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/extensions/DelegateExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Common::KVTUtil {
namespace {

// Encodes and writes; the failure's description, or empty on success.
std::string WriteImage(const std::string& path, KVTImageFormats format,
                       const Engine::Texture& texture) {
    std::vector<std::uint8_t> bytes;
    if (format == KVTImageFormats::EXR) return "EXR encoding is not supported by the engine";
    bytes = format == KVTImageFormats::PNG ? texture.EncodePng() : texture.EncodeJpeg(100);
    if (bytes.empty()) return "the texture could not be encoded";
    const Platform::KVTFileResult written = Platform::WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return written.ok() ? std::string() : written.Describe() + ": " + path;
}

}  // namespace

void SaveOutImage(const std::string& argImagePath, KVTImageFormats argFormat,
                  const Engine::Texture* argImageToSave,
                  const std::function<void(bool)>& argOnSaveCB) {
    std::filesystem::path path(argImagePath);
    switch (argFormat) {
        case KVTImageFormats::EXR:
            path.replace_extension(".exr");
            break;
        case KVTImageFormats::PNG:
            path.replace_extension(".png");
            break;
        default:
            path.replace_extension(".jpg");
            break;
    }
    std::string failure = argImageToSave == nullptr
                              ? std::string("there is no texture to save")
                              : WriteImage(path.string(), argFormat, *argImageToSave);
    if (!failure.empty()) KVTLogger::LogError(failure);
    Extensions::InvokeNullCheck(argOnSaveCB, failure.empty());
}

void TakeScreenshot(const std::string& argFileName, int argSuperSize) {
    if (!KVTEngineContext::CaptureScreen(argFileName, argSuperSize)) {
        KVTLogger::LogError("The screen could not be captured into " + argFileName);
    }
}

void TakeScreenshot(Engine::Camera& argScreenshotCamera, const std::string& argFileName) {
    const int width = argScreenshotCamera.PixelWidth();
    const int height = argScreenshotCamera.PixelHeight();
    auto target = std::make_shared<Engine::RenderTarget>(width, height, "Screenshot");
    const std::shared_ptr<Engine::RenderTarget> previous = argScreenshotCamera.TargetTexture();
    argScreenshotCamera.SetTargetTexture(target);
    // Only this camera draws, into the target, the way the frame would draw it.
    if (argScreenshotCamera.ClearMode() == Engine::CameraClear::SolidColor) {
        target->Fill(Engine::Color32(argScreenshotCamera.BackgroundColor()));
    }
    Engine::SceneRenderer renderer;
    Engine::DrawList list =
        renderer.BuildList(argScreenshotCamera.GetObject().GetWorld(), argScreenshotCamera);
    list.Submit(target->Device());
    target->FinishDrawing();
    argScreenshotCamera.SetTargetTexture(previous);

    std::string error;
    if (!target->SavePng(argFileName, &error)) {
        KVTLogger::LogError("The screenshot could not be written to " + argFileName + ": " + error);
    }
}

}  // namespace KVT::Common::KVTUtil
