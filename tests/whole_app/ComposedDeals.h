#pragma once
// Saved rounds composed by whole-app tests through the project's own save
// store: the deal's card order as the save keeps it, the leagues'
// introduction game started and at its sixth round, and a write into a data
// folder the app has made.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTGameState.h"
#include "game/base/data/KVTMoveData.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace PlayAppTest {

// The suit digit of a card text ("7c": spades 1, diamonds 2, clubs 3,
// hearts 4; "X1" and "X2" are the jokers, 5).
inline int SuitDigit(const std::string& card) {
    switch (card[1]) {
        case 's':
            return 1;
        case 'd':
            return 2;
        case 'c':
            return 3;
        case 'h':
            return 4;
        default:
            return 5;
    }
}

// The rank of a card text: the ace 1 to the king 13, a joker its number.
inline int Rank(const std::string& card) {
    const std::string ranks = "A23456789TJQK";
    return card[0] == 'X' ? card[1] - '0' : static_cast<int>(ranks.find(card[0])) + 1;
}

// The number a move record gives a card: its rank, plus 13 for each suit
// before its own (spades, diamonds, clubs, hearts, then the jokers).
inline int CardNumber(const std::string& card) {
    return Rank(card) + 13 * (SuitDigit(card) - 1);
}

// The saved records of a round's moves, oldest first. A record's type is
// 1000, plus 100 times its kind (1 a single card, 2, 3 and 4 the first, a
// middle and the last card of a new meld, 9 the hidden deck search at the
// start of a turn), plus the card's place in a meld it goes onto.
struct ComposedMoves {
    std::vector<KVT::Common::KVTMoveData> list;
    float time = 0.5f;

    void Add(int from, int to, int number, int type) {
        list.emplace_back(from, to, number, time, type, false);
        time += 0.5f;
    }
    void Search() { Add(-1, -1, -1, 1900); }
    void Card(int from, int to, const std::string& card, int place = 0) {
        Add(from, to, CardNumber(card), 1100 + place);
    }
    void Meld(int from, int to, const std::vector<std::string>& cards) {
        for (std::size_t i = 0; i < cards.size(); ++i)
            Add(from, to, CardNumber(cards[i]),
                i == 0                  ? 1200
                : i + 1 == cards.size() ? 1400
                                        : 1300);
    }
};

// The deal's card order: rank then suit digit for each card, the ace as 1
// and a joker by its number.
inline std::string DealOrder(const std::vector<std::string>& cards) {
    std::string order;
    for (const auto& c : cards) {
        order += c[0] == 'X' ? c[1] : c[0] == 'A' ? '1' : c[0];
        order += static_cast<char>('0' + SuitDigit(c));
    }
    return order;
}

// Writes a composed round of the game in progress into the save: the deal's
// card order, its moves (both as the standing moves and as the whole
// history), their number and the dealer; the person's hand lies in the order
// the round deals it, not in the run's own order.
inline void SaveComposedRound(KVT::Common::KVTIStorageWriter& save,
                              const std::vector<std::string>& deal, const ComposedMoves& moves,
                              int dealer) {
    using KVT::Common::KVTGameState;
    const std::string list = KVTGameState::MovesList::Serialize(moves.list);
    save.SetString("CurrentDeal" + std::string(KVT::Common::KVTDealBase::CARD_ORDER_LIST_KEY),
                   DealOrder(deal));
    save.SetString("SavedGameState" + std::string(KVTGameState::MOVES_KEY), list);
    save.SetString("SavedGameState" + std::string(KVTGameState::TOTAL_MOVES_KEY), list);
    save.SetInt("LogicStateMovesMade", static_cast<std::int32_t>(moves.list.size()));
    save.SetInt("LogicStateCurrentRoundDealerIndex", dealer);
    save.SetString("GameScoreAppUserOrderedHandKey", "");
}

// The introduction game's sixth round, dealt and not yet played: the person
// (first to play, the opponent dealing) holds four kings, four queens and two
// cards that fit nothing.
inline void ComposeIntroductionSixthRound(KVT::Common::KVTIStorageWriter& save) {
    const std::vector<std::string> deal{
        "Ks", "Kd", "Kc", "Kh", "Qs", "Qd", "Qc", "Qh", "2d", "9h",  // person
        "3s", "5s", "8d", "Td", "6s", "4h", "9s", "3d", "Jc", "Ah",  // opponent
        "5c",                                                        // upcard
        "2s", "Tc", "7s", "2c", "8h", "4s", "6d", "As", "8s", "Ts",  // stock
        "Js", "Jd", "3c", "4c", "6c", "7c", "8c", "Ac", "9c", "4d", "5d",
        "7d", "9d", "Ad", "Jh", "2h", "3h", "5h", "6h", "7h", "Th", "X1"};
    using KVT::Common::KVTGameState;
    save.SetString("CurrentDeal" + std::string(KVT::Common::KVTDealBase::CARD_ORDER_LIST_KEY),
                   DealOrder(deal));
    save.SetString("SavedGameState" + std::string(KVTGameState::MOVES_KEY), "");
    save.SetString("SavedGameState" + std::string(KVTGameState::TOTAL_MOVES_KEY), "");
    save.SetInt("LogicStateMovesMade", 0);
    save.SetInt("LogicStateCurrentRoundIndex", 6);
    save.SetInt("LogicStateCurrentRoundDealerIndex", 1);
    save.SetString("GameScoreAppUserOrderedHandKey", "");
}

// Reads the data folder's save, lets `compose` change it and writes it back
// durably; false when the write fails.
template <typename Compose>
bool ComposeIntoSave(const std::filesystem::path& data, Compose compose) {
    KVT::Common::KVTStorageManager storage;
    storage.GetAndReloadStorageReader(data.string());
    compose(storage.GetStorageWriter(data.string()));
    const bool written = storage.WriteStorageValues(data.string());
    KVT::Common::KVTSaveWriter::WaitForAll();
    return written;
}

// A first start on the fresh data folder `data` (which `common` names) deals
// the leagues' introduction game and saves it; the run configuration is then
// installed for the next starts. False when either fails.
inline bool StartIntroductionGame(const std::filesystem::path& folder,
                                  const std::filesystem::path& data,
                                  const std::vector<std::string>& common) {
    auto args = common;
    for (const char* a : {"--seed", "3", "--frames", "200"}) args.push_back(a);
    {
        PlayAppProcess first(args, (folder / "first.txt").string(), false, /*leagues=*/true);
        first.ReadUntil({}, std::chrono::seconds(120));
        if (first.Wait() != 0) return false;
    }
    return InstallRunConfiguration(data);
}

}  // namespace PlayAppTest
