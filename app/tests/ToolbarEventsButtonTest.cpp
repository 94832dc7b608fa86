// Each slide of the toolbar asks the events' playfield button to show, as the
// app joins the toolbar to the UI manager: the events hub's button when the
// hub has one. In this game the hub and the weekly events are dormant, so
// the toolbar's slides show no button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/PlayScreenWorld.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/tests/recorders/RecordingEventsHubManager.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/interfaces/KVTIToolbarController.h"

namespace {

TEST(ToolbarEventsButton, TheToolbarsSlideShowsTheHubsButtonWhenThereIsOne) {
    AppTest::PlayScreenWorld play{"rummy-toolbar-events-button"};
    play.table.logic().DoFirstUpdate();
    play.shell.Update({0.0f, 0.0f});
    KVT::UI::KVTIToolbarController* toolbar = play.shell.ui().toolBar;
    ASSERT_NE(toolbar, nullptr);
    // The app's own run: no hub, no weekly events, nothing to show.
    EXPECT_EQ(KVT::Common::KVTIEventsHubManager::instance(), nullptr);
    toolbar->ToggleToolbar({}, false);
    {
        KVT::Testing::RecordingEventsHubManager hub;
        ASSERT_TRUE(KVT::Common::KVTIEventsHubManager::IsFeatureAvailable());
        toolbar->ToggleToolbar({}, false);
        EXPECT_EQ(hub.buttonCalls, std::vector<std::string>{"show"});
    }
}

}  // namespace
