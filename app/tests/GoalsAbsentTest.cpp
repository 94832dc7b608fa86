// Goals and achievements are built but dormant in this game: the app makes
// no goals manager, so every presence test answers "absent", the toolbar
// shows the help button, the goals screen does not open and no goal or
// achievement key reaches the save.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/PlayScreenWorld.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/controller/RummyGameLogic.h"
#include "meta/achievements/TBXAchievementsManager.h"
#include "meta/achievements/TBXGoalsManager.h"
#include "meta/goals/KVTGoalsManager.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"

namespace {

// Brings up the play table, deals a two-player game and then looks for goals in three places: the
// manager instances and feature tests, the toolbar and goals screen, and the keys written by the
// local and cloud saves. The checks come after the deal, so they describe a game in progress and
// not just a fresh start.
TEST(GoalsAbsent, TheAppRunsWithoutGoalsOrAchievements) {
    AppTest::PlayScreenWorld play{"rummy-goals-absent"};
    play.manager.settings.numberOfPlayersSetting = 2;
    play.table.logic().DoFirstUpdate();
    play.shell.Update({0.0f, 0.0f});
    play.table.logic().DealNewGame();
    // Completes the deal at once, so the next shell update works on a dealt table without stepping
    // through the animation.
    play.table.logic().FinishDealAnimationImmediately();
    play.shell.Update({0.05f, 0.05f});

    EXPECT_EQ(KVT::Common::KVTIGoalsManager::instance(), nullptr);
    EXPECT_EQ(KVT::Goals::KVTGoalsManager::instance(), nullptr);
    EXPECT_FALSE(KVT::Common::KVTIGoalsManager::IsGoalsEnabled());
    EXPECT_FALSE(TBX::Achievements::TBXAchievementsManager::IsAchievementsEnabled());
    EXPECT_EQ(TBX::Goals::TBXGoalsManager::tbxInstance(), nullptr);
    EXPECT_FALSE(TBX::Goals::TBXGoalsManager::AreGoalsVisibleToTheUserThisSession());

    auto& ui = play.shell.ui();
    auto* toolbar = dynamic_cast<KVT::UI::KVTToolbarController*>(ui.toolBar);
    ASSERT_NE(toolbar, nullptr);
    ui.ConfigureGoalToolbarButton();
    // Counts the layouts visited, since the button checks below would pass unnoticed if the
    // toolbar had none.
    int layouts = 0;
    for (KVT::UI::KVTToolbarElements* e : toolbar->GetInstancedLayouts()) {
        ++layouts;
        // A layout may lack either button, in which case its check is skipped; a help button that
        // exists must be active and a goals button inactive.
        if (auto* help = e->helpButton.Get()) {
            EXPECT_TRUE(help->GetObject().IsActiveSelf());
        }
        if (auto* goals = e->goalsButton.Get()) {
            EXPECT_FALSE(goals->GetObject().IsActiveSelf());
        }
    }
    EXPECT_GT(layouts, 0);
    // The request must return null and also leave no view displayed.
    EXPECT_EQ(ui.ShowGoalsUI(nullptr, false), nullptr);
    EXPECT_FALSE(ui.IsViewDisplayed());

    KVT::Common::KVTDictionaryStorage saved;
    play.manager.SaveMyData(saved);
    KVT::Common::KVTDictionaryStorage cloud;
    play.manager.SaveFreeToGallionCloudData(cloud);
    for (const auto* store : {&saved, &cloud}) {
        for (const auto& entry : store->GetDictionary()) {
            const std::string& key = entry.key;
            for (const char* goalKey :
                 {"KVTGoalsManager.", "KVTAchievementsManager.", "GoalsScreen_lastKnownTabIndexKey",
                  "totalLifetimeAchievements", "totaLifetimeAchievementsCompleted",
                  "numEasyGoalsWon", "HasEverShownGoalsTutorial",
                  "KVTDailyGoalsNotificationPrompt"}) {
                // Searches the whole key, not just its start, so "KVTGoalsManager." is found even
                // behind a prefix.
                EXPECT_EQ(key.find(goalKey), std::string::npos) << key;
            }
        }
    }
    // Shows that the local save wrote something, as the key loop proves nothing over an empty
    // store; the cloud store has no such check.
    EXPECT_GT(saved.GetDictionary().Size(), 0u);
}

}  // namespace
