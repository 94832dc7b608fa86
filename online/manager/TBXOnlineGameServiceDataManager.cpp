/*
 * Keeps the ids a player joins online play with and a short history of online matches, stores both
 * in the save data and mirrors them to the crash reporter's custom keys. The join id comes from
 * the ad manager when it has a usable one, otherwise from a generated id that is saved and reused.
 * Lobby and room events, and each save, refresh the match details from the current handler's
 * ticket and server state. The listeners belong to one handler, so they have to be attached again
 * whenever a new handler takes over.
 */
#include "online/manager/TBXOnlineGameServiceDataManager.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTIAdManager.h"
#include "online/TBXIOnlineGameManager.h"
#include "online/protocol/TBXOnlineNetworkGameRoom.h"
#include "online/protocol/TBXOnlineNetworkGameRoomState.h"
#include "online/protocol/TBXOnlineNetworkGameRunner.h"
#include "online/protocol/TBXOnlineNetworkHandler.h"
#include "online/protocol/TBXOnlineNetworkLobbyRoom.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/crypto/KVTRandomId.h"

namespace TBX::Online {

namespace {

// Ids that stand for "no id" and are never used to matchmake.
bool IsPlaceholderId(const std::string& id) {
    return id.empty() || id == "00000000-0000-0000-0000-000000000000" ||
           id == "11111111-1111-1111-1111-111111111111";
}

// The index follows the prefix directly, so the slots are the prefix with 0, 1, 2 and so on.
std::string IndexedKey(std::size_t index) {
    return TBXOnlineGameServiceDataManager::KEY_PREFIX_LAST_GAME_INFO + std::to_string(index);
}

}  // namespace

void TBXOnlineGameServiceDataManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    previousBackupCustomId_ = reader.GetString(KEY_PLAYER_BACKUP_CUSTOM_ID, "").value_or("");
    previousQVXCustomId_ = reader.GetString(KEY_PLAYER_QVX_CUSTOM_ID, "").value_or("");
    previousEntityId_ = reader.GetString(KEY_PLAYER_ENTITY_ID, "").value_or("");
    // Cleared first, so loading a second time replaces the history instead of adding to it.
    lastGameInfo.clear();
    for (std::size_t i = 0; i < MAX_LAST_GAMES_STORED; ++i) {
        std::string line = reader.GetString(IndexedKey(i), "").value_or("");
        // Empty slots are skipped and the list closes up: with text in slots 0 and 2 and nothing
        // in slot 1, the lines become entries 0 and 1.
        if (!line.empty()) lastGameInfo.push_back(std::move(line));
    }
}

void TBXOnlineGameServiceDataManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetString(KEY_PLAYER_BACKUP_CUSTOM_ID, previousBackupCustomId_);
    writer.SetString(KEY_PLAYER_QVX_CUSTOM_ID, previousQVXCustomId_);
    writer.SetString(KEY_PLAYER_ENTITY_ID, previousEntityId_);
    // Refreshes the history before it is written, so the saved lines include the match in
    // progress.
    UpdateGameInfoForCS();
    for (std::size_t i = 0; i < lastGameInfo.size(); ++i)
        writer.SetString(IndexedKey(i), lastGameInfo[i]);
}

// Tries the ad manager's id first, then the saved backup id, and creates a new one only when both
// fail. The new id is kept in previousBackupCustomId_, so later calls return the same one, and so
// do later runs once it has been saved.
std::string TBXOnlineGameServiceDataManager::LoadCustomIDForJoinOnline() {
    std::string id = AttemptGetQVXID();
    if (IsPlaceholderId(id)) {
        id = previousBackupCustomId_;
        if (id.empty()) {
            previousBackupCustomId_ = NewGuid();
            id = previousBackupCustomId_;
            didSetLoggingKeyForId = false;
        }
    }
    // The crash keys are rewritten only after an id may have changed; the flag spares repeated
    // joins the work.
    if (!didSetLoggingKeyForId) {
        UpdateFabricKeyValues();
        didSetLoggingKeyForId = true;
    }
    return id;
}

// Only a non-empty answer ends the asking. An empty one is stored too, but fails the first check,
// so the next call asks the ad manager again, which lets an id that arrives late still be picked
// up.
std::string TBXOnlineGameServiceDataManager::AttemptGetQVXID() {
    if (!cachedQvxId.empty()) return cachedQvxId;
    std::string answer;
    // No ad manager (nullopt) differs from an empty answer: only an actual answer, even an empty
    // one, marks the crash keys for rewriting.
    if (std::optional<std::string> asked = AskAdManagerForQVXID()) {
        didSetLoggingKeyForId = false;
        answer = std::move(*asked);
        // An empty answer does not overwrite the last known id, which therefore stays in the save
        // data.
        if (!answer.empty()) previousQVXCustomId_ = answer;
    }
    cachedQvxId = answer;
    return answer;
}

std::optional<std::string> TBXOnlineGameServiceDataManager::AskAdManagerForQVXID() const {
    KVT::Common::KVTIAdManager* ads = KVT::Common::KVTIAdManager::instance();
    if (!ads) return std::nullopt;
    return ads->GetQVXID();
}

std::string TBXOnlineGameServiceDataManager::NewGuid() const {
    return KVT::Platform::RandomUuid();
}

// Subscribes to the handler that is current at the time of the call, so call it once per handler;
// a second call on the same one would add the listeners twice.
void TBXOnlineGameServiceDataManager::AttachHandlerListeners() {
    Network::TBXOnlineNetworkHandler* handler = currentHandler_ ? currentHandler_() : nullptr;
    if (!handler) return;
    if (Network::TBXOnlineNetworkLobbyRoom* lobby = handler->lobbyRoom()) {
        lobby->OnLobbyJoinedEvent += [this, lobby] {
            // An empty entity id is ignored, which keeps the one from an earlier session.
            std::string entityId = lobby->GetPlayerEntityId();
            if (!entityId.empty()) previousEntityId_ = std::move(entityId);
        };
        lobby->OnGameAssignedEvent += [this] { UpdateGameInfoForCS(); };
    }
    handler->OnLeaveAllRooms += [this] { UpdateGameInfoForCS(); };
}

// Rebuilds the current match details from the ticket, with the history updated before and after.
// Does nothing while online play is disabled.
void TBXOnlineGameServiceDataManager::UpdateGameInfoForCS() {
    if (!TBXIOnlineGameManager::IsOnlineEnabled()) return;
    // Files the details held so far before the code below can clear or replace them; otherwise the
    // last state of a match that just ended would be lost.
    UpdateLastGameInfoWithCurrentGameInfo();
    Network::TBXOnlineNetworkHandler* handler = currentHandler_ ? currentHandler_() : nullptr;
    Network::TBXOnlineNetworkGameRoomTicket* ticket =
        handler && handler->gameRoom() ? handler->GetGameRoomTicket() : nullptr;
    if (!ticket) {
        currentGameInfo = {};
        UpdateFabricKeyValues();
        return;
    }
    // Rebuilt while the match is being played or when the ticket names a match not yet in the
    // history. Once a recorded match is no longer active, its last details are kept rather than
    // read again.
    if (TBXIOnlineGameManager::IsPlayingAnOnlineGameInAnActiveGameRoom() ||
        lastCachedGameMatchID != ticket->matchId) {
        currentGameInfo = {};
        currentGameInfo.id = ticket->matchId;
        const Network::TBXOnlineNetworkGameRunner* runner = handler->gameRunner();
        // The player index, host flag and bot indexes are read only once the server state has a
        // player map. Until then the entry carries just the match id.
        if (runner && runner->serverState().HasPlayerMap()) {
            const Network::TBXOnlineNetworkGameRoomState& state = runner->serverState();
            currentGameInfo.playerIndex = state.serverPlayerIndex;
            currentGameInfo.isHost = state.isHost();
            currentGameInfo.botIndexes = state.botIndexes();
        }
    }
    UpdateLastGameInfoWithCurrentGameInfo();
    UpdateFabricKeyValues();
}

void TBXOnlineGameServiceDataManager::UpdateLastGameInfoWithCurrentGameInfo() {
    if (currentGameInfo.id.empty()) return;
    if (currentGameInfo.id != lastCachedGameMatchID) {
        // Makes room for one more line, oldest first. With a limit of 5, a full list drops to 4
        // and the push brings it back to 5.
        while (lastGameInfo.size() > MAX_LAST_GAMES_STORED - 1)
            lastGameInfo.erase(lastGameInfo.begin());
        lastGameInfo.push_back(currentGameInfo.ToString());
        lastCachedGameMatchID = currentGameInfo.id;
    } else if (!lastGameInfo.empty()) {
        // Still the same match, so its line is replaced and repeated refreshes do not fill the
        // history.
        lastGameInfo.back() = currentGameInfo.ToString();
    } else {
        // Reached when the list was emptied, as by a load, while the match id is still remembered.
        lastGameInfo.push_back(currentGameInfo.ToString());
    }
}

void TBXOnlineGameServiceDataManager::UpdateFabricKeyValues() {
    for (const auto& [key, value] : RetrieveKeysForErrorLogging())
        KVT::Platform::KVTFirebaseCrashlyticsHandler::SetCustomKey(key,
                                                                   value.empty() ? "None" : value);
}

std::vector<std::pair<std::string, std::string>>
TBXOnlineGameServiceDataManager::RetrieveKeysForErrorLogging() const {
    // The first value is the id obtained in this run, not the saved one, so it is reported as None
    // until the ad manager has given an id.
    return {
        {KEY_PLAYER_QVX_CUSTOM_ID, cachedQvxId},
        {KEY_PLAYER_BACKUP_CUSTOM_ID, previousBackupCustomId_},
        {KEY_PLAYER_ENTITY_ID, previousEntityId_},
        {KEY_PREFIX_CURRENT_GAME_INFO, currentGameInfo.ToString()},
        {KEY_PREFIX_LAST_GAME_INFO, RetrieveLastGameInfoForCS()},
    };
}

std::string TBXOnlineGameServiceDataManager::RetrieveLastGameInfoForCS() const {
    if (lastGameInfo.empty()) return "None";
    std::string text = "Most Recent First\n";
    // The history is stored oldest first, so it is walked backwards to match the heading.
    for (auto it = lastGameInfo.rbegin(); it != lastGameInfo.rend(); ++it) text += *it + "\n";
    return text;
}

}  // namespace TBX::Online
