/*
 * Owns the cloud clients and passes calls on to them. OnCreated filters the list and, if the
 * clients stay, registers two static pointers: the manager itself and the client the game logic
 * uses. The destructor takes both back. Later calls use the list without null checks, relying on
 * that filter having run first.
 */
#include "services/cloud/KVTCloudSaveManager.h"

#include "foundations/timers/KVTTimerManager.h"
#include "game/base/services/KVTICloudSaveClient.h"
#include "services/cloud/KVTCloudSaveClientAppleFreeContainer.h"

namespace KVT::Common {

KVTCloudSaveManager::KVTCloudSaveManager(Clients clientList) : clients(std::move(clientList)) {}

// A manager that never registered leaves the static pointers to whoever holds them. The loop still
// sees live clients, because members are destroyed after this body.
KVTCloudSaveManager::~KVTCloudSaveManager() {
    if (s_instance != this) return;
    s_instance = nullptr;
    for (const auto& client : clients)
        if (KVTICloudSaveClient::instance() == dynamic_cast<KVTICloudSaveClient*>(client.get()))
            KVTICloudSaveClient::SetInstance(nullptr);
}

bool KVTCloudSaveManager::OnCreated() {
    // Walking from the back keeps the indexes not yet visited valid after an erase.
    for (auto i = clients.size(); i-- > 0;)
        if (!clients[i] || clients[i]->CheckIfShouldBeDestroyed())
            clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(i));
    // This virtual call sits here and not in the constructor, where a subclass's override would
    // not be reached.
    if (!KeepsClientsAfterCreation()) {
        clients.clear();
        return false;
    }
    // The first registered manager keeps its place; a later one reports false.
    if (s_instance != nullptr && s_instance != this) return false;
    s_instance = this;
    // The game server's client is what the game logic reaches at every deal.
    for (const auto& client : clients)
        if (auto* server = dynamic_cast<KVTICloudSaveClient*>(client.get())) {
            // A client registered earlier is not replaced, and the search ends at the first match
            // either way.
            if (KVTICloudSaveClient::instance() == nullptr)
                KVTICloudSaveClient::SetInstance(server);
            break;
        }
    return true;
}

bool KVTCloudSaveManager::IsFeatureAvailable() {
    return s_instance != nullptr && !s_instance->clients.empty();
}

// The first merging client in list order decides alone; if it is another kind, a container merging
// further down is not looked at.
bool KVTCloudSaveManager::IsPerformingFreeTransferMerge() const {
    for (const auto& client : clients)
        if (client->isPerformingMerge())
            return dynamic_cast<const KVTCloudSaveClientAppleFreeContainer*>(client.get()) !=
                   nullptr;
    return false;
}

void KVTCloudSaveManager::LoadMyData(KVTIStorageReader& reader) {
    for (const auto& client : clients) client->LoadMyData(reader);
}

void KVTCloudSaveManager::SaveMyData(KVTIStorageWriter& writer) {
    for (const auto& client : clients) client->SaveMyData(writer);
}

void KVTCloudSaveManager::LoadFilesFromDisk() {
    for (const auto& client : clients) client->LoadFilesFromDisk();
}

void KVTCloudSaveManager::LoadLatestCloud() {
    for (const auto& client : clients) client->LoadLatestCloud();
}

void KVTCloudSaveManager::LoadLatestAndSaveToCloud(CloudSaveType rules) {
    for (const auto& client : clients) client->LoadLatestAndSaveToCloud(rules);
}

void KVTCloudSaveManager::OnFreshInstall() {
    DeleteAllCachedAndSubmittedDataOnDisk();
}

void KVTCloudSaveManager::DeleteAllCachedAndSubmittedDataOnDisk() {
    for (const auto& client : clients) client->DeleteAllCachedAndSubmittedDataOnDisk();
}

void KVTCloudSaveManager::ApplyGivenResetOnCachedFiles(
    const std::function<void(KVTPlayerPrefs&)>& onReset) {
    for (const auto& client : clients) client->ApplyGivenResetOnCachedFiles(onReset);
}

void KVTCloudSaveManager::DoFirstUpdate() {
    // Every client finishes its first update before any of them starts loading.
    for (const auto& client : clients) client->DoFirstUpdate();
    LoadLatestCloud();
}

void KVTCloudSaveManager::OnAppResume() {
    if (auto* game = KVTGameManagerBase::instance()) game->cloudCallbackAfterStartOrResume = true;
    for (const auto& client : clients) {
        client->ClearAnyThisSessionCloudLoadWasSuccessful();
        if (!client->usesFrameDelayOnAppResume()) {
            client->LoadLatestCloud();
            continue;
        }
        // The reload waits two frames; a client gone by then is not called.
        KVTCloudSaveClientBase* target = client.get();
        auto* timers = Timer::KVTTimerManager::instance();
        if (timers == nullptr) {
            target->LoadLatestCloud();
            continue;
        }
        // The callback holds a plain this, so the token is tested before the list is read. The
        // target pointer is only compared, never followed; the call goes through the list's own
        // pointer.
        const auto alive = alive_.Watch();
        timers->StartFrameTimer(2, [this, alive, target](Timer::KVTTimerBase&) {
            if (alive.expired()) return;
            for (const auto& c : clients)
                if (c.get() == target) c->LoadLatestCloud();
        });
    }
}

}  // namespace KVT::Common
