/*
 * Collects the key-value pairs of a deal document into typed fields and hands out the board that
 * belongs to a leaderboard key. A pair whose key is not known is kept as text instead of being
 * lost.
 */
#include "game/base/data/services/KVTWinDealParserResult.h"

#include <charconv>

namespace KVT::Common {

namespace {

// The whole text must be a number in range: "12" gives 12, while "12a", " 12", an empty text and
// an overflow give 0.
std::int32_t IntOrZero(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

// A repeated key overwrites the earlier value. An unreadable id gives 0, whereas -1 remains when
// no id came at all.
void KVTWinDealParserResult::UpdateWithKeyValue(std::string_view key, std::string_view value) {
    if (key == "id")
        gameId = IntOrZero(value);
    else if (key == "layout")
        layout = IntOrZero(value);
    else if (key == "deck")
        deck = value;
    else if (key == "solution")
        solution = value;
    else
        extraKeyValues[std::string(key)] = std::string(value);
}

// The result keeps ownership, so the pointer must not outlive it.
KVTWinDealLeaderboard* KVTWinDealParserResult::GetLeaderboardForKey(std::string_view key) {
    if (key == "scores") return scoreLeaderboard.get();
    if (key == "bestmoves") return movesLeaderboard.get();
    if (key == "firstplayscores") return firstPlayLeaderboard.get();
    return nullptr;
}

std::string KVTWinDealParserResult::ToString() const {
    std::string text = "[Game Id]: " + std::to_string(gameId) + "\n[Deck]: " + deck +
                       "\n[Layout]: " + std::to_string(layout) + "\n[Solution]: " + solution +
                       "\n[Game Type Id]: " + std::to_string(gameTypeId) + "\n";
    for (const auto* board :
         {scoreLeaderboard.get(), movesLeaderboard.get(), firstPlayLeaderboard.get()})
        if (board) text += board->ToString();
    // The map yields the extra values sorted by key, not in the order they arrived.
    for (const auto& [key, value] : extraKeyValues) text += "[" + key + "]: " + value + "\n";
    return text;
}

}  // namespace KVT::Common
