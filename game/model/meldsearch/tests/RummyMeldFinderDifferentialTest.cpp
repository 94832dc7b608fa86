// The production meld finder against the plain reference of its free mode on
// seeded random hands: 1 or 2 decks, 0 to 4 jokers, 7 to 13 cards, half of
// them drawn from a narrow window of ranks and suits so that many cards fit
// both a set and a run; and the benchmark's hard hands (narrow-window two-deck
// hands with as many dual-use cards as each size allows, by 0 to 4 jokers,
// and the slowest hands found). Both order equal candidates the same way
// (stable, in the order produced), so beyond the melded count, the melds'
// preference value and the deadwood value, the melds themselves must be
// identical.
//
// The default size keeps the test to a few seconds; RUMMY_MELD_DIFF_HANDS sets
// the number of random hands (100000 or more for a full run),
// RUMMY_MELD_DIFF_HARD_HANDS the hard hands per size and joker count, and
// RUMMY_MELD_DIFF_SEED the seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/util/KVTRandom.h"
#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/meldsearch/tests/RummyMeldFinderReference.h"
#include "game/model/meldsearch/tests/RummyMeldHardHands.h"

namespace {

using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
namespace Util = Rummy::Model::RummyUtil;

constexpr int kDefaultHands = 2500;
constexpr int kDefaultHardHandsPerCell = 6;
constexpr int kDefaultSeed = 20240611;

int EnvOr(const char* name, int fallback) {
    if (const char* text = std::getenv(name)) {
        const int n = std::atoi(text);
        if (n > 0) return n;
    }
    return fallback;
}

RummyCardList RandomHand(KVT::Common::KVTRandom& rng) {
    const int decks = rng.Next(1, 3);
    const int jokers = rng.Next(0, 5);
    const int size = rng.Next(7, 14);
    const bool dense = rng.Next(0, 2) == 0;
    // A window of ranks (14 stands for the ace above the king) and of suits.
    const int width = dense ? rng.Next(3, 7) : 13;
    const int lowRank = dense ? rng.Next(1, 16 - width) : 1;
    RummyCardList suits{RummyCard(1, 1), RummyCard(1, 2), RummyCard(1, 3), RummyCard(1, 4)};
    KVT::Extensions::Shuffle(suits, rng.Next());
    const int suitCount = dense ? rng.Next(2, 5) : 4;
    RummyCardList naturals;
    for (int d = 0; d < decks; ++d) {
        for (int s = 0; s < suitCount; ++s) {
            for (int r = lowRank; r < lowRank + width; ++r) {
                naturals.push_back(
                    RummyCard(r == 14 ? 1 : r, suits[static_cast<std::size_t>(s)].suit, d));
            }
        }
    }
    KVT::Extensions::Shuffle(naturals, rng.Next());
    RummyCardList hand;
    for (int j = 0; j < jokers; ++j) {
        // Jokers are numbered within their deck: with two decks they alternate.
        hand.push_back(decks == 1 ? RummyCard(j + 1, RummyCard::SUIT_JOKERS, 0)
                                  : RummyCard(j / 2 + 1, RummyCard::SUIT_JOKERS, j % 2));
    }
    for (const RummyCard& card : naturals) {
        if (static_cast<int>(hand.size()) >= size) break;
        hand.push_back(card);
    }
    KVT::Extensions::Shuffle(hand, rng.Next());
    return hand;
}

// Compares one hand; false (with the details reported) when they differ.
bool SameAsReference(const RummyCardList& hand, bool ignoreJokers, int h) {
    RummyCardList deadwood;
    RummyCardList referenceDeadwood;
    const auto melds = Util::IdentifyMaxValueMelds(hand, deadwood, false, ignoreJokers);
    const auto reference =
        RummyMeldFinderReference::IdentifyMaxValueMelds(hand, referenceDeadwood, ignoreJokers);
    const bool same =
        Util::GetTotalCountOfMeldedCards(melds) == Util::GetTotalCountOfMeldedCards(reference) &&
        Util::GetPreferenceScore(melds) == Util::GetPreferenceScore(reference) &&
        deadwood.TotalScoreValueWithJokerPenalty() ==
            referenceDeadwood.TotalScoreValueWithJokerPenalty() &&
        melds == reference && deadwood == referenceDeadwood &&
        // every card in a meld or in the deadwood
        Util::GetTotalCountOfMeldedCards(melds) + static_cast<int>(deadwood.size()) ==
            static_cast<int>(hand.size());
    if (!same) {
        ADD_FAILURE() << "hand " << h << ": " << hand.ToStringWithDeck()
                      << (ignoreJokers ? " (jokers ignored)" : "")
                      << "\n  finder:    " << RummyCardList::ListToString(melds) << " | "
                      << deadwood.ToString()
                      << "\n  reference: " << RummyCardList::ListToString(reference) << " | "
                      << referenceDeadwood.ToString();
    }
    return same;
}

TEST(RummyMeldFinderDifferentialTest, FreeModeMatchesTheReference) {
    const int hands = EnvOr("RUMMY_MELD_DIFF_HANDS", kDefaultHands);
    KVT::Common::KVTRandom rng(EnvOr("RUMMY_MELD_DIFF_SEED", kDefaultSeed));
    int mismatches = 0;
    for (int h = 0; h < hands && mismatches < 5; ++h) {
        const RummyCardList hand = RandomHand(rng);
        const bool ignoreJokers = rng.Next(0, 8) == 0;
        if (!SameAsReference(hand, ignoreJokers, h)) ++mismatches;
    }
}

// The answers kept for recent inputs: a hand asked again, in another order,
// with the jokers ignored, and after others, each answer still the
// reference's.
TEST(RummyMeldFinderDifferentialTest, KeptAnswersMatchTheReferenceWhenAskedAgain) {
    KVT::Common::KVTRandom rng(kDefaultSeed + 1);
    std::vector<RummyCardList> recent;
    int mismatches = 0;
    for (int h = 0; h < 300 && mismatches < 5; ++h) {
        RummyCardList hand = RandomHand(rng);
        for (int ask = 0; ask < 2; ++ask)
            if (!SameAsReference(hand, false, h)) ++mismatches;
        if (!SameAsReference(hand, true, h)) ++mismatches;
        // One of the last dozen hands again, then this one reordered.
        recent.push_back(hand);
        if (recent.size() > 12) recent.erase(recent.begin());
        if (!SameAsReference(
                recent[static_cast<std::size_t>(rng.Next(0, static_cast<int>(recent.size())))],
                false, h))
            ++mismatches;
        KVT::Extensions::Shuffle(hand, rng.Next());
        if (!SameAsReference(hand, false, h)) ++mismatches;
    }
}

// The benchmark's hands: narrow-window two-deck hands with as many dual-use
// cards as each size allows, 7 to 13 cards by 0 to 4 jokers, and the slowest
// hands found so far.
TEST(RummyMeldFinderDifferentialTest, HardHandsMatchTheReference) {
    const int perCell = EnvOr("RUMMY_MELD_DIFF_HARD_HANDS", kDefaultHardHandsPerCell);
    const int seed = EnvOr("RUMMY_MELD_DIFF_SEED", kDefaultSeed);
    int mismatches = 0;
    for (int size = 7; size <= 13; ++size) {
        for (int jokers = 0; jokers <= 4; ++jokers) {
            const auto hands = RummyMeldHardHands::Make(size, jokers, perCell, seed);
            for (int h = 0; h < perCell && mismatches < 5; ++h) {
                if (!SameAsReference(hands[static_cast<std::size_t>(h)], false, h)) ++mismatches;
            }
        }
    }
    for (const auto& text : RummyMeldHardHands::HardFixtures()) {
        if (!SameAsReference(RummyMeldHardHands::Parse(text), false, -1)) ++mismatches;
    }
}

}  // namespace
