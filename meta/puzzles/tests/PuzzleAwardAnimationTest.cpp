// The piece-award animation played frame by frame on the view's template
// and the buttons screen: the stages, sounds and skips, the bonus piece,
// the complete puzzle with its buttons and preview, and a view destroyed
// mid-award.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "foundations/time/KVTDateTime.h"
#include "meta/puzzles/KVTPuzzleViewController.h"
#include "meta/puzzles/tests/PuzzleViewFixture.h"
#include "ui/controls/buttons/KVTTMPButton.h"

namespace {

using KVT::Common::KVTPuzzleProgressView;
using KVT::Common::KVTPuzzleUpdateResult;
using Stage = KVTPuzzleProgressView::AwardAnimStage;
using KVT::Testing::PuzzleViewFixture;

// Plays awards with the real buttons screen, while sounds and the customize previewer are replaced
// by recorders. Tests step the frames, move the clock separately and then read which sounds
// started, which loops were stopped and how often the award ended.
struct AwardFixture : PuzzleViewFixture {
    AwardFixture() {
        // This assigns the whole set of services, so the two replacements have to come after it or
        // they would be overwritten.
        view->services =
            KVT::Common::KVTPuzzleViewServices::ForUIManager(*ui, "puzzles/KVTPuzzleView");
        view->services.playAudioHook = [this](std::string_view hook, bool loop) {
            sounds.emplace_back(hook);
            const std::string name(hook);
            // A one-shot sound gets an empty function. A looping one gets a function that records
            // its stop, with the name copied because the string_view may not outlive the call.
            if (!loop) return std::function<void()>();
            return std::function<void()>([this, name] { stopped.push_back(name); });
        };
        // Opens nothing and keeps both callbacks, so the test decides when the player sets or
        // cancels the preview.
        view->services.showCustomizePreviewer = [this](auto background, auto onSet, auto onCancel) {
            previewed = background;
            previewSet = std::move(onSet);
            previewCancel = std::move(onCancel);
        };
        // A player who has earned pieces before: the award can be skipped.
        manager.numPiecesEarned = 5;
    }
    // The earned list must already contain the new pieces, as in Award({0, 4, 9}, 4, 9). A bonus
    // of -1 means there is none, while index 0 is a valid bonus piece.
    KVTPuzzleUpdateResult Award(std::vector<int> earned, int piece, int bonus = -1) {
        KVTPuzzleUpdateResult r;
        r.pieceAdded = true;
        r.pieceAddedIndex = piece;
        r.bonusPieceAdded = bonus >= 0;
        r.bonusPieceIndex = bonus;
        r.puzzleProgress = Progress(0, std::move(earned));
        return r;
    }
    void Start(const KVTPuzzleUpdateResult& r) {
        // Counts instead of setting a flag, so that an award ending twice is noticed.
        view->StartPieceAwardAnimationSequence(r, [this] { ++completed; });
    }
    // Frames of 50 ms until the condition holds, at most `seconds` long.
    bool RunUntil(const std::function<bool()>& done, float seconds = 20) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default of 20 seconds allows about 400 frames.
        for (float t = 0; t < seconds; t += 0.05f) {
            if (done()) return true;
            Step(0.05f);
        }
        // Tests once more, since the last step may have been the one that fulfilled the condition.
        return done();
    }
    // Moves the clock without running a frame, so the time between two taps can grow while the
    // animation stays where it is.
    void Advance(double seconds) { now = now.AddSeconds(seconds); }
    // Null until the award has opened the buttons screen, and null again after it has closed.
    KVT::UI::KVTPuzzleViewController* Buttons() const { return view->puzzleUi.Get(); }
    int Count(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    int completed = 0;
    std::shared_ptr<KVT::Common::KVTBackgroundDefinition> previewed;
    std::function<void()> previewSet, previewCancel;
};

// Indices of a 4 x 4 puzzle. AllBut({}) lists 0 to 15, which makes the puzzle complete.
std::vector<int> AllBut(std::vector<int> missing) {
    std::vector<int> all;
    for (int k = 0; k < 16; ++k)
        if (std::find(missing.begin(), missing.end(), k) == missing.end()) all.push_back(k);
    return all;
}

TEST(PuzzleAwardAnimation, ItsLengthIsThePlainSumOfTheFiveStepSets) {
    AwardFixture f;
    const auto& v = *f.view;
    float sum = 0;
    // Each step set adds its delay and its duration. A bonus piece's extra steps are not part of
    // this length.
    for (const auto* p :
         {&v.animPiecePopInParams, &v.animPuzzleSlideInParams, &v.animPieceLandingParams,
          &v.animPieceFlashParams, &v.animPuzzleSlideOutParams})
        sum += p->delay + p->duration;
    EXPECT_FLOAT_EQ(f.view->GetPuzzleAwardAnimationDuration(), sum);
}

TEST(PuzzleAwardAnimation, AnIncompletePuzzlePlaysThroughSlidesAwayAndEndsOnce) {
    AwardFixture f;
    f.Start(f.Award({0, 1, 4}, 4));
    // The stage, the frame rate blocker and the hidden container are in place as soon as the start
    // call returns, before any frame has run.
    EXPECT_EQ(f.view->awardAnimStage, Stage::INTRO);
    EXPECT_TRUE(f.game.HasFrameRateLimiterBlocker(f.view));
    EXPECT_FALSE(f.view->puzzleContainer.Get()->IsActiveSelf());
    ASSERT_TRUE(f.RunUntil([&] { return f.Buttons() != nullptr; }));
    EXPECT_EQ(f.sounds.front(), "puzzlePieceAwarded");
    f.Render("award_popin");
    ASSERT_TRUE(f.RunUntil([&] { return f.view->awardAnimStage == Stage::OUTRO_INCOMPLETE; }));
    f.Render("award_landed");
    EXPECT_EQ(f.Count("puzzlePieceLanding"), 1);
    EXPECT_EQ(f.Count("puzzlePieceLandedIncomplete"), 1);
    // The landed piece sits in its slot under the container again.
    ASSERT_TRUE(f.view->newPieceObject.Get());
    EXPECT_EQ(f.view->newPieceObject.Get()->Parent(), f.view->puzzleContainer.Get());
    ASSERT_TRUE(f.RunUntil([&] { return f.completed > 0; }));
    // Ten more frames after the end would bring a second completion to light.
    f.Steps(10);
    EXPECT_EQ(f.completed, 1);
    EXPECT_EQ(f.view->awardAnimStage, Stage::NOT_RUNNING);
    EXPECT_FALSE(f.game.HasFrameRateLimiterBlocker(f.view));
    EXPECT_TRUE(f.view->currPieces.empty());
    EXPECT_EQ(f.Buttons(), nullptr);
}

TEST(PuzzleAwardAnimation, TheFirstEverAwardCannotBeSkippedLaterOnesCan) {
    AwardFixture f;
    // Overrides the fixture's 5. The count is read at the tap and not at the start, as the change
    // to 5 below takes effect in the middle of the same award.
    f.manager.numPiecesEarned = 1;
    f.Start(f.Award({4}, 4));
    f.Steps(2);
    f.view->AdvanceAnimation(false);
    EXPECT_EQ(f.view->awardAnimStage, Stage::INTRO);

    f.manager.numPiecesEarned = 5;
    f.view->AdvanceAnimation(false);
    // The piece landed at once and the slide-out waits for its delay.
    EXPECT_EQ(f.view->awardAnimStage, Stage::OUTRO_INCOMPLETE);
    EXPECT_TRUE(f.view->puzzleContainer.Get()->IsActiveSelf());
    EXPECT_EQ(f.completed, 0);
    // A second tap more than 0.25 s later ends the sequence, once.
    f.Advance(0.5);
    f.view->AdvanceAnimation(false);
    EXPECT_EQ(f.completed, 1);
    EXPECT_EQ(f.view->awardAnimStage, Stage::NOT_RUNNING);
    // A tap after the end must be ignored: neither it nor the following frames may report
    // completion again.
    f.view->AdvanceAnimation(false);
    f.Steps(10);
    EXPECT_EQ(f.completed, 1);
}

TEST(PuzzleAwardAnimation, ASizeChangeRightAfterASkipOnlyLaysTheOutroOutAgain) {
    AwardFixture f;
    f.Start(f.Award({0, 4}, 4));
    f.Steps(2);
    f.view->AdvanceAnimation(false);
    ASSERT_EQ(f.view->awardAnimStage, Stage::OUTRO_INCOMPLETE);
    // The argument true stands for a size change. 0.2 s after the skip is still inside the 0.25 s
    // wait, so the outro goes on.
    f.Advance(0.2);
    f.view->AdvanceAnimation(true);
    EXPECT_EQ(f.view->awardAnimStage, Stage::OUTRO_INCOMPLETE);
    EXPECT_EQ(f.completed, 0);
    // Now 0.4 s have passed since the skip, so this call ends the award. Had the first size change
    // restarted the wait, only 0.2 s would count and the award would still run.
    f.Advance(0.2);
    f.view->AdvanceAnimation(true);
    EXPECT_EQ(f.completed, 1);
}

TEST(PuzzleAwardAnimation, ABonusPieceFollowsTheFirstFlashAndItsFlashStartsTheFinalStage) {
    AwardFixture f;
    f.Start(f.Award({0, 4, 9}, 4, 9));
    // The bonus object exists from the start and is merely inactive, so its pointer can be taken
    // before any frame.
    auto* bonus = f.view->newBonusPieceObject.Get();
    ASSERT_TRUE(bonus);
    // Until the first piece's flash has ended the bonus piece stays hidden.
    const auto& v = *f.view;
    // Adds four of the five step sets. The slide-out is left out, because it comes only after the
    // bonus piece has had its turn.
    const float firstFlashEnd = v.animPiecePopInParams.duration + v.animPiecePopInParams.delay +
                                v.animPuzzleSlideInParams.delay +
                                v.animPuzzleSlideInParams.duration +
                                v.animPieceLandingParams.delay + v.animPieceLandingParams.duration +
                                v.animPieceFlashParams.delay + v.animPieceFlashParams.duration;
    // The division rounds down and one more frame is taken off, so the check falls before the
    // flash ends. A sum of 3.02 s gives 60 - 1 = 59 frames, or 2.95 s.
    f.Steps(static_cast<int>(firstFlashEnd / 0.05f) - 1);
    EXPECT_FALSE(bonus->IsActiveSelf());
    EXPECT_EQ(f.view->awardAnimStage, Stage::INTRO);
    ASSERT_TRUE(f.RunUntil([&] { return bonus->IsActiveSelf(); }));
    EXPECT_EQ(f.Count("puzzlePieceAwarded"), 2);
    // The first flash alone does not leave the intro; the stage changes after the bonus piece has
    // landed and flashed as well.
    EXPECT_EQ(f.view->awardAnimStage, Stage::INTRO);
    ASSERT_TRUE(f.RunUntil([&] { return f.view->awardAnimStage != Stage::INTRO; }));
    EXPECT_EQ(f.Count("puzzlePieceLandedIncomplete"), 2);
    ASSERT_TRUE(f.RunUntil([&] { return f.completed == 1; }));
}

TEST(PuzzleAwardAnimation, ACompletedPuzzleShowsItsPictureTextsAndButtonsThenCloses) {
    AwardFixture f;
    f.Start(f.Award(AllBut({}), 7));
    ASSERT_TRUE(f.RunUntil([&] { return f.view->awardAnimStage == Stage::OUTRO_COMPLETE; }));
    EXPECT_EQ(f.Count("puzzlePieceLandedComplete"), 1);
    // The message of the complete puzzle waits for the show-buttons countdown.
    auto* text = f.view->awardText.Get();
    EXPECT_NE(text->GetText(), "PUZZLE_BACKGROUND_EARNED");
    ASSERT_TRUE(f.RunUntil([&] { return text->GetText() == "PUZZLE_BACKGROUND_EARNED"; }));
    ASSERT_TRUE(f.RunUntil([&] { return f.Count("puzzleCompleteLooping") == 1; }));
    // Gives the swap from the puzzle's background to the complete picture time to finish before
    // both are checked.
    f.Steps(20);
    EXPECT_TRUE(f.view->completeBackgroundObject.Get()->IsActiveSelf());
    EXPECT_FALSE(f.view->backgroundObject.Get()->IsActiveSelf());
    f.Render("award_complete");
    // A tap decides nothing here; the close button ends it.
    f.view->AdvanceAnimation(false);
    EXPECT_EQ(f.view->awardAnimStage, Stage::OUTRO_COMPLETE);
    ASSERT_TRUE(f.Buttons());
    f.Buttons()->currentlyDisplayedElement->cancelButton.Get()->onClick.Invoke();
    // The closing sound plays within the click itself, while completion is reported some frames
    // later.
    EXPECT_EQ(f.Count("puzzleCompleteDone"), 1);
    ASSERT_TRUE(f.RunUntil([&] { return f.completed == 1; }));
    EXPECT_EQ(f.stopped, std::vector<std::string>{"puzzleCompleteLooping"});
}

TEST(PuzzleAwardAnimation, ACancelledPreviewBringsThePuzzleBackASetOneEndsTheAward) {
    AwardFixture f;
    f.Start(f.Award(AllBut({}), 7));
    // The looping sound serves as the cue that the sequence has come as far as its buttons.
    ASSERT_TRUE(f.RunUntil([&] { return f.Count("puzzleCompleteLooping") == 1; }));
    f.Buttons()->currentlyDisplayedElement->previewButton.Get()->onClick.Invoke();
    // The previewer is not called within the click but some frames later, so the test waits for
    // its callback.
    ASSERT_TRUE(f.RunUntil([&] { return f.previewCancel != nullptr; }));
    ASSERT_TRUE(f.previewed);
    EXPECT_EQ(f.previewed->UniqueId(), 9001);
    // The loop is already silent while the preview is open, which is why cancelling has to start
    // it a second time.
    EXPECT_EQ(f.stopped.size(), 1u);
    // Cancelled: the puzzle rises again and its loop sound restarts.
    auto cancel = std::move(f.previewCancel);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly.
    f.previewCancel = nullptr;
    cancel();
    ASSERT_TRUE(f.RunUntil([&] { return f.Count("puzzleCompleteLooping") == 2; }));
    f.Steps(4);
    EXPECT_EQ(f.view->awardAnimStage, Stage::OUTRO_COMPLETE);
    // The container must be back at its resting height of 0, within a small tolerance for the
    // tween's arithmetic.
    EXPECT_NEAR(f.view->puzzleContainer.Get()->GetTransform().Position().y, 0.0f, 1e-3f);
    // Previewed again and set: the award ends without another slide-out.
    f.Buttons()->currentlyDisplayedElement->previewButton.Get()->onClick.Invoke();
    ASSERT_TRUE(f.RunUntil([&] { return f.previewSet != nullptr; }));
    f.previewSet();
    // No frame runs between the callback and this check, so the award has to end inside the
    // callback.
    EXPECT_EQ(f.completed, 1);
    EXPECT_EQ(f.Buttons(), nullptr);
}

TEST(PuzzleAwardAnimation, AViewDestroyedMidAwardLeavesNoTweenBehindThatTouchesIt) {
    AwardFixture f;
    f.Start(f.Award({0, 4}, 4));
    // Eight frames leave the award in the middle of its intro, with tweens still pending.
    f.Steps(8);
    f.world.DestroyNow(*f.viewObject);
    // Gives leftover tweens 80 frames in which to fire. The view pointer is dead by now, so only
    // the fixture's own counter is read.
    f.Steps(80);
    EXPECT_EQ(f.completed, 0);
}

}  // namespace
