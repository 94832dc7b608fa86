/*
 * Turns textures and camera views into image files. SaveOutImage fixes the extension, then
 * WriteImage encodes PNG or JPEG bytes for an atomic write or hands EXR to WriteExr, which does
 * its own write and rename. Failures of these writers travel back as text, empty meaning success,
 * so that SaveOutImage alone logs them and reports to the callback. The camera screenshot draws
 * off screen by lending the camera a temporary target of the camera's pixel size.
 */
#include "foundations/engine_bound/KVTUtilImages.h"

#include <ImfRgbaFile.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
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

// The texture as a half-float RGBA EXR, its 8-bit channel values scaled to
// 0..1 as they are (no colour-space change), written beside the path and
// then moved over it, so that a failed write leaves no partial file.
std::string WriteExr(const std::string& path, const Engine::Texture& texture) {
    const int width = texture.Width();
    const int height = texture.Height();
    if (width <= 0 || height <= 0) return "the texture is empty";
    // Widening both factors before multiplying keeps a large texture's pixel count from
    // overflowing int.
    std::vector<Imf::Rgba> pixels(static_cast<std::size_t>(width) *
                                  static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Engine::Color32 c = texture.GetPixel(x, y);
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] =
                Imf::Rgba(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
        }
    }
    const std::string partial = path + ".partial";
    try {
        Imf::RgbaOutputFile file(partial.c_str(), width, height, Imf::WRITE_RGBA);
        // The strides are counted in pixels, 1 across and width down, which matches the y * width
        // + x layout filled above.
        file.setFrameBuffer(pixels.data(), 1, static_cast<std::size_t>(width));
        file.writePixels(height);
    } catch (const std::exception& e) {
        // Unwinding has already destroyed the output file here, so the partial can be removed; a
        // failure to remove it is ignored and the write error is the one reported.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return std::string("the EXR file could not be written: ") + e.what();
    }
    std::error_code moved;
    // The try block has ended the output file's lifetime, so the file is closed before the rename.
    // The partial name lies in the same directory as the final one, so the rename need not cross
    // file systems.
    std::filesystem::rename(partial, path, moved);
    if (moved) {
        std::filesystem::remove(partial, moved);
        return "the EXR file could not be put in place: " + path;
    }
    return {};
}

// Encodes and writes; the failure's description, or empty on success.
std::string WriteImage(const std::string& path, KVTImageFormats format,
                       const Engine::Texture& texture) {
    std::vector<std::uint8_t> bytes;
    if (format == KVTImageFormats::EXR) return WriteExr(path, texture);
    bytes = format == KVTImageFormats::PNG ? texture.EncodePng() : texture.EncodeJpeg(100);
    // An empty buffer is taken as an encoding failure, so an existing image is not replaced by an
    // empty file.
    if (bytes.empty()) return "the texture could not be encoded";
    const Platform::KVTFileResult written = Platform::WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return written.ok() ? std::string() : written.Describe() + ": " + path;
}

}  // namespace

void SaveOutImage(const std::string& argImagePath, KVTImageFormats argFormat,
                  const Engine::Texture* argImageToSave,
                  const std::function<void(bool)>& argOnSaveCB) {
    // The last extension is replaced, not appended to: "shot.v2" saved as PNG becomes "shot.png".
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
    // A null texture becomes an ordinary failure, so a given callback still runs, with false.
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
    // The list is submitted and the drawing finished before SavePng reads the target further down.
    list.Submit(target->Device());
    target->FinishDrawing();
    // The earlier target is put back before saving, so a failed write does not leave the camera on
    // the temporary one.
    argScreenshotCamera.SetTargetTexture(previous);

    std::string error;
    if (!target->SavePng(argFileName, &error)) {
        KVTLogger::LogError("The screenshot could not be written to " + argFileName + ": " + error);
    }
}

}  // namespace KVT::Common::KVTUtil
