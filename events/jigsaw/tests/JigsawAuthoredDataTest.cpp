// The authored data under assets/jigsaw: every puzzle size the parameters
// allow has a cut whose neighbours interlock, the definitions are found by
// the Sunday of their week, and an event started from them has the default
// puzzles; a malformed document loads what parses.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "events/jigsaw/KVTJigsawAssetsReader.h"
#include "events/jigsaw/tests/JigsawFixture.h"

namespace KVT::Events::Jigsaw::Testing {
namespace {

std::string ReadAsset(const std::string& path) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/" + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class JigsawAuthoredData : public JigsawFixture {
protected:
    TestJigsawManager& Authored() {
        auto& m = Place();
        EXPECT_TRUE(KVTJigsawAssetsReader::Read(ReadAsset("jigsaw/JigsawEvents.json"),
                                                ReadAsset("jigsaw/JigsawShapes.json"), m, {}));
        return m;
    }
};

TEST_F(JigsawAuthoredData, EverySizeHasACutWhoseNeighboursInterlock) {
    auto& m = Authored();
    Common::KVTRandom random(3);
    for (std::int32_t side = 3; side <= 9; ++side) {
        SCOPED_TRACE(side);
        const auto cut = m.jigsawEventsData.GetPuzzleShapeForSize(side, side, random);
        ASSERT_TRUE(cut);
        ASSERT_EQ(cut->numPieces(), side * side);
        // Tabs out on one piece meet holes on its neighbours (cells 0-8 and
        // 9-17 of the atlas); outer sides are straight.
        for (std::int32_t r = 0; r < side; ++r)
            for (std::int32_t c = 0; c + 1 < side; ++c)
                EXPECT_NE(cut->pieceArray[r * side + c] / 9, cut->pieceArray[r * side + c + 1] / 9);
        EXPECT_EQ(cut->pieceArray[0] % 9, 0);                // top-left corner
        EXPECT_EQ(cut->pieceArray[side * side - 1] % 9, 8);  // bottom-right corner
    }
    EXPECT_FALSE(m.jigsawEventsData.GetPuzzleShapeForSize(10, 10, random));
}

TEST_F(JigsawAuthoredData, DefinitionsByDateStartEventsWithTheDefaultPuzzles) {
    clock.Set(DateTime(2026, 1, 14, 12, 0, 0));
    auto& m = Authored();
    EXPECT_EQ(m.GetEventDefinitionByDate(DateTime(2026, 1, 14, 0, 0, 0), false)->definitionId(),
              20260111);
    EXPECT_EQ(m.GetEventDefinitionByDate(DateTime(2025, 12, 30, 0, 0, 0), false), nullptr);
    EXPECT_NE(m.GetEventDefinitionByDate(DateTime(2025, 12, 30, 0, 0, 0), true), nullptr);
    EXPECT_EQ(m.GetFirstDefinitionDateTime(), DateTime(2026, 1, 4, 0, 0, 0));
    m.DoFirstUpdate();
    auto e = m.activeEvent();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->numPuzzles(), 3);
    EXPECT_EQ(e->puzzleData[0].eventPuzzleRows, 4);
    EXPECT_EQ(e->puzzleData[2].eventPuzzleRows, 6);
    EXPECT_EQ(e->GetNumPiecesNotPlaced(), 2);
    EXPECT_FLOAT_EQ(m.animationParameters.GetCollectPuzzleTimer(), 0.6f * 0.5f + 0.2f);
}

// The earned-puzzle timings keep the kind's own keys on the events' shared
// badge timings; a key left out keeps its default.
TEST_F(JigsawAuthoredData, TheEarnedPuzzleTimingsAreReadUnderTheKindsKeys) {
    auto& m = Place();
    ASSERT_TRUE(KVTJigsawAssetsReader::Read(
        R"({"eventsData": {"dimmerFadeInDuration": 1, "fadeInDuration": 2, "appearDuration": 3,
            "holdDuration": 4, "moveToTabDuration": 5, "fadeOutDuration": 6, "puzzleScale": 7,
            "dimmerAlpha": 8, "appearTweenElasticity": 9}})",
        "{}", m, {}));
    const auto& d = m.jigsawEventsData;
    const auto& t = d.badgeTimings;
    const float read[] = {t.dimmerFadeInDuration, t.badgeFadeInDuration, t.badgeAppearDuration,
                          t.holdDuration,         t.moveToTabDuration,   t.badgeFadeOutDuration,
                          d.puzzleScale,          t.dimmerAlpha,         t.appearTweenElasticity};
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(read[i], static_cast<float>(i + 1)) << i;
    EXPECT_FLOAT_EQ(t.minimumBadgeScale, 0.05f);
}

TEST_F(JigsawAuthoredData, AMalformedDocumentLoadsWhatParses) {
    auto& m = Place();
    EXPECT_FALSE(KVTJigsawAssetsReader::Read("[1, 2]", "{}", m, {}));
    EXPECT_TRUE(KVTJigsawAssetsReader::Read(
        R"({"definitions": [{"definitionId": 20260104, "puzzles": []}, {"puzzles": 3}]})",
        R"({"puzzleShapes": [{"numPuzzlePieceRows": 3, "numPuzzlePieceCols": 3, "pieceArray": [0]},
                             {"numPuzzlePieceRows": 2, "numPuzzlePieceCols": 1, "pieceArray": [0, 26]},
                             {"numPuzzlePieceRows": 1, "numPuzzlePieceCols": 1, "pieceArray": [4]}]})",
        m, {}));
    EXPECT_EQ(m.GetEventDefinitionsTyped().size(), 1u);
    EXPECT_EQ(m.jigsawEventsData.puzzleShapes.size(), 1u);
    EXPECT_EQ(Logged("refused"), 3);
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
