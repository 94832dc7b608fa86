/*
 * Extends the framework's support catalogue with five values of online play. The entries hold
 * functions, not texts: each retrieval looks up the online manager anew through WrapOnlineManager,
 * so one center follows online play as it comes and goes.
 */
#include "services/support/cardgame/TBXServiceDataCenter.h"

#include "online/TBXIOnlineGameManager.h"
#include "online/TBXIOnlineGameServiceDataManager.h"

namespace TBX::Support {

using Online::TBXIOnlineGameServiceDataManager;

TBXServiceDataCenter::TBXServiceDataCenter(Sources sources)
    : KVTServiceDataCenter(std::move(sources), Deferred{}) {
    // A virtual call in a constructor does not reach overrides of a further derived class. Such a
    // class uses the protected Deferred constructor and fills the catalogue itself.
    PopulateServiceData();
}

TBXServiceDataCenter::TBXServiceDataCenter(Sources sources, Deferred)
    : KVTServiceDataCenter(std::move(sources), Deferred{}) {}

void TBXServiceDataCenter::PopulateServiceData() {
    KVTServiceDataCenter::PopulateServiceData();
    PopulateOnlineGameInformation();
}

void TBXServiceDataCenter::PopulateOnlineGameInformation() {
    const auto wrapped = [](OnlineRead read) {
        return [read = std::move(read)] { return WrapOnlineManager(read); };
    };
    Add("Online PlayFab ID",
        wrapped([](TBXIOnlineGameServiceDataManager& m) { return m.previousQVXCustomId(); }));
    Add("Online Backup PlayFab ID",
        wrapped([](TBXIOnlineGameServiceDataManager& m) { return m.previousBackupCustomId(); }));
    Add("Online Title ID",
        wrapped([](TBXIOnlineGameServiceDataManager& m) { return m.previousEntityId(); }));
    // The update must precede the read, or the text would be that of an earlier refresh. Both game
    // entries do their own, so neither depends on the other being read.
    Add("Online Current Game", wrapped([](TBXIOnlineGameServiceDataManager& m) {
            m.UpdateGameInfoForCS();
            return m.RetrieveCurrentGameInfoForCS();
        }));
    Add("Online Last Games", wrapped([](TBXIOnlineGameServiceDataManager& m) {
            m.UpdateGameInfoForCS();
            return m.RetrieveLastGameInfoForCS();
        }));
}

std::string TBXServiceDataCenter::WrapOnlineManager(const OnlineRead& read) {
    const Online::TBXIOnlineGameManager* manager = Online::TBXIOnlineGameManager::instance();
    if (manager == nullptr) return "Disabled";
    TBXIOnlineGameServiceDataManager* data = manager->serviceDataManager();
    std::string value = data && read ? read(*data) : std::string();
    return value.empty() ? "None" : value;
}

}  // namespace TBX::Support
