// The special opponent's card of the goals screen's special tab, on the card
// of the goals screen's template for a game with the special opponent: the
// locked card of a user below the required tier, the card of a user who may
// meet the opponent (a fresh archive the model does not store), the card of
// a met opponent with its bar and countdown, and a missing opponent. Also
// the goals screen's questions to the special opponent: its badge, the
// archive marked seen once, the reveal popup.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesScreensTypes.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/leagues/screens/TBXSpecialGoalsUICardSpecialOpponents.h"
#include "competition/leagues/screens/TBXSpecialOpponentPopups.h"
#include "competition/leagues/screens/TBXSpecialOpponentProgressionContentView.h"
#include "competition/leagues/screens/tests/SpecialOpponentScreensFixture.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/shell/directory/TBXLeaguesLazyLoadingDefinitions.h"

#include <nlohmann/json.hpp>

namespace SpecialOpponentTest {
namespace {

using TBX::Leagues::SpecialOpponent::TBXSpecialGoalsUICardSpecialOpponents;
using TBX::Leagues::SpecialOpponent::TBXSpecialOpponentAppearsController;

// The card of the portrait layout, alone.
std::shared_ptr<Engine::ObjectTemplate> CardTemplate() {
    // Searches the layout's object tree depth first for the node with the card's id and rebuilds a
    // template document with that node as its single root. Its children come along, because the
    // whole subtree is dumped. If two nodes carried the id, the one visited last would win.
    const auto doc = ReadAsset("goals/TBXGoalsScreenSpecialOpponentPortrait.json");
    nlohmann::json found;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
        if (o.value("id", "") == "TGPSOCard") found = o;
        for (const auto& child : o.value("children", nlohmann::json::array())) walk(child);
    };
    for (const auto& o : doc["objects"]) walk(o);
    return Engine::ObjectTemplate::FromText("{\"objects\": [" + found.dump() + "]}", "card.json");
}

// The constructor cannot use a fatal assertion, so when the template does not instantiate, or has
// no card component, `card` simply stays null. It calls neither Init nor Populate: the tests do so
// once the state they want to show is ready.
struct GoalsCard : SpecialOpponentScreensFixture {
    TBXSpecialGoalsUICardSpecialOpponents* card = nullptr;

    explicit GoalsCard(int minimumTier = 0, bool withOpponent = true)
        : SpecialOpponentScreensFixture(720, 1280) {
        config->minimumLeaguesTierRequirement = minimumTier;
        ada->specialOpponentRewards = {Emote("a", 1), Boost(3)};
        CreateLeagues(withOpponent);
        auto* object = screen.world.Instantiate(*CardTemplate(), screen.canvasObject);
        card = object ? object->Find<TBXSpecialGoalsUICardSpecialOpponents>() : nullptr;
        screen.Steps(1);
    }
    // This name hides the base fixture's template of the same name, so the call inside has to be
    // qualified.
    TBXSpecialOpponentAppearsController* Top() {
        return SpecialOpponentScreensFixture::Top<TBXSpecialOpponentAppearsController>();
    }
    // The empty check matters because all_of is true for an empty range, and a list the template
    // left unfilled would count as shown. A false result means that the list is empty or that at
    // least one item is gone or inactive.
    bool Shown(const std::vector<Engine::Handle<Engine::Object>>& items) const {
        return !items.empty() && std::all_of(items.begin(), items.end(), [](const auto& o) {
            return o.Get() && o->IsActiveSelf();
        });
    }
};

// The test macro default-constructs its fixture, so other constructor arguments need a type of
// their own. Here the required tier is 2, which the fixture's user has not reached.
struct LockedGoalsCard : GoalsCard {
    LockedGoalsCard() : GoalsCard(2) {}
};
struct NoOpponentGoalsCard : GoalsCard {
    NoOpponentGoalsCard() : GoalsCard(0, false) {}
};

TEST_F(LockedGoalsCard, ABelowTheTierSeesTheTierToReachAndNoBar) {
    ASSERT_NE(card, nullptr);
    // With the tier not reached the card has no archive at all, unlike the next test, where it has
    // one with zero wins.
    card->Init();
    card->Populate();
    EXPECT_EQ(card->archive(), nullptr);
    EXPECT_TRUE(Shown(card->lockedScreenOnlyItems));
    EXPECT_FALSE(Shown(card->unlockedScreenOnlyItems));
    // The expected name goes through the same text lookup, from the tier whose number the fixture
    // set as the requirement, so rewording the texts does not break the test.
    EXPECT_EQ(card->lockedLeagueName->GetText(),
              TBX::Leagues::LeaguesText(leagues->GetLeagueTier(2)->tierTitle));
    EXPECT_EQ(card->nameHeaderText->GetText(), "Ada");
    EXPECT_EQ(
        card->monthHeaderText->GetText(),
        TBX::Leagues::LeaguesTextFormat("TBX_SPECIAL_OPPONENT_POPUP_TITLE",
                                        KVT::Content::KVTLocalization::GetMonthName(3, true)));
    // The locked widget shows the opponent without a bar state.
    EXPECT_EQ(card->lockedSpecialOpponentWidget->currentSpecialOpponentConfig, ada);
    EXPECT_EQ(card->lockedSpecialOpponentWidget->progressionBar.Get(), nullptr);
    EXPECT_EQ(card->GetFixedPriority(), 300);
    EXPECT_EQ(card->GetExpirationDate(), DateTime(2026, 4, 15));
    screen.Steps(5);
    Render("special_goals_card_locked");
}

TEST_F(GoalsCard, AUserWhoMayMeetTheOpponentSeesItThroughAnArchiveTheModelDoesNotKeep) {
    ASSERT_NE(card, nullptr);
    card->Init();
    card->Populate();
    ASSERT_NE(card->archive(), nullptr);
    EXPECT_EQ(card->archive()->GetTotalWins(), 0);
    // The card holds an archive while the model's own list is still empty, so showing the card
    // must not count as meeting the opponent.
    EXPECT_TRUE(special().archives().empty());
    EXPECT_TRUE(Shown(card->unlockedScreenOnlyItems));
    EXPECT_FALSE(Shown(card->lockedScreenOnlyItems));
    // The fixture gave Ada two rewards, an emote and a boost.
    EXPECT_EQ(card->longSpecialOpponentWidget->progressionBar->Presents().size(), 2u);
}

TEST_F(GoalsCard, AMetOpponentShowsItsBarItsRewardsAndItsLeaveCountdown) {
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(OpenHub());  // Ada is announced and met.
    ASSERT_NE(Top(), nullptr);
    // The announcement is closed and given ten steps to go away before the card is filled.
    Top()->HandleBackButtonPressed();
    screen.Steps(10);
    auto* met = special().GetActiveSpecialOpponentProgressArchive();
    ASSERT_NE(met, nullptr);
    // The win is written before Init and Populate, so the card is filled from an archive that
    // already has it.
    met->totalWins = 1;
    card->Init();
    card->Populate();
    // The pointers are compared, not the contents: for a met opponent the card works on the
    // model's own archive.
    EXPECT_EQ(card->archive(), met);
    EXPECT_EQ(card->bodyText->GetText(),
              special().GetPopupBodyTextBasedOnSpecialOpponentRewards(ada.get()));
    EXPECT_NEAR(card->longSpecialOpponentWidget->progressionBar->GetIntendedBarFillForWins(1), 0.5f,
                1e-3f);
    // March has 11 days and 12 hours left at that moment, and 14 full days of April pass before
    // the 15th, which gives 25d 12h.
    card->DoUpdate({0.016f, 1.0f});
    // From 20 March, noon, to the leave date on the trusted server time.
    EXPECT_EQ(card->headerTimerText->GetText(), "25d 12h");
    // Without a trusted time the text is emptied at the next update instead of keeping the last
    // value.
    clock.trusted = false;
    card->DoUpdate({0.016f, 1.0f});
    EXPECT_EQ(card->headerTimerText->GetText(), "");
    clock.trusted = true;
    card->DoUpdate({0.016f, 1.0f});
    screen.Steps(5);
    Render("special_goals_card_met");
}

TEST_F(NoOpponentGoalsCard, TheCardReportsItAndStaysEmpty) {
    std::vector<std::string> reported;
    const auto id = KVT::Common::KVTLogger::AddExceptionListener(
        [&reported](const auto& e) { reported.emplace_back(e.what()); });
    card->Init();
    card->Populate();
    card->DoUpdate({0.016f, 1.0f});
    // The listener writes to a local vector, so it is removed before the first fatal assertion,
    // which could leave the test early.
    KVT::Common::KVTLogger::RemoveExceptionListener(id);
    // One report in total for Init, Populate and DoUpdate: the missing opponent is not reported
    // again by each call.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("Special Opponent Definition is missing, unable to create goal "
                               "screen."),
              std::string::npos);
    EXPECT_EQ(card->nameHeaderText->GetText(), "");
    EXPECT_EQ(card->GetExpirationDate(), DateTime::MaxValue());
}

TEST_F(GoalsCard, TheGoalsScreenSeesTheOpponentMarksItSeenOnceAndOpensItsReveal) {
    TBX::Leagues::TBXISpecialOpponentManager& so = special();
    EXPECT_TRUE(so.HasDefinitionToBeShownInGoalsScreen());
    // Not met yet: nothing to mark.
    EXPECT_FALSE(so.MarkGoalsScreenOpponentSeenInGoalsTab());
    ASSERT_TRUE(OpenHub());
    ASSERT_NE(Top(), nullptr);
    Top()->HandleBackButtonPressed();
    screen.Steps(10);
    EXPECT_EQ(so.GetGoalsScreenSpecialOpponentBadgeCount(), 1);
    // The result tells whether the call marked anything: the first call returns true and clears
    // the badge, the second finds nothing left to mark.
    EXPECT_TRUE(so.MarkGoalsScreenOpponentSeenInGoalsTab());
    EXPECT_FALSE(so.MarkGoalsScreenOpponentSeenInGoalsTab());
    EXPECT_EQ(so.GetGoalsScreenSpecialOpponentBadgeCount(), 0);

    // Opening the hub has already shown a popup, so earlier events are dropped and a match below
    // can only come from the reveal.
    screen.analytics.events.clear();
    so.ShowGoalsScreenSpecialOpponentReveal();
    ASSERT_NE(Top(), nullptr);
    const auto& events = screen.analytics.events;
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& e) {
        // The name is compared first because `at` throws on a missing key, and other events need
        // not carry this parameter.
        return e.name == "PopupShown" &&
               e.parameters.at("parameter_popup_name") == "SpecialOpponentReveal";
    }));
}

}  // namespace
}  // namespace SpecialOpponentTest
