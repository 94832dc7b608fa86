#pragma once
// What the online manager keeps for customer support and crash reports: the
// player's online ids, the current online game and the last six, and the
// choice of the player id for matchmaking. Made and owned by the online
// manager; main thread only.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "online/TBXIOnlineGameServiceDataManager.h"
#include "online/manager/TBXCurrentOnlineGameCSInfo.h"

namespace TBX::Online {

namespace Network {
class TBXOnlineNetworkHandler;
}

class TBXOnlineGameServiceDataManager : public TBXIOnlineGameServiceDataManager,
                                        public KVT::Common::KVTISaveable {
public:
    static constexpr std::size_t MAX_LAST_GAMES_STORED = 6;
    static constexpr const char* KEY_PREFIX_LAST_GAME_INFO = "OnlineGame_LAST_GAME_INFO_";
    static constexpr const char* KEY_PREFIX_CURRENT_GAME_INFO = "OnlineGame_CURRENT_GAME_INFO";
    static constexpr const char* KEY_PLAYER_BACKUP_CUSTOM_ID = "OnlineGame_PlayerBackupCustomID";
    static constexpr const char* KEY_PLAYER_QVX_CUSTOM_ID = "OnlineGame_PlayerQVXCustomID";
    static constexpr const char* KEY_PLAYER_ENTITY_ID = "OnlineGame_PlayerEntityID";

    using HandlerSource = std::function<Network::TBXOnlineNetworkHandler*()>;
    // The manager's current network handler (none between games).
    explicit TBXOnlineGameServiceDataManager(HandlerSource currentHandler)
        : currentHandler_(std::move(currentHandler)) {}

    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    // The three ids, then the refreshed game lines.
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;

    // The cross-app id when it is a real one, else the backup id made once
    // on this device.
    std::string LoadCustomIDForJoinOnline();
    // The cross-app id of this run, asked of the ad manager while empty.
    std::string AttemptGetQVXID();
    // Follows the current handler's lobby and its leave of all rooms.
    void AttachHandlerListeners();
    void UpdateGameInfoForCS() override;
    // Sets every support key as a crash-report key ("None" for empty texts).
    void UpdateFabricKeyValues() override;
    std::vector<std::pair<std::string, std::string>> RetrieveKeysForErrorLogging() const;
    std::string RetrieveCurrentGameInfoForCS() const override { return currentGameInfo.ToString(); }
    std::string RetrieveLastGameInfoForCS() const override;

    std::string previousQVXCustomId() const override { return previousQVXCustomId_; }
    std::string previousBackupCustomId() const override { return previousBackupCustomId_; }
    std::string previousEntityId() const override { return previousEntityId_; }
    void SetPreviousEntityId(std::string entityId) { previousEntityId_ = std::move(entityId); }

    std::vector<std::string> lastGameInfo;
    std::string lastCachedGameMatchID;
    CurrentOnlineGameCSInfo currentGameInfo;
    std::string cachedQvxId;
    bool didSetLoggingKeyForId = false;

protected:
    // The ad manager's cross-app user id; none without an ad manager.
    virtual std::optional<std::string> AskAdManagerForQVXID() const;
    virtual std::string NewGuid() const;

private:
    void UpdateLastGameInfoWithCurrentGameInfo();

    HandlerSource currentHandler_;
    std::string previousBackupCustomId_;
    std::string previousQVXCustomId_;
    std::string previousEntityId_;
};

}  // namespace TBX::Online
