// An online start asks the card-game UI's forfeit warning first: with a game
// in progress the person is asked, and matchmaking starts only once they
// agree; a finished game lets it start at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/localization/LocString.h"
#include "content/localization/TBXLocStringConfiguration.h"
#include "online/manager/tests/OnlineManagerTestKit.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/shell/tests/ShellFixture.h"
#include "ui/shell/widgets/playmenu/TBXPlayMenuFlow.h"

namespace {

using namespace OnlineManagerTest;
using KVT::Content::LocString;
using LocKey = KVT::Content::LocKey;

struct CardGameUI : ShellTest::ShellFixture {
    TBX::Content::TBXLocStringConfiguration texts;
    bool inProgress = true;
    int onlineForfeits = 0;
    std::unique_ptr<Rummy::UI::RummyPlayMenuFlow> playMenu;

    CardGameUI() {
        texts.forfeitDialogTitle = LocString(LocKey::KVT::NO_INTERNET_TITLE);
        texts.forfeitDialogMessage = LocString(LocKey::KVT::NO_INTERNET_ERROR_MESSAGE);
        texts.forfeitDialogButtonYes = LocString(LocKey::KVT::OK);
        texts.forfeitDialogButtonNo = LocString(LocKey::KVT::OK);
        TBX::UI::TBXPlayMenuServices s;
        s.viewStack = shell.get();
        s.texts = &texts;
        s.hasCurrentDeal = [] { return true; };
        s.currentDealType = [] { return 1; };
        s.isGameInProgress = [this] { return inProgress; };
        s.isCurrentGameCompleted = [this] { return !inProgress; };
        s.isOnlinePlayEnabled = [] { return true; };
        s.hasOnlineGameLogic = [] { return true; };
        s.tellOnlineGameForfeited = [this] { ++onlineForfeits; };
        playMenu = std::make_unique<Rummy::UI::RummyPlayMenuFlow>(s, [] { return false; });
        shell->playMenuFlow = playMenu.get();
    }
    ~CardGameUI() { shell->playMenuFlow = nullptr; }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    KVT::UI::KVTMessageBoxController* Dialog() const {
        return shell->GetShowingUI<KVT::UI::KVTMessageBoxController>();
    }
};

TEST(OnlineStart, TheCardGameForfeitWarningComesFirst) {
    CardGameUI ui;
    TestManager manager;
    manager.InitializeHandlersForNewGame();
    manager.OnPlayerInitiatesOnlineGameThroughUI("MPPlayMenu");
    ui.Steps(3);
    auto* dialog = ui.Dialog();
    ASSERT_NE(dialog, nullptr) << "the game in progress is not left unasked";
    EXPECT_TRUE(manager.startLocations.empty());
    dialog->currentlyDisplayedElement->button2->onClick.Invoke();  // yes, forfeit
    EXPECT_EQ(manager.startLocations, std::vector<std::string>{"MPFTUE"});
    EXPECT_EQ(ui.onlineForfeits, 1);

    ui.Steps(12);
    ui.inProgress = false;
    manager.OnPlayerInitiatesOnlineGameThroughUI("MPPlayMenu");
    EXPECT_EQ(manager.startLocations, (std::vector<std::string>{"MPFTUE", "MPPlayMenu"}))
        << "a finished game asks nothing";
}

}  // namespace
