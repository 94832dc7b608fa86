#pragma once
// Shared by the bot benchmarks: the source tree's bot assets (found from this
// file's place) and game rules.
#include <filesystem>

#include "game/bots/data/RummyBotAssetReader.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelRules.h"

namespace BotBench {

inline std::filesystem::path AssetsFolder() {
    return Rummy::Bots::RummyBotAssetReader::SourceAssetsFolder(
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path());
}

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

}  // namespace BotBench
