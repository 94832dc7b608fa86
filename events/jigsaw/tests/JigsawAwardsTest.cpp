// What a won deal brings: pieces per deal and the extra pieces, owed extra
// pieces across a restart, the win step and when it shows, the toast rule.
#include <gtest/gtest.h>

#include "events/jigsaw/KVTJigsawEarnedAnimationSequence.h"
#include "events/jigsaw/tests/JigsawFixture.h"

namespace KVT::Events::Jigsaw::Testing {
namespace {

class JigsawAwards : public JigsawFixture {
protected:
    // Leaves `left` pieces unawarded in the active event.
    void LeaveOnly(TestJigsawManager& m, std::int32_t left) {
        auto a = m.activeEvent();
        a->AwardNewPieces(a->GetTotalAvailableToAwardPieces() - left);
    }
    // A player the jigsaw step is shown to: a hub, and engaged.
    void Engaged(TestJigsawManager& m) {
        hub.emplace();
        m.activeEvent()->engagedWithEventStartedPrompt = true;
    }
};

TEST_F(JigsawAwards, AWinGivesItsPiecesAndTheExtraOnesAtOnceWithoutTheStep) {
    auto& m = Started();
    // The deal brings two pieces and the extra award one, so three left end at 0. The pending
    // count stays at 2: the extra piece is not part of it.
    LeaveOnly(m, 3);
    WinDeal(m);  // no hub: no step, so the extra piece comes at once
    EXPECT_EQ(m.NumberOfAwardedPuzzlePiecePending(), 2);
    EXPECT_EQ(m.GetTotalNumPiecesLeft(), 0);
    EXPECT_FALSE(m.activeEvent()->shouldReceiveExtraPiecesAfterReset);
}

TEST_F(JigsawAwards, WithTheStepShownTheExtraPiecesAreOwedUntilTheNextStart) {
    auto& m = Started();
    Engaged(m);
    LeaveOnly(m, 3);
    WinDeal(m);
    EXPECT_TRUE(m.ShouldShowJigsawWinningSequence(false));
    // Two of the three went with the win; the third is the owed one, which the flag carries into
    // the save.
    EXPECT_EQ(m.GetTotalNumPiecesLeft(), 1);
    EXPECT_TRUE(m.activeEvent()->shouldReceiveExtraPiecesAfterReset);
    // A restart gives them at the first update; a second gives nothing more.
    Common::KVTDictionaryStorage store;
    m.SaveMyData(store);
    auto& again = Place();
    again.LoadMyData(store);
    again.DoFirstUpdate();
    EXPECT_EQ(again.GetTotalNumPiecesLeft(), 0);
    EXPECT_FALSE(again.activeEvent()->shouldReceiveExtraPiecesAfterReset);
    EXPECT_FALSE(again.IsAwardedPuzzlePiecePending());  // emptied at the first update
}

TEST_F(JigsawAwards, NoPieceLeftClearsTheNotice) {
    auto& m = Started();
    Engaged(m);
    // The first win takes the last piece and leaves a notice; the second finds none to award, and
    // the notice of the first must not linger.
    LeaveOnly(m, 1);
    WinDeal(m);
    EXPECT_TRUE(m.IsAwardedPuzzlePiecePending());
    WinDeal(m);
    EXPECT_FALSE(m.IsAwardedPuzzlePiecePending());
    EXPECT_FALSE(m.ShouldShowJigsawWinningSequence(false));
}

TEST_F(JigsawAwards, ExtraPiecesGiveWhatIsAvailable) {
    auto& m = Started();
    LeaveOnly(m, 2);
    struct Result {
        bool ok = false;
        // Starts at -1 so a callback that never ran is told apart from one that delivered no
        // pieces.
        std::int32_t pieces = -1;
    } first, second;
    // The callback writes through a reference, so each Result has to live until the award has
    // reported; the sizes of all lists are added up to one total.
    auto record = [](Result& r) {
        return [&r](bool ok, const KVTJigsawEventInstance::PieceLists& lists) {
            r.ok = ok;
            r.pieces = 0;
            for (const auto& l : lists) r.pieces += static_cast<std::int32_t>(l.size());
        };
    };
    EXPECT_TRUE(m.AwardExtraPieces(5, record(first)));
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(first.pieces, 2);
    // With nothing left the call still answers true; that no piece came shows only in what the
    // callback receives.
    EXPECT_TRUE(m.AwardExtraPieces(5, record(second)));
    EXPECT_FALSE(second.ok);
    EXPECT_EQ(second.pieces, 0);
}

TEST_F(JigsawAwards, TheStepNeedsEngagementExceptOnTheResultsScreen) {
    auto& m = Started();
    hub.emplace();
    auto a = m.activeEvent();
    WinDeal(m);
    // Two placed pieces are not yet engagement, but the results screen, asked for with true, shows
    // the step anyway; a third placed piece is enough for the step to show with false as well.
    a->puzzleData[0].placed() = {0, 1};
    EXPECT_FALSE(m.ShouldShowJigsawWinningSequence(false));
    EXPECT_TRUE(m.ShouldShowJigsawWinningSequence(true));
    a->puzzleData[0].placed() = {0, 1, 2};
    EXPECT_TRUE(m.ShouldShowJigsawWinningSequence(false));
    // Three pieces are still placed, so the refusal comes from the checkbox alone.
    m.suppression()->SetDoNotShowEventPromptsChecked(true);
    EXPECT_FALSE(m.ShouldShowJigsawWinningSequence(false));
    // A new player before the lockout date who never opened the board.
    m.suppression()->SetDoNotShowEventPromptsChecked(false);
    existingUser = false;
    m.jigsawServices.hubSuppressFeaturesDate = [] { return DateTime(2027, 1, 1); };
    EXPECT_FALSE(m.ShouldShowJigsawWinningSequence(true));
    m.HandleEventPuzzleViewed();
    EXPECT_TRUE(m.ShouldShowJigsawWinningSequence(true));
}

TEST_F(JigsawAwards, TheWinStepAlwaysEnds) {
    auto& m = Started();
    struct Case {
        const char* name;
        std::function<void(KVTJigsawEarnedAnimationSequence&)> act;
        // Whether the action itself completes the step. Skipping and cancelling do not, so there
        // the late press below is what brings the count to 1; in the other cases it must add
        // nothing.
        bool ends;
    } cases[] = {
        {"collect pressed", [this](auto&) { popupCollect(); }, true},
        {"skip and cancel",
         [](auto& s) {
             s.SkipSequence();
             s.CancelSequence(true, true);
         },
         false},
        {"timeout",
         [](auto& s) {
             for (int i = 0; i < 70; ++i) s.DoUpdate({1.0f, 1.0f});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        KVTJigsawEarnedAnimationSequence step;
        EXPECT_FALSE(step.canBeSkipped());
        std::int32_t completions = 0;
        step.StartSequence([&] { ++completions; });
        c.act(step);
        EXPECT_EQ(completions, c.ends ? 1 : 0);
        if (c.ends) {
            EXPECT_EQ(calls.back(), "popup dismissed");
        }
        step.HandleCollectPressed();  // a late press completes nothing twice
        EXPECT_EQ(completions, 1);
    }
    // Without an active event the step ends at once.
    m.activeEvents.clear();
    // The completion runs inside StartSequence here, with no press or update.
    KVTJigsawEarnedAnimationSequence step;
    std::int32_t completions = 0;
    step.StartSequence([&] { ++completions; });
    EXPECT_EQ(completions, 1);
}

TEST_F(JigsawAwards, ToastShowsFromAQuarterOfThePuzzleWaiting) {
    definitions->eventDefinitions = {Week(20260607)};
    auto& m = Place();
    // Set before DoFirstUpdate so that the event starts with them; 4 by 4 gives the 16 pieces the
    // cases count against.
    m.defaultPuzzleSize = {4, 4};
    m.defaultPiecesAwarded = 1;
    m.DoFirstUpdate();
    hub.emplace();
    m.hasSeenEarnedPieceAnimation = true;
    deal.emplace(Common::KVTDealBase::Type::Winning);
    auto a = m.activeEvent();
    struct Case {
        std::int32_t waiting;
        std::int32_t placed;
        bool shows;
    } cases[] = {{4, 0, true}, {3, 0, false}, {3, 13, true}, {0, 16, false}};
    // Four waiting is a quarter of 16 and shows; three is less and does not. With 13 placed the
    // same three are all that remain, and the toast shows; with all 16 placed nothing waits and it
    // stays away.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.waiting) + " waiting, " + std::to_string(c.placed) +
                     " placed");
        a->ResetAllActiveEventPieces();
        auto& p = a->puzzleData[0];
        for (std::int32_t i = 0; i < c.placed; ++i) p.placed().insert(i);
        // Waiting indices follow the placed ones, so no piece is both: the third case places 0 to
        // 12 and leaves 13 to 15 waiting.
        for (std::int32_t i = 0; i < c.waiting; ++i) p.pending().push_back(c.placed + i);
        EXPECT_EQ(m.ShouldShowJigsawToast(), c.shows);
    }
    m.hasSeenEarnedPieceAnimation = false;
    EXPECT_FALSE(m.ShouldShowJigsawToast());
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
