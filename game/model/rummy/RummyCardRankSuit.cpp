/*
 * Builds an entry's two-character code, rank character first, after a range test that reports a
 * bad value without stopping the encoding.
 */
#include "game/model/rummy/RummyCardRankSuit.h"

#include "foundations/logging/KVTLogger.h"

namespace Rummy::Model {

std::string RummyCardRankSuit::ToEncodedString() const {
    auto r = static_cast<std::int32_t>(rank);
    auto s = static_cast<std::int32_t>(suit);
    if (r < 1 || r > 13 || s < 1 || s > 5) {
        KVT::Common::KVTLogger::LogError(
            "Attempting to encoded a CardRankSuit without valid suit and/or rank. Rank= " +
            KVT::Card::GetRankName(rank) + ", Suit= " + KVT::Card::GetSuitName(suit));
    }
    // The rank character is made a string first, because adding two plain characters would sum
    // their codes.
    return std::string(1, GetEncodedCharacterForRank(rank)) + GetEncodedCharacterForSuit(suit);
}

}  // namespace Rummy::Model
