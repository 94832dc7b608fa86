#pragma once
// The recording of bot games for offline analysis: per game the players and
// scores, per round the tables at the start and the end and every move with
// its reason, the table after it and, for a rule-table bot, what it knew.
// Written as JSON by the tuning tool.
#include <optional>
#include <string>
#include <vector>

#include "foundations/json/KVTJson.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyModelInput.h"

namespace Rummy::Model {
class RummyModelGame;
class RummyModelRound;
class RummyModelStackHand;
}  // namespace Rummy::Model

namespace Rummy::Bots {

class RummyBotBase;

struct RummyBotAnalysisRoundHand {
    std::vector<Model::RummyCardList> melds;
    Model::RummyCardList deadwood;

    static RummyBotAnalysisRoundHand Of(const Model::RummyModelStackHand& hand);
};

struct RummyBotAnalysisRoundTable {
    Model::RummyCardList discard;
    Model::RummyCardList draw;
    std::vector<RummyBotAnalysisRoundHand> hands;

    static RummyBotAnalysisRoundTable Of(const Model::RummyModelRound& round);
};

struct RummyBotAnalysisBotKnowledge {
    bool usedChosenSkill = false;
    std::optional<Model::RummyCardList> cardsInOpponentHand;
    std::optional<Model::RummyCardList> cardsThatMakeOpponentAMeld;
    std::optional<Model::RummyCardList> cardsThatMakeOpponentAnIncompleteMeld;
    std::optional<RummyBotAnalysisRoundHand> postDrawDiscardHand;
};

struct RummyBotAnalysisMove {
    // Empty without cards; "DRAW DISCARD", "DRAW STOCK" or "DISCARD".
    std::string GetPlayerMoveActionDescription() const;

    int playerIndex = 0;
    std::string decisionReason;
    Model::RummyModelInput input;
    RummyBotAnalysisRoundTable table;
    std::optional<RummyBotAnalysisBotKnowledge> bot;
};

struct RummyBotAnalysisRound {
    std::vector<int> roundScores;
    std::string roundScoreExplanation;
    bool cancelledDueToExcessiveDraws = false;
    RummyBotAnalysisRoundTable beginTable;
    RummyBotAnalysisRoundTable endTable;
    std::vector<RummyBotAnalysisMove> moves;
};

struct RummyBotAnalysisPlayer {
    std::string name;
};

class RummyBotAnalysisGame {
public:
    // New empty lists and one player record per seat of the model.
    void RecordGameCreated(const Model::RummyModelGame& model);
    void RecordRoundCreated(const Model::RummyModelRound& round);
    // The bot is the one that chose the input, or none.
    void RecordMoveRequested(const Model::RummyModelRound& round, int playerIndex,
                             const Model::RummyModelInput& input, const RummyBotBase* bot);
    void RecordRoundEnded(const Model::RummyModelGame& model);

    KVT::Common::KVTJsonValue ToJson() const;

    std::string name;
    std::vector<int> gameScores;
    std::vector<RummyBotAnalysisRound> rounds;
    std::vector<RummyBotAnalysisPlayer> players;
};

}  // namespace Rummy::Bots
