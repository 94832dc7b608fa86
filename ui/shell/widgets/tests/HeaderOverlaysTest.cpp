// The hints banner's fades (a second banner shows, completions do not pile
// up, a cancel freezes the alpha) and the header's first-time overlay
// (aimed at the right button, mirrored on the right, the back key kept,
// re-aimed once after a screen change).
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "ui/shell/widgets/header/KVTHeaderFTUEOverlayController.h"
#include "ui/shell/widgets/header/KVTHintsBannerController.h"
#include "ui/shell/widgets/tests/ShellWidgetsTestSupport.h"

namespace ShellWidgetsTest {
namespace {

// Loads the template, instantiates it under the canvas and gives its T the current and supported
// layouts. Returns nullptr if the template or the instance is missing or holds no T, so callers
// assert the result first.
template <typename T>
T* Instantiate(ShellFixture& fx, const char* path) {
    auto t = fx.world.GetResources().Load<Engine::ObjectTemplate>(path);
    if (!t) return nullptr;
    Engine::Object* o = fx.world.Instantiate(*t, fx.canvasObject);
    T* c = o ? o->Find<T>() : nullptr;
    if (c) c->Init(fx.ui->currentLayout(), fx.ui->supportedLayouts());
    return c;
}

TEST(HintsBanner, SecondBannerShowsAndCompletionsDoNotPileUp) {
    ShellFixture fx;
    auto* banner = Instantiate<KVTHintsBannerController>(fx, "shell/widgets/KVTHintsBanner");
    ASSERT_NE(banner, nullptr);
    Engine::UI::CanvasGroup* group = banner->hintFadeTarget.Get();
    ASSERT_NE(group, nullptr);
    int first = 0, second = 0;
    // The times are fade-in, hold and fade-out: 0.1 + 0.2 + 0.1 = 0.4 in all, which the twelve
    // steps outlast.
    banner->ShowBannerWithText("Draw a card", 0.1f, 0.2f, 0.1f, [&] { ++first; });
    EXPECT_TRUE(banner->GetObject().IsActiveSelf());
    fx.Steps(12);
    EXPECT_EQ(first, 1);
    EXPECT_NEAR(group->Alpha(), 0.0f, 1e-4f);
    banner->ShowBannerWithText("Meld the run", 0.1f, 1.0f, 0.1f, [&] { ++second; });
    fx.Steps(4);
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-4f) << "the second banner is visible";
    EXPECT_EQ(banner->currentlyDisplayedElement->hintLabel->GetText(), "Meld the run");
    fx.Steps(30);
    // Still 1: the second banner ran its own completion and did not run the first one's again.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // A new banner during the old one's hold replaces it and its completion.
    banner->ShowBannerWithText("One", 0.1f, 1.0f, 0.1f, [&] { first += 10; });
    // Three steps end inside the hold of 1.0, so the completion of "One" is still pending when
    // "Two" takes over.
    fx.Steps(3);
    banner->ShowBannerWithText("Two", 0.1f, 0.1f, 0.1f, [&] { second += 10; });
    fx.Steps(30);
    // Had the replaced completion run, first would be 11. The new one ran once, taking second from
    // 1 to 11.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 11);
}

TEST(HintsBanner, NegativeFadeOutStaysAndCancelFreezesTheAlpha) {
    ShellFixture fx;
    auto* banner = Instantiate<KVTHintsBannerController>(fx, "shell/widgets/KVTHintsBanner");
    ASSERT_NE(banner, nullptr);
    // A negative fade-out time means that the banner never fades: after the fade-in and a hold of
    // zero it stays at full alpha. A null completion is accepted.
    banner->ShowBannerWithText("Stay", 0.1f, 0.0f, -1.0f, nullptr);
    fx.Steps(40);
    EXPECT_NEAR(banner->hintFadeTarget->Alpha(), 1.0f, 1e-4f);
    // The last banner still stands at alpha 1, so a value below 1 after six steps shows that the
    // fade-in started again from lower down.
    banner->ShowBannerWithText("Half", 1.0f, 0.0f, -1.0f, nullptr);
    fx.Steps(6);
    const float alpha = banner->hintFadeTarget->Alpha();
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    banner->CancelHintUI();
    fx.Steps(10);
    // Compared with the value read before the cancel: a fade still running would have moved it
    // during the ten steps.
    EXPECT_FLOAT_EQ(banner->hintFadeTarget->Alpha(), alpha);
    EXPECT_FALSE(banner->GetObject().IsActiveSelf());
}

// Adds a header with both target buttons visible and an active overlay. The overlay stays null if
// its template can't be set up, so tests assert it before they use ArrowScale.
struct OverlayFixture : ShellFixture {
    KVTHeaderController* header = nullptr;
    KVTHeaderFTUEOverlayController* overlay = nullptr;
    OverlayFixture() {
        header = MakeHeader();
        header->SetSettingsButtonVisible(true);
        header->SetDealTypeButtonVisible(true);
        overlay = Instantiate<KVTHeaderFTUEOverlayController>(*this,
                                                              "shell/widgets/KVTHeaderFTUEOverlay");
        if (overlay) overlay->GetObject().SetActive(true);
        Steps(2);
    }
    // The sign tells the direction: positive is the arrow as laid out, negative is mirrored.
    float ArrowScale() const {
        return overlay->currentlyDisplayedElement->arrowTransform->GetObject()
            .GetTransform()
            .LocalScale()
            .x;
    }
};

TEST(HeaderOverlay, PointsAtTheButtonAndMirrorsOnTheRight) {
    OverlayFixture fx;
    ASSERT_NE(fx.overlay, nullptr);
    using T = KVTHeaderFTUEOverlayElements::OverlayType;
    fx.overlay->EnableSpecificOverlay(T::Settings);
    EXPECT_GT(fx.ArrowScale(), 0.0f) << "settings sits on the left";
    auto* e = fx.overlay->currentlyDisplayedElement;
    // The button's rect counts y downwards while the anchored position counts it upwards, hence
    // the minus sign below. A button at (20, 10) sized 80 by 60 puts the icon at (60, -40).
    const Engine::Rect button = KVT::Extensions::GetCanvasSpaceRect(
        *Engine::UI::RectTransform::Of(fx.header->GetSettingsButton()->GetObject()));
    const Engine::Vector2 iconAt = e->iconContainer->AnchoredPosition();
    EXPECT_NEAR(iconAt.x, button.x + button.width / 2, 0.5f);
    EXPECT_NEAR(iconAt.y, -(button.y + button.height / 2), 0.5f);
    fx.overlay->EnableSpecificOverlay(T::Leaderboard);
    EXPECT_LT(fx.ArrowScale(), 0.0f) << "the deal-type button sits on the right";
    const float leaderboardSpacer = e->rightLabelSpacer->MinWidth();
    fx.overlay->EnableSpecificOverlay(T::Calendar);
    // Calendar must get the same spacer width as Leaderboard, so switching between the two does
    // not shift the label.
    EXPECT_FLOAT_EQ(e->rightLabelSpacer->MinWidth(), leaderboardSpacer);
    EXPECT_TRUE(fx.overlay->HandleBackButtonPressed());
    // An unknown type hides the picture.
    fx.overlay->EnableSpecificOverlay(static_cast<T>(7));
    EXPECT_FALSE(e->iconContainer->GetObject().IsActiveSelf());
}

TEST(HeaderOverlay, ReAimsOnceAfterTheNextFloatingButtonPlacement) {
    OverlayFixture fx;
    ASSERT_NE(fx.overlay, nullptr);
    using T = KVTHeaderFTUEOverlayElements::OverlayType;
    fx.overlay->EnableSpecificOverlay(T::Leaderboard);
    auto* e = fx.overlay->currentlyDisplayedElement;
    // The event alone is not expected to re-aim the arrow; it prepares one re-aim, which the next
    // floating-button placement carries out.
    fx.ui->DelHandleScreenSizeChanged.Trigger();
    // EnableSpecificOverlay already left the arrow mirrored. Resetting the scale makes a negative
    // value below proof of a new aim.
    e->arrowTransform->GetObject().GetTransform().SetLocalScale({1, 1, 1});
    fx.header->SetFloatingButtonPosition({0, 0, 0}, 4);
    EXPECT_LT(fx.ArrowScale(), 0.0f) << "re-aimed at the deal-type button";
    // Reset again, so that a second re-aim would show up as a negative scale.
    e->arrowTransform->GetObject().GetTransform().SetLocalScale({1, 1, 1});
    fx.header->SetFloatingButtonPosition({0, 0, 0}, 4);
    EXPECT_GT(fx.ArrowScale(), 0.0f) << "only once per screen change";
}

}  // namespace
}  // namespace ShellWidgetsTest
