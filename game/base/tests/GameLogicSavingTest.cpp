#include <gtest/gtest.h>

#include <optional>

#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/tests/StorageTestSupport.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/services/KVTIDownloadableContentManager.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "game/base/tests/TableFixture.h"
#include "game/base/tests/recorders/RecordingDailyStreakManager.h"
#include "game/base/tests/recorders/RecordingEventsHubManager.h"
#include "game/base/tests/recorders/RecordingGoalsManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/base/tests/recorders/RecordingWeeklyEventsManager.h"

using namespace GameLogicTest;
using KVT::Common::KVTDictionaryStorage;

namespace {

// Sets only the id, which is what the lookups go by. Each call makes a new object, so two
// definitions with the same id still differ as pointers.
template <typename T>
std::shared_ptr<T> Def(std::int32_t id) {
    auto d = std::make_shared<T>();
    d->_uniqueId = id;
    return d;
}

// Records what the logic asks of a feature's saved data.
template <typename Base>
struct Recorder : Base {
    void MergeNewDataFromCloud(KVTIStorageReader&, KVTIStorageReader&) override {
        log->push_back(name + ".merge");
    }
    // Writes a key made from the name, so "goals" leaves "goals.export" and a feature that was
    // skipped shows up as a missing key.
    void SaveFreeToGallionCloudData(KVTIStorageWriter& w) override {
        w.SetInt(name + ".export", 1);
    }
    void ResetPlayerAccountData() override { log->push_back(name + ".reset"); }
    std::string name;
    // Not owned. It must be set before a merge or reset is called, since both write through it.
    std::vector<std::string>* log = nullptr;
};

// Unlike Recorder, this one also saves a value and reports what it reads back: an empty store
// gives "collection.load:0", a store it has saved to gives "collection.load:1".
struct Collection : KVTWinningAnimations {
    void Initialize() override { log->push_back("collection.init"); }
    void SaveMyData(KVTIStorageWriter& w) override { w.SetInt("collection.saved", 1); }
    void LoadMyData(KVTIStorageReader& r) override {
        log->push_back("collection.load:" + std::to_string(r.GetInt("collection.saved", 0)));
    }
    void MergeNewDataFromCloud(KVTIStorageReader&, KVTIStorageReader&) override {
        log->push_back("collection.merge");
    }
    void SaveFreeToGallionCloudData(KVTIStorageWriter& w) override {
        w.SetInt("collection.export", 1);
    }
    void ResetPlayerAccountData() override { log->push_back("collection.reset"); }
    std::vector<std::string>* log = nullptr;
};

class CollectingGame : public TestGame {
public:
    void CreateWinningAnimations() override {
        auto c = std::make_unique<Collection>();
        // The list is attached while the pointer still has its concrete type, and before the logic
        // can call into the collection.
        c->log = &log;
        winningAnimations = std::move(c);
    }
    // Destroyed before the base class that holds the collection, so Collection must not write here
    // from a destructor.
    std::vector<std::string> log;
};

struct Features {
    explicit Features(std::vector<std::string>& log) {
        goals.name = "goals", weekly.name = "weekly", hub.name = "hub", streak.name = "streak";
        // All four share one list, so the order between features can be checked as well. The list
        // must outlive this object.
        goals.log = weekly.log = hub.log = streak.log = &log;
    }
    Recorder<RecordingGoalsManager> goals;
    Recorder<RecordingWeeklyEventsManager> weekly;
    Recorder<RecordingEventsHubManager> hub;
    Recorder<RecordingDailyStreakManager> streak;
};

class GameLogicSaving : public StorageTest::StorageEnvironment {};

TEST_F(GameLogicSaving, ADirectSaveWithAWinPendingSettlesItAndNeverNestsASave) {
    KVTStorageManager storage;
    KVT::Timer::KVTTimerManager timers;
    RecordingUIManager ui;
    TestGame game;
    TestGameManager gm(folder);
    gm.logic = &game;
    game.DealGame(game.MakeDeal(5), false);
    // 25 frames of 0.1 are about 2.5 seconds, which lets the deal finish before the move is made.
    for (int i = 0; i < 25; ++i) {
        timers.DoUpdate(KVTTimeVals(0.1f, 0.1f));
        game.DoUpdate(KVTTimeVals(0.1f, 0.1f));
    }
    // Moves all 52 cards to stack 3 at once, which wins the deal but leaves the won flow waiting
    // for its animation.
    game.HandleMoveMade(KVTMoveData(0, 3, 52, 0, 0, false));
    ASSERT_TRUE(game.IsWaitingOnAnimationForGameWon());
    KVTDictionaryStorage store;
    game.SaveMyData(store);  // the won flow asks for a save meanwhile
    EXPECT_EQ(game.gamesWonFlows, 1);
    // The win was settled before the values were written, so this same store already holds its
    // result and the raised win count.
    EXPECT_EQ(store.GetString(KVTGameLogic::LAST_GAME_SCORE_INFO_KEY, std::string()), "Won");
    // A settled deal has no table to resume, so no stacks are stored.
    EXPECT_FALSE(store.HasKey(TestGame::STACKS_KEY));
    EXPECT_EQ(store.GetInt(KVTStatisticsBase::GAMES_WON_KEY, 0), 1);
    EXPECT_EQ(gm.savesWritten, 1) << "the held save ran once, after this one";
}

TEST(GameLogicCloud, MergeExportAndResetReachEveryFeature) {
    std::vector<std::string> log;
    Features f(log);
    CollectingGame game;
    // Drops whatever setup recorded, so the next check sees only the load.
    game.log.clear();
    KVTDictionaryStorage empty;
    game.LoadMyData(empty);
    // The collection is initialised before it loads, and the missing key reads as 0.
    EXPECT_EQ(game.log, (std::vector<std::string>{"collection.init", "collection.load:0"}));

    KVTDictionaryStorage fresh, prev;
    game.MergeNewDataFromCloud(fresh, prev);
    EXPECT_EQ(log, (std::vector<std::string>{"goals.merge", "weekly.merge", "hub.merge",
                                             "streak.merge"}));
    EXPECT_EQ(game.log.back(), "collection.merge");

    KVTDictionaryStorage exported;
    game.SaveFreeToGallionCloudData(exported);
    for (const char* key : {"goals.export", "weekly.export", "hub.export", "streak.export",
                            "collection.export", "Stats.GamesWon"})
        EXPECT_TRUE(exported.HasKey(key)) << key;
    // Only part of the save goes to the cloud: the last game's score info stays out of the export.
    EXPECT_FALSE(exported.HasKey(KVTGameLogic::LAST_GAME_SCORE_INFO_KEY));

    log.clear();
    game.ResetPlayerAccountData();
    // Of the four features only the streak is reset through this call; goals, weekly and hub are
    // not touched by it.
    EXPECT_EQ(log, (std::vector<std::string>{"streak.reset"}));
    EXPECT_EQ(game.log.back(), "collection.reset");

    KVTDictionaryStorage saved;
    game.SaveMyData(saved);
    EXPECT_TRUE(saved.HasKey("collection.saved"));
}

// Each face, back and background by id, two of each.
void AddChoices(TestGame& game) {
    // These ids cover the cases below: 0 is the default back and background, 1 the tablet's
    // default face, 6 the default face otherwise, and 7 is never a default.
    for (std::int32_t id : {0, 1, 6, 7}) {
        game.cardFaceDefinitions.push_back(Def<KVTCardFaceDefinition>(id));
        game.cardBackDefinitions.push_back(Def<KVTCardBackDefinition>(id));
        game.backgroundDefinitions.push_back(Def<KVTBackgroundDefinition>(id));
        game.cardSpotDefinitions.push_back(Def<KVTCardStackBackgroundDefinition>(id));
    }
}

TEST(GameLogicVisualChoices, LastSavedChoicesRoundTripAndDefaultsFollowTheDevice) {
    for (bool tablet : {false, true}) {
        TableTest::TestUI ui;
        ui.tablet = tablet;
        TestGame game;
        // Removes the faces the test game comes with, so a lookup can only find those from
        // AddChoices.
        game.cardFaceDefinitions.clear();
        AddChoices(game);
        KVTDictionaryStorage none;
        game.LoadCustomizationData(none);
        EXPECT_EQ(game.currentCardFace->UniqueId(), tablet ? 1 : 6) << tablet;
        EXPECT_EQ(game.currentCardBack->UniqueId(), 0);

        // The current face (7) and the last saved face (1) differ on purpose: if saving or loading
        // mixed up the two keys, the ids would come back swapped.
        game.currentCardFace = FindDefinition(game.cardFaceDefinitions, 7);
        game.lastSavedCardFace = FindDefinition(game.cardFaceDefinitions, 1);
        game.lastSavedCardBack = FindDefinition(game.cardBackDefinitions, 7);
        game.lastSavedBackground = FindDefinition(game.backgroundDefinitions, 6);
        KVTDictionaryStorage store;
        game.SaveCustomizationData(store);
        // The fallback of -1 is no valid id here, so a key that was never written cannot pass.
        EXPECT_EQ(store.GetInt(KVTGameLogic::LAST_CARD_FACE_CHOICE, -1), 1);
        TestGame again;
        again.cardFaceDefinitions.clear();
        AddChoices(again);
        again.LoadCustomizationData(store);
        EXPECT_EQ(again.currentCardFace->UniqueId(), 7);
        EXPECT_EQ(again.lastSavedCardFace->UniqueId(), 1);
        EXPECT_EQ(again.lastSavedCardBack->UniqueId(), 7);
        EXPECT_EQ(again.lastSavedBackground->UniqueId(), 6);
    }
}

// Only a stored choice that can no longer be found is reverted (and then
// announced at start-up); a store without a choice just takes the default.
TEST(GameLogicVisualChoices, OnlyAStoredChoiceThatIsGoneCountsAsReverted) {
    struct Case {
        const char* what;
        // An empty optional means the key is not written at all, which is different from storing
        // an id that cannot be found.
        std::optional<std::int32_t> background, back;
        std::int32_t shownBackground, shownBack;
        bool bgReverted, backReverted;
    };
    // 98 and 99 are not among the ids 0, 1, 6 and 7, so those choices fall back to 0 and raise
    // their flag. With nothing stored the result is also 0, but no flag is raised. Background and
    // back are judged separately.
    for (const Case& c : {
             Case{"nothing stored", std::nullopt, std::nullopt, 0, 0, false, false},
             Case{"both found", 6, 7, 6, 7, false, false},
             Case{"background gone", 99, 7, 0, 7, true, false},
             Case{"card back gone", 6, 99, 6, 0, false, true},
             Case{"both gone", 99, 98, 0, 0, true, true},
         }) {
        TestGame game;
        game.cardFaceDefinitions.clear();
        AddChoices(game);
        // A flag left from an earlier load is not kept by this one.
        game.revertedBgToDefault = game.revertedCardBackToDefault = true;
        KVTDictionaryStorage store;
        if (c.background) store.SetInt(KVTGameLogic::CURRENT_BACKGROUND_CHOICE, *c.background);
        if (c.back) store.SetInt(KVTGameLogic::CURRENT_CARD_BACK_CHOICE, *c.back);
        game.LoadCustomizationData(store);
        EXPECT_EQ(game.currentBackground->UniqueId(), c.shownBackground) << c.what;
        EXPECT_EQ(game.currentCardBack->UniqueId(), c.shownBack) << c.what;
        EXPECT_EQ(game.revertedBgToDefault, c.bgReverted) << c.what;
        EXPECT_EQ(game.revertedCardBackToDefault, c.backReverted) << c.what;
    }
}

TEST(GameLogicVisualChoices, WithoutAUIManagerTheScreenRuleDecidesTheDefaultFace) {
    struct Case {
        const char* platform;
        int w, h;
        float dpi;
        std::int32_t face;
    };
    // At their dpi the screens measure 4.8 by 6.4 inches (1536/320, 2048/320) and 2.7 by 6 inches
    // (1080/400, 2400/400). The larger one gets face 1 on Android but face 6 on Linux, so size
    // alone does not decide.
    for (const Case& c :
         {Case{"Android", 1536, 2048, 320.0f, 1}, Case{"Android", 1080, 2400, 400.0f, 6},
          Case{"Linux", 1536, 2048, 320.0f, 6}}) {
        Engine::World world;
        world.GetScreen().SetSize(c.w, c.h);
        world.GetScreen().SetDpi(c.dpi);
        world.GetScreen().SetPlatform(c.platform);
        KVTEngineContext::SetWorld(&world);
        // Screen values are cached, so without this a case could still see the screen of the one
        // before.
        KVTUtil::ResetScreenCaches();
        TestGame game;
        EXPECT_EQ(game.GetDefaultCardFaceId(), c.face) << c.platform << " " << c.w;
        // The world is local to this pass, so the global pointer must be cleared before it goes
        // away; the caches follow, so later tests do not inherit this screen.
        KVTEngineContext::SetWorld(nullptr);
        KVTUtil::ResetScreenCaches();
    }
}

TEST(GameLogicVisualChoices, DownloadedBackgroundsAndDarkMode) {
    // Knows only id 42 and counts the lookups, so a test can tell a download that was not found
    // from one that was not asked for.
    struct Downloads : KVTIDownloadableContentManager {
        std::shared_ptr<KVTBackgroundDefinition> GetBackgroundForId(std::int32_t id) override {
            ++asked;
            return id == 42 ? bg : nullptr;
        }
        void StartDownload(KVTIDownloadableDefinition&) override {}
        std::shared_ptr<KVTBackgroundDefinition> bg = Def<KVTBackgroundDefinition>(42);
        int asked = 0;
    } dlc;
    TestGame game;
    game.cardFaceDefinitions.clear();
    game.backgroundDefinitions.push_back(Def<KVTBackgroundDefinition>(3));
    AddChoices(game);
    // The list is 3, 0, 1, 6, 7 at this point, so the second entry is id 0. What remains starts
    // with 3, and a stored 0 can no longer be found.
    game.backgroundDefinitions.erase(game.backgroundDefinitions.begin() + 1);  // no id 0
    KVTDictionaryStorage store;
    store.SetInt(KVTGameLogic::CURRENT_BACKGROUND_CHOICE, 42);
    game.LoadCustomizationData(store);
    // Compares pointers: the background in use is the very object the download manager returned,
    // and a choice found that way does not count as reverted.
    EXPECT_EQ(game.currentBackground, dlc.bg);
    EXPECT_FALSE(game.revertedBgToDefault);
    store.SetInt(KVTGameLogic::CURRENT_BACKGROUND_CHOICE, 0);
    // The first load did ask for a download, so the count starts again for the stored 0.
    dlc.asked = 0;
    game.LoadCustomizationData(store);
    EXPECT_EQ(dlc.asked, 0) << "id 0 is never a download";
    EXPECT_TRUE(game.revertedBgToDefault);

    // Dark mode on with a face that is not the dark one switches it off.
    TestGameManager gm("/tmp");
    gm.baseSettings.isDarkModeEnabled = true;
    auto options = std::make_shared<KVTCustomizationOptions>("/tmp");
    options->runTimeBackgrounds = game.backgroundDefinitions;
    options->runTimeCardFaces = game.cardFaceDefinitions;
    options->runTimeCardBacks = game.cardBackDefinitions;
    // The dark set is id 7 for background, face and back alike.
    options->darkModeDefinition = {true, 7, 7, 7};
    game.playCustomizationOptions = options;
    // 7 must come before 6: the setting is switched on once, ahead of the loop, and the pass with
    // face 6 turns it off. Background and back stay at 7 in both passes, so the face alone makes
    // the difference.
    for (std::int32_t face : {7, 6}) {
        KVTDictionaryStorage dark;
        dark.SetInt(KVTGameLogic::CURRENT_BACKGROUND_CHOICE, 7);
        dark.SetInt(KVTGameLogic::CURRENT_CARD_FACE_CHOICE, face);
        dark.SetInt(KVTGameLogic::CURRENT_CARD_BACK_CHOICE, 7);
        game.LoadCustomizationData(dark);
        EXPECT_EQ(gm.baseSettings.isDarkModeEnabled, face == 7) << face;
    }
}

}  // namespace
