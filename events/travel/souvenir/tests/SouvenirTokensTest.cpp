// Souvenir tokens on a small face-down layout of real cards: found tokens
// counted once their coin has landed, the last coin's own flight and sounds,
// undo hiding a token again, the flash of a drag, the pool of five, the
// toolbar in landscape, the winning sequence's wait, and the statistic's
// saved sets.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "events/travel/souvenir/tests/SouvenirFixture.h"

namespace KVT::Events::TravelSouvenir::Testing {
namespace {

using Common::KVTCard;
using Side = KVTCard::Side;

// A game whose playfield cards are the table's deck.
struct TableGoalGame : GoalsTest::ScriptedGame {
    explicit TableGoalGame(TableTest::Table& t) : table(t) {}
    std::vector<KVTCard*> PlayfieldCards() const override {
        return table.playfield->deck()->myCards();
    }
    TableTest::Table& table;
};

std::shared_ptr<Objectives::KVTObjectiveGoal> MakeTokenGoal(std::int32_t id) {
    auto goal = std::make_shared<KVTDealObjectiveFindTravelTokenGoal>();
    goal->goalID = id;
    goal->name = "FindTokens";
    auto stat = std::make_unique<KVTDealObjectiveStatFindTravelTokens>();
    stat->useStatProgress = true;  // the header shows this stat's count
    goal->stats.push_back(std::move(stat));
    return goal;
}

class SouvenirTokensTest : public SouvenirFixture {
protected:
    SouvenirTokensTest() {
        // Ace to three of spades face down (ids 1 to 3), the four face up.
        table.AddLayouts(
            R"(<layouts><layout name="tokens" id="1">)"
            R"(<tableau cards="XX" x="0.25" y="0.7" CardsCount="3"/>)"
            R"(<tableau cards="OO" x="0.75" y="0.7" CardsCount="1"/></layout></layouts>)");
        table.playfield->LoadLayouts("allLayoutsXml");
        table.Deal(1);
        table.Stack(0).type = Common::KVTCardStack::StackType::TABLEAU;
        schedule = MakeSchedule(1, "1,2,3");
    }

    KVTTravelSouvenirEventsManager& PlaceWithTokens() {
        auto& m = Make();
        m.objectiveGoalsLibrary = {MakeTokenGoal(7)};
        m.travelServices.goalGameLogic = [this]() -> const Goals::KVTIGoalGameLogic* {
            return &game;
        };
        m.travelServices.updateHeaderProgress = [this](const Objectives::KVTObjectiveGoal& g) {
            headerCounts.push_back(g.GetProgressCurValue(true));
        };
        m.souvenirServices.createCardToken = [this]() -> KVTTravelSouvenirCardToken* {
            if (!tokenTemplate) return nullptr;
            auto& o = table.world.CreateObject("Token");
            auto& token = o.Add<KVTTravelSouvenirCardToken>();
            token.tokenCoin = &table.world.CreateObject("Coin", o);
            token.tokenCoin->Add<Engine::SpriteRenderer>();
            auto& flare = table.world.CreateObject("Flare", o);
            token.flareSprite = &flare.Add<Engine::SpriteRenderer>();
            ++tokensMade;
            return &token;
        };
        m.souvenirServices.isLandscape = [this] { return landscape; };
        m.souvenirServices.isToolbarShowing = [this] { return toolbar; };
        m.souvenirServices.toggleToolbar = [this] { toolbar = !toolbar; };
        m.souvenirServices.isDraggingCardGroup = [this] { return dragging; };
        auto& scene = m.tokenScene;
        scene.createUICoin = [this](Engine::Vector3 at, float) {
            auto& coin = table.world.CreateObject("UICoin");
            coin.GetTransform().SetPosition(at);
            return &coin;
        };
        scene.headerTarget = [] { return std::optional(Engine::Vector3{0.0f, 4.0f, 0.0f}); };
        scene.playSound = [this](const std::string& hook) { sounds.push_back(hook); };
        m.LoadFirebaseRemoteConfigData();
        m.DoFirstUpdate();
        m.DealNextTravelEventGame();
        m.OnEventGameDealt();
        m.AttachTokensToCards();
        return m;
    }
    KVTCard& Card(int index) { return *table.Stack(0).Item(index); }
    // Turns the card and lets the objective see the move.
    void Turn(int index, Side side) {
        Card(index).FlipToSide(side, false);
        manager->EvaluateDealObjective(false);
    }
    KVTDealObjectiveStatFindTravelTokens& Stat() {
        return *manager->currentDealObjective()->tokenGoal()->tokenStat();
    }
    bool Played(const std::string& hook) const {
        return std::find(sounds.begin(), sounds.end(), hook) != sounds.end();
    }

    TableGoalGame game{table};
    std::vector<std::int32_t> headerCounts;
    bool tokenTemplate = true, landscape = false, toolbar = true, dragging = false;
    int tokensMade = 0;
};

TEST_F(SouvenirTokensTest, TokensCountOnceLandedAndTheLastFliesAsTheFinalCoin) {
    auto& m = PlaceWithTokens();
    ASSERT_EQ(m.cardTokenInstances().size(), 3u);
    auto* first = m.cardTokenInstances().at(1);
    EXPECT_EQ(first->attachedCard(), &Card(0));

    Turn(0, Side::Front);
    EXPECT_TRUE(first->IsAnimating());
    EXPECT_EQ(Stat().progressCurVal(), 0) << "counted only once the coin has landed";
    EXPECT_GT(m.GetObjectiveWinningSequenceDelay(), m.tokenAnimationParameters.gameWonDelay);
    Run(2.0f);
    EXPECT_FALSE(first->IsAnimating());
    EXPECT_EQ(Stat().progressCurVal(), 1);
    EXPECT_EQ(headerCounts.back(), 1);
    EXPECT_TRUE(Played("travelSouvenirTokenReveal"));  // a tap: the flash first
    EXPECT_TRUE(Played("travelSouvenirTokenPop"));
    EXPECT_TRUE(Played("travelSouvenirTokenMove"));
    EXPECT_TRUE(Played("travelSouvenirTokenLand2"));  // rises with the tokens found
    EXPECT_EQ(Card(0).GetSideShown(), Side::Front);

    Turn(1, Side::Front);
    Run(2.0f);
    EXPECT_EQ(Stat().progressCurVal(), 2);
    EXPECT_TRUE(Played("travelSouvenirTokenLand3"));
    EXPECT_FALSE(Played("travelSouvenirFinalTokenPop"));

    Turn(2, Side::Front);
    EXPECT_TRUE(manager->HasCompletedDealObjective());
    Run(0.3f);  // mid-way: the final coin grows at the centre
    Run(3.0f);
    EXPECT_TRUE(Played("travelSouvenirFinalTokenPop"));
    EXPECT_TRUE(Played("travelSouvenirFinalTokenSparkle"));
    EXPECT_TRUE(Played("travelSouvenirFinalTokenMove"));
    EXPECT_TRUE(Played("travelSouvenirFinalTokenLand"));
    EXPECT_EQ(Stat().progressCurVal(), 3);
    // Met and landed: the tokens go back to the pool.
    EXPECT_TRUE(m.cardTokenInstances().empty());
    EXPECT_EQ(m.cardTokenPool().size(), 3u);
    EXPECT_FLOAT_EQ(m.GetObjectiveWinningSequenceDelay(), m.tokenAnimationParameters.gameWonDelay);
}

TEST_F(SouvenirTokensTest, UndoingTheTurnHidesTheTokenAndCancelsItsCoin) {
    auto& m = PlaceWithTokens();
    auto* token = m.cardTokenInstances().at(2);
    Turn(1, Side::Front);
    Run(0.2f);
    ASSERT_TRUE(token->IsAnimating());
    Turn(1, Side::Back);
    EXPECT_FALSE(token->IsAnimating());
    EXPECT_TRUE(Stat().GetFoundTokens().empty());
    EXPECT_EQ(Stat().progressCurVal(), 0);
    EXPECT_TRUE(token->tokenCoin->IsActiveSelf()) << "the coin is back on the card";
    EXPECT_EQ(m.GetNumTokenAnimationsInProgress(), 0);
}

TEST_F(SouvenirTokensTest, ADragFlashesTheUncoveredTokenAndItsRevealSkipsTheFlash) {
    auto& m = PlaceWithTokens();
    auto* uncovered = m.cardTokenInstances().at(2);
    Common::KVTTouchCardGroup group(&Card(2));
    m.OnCardsDragStarted(group);
    EXPECT_TRUE(uncovered->flashAnimation) << "the card below the dragged one flashes at once";
    EXPECT_FALSE(m.cardTokenInstances().at(1)->flashAnimation);
    // A whole stack dragged leaves nothing to uncover.
    Common::KVTTouchCardGroup all(std::vector<KVTCard*>{&Card(0), &Card(1), &Card(2)});
    m.OnCardsDragStarted(all);

    dragging = true;
    Turn(1, Side::Front);
    EXPECT_FALSE(uncovered->tokenCoin->IsActiveSelf()) << "revealed by a drag: no flash first";
    EXPECT_TRUE(uncovered->uiCoin->IsActiveSelf());
}

TEST_F(SouvenirTokensTest, TouchingTheCardInFlightSnapsItAtLanding) {
    auto& m = PlaceWithTokens();
    auto* token = m.cardTokenInstances().at(1);
    Turn(0, Side::Front);
    Run(0.1f);
    token->OnAnimationsCancelled();
    sounds.clear();
    Run(2.0f);
    EXPECT_FALSE(Played("travelSouvenirTokenFlip")) << "no flip with its sound";
    EXPECT_FALSE(Card(0).IsAnimatingFlip());
    EXPECT_EQ(Card(0).GetSideShown(), Side::Front);
}

TEST_F(SouvenirTokensTest, InLandscapeTheToolbarMakesRoomAndComesBack) {
    landscape = true;
    auto& m = PlaceWithTokens();
    Turn(0, Side::Front);
    EXPECT_FALSE(toolbar);
    Run(2.0f);
    EXPECT_TRUE(toolbar) << "back 0.45 s after landing";
    (void)m;
}

TEST_F(SouvenirTokensTest, ThePoolKeepsFiveAndLeavingTheKindEmptiesIt) {
    auto& m = PlaceWithTokens();
    for (int id = 4; id <= 6; ++id) m.AttachToken(id, *table.playfield->deck()->myCards()[id]);
    ASSERT_EQ(m.cardTokenInstances().size(), 6u);
    m.RemoveAllTokens(false);
    EXPECT_EQ(m.cardTokenPool().size(), 5u) << "the sixth is destroyed";
    m.AttachTokensToCards();
    EXPECT_EQ(m.cardTokenPool().size(), 2u);
    EXPECT_EQ(tokensMade, 6) << "pooled tokens are reused";
    // Two tokens for one card: the older goes, with an error.
    m.AttachToken(1, Card(0));
    EXPECT_TRUE(log.Contains("Travel token already exists for card Ace of Spades"));
    m.RemoveAllTokens(true);
    EXPECT_TRUE(m.cardTokenPool().empty());
    EXPECT_TRUE(m.cardTokenInstances().empty());
}

TEST_F(SouvenirTokensTest, MissingTemplateOrParametersAreLoggedAndTheCardStillCounts) {
    tokenTemplate = false;
    auto& m = PlaceWithTokens();
    EXPECT_TRUE(m.cardTokenInstances().empty());
    EXPECT_TRUE(log.Contains("Failed to create travel card token"));
    m.hasTokenAnimationParameters = false;
    Turn(0, Side::Front);
    EXPECT_EQ(Stat().progressCurVal(), 1) << "no coin flies: counted at once";
}

TEST_F(SouvenirTokensTest, EmptySoundListsAreLoggedAndSkipped) {
    auto& m = PlaceWithTokens();
    m.tokenScene.hooks.travelSouvenirTokenLand.clear();
    m.tokenScene.hooks.travelSouvenirTokenFlip.clear();
    Turn(0, Side::Front);
    Run(2.0f);
    EXPECT_EQ(Stat().progressCurVal(), 1);
    EXPECT_TRUE(log.Contains("no token land sounds are assigned"));
    EXPECT_TRUE(log.Contains("no token flip sounds are assigned"));
}

TEST_F(SouvenirTokensTest, TheVictorySoundWaitsForTheLastCoin) {
    auto& m = PlaceWithTokens();
    Turn(0, Side::Front);
    const float wait = m.GetObjectiveWinningSequenceDelay();
    m.PlayObjectiveVictorySound();
    Run(wait - 0.2f);
    EXPECT_FALSE(Played("victorySound"));
    Run(0.4f);
    EXPECT_TRUE(Played("victorySound"));
}

TEST(SouvenirTokenStat, SavedSetsAndBadEntries) {
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    KVTDealObjectiveStatFindTravelTokens stat;
    stat.SetTokenCards({3, 14, 40});
    EXPECT_TRUE(stat.saveGoalStatData);
    stat.tokenCardsFound = {14};
    Common::KVTDictionaryStorage store;
    stat.SaveMyData(store);
    EXPECT_EQ(store.GetString("TokenCards", "").value_or(""), "3,14,40");
    EXPECT_EQ(store.GetString("TokenCardsFound", "").value_or(""), "14");
    store.SetString("TokenCardsFound", "14,,x7,40");
    KVTDealObjectiveStatFindTravelTokens loaded;
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.tokenCards, (std::set<std::int32_t>{3, 14, 40}));
    EXPECT_EQ(loaded.tokenCardsFound, (std::set<std::int32_t>{14, 40}));
    EXPECT_TRUE(log.Contains("Travel Event Error: Failed to parse card x7"));
    EXPECT_FALSE(loaded.IsAchieved());
    loaded.tokenCardsFound.insert(3);
    EXPECT_TRUE(loaded.IsAchieved());
    KVTDealObjectiveStatFindTravelTokens none;
    EXPECT_FALSE(none.IsAchieved()) << "no token cards, nothing to find";
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir::Testing
