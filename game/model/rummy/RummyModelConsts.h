#pragma once
// Named constants and index functions of the Rummy model: the table's stack
// index space (0-3 hands, 4 stock, 5 discard pile, 6-25 the 20 table melds),
// player and deck limits, option defaults, win scores, hand sizes, result
// thresholds, and the move-type code kept in move records.
#include <cstdint>
#include <string_view>
#include <vector>

namespace Rummy::Model {

class RummyModelConsts {
public:
    static constexpr int PLAYER_APP_USER = 0;
    static constexpr int MAX_PLAYERS = 4;
    static constexpr int MAX_DECKS = 2;
    static constexpr int MAX_JOKERS = 13;
    static constexpr int NUM_CARDS = 65;
    static constexpr int MAX_CARDS = 130;
    static constexpr int DEFAULT_NUM_PLAYERS = 2;
    static constexpr int DEFAULT_NUM_DECKS = 1;
    static constexpr int DEFAULT_NUM_JOKERS = 2;
    static constexpr bool DEFAULT_ALLOW_DECK_FLIPPING = true;
    static constexpr bool DEFAULT_MELD_RESTRICTION = false;
    static constexpr bool DEFAULT_CONFIRM_DISCARD = false;
    static constexpr int DEFAULT_ONLINE_NUM_PLAYERS = 2;
    static constexpr int DEFAULT_ONLINE_NUM_DECKS = 1;
    static constexpr int DEFAULT_ONLINE_NUM_JOKERS = 2;
    static constexpr int MIN_CARDS_IN_MELD = 3;
    static constexpr int MAXIMUM_SET_SIZE = 4;
    static constexpr int MAXIMUM_SEQUENCE_SIZE = 14;
    static constexpr int NUM_MAX_MELD_STACKS = 20;
    static constexpr int STACK_TYPE_DRAW = 4;
    static constexpr int STACK_TYPE_DISCARD = 5;
    static constexpr int STACK_TYPE_MELD_START = 6;
    static constexpr int MOVE_DEFAULT = 0;
    static constexpr int MOVE_DECK_SEARCH = 2;
    static constexpr int MOVE_FLIP_THE_DECK = 3;
    static constexpr int TWO_WIN_SCORE_LOW = 50;
    static constexpr int TWO_WIN_SCORE = 100;
    static constexpr int TWO_WIN_SCORE_HIGH = 150;
    static constexpr int THREE_WIN_SCORE_LOW = 100;
    static constexpr int THREE_WIN_SCORE = 200;
    static constexpr int FOUR_WIN_SCORE_LOW = 150;
    static constexpr int FOUR_WIN_SCORE = 300;
    static constexpr int GOING_RUMMY_SCORE_BONUS = 25;
    static constexpr int TWO_HAND_SIZE = 10;
    static constexpr int THREE_HAND_SIZE = 7;
    static constexpr int FOUR_HAND_SIZE = 7;
    static constexpr int MULTI_DECK_HAND_SIZE = 10;
    static constexpr int BIG_LOSS_SCORE_THRESHOLD = 15;
    static constexpr int GOOD_WIN_THRESHOLD = 15;
    static constexpr int GREAT_WIN_THRESHOLD = 30;
    static constexpr int EXCELLENT_WIN_THRESHOLD = 40;
    static constexpr int STAT_EXCELLENT_ROUND_SCORE = 30;
    static constexpr int MOVE_CONFIG_SINGLE_MAPPED_CARD = 1;
    static constexpr int MOVE_CONFIG_START_CARD_GROUP = 2;
    static constexpr int MOVE_CONFIG_MID_CARD_GROUP = 3;
    static constexpr int MOVE_CONFIG_END_CARD_GROUP = 4;
    static constexpr int MOVE_CONFIG_DECK_FLIP = 8;
    static constexpr int MOVE_CONFIG_DECK_SEARCH = 9;
    static constexpr int MOVEDATA_TYPE_MIN_REQUIRED_LENGTH = 4;
    static constexpr std::string_view MOVE_STRING_PLAY_CARD = "PLAY_CARD";
    static constexpr std::string_view MOVE_STRING_DECK_SEARCH = "DECK_SEARCH";
    static constexpr std::string_view MOVE_STRING_DECK_FLIP = "DECK_FLIP";
    static constexpr std::string_view TURN_STRING_DRAW = "DRAW";
    static constexpr std::string_view TURN_STRING_DISCARD = "DISCARD";

    // The move code holds one configuration digit and a two-digit placement.
    static constexpr int MAX_MOVE_CONFIGURATION = 9;
    static constexpr int MAX_MOVE_PLACEMENT = 99;
    // The move type that records carry when they have none.
    static constexpr int MOVE_TYPE_NONE = -1;

    // 2 players: 50, 100, 150; 4 players: 150, 300; any other count: 100, 200.
    static std::vector<int> GetAvailableWinScoresForPlayers(int numberOfPlayers);
    // The highest choice: 150, 200 or 300.
    static int GetDefaultWinScoreForPlayers(int numberOfPlayers);
    // 10 with more than one deck or exactly two players, else 7.
    static constexpr int GetHandSizeForPlayers(int numberOfPlayers, int numberOfDecks) {
        return (numberOfDecks > 1 || numberOfPlayers == 2) ? MULTI_DECK_HAND_SIZE : THREE_HAND_SIZE;
    }

    static constexpr int STACK_TYPE_HAND(int playerIndex) { return playerIndex; }
    static constexpr int STACK_TYPE_MELD(int meldIndex) {
        return meldIndex + STACK_TYPE_MELD_START;
    }
    // 6 to 26 inclusive: one index past the last meld stack counts, and no
    // meld exists there, so every play to it is refused by the table.
    static constexpr bool IS_MELD_STACK(int stackIndex) {
        return stackIndex >= STACK_TYPE_MELD_START &&
               stackIndex <= STACK_TYPE_MELD_START + NUM_MAX_MELD_STACKS;
    }
    static constexpr bool IsHandStackType(int stackIndex) {
        return stackIndex >= 0 && stackIndex < MAX_PLAYERS;
    }

    // "1", the configuration digit and the placement in two digits, read as a
    // number: configuration 2, placement 5 gives 1205. A configuration outside
    // 0..9 or a placement outside 0..99 cannot be held by the code: it is
    // logged as an error and the result is MOVE_TYPE_NONE (-1), which reads
    // back as no configuration.
    static int ConvertToMoveTypeForKVTMoveData(int configuration, int placement);
    // The second digit of a move type of at least four digits, else 0.
    static int GetMoveConfigurationFromKVTMoveDataType(int moveType);
    // The last two digits of a move type of at least four digits, else 0.
    static int GetPlacementIdxFromKVTMoveDataType(int moveType);
};

}  // namespace Rummy::Model
