// The card-game game manager's share of the ad params and the remote
// configuration (rewarded ads for the leagues' rematch, the readers of
// remote values at the first update), and the avatar a save leaves for the
// next loading screen.
#include <gtest/gtest.h>

#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"

#include <unistd.h>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/tests/GameManagerFixture.h"
#include "competition/dynamicevents/tests/DynamicEventTestKind.h"
#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "content/assets/KVTLoadingCPXView.h"
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/prefs/KVTPreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using KVT::Assets::KVTLoadingCPXView;
using KVT::Common::KVTGameManagerBase;

// A dynamic-event collection whose one event kind records the remote-value
// runs it is given.
struct RecordingEventKind : TBX::DynamicEvent::Testing::TestManager {
    // Appending the flag keeps both the number of runs and their order, so one vector comparison
    // checks how often the callback came and with which value.
    void LoadFirebaseRemoteCallback(bool firstRun) override { runs.push_back(firstRun); }
    std::vector<bool> runs;
};
// The constructor body runs after the default member initialisers, so kind already exists when it
// is registered. Holding it by shared pointer lets the test keep reading what the collection's
// kind recorded.
struct RecordingEventCollection : TBX::DynamicEvent::Testing::TestCollection {
    RecordingEventCollection() { Register(kind); }
    std::shared_ptr<RecordingEventKind> kind = std::make_shared<RecordingEventKind>();
    // A reference into the object behind kind, so it has to stay declared after kind. Members are
    // initialised in declaration order, and the other way round this would go through a pointer
    // not yet set.
    std::vector<bool>& runs = kind->runs;
};

// The engine's preferences of this test alone, put back afterwards.
struct ScopedPreferences {
    // The store now in use is read into previous before this body installs the new one, because
    // previous is declared ahead of store and has its own initialiser. Swapping the two steps
    // would make the test's store the one to be put back.
    explicit ScopedPreferences(const fs::path& folder)
        : store(std::make_shared<KVT::Platform::KVTPreferenceStore>(
              (folder / "prefs_unsaved.txt").string())) {
        KVT::Platform::KVTEnginePreferences::Install(store);
    }
    ~ScopedPreferences() { KVT::Platform::KVTEnginePreferences::Install(previous); }
    std::shared_ptr<KVT::Platform::KVTIPreferenceStore> previous =
        KVT::Platform::KVTEnginePreferences::Shared();
    std::shared_ptr<KVT::Platform::KVTPreferenceStore> store;
};

// The ad manager is made only when Params is first called, so a test can also run without one or
// bring its own recorder, as the tests of the rewarded ads and of the first update do.
class AdParamsTest : public AppTest::GameManagerFixture {
protected:
    void SetUp() override { Start("rummy-adparams-test"); }
    // The params arrive through the ad manager, the one door every reader
    // uses (its typed lookups, and the game manager's text lookup).
    void Params(std::map<std::string, std::string, std::less<>> params) {
        if (!ads) ads.emplace();
        // The whole map is replaced, not merged, so a key left out of a later call is really gone.
        // The switches test relies on this for its second round of params.
        ads->adParams = std::move(params);
        ads->paramsReceived = true;
    }
    std::optional<KVT::Testing::RecordingAdManager> ads;
};

// The first row has all five conditions on and expects one activation. The other five rows each
// turn off a single condition and expect none, so a failing row names the condition that was not
// respected.
TEST_F(AdParamsTest, RewardedAdsAreActivatedOnlyForTheLeaguesRematchWithAdsOn) {
    struct Case {
        bool leagues;
        bool available;
        bool rematch;
        bool adManager;
        bool adsEnabled;
        int activations;
    };
    const Case cases[] = {
        {true, true, true, true, true, 1},  {false, true, true, true, true, 0},
        {true, false, true, true, true, 0}, {true, true, false, true, true, 0},
        {true, true, true, false, true, 0}, {true, true, true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.leagues << c.available << c.rematch << c.adManager << c.adsEnabled);
        // Neither fake is handed to the game manager. It finds them because they exist, so an
        // empty optional stands for a game without that service. Both are made anew for each row,
        // which starts the activation count at zero again.
        std::optional<LeaguesTest::FakeLeaguesManager<>> leagues;
        if (c.leagues) {
            leagues.emplace();
            leagues->available = c.available;
            leagues->rematchCapability = c.rematch;
        }
        std::optional<KVT::Testing::RecordingAdManager> ads;
        if (c.adManager) {
            ads.emplace();
            ads->adsEnabled = c.adsEnabled;
        }
        manager->OnAdParamsReady();
        // In the row without an ad manager there is no counter to read, and the row only shows
        // that the call above gets by without one.
        if (ads) {
            EXPECT_EQ(ads->rewardedAdsActivations, c.activations);
        }
    }
}

TEST_F(AdParamsTest, TheAdParamsSetTheGameManagersSwitchesAndTheLoadingScreenTips) {
    ScopedPreferences prefs(folder);
    // Turned on beforehand so that a reset would show: the first set of params does not mention
    // this switch, and it has to come out still true.
    manager->enabledQVESAnalyticsForSession = true;
    Params({{"ShowDarkModePromptToNewUsers", "true"},
            {"PlayfieldBannerAdEnabled", "false"},
            {"Hints", "Draw first{Meld later"}});
    manager->OnAdParamsReady();
    EXPECT_TRUE(manager->showDarkModePromptToNewUsers);
    EXPECT_FALSE(manager->playfieldBannerAdEnabledByAdParams);
    EXPECT_TRUE(manager->enabledQVESAnalyticsForSession) << "kept without its param";
    EXPECT_EQ(prefs.store->GetString("Hints"), "Draw first{Meld later");
    // Later params without the keys fall back to the defaults (the event
    // service's switch keeps its current value).
    Params({{"QVESAnalyticsTrafficEnabled", "False"}});
    // Only the event service's key is present now. The dark-mode prompt therefore goes from true
    // to false and the banner from false to true, which shows that they are set again on each call
    // and not just when their key arrives.
    manager->OnAdParamsReady();
    EXPECT_FALSE(manager->showDarkModePromptToNewUsers);
    EXPECT_TRUE(manager->playfieldBannerAdEnabledByAdParams);
    EXPECT_FALSE(manager->enabledQVESAnalyticsForSession);
    EXPECT_EQ(prefs.store->GetString("Hints", "unset"), "");
}

// The three recorders are made before the first frame, since that frame is the one that reads the
// remote values. Made later, they would miss the run with the first-run flag set.
TEST_F(AdParamsTest, TheFirstUpdateHasTheRemoteValuesReadOnceAsTheFirstRun) {
    KVT::Testing::RecordingAdManager ads;
    RecordingEventCollection events;
    LeaguesTest::FakeLeaguesManager<> leagues;
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    EXPECT_EQ(ads.remoteConfigLoads, 1);
    EXPECT_EQ(events.runs, std::vector<bool>{true});
    EXPECT_EQ(leagues.remoteCallbacks, std::vector<bool>{true});
    // A later activation of fetched values reaches the card-game readers only.
    manager->OnRemoteConfigValuesActivated(false);
    EXPECT_EQ(ads.remoteConfigLoads, 1);
    EXPECT_EQ(events.runs, (std::vector<bool>{true, false}));
    EXPECT_EQ(leagues.remoteCallbacks, (std::vector<bool>{true, false}));
}

// A game manager whose next start tries the loading screen's promotion.
class PromotingGameManager : public Rummy::App::RummyGameManager {
public:
    using RummyGameManager::RummyGameManager;
    bool ShouldAttemptToShowCPXLoadingViewNextSession() const override { return promote; }
    // Read at each call of the override above, so a test can change the answer between two saves
    // of the same manager.
    bool promote = true;
};

class LoadingScreenAvatarTest : public ::testing::Test {
protected:
    // The order counts: the preferences are swapped before the game manager is built, and the
    // ladder is filled before the first frame runs, so the manager works on the test's store and
    // opponents from its start.
    void SetUp() override {
        folder = AppTest::MakeGameManagerTestFolder("rummy-cpx-avatar-test-" +
                                                    std::to_string(::getpid()));
        prefs = std::make_unique<ScopedPreferences>(folder);
        manager = std::make_unique<PromotingGameManager>(folder.string());
        // Seat 0 is the person, seat 1 a special opponent, seats 2 and 3
        // ordinary rivals, seat 4 a rival without a definition.
        leagues.SetLadder(4);
        // The special definition is built from the one seat 1 already has and then takes its
        // place. The seat thus differs from an ordinary rival by the type of its definition, which
        // is what the choice of an avatar has to notice.
        auto special =
            std::make_shared<TBX::Leagues::TBXSpecialOpponentLeaguesParticipantDefinition>(
                *leagues.participants[1]->participantDefinition);
        leagues.participants[1]->participantDefinition = special;
        leagues.participants.push_back(std::make_shared<TBX::Leagues::TBXLeaguesParticipantData>());
        // The tier is built afresh from leagues at each call, so a test that removes participants
        // is seen by the next save. The pointers handed out are not owned: they hold only as long
        // as the participants do, and the one for seat 4 is null.
        manager->currentLeaguesTierParticipants = [this] {
            std::vector<KVT::Common::TBXGameManager::LeaguesTierParticipant> tier;
            for (std::size_t seat = 0; seat < leagues.participants.size(); ++seat)
                tier.push_back(
                    {leagues.participants[seat]->participantDefinition.get(), seat == 0});
            return tier;
        };
        manager->Frame(0.016f);
        ASSERT_TRUE(manager->initialized());
    }
    // Pending save writes are waited for first, as one still running could touch the folder while
    // it is being removed. The manager goes before the preferences are put back, so nothing it
    // does on its way out reaches the earlier store.
    void TearDown() override {
        KVT::Common::KVTSaveWriter::WaitForAll();
        manager.reset();
        prefs.reset();
        fs::remove_all(folder);
    }
    bool Save() {
        return manager->SavePreferences(true, false, KVTGameManagerBase::CloudSaveType::DontSave);
    }
    // A key that was not stored reads as "none", which is the value the tests without a stored
    // avatar look for.
    std::string Stored(const char* key) const { return prefs->store->GetString(key, "none"); }

    fs::path folder;
    KVT::Common::KVTStorageManager storage;
    std::unique_ptr<ScopedPreferences> prefs;
    LeaguesTest::FakeLeaguesManager<> leagues;
    TBX::Assets::TBXAssetBundleAssetManager bundles;
    // Declared last and so destroyed first, ahead of the leagues that its tier callback reads
    // through this fixture.
    std::unique_ptr<PromotingGameManager> manager;
};

TEST_F(LoadingScreenAvatarTest, ASaveStoresAnOrdinaryRivalThatTheNextLoadingScreenShows) {
    // The rivals' pictures in the classic leagues bundle, told apart by width.
    const fs::path root = folder / "streaming";
    const fs::path bundle = root / "AssetBundles" / "Android" / "avatars_leagues_classic.bundle";
    fs::create_directories(bundle);
    // The width equals the seat number: img_avatar_702 is 2 pixels wide and img_avatar_703 is 3.
    // The picture of the special opponent is there too, so its absence from the choices cannot
    // come from a missing file.
    for (int seat = 1; seat <= 3; ++seat) {
        Engine::Texture picture(seat, 2);
        ASSERT_TRUE(picture.SavePng(bundle / ("img_avatar_70" + std::to_string(seat) + ".png")));
    }
    // The path is shared by the whole process, so the old one is kept here and set again at the
    // end of the test.
    const fs::path previousRoot = KVT::Assets::KVTAssetBundleAssetLoader::StreamingAssetsPath();
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(root);

    std::set<std::string> chosen;
    // One save picks one rival, so many are needed to see both. If the two were equally likely,
    // forty saves would show only one of them about twice in a million million runs.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(Save());
        EXPECT_EQ(Stored(KVTLoadingCPXView::NEXT_ASSETBUNDLE_PATH), "avatars_leagues_classic");
        chosen.insert(Stored(KVTLoadingCPXView::NEXT_AVATAR_FILENAME));
    }
    // Never the person (file id 0) nor the special opponent (701).
    EXPECT_EQ(chosen, (std::set<std::string>{"img_avatar_702", "img_avatar_703"}));

    // The loading screen of the next start reads the stored avatar back.
    Engine::World world;
    auto& view = world.CreateObject("CPX").Add<KVTLoadingCPXView>();
    // The last of the forty saves decides what is stored, so the expected width is worked out from
    // the stored name: 2 for img_avatar_702, otherwise 3.
    const int width = Stored(KVTLoadingCPXView::NEXT_AVATAR_FILENAME) == "img_avatar_702" ? 2 : 3;
    const auto texture = view.GetAvatarTextureFromAssetBundle();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), width);
    bundles.UnloadAllLoadedAssets();
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(previousRoot);
}

TEST_F(LoadingScreenAvatarTest, NothingIsStoredWithoutLeaguesPromotionOrCandidates) {
    const auto nothingStored = [this](const char* why) {
        SCOPED_TRACE(why);
        // Emptied before each save, so that a key left by an earlier case cannot be taken for one
        // stored by this save.
        prefs->store->DeleteAll();
        ASSERT_TRUE(Save());
        EXPECT_EQ(Stored(KVTLoadingCPXView::NEXT_AVATAR_FILENAME), "none");
        EXPECT_EQ(Stored(KVTLoadingCPXView::NEXT_ASSETBUNDLE_PATH), "none");
    };
    // Each condition is taken away alone and put back before the next one, so the case that fails
    // points at its own cause. The participants come last because they are not restored.
    leagues.available = false;
    nothingStored("leagues off");
    leagues.available = true;
    manager->promote = false;
    nothingStored("no promotion next start");
    manager->promote = true;
    // Only the person and the special opponent left.
    leagues.participants.erase(leagues.participants.begin() + 2, leagues.participants.end());
    nothingStored("no ordinary rival");
}

}  // namespace
