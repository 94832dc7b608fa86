#pragma once
// A scripted deal as a data asset: the card order in a friendly text (rank
// letter and suit letter per card, such as "AS KH"), converted into the
// encoded card order of a deal.
#include <cstdint>
#include <string>
#include <string_view>

namespace KVT::Common {

class KVTDealScriptableObject {
public:
    static constexpr char FRIENDLY_SUIT_SPADES = 'S';
    static constexpr char FRIENDLY_SUIT_CLUBS = 'C';
    static constexpr char FRIENDLY_SUIT_DIAMONDS = 'D';
    static constexpr char FRIENDLY_SUIT_HEARTS = 'H';
    static constexpr char FRIENDLY_SUIT_TOTAL = 'T';
    static constexpr std::string_view whitespaceSplitChars = "\n ";

    // The encoded form of this asset's dealOrder.
    std::string GetEncodedStringForDeal() const { return GetEncodedStringForDeal(dealOrder); }
    // Pieces split at line feeds and spaces: each gives its first character (the
    // rank) and the encoded suit of its second; later characters are ignored. A
    // piece of one character has no suit: it is logged and skipped.
    static std::string GetEncodedStringForDeal(std::string_view friendlyText);
    // 'S' 1, 'D' 2, 'C' 3, 'H' 4, 'T' 5 (either case); any other character 0.
    static std::string ConvertFriendlySuitIntoEncodedSuit(char friendlySuit);

    std::string dealOrder;
    bool allowDuplicates = false;
    std::int32_t layoutId = 0;
    std::string extraText;
};

}  // namespace KVT::Common
