#include "app/play/RummyGameFingerprint.h"

#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::App {

namespace {

void AppendCards(std::string& out, const Model::RummyCardList& cards) {
    for (const auto& card : cards) out += card.ToString();
}

std::string Totals(const Controller::RummyGameLogic& logic) {
    std::string out = " t";
    for (const auto& p : logic.GetPlayers())
        if (p) out += std::to_string(p->GetTotalScore()) + ",";
    return out;
}

}  // namespace

std::string GameFingerprint(const Controller::RummyGameLogic& logic) {
    const auto* round = logic.activeGameModel().currentRound();
    const auto* state = logic.logicState();
    std::string out = "r" + std::to_string(state ? state->currentRoundIndex : 0);
    if (logic.IsGameCompleted()) return out + " over" + Totals(logic);
    if (round == nullptr) return out + " between" + Totals(logic);
    out += " s";
    AppendCards(out, round->drawStack.allCards);
    out += " d";
    AppendCards(out, round->discardStack.allCards);
    for (const auto& hand : round->hands) {
        out += " h";
        AppendCards(out, hand.allCards);
    }
    for (const auto& meld : round->meldTable.melds) {
        if (meld.allCards.empty()) continue;
        out += " m";
        AppendCards(out, meld.allCards);
    }
    return out + Totals(logic);
}

std::string GameResultLine(const Controller::RummyGameLogic& logic) {
    int winner = -1;
    std::int32_t best = 0;
    bool tie = false;
    std::string totals;
    for (const auto& p : logic.GetPlayers()) {
        if (!p) continue;
        const std::int32_t total = p->GetTotalScore();
        totals += " " + std::to_string(total);
        if (winner < 0 || total > best) {
            winner = logic.GetPlayerIndex(p.get());
            best = total;
            tie = false;
        } else if (total == best) {
            tie = true;
        }
    }
    return "winner seat " + std::to_string(tie ? -1 : winner) + ", totals" + totals;
}

std::string StatisticsLine(const Controller::RummyGameLogic& logic) {
    const auto& s = logic.stats;
    return "started " + std::to_string(s.numGamesEverStarted) + " won " +
           std::to_string(s.numGamesEverWon) + " lost " + std::to_string(s.numGamesLost);
}

}  // namespace Rummy::App
