// The nickname dialog flow as the app joins it: the game manager's start
// hands its nickname record to the flow, the desktop's dialog is the UI
// manager's input box whose OK answers through the game manager as the
// plug-in would, and a refused name gets the flow's error box whose Cancel
// ends the flow.
#include <gtest/gtest.h>

#include <string>

#include "app/play/RummyPlayNickname.h"
#include "app/tests/PlayScreenWorld.h"
#include "content/localization/KVTLocalization.h"
#include "player/profile/KVTNickname.h"
#include "player/profile/KVTNicknameConfig.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/controls/messagebox/KVTMessageBoxElements.h"
#include "ui/controls/popups/KVTINicknameService.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace {

using KVT::Common::Nickname::KVTNicknameConfig;
using KVT::Content::KVTLocalization;
using KVT::Content::LocKey;

TEST(PlayNickname, TheDesktopDialogAndTheErrorBoxAreTheUIManagersBoxes) {
    AppTest::PlayScreenWorld play("rummy-nickname");
    Rummy::App::RummyPlayNickname nickname(play.manager, play.shell.ui());
    play.manager.OnStart();
    ASSERT_NE(play.manager.nicknameManager, nullptr);
    EXPECT_EQ(KVTNicknameConfig::nicknameManager(), play.manager.nicknameManager.get());
    Rummy::UI::RummyUIManager& ui = play.shell.ui();
    const auto top = [&ui] {
        return dynamic_cast<KVT::UI::KVTMessageBoxController*>(ui.GetTopDisplayedView());
    };

    int failed = 0;
    play.manager.nicknameManager->SetUpdatedNickname("Ann");
    KVTNicknameConfig::Show({}, [&] { ++failed; }, "", LocKey::KVT::NAME_PROMPT_DESCRIPTION, {});
    auto* dialog = top();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->currentlyDisplayedElement, nullptr);
    EXPECT_EQ(dialog->currentlyDisplayedElement->titleText->GetText(),
              KVTLocalization::Get(LocKey::KVT::EDIT_NAME));
    EXPECT_EQ(dialog->GetInputFieldText(), "Ann") << "prefilled with the current nickname";

    // An emptied name is refused with the error box, which has no retry name.
    dialog->SetInputFieldText("", true);
    dialog->currentlyDisplayedElement->button2->onClick.Invoke();
    auto* error = top();
    ASSERT_NE(error, nullptr);
    ASSERT_NE(error, dialog);
    EXPECT_EQ(error->currentlyDisplayedElement->mainText->GetText(),
              KVTLocalization::Get(LocKey::KVT::NO_TEXT_INVALID_ENTRY_MESSAGE));
    error->currentlyDisplayedElement->button1->onClick.Invoke();
    EXPECT_EQ(failed, 1) << "Cancel on the error box ends the flow";
    EXPECT_EQ(play.manager.GetPlayerAlias(), "Ann");
}

// The nickname popup asks the controls host's service, which reads and keeps
// the game manager's nickname; it goes with the app's nickname parts.
TEST(PlayNickname, ThePopupsServiceIsTheGameManagersNickname) {
    AppTest::PlayScreenWorld play("rummy-nickname-popup");
    {
        Rummy::App::RummyPlayNickname nickname(play.manager, play.shell.ui());
        play.manager.OnStart();
        KVT::UI::KVTINicknameService* service = KVT::UI::KVTUIControlsHost::NicknameService();
        ASSERT_EQ(service, &nickname.popupService());
        play.manager.nicknameManager->SetUpdatedNickname("Ann");
        EXPECT_EQ(service->CurrentNickname(), "Ann");
        service->SetUpdatedNickname("Bo");
        EXPECT_EQ(play.manager.GetPlayerAlias(), "Bo");
    }
    EXPECT_EQ(KVT::UI::KVTUIControlsHost::NicknameService(), nullptr);
}

}  // namespace

namespace {

// The leaderboard screen's user aliases come from the game manager.
TEST(PlayNickname, TheShellGivesTheLeaderboardTheGameManagersAliases) {
    AppTest::PlayScreenWorld play("rummy-aliases");
    play.manager.nickname.nickname = "Kim";
    const auto& s = play.shell.ui().services();
    ASSERT_TRUE(s.playerAliases && s.anonymousAlias);
    EXPECT_EQ(s.playerAliases(), (std::vector<std::string>{"Kim", "."}));
    EXPECT_EQ(s.anonymousAlias(), ".");
}

}  // namespace
