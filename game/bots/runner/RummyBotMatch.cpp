/*
 * Plays a series of games on one runner and adds up the figures of each entrant. For each game
 * Play seeds the shared generator, assigns entrants to seats, builds new bots and runs rounds
 * until somebody has won or the round limit is reached. Model and runner report by seat, so
 * results pass through entrantAt before they are added to an entrant. NamedBotFactory supplies
 * functions that can serve as an entrant's create.
 */
#include "game/bots/runner/RummyBotMatch.h"

#include <algorithm>

#include "game/bots/data/RummyBotParametersLookupObject.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/bots/runner/RummyBotGameRunner.h"
#include "game/bots/simple/RummyBotHighValue.h"
#include "game/bots/simple/RummyBotOkay.h"
#include "game/bots/simple/RummyBotRandom.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyUtilRandom.h"

namespace Rummy::Bots {

// Each value is stirred in before the next is added, so the order of the arguments matters: game
// 1, round 2 is a different input from game 2, round 1.
std::int32_t RummyBotMatch::MixSeed(std::int32_t a, std::int32_t b, std::int32_t c,
                                    std::int32_t d) {
    std::uint64_t x = 0x9E3779B97F4A7C15ull;
    for (std::int32_t v : {a, b, c, d}) {
        // Going through 32 bits unsigned keeps a negative value from filling the upper half with
        // ones: -1 enters as 4294967295.
        x ^= static_cast<std::uint32_t>(v);
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 31;
        x *= 0x94D049BB133111EBull;
        x ^= x >> 29;
    }
    // Takes bits 16 to 47 of the state, leaving out the lowest ones, which a multiplication mixes
    // least.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x >> 16));
}

// The three fixed names are tested first, so they need no lookup and hide a parameter set of the
// same name. An unknown name gives an empty function, which must not be called, so test it before
// using it as an entrant's create.
std::function<std::unique_ptr<RummyBotBase>()> RummyBotMatch::NamedBotFactory(
    const std::string& name, std::shared_ptr<const RummyBotParametersLookupObject> lookup) {
    if (name == "Random") return [] { return std::make_unique<RummyBotRandom>(); };
    if (name == "HighValue") return [] { return std::make_unique<RummyBotHighValue>(); };
    if (name == "Okay") return [] { return std::make_unique<RummyBotOkay>(); };
    if (!lookup) return {};
    auto parameters = lookup->GetBotByName(name);
    if (!parameters) return {};
    // The parameter set is found once, and every call then builds a separate bot from it.
    return [parameters] {
        auto bot = std::make_unique<RummyBotRules>(parameters->parameters.botName);
        bot->SetParameters(parameters->parameters);
        return bot;
    };
}

RummyBotMatchResult RummyBotMatch::Play(
    const RummyBotMatchSettings& settings, const std::vector<RummyBotMatchEntrant>& entrants,
    const std::function<void(const RummyBotAnalysisGame&)>& onGameAnalysis) {
    RummyBotMatchResult result;
    const int seats = static_cast<int>(entrants.size());
    for (const auto& entrant : entrants) {
        result.entrants.push_back(RummyBotMatchStats{});
        result.entrants.back().label = entrant.label;
    }
    // Returning here leaves the random state untouched and avoids a remainder by zero in the seat
    // rotation.
    if (seats == 0) return result;
    Model::RummyModelRules rules = settings.rules;
    // The number of entrants overrides the player count in the given rules.
    rules.numberOfPlayers = seats;

    RummyBotGameRunner runner(rules);
    runner.doesGenerateAnalysis(settings.recordAnalysis);
    // The generator is shared with the rest of the program, so its state is kept here and put back
    // after the series.
    const std::int32_t savedSeed = Model::RummyUtil::GetRandomSeed();
    const std::int32_t savedOffset = Model::RummyUtil::GetRandomSeedOffset();

    for (int game = 0; game < settings.games; ++game) {
        // Seeding from the game number makes each game's random sequence independent of how many
        // numbers earlier games used.
        Model::RummyUtil::SetRandomSeed(MixSeed(settings.seed, game));
        Model::RummyUtil::SetRandomSeedOffset(0);
        // entrantAt[seat]: which entrant plays that seat in this game.
        std::vector<int> entrantAt(static_cast<std::size_t>(seats));
        for (int seat = 0; seat < seats; ++seat) {
            // With three entrants, game 1 puts entrants 1, 2 and 0 on seats 0, 1 and 2, and game 3
            // is back to the order of game 0.
            entrantAt[static_cast<std::size_t>(seat)] =
                settings.rotateSeats ? (seat + game) % seats : seat;
        }
        // The first list owns the bots and the second holds plain pointers for the runner, both in
        // seat order. New bots for each game carry nothing over from the last one.
        std::vector<std::unique_ptr<RummyBotBase>> owned;
        std::vector<RummyBotBase*> bots;
        for (int seat = 0; seat < seats; ++seat) {
            owned.push_back(
                entrants[static_cast<std::size_t>(entrantAt[static_cast<std::size_t>(seat)])]
                    .create());
            owned.back()->SetUniqueID(seat);
            bots.push_back(owned.back().get());
        }
        // Called before every round. The seed depends on the seat and not on the entrant sitting
        // there; bots of other kinds are skipped.
        auto seedBots = [&](int round) {
            for (int seat = 0; seat < seats; ++seat) {
                if (auto* rulesBot =
                        dynamic_cast<RummyBotRules*>(bots[static_cast<std::size_t>(seat)])) {
                    rulesBot->SetSeed(MixSeed(settings.seed, game, round, seat));
                }
            }
        };

        // The timings are kept by seat, so they must cover this game alone. Otherwise earlier
        // games would be counted again and credited to the wrong entrant after a rotation.
        runner.ClearSeatTimings();
        int round = 0;
        seedBots(round);
        auto roundResult = runner.RunNewGame(bots, settings.filters, false);
        // Fetched after RunNewGame, which may replace the runner's model. A reference kept from
        // the previous game could be dangling.
        Model::RummyModelGame& model = runner.GetModel();
        // A round without a result raises only the series counters. A cancelled round with a
        // result still adds its points and rounds to the entrants.
        auto countRound = [&](const std::shared_ptr<Model::RummyModelRoundResult>& r) {
            ++result.rounds;
            if (runner.lastRoundStalled()) ++result.stalledRounds;
            if (!r) return;
            if (r->cancelledDueToExcessiveDraws) ++result.cancelledRounds;
            for (const auto& player : r->playerResults) {
                if (player.index < 0 || player.index >= seats) continue;
                auto& stats = result.entrants[static_cast<std::size_t>(
                    entrantAt[static_cast<std::size_t>(player.index)])];
                ++stats.rounds;
                stats.roundPoints += player.finalScore;
                if (player.index == r->winnerIndex) {
                    ++stats.roundsWon;
                    if (player.wonViaRummy) ++stats.goRummyRounds;
                }
            }
        };
        countRound(roundResult);
        // Round 0 has been played already, so a limit of 100 allows rounds 1 to 99 here. A limit
        // of 1 or less still plays that first round.
        while (!model.HasGameBeenWon() && ++round < settings.maxRoundsPerGame) {
            seedBots(round);
            countRound(runner.RunNewRound(bots, settings.filters, false));
        }

        ++result.games;
        bool decided = false;
        for (int seat = 0; seat < seats; ++seat) {
            auto& stats =
                result
                    .entrants[static_cast<std::size_t>(entrantAt[static_cast<std::size_t>(seat)])];
            ++stats.games;
            if (model.HasGameBeenWonBySpecificPlayer(seat)) {
                ++stats.wins;
                decided = true;
            }
            // The list reaches only as far as the highest seat that has decided, so a seat may
            // have no entry.
            if (static_cast<std::size_t>(seat) < runner.seatTimings().size()) {
                const auto& timing = runner.seatTimings()[static_cast<std::size_t>(seat)];
                stats.decisions += timing.decisions;
                stats.decisionTime += timing.total;
                stats.worstDecision = std::max(stats.worstDecision, timing.worst);
            }
        }
        if (!decided) ++result.undecidedGames;
        // The record belongs to the local runner, so the callback must copy whatever it wants to
        // keep after Play returns.
        if (settings.recordAnalysis && onGameAnalysis && runner.analysisOutput()) {
            onGameAnalysis(*runner.analysisOutput());
        }
    }
    Model::RummyUtil::SetRandomSeed(savedSeed);
    Model::RummyUtil::SetRandomSeedOffset(savedOffset);
    return result;
}

}  // namespace Rummy::Bots
