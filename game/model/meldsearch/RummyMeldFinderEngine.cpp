// The free-mode meld search, in this order (each part opens with a
// "[SECTION]" marker):
//   1. Card codes and masks: Meld, Almost, Pool; the set and run tests over
//      codes (CodesAreRun, CodesAreSet).
//   2. Runs of one suit (GetSequenceMeldsOfSpecificSuit): PrepareSuitCards,
//      FindMaximalRuns, AddRunsOfDuplicates, SplitRunsWithDuplicates,
//      FindAlmostRuns, put together in SequenceMeldsOfSuit.
//   3. Candidate tables: the entries of a rank or suit group, and the sets
//      of a rank (BuildRankEntry) for one choice of the group's dual-use
//      cards.
//   4. Bounds: Outcome keys and EntryBound, an entry's share of what an
//      assignment can achieve at most; the call's Context; the runs of a
//      suit (BuildSuitEntries) and the sets of a rank (BuildRankEntries)
//      for every choice of the group's dual-use cards, with their bounds.
//   5. Joker placement: SortAlmostMeldsIntoNullGroups,
//      SortAlmostMeldsByBestUseOfJokerSpaces,
//      AddOrSwitchAlmostMeldsIntoAllMelds, AddFreeJokers (PlaceJokers).
//   6. One assignment's arrangement: AssembleCandidates and the joker
//      placement (FindBestMeldsWithDualUseCards).
//   7. The walk over the assignments (AssignmentSearch): the branch and
//      bound that gives the result of EvaluateMaxValueMeldOptionsOverAllSubsets
//      followed by GetPreferredMelds.
//   8. The call: the answers kept for recent inputs, BuildPool,
//      GetCardsWhichCanBeUsedInSetsAndSequences, BuildGroups,
//      BuildCandidateTables, the walk, the result (FindBestArrangement).
#include "game/model/meldsearch/RummyMeldFinderEngine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "game/model/meldsearch/RummyRecentArrangements.h"
#include "game/model/rummy/RummyUtilLog.h"

namespace Rummy::Model {
namespace {

// [SECTION] 1. Card codes and masks

// Cards are small codes: natural cards 0..63 in the order of the input, jokers
// from kJokerBase in the order of the input, kSlot an empty place. A set of
// natural cards is a bit mask over their codes.
using Mask = std::uint64_t;
using Code = std::uint8_t;
constexpr Code kJokerBase = 64;
constexpr Code kSlot = 0xFF;
// A valid run spans at most 14 ranks and a valid set 4 cards; almost melds
// without an empty place are dropped before they are stored.
constexpr int kMeldCap = 16;
constexpr int kMaxMelds = 64;
constexpr int kMaxAlmost = 256;
constexpr int kMaxRunsPerSuit = 32;
constexpr int kScorePerCard = 15;

constexpr std::array<std::int32_t, 4> kRunSuitOrder = {
    RummyCard::SUIT_CLUBS, RummyCard::SUIT_HEARTS, RummyCard::SUIT_SPADES,
    RummyCard::SUIT_DIAMONDS};

bool IsJokerOrSlot(Code c) {
    return c >= kJokerBase;
}

// Meld and Almost are plain data, filled in full wherever one is made, so
// that their arrays cost nothing to set up.
struct Meld {
    Mask nat;
    std::int16_t natScore;
    std::uint8_t len;
    std::uint8_t jokers;
    bool isRun;
    bool isSet;
    // A run's implied rank of its first card (the first natural card's rank
    // less its index); a joker fits in front while it is above 1 and after
    // the last card while start + len stays within 14.
    std::int8_t start;
    Code cards[kMeldCap];
};

struct Almost {
    Mask nat;
    std::int16_t score;
    std::uint8_t size;
    std::uint8_t slots;
    Code elems[kMeldCap];

    bool SameElements(const Almost& o) const {
        return size == o.size && std::memcmp(elems, o.elems, size) == 0;
    }
};

// The cards of one call.
struct Pool {
    int nNat = 0;
    int nJokers = 0;
    std::int8_t rank[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    std::int8_t suit[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    std::int8_t score[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    std::int32_t deck[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    // where each card stands in the input
    std::size_t naturalAt[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    std::size_t jokerAt[RummyMeldFinderEngine::MAX_JOKERS];
    bool jokerIsAce[RummyMeldFinderEngine::MAX_JOKERS];

    // The card's IsAce: rank 1 or 14, which a joker numbered 1 has too.
    bool IsAce(Code c) const {
        if (c < kJokerBase) return rank[c] == RummyCard::RANK_ACE_LOW;
        if (c == kSlot) return false;
        return jokerIsAce[c - kJokerBase];
    }
    std::size_t InputIndexOf(Code c) const {
        return c < kJokerBase ? naturalAt[c] : jokerAt[c - kJokerBase];
    }
};

// Rank value with the ace counted as asked (GetRankValueConsideringDesiredRank).
int RankValue(const Pool& p, Code c, bool aceHigh) {
    const int r = p.rank[c];
    return r == RummyCard::RANK_ACE_LOW ? (aceHigh ? RummyCard::RANK_ACE_HIGH : 1) : r;
}
int RankValueFor(const Pool& p, Code c, int desired) {
    const int r = p.rank[c];
    if (r == RummyCard::RANK_ACE_LOW) return desired == RummyCard::RANK_ACE_HIGH ? 14 : 1;
    return r;
}

// IsMeldRun over codes; jokers and empty places both stand for jokers.
bool CodesAreRun(const Pool& p, const Code* c, int len, int& start) {
    if (len <= 2) return false;
    int suit = -1;
    for (int i = 0; i < len; ++i) {
        if (!IsJokerOrSlot(c[i])) {
            suit = p.suit[c[i]];
            break;
        }
    }
    if (suit == -1) return false;
    bool seen = false;
    int expected = 0;
    int lastValue = 0;
    int naturals = 0;
    for (int i = 0; i < len; ++i) {
        if (IsJokerOrSlot(c[i])) {
            if (seen) {
                ++expected;
                ++lastValue;
            }
            continue;
        }
        if (p.suit[c[i]] != suit) return false;
        if (!seen) {
            seen = true;
            expected = p.rank[c[i]];
            start = p.rank[c[i]] - i;
        } else {
            if (expected == RummyCard::RANK_ACE_HIGH && i != len - 1) return false;
            if (RankValueFor(p, c[i], expected) != expected) return false;
        }
        ++naturals;
        ++expected;
        lastValue = RankValueFor(p, c[i], expected);
    }
    return lastValue <= RummyCard::RANK_ACE_HIGH && start >= 1 && naturals >= 2;
}

// IsMeldSet over codes.
bool CodesAreSet(const Pool& p, const Code* c, int len) {
    if (len <= 2) return false;
    int rank = -1;
    for (int i = 0; i < len; ++i) {
        if (!IsJokerOrSlot(c[i])) {
            rank = p.rank[c[i]];
            break;
        }
    }
    if (rank < 1) return false;
    int jokers = 0;
    int naturals = 0;
    unsigned suitsSeen = 0;
    for (int i = 0; i < len; ++i) {
        if (IsJokerOrSlot(c[i])) {
            ++jokers;
            continue;
        }
        const unsigned bit = 1u << p.suit[c[i]];
        if (p.rank[c[i]] != rank || (suitsSeen & bit) != 0) return false;
        suitsSeen |= bit;
        ++naturals;
    }
    return naturals >= 2 && jokers <= 4 - std::popcount(suitsSeen);
}

// Fills a meld's summary from its cards; false when it does not fit.
bool MakeMeld(const Pool& p, const Code* c, int len, Meld& m) {
    if (len > kMeldCap) return false;
    m.nat = 0;
    m.natScore = 0;
    m.jokers = 0;
    m.len = static_cast<std::uint8_t>(len);
    for (int i = 0; i < len; ++i) {
        m.cards[i] = c[i];
        if (IsJokerOrSlot(c[i])) {
            ++m.jokers;
        } else {
            m.nat |= Mask{1} << c[i];
            m.natScore = static_cast<std::int16_t>(m.natScore + p.score[c[i]]);
        }
    }
    int start = 0;
    m.isRun = CodesAreRun(p, c, len, start);
    m.start = static_cast<std::int8_t>(start);
    m.isSet = !m.isRun && CodesAreSet(p, c, len);
    return true;
}

bool MakeAlmost(const Pool& p, const Code* c, int len, Almost& a) {
    if (len > kMeldCap) return false;
    a.nat = 0;
    a.score = 0;
    a.slots = 0;
    a.size = static_cast<std::uint8_t>(len);
    for (int i = 0; i < len; ++i) {
        a.elems[i] = c[i];
        if (c[i] == kSlot) {
            ++a.slots;
        } else {
            a.nat |= Mask{1} << c[i];
            a.score = static_cast<std::int16_t>(a.score + p.score[c[i]]);
        }
    }
    return true;
}

// [SECTION] 2. Runs of one suit

// A growable run or almost list of fixed capacity.
struct CodeList {
    Code c[RummyMeldFinderEngine::MAX_NATURAL_CARDS + kMeldCap];
    int n = 0;
    void Push(Code x) { c[n++] = x; }
    void EraseAt(int i) {
        std::memmove(c + i, c + i + 1, static_cast<std::size_t>(n - i - 1));
        --n;
    }
    void EraseFirst(Code x) {
        for (int i = 0; i < n; ++i) {
            if (c[i] == x) {
                EraseAt(i);
                return;
            }
        }
    }
};

struct RunSet {
    Code cards[kMaxRunsPerSuit][kMeldCap];
    std::uint8_t len[kMaxRunsPerSuit];
    int n = 0;
    bool overflow = false;

    void Add(const Code* c, int l) {
        if (n >= kMaxRunsPerSuit || l > kMeldCap) {
            overflow = true;
            return;
        }
        std::memcpy(cards[n], c, static_cast<std::size_t>(l));
        len[n] = static_cast<std::uint8_t>(l);
        ++n;
    }
    void EraseAt(int i) {
        for (int k = i; k + 1 < n; ++k) {
            std::memcpy(cards[k], cards[k + 1], kMeldCap);
            len[k] = len[k + 1];
        }
        --n;
    }
    bool Contains(Code x) const {
        for (int r = 0; r < n; ++r) {
            for (int k = 0; k < len[r]; ++k) {
                if (cards[r][k] == x) return true;
            }
        }
        return false;
    }
};

struct AlmostSet {
    Almost a[kMaxAlmost];
    int n = 0;
    bool overflow = false;

    void Add(const Pool& p, const Code* c, int l) {
        if (n >= kMaxAlmost || !MakeAlmost(p, c, l, a[n])) {
            overflow = true;
            return;
        }
        ++n;
    }
};

// Sorted copy with the aces placed for a run search: two leading aces send
// the second to the end; with the ace high a single leading ace goes there.
int PrepareSuitCards(const Pool& p, const Code* in, int n, bool aceHigh, Code* out) {
    std::memcpy(out, in, static_cast<std::size_t>(n));
    if (n >= 2 && p.IsAce(out[0]) && p.IsAce(out[1])) {
        const Code second = out[1];
        std::memmove(out + 1, out + 2, static_cast<std::size_t>(n - 2));
        out[n - 1] = second;
    } else if (aceHigh && n >= 1 && p.IsAce(out[0])) {
        const Code first = out[0];
        std::memmove(out, out + 1, static_cast<std::size_t>(n - 1));
        out[n - 1] = first;
    }
    return n;
}

bool CodesAreRunOrSet(const Pool& p, const Code* c, int len) {
    int start = 0;
    return CodesAreRun(p, c, len, start) || CodesAreSet(p, c, len);
}

// The forward neighbour scan over natural cards with nothing ignored and no
// joker splitting (runs among the second copies of one suit).
void ScanNeighboursForward(const Pool& p, const Code* c, int count, RunSet& out) {
    Code meld[kMeldCap * 4];
    int len = 0;
    bool open = false;
    for (int i = 0; i < count; ++i) {
        if (open) {
            if (len < kMeldCap) {
                meld[len] = c[i];
                if (CodesAreRunOrSet(p, meld, len + 1)) {
                    ++len;
                    continue;
                }
            }
            out.Add(meld, len);
            open = false;
        }
        if (i >= count - 2) return;
        // Natural cards only: the first window of three is the only one tried.
        std::memcpy(meld, c + i, 3);
        len = 3;
        open = CodesAreRunOrSet(p, meld, len);
        if (open) i += 2;
    }
    if (open && len > 2) out.Add(meld, len);
}

// The maximal runs of the prepared cards (the first step of
// GetSequenceMeldsOfSpecificSuit); a second copy of a rank goes to dups.
void FindMaximalRuns(const Pool& p, bool aceHigh, CodeList& list, CodeList& dups, RunSet& runs) {
    auto rv = [&](Code c) { return RankValue(p, c, aceHigh); };
    int runStart = -1;
    int i = 0;
    while (i + 1 < list.n) {
        const Code x = list.c[i];
        const Code y = list.c[i + 1];
        if (rv(y) == rv(x)) {
            dups.Push(y);
            list.EraseAt(i + 1);
            continue;
        }
        if (rv(y) - rv(x) == 1) {
            if (runStart < 0) runStart = i;
            if (i + 2 == list.n) {
                if (i + 2 - runStart >= 3) runs.Add(list.c + runStart, i + 2 - runStart);
                runStart = -1;
            }
        } else if (runStart >= 0) {
            if (i + 1 - runStart >= 3) runs.Add(list.c + runStart, i + 1 - runStart);
            runStart = -1;
        }
        ++i;
    }
    if (runStart >= 0 && list.n - runStart >= 3) runs.Add(list.c + runStart, list.n - runStart);
}

// The runs among the second copies, by the neighbour scan; their cards leave
// dups.
void AddRunsOfDuplicates(const Pool& p, CodeList& dups, RunSet& runs) {
    RunSet dupRuns;
    ScanNeighboursForward(p, dups.c, dups.n, dupRuns);
    for (int r = 0; r < dupRuns.n; ++r) {
        runs.Add(dupRuns.cards[r], dupRuns.len[r]);
        for (int k = 0; k < dupRuns.len[r]; ++k) dups.EraseFirst(dupRuns.cards[r][k]);
    }
}

// A second copy inside a run splits it into two runs sharing the rank.
void SplitRunsWithDuplicates(const Pool& p, bool aceHigh, CodeList& dups, RunSet& runs) {
    auto rv = [&](Code c) { return RankValue(p, c, aceHigh); };
    int j = 0;
    while (j < dups.n) {
        const Code c = dups.c[j];
        const bool hasNext = j + 1 < dups.n;
        const Code next = hasNext ? dups.c[j + 1] : kSlot;
        const bool pair = hasNext && rv(next) - rv(c) == 1;
        bool didSplit = false;
        int r = 0;
        while (r < runs.n) {
            int k = -1;
            for (int t = 0; t < runs.len[r]; ++t) {
                const Code e = runs.cards[r][t];
                if (e != c && p.rank[e] == p.rank[c] && p.suit[e] == p.suit[c]) {
                    k = t;
                    break;
                }
            }
            const int len = runs.len[r];
            if (k < 0) {
                ++r;
                continue;
            }
            Code first[kMeldCap + 2];
            int firstLen = 0;
            if (!pair && k >= 2 && len - k >= 3) {
                std::memcpy(first, runs.cards[r], static_cast<std::size_t>(k));
                firstLen = k;
                first[firstLen++] = c;
            } else if (pair && k >= 1 && len - k - 1 >= 2) {
                std::memcpy(first, runs.cards[r], static_cast<std::size_t>(k));
                firstLen = k;
                first[firstLen++] = c;
                first[firstLen++] = next;
            } else {
                ++r;
                continue;
            }
            Code second[kMeldCap];
            const int secondLen = len - k;
            std::memcpy(second, runs.cards[r] + k, static_cast<std::size_t>(secondLen));
            runs.EraseAt(r);
            runs.Add(first, firstLen);
            runs.Add(second, secondLen);
            dups.EraseFirst(c);
            if (pair) dups.EraseFirst(next);
            didSplit = true;
        }
        j = didSplit ? 0 : j + 1;
    }
}

// The almost-runs among the cards left out of every run: gaps a joker budget
// can fill, pairs with a place at either end, and cards a few ranks from a
// run's ends.
void FindAlmostRuns(const Pool& p, const Code* in, int n, int maxJokers, bool aceHigh,
                    const RunSet& runs, AlmostSet& almost) {
    auto rv = [&](Code c) { return RankValue(p, c, aceHigh); };
    Code rest[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    int nRest = 0;
    for (int k = 0; k < n; ++k) {
        if (!runs.Contains(in[k])) rest[nRest++] = in[k];
    }
    Code prepared[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    PrepareSuitCards(p, rest, nRest, aceHigh, prepared);
    Code l[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    int nl = 0;
    for (int k = 0; k < nRest; ++k) {
        if (nl > 0 && rv(l[nl - 1]) == rv(prepared[k])) continue;
        l[nl++] = prepared[k];
    }
    auto gap = [&](int index) { return rv(l[index + 1]) - rv(l[index]); };
    Code buf[kMeldCap * 4];
    for (int index = 0; index < nl; ++index) {
        const Code x = l[index];
        const bool hasY = index + 1 < nl;
        if (hasY && gap(index) != 1 && gap(index) - 1 <= maxJokers) {
            int b = 0;
            if (index > 0 && gap(index - 1) == 1) buf[b++] = l[index - 1];
            buf[b++] = x;
            for (int s = 0; s < gap(index) - 1 && b < kMeldCap * 2; ++s) buf[b++] = kSlot;
            buf[b++] = l[index + 1];
            if (index + 2 < nl && gap(index + 1) == 1) buf[b++] = l[index + 2];
            almost.Add(p, buf, b);
        }
        if (hasY && gap(index) == 1) {
            const Code y = l[index + 1];
            if (!p.IsAce(x)) {
                const Code a[3] = {kSlot, x, y};
                almost.Add(p, a, 3);
            }
            if (!p.IsAce(y)) {
                const Code a[3] = {x, y, kSlot};
                almost.Add(p, a, 3);
            }
        }
        if (index == 0 || gap(index - 1) != 1) {
            const bool withY = hasY && gap(index) == 1;
            const int top = withY ? rv(l[index + 1]) : rv(x);
            for (int r = 0; r < runs.n; ++r) {
                const Code* run = runs.cards[r];
                const int runLen = runs.len[r];
                if (top < rv(run[0])) {
                    const int g = rv(run[0]) - top - 1;
                    if (g <= maxJokers) {
                        int b = 0;
                        buf[b++] = x;
                        if (withY) buf[b++] = l[index + 1];
                        for (int s = 0; s < g; ++s) buf[b++] = kSlot;
                        std::memcpy(buf + b, run, static_cast<std::size_t>(runLen));
                        b += runLen;
                        almost.Add(p, buf, b);
                    }
                } else if (rv(x) > rv(run[runLen - 1])) {
                    const int g = rv(x) - rv(run[runLen - 1]) - 1;
                    if (g <= maxJokers) {
                        int b = runLen;
                        std::memcpy(buf, run, static_cast<std::size_t>(runLen));
                        for (int s = 0; s < g; ++s) buf[b++] = kSlot;
                        buf[b++] = x;
                        if (withY) buf[b++] = l[index + 1];
                        almost.Add(p, buf, b);
                    }
                }
            }
        }
    }
}

// GetSequenceMeldsOfSpecificSuit: the runs of one suit's cards (sorted by
// rank, then deck) with the ace low or high, and the almost-runs.
void SequenceMeldsOfSuit(const Pool& p, const Code* in, int n, int maxJokers, bool aceHigh,
                         RunSet& runs, AlmostSet& almost) {
    runs.n = 0;
    almost.n = 0;
    if (n == 0) return;
    CodeList list;
    list.n = PrepareSuitCards(p, in, n, aceHigh, list.c);
    CodeList dups;
    FindMaximalRuns(p, aceHigh, list, dups, runs);
    AddRunsOfDuplicates(p, dups, runs);
    SplitRunsWithDuplicates(p, aceHigh, dups, runs);
    if (maxJokers > 0) FindAlmostRuns(p, in, n, maxJokers, aceHigh, runs, almost);
}

// [SECTION] 3. Candidate tables

// The candidate sets of one rank for one choice of excluded cards.
struct RankEntry {
    // Leaves the melds unset: they are filled in full when used.
    RankEntry() {}

    // Codes of the first card listed and of the first second copy: the order
    // in which the two set passes visit the ranks.
    int keyPos1 = -1;
    int keyPos2 = -1;
    int nSets1 = 0;
    bool hasAlmost1 = false;
    bool hasSet2 = false;
    bool hasAlmost2 = false;
    Meld sets1[2];
    Meld set2;
    Almost almost1;
    Almost almost2;
    Mask unionNat = 0;
};

// The candidate runs of one suit for one choice of excluded cards.
struct SuitEntry {
    int runBegin = 0;
    int runCount = 0;
    int almostBegin = 0;
    int almostCount = 0;
    Mask unionNat = 0;
};

// A group of cards (one rank or one suit) whose candidates depend on which of
// its dual-use cards are excluded.
struct Group {
    Code cards[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    int nCards = 0;
    // bit index (in the subset mask) of each dual-use card of the group
    int dualBit[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    Code dualCode[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    int nDual = 0;
    int tableBegin = 0;

    // index among the group's dual-use cards of each card, or -1
    int dualIndexOfCard[RummyMeldFinderEngine::MAX_NATURAL_CARDS];

    void AddCard(Code card, int bit) {
        dualIndexOfCard[nCards] = -1;
        if (bit >= 0) {
            dualIndexOfCard[nCards] = nDual;
            dualCode[nDual] = card;
            dualBit[nDual++] = bit;
        }
        cards[nCards++] = card;
    }
    // The group's cards less the dual-use cards named by the pattern.
    int Included(std::uint32_t pattern, Code* out) const {
        int n = 0;
        for (int k = 0; k < nCards; ++k) {
            const int j = dualIndexOfCard[k];
            if (j < 0 || ((pattern >> j) & 1u) == 0) out[n++] = cards[k];
        }
        return n;
    }
};

bool BuildRankEntry(const Pool& p, const Code* included, int n, int maxJokers, RankEntry& e) {
    e.keyPos1 = -1;
    e.keyPos2 = -1;
    e.nSets1 = 0;
    e.hasAlmost1 = false;
    e.hasSet2 = false;
    e.hasAlmost2 = false;
    e.unionNat = 0;
    Code list[4];
    int nList = 0;
    Code dups[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    int nDups = 0;
    for (int k = 0; k < n; ++k) {
        bool sameSuit = false;
        for (int t = 0; t < nList; ++t)
            sameSuit = sameSuit || p.suit[list[t]] == p.suit[included[k]];
        if (sameSuit) {
            dups[nDups++] = included[k];
        } else {
            list[nList++] = included[k];
        }
    }
    if (nList > 0) e.keyPos1 = list[0];
    bool dupsRemoved = false;
    if (nList > 2) {
        if (nList == 4 && nDups == 2) {
            int lone = -1;
            for (int t = 0; t < nList && lone < 0; ++t) {
                if (p.suit[list[t]] != p.suit[dups[0]] && p.suit[list[t]] != p.suit[dups[1]])
                    lone = t;
            }
            if (lone >= 0) {
                const Code set[3] = {dups[0], dups[1], list[lone]};
                MakeMeld(p, set, 3, e.sets1[e.nSets1++]);
                dupsRemoved = true;
                for (int t = lone; t + 1 < nList; ++t) list[t] = list[t + 1];
                --nList;
            }
        }
        MakeMeld(p, list, nList, e.sets1[e.nSets1++]);
    } else if (nList == 2 && maxJokers > 0) {
        const Code a[3] = {list[0], list[1], kSlot};
        MakeAlmost(p, a, 3, e.almost1);
        e.hasAlmost1 = true;
    }
    if (!dupsRemoved && nDups > 0) {
        e.keyPos2 = dups[0];
        if (nDups > 2) {
            if (!MakeMeld(p, dups, nDups, e.set2)) return false;
            e.hasSet2 = true;
        } else if (nDups == 2 && maxJokers > 0) {
            const Code a[3] = {dups[0], dups[1], kSlot};
            MakeAlmost(p, a, 3, e.almost2);
            e.hasAlmost2 = true;
        }
    }
    for (int s = 0; s < e.nSets1; ++s) e.unionNat |= e.sets1[s].nat;
    if (e.hasSet2) e.unionNat |= e.set2.nat;
    if (e.hasAlmost1) e.unionNat |= e.almost1.nat;
    if (e.hasAlmost2) e.unionNat |= e.almost2.nat;
    return true;
}

// [SECTION] 4. Bounds

// The number of bits set, kept inline on the hot path: without a popcount
// instruction enabled, std::popcount becomes a library call.
int CountBits(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

int ScoreOf(const Pool& p, Mask m) {
    int total = 0;
    while (m != 0) {
        total += p.score[std::countr_zero(m)];
        m &= m - 1;
    }
    return total;
}

// What an arrangement achieves: melded cards, then preference score.
struct Outcome {
    int count;
    int score;
};

// Key of an outcome: more melded cards first, then the higher score. A score
// stays below 8192 (at most 254 cards of 15 and 64 naturals of 11), so the
// keys order outcomes exactly so.
constexpr std::int32_t kCardKey = 8192;
std::int32_t KeyOf(const Outcome& o) {
    return o.count * kCardKey + o.score;
}
// What melding these natural cards adds to a key: each card counts kCardKey
// and its 15, and its score value.
std::int32_t KeyOfCards(const Pool& p, Mask cards) {
    return CountBits(cards) * (kCardKey + kScorePerCard) + ScoreOf(p, cards);
}

// One candidate entry's share of an upper bound on what an assignment can
// achieve. The sets and runs are melded as they are; beyond them only the
// almost melds that the jokers can fill bring new natural cards, each at
// least one joker, and the cards they bring never overlap. So an
// arrangement melds at most the sets and runs, the jokers, and either all
// the almost melds' other cards or those of the richest almost melds, one
// per joker.
struct EntryBound {
    Mask base = 0;
    Mask almost = 0;
    int count = 0;
    int score = 0;
    // the keys of the new cards of the two richest almost melds
    std::int32_t gain1 = 0;
    std::int32_t gain2 = 0;

    void AddGain(std::int32_t g) {
        if (g > gain1) {
            gain2 = gain1;
            gain1 = g;
        } else if (g > gain2) {
            gain2 = g;
        }
    }
    void Add(const EntryBound& o) {
        base |= o.base;
        almost |= o.almost;
        count += o.count;
        score += o.score;
        AddGain(o.gain1);
        AddGain(o.gain2);
    }
    void AddMeld(const Meld& m) {
        base |= m.nat;
        count += m.len;
        score += m.natScore;
    }
    // After the sets or runs: the new cards are those they leave out.
    void AddAlmost(const Pool& p, const Almost& a, int jokers) {
        if (a.slots == 0 || a.slots > jokers) return;
        almost |= a.nat;
        AddGain(KeyOfCards(p, a.nat & ~base));
    }
    std::int32_t BaseKey() const { return count * (kCardKey + kScorePerCard) + score; }
    // The most the almost melds can add with this many jokers.
    std::int32_t AlmostKey(const Pool& p, int jokers) const {
        if (jokers == 0) return 0;
        const std::int32_t richest = gain1 + (jokers - 1) * gain2;
        return std::min(KeyOfCards(p, almost & ~base), richest);
    }
    // The bound itself; without jokers it is the outcome.
    std::int32_t Key(const Pool& p, int jokers) const {
        return BaseKey() + jokers * (kCardKey + kScorePerCard) + AlmostKey(p, jokers);
    }
};

// The keys of a node of the assignment walk: the sums over the rank and
// suit groups of their best base key and best key with all their almost
// melds' new cards, and the richest almost meld's new cards over the groups.
struct BoundKeys {
    std::int32_t base;
    std::int32_t reach;
    std::int32_t gain;
    BoundKeys& operator+=(const BoundKeys& o) {
        base += o.base;
        reach += o.reach;
        gain = std::max(gain, o.gain);
        return *this;
    }
};

// Everything worked out once per call. One per thread is kept and reused,
// so that its tables keep their capacity from call to call.
struct Context {
    Pool pool;
    int maxJokers = 0;
    int jokersAvailable = 0;
    Group ranks[13];
    int nRanks = 0;
    Group suits[4];
    int nSuits = 0;
    std::vector<RankEntry> rankTable;
    std::vector<SuitEntry> suitTable;
    // each entry's share of the bound of the subset loop
    std::vector<EntryBound> rankBound;
    std::vector<EntryBound> suitBound;
    std::vector<Meld> runPool;
    std::vector<Almost> almostPool;
    // scratch of the suit searches
    RunSet low;
    RunSet high;
    AlmostSet almostLow;
    AlmostSet almostHigh;
    // the level keys of the assignment walk
    std::vector<BoundKeys> levelKeys;

    void Reset() {
        pool.nNat = 0;
        pool.nJokers = 0;
        maxJokers = 0;
        jokersAvailable = 0;
        nRanks = 0;
        nSuits = 0;
        rankTable.clear();
        suitTable.clear();
        rankBound.clear();
        suitBound.clear();
        runPool.clear();
        almostPool.clear();
        levelKeys.clear();
        for (RunSet* r : {&low, &high}) r->overflow = false;
        for (AlmostSet* a : {&almostLow, &almostHigh}) a->overflow = false;
    }
};

// An entry's share of the bound; almost melds are added after the sets or
// runs, as their new cards are counted against them.
EntryBound BoundOfRankEntry(const Context& ctx, const RankEntry& e) {
    EntryBound b;
    for (int s = 0; s < e.nSets1; ++s) b.AddMeld(e.sets1[s]);
    if (e.hasSet2) b.AddMeld(e.set2);
    if (e.hasAlmost1) b.AddAlmost(ctx.pool, e.almost1, ctx.jokersAvailable);
    if (e.hasAlmost2) b.AddAlmost(ctx.pool, e.almost2, ctx.jokersAvailable);
    return b;
}

EntryBound BoundOfSuitEntry(const Context& ctx, const SuitEntry& e) {
    EntryBound b;
    for (int r = 0; r < e.runCount; ++r)
        b.AddMeld(ctx.runPool[static_cast<std::size_t>(e.runBegin + r)]);
    for (int a = 0; a < e.almostCount; ++a) {
        b.AddAlmost(ctx.pool, ctx.almostPool[static_cast<std::size_t>(e.almostBegin + a)],
                    ctx.jokersAvailable);
    }
    return b;
}

bool BuildSuitEntries(Context& ctx, Group& g) {
    const Pool& p = ctx.pool;
    g.tableBegin = static_cast<int>(ctx.suitTable.size());
    RunSet* low = &ctx.low;
    RunSet* high = &ctx.high;
    AlmostSet* almostLow = &ctx.almostLow;
    AlmostSet* almostHigh = &ctx.almostHigh;
    for (std::uint32_t pattern = 0; pattern < (1u << g.nDual); ++pattern) {
        Code included[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
        const int n = g.Included(pattern, included);
        SuitEntry e;
        e.runBegin = static_cast<int>(ctx.runPool.size());
        e.almostBegin = static_cast<int>(ctx.almostPool.size());
        SequenceMeldsOfSuit(p, included, n, ctx.maxJokers, false, *low, *almostLow);
        // Without an ace both searches see the same values: the ace-high one
        // would give the same runs, and its almost-runs the same list again.
        const bool hasAce = std::any_of(included, included + n, [&](Code c) { return p.IsAce(c); });
        if (hasAce) {
            SequenceMeldsOfSuit(p, included, n, ctx.maxJokers, true, *high, *almostHigh);
        } else {
            high->n = 0;
            almostHigh->n = 0;
        }
        if (low->overflow || high->overflow || almostLow->overflow || almostHigh->overflow) {
            return false;
        }
        auto lastWithAce = [&](const RunSet& runs) {
            int found = -1;
            for (int r = 0; r < runs.n; ++r) {
                for (int k = 0; k < runs.len[r]; ++k) {
                    if (p.IsAce(runs.cards[r][k])) found = r;
                }
            }
            return found;
        };
        const int a = lastWithAce(*low);
        const int b = lastWithAce(*high);
        const bool takeLow =
            !hasAce || (a >= 0 && b >= 0 && high->len[b] < low->len[a]) || (a >= 0 && b < 0);
        const RunSet& taken = takeLow ? *low : *high;
        for (int r = 0; r < taken.n; ++r) {
            Meld m;
            MakeMeld(p, taken.cards[r], taken.len[r], m);
            e.unionNat |= m.nat;
            ctx.runPool.push_back(m);
        }
        e.runCount = taken.n;
        // Almost-runs of the ace-high search first, each kept once; those
        // without an empty place can never be filled and are dropped.
        const Almost* kept[2 * kMaxAlmost];
        int nKept = 0;
        for (const AlmostSet* source : {almostHigh, almostLow}) {
            for (int k = 0; k < source->n; ++k) {
                const Almost& x = source->a[k];
                if (x.slots == 0) continue;
                bool seen = false;
                for (int j = 0; j < nKept && !seen; ++j) {
                    seen = kept[j]->nat == x.nat && kept[j]->SameElements(x);
                }
                if (!seen) kept[nKept++] = &x;
            }
        }
        // Largest first; among equal sizes the order found (the sort is
        // stable by choice, here and for the merge across suits).
        for (int j = 1; j < nKept; ++j) {
            const Almost* x = kept[j];
            int k = j;
            while (k > 0 && kept[k - 1]->size < x->size) {
                kept[k] = kept[k - 1];
                --k;
            }
            kept[k] = x;
        }
        for (int j = 0; j < nKept; ++j) {
            e.unionNat |= kept[j]->nat;
            ctx.almostPool.push_back(*kept[j]);
        }
        const int almostCount = nKept;
        e.almostCount = almostCount;
        ctx.suitTable.push_back(e);
    }
    return true;
}

bool BuildRankEntries(Context& ctx, Group& g) {
    g.tableBegin = static_cast<int>(ctx.rankTable.size());
    for (std::uint32_t pattern = 0; pattern < (1u << g.nDual); ++pattern) {
        Code included[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
        const int n = g.Included(pattern, included);
        ctx.rankTable.emplace_back();
        if (!BuildRankEntry(ctx.pool, included, n, ctx.maxJokers, ctx.rankTable.back()))
            return false;
    }
    return true;
}

// [SECTION] 5. Joker placement

// One arrangement under construction.
struct Arrangement {
    Meld melds[kMaxMelds];
    int n = 0;
    int count = 0;
    int score = 0;
};

struct Candidate {
    const Almost* a;
    int effSize;
    int effScore;
    bool hasLesser;
};

// The one meld that shares cards with the almost meld when all its cards are
// in it (WouldAlmostMeldBeABetterAllowedMeldThanAnExistingSubset), or -1.
int FindLesser(const Arrangement& arr, Mask almost) {
    int hit = -1;
    for (int i = 0; i < arr.n; ++i) {
        if ((arr.melds[i].nat & almost) != 0) {
            if (hit >= 0) return -1;
            hit = i;
        }
    }
    if (hit < 0) return -1;
    const Meld& m = arr.melds[hit];
    return (m.jokers == 0 && (m.nat & ~almost) == 0) ? hit : -1;
}

// Stable insertion sort: larger effective size first, then larger effective
// score.
void SortCandidates(Candidate* c, int n) {
    for (int i = 1; i < n; ++i) {
        const Candidate x = c[i];
        int k = i;
        while (k > 0 && (c[k - 1].effSize < x.effSize ||
                         (c[k - 1].effSize == x.effSize && c[k - 1].effScore < x.effScore))) {
            c[k] = c[k - 1];
            --k;
        }
        c[k] = x;
    }
}

// The list of cards already spoken for while the almost melds are ordered. It
// may hold empty places, and a search in it ends at the first one.
struct IgnoreList {
    Code c[kMaxAlmost * kMeldCap];
    int n = 0;

    void Append(const Almost& a) {
        std::memcpy(c + n, a.elems, a.size);
        n += a.size;
    }
    void RemoveFirst(Code x) {
        for (int i = 0; i < n; ++i) {
            if (c[i] == x) {
                std::memmove(c + i, c + i + 1, static_cast<std::size_t>(n - i - 1));
                --n;
                return;
            }
        }
    }
    Mask Searchable() const {
        Mask m = 0;
        for (int i = 0; i < n && c[i] != kSlot; ++i) m |= Mask{1} << c[i];
        return m;
    }
};

// The almost melds of one assignment split by their empty places and each
// group put in joker-space order.
struct NullGroups {
    Candidate one[kMaxAlmost];
    Candidate multi[kMaxAlmost];
    int nOne = 0;
    int nMulti = 0;
};

// SortAlmostMeldsIntoNullGroups: the almost melds with one empty place and
// with several, each ordered by the use they make of the joker spaces.
void SortAlmostMeldsIntoNullGroups(const Arrangement& arr, const Almost* const* allAlmost,
                                   int nAlmost, NullGroups& groups) {
    groups.nOne = 0;
    groups.nMulti = 0;
    for (int i = 0; i < nAlmost; ++i) {
        const Almost* a = allAlmost[i];
        const int lesser = FindLesser(arr, a->nat);
        Candidate c{a, a->size, a->score, lesser >= 0};
        if (lesser >= 0) {
            c.effSize -= arr.melds[lesser].len;
            c.effScore -= arr.melds[lesser].natScore;
        }
        if (a->slots == 1) {
            groups.one[groups.nOne++] = c;
        } else if (a->slots >= 2) {
            groups.multi[groups.nMulti++] = c;
        }
    }
    SortCandidates(groups.one, groups.nOne);
    SortCandidates(groups.multi, groups.nMulti);
}

// SortAlmostMeldsByBestUseOfJokerSpaces: each multi-place almost meld against
// the one-place ones it would use the jokers of; the order to fill them in.
int SortAlmostMeldsByBestUseOfJokerSpaces(NullGroups& groups, Mask ignored, IgnoreList& ignoreTwo,
                                          const Almost** order) {
    Candidate* one = groups.one;
    int& nOne = groups.nOne;
    int nOrder = 0;
    ignoreTwo.n = 0;
    for (int mi = 0; mi < groups.nMulti; ++mi) {
        const Almost* m = groups.multi[mi].a;
        if ((m->nat & (ignored | ignoreTwo.Searchable())) != 0) continue;
        int taken[kMaxAlmost];
        int nTaken = 0;
        int sizeSum = 0;
        int scoreSum = 0;
        for (int oi = 0; oi < nOne && nTaken < m->slots; ++oi) {
            const Candidate& o = one[oi];
            if (o.hasLesser || (o.a->nat & (ignored | ignoreTwo.Searchable())) == 0) {
                taken[nTaken++] = oi;
                sizeSum += o.a->size;
                scoreSum += o.a->score;
                ignoreTwo.Append(*o.a);
            }
        }
        if (m->size < sizeSum || (m->size == sizeSum && m->score < scoreSum)) {
            for (int t = 0; t < nTaken; ++t) order[nOrder++] = one[taken[t]].a;
            for (int t = nTaken - 1; t >= 0; --t) {
                for (int k = taken[t]; k + 1 < nOne; ++k) one[k] = one[k + 1];
                --nOne;
            }
        } else {
            for (int t = 0; t < nTaken; ++t) {
                const Almost* o = one[taken[t]].a;
                for (int k = 0; k < o->size; ++k) ignoreTwo.RemoveFirst(o->elems[k]);
            }
            ignoreTwo.Append(*m);
            order[nOrder++] = m;
        }
    }
    for (int oi = 0; oi < nOne; ++oi) order[nOrder++] = one[oi].a;
    return nOrder;
}

// AddOrSwitchAlmostMeldsIntoAllMelds: fills the chosen almost melds with
// jokers, in order, each replacing a meld it contains; answers the next
// joker left.
int AddOrSwitchAlmostMeldsIntoAllMelds(const Context& ctx, const Almost* const* order, int nOrder,
                                       Mask ignored, Arrangement& arr) {
    const Pool& p = ctx.pool;
    int nextJoker = 0;
    const int nJokers = ctx.jokersAvailable;
    for (int i = 0; i < nOrder && arr.n < kMaxMelds; ++i) {
        const Almost* a = order[i];
        if (nJokers - nextJoker < a->slots) continue;
        const int lesser = FindLesser(arr, a->nat);
        if (lesser >= 0) {
            for (int k = lesser; k + 1 < arr.n; ++k) arr.melds[k] = arr.melds[k + 1];
            --arr.n;
        } else if ((a->nat & ignored) != 0) {
            continue;
        }
        Meld& m = arr.melds[arr.n++];
        m.nat = a->nat;
        m.natScore = a->score;
        m.len = a->size;
        m.jokers = a->slots;
        for (int k = 0; k < a->size; ++k) {
            m.cards[k] =
                a->elems[k] == kSlot ? static_cast<Code>(kJokerBase + nextJoker++) : a->elems[k];
        }
        int start = 0;
        m.isRun = CodesAreRun(p, m.cards, m.len, start);
        m.start = static_cast<std::int8_t>(start);
        m.isSet = !m.isRun && CodesAreSet(p, m.cards, m.len);
        ignored |= a->nat;
    }
    return nextJoker;
}

// AddFreeJokers: the jokers still free go on runs first, then on sets.
void AddFreeJokers(const Context& ctx, int nextJoker, Arrangement& arr) {
    const Pool& p = ctx.pool;
    const int nJokers = ctx.jokersAvailable;
    bool placed = true;
    while (nextJoker < nJokers && placed) {
        placed = false;
        const Code joker = static_cast<Code>(kJokerBase + nextJoker);
        for (int i = 0; i < arr.n && !placed; ++i) {
            Meld& m = arr.melds[i];
            if (!m.isRun || m.len >= kMeldCap) continue;
            const bool lastAce = p.IsAce(m.cards[m.len - 1]);
            const bool firstAce = p.IsAce(m.cards[0]);
            if (lastAce && !firstAce) {
                if (m.start >= 2) {
                    std::memmove(m.cards + 1, m.cards, m.len);
                    m.cards[0] = joker;
                    --m.start;
                    placed = true;
                }
            } else if (!lastAce) {
                if (m.start + m.len <= RummyCard::RANK_ACE_HIGH) {
                    m.cards[m.len] = joker;
                    placed = true;
                }
            }
            if (placed) {
                ++m.len;
                ++m.jokers;
            }
        }
        if (placed) ++nextJoker;
    }
    placed = true;
    while (nextJoker < nJokers && placed) {
        placed = false;
        for (int i = 0; i < arr.n; ++i) {
            Meld& m = arr.melds[i];
            if (m.isSet && m.len <= 3) {
                m.cards[m.len++] = static_cast<Code>(kJokerBase + nextJoker++);
                ++m.jokers;
                placed = true;
                break;
            }
        }
    }
}

// The melded cards and the preference score (GetTotalCountOfMeldedCards,
// GetPreferenceScore) of a finished arrangement.
void ScoreArrangement(Arrangement& arr) {
    arr.count = 0;
    int natural = 0;
    for (int i = 0; i < arr.n; ++i) {
        arr.count += arr.melds[i].len;
        natural += arr.melds[i].natScore;
    }
    arr.score = arr.count * kScorePerCard + natural;
}

// Joker placement and scoring of one assignment; arr holds its sets and runs
// on entry and the finished arrangement on return.
void PlaceJokers(const Context& ctx, const Almost* const* allAlmost, int nAlmost, Arrangement& arr,
                 IgnoreList& ignoreTwo, NullGroups& groups) {
    Mask ignored = 0;
    for (int i = 0; i < arr.n; ++i) ignored |= arr.melds[i].nat;
    SortAlmostMeldsIntoNullGroups(arr, allAlmost, nAlmost, groups);
    const Almost* order[kMaxAlmost];
    const int nOrder = SortAlmostMeldsByBestUseOfJokerSpaces(groups, ignored, ignoreTwo, order);
    const int nextJoker = AddOrSwitchAlmostMeldsIntoAllMelds(ctx, order, nOrder, ignored, arr);
    AddFreeJokers(ctx, nextJoker, arr);
    ScoreArrangement(arr);
}

// [SECTION] 6. One assignment's arrangement

struct PassRef {
    int pos;
    const RankEntry* e;
};

void SortPassRefs(PassRef* r, int n) {
    for (int i = 1; i < n; ++i) {
        const PassRef x = r[i];
        int k = i;
        while (k > 0 && r[k - 1].pos > x.pos) {
            r[k] = r[k - 1];
            --k;
        }
        r[k] = x;
    }
}

// The sets and runs of one assignment (before jokers), and its almost melds:
// almost-sets in the order of the set passes, then almost-runs largest first.
int AssembleCandidates(const Context& ctx, const RankEntry* const* rankSel,
                       const SuitEntry* const* suitSel, Arrangement& arr, const Almost** almost) {
    PassRef pass1[13];
    PassRef pass2[13];
    int n1 = 0;
    int n2 = 0;
    for (int g = 0; g < ctx.nRanks; ++g) {
        const RankEntry* e = rankSel[g];
        if (e->nSets1 > 0 || e->hasAlmost1) pass1[n1++] = {e->keyPos1, e};
        if (e->hasSet2 || e->hasAlmost2) pass2[n2++] = {e->keyPos2, e};
    }
    SortPassRefs(pass1, n1);
    SortPassRefs(pass2, n2);
    arr.n = 0;
    int nAlmost = 0;
    for (int i = 0; i < n1; ++i) {
        for (int s = 0; s < pass1[i].e->nSets1; ++s) arr.melds[arr.n++] = pass1[i].e->sets1[s];
        if (pass1[i].e->hasAlmost1) almost[nAlmost++] = &pass1[i].e->almost1;
    }
    for (int i = 0; i < n2; ++i) {
        if (pass2[i].e->hasSet2) arr.melds[arr.n++] = pass2[i].e->set2;
        if (pass2[i].e->hasAlmost2) almost[nAlmost++] = &pass2[i].e->almost2;
    }
    int next[4] = {0, 0, 0, 0};
    for (int s = 0; s < ctx.nSuits; ++s) {
        const SuitEntry* e = suitSel[s];
        for (int r = 0; r < e->runCount && arr.n < kMaxMelds; ++r) {
            arr.melds[arr.n++] = ctx.runPool[static_cast<std::size_t>(e->runBegin + r)];
        }
    }
    // Merge the suits' almost-runs by size, earlier suits first among equals:
    // the stable sort of the suits' lists laid end to end.
    for (;;) {
        int best = -1;
        int bestSize = -1;
        for (int s = 0; s < ctx.nSuits; ++s) {
            const SuitEntry* e = suitSel[s];
            if (next[s] < e->almostCount) {
                const int size =
                    ctx.almostPool[static_cast<std::size_t>(e->almostBegin + next[s])].size;
                if (size > bestSize) {
                    best = s;
                    bestSize = size;
                }
            }
        }
        if (best < 0 || nAlmost >= kMaxAlmost) break;
        almost[nAlmost++] =
            &ctx.almostPool[static_cast<std::size_t>(suitSel[best]->almostBegin + next[best]++)];
    }
    return nAlmost;
}

// [SECTION] 7. The walk over the assignments

// Branch and bound over the assignments of the dual-use cards. Bit k of an
// assignment (its mask) set gives dual-use card k to runs only, clear to
// sets only. The most melded cards win, then the highest preference score,
// then the lowest mask, exactly as if every mask were tried in turn.
//
// The walk fixes the bits from the highest down, so a node is a prefix of
// the mask, and each rank and suit group knows which of its dual-use cards
// are placed. A node's bound takes, per group, the best keys of the entries
// that agree with the placed cards (EntryBound); a node that cannot beat the
// best arrangement so far, or equal it with a lower mask, is skipped. The
// more promising child is visited first, so that strong arrangements are
// found early; the lowest-mask rule among equals makes the order of the
// visits irrelevant to the result.
// FindBestMeldsWithDualUseCards: the arrangement of one assignment, its
// entries chosen per rank and suit: their sets and runs, then the jokers.
void FindBestMeldsWithDualUseCards(const Context& ctx, const RankEntry* const* rankSel,
                                   const SuitEntry* const* suitSel, Arrangement& arr,
                                   const Almost** almost, IgnoreList& ignoreTwo,
                                   NullGroups& groups) {
    const int nAlmost = AssembleCandidates(ctx, rankSel, suitSel, arr, almost);
    PlaceJokers(ctx, almost, nAlmost, arr, ignoreTwo, groups);
}

class AssignmentSearch {
public:
    AssignmentSearch(const Context& ctx, int nDual, std::vector<BoundKeys>& levelKeys)
        : ctx_(ctx), nDual_(nDual), keys_(levelKeys) {
        nGroups_ = ctx.nRanks + ctx.nSuits;
        for (int g = 0; g < ctx.nRanks; ++g) {
            groups_[g] = &ctx.ranks[g];
            bounds_[g] = nDual > 0
                             ? &ctx.rankBound[static_cast<std::size_t>(ctx.ranks[g].tableBegin)]
                             : nullptr;
            for (int j = 0; j < ctx.ranks[g].nDual; ++j) {
                rankGroupOf_[ctx.ranks[g].dualBit[j]] = g;
                rankBitOf_[ctx.ranks[g].dualBit[j]] = j;
            }
        }
        for (int s = 0; s < ctx.nSuits; ++s) {
            const int g = ctx.nRanks + s;
            groups_[g] = &ctx.suits[s];
            bounds_[g] = nDual > 0
                             ? &ctx.suitBound[static_cast<std::size_t>(ctx.suits[s].tableBegin)]
                             : nullptr;
            for (int j = 0; j < ctx.suits[s].nDual; ++j) {
                suitGroupOf_[ctx.suits[s].dualBit[j]] = g;
                suitBitOf_[ctx.suits[s].dualBit[j]] = j;
            }
        }
        jokers_ = ctx.jokersAvailable;
        perfectCount_ = ctx.pool.nNat + jokers_;
        if (nDual_ > 0) BuildLevelKeys();
    }

    void Run() {
        if (nDual_ == 0) return Leaf(0);
        BoundKeys keys{0, 0, 0};
        for (int g = 0; g < nGroups_; ++g) keys += LevelKeys(g, 0, 0);
        Visit(nDual_ - 1, 0, keys);
    }

    Arrangement* best = &scratch_[1];

private:
    std::int32_t BoundOf(std::int32_t base, std::int32_t reach, std::int32_t gain) const {
        const std::int32_t jokers = jokers_ * (kCardKey + kScorePerCard);
        return jokers + std::min(base + jokers_ * gain, reach);
    }

    // keys_[begin + level * 2^n + placed]: the best keys of the group's
    // entries whose pattern agrees with the placed bits, where level counts
    // the group's dual-use cards placed (those of the highest mask bits).
    void BuildLevelKeys() {
        std::size_t size = 0;
        for (int g = 0; g < nGroups_; ++g) {
            keyBegin_[g] = size;
            size += static_cast<std::size_t>(groups_[g]->nDual + 1) << groups_[g]->nDual;
        }
        constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::min() / 4;
        keys_.assign(size, BoundKeys{kNone, kNone, 0});
        for (int g = 0; g < nGroups_; ++g) {
            const int n = groups_[g]->nDual;
            // The group's dual-use cards by falling mask bit.
            int order[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
            for (int j = 0; j < n; ++j) order[j] = j;
            std::sort(order, order + n, [&](int a, int b) {
                return groups_[g]->dualBit[a] > groups_[g]->dualBit[b];
            });
            std::uint32_t placedBits = 0;
            for (int level = 0; level <= n; ++level) {
                if (level > 0) placedBits |= 1u << order[level - 1];
                BoundKeys* row = &keys_[keyBegin_[g] + (static_cast<std::size_t>(level) << n)];
                for (std::uint32_t pattern = 0; pattern < (1u << n); ++pattern) {
                    BoundKeys& slot = row[pattern & placedBits];
                    const EntryBound& e = bounds_[g][pattern];
                    slot.base = std::max(slot.base, e.BaseKey());
                    slot.reach = std::max(slot.reach,
                                          e.BaseKey() + KeyOfCards(ctx_.pool, e.almost & ~e.base));
                    slot.gain = std::max(slot.gain, e.gain1);
                }
            }
        }
    }

    const BoundKeys& LevelKeys(int g, int level, std::uint32_t placed) const {
        return keys_[keyBegin_[g] + (static_cast<std::size_t>(level) << groups_[g]->nDual) +
                     placed];
    }

    // Places bit b (and those below it) under the prefix mask.
    void Visit(int b, std::uint64_t mask, const BoundKeys& keys) {
        if (b < 0) {
            Leaf(mask);
            return;
        }
        const int rg = rankGroupOf_[b];
        const int sg = suitGroupOf_[b];
        const std::uint32_t rankBit = 1u << rankBitOf_[b];
        const std::uint32_t suitBit = 1u << suitBitOf_[b];
        const BoundKeys& rankNow = LevelKeys(rg, level_[rg], placed_[rg]);
        const BoundKeys& suitNow = LevelKeys(sg, level_[sg], placed_[sg]);
        const std::int32_t base = keys.base - rankNow.base - suitNow.base;
        const std::int32_t reach = keys.reach - rankNow.reach - suitNow.reach;
        // The richest almost meld of the other groups.
        std::int32_t gain = 0;
        if (jokers_ > 0) {
            for (int g = 0; g < nGroups_; ++g) {
                if (g != rg && g != sg)
                    gain = std::max(gain, LevelKeys(g, level_[g], placed_[g]).gain);
            }
        }
        // Bit clear: to sets, so kept out of runs (the suit pattern's bit).
        BoundKeys keysSets{base, reach, gain};
        keysSets += LevelKeys(rg, level_[rg] + 1, placed_[rg]);
        keysSets += LevelKeys(sg, level_[sg] + 1, placed_[sg] | suitBit);
        BoundKeys keysRuns{base, reach, gain};
        keysRuns += LevelKeys(rg, level_[rg] + 1, placed_[rg] | rankBit);
        keysRuns += LevelKeys(sg, level_[sg] + 1, placed_[sg]);
        const std::int32_t boundSets = BoundOf(keysSets.base, keysSets.reach, keysSets.gain);
        const std::int32_t boundRuns = BoundOf(keysRuns.base, keysRuns.reach, keysRuns.gain);
        ++level_[rg];
        ++level_[sg];
        const std::uint64_t runsMask = mask | (std::uint64_t{1} << b);
        const bool runsFirst = boundRuns > boundSets;
        for (int pass = 0; pass < 2; ++pass) {
            const bool runs = (pass == 0) == runsFirst;
            const std::uint64_t child = runs ? runsMask : mask;
            if (!Promising(child, runs ? boundRuns : boundSets)) continue;
            const std::uint32_t savedRank = placed_[rg];
            const std::uint32_t savedSuit = placed_[sg];
            if (runs) {
                placed_[rg] |= rankBit;
            } else {
                placed_[sg] |= suitBit;
            }
            Visit(b - 1, child, runs ? keysRuns : keysSets);
            placed_[rg] = savedRank;
            placed_[sg] = savedSuit;
        }
        --level_[rg];
        --level_[sg];
    }

    // Whether an assignment of at least this mask with at most this key may
    // become the best.
    bool Promising(std::uint64_t mask, std::int32_t key) const {
        if (!haveBest_) return true;
        // Every card melded: nothing can do better, only as well.
        if (mask >= bestMask_ && best->count == perfectCount_) return false;
        const std::int32_t held = KeyOf({best->count, best->score});
        return key > held || (key == held && mask < bestMask_);
    }

    void Leaf(std::uint64_t mask) {
        if (haveBest_) {
            EntryBound bound;
            for (int g = 0; g < nGroups_; ++g) bound.Add(bounds_[g][placed_[g]]);
            if (!Promising(mask, bound.Key(ctx_.pool, jokers_))) return;
        }
        for (int g = 0; g < ctx_.nRanks; ++g) {
            rankSel_[g] =
                &ctx_.rankTable[static_cast<std::size_t>(groups_[g]->tableBegin) + placed_[g]];
        }
        for (int s = 0; s < ctx_.nSuits; ++s) {
            const int g = ctx_.nRanks + s;
            suitSel_[s] =
                &ctx_.suitTable[static_cast<std::size_t>(groups_[g]->tableBegin) + placed_[g]];
        }
        FindBestMeldsWithDualUseCards(ctx_, rankSel_, suitSel_, *current_, almost_, ignoreTwo_,
                                      nullGroups_);
        if (!haveBest_ || Promising(mask, KeyOf({current_->count, current_->score}))) {
            std::swap(current_, best);
            bestMask_ = mask;
            haveBest_ = true;
        }
    }

    const Context& ctx_;
    int nDual_;
    int nGroups_ = 0;
    int jokers_ = 0;
    int perfectCount_ = 0;
    // ranks first, then suits
    const Group* groups_[17];
    const EntryBound* bounds_[17];
    std::size_t keyBegin_[17];
    std::vector<BoundKeys>& keys_;
    int level_[17] = {};
    // the pattern bits placed so far (a rank pattern's bit: out of sets; a
    // suit pattern's bit: out of runs)
    std::uint32_t placed_[17] = {};
    int rankGroupOf_[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    int rankBitOf_[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    int suitGroupOf_[RummyMeldFinderEngine::MAX_NATURAL_CARDS];
    int suitBitOf_[RummyMeldFinderEngine::MAX_NATURAL_CARDS];

    Arrangement scratch_[2];
    Arrangement* current_ = &scratch_[0];
    bool haveBest_ = false;
    std::uint64_t bestMask_ = 0;
    IgnoreList ignoreTwo_;
    NullGroups nullGroups_;
    const Almost* almost_[kMaxAlmost];
    const RankEntry* rankSel_[13];
    const SuitEntry* suitSel_[4];
};

// [SECTION] 8. The call

// No melds: the search could not run.
void Fail(std::vector<RummyCardList>& result) {
    result.clear();
}

void LogLimit(const char* what) {
    RummyUtil::LogError("The meld finder cannot search {0}; no melds were found.", what);
}

// The natural cards and jokers of the input in input order; an entry equal to
// an earlier one is left out (it stays in the deadwood). False (logged) past
// the search's limits.
bool BuildPool(const RummyCardList& availableCards, Pool& p) {
    constexpr int MAX_JOKERS = RummyMeldFinderEngine::MAX_JOKERS;
    constexpr int MAX_NATURAL_CARDS = RummyMeldFinderEngine::MAX_NATURAL_CARDS;
    // A bit per rank, suit and deck marks the usual cards already met; any
    // other card is searched for among those before it.
    std::uint64_t met[8] = {};
    auto metBefore = [&](std::size_t i) {
        const RummyCard& card = availableCards[i];
        if (card.deck >= 0 && card.deck < 4 && card.suit >= 0 && card.suit < 8 && card.rank >= 0 &&
            card.rank < 16) {
            const unsigned key =
                static_cast<unsigned>((card.deck * 8 + card.suit) * 16 + card.rank);
            const std::uint64_t bit = std::uint64_t{1} << (key & 63u);
            const bool before = (met[key >> 6] & bit) != 0;
            met[key >> 6] |= bit;
            return before;
        }
        const auto first = availableCards.begin();
        const auto here = first + static_cast<std::ptrdiff_t>(i);
        return std::find(first, here, card) != here;
    };
    for (std::size_t i = 0; i < availableCards.size(); ++i) {
        const RummyCard& card = availableCards[i];
        if (metBefore(i)) continue;
        if (card.IsJoker()) {
            if (p.nJokers >= MAX_JOKERS) {
                LogLimit("more than 190 jokers");
                return false;
            }
            p.jokerAt[p.nJokers] = i;
            p.jokerIsAce[p.nJokers] = card.IsAce();
            ++p.nJokers;
            continue;
        }
        if (card.rank < 1 || card.rank > 13 || card.suit < 1 || card.suit > 4) continue;
        if (p.nNat >= MAX_NATURAL_CARDS) {
            LogLimit("more than 64 natural cards");
            return false;
        }
        p.naturalAt[p.nNat] = i;
        p.deck[p.nNat] = card.deck;
        p.rank[p.nNat] = static_cast<std::int8_t>(card.rank);
        p.suit[p.nNat] = static_cast<std::int8_t>(card.suit);
        p.score[p.nNat] = static_cast<std::int8_t>(card.ScoreValue());
        ++p.nNat;
    }
    return true;
}

// GetCardsWhichCanBeUsedInSetsAndSequences: the natural cards with another
// suit's card of the same rank and another card of the suit within as many
// ranks as there are jokers get a bit each (dualBitOf, -1 for the others);
// answers how many.
int GetCardsWhichCanBeUsedInSetsAndSequences(const Context& ctx, unsigned* suitsOfRank,
                                             int* dualBitOf) {
    const Pool& p = ctx.pool;
    // Ranks held per suit (the ace at 1 and at 14) and suits held per rank.
    unsigned ranksOfSuit[5] = {};
    for (int i = 0; i < p.nNat; ++i) {
        ranksOfSuit[p.suit[i]] |= 1u << p.rank[i];
        if (p.rank[i] == 1) ranksOfSuit[p.suit[i]] |= 1u << 14;
        suitsOfRank[p.rank[i]] |= 1u << p.suit[i];
    }
    // Bits lo..hi of ranks 1..14.
    auto window = [](int lo, int hi) {
        lo = std::max(lo, 1);
        hi = std::min(hi, 14);
        return lo > hi ? 0u : ((2u << hi) - 1u) & ~((1u << lo) - 1u);
    };
    int nDual = 0;
    const int reachRanks = ctx.maxJokers + 1;
    for (int i = 0; i < p.nNat; ++i) {
        const int r = p.rank[i];
        const bool rankPartner = (suitsOfRank[r] & ~(1u << p.suit[i])) != 0;
        const unsigned own = r == 1 ? (1u << 1) | (1u << 14) : 1u << r;
        unsigned near = window(r - reachRanks, r + reachRanks);
        if (r == 1) near |= window(14 - reachRanks, 14);
        const bool suitNeighbour = (ranksOfSuit[p.suit[i]] & near & ~own) != 0;
        dualBitOf[i] = (rankPartner && suitNeighbour) ? nDual++ : -1;
    }
    return nDual;
}

// The groups whose candidates the assignments choose among: the ranks
// present in rising order, each with its cards in input order, and the suits
// present in the run order, each with its cards in card order.
void BuildGroups(Context& ctx, const unsigned* suitsOfRank, const int* dualBitOf) {
    const Pool& p = ctx.pool;
    constexpr int MAX_NATURAL_CARDS = RummyMeldFinderEngine::MAX_NATURAL_CARDS;
    // The ranks present in rising order, then each card into its rank's
    // group in input order.
    int groupOfRank[14];
    for (int r = 1; r <= 13; ++r) {
        groupOfRank[r] = -1;
        if (suitsOfRank[r] == 0) continue;
        Group& g = ctx.ranks[ctx.nRanks];
        g.nCards = 0;
        g.nDual = 0;
        groupOfRank[r] = ctx.nRanks++;
    }
    for (int i = 0; i < p.nNat; ++i) {
        ctx.ranks[groupOfRank[p.rank[i]]].AddCard(static_cast<Code>(i), dualBitOf[i]);
    }
    for (std::int32_t suit : kRunSuitOrder) {
        Group& g = ctx.suits[ctx.nSuits];
        g.nCards = 0;
        g.nDual = 0;
        // card order within the suit: rank with the ace first, then deck
        Code sorted[MAX_NATURAL_CARDS];
        int n = 0;
        for (int i = 0; i < p.nNat; ++i) {
            if (p.suit[i] != suit) continue;
            const Code c = static_cast<Code>(i);
            int k = n++;
            while (k > 0 &&
                   (p.rank[sorted[k - 1]] > p.rank[c] ||
                    (p.rank[sorted[k - 1]] == p.rank[c] && p.deck[sorted[k - 1]] > p.deck[c]))) {
                sorted[k] = sorted[k - 1];
                --k;
            }
            sorted[k] = c;
        }
        for (int k = 0; k < n; ++k) g.AddCard(sorted[k], dualBitOf[sorted[k]]);
        if (g.nCards > 0) ++ctx.nSuits;
    }
}

// The candidate sets of every rank and runs of every suit, for every choice
// of the group's dual-use cards (GetSetMelds and GetSequenceMelds per group).
// False (logged) past the search's limits.
bool BuildCandidateTables(Context& ctx) {
    std::size_t rankEntries = 0;
    std::size_t suitEntries = 0;
    for (int g = 0; g < ctx.nRanks; ++g) rankEntries += std::size_t{1} << ctx.ranks[g].nDual;
    for (int g = 0; g < ctx.nSuits; ++g) suitEntries += std::size_t{1} << ctx.suits[g].nDual;
    ctx.rankTable.reserve(rankEntries);
    ctx.suitTable.reserve(suitEntries);
    ctx.runPool.reserve(suitEntries * 4);
    ctx.almostPool.reserve(suitEntries * 16);
    for (int g = 0; g < ctx.nRanks; ++g) {
        if (!BuildRankEntries(ctx, ctx.ranks[g])) {
            LogLimit("so many copies of one card");
            return false;
        }
    }
    for (int g = 0; g < ctx.nSuits; ++g) {
        if (!BuildSuitEntries(ctx, ctx.suits[g])) {
            LogLimit("so many runs of one suit");
            return false;
        }
    }
    return true;
}

}  // namespace

namespace {

RummyRecentArrangements& RecentArrangements() {
    thread_local RummyRecentArrangements recent;
    return recent;
}

}  // namespace

void RummyMeldFinderEngine::ForgetRecentArrangements() {
    RecentArrangements().Clear();
}

void RummyMeldFinderEngine::FindBestArrangement(const RummyCardList& availableCards,
                                                bool ignoreJokers,
                                                std::vector<RummyCardList>& result) {
    // The working state (about 60 KB) is the thread's own and reused: once
    // its tables have grown, a call allocates only its result.
    RummyRecentArrangements& recent = RecentArrangements();
    if (recent.Find(availableCards, ignoreJokers, result)) return;
    thread_local Context threadContext;
    Context& ctx = threadContext;
    ctx.Reset();
    const Pool& p = ctx.pool;
    if (!BuildPool(availableCards, ctx.pool)) return Fail(result);
    ctx.maxJokers = ignoreJokers ? 0 : p.nJokers;
    ctx.jokersAvailable = ignoreJokers ? 0 : p.nJokers;

    unsigned suitsOfRank[14] = {};
    int dualBitOf[MAX_NATURAL_CARDS];
    const int nDual = GetCardsWhichCanBeUsedInSetsAndSequences(ctx, suitsOfRank, dualBitOf);
    if (nDual > MAX_DUAL_USE_CARDS) {
        RummyUtil::LogError(
            "Cannot generate subsets for 32 or more elements using an int bitmask.");
        return Fail(result);
    }
    BuildGroups(ctx, suitsOfRank, dualBitOf);
    if (!BuildCandidateTables(ctx)) return Fail(result);

    // EvaluateMaxValueMeldOptionsOverAllSubsets and GetPreferredMelds: the
    // walk over the assignments. Without dual-use cards there is one
    // assignment and nothing to bound.
    if (nDual > 0) {
        ctx.rankBound.reserve(ctx.rankTable.size());
        ctx.suitBound.reserve(ctx.suitTable.size());
        for (const RankEntry& e : ctx.rankTable) ctx.rankBound.push_back(BoundOfRankEntry(ctx, e));
        for (const SuitEntry& e : ctx.suitTable) ctx.suitBound.push_back(BoundOfSuitEntry(ctx, e));
    }
    AssignmentSearch search(ctx, nDual, ctx.levelKeys);
    search.Run();
    const Arrangement* best = search.best;
    // Into the lists the result already holds, keeping their storage; kept
    // for the same input asked again while it fits the kept positions.
    const bool keep = availableCards.size() <= 256;
    if (keep) recent.Begin(availableCards, ignoreJokers);
    result.resize(static_cast<std::size_t>(best->n));
    for (int i = 0; i < best->n; ++i) {
        RummyCardList& meld = result[static_cast<std::size_t>(i)];
        meld.clear();
        std::uint8_t positions[kMeldCap];
        for (int k = 0; k < best->melds[i].len; ++k) {
            const std::size_t at = p.InputIndexOf(best->melds[i].cards[k]);
            positions[k] = static_cast<std::uint8_t>(at);
            meld.push_back(availableCards[at]);
        }
        if (keep) recent.AddMeld(positions, best->melds[i].len);
    }
}

}  // namespace Rummy::Model
