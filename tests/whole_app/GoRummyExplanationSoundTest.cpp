// The Go Rummy explanation's sound in the real executable: the leagues'
// introduction game, resumed at its sixth round with the person holding
// eight cards in melds, starts the person's turn while the loading screen
// still covers the app, where nothing plays. The explanation comes up once
// the screen has gone, and its sound with it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTGameState.h"
#include "tests/whole_app/HeardSounds.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// Rank then suit digit for each card (spades 1, diamonds 2, clubs 3,
// hearts 4), the ace as 1.
std::string DealOrder(const std::vector<std::string>& cards) {
    std::string order;
    for (const auto& c : cards) {
        order += c[0] == 'A' ? '1' : c[0];
        order += c[1] == 's' ? '1' : c[1] == 'd' ? '2' : c[1] == 'c' ? '3' : '4';
    }
    return order;
}

// The sixth round dealt and not yet played, the person first to play with
// four kings, four queens and two cards that fit nothing.
void ComposeSixthRound(KVT::Common::KVTIStorageWriter& save) {
    const std::vector<std::string> deal{
        "Ks", "Kd", "Kc", "Kh", "Qs", "Qd", "Qc", "Qh", "2d", "9h",  // person
        "3s", "5s", "8d", "Td", "6s", "4h", "9s", "3d", "Jc", "Ah",  // opponent
        "5c",                                                        // upcard
        "2s", "Tc", "7s", "2c", "8h", "4s", "6d", "As", "8s", "Ts",  // stock
        "Js", "Jd", "3c", "4c", "6c", "7c", "8c", "Ac", "9c", "4d", "5d",
        "7d", "9d", "Ad", "Jh", "2h", "3h", "5h", "6h", "7h", "Th", "Qd"};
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

}  // namespace

TEST(GoRummyExplanationSound, AResumedTurnPlaysItOnceTheLoadingScreenHasGone) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-go-rummy-sound-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path data = folder / "data";
    const std::vector<std::string> common{"--headless",  "--size",      "320x180", "--data-dir",
                                          data.string(), "--bot-delay", "0"};
    // A first start deals the leagues' introduction game and saves it.
    {
        auto args = common;
        for (const char* a : {"--seed", "3", "--frames", "200"}) args.push_back(a);
        PlayAppProcess first(args, (folder / "first.txt").string(), false, /*leagues=*/true);
        first.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(first.Wait(), 0);
    }
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    {
        KVT::Common::KVTStorageManager storage;
        storage.GetAndReloadStorageReader(data.string());
        ComposeSixthRound(storage.GetStorageWriter(data.string()));
        ASSERT_TRUE(storage.WriteStorageValues(data.string()));
        KVT::Common::KVTSaveWriter::WaitForAll();
    }
    auto args = common;
    for (const char* a : {"--auto-person", "--report-sounds", "--frames", "600"}) args.push_back(a);
    PlayAppProcess app(args, (folder / "resumed.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(120));
    EXPECT_EQ(app.Wait(), 0);
    std::ofstream(folder / "resumed-lines.txt") << [&] {
        std::string all;
        for (const auto& l : app.lines()) all += l + "\n";
        return all;
    }();

    const auto& lines = app.lines();
    int popups = 0;
    for (const auto& line : lines) {
        if (line.rfind("rummy: resumed ", 0) == 0)
            ASSERT_EQ(line.rfind("rummy: resumed r6 ", 0), 0u) << line;
        if (line == "rummy: first-time popup: Go Rummy!") ++popups;
    }
    ASSERT_EQ(popups, 1) << "the explanation did not come up once";
    int heard = 0;
    for (const auto& s : PlayAppTest::HeardSounds(lines))
        heard += s.hook == "goodRummyHandPopupShow";
    EXPECT_EQ(heard, 1) << "the explanation came up without its sound";
    if (!HasFailure()) fs::remove_all(folder);
}
