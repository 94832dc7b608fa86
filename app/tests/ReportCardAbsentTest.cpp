// The app's profile manager is the card-game one, whose factory makes no
// report card: the report card's presence test answers "absent", so the
// statistics build none of its records and no highlights follow a game. Its
// configuration still reads and is handed over.
#include <gtest/gtest.h>

#include "app/play/RummyPlayPlayer.h"
#include "app/tests/PlayScreenWorld.h"
#include "player/profile/TBXPlayerProfileManager.h"

namespace {

TEST(ReportCardAbsent, TheAppsProfileManagerMakesNoReportCard) {
    AppTest::PlayScreenWorld play{"rummy-report-card-absent"};
    auto profile = Rummy::App::RummyPlayPlayer::CreateProfileManager(
        AppTest::PlayScreenWorld::Assets(), play.table.logic());
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(TBX::Profile::TBXPlayerProfileManager::Static_IsPlayerProfileSystemSupported());
    EXPECT_EQ(profile->GetReportCardManager(), nullptr);
    EXPECT_FALSE(TBX::Profile::TBXPlayerProfileManager::Static_IsReportCardSystemSupported());
}

}  // namespace
