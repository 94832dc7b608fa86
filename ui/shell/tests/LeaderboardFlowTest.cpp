// The leaderboard flows and the solution replay: only deals with
// leaderboards open one, one winning-deal board at a time, the sub-header by
// deal type, show-me-how-to-win closing the board and the calendar before
// the replay starts, and the replay controls as a persistent view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/menus/KVTUIMenusTypes.h"
#include "ui/shell/tests/FakeFeatureManagers.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using KVT::Common::KVTDealBase;
using Type = KVTDealBase::Type;

// Opens leaderboards through the shell's button handlers and its direct show calls, with fake
// deals whose game id and date feed the expected sub-headers. The fixture records each deal handed
// to the replay service, which lets a test see both whether and when a replay starts. An opened
// board can be fetched through Top() straight after the call, while the tests let the shell settle
// before they read the board's element or press its buttons. The replay controls at the end use
// the plain shell fixture and a factory hook instead.
std::shared_ptr<KVTDealBase> Deal(Type type, int gameId = 42) {
    auto deal = std::make_shared<FakeDeal>(type);
    deal->gameId = gameId;
    deal->date = DateTime(2026, 12, 10);
    return deal;
}

struct LeaderboardFixture : ShellFixture {
    // Holds the deals in the order the replay service received them, and shares their ownership.
    std::vector<std::shared_ptr<KVTDealBase>> replayed;
    LeaderboardFixture() {
        RegisterUiMenusTypes(world);
        // "{0}" shows where a key takes its argument.
        host.lookUpText = [](std::string_view key) { return std::string(key) + " {0}"; };
        // The lambda captures this, so the fixture has to stay at one address for as long as the
        // shell can call the service.
        shell->services().replaySolutionForDeal = [this](std::shared_ptr<KVTDealBase> d) {
            replayed.push_back(std::move(d));
        };
    }
    // Null both when no view is displayed and when the top view is something else, so the tests
    // can read null as "no board opened".
    KVTLeaderboardController* Top() const {
        return dynamic_cast<KVTLeaderboardController*>(shell->GetTopDisplayedView());
    }
};

TEST(LeaderboardFlow, OnlyDealsWithLeaderboardsOpenOneWithTheirSubHeader) {
    struct Case {
        Type type;
        const char* subHeader;  // none: no board opens
    };
    for (const Case c :
         {Case{Type::Random, nullptr}, Case{Type::Tutorial, nullptr},
          Case{Type::Winning, "DEAL_NUMBER 42"}, Case{Type::Numbered, "DEAL_NUMBER 42"},
          Case{Type::Daily, "DEAL_DATE 12/10/26"}}) {
        // A fresh fixture for each case, so the event list and the pause count start over and
        // exactly one pause can be expected.
        LeaderboardFixture fx;
        fx.shell->OnWinningDealsLeaderboardButtonPressed(Deal(c.type), false);
        KVTLeaderboardController* board = fx.Top();
        // Compares two yes-or-no answers: a board must exist exactly when a sub-header is given.
        // Random and Tutorial expect none and leave the loop body on the next line.
        ASSERT_EQ(board != nullptr, c.subHeader != nullptr) << static_cast<int>(c.type);
        if (!board) continue;
        fx.Settle();
        // The fixture's lookup returns the key followed by its placeholder, so DEAL_NUMBER becomes
        // "DEAL_NUMBER {0}" and game id 42 makes it "DEAL_NUMBER 42". The daily deal fills in its
        // date, 10 December 2026, as 12/10/26.
        EXPECT_EQ(board->currentlyDisplayedElement->subHeaderLabel->GetText(), c.subHeader);
        EXPECT_EQ(fx.game.events.back(), "Leaderboard");
        EXPECT_EQ(fx.game.pauses, 1);
    }
}

// The opener gives the screen the game's aliases, and the UI manager's date
// text, loading, messages and nickname prompt; the rows are the deal's own.
TEST(LeaderboardFlow, TheBoardGetsTheGamesAliasesAndTheUIManagersServices) {
    LeaderboardFixture fx;
    fx.shell->services().playerAliases = [] { return std::vector<std::string>{"Kim", "."}; };
    fx.shell->services().anonymousAlias = [] { return std::string("."); };
    auto deal = Deal(Type::Daily);
    // All three boards get the same two entries, so the row count below is two whichever of them
    // is displayed.
    for (auto* b : {deal->firstPlayLeaderboard.get(), deal->scoreLeaderboard.get(),
                    deal->movesLeaderboard.get()}) {
        b->entries.emplace_back("Ann", 300, 60, 20);
        b->entries.emplace_back(".", 250, 65, 22);
    }
    KVTLeaderboardController* board = fx.shell->ShowLeaderboardForWinningDeal(
        deal, false, "h", "s", {"First", "Score", "Moves"}, {"A", "B", "C"});
    ASSERT_NE(board, nullptr);
    fx.Settle();
    EXPECT_EQ(board->playerAliases, (std::vector<std::string>{"Kim", "."}));
    EXPECT_EQ(board->currentlyDisplayedElement->VisibleRows().size(), 2u);
    ASSERT_NE(board->aliasAtlas, nullptr) << "the aliases drawn by the platform's renderer";
    // Kim has no row on the deal, so this sprite can only come from the player aliases.
    EXPECT_TRUE(board->aliasAtlas->ContainsSprite("Kim"));
    EXPECT_EQ(board->GetBannerTrackingName(), "LeaderboardDaily");
    const KVTLeaderboardDealServices& s = board->dealServices;
    // Tests only that each callback is set. Two of them are also called below.
    EXPECT_TRUE(s.serverTime && s.currentGameDeal && s.wonGameOnDeal && s.startLoading &&
                s.stopLoading && s.showNetworkUnavailable && s.showNicknamePrompt);
    ASSERT_TRUE(s.dailyChallengeDateText);
    // Uses a day other than the deal's own, which proves that the text follows the argument: 9
    // December 2026 gives 12/9/26, with no leading zero for the day.
    EXPECT_EQ(s.dailyChallengeDateText(DateTime(2026, 12, 9)), "DEAL_DATE 12/9/26");
    s.showNetworkUnavailable();
    EXPECT_NE(dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopmostUI()), nullptr);
}

TEST(LeaderboardFlow, OneWinningDealBoardAtATimeButLocalBoardsStack) {
    LeaderboardFixture fx;
    auto deal = Deal(Type::Winning);
    EXPECT_NE(fx.shell->ShowLeaderboardForWinningDeal(deal, true, "h", "s", {}, {}), nullptr);
    // The first board is still open, so the second request returns null; callers have to allow for
    // that result.
    EXPECT_EQ(fx.shell->ShowLeaderboardForWinningDeal(deal, true, "h", "s", {}, {}), nullptr);
    KVTLeaderboardController* first =
        fx.shell->ShowLocalLeaderboard(0, fx.shell->GetLocalLeaderboardNames());
    // The same index and names as the call before, yet a separate board is expected.
    KVTLeaderboardController* second =
        fx.shell->ShowLocalLeaderboard(0, fx.shell->GetLocalLeaderboardNames());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(fx.game.events.back(), "PersonalLeaderboard");
}

TEST(LeaderboardFlow, HeaderButtonOpensTheCurrentDealsBoard) {
    LeaderboardFixture fx;
    auto deal = Deal(Type::Numbered);
    fx.shell->services().currentDealShared = [deal] { return deal; };
    fx.shell->OnHeaderLeaderboardButtonPressed();
    // The press is logged ahead of anything the opening board logs, hence the first event and not
    // the last.
    EXPECT_EQ(fx.game.events.front(), "ToolbarWinning");
    ASSERT_NE(fx.Top(), nullptr);
    // Compares shared pointers, so the board must hold this very deal and not an equal one.
    EXPECT_EQ(fx.Top()->currentDeal, deal);
}

TEST(LeaderboardFlow, TheToolbarsWinningButtonOpensTheCurrentDealsBoard) {
    LeaderboardFixture fx;
    auto deal = Deal(Type::Winning);
    fx.shell->services().currentDealShared = [deal] { return deal; };
    fx.toolbar().Press(Buttons::Winning);
    ASSERT_NE(fx.Top(), nullptr);
    EXPECT_EQ(fx.Top()->currentDeal, deal);
}

TEST(LeaderboardFlow, ShowMeHowToWinClosesTheBoardAndTheCalendarFirst) {
    LeaderboardFixture fx;
    // Both fakes are created before the calendar is shown and live to the end of the test,
    // although nothing below names them.
    FakeDailyChallenges dc;
    HeldServerTime time;
    fx.shell->ShowDailyChallengesUI();  // the card game's: at once
    fx.Settle();
    // Without this the later check that the calendar is gone would pass even if it had never
    // opened.
    ASSERT_TRUE(fx.shell->IsDailyChallengesUIShowing());
    auto deal = Deal(Type::Daily);
    fx.shell->OnWinningDealsLeaderboardButtonPressed(deal, true);
    KVTLeaderboardController* board = fx.Top();
    ASSERT_NE(board, nullptr);
    fx.Settle();

    // While a deal is being dealt the button only logs an error.
    ErrorLog errors;
    fx.game.dealing = true;
    board->currentlyDisplayedElement->smhtwButton->onClick.Invoke();
    EXPECT_EQ(errors.Count("while a game is being dealt"), 1);
    EXPECT_TRUE(fx.shell->IsViewDisplayed(board));
    fx.game.dealing = false;

    // Taken as a baseline because the steps above may already have dismissed blocking views; only
    // the increase counts.
    const int dismissedBefore = fx.game.blockingDismissed;
    board->currentlyDisplayedElement->smhtwButton->onClick.Invoke();
    // The press must not start the replay synchronously. It arrives once, after the shell has
    // settled and the calendar is no longer showing.
    EXPECT_TRUE(fx.replayed.empty());
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsDailyChallengesUIShowing());
    ASSERT_EQ(fx.replayed.size(), 1u);
    EXPECT_EQ(fx.replayed[0], deal);
    EXPECT_GT(fx.game.blockingDismissed, dismissedBefore);
}

// Does nothing on its own and exists to be shown and removed. It is a component as well as the
// controls interface, so the world owns it and an engine handle can follow its lifetime.
struct FakeReplayControls : Engine::Component, KVTIReplayControls {
    void Init(const KVTLayout&, const KVTLayout&) override {}
    void HandleScreenSizeChanged(const KVTLayout&) override {}
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}
    void SetButtonAction(KVTReplayButtonType, std::function<void()>) override {}
    void SelectButton(KVTReplayButtonType) override {}
    Engine::Object& ControlsObject() override { return GetObject(); }
};

TEST(ReplayControls, LiveAsAPersistentViewUntilTheReplayEnds) {
    ShellFixture fx;
    // Without controls the HUD still comes back at the end.
    EXPECT_EQ(fx.shell->ShowReplayControls(), nullptr);
    fx.shell->ShowHUD(false);
    fx.shell->HideReplayControls();
    EXPECT_TRUE(fx.shell->IsHUDSetToShow());

    // Creates the controls under whatever parent the shell passes in. The hook borrows the fixture
    // by reference, so it must not be called after the test ends.
    fx.factory.makeReplayControls = [&fx](Engine::Object& parent) -> KVTIReplayControls* {
        return &fx.world.CreateObject("Replay", parent).Add<FakeReplayControls>();
    };
    KVTIReplayControls* controls = fx.shell->ShowReplayControls();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(fx.factory.requested.back(), "shell/widgets/KVTReplayControls");
    EXPECT_TRUE(fx.shell->IsPersistentView(controls));
    // A persistent view does not count as a displayed one, so the replay controls alone do not
    // make the shell report an open view.
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    // A raw pointer would dangle once the controls are destroyed, while the handle turns null and
    // can still be tested.
    Engine::Handle<FakeReplayControls> handle = dynamic_cast<FakeReplayControls*>(controls);
    // Hidden again so that the HUD's return below is an effect of ending the replay.
    fx.shell->ShowHUD(false);
    fx.shell->HideReplayControls();
    EXPECT_EQ(fx.shell->replayController, nullptr);
    EXPECT_TRUE(fx.shell->IsHUDSetToShow());
    // The shell lets go of its pointer at once, but the object is only expected to be gone after a
    // further step.
    fx.Step();
    EXPECT_EQ(handle.Get(), nullptr);
}

}  // namespace
