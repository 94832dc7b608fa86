// The tutorial deal of a first start: the asset reads as a scripted deal, and
// dealing it starts a relaxed game whose first round holds exactly the
// scripted cards, with the person to play first; a document of the wrong
// shape is refused with its reason.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/controller/deals/RummyScriptedDealFile.h"
#include "game/controller/tests/ControllerTestSupport.h"

using namespace ControllerTest;
using Rummy::Controller::LoadScriptedDealFile;
using Rummy::Controller::ParseScriptedDeal;
using Rummy::Model::RummyCardList;

namespace {

RummyCardList Sorted(RummyCardList cards) {
    std::sort(cards.begin(), cards.end(),
              [](const auto& a, const auto& b) { return a.GetHashCode() < b.GetHashCode(); });
    return cards;
}

class TutorialDeal : public ControllerFixture {};

TEST_F(TutorialDeal, TheAssetDealsItsCardsAsARelaxedTutorialGame) {
    std::string error;
    const auto script =
        LoadScriptedDealFile(RUMMY_SOURCE_DIR "/assets/tutorial/RummyTutorialDeal.json", &error);
    ASSERT_TRUE(script) << error;
    // The user's settings say four players: the script's two seats win.
    gm.settings.numberOfPlayersSetting = 4;
    RummyGameLogic& game = MakeLogic(7);
    game.DealTutorialGame(*script);
    Frames(6);
    EXPECT_TRUE(game.IsTutorialDeal());
    EXPECT_FALSE(game.IsLeaguesDeal());
    ASSERT_EQ(game.GetPlayers().size(), 2u);
    const auto& round = *game.activeGameModel().currentRound();
    EXPECT_EQ(Sorted(round.hands[0].allCards),
              Sorted(RummyCardList::UnitTestFromString("7h 7s 7d 4c 5c 6c Kh 2d 9s Jd")));
    EXPECT_EQ(Sorted(round.hands[1].allCards),
              Sorted(RummyCardList::UnitTestFromString("As 3s 5s 8d Td Kc Qs 4h 9h 2c")));
    ASSERT_EQ(round.discardStack.allCards.size(), 1u);
    EXPECT_EQ(round.discardStack.allCards.front().ToString(), "Qd");
    EXPECT_EQ(round.drawStack.GetTopCard()->ToString(), "3c");
    EXPECT_EQ(round.GetWaitingForInputPlayerIndex(), 0) << "the person plays first";
}

TEST(ScriptedDealFile, ReadsItsMembersAndRefusesWrongShapes) {
    std::string error;
    const auto deal = ParseScriptedDeal(
        R"({"numberOfPlayers": 3, "dealerIndex": 2, "playerHand": "AS 2S", "upCard": "KD",
            "drawQueue": "QC", "comment": "ignored"})",
        &error);
    ASSERT_TRUE(deal) << error;
    EXPECT_EQ(deal->numberOfPlayers, 3);
    EXPECT_EQ(deal->GetDealer(), 2);
    EXPECT_EQ(deal->playerHand, "AS 2S");
    EXPECT_EQ(deal->upCard, "KD");
    EXPECT_EQ(deal->drawQueue, "QC");
    struct Case {
        const char* text;
        const char* reason;
    };
    for (const Case c :
         {Case{"[1, 2]", "not a document"}, Case{"{\"playerHand\": ", "not a document"},
          Case{R"({"dealerIndex": "one"})", "dealerIndex is not an integer"},
          Case{R"({"upCard": 12})", "upCard is not a text"}}) {
        error.clear();
        EXPECT_FALSE(ParseScriptedDeal(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    }
    EXPECT_FALSE(LoadScriptedDealFile("/nonexistent/deal.json", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
