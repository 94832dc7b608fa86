/*
 * Checks the events that the popup helpers fire, as a recording manager stores them: their names,
 * the services they go to and the merged parameters.
 */
#include <gtest/gtest.h>

#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace KVT::Platform {
namespace {

TEST(AnalyticsPopupEvents, ExtraParametersMergeAndTheStandardOnesWin) {
    RecordingAnalyticsManager analytics;
    // The first key collides with one the helper fills in itself: "ignored" must give way to
    // "LeaguesChange", while "tier" is passed through.
    const AnalyticsParameters extra{{"parameter_popup_name", "ignored"}, {"tier", "3"}};
    analytics.FirePopupShownEvent("LeaguesChange", &extra);
    analytics.FirePopupClickedEvent("LeaguesChange", "LeaguesOkay");
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].name, "PopupShown");
    EXPECT_EQ(analytics.events[0].parameters,
              (AnalyticsParameters{{"parameter_popup_name", "LeaguesChange"}, {"tier", "3"}}));
    EXPECT_EQ(analytics.events[1].name, "PopupClicked");
    EXPECT_EQ(analytics.events[1].services, AnalyticsServices::FlurryAndTD);
    EXPECT_EQ(analytics.events[1].parameters.at("parameter_popup_option"), "LeaguesOkay");
}

}  // namespace
}  // namespace KVT::Platform
