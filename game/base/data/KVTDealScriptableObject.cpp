/*
 * Turns a hand-written card list into the compact deal text of two characters per card. It walks
 * over the pieces between separators, copies each rank character as it stands and maps the suit
 * letter to a digit, so "AS KH" becomes "A1K4".
 */
#include "game/base/data/KVTDealScriptableObject.h"

#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

std::string KVTDealScriptableObject::GetEncodedStringForDeal(std::string_view friendlyText) {
    std::string encoded;
    encoded.reserve(friendlyText.size());
    std::size_t pos = 0;
    while (pos < friendlyText.size()) {
        const std::size_t start = friendlyText.find_first_not_of(whitespaceSplitChars, pos);
        if (start == std::string_view::npos) break;
        std::size_t end = friendlyText.find_first_of(whitespaceSplitChars, start);
        if (end == std::string_view::npos) end = friendlyText.size();
        const std::string_view piece = friendlyText.substr(start, end - start);
        // The length check guards the read of piece[1]. Ranks must be one character: "10H" would
        // give "10", from the '1' and the unknown suit '0'.
        if (piece.size() < 2) {
            KVTLogger::LogErrorFormat(
                "KVTDealScriptableObject: skipped the card \"{0}\", which has no suit", piece);
        } else {
            encoded += piece[0];
            encoded += ConvertFriendlySuitIntoEncodedSuit(piece[1]);
        }
        // The end is past the start, so each round moves forward.
        pos = end;
    }
    return encoded;
}

std::string KVTDealScriptableObject::ConvertFriendlySuitIntoEncodedSuit(char friendlySuit) {
    switch (friendlySuit) {
        case 'S':
        case 's':
            return "1";
        case 'D':
        case 'd':
            return "2";
        case 'C':
        case 'c':
            return "3";
        case 'H':
        case 'h':
            return "4";
        case 'T':
        case 't':
            return "5";
        default:
            return "0";
    }
}

}  // namespace KVT::Common
