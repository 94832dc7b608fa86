// The quick, reduced and XP banner steps on their views from the templates:
// what each shows, when each calls back (once, never after a cancel), and
// what a cancel resets.
#include <gtest/gtest.h>

#include "content/audio/KVTAudioManager.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "content/localization/TextByKeyName.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/ObjectTemplate.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "game/base/winning/KVTWinningSequenceQueue.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"
#include "game/results/KVTQuickVictoryAnimationSequence.h"
#include "game/results/KVTReducedVictoryAnimationSequence.h"
#include "game/results/KVTVictoryExperienceAnimationSequence.h"
#include "game/results/tests/ResultsRenderSupport.h"
#include "ui/shell/manager/KVTIProgressionView.h"

namespace ResultsTest {
namespace {

using namespace KVT::UI;
using KVTExpBonusType = KVT::Common::KVTGameWonExpResult::BonusType;
using KVT::Common::KVTGameWonExpResult;

// The XP bar as the steps drive it.
class FakeBar : public KVTIProgressionView {
public:
    // Show and Hide both write this flag, so a test reads it as whether the bar is on screen now,
    // not whether it ever was.
    bool shown = false;
    int animations = 0, cancels = 0, reloads = 0;
    std::uint32_t xp = 0;
    // The start point given by the latest AnimateExperience call; like xp it is overwritten each
    // time, while animations counts the calls.
    Engine::Vector3 particlesFrom;
    bool gradient = false;
    // Calls onShown before returning, so whatever a step does once the bar is shown has already
    // happened when StartSequence returns, with no frame run in between.
    void Show(bool, std::function<void()> onShown) override {
        shown = true;
        if (onShown) onShown();
    }
    // The order is fixed: the flag drops first, then the test's hook looks at the state around the
    // bar, and only then does the caller's callback run and perhaps change that state.
    void Hide(std::function<void()> onHidden) override {
        shown = false;
        if (whenHidden) whenHidden();
        if (onHidden) onHidden();
    }
    void SetInteractable(bool) override {}
    void Init(const KVT::UI::KVTLayout&, const KVT::UI::KVTLayout&) override {}
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout&) override {}
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void BringToFront() override {}
    void AnimateExperience(Engine::Vector3 from, std::uint32_t experience) override {
        ++animations;
        particlesFrom = from;
        xp = experience;
    }
    // Counts before running the hook, so a hook that reads cancels sees the current call included.
    void CancelExperienceAnimation() override {
        ++cancels;
        if (whenCancelled) whenCancelled();
    }
    // Run as the bar is hidden, and as its animation is cancelled.
    std::function<void()> whenHidden, whenCancelled;
    void Reload() override { ++reloads; }
    void SetShortenedGradientVisible(bool visible) override { gradient = visible; }
};

// Counts the progress deltas taken off the queue.
struct FakeProgressionManager : KVT::Testing::RecordingProgressionManager {
    // Counts the calls rather than the deltas: it goes up even when the base class hands back an
    // empty optional.
    int dequeued = 0;
    std::optional<KVT::Common::KVTProgressionDelta> DequeueProgressionDeltaQueue() override {
        ++dequeued;
        return RecordingProgressionManager::DequeueProgressionDeltaQueue();
    }
};

// Instantiates the template under the fixture's canvas and returns its View component, or null
// when the template does not load. Callers must assert on the result before using it, and the raw
// pointer is not theirs to delete.
template <class View>
View* LoadView(RenderFixture& fx, const char* path) {
    auto t = fx.world.GetResources().Load<Engine::ObjectTemplate>(path);
    if (!t) return nullptr;
    return fx.world.Instantiate(*t, fx.canvasObject)->Find<View>();
}

// Steps made here hold pointers to the bar and the view and callbacks that capture the fixture. A
// step kept as a local of the test body dies before those members do.
struct QuickFixture : ::testing::Test {
    RenderFixture fx{1280, 720};
    KVTQuickVictoryAnimation* view = nullptr;
    FakeBar bar;
    int shownPopups = 0, dismissedPopups = 0;
    void SetUp() override {
        view = LoadView<KVTQuickVictoryAnimation>(fx, "results/KVTQuickVictoryBanner");
        ASSERT_NE(view, nullptr);
    }
    // Builds a step with fixed sizes and a fixed subheader, so a test varies only the header, the
    // card delay and the collection popup. The default empty collection with zero delay is used by
    // the tests that have no popup.
    std::unique_ptr<KVTQuickVictoryAnimationSequence> Make(std::string header, float cardDelay,
                                                           std::string collection = {},
                                                           float collectionDelay = 0) {
        // The two callbacks only count, so a test can tell a popup that was shown from one that
        // was merely dismissed.
        KVTQuickVictoryAnimationSequence::CollectionPopup popup{
            [this](const std::string&) { ++shownPopups; }, [this] { ++dismissedPopups; }};
        auto step = std::make_unique<KVTQuickVictoryAnimationSequence>(
            &bar, *view, std::move(header), "+40 XP", false, false,
            KVT::Common::KVTIntTuple{150, 100}, KVT::Common::KVTIntTuple{90, 40}, cardDelay,
            std::move(collection), collectionDelay, popup);
        // Not a constructor argument, so it has to be set before StartSequence; the 40 is what the
        // bar later receives as its experience.
        step->xpEarned = 40;
        return step;
    }
};

TEST_F(QuickFixture, WithoutACardDelayItCallsBackAtOnceAndPlaysOn) {
    auto step = Make("Quick win!", 0.0f);
    int calls = 0;
    // With a card delay of 0 the callback fires inside this call, which is why calls is already 1
    // before any frame has run.
    step->StartSequence([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(view->GetObject().IsActiveSelf());
    EXPECT_EQ(view->headerLabel->GetText(), "Quick win!");
    // The largest font size is the first number of each pair given in Make: 150 of {150, 100} for
    // the header, 90 of {90, 40} for the subheader.
    EXPECT_FLOAT_EQ(view->headerLabel->MaxFontSize(), 150);
    EXPECT_FLOAT_EQ(view->subheaderLabel->MaxFontSize(), 90);
    EXPECT_TRUE(view->headerRootRectTransform->GetObject().IsActiveSelf());
    // The bar counts the experience in, under the shortened gradient.
    EXPECT_TRUE(bar.shown);
    EXPECT_EQ(bar.animations, 1);
    EXPECT_EQ(bar.xp, 40u);
    EXPECT_TRUE(bar.gradient);
    // Intro, hold, outro: then the view and the bar go, the deltas are taken.
    FakeProgressionManager progression;
    // 20 steps of 0.05 s make 1 s, where the banner is still up; the 80 below bring the total to 5
    // s, past its end. The progression manager is never handed to the step, yet its count rises,
    // so it has to be alive before these frames run.
    fx.Steps(20, 0.05f);
    EXPECT_TRUE(view->GetObject().IsActiveSelf());
    fx.Steps(80, 0.05f);
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
    EXPECT_FALSE(bar.shown);
    EXPECT_FALSE(bar.gradient);
    EXPECT_EQ(bar.reloads, 1);
    EXPECT_EQ(progression.dequeued, 1);
    // The end of the banner must not call back a second time: the single call came at the start.
    EXPECT_EQ(calls, 1);
}

TEST_F(QuickFixture, ACardDelayHoldsTheQueueAndAnEmptyHeaderLeavesTheSubheaderLarge) {
    auto step = Make("", 1.0f);
    // Has to come before the sequence ends, since it decides whether the bar is hidden then; the
    // last check of this test depends on it.
    step->PreventProgressionUIFromHiding();
    int calls = 0;
    step->StartSequence([&] { ++calls; });
    EXPECT_FALSE(view->headerRootRectTransform->GetObject().IsActiveSelf());
    // Without a header the subheader takes the header's size, 150, instead of its own 90.
    EXPECT_FLOAT_EQ(view->subheaderLabel->MaxFontSize(), 150);
    // 18 steps are 0.9 s, just short of the 1 s card delay; the next 4 reach 1.1 s. Keeping both
    // checks off the exact second stops rounding of the summed 0.05 s steps from deciding the
    // result.
    fx.Steps(18, 0.05f);
    EXPECT_EQ(calls, 0);
    fx.Steps(4, 0.05f);
    EXPECT_EQ(calls, 1);
    // Another 5 s carries the step well past its end, to show that neither the end nor a late
    // timer calls back again.
    fx.Steps(100, 0.05f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(bar.shown) << "kept on screen for the next step";
}

TEST_F(QuickFixture, TheCollectionPopupShowsAfterItsDelayAndGoesAfterTenSeconds) {
    auto step = Make("Quick win!", 0.5f, "Cascade", 3.0f);
    // The collection delay is added to the whole length of the step, not only to the moment the
    // popup appears.
    EXPECT_FLOAT_EQ(step->GetDuration(), view->animationDuration + 3.0f);
    view->outroTimerDuration = 100.0f;  // the banner is still up at 10 s
    step->StartSequence([] {});
    fx.Steps(28, 0.05f);  // 1.4 s of 3 - 2 + 0.5
    EXPECT_EQ(shownPopups, 0);
    // 32 steps are 1.6 s, just past the 1.5 s computed above.
    fx.Steps(4, 0.05f);
    EXPECT_EQ(shownPopups, 1);
    EXPECT_EQ(dismissedPopups, 0);
    // 202 steps in all, 10.1 s from the start but only about 8.6 s after the popup appeared, so
    // the ten seconds of the test's name cannot be counted from the popup.
    fx.Steps(170, 0.05f);
    EXPECT_EQ(dismissedPopups, 1);
}

TEST_F(QuickFixture, CancelResetsTheBarAndNeverCallsBack) {
    FakeProgressionManager progression;
    auto step = Make("Quick win!", 1.0f, "Cascade", 3.0f);
    int calls = 0;
    step->StartSequence([&] { ++calls; });
    // 0.2 s in, both the 1 s card delay and the 1.5 s popup delay are still pending, so the cancel
    // has to stop two waiting timers as well as the banner.
    fx.Steps(4, 0.05f);
    step->CancelSequence(true, true);
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
    EXPECT_EQ(bar.cancels, 1);
    EXPECT_EQ(bar.reloads, 1);
    EXPECT_FALSE(bar.shown);
    EXPECT_FALSE(bar.gradient);
    // A cancelled step still takes its delta off the queue, just as one that plays to its end
    // does.
    EXPECT_EQ(progression.dequeued, 1);
    // The dismiss callback runs on cancel even though the popup was never shown, so it must cope
    // with having nothing to close.
    EXPECT_EQ(dismissedPopups, 1);
    // 12.5 s is longer than the card delay, the popup delay and the ten seconds of the popup, so a
    // timer left running would show up in the counts below.
    fx.Steps(250, 0.05f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(shownPopups, 0);
}

TEST(QuickBannerLayout, TheBodyFollowsTheReferenceRectAndTheSafeArea) {
    RenderFixture fx{1280, 720};
    auto* view = LoadView<KVTQuickVictoryAnimation>(fx, "results/KVTQuickVictoryBanner");
    ASSERT_NE(view, nullptr);
    auto* rect = view->GetObject().Find<Engine::UI::RectTransform>();
    // Both offsets are read before the first layout call, because every later check is measured
    // against these untouched values.
    const float top = rect->OffsetMax().y;
    const float squareTop = view->canvasSquare->OffsetMax().y;
    // The third argument is the height of the unsafe band: 40 lowers the top edge of the view by
    // 40, while the inner square stays put as long as no reference rect is set.
    view->HandleScreenSizeChanged(false, false, 40.0f);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, top - 40.0f);
    EXPECT_FLOAT_EQ(view->canvasSquare->OffsetMax().y, squareTop) << "no reference rect";
    // A second call with 0 must give the original offset. If each call started from the current
    // offset, the view would stay 40 too low.
    view->HandleScreenSizeChanged(false, false, 0.0f);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, top) << "from the first offset, not piled up";
    auto& reference =
        fx.world.CreateObject("PhoneLandscape", *fx.canvasObject).Add<Engine::UI::RectTransform>();
    // The reference gets an offset unlike the square's own, so the -75 found on the square below
    // can only have been copied from it.
    reference.SetOffsetMax({0, -75});
    view->phoneLandscapePosition = &reference;
    view->HandleScreenSizeChanged(false, false, 0.0f);
    EXPECT_FLOAT_EQ(view->canvasSquare->OffsetMax().y, -75.0f);
    // With both flags set the phone landscape rect no longer applies, and the square returns to
    // its first offset rather than keeping the -75 of the previous call.
    view->HandleScreenSizeChanged(true, true, 0.0f);
    EXPECT_FLOAT_EQ(view->canvasSquare->OffsetMax().y, squareTop);
}

TEST(ReducedBanner, NoEffectsTheFullLengthThenHidesWithOneCallBack) {
    RenderFixture fx{1280, 720};
    auto* view = LoadView<KVTVictoryAnimation>(fx, "results/KVTVictoryBanner");
    ASSERT_NE(view, nullptr);
    // The two flags are a record and an event deal. A record alone would be blue, but the event
    // deal wins and gives the golden material checked below.
    KVTReducedVictoryAnimationSequence step(*view, "Round Over", "", true, true, {200, 80},
                                            {100, 40});
    int calls = 0;
    step.StartSequence([&] { ++calls; });
    EXPECT_TRUE(view->GetObject().IsActiveSelf());
    EXPECT_FALSE(view->shineCircle->IsActiveSelf());
    EXPECT_FALSE(view->vignette->IsActiveSelf());
    EXPECT_EQ(view->headerLabel->GetMaterial(), view->goldenMaterial) << "an event deal";
    // 45 steps are 2.25 s and the 8 after them make 2.65 s, on either side of the banner's 2.5 s:
    // dropping the effects does not shorten the step.
    fx.Steps(45, 0.05f);
    EXPECT_EQ(calls, 0);
    fx.Steps(8, 0.05f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(view->GetObject().IsActiveSelf());

    // A second step on the same view, which the first one left hidden. It shares the calls
    // counter, so the count must stay at the 1 from before.
    KVTReducedVictoryAnimationSequence cancelled(*view, "Round Over", "", false, false, {200, 80},
                                                 {100, 40});
    cancelled.StartSequence([&] { ++calls; });
    fx.Steps(5, 0.05f);
    cancelled.CancelSequence(true, true);
    fx.Steps(80, 0.05f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
}

// With reduced animations the banner's own clip stays still, even on a view
// whose animation would play by itself when it first shows.
TEST(ReducedBanner, TheBannersClipDoesNotPlayByItself) {
    RenderFixture fx{1280, 720};
    auto* view = LoadView<KVTVictoryAnimation>(fx, "results/KVTVictoryBanner");
    ASSERT_NE(view, nullptr);
    // The view is hidden before the animation is added, so that StartSequence is what first shows
    // it. That is the moment a component with its automatic play left on would start.
    view->GetObject().SetActive(false);
    auto& animation = view->GetObject().Add<Engine::Anim::ClipAnimationComponent>();
    auto clip = std::make_shared<Engine::Anim::AnimationClip>("Banner");
    clip->SetLength(1.0f);
    animation.Player().SetDefaultClip(clip);
    view->victoryAnimation = Engine::Handle<Engine::Anim::ClipAnimationComponent>(&animation);
    KVTReducedVictoryAnimationSequence step(*view, "Round Over", "", false, false, {200, 80},
                                            {100, 40});
    step.StartSequence([] {});
    ASSERT_TRUE(view->GetObject().IsActiveSelf());
    // Only 0.15 s of a 1 s clip, so a player found stopped here never started, rather than having
    // run to its end.
    fx.Steps(3, 0.05f);
    EXPECT_FALSE(animation.Player().IsPlaying());
    step.CancelSequence(false, true);
}

// An event bonus adds no line, and the order in which bonuses were added does not matter: boost
// then first win still lists the first win before the boost.
TEST(ExperienceBanner, BonusLinesAreThePriorityBonusesInTypeOrder) {
    struct Case {
        std::vector<KVTExpBonusType> bonuses;
        std::string lines;
    };
    const Case cases[] = {
        {{KVTExpBonusType::XpEvent}, ""},
        {{KVTExpBonusType::XpBoost, KVTExpBonusType::FirstWinOfTheDay},
         "BONUS_EXP_EARNED_FIRST_WIN_OF_THE_DAY\nTBX_BONUS_EXP_HAS_DOUBLE_XP_BOOSTER\n"},
        {{KVTExpBonusType::TenthWinOfTheDay, KVTExpBonusType::XpEvent,
          KVTExpBonusType::FifthWinOfTheDay},
         "BONUS_EXP_EARNED_FIFTH_WIN_OF_THE_DAY\nBONUS_EXP_EARNED_TENTH_WIN_OF_THE_DAY\n"},
    };
    for (const Case& c : cases) {
        KVTGameWonExpResult result(100);
        for (KVTExpBonusType t : c.bonuses) result.AddBonus(t, 10);
        std::string lines = KVTVictoryExperienceAnimation::GetBonusXPString(result);
        // Compare by keys: translated lines are looked up back to their keys.
        for (KVTExpBonusType t :
             {KVTExpBonusType::FirstWinOfTheDay, KVTExpBonusType::FifthWinOfTheDay,
              KVTExpBonusType::TenthWinOfTheDay, KVTExpBonusType::XpBoost}) {
            const std::string key = KVTVictoryExperienceAnimation::GetHeaderBonusText(t);
            // Null for a key without a text; shown is then empty and the lines are compared as
            // they are.
            const std::string* text = KVT::Content::FindTextByKeyName(key);
            const std::string shown = text ? *text : std::string();
            // The empty check is needed because find with an empty string matches at once, so the
            // loop would never end. It also ends only if a text is not contained in its own key.
            if (!shown.empty())
                for (auto at = lines.find(shown); at != std::string::npos; at = lines.find(shown))
                    lines.replace(at, shown.size(), key);
        }
        EXPECT_EQ(lines, c.lines);
    }
    // The event bonus does have a header text of its own, although GetBonusXPString leaves it out
    // of the lines.
    EXPECT_EQ(KVTVictoryExperienceAnimation::GetHeaderBonusText(KVTExpBonusType::XpEvent),
              "BONUS_EXP_EARNED_XP_EVENT");
    EXPECT_EQ(KVTVictoryExperienceAnimation::GetHeaderBonusText(KVTExpBonusType::None), "");
}

TEST(ExperienceBanner, ShowsTheExperienceForItsClipAndHidesTheBarWhenAsked) {
    RenderFixture fx{1280, 720};
    auto* view = LoadView<KVTVictoryExperienceAnimation>(fx, "results/KVTVictoryExperienceBanner");
    ASSERT_NE(view, nullptr);
    FakeBar bar;
    FakeProgressionManager progression;
    KVTGameWonExpResult bonus(150);
    bonus.AddBonus(KVTExpBonusType::FirstWinOfTheDay, 100);
    // The step receives the total of 250 separately, here 150 plus the bonus of 100, and a pointer
    // to the result, which is therefore kept in a local that outlives the step.
    KVTVictoryExperienceAnimationSequence step(*view, &bar, 250,
                                               KVTVictoryExperienceAnimation::ClipType::BonusLong,
                                               true, {200, 100}, &bonus);
    EXPECT_EQ(step.sequenceKind(), KVT::Common::KVTWinningSequenceKind::VictoryExperience);
    int calls = 0;
    step.StartSequence([&] { ++calls; });
    EXPECT_EQ(view->headerLabel->GetText(), "+250 XP");
    EXPECT_EQ(view->headerBackLabel->GetText(), "+250 XP");
    EXPECT_TRUE(view->xpBonusLabelParent->IsActiveSelf());
    EXPECT_NE(view->xpBonusLabels[0]->GetText(), "");
    EXPECT_EQ(view->clipType(), KVTVictoryExperienceAnimation::ClipType::BonusLong);
    EXPECT_FLOAT_EQ(step.GetDuration(), view->bonusClipDuration);
    EXPECT_EQ(bar.xp, 250u);
    // The spawn point grows in with the body; it is where it stands then.
    ASSERT_NE(view->particleSpawnPos.Get(), nullptr);
    // The view's own position is the reference for the particles: their start must lie more than 1
    // unit above it and level with it sideways.
    const Engine::Vector3 centre = view->GetObject().GetTransform().Position();
    EXPECT_GT(bar.particlesFrom.y, centre.y + 1.0f) << "from the spawn point, over the centre";
    EXPECT_NEAR(bar.particlesFrom.x, centre.x, 1e-3f);
    fx.Render();
    fx.Save("experience_banner");
    // 58 steps are 2.9 s and the next 4 make 3.1 s, so the callback must fall between the two, at
    // the end of the bonus clip.
    fx.Steps(58, 0.05f);
    EXPECT_EQ(calls, 0);
    fx.Steps(4, 0.05f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
    EXPECT_FALSE(bar.shown);
    // The award shown, its delta leaves the queue and the bar reloads.
    EXPECT_EQ(progression.dequeued, 1);
    // Only a lower bound: the test needs the bar to reload after the award, not an exact number of
    // times.
    EXPECT_GE(bar.reloads, 1);

    // No result: no bonus lines, the caller's clip; a cancel never calls back.
    KVTVictoryExperienceAnimationSequence plain(*view, nullptr, 30,
                                                KVTVictoryExperienceAnimation::ClipType::Standard,
                                                false, {200, 100}, nullptr);
    // This step has neither a bar nor a result, so starting and cancelling must both work with
    // null for each.
    plain.StartSequence([&] { ++calls; });
    EXPECT_FALSE(view->xpBonusLabelParent->IsActiveSelf());
    EXPECT_FLOAT_EQ(plain.GetDuration(), view->standardClipDuration);
    plain.CancelSequence(true, true);
    fx.Steps(60, 0.05f);
    EXPECT_EQ(calls, 1);
    // The manager is shared by both steps: one delta from the step that ended, one from the step
    // that was cancelled.
    EXPECT_EQ(progression.dequeued, 2) << "a cancelled step still takes its delta";
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
}

// The clip is the one the step was given, whatever the result says; at the
// end the bar is hidden while the view still shows, and a cancel gives the
// delta back before it stops the bar's animation (once: a cancel after the
// end does nothing more).
TEST(ExperienceBanner, TheGivenClipPlaysAndTheEndAndCancelCloseInTheirOrder) {
    RenderFixture fx{1280, 720};
    auto* view = LoadView<KVTVictoryExperienceAnimation>(fx, "results/KVTVictoryExperienceBanner");
    ASSERT_NE(view, nullptr);
    FakeBar bar;
    FakeProgressionManager progression;
    bool viewShownAtHide = false;
    // Starts at -1 so that a hook that never ran cannot be mistaken for a cancel that came before
    // any delta was taken.
    int dequeuedAtCancel = -1;
    // The hooks look at the state from inside the bar's calls, because after the sequence has
    // closed everything the order can no longer be seen.
    bar.whenHidden = [&] { viewShownAtHide = view->GetObject().IsActiveSelf(); };
    bar.whenCancelled = [&] { dequeuedAtCancel = progression.dequeued; };
    KVTGameWonExpResult bonus(150);
    bonus.AddBonus(KVTExpBonusType::FirstWinOfTheDay, 100);
    // The result holds a bonus, yet the standard clip is passed on purpose: the step must not
    // choose a clip from the result.
    KVTVictoryExperienceAnimationSequence ended(*view, &bar, 250,
                                                KVTVictoryExperienceAnimation::ClipType::Standard,
                                                true, {200, 100}, &bonus);
    ended.StartSequence([] {});
    EXPECT_EQ(view->clipType(), KVTVictoryExperienceAnimation::ClipType::Standard);
    fx.Steps(80, 0.05f);
    EXPECT_EQ(progression.dequeued, 1);
    EXPECT_TRUE(viewShownAtHide) << "the bar goes before the view";
    ended.CancelSequence(false, true);
    EXPECT_EQ(progression.dequeued, 1) << "an ended step gives no second delta";

    KVTVictoryExperienceAnimationSequence cancelled(
        *view, &bar, 250, KVTVictoryExperienceAnimation::ClipType::BonusLong, true, {200, 100},
        &bonus);
    // Cleared again because the first step left it true; otherwise the check after the cancel
    // would pass without the bar being hidden.
    viewShownAtHide = false;
    cancelled.StartSequence([] {});
    // No frame runs between start and cancel, so the delta, the bar and the view must all be dealt
    // with inside this call.
    cancelled.CancelSequence(false, true);
    // 2 is the delta of the ended step plus the one of this step, already taken when the bar's
    // hook ran.
    EXPECT_EQ(dequeuedAtCancel, 2) << "the delta leaves the queue before the bar is stopped";
    EXPECT_TRUE(viewShownAtHide);
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
}

TEST(ExperienceBanner, SkippingTheBannerBeforeItStillShowsTheExperience) {
    RenderFixture fx{1280, 720};
    auto* view = LoadView<KVTVictoryExperienceAnimation>(fx, "results/KVTVictoryExperienceBanner");
    ASSERT_NE(view, nullptr);
    // A plain timed step stands in for the victory banner, since only its place in the queue and
    // its being skippable matter here.
    auto banner = std::make_shared<KVT::Common::KVTTimedSequence>(
        KVT::Common::KVTWinningSequenceKind::Victory, 3.0f, true, true);
    auto experience = std::make_shared<KVTVictoryExperienceAnimationSequence>(
        *view, nullptr, 40, KVTVictoryExperienceAnimation::ClipType::Standard, false,
        KVT::Common::KVTIntTuple{200, 100}, nullptr);
    EXPECT_TRUE(experience->canBeSkipped());
    // A player may skip the experience, but it must not be skipped automatically; the two
    // permissions are separate.
    EXPECT_FALSE(experience->canBeAutoSkipped());
    KVT::Common::KVTWinningSequenceQueue queue;
    queue.Enqueue({banner, experience});
    bool done = false;
    queue.BeginSequences([&] { done = true; });
    // The next step starts within the skip itself: the view is checked at once, without running a
    // frame.
    queue.SkipSequence();
    EXPECT_EQ(queue.currWinningSequence(), experience.get());
    EXPECT_TRUE(view->GetObject().IsActiveSelf());
    EXPECT_EQ(view->headerLabel->GetText(), "+40 XP");
    queue.SkipSequence();  // the experience itself may be skipped
    EXPECT_TRUE(done);
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace ResultsTest

#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/results/RummyVictoryViews.h"

namespace {

// The quick banner is laid out below the unsafe band when it is made and
// again at every screen change.
TEST(VictoryViews, TheQuickBannerTakesTheSafeAreaWhenMadeAndOnEveryScreenChange) {
    ResultsTest::RenderFixture fx{1280, 720};
    Rummy::Results::RummyVictoryViews views(*fx.ui, fx.world);
    // The band is a static value shared by the whole process, so it is saved here and put back at
    // the end for the tests that follow.
    const float savedBand = KVT::UI::KVTUIManagerBaseCore::safeAreaTopOffset;
    // Set before the banner is first asked for, so that the offset read below already includes the
    // band.
    KVT::UI::KVTUIManagerBaseCore::safeAreaTopOffset = 30.0f;
    ASSERT_TRUE(views.HasQuickVictoryView());
    auto* rect = views.quickBanner()->GetObject().Find<Engine::UI::RectTransform>();
    const float lowered = rect->OffsetMax().y;
    KVT::UI::KVTUIManagerBaseCore::safeAreaTopOffset = 0.0f;
    views.HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    // Offsets grow upwards, so removing a band of 30 raises the top edge by exactly 30 from its
    // lowered position.
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, lowered + 30.0f);
    KVT::UI::KVTUIManagerBaseCore::safeAreaTopOffset = savedBand;
}

// A banner's texts come as key names or as texts already shown (an empty line
// when it has no subheader): keys are translated, anything else passes through,
// and neither logs a lookup error.
TEST(VictoryTexts, KeysAreTranslatedAndReadyTextsPassThroughWithoutALookupError) {
    using Rummy::Results::RummyVictoryViews;
    KVT::Testing::LogCapture log;
    EXPECT_EQ(RummyVictoryViews::Translated(""), "");
    EXPECT_EQ(RummyVictoryViews::Translated("No such key here"), "No such key here");
    EXPECT_EQ(RummyVictoryViews::Translated("Excellent!"), "Excellent!");
    EXPECT_EQ(RummyVictoryViews::Translated("ROUND_END_EXCELLENT"), "Excellent!");
    // A placeholder in a translated text is returned untouched; filling it in is left to the
    // caller.
    EXPECT_EQ(RummyVictoryViews::Translated("LEADERBOARD_RANK"), "#{0}");
    EXPECT_TRUE(log.errors.empty()) << log.All();
}

}  // namespace

namespace ResultsTest {
namespace {

// The audio manager with the core hook table of the test.
class BonusSoundAudio : public KVT::Audio::KVTAudioManager {
public:
    // Takes over the backend; a test that wants to read what was played must keep a raw pointer
    // before handing it in.
    explicit BonusSoundAudio(std::unique_ptr<Engine::Audio::SilentAudioBackend> backend)
        : KVTAudioManager(std::move(backend)) {
        std::string error;
        // The table holds just the bonus sound with a single clip, so the file played is known in
        // advance and can be searched for by name.
        hooks_.Load(R"({"framework": {"bonusXPMessageSound": {"clips": ["sfx/pop_1.wav"]}}})",
                    std::string(RUMMY_SOURCE_DIR) + "/assets/audio", error);
    }
    KVT::Audio::KVTCoreAudioHooks* coreAudioHooks() override { return &hooks_; }

private:
    KVT::Audio::KVTCoreAudioHooks hooks_;
};

// The long clip of a result with a bonus plays the bonus sound with it; the
// standard clip plays none; a step without a result says so and goes on.
TEST(ExperienceBanner, TheLongBonusClipPlaysTheBonusSoundAndAMissingResultIsReported) {
    struct Case {
        bool withResult, withBonus;
        std::size_t sounds;
    };
    // A missing result with a bonus is not listed, since the bonus is stored in the result and
    // could not reach the step.
    for (const Case& c : {Case{true, true, 1u}, Case{true, false, 0u}, Case{false, false, 0u}}) {
        SCOPED_TRACE(std::to_string(c.withResult) + std::to_string(c.withBonus));
        // Errors are captured without their prefix, so the message below can be compared as a
        // whole string.
        KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
        RenderFixture fx{1280, 720};
        auto* view =
            LoadView<KVTVictoryExperienceAnimation>(fx, "results/KVTVictoryExperienceBanner");
        ASSERT_NE(view, nullptr);
        auto silent = std::make_unique<Engine::Audio::SilentAudioBackend>();
        // Taken before the move, since the audio manager owns the backend from then on; the
        // pointer is good only while audio lives.
        auto* backend = silent.get();
        BonusSoundAudio audio(std::move(silent));
        FakeProgressionManager progression;
        KVTGameWonExpResult result(150);
        if (c.withBonus) result.AddBonus(KVTExpBonusType::FirstWinOfTheDay, 100);
        // The clip as the game logic picks it: the long one for a bonus.
        KVTVictoryExperienceAnimationSequence step(
            *view, nullptr, 250,
            c.withBonus ? KVTVictoryExperienceAnimation::ClipType::BonusLong
                        : KVTVictoryExperienceAnimation::ClipType::Standard,
            false, {200, 100}, c.withResult ? &result : nullptr);
        step.StartSequence([] {});
        const bool reported =
            std::find(log.errors.begin(), log.errors.end(),
                      "KVTGameWonExpResult is null yet we are trying to access it") !=
            log.errors.end();
        EXPECT_EQ(reported, !c.withResult);
        // No world frames are run in this test, so the audio manager gets its one update by hand
        // before the played list is read.
        audio.DoUpdate({0.05f, 0.05f});
        std::size_t pops = 0;
        // Adds 1 for each played path that contains the clip's name, so other sounds do not
        // disturb the count.
        for (const auto& played : backend->Played())
            pops += played.path.find("pop_1.wav") != std::string::npos;
        EXPECT_EQ(pops, c.sounds);
        // Closes the step while the progression manager and the audio are still alive, as a cancel
        // also takes the delta off the queue.
        step.CancelSequence(false, true);
    }
}

}  // namespace
}  // namespace ResultsTest
