#include "meta/photos/KVTImagePickerCrop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Photos {

const KVTImagePickerCropTransformation KVTImagePickerCropTransformation::DEFAULT_TRANSFORMATION{
    {1, 1}, 0, {0, 0}};

namespace {

constexpr float kThumbnailSide = 256;

bool Positive(Engine::Vector2 v) {
    return v.x > 0 && v.y > 0 && std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

KVTImagePickerCropTransformation GetBestFitCropTransformation(Engine::Vector2 sizeToDisplay,
                                                              Engine::Vector2 imageSize) {
    if (!Positive(sizeToDisplay) || !Positive(imageSize)) {
        Common::KVTLogger::LogWarning("Best fit of a custom picture asked for an empty size");
        return KVTImagePickerCropTransformation::DEFAULT_TRANSFORMATION;
    }
    const float rx = imageSize.x / sizeToDisplay.x;
    const float ry = imageSize.y / sizeToDisplay.y;
    if (sizeToDisplay.y > sizeToDisplay.x) return {{rx / ry, 1}, 0, {0, 0}};
    return {{1, ry / rx}, 0, {0, 0}};
}

KVTImagePickerCropTransformation GetThumbnailCropTransformation(Engine::Vector2 imageSize) {
    KVTImagePickerCropTransformation t =
        GetBestFitCropTransformation({kThumbnailSide, kThumbnailSide}, imageSize);
    const float smaller = std::min(t.scale.x, t.scale.y);
    if (smaller > 0) t.scale = {t.scale.x / smaller, t.scale.y / smaller};
    t.rotation = 0;
    t.offset = {0, 0};
    return t;
}

std::unique_ptr<Engine::Texture> CreateCustomImage(const Engine::Texture& source,
                                                   const KVTImagePickerCropTransformation& t,
                                                   int width, int height, bool opaque) {
    const int sw = source.Width(), sh = source.Height();
    if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0 || t.scale.x == 0 || t.scale.y == 0)
        return nullptr;
    auto out = std::make_unique<Engine::Texture>(width, height, "ImagePickerCustomGeneratedImage");
    const double angle = t.rotation * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(angle)), s = static_cast<float>(std::sin(angle));
    const auto src = source.Pixels();
    auto dst = out->Pixels();
    // Per output step the sample point moves by a fixed amount: walk it.
    const float du = 1.0f / (t.scale.x * static_cast<float>(width));
    for (int row = 0; row < height; ++row) {
        const float py = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
        const float y = (py - 0.5f + t.offset.y) / t.scale.y;
        float x = (0.5f / static_cast<float>(width) - 0.5f + t.offset.x) / t.scale.x;
        Engine::Color32* line = dst.data() + static_cast<std::size_t>(row) * width;
        for (int col = 0; col < width; ++col, x += du) {
            const float u = c * x - s * y + 0.5f;
            const float v = s * x + c * y + 0.5f;
            Engine::Color32 colour(0, 0, 0, 0);
            if (u >= 0 && u < 1 && v > 0 && v <= 1) {
                const int sx = std::min(sw - 1, static_cast<int>(u * static_cast<float>(sw)));
                const int sy = std::min(sh - 1, static_cast<int>((1 - v) * static_cast<float>(sh)));
                colour = src[static_cast<std::size_t>(sy) * sw + sx];
            }
            if (opaque) colour.a = 255;
            line[col] = colour;
        }
    }
    out->Apply();
    return out;
}

void UpdateCropperMaterialProperties(Engine::Material& material,
                                     const KVTImagePickerCropTransformation& t) {
    material.SetFloat(CROP_MAT_HORIZONTAL_SCALE_NAME, t.scale.x);
    material.SetFloat(CROP_MAT_VERTICAL_SCALE_NAME, t.scale.y);
    material.SetFloat(CROP_MAT_ROTATION_NAME, t.rotation);
    material.SetFloat(CROP_MAT_HORIZONTAL_OFFSET_NAME, t.offset.x);
    material.SetFloat(CROP_MAT_VERTICAL_OFFSET_NAME, t.offset.y);
}

KVTImagePickerCropTransformation CropTransformationOf(const Engine::Material& material) {
    return {{material.GetFloat(CROP_MAT_HORIZONTAL_SCALE_NAME, 1),
             material.GetFloat(CROP_MAT_VERTICAL_SCALE_NAME, 1)},
            material.GetFloat(CROP_MAT_ROTATION_NAME, 0),
            {material.GetFloat(CROP_MAT_HORIZONTAL_OFFSET_NAME, 0),
             material.GetFloat(CROP_MAT_VERTICAL_OFFSET_NAME, 0)}};
}

std::unique_ptr<Engine::Texture> CreateCustomImage(const Engine::Texture& source,
                                                   const Engine::Material* material, int width,
                                                   int height, bool opaque) {
    return CreateCustomImage(source,
                             material ? CropTransformationOf(*material)
                                      : KVTImagePickerCropTransformation::DEFAULT_TRANSFORMATION,
                             width, height, opaque);
}

}  // namespace KVT::Photos
