// The game manager's data: the load at the first update (with the migration
// hooks), and the deletion of the player's data on request.
#include "app/KVTGuardedCallback.h"
#include "app/TBXDataFolderEraser.h"
#include "app/TBXGameManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIAuthenticationManager.h"
#include "game/base/services/KVTINotificationManager.h"
#include "platform/analytics/KVTIThirdPartyDataControl.h"

namespace KVT::Common {

void TBXGameManager::LoadUserData() {
    // The factory is virtual, so the reader is made here rather than while
    // the manager is being built.
    if (!installReferrer) installReferrer = CreateAndroidInstallReferrer();
    if (KVTStorageManager::instance() == nullptr) {
        OnFreshInstall();
        return;
    }
    if (!NeedsDataMigration()) {
        auto& reader = GetDefaultStorageReader();
        if (!NeedsDataRemigration(reader)) {
            LoadPreferences(reader);
            return;
        }
        MigrateUserData();
        LoadSupportedOrientationAfterMigration();
        OnRemigrationComplete();
        return;
    }
    MigrateUserData();
    LoadSupportedOrientationAfterMigration();
}

void TBXGameManager::LoadPreferences(KVTIStorageReader& reader) {
    LoadMyData(reader);
    if (IsCloudSaveAvailable())
        Guarded("KVTCloudSaveManager.LoadCachedCloudFiles",
                Action("KVTCloudSaveManager.LoadCachedCloudFiles").run);
}

void TBXGameManager::InitializePrivacyPolicyPrompt(KVTIStorageReader& reader) {
    privacyPolicyPrompt.Load(reader, false);
}

void TBXGameManager::SetOnNativeMigrationFlags(KVTIStorageWriter& storage) {
    storage.SetBool("IsExistingUser", true);
    storage.SetBool("MigratedNativeUser", true);
    storage.SetDateTime("MigratedDate", KVTDateTime::Now());
    storage.SetString("MigratedVersion", APP_VERSION);
}

void TBXGameManager::DeleteGameData(bool allowSaving) {
    savingIsAllowed = allowSaving;
    // The save files of every known folder and the engine's preferences
    // (waiting for or cancelling a save being written).
    KVTPlayerPrefs::ClearAllPlayerPrefsSaveData(storageFolder);
    if (auto* storage = KVTStorageManager::instance()) storage->ClearAndDeleteCurrPlayerPrefs();
    for (const char* name :
         {"KVTCustomImages.DeleteAll", "KVTUserDataRightsManager.DeleteNativeData"})
        Guarded(name, Action(name).run);
    if (KVTIAuthenticationManager::IsFeatureAvailable())
        Guarded("KVTAuthenticationManager.ResetAccountData",
                Action("KVTAuthenticationManager.ResetAccountData").run);
    if (IsCloudSaveAvailable())
        Guarded("KVTCloudSaveManager.DeleteAllCloudData",
                Action("KVTCloudSaveManager.DeleteAllCloudData").run);
    if (auto* notifications = KVTINotificationManager::instance()) {
        Guarded("KVTNotificationManager.ClearAll", Action("KVTNotificationManager.ClearAll").run);
        // The clear drops only the delivered ones; no reminder is left to come.
        Guarded("KVTNotificationManager.CancelAllLocalNotifications",
                [notifications] { notifications->CancelAllLocalNotifications(); });
    }
    DeleteThirdPartyData();
    // What else the run keeps in the data folder: logs (and their rotated
    // copies), ids, caches, copies set aside.
    EraseDataFolderFiles(storageFolder);
    // The configuration keeps the save store's key: it is made anew, so the
    // next saves share no key with these.
    Guarded("KVTAppConfiguration.RenewAfterDeletion",
            Action("KVTAppConfiguration.RenewAfterDeletion").run);
}

void TBXGameManager::DeleteThirdPartyData() {
    using Control = Platform::KVTIAppAnalyticsDataControl;
    if (auto* analytics = Control::Instance(); analytics && analytics->IsReady()) {
        analytics->SetAnalyticsCollectionEnabled(false);
        for (auto type :
             {Control::ConsentType::AdStorage, Control::ConsentType::AnalyticsStorage,
              Control::ConsentType::AdUserData, Control::ConsentType::AdPersonalization})
            analytics->SetConsentDenied(type);
        analytics->ResetAnalyticsData();
    }
    if (auto* attribution = Platform::KVTIAttributionDataControl::Instance();
        attribution && attribution->IsStarted() && !attribution->IsStopped())
        attribution->Stop();
}

}  // namespace KVT::Common
