#pragma once
// The custom card back and background written into the app's files folder,
// and deleted again when the player's data is deleted. The card back is a
// 102 x 152 PNG; the background is a JPEG for each orientation (long x short
// screen side and short x long) with a 256 x 256 thumbnail each. A save
// counts only when every file was written: the background's files are
// written under work names first and renamed over the final names at the
// end, so a failed save keeps the old background and leaves no work file.
#include <filesystem>
#include <string>

#include "meta/photos/KVTImagePickerRecords.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace KVT::Photos {

class KVTCustomImageFiles {
public:
    static constexpr const char* CUSTOM_CARD_BACK_FILE = "CustomBack.png";
    static constexpr const char* BACKGROUND_FILE_FORMAT = "CustomBackground_{0}.jpg";
    static constexpr const char* TEMP_FILE_FORMAT = "{0}_temp";
    static constexpr const char* LANDSCAPE = "ls";
    static constexpr const char* PORTRAIT = "por";
    static constexpr int CUSTOM_CARD_BACK_WIDTH = 102;
    static constexpr int CUSTOM_CARD_BACK_HEIGHT = 152;
    static constexpr int THUMBNAIL_SIDE = 256;
    static constexpr int JPEG_QUALITY = 100;

    explicit KVTCustomImageFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // "CustomBackground_ls.jpg", "CustomBackground_ls_thumb.jpg" and the
    // portrait pair; with `work` the "_temp" forms.
    std::filesystem::path BackgroundFile(const char* orientation, bool thumbnail,
                                         bool work = false) const;
    std::filesystem::path CardBackFile() const { return folder_ / CUSTOM_CARD_BACK_FILE; }

    // The params' portrait framing at 102 x 152 (RGBA), rendered through
    // the card back's cropping material (the framing is written into it);
    // false when nothing could be rendered or the file was not written.
    bool SaveCustomCardBack(const KVTImagePickerCropParams& params, Engine::Material& cropper,
                            std::string* error) const;
    // Both orientations for a screen of width x height pixels, and their
    // thumbnails, through the background's cropping material.
    bool SaveCustomBackground(const KVTImagePickerCropParams& params, int screenWidth,
                              int screenHeight, Engine::Material& cropper,
                              std::string* error) const;
    // The five files, each tried even when another cannot be deleted.
    void DeleteCustomImages() const;

private:
    bool WriteOrientation(const KVTImagePickerCropParams& params, const char* orientation,
                          const KVTImagePickerCropTransformation& t, int width, int height,
                          Engine::Material& cropper, std::string* error) const;

    std::filesystem::path folder_;
};

}  // namespace KVT::Photos
