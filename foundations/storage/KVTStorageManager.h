#pragma once
// Owns the app's one save store and hands the game manager its reader and
// writer. Every operation that takes a folder first makes sure the store
// exists (created with the first folder given).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/storage/KVTPlayerPrefs.h"

namespace KVT::Common {

class KVTStorageManager : public KVTSingletonManagerBehaviour<KVTStorageManager> {
public:
    void DoFirstUpdate() override {}
    // Delivers the reports of saves the save writer has finished.
    void DoUpdate(KVTTimeVals) override;
    void LoadMyData(KVTIStorageReader&) override {}
    void SaveMyData(KVTIStorageWriter&) override {}

    // Creates the store with that folder if there is none; a later call with
    // another folder changes nothing.
    void Initialize(std::string_view directory);
    // Empties the store and returns it, for a full save.
    KVTIStorageWriter& GetAndResetStorageWriter(std::string_view directory);
    KVTIStorageWriter& GetStorageWriter(std::string_view directory);
    // Hands the store to the save writer (SavePrefs); false when it could not.
    bool WriteStorageValues(std::string_view directory);
    // Fills the store from the save places and returns it.
    KVTIStorageReader& GetAndReloadStorageReader(std::string_view directory);
    KVTIStorageReader& GetStorageReader(std::string_view directory);
    // Replaces the store's entries with those of an encrypted blob (none for
    // an empty blob). A blob that does not read completely leaves the store as
    // it was (logged).
    KVTIStorageReader& GetStorageReaderFromBlob(std::string_view directory,
                                                std::string_view content);
    // The encrypted blob of the store; empty when there is no store.
    std::string GetBlobFromStorageWriter();
    // The compressed blob of the store (the cloud copy); empty when there is none.
    std::string GetSerializedAndCompressedPlayerPrefs();
    // Keeps a copy of the store's save files as they are on disk under their
    // aside names ("<name>.damaged"), before a game record in them that cannot
    // stand gives way to a new game: the person's game is kept for a look, as
    // a damaged save is, never dropped silently. The copies' names, logged.
    std::vector<std::string> KeepSaveFilesAside(std::string_view why);
    // Empties the store and forgets it; the next operation with a folder makes a new one.
    void ClearAndDeleteCurrPlayerPrefs();

    // The store, or null until an operation with a folder has made it.
    KVTPlayerPrefs* thePlayerPrefs() const { return thePlayerPrefs_.get(); }

private:
    KVTPlayerPrefs& Store(std::string_view directory);

    std::unique_ptr<KVTPlayerPrefs> thePlayerPrefs_;
};

}  // namespace KVT::Common
