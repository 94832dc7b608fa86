#pragma once
// One recorded game of another player for an asynchronous ghost match, and a
// queue of them. The records are also the JSON format of the match server's
// reply and of the cached matches: members by field name, the moves in their
// compact form ("f", "o", "c", "t", "u", "s").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/data/KVTMiniMoveData.h"
#include "game/base/data/KVTMoveData.h"

namespace KVT::Common {

enum class KVTMultiplayerPlayerState : std::int32_t {
    PlayerLosing = 0,
    PlayerTied = 1,
    PlayerWinning = 2,
};

class KVTMultiplayerGhostMatch {
public:
    // Bounds of what a record may hold before it is dealt or replayed.
    static constexpr std::size_t MAX_MOVES = 5000;
    static constexpr std::size_t MAX_DECK_STRING_LENGTH = 2 * 216;
    static constexpr std::int32_t MAX_PILE_INDEX = 255;
    static constexpr std::int32_t MAX_MOVE_COUNT = 1000;
    static constexpr float MAX_SECONDS = 24.0f * 3600.0f;
    static constexpr float MAX_TIME_SCALE = 100.0f;

    std::int32_t matchId = 0;
    float timeScale = 1.0f;
    std::string gameOptions;
    std::string opponentDisplayName;
    std::string deckString;
    float playTime = 0.0f;
    std::string source;
    std::string platform;
    std::vector<KVTMiniMoveData> opponentMiniMoves;
    KVTMultiplayerPlayerState matchResult = KVTMultiplayerPlayerState::PlayerLosing;

    // The full move records, built from the compact moves on first use.
    const std::vector<KVTMoveData>& opponentMoves() const;

    KVTJsonValue ToJson() const;
    // Members missing keep their defaults; none with `error` set when a member
    // has another JSON type.
    static std::optional<KVTMultiplayerGhostMatch> FromJson(const KVTJsonValue& value,
                                                            std::string* error = nullptr);
    // Empty when the record can be dealt and replayed, else why it cannot: the
    // deal must decode, moves stay within their bounds with time stamps that
    // parse, are not negative and do not go back, the timing values are finite.
    std::string Validate() const;

private:
    mutable std::optional<std::vector<KVTMoveData>> _opponentMoves;
};

class KVTMultiplayerGhostMatches {
public:
    std::vector<KVTMultiplayerGhostMatch> matches;

    std::int32_t numMatchesRemaining() const {
        return static_cast<std::int32_t>(matches.size()) - matchIndex;
    }
    std::int32_t numTotalMatches() const { return static_cast<std::int32_t>(matches.size()); }
    std::int32_t index() const { return matchIndex; }
    // The next match to play; none at the end.
    const KVTMultiplayerGhostMatch* PeekMatch() const;
    // The next match, and the queue moves past it; none at the end.
    std::optional<KVTMultiplayerGhostMatch> DequeueMatch();

    std::string ToJsonText() const;
    // The queue of a JSON text ({"matchIndex": n, "matches": [...]}); none with
    // `error` set for a text that is not such an object. Matches that fail
    // validation are left out (each is named in `refused`).
    static std::optional<KVTMultiplayerGhostMatches> FromJsonText(
        std::string_view text, std::string* error = nullptr,
        std::vector<std::string>* refused = nullptr);

protected:
    std::int32_t matchIndex = 0;
};

}  // namespace KVT::Common
