// The garden header on its real templates: the title, garden labels, pots
// and progress views filled in every layout, the play button's gleam, the
// pots' delayed move to a new tier, the sparkles to the rewards badge, the
// final flower badge, the event-complete message, the progress views'
// counts and checkmark, the time text once a second and the no-ads
// countdown on the play button.
#include <gtest/gtest.h>

#include <set>

#include "content/assets/KVTHotSwapper.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "events/framework/KVTRewardCollectionData.h"
#include "events/hub/KVTEventHubBadgeWidget.h"
#include "events/royalgarden/KVTRoyalGardenBoardPieceProgressView.h"
#include "events/royalgarden/KVTRoyalGardenEventRewardsStatus.h"
#include "events/royalgarden/KVTRoyalGardenFlowerComposition.h"
#include "events/royalgarden/KVTRoyalGardenRewardCollectionReward.h"
#include "events/royalgarden/KVTRoyalGardenUIController.h"
#include "events/royalgarden/tests/GardenPopupsFixture.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/controls/buttons/KVTLongPress.h"
#include "ui/framework/badges/KVTBadge.h"

namespace KVT::Events::RoyalGarden::Testing {
namespace {

using Elements = KVTRoyalGardenScreenHeaderElements;

// Puts the real header on screen over a freshly laid garden. The header keeps a portrait and a
// landscape layout filled at the same time but animates on the displayed one, so many tests
// compare Shown() with Other().
struct GardenHeaderTest : GardenPopupsFixture {
    GardenHeaderTest() {
        // Comes before the header is made, so that its progress views have a garden whose shapes
        // they can show.
        manager->PrepareToShow();  // the first garden is laid
        header = Make<KVTRoyalGardenUIController>("royalgarden/header/KVTRoyalGardenHeader");
        // The header stays null when its template does not load. Skipping the call here lets a
        // test's own ASSERT_NE report that instead of a crash in the constructor.
        if (header) ui->ShowView(header);
        Step();
    }
    // Looked up at each call, because a rotation changes which layout is displayed. A reference
    // taken before a rotation goes on naming the old layout.
    Elements& Shown() { return *header->currentlyDisplayedElement; }
    // Finds the layout that is not displayed. With a single layout it falls back to the shown one,
    // and checks on both would then look at the same elements twice.
    Elements& Other() {
        for (Elements* e : header->GetInstancedLayouts())
            if (e != header->currentlyDisplayedElement) return *e;
        return Shown();
    }
    // The fallback of -1 keeps a material without the property apart from a gleam that is stopped
    // at 0.
    static float Gleam(Elements& e) {
        auto* image = e.playButton.Get()->GetObject().Find<Engine::UI::Image>();
        return image->GetMaterial()->GetFloat(Elements::GLEAM_SPEED_PROPERTY, -1.0f);
    }
    static bool HasBadge(Elements& e) {
        return e.badgeButton.Get()->GetObject().FindInChildren<KVT::UI::KVTBadge>(true) != nullptr;
    }
    KVTRoyalGardenMiniGameData& Garden() { return *Event()->gardenGameData; }
    // Marks the cells of all pieces of this shape in the data alone. The header has to be synced
    // afterwards before its views show it.
    void RevealShape(std::int32_t shape) {
        for (const auto& p : Garden().GetAllGamePiecesForShapeIndex(shape))
            for (auto c : p->positions) Garden().revealedSpots.Set(c.x, c.y, true);
    }
    // Tells whether the hook has sounded at some time so far, not whether it sounded last. A check
    // that a sound is still missing must therefore come before the step that plays it.
    bool Sounded(const std::string& hook) const {
        return std::find(sounds.begin(), sounds.end(), hook) != sounds.end();
    }

    KVTRoyalGardenUIController* header = nullptr;
};

TEST_F(GardenHeaderTest, EveryLayoutShowsTheEventItsGardensAndOneViewPerFlowerShape) {
    ASSERT_NE(header, nullptr);
    // Other() can stand for the hidden layout just because there are exactly two.
    ASSERT_EQ(header->GetInstancedLayouts().size(), 2u);
    EXPECT_FALSE(Shown().isLandscape());
    // The view at position i shows the shape at position i of this list. Views past its end get -1
    // and are hidden.
    const auto shapes = Garden().GetAllGamePieceShapeIndicesForCurrentBoard();
    for (Elements* e : header->GetInstancedLayouts()) {
        EXPECT_EQ(e->headerText.Get()->GetText(), "<GARDEN_20260607>");
        EXPECT_EQ(e->headerTextShadow.Get()->GetText(), "<GARDEN_20260607>");
        // Labels count from one, so the label at index 2 reads garden 3.
        EXPECT_EQ(e->rewardText[2].Get()->GetText(), "<GARDEN 3>");
        EXPECT_EQ(e->playButton.Get()->label.Get()->GetText(), "<NEW_DEAL>");
        for (std::size_t i = 0; i < e->boardPieceProgressViews.size(); ++i) {
            auto* view = e->boardPieceProgressViews[i].Get();
            const std::int32_t shape = i < shapes.size() ? shapes[i] : -1;
            EXPECT_EQ(view->GetPieceShapeIndex(), shape) << i;
            EXPECT_EQ(view->GetObject().IsActiveSelf(), shape >= 0) << i;
            if (shape < 0) continue;
            const auto n = Garden().GetAllGamePiecesForShapeIndex(shape).size();
            // The count is in pieces, not cells, and nothing is revealed yet: a shape with three
            // pieces starts at 0/3.
            EXPECT_EQ(view->progressLabel.Get()->GetText(), "0/" + std::to_string(n));
            // The front shape stands for one piece and the images behind it for the rest. With
            // three pieces images 0 and 1 are on; with one piece none is.
            for (std::size_t b = 0; b < view->backgroundShapeImages.size(); ++b)
                EXPECT_EQ(view->backgroundShapeImages[b].Get()->GetObject().IsActiveSelf(),
                          b + 1 < n);
        }
        for (std::size_t i = 0; i < e->rewardFlowerPots.size(); ++i) {
            auto* pot = e->rewardFlowerPots[i].Get();
            ASSERT_NE(pot->currentCompositionTier.Get(), nullptr);
            // The status values run one ahead of the pots: pot 0 carries status 1, pot 1 status 2
            // and so on.
            EXPECT_EQ(static_cast<int>(pot->currentCompositionTier.Get()->tierStatus()),
                      static_cast<int>(i) + 1);
            EXPECT_TRUE(pot->potImage.Get()->GetSprite().has_value());
        }
    }
    // The argument asks for an animated move, but at the first sync there is no earlier tier to
    // move from.
    header->SyncRewardViews(true);  // the first sync is at once
    EXPECT_EQ(Shown().displayedCurrentTierIndex, 0);
    EXPECT_TRUE(Shown().rewardFlowerPots[0].Get()->activeTierGlow.Get()->IsActiveSelf());
    EXPECT_FALSE(Shown().rewardFlowerPots[1].Get()->activeTierGlow.Get()->IsActiveSelf());
    Step();
    const auto frame = Render("garden_header_portrait");
    // The header's green across the top, the play button's green in the footer.
    const Engine::Color32 top = frame->GetPixel(540, 20);
    EXPECT_GT(top.g, top.r);
    auto* play = Engine::UI::RectTransform::Of(Shown().playButton.Get()->GetObject());
    const Engine::Vector3 at = camera->WorldToScreenPoint(play->GetTransform().Position());
    // Screen y grows upwards while pixel rows count from the top, so y = 0 is read from row
    // Height() - 1.
    const Engine::Color32 button =
        frame->GetPixel(static_cast<int>(at.x), frame->Height() - 1 - static_cast<int>(at.y));
    EXPECT_GT(button.g, button.r);  // the green artwork
    EXPECT_GT(button.g, button.b);
    Rotate(1920, 1080);
    // The header is told of the new size by hand. From here on Shown() gives the landscape layout.
    header->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    EXPECT_TRUE(Shown().isLandscape());
    Step();
    Render("garden_header_landscape");
}

// The four header buttons wear drawn icons in both layouts: a good part of
// each button's face is its icon's white (a text letter would cover far
// less), and no button carries a text.
TEST_F(GardenHeaderTest, TheHeaderButtonsShowTheirDrawnIcons) {
    ASSERT_NE(header, nullptr);
    // Portrait comes first because the fixture starts in it. The second pass rotates the screen
    // and does not turn it back.
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        if (landscape) {
            Rotate(1920, 1080);
            header->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
        }
        Step();
        const auto frame =
            Render(landscape ? "garden_header_icons_landscape" : "garden_header_icons");
        const struct {
            const char* name;
            Engine::Component* button;
        } buttons[] = {{"exit", Shown().exitButton.Get()},
                       {"badge", Shown().badgeButton.Get()},
                       {"settings", Shown().settingsButton.Get()},
                       {"info", Shown().infoButton.Get()}};
        for (const auto& b : buttons) {
            SCOPED_TRACE(b.name);
            ASSERT_NE(b.button, nullptr);
            std::vector<Engine::UI::Label*> labels;
            b.button->GetObject().CollectInChildren(labels);
            // A button may still have a label object, as long as its text is empty.
            for (const auto* label : labels) EXPECT_EQ(label->GetText(), "");
            const auto* rect = Engine::UI::RectTransform::Of(b.button->GetObject());
            ASSERT_NE(rect, nullptr);
            // Corners 0 and 2 lie opposite each other, lower left and upper right, so they span
            // the box that the loops below walk through.
            const auto corners = rect->GetWorldCorners();
            const Engine::Vector3 lo = camera->WorldToScreenPoint(corners[0]);
            const Engine::Vector3 hi = camera->WorldToScreenPoint(corners[2]);
            int white = 0, all = 0;
            for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
                for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x, ++all) {
                    const Engine::Color32 p = frame->GetPixel(x, frame->Height() - 1 - y);
                    // The comparison adds 1 or 0. A pixel counts as white when all three channels
                    // are above 230, which leaves out the blended edge of an icon.
                    white += p.r > 230 && p.g > 230 && p.b > 230;
                }
            // A button with a face of no size would give no pixels to judge, so the test stops
            // here with the plain cause.
            ASSERT_GT(all, 0);
            // More than a tenth of the face has to be white: 100 by 100 pixels are 10000, so at
            // least 1001 are needed. Multiplying avoids the rounding of a whole-number division.
            EXPECT_GT(white * 10, all) << white << " white of " << all;
        }
    }
}

TEST_F(GardenHeaderTest, ThePlayButtonGleamsExactlyWhileNoCanIsLeft) {
    manager->SetWateringCanCount(0);
    // One call has to reach both layouts, so that the gleam is right after a rotation too.
    header->UpdatePlayButtonGleam();
    EXPECT_FLOAT_EQ(Gleam(Shown()), Elements::GLEAM_SPEED);
    EXPECT_FLOAT_EQ(Gleam(Other()), Elements::GLEAM_SPEED);
    // Each layout's button has its own material.
    EXPECT_NE(Shown().playButton.Get()->GetObject().Find<Engine::UI::Image>()->GetMaterial(),
              Other().playButton.Get()->GetObject().Find<Engine::UI::Image>()->GetMaterial());
    // The can count is still 0 here, so it is the disabling that stops the gleam and not a new
    // count.
    header->SetPlayButtonEnabled(false);  // disabling always stops it
    EXPECT_FLOAT_EQ(Gleam(Shown()), 0.0f);
    manager->SetWateringCanCount(4);
    header->SetPlayButtonEnabled(true);
    EXPECT_FLOAT_EQ(Gleam(Shown()), 0.0f);
    manager->SetWateringCanCount(0);
    // Enabling the button works the gleam out again from the current count, without a separate
    // call to update it.
    header->SetPlayButtonEnabled(true);
    EXPECT_FLOAT_EQ(Gleam(Other()), Elements::GLEAM_SPEED);
}

TEST_F(GardenHeaderTest, ANewTierMovesTheShownPotsAfterTheirDelayWithTheHighlightSound) {
    // Uses up the first sync, which takes effect at once and sets tier 0 as the one to move from.
    // Without it there would be no delay to watch below.
    header->SyncRewardViews(true);
    Event()->currentTierIndex = 1;
    header->SyncRewardViews(true);
    EXPECT_EQ(Shown().displayedCurrentTierIndex, 0);  // waits
    EXPECT_EQ(Other().displayedCurrentTierIndex, 1);  // the hidden layout follows at once
    // Brackets the delay: nothing may be heard after 0.4 seconds, and the move must have happened
    // by 0.6.
    Run(0.4f);
    EXPECT_FALSE(Sounded("royalGardenNewChestHighlighted"));
    Run(0.2f);
    EXPECT_EQ(Shown().displayedCurrentTierIndex, 1);
    EXPECT_TRUE(Sounded("royalGardenNewChestHighlighted"));
    EXPECT_TRUE(Shown().rewardFlowerPots[1].Get()->activeTierGlow.Get()->IsActiveSelf());
    // Moving on to tier 1 means the garden of tier 0 is done, so its pot now stands open.
    EXPECT_TRUE(Shown().rewardFlowerPots[0].Get()->currentCompositionTier.Get()->areFlowersOpened);
    // While the current garden is complete the previous tier stays highlighted.
    for (int x = 0; x < Garden().gridWidth; ++x)
        for (int y = 0; y < Garden().gridHeight; ++y) Garden().revealedSpots.Set(x, y, true);
    // The loop above marks the whole grid, flower cells or not, so the garden surely counts as
    // complete. The tier index is still 1, yet the glow has to go back to pot 0.
    header->SyncRewardViews(false);
    EXPECT_TRUE(Shown().rewardFlowerPots[0].Get()->activeTierGlow.Get()->IsActiveSelf());
    EXPECT_FALSE(Shown().rewardFlowerPots[1].Get()->activeTierGlow.Get()->IsActiveSelf());
    // A tier beyond the pots never animates and grows nothing.
    Event()->currentTierIndex = 3;
    header->SyncRewardViews(true);
    // Read without running a frame: the new index is taken at once although an animated move was
    // asked for.
    EXPECT_EQ(Shown().displayedCurrentTierIndex, 3);
    // No check follows. The call just has to return for an index that has no pot.
    header->GrowFlowerForGardenIndex(3);
}

TEST_F(GardenHeaderTest, SparklesFlyToTheBadgeAndFinishAfterTheirThreeSteps) {
    int done = 0;
    // The callback counts its calls, so a second completion of the same flight would show up as
    // well as a missing one.
    header->AnimateSparkleToBadge(0, [&] { ++done; });
    EXPECT_TRUE(HasBadge(Other()));  // the hidden layout carries the badge from the start
    EXPECT_FALSE(HasBadge(Shown()));
    EXPECT_TRUE(Shown().sparkleEffects.Get()->IsActiveSelf());
    EXPECT_TRUE(Sounded("royalGardenSparklesAppear"));
    // The sparkles have landed by 1.6 seconds, but the callback waits for the last step and comes
    // before 1.9.
    Run(1.6f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Sounded("royalGardenSparklesLand"));
    Run(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(HasBadge(Shown()));
    EXPECT_FALSE(Shown().sparkleEffects.Get()->IsActiveSelf());
    header->RemoveAllBadges();
    EXPECT_FALSE(HasBadge(Shown()));
    // Without a pot to start from it completes at once.
    header->AnimateSparkleToBadge(7, [&] { ++done; });
    // The total goes from 1 to 2 without a frame being run, so the caller is not left waiting for
    // a flight that cannot start.
    EXPECT_EQ(done, 2);
}

TEST_F(GardenHeaderTest, TheFinalFlowerBadgeRunsItsWholeSequenceThenGoes) {
    // A coloured picture, as the shipped events have, for the light to show on.
    for (auto& d : definitions->eventDefinitions)
        d->_royalGardenEventAssets.finishedBadgeResourceDefinition =
            "Images/RoyalGarden/garden_flower_0";
    int done = 0;
    header->ShowFinalFlowerEarnedAnimation(*Event(), canvasObject, [&] { ++done; });
    // The layout holds the widget as a more general type. The cast gives null for another kind of
    // widget, and the assertion below then ends the test.
    auto* widget =
        dynamic_cast<Events::UI::KVTEventHubBadgeWidget*>(Shown().earnedBadgeWidget.Get());
    ASSERT_NE(widget, nullptr);
    // Icon and border wear the template's gleaming material: a band of light
    // sweeps over the badge.
    for (const auto* g : {widget->icon(), widget->badgeBorderImage()}) {
        ASSERT_NE(g, nullptr);
        // Both graphics must use the very same material object and not a copy, so the light
        // crosses icon and border as one band.
        EXPECT_EQ(g->GetMaterial(), widget->gleamEffectMaterial);
        EXPECT_TRUE(g->GetMaterial() && g->GetMaterial()->State().Gleams());
    }
    // The button stays disabled while the sequence runs, so that no new deal starts under the
    // badge.
    EXPECT_FALSE(Shown().playButton.Get()->Interactable());
    auto* confetti = widget->badgeCompleteConfetti.Get();
    ASSERT_NE(confetti, nullptr);
    EXPECT_FALSE(confetti->IsPlaying());
    Run(1.0f);
    EXPECT_TRUE(Sounded("weeklyEventFinalConfettiFlutter"));
    EXPECT_TRUE(confetti->IsPlaying()) << "the confetti bursts once the dimmer is in";
    // After one second the badge rests at full size. The comparison of the two pictures below
    // needs that, or its growth would count as gleam.
    EXPECT_NEAR(widget->GetTransform().LocalScale().x, 1.0f, 0.05f);
    // Held still, the badge changes only by the band of light moving on.
    const auto held = Render("garden_header_final_badge");
    Run(0.2f);
    const auto later = Render("garden_header_final_badge_later");
    int changed = 0;
    for (std::size_t i = 0; i < held->Pixels().size(); ++i) {
        const Engine::Color32 a = held->Pixels()[i], b = later->Pixels()[i];
        // Compares the sums of the three channels. A pixel going from 100 to 111 in each changes
        // by 33 and counts, while one going to 110 changes by exactly 30 and does not.
        changed += std::abs((b.r + b.g + b.b) - (a.r + a.g + a.b)) > 30;
    }
    EXPECT_GT(changed, 100) << "the gleam moved over the badge";
    Run(1.5f);
    // 2.7 seconds have run by now: the badge is on its way, but the callback waits for the
    // landing, which comes within the next 0.3.
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Sounded("weeklyEventBadgeMove"));
    Run(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Sounded("weeklyEventCompleteBadgeLand"));
    // The layout has let go of the badge, so the local widget pointer must not be used from here
    // on.
    EXPECT_EQ(Shown().earnedBadgeWidget.Get(), nullptr);
}

// The badge widget is the one the UI configuration names; a named template
// that does not load shows no badge and completes at once.
TEST_F(GardenHeaderTest, TheFinalBadgeWidgetComesFromTheConfiguredPath) {
    std::vector<std::string> asked;
    // Stands in for the UI configuration: it notes each entry asked for and gives the badge entry
    // a path that has no template.
    manager->gardenServices.uiConfigurationPath = [&asked](std::string_view entry) {
        asked.emplace_back(entry);
        return entry == "eventHubBadgeWidget" ? std::string("royalgarden/header/NoSuchBadge")
                                              : std::string();
    };
    int done = 0;
    header->ShowFinalFlowerEarnedAnimation(*Event(), canvasObject, [&] { ++done; });
    // Shows that the path was really looked up, so the absent badge comes from the failed load and
    // not from a skipped lookup.
    EXPECT_NE(std::find(asked.begin(), asked.end(), "eventHubBadgeWidget"), asked.end());
    EXPECT_EQ(Shown().earnedBadgeWidget.Get(), nullptr);
    // The callback has to come even without a badge, or whatever waits for the sequence would
    // never go on.
    EXPECT_EQ(done, 1);
}

TEST_F(GardenHeaderTest, TheEventCompleteMessageFadesInOverTheTimeLeft) {
    header->SetEventCompleteMessageVisible(true, true, nullptr, true);
    Run(0.7f);
    Elements& e = Shown();
    EXPECT_EQ(e.eventCompleteMessageText.Get()->GetText(),
              "<HOLIDAY_EVENTS_COMPLETED_SAGAMAP_BUTTON>");
    EXPECT_FLOAT_EQ(e.eventCompleteMessageCanvasGroup.Get()->Alpha(), 1.0f);
    // The message and the timer take turns in the header: while one is shown the other is
    // inactive.
    EXPECT_FALSE(e.timerCanvasGroup.Get()->GetObject().IsActiveSelf());
    EXPECT_NEAR(e.eventCompleteMessageText.Get()->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(Sounded("royalGardenEventCompletePopupAppear"));
    const std::string text = "custom";
    // No frame runs between this call and the checks, so the timer has to be back straight away.
    header->SetEventCompleteMessageVisible(false, true, &text, false);  // hidden at once
    EXPECT_FALSE(e.eventCompleteMessageCanvasGroup.Get()->GetObject().IsActiveSelf());
    EXPECT_TRUE(e.timerCanvasGroup.Get()->GetObject().IsActiveSelf());
    // Being active is not enough: a timer left at alpha 0 by a fade would still be unseen.
    EXPECT_FLOAT_EQ(e.timerCanvasGroup.Get()->Alpha(), 1.0f);
}

TEST_F(GardenHeaderTest, AShapeRevealedInFullTicksItsViewWithTheCheckmark) {
    Elements& e = Shown();
    auto* view = e.boardPieceProgressViews[0].Get();
    const std::int32_t shape = view->GetPieceShapeIndex();
    // A view with index -1 belongs to no shape, and there would be nothing to reveal for it.
    ASSERT_GE(shape, 0);
    RevealShape(shape);
    // The sync alone swaps the count for the checkmark. The tween played below just adds the
    // movement.
    header->SyncBoardPieceProgressViews();
    EXPECT_FALSE(view->progressLabel.Get()->GetObject().IsActiveSelf());
    EXPECT_TRUE(view->completionCheckmarkRectTransform.Get()->GetObject().IsActiveSelf());
    // The piece has no cells, as its shape index is enough to find the view that should play.
    KVTRoyalGardenMiniGamePiece piece{{}, shape};
    header->PlayProgressViewFullyRevealedTweenForGamePiece(piece);
    Step();
    auto* check = view->completionCheckmarkRectTransform.Get();
    // Looked at after a single step, while the checkmark has hardly begun to shrink from 3 towards
    // 1.
    EXPECT_GT(check->GetTransform().LocalScale().x, 2.0f);  // starts three times as big
    EXPECT_TRUE(view->pieceProgressCompleteParticleBurst.Get()->IsActiveSelf());
    Run(0.6f);
    EXPECT_NEAR(check->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(view->completionCheckmarkCanvasRenderer.Get()->Alpha(), 1.0f);
    // The other shapes' views keep counting.
    if (auto* next = e.boardPieceProgressViews[1].Get(); next->GetPieceShapeIndex() >= 0) {
        // Checked just when the garden has a second shape, since an unused view shows no count.
        EXPECT_TRUE(next->progressLabel.Get()->GetObject().IsActiveSelf());
    }
}

TEST_F(GardenHeaderTest, TheTimeTextIsBuiltOnlyWhenTheWholeSecondChanges) {
    const auto start = System::DateTime(2026, 6, 10, 12, 0, 0);
    // Text may already have been built while the header was being shown, so the test counts from
    // here.
    const std::int32_t before = header->timeTextBuilds;
    for (int frame = 0; frame < 120; ++frame) {
        // Sets the clock in whole milliseconds from a full second: frame 59 is at 983, frame 60 at
        // 1000 and frame 119 at 1983. The 120 frames thus touch two different seconds.
        clock.Set(start + System::TimeSpan::FromMilliseconds(frame * 1000 / 60));
        header->DoUpdate({1 / 60.0f, 1 / 60.0f});
    }
    // One build at frame 0 and one at frame 60. The other 118 frames must keep the text they find.
    EXPECT_EQ(header->timeTextBuilds - before, 2);
    EXPECT_EQ(Shown().timerText.Get()->GetText(),
              manager->GetTimeRemainingStringForCurrentEvent(true));
    // The hidden layout gets the same text, so a rotation does not bring up an old time.
    EXPECT_EQ(Other().timerText.Get()->GetText(), Shown().timerText.Get()->GetText());
}

TEST_F(GardenHeaderTest, TheNoAdsCountdownSwapsThePlayButtonsArtwork) {
    Elements& e = Shown();
    e.ConfigureDailyStreakSubscriptionCountdown(true);
    EXPECT_TRUE(e.dailyStreakNoAds.Get()->IsActiveSelf());
    // The artwork is chosen by index, and the enum's value serves as that index.
    EXPECT_EQ(e.playButtonSwapImage.Get()->GetCurrentHotSwapImageIndex(),
              static_cast<int>(Assets::ButtonImages::YellowPhone));
    // No streak manager: the header asks for no countdown.
    header->AttemptToShowDailyStreakSubTimer();
    EXPECT_FALSE(e.dailyStreakNoAds.Get()->IsActiveSelf());
    EXPECT_EQ(e.playButtonSwapImage.Get()->GetCurrentHotSwapImageIndex(),
              static_cast<int>(Assets::ButtonImages::GreenPhone));
    // Starts capturing after the normal cases, so the message found below comes from the call with
    // the missing image.
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    e.playButtonSwapImage = nullptr;
    e.ConfigureDailyStreakSubscriptionCountdown(true);
    // With one component missing the countdown is not shown in part: it logs the error and leaves
    // its object hidden.
    EXPECT_FALSE(e.dailyStreakNoAds.Get()->IsActiveSelf());
    EXPECT_TRUE(log.Contains("Daily Streak Subscription Components not assigned"));
}

TEST_F(GardenHeaderTest, TheHeaderButtonsAndAPotReachTheirCallbacks) {
    int exits = 0, settings = 0;
    header->SetOnExitButtonPressed([&] { ++exits; });
    header->SetOnSettingsButtonPressed([&] { ++settings; });
    // Invoke raises the click event directly, without a pointer or a hit test, so this covers the
    // wiring and not the touch area.
    Shown().exitButton.Get()->onClick.Invoke();
    Shown().settingsButton.Get()->onClick.Invoke();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(settings, 1);
    // Starts at -1, as the expected index 0 could not be told from a callback that never came.
    int tapped = -1;
    Shown().rewardFlowerPots[0].Get()->SetOnFlowerPotButtonPressed(
        [&](std::int32_t t) { tapped = t; });
    // The pot is closed and its button not interactable, but raising the event directly passes
    // that by.
    Shown().rewardFlowerPots[0].Get()->flowerPotButton.Get()->onClick.Invoke();
    EXPECT_EQ(tapped, 0);
}

TEST_F(GardenHeaderTest, APotBuildsItsFlowersThenIdlesAndEmptiesWhenClosed) {
    auto* pot = Shown().rewardFlowerPots[0].Get();
    auto* tier = pot->currentCompositionTier.Get();
    auto& player = tier->AnimationPlayer()->Player();
    // A closed pot cannot be tapped. Opening it enables the button in the same call that starts
    // the build clip.
    EXPECT_FALSE(pot->flowerPotButton.Get()->Interactable());
    pot->SetOpen(true);
    EXPECT_TRUE(player.IsPlaying(KVTRoyalGardenFlowerCompositionTier::FLOWER_BUILD_ANIM));
    EXPECT_TRUE(pot->flowerPotButton.Get()->Interactable());
    // The build clip is over within 1.1 seconds and hands over to the idle clip by itself.
    Run(1.1f);
    EXPECT_TRUE(player.IsPlaying(KVTRoyalGardenFlowerCompositionTier::FLOWER_IDLE_ANIM));
    // A repeated call must not play the build again, or the flowers would regrow at each sync of
    // the header.
    pot->SetOpen(true);  // already open: idle straight away
    EXPECT_TRUE(player.IsPlaying(KVTRoyalGardenFlowerCompositionTier::FLOWER_IDLE_ANIM));
    pot->SetOpen(false);
    EXPECT_TRUE(player.IsPlaying(KVTRoyalGardenFlowerCompositionTier::FLOWER_EMPTY_ANIM));
    EXPECT_FALSE(tier->areFlowersOpened);
    // Closing before the build has finished keeps the pot empty.
    pot->SetOpen(true);
    // Closes the pot in the same frame it was opened, while the step from build to idle is still
    // to come.
    pot->SetOpen(false);
    // Waits as long as the full build took above, so a step to idle that was not called off would
    // show by now.
    Run(1.1f);
    EXPECT_FALSE(player.IsPlaying(KVTRoyalGardenFlowerCompositionTier::FLOWER_IDLE_ANIM));
    EXPECT_FALSE(tier->areFlowersOpened);
}

TEST_F(GardenHeaderTest, ARewardEntryShowsThePotOfThePastEventsGardens) {
    auto* object = world.Instantiate(*world.GetResources().Load<Engine::ObjectTemplate>(
                                         "royalgarden/header/KVTRoyalGardenRewardCollectionReward"),
                                     canvasObject);
    auto* entry = object->Find<KVTRoyalGardenRewardCollectionReward>();
    ASSERT_NE(entry, nullptr);
    auto definition = Week(20260531);
    struct Case {
        KVTRoyalGardenEventGardenStatus status;
        bool potShown;
    };
    // Both cases go through the same entry. The second therefore also checks that a pot picture
    // left by the first is taken away again.
    for (const Case c : {Case{KVTRoyalGardenEventGardenStatus::SecondGarden, true},
                         Case{KVTRoyalGardenEventGardenStatus::NONE, false}}) {
        auto status = std::make_shared<KVTRoyalGardenEventRewardsStatus>();
        status->gardenStatus = c.status;
        const KVTEventsRewardCollectionData data(definition, status, System::DateTime(2026, 5, 31),
                                                 System::DateTime(2026, 6, 7));
        entry->Init(data);
        auto* pot = entry->flowerComposition.Get();
        // Even a week without a finished garden has a tier object, but then no picture for the
        // pot.
        ASSERT_NE(pot->currentCompositionTier.Get(), nullptr);
        EXPECT_EQ(pot->currentCompositionTier.Get()->tierStatus(), c.status);
        EXPECT_EQ(pot->potImage.Get()->GetSprite().has_value(), c.potShown);
        EXPECT_EQ(entry->eventNameText.Get()->GetText(), "<GARDEN_20260531>");
        EXPECT_FALSE(entry->dateText.Get()->GetText().empty());
    }
    Step();
    Render("garden_reward_entry");
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    // A marker text: it would be replaced if the entry went on to fill itself from the wrong data.
    entry->eventNameText.Get()->SetText("kept");
    // An object of the general reward type, not the events' own, so the entry has to log it and
    // leave what it shows alone.
    const KVTRewardCollectionData other(nullptr, nullptr, {}, {});
    entry->Init(other);
    EXPECT_TRUE(log.Contains(KVTRoyalGardenRewardCollectionReward::NOT_EVENT_DATA));
    EXPECT_EQ(entry->eventNameText.Get()->GetText(), "kept");
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing
