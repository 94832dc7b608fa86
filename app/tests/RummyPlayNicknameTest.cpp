// The nickname dialog flow as the app joins it: the game manager's start
// hands its nickname record to the flow, the desktop's dialog is the UI
// manager's input box whose OK answers through the game manager as the
// plug-in would, and a refused name gets the flow's error box whose Cancel
// ends the flow.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/play/RummyPlayNickname.h"
#include "app/services/KVTPlayerIDManager.h"
#include "app/tests/PlayScreenWorld.h"
#include "content/localization/KVTLocalization.h"
#include "engine/net/HttpClient.h"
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

// A name the server confirms is kept only once the run's player-ID manager
// has answered for it (here a refused request, answered at the client's
// next update), whatever the answer.
TEST(PlayNickname, AConfirmedNameWaitsForThePlayerIDManager) {
    AppTest::PlayScreenWorld play("rummy-nickname-player-id");
    Engine::Net::HttpClient http;
    http.SetSendGate([](const Engine::Net::HttpRequest&) { return std::string("offline"); });
    KVT::Common::KVTPlayerIDManager ids(http);
    play.manager.http = &http;
    Rummy::App::RummyPlayNickname nickname(play.manager, play.shell.ui());
    play.manager.OnStart();
    ASSERT_NE(play.manager.nicknameManager->nicknameServer(), nullptr);
    play.manager.nicknameManager->SetUpdatedNickname("Ann");

    std::vector<std::string> kept;
    KVTNicknameConfig::Show([&](const std::string& name) { kept.push_back(name); }, {}, "",
                            LocKey::KVT::NAME_PROMPT_DESCRIPTION, {});
    KVTNicknameConfig::AttemptToSetNickname("Cy");
    play.manager.nicknameManager->nicknameServer()->confirmationMessageReceived.Raise();
    EXPECT_EQ(play.manager.GetPlayerAlias(), "Ann") << "not before the player-ID answer";
    EXPECT_TRUE(kept.empty());
    while (http.PendingCount() > 0 && http.WaitForReplies(std::chrono::seconds(5))) http.Update();
    EXPECT_EQ(play.manager.GetPlayerAlias(), "Cy");
    EXPECT_EQ(kept, std::vector<std::string>{"Cy"});
    play.manager.http = nullptr;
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
