#pragma once
// The custom picture's framing and its render into an output picture. The
// crop samples the source at ((p - 0.5 + offset) / scale), turned by the
// rotation about the centre, + 0.5 for an output point p in [0, 1] on each
// axis (y up); what falls outside the source is transparent black. The
// picture is drawn into a render target through that rule and read back,
// and the framing screens show renders of the same rule, so what a framing
// screen shows is what is saved.
#include <memory>

#include "engine/math/Vector2.h"
#include "meta/photos/KVTImagePickerRecords.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace KVT::Photos {

// The undistorted starting framing: the picture's full height meets the
// display's when the display is taller than wide, its full width otherwise.
// A zero or negative size on either side gives the default framing (logged).
KVTImagePickerCropTransformation GetBestFitCropTransformation(Engine::Vector2 sizeToDisplay,
                                                              Engine::Vector2 imageSize);
// The framing of a square thumbnail: the best fit for 256 x 256 with both
// scales divided by the smaller, so the picture fills the square.
KVTImagePickerCropTransformation GetThumbnailCropTransformation(Engine::Vector2 imageSize);

// The source rendered through the framing at width x height; with `opaque`
// the alpha is dropped (an RGB picture). None for an empty source or size.
std::unique_ptr<Engine::Texture> CreateCustomImage(const Engine::Texture& source,
                                                   const KVTImagePickerCropTransformation& t,
                                                   int width, int height, bool opaque);

// The cropping material's five properties: the framing written into them,
// and read back (the default framing where a property is missing).
constexpr const char* CROP_MAT_HORIZONTAL_SCALE_NAME = "_MainTexHorizontalScale";
constexpr const char* CROP_MAT_VERTICAL_SCALE_NAME = "_MainTexVerticalScale";
constexpr const char* CROP_MAT_ROTATION_NAME = "_MainTexRotation";
constexpr const char* CROP_MAT_HORIZONTAL_OFFSET_NAME = "_MainTexHorizontalOffset";
constexpr const char* CROP_MAT_VERTICAL_OFFSET_NAME = "_MainTexVerticalOffset";
void UpdateCropperMaterialProperties(Engine::Material& material,
                                     const KVTImagePickerCropTransformation& t);
KVTImagePickerCropTransformation CropTransformationOf(const Engine::Material& material);
// The source rendered through the material's framing (the default
// framing without a material) and shaped by it: a material's
// CROP_MAT_CORNER_RADIUS_NAME (a share of the output's shorter side, 0 when
// missing) rounds the output's corners, transparent outside them, so the
// phone's and the tablet's card back can take the card shape of each.
constexpr const char* CROP_MAT_CORNER_RADIUS_NAME = "_CornerRadius";
std::unique_ptr<Engine::Texture> CreateCustomImage(const Engine::Texture& source,
                                                   const Engine::Material* material, int width,
                                                   int height, bool opaque);
// A 256 x 256 RGB thumbnail of the image: the thumbnail framing
// (GetThumbnailCropTransformation) written into the material, then rendered.
std::unique_ptr<Engine::Texture> CreatePreviewThumbnail(const Engine::Texture& image,
                                                        Engine::Material& material);

}  // namespace KVT::Photos
