// The leaderboard screen of a daily challenge: stepping to the day before
// or after through the daily-challenges manager, and the players' aliases
// drawn into a picture atlas by the native text renderer.
#include <gtest/gtest.h>

#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/data/KVTDealBase.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/menus/leaderboards/KVTLeaderboardController.h"
#include "ui/menus/tests/FakeDailyChallenges.h"
#include "ui/menus/tests/MenusTestSupport.h"

namespace MenusTest {
namespace {

using KVT::Common::KVTDealBase;
using KVT::System::DateTime;

// A fixed day stands in for the server's time, so the results do not depend on when the tests run.
const DateTime kToday(2026, 12, 10);

// A deal of that kind and day.
struct Deal : KVTDealBase {
    // The kind and the day are all these tests need; the overrides below are there because the
    // class could not be created without them.
    Deal(Type type, DateTime day) : KVTDealBase(type, day) {}
    std::string GetAnalyticsNameForLayout() const override { return "deal"; }
    const KVT::Card::KVTIDeck* GetDeck() const override { return nullptr; }
    std::vector<KVT::Common::KVTMoveData> GetSolutionMoves() const override { return {}; }
    std::int32_t GetNumSolutionMoves() const override { return 0; }
};

// The leaderboard screen with its services replaced by recorders. Tests fill boards by day, answer
// the fetches by hand and read what was called from calls.
struct DaysFixture : MenusFixture {
    KVTLeaderboardController* screen = nullptr;
    FakeDailyChallenges challenges;
    std::vector<std::string> calls;
    std::function<void()> cancelLoading;  // the last loading indicator's cancel
    std::map<std::int64_t, std::vector<KVTDealBoardEntry>> boards;  // by day
    std::unique_ptr<KVT::Common::KVTNativeTextHandler> platformTextHandler;

    DaysFixture() {
        // This index is static and would carry a choice over from an earlier test, so it is set
        // back before the screen is made.
        KVTLeaderboardController::lastSelectedWinningDealLeaderboardIndex = -1;
        screen = InstantiateControllerFromTemplate<KVTLeaderboardController>(
            *ui, world, "menus/KVTLeaderboard");
        // A constructor cannot stop the test, so it leaves here and the tests check screen
        // themselves.
        if (!screen) return;
        // Only this month's past days may be viewed.
        challenges.viewable = [](DateTime day) {
            // With today at 10 December, this admits 1 to 10 December: the 30 November bound is
            // excluded and today is included.
            return day.Date() <= kToday && day.Date() > DateTime(2026, 11, 30);
        };
        // Names as text unless a test draws them.
        platformTextHandler = std::move(screen->nativeTextHandler);
        auto& s = screen->dealServices;
        s.serverTime = [] { return kToday; };
        s.dailyChallengeDateText = [](DateTime day) { return "day " + std::to_string(day.Day()); };
        s.startLoading = [this](std::function<void()> onCancel, float delay, bool cancellable) {
            // Kept so that a test can play the user who cancels the loading; a later indicator
            // replaces it.
            cancelLoading = std::move(onCancel);
            calls.push_back("loading " + std::to_string(delay) + (cancellable ? " c" : ""));
            // The same id is given to each indicator, so a matching stop is recorded as "stop 5".
            return 5u;
        };
        s.stopLoading = [this](unsigned id) { calls.push_back("stop " + std::to_string(id)); };
        s.showNetworkUnavailable = [this] { calls.push_back("network"); };
        screen->SetUpForWinningDeals({"First", "Score", "Moves"}, {"A", "B", "C"},
                                     UserAliases("Kim", "."), ".");
    }
    void Board(DateTime day, std::vector<KVTDealBoardEntry> entries) {
        // Keyed by the ticks of the date alone, so a time of day makes no difference to the
        // look-up.
        boards[day.Date().Ticks()] = std::move(entries);
    }
    // That day's challenge, its three boards holding the day's entries.
    std::shared_ptr<KVTDealBase> Challenge(DateTime day) {
        auto deal = std::make_shared<Deal>(KVTDealBase::Type::Daily, day);
        auto it = boards.find(day.Date().Ticks());
        // A day without entries still gives a challenge, just with empty boards.
        if (it != boards.end())
            for (auto* board : {deal->firstPlayLeaderboard.get(), deal->scoreLeaderboard.get(),
                                deal->movesLeaderboard.get()})
                for (const KVTDealBoardEntry& e : it->second)
                    board->entries.emplace_back(e.name, e.score, e.time, e.moves);
        return deal;
    }
    KVTLeaderboardElements& E() { return *screen->currentlyDisplayedElement; }
    // Reads the text labels, so it suits the tests in which names are not drawn as pictures.
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (auto* row : E().VisibleRows()) out.push_back(row->middleLabel->GetText());
        return out;
    }
};

// Runs through one screen's life: a refused day, a replaced request, a cancelled one, a failed one
// and a day that needs no fetch. The counts build up along the way.
TEST(LeaderboardDays, ADailyChallengeStepsToViewableDaysAndRefusesOthers) {
    DaysFixture fx;
    ASSERT_NE(fx.screen, nullptr);
    fx.Board(kToday, {{"Ann", 300, 60, 20}});
    fx.Board(kToday.AddDays(-1), {{"Bo", 200, 70, 25}});
    fx.screen->PopulateWithWinningDeal(fx.Challenge(kToday), std::nullopt);
    EXPECT_TRUE(fx.E().previousLeaderboardButton->GetObject().IsActiveSelf());
    EXPECT_TRUE(fx.E().nextLeaderboardButton->GetObject().IsActiveSelf());
    EXPECT_EQ(fx.Names(), std::vector<std::string>{"Ann"});

    // Tomorrow may not be viewed: a message box, the board stays.
    fx.E().nextLeaderboardButton->onClick.Invoke();
    // The box is looked for on top of the UI, and the cast gives null if something else is there.
    auto* box = dynamic_cast<KVTMessageBoxController*>(fx.ui->GetTopmostUI());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(fx.screen->leaderboardsChangeCount, 0);
    EXPECT_EQ(fx.Names(), std::vector<std::string>{"Ann"});
    // The refusal comes before any request is made, so the manager has not been asked.
    EXPECT_TRUE(fx.challenges.fetches.empty());

    // Yesterday is fetched behind a cancellable loading indicator; a second
    // step meanwhile cancels and replaces the first request, whose late
    // answer is dropped.
    fx.E().previousLeaderboardButton->onClick.Invoke();
    // The second press comes before an answer, so currentDeal is still the 10th. Both presses
    // therefore lead to the 9th, not to the 9th and the 8th.
    fx.E().previousLeaderboardButton->onClick.Invoke();
    ASSERT_EQ(fx.challenges.fetches.size(), 2u);
    // The first request is cancelled once by its replacement, while the second one is still
    // running.
    EXPECT_EQ(fx.challenges.fetches[0].request->cancels, 1);
    EXPECT_EQ(fx.challenges.fetches[1].request->cancels, 0);
    EXPECT_EQ(fx.challenges.fetches[0].day, kToday.AddDays(-1));
    // The header shows the new day at once, before its challenge has arrived.
    EXPECT_EQ(fx.E().subHeaderLabel->GetText(), "day 9");
    EXPECT_TRUE(fx.E().VisibleRows().empty()) << "rows hidden while loading";
    // Cancelling does not stop this reply from being called, so the screen itself has to recognise
    // the answer as outdated.
    fx.challenges.fetches[0].reply(fx.Challenge(kToday.AddDays(-1)));
    EXPECT_TRUE(fx.E().VisibleRows().empty()) << "the replaced request's answer";
    fx.challenges.fetches[1].reply(fx.Challenge(kToday.AddDays(-1)));
    EXPECT_EQ(fx.Names(), std::vector<std::string>{"Bo"});
    EXPECT_EQ(fx.screen->currentDeal->date, kToday.AddDays(-1));
    // Both accepted presses count, including the one whose request was replaced; the refused step
    // to tomorrow does not.
    EXPECT_EQ(fx.screen->leaderboardsChangeCount, 2);
    // The first stop comes from the replacement and the second from the answer, so no indicator is
    // left running.
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"loading 1.000000 c", "stop 5",
                                                  "loading 1.000000 c", "stop 5"}));
    EXPECT_EQ(fx.challenges.fetches[1].request->cancels, 0) << "an answered request is over";

    // Cancelling the loading indicator cancels the running request.
    fx.screen->RefreshForDate(kToday.AddDays(-2));
    ASSERT_TRUE(fx.cancelLoading);
    fx.cancelLoading();
    // Looks at the latest fetch, since those of the earlier steps are still in the list.
    EXPECT_EQ(fx.challenges.fetches.back().request->cancels, 1);

    // A failed fetch shows the network message and keeps the rows hidden.
    fx.calls.clear();
    fx.screen->RefreshForDate(kToday.AddDays(-3));
    // A null challenge is how a failed fetch is reported.
    fx.challenges.fetches.back().reply(nullptr);
    // The message is the last call, so the loading indicator has been stopped before it appears.
    EXPECT_EQ(fx.calls.back(), "network");
    EXPECT_TRUE(fx.E().VisibleRows().empty());

    // The current game's own challenge is shown without a fetch.
    const std::size_t fetches = fx.challenges.fetches.size();
    auto game = fx.Challenge(kToday);
    fx.screen->dealServices.currentGameDeal = [game] { return game; };
    fx.screen->RefreshForDate(kToday);
    EXPECT_EQ(fx.challenges.fetches.size(), fetches);
    // Compares the pointers: the game's own deal object is shown and not a copy.
    EXPECT_EQ(fx.screen->currentDeal, game);
    EXPECT_EQ(fx.Names(), std::vector<std::string>{"Ann"});
}

// A random deal belongs to no daily series, even though this one is given today's date.
TEST(LeaderboardDays, OtherDealsOfferNoDays) {
    DaysFixture fx;
    ASSERT_NE(fx.screen, nullptr);
    fx.screen->PopulateWithWinningDeal(std::make_shared<Deal>(KVTDealBase::Type::Random, kToday),
                                       std::nullopt);
    EXPECT_FALSE(fx.E().previousLeaderboardButton->GetObject().IsActiveSelf());
    // Called directly, since the hidden button could not be pressed; the step has to refuse by
    // itself.
    fx.screen->ShowPreviousLeaderboard();
    EXPECT_TRUE(fx.challenges.fetches.empty());
    // The refused step is silent too: no button sound is played.
    EXPECT_TRUE(fx.sounds.empty());
}

// Uses the real text renderer, which the fixture otherwise takes off the screen.
TEST(LeaderboardDays, AliasesAreDrawnIntoOneAtlasAndAMissingOneIsHidden) {
    DaysFixture fx;
    ASSERT_NE(fx.screen, nullptr);
    ASSERT_NE(fx.platformTextHandler, nullptr)
        << "a screen draws names with the platform's renderer";
    // Put back before the board is filled, because the atlas is made while the deal is populated.
    fx.screen->nativeTextHandler = std::move(fx.platformTextHandler);
    // The three names cover a plain one, the player's anonymous alias and an empty one, which is
    // drawn as the guest text.
    fx.Board(kToday, {{"Ann", 300, 60, 20}, {".", 250, 65, 22}, {"", 200, 70, 25}});
    fx.screen->PopulateWithWinningDeal(fx.Challenge(kToday), std::nullopt);
    ASSERT_NE(fx.screen->aliasAtlas, nullptr);
    const auto& atlas = *fx.screen->aliasAtlas;
    // The player's aliases, the board's names and the guest text, once each.
    const std::string guest =
        KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::KVT::ANONYMOUS);
    // The order is the player's two aliases, then the board's new names. The second row's "." is
    // already there and is not added again.
    EXPECT_EQ(atlas.SpriteNames(), (std::vector<std::string>{"Kim", ".", "Ann", guest}));
    auto rows = fx.E().VisibleRows();
    ASSERT_EQ(rows.size(), 3u);
    for (auto* row : rows) {
        // A row shows either the picture or the text label, so the label must be off wherever the
        // picture is on.
        EXPECT_FALSE(row->middleLabel->GetObject().IsActiveSelf());
        ASSERT_TRUE(row->aliasRenderer->GetObject().IsActiveSelf());
        EXPECT_EQ(row->aliasRenderer->image->GetTexture(), atlas.atlasTexture);
    }
    // The second row is the one named ".", yet it uses the part of the atlas drawn for Kim.
    EXPECT_EQ(rows[1]->aliasRenderer->image->UvRect(), atlas.Item("Kim")->spriteRect)
        << "the anonymous alias shows the player's alias";

    std::vector<std::string> warnings;
    const auto listener = KVT::Common::KVTLogger::AddWarningListener(
        [&](const std::string& text) { warnings.push_back(text); });
    // Zed was not on the board when the atlas was made, so it has no picture there.
    rows[0]->SetEntryName("Zed", &atlas);
    // The listener writes into a local list, so it is removed before that list goes out of scope.
    KVT::Common::KVTLogger::RemoveWarningListener(listener);
    EXPECT_FALSE(rows[0]->aliasRenderer->GetObject().IsActiveSelf());
    // The name does not fall back to the text label: the row stays without a name, and the warning
    // is the sole sign of it.
    EXPECT_FALSE(rows[0]->middleLabel->GetObject().IsActiveSelf());
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "The leaderboard username alias atlas does not contain expected "
                            "sprite: Zed"});
}

}  // namespace
}  // namespace MenusTest
