#pragma once
// The user's game settings as the controller reads and writes them: the rules
// options a new game starts with, the opponents' difficulty and the hand
// sorting choices. The app's settings screen and its store own the values;
// the game manager hands the controller this record.
#include <cstdint>

#include "game/model/rummy/RummyModelConsts.h"

namespace Rummy::Controller {

struct RummyUserSettings {
    enum class BotsDifficulty : std::int32_t { Normal = 0, Hard = 1 };
    enum class AutoHandSortingSetting : std::int32_t { None = 0, Melds = 1, MeldsAndJokers = 2 };

    BotsDifficulty botsDifficultySetting = BotsDifficulty::Normal;
    std::int32_t numberOfDecksSetting = Model::RummyModelConsts::DEFAULT_NUM_DECKS;
    std::int32_t numberOfJokersSetting = Model::RummyModelConsts::DEFAULT_NUM_JOKERS;
    std::int32_t numberOfPlayersSetting = Model::RummyModelConsts::DEFAULT_NUM_PLAYERS;
    bool meldRestrictionSetting = Model::RummyModelConsts::DEFAULT_MELD_RESTRICTION;
    bool allowDeckFlippingSetting = Model::RummyModelConsts::DEFAULT_ALLOW_DECK_FLIPPING;
    std::int32_t winScorePointsSetting = Model::RummyModelConsts::TWO_WIN_SCORE_HIGH;
    AutoHandSortingSetting autoHandSortingSetting = AutoHandSortingSetting::Melds;
    bool isSortingBySuit = false;
    bool confirmLayoffsAndSwaps = false;
    // The person's switches for the opponents' reactions (image emotes and
    // text lines) and for the hints (the potential-meld glow, idle hints).
    bool emotesEnabled = true;
    bool textReactionsEnabled = true;
    bool meldHighlightEnabled = true;
    bool idleHintsEnabled = true;
};

}  // namespace Rummy::Controller
