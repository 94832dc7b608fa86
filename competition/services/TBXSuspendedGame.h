#pragma once
// The store that keeps one interrupted leagues game while another kind of
// game is played. The game's variables live in an in-memory key-value store
// (written by the game's own record); the app's save copies them through a
// fresh record of the game's kind, so that a suspended game survives a
// restart under the record's own keys.
#include <memory>
#include <string_view>

#include "foundations/core/KVTISaveable.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace TBX::Leagues {

class TBXSuspendedGame : public KVT::Common::KVTISaveable {
public:
    // A game's record as the store sees it: it writes its variables into a
    // store and reads them back.
    class TBXISuspendedGameData {
    public:
        virtual ~TBXISuspendedGameData() = default;
        virtual void SaveSuspendedGameVariables(KVT::Common::KVTIStorageWriter& writer) = 0;
        virtual void RetrieveSuspendedGameVariables(KVT::Common::KVTIStorageReader& reader) = 0;
    };
    using GameData = std::shared_ptr<TBXISuspendedGameData>;

    static constexpr std::string_view HAS_SUSPENDED_GAME_KEY = "HasSuspendedGame";

    bool HasSuspendedGameSaved() const { return hasSuspendedGame; }
    // Keeps the data, marks a game stored and replaces the stored variables
    // with the data's; data of another kind changes nothing.
    void SuspendCurrentGame(const GameData& data);
    // The kept record filled from the stored variables; the store is emptied.
    // None when no game is stored.
    GameData ResumeCurrentGame();
    // A new record filled from the stored variables; the store stays as it is.
    GameData GetSuspendedGameDataInstanceWithLoadedData() const;
    void DeleteData();

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    // Copies the game's variables from one store to another through a fresh
    // record of the game's kind.
    void TransferLeaguesGameVariableBetweenDictionaries(
        KVT::Common::KVTIStorageReader& reader, KVT::Common::KVTIStorageWriter& writer) const;

    bool usingLeaguesSuspensionKeys = true;

protected:
    // The kept record, made empty on first use.
    virtual GameData GetSuspendedGameData() = 0;
    // A new, empty record of the game's kind.
    virtual GameData MakeSuspendedGameData() const = 0;
    // Keeps the data when it is of the game's kind (true); otherwise logs
    // "Failed to suspend game", keeps what it kept and answers false.
    virtual bool UpdateSuspendedGameData(const GameData& data) = 0;

    bool hasSuspendedGame = false;
    KVT::Common::KVTDictionaryStorage suspendedGamesDictionaryStorage;
};

}  // namespace TBX::Leagues
