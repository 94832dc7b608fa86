#include "game/base/services/KVTGameManagerBase.h"

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTStorageManager.h"
#include "game/base/logic/KVTGameLogic.h"

namespace KVT::Common {

KVTGameManagerBase::KVTGameManagerBase(std::string folder) : storageFolder(std::move(folder)) {}

const KVTCardFaceDefinition* KVTGameManagerBase::CurrentCardFace() const {
    const KVTGameLogic* logic = gameLogicBase();
    return logic != nullptr ? logic->CurrentCardFace() : nullptr;
}

const KVTCardBackDefinition* KVTGameManagerBase::CurrentCardBackForPlayfield() const {
    const KVTGameLogic* logic = gameLogicBase();
    return logic != nullptr ? logic->GetCurrentCardBackForPlayfield() : nullptr;
}

void KVTGameManagerBase::GetCardFrontAtlasImageData(Card::KVTCardSuit suit, Card::KVTCardRank rank,
                                                    std::shared_ptr<Engine::Texture>& texture,
                                                    Engine::Rect& rect) const {
    texture.reset();
    rect = {};
    if (cardLoader != nullptr)
        cardLoader->GetRawFrontImage(suit, rank, CurrentCardFace(), texture, rect);
}

void KVTGameManagerBase::GetCardBackAtlasImageData(std::shared_ptr<Engine::Texture>& texture,
                                                   Engine::Rect& rect) const {
    texture.reset();
    rect = {};
    if (cardLoader != nullptr)
        cardLoader->GetRawBackImage(CurrentCardBackForPlayfield(), texture, rect);
}

bool KVTGameManagerBase::SavePreferences(bool ignoreMinTimeBetweenSavesRule,
                                         bool ignoreInitializedRule, CloudSaveType cloudRules) {
    if (!isInitialized && !ignoreInitializedRule) return false;
    // After the player's data was deleted on request nothing is written again.
    if (!savingIsAllowed) return false;
    if (isSaving_ || saveHolds_ > 0) {
        // A save asked for from inside a save (by the won flow or a manager it
        // reaches): run it after this one instead of resetting its writer,
        // with the strongest cloud rule of the saves that waited.
        saveRequestedWhileSaving_ = true;
        waitingCloudRules_ = StrongerCloudRule(waitingCloudRules_, cloudRules);
        return false;
    }
    const double now = RealTimeSinceStartup();
    // A save with a cloud rule (going to the background, a paid-out reward)
    // is never held back; nor is the first save of a run.
    if (cloudRules == CloudSaveType::DontSave && !ignoreMinTimeBetweenSavesRule &&
        timeOfLastSave_ >= 0.0 && now - timeOfLastSave_ <= MIN_SECONDS_BETWEEN_SAVES)
        return false;
    // The won flow itself saves; settle it before this save takes the writer.
    isSaving_ = true;
    // This save takes the state of this moment: a requested save is served.
    saveRequested_ = false;
    if (auto* logic = gameLogicBase()) logic->SettlePendingGameWon();
    bool written = SaveOnce();
    while (saveRequestedWhileSaving_) {
        saveRequestedWhileSaving_ = false;
        written = SaveOnce() && written;
    }
    // The waiting saves were written with this one: their cloud rule goes
    // with it.
    cloudRules = StrongerCloudRule(cloudRules, waitingCloudRules_);
    waitingCloudRules_ = CloudSaveType::DontSave;
    isSaving_ = false;
    timeOfLastSave_ = now;
    if (written) {
        OnSavePreferencesCompleted();
        if (cloudRules != CloudSaveType::DontSave) LoadLatestAndSaveToCloud(cloudRules);
    }
    return written;
}

void KVTGameManagerBase::WriteRequestedSave() {
    if (!saveRequested_ || isSaving_ || saveHolds_ > 0) return;
    if (timeOfLastSave_ >= 0.0 &&
        RealTimeSinceStartup() - timeOfLastSave_ <= MIN_SECONDS_BETWEEN_SAVES)
        return;
    SavePreferences(false, false, CloudSaveType::DontSave);
}

KVTGameManagerBase::CloudSaveType KVTGameManagerBase::StrongerCloudRule(CloudSaveType a,
                                                                        CloudSaveType b) {
    return static_cast<std::int32_t>(a) >= static_cast<std::int32_t>(b) ? a : b;
}

KVTGameManagerBase::SaveHold::~SaveHold() {
    if (manager_ == nullptr || --manager_->saveHolds_ > 0) return;
    if (!manager_->isSaving_ && manager_->saveRequestedWhileSaving_) {
        manager_->saveRequestedWhileSaving_ = false;
        const CloudSaveType cloudRules = manager_->waitingCloudRules_;
        manager_->waitingCloudRules_ = CloudSaveType::DontSave;
        manager_->SavePreferences(true, true, cloudRules);
    }
}

void KVTGameManagerBase::WriteSaveChain(KVTIStorageWriter& writer) {
    if (auto* logic = gameLogicBase()) logic->SaveMyData(writer);
    for (auto* s : saveables)
        if (s) s->SaveMyData(writer);
}

bool KVTGameManagerBase::SaveOnce() {
    auto* storage = KVTStorageManager::instance();
    if (storage == nullptr) return false;
    KVTIStorageWriter& writer = storage->GetAndResetStorageWriter(storageFolder);
    try {
        WriteSaveChain(writer);
    } catch (...) {
        // The store was emptied for this save and is only partly refilled:
        // writing it would erase what the failed part saved before.
        KVTLogger::LogCurrentException("SaveChainFailed", "nothing was written");
        return false;
    }
    bool ok = storage->WriteStorageValues(storageFolder);
    if (ok) ++savesWritten;
    return ok;
}

KVTIStorageReader& KVTGameManagerBase::GetDefaultStorageReader() {
    if (defaultStorageReader == nullptr)
        defaultStorageReader =
            &KVTStorageManager::instance()->GetAndReloadStorageReader(storageFolder);
    return *defaultStorageReader;
}

void KVTGameManagerBase::LoadAllData() {
    if (KVTStorageManager::instance() == nullptr) return;
    KVTIStorageReader& reader = GetDefaultStorageReader();
    if (auto* logic = gameLogicBase()) logic->LoadMyData(reader);
    for (auto* s : saveables)
        if (s) s->LoadMyData(reader);
}

}  // namespace KVT::Common
