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
