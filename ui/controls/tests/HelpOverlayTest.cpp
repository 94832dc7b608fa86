// The image flasher's pulse, the kept-open help popup that guides through
// its pages, and the loading screen's background copy.
#include <gtest/gtest.h>

#include "engine/render/RenderTypes.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/controls/help/KVTDailyChallengeFTUEController.h"
#include "ui/controls/help/KVTFTUEHelpController.h"
#include "ui/controls/loading/KVTLoadingScreenBackgroundDummy.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

using KVT::Effects::KVTImageFlasher;

// FlashEase takes the cycle position and the fraction spent rising. It climbs linearly to 1 at
// that fraction, falls for the same length, then stays 0. With 0.2, position 0.3 gives (0.4 - 0.3)
// / 0.2 = 0.5 and 0.399 gives 0.005, so the fall ends at 0 without a jump.
TEST(ImageFlasher, EasingRisesToThePeakFallsBackAndRests) {
    struct Case {
        float f, expected;
    };
    for (const Case& c : {Case{0, 0},
                          {0.1f, 0.5f},
                          {0.2f, 1},
                          {0.3f, 0.5f},
                          {0.399f, 0.005f},
                          {0.4f, 0},
                          {0.9f, 0},
                          {1, 0}})
        EXPECT_NEAR(KVTImageFlasher::FlashEase(c.f, 0.2f), c.expected, 1e-3) << c.f;
}

// The object's name matters: the flasher puts it in its log messages, and the tests match that
// text in full.
struct FlasherFixture : ControlsFixture {
    Engine::UI::Image* image = nullptr;
    KVTImageFlasher* flasher = nullptr;
    FlasherFixture() {
        // Must run before the Load below, which needs the material loader to be registered.
        Engine::RegisterRenderTypes(world);  // the material loader
        Engine::Object& o = world.CreateObject("PlayButton", *canvasObject);
        o.Add<Engine::UI::RectTransform>();
        image = &o.Add<Engine::UI::Image>();
        flasher = &o.Add<KVTImageFlasher>();
        flasher->graphic = image;
        flasher->materialWithColorAddAndTint =
            world.GetResources().Load<Engine::Material>("ui/help/KVTFlash");
    }
};

// The material pointer is taken once while flashing and read again after the stop, so the test
// sees the very copy that pulsed being reset.
TEST(ImageFlasher, PulsesItsOwnMaterialCopyAndStopsAtTheNeutralValue) {
    FlasherFixture fx;
    ASSERT_TRUE(fx.flasher->materialWithColorAddAndTint);
    fx.flasher->SetFlashing(true, 0.5f, 1.5f, 0.2f, true, 100);
    ASSERT_TRUE(fx.flasher->isFlashing());
    auto material = fx.image->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material, fx.flasher->materialWithColorAddAndTint);  // its own copy
    // The peak comes at 0.2 of the 1.5 s cycle, which is 0.3 s. Seven frames of 0.05 s are that
    // plus the one frame before the tween joins.
    fx.Steps(7, 0.05f);  // the tween joins a frame later; then 0.3 s: the peak
    const Engine::Color peak = material->GetColor("_ColorAdd");
    EXPECT_NEAR(peak.r, 0.5f, 0.05f);
    EXPECT_NEAR(peak.a, 1.0f, 0.05f);
    // 0.3 s + 0.7 s = 1.0 s, about 0.67 of the cycle. The pulse is back at zero from 0.4 on, so
    // this reads the rest and not the falling slope.
    fx.Steps(14, 0.05f);  // resting part of the cycle
    EXPECT_NEAR(material->GetColor("_ColorAdd").r, 0.0f, 0.05f);
    EXPECT_EQ(fx.flasher->materialWithColorAddAndTint->GetColor("_ColorAdd"),
              Engine::Color(0, 0, 0, 0));  // the template is untouched

    fx.flasher->SetFlashing(false, 0.9f, 1.5f, 0.2f, true, 100);
    EXPECT_FALSE(fx.flasher->isFlashing());
    // No frame runs between the stop and this check, so the reset has to happen inside SetFlashing
    // itself.
    EXPECT_EQ(material->GetColor("_ColorAdd"), Engine::Color(0, 0, 0, 0));

    // Multiply drives _ColorTint instead of _ColorAdd. Its neutral value is white, since
    // multiplying by 1 changes nothing, where an added colour rests at 0.
    fx.flasher->SetVisualParameters({0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1},
                                    KVTImageFlasher::ColorModificationType::Multiply);
    fx.flasher->SetFlashing(true, 1, 1.5f, 0.2f, false, 100);
    fx.Steps(2);
    fx.flasher->SetFlashing(false, 0.9f, 1.5f, 0.2f, true, 100);
    EXPECT_EQ(fx.image->GetMaterial()->GetColor("_ColorTint"), Engine::Color(1, 1, 1, 1));
}

// The parts are taken away one after another and not put back, so each SetFlashing call meets one
// more gap than the call before.
TEST(ImageFlasher, MissingPartsAreLoggedAndNothingFlashes) {
    FlasherFixture fx;
    auto bare = std::make_shared<Engine::Material>();
    // Only _ColorAdd is set, which leaves _ColorTint as the property to be reported.
    bare->SetColor("_ColorAdd", {0, 0, 0, 0});
    fx.flasher->materialWithColorAddAndTint = bare;
    fx.flasher->SetFlashing(true, 1, 1.5f, 0.2f, true, 100);
    EXPECT_FALSE(fx.flasher->isFlashing());
    EXPECT_TRUE(fx.log.Contains(
        "KVTImageFlasher, gameObject:PlayButton, material needs to have a _ColorTint property"));
    fx.flasher->materialWithColorAddAndTint = nullptr;
    fx.flasher->SetFlashing(true, 1, 1.5f, 0.2f, true, 100);
    EXPECT_TRUE(fx.log.Contains("KVTImageFlasher, gameObject:PlayButton, Missing material"));
    // Material and graphic are both null by now. The missing graphic must still be reported, so
    // its check cannot sit behind an early return for the missing material.
    fx.flasher->graphic = nullptr;
    fx.flasher->SetFlashing(true, 1, 1.5f, 0.2f, true, 100);
    EXPECT_TRUE(fx.log.Contains("KVTImageFlasher, gameObject:PlayButton, Missing graphic"));
    EXPECT_FALSE(fx.flasher->isFlashing());
}

// Shows the help popup as a real view, with closing blocked until its last page was seen. A
// default frame is 0.05 s, so the six frames at the end give the opening 0.3 s to finish.
struct HelpFixture : ControlsFixture {
    KVTFTUEHelpController* help = nullptr;
    HelpFixture() {
        Engine::RegisterRenderTypes(world);  // the flashers' material
        // Returns the key as its own text, so the pages need no text tables.
        host.lookUpText = [](std::string_view key) { return std::string(key); };
        auto t = world.GetResources().Load<Engine::ObjectTemplate>("ui/help/KVTFTUEHelp");
        help = world.Instantiate(*t, canvasObject)->Find<KVTFTUEHelpController>();
        help->Init(KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts());
        // The popup does not dismiss itself. It calls this handler when it accepts a close, so a
        // refused close shows up as a view that is still displayed.
        help->SetOnCloseButtonPressed([this] { ui->DismissView(help); });
        help->SetKeepOpenUntilEnd(true);
        ui->ShowView(help);
        Steps(6);
    }
    // Looks up the displayed element on each call. It needs a page on display whose element is a
    // KVTFTUEHelpElements.
    KVTFTUEHelpElements& Shown() {
        return *dynamic_cast<KVTFTUEHelpElements*>(help->currentlyDisplayedElement);
    }
    // Clicks through the button's own event, as a player would, then allows 0.5 s for the page to
    // turn.
    void Next() {
        Shown().nextButton->onClick.Invoke();
        Steps(10);
    }
};

TEST(HelpOverlay, CloseStaysDisabledUntilTheLastPageWasSeenOnce) {
    HelpFixture fx;
    ASSERT_EQ(fx.help->GetPageCount(), 3);
    EXPECT_FALSE(fx.Shown().closeButton->Interactable());
    // Calls the handler directly, past the disabled button, to show that the controller refuses
    // the close as well.
    fx.help->OnCloseButtonPressed();
    EXPECT_TRUE(fx.ui->IsViewDisplayed(fx.help));
    fx.Next();
    EXPECT_FALSE(fx.Shown().closeButton->Interactable());
    fx.Next();
    EXPECT_TRUE(fx.Shown().closeButton->Interactable());
    fx.Shown().prevButton->onClick.Invoke();
    fx.Steps(10);
    EXPECT_TRUE(fx.Shown().closeButton->Interactable());  // going back keeps it enabled
    // Four page displays took place (first, second, third, second), but going back does not raise
    // the count above 3.
    EXPECT_EQ(fx.help->GetNumberPagesViewedBeforeClosing(), 3);
    int rightArrows = 0;
    for (const auto& e : fx.analytics.events) {
        EXPECT_EQ(e.services, KVT::Platform::AnalyticsServices::TreasureData);
        // The comparison adds 1 or 0, so this counts the events with that name.
        rightArrows += e.name == "ClickedHowtoPlayRightArrow";
    }
    EXPECT_EQ(rightArrows, 2);
}

// Even with the 0.3 s spent in the fixture, 70 frames reach only 3.8 s. Twelve more make 4.4 s,
// past the four-second wait.
TEST(HelpOverlay, TheButtonToPressNextPulsesAfterFourSeconds) {
    HelpFixture fx;
    // This reference is kept across page turns, so the test relies on one element object serving
    // all three pages.
    auto& e = fx.Shown();
    fx.Steps(70);  // 3.5 s
    EXPECT_FALSE(e.nextButtonFlasher->isFlashing());
    fx.Steps(12);
    EXPECT_TRUE(e.nextButtonFlasher->isFlashing());
    EXPECT_FALSE(e.closeButtonFlasher->isFlashing());
    fx.Next();  // turning the page restarts the wait
    EXPECT_FALSE(e.nextButtonFlasher->isFlashing());
    fx.Next();
    // On the last page there is no next page to point to, so after the wait the pulse belongs to
    // the close button.
    fx.Steps(82);
    EXPECT_FALSE(e.nextButtonFlasher->isFlashing());
    EXPECT_TRUE(e.closeButtonFlasher->isFlashing());

    // The handle turns false once the controller is destroyed. The raw pointer could not tell, and
    // must not be used after that.
    Engine::Handle<KVTFTUEHelpController> alive(fx.help);
    e.closeButton->onClick.Invoke();
    fx.Steps(10);
    EXPECT_FALSE(alive);  // dismissed, and gone with its flash timers
    bool closed = false;
    for (const auto& ev : fx.analytics.events) closed |= ev.name == "ClickedHowtoPlayCloseButton";
    EXPECT_TRUE(closed);
}

TEST(HelpOverlay, BackgroundFadesInAndLastPageIndexTrimsPages) {
    HelpFixture fx;
    EXPECT_EQ(fx.help->backgroundImage->GetColor(), fx.help->backgroundEndColor);
    // The index counts from zero, so 1 keeps two pages and a single Next reaches the last one.
    fx.help->SetLastPageIndex(1);
    EXPECT_EQ(fx.help->GetPageCount(), 2);
    EXPECT_FALSE(fx.Shown().closeButton->Interactable());
    fx.Next();
    EXPECT_TRUE(fx.Shown().closeButton->Interactable());
}

// The first argument of Dismiss chooses between a fade (false) and an immediate end (true). Either
// way the action runs once and the object ends up inactive.
TEST(LoadingScreenBackgroundDummy, ShowsAndFadesOutThenRunsTheAction) {
    ControlsFixture fx;
    auto t = fx.world.GetResources().Load<Engine::ObjectTemplate>(
        "ui/loading/KVTLoadingScreenBackgroundDummy");
    auto* dummy =
        fx.world.Instantiate(*t, fx.canvasObject)->Find<KVTLoadingScreenBackgroundDummy>();
    ASSERT_NE(dummy, nullptr);
    dummy->Show();
    EXPECT_TRUE(dummy->isVisible());
    EXPECT_TRUE(dummy->GetObject().IsActiveSelf());
    int dismissed = 0;
    dummy->Dismiss(false, [&] { ++dismissed; });
    // 0.25 s falls within the fade: still visible, but no longer opaque. The eight frames below
    // bring it to 0.65 s, by which time the fade is over.
    fx.Steps(5);
    EXPECT_TRUE(dummy->isVisible());
    EXPECT_LT(dummy->canvasGroup->Alpha(), 1.0f);
    fx.Steps(8);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(dummy->isVisible());
    EXPECT_FALSE(dummy->GetObject().IsActiveSelf());

    dummy->Show();  // shown again after a fade: opaque
    EXPECT_FLOAT_EQ(dummy->canvasGroup->Alpha(), 1.0f);
    dummy->Dismiss(true, [&] { ++dismissed; });
    // Checked without running a frame, so the immediate form must call the action before it
    // returns.
    EXPECT_EQ(dismissed, 2);
    EXPECT_FALSE(dummy->GetObject().IsActiveSelf());
}

TEST(LoadingScreenBackgroundDummy, ItsArtTakesTheAnchorsOfTheMainCamerasOrientation) {
    struct Case {
        int width, height;
        Engine::Vector2 min, max;
    };
    for (const Case& c : {Case{1080, 1920, {0.1f, 0.3f}, {0.9f, 0.7f}},
                          Case{1920, 1080, {0.25f, 0.15f}, {0.75f, 0.85f}}}) {
        // A new world for each case, so no anchors or camera state carry over from the other
        // orientation.
        ControlsFixture fx(c.width, c.height);
        // Tagged before the template is instantiated, so the camera can be found by its tag from
        // the start.
        fx.camera->GetObject().SetTag("MainCamera");
        auto t = fx.world.GetResources().Load<Engine::ObjectTemplate>(
            "ui/loading/KVTLoadingScreenBackgroundDummy");
        auto* dummy =
            fx.world.Instantiate(*t, fx.canvasObject)->Find<KVTLoadingScreenBackgroundDummy>();
        dummy->Show();
        // An assert and not an expect, because the next line indexes the first entry.
        ASSERT_EQ(dummy->orientationAnchors.size(), 1u);
        const auto* art = Engine::UI::RectTransform::Of(dummy->orientationAnchors[0]->GetObject());
        EXPECT_EQ(art->AnchorMin(), c.min) << c.width;
        EXPECT_EQ(art->AnchorMax(), c.max) << c.width;
    }
}

TEST(DailyChallengeIntroduction, DismissalTellsItsOwnerOnce) {
    ControlsFixture fx;
    fx.host.lookUpText = [](std::string_view key) { return std::string(key); };
    auto t = fx.world.GetResources().Load<Engine::ObjectTemplate>("ui/help/KVTDailyChallengeFTUE");
    auto* intro =
        fx.world.Instantiate(*t, fx.canvasObject)->Find<KVTDailyChallengeFTUEController>();
    ASSERT_NE(intro, nullptr);
    intro->Init(KVTUIManagerBaseCore::currentLayout(), fx.ui->supportedLayouts());
    int told = 0;
    intro->onBlockingViewDismissed = [&] { ++told; };
    fx.ui->ShowView(intro);
    fx.Steps(6);
    // Taken before the dismissal, while the pointer is still valid.
    Engine::Handle<KVTDailyChallengeFTUEController> alive(intro);
    fx.ui->DismissView(intro);
    // Leaves 0.5 s for the view to go away. A second call to the owner in that time would raise
    // the count to 2 and fail the test.
    fx.Steps(10);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace ControlsTest
