// The profile manager's gates, factory, switches and flags.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "player/profile/TBXPlayerProfileManager.h"

namespace {

using TBX::Profile::TBXPlayerProfileManager;

struct WithReportCard : TBXPlayerProfileManager {
    std::unique_ptr<TBX::ReportCard::TBXReportCardManager> MakeReportCardManager(
        TBX::ReportCard::TBXReportCardConfiguration c) override {
        return std::make_unique<TBX::ReportCard::TBXReportCardManager>(std::move(c));
    }
};

TEST(TBXPlayerProfileManager, GatesFollowTheManagerItsSwitchAndItsFactory) {
    EXPECT_FALSE(TBXPlayerProfileManager::Static_IsPlayerProfileSystemSupported());
    {
        auto m = TBXPlayerProfileManager::Create({});
        EXPECT_TRUE(TBXPlayerProfileManager::Static_IsPlayerProfileSystemSupported());
        EXPECT_FALSE(TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable());
        EXPECT_FALSE(TBXPlayerProfileManager::Static_IsReportCardSystemSupported());
        m->LoadFirebaseRemoteCallback([](std::string_view key, bool def) {
            return key == "player_profile_screen_viewable" ? true : def;
        });
        EXPECT_TRUE(TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable());
        EXPECT_FALSE(m->allowSkipFirstLevelUpIfGoalsWillLevel());

        KVT::Common::KVTDictionaryStorage store;
        m->LoadMyData(store);
        EXPECT_TRUE(m->NeedsToSeeCustomizationsFromPlayerProfile());
        m->MarkInteracted();
        m->MarkCustomizationsSeen();
        m->SaveMyData(store);
        EXPECT_TRUE(store.GetBool("HAS_INTERACTED_WITH_PLAYER_PROFILE_KEY", false));
        EXPECT_FALSE(store.GetBool("NEEDS_TO_SEE_CUSTOMIZATIONS_FROM_PLAYER_PROFILE_KEY", true));
    }
    EXPECT_FALSE(TBXPlayerProfileManager::Static_IsPlayerProfileSystemSupported());
    auto game = TBXPlayerProfileManager::Create<WithReportCard>({});
    EXPECT_TRUE(TBXPlayerProfileManager::Static_IsReportCardSystemSupported());
}

}  // namespace
