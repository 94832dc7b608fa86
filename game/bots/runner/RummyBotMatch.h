#pragma once
// A series of seeded games between named bots on the bot game runner, with
// each bot's figures: games won, points per round, Go Rummy rate and decision
// time. Game g seeds the model's shared generator from the series seed and g,
// and every rule-table bot gets a seed from the series seed, the game, the
// round and its seat, so a series repeats exactly. Seats rotate from game to
// game so that no bot keeps the advantage of a seat.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/rummy/RummyModelRules.h"

namespace Rummy::Bots {

class RummyBotBase;
class RummyBotAnalysisGame;
class RummyBotParametersLookupObject;
class RummyDealFilters;

struct RummyBotMatchEntrant {
    std::string label;
    std::function<std::unique_ptr<RummyBotBase>()> create;
};

struct RummyBotMatchSettings {
    Model::RummyModelRules rules = Model::RummyModelRules::Default();
    int games = 100;
    std::int32_t seed = 1;
    // None deals unfiltered.
    const RummyDealFilters* filters = nullptr;
    bool rotateSeats = true;
    bool recordAnalysis = false;
    // A game still undecided after this many rounds counts as won by nobody.
    int maxRoundsPerGame = 100;
};

struct RummyBotMatchStats {
    std::string label;
    int games = 0;
    int wins = 0;
    int rounds = 0;
    int roundsWon = 0;
    int goRummyRounds = 0;
    std::int64_t roundPoints = 0;
    std::int64_t decisions = 0;
    std::chrono::nanoseconds decisionTime{0};
    std::chrono::nanoseconds worstDecision{0};

    double WinRate() const { return games ? static_cast<double>(wins) / games : 0.0; }
    double PointsPerRound() const {
        return rounds ? static_cast<double>(roundPoints) / rounds : 0.0;
    }
    double GoRummyRate() const {
        return rounds ? static_cast<double>(goRummyRounds) / rounds : 0.0;
    }
    double MicrosecondsPerDecision() const {
        return decisions ? std::chrono::duration<double, std::micro>(decisionTime).count() /
                               static_cast<double>(decisions)
                         : 0.0;
    }
};

struct RummyBotMatchResult {
    std::vector<RummyBotMatchStats> entrants;
    int games = 0;
    int undecidedGames = 0;
    int rounds = 0;
    int cancelledRounds = 0;
    // Rounds left unfinished because a bot gave no move the round accepted.
    int stalledRounds = 0;
};

class RummyBotMatch {
public:
    // Plays the series; one entrant per seat of the rules. The callback, when
    // given and analysis is recorded, receives each finished game's record.
    static RummyBotMatchResult Play(
        const RummyBotMatchSettings& settings, const std::vector<RummyBotMatchEntrant>& entrants,
        const std::function<void(const RummyBotAnalysisGame&)>& onGameAnalysis = {});

    // "Random", "HighValue" and "Okay" are the simple bots; any other name is
    // a rule-table bot with the lookup's parameter set of that name. None
    // when the name is unknown.
    static std::function<std::unique_ptr<RummyBotBase>()> NamedBotFactory(
        const std::string& name, std::shared_ptr<const RummyBotParametersLookupObject> lookup);

    // A well-mixed 32-bit seed of the values.
    static std::int32_t MixSeed(std::int32_t a, std::int32_t b, std::int32_t c = 0,
                                std::int32_t d = 0);
};

}  // namespace Rummy::Bots
