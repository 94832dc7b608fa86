// The avatar manager's "new" badges, reward hats, the game manager's avatar
// list, and online play over its interface: temporary seat avatars, the
// composed-avatar editor flow and the first online game.
#include <gtest/gtest.h>

#include <filesystem>

#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "competition/services/TBXILeaguesManager.h"
#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "engine/render/Texture.h"
#include "game/bots/data/RummyBotDefinition.h"
#include "online/TBXIOnlineGameManager.h"
#include "player/avatars/RummyAvatarManager.h"
#include "player/avatars/RummySeatAvatars.h"
#include "player/profile/TBXPlayerProfileManager.h"

namespace {

using namespace Rummy::Avatars;
using TBX::Avatars::TBXOnlineAvatarData;
namespace fs = std::filesystem;

// Builds a catalogue part whose name and display order both follow from its id, so sorting by
// order is sorting by id. Part 6 is called "part6"; the reward flag matters to the hat tests.
template <typename T>
std::shared_ptr<T> Part(int id, bool reward = false) {
    auto d = std::make_shared<T>();
    d->_uniqueId = id;
    d->name = "part" + std::to_string(id);
    d->_displayOrder = id;
    d->_isUnlockableReward = reward;
    // Types not derived from TBXAvatarDefinition skip this branch at compile time, so they need
    // not have the two asset fields. The resource name equals the part's name, which is how the
    // fixture's loader can single out "part1".
    if constexpr (std::is_base_of_v<TBX::Avatars::TBXAvatarDefinition, T>) {
        d->assetBundleName = "b";
        d->resourceName = d->name;
    }
    return d;
}

std::shared_ptr<TBX::Avatars::TBXAvatarDefinition> Picture(int id) {
    return Part<TBX::Avatars::TBXAvatarDefinition>(id);
}

// Hairstyle, hair colour and overlay are set to id 0, which the fixture's catalogue has, so a test
// varies just the base and the hat. A hat of -1 means no hat.
TBXOnlineAvatarData Avatar(int base, int hat = -1) {
    TBXOnlineAvatarData a;
    a.baseId = base;
    a.hairstyleId = a.hairColorId = a.overlayId = 0;
    a.hatId = hat;
    return a;
}

// Stands in for the avatar editor. It records what the manager asks of it and keeps the two button
// handlers, so a test presses a button by calling back() or done() itself.
struct FakeEditor : TBXIOnlineAvatarEditor {
    TBXOnlineAvatarData shown;
    bool closeVisible = true, pushed = false, dismissed = false;
    std::function<void()> back;
    std::function<void(const TBXOnlineAvatarData&)> done;
    // Keeps a copy of the avatar, so the test can still compare it after the manager's own data
    // has moved on.
    void SetSelections(const TBXOnlineAvatarData& avatar,
                       TBX::Avatars::TBXOnlineAvatarDefinitions&) override {
        shown = avatar;
    }
    void SetCloseButtonVisible(bool visible) override { closeVisible = visible; }
    void SetOnBackButtonPressed(std::function<void()> h) override { back = std::move(h); }
    void SetOnDoneButtonPressed(std::function<void(const TBXOnlineAvatarData&)> h) override {
        done = std::move(h);
    }
    void Show() override { pushed = true; }
    void Dismiss() override { dismissed = true; }
};

// Supplies the "a game is being played" half of the online state; the other half, waiting for a
// game, sits in FakeOnline.
struct FakeAttachment : TBX::Online::TBXIOnlineAppAttachment {
    bool playing = false;
    bool IsPlayingGame() const override { return playing; }
    void SendEmoteRequest(int, std::int32_t) override {}
};

// Stands in for the online layer. The tests never pass it to the manager: declaring one is enough
// to bring online play into being, which is why they run their "no online layer" checks before
// that line.
struct FakeOnline : TBX::Online::TBXIOnlineGameManager {
    // Mutable because the const appAttachment() has to hand out a pointer through which the
    // attachment can be changed.
    mutable FakeAttachment attachment;
    bool waiting = false;
    std::map<int, std::string> seats;  // the composed avatars' texts the players sent
    std::vector<std::string> started;
    bool IsOnlinePlayAvailable() const override { return true; }
    bool IsGameRoomActive() const override { return true; }
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override { return &attachment; }
    bool IsWaitingForOnlineGame() const override { return waiting; }
    // An empty text stands for a seat whose player sent no avatar; the manager must cope with it
    // without an error.
    std::string GetAvatarDataForSeat(int seat) const override {
        const auto it = seats.find(seat);
        return it == seats.end() ? std::string() : it->second;
    }
    void OnPlayerInitiatesOnlineGameThroughUI(const std::string& location) override {
        started.push_back(location);
    }
};

// Builds a real manager over fake services. The fakes name and size their textures so that a test
// can tell where a picture came from: 2 pixels wide is a composed avatar, 1 pixel wide is a sprite
// or the transparent fallback.
struct OnlineFixture : ::testing::Test {
    // The test's name is part of the path, so tests of this fixture that run side by side do not
    // share a folder.
    fs::path dir = fs::temp_directory_path() /
                   ("player_avatars_online_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    RummyCustomizationOptions options;
    std::set<std::int32_t> unseen;
    // One list takes entries from several services and from the tests' callbacks, so comparing it
    // checks the order across them and also that nothing extra was called.
    std::vector<std::string> log;  // analytics events, seat calls and callbacks in order
    FakeEditor editor;
    bool hasEditor = true;
    std::vector<std::shared_ptr<const Rummy::Bots::RummyBotDefinition>> bots;
    std::unique_ptr<RummyAvatarManager> manager;

    void SetUp() override {
        options.avatarDefinitions = {Picture(1), Picture(2)};
        // Base 1 has no picture in its bundle, so it cannot be rendered.
        options.onlineAvatarDefinitions.SetDefinitions(
            {Part<TBX::Avatars::AvatarBase>(0), Part<TBX::Avatars::AvatarBase>(1)},
            {Part<TBX::Avatars::AvatarHairstyle>(0)}, {Part<TBX::Avatars::AvatarHairColor>(0)},
            {Part<TBX::Avatars::AvatarOverlay>(0)},
            {Part<TBX::Avatars::AvatarHat>(5), Part<TBX::Avatars::AvatarHat>(6, true)});
        RummyAvatarServices s;
        // The texture's name is the picture type followed by the id, for instance
        // "AVATAR_RELAXED1005", so a test reads from the name which lookup was made and with what
        // id.
        s.spriteById = [](std::int32_t id, std::string_view type) {
            return std::make_shared<Engine::Texture>(1, 1, std::string(type) + std::to_string(id));
        };
        s.spriteByName = [](const std::string& name) {
            return std::make_shared<Engine::Texture>(1, 1, name);
        };
        // Loading fails for "part1" alone, the resource name of base 1. The other parts get an
        // opaque 2 by 2 texture, from which the composed picture takes its width of 2.
        s.componentLoader = [](const std::string&,
                               const std::string& name) -> std::shared_ptr<Engine::Texture> {
            if (name == "part1") return nullptr;
            auto t = std::make_shared<Engine::Texture>(2, 2, name);
            t->Fill({10, 20, 30, 255});
            return t;
        };
        // Reads the fixture's set at the time of the call, so a test may change which ids are
        // unseen after the manager exists.
        s.definitionNeedsToBeSeen = [this](std::int32_t id) { return unseen.count(id) > 0; };
        // These are full sprite ids, with the 1000 already in them.
        s.allPlayerAvatarIds = [] { return std::vector<std::int32_t>{1005, 1007}; };
        // Logs the seat and then the picture's width, so "show 2 2" is seat 2 with a composed
        // picture.
        s.showSeatAvatar = [this](int seat, const std::shared_ptr<Engine::Texture>& t) {
            log.push_back("show " + std::to_string(seat) + " " + std::to_string(t->Width()));
        };
        s.setSeatSpecialOpponentFrame = [this](int seat, bool on) {
            log.push_back("frame " + std::to_string(seat) + (on ? " on" : " off"));
        };
        // Hands out a plain pointer to the fixture's own editor, so the manager must not delete
        // it. Clearing hasEditor plays an app that has no editor to offer.
        s.createOnlineAvatarEditor = [this]() -> TBXIOnlineAvatarEditor* {
            return hasEditor ? &editor : nullptr;
        };
        // The parameters come in a sorted map, so the logged line has a stable order that can be
        // compared as text.
        s.logAnalyticsEvent = [this](const std::string& event,
                                     const std::map<std::string, std::string>& parameters) {
            std::string line = event;
            for (const auto& [k, v] : parameters) line += " " + k + "=" + v;
            log.push_back(line);
        };
        s.playNextButtonSound = [this] { log.push_back("sound"); };
        s.updateAllAvatars = [this] { log.push_back("update all"); };
        s.botDefinitions = [this] { return bots; };
        // Made last, since the services are moved into it. The lambdas hold the fixture's address,
        // so later changes to bots, unseen or hasEditor still reach the manager.
        manager = std::make_unique<RummyAvatarManager>(options, dir, std::move(s));
        TBX::Bots::TBXIBotAvatarSource::SetInstance(manager.get());
    }
    // The source is registered by plain pointer, and the manager lives until the fixture is
    // destroyed, after this call. Unregistering here keeps that pointer from outliving it.
    void TearDown() override { TBX::Bots::TBXIBotAvatarSource::SetInstance(nullptr); }
};

// A badge needs a profile manager, a profile screen that may be viewed, and an unseen id of the
// right kind. Id 2 is a picture and counts for the first badge, 6 is the reward hat and counts for
// the second, and 9 belongs to nothing here.
TEST_F(OnlineFixture, NewBadgesOnlyWhileTheProfileScreenIsOffered) {
    struct Case {
        bool profileManager, viewable;
        std::set<std::int32_t> unseen;
        bool avatars, hats;
    };
    for (const Case& c :
         {Case{false, false, {2, 6}, false, false}, Case{true, false, {2, 6}, false, false},
          Case{true, true, {}, false, false}, Case{true, true, {2}, true, false},
          Case{true, true, {6}, false, true}, Case{true, true, {9}, false, false}}) {
        SCOPED_TRACE(std::to_string(c.profileManager) + std::to_string(c.viewable) +
                     std::to_string(c.unseen.size()));
        // Declared inside the loop so that it is gone again at the end of the round; a profile
        // manager left over from one case would change the next.
        std::unique_ptr<TBX::Profile::TBXPlayerProfileManager> profile;
        if (c.profileManager) {
            profile = TBX::Profile::TBXPlayerProfileManager::Create({});
            // Gives the same answer for whatever setting is asked about, so the case's viewable
            // flag decides.
            profile->LoadFirebaseRemoteCallback(
                [&c](std::string_view, bool) { return c.viewable; });
        }
        unseen = c.unseen;
        EXPECT_EQ(manager->HasOfflineAvatarDefinitionsNeededToBeBadged(), c.avatars);
        EXPECT_EQ(manager->HasOnlineAvatarHatsNeededToBeBadged(), c.hats);
    }
}

// Hat 5 is plain and survives the call, while hat 6 carries the reward flag and is taken off,
// leaving -1, with no other hat put in its place.
TEST_F(OnlineFixture, RewardHatsComeOffAndPlainHatsStay) {
    manager->SetUsersOnlineAvatarData(Avatar(0, 5));
    manager->ReplaceRewardHatWithNonRewardHat();
    EXPECT_EQ(manager->GetUsersOnlineAvatarData().hatId, 5);
    manager->SetUsersOnlineAvatarData(Avatar(0, 6));
    manager->ReplaceRewardHatWithNonRewardHat();
    EXPECT_EQ(manager->GetUsersOnlineAvatarData().hatId, -1);
}

// The list in the services holds 1005 and 1007, so indexes 0 and 1 are valid and -1 and 2 fall
// just outside at either end. The listed ids are used as they are, with no 1000 added.
TEST_F(OnlineFixture, UserAvatarFromTheGameManagersList) {
    for (const auto& [index, name] : std::vector<std::pair<int, std::string>>{
             {-1, ""}, {0, "AVATAR_RELAXED1005"}, {1, "AVATAR_RELAXED1007"}, {2, ""}}) {
        const auto picture = manager->GetUserAvatarFromIndex(index);
        EXPECT_EQ(picture ? picture->Name() : "", name) << index;
    }
}

// The special frame is cleared before the picture is shown. The avatar for seat 3 cannot be drawn,
// and then neither call is made, so that seat keeps the frame and picture it had.
TEST_F(OnlineFixture, TemporarySeatAvatarShowsOnTheHudWithoutAFrame) {
    manager->SetTemporaryOnlineAvatarForPlayer(Avatar(0), 2);
    manager->SetTemporaryOnlineAvatarForPlayer(Avatar(1), 3);  // no picture: nothing shown
    EXPECT_EQ(log, (std::vector<std::string>{"frame 2 off", "show 2 2"}));
}

// The test holds on to the first texture until the end. That keeps its address in use, so a
// different pointer really does mean a different texture.
TEST_F(OnlineFixture, UnloadingTheCacheRendersAgain) {
    const auto first = manager->RenderOnlineAvatarForData(Avatar(0), 1, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager->RenderOnlineAvatarForData(Avatar(0), 1, false), first);
    manager->UnloadCachedOnlineAvatars();
    const auto again = manager->RenderOnlineAvatarForData(Avatar(0), 1, false);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
}

// Covers an editor the manager creates itself, since no editor is passed in: it must be pushed,
// filled with the stored avatar and left with its close button showing.
TEST_F(OnlineFixture, EditorDoneStoresTheAvatarThenRunsBothCallbacks) {
    manager->SetUsersOnlineAvatarData(Avatar(0));
    auto* shown = manager->ShowOnlineAvatarSelectorView(
        [this] { log.push_back("new"); }, [this] { log.push_back("dismissed"); }, nullptr, true);
    ASSERT_EQ(shown, &editor);
    // The selector marks the editor now open. It has to be cleared when the editor closes, because
    // the editor belongs to someone else.
    EXPECT_EQ(manager->selector, &editor);
    EXPECT_TRUE(editor.pushed);
    EXPECT_TRUE(editor.closeVisible);
    EXPECT_TRUE(editor.shown.DoIdsMatch(&manager->GetUsersOnlineAvatarData()));
    ASSERT_TRUE(editor.done);
    // Plays the player's press on Done with hat 5 newly chosen; the handler is expected to store
    // the avatar and close the editor before it returns.
    editor.done(Avatar(0, 5));
    EXPECT_TRUE(editor.dismissed);
    EXPECT_EQ(manager->selector, nullptr);
    EXPECT_EQ(manager->GetUsersOnlineAvatarData().hatId, 5);
    EXPECT_FALSE(manager->NeedsToSelectOnlineAvatar());
    // The new-avatar callback runs before the dismissed one, and both come after the sound and the
    // click event. A caller that reacts to the dismissal can count on the other callback having
    // run.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "AvatarSelectorPopupShown", "sound",
                       "AvatarSelectionPopupClicked popup_option=parameter_AvatarPopupClicked",
                       "new", "dismissed"}));
}

// An editor passed in by the caller is used in place of a created one, and the manager fills and
// dismisses it without showing it.
TEST_F(OnlineFixture, EditorBackAndAnEmbeddedEditor) {
    FakeEditor embedded;
    manager->ShowOnlineAvatarSelectorView(
        {}, [this] { log.push_back("dismissed"); }, &embedded, false);
    EXPECT_FALSE(embedded.pushed);  // the page that embeds it shows it
    EXPECT_FALSE(embedded.closeVisible);
    // Going back reports a close, plays no sound and stores nothing, so the player still has an
    // avatar to choose afterwards.
    embedded.back();
    EXPECT_TRUE(embedded.dismissed);
    EXPECT_TRUE(manager->NeedsToSelectOnlineAvatar());
    EXPECT_EQ(log, (std::vector<std::string>{"AvatarSelectorPopupShown",
                                             "AvatarSelectionPopupClosed", "dismissed"}));
    // With no editor to be had, the call returns null and must not leave the selector pointing at
    // one.
    hasEditor = false;
    EXPECT_EQ(manager->ShowOnlineAvatarSelectorView({}, {}, nullptr, true), nullptr);
    EXPECT_EQ(manager->selector, nullptr);
}

// Three calls in turn: without online play, with it but without an avatar, and with an avatar in
// place. True means the editor was opened and the caller has to wait; false means the caller may
// go on.
TEST_F(OnlineFixture, TheFirstOnlineGameWaitsForAComposedAvatar) {
    int completed = 0;
    const auto onCompleted = [&completed] { ++completed; };
    // Without the online layer the editor still opens; nothing starts.
    EXPECT_TRUE(manager->NeedsToCreateOnlineAvatarAfterFTUE(onCompleted));
    // Backing out stores no avatar, so the next call has to ask again.
    editor.back();
    FakeOnline online;
    EXPECT_TRUE(manager->NeedsToCreateOnlineAvatarAfterFTUE(onCompleted));
    // Here the player gets no close button, as a composed avatar is needed before the game can
    // start.
    EXPECT_FALSE(editor.closeVisible);
    EXPECT_TRUE(online.started.empty());
    // Done both stores the avatar and starts the game, with "MPFTUE" as the location. The
    // completion callback stays uncalled on this path; the count of 0 below holds that down.
    editor.done(Avatar(0));
    EXPECT_EQ(online.started, (std::vector<std::string>{"MPFTUE"}));
    EXPECT_EQ(completed, 0);
    // An avatar now exists, so nothing opens and the callback runs before the call returns.
    EXPECT_FALSE(manager->NeedsToCreateOnlineAvatarAfterFTUE(onCompleted));
    EXPECT_EQ(completed, 1);
    RummyAvatarManager::StartOnlineGame("Menu");
    EXPECT_EQ(online.started.back(), "Menu");
}

// Follows the seats from no online layer, through waiting, to playing. Waiting and playing are
// switched on separately, so each is shown to be enough by itself.
TEST_F(OnlineFixture, OnlineSeatsShowComposedAvatars) {
    manager->SetUsersOnlineAvatarData(Avatar(0, 5));
    EXPECT_EQ(GetSeatAvatarForOnlineGame(*manager, 0, true), nullptr);  // no online layer
    FakeOnline online;
    EXPECT_EQ(GetSeatAvatarForOnlineGame(*manager, 0, true),
              nullptr);  // neither playing nor waiting
    // Waiting alone makes seat 0 show the user's composed avatar, recognised by its width of 2.
    online.waiting = true;
    ASSERT_NE(GetSeatAvatarForPerson(*manager, 0), nullptr);
    EXPECT_EQ(GetSeatAvatarForPerson(*manager, 0)->Width(), 2);
    online.waiting = false;
    online.attachment.playing = true;
    // Base 1 cannot be drawn: the transparent fallback.
    online.seats[1] = Avatar(1).ToString();
    EXPECT_EQ(GetSeatAvatarForOpponent(*manager, 1, false, nullptr)->Width(), 1);
    // A seat whose player sent nothing, or an avatar of unknown parts, shows
    // the first of every part.
    EXPECT_EQ(GetSeatAvatarForOpponent(*manager, 2, false, nullptr)->Width(), 2);
    // The text is well formed but base 42 is not in the catalogue. Base 0 takes its place, so the
    // seat shows a drawn avatar 2 pixels wide and not the 1 pixel fallback.
    online.seats[3] = R"({"vers":2,"base":42})";
    EXPECT_EQ(GetSeatAvatarForOpponent(*manager, 3, false, nullptr)->Width(), 2);
}

// Pins the order of the long argument lists, where swapped neighbours would still compile: after
// the display order come default, active and premium, then the bundle, the resource and the modern
// bundle.
TEST(TBXAvatarDefinition, PopulateAndPreviewAccessors) {
    TBX::Avatars::AvatarHat hat;
    hat.PopulateInfo(12, "Crown", 3, true, false, true, "classic", "crown", "modern");
    hat.PopulateHatInfo("crown_preview", 7);
    EXPECT_EQ(hat.UniqueId(), 12);
    EXPECT_EQ(hat.name, "Crown");
    EXPECT_EQ(hat.DisplayOrder(), 3);
    EXPECT_TRUE(hat.IsDefault());
    EXPECT_FALSE(hat._isActive);
    EXPECT_TRUE(hat.IsPremiumOption());
    EXPECT_EQ(hat.GetModernAssetBundlePath(), "modern");
    EXPECT_EQ(hat.GetPreviewAssetPath(), "crown_preview");
    EXPECT_EQ(hat.pairedOverlayForMigration, 7);
    std::vector<std::string> loads;
    // Records bundle and resource for each load, so the test sees which of the two bundles was
    // picked and not just that a texture came back.
    const TBX::Avatars::TBXAvatarTextureLoader loader = [&loads](const std::string& bundle,
                                                                 const std::string& name) {
        loads.push_back(bundle + "/" + name);
        return std::make_shared<Engine::Texture>(1, 1, name);
    };
    // True picks the modern bundle and false the classic one, while the resource depends on the
    // accessor: the preview's name here, the avatar's own on the next line.
    EXPECT_EQ(hat.GetPreviewAsset(loader, true)->Name(), "crown_preview");
    EXPECT_EQ(hat.GetAvatarAsset(loader, false)->Name(), "crown");
    EXPECT_EQ(loads, (std::vector<std::string>{"modern/crown_preview", "classic/crown"}));
    // Filling the info again leaves the preview name from before in place, so the null that
    // follows is due to the emptied bundle paths.
    hat.PopulateInfo(12, "Crown", 3, true, false, true, "", "crown", "");
    EXPECT_EQ(hat.GetPreviewAsset(loader, true), nullptr);  // no bundle path

    TBX::Avatars::AvatarHairColor colour;
    // The three flags come before the colour's four channels. Green and blue get different values
    // so that a swap of the two would be noticed.
    colour.PopulateInfo(4, "Red", 1, false, true, false, 1.0f, 0.5f, 0.25f, 1.0f);
    EXPECT_EQ(colour.UniqueId(), 4);
    EXPECT_FLOAT_EQ(colour.color.g, 0.5f);
    EXPECT_FLOAT_EQ(colour.color.b, 0.25f);
}

// The user's picture falls back to a sprite when the composed avatar cannot be drawn. This differs
// from an opponent's online seat, which gets the transparent fallback.
TEST_F(OnlineFixture, AppUserPictureIsTheComposedAvatarElseTheDefault) {
    manager->SetUsersOnlineAvatarData(Avatar(0));
    EXPECT_EQ(manager->GetAppUserOnlineAvatarSpriteOrDefaultAvatar()->Width(), 2);
    manager->SetUsersOnlineAvatarData(Avatar(1));  // cannot be drawn
    EXPECT_EQ(manager->GetAppUserOnlineAvatarSpriteOrDefaultAvatar()->Name(),
              "AVATAR_APP_USER1000");
    EXPECT_TRUE(manager->GetAllPlayerAvatars().empty());
}

// A country without a game text gives an empty optional, and so does a null definition, so callers
// need not check the pointer first.
TEST(RummyCustomizationOptions, FlagCountryNamesAreGameTextsOrNone) {
    TBX::Avatars::TBXAvatarDefinition germany, atlantis;
    germany.name = "GERMANY";
    atlantis.name = "ATLANTIS";
    const auto text = RummyCustomizationOptions::GetFlagCountryNameLocString(&germany);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->IsValid());
    EXPECT_FALSE(RummyCustomizationOptions::GetFlagCountryNameLocString(&atlantis).has_value());
    EXPECT_FALSE(RummyCustomizationOptions::GetFlagCountryNameLocString(nullptr).has_value());
}

// Leagues with a configured participant 77 and a match whose seat 1 is
// participant 78.
struct FakeLeagues : LeaguesTest::FakeLeaguesManager<> {
    using Definition = TBX::Leagues::TBXLeaguesParticipantDefinition;
    // The member initialiser of configured runs before this body, even though it is declared
    // further down, so it may be used here.
    FakeLeagues() {
        // The file id is what ends up in the picture's name, padded to three digits: 77 gives
        // "img_avatar_077".
        configured->uniqueFileId = 77;
        auto other = std::make_shared<Definition>(78, "Other");
        other->uniqueFileId = 78;
        participants = {std::make_shared<TBX::Leagues::TBXLeaguesParticipantData>(
                            true, 0, std::make_shared<Definition>(1, "You")),
                        std::make_shared<TBX::Leagues::TBXLeaguesParticipantData>(false, 0, other)};
    }
    // Knows the configured participant alone. Participant 78 is found through its seat in the
    // match and not through this lookup.
    std::shared_ptr<Definition> FindParticipantDefinitionFromConfig(
        std::int32_t id) const override {
        return id == configured->uniqueId ? configured : nullptr;
    }
    std::shared_ptr<Definition> configured = std::make_shared<Definition>(77, "Rival");
};

// Checks the two ways to a leagues picture, by seat and by bot id, before leagues exist, while
// they are on, and after they become unavailable.
TEST_F(OnlineFixture, LeaguesPicturesWhileLeaguesAreOn) {
    const auto name = [](const std::shared_ptr<Engine::Texture>& t) {
        return t ? t->Name() : std::string();
    };
    // A short id: the picture asked for is 1004. Seat 0 is the user and shows this picture even
    // without leagues.
    manager->SetUsersCurrAvatarId(4);
    EXPECT_EQ(name(manager->FindAvatarForPlayerUsedInLeaguesGames(0)), "AVATAR_RELAXED1004");
    EXPECT_EQ(name(manager->FindAvatarForPlayerUsedInLeaguesGames(1)), "");  // no leagues
    EXPECT_EQ(name(manager->GetAvatarForUniqueBotId(77, {})), "");
    // From this declaration on the manager finds a leagues manager; nothing is passed to it.
    FakeLeagues leagues;
    EXPECT_EQ(name(manager->FindAvatarForPlayerUsedInLeaguesGames(1)), "img_avatar_078");
    EXPECT_EQ(name(manager->FindAvatarForPlayerUsedInLeaguesGames(2)), "");  // no participant
    // The bot list is empty, so the name can only have come from the leagues configuration.
    EXPECT_EQ(name(manager->GetAvatarForUniqueBotId(77, {})), "img_avatar_077");
    EXPECT_EQ(name(manager->GetAvatarForUniqueBotId(76, {})), "");
    // The participants are still there; being unavailable is enough to stop the lookup.
    leagues.available = false;
    EXPECT_EQ(name(manager->FindAvatarForPlayerUsedInLeaguesGames(1)), "");
}

// The frame goes on the special opponent's seat only while every part of
// the test holds.
TEST_F(OnlineFixture, SpecialOpponentFrameNeedsLeaguesCapabilitySeatAndDeal) {
    // From here each condition is switched off by itself and put back before the next, so every
    // false further down has a single cause.
    EXPECT_FALSE(RummyAvatarManager::IsSpecialOpponentSeat(2));  // no leagues
    FakeLeagues leagues;
    // The leagues data keeps just a pointer to this object, so it has to stay alive while the
    // checks run.
    const TBX::Leagues::TBXSpecialOpponentLeaguesParticipantDefinition rival(502, "Boss");
    leagues.specialCapability = true;
    leagues.special.seat = 2;
    leagues.special.isSpecialGame = true;
    leagues.special.definition = &rival;
    EXPECT_TRUE(RummyAvatarManager::IsSpecialOpponentSeat(2));
    EXPECT_FALSE(RummyAvatarManager::IsSpecialOpponentSeat(1));  // another seat
    EXPECT_FALSE(RummyAvatarManager::IsSpecialOpponentSeat(0));
    leagues.special.isSpecialGame = false;  // no special opponent in this deal
    EXPECT_FALSE(RummyAvatarManager::IsSpecialOpponentSeat(2));
    leagues.special.isSpecialGame = true;
    leagues.specialCapability = false;
    EXPECT_FALSE(RummyAvatarManager::IsSpecialOpponentSeat(2));
    leagues.specialCapability = true;
    leagues.available = false;
    EXPECT_FALSE(RummyAvatarManager::IsSpecialOpponentSeat(2));
}

// The card game reaches the manager through its interface: the seats'
// refresh, a computer player's picture among the logic's bots, and a
// picker that cannot open without the app's.
TEST_F(OnlineFixture, TheInterfaceForwardsToTheAppAndTheLogicsBots) {
    // Works through a reference to the interface, so the overloads without a bot list are the ones
    // called; they take the bots from the botDefinitions service.
    auto bot = std::make_shared<Rummy::Bots::RummyBotDefinition>();
    bot->uniqueID = 42;
    bot->avatarSpriteId = 1007;
    // Assigned after the manager was built, which works because the service reads the fixture's
    // list at each call.
    bots = {bot};
    TBX::Avatars::TBXIAvatarManager& avatars = *manager;
    EXPECT_EQ(avatars.GetAvatarForUniqueBotId(42)->Name(), "AVATAR_RELAXED1007");
    EXPECT_EQ(avatars.GetAvatarForUniqueBotId(43), nullptr);
    avatars.UpdateAllAvatars();
    // The log holds this one entry, so the two picture lookups before it told the app nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"update all"}));
    EXPECT_EQ(avatars.ShowAvatarSelectorView(), nullptr) << "no picker in this fixture";
    avatars.SetUsersCurrentName("Ann");
    EXPECT_EQ(avatars.GetUsersCurrentName(), "Ann");
}

}  // namespace
