// The Go Rummy explanation in the real executable, on a fresh profile: the
// leagues' introduction game is resumed at its sixth round, composed through
// the save store, with the person holding eight cards in melds and two that
// fit nothing. At the person's first turn the explanation comes up before
// the person draws, and the driver closes it; the same round composed again
// and resumed, the person's turn starts with that hand and nothing shows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTGameState.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// The deal's card order: rank then suit digit for each card (spades 1,
// diamonds 2, clubs 3, hearts 4), the ace as 1.
std::string DealOrder(const std::vector<std::string>& cards) {
    std::string order;
    for (const auto& c : cards) {
        order += c[0] == 'A' ? '1' : c[0];
        order += c[1] == 's' ? '1' : c[1] == 'd' ? '2' : c[1] == 'c' ? '3' : '4';
    }
    return order;
}

// The introduction game's sixth round, dealt and not yet played: the person
// (first to play, the opponent dealing) holds four kings and four queens.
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

bool StartsWith(const std::string& line, const std::string& prefix) {
    return line.rfind(prefix, 0) == 0;
}

constexpr const char* kDealtHand = "hKsKdKcKhQsQdQcQh2d9h";
constexpr const char* kExplanation = "rummy: first-time popup: Go Rummy!";

// What a resumed run showed of the composed round: whether it resumed at the
// sixth round with the composed hand, the explanation's lines, and how many
// of them came before the person's hand first changed (the first draw).
struct Resumed {
    bool atTheComposedRound = false;
    bool personDrew = false;
    int explanations = 0, explanationsBeforeTheDraw = 0;
};

Resumed Read(const std::vector<std::string>& lines) {
    Resumed r;
    for (const auto& line : lines) {
        if (StartsWith(line, "rummy: resumed "))
            r.atTheComposedRound =
                StartsWith(line, "rummy: resumed r6 ") &&
                line.find(std::string(" ") + kDealtHand + " ") != std::string::npos;
        if (line == kExplanation) {
            ++r.explanations;
            if (!r.personDrew) ++r.explanationsBeforeTheDraw;
        }
        if (StartsWith(line, "rummy: state ") && line.find(kDealtHand) == std::string::npos)
            r.personDrew = true;
    }
    return r;
}

}  // namespace

TEST(GoRummyExplanation, AQualifyingHandShowsItOnceOnAFreshProfile) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-go-rummy-" + std::to_string(::getpid()));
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
    // The sixth round composed into the save, then played by the driver.
    auto resume = [&](const std::string& name) {
        {
            KVT::Common::KVTStorageManager storage;
            storage.GetAndReloadStorageReader(data.string());
            ComposeSixthRound(storage.GetStorageWriter(data.string()));
            EXPECT_TRUE(storage.WriteStorageValues(data.string()));
            KVT::Common::KVTSaveWriter::WaitForAll();
        }
        auto args = common;
        for (const char* a : {"--auto-person", "--report-saves", "--frames", "600"})
            args.push_back(a);
        PlayAppProcess app(args, (folder / (name + ".txt")).string(), false, /*leagues=*/true);
        app.ReadUntil({}, std::chrono::seconds(120));
        EXPECT_EQ(app.Wait(), 0);
        std::ofstream out(folder / (name + "-lines.txt"));
        for (const auto& l : app.lines()) out << l << "\n";
        return Read(app.lines());
    };

    const Resumed first = resume("resumed");
    ASSERT_TRUE(first.atTheComposedRound) << "the composed round was not resumed";
    EXPECT_TRUE(first.personDrew) << "the person never drew";
    EXPECT_EQ(first.explanationsBeforeTheDraw, 1) << "no explanation at the first turn";
    EXPECT_EQ(first.explanations, 1) << "the explanation did not come exactly once";

    const Resumed again = resume("again");
    ASSERT_TRUE(again.atTheComposedRound) << "the composed round was not resumed again";
    EXPECT_TRUE(again.personDrew) << "the person's turn never came";
    EXPECT_EQ(again.explanations, 0) << "the explanation came again after it was closed";
    if (!HasFailure()) fs::remove_all(folder);
}
