/*
 * Moves one interrupted game between its record and an in-memory store, with a flag telling
 * whether a game is held. Suspending fills the store and resuming empties it. Saving and loading
 * pass the variables through a temporary record, since the record, not this class, knows the keys.
 */
#include "competition/services/TBXSuspendedGame.h"

namespace TBX::Leagues {

void TBXSuspendedGame::SuspendCurrentGame(const GameData& data) {
    // A record of another kind could not be read back: nothing is stored and
    // the store stays as it was (the record's kind logs the failure).
    if (!UpdateSuspendedGameData(data)) return;
    hasSuspendedGame = true;
    // Emptied first, because a key of an earlier game that the new record does not write would
    // otherwise linger.
    suspendedGamesDictionaryStorage.DeleteAll();
    if (data) data->SaveSuspendedGameVariables(suspendedGamesDictionaryStorage);
}

TBXSuspendedGame::GameData TBXSuspendedGame::ResumeCurrentGame() {
    if (!hasSuspendedGame) return nullptr;
    GameData data = GetSuspendedGameData();
    if (data) data->RetrieveSuspendedGameVariables(suspendedGamesDictionaryStorage);
    // Must follow the read above, which needs the stored variables; a second resume finds the flag
    // down and returns null.
    suspendedGamesDictionaryStorage.DeleteAll();
    hasSuspendedGame = false;
    return data;
}

TBXSuspendedGame::GameData TBXSuspendedGame::GetSuspendedGameDataInstanceWithLoadedData() const {
    if (!hasSuspendedGame) return nullptr;
    GameData data = MakeSuspendedGameData();
    // The record reads through a copy: reading never changes the store.
    KVT::Common::KVTDictionaryStorage copy = suspendedGamesDictionaryStorage;
    if (data) data->RetrieveSuspendedGameVariables(copy);
    return data;
}

void TBXSuspendedGame::DeleteData() {
    hasSuspendedGame = false;
    suspendedGamesDictionaryStorage.DeleteAll();
}

void TBXSuspendedGame::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetBool(HAS_SUSPENDED_GAME_KEY, hasSuspendedGame);
    if (hasSuspendedGame)
        TransferLeaguesGameVariableBetweenDictionaries(suspendedGamesDictionaryStorage, writer);
}

void TBXSuspendedGame::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    hasSuspendedGame = reader.GetBool(HAS_SUSPENDED_GAME_KEY, false);
    // Cleared even when no game is loaded, so variables held before the load cannot mix with the
    // loaded ones.
    suspendedGamesDictionaryStorage.DeleteAll();
    if (hasSuspendedGame)
        TransferLeaguesGameVariableBetweenDictionaries(reader, suspendedGamesDictionaryStorage);
}

void TBXSuspendedGame::TransferLeaguesGameVariableBetweenDictionaries(
    KVT::Common::KVTIStorageReader& reader, KVT::Common::KVTIStorageWriter& writer) const {
    // The values travel in a new record, so saving does not go through the kept one.
    const GameData data = MakeSuspendedGameData();
    if (!data) return;
    data->RetrieveSuspendedGameVariables(reader);
    data->SaveSuspendedGameVariables(writer);
}

}  // namespace TBX::Leagues
