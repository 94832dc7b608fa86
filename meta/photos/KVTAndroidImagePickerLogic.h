#pragma once
// The picker logic over the app's picture-picker plug-in: `Show` keeps the
// callbacks and asks the plug-in's picker to show; its answers (from any
// thread) run the kept callbacks on the main thread. The crops render the
// framed picture into the files folder (KVTCustomImageFiles).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "meta/photos/KVTCustomImageFiles.h"
#include "meta/photos/KVTIImagePickerLogic.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace KVT::Photos {

// The plug-in's picker class: shows the picker for one picture no larger
// than `maxSize` on a side. It answers every Show with exactly one success
// (source and preview path) or failure, through the game manager.
class KVTIImagePickerPlugin {
public:
    virtual ~KVTIImagePickerPlugin() = default;
    virtual void Show(const std::string& title, std::int32_t maxSize,
                      const std::string& outputName) = 0;
};

// Where the crops find their cropping materials: `load` by resource name
// (none when it is missing), `isTablet` for the card back's. Without `load`
// every crop renders through a plain material (the framing only).
// `releaseUnusedAssets` is the memory clean-up after every crop: it lets go
// of every asset nothing holds and calls `done` once that has finished; the
// crop's result is reported from there (at once without it).
struct KVTCropperMaterials {
    std::function<std::shared_ptr<Engine::Material>(const std::string& name)> load;
    std::function<bool()> isTablet;
    std::function<void(std::function<void()> done)> releaseUnusedAssets;
};

class KVTAndroidImagePickerLogic : public KVTIImagePickerLogic {
public:
    static constexpr const char* ANDROID_PICKER_CLASS_NAME =
        "com.kvt.nativeutilities.KVTImagePicker";

    // `screenSize` gives the screen's pixel size at the moment of a save.
    KVTAndroidImagePickerLogic(KVTIImagePickerPlugin& plugin, std::filesystem::path filesFolder,
                               std::function<std::pair<int, int>()> screenSize,
                               KVTCropperMaterials materials = {});

    bool HasPermissions() const override { return true; }
    bool CanAskForPermissions() const override { return false; }
    void Show(const std::string& title, std::int32_t maxSize, const std::string& outputPath,
              OnImagePickedCB onSuccess, OnImagePickFailedCB onFailure) override;
    void OnImagePicked(const std::string& sourcePath, const std::string& previewPath) override;
    void OnImagePickerFailed(const std::string& message) override;
    void CreateCustomCardBack(const KVTImagePickerCropParams& params,
                              OnCustomImageCreated onCreated) override;
    void CreateCustomBackground(const KVTImagePickerCropParams& params,
                                OnCustomImageCreated onCreated) override;

private:
    // A fresh copy of the named material, so a crop's framing stays its own;
    // none (with the error) when the resources lack it.
    std::unique_ptr<Engine::Material> LoadCropper(const char* name, std::string* error) const;
    // The memory clean-up, then the result.
    void CleanUpThenReport(bool ok, OnCustomImageCreated onCreated);

    KVTIImagePickerPlugin& plugin_;
    KVTCropperMaterials materials_;
    KVTCustomImageFiles files_;
    std::function<std::pair<int, int>()> screenSize_;
    OnImagePickedCB onImagePickedCB;
    OnImagePickFailedCB onImageLoadFailedCB;
};

}  // namespace KVT::Photos
