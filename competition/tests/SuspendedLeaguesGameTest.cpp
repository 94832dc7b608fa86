// The store of a leagues game set aside: what it keeps, what survives the
// app's save, how the game comes back out, and how the leagues manager sends
// the player back to leagues.
#include <gtest/gtest.h>

#include <string>

#include "competition/services/TBXSuspendedGame.h"
#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace {

using TBX::Leagues::TBXSuspendedGame;

// A game record of two variables under its own keys.
class GameRecord : public TBXSuspendedGame::TBXISuspendedGameData {
public:
    // The key names here must match those in the retrieve method, since each value is looked up by
    // the name it was written under.
    void SaveSuspendedGameVariables(KVT::Common::KVTIStorageWriter& writer) override {
        writer.SetString("SuspendedGameDeal", deal);
        writer.SetInt("SuspendedGameMoves", moves);
    }
    void RetrieveSuspendedGameVariables(KVT::Common::KVTIStorageReader& reader) override {
        // A missing deal reads as an empty string and a missing move count as 0, so reading from
        // an empty store gives a blank record instead of an error.
        deal = reader.GetString("SuspendedGameDeal", std::string()).value_or("");
        moves = reader.GetInt("SuspendedGameMoves", 0);
    }
    std::string deal;
    int moves = 0;
};

// A record that shares only the base class with GameRecord, so a cast to GameRecord gives null. It
// writes under the same deal key on purpose: if a store let it through, that key would show up in
// the saved data.
class OtherRecord : public TBXSuspendedGame::TBXISuspendedGameData {
public:
    void SaveSuspendedGameVariables(KVT::Common::KVTIStorageWriter& writer) override {
        writer.SetString("SuspendedGameDeal", "other");
    }
    void RetrieveSuspendedGameVariables(KVT::Common::KVTIStorageReader&) override {}
};

// Keeps GameRecords only.
class GameStore : public TBXSuspendedGame {
protected:
    // Creates a blank record on first use, so the caller gets an object to work with even when no
    // game was suspended in this run, as after a restart.
    GameData GetSuspendedGameData() override {
        if (!kept) kept = std::make_shared<GameRecord>();
        return kept;
    }
    // Gives a new record on each call, apart from kept, so filling it does not alter the record
    // the store holds.
    GameData MakeSuspendedGameData() const override { return std::make_shared<GameRecord>(); }
    // Tells by its result whether the record was taken. The cast comes before kept is touched, so
    // a record of another kind leaves the previous one in place.
    bool UpdateSuspendedGameData(const GameData& data) override {
        auto record = std::dynamic_pointer_cast<GameRecord>(data);
        if (!record) {
            KVT::Common::KVTLogger::LogError("Failed to suspend game");
            return false;
        }
        // The pointer is shared, not the contents copied: kept and the caller's record are one
        // object from here on.
        kept = std::move(record);
        return true;
    }

public:
    // Public so that a test can check that a refused record never reached it.
    std::shared_ptr<GameRecord> kept;
};

std::shared_ptr<GameRecord> Record(std::string deal, int moves) {
    auto record = std::make_shared<GameRecord>();
    record->deal = std::move(deal);
    record->moves = moves;
    return record;
}

TEST(SuspendedLeaguesGame, ComesOutOnceWithItsVariablesAndACopyLeavesTheStoreAsItIs) {
    GameStore store;
    // Both ways out must answer null while nothing has been suspended.
    EXPECT_EQ(store.ResumeCurrentGame(), nullptr);
    EXPECT_EQ(store.GetSuspendedGameDataInstanceWithLoadedData(), nullptr);

    auto record = Record("deal-1", 7);
    store.SuspendCurrentGame(record);
    record->moves = 99;  // the table goes on; the store keeps what was written
    ASSERT_TRUE(store.HasSuspendedGameSaved());

    auto copy =
        std::dynamic_pointer_cast<GameRecord>(store.GetSuspendedGameDataInstanceWithLoadedData());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, record);
    // The 99 was set on the caller's object after the suspend, so a 7 here shows that the copy was
    // filled from the values written at that time.
    EXPECT_EQ(copy->moves, 7);
    EXPECT_TRUE(store.HasSuspendedGameSaved());

    // Unlike the copy above, resuming takes the game out: the mark goes and a second resume finds
    // nothing.
    auto back = std::dynamic_pointer_cast<GameRecord>(store.ResumeCurrentGame());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->deal, "deal-1");
    EXPECT_EQ(back->moves, 7);
    EXPECT_FALSE(store.HasSuspendedGameSaved());
    EXPECT_EQ(store.ResumeCurrentGame(), nullptr);
}

TEST(SuspendedLeaguesGame, SurvivesTheAppsSaveAndAnEmptyStoreLeavesNoStaleGame) {
    KVT::Common::KVTDictionaryStorage app;
    {
        // The inner scope destroys the first store, so the dictionary alone carries the game over
        // to the next one, as across a restart of the app.
        GameStore store;
        store.SuspendCurrentGame(Record("deal-2", 3));
        store.SaveMyData(app);
    }
    EXPECT_TRUE(app.GetBool("HasSuspendedGame", false));
    GameStore restarted;
    restarted.LoadMyData(app);
    auto back = std::dynamic_pointer_cast<GameRecord>(restarted.ResumeCurrentGame());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->deal, "deal-2");
    EXPECT_EQ(back->moves, 3);

    // Resumed and saved again: the game's old keys stay in the app's store,
    // but the mark says there is no game.
    restarted.SaveMyData(app);
    GameStore again;
    again.LoadMyData(app);
    EXPECT_FALSE(again.HasSuspendedGameSaved());
}

TEST(SuspendedLeaguesGame, DeletingDropsTheGame) {
    GameStore store;
    store.SuspendCurrentGame(Record("deal-3", 1));
    // Both the mark and the way out are checked, since a mark left behind would offer a game that
    // cannot be resumed.
    store.DeleteData();
    EXPECT_FALSE(store.HasSuspendedGameSaved());
    EXPECT_EQ(store.ResumeCurrentGame(), nullptr);
}

// A record of another kind could not be read back: nothing is marked and a
// game stored before stays as it was.
TEST(SuspendedLeaguesGame, ARecordOfAnotherKindStoresNothingAndLeavesTheStoreAsItWas) {
    // Set up before the suspend, so that the error logged inside that call is captured.
    KVT::Testing::LogCapture log;
    GameStore store;
    store.SuspendCurrentGame(std::make_shared<OtherRecord>());
    EXPECT_TRUE(log.Contains("Failed to suspend game"));
    EXPECT_EQ(store.kept, nullptr);
    EXPECT_FALSE(store.HasSuspendedGameSaved());
    KVT::Common::KVTDictionaryStorage app;
    store.SaveMyData(app);
    // The default is true here, so a false can come only from a mark that was really written, not
    // from a missing key.
    EXPECT_FALSE(app.GetBool("HasSuspendedGame", true));
    // OtherRecord would have written this key, so its absence shows that its variables were not
    // saved.
    EXPECT_FALSE(app.HasKey("SuspendedGameDeal"));

    store.SuspendCurrentGame(Record("deal-4", 2));
    // The refused record must neither clear the mark nor write its own "other" over "deal-4".
    store.SuspendCurrentGame(std::make_shared<OtherRecord>());
    ASSERT_TRUE(store.HasSuspendedGameSaved());
    auto back = std::dynamic_pointer_cast<GameRecord>(store.ResumeCurrentGame());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->deal, "deal-4");
}

// --- Back to leagues -------------------------------------------------------------------

class TableGame : public TBX::Leagues::TBXILeaguesGameLogic,
                  public TBX::Leagues::TBXILeaguesSuspendGameLogic {
public:
    bool IsLeaguesDeal() const override { return leaguesDeal; }
    // The deal and resume methods append a word and a space to calls, so comparing the whole text
    // checks which action ran, how often and that no second one followed.
    void DealNewLeaguesGame() override { calls += "new-game "; }
    void DealNewLeaguesRound() override { calls += "next-round "; }
    bool DoesCurrentDealSupportLeaguesPoints() const override { return leaguesDeal; }
    bool IsGameInProgress() const override { return gameInProgress; }
    bool IsRoundInProgress() const override { return roundInProgress; }
    // With this fixed at false, a leagues deal with a game in progress counts as an active leagues
    // game in the manager.
    bool IsGameCompleted() const override { return false; }
    void SuspendLeaguesGame() override {}
    bool ResumeSuspendedLeaguesGame() override {
        calls += "resume ";
        return true;
    }
    void CleanGameLogicBeforeResumingSuspendedLeaguesGame() override {}

    bool leaguesDeal = false, gameInProgress = false, roundInProgress = false;
    std::string calls;
};

TEST(SuspendedLeaguesGame, BackToLeaguesResumesContinuesOrStartsAsTheTableIs) {
    struct Case {
        const char* table;
        bool leaguesDeal, gameInProgress, roundInProgress, suspended;
        const char* expected;
    };
    // In the second row the leagues game is on the table with no round running and nothing stored,
    // so the next round is dealt. In the third a round is running too, but it is not a leagues
    // deal, so the stored game is resumed.
    const Case cases[] = {
        {"a leagues round being played", true, true, true, false, ""},
        {"a leagues game between rounds", true, true, false, false, "next-round "},
        {"a relaxed game, a leagues game set aside", false, true, true, true, "resume "},
        {"an empty table, a leagues game set aside", false, false, false, true, "resume "},
        {"a relaxed game, nothing set aside", false, true, true, false, "new-game "},
        {"an empty table", false, false, false, false, "new-game "},
    };
    for (const Case& c : cases) {
        LeaguesTest::FakeLeaguesManager<> leagues;
        // The store has to be handed over before the suspend below, because a manager without one
        // drops the game.
        leagues.InitSuspendedGame(std::make_unique<GameStore>());
        if (c.suspended) leagues.SuspendCurrentLeaguesGame(Record("set-aside", 1));
        TableGame game;
        game.leaguesDeal = c.leaguesDeal;
        game.gameInProgress = c.gameInProgress;
        game.roundInProgress = c.roundInProgress;
        // The manager keeps this pointer without owning it, so game has to stay alive through the
        // calls below.
        leagues.SetLeaguesGameLogic(&game);
        EXPECT_EQ(leagues.IsCurrentDealLeaguesGame(), c.leaguesDeal) << c.table;
        leagues.ResumeGame();
        EXPECT_EQ(game.calls, c.expected) << c.table;
    }
}

// InitSuspendedGame is left out here: the suspend then does nothing and the queries answer false
// or null.
TEST(SuspendedLeaguesGame, WithoutAStoreNothingIsKept) {
    LeaguesTest::FakeLeaguesManager<> leagues;
    leagues.SuspendCurrentLeaguesGame(Record("lost", 1));
    EXPECT_FALSE(leagues.HasSuspendedLeaguesGameSaved());
    EXPECT_EQ(leagues.ResumeCurrentLeaguesGame(), nullptr);
    EXPECT_EQ(leagues.GetSuspendedLeaguesGameData(), nullptr);
}

}  // namespace
