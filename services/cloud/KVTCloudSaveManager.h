#pragma once
// The scene's cloud-save clients and the game manager's one way to them: every
// call fans out to the clients in list order. At its creation the manager drops
// missing clients and those that ask to go; in this game it then destroys the
// remaining clients as well and never becomes the instance, so
// IsFeatureAvailable is false and no cloud read, merge or write happens. A
// subclass that keeps its clients (tests) registers as the instance.
#include <functional>
#include <memory>
#include <vector>

#include "foundations/core/KVTAliveToken.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "services/cloud/KVTCloudSaveClientBase.h"

namespace KVT::UI {
class KVTLayout;
}

namespace KVT::Common {

class KVTIStorageReader;
class KVTIStorageWriter;
class KVTPlayerPrefs;

class KVTCloudSaveManager {
public:
    using CloudSaveType = KVTGameManagerBase::CloudSaveType;
    using Clients = std::vector<std::unique_ptr<KVTCloudSaveClientBase>>;

    explicit KVTCloudSaveManager(Clients clients);
    virtual ~KVTCloudSaveManager();
    KVTCloudSaveManager(const KVTCloudSaveManager&) = delete;
    KVTCloudSaveManager& operator=(const KVTCloudSaveManager&) = delete;

    // The creation hook, run once by whoever creates the manager; false when
    // the manager destroyed its clients and should itself be destroyed.
    bool OnCreated();

    static KVTCloudSaveManager* instance() { return s_instance; }
    // The instance exists and holds at least one client.
    static bool IsFeatureAvailable();

    template <typename T>
    T* GetClient() const {
        for (const auto& client : clients)
            if (auto* typed = dynamic_cast<T*>(client.get())) return typed;
        return nullptr;
    }
    const Clients& GetAllClients() const { return clients; }
    // Whether the client merging now is the free edition's container (merging
    // managers then take the larger value instead of adding cloud deltas).
    bool IsPerformingFreeTransferMerge() const;

    void LoadMyData(KVTIStorageReader& reader);
    void SaveMyData(KVTIStorageWriter& writer);
    void LoadFilesFromDisk();
    void LoadLatestCloud();
    void LoadLatestAndSaveToCloud(CloudSaveType rules);
    void OnFreshInstall();
    void DeleteAllCachedAndSubmittedDataOnDisk();
    void ApplyGivenResetOnCachedFiles(const std::function<void(KVTPlayerPrefs&)>& onReset);
    void DoFirstUpdate();
    void OnAppResume();
    void PostFirstUpdateAfterUIManagers() {}
    void HandleScreenSizeChanged(const UI::KVTLayout& /*layout*/) {}

protected:
    // Whether the clients that pass the creation check stay (never in this game).
    virtual bool KeepsClientsAfterCreation() const { return false; }

    Clients clients;

private:
    static inline KVTCloudSaveManager* s_instance = nullptr;
    // Timers started by a resume do nothing once the manager is gone.
    KVTAliveToken alive_;
};

}  // namespace KVT::Common
