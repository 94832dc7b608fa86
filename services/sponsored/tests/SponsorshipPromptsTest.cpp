// Sponsorship prompts: the player-level gate (not a fresh install, online,
// in the US, more than four wins), the per-prompt gate (not shown before,
// switched on, strictly inside the date window, the chance draw), the first
// prompt of the list winning, the saved shown flags, and the two buttons.
#include "services/sponsored/KVTSponsorshipManager.h"
#include "services/sponsored/KVTSponsorshipPromptController.h"
#include "services/sponsored/tests/SponsoredAdFixture.h"

namespace SponsoredTest {
namespace {

using KVT::Sponsorship::KVTSponsorshipManager;
using KVT::Sponsorship::KVTSponsorshipManagerServices;
using KVT::Sponsorship::KVTSponsorshipPromptConfig;
using KVT::Sponsorship::KVTSponsorshipPromptController;

// The player's state sits in plain fields that the manager's callbacks read at the moment of each
// call, so a test can change them after MakePrompts and the next attempt sees the new value. The
// inherited store carries the shown flags from one manager to the next, and the inherited ad
// params hold the switches and dates.
class Sponsorship : public SponsoredAdFixture {
public:
    bool fresh = false, online = true, us = true;
    // Five wins is the lowest number that passes the gate, and 1 is the lowest draw used, which
    // passes for any chance above 0.
    int won = 5, draw = 1;
    std::unique_ptr<KVTSponsorshipManager> prompts;

    Sponsorship() {
        // Nine in the morning on 10 April lies inside the window set on the next line, so each
        // test starts with the spring prompt eligible.
        now = DateTime(2026, 4, 10, 9, 0, 0);
        SwitchOn("spring26", "04/10/2026", "04/11/2026");
    }
    // The manager goes first, while the shell and the fields its callbacks read still exist.
    ~Sponsorship() override { prompts.reset(); }
    // Writes the switch and both dates but leaves a chance param alone. Calling it again for the
    // same id replaces the window.
    void SwitchOn(const std::string& id, const std::string& start, const std::string& end) {
        ads->adParams["SponsorshipPromptEnabled_" + id] = "true";
        ads->adParams["SponsorshipPromptStartDate_" + id] = start;
        ads->adParams["SponsorshipPromptEndDate_" + id] = end;
    }
    // Plays a new start of the game: the previous manager is destroyed and the new one knows only
    // what was saved to the store. A reference from an earlier call is dangling afterwards, so
    // take the returned one.
    KVTSponsorshipManager& MakePrompts() {
        KVTSponsorshipManagerServices s;
        s.uiManager = shell.get();
        s.isFreshInstall = [this] { return fresh; };
        s.isInternetAvailable = [this] { return online; };
        s.isCountryUS = [this] { return us; };
        s.numGamesEverWon = [this] { return won; };
        s.drawPercent = [this] { return draw; };
        prompts.reset();
        prompts = std::make_unique<KVTSponsorshipManager>(s);
        // Set before LoadMyData, since the shown flags are stored per prompt id.
        prompts->sponsorshipPromptConfigs =
            KVTSponsorshipPromptConfig::ParseList(ReadAsset("sponsored/SponsorshipPrompts.json"));
        prompts->LoadMyData(store);
        return *prompts;
    }
    KVTSponsorshipPromptController* Shown() {
        return shell->GetShowingUI<KVTSponsorshipPromptController>();
    }
    // Searches from the newest event backwards and gives null when there is none of that name. The
    // pointer leads into the recorded list, so read it before anything else is recorded.
    const KVT::Platform::RecordingAnalyticsManager::Event* Last(const std::string& name) const {
        for (auto it = analytics.events.rbegin(); it != analytics.events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
};

TEST_F(Sponsorship, ThePlayerLevelGateNeedsAnOnlineUSPlayerWithFiveWinsAfterTheFirstRun) {
    struct Case {
        const char* what;
        bool fresh, online, us;
        int won;
        bool shows;
    };
    // Each failing row breaks one condition only. The fresh install has 50 wins, so it cannot be
    // the win count that stops it, and the row with four wins shows that the limit itself is not
    // enough.
    const Case cases[] = {
        {"everything holds", false, true, true, 5, true},
        {"a fresh install's first run", true, true, true, 50, false},
        {"offline", false, false, true, 5, false},
        {"outside the US", false, true, false, 5, false},
        {"exactly four wins", false, true, true, 4, false},
    };
    for (const auto& c : cases) {
        fresh = c.fresh, online = c.online, us = c.us, won = c.won;
        // An empty store, so that no shown flag can be what keeps the prompt away.
        store = KVT::Common::KVTDictionaryStorage();
        auto& m = MakePrompts();
        EXPECT_EQ(m.CanShowAnySponsorshipPrompt(), c.shows) << c.what;
        EXPECT_EQ(m.AttemptToShowSponsorshipPrompt(), c.shows) << c.what;
        EXPECT_EQ(Shown() != nullptr, c.shows) << c.what;
        // Dismissed without waiting for an animation, because the next case expects Shown to start
        // from null.
        if (auto* p = Shown()) shell->DismissViewImmediately(p);
        Step();
    }
}

TEST_F(Sponsorship, ThePromptShowsStrictlyInsideItsWindowAndByTheChanceDraw) {
    auto& m = MakePrompts();
    const KVTSponsorshipPromptConfig& spring = m.sponsorshipPromptConfigs.at(0);
    struct Case {
        const char* what;
        DateTime when;
        const char *start, *end;
        const char* chance;
        int draw;
        bool shows;
    };
    // A window from 04/10 to 04/11 holds from 00:00:01 on the 10th up to, but not including,
    // midnight of the 11th, so equal dates leave no time at all. An unreadable date counts as the
    // earliest one: as a start it is long past and lets the prompt through, as an end it is
    // already over. An empty start is different and blocks it. A draw passes when it is no higher
    // than the chance: 50 passes at 50, 51 does not.
    const Case cases[] = {
        {"just after midnight of the start day",
         {2026, 4, 10, 0, 0, 1},
         "04/10/2026",
         "04/11/2026",
         nullptr,
         100,
         true},
        {"midnight of the start day itself",
         {2026, 4, 10, 0, 0, 0},
         "04/10/2026",
         "04/11/2026",
         nullptr,
         1,
         false},
        {"the end day", {2026, 4, 11, 0, 0, 1}, "04/10/2026", "04/11/2026", nullptr, 1, false},
        {"start and end the same day",
         {2026, 4, 10, 12, 0, 0},
         "04/10/2026",
         "04/10/2026",
         nullptr,
         1,
         false},
        {"a bad start counts as long past",
         {2026, 4, 10, 12, 0, 0},
         "2026-04-10",
         "04/11/2026",
         nullptr,
         1,
         true},
        {"a bad end keeps it away",
         {2026, 4, 10, 12, 0, 0},
         "04/10/2026",
         "4/11/2026",
         nullptr,
         1,
         false},
        {"no start", {2026, 4, 10, 12, 0, 0}, "", "04/11/2026", nullptr, 1, false},
        {"chance 50, draw 50", {2026, 4, 10, 12, 0, 0}, "04/10/2026", "04/11/2026", "50", 50, true},
        {"chance 50, draw 51",
         {2026, 4, 10, 12, 0, 0},
         "04/10/2026",
         "04/11/2026",
         "50",
         51,
         false},
        {"chance 0 never", {2026, 4, 10, 12, 0, 0}, "04/10/2026", "04/11/2026", "0", 1, false},
        {"chance over 100 is 100",
         {2026, 4, 10, 12, 0, 0},
         "04/10/2026",
         "04/11/2026",
         "250",
         100,
         true},
    };
    for (const auto& c : cases) {
        now = c.when;
        SwitchOn("spring26", c.start, c.end);
        // The params outlive a case, so a chance left from the row before has to be erased.
        // Without one the chance is 100, as the first row's draw of 100 shows.
        if (c.chance)
            ads->adParams["SponsorshipPromptChance_spring26"] = c.chance;
        else
            ads->adParams.erase("SponsorshipPromptChance_spring26");
        draw = c.draw;
        EXPECT_EQ(m.CanSponsorshipPromptBeShown(spring), c.shows) << c.what;
    }
    ads->adParams["SponsorshipPromptEnabled_spring26"] = "false";
    now = DateTime(2026, 4, 10, 12, 0, 0);
    EXPECT_FALSE(m.CanSponsorshipPromptBeShown(spring)) << "switched off";
}

TEST_F(Sponsorship, TheFirstEligiblePromptShowsOnceAndTheSecondWaitsForALaterStart) {
    // Summer has the earlier start day, yet spring shows first: the order of the list decides, not
    // the dates.
    SwitchOn("summer26", "04/01/2026", "05/01/2026");
    auto& m = MakePrompts();
    ASSERT_TRUE(m.AttemptToShowSponsorshipPrompt());
    Settle();
    const auto* shownEvent = Last("SponsorshipPopupShown");
    ASSERT_NE(shownEvent, nullptr);
    EXPECT_EQ(shownEvent->parameters, (KVT::Platform::AnalyticsParameters{
                                          {"parameter_sponsorship_id", "spring26"},
                                          {"parameter_sponsorship_name", "Spring Tea Company"}}));
    m.SaveMyData(store);
    EXPECT_TRUE(store.GetBool("SponsorshipPromptShown_spring26", false));
    // The default here is true, so the check passes only if false was really written for the
    // prompt that has not been shown.
    EXPECT_FALSE(store.GetBool("SponsorshipPromptShown_summer26", true));
    ASSERT_NE(Shown(), nullptr);
    Shown()->currentlyDisplayedElement->closeButton->onClick.Invoke();
    Settle();
    Step();

    // The next start, from the saved flags.
    auto& again = MakePrompts();
    ASSERT_TRUE(again.AttemptToShowSponsorshipPrompt());
    EXPECT_EQ(Last("SponsorshipPopupShown")->parameters.at("parameter_sponsorship_id"), "summer26");
    Settle();
    Shown()->currentlyDisplayedElement->closeButton->onClick.Invoke();
    Settle();
    Step();
    again.SaveMyData(store);
    // With both flags loaded no prompt is left, although both windows are still open.
    EXPECT_FALSE(MakePrompts().AttemptToShowSponsorshipPrompt()) << "both shown";
}

TEST_F(Sponsorship, TheCallToActionDismissesReportsAndOpensItsLinkAndTheCloseReportsItsName) {
    auto& m = MakePrompts();
    ASSERT_TRUE(m.AttemptToShowSponsorshipPrompt());
    Settle();
    KVTSponsorshipPromptController* prompt = Shown();
    ASSERT_NE(prompt, nullptr);
    // Neither the back button nor a tap beside the panel closes the prompt, so it ends through one
    // of its two buttons.
    EXPECT_FALSE(prompt->HandleBackButtonPressed());
    EXPECT_FALSE(prompt->clickingDimmerDismissesView());
    prompt->currentlyDisplayedElement->ctaButton->onClick.Invoke();
    // The link opens within the press, before the screen has gone.
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://www.example.com/spring-tea"});
    const auto* click = Last("SponsorshipPopupClicked");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->parameters.at("parameter_sponsorship_click_option"), "LearnMore");
    // Once going, its buttons report nothing more.
    prompt->currentlyDisplayedElement->ctaButton->onClick.Invoke();
    EXPECT_EQ(opener.opened.size(), 1u);
    Settle();
    Step();
    EXPECT_EQ(Shown(), nullptr);

    // The second prompt: an empty link only dismisses and reports.
    SwitchOn("summer26", "04/01/2026", "05/01/2026");
    ASSERT_TRUE(m.AttemptToShowSponsorshipPrompt());
    Settle();
    Shown()->currentlyDisplayedElement->ctaButton->onClick.Invoke();
    // Still the one link from the first prompt.
    EXPECT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(Last("SponsorshipPopupClicked")->parameters.at("parameter_sponsorship_click_option"),
              "Visit");
    Settle();
    Step();

    // A close reports the configuration's bottom close-button name.
    store = KVT::Common::KVTDictionaryStorage();
    auto& fresh = MakePrompts();
    ASSERT_TRUE(fresh.AttemptToShowSponsorshipPrompt());
    Settle();
    Shown()->currentlyDisplayedElement->closeButton->onClick.Invoke();
    EXPECT_EQ(Last("SponsorshipPopupClicked")->parameters.at("parameter_sponsorship_click_option"),
              "NoThanks");
}

TEST_F(Sponsorship, APromptWithoutATemplateIsPassedOverForTheNext) {
    ShellTest::ErrorLog log;
    SwitchOn("summer26", "04/01/2026", "05/01/2026");
    auto& m = MakePrompts();
    // Spring is first in the list and eligible, but has nothing to build its screen from.
    m.sponsorshipPromptConfigs[0]._promptPrefab.setAssetPath("");
    // The attempt still succeeds, because the search goes on to summer after logging the failure
    // instead of giving up.
    ASSERT_TRUE(m.AttemptToShowSponsorshipPrompt());
    EXPECT_EQ(log.Count("Sponsorship prompt prefab is null for config spring26"), 1);
    EXPECT_EQ(Last("SponsorshipPopupShown")->parameters.at("parameter_sponsorship_id"), "summer26");
}

TEST(SponsorshipDates, OnlyMonthDayYearReadsAndAnythingElseIsTheEarliestDate) {
    EXPECT_EQ(KVTSponsorshipManager::ConvertDateStringToDateTime("04/10/2026"),
              DateTime(2026, 4, 10));
    // Month and day need two digits each, 13 is not a month, and even a single trailing blank
    // spoils the text. The window check relies on this fixed result instead of an error.
    for (const char* bad : {"4/10/2026", "2026-04-10", "13/01/2026", "04/10/2026 ", ""})
        EXPECT_EQ(KVTSponsorshipManager::ConvertDateStringToDateTime(bad), DateTime::MinValue())
            << bad;
    // The id takes the place of {0}, giving the same key that SwitchOn and the chance cases build
    // by hand.
    EXPECT_EQ(KVTSponsorshipManager::KeyFor("SponsorshipPromptChance_{0}", "x1"),
              "SponsorshipPromptChance_x1");
}

}  // namespace
}  // namespace SponsoredTest
