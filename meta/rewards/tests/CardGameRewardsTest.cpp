// The card game's reward kinds in the permanent store: an emote, a picture
// avatar and a hat are hidden until unlocked, flagged to be seen under their
// option's id, refresh the cached lists, equip themselves, and announce
// themselves only where the leagues' special opponent can.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "content/assets/tests/TestImages.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "meta/rewards/KVTVisualCustomizationUnlockableRewards.h"
#include "meta/rewards/TBXCardGameRewardAssets.h"
#include "meta/rewards/TBXEmoteReward.h"
#include "meta/rewards/TBXOfflineAvatarReward.h"
#include "meta/rewards/TBXOnlineHatsReward.h"
#include "player/avatars/TBXCustomizationOptions.h"
#include "player/avatars/TBXIAvatarManager.h"
#include "player/emotes/TBXEmoteManager.h"

using namespace TBX::Rewards;
using KVT::Common::KVTVisualCustomizationUnlockableRewards;
namespace fs = std::filesystem;

namespace {

// Records what the rewards equip. Both ids start at 0, so the 7 and 31 expected later show that
// EquipReward reached the manager with the id from the JSON entry.
struct FakeAvatars : TBX::Avatars::TBXIAvatarManager {
    KVT::UI::KVTAvatarSelectorControllerV2* ShowAvatarSelectorView() override { return nullptr; }
    const std::string& GetUsersCurrentName() const override { return name; }
    void SetUsersCurrentName(std::string n) override { name = std::move(n); }
    std::int32_t GetUsersCurrAvatarId() const override { return avatar; }
    void SetUsersCurrAvatarId(std::int32_t id) override { avatar = id; }
    void EquippedAvatarWithRewardedHat(std::int32_t id) override { hat = id; }
    std::vector<std::shared_ptr<Engine::Texture>> GetAllPlayerAvatars() const override {
        return {};
    }
    std::shared_ptr<Engine::Texture> GetAvatarForUniqueBotId(std::int32_t) const override {
        return nullptr;
    }
    void UpdateAllAvatars() override {}
    void SaveMyData(KVT::Common::KVTIStorageWriter&) override {}
    void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    std::string name;
    std::int32_t avatar = 0, hat = 0;
};

// Fills in the manager's overrides with fixed answers. Constructing one is enough for an emote
// reward to find it, since TBXRewardKindServices has no member for an emote manager.
struct Emotes : TBX::Emotes::TBXEmoteManager {
    using TBXEmoteManager::TBXEmoteManager;
    bool SupportsEquippedEmoteMenu() const override { return true; }
    int GetAppUserIndex() const override { return 0; }
    int GetCurrentNumberOfPlayers() const override { return 2; }
};

struct ErrorLines {
    std::vector<std::string> lines;
    KVT::Common::KVTLogger::ListenerId id;
    // The listener captures this, so the object must not be copied or moved while registered, and
    // the destructor has to remove the listener before lines is destroyed.
    ErrorLines() {
        id = KVT::Common::KVTLogger::AddErrorListener(
            [this](const std::string& l) { lines.push_back(l); });
    }
    ~ErrorLines() { KVT::Common::KVTLogger::RemoveErrorListener(id); }
    // Each line ends with the message (after the log's own prefix).
    bool Only(const std::string& message) const {
        // The size test comes before the subtraction, which is unsigned and would wrap round for a
        // line shorter than the message. A second logged line fails the check even when it carries
        // the same message.
        return lines.size() == 1 && lines[0].size() >= message.size() &&
               lines[0].compare(lines[0].size() - message.size(), message.size(), message) == 0;
    }
};

struct CardGameRewards : ::testing::Test {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    fs::path dir = fs::temp_directory_path() /
                   ("meta-cardgame-rewards-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TBX::Common::TBXCustomizationOptions options;
    FakeAvatars avatars;
    // Read by the avatarManager service on each call, so a test can take the manager away after
    // the store has been built.
    bool withAvatars = true;
    std::unique_ptr<KVTVisualCustomizationUnlockableRewards> store;

    // Leaves every test with a loaded store in which nothing is unlocked. The options are filled
    // before the store loads, because the tests expect the locked ones to be hidden as soon as
    // this returns.
    void SetUp() override {
        fs::create_directories(dir);
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the store reads it. The last entry lacks its hatId on purpose: four
        // entries have to give three rewards.
        std::ofstream(dir / "kinds.json") << R"({"rewards": [
            {"type": "TBXEmoteReward", "rewardKey": "emote", "emoteID": 1002},
            {"type": "TBXOfflineAvatarReward", "rewardKey": "avatar", "avatarID": 7},
            {"type": "TBXOnlineHatsReward", "rewardKey": "hat", "hatId": 31},
            {"type": "TBXOnlineHatsReward", "rewardKey": "no-hat"}]})";
        // Only 1002 has a reward. It sits at index 2, which is how the tests reach it; 1000 and
        // 1001 stay free of any lock.
        for (int id : {1000, 1001, 1002}) {
            auto e = std::make_shared<TBX::Emotes::TBXEmoteDefinition>();
            e->_uniqueId = id;
            options.emotes.push_back(e);
        }
        // Avatar 1 has no reward and stays visible, while avatar 7 at index 1 is hidden until its
        // reward is unlocked.
        for (int id : {1, 7}) {
            auto a = std::make_shared<TBX::Avatars::TBXAvatarDefinition>();
            a->_uniqueId = id;
            a->_displayOrder = id;
            options.avatarDefinitions.push_back(a);
        }
        auto hat = std::make_shared<TBX::Avatars::AvatarHat>();
        hat->_uniqueId = 31;
        options.onlineAvatarDefinitions.SetDefinitions({}, {}, {}, {}, {hat});

        // showEquipRewardPopup stays empty, and that alone is enough to send ShowPopup down its
        // refusing branch.
        auto services = std::make_shared<TBXRewardKindServices>();
        services->options = [this] { return &options; };
        services->avatarManager = [this]() -> TBX::Avatars::TBXIAvatarManager* {
            return withAvatars ? &avatars : nullptr;
        };
        KVTVisualCustomizationUnlockableRewards::Settings settings;
        settings.rewardsFolder = dir;
        settings.restoreSalt = "abcdefghijklmno";
        settings.options = [this] { return &options; };
        settings.assetFactories.push_back(MakeCardGameRewardFactory(services));
        store = std::make_unique<KVTVisualCustomizationUnlockableRewards>(std::move(settings));
        // An empty storage stands for a player who has never saved, so every reward starts locked.
        KVT::Common::KVTDictionaryStorage empty;
        store->LoadMyData(empty);
    }
    // The store is destroyed before the folder it was given is deleted.
    void TearDown() override {
        store.reset();
        fs::remove_all(dir);
    }
    // The tests use the result without a null check, so the key and T must match an entry of
    // kinds.json.
    template <typename T>
    std::shared_ptr<T> Reward(const char* key) {
        return store->GetRewardDefinition<T>(key);
    }
};

TEST_F(CardGameRewards, EachKindIsHiddenUntilUnlockedAndThenFlaggedToBeSeen) {
    ASSERT_EQ(store->rewardDefinitions.size(), 3u) << "the entry without a hat id is refused";
    // Asks for the list afresh on each call, so it shows the state at that moment and not a copy
    // from before the unlocks.
    const auto hats = [&] { return options.onlineAvatarDefinitions.GetHats(true); };
    EXPECT_FALSE(options.emotes[2]->_isActive);
    EXPECT_FALSE(options.avatarDefinitions[1]->_isActive);
    EXPECT_TRUE(hats().empty());
    // Two avatars are defined, 1 and 7, and the locked 7 is left out, which gives 1. After the
    // unlock the same call gives 2.
    EXPECT_EQ(options.GetAvatars().size(), 1u);

    // UnlockReward goes through the store's static instance() and not through the fixture's
    // pointer, so this also shows that the store built in SetUp is the one registered there.
    Reward<TBXEmoteReward>("emote")->UnlockReward();
    Reward<TBXOfflineAvatarReward>("avatar")->UnlockReward();
    Reward<TBXOnlineHatsReward>("hat")->UnlockReward();
    EXPECT_TRUE(options.emotes[2]->_isActive);
    // The cached lists are built again and hold the new options.
    EXPECT_EQ(options.GetAvatars().size(), 2u);
    EXPECT_EQ(options.onlineAvatarDefinitions.GetHats(false).size(), 1u);
    // The flags are kept under the option's unique id, not the reward key: 1002 is the emote, 7
    // the avatar and 31 the hat.
    for (int id : {1002, 7, 31}) EXPECT_TRUE(store->DoesDefinitionNeedToBeSeen(id)) << id;
    EXPECT_TRUE(Reward<TBXEmoteReward>("emote")->IsRewardUnlocked());
    KVT::Common::KVTDictionaryStorage saved;
    store->SaveMyData(saved);
    // The saved form is one key=1 pair per unlocked reward, joined by commas. File order and
    // unlock order are the same here, so the test does not tell which of them decides.
    EXPECT_EQ(saved.GetString(KVTVisualCustomizationUnlockableRewards::UNLOCKABLE_REWARDS_KEY, ""),
              "emote=1,avatar=1,hat=1");
}

TEST_F(CardGameRewards, EquippingReplacesOnlyItsOwnSlotOrSaysTheAvatarManagerIsMissing) {
    auto configuration = std::make_shared<TBX::Emotes::TBXEmoteConfiguration>();
    for (int id : {1000, 1001, 1002}) {
        TBX::Emotes::TBXEmoteDefinition d;
        d.PopulateInfo(id, "e", 0, false, true, false, "", "", "");
        configuration->definitions.push_back(std::move(d));
    }
    TBX::Emotes::TBXEmoteButtonPage page;
    page.buttonConfigs = {{1000}, {1001}};
    configuration->pages = {page, page};
    Emotes emotes(configuration);
    // With no saved choice the equipped emotes come from the configuration's pages, so both pages
    // start as 1000, 1001.
    emotes.AssignEquippedEmotes({});
    Reward<TBXEmoteReward>("emote")->EquipReward();
    ASSERT_EQ(emotes.equippedEmotes.size(), 2u);
    // Emote 1002 takes the first slot of the first page; the slot beside it and the second page
    // keep what they had.
    EXPECT_EQ(emotes.equippedEmotes[0][0].id, 1002);
    EXPECT_EQ(emotes.equippedEmotes[0][1].id, 1001);
    EXPECT_EQ(emotes.equippedEmotes[1][0].id, 1000);

    Reward<TBXOfflineAvatarReward>("avatar")->EquipReward();
    Reward<TBXOnlineHatsReward>("hat")->EquipReward();
    EXPECT_EQ(avatars.avatar, 7);
    EXPECT_EQ(avatars.hat, 31);
    // The service now returns null. The error listener is added only after this, so it holds
    // nothing from the earlier steps, and AvatarManager() has to log exactly one line.
    withAvatars = false;
    ErrorLines errors;
    Reward<TBXOfflineAvatarReward>("avatar")->EquipReward();
    EXPECT_TRUE(errors.Only("TBXAvatarManager doesn't exist"));
}

TEST_F(CardGameRewards, WithoutTheLeaguesThePopupLogsAndCompletesOnce) {
    ErrorLines errors;
    int completed = 0;
    Reward<TBXEmoteReward>("emote")->ShowPopup(
        "Emote", [&] { ++completed; }, "");
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(errors.Only(
        "Error! Special Opponent System does not exist, necessary for the popup elements"));
    // An empty callback must be skipped, as calling an empty std::function throws. This refusal
    // logs a second line, so the Only check above has to come first.
    Reward<TBXOnlineHatsReward>("hat")->ShowPopup("Hat", {}, "");
    // The popup's emote id: the emote's own, -1 for the other kinds.
    EXPECT_EQ(Reward<TBXEmoteReward>("emote")->PopupEmoteId(), 1002);
    EXPECT_EQ(Reward<TBXOfflineAvatarReward>("avatar")->PopupEmoteId(), -1);
    EXPECT_EQ(Reward<TBXOnlineHatsReward>("hat")->PopupEmoteId(), -1);
    // A hat sprite covers the whole texture around its centre.
    EXPECT_FALSE(TBXOnlineHatsReward::CreateSpriteFromImage(nullptr));
}

// The shipped folder reads without a complaint: the card-back and card-game
// rewards load (the trophies are the other store's), each card back its own.
TEST(ShippedRewards, EveryPermanentRewardLoadsWithItsOwnOption) {
    // Declared before the store so that it is already listening while the rewards load.
    ErrorLines errors;
    TBX::Common::TBXCustomizationOptions options;
    KVTVisualCustomizationUnlockableRewards::Settings settings;
    settings.rewardsFolder = fs::path(RUMMY_SOURCE_DIR) / "assets/UnlockableRewards";
    settings.options = [&options] { return &options; };
    // The services are all empty: reading the definitions must not need any of them.
    settings.assetFactories.push_back(
        MakeCardGameRewardFactory(std::make_shared<TBXRewardKindServices>()));
    KVTVisualCustomizationUnlockableRewards store(std::move(settings));
    KVT::Common::KVTDictionaryStorage empty;
    store.LoadMyData(empty);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
    // A set drops duplicates, so its size falls below cardBacks as soon as two rewards name the
    // same back.
    std::set<std::int32_t> backs;
    int cardBacks = 0;
    for (const auto& reward : store.rewardDefinitions)
        if (auto back = std::dynamic_pointer_cast<KVT::Common::KVTCardBackReward>(reward)) {
            ++cardBacks;
            backs.insert(back->cardBackId());
        }
    // The total checked further down is 8 + 3 * 33 = 107 definitions, and these five are among
    // them. Adding a reward to the shipped folder means adjusting the numbers here.
    EXPECT_EQ(cardBacks, 5);
    // A locked reward sharing a back would hide it again after another unlocked it.
    EXPECT_EQ(backs.size(), 5u);
    // With the special opponents' emote, picture-avatar and hat rewards (33 opponents).
    EXPECT_EQ(store.rewardDefinitions.size(), 8u + 3u * 33u);
}

// A picture avatar's sprite is the relaxed avatar numbered 1000 above it;
// without the asset-bundle manager there is none.
TEST(OfflineAvatarSprite, AvatarFiveIsTheRelaxedAvatarOneThousandAndFive) {
    // Has to run before the asset manager below is created, as it checks the answer without one.
    EXPECT_FALSE(TBXOfflineAvatarReward::GetOfflineAvatarSprite(5));
    const fs::path root =
        fs::temp_directory_path() / ("meta-avatar-sprites-" + std::to_string(::getpid()));
    // The file is numbered 1000 + 5 = 1005, and the width of 9 identifies the picture when it
    // comes back as a sprite.
    KVT::Assets::TestImages::WritePng(root / "AssetBundles" / "Android" /
                                          "avatars_relaxed_classic.bundle" / "img_avatar_1005.png",
                                      9);
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(root);
    {
        // The inner scope ends the manager's life before the folder with its bundle is deleted.
        TBX::Assets::TBXAssetBundleAssetManager assets;
        const auto sprite = TBXOfflineAvatarReward::GetOfflineAvatarSprite(5);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->GetTexture()->Width(), 9);
        assets.UnloadAllLoadedAssets();
    }
    fs::remove_all(root);
}

// An emote reward's picture is the emote manager's sprite of its id; with
// the emote bundle loaded but no emote manager there is none.
TEST_F(CardGameRewards, TheEmotePictureIsTheEmoteManagersSprite) {
    // Lies inside the fixture's folder, so TearDown removes it too.
    const fs::path root = dir / "streaming";
    KVT::Assets::TestImages::WritePng(
        root / "AssetBundles" / "Android" / "emotes_classic.bundle" / "img_emote_1002.png", 6);
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(root);
    TBX::Assets::TBXAssetBundleAssetManager assets;
    EXPECT_FALSE(Reward<TBXEmoteReward>("emote")->GetRewardSprite());
    {
        // The configuration has no definitions, so the picture is found by the reward's emote id
        // alone. The width of 6 shows that it is the file written above.
        Emotes emotes(std::make_shared<TBX::Emotes::TBXEmoteConfiguration>());
        const auto sprite = Reward<TBXEmoteReward>("emote")->GetRewardSprite();
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->GetTexture()->Width(), 6);
    }
    assets.UnloadAllLoadedAssets();
}

}  // namespace
