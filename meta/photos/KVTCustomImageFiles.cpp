/*
 * Renders framed pictures through a cropping material and puts them on disk in two stages. Each
 * save writes work files in the destination folder and starts renaming only once its writes have
 * succeeded: one PNG for the card back, four JPEGs for the background. WriteOrientation produces
 * the picture and thumbnail of one orientation, while SaveCustomBackground calls it twice and owns
 * the renames and the removal of work files. BackgroundFile builds the background names for
 * writing, renaming and deleting, so these steps agree on them.
 */
#include "meta/photos/KVTCustomImageFiles.h"

#include <algorithm>
#include <system_error>

#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/photos/KVTImagePickerCrop.h"
#include "platform/imagepicker/KVTPictureFile.h"

namespace KVT::Photos {

namespace {

using Common::KVTLogger;

// Drives the rename and clean-up loops; an orientation written by SaveCustomBackground but absent
// here would stay under its work name.
constexpr const char* kOrientations[] = {KVTCustomImageFiles::LANDSCAPE,
                                         KVTCustomImageFiles::PORTRAIT};

// The text is logged even when the caller passes no error string, and logged first because the
// move below empties it.
void SetError(std::string* error, std::string text) {
    KVTLogger::LogError(text);
    if (error) *error = std::move(text);
}

// Written through libjpeg-turbo at the background's quality.
bool SaveJpeg(const Engine::Texture& texture, const std::filesystem::path& path,
              std::string* error) {
    Platform::KVTPicture picture{texture.Width(), texture.Height(), {}};
    const auto pixels = texture.Pixels();
    // Four bytes per pixel are reserved up front, so the inserts do not reallocate: a 256 x 256
    // thumbnail takes 262,144 bytes.
    picture.rgba.reserve(pixels.size() * 4);
    for (const Engine::Color32& c : pixels)
        picture.rgba.insert(picture.rgba.end(), {c.r, c.g, c.b, c.a});
    return Platform::WriteJpegFile(picture, path, KVTCustomImageFiles::JPEG_QUALITY, error);
}

}  // namespace

std::filesystem::path KVTCustomImageFiles::BackgroundFile(const char* orientation, bool thumbnail,
                                                          bool work) const {
    // The suffix order is part of the name: landscape with both flags goes from "ls" to "ls_temp"
    // to "ls_temp_thumb", giving "CustomBackground_ls_temp_thumb.jpg".
    std::string word = orientation;
    if (work) word += "_temp";
    if (thumbnail) word += "_thumb";
    return folder_ / ("CustomBackground_" + word + ".jpg");
}

bool KVTCustomImageFiles::SaveCustomCardBack(const KVTImagePickerCropParams& params,
                                             Engine::Material& cropper, std::string* error) const {
    if (!params.previewImage) {
        SetError(error, "Custom card back: no picture to crop");
        return false;
    }
    // The framing has to be in the material before the render below uses it. The card back takes
    // the portrait framing whatever the screen's shape.
    UpdateCropperMaterialProperties(cropper, params.portraitTransformation);
    auto image = CreateCustomImage(*params.previewImage, &cropper, CUSTOM_CARD_BACK_WIDTH,
                                   CUSTOM_CARD_BACK_HEIGHT, false);
    if (!image) {
        SetError(error, "Custom card back: the picture could not be rendered");
        return false;
    }
    // The writer's answer is the save's: a file not written is a failure.
    const std::filesystem::path work = folder_ / "CustomBack_temp.png";
    std::string why;
    if (!image->SavePng(work, &why)) {
        // A failed write may leave part of a file, so it is removed. The separate error code keeps
        // this removal from throwing or hiding the reason in why.
        std::error_code ignored;
        std::filesystem::remove(work, ignored);
        SetError(error, "Custom card back not written: " + why);
        return false;
    }
    std::error_code ec;
    // The finished PNG takes the final name in one step within the same folder, so until then the
    // previous card back stays in place.
    std::filesystem::rename(work, CardBackFile(), ec);
    if (ec) {
        std::filesystem::remove(work, ec);
        SetError(error, "Custom card back not written: " + ec.message());
        return false;
    }
    return true;
}

// Relies on the caller having checked previewImage, which is dereferenced here without a test. It
// writes only work files and leaves them behind on failure, because SaveCustomBackground removes
// them.
bool KVTCustomImageFiles::WriteOrientation(const KVTImagePickerCropParams& params,
                                           const char* orientation,
                                           const KVTImagePickerCropTransformation& t, int width,
                                           int height, Engine::Material& cropper,
                                           std::string* error) const {
    // Both orientations share one cropper, so the framing is set anew on each call; otherwise
    // portrait would be rendered with the landscape framing.
    UpdateCropperMaterialProperties(cropper, t);
    auto image = CreateCustomImage(*params.previewImage, &cropper, width, height, true);
    if (!image) {
        SetError(error, "Custom background: the picture could not be rendered");
        return false;
    }
    // The thumbnail is made from the cropped background: its middle square.
    auto thumbnail = CreatePreviewThumbnail(*image, cropper);
    std::string why;
    if (!thumbnail || !SaveJpeg(*image, BackgroundFile(orientation, false, true), &why) ||
        !SaveJpeg(*thumbnail, BackgroundFile(orientation, true, true), &why)) {
        SetError(error, "Custom background not written: " + why);
        return false;
    }
    return true;
}

bool KVTCustomImageFiles::SaveCustomBackground(const KVTImagePickerCropParams& params,
                                               int screenWidth, int screenHeight,
                                               Engine::Material& cropper,
                                               std::string* error) const {
    if (!params.previewImage || screenWidth <= 0 || screenHeight <= 0) {
        SetError(error, "Custom background: no picture or no screen size");
        return false;
    }
    // Sorting the sides makes the result independent of how the device is held: 1080 x 2400 and
    // 2400 x 1080 both give a 2400 x 1080 landscape picture and a 1080 x 2400 portrait one.
    const int longSide = std::max(screenWidth, screenHeight);
    const int shortSide = std::min(screenWidth, screenHeight);
    // A landscape failure skips portrait, and ok is true only when all four work files have been
    // written, so no final file is touched before that.
    bool ok = WriteOrientation(params, LANDSCAPE, params.landscapeTransformation, longSide,
                               shortSide, cropper, error) &&
              WriteOrientation(params, PORTRAIT, params.portraitTransformation, shortSide, longSide,
                               cropper, error);
    std::error_code ec;
    if (ok) {
        // Each work file replaces its final file in one rename.
        for (const char* o : kOrientations)
            for (bool thumbnail : {false, true}) {
                std::filesystem::rename(BackgroundFile(o, thumbnail, true),
                                        BackgroundFile(o, thumbnail), ec);
                // The next rename overwrites ec, so the failure is remembered in ok, and only the
                // first reason is reported.
                if (ec && ok) {
                    ok = false;
                    SetError(error, "Custom background not replaced: " + ec.message());
                }
            }
    }
    // Runs after success and failure alike. Files already renamed or not yet written are simply
    // absent, which remove does not treat as an error, and ok stays as it was.
    for (const char* o : kOrientations)
        for (bool thumbnail : {false, true})
            std::filesystem::remove(BackgroundFile(o, thumbnail, true), ec);
    return ok;
}

void KVTCustomImageFiles::DeleteCustomImages() const {
    const std::filesystem::path files[] = {
        BackgroundFile(LANDSCAPE, false), BackgroundFile(LANDSCAPE, true),
        BackgroundFile(PORTRAIT, false), BackgroundFile(PORTRAIT, true), CardBackFile()};
    for (const auto& file : files) {
        // A fresh code for each file keeps one failure from being logged again for the next.
        std::error_code ec;
        // A picture that was never made is skipped silently. If the existence check itself fails,
        // it returns false with ec set, so nothing is removed and the failure is still logged
        // below.
        if (std::filesystem::exists(file, ec)) std::filesystem::remove(file, ec);
        if (ec)
            KVTLogger::LogException("CustomImageDelete", "a custom picture was not deleted",
                                    ec.message());
    }
}

}  // namespace KVT::Photos
