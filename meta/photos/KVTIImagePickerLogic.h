#pragma once
// The platform side of the custom-image pick: shows the device's picture
// picker and crops the framed picture into the custom card back or
// background. The picker's answers may arrive on any thread; the logic runs
// the kept callbacks on the main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "meta/photos/KVTImagePickerRecords.h"

namespace KVT::Photos {

using OnImagePickedCB =
    std::function<void(const std::string& sourcePath, const std::string& previewPath)>;
using OnImagePickFailedCB = std::function<void(const std::string& message)>;
using OnImageLoadedCB = std::function<void(const KVTImagePickerResults& results)>;
using OnPermissionFailedCB = std::function<void()>;
using OnCustomImageCreated = std::function<void(bool createdSuccessfully)>;

class KVTIImagePickerLogic {
public:
    virtual ~KVTIImagePickerLogic() = default;
    virtual bool HasPermissions() const = 0;
    virtual bool CanAskForPermissions() const = 0;
    virtual void Show(const std::string& title, std::int32_t maxSize, const std::string& outputPath,
                      OnImagePickedCB onSuccess, OnImagePickFailedCB onFailure) = 0;
    virtual void OnImagePicked(const std::string& sourcePath, const std::string& previewPath) = 0;
    virtual void OnImagePickerFailed(const std::string& message) = 0;
    virtual void CreateCustomCardBack(const KVTImagePickerCropParams& params,
                                      OnCustomImageCreated onCreated) = 0;
    virtual void CreateCustomBackground(const KVTImagePickerCropParams& params,
                                        OnCustomImageCreated onCreated) = 0;
};

// Refuses every request: no picture can be picked or cropped.
class KVTUnsupportedImagePickerLogic : public KVTIImagePickerLogic {
public:
    bool HasPermissions() const override { return true; }
    bool CanAskForPermissions() const override { return true; }
    void Show(const std::string&, std::int32_t, const std::string&, OnImagePickedCB,
              OnImagePickFailedCB onFailure) override {
        if (onFailure) onFailure("Unsupported platform!");
    }
    void OnImagePicked(const std::string&, const std::string&) override {}
    void OnImagePickerFailed(const std::string&) override {}
    void CreateCustomCardBack(const KVTImagePickerCropParams&,
                              OnCustomImageCreated onCreated) override {
        if (onCreated) onCreated(false);
    }
    void CreateCustomBackground(const KVTImagePickerCropParams&,
                                OnCustomImageCreated onCreated) override {
        if (onCreated) onCreated(false);
    }
};

}  // namespace KVT::Photos
