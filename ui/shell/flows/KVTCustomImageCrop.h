#pragma once
// The player's photo turned into a card back or a background: where the
// photo sits on the screen (a crop transformation), the best fit that covers
// the screen, and the crop written to the files the custom definitions read.
// A photo that cannot be decoded, a crop that leaves the photo, or a write
// that fails gives false and leaves the earlier files as they were.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"

namespace Engine {
class Texture;
}

namespace KVT::Platform {
class KVTIImagePicker;
}

namespace KVT::UI {

// The photo drawn at `scale` canvas units per pixel, its centre `offset`
// canvas units from the centre of the area (y up).
struct KVTCropTransformation {
    Engine::Vector2 offset;
    float scale = 1.0f;
    bool operator==(const KVTCropTransformation&) const = default;
};

// What the photo picker hands the custom-image flows: the decoded photo and
// its temporary copy, which the flows remove when they close.
struct KVTImagePickerResults {
    std::shared_ptr<Engine::Texture> previewTexture;
    std::filesystem::path previewFile;
};

// The picked copy decoded; on failure the copy is removed and the texture is none.
KVTImagePickerResults LoadImagePickerResults(const std::filesystem::path& previewFile);
// A picture from the picker, decoded; empty (no texture, no copy) when the
// picker refused it or it cannot be decoded.
KVTImagePickerResults PickImage(Platform::KVTIImagePicker& picker, const std::string& name);

// Centred, scaled so the photo covers the whole area.
KVTCropTransformation GetBestFitCropTransformation(Engine::Vector2 imageSize,
                                                   Engine::Vector2 areaSize);

// The photo's pixels the area shows, clipped to the photo; none when the
// area shows none of it or the transformation is degenerate.
struct KVTPixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const KVTPixelRect&) const = default;
};
std::optional<KVTPixelRect> CropRectInImage(const KVTCropTransformation& transformation,
                                            Engine::Vector2 imageSize, Engine::Vector2 areaSize);

// The photo (the texture, or decoded from sourceFile without one) cropped
// and saved as a PNG at destination.
bool CropAndSaveCustomCardBack(const Engine::Texture* texture,
                               const std::filesystem::path& sourceFile,
                               const KVTCropTransformation& transformation,
                               Engine::Vector2 areaSize, const std::filesystem::path& destination);

struct KVTBackgroundCrop {
    KVTCropTransformation transformation;
    Engine::Vector2 areaSize;
    std::filesystem::path destination;
};
// Both orientations as JPEGs; neither file changes unless both crops encode.
bool CropAndSaveCustomBackground(const Engine::Texture* texture,
                                 const std::filesystem::path& sourceFile,
                                 const KVTBackgroundCrop& portrait,
                                 const KVTBackgroundCrop& landscape);

}  // namespace KVT::UI
