#pragma once
// The rest of the card vocabulary that needs no scene: the side a card shows,
// the colour of a suit, and the standard rank and suit tables.
#include <array>
#include <cstdint>

#include "game/base/data/KVTCardRankSuit.h"

namespace KVT::Card {

// KVTCard.Side
enum class KVTCardSide : std::int32_t { Front = 0, Back = 1 };

// KVTCard.SuitColor
enum class KVTCardSuitColor : std::int32_t { None = 0, Black = 1, Red = 2, Total = 3 };

// Ace to king: the ranks a standard deck is built with.
inline constexpr std::array<KVTCardRank, 13> allRanks = {
    KVTCardRank::Ace,  KVTCardRank::Two,   KVTCardRank::Three, KVTCardRank::Four, KVTCardRank::Five,
    KVTCardRank::Six,  KVTCardRank::Seven, KVTCardRank::Eight, KVTCardRank::Nine, KVTCardRank::Ten,
    KVTCardRank::Jack, KVTCardRank::Queen, KVTCardRank::King};
inline constexpr std::array<KVTCardSuit, 2> blackSuits = {KVTCardSuit::Spades, KVTCardSuit::Clubs};
inline constexpr std::array<KVTCardSuit, 2> redSuits = {KVTCardSuit::Diamonds, KVTCardSuit::Hearts};
// Spades, diamonds, clubs, hearts: the suit order of a standard deck.
inline constexpr std::array<KVTCardSuit, 4> standardSuits = {
    KVTCardSuit::Spades, KVTCardSuit::Diamonds, KVTCardSuit::Clubs, KVTCardSuit::Hearts};

}  // namespace KVT::Card
