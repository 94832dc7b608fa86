#pragma once
// The card texts and small card rules of the whole system, free of any scene
// object: suit colours, card order, localized names, short rank texts and the
// rich-text tags that draw suit symbols inside text labels. KVTCard offers
// them as its static operations.
#include <cstdint>
#include <string>

#include "game/base/data/KVTCardRankSuit.h"
#include "game/base/data/KVTCardTypes.h"
#include "game/base/data/services/KVTILocalization.h"

namespace KVT::Card {

// Spades and clubs black, diamonds and hearts red, any other suit None.
KVTCardSuitColor GetSuitColor(KVTCardSuit suit);
// Diamonds and hearts red; every other value, None included, black.
KVTCardSuitColor GetStandardColorForSuit(KVTCardSuit suit);
// (suit - other suit) x 14 + (rank - other rank): by suit, then rank.
std::int32_t CompareCards(KVTCardSuit suit, KVTCardRank rank, KVTCardSuit otherSuit,
                          KVTCardRank otherRank);

Localization::LocKey::KVT GetLocKeyForCardSuit(KVTCardSuit suit);
std::string GetCardSuitName(KVTCardSuit suit);
Localization::LocKey::KVT GetLocKeyForCardRank(KVTCardRank rank);
// A rank without a key logs the engine warning "Unable to convert card rank to
// localized key: " with the rank's name and gives the rank's number.
std::string GetCardRankName(KVTCardRank rank);
// "A", "2".."10", "J", "Q", "K"; empty for other ranks.
std::string GetCardRankCardText(KVTCardRank rank);
// The suit symbol as UTF-8 (U+2660, U+2666, U+2663, U+2665); empty otherwise.
std::string GetCardSuitSymbol(KVTCardSuit suit);
// "Spades", "Diamonds", "Clubs", "Hearts"; empty otherwise.
std::string GetCardSuitTMPSpriteName(KVTCardSuit suit);
// "#FF0016" for red, "#050606" for every other colour.
std::string GetCardSuitColorTMPColor(KVTCardSuitColor color);
std::string FormatCardToTMPLabel(KVTCardSuit suit, KVTCardRank rank, bool colorize);
std::string FormatSuitToTMPLabel(KVTCardSuit suit);
std::string FormatSuitToOutlinedTMPLabel(KVTCardSuit suit);
std::string FormatSuitToGoldTMPLabel(KVTCardSuit suit);
// The rank text and the suit letter S, D, C or H (none for other suits).
std::string ToSimpleString(KVTCardRank rank, KVTCardSuit suit);

// The resting rotation of a card in the table plane: a negative angle z is
// kept as 360 - (-z mod 360), an angle of 360 or more as z mod 360.
float NormalizeRotationZ(float degrees);

}  // namespace KVT::Card
