// The card-game layer's records: the leagues ruleset of a game in the logic
// state, the last match result of a manager, and the leagues questions of a
// card-game deal.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "competition/services/TBXLastMatchResult.h"
#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/controller/RummyGameLogicState.h"
#include "game/controller/tbx/TBXDealBase.h"

using KVT::Common::KVTDealBase;
using KVT::Common::KVTDictionaryStorage;
using TBX::Leagues::TBXILeaguesRuleset;
using TBX::Leagues::TBXLastMatchResult;

namespace {

// A ruleset reduced to its id, which is what the logic state stores and looks it up by.
struct NamedRuleset : TBXILeaguesRuleset {
    std::string GetId() const override { return id; }
    std::string id;
};

class FakeRulesets : public TBX::Leagues::TBXILeaguesRulesetQueries {
public:
    bool isRulesetCapabilityEnabled() const override { return true; }
    std::shared_ptr<const TBXILeaguesRuleset> GetRulesetDefinitionById(
        const std::string& id) const override {
        auto it = known.find(id);
        // An unknown id gives null rather than an error, which lets a test make a stored id go out
        // of date by clearing the map.
        return it == known.end() ? nullptr : it->second;
    }
    bool DoesDealSupportRulesets(const KVTDealBase* deal) const override {
        // A null deal supports no rulesets, whatever the switch says.
        return deal && dealSupports;
    }
    std::shared_ptr<const TBXILeaguesRuleset> GetSelectedRulesetQuery() const override {
        return selected;
    }
    std::map<std::string, std::shared_ptr<const TBXILeaguesRuleset>> known;
    std::shared_ptr<const TBXILeaguesRuleset> selected;
    bool dealSupports = true;
};

// Leagues with a ruleset manager behind them. No test hands this object to the code it checks:
// constructing it is enough for the leagues to be found, so where it is declared in a test decides
// which checks run with leagues and which without.
class LeaguesWithRulesets : public LeaguesTest::FakeLeaguesManager<> {
public:
    // This switch is separate from the same question on the ruleset manager, which answers true
    // throughout, so turning it off tests the leagues' own answer.
    bool isRulesetCapabilityEnabled() const override { return capability; }
    TBX::Leagues::TBXILeaguesRulesetQueries* rulesetManager() const override {
        // The const getter must return a mutable manager, hence the cast. Null stands for leagues
        // that have no ruleset manager.
        return hasManager ? const_cast<FakeRulesets*>(&rulesets) : nullptr;
    }
    FakeRulesets rulesets;
    bool capability = true;
    bool hasManager = true;
};

std::shared_ptr<const TBXILeaguesRuleset> Ruleset(std::string id) {
    auto r = std::make_shared<NamedRuleset>();
    r->id = std::move(id);
    return r;
}

using Rummy::Controller::RummyGameLogicState;

// Saving writes the id and not the ruleset, so loading has to look it up again through the
// leagues; the test removes one link of that lookup at a time.
TEST(LogicStateRuleset, TheIdIsStoredOnlyWhileARulesetIsInForce) {
    RummyGameLogicState state;
    KVTDictionaryStorage none;
    state.SaveMyData(none);
    EXPECT_FALSE(none.HasKey("GameActiveRulesetID"));

    state.activeRuleset = Ruleset("fast");
    KVTDictionaryStorage store;
    state.SaveMyData(store);
    EXPECT_EQ(store.GetString("GameActiveRulesetID", std::nullopt), "fast");

    // Without leagues the stored id resolves to nothing.
    RummyGameLogicState loaded;
    // A ruleset is put in place first, so that null afterwards shows that loading clears the old
    // one instead of leaving it.
    loaded.activeRuleset = Ruleset("stale");
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.activeRuleset, nullptr);

    // From here on the leagues exist, and the same store that gave null above resolves to the
    // ruleset.
    LeaguesWithRulesets leagues;
    leagues.rulesets.known["fast"] = Ruleset("fast");
    loaded.LoadMyData(store);
    ASSERT_NE(loaded.activeRuleset, nullptr);
    EXPECT_EQ(loaded.activeRuleset->GetId(), "fast");

    leagues.rulesets.known.clear();  // an id the leagues no longer know
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.activeRuleset, nullptr);
    leagues.hasManager = false;
    // The id is made known again, so the missing manager is the one reason left for null.
    leagues.rulesets.known["fast"] = Ruleset("fast");
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.activeRuleset, nullptr);
}

TEST(LogicStateRuleset, ANewDealTakesTheChosenRulesetOnlyWhenTheLeaguesOfferOne) {
    auto deal = std::make_shared<Rummy::Controller::RummyDeal>();
    RummyGameLogicState state;
    state.PrepareForNewDeal(deal, false);
    EXPECT_EQ(state.activeRuleset, nullptr);  // no leagues

    LeaguesWithRulesets leagues;
    leagues.rulesets.selected = Ruleset("jokers-wild");
    struct Case {
        bool capability, dealSupports, expectRuleset;
    };
    // The selected ruleset is the same in all three cases. It is taken when both the capability
    // and the deal's support are there, and either one missing leaves the state without a ruleset.
    for (const Case c :
         {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.capability) + std::to_string(c.dealSupports));
        leagues.capability = c.capability;
        leagues.rulesets.dealSupports = c.dealSupports;
        // A fresh state for each case keeps a ruleset taken in an earlier one from passing for
        // this one's.
        RummyGameLogicState fresh;
        fresh.PrepareForNewDeal(deal, false);
        EXPECT_EQ(fresh.activeRuleset != nullptr, c.expectRuleset);
    }
    // Both values are set by hand first, so the checks show that the reset clears the ruleset and
    // the rematch mark together.
    state.activeRuleset = Ruleset("x");
    state.isCurrentGameRematch = true;
    state.ResetForNewGame();
    EXPECT_EQ(state.activeRuleset, nullptr);
    EXPECT_FALSE(state.isCurrentGameRematch);
}

TEST(LastMatchResult, ARecordedMatchRoundTripsUnderItsOwnersPrefix) {
    TBXLastMatchResult result("LEAGUES_");
    // An opponent id of -1 means that no match is recorded.
    EXPECT_EQ(result.GetOptionalOpponentParticipantId(), -1);
    KVTDictionaryStorage empty;
    result.SaveMyData(empty);
    // Without a match no result is written, so a reader can tell no match from a lost one by the
    // missing key.
    EXPECT_FALSE(empty.HasKey("LEAGUES_LAST_MATCH_RESULTS_DID_WIN"));

    result.SetWinner(true, 512);
    EXPECT_TRUE(result.WasWinner());
    KVTDictionaryStorage store;
    result.SaveMyData(store);
    EXPECT_TRUE(store.GetBool("LEAGUES_LAST_MATCH_RESULTS_DID_WIN", false));
    EXPECT_EQ(store.GetInt("LEAGUES_LAST_MATCH_OPPONENT_ID", 0), 512);

    TBXLastMatchResult loaded("LEAGUES_");
    loaded.LoadMyData(store);
    EXPECT_TRUE(loaded.HasMatch());
    EXPECT_TRUE(loaded.WasWinner());
    EXPECT_EQ(loaded.GetOptionalOpponentParticipantId(), 512);

    // Another owner's prefix finds nothing: the record clears itself.
    TBXLastMatchResult other("SO_");
    // A loss against 3 is recorded first, so the empty answers below come from the load and not
    // from a new object's defaults.
    other.SetWinner(false, 3);
    other.LoadMyData(store);
    EXPECT_FALSE(other.HasMatch());
    EXPECT_FALSE(other.WasWinner());
    EXPECT_EQ(other.GetOptionalOpponentParticipantId(), -1);
}

// The smallest deal that can be constructed: the deck and the solution are empty because the
// leagues questions asked here do not need them.
class CardGameDeal : public TBX::Common::TBXDealBase {
public:
    explicit CardGameDeal(Type type) : TBXDealBase(type, KVT::System::DateTime()) {}
    std::string GetAnalyticsNameForLayout() const override { return "Test"; }
    const KVT::Card::KVTIDeck* GetDeck() const override { return nullptr; }
    std::vector<KVT::Common::KVTMoveData> GetSolutionMoves() const override { return {}; }
    std::int32_t GetNumSolutionMoves() const override { return 0; }
};

// Leagues points go to a marked deal of any type tested, and to online and tournament games even
// unmarked. The panel flow also needs leagues to exist and leaves tournament games out, marked or
// not.
TEST(CardGameDealBase, LeaguesPointsAndTheLeaguesPanelFlowFollowTheMarkAndType) {
    using T = KVTDealBase::Type;
    struct Case {
        T type;
        bool leaguesDeal, points, panelWithLeagues;
    };
    const Case cases[] = {
        {T::Random, false, false, false},         {T::Random, true, true, true},
        {T::OnlineGame, false, true, true},       {T::TimedTourneyGame, false, true, false},
        {T::TimedTourneyGame, true, true, false},
    };
    for (const Case& c : cases) {
        // The trace shows the type's number in the tens and the mark in the last digit, so a type
        // numbered 3 with the mark reads 31.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.leaguesDeal);
        CardGameDeal deal(c.type);
        deal.isLeaguesDeal = c.leaguesDeal;
        EXPECT_EQ(deal.SupportsLeaguesPoints(), c.points);
        EXPECT_FALSE(deal.SupportsGameResultsToLeaguesPanelFlow()) << "leagues are off";
        // Declared after the first panel check, which needs leagues to be absent, and destroyed at
        // the end of each pass, so the next case starts without them again.
        LeaguesWithRulesets leagues;
        EXPECT_EQ(deal.SupportsGameResultsToLeaguesPanelFlow(), c.panelWithLeagues);
    }
    CardGameDeal deal(T::Random);
    deal.isLeaguesDeal = true;
    KVTDictionaryStorage store;
    deal.SaveMyData(store);
    // The mark is not set on this second deal, so it has to come from the store.
    CardGameDeal loaded(T::Random);
    loaded.LoadMyData(store);
    EXPECT_TRUE(loaded.isLeaguesDeal);
}

}  // namespace
