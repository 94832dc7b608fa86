// The profile manager's gates, factory, switches and flags.
#include <gtest/gtest.h>

#include "content/audio/KVTAudioHook.h"
#include "content/audio/RummyAudioManager.h"
#include "content/audio/TBXPlayerProfileAudioHooks.h"
#include "engine/audio/SilentAudioBackend.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "player/profile/TBXPlayerProfileManager.h"

namespace {

using TBX::Profile::TBXPlayerProfileManager;

// Overrides the report card factory to build a real manager from the configuration it receives, so
// the test can compare it with the plain manager, whose report card gate stays closed.
struct WithReportCard : TBXPlayerProfileManager {
    std::unique_ptr<TBX::ReportCard::TBXReportCardManager> MakeReportCardManager(
        TBX::ReportCard::TBXReportCardConfiguration c) override {
        return std::make_unique<TBX::ReportCard::TBXReportCardManager>(std::move(c));
    }
};

// Walks one manager through its lifetime: the static gate is closed before it exists, opens while
// it lives and closes once the inner scope destroys it. No other manager may be alive at the first
// check.
TEST(TBXPlayerProfileManager, GatesFollowTheManagerItsSwitchAndItsFactory) {
    EXPECT_FALSE(TBXPlayerProfileManager::Static_IsPlayerProfileSystemSupported());
    {
        auto m = TBXPlayerProfileManager::Create({});
        EXPECT_TRUE(TBXPlayerProfileManager::Static_IsPlayerProfileSystemSupported());
        EXPECT_FALSE(TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable());
        EXPECT_FALSE(TBXPlayerProfileManager::Static_IsReportCardSystemSupported());
        // Answers true for one key and hands back the given default for the rest, so the later
        // check on allowSkipFirstLevelUpIfGoalsWillLevel() sees its default, false.
        m->LoadFirebaseRemoteCallback([](std::string_view key, bool def) {
            return key == "player_profile_screen_viewable" ? true : def;
        });
        EXPECT_TRUE(TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable());
        EXPECT_FALSE(m->allowSkipFirstLevelUpIfGoalsWillLevel());

        KVT::Common::KVTDictionaryStorage store;
        m->LoadMyData(store);
        // The store is still empty here, so this is the value that loading falls back to.
        EXPECT_TRUE(m->NeedsToSeeCustomizationsFromPlayerProfile());
        m->MarkInteracted();
        m->MarkCustomizationsSeen();
        m->SaveMyData(store);
        // The fallbacks here are the opposite of the expected values, so a key that SaveMyData did
        // not write fails the check instead of passing by default.
        EXPECT_TRUE(store.GetBool("HAS_INTERACTED_WITH_PLAYER_PROFILE_KEY", false));
        EXPECT_FALSE(store.GetBool("NEEDS_TO_SEE_CUSTOMIZATIONS_FROM_PLAYER_PROFILE_KEY", true));
    }
    EXPECT_FALSE(TBXPlayerProfileManager::Static_IsPlayerProfileSystemSupported());
    auto game = TBXPlayerProfileManager::Create<WithReportCard>({});
    EXPECT_TRUE(TBXPlayerProfileManager::Static_IsReportCardSystemSupported());
}

TEST(TBXPlayerProfileManager, BadgeAndNudgeFollowNewCosmeticsAndTheHighlights) {
    auto m = TBXPlayerProfileManager::Create({});
    EXPECT_FALSE(m->HasNewlyUnlockedCosmetics());  // no tests given: nothing new
    bool avatars = false, hats = false, emotes = false;
    // The tests capture the three flags by reference, so the cases below change the answers
    // without installing new tests.
    m->SetCosmeticBadgeTests(
        {[&avatars] { return avatars; }, [&hats] { return hats; }, [&emotes] { return emotes; }});
    struct Case {
        bool avatars, hats, emotes, interacted, highlights;
        bool badge, nudge;
    };
    // Badge and nudge differ only in the fifth row: with the highlights flag set and no
    // interaction yet, the badge shows without a nudge. The last row adds the interaction, and the
    // badge goes away.
    for (const Case& c : {Case{false, false, false, false, false, false, false},
                          Case{true, false, false, true, false, true, true},
                          Case{false, true, false, true, false, true, true},
                          Case{false, false, true, true, false, true, true},
                          Case{false, false, false, false, true, true, false},
                          Case{false, false, false, true, true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.avatars) + std::to_string(c.hats) + std::to_string(c.emotes) +
                     std::to_string(c.interacted) + std::to_string(c.highlights));
        avatars = c.avatars;
        hats = c.hats;
        emotes = c.emotes;
        KVT::Common::KVTDictionaryStorage store;
        store.SetBool("HAS_INTERACTED_WITH_PLAYER_PROFILE_KEY", c.interacted);
        store.SetBool("HAS_SEEN_PLAYER_PROFILE_GAME_HIGHLIGHTS_KEY", c.highlights);
        m->LoadMyData(store);
        // The nudge column serves here too, since in these rows it is true exactly when one of the
        // three cosmetic flags is.
        EXPECT_EQ(m->HasNewlyUnlockedCosmetics(), c.nudge);
        EXPECT_EQ(m->ShouldBadgePlayerProfile(), c.badge);
        EXPECT_EQ(m->ShouldNudgePlayerProfile(), c.nudge);
    }
}

TEST(TBXPlayerProfileManager, AudioHooksComeFromTheCurrentHooksOrAreMissing) {
    EXPECT_EQ(TBXPlayerProfileManager::GetAudioHooks(), nullptr);  // no audio manager: logged
    auto hooks = std::make_unique<Rummy::Audio::RummyAudioHooks>();
    std::string error;
    ASSERT_TRUE(hooks->LoadFile(std::string(RUMMY_SOURCE_DIR) + "/assets/audio/hooks.json", error))
        << error;
    // The hooks must be loaded before this line, because their ownership moves into the audio
    // manager; GetAudioHooks() then finds them with no further call.
    Rummy::Audio::RummyAudioManager audio(std::make_unique<Engine::Audio::SilentAudioBackend>(),
                                          std::move(hooks));
    auto* profile = TBXPlayerProfileManager::GetAudioHooks();
    ASSERT_NE(profile, nullptr);
    EXPECT_NE(profile->Hook("doneButtonPressed"), nullptr);
}

}  // namespace
