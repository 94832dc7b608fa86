/*
 * Owns the one save store and hands it out as reader or writer, creating it on first use. The
 * methods that take a directory go through Store, while those that export or clear the store do
 * without creating one. Each update also delivers the save writer's waiting reports, so that
 * failures on its thread get reported even when nobody waits for a save.
 */
#include "foundations/storage/KVTStorageManager.h"

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTFileSaveLoad.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Common {

void KVTStorageManager::DoUpdate(KVTTimeVals) {
    KVTSaveWriter::DeliverReports();
}

std::vector<std::string> KVTStorageManager::KeepSaveFilesAside(std::string_view why) {
    std::vector<std::string> kept;
    // A store without a default directory has no files to copy, so the result is empty and nothing
    // is logged.
    if (!thePlayerPrefs_ || !thePlayerPrefs_->defaultDirectory()) return kept;
    const std::string& folder = *thePlayerPrefs_->defaultDirectory();
    for (const std::string& path :
         {KVTFileSaveLoad::GetFilePathA(folder), KVTFileSaveLoad::GetFilePathB(folder)}) {
        std::string bytes;
        // A file that is missing or cannot be read is skipped, so one readable file of the pair is
        // still kept.
        if (!Platform::ReadWholeFile(path, bytes).ok()) continue;
        const std::string aside = Platform::AsideNameFor(path);
        if (Platform::WriteFileAtomically(aside, bytes).ok()) kept.push_back(aside);
    }
    std::string names;
    // The log gets bare file names while the caller gets full paths; without a slash, npos + 1
    // wraps to 0 and the whole text is used.
    for (const auto& k : kept) names += " " + k.substr(k.find_last_of('/') + 1);
    KVTLogger::LogWarning(std::string(why) + (kept.empty()
                                                  ? "; no save file could be kept"
                                                  : "; the save files are kept as:" + names));
    return kept;
}

KVTPlayerPrefs& KVTStorageManager::Store(std::string_view directory) {
    Initialize(directory);
    return *thePlayerPrefs_;
}

void KVTStorageManager::Initialize(std::string_view directory) {
    // The directory counts only when the store is created; later calls return the existing store
    // whatever directory they name.
    if (!thePlayerPrefs_)
        thePlayerPrefs_ = std::make_unique<KVTPlayerPrefs>(std::string(directory));
}

KVTIStorageWriter& KVTStorageManager::GetAndResetStorageWriter(std::string_view directory) {
    KVTPlayerPrefs& store = Store(directory);
    store.DeleteAll();
    return store;
}

KVTIStorageWriter& KVTStorageManager::GetStorageWriter(std::string_view directory) {
    return Store(directory);
}

bool KVTStorageManager::WriteStorageValues(std::string_view directory) {
    return Store(directory).SavePrefs();
}

KVTIStorageReader& KVTStorageManager::GetAndReloadStorageReader(std::string_view directory) {
    KVTPlayerPrefs& store = Store(directory);
    store.LoadPrefs();
    return store;
}

KVTIStorageReader& KVTStorageManager::GetStorageReader(std::string_view directory) {
    return Store(directory);
}

KVTIStorageReader& KVTStorageManager::GetStorageReaderFromBlob(std::string_view directory,
                                                               std::string_view content) {
    KVTPlayerPrefs& store = Store(directory);
    // An empty blob is an empty store. A damaged one is checked on a scratch
    // store first: emptying the live store for a blob that then fails would
    // lose the player's data at the next save.
    if (!content.empty()) {
        // The scratch store has no directory and is dropped after the check, so the live store is
        // touched only once the blob has proved readable.
        KVTPlayerPrefs scratch;
        if (!scratch.DecryptAndDeserialize(content)) {
            KVTLogger::LogError(
                "The save blob could not be read; the save store keeps its current entries.");
            return store;
        }
    }
    store.DeleteAll();
    store.DecryptAndDeserialize(content);
    return store;
}

std::string KVTStorageManager::GetBlobFromStorageWriter() {
    if (!thePlayerPrefs_) return {};
    // A failure is logged and gives an empty string, the same result as having no store, so
    // callers cannot tell the two apart.
    try {
        return thePlayerPrefs_->SerializeAndEncrypt();
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
        return {};
    }
}

std::string KVTStorageManager::GetSerializedAndCompressedPlayerPrefs() {
    if (!thePlayerPrefs_) return {};
    return thePlayerPrefs_->SerializeAndCompress();
}

void KVTStorageManager::ClearAndDeleteCurrPlayerPrefs() {
    if (thePlayerPrefs_) thePlayerPrefs_->DeleteAll();
    // References handed out earlier dangle from here on; the next call that takes a directory
    // builds a new store with that directory.
    thePlayerPrefs_.reset();
}

}  // namespace KVT::Common
