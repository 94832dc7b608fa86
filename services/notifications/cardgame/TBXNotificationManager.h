#pragma once
// The card game's notification builders: notifications in one consistent
// shape for the card-game features (which return them from their
// providers), the card-game channel ids, and a large icon made from a game
// texture, written once as a small PNG file the device can show. Nothing
// here schedules.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/notifications/KVTNotificationManager.h"

namespace Engine {
class Texture;
}

namespace TBX::Notifications {

class TBXNotificationManager : public KVT::Common::KVTNotificationManager {
public:
    using KVTNotification = KVT::Common::KVTNotification;
    using TextureLoader = std::function<std::shared_ptr<Engine::Texture>()>;
    using TextureUnloader = std::function<void()>;

    static constexpr const char* NOTIFICATION_CHANNEL_ID_SEASONS =
        "LeaguesSeasonsNotificationChannelID";
    static constexpr const char* NOTIFICATION_CHANNEL_ID_SPECIAL_OPPONENTS =
        "LeaguesSpecialOpponentsNotificationChannelID";
    static constexpr const char* NOTIFICATION_CHANNEL_ID_DYNAMIC_EVENTS =
        "DynamicEventsNotificationChannelID";
    static constexpr const char* ATTACHMENTS_FOLDER = "Attachments";
    static constexpr int MAX_IMAGE_SIZE = 256;

    static KVTNotification GenerateNotification(std::int32_t requestCode, const std::string& code,
                                                std::string channelId, std::string title,
                                                std::string body, std::string actionTitle,
                                                KVT::System::DateTime fireTime,
                                                std::string largeIcon);
    static KVTNotification GenerateNotificationWithCustomImage(
        std::int32_t requestCode, const std::string& code, std::string channelId, std::string title,
        std::string body, std::string actionTitle, KVT::System::DateTime fireTime,
        const std::string& uniqueImageId, const std::string& imageFileName,
        const TextureLoader& loader, const TextureUnloader& unloader);
    // The path of the image file, or the empty text when there is none.
    static std::string BuildNotificationImage(const std::string& uniqueImageId,
                                              const std::string& fileName, int index,
                                              const TextureLoader& loader,
                                              const TextureUnloader& unloader);
    // Written to a temporary file beside the destination and renamed over it,
    // so the device never shows half a file.
    static void SaveReadOnlyTextureToPNG(const Engine::Texture& texture,
                                         const std::string& destinationPath);

    // Image path -> unique id of the texture last written there (this run).
    static std::map<std::string, std::string>& destinationPathToUniqueTextureId();

protected:
    TBXNotificationManager() = default;
};

}  // namespace TBX::Notifications
