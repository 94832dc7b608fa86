#pragma once
// What online play keeps for customer support, as the support screens read
// it: the ids of the player's last online sessions and the support texts of
// the current and last online games. The online manager's support-data
// manager implements it.
#include <string>

namespace TBX::Online {

class TBXIOnlineGameServiceDataManager {
public:
    virtual ~TBXIOnlineGameServiceDataManager() = default;

    // The previous cross-app custom id, backup custom id and entity id
    // (empty when unknown).
    virtual std::string previousQVXCustomId() const = 0;
    virtual std::string previousBackupCustomId() const = 0;
    virtual std::string previousEntityId() const = 0;
    // Refreshes the current online game's support text.
    virtual void UpdateGameInfoForCS() = 0;
    // Writes the support texts and ids as crash-report keys.
    virtual void UpdateFabricKeyValues() = 0;
    virtual std::string RetrieveCurrentGameInfoForCS() const = 0;
    // The last online games, most recent first, or "None".
    virtual std::string RetrieveLastGameInfoForCS() const = 0;
};

}  // namespace TBX::Online
