/*
 * Runs a custom-image pick from the request to a loaded preview, and passes crop requests to the
 * platform logic. PickImage stores the callbacks and a pick number, the logic answers into
 * OnPicked or FailPick, and OnPreviewLoaded ends a successful pick. All of it shares one
 * HandlerState that has no lock, so the logic and the services must deliver their answers on the
 * thread that uses this class. SetServices should come before the first pick: without a files
 * folder every picked path is refused.
 */
#include "meta/photos/KVTImagePickerHandler.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/photos/KVTCustomImageFiles.h"

namespace KVT::Photos {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kPathSeparator = ",-,";

struct HandlerState {
    KVTImagePickerHandlerServices services;
    std::unique_ptr<KVTIImagePickerLogic> logic;
    OnImageLoadedCB onImageLoadedCB;
    OnImagePickFailedCB onImageLoadFailedCB;
    // The id startLoading gave, handed back to stopLoading; 0 when that service is not set.
    std::uint32_t loadingID = 0;
    // The pick whose callbacks are pending; 0 when none is.
    std::uint64_t pendingPick = 0, lastPick = 0;
    // Outlives the pick's callback: held until CleanupLastLoadedImage, Reset or the next
    // successful load.
    std::shared_ptr<Engine::Texture> lastLoadedImage;
};

HandlerState& State() {
    // Built on first use, so static set-up elsewhere can call in whatever the order.
    static HandlerState state;
    return state;
}

std::uint32_t StartLoading() {
    auto& s = State();
    s.loadingID = s.services.startLoading ? s.services.startLoading() : 0;
    return s.loadingID;
}

void StopLoading() {
    auto& s = State();
    if (s.services.stopLoading) s.services.stopLoading(s.loadingID);
}

// The path when it names a file inside the files folder, else empty.
fs::path InsideFilesFolder(const std::string& path) {
    const fs::path& folder = State().services.filesFolder;
    if (folder.empty() || path.empty()) return {};
    std::error_code ec;
    // Both paths are resolved first, so links and ".." cannot make an outside file look like an
    // inside one: with /data/files as the folder, /data/files/../x.png becomes /data/x.png and is
    // refused. The file need not exist for this.
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec) return {};
    const fs::path file = fs::weakly_canonical(fs::path(path), ec);
    if (ec) return {};
    // Compares whole path components, not characters, so /data/files2/a.png does not pass for
    // /data/files. Reaching the end of the file's path as well means it is the folder itself,
    // which is refused too.
    const auto [b, f] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    if (b != base.end() || f == file.end()) return {};
    return file;
}

}  // namespace

void KVTImagePickerHandler::SetServices(KVTImagePickerHandlerServices services) {
    State().services = std::move(services);
}

// Falls back to the refusing logic when none is set, so callers need no null check. The reference
// lasts only until SetImagePickerLogic or Reset replaces the logic.
KVTIImagePickerLogic& KVTImagePickerHandler::imagePickerLogic() {
    auto& s = State();
    if (!s.logic) s.logic = std::make_unique<KVTUnsupportedImagePickerLogic>();
    return *s.logic;
}

void KVTImagePickerHandler::SetImagePickerLogic(std::unique_ptr<KVTIImagePickerLogic> logic) {
    State().logic = std::move(logic);
}

const std::shared_ptr<Engine::Texture>& KVTImagePickerHandler::lastLoadedImage() {
    return State().lastLoadedImage;
}

void KVTImagePickerHandler::PickImage(const std::string& title, OnImageLoadedCB onSuccess,
                                      OnImagePickFailedCB onFail,
                                      OnPermissionFailedCB onPermissionFail) {
    const std::int32_t device = State().services.maxTextureSize;
    // A device limit of zero or less counts as unknown and leaves MAX_TEXURE_SIZE as the bound; a
    // known one can only lower it.
    PickImage(title, device > 0 ? std::min(device, MAX_TEXURE_SIZE) : MAX_TEXURE_SIZE,
              std::move(onSuccess), std::move(onFail), std::move(onPermissionFail));
}

void KVTImagePickerHandler::PickImage(const std::string& title, std::int32_t maxSize,
                                      OnImageLoadedCB onSuccess, OnImagePickFailedCB onFail,
                                      OnPermissionFailedCB onPermissionFail) {
    KVTIImagePickerLogic& logic = imagePickerLogic();
    // Stops only when permission is missing and can no longer be asked for. It returns before any
    // state changes, so a pick already pending goes on.
    if (!logic.HasPermissions() && !logic.CanAskForPermissions()) {
        if (onPermissionFail) onPermissionFail();
        return;
    }
    auto& s = State();
    s.onImageLoadedCB = std::move(onSuccess);
    s.onImageLoadFailedCB = std::move(onFail);
    // The number ties each answer to its pick. If pick 2 starts while pick 1 is open, it takes
    // over the callbacks, and a late answer carrying 1 no longer matches and is dropped, with
    // neither of pick 1's callbacks run. Counting starts at 1 because 0 means no pick. All this
    // must be in place before Show, which may answer before it returns, as
    // KVTUnsupportedImagePickerLogic does.
    const std::uint64_t pick = s.pendingPick = ++s.lastPick;
    StartLoading();
    logic.Show(
        title, maxSize, DEFAULT_OUTPUT_NAME,
        [pick](const std::string& source, const std::string& preview) {
            OnPicked(pick, source, preview);
        },
        [pick](const std::string& message) { FailPick(pick, message); });
}

void KVTImagePickerHandler::OnPicked(std::uint64_t pick, const std::string& source,
                                     const std::string& preview) {
    auto& s = State();
    if (pick != s.pendingPick) return;
    if (preview.empty()) return FailPick(pick, "No image selected!");
    const fs::path previewFile = InsideFilesFolder(PathOfAddress(preview));
    const fs::path sourceFile = InsideFilesFolder(PathOfAddress(source));
    if (previewFile.empty() || sourceFile.empty())
        return FailPick(pick, "The picked picture is outside the app's files folder.");
    // Keeps the addresses as the picker gave them, for the results; the load itself uses the
    // resolved path that was checked.
    auto onLoaded = [pick, source, preview](std::shared_ptr<Engine::Texture> texture,
                                            const std::string& error) {
        OnPreviewLoaded(pick, source, preview, std::move(texture), error);
    };
    const std::string address = FileAddress(previewFile.string());
    if (s.services.downloadImage)
        s.services.downloadImage(address, std::move(onLoaded), true);
    else
        LoadLocalImage(address, std::move(onLoaded));
}

void KVTImagePickerHandler::LoadLocalImage(
    const std::string& address, const KVTImagePickerHandlerServices::ImageLoaded& onLoaded) {
    std::string error;
    auto texture = Engine::Texture::LoadFile(fs::path(PathOfAddress(address)), &error);
    // A loaded texture goes out with an empty error, since OnPreviewLoaded takes any error text as
    // a failure even when a texture came with it.
    if (onLoaded) onLoaded(texture, texture ? std::string() : error);
}

void KVTImagePickerHandler::OnPreviewLoaded(std::uint64_t pick, const std::string& source,
                                            const std::string& preview,
                                            std::shared_ptr<Engine::Texture> texture,
                                            const std::string& error) {
    auto& s = State();
    // The pick ended (or a newer one began) while the picture was loading.
    if (pick != s.pendingPick) return;
    StopLoading();
    if (!texture || !error.empty())
        return FailPick(pick, error.empty() ? "The picked picture could not be loaded." : error);
    s.lastLoadedImage = texture;
    // The callback is moved out and the pick closed before it runs, so it may call PickImage
    // itself without the lines here wiping the new pick's state. The explicit nullptr is needed
    // because a moved-from std::function has no certain value.
    OnImageLoadedCB onSuccess = std::move(s.onImageLoadedCB);
    s.onImageLoadedCB = nullptr;
    s.onImageLoadFailedCB = nullptr;
    s.pendingPick = 0;
    if (onSuccess) onSuccess({{source, preview}, texture});
}

void KVTImagePickerHandler::FailPick(std::uint64_t pick, const std::string& message) {
    auto& s = State();
    // A pick reports at most once: after the first success or failure pendingPick is 0, and a
    // repeated answer stops here.
    if (pick != s.pendingPick) return;
    StopLoading();
    OnImagePickFailedCB onFail = std::move(s.onImageLoadFailedCB);
    s.onImageLoadedCB = nullptr;
    s.onImageLoadFailedCB = nullptr;
    s.pendingPick = 0;
    if (onFail) onFail(message);
}

void KVTImagePickerHandler::CropAndSave(
    void (KVTIImagePickerLogic::*routine)(const KVTImagePickerCropParams&, OnCustomImageCreated),
    const KVTImagePickerCropParams& params, OnCustomImageCreated onCreated) {
    StartLoading();
    (imagePickerLogic().*routine)(params, [onCreated = std::move(onCreated)](bool ok) {
        // Loading ends before the caller hears the result, whether the crop worked or not, so a
        // callback that starts another crop does not have its new loading stopped by this one.
        StopLoading();
        if (onCreated) onCreated(ok);
    });
}

void KVTImagePickerHandler::CropAndSaveCustomCardBack(const KVTImagePickerCropParams& params,
                                                      OnCustomImageCreated onCreated) {
    CropAndSave(&KVTIImagePickerLogic::CreateCustomCardBack, params, std::move(onCreated));
}

void KVTImagePickerHandler::CropAndSaveCustomBackground(const KVTImagePickerCropParams& params,
                                                        OnCustomImageCreated onCreated) {
    CropAndSave(&KVTIImagePickerLogic::CreateCustomBackground, params, std::move(onCreated));
}

void KVTImagePickerHandler::CleanupLastLoadedImage() {
    State().lastLoadedImage.reset();
}

void KVTImagePickerHandler::DeleteCustomImages() {
    const fs::path& folder = State().services.filesFolder;
    // With no folder set there is nothing to delete from, and the call does nothing.
    if (!folder.empty()) KVTCustomImageFiles(folder).DeleteCustomImages();
}

std::string KVTImagePickerHandler::FileAddress(const std::string& path) {
    return std::string(kFileScheme) + path;
}

std::string KVTImagePickerHandler::PathOfAddress(const std::string& address) {
    return address.starts_with(kFileScheme) ? address.substr(kFileScheme.size()) : address;
}

bool KVTImagePickerHandler::ForwardPickerSuccess(KVTIImagePickerLogic& logic,
                                                 const std::string& message) {
    std::vector<std::string> parts;
    // Splits at each separator and drops empty parts: "a.png,-,b.png" gives two, "a.png,-," only
    // one. The bound is <= so that a message ending in a separator takes one last empty round and
    // leaves through the break.
    for (std::size_t from = 0; from <= message.size();) {
        const std::size_t at = message.find(kPathSeparator, from);
        const std::size_t end = at == std::string::npos ? message.size() : at;
        if (end > from) parts.push_back(message.substr(from, end - from));
        if (at == std::string::npos) break;
        from = at + kPathSeparator.size();
    }
    // Exactly two parts are accepted, the source first and the preview second. A path that itself
    // holds the separator makes three and is refused; the logic is then not called, and the caller
    // learns of it from the false.
    if (parts.size() != 2) {
        Common::KVTLogger::LogError(
            "ERROR: Malformed data paths were passed back from the Custom Image Picker native "
            "plugin.");
        return false;
    }
    logic.OnImagePicked(FileAddress(parts[0]), FileAddress(parts[1]));
    return true;
}

void KVTImagePickerHandler::Reset() {
    // Drops the services, the logic and the last image together, and pending callbacks go without
    // being called. SetServices and SetImagePickerLogic are needed again before the next real
    // pick.
    State() = HandlerState{};
}

}  // namespace KVT::Photos
