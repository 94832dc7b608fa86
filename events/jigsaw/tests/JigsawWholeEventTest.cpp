// One whole event driven through the manager on the settable clock: it
// starts with pieces pending, wins award more, transfers fill the holding
// area, taps and auto placement finish both puzzles, collection of the last
// puzzle stays on it, then expiry archives the event; a save and load keep
// every count.
#include <gtest/gtest.h>

#include "events/jigsaw/tests/JigsawFixture.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"

namespace KVT::Events::Jigsaw::Testing {
namespace {

class JigsawWholeEvent : public JigsawFixture {
protected:
    // Places every held piece by tapping it, as the board does.
    static void TapAll(KVTJigsawEventInstance& e) {
        for (std::int32_t piece : e.GetPiecesInHoldingArea())
            EXPECT_TRUE(e.PlacePieceByPuzzleIndex(piece));
    }
    // Auto placement: pending pieces of the current puzzle go straight on.
    static void AutoPlace(KVTJigsawEventInstance& e) {
        auto* p = e.GetCurrentPuzzleData();
        for (std::int32_t piece : p->pending()) p->placed().insert(piece);
        p->pending().clear();
        e.UpdateEventProgress();
    }
};

TEST_F(JigsawWholeEvent, FromStartToArchive) {
    hub.emplace();
    auto& m = Started();
    // The game's interface of the kind finds the manager.
    auto* seam = Common::KVTIJigsawEventsManager::instance();
    ASSERT_EQ(seam, static_cast<Common::KVTIJigsawEventsManager*>(&m));
    EXPECT_TRUE(Common::KVTIJigsawEventsManager::IsFeatureAvailable());
    auto e = m.activeEvent();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->eventDefinitionId(), 20260607);
    ASSERT_EQ(e->numPuzzles(), 2);
    EXPECT_EQ(e->GetNumPiecesNotPlaced(), 2);  // one award pending at the start
    EXPECT_EQ(m.GetEventForCurrentDeal(), nullptr);

    // The board: the pieces fly into the holding area and are tapped on.
    m.ShowPuzzleUI("EventHub");
    EXPECT_EQ(calls.end()[-2], "board made from jigsaw/KVTJigsawScreen");
    EXPECT_EQ(calls.back(), "board shown");
    EXPECT_TRUE(m.IsPuzzleUIShowing());
    EXPECT_EQ(EventNames().back(), "OpenedJigsawBoard");
    m.HandleEventPuzzleViewed();
    // The board without a drawn puzzle lands every piece at once.
    std::int32_t transfersDone = 0;
    e->TransferPiecesToHoldingArea(true, [&] { ++transfersDone; });
    EXPECT_EQ(e->holdingAreaPieceCount, 2);
    EXPECT_EQ(transfersDone, 1);
    EXPECT_TRUE(m.ShouldShowJigsawPointer());
    TapAll(*e);
    EXPECT_TRUE(e->HasEventBeenAttempted());

    // The results block's figures through the game's interface.
    EXPECT_EQ(seam->GetNumPiecesNotPlaced(), 0);
    EXPECT_NE(seam->GetCurrentPuzzleEventIcon(), nullptr);
    EXPECT_NE(seam->CreateJigsawEarnedSequence(), nullptr);

    // Wins until the first puzzle is done, emptying the box each time.
    std::int32_t wins = 0;
    while (!e->puzzleData[0].IsPuzzleCompleted() && wins < 20) {
        WinDeal(m);
        ++wins;
        while (e->TransferPiecesToHoldingArea(false, {}).size() > 0) TapAll(*e);
    }
    EXPECT_TRUE(e->puzzleData[0].IsPuzzleCompleted());
    EXPECT_EQ(m.GetPuzzleUIPlayButtonText(), "<PUZZLE_EVENTS_COLLECT>");
    e->HandleRewardCollected();
    EXPECT_EQ(e->currentPuzzleIndex, 1);
    EXPECT_EQ(e->rewardsStatus()->status(), 1);

    // Auto placement finishes the second puzzle.
    m.SetAutoPlacementEnabled(true);
    EXPECT_TRUE(m.IsAutoPlacementEnabled());
    while (!e->IsEventCompleted() && wins < 40) {
        WinDeal(m);
        ++wins;
        AutoPlace(*e);
    }
    ASSERT_TRUE(e->IsEventCompleted());
    EXPECT_FALSE(m.IsPlayingEventDeal());  // a completed event has no event deals
    EXPECT_EQ(EventNames().back(), "CompletedPassiveEvent");
    e->HandleRewardCollected();
    EXPECT_EQ(e->currentPuzzleIndex, 1);  // the last puzzle stays current
    EXPECT_EQ(e->rewardsStatus()->status(), 2);
    EXPECT_EQ(m.GetNumPuzzlesCompleted(), 2);
    EXPECT_EQ(m.GetTotalNumPiecesCollected(), 25);

    // A save and a load keep the event as it is.
    Common::KVTDictionaryStorage store;
    m.SaveMyData(store);
    EXPECT_TRUE(store.HasKey("PuzzleEventsActive_0PuzzleEventPuzzle1.completedPieceListKey"));
    auto& loaded = Place();
    loaded.LoadMyData(store);
    loaded.DoFirstUpdate();
    auto back = loaded.activeEvent();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsEventCompleted());
    EXPECT_EQ(back->rewardsStatus()->status(), 2);
    EXPECT_TRUE(loaded.hasViewedPuzzleMenu);
    EXPECT_TRUE(loaded.isAutoPlacementToggledOn);

    // Expiry: the next week starts, the finished one is archived.
    Tick(loaded, DateTime(2026, 6, 14, 0, 30, 0));
    ASSERT_NE(loaded.expiredEvent(), nullptr);
    EXPECT_EQ(loaded.expiredEvent()->eventDefinitionId(), 20260607);
    ASSERT_NE(loaded.activeEvent(), nullptr);
    EXPECT_EQ(loaded.activeEvent()->eventDefinitionId(), 20260614);
    EXPECT_EQ(loaded.activeEvent()->GetNumPiecesNotPlaced(), 2);
    const auto& archives = loaded.jigsawEventArchiveCollection()->GetEventArchivesTyped();
    ASSERT_EQ(archives.size(), 1u);
    EXPECT_TRUE(archives[0]->eventCompleted());
    EXPECT_EQ(archives[0]->GetTotalNumPiecesCollected(), 25);
    EXPECT_EQ(loaded.GetNumRewardsEarned(), 1);
    EXPECT_EQ(loaded.GetNumPuzzlesCompleted(), 2);
}

TEST_F(JigsawWholeEvent, ExpiryCreditsAwardedPiecesAndClosesTheBoard) {
    auto& m = Started();
    auto e = m.activeEvent();
    e->AwardNewPieces(9);  // all of the 3 x 3 and two of the 4 x 4, unplaced
    m.ShowPuzzleUI("EventHub");
    Tick(m, DateTime(2026, 6, 14, 0, 30, 0));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "board dismissed"), 1);
    EXPECT_EQ(calls.back(), "after game UI");
    const auto& archives = m.jigsawEventArchiveCollection()->GetEventArchivesTyped();
    ASSERT_EQ(archives.size(), 1u);
    EXPECT_EQ(archives[0]->rewardsStatusTyped()->status(), 1);
    // The archive counts placed pieces, whatever the crediting counted.
    EXPECT_EQ(archives[0]->GetTotalNumPiecesCollected(), 0);
    EXPECT_EQ(archives[0]->eventProgress, 9);  // the awarded pieces of its current puzzle
    EXPECT_FALSE(archives[0]->eventCompleted());
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing

namespace KVT::Events::Jigsaw::Testing {
namespace {

// The game manager of a scene whose hooks leave the game logic's questions
// open: the kind remembers the logic at its first update and asks it.
class LogicOnlyGameManager : public Common::KVTIGameManagerBase {
public:
    class Logic : public Common::KVTIGameLogicBase {
    public:
        void OnTouchStarted(Engine::Vector3) override {}
        void OnTouch(Engine::Vector3) override {}
        void OnTouchEnded(Engine::Vector3) override {}
        void BringCardGroupToFront(Common::KVTTouchCardGroup&) override {}
        bool CanCardsBeTouchedRightNow() const override { return true; }
        const Common::KVTCardFaceDefinition* CurrentCardFace() const override { return nullptr; }
        Playfield::KVTPlayfield* playfieldBase() const override { return nullptr; }
        const Common::KVTDealBase* currentDeal() const override { return deal; }
        bool IsGameInProgress() const override { return inProgress; }
        const Common::KVTDealBase* deal = nullptr;
        bool inProgress = false;
    };
    Engine::Camera* gameCamera() const override { return nullptr; }
    std::span<const Engine::Handle<Common::KVTCardStack>> GetAllStacksArray() const override {
        return {};
    }
    float cardDragTweeningDuration() const override { return 0; }
    UI::KVTTweenerBase::TweenEasing cardDragTweeningMethod() const override {
        return UI::KVTTweenerBase::TweenEasing::Linear;
    }
    void HandleSupportGameCameras() override {}
    Common::KVTIGameLogicBase* gameLogicBase() const override { return &logic; }
    mutable Logic logic;
};

TEST_F(JigsawWholeEvent, TheRememberedGameLogicAnswersWhatTheSceneLeftOpen) {
    LogicOnlyGameManager game;
    auto& m = Place();
    m.jigsawServices.isGameInProgress = nullptr;
    m.services.currentDeal = nullptr;
    m.DoFirstUpdate();
    ASSERT_EQ(m.kvtGameLogic, &game.logic);
    EXPECT_EQ(m.GetPuzzleUIPlayButtonText(), "<NEW_DEAL>");
    TestDeal winning(Common::KVTDealBase::Type::Winning);
    game.logic.deal = &winning;
    game.logic.inProgress = true;
    EXPECT_TRUE(m.IsPlayingEventDeal());
    EXPECT_EQ(m.GetPuzzleUIPlayButtonText(), "<CONTINUE>");  // the event deal goes on
    EXPECT_FALSE(m.ShouldFlashJigsawScreenPlayButton());
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
