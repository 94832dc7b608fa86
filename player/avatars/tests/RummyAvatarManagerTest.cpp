// The game's avatar manager: region and flags, persisted PNG avatars with
// their file-name check, the stored composed avatar, the per-seat render
// cache, bot pictures and the cloud merge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/bots/data/RummyBotDefinition.h"
#include "player/avatars/RummyAvatarManager.h"
#include "player/avatars/RummyRegionDetector.h"
#include "player/avatars/RummySeatAvatars.h"

namespace {

using namespace Rummy::Avatars;
using TBX::Avatars::TBXOnlineAvatarData;
namespace fs = std::filesystem;

// The part before the dash is compared, in either letter case, and it must be a whole code. "T,B"
// and "E" would be found by a plain text search in a joined list such as "AT,BE", and "ATB" merely
// begins with a valid code.
TEST(RummyRegionDetector, WholeCountryCodesOnly) {
    struct Case {
        const char* code;
        bool europe;
    };
    for (const Case& c : {Case{"de-AT", true}, Case{"DE", true}, Case{"ch", true}, Case{"", false},
                          Case{"-DE", false}, Case{"US", false}, Case{"E", false},
                          Case{"T,B", false}, Case{"ATB", false}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(RummyRegionDetector::IsUserInEurope(c.code), c.europe);
    }
}

// The display order is given apart from the id, so a test can tell sorting by order from sorting
// by id. An inactive picture stays in the list but is not offered.
std::shared_ptr<TBX::Avatars::TBXAvatarDefinition> Pic(int id, int order, bool active = true) {
    auto d = std::make_shared<TBX::Avatars::TBXAvatarDefinition>();
    d->_uniqueId = id;
    d->_displayOrder = order;
    d->_isActive = active;
    d->name = "n" + std::to_string(id);
    d->assetBundleName = "b";
    d->resourceName = "r" + std::to_string(id);
    return d;
}

// The one sprite id the fixture's pictures lack.
constexpr std::int32_t kNoPictureSpriteId = 1099;

// Gives each test a manager over a folder of its own and a small catalogue. Composed pictures are
// 2 pixels wide and sprites 1 pixel, so the width tells them apart.
struct ManagerFixture : ::testing::Test {
    fs::path dir =
        fs::temp_directory_path() /
        ("player_avatars_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    RummyCustomizationOptions options;
    std::string country = "US";
    int refreshes = 0;
    std::unique_ptr<RummyAvatarManager> manager;

    void SetUp() override {
        // Clears what an aborted earlier run may have left, since old PNG files would change the
        // results of the tests that save and load.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The orders run against the ids: sorted, the active ones are 1, 2 and 947. Picture 3 is
        // inactive, and 947 is also in the flag list below, which lets a test see which of the two
        // lists wins.
        options.avatarDefinitions = {Pic(2, 5), Pic(1, 1), Pic(3, 0, false), Pic(947, 9)};
        options.flagAvatarDefinitions = {Pic(944, 2), Pic(914, 1), Pic(947, 3)};
        manager = Make();
        // The bots reach their pictures through the manager, as in the app.
        TBX::Bots::TBXIBotAvatarSource::SetInstance(manager.get());
    }
    void TearDown() override {
        // Unregisters the manager before the fixture destroys it, as the source is held by plain
        // pointer.
        TBX::Bots::TBXIBotAvatarSource::SetInstance(nullptr);
        fs::remove_all(dir);
    }
    // Builds a manager over the same options and folder. Calling it again inside a test plays a
    // restart of the app, where just the files and the saved store carry over.
    std::unique_ptr<RummyAvatarManager> Make() {
        RummyAvatarServices s;
        // Reads the fixture's country at each call, so a test can move the user to another region
        // without a new manager.
        s.deviceCountryCode = [this] { return country; };
        s.refreshUserSeat = [this] { ++refreshes; };
        s.spriteById = [](std::int32_t id,
                          std::string_view type) -> std::shared_ptr<Engine::Texture> {
            // The one failing lookup, needed to reach the paths that fall back when a chosen
            // picture has no art.
            if (id == kNoPictureSpriteId) return nullptr;
            auto t =
                std::make_shared<Engine::Texture>(1, 1, std::string(type) + std::to_string(id));
            return t;
        };
        s.componentLoader = [](const std::string&, const std::string& name) {
            auto t = std::make_shared<Engine::Texture>(2, 2, name);
            t->Fill({10, 20, 30, 255});
            return t;
        };
        return std::make_unique<RummyAvatarManager>(options, dir, std::move(s));
    }
};

TEST_F(ManagerFixture, CatalogueAndWorldCupFlags) {
    // Id 947 is in both lists and the flag's entry is the one found.
    EXPECT_EQ(options.FindAvatarDefinitionById(947), options.flagAvatarDefinitions[2]);
    EXPECT_EQ(options.FindAvatarDefinitionById(2), options.avatarDefinitions[0]);
    // Four definitions less the inactive one leave three, and the first by display order is 1,
    // although 2 was added before it.
    EXPECT_EQ(options.GetAvatars().size(), 3u);
    EXPECT_EQ(options.GetAvatars().front()->UniqueId(), 1);
    EXPECT_EQ(options.GetAvatarFlags().front()->UniqueId(), 914);
    // The opponent's flag depends on the region, but it is never the one the user carries: outside
    // Europe it is 914, or 944 once the user has chosen 914.
    EXPECT_EQ(manager->GetWorldCupOpponentFlagId(), 914);
    manager->SetUsersCurrAvatarId(914);
    EXPECT_EQ(manager->GetWorldCupOpponentFlagId(), 944);
    // The user still carries 914 and now counts as European, for whom 944 comes first. Choosing
    // 944 then turns the answer back to 914.
    country = "fr";
    EXPECT_EQ(manager->GetWorldCupOpponentFlagId(), 944);
    manager->SetUsersCurrAvatarId(944);
    EXPECT_EQ(manager->GetWorldCupOpponentFlagId(), 914);
    // Two different ids were set so far, and each asked for one redraw of the user's seat.
    EXPECT_EQ(refreshes, 2);
    manager->SetUsersCurrAvatarId(944);
    EXPECT_EQ(refreshes, 2);  // the same id refreshes nothing
}

TEST_F(ManagerFixture, TheAvatarIndexIsThePositionAmongTheChoosableOnes) {
    // Choosable by display order: 1, 2, 947; 3 is inactive, 5 unknown.
    for (const auto& [id, index] :
         std::vector<std::pair<std::int32_t, int>>{{1, 0}, {2, 1}, {947, 2}, {3, 0}, {5, 0}}) {
        // An id that is not choosable gives index 0, the same as the first picture, so callers
        // cannot tell the two apart from the index.
        manager->SetUsersCurrAvatarId(id);
        EXPECT_EQ(manager->GetAvatarOffsetIndex(), index) << id;
    }
}

TEST_F(ManagerFixture, UnlockWritesASquarePngAndReplacesTheOldEntry) {
    // A 200 by 100 picture becomes 200 by 200. The 100 missing rows are split evenly, so the
    // picture fills rows 50 to 149 with transparent rows above and below; the pixel checks sit on
    // both sides of those edges.
    Engine::Texture wide(200, 100);
    wide.Fill({255, 0, 0, 255});
    manager->UnlockAvatar(914, &wide, 4);
    // Unlocking an id again replaces its entry instead of adding a second one, which is why the
    // list has one element below.
    manager->UnlockAvatar(914, &wide, 6);
    manager->UnlockAvatar(915, nullptr, 1);  // logged, nothing kept
    ASSERT_EQ(manager->GetPersistedUnlockedAvatarDefinitions().size(), 1u);
    auto persisted = manager->FindPersistedAvatarDefinitionById(914);
    ASSERT_NE(persisted, nullptr);
    EXPECT_EQ(persisted->GetPngFullPath(), dir / "unlocked_avatars" / "914.png");
    auto png = persisted->GetOrLoadTexture();
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->Width(), 200);
    EXPECT_EQ(png->Height(), 200);
    EXPECT_EQ(png->GetPixel(10, 49).a, 0);
    EXPECT_EQ(png->GetPixel(10, 50).r, 255);
    EXPECT_EQ(png->GetPixel(10, 149).a, 255);
    EXPECT_EQ(png->GetPixel(10, 150).a, 0);
    // The three active catalogue pictures and the one unlocked here; the flags are not counted.
    EXPECT_EQ(manager->GetOfflineAvatarDefinitions().size(), 4u);
}

// The asset handle shares the definition's picture: unloading the handle
// keeps it; only the definition's clean-up lets it go.
TEST_F(ManagerFixture, PersistedAvatarAssetLeavesThePictureToItsDefinition) {
    Engine::Texture square(8, 8);
    square.Fill({0, 200, 0, 255});
    manager->UnlockAvatar(903, &square, 1);
    auto persisted = manager->FindPersistedAvatarDefinitionById(903);
    ASSERT_NE(persisted, nullptr);
    auto asset = persisted->GetAvatarAsset();
    ASSERT_NE(asset, nullptr);
    // A weak pointer watches the picture without keeping it alive, so expired() tells whether
    // anyone else still owns it.
    const std::weak_ptr<Engine::Texture> picture = asset->asset();
    EXPECT_EQ(asset->asset(), persisted->GetOrLoadTexture());
    // Drops the handle's own share. The definition holds another, so the picture has to survive.
    asset->Unload();
    EXPECT_FALSE(asset->isLoaded());
    EXPECT_FALSE(picture.expired());
    EXPECT_EQ(persisted->GetAvatarAsset()->asset(), picture.lock());  // decoded once
    // The handles made above have been unloaded or were temporaries, so the definition is the last
    // owner and the picture goes at once.
    persisted->Cleanup();
    EXPECT_TRUE(picture.expired());

    // A missing file, an empty path and a file that is not a PNG must each give null and not an
    // exception, as stored entries can point at any of them.
    RummyPersistedAvatarDefinition missing(5, 0, dir / "unlocked_avatars" / "5.png");
    EXPECT_EQ(missing.GetAvatarAsset(), nullptr);
    RummyPersistedAvatarDefinition unnamed(6, 0, {});
    EXPECT_EQ(unnamed.GetAvatarAsset(), nullptr);
    { std::ofstream(dir / "unlocked_avatars" / "7.png") << "not a png"; }
    // This file exists, so the failure comes from decoding it and not from opening it.
    RummyPersistedAvatarDefinition broken(7, 0, dir / "unlocked_avatars" / "7.png");
    EXPECT_EQ(broken.GetAvatarAsset(), nullptr);
}

TEST_F(ManagerFixture, SaveAndLoadKeepOnlyOwnFilesThatExist) {
    Engine::Texture t(4, 4);
    manager->UnlockAvatar(914, &t, 2);
    // A negative id is allowed for an unlocked avatar and simply becomes part of the file name,
    // "-3.png".
    manager->UnlockAvatar(-3, &t, 1);
    manager->SetUsersCurrentName("Ann");
    KVT::Common::KVTDictionaryStorage store;
    manager->SaveMyData(store);
    // The exact text is compared because it is the saved format: entries in the order they were
    // unlocked, with a bare file name and no folder, so the data does not depend on where the
    // folder lies.
    EXPECT_EQ(
        *store.GetString("PersistedUnlockedAvatars", ""),
        R"({"entries":[{"id":914,"displayOrder":2,"file":"914.png"},{"id":-3,"displayOrder":1,"file":"-3.png"}]})");
    // Takes away the PNG while its entry is still in the store; loading must drop that entry and
    // keep the other.
    fs::remove(dir / "unlocked_avatars" / "914.png");
    // A fresh manager has nothing in memory, so whatever it holds after the load came from the
    // store and the folder.
    auto back = Make();
    back->LoadMyData(store);
    ASSERT_EQ(back->GetPersistedUnlockedAvatarDefinitions().size(), 1u);
    EXPECT_EQ(back->GetPersistedUnlockedAvatarDefinitions()[0]->UniqueId(), -3);
    EXPECT_EQ(back->GetUsersCurrentName(), "Ann");

    // A stored name that leads out of the folder is neither read nor deleted.
    std::ofstream(dir / "secret.png") << "x";
    // From the avatars folder this name leads to the secret.png just written. The file does exist,
    // so an empty list shows that the name was refused and not that the file was missing.
    store.SetString("PersistedUnlockedAvatars",
                    R"({"entries":[{"id":7,"displayOrder":0,"file":"../secret.png"}]})");
    back->LoadMyData(store);
    EXPECT_TRUE(back->GetPersistedUnlockedAvatarDefinitions().empty());
    // Unlocking replaces an older entry of the same id together with its file. Had the entry above
    // been kept, this call could have deleted the outside file.
    back->UnlockAvatar(7, &t, 0);
    EXPECT_TRUE(fs::exists(dir / "secret.png"));
    // The unlock above put avatar 7 in the list, so the load has to clear what was there even when
    // the stored text cannot be parsed.
    store.SetString("PersistedUnlockedAvatars", "{not json");
    back->LoadMyData(store);
    EXPECT_TRUE(back->GetPersistedUnlockedAvatarDefinitions().empty());
}

// Zero is a valid id and passes without a log line. Below zero the load falls back to 0, and the
// log line is what tells a refused value from a stored 0.
TEST_F(ManagerFixture, AStoredAvatarIdBelowZeroGivesTheDefaultWithALogLine) {
    const struct {
        std::int32_t stored, loaded;
        bool logged;
    } cases[] = {{944, 944, false}, {0, 0, false}, {-1, 0, true}, {-99999, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        KVT::Common::KVTDictionaryStorage store;
        store.SetInt(RummyAvatarManager::USERS_CURR_AVATAR_ID_KEY, c.stored);
        // The capture has to exist before the load, or the line would be missed.
        KVT::Testing::LogCapture log;
        auto loaded = Make();
        loaded->LoadMyData(store);
        EXPECT_EQ(loaded->GetUsersCurrAvatarId(), c.loaded);
        // Compares two truth values, so an unwanted line for a valid id fails the case just as a
        // missing line does for a refused one.
        EXPECT_EQ(log.All().find("Stored value \"UsersCurrAvatarID\"") != std::string::npos,
                  c.logged)
            << log.All();
    }
}

// This fixture's catalogue has no composed parts, so the stored avatar cannot be used. Its text is
// kept and written back unchanged, so a player does not lose the avatar just because the catalogue
// lacks its parts for now.
TEST_F(ManagerFixture, ComposedAvatarMissingFromTheCatalogueStaysStored) {
    KVT::Common::KVTDictionaryStorage store;
    const std::string text = R"({"vers":2,"base":3,"hair":12,"hairc":4,"overlay":7})";
    store.SetString("UsersOnlineAvatar", text);
    manager->LoadMyData(store);
    // In use the avatar counts as unset, which -1 stands for.
    EXPECT_EQ(manager->GetUsersOnlineAvatarData().baseId, -1);
    KVT::Common::KVTDictionaryStorage saved;
    manager->SaveMyData(saved);
    EXPECT_EQ(*saved.GetString("UsersOnlineAvatar", ""), text);
    // A new choice replaces the kept text. The parts left at -1 are not written, so the saved text
    // holds just the version and the base.
    TBXOnlineAvatarData chosen;
    chosen.baseId = 1;
    manager->SetUsersOnlineAvatarData(chosen);
    manager->SaveMyData(saved);
    EXPECT_EQ(*saved.GetString("UsersOnlineAvatar", ""), R"({"vers":2,"base":1})");
}

TEST_F(ManagerFixture, SeatRenderCacheAndBotPictures) {
    auto base = std::make_shared<TBX::Avatars::AvatarBase>();
    base->_uniqueId = 0;
    base->assetBundleName = "b";
    auto hat = std::make_shared<TBX::Avatars::AvatarHat>();
    hat->_uniqueId = 5;
    hat->assetBundleName = "b";
    // The catalogue has one base and one hat; the other parts have no choices at all, and an
    // avatar with the base alone must still draw.
    options.onlineAvatarDefinitions.SetDefinitions({base}, {}, {}, {}, {hat});
    TBXOnlineAvatarData a;
    a.baseId = 0;
    auto first = manager->RenderOnlineAvatarForData(a, 1, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 2);
    // The same parts at the same seat give the same texture object, so nothing was drawn again.
    EXPECT_EQ(manager->RenderOnlineAvatarForData(a, 1, true), first);
    a.hatId = 5;
    // Changing one part is enough to make the kept picture stale. The first texture is still held
    // here, so its address cannot be reused by the new one.
    EXPECT_NE(manager->RenderOnlineAvatarForData(a, 1, true), first);
    TBXOnlineAvatarData none;
    // An avatar without a base cannot be drawn. The last argument decides what comes back: false
    // gives null, true gives a transparent picture of 1 pixel.
    EXPECT_EQ(manager->RenderOnlineAvatarForData(none, 2, false), nullptr);
    EXPECT_EQ(manager->RenderOnlineAvatarForData(none, 2, true)->Width(), 1);

    auto bot = std::make_shared<Rummy::Bots::RummyBotDefinition>();
    bot->uniqueID = 42;
    bot->avatarSpriteId = 1007;
    // Has no sprite id set, so it is a known bot without a picture. It gives null just as the
    // unknown id 44 does.
    auto faceless = std::make_shared<Rummy::Bots::RummyBotDefinition>();
    faceless->uniqueID = 43;
    const std::vector<std::shared_ptr<const Rummy::Bots::RummyBotDefinition>> bots = {bot,
                                                                                      faceless};
    EXPECT_EQ(manager->GetAvatarForUniqueBotId(42, bots)->Name(), "AVATAR_RELAXED1007");
    EXPECT_EQ(manager->GetAvatarForUniqueBotId(43, bots), nullptr);
    EXPECT_EQ(manager->GetAvatarForUniqueBotId(44, bots), nullptr);

    // The seat hook: the person's chosen picture by its sprite id (short id
    // plus 1000), else the composed avatar when it renders; a bot's own
    // picture, or none.
    manager->SetUsersOnlineAvatarData(a);
    // Short id 3 becomes sprite 1003. That picture exists, so it is preferred to the composed
    // avatar, which could be drawn as well.
    manager->SetUsersCurrAvatarId(3);
    EXPECT_EQ(GetSeatAvatarForPerson(*manager, 0)->Name(), "AVATAR_RELAXED1003");
    // Short id 99 gives sprite 1099, the one without a picture, so the seat falls back to the
    // composed avatar with its width of 2.
    manager->SetUsersCurrAvatarId(kNoPictureSpriteId - 1000);
    EXPECT_EQ(GetSeatAvatarForPerson(*manager, 0)->Width(), 2);
    // With no chosen picture and no composed avatar left, the seat gets none and not the
    // transparent fallback.
    manager->SetUsersOnlineAvatarData(none);
    EXPECT_EQ(GetSeatAvatarForPerson(*manager, 0), nullptr);
    EXPECT_EQ(GetSeatAvatarForBot(*manager, *bot)->Name(), "AVATAR_RELAXED1007");
    EXPECT_EQ(GetSeatAvatarForBot(*manager, *faceless), nullptr);
    // An opponent's seat: the flag met in a world-cup game at seat 1 only
    // (Germany for a user outside Europe), else the bot's picture.
    struct Case {
        int seat;
        bool worldCup;
        const Rummy::Bots::RummyBotDefinition* bot;
        const char* expected;
    };
    // The flag is sprite 1914, which is 914 plus 1000. At seat 1 it wins over the bot's picture
    // and needs no bot, while seat 2 in the same game and seat 1 in an ordinary game show the bot.
    for (const Case c :
         {Case{1, true, bot.get(), "AVATAR_RELAXED1914"},
          Case{1, true, nullptr, "AVATAR_RELAXED1914"},
          Case{2, true, bot.get(), "AVATAR_RELAXED1007"},
          Case{1, false, bot.get(), "AVATAR_RELAXED1007"}, Case{1, false, nullptr, ""}}) {
        SCOPED_TRACE(std::to_string(c.seat) + (c.worldCup ? " world cup" : ""));
        const auto picture = GetSeatAvatarForOpponent(*manager, c.seat, c.worldCup, c.bot);
        EXPECT_EQ(picture ? picture->Name() : "", c.expected);
    }
}

// A bot definition holds just a sprite id and asks the registered source for the picture, so the
// answer changes with what is registered and not with the bot alone.
TEST_F(ManagerFixture, BotDefinitionsAskTheRegisteredSourceForTheirPicture) {
    Rummy::Bots::RummyBotDefinition bot;
    bot.avatarSpriteId = 1007;
    const auto sprite = bot.GetAvatar();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTexture()->Name(), "AVATAR_RELAXED1007");
    bot.avatarSpriteId = kNoPictureSpriteId;
    EXPECT_EQ(bot.GetAvatar(), nullptr);  // the source has no such picture
    for (const std::int32_t id : {0, -3}) {
        bot.avatarSpriteId = id;
        EXPECT_EQ(bot.GetAvatar(), nullptr) << id;  // no picture of its own
    }
    bot.avatarSpriteId = 1007;
    // Takes the source away in the middle of the test, so the same id that worked above now finds
    // nothing. The static lookup two lines down goes through the same registration and must cope
    // with null too.
    TBX::Bots::TBXIBotAvatarSource::SetInstance(nullptr);
    EXPECT_EQ(bot.GetAvatar(), nullptr);  // nothing registered
    EXPECT_EQ(RummyAvatarManager::GetAvatarForBotDefinition(bot), nullptr);
}

// The merge asks whether the cloud's value changed since the last cloud copy, not whether it
// differs from the local one. That keeps a local choice from being overwritten by a cloud value
// that was there all along.
TEST_F(ManagerFixture, CloudMergeComparesCloudCopiesOnly) {
    KVT::Common::KVTDictionaryStorage cloud, previous;
    manager->SetUsersCurrAvatarId(9);
    cloud.SetInt("UsersCurrAvatarID", 4);
    // Cloud and previous copy both hold 4, so there is no news and the local 9 stays. The name is
    // in the new copy alone, so it counts as changed and is taken.
    previous.SetInt("UsersCurrAvatarID", 4);
    cloud.SetString("UsersCurrentName", "Bo");
    manager->MergeNewDataFromCloud(cloud, &previous);
    EXPECT_EQ(manager->GetUsersCurrAvatarId(), 9);  // unchanged in the cloud
    EXPECT_EQ(manager->GetUsersCurrentName(), "Bo");
    // Without a previous copy there is nothing to compare with, so the cloud's 4 replaces the
    // local 9.
    manager->MergeNewDataFromCloud(cloud, nullptr);
    EXPECT_EQ(manager->GetUsersCurrAvatarId(), 4);
    // A cloud id the load would refuse is refused here too, aloud.
    KVT::Testing::LogCapture log;
    // A refused cloud id leaves the current 4 in place, while loading a refused id resets it to 0.
    cloud.SetInt("UsersCurrAvatarID", -5);
    manager->MergeNewDataFromCloud(cloud, nullptr);
    EXPECT_EQ(manager->GetUsersCurrAvatarId(), 4);
    EXPECT_NE(log.All().find("Stored value \"UsersCurrAvatarID\""), std::string::npos) << log.All();
    // A shortened id past what its full form can hold names no picture.
    EXPECT_EQ(
        manager->GetRelaxedAvatarForShortenedUniqueId(std::numeric_limits<std::int32_t>::max()),
        nullptr);
}

}  // namespace

namespace {

// Hat ids become names for the player data through the catalogue; -1, no hat, has the name "None".
TEST_F(ManagerFixture, HatNamesRewardedHatsAndNameInput) {
    auto hat = std::make_shared<TBX::Avatars::AvatarHat>();
    hat->_uniqueId = 5;
    hat->name = "Crown";
    options.onlineAvatarDefinitions.SetDefinitions({}, {}, {}, {}, {hat});
    EXPECT_EQ(manager->GetAvatarHatNameFromHatID(-1), "None");
    std::map<std::string, std::string> data;
    manager->PopulatePlayerData(&data);
    EXPECT_EQ(data["parameter_avatar_hat"], "None");
    // An unknown hat id is ignored and leaves the avatar as it was, so the player is never given a
    // hat that cannot be named or drawn.
    manager->EquippedAvatarWithRewardedHat(9);  // not in the catalogue
    EXPECT_EQ(manager->GetUsersOnlineAvatarData().hatId, -1);
    manager->EquippedAvatarWithRewardedHat(5);
    EXPECT_EQ(manager->GetCurrentlyEquippedAvatarHat(), "Crown");

    // Letters, digits and spaces stay while "!" and "é" go. The accented letter is more than one
    // byte in UTF-8, and none of its bytes may be left behind.
    EXPECT_EQ(RummyAvatarManager::FilterNameInput("Ann Lee 2!é"), "Ann Lee 2");
    // Seventeen letters go in and sixteen come out: the length is capped by cutting the end, not
    // by refusing the name.
    EXPECT_EQ(RummyAvatarManager::FilterNameInput("abcdefghijklmnopq"), "abcdefghijklmnop");
    // Spaces pass the filter, so a name made of nothing else has to be stopped here. One other
    // character is enough, even with spaces around it.
    EXPECT_FALSE(RummyAvatarManager::IsNameInputSubmittable("   "));
    EXPECT_TRUE(RummyAvatarManager::IsNameInputSubmittable(" a "));
}

}  // namespace
