// The play menu's online button in the app follows the online manager: it
// shows only while online play is offered, carries the ticket's badge once
// (the menu acknowledges it on showing) and starts an online game from the
// menu's place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/play/RummyPlayMenus.h"
#include "app/tests/PlayScreenWorld.h"
#include "content/audio/RummyAudioManager.h"
#include "engine/audio/SilentAudioBackend.h"
#include "online/TBXIOnlineGameManager.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/playmenu/TBXPlayMenuFlow.h"

namespace {

using KVT::UI::PlayMenuButtons;

// The test hands this object to nobody. The menu and the flow find it while it exists, so each
// pass of the loop makes its own and loses it at the end.
class FakeOnline : public TBX::Online::TBXIOnlineGameManager {
public:
    explicit FakeOnline(bool available) : available_(available) {}
    bool IsOnlinePlayAvailable() const override { return available_; }
    bool IsGameRoomActive() const override { return false; }
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override { return nullptr; }
    void OnPlayerInitiatesOnlineGameThroughUI(const std::string& location) override {
        started.push_back(location);
    }
    // Keeps each place a game was started from, in order, so a second start would show as an extra
    // entry.
    std::vector<std::string> started;

private:
    bool available_;
};

TEST(PlayMenusOnline, TheOnlineButtonAndItsTicketBadgeFollowTheOnlineManager) {
    AppTest::PlayScreenWorld play("rummy-menus-online");
    Rummy::Audio::RummyAudioManager audio(std::make_unique<Engine::Audio::SilentAudioBackend>(),
                                          std::make_unique<Rummy::Audio::RummyAudioHooks>());
    Rummy::App::RummyPlayMenus menus(play.world, play.manager, play.table, play.shell, audio,
                                     AppTest::PlayScreenWorld::Assets());
    Rummy::UI::RummyUIManager& ui = play.shell.ui();
    auto* flow = dynamic_cast<TBX::UI::TBXPlayMenuFlow*>(ui.playMenuFlow);
    ASSERT_NE(flow, nullptr);

    struct Case {
        bool available, ticket;
        bool shown, badged, ticketLeft;
    };
    // With play available and a ticket waiting, the button shows with a badge and the ticket flag
    // is cleared. Without a ticket it shows plain. With play unavailable the button stays hidden
    // and the flag stays set, because nothing was shown that could acknowledge it.
    for (const Case c : {Case{true, true, true, true, false}, Case{true, false, true, false, false},
                         Case{false, true, false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.available) + std::to_string(c.ticket));
        FakeOnline online(c.available);
        // Set before ShowPlayMenu, which reads the flag for the badge and clears it.
        online.shouldBadgeForTicket = c.ticket;
        ui.ShowPlayMenu({});
        auto* menu = dynamic_cast<KVT::UI::KVTPlayMenuController*>(ui.playMenu);
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->currentlyDisplayedElement, nullptr);
        const auto buttons =
            menu->currentlyDisplayedElement->GetPlayMenuButton(PlayMenuButtons::OnlineGame);
        bool shown = false;
        // The menu may hold several buttons for this entry, and one active button is enough. An
        // empty list counts as not shown.
        for (const auto* b : buttons) shown = shown || b->GetObject().IsActiveSelf();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(menu->currentlyDisplayedElement->IsBadged(PlayMenuButtons::OnlineGame), c.badged);
        EXPECT_EQ(online.shouldBadgeForTicket, c.ticketLeft) << "acknowledged when shown";
        if (c.available) {
            // The button's icon comes from the online configuration; with
            // no ads (no ad manager here) an online game plays free.
            online.configuration.playMenuFreePlaySprite = "online/free";
            online.configuration.playMenuWatchAdSprite = "online/watch";
            EXPECT_TRUE(flow->services.onlinePlaysFree());
            // The argument says whether the game plays free: true picks the free sprite, false the
            // one for watching an ad.
            EXPECT_EQ(flow->services.onlinePlayMenuIconSprite(true), "online/free");
            EXPECT_EQ(flow->services.onlinePlayMenuIconSprite(false), "online/watch");
            // The place must reach the manager unchanged, and exactly once.
            flow->OnPlayMenuOnlinePressed("MPPlayMenu");
            EXPECT_EQ(online.started, std::vector<std::string>{"MPPlayMenu"});
        }
        ui.DismissPlayMenu();
        // The badge is taken off by hand so that the first case's badge cannot carry over into the
        // second, which expects none. After the dismissal the menu may have no displayed element,
        // hence the check.
        if (auto* m = menu->currentlyDisplayedElement)
            m->SetBadgeOnButton(PlayMenuButtons::OnlineGame, false, false, false);
    }
}

}  // namespace
