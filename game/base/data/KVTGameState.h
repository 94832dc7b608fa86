#pragma once
// The saved table of a game in progress: where every card lies (rank, suit,
// stack, place in the stack), the undo stack and the list of every move, and
// the layout id. The game supplies the concrete class, which saves and loads
// the undo stack under its own key.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "game/base/data/KVTMoveData.h"

namespace KVT::Common {

class KVTGameState : public KVTISaveable {
public:
    static constexpr std::string_view CARDS_KEY = "GameStateCards";
    static constexpr std::string_view MOVES_KEY = "GameStateUndos";
    static constexpr std::string_view TOTAL_MOVES_KEY = "GameStateTotalMoves";
    static constexpr std::string_view LAYOUT_ID_KEY = "GameStateLayoutId";
    static constexpr std::int32_t SIDE_SHOWING_FRONT = 1;
    static constexpr std::int32_t SIDE_SHOWING_BACK = 0;

    struct GameStateCard {
        bool operator==(const GameStateCard&) const = default;
        std::int32_t rank = 0;
        std::int32_t suit = 0;
        std::int32_t stackIndex = -1;    // -1: on no stack
        std::int32_t indexInStack = -1;  // 0 is the bottom card
        std::int32_t sideShowing = SIDE_SHOWING_BACK;
    };

    // The JSON text of a move list: {"moveData":[{...}, ...]}.
    struct MovesList {
        static std::string Serialize(const std::vector<KVTMoveData>& moves);
        // An empty text gives no moves; a text that is not such a list is
        // logged and gives no moves (it never throws).
        static std::vector<KVTMoveData> Deserialize(std::string_view text);
    };

    KVTGameState() = default;
    KVTGameState(std::vector<GameStateCard> argCards, std::vector<KVTMoveData> argMoves,
                 std::vector<KVTMoveData> argTotalMoves)
        : cards(std::move(argCards)),
          movesStack(std::move(argMoves)),
          totalMovesStack(std::move(argTotalMoves)) {}
    ~KVTGameState() override = default;

    void SaveMyData(KVTIStorageWriter& writer) override { SaveData(writer); }
    // False, writing nothing, without cards.
    virtual bool SaveData(KVTIStorageWriter& writer);
    // "{rank} {suit} {stack} {index} " per card.
    virtual std::string CreateSaveDataCardsString() const;
    virtual void SaveGameMoves(KVTIStorageWriter& writer);
    virtual bool LoadGameMoves(KVTIStorageReader& reader);
    virtual void SaveUndoStack(KVTIStorageWriter& writer) = 0;
    virtual bool LoadUndoStack(KVTIStorageReader& reader) = 0;
    void LoadMyData(KVTIStorageReader& reader) override { LoadData(reader); }
    // False with loadingError set when the layout id or the cards are missing or
    // malformed; then the moves are not read.
    virtual bool LoadData(KVTIStorageReader& reader);
    virtual bool LoadCardsFromCardTokens(KVTIStorageReader& reader);

    static std::string GetSaveDataStringForCard(const GameStateCard& card);
    void SaveTotalMovesList(KVTIStorageWriter& writer);
    void LoadTotalMovesList(KVTIStorageReader& reader);
    static std::vector<std::string_view> SplitCardTokens(std::string_view text);
    // Four tokens (rank, suit, stack, index), each 0 when not a number.
    static GameStateCard LoadCardFromTokens(std::span<const std::string_view> tokens);

    bool loadingError() const { return _loadingError; }
    void SetLoadingError(bool value) { _loadingError = value; }

    std::optional<std::vector<GameStateCard>> cards;
    std::vector<KVTMoveData> movesStack;       // oldest first
    std::vector<KVTMoveData> totalMovesStack;  // oldest first
    std::int32_t layoutId = 0;

private:
    bool _loadingError = false;
};

}  // namespace KVT::Common
