/*
 * Produces late positions of four-seat Rummy games, each with a bot ready to decide the next move.
 * CollectStates deals from a seeded shuffle, lets four bots play the round and deep-copies the
 * model at the waiting points it wants. All those bots share one read-only rule table from
 * SpeculatingHardTable, which starts from the assets under AssetsFolder. Shuffles and bots take
 * their seeds from the game's number.
 */
#pragma once
// Shared by the bot benchmarks: the source tree's bot assets (found from this
// file's place) and game rules.
#include <filesystem>
#include <memory>
#include <vector>

#include "foundations/extensions/ListExtensions.h"
#include "game/bots/data/RummyBotAssetReader.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelGameInput.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelRoundInput.h"
#include "game/model/rummy/RummyModelRules.h"
#include "game/model/rummy/RummyUtilDeepCopy.h"

namespace BotBench {

// Three steps up from this header lead from bench/game_bots through bench to the root of the tree,
// so moving the file to another depth means changing the number of steps.
inline std::filesystem::path AssetsFolder() {
    return Rummy::Bots::RummyBotAssetReader::SourceAssetsFolder(
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path());
}

// The hand size and the winning score are derived from the same arguments as the seats and decks,
// so the values stay consistent with each other.
inline Rummy::Model::RummyModelRules Rules(int players, int decks) {
    Rummy::Model::RummyModelRules rules = Rummy::Model::RummyModelRules::Default();
    rules.numberOfPlayers = players;
    rules.numberOfDecks = decks;
    rules.numberOfJokers = 2;
    rules.numberOfStartingCards =
        Rummy::Model::RummyModelConsts::GetHandSizeForPlayers(players, decks);
    rules.scoreRequirement = Rummy::Model::RummyModelConsts::GetDefaultWinScoreForPlayers(players);
    return rules;
}

// The Hard rule table with every speculation switch on.
inline std::shared_ptr<const Rummy::Bots::RummyBotRulesData> SpeculatingHardTable() {
    Rummy::Bots::RummyBotAssetReader reader(AssetsFolder());
    // Copies the rules by value, so the changes below do not touch the loaded asset, and the copy
    // remains valid after the lookup is released.
    auto rules = *reader.LoadParametersLookup()->GetBotByName("Hard")->parameters.rules;
    auto& d = rules.discardRules;
    d.speculate = {true, 100};
    d.speculateCheckUnseen = {true, 100};
    d.speculateCheckTies = {true, 100};
    d.aggrSpeculate = {true, 100};
    // Only the enabled flag is cleared here and for cumulativeChancePerDraw below; the other
    // values remain as loaded.
    d.aggrSpeculateDiscardStackMax.enabled = false;
    rules.drawRules.predictsNextDiscard = {true, 100};
    rules.drawRules.connectCards = {true, 100};
    rules.deckSearchRules.allowDeckSearch = {true, 100};
    rules.deckSearchRules.cumulativeChancePerDraw.enabled = false;
    return std::make_shared<const Rummy::Bots::RummyBotRulesData>(rules);
}

// The two vectors run in parallel: bots[i] is meant for the seat whose turn it is in models[i], so
// entries must be added to or removed from both together.
struct LateStates {
    std::vector<std::unique_ptr<Rummy::Model::RummyModelGame>> models;
    std::vector<std::unique_ptr<Rummy::Bots::RummyBotRules>> bots;
};

// Plays seeded four-seat games and keeps a copy of every waiting state
// between 130 and 170 actions.
inline LateStates CollectStates() {
    LateStates states;
    auto table = SpeculatingHardTable();
    // The target of 120 is checked only between games, so the last game can push the total above
    // it. If the seeds up to 199 run out first, there are fewer.
    for (int seed = 1; states.models.size() < 120 && seed < 200; ++seed) {
        auto game = std::make_unique<Rummy::Model::RummyModelGame>();
        game->LoadGame(Rummy::Model::RummyModelGameInput::CreateWithRules(
            std::make_shared<Rummy::Model::RummyModelRules>(Rules(4, 2))));
        auto deck =
            std::make_shared<Rummy::Model::RummyCardList>(Rummy::Model::RummyCard::GetFullDeck());
        KVT::Extensions::Shuffle(*deck, seed);
        auto input = std::make_shared<Rummy::Model::RummyModelRoundInput>();
        input->seed = seed;
        input->dealerIndex = seed % 4;
        input->numberOfRounds = 1;
        input->deck = deck;
        game->StartNewRound(input);
        std::vector<std::unique_ptr<Rummy::Bots::RummyBotRules>> seats;
        for (int s = 0; s < 4; ++s) {
            seats.push_back(std::make_unique<Rummy::Bots::RummyBotRules>("Hard"));
            seats.back()->botParams.rules = table;
            // Multiplying by 7 keeps the four seats of different games apart: game 1 uses seeds 7
            // to 10, game 2 uses 14 to 17.
            seats.back()->SetSeed(seed * 7 + s);
        }
        Rummy::Model::RummyModelRound& round = *game->currentRound();
        while (!round.IsRoundOver() && round.GetAllActions().size() < 170) {
            while (!round.IsWaitingForInput() && !round.IsRoundOver()) round.DetermineNextAction();
            // The loop above also stops when the round ends, and then there is no seat to ask for
            // a move.
            if (round.IsRoundOver()) break;
            const int seat = round.GetCurrentTurnPlayerIndex();
            if (round.GetAllActions().size() >= 130) {
                // Copied before the move is decided and applied, since the game itself plays on
                // and would change the stored position.
                states.models.push_back(Rummy::Model::RummyUtil::GetDeepCopyOfModel(game.get()));
                // A new bot instead of the one playing the seat: it has the same rules and
                // starting seed but has not made that bot's earlier decisions.
                auto bot = std::make_unique<Rummy::Bots::RummyBotRules>("Hard");
                bot->botParams.rules = table;
                bot->SetSeed(seed * 7 + seat);
                states.bots.push_back(std::move(bot));
            }
            // A refused move ends this game early; the positions collected so far are kept and the
            // next seed follows.
            if (!round.HandleInput(seats[static_cast<std::size_t>(seat)]->DecideMove(*game, false)))
                break;
        }
    }
    return states;
}

}  // namespace BotBench
