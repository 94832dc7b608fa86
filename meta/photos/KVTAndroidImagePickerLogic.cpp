#include "meta/photos/KVTAndroidImagePickerLogic.h"

#include "foundations/dispatch/KVTThreadManager.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Photos {

KVTAndroidImagePickerLogic::KVTAndroidImagePickerLogic(
    KVTIImagePickerPlugin& plugin, std::filesystem::path filesFolder,
    std::function<std::pair<int, int>()> screenSize)
    : plugin_(plugin), files_(std::move(filesFolder)), screenSize_(std::move(screenSize)) {}

void KVTAndroidImagePickerLogic::Show(const std::string& title, std::int32_t maxSize,
                                      const std::string& outputPath, OnImagePickedCB onSuccess,
                                      OnImagePickFailedCB onFailure) {
    onImagePickedCB = std::move(onSuccess);
    onImageLoadFailedCB = std::move(onFailure);
    plugin_.Show(title, maxSize, outputPath);
}

void KVTAndroidImagePickerLogic::OnImagePicked(const std::string& sourcePath,
                                               const std::string& previewPath) {
    // The callback is read on the main thread: the one kept by then runs.
    Common::KVTThreadManager::ExecuteOnMainThread([this, sourcePath, previewPath] {
        if (onImagePickedCB) onImagePickedCB(sourcePath, previewPath);
    });
}

void KVTAndroidImagePickerLogic::OnImagePickerFailed(const std::string& message) {
    Common::KVTThreadManager::ExecuteOnMainThread([this, message] {
        if (onImageLoadFailedCB) onImageLoadFailedCB(message);
    });
}

void KVTAndroidImagePickerLogic::CreateCustomCardBack(const KVTImagePickerCropParams& params,
                                                      OnCustomImageCreated onCreated) {
    std::string error;
    const bool ok = files_.SaveCustomCardBack(params, &error);
    if (!ok) Common::KVTLogger::LogError(error);
    if (onCreated) onCreated(ok);
}

void KVTAndroidImagePickerLogic::CreateCustomBackground(const KVTImagePickerCropParams& params,
                                                        OnCustomImageCreated onCreated) {
    const auto [width, height] = screenSize_ ? screenSize_() : std::pair<int, int>{0, 0};
    std::string error;
    const bool ok = files_.SaveCustomBackground(params, width, height, &error);
    if (!ok) Common::KVTLogger::LogError(error);
    if (onCreated) onCreated(ok);
}

}  // namespace KVT::Photos
