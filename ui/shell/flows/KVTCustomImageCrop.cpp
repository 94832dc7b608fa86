/*
 * Turns a picked photo into saved card-back or background images. A photo is decoded, its visible
 * area is converted into a pixel rectangle, those pixels are copied into a new texture, and the
 * encoded bytes are staged in a temporary file before a rename puts them in place. Both save
 * functions share these steps, and the background one stages both orientations before it commits
 * either.
 */
#include "ui/shell/flows/KVTCustomImageCrop.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/imagepicker/KVTIImagePicker.h"

namespace KVT::UI {

namespace fs = std::filesystem;

namespace {

// The given photo, or the file decoded into holder; none when it cannot be read.
const Engine::Texture* Decode(const Engine::Texture* texture, const fs::path& file,
                              std::shared_ptr<Engine::Texture>& holder) {
    // A given texture wins and the file is not read. Otherwise holder owns the decoded image, so
    // the returned raw pointer is valid only while holder lives.
    if (texture) return texture;
    std::string error;
    holder = Engine::Texture::LoadFile(file, &error);
    if (!holder) Common::KVTLogger::LogWarning("Custom image cannot be read: " + error);
    return holder.get();
}

// Reads pixels without a bounds check of its own, so r has to lie inside the image, as the
// clipping in CropRectInImage ensures.
std::shared_ptr<Engine::Texture> Crop(const Engine::Texture& image, const KVTPixelRect& r) {
    auto out = std::make_shared<Engine::Texture>(r.width, r.height);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) out->SetPixel(x, y, image.GetPixel(r.x + x, r.y + y));
    return out;
}

std::shared_ptr<Engine::Texture> CropOf(const Engine::Texture& image,
                                        const KVTCropTransformation& t, Engine::Vector2 area) {
    const auto rect = CropRectInImage(
        t, {static_cast<float>(image.Width()), static_cast<float>(image.Height())}, area);
    return rect ? Crop(image, *rect) : nullptr;
}

bool WriteAll(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // An encoder that returned no bytes counts as a failure here, otherwise an empty file would be
    // staged and then replace the old one.
    if (bytes.empty()) return false;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A directory that could not be created shows up as a failed open; the stream stays in its
    // failed state, so this one test covers open, write and flush.
    return static_cast<bool>(out.flush());
}

// The suffix is appended to the whole name, so back.png becomes back.png.saving. Staying in the
// same directory keeps the later rename within one file system.
fs::path TemporaryBeside(const fs::path& destination) {
    fs::path t = destination;
    t += ".saving";
    return t;
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// Written beside the destination first, so a failed write leaves the old file.
bool Stage(const fs::path& destination, const std::vector<std::uint8_t>& bytes) {
    if (WriteAll(TemporaryBeside(destination), bytes)) return true;
    RemoveQuietly(TemporaryBeside(destination));
    return false;
}

// Needs a successful Stage for the same destination first, since it renames that temporary file
// over the old one.
bool Commit(const fs::path& destination) {
    std::error_code ec;
    fs::rename(TemporaryBeside(destination), destination, ec);
    if (!ec) return true;
    Common::KVTLogger::LogWarning("Custom image not saved: " + ec.message());
    RemoveQuietly(TemporaryBeside(destination));
    return false;
}

}  // namespace

KVTImagePickerResults LoadImagePickerResults(const fs::path& previewFile) {
    KVTImagePickerResults results;
    results.previewFile = previewFile;
    std::string error;
    results.previewTexture = Engine::Texture::LoadFile(previewFile, &error);
    if (!results.previewTexture) {
        Common::KVTLogger::LogWarning("Picked image cannot be read: " + error);
        RemoveQuietly(previewFile);
    }
    return results;
}

KVTImagePickerResults PickImage(Platform::KVTIImagePicker& picker, const std::string& name) {
    const Platform::KVTPickedImage picked = picker.Pick(name);
    if (!picked.ok()) return {};
    KVTImagePickerResults results = LoadImagePickerResults(picked.previewFile);
    // The load has already tried to remove the copy, so its path is cleared to give callers the
    // empty result.
    if (!results.previewTexture) results.previewFile.clear();
    return results;
}

KVTCropTransformation GetBestFitCropTransformation(Engine::Vector2 imageSize,
                                                   Engine::Vector2 areaSize) {
    KVTCropTransformation t;
    if (imageSize.x <= 0.0f || imageSize.y <= 0.0f) return t;
    // The larger ratio covers both sides: a 400 by 300 photo on an 800 by 900 area gives max(2, 3)
    // = 3, drawn at 1200 by 900 with the width overhanging.
    t.scale = std::max(areaSize.x / imageSize.x, areaSize.y / imageSize.y);
    return t;
}

std::optional<KVTPixelRect> CropRectInImage(const KVTCropTransformation& t,
                                            Engine::Vector2 imageSize, Engine::Vector2 areaSize) {
    // Written as a negated comparison so that a NaN scale is rejected too.
    if (!(t.scale > 0.0f) || !std::isfinite(t.scale) || !std::isfinite(t.offset.x) ||
        !std::isfinite(t.offset.y) || areaSize.x <= 0.0f || areaSize.y <= 0.0f)
        return std::nullopt;
    // The area's centre in image pixels (image rows run downwards).
    const double cx = imageSize.x / 2.0 - t.offset.x / t.scale;
    // The offset is y up while rows run down, hence plus here and minus for x. At scale 3, an
    // offset of 300 to the right moves the centre 100 pixels left in the photo.
    const double cy = imageSize.y / 2.0 + t.offset.y / t.scale;
    const double halfW = areaSize.x / t.scale / 2.0, halfH = areaSize.y / t.scale / 2.0;
    // Rounds outwards, then clips to the photo. With the 400 by 300 photo at scale 3, no offset
    // and an 800 by 900 area, x runs from 66.7 to 333.3, giving left 66, width 268 and the full
    // height of 300.
    const double left = std::max(0.0, std::floor(cx - halfW));
    const double top = std::max(0.0, std::floor(cy - halfH));
    const double right = std::min<double>(imageSize.x, std::ceil(cx + halfW));
    const double bottom = std::min<double>(imageSize.y, std::ceil(cy + halfH));
    // Also catches an area wholly beside the photo, where clipping makes the difference negative.
    if (right - left < 1.0 || bottom - top < 1.0) return std::nullopt;
    return KVTPixelRect{static_cast<int>(left), static_cast<int>(top),
                        static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

bool CropAndSaveCustomCardBack(const Engine::Texture* texture, const fs::path& sourceFile,
                               const KVTCropTransformation& transformation,
                               Engine::Vector2 areaSize, const fs::path& destination) {
    std::shared_ptr<Engine::Texture> holder;
    const Engine::Texture* image = Decode(texture, sourceFile, holder);
    if (!image) return false;
    auto crop = CropOf(*image, transformation, areaSize);
    if (!crop || !Stage(destination, crop->EncodePng())) return false;
    return Commit(destination);
}

bool CropAndSaveCustomBackground(const Engine::Texture* texture, const fs::path& sourceFile,
                                 const KVTBackgroundCrop& portrait,
                                 const KVTBackgroundCrop& landscape) {
    std::shared_ptr<Engine::Texture> holder;
    const Engine::Texture* image = Decode(texture, sourceFile, holder);
    if (!image) return false;
    auto p = CropOf(*image, portrait.transformation, portrait.areaSize);
    auto l = CropOf(*image, landscape.transformation, landscape.areaSize);
    if (!p || !l) return false;
    if (!Stage(portrait.destination, p->EncodeJpeg())) return false;
    // The portrait is only staged at this point, so dropping its temporary file leaves both
    // earlier images in place.
    if (!Stage(landscape.destination, l->EncodeJpeg())) {
        RemoveQuietly(TemporaryBeside(portrait.destination));
        return false;
    }
    const bool portraitSaved = Commit(portrait.destination);
    const bool landscapeSaved = Commit(landscape.destination);
    return portraitSaved && landscapeSaved;
}

}  // namespace KVT::UI
