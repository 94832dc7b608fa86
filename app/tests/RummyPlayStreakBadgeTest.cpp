// The app's daily streak and XP bar together: the streak's tracker stands on
// the bar the UI manager shows, a freeze held shows the tracker's badge, and
// the streak taking the badge off (the hub seen, the last freeze spent)
// takes it off the bar's tracker.
#include <gtest/gtest.h>

#include "app/play/RummyPlayProgressionBar.h"
#include "app/play/RummyPlayStreak.h"
#include "app/tests/PlayScreenWorld.h"
#include "meta/progression/bar/KVTProgressionController.h"
#include "meta/progression/bar/KVTProgressionElements.h"
#include "meta/streak/KVTDailyStreakManager.h"
#include "meta/streak/KVTDailyStreakTypes.h"
#include "ui/framework/badges/KVTBadge.h"

namespace {

TEST(PlayStreakBadge, TheStreakBadgesTheBarsTrackerAndTakesTheBadgeOff) {
    AppTest::PlayScreenWorld play{"rummy-play-streak-badge"};
    KVT::DailyStreak::RegisterDailyStreakTypes(play.world);
    const auto bar = Rummy::App::RummyPlayProgressionBar::Attach(play.world, play.shell.ui());
    ASSERT_TRUE(bar);
    const auto assets = AppTest::PlayScreenWorld::Assets();
    const auto streak =
        Rummy::App::RummyPlayStreak::Attach(play.manager, play.shell, play.table,
                                            {assets, assets / "Images", play.folder.path / "data"});
    ASSERT_TRUE(streak);
    auto* manager = KVT::DailyStreak::KVTDailyStreakManager::instance();
    ASSERT_NE(manager, nullptr);
    manager->firebaseDailyStreakEnabled = true;  // the remote switch's value
    auto* controller = bar->bar();
    ASSERT_NE(controller, nullptr);
    auto* shown = controller->currentlyDisplayedElement;
    ASSERT_NE(shown, nullptr);
    auto* tracker = shown->dailyStreakContainer.Get();
    ASSERT_NE(tracker, nullptr) << "no streak tracker on the XP bar";
    auto* container = tracker->badgeContainer();
    ASSERT_NE(container, nullptr);
    const auto badged = [&] {
        for (Engine::Object& child : container->GetObject().Children())
            if (child.Find<KVT::UI::KVTBadge>() && !child.IsDestroyPending()) return true;
        return false;
    };
    manager->showUiTrackerBadge = true;
    controller->UpdateDailyStreakUITracker();
    EXPECT_TRUE(badged()) << "a held freeze does not badge the tracker";
    manager->HideUITrackerBadge();
    EXPECT_FALSE(manager->showUiTrackerBadge);
    EXPECT_FALSE(badged()) << "the streak's hiding leaves the badge on the bar";
}

}  // namespace
