// The crown race's table widget: its attention icon follows the race's
// attention rule, checked at once and then at most once a second.
#include <gtest/gtest.h>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionWidgetUI.h"
#include "competition/dynamicevents/crownrace/tests/CrownRaceViewsFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundations/engine_bound/KVTEngineContext.h"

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

TEST(CrownRaceWidget, CountsDownInTheFormOfTheTimeLeft) {
    CrownRaceViews views;
    auto& object = views.world.CreateObject("Widget");
    object.SetParent(views.canvasObject, false);
    auto& label = object.Add<Engine::UI::Label>();
    auto& widget = object.Add<TBXPodiumCompetitionWidgetUI>();
    widget.timeLeftLabel = Engine::Handle<Engine::UI::Label>(&label);
    widget.Init(views.RacePtr());
    const DateTime end = views.Race().GetExpirationDate();
    auto& clock = views.race.events.serverTime;
    struct Case {
        double secondsLeft;
        const char* shown;
    };
    const Case cases[] = {
        {30 * 60, "30m 00s"},
        {59 * 60 + 59, "59m 59s"},
        {3 * 3600 + 7 * 60, "3h 7m"},
        {2 * 86400 + 5 * 3600, "2d 5h"},
        {4, "0m 04s"},
    };
    for (const auto& c : cases) {
        clock.now = end.AddSeconds(-c.secondsLeft);
        widget.updateTime = -1.0f;  // checked at once
        widget.DoUpdate(KVT::Common::KVTTimeVals::ONE);
        EXPECT_EQ(label.GetText(), c.shown) << c.secondsLeft;
    }
    // Offline the label is blank; back online within the same second the
    // countdown is written again at once.
    auto info = KVT::Common::KVTEngineContext::SystemInfo();
    info.internetReachable = false;
    KVT::Common::KVTEngineContext::SetSystemInfo(info);
    widget.updateTime = -1.0f;
    widget.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    EXPECT_EQ(label.GetText(), "");
    info.internetReachable = true;
    KVT::Common::KVTEngineContext::SetSystemInfo(info);
    widget.updateTime = -1.0f;
    widget.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    EXPECT_EQ(label.GetText(), "0m 04s");

    clock.now = end.AddSeconds(1);
    widget.updateTime = -1.0f;
    EXPECT_TRUE(widget.DoUpdate(KVT::Common::KVTTimeVals::ONE)) << "run out: finished";
    EXPECT_TRUE(widget.markedFinished);
}

}  // namespace
}  // namespace TBX::DynamicEvent::PodiumCompetition::Testing
