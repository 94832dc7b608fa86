/*
 * Turns a feature's texts, times and textures into notifications of one shape. With a custom
 * image, the texture first becomes a PNG file, and its path is then passed on as the large icon. A
 * failed image gives an empty path, which the plain builder replaces with the registered manager's
 * default icon, so a notification is made either way. A static map of written files lets later
 * builds skip loading the texture again.
 */
#include "services/notifications/cardgame/TBXNotificationManager.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "platform/config/KVTAppFolders.h"
#include "platform/prefs/KVTFileIO.h"

namespace TBX::Notifications {

using KVT::Common::KVTINotificationManager;
using KVT::Common::KVTLogger;
using KVT::Common::KVTNotificationUserInfo;

namespace {
std::string ManagerSmallIcon() {
    auto* m = KVTINotificationManager::instance();
    return m ? m->DefaultSmallIconName() : std::string();
}
std::string ManagerLargeIcon() {
    auto* m = KVTINotificationManager::instance();
    return m ? m->DefaultIconName() : std::string();
}
}  // namespace

// Built on first use and shared by all callers. It starts empty in each run, so a file left by an
// earlier run is written again the first time it is asked for.
std::map<std::string, std::string>& TBXNotificationManager::destinationPathToUniqueTextureId() {
    static std::map<std::string, std::string> paths;
    return paths;
}

KVT::Common::KVTNotification TBXNotificationManager::GenerateNotification(
    std::int32_t requestCode, const std::string& code, std::string channelId, std::string title,
    std::string body, std::string actionTitle, KVT::System::DateTime fireTime,
    std::string largeIcon) {
    if (largeIcon.empty()) largeIcon = ManagerLargeIcon();
    // The feature code is itself a key, and the request code is stored beside it as a 64-bit
    // number: code "leagues" with 126 gives {"leagues":true,"parameter_notification_id":126}.
    KVTNotificationUserInfo info{{code, true},
                                 {PARAMETER_NOTIFICATION_ID, std::int64_t{requestCode}}};
    return KVTNotification(requestCode, -1, std::move(channelId), std::move(title), std::move(body),
                           fireTime, ManagerSmallIcon(), std::move(largeIcon),
                           std::move(actionTitle), 1, KVT::Common::RepeatInterval::NoRepeat,
                           std::move(info));
}

KVT::Common::KVTNotification TBXNotificationManager::GenerateNotificationWithCustomImage(
    std::int32_t requestCode, const std::string& code, std::string channelId, std::string title,
    std::string body, std::string actionTitle, KVT::System::DateTime fireTime,
    const std::string& uniqueImageId, const std::string& imageFileName, const TextureLoader& loader,
    const TextureUnloader& unloader) {
    std::string path = BuildNotificationImage(uniqueImageId, imageFileName, 0, loader, unloader);
    return GenerateNotification(requestCode, code, std::move(channelId), std::move(title),
                                std::move(body), std::move(actionTitle), fireTime, std::move(path));
}

std::string TBXNotificationManager::BuildNotificationImage(const std::string& uniqueImageId,
                                                           const std::string& fileName, int,
                                                           const TextureLoader& loader,
                                                           const TextureUnloader& unloader) {
    // Folder, encoding and write errors all arrive as exceptions and end in the catch below, so
    // callers only have to check for an empty path.
    try {
        const std::filesystem::path folder =
            std::filesystem::path(KVT::Platform::KVTAppFolders::PersistentDataPath()) /
            ATTACHMENTS_FOLDER;
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (fileName + ".png")).string();
        auto& paths = destinationPathToUniqueTextureId();
        // Reuse needs the same path, the same id and a file still on disk. A new id under an old
        // file name, or a deleted file, leads to a fresh load; on reuse neither loader nor
        // unloader runs.
        if (auto found = paths.find(path);
            found != paths.end() && found->second == uniqueImageId && std::filesystem::exists(path))
            return path;
        // An empty loader is treated like one that returns no texture.
        const auto texture = loader ? loader() : nullptr;
        if (!texture) {
            KVTLogger::LogError("Notifications: no texture found");
            return {};
        }
        // The limit is inclusive and holds for each side: 256x256 passes, 257x256 does not.
        if (texture->Width() > MAX_IMAGE_SIZE || texture->Height() > MAX_IMAGE_SIZE) {
            KVTLogger::LogError(KVT::Common::FormatLenient(
                "notification texture is too large {0}x{1}. It should be 256x256 or smaller.",
                texture->Width(), texture->Height()));
            return {};
        }
        SaveReadOnlyTextureToPNG(*texture, path);
        // Recorded only once the save has returned without throwing; otherwise a failed write
        // would make the next call take the old file for the new image.
        paths[path] = uniqueImageId;
        if (unloader) unloader();
        return path;
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
        return {};
    }
}

void TBXNotificationManager::SaveReadOnlyTextureToPNG(const Engine::Texture& texture,
                                                      const std::string& destinationPath) {
    // Our textures keep their pixels on the CPU, so a copy stands for the
    // render-target read-back.
    const Engine::Texture copy(texture);
    const auto bytes = copy.EncodePng();
    // Throwing, not returning, keeps the caller from recording a file that was never written.
    if (bytes.empty()) throw std::runtime_error("the texture does not encode as PNG");
    // The view only points into the encoded bytes, so they must live until the write returns.
    const auto written = KVT::Platform::WriteFileAtomically(
        destinationPath,
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!written.ok())
        throw std::runtime_error("cannot write " + destinationPath + ": " + written.Describe());
}

}  // namespace TBX::Notifications
