// The card family of KVTUtil: plain card numbers and random picks of suits,
// ranks and colours.
#include <cmath>
#include <limits>
#include <stdexcept>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Common {
namespace {
constexpr int kSpades = 1, kDiamonds = 2, kClubs = 3, kHearts = 4;
constexpr int kBlack = 1, kRed = 2;
}  // namespace

// Numbers run from 1 to 52, suit by suit: rank 1 of suit 1 is 1, rank 13 of suit 4 is 13 + 52 - 13
// = 52. The arguments are not range-checked.
int KVTUtil::MapRankSuitToNumber(int rank, int suit) {
    return rank + 13 * suit - 13;
}

// Rounding up keeps rank 13 in its own suit: 13 / 13 gives suit 1 and rank 13, while 14 / 13
// rounds up to suit 2 and rank 14 - 26 + 13 = 1.
KVTTuple<int, int> KVTUtil::GetRankSuitFromMappedNumber(int argNum) {
    const int suit = static_cast<int>(std::ceil(static_cast<double>(argNum) / 13.0));
    return KVTTuple<int, int>(argNum - 13 * suit + 13, suit);
}

int KVTUtil::MapRankSuitDeckToNumber(int rank, int suit, int deck) {
    return rank + 13 * suit + MAP_MULTI_DECK_INCREMENT * deck - 13;
}

// Undoes MapRankSuitDeckToNumber, with decks counted from 0. For 252, 251 / 100 gives deck 2 and m
// = 51; then suit is ceil(52 / 13) = 4 and rank 51 - 52 + 14 = 13.
KVTTuple<int, int> KVTUtil::GetRankSuitDeckFromMappedNumber(int argFullNumber, int& argDeck) {
    argDeck = (argFullNumber - 1) / MAP_MULTI_DECK_INCREMENT;
    const int m = (argFullNumber - 1) % MAP_MULTI_DECK_INCREMENT;
    const int suit = static_cast<int>(std::ceil(static_cast<double>(m + 1) / 13.0));
    return KVTTuple<int, int>(m - 13 * suit + 14, suit);
}

// Built on the first call and returned by reference, so reseeding it changes the later draws of
// the pick functions here.
KVTRandom& KVTUtil::GetSharedRandom() {
    static KVTRandom shared(KVT::Extensions::GetAutomaticSeed());
    return shared;
}

// The upper bound of Next is exclusive, so this draws 1 to 4.
int KVTUtil::GetRandomCardSuit() {
    return GetSharedRandom().Next(1, 5);
}

std::vector<int> KVTUtil::GetValidCardSuits() {
    return {kClubs, kDiamonds, kHearts, kSpades};
}

std::vector<int> KVTUtil::GetRandomizedCardSuit() {
    std::vector<int> suits = GetValidCardSuits();
    KVT::Extensions::Shuffle(suits);
    return suits;
}

int KVTUtil::GetRandomCardSuitByColor(int argSuitColor) {
    static constexpr int kRedSuits[] = {kDiamonds, kHearts};
    static constexpr int kBlackSuits[] = {kSpades, kClubs};
    if (argSuitColor == kRed) return kRedSuits[GetSharedRandom().Next(0, 2)];
    if (argSuitColor == kBlack) return kBlackSuits[GetSharedRandom().Next(0, 2)];
    // A colour other than the two known ones falls back to a pick among all four suits.
    return GetRandomCardSuit();
}

int KVTUtil::GetRandomCardRank(int argMin, int argMax) {
    // One is added to make argMax itself drawable, except where the addition would overflow int.
    const int upper = argMax < std::numeric_limits<int>::max() ? argMax + 1 : argMax;
    return GetSharedRandom().Next(argMin, upper);
}

int KVTUtil::GetRandomCardSuitColor() {
    return GetSharedRandom().Next(kBlack, kRed + 1);
}

int KVTUtil::GetRandomIndex(int count) {
    if (count <= 0) throw std::invalid_argument("GetRandomIndex: the count must be positive");
    return GetSharedRandom().Next(0, count);
}

float KVTUtil::GetRandomFloatInclusive(float argMinVal, float argMaxVal) {
    // A 32-bit draw over 2^32 - 1 steps reaches both ends of [0, 1].
    const double t = static_cast<double>(GetSharedRandom().NextU32()) / 4294967295.0;
    // The span is computed in double because argMaxVal - argMinVal can overflow a float when the
    // bounds are far apart.
    return static_cast<float>(argMinVal + (static_cast<double>(argMaxVal) - argMinVal) * t);
}

}  // namespace KVT::Common
