/*
 * Works out framings (scale, rotation in degrees, offset) and renders a source texture through one
 * into a new texture. A framing travels either as a plain value or inside a material's properties;
 * the material overload of CreateCustomImage reads it back, calls the plain overload and then
 * rounds the corners. Both the on-screen preview and the thumbnail go through that overload, so a
 * change to the sampling shows in both. Textures returned here belong to the caller, and null
 * means nothing could be rendered.
 */
#include "meta/photos/KVTImagePickerCrop.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Photos {

// Scale 1 with no turn or shift stretches the whole picture over the output, whatever the two
// shapes are.
const KVTImagePickerCropTransformation KVTImagePickerCropTransformation::DEFAULT_TRANSFORMATION{
    {1, 1}, 0, {0, 0}};

namespace {

constexpr float kThumbnailSide = 256;

// NaN fails the comparisons and infinity fails isfinite, so the ratios built from accepted sizes
// do not divide by zero.
bool Positive(Engine::Vector2 v) {
    return v.x > 0 && v.y > 0 && std::isfinite(v.x) && std::isfinite(v.y);
}

// Clears the pixels outside corners rounded by `share` of the shorter side;
// only the four corner squares are visited.
void RoundCorners(Engine::Texture& texture, float share) {
    const int w = texture.Width(), h = texture.Height();
    // The share is capped at half the shorter side, so the corner squares stay inside the texture.
    // For 100 x 60 and a share of 0.1, r is 6: pixel (1, 1) has dx = dy = 4.5 and 40.5 > 36, so it
    // is cleared, while (2, 2) gives 24.5 and stays. One test serves all four corners by mirroring
    // x and y.
    const float r = std::min(0.5f, share) * static_cast<float>(std::min(w, h));
    const int n = static_cast<int>(std::ceil(r));
    auto pixels = texture.Pixels();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The pixel's centre against the corner circle's centre.
            const float dx = r - (static_cast<float>(x) + 0.5f);
            const float dy = r - (static_cast<float>(y) + 0.5f);
            if (dx * dx + dy * dy <= r * r) continue;
            for (const auto& [cx, cy] : {std::pair{x, y}, std::pair{w - 1 - x, y},
                                         std::pair{x, h - 1 - y}, std::pair{w - 1 - x, h - 1 - y}})
                pixels[static_cast<std::size_t>(cy) * static_cast<std::size_t>(w) +
                       static_cast<std::size_t>(cx)] = Engine::Color32(0, 0, 0, 0);
        }
    texture.Apply();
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
    // One axis is pinned to 1 and the other takes the ratio that keeps the picture's proportions.
    // A 400 x 400 picture on a 100 x 200 display has rx 4 and ry 2, so the scale is {2, 1}: full
    // height, and twice the display's width, with the sides cut off.
    if (sizeToDisplay.y > sizeToDisplay.x) return {{rx / ry, 1}, 0, {0, 0}};
    return {{1, ry / rx}, 0, {0, 0}};
}

KVTImagePickerCropTransformation GetThumbnailCropTransformation(Engine::Vector2 imageSize) {
    KVTImagePickerCropTransformation t =
        GetBestFitCropTransformation({kThumbnailSide, kThumbnailSide}, imageSize);
    const float smaller = std::min(t.scale.x, t.scale.y);
    // Dividing by the smaller scale brings it to 1 and leaves the other at 1 or more. A 512 x 256
    // picture goes from {1, 0.5} to {2, 1}: no empty bands, and only its middle half shows across
    // the width.
    if (smaller > 0) t.scale = {t.scale.x / smaller, t.scale.y / smaller};
    t.rotation = 0;
    t.offset = {0, 0};
    return t;
}

std::unique_ptr<Engine::Texture> CreateCustomImage(const Engine::Texture& source,
                                                   const KVTImagePickerCropTransformation& t,
                                                   int width, int height, bool opaque) {
    // The sampling rule divides by the scale, so a zero scale has no picture to show.
    if (width <= 0 || height <= 0 || source.Width() <= 0 || source.Height() <= 0 ||
        t.scale.x == 0 || t.scale.y == 0)
        return nullptr;
    // A render target cleared to transparent black, the source drawn into it
    // as one quad: each corner of the source stands where the framing rule
    // samples it (the rule inverted), so every output point between shows
    // the source point the rule names and the rest stays transparent.
    Engine::RenderTarget target(width, height);
    Engine::RenderDevice& device = target.Device();
    device.Clear(Engine::Color32(0, 0, 0, 0));
    const double angle = t.rotation * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(angle)), s = static_cast<float>(std::sin(angle));
    const Engine::Color32 white(255, 255, 255, 255);
    // (u, v): a source corner, v up; the target's pixels run from the top.
    auto corner = [&](float u, float v) {
        const float rx = u - 0.5f, ry = v - 0.5f;
        const float qx = c * rx + s * ry, qy = -s * rx + c * ry;
        // The rule's steps undone in reverse order: turn back, multiply by the scale, then take
        // the offset away. With scale 2 and no turn or offset, the source's left edge lands at
        // -0.5 and its right edge at 1.5, so the output shows the middle half. A positive x offset
        // moves the picture left.
        const float px = qx * t.scale.x + 0.5f - t.offset.x;
        const float py = qy * t.scale.y + 0.5f - t.offset.y;
        return Engine::ScreenVertex{px * static_cast<float>(width),
                                    (1 - py) * static_cast<float>(height), white, u, 1 - v};
    };
    const Engine::ScreenVertex quad[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    const int triangles[] = {0, 1, 2, 0, 2, 3};
    device.Draw(&source, Engine::BlendMode::Opaque, quad, triangles);
    // The drawing has to be finished before the target's pixels are read back below.
    device.Flush();
    target.FinishDrawing();
    // Read back into a picture of its own; the render target goes at once.
    auto out = std::make_unique<Engine::Texture>(width, height, "ImagePickerCustomGeneratedImage");
    const auto rendered = target.Pixels();
    auto pixels = out->Pixels();
    std::copy(rendered.begin(), rendered.end(), pixels.begin());
    // Only the alpha changes, so what the source left uncovered turns from transparent to solid
    // black.
    if (opaque)
        for (Engine::Color32& p : pixels) p.a = 255;
    out->Apply();
    return out;
}

// Writes the framing alone; a corner radius already in the material stays and still shapes later
// renders.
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
    auto out =
        CreateCustomImage(source,
                          material ? CropTransformationOf(*material)
                                   : KVTImagePickerCropTransformation::DEFAULT_TRANSFORMATION,
                          width, height, opaque);
    // Rounding works on finished pixels, so it comes after the render. A missing, negative, NaN or
    // infinite radius leaves the corners square.
    const float share = material ? material->GetFloat(CROP_MAT_CORNER_RADIUS_NAME, 0) : 0;
    if (out && share > 0 && std::isfinite(share)) RoundCorners(*out, share);
    return out;
}

std::unique_ptr<Engine::Texture> CreatePreviewThumbnail(const Engine::Texture& image,
                                                        Engine::Material& material) {
    // The caller's material keeps the thumbnail framing afterwards; one that also holds a framing
    // in use must have it written again.
    UpdateCropperMaterialProperties(
        material, GetThumbnailCropTransformation(
                      {static_cast<float>(image.Width()), static_cast<float>(image.Height())}));
    const int side = static_cast<int>(kThumbnailSide);
    return CreateCustomImage(image, &material, side, side, true);
}

}  // namespace KVT::Photos
