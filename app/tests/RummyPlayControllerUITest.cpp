// The controller's online prompt on the play screen: the UI manager's message
// box with the prompt's texts, whose two buttons run the controller's two
// answers, the Play button's badge that follows the online ticket, and the
// Play button's glow on the toolbar.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/play/RummyPlayControllerUI.h"
#include "app/tests/PlayScreenWorld.h"
#include "online/TBXIOnlineGameManager.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/controls/messagebox/KVTMessageBoxElements.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"

namespace {

// Online play offered, no game being played.
class OnlineOffered : public TBX::Online::TBXIOnlineGameManager {
public:
    bool IsOnlinePlayAvailable() const override { return true; }
    bool IsGameRoomActive() const override { return false; }
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override { return nullptr; }
};

TEST(PlayControllerUI, TheOnlinePromptIsTheUIManagersBoxAndItsAnswersReachTheController) {
    AppTest::PlayScreenWorld play("rummy-controller-ui");
    Rummy::App::RummyPlayControllerUI controllerUI(play.manager, play.table, play.shell);
    Rummy::UI::RummyUIManager& ui = play.shell.ui();

    OnlineOffered online;
    EXPECT_FALSE(ui.ShouldBadgePlayMenu());
    int declined = 0, accepted = 0;
    controllerUI.ShowOnlineModeMessageBox([&] { ++declined; }, [&] { ++accepted; });
    auto* box = dynamic_cast<KVT::UI::KVTMessageBoxController*>(ui.GetTopDisplayedView());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->currentlyDisplayedElement, nullptr);
    auto& shown = *box->currentlyDisplayedElement;
    EXPECT_EQ(shown.titleText->GetText(), "Play Online!");
    EXPECT_NE(shown.mainText->GetText().find("real people"), std::string::npos);
    shown.button1->onClick.Invoke();
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(accepted, 0);

    controllerUI.ShowOnlineModeMessageBox([&] { ++declined; }, [&] { ++accepted; });
    box = dynamic_cast<KVT::UI::KVTMessageBoxController*>(ui.GetTopDisplayedView());
    ASSERT_NE(box, nullptr);
    box->currentlyDisplayedElement->button2->onClick.Invoke();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(declined, 1);

    // The online ticket's badge is the Play button's.
    online.shouldBadgeForTicket = true;
    EXPECT_TRUE(ui.ShouldBadgePlayMenu());
    controllerUI.RefreshPlayMenuBadges();
}

// The person's turn as the controller tells it: the UI manager's toolbar
// gives the person Play, Hint and Goals again.
TEST(PlayControllerUI, ThePersonsTurnGivesThePersonTheToolbar) {
    AppTest::PlayScreenWorld play("rummy-controller-ui-turn");
    Rummy::App::RummyPlayControllerUI controllerUI(play.manager, play.table, play.shell);
    play.table.logic().DoFirstUpdate();
    play.shell.Update({0.0f, 0.0f});
    Rummy::UI::RummyUIManager& ui = play.shell.ui();
    ASSERT_NE(ui.toolBar, nullptr);
    using Buttons = KVT::UI::KVTToolbarButtons;
    for (Buttons b : {Buttons::Play, Buttons::Hint, Buttons::Goals}) {
        ui.SetToolBarButtonInteraction(b, false);
        ASSERT_FALSE(ui.toolBar->GetToolbarButtonIsInteractable(b));
    }
    play.table.logic().uiManager()->ShowToolbarForCurrentGameAndAppUserHasControl();
    for (Buttons b : {Buttons::Play, Buttons::Hint, Buttons::Goals})
        EXPECT_TRUE(ui.toolBar->GetToolbarButtonIsInteractable(b)) << static_cast<int>(b);
}

// The controller's glow starts and stops on the toolbar's Play button.
TEST(PlayControllerUI, ThePlayButtonsGlowStartsAndStopsOnTheToolbar) {
    AppTest::PlayScreenWorld play("rummy-controller-ui-glow");
    Rummy::App::RummyPlayControllerUI controllerUI(play.manager, play.table, play.shell);
    play.shell.Update({0.0f, 0.0f});
    auto* toolbar = dynamic_cast<KVT::UI::KVTToolbarController*>(play.shell.ui().toolBar);
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(toolbar->currentlyDisplayedElement, nullptr);
    auto* flasher = toolbar->currentlyDisplayedElement->playButtonFlasher.Get();
    ASSERT_NE(flasher, nullptr);
    toolbar->SetInteractionWithToolbarButton(KVT::UI::KVTToolbarButtons::Play, true);
    controllerUI.StartPlayButtonGlow();
    ASSERT_TRUE(flasher->isFlashing());
    controllerUI.StopPlayButtonGlow();
    EXPECT_FALSE(flasher->isFlashing());
}

}  // namespace
