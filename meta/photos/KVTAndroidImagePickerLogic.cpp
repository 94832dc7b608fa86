/*
 * Two separate flows meet in this class. Show keeps a pair of callbacks, and the plug-in's later
 * answer enters through OnImagePicked or OnImagePickerFailed, which move to the main thread before
 * they touch that pair. The two Create methods run on their caller's thread instead: each gets a
 * cropping material from LoadCropper, lets files_ render and write the picture, logs a failure and
 * ends in CleanUpThenReport. The crops neither read nor change the kept callbacks.
 */
#include "meta/photos/KVTAndroidImagePickerLogic.h"

#include "engine/render/Material.h"
#include "foundations/dispatch/KVTThreadManager.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/photos/KVTImagePickerHandler.h"

namespace KVT::Photos {

KVTAndroidImagePickerLogic::KVTAndroidImagePickerLogic(
    KVTIImagePickerPlugin& plugin, std::filesystem::path filesFolder,
    std::function<std::pair<int, int>()> screenSize, KVTCropperMaterials materials)
    : plugin_(plugin),
      materials_(std::move(materials)),
      files_(std::move(filesFolder)),
      screenSize_(std::move(screenSize)) {}

std::unique_ptr<Engine::Material> KVTAndroidImagePickerLogic::LoadCropper(
    const char* name, std::string* error) const {
    // Without a loader this cannot fail and leaves the error untouched; the null result below
    // arises only when a loader is set and finds nothing.
    if (!materials_.load) return std::make_unique<Engine::Material>("Default", name);
    const std::shared_ptr<Engine::Material> shared = materials_.load(name);
    if (!shared) {
        if (error) *error = std::string("The cropping material is missing: ") + name;
        return nullptr;
    }
    return std::make_unique<Engine::Material>(*shared);
}

void KVTAndroidImagePickerLogic::Show(const std::string& title, std::int32_t maxSize,
                                      const std::string& outputPath, OnImagePickedCB onSuccess,
                                      OnImagePickFailedCB onFailure) {
    // Both callbacks are stored before the plug-in is asked, so an answer that comes back during
    // the call already finds them. A second Show replaces the pair.
    onImagePickedCB = std::move(onSuccess);
    onImageLoadFailedCB = std::move(onFailure);
    plugin_.Show(title, maxSize, outputPath);
}

void KVTAndroidImagePickerLogic::OnImagePicked(const std::string& sourcePath,
                                               const std::string& previewPath) {
    // The callback is read on the main thread: the one kept by then runs.
    Common::KVTThreadManager::ExecuteOnMainThread([this, sourcePath, previewPath] {
        // The paths are captured by value because the caller's strings may be gone when this runs.
        // The bare this means the object has to outlive the queued call.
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
    // An unset isTablet counts as a phone.
    const bool tablet = materials_.isTablet && materials_.isTablet();
    auto cropper =
        LoadCropper(tablet ? KVTImagePickerHandler::CARD_BACK_CROPPER_MATERIAL_TABLET_NAME
                           : KVTImagePickerHandler::CARD_BACK_CROPPER_MATERIAL_PHONE_NAME,
                    &error);
    // A null cropper skips the save, so error still holds LoadCropper's reason.
    const bool ok = cropper && files_.SaveCustomCardBack(params, *cropper, &error);
    if (!ok) Common::KVTLogger::LogError(error);
    // The copy goes before the clean-up, which releases only what nothing holds; left to the end
    // of the scope it would still be alive then.
    cropper.reset();
    CleanUpThenReport(ok, std::move(onCreated));
}

void KVTAndroidImagePickerLogic::CleanUpThenReport(bool ok, OnCustomImageCreated onCreated) {
    // The lambda owns the result and the callback, since the clean-up may call it after this
    // method has returned.
    auto report = [ok, onCreated = std::move(onCreated)] {
        if (onCreated) onCreated(ok);
    };
    if (materials_.releaseUnusedAssets)
        materials_.releaseUnusedAssets(std::move(report));
    else
        report();
}

void KVTAndroidImagePickerLogic::CreateCustomBackground(const KVTImagePickerCropParams& params,
                                                        OnCustomImageCreated onCreated) {
    // With no screen size source the size is 0 x 0, which SaveCustomBackground refuses, so the
    // caller gets false rather than an exception from an empty function.
    const auto [width, height] = screenSize_ ? screenSize_() : std::pair<int, int>{0, 0};
    std::string error;
    auto cropper = LoadCropper(KVTImagePickerHandler::BACKGROUND_CROPPER_MATERIAL_NAME, &error);
    const bool ok = cropper && files_.SaveCustomBackground(params, width, height, *cropper, &error);
    if (!ok) Common::KVTLogger::LogError(error);
    cropper.reset();
    CleanUpThenReport(ok, std::move(onCreated));
}

}  // namespace KVT::Photos
