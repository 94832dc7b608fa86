// The crown race's table widget: its attention icon follows the race's
// attention rule, checked at once and then at most once a second.
#include <gtest/gtest.h>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionWidgetUI.h"
#include "competition/dynamicevents/crownrace/tests/CrownRaceViewsFixture.h"
#include "engine/core/Object.h"

namespace TBX::DynamicEvent::PodiumCompetition::Testing {
namespace {

TEST(CrownRaceWidget, TheAttentionIconIsCheckedAtOnceThenAtMostOnceASecond) {
    CrownRaceViews views;
    views.SetStandings(4);
    for (const auto& p : views.Archive().participants) p->UpdateLastScreenViewedValues();
    views.Archive().hasShownStartPopup = false;  // the start popup is still to be seen
    auto& object = views.world.CreateObject("Widget");
    auto& icon = views.world.CreateObject("Attention");
    icon.SetParent(&object, false);
    icon.SetActive(false);
    auto& widget = object.Add<TBXPodiumCompetitionWidgetUI>();
    widget.notificationIcon = Engine::Handle<Engine::Object>(&icon);
    widget.Init(views.RacePtr());
    const KVT::Common::KVTTimeVals tenth(0.1f, 0.1f);
    widget.DoUpdate(tenth);
    EXPECT_TRUE(icon.IsActiveInHierarchy());
    views.Archive().hasShownStartPopup = true;
    for (int i = 0; i < 9; ++i) widget.DoUpdate(tenth);  // 0.9 s
    EXPECT_TRUE(icon.IsActiveInHierarchy());
    widget.DoUpdate(tenth);  // a second since the last check
    EXPECT_FALSE(icon.IsActiveInHierarchy());
}

}  // namespace
}  // namespace TBX::DynamicEvent::PodiumCompetition::Testing
