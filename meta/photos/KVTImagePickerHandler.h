#pragma once
// Runs one custom-image pick at a time: asks the platform logic to show the
// picker (with the loading indicator up), loads the picked preview file as a
// texture and hands it on, crops and saves the framed picture through the
// logic, and deletes the custom pictures on request.
//
// Each pick has an id: an answer that arrives for a pick that has ended (or
// been replaced by a newer one) reaches no callback. A picked texture is
// shared: a new pick or CleanupLastLoadedImage releases only the handler's
// reference, so a screen that still shows a picture keeps it. Answer paths
// must lie inside the files folder; any other path fails the pick. The
// preview file is loaded through the services' image loader (the game
// manager's DownloadImage in the app) at its "file://" address.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "meta/photos/KVTIImagePickerLogic.h"

namespace Engine {
class Texture;
}

namespace KVT::Photos {

struct KVTImagePickerHandlerServices {
    // The loading indicator (shown after 0.1 s, not cancellable): its id.
    std::function<std::uint32_t()> startLoading;
    std::function<void(std::uint32_t)> stopLoading;
    // Where the picker writes its files and the crops are saved.
    std::filesystem::path filesFolder;
    // The device's largest texture side.
    std::int32_t maxTextureSize = 4096;
    // Loads an image address as a texture and answers with it (none and the
    // error on failure), now or later; the flag asks for a texture kept on
    // the graphics side only. Unset, local "file://" addresses are read here.
    using ImageLoaded =
        std::function<void(std::shared_ptr<Engine::Texture> texture, const std::string& error)>;
    std::function<void(const std::string& address, ImageLoaded onLoaded, bool nonReadable)>
        downloadImage;
};

class KVTImagePickerHandler {
public:
    static constexpr const char* DEFAULT_OUTPUT_NAME = "temp_raw_image.png";
    static constexpr const char* DEFAULT_FILE_FORMAT = "file://{0}";
    static constexpr std::int32_t MAX_TEXURE_SIZE = 4096;
    // The cropping materials in the built-in resources (assets/Materials):
    // the background's, and the card back's for a phone and for a tablet.
    static constexpr const char* BACKGROUND_CROPPER_MATERIAL_NAME =
        "Materials/CustomCardBackAssets/BackgroundCropping";
    static constexpr const char* CARD_BACK_CROPPER_MATERIAL_PHONE_NAME =
        "Materials/CustomCardBackAssets/CardBackCropping_Phone";
    static constexpr const char* CARD_BACK_CROPPER_MATERIAL_TABLET_NAME =
        "Materials/CustomCardBackAssets/CardBackCropping_Tablet";

    static void SetServices(KVTImagePickerHandlerServices services);
    // The platform logic; the unsupported logic until the app sets one.
    static KVTIImagePickerLogic& imagePickerLogic();
    static void SetImagePickerLogic(std::unique_ptr<KVTIImagePickerLogic> logic);

    static const std::shared_ptr<Engine::Texture>& lastLoadedImage();

    // With the largest size the device allows (at most MAX_TEXURE_SIZE).
    static void PickImage(const std::string& title, OnImageLoadedCB onSuccess,
                          OnImagePickFailedCB onFail, OnPermissionFailedCB onPermissionFail);
    static void PickImage(const std::string& title, std::int32_t maxSize, OnImageLoadedCB onSuccess,
                          OnImagePickFailedCB onFail, OnPermissionFailedCB onPermissionFail);
    static void CropAndSaveCustomCardBack(const KVTImagePickerCropParams& params,
                                          OnCustomImageCreated onCreated);
    static void CropAndSaveCustomBackground(const KVTImagePickerCropParams& params,
                                            OnCustomImageCreated onCreated);
    static void CleanupLastLoadedImage();
    static void DeleteCustomImages();

    // The plug-in's success text "source,-,preview": both paths in the
    // "file://{0}" form to the logic; false (logged) when it is malformed.
    static bool ForwardPickerSuccess(KVTIImagePickerLogic& logic, const std::string& message);
    // "file://" + path; the path of such an address.
    static std::string FileAddress(const std::string& path);
    static std::string PathOfAddress(const std::string& address);

    // Forgets all state (tests).
    static void Reset();

private:
    static void OnPicked(std::uint64_t pick, const std::string& source, const std::string& preview);
    static void FailPick(std::uint64_t pick, const std::string& message);
    static void OnPreviewLoaded(std::uint64_t pick, const std::string& source,
                                const std::string& preview,
                                std::shared_ptr<Engine::Texture> texture, const std::string& error);
    // Reads a "file://" address as a texture, at once.
    static void LoadLocalImage(const std::string& address,
                               const KVTImagePickerHandlerServices::ImageLoaded& onLoaded);
    static void CropAndSave(void (KVTIImagePickerLogic::*routine)(const KVTImagePickerCropParams&,
                                                                  OnCustomImageCreated),
                            const KVTImagePickerCropParams& params, OnCustomImageCreated onCreated);
};

}  // namespace KVT::Photos
