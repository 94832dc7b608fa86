// The framework UI manager: first update, the view-stack hooks, message
// boxes and the gameplay timer, the back key, completions that must run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "game/base/services/KVTLinkManager.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/menus/playmenu/KVTPlayMenuHeaderManager.h"
#include "ui/shell/manager/KVTIProgressionView.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;

TEST(UIManagerCore, FirstUpdateBuildsThePersistentUIFromTheDirectory) {
    ShellFixture fx;
    EXPECT_EQ(fx.factory.requested,
              (std::vector<std::string>{"shell/widgets/RummyToolbar", "shell/widgets/KVTHeader"}));
    EXPECT_EQ(fx.shell->toolBar, &fx.toolbar());
    EXPECT_EQ(fx.shell->playMenu, fx.flow.menu);
    EXPECT_FALSE(fx.flow.menu->GetObject().IsActiveSelf());
    // The header's settings button replaces the toolbar's.
    EXPECT_FALSE(fx.toolbar().B(Buttons::Settings).shown);
    EXPECT_TRUE(fx.toolbar().B(Buttons::MoreGames).shown);
    EXPECT_TRUE(fx.header().settingsAction);
    EXPECT_EQ(RummyUIManager::gameInstance(), fx.shell.get());
    EXPECT_EQ(TBX::UI::TBXUIManager::TBXInstance(), fx.shell.get());
}

// The play menu's header manager takes its first and per-frame updates from
// the UI manager while its feature is on, and none while it is off.
TEST(UIManagerCore, ThePlayMenuHeaderManagerIsUpdatedWhileItsFeatureIsOn) {
    struct CountingHeaderManager : KVTPlayMenuHeaderManager {
        int firstUpdates = 0;
        int updates = 0;
        void DoFirstUpdate() override { ++firstUpdates; }
        void DoUpdate(KVT::Common::KVTTimeVals) override { ++updates; }
    };
    for (const bool supported : {true, false}) {
        SCOPED_TRACE(supported);
        ShellFixture fx{1080, 1920, false};
        Engine::Object& object = fx.world.CreateObject("PlayMenuHeaders");
        auto& headers = object.Add<CountingHeaderManager>();
        headers.featureSupported = supported;
        fx.FirstUpdate();  // the first update, then one frame
        fx.Step();
        EXPECT_EQ(headers.firstUpdates, supported ? 1 : 0);
        EXPECT_EQ(headers.updates, supported ? 2 : 0);
        fx.world.DestroyNow(object);
    }
}

TEST(UIManagerCore, ManagersComeUpHeadlessWithoutWidgetsOrDirectory) {
    // An empty table: no factory, an empty directory. Nothing is built, nothing breaks.
    ShellFixture fx(1280, 720, false);
    fx.shell = nullptr;
    fx.shell = std::make_unique<RummyUIManager>(fx.world, Rummy::UI::RummyLazyLoadingDefinitions(),
                                                KVTUIManagerServices(),
                                                Rummy::UI::RummyUIManagerServices(), nullptr);
    fx.host.uiManager = fx.shell.get();
    fx.managerCanvas.manager = fx.shell.get();
    fx.shell->uiRoot = fx.canvasObject->Find<Engine::UI::RectTransform>();
    fx.shell->DoFirstUpdate();
    for (int i = 0; i < 3; ++i) fx.Step();
    fx.shell->ShowHUD(false);
    fx.shell->ShowHUD(true);
    fx.shell->SetUIForAfterGame();
    fx.shell->ShowRoundResults(true);
    EXPECT_EQ(fx.shell->toolBar, nullptr);
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

TEST(UIManagerCore, FirstPushAndLastPopRunTheirHooksOnce) {
    ShellFixture fx;
    fx.toolbar().playGlow = true;
    auto* a = fx.shell->CreateMessageBox();
    auto* b = fx.shell->CreateMessageBox();
    ASSERT_TRUE(a && b);
    fx.shell->ShowMessageBox(*a);
    EXPECT_FALSE(fx.toolbar().playGlow);  // the first view stops the glow
    fx.toolbar().playGlow = true;
    fx.shell->ShowMessageBox(*b);
    EXPECT_TRUE(fx.toolbar().playGlow);  // a second view does not
    EXPECT_EQ(fx.game.pauses, 2);
    fx.Settle();

    // Dismissing one of two keeps play paused; the last one resumes it, once.
    fx.shell->DismissMessageBox(*a);
    fx.Settle();
    EXPECT_EQ(fx.game.blockingDismissed, 0);
    fx.shell->DismissMessageBox(*b);
    fx.Settle();
    EXPECT_EQ(fx.game.blockingDismissed, 1);
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

// Message boxes destroyed by their owner, one shown and one while its
// dismiss tween runs: each leaves the stack, and play resumes once the last
// is gone; frames, the back key and a resize go on without them.
TEST(UIManagerCore, DestroyedMessageBoxesLeaveTheStackAndPlayResumes) {
    ShellFixture fx;
    auto* a = fx.shell->CreateMessageBox();
    auto* b = fx.shell->CreateMessageBox();
    ASSERT_TRUE(a && b);
    fx.shell->ShowMessageBox(*a);
    fx.shell->ShowMessageBox(*b);
    fx.Settle();
    fx.world.DestroyNow(b->GetObject());
    fx.Step();
    EXPECT_EQ(fx.shell->GetTopDisplayedView(), static_cast<KVT::UI::KVTIPresentableUIView*>(a));
    EXPECT_EQ(fx.game.blockingDismissed, 0) << "a box is still up";

    fx.shell->DismissMessageBox(*a);
    fx.Step();
    ASSERT_TRUE(fx.shell->IsViewAnimating());
    fx.world.DestroyNow(a->GetObject());
    fx.Step();
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    EXPECT_EQ(fx.shell->GetTopmostUI(), nullptr);
    EXPECT_EQ(fx.game.blockingDismissed, 1);
    EXPECT_FALSE(fx.shell->OnAndroidBackButtonPressed());
    fx.world.GetScreen().SetSize(720, 1280);
    fx.Step();
    fx.Step();
    EXPECT_TRUE(fx.shell->DisplayedViews().empty());
}

TEST(UIManagerCore, BackKeyDuringAReplayStopsItWhateverIsShown) {
    ShellFixture fx;
    fx.game.replay = true;
    EXPECT_TRUE(fx.shell->OnAndroidBackButtonPressed());
    EXPECT_EQ(fx.game.stops, 1);
}

TEST(UIManagerCore, CompletionsThatNothingWouldCallRunAtOnce) {
    ShellFixture fx;
    int done = 0;
    // The toolbar already shows: nothing slides, the completion runs now.
    fx.shell->SetToolbarShowing(true, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(fx.toolbar().pendingSlides.empty());
    // A change slides, and the completion waits for the slide.
    fx.shell->SetToolbarShowing(false, [&] { ++done; });
    EXPECT_EQ(done, 1);
    fx.toolbar().FinishSlides();
    EXPECT_EQ(done, 2);

    // No progression bar: hiding completes at once, and showing too.
    fx.shell->HideProgressionUI([&] { ++done; });
    fx.shell->ShowProgressionUI(true, [&] { ++done; });
    EXPECT_EQ(done, 4);
}

TEST(UIManagerCore, NoInternetAndForfeitBoxesCarryTheirButtons) {
    ShellFixture fx;
    int dealt = 0;
    fx.shell->ShowDealForfeitPopup([&] { ++dealt; }, true);
    auto* box = dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(fx.game.pauses, 1);
    fx.shell->DismissMessageBox(*box);
    fx.Settle();
    fx.shell->ShowNetworkNotAvailableMessageBox(nullptr);
    EXPECT_NE(dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView()), nullptr);
    EXPECT_EQ(dealt, 0);
}

TEST(UIManagerCore, DealNumberToastTakesTheSeedOfTheRandomDeal) {
    ShellFixture fx;
    KVTToastManager toasts(*fx.shell);
    fx.shell->toastManager = &toasts;
    fx.game.deal = std::make_unique<FakeDeal>(KVT::Common::KVTDealBase::Type::Random);
    fx.game.deal->randomSeed = 4321;
    fx.shell->ShowDealNumberToast(-1);
    EXPECT_TRUE(fx.shell->IsToastOfTypeInToastQueue(KVTToastManager::ToastType::DealInfo));
    fx.shell->toastManager = nullptr;
}

TEST(UIManagerCore, DeepLinksWaitCancelOrOpenTheWelcomeBack) {
    ShellFixture fx;
    using S = KVT::UI::KVTUIManager::LinkStatus;
    using Links = KVT::Common::KVTLinkManager;
    auto offer = [&](const char* key) {
        Links::PendingLink link;
        link.handledKey = key;
        return fx.shell->AttemptHandleLink(link, Links::LinkReceived);
    };
    EXPECT_EQ(offer("other"), S::Cancel);
    fx.game.dealing = true;
    EXPECT_EQ(offer("welcomeback"), S::Cancel);
    fx.game.dealing = false;
    fx.shell->DisableInput();
    EXPECT_EQ(offer("welcomeback"), S::Wait);
    fx.shell->EnableInput();
    EXPECT_EQ(offer("welcomeback"), S::Handle);
    // The welcome-back box is up now: the next link waits.
    EXPECT_EQ(offer("welcomeback"), S::Wait);
}

TEST(UIManagerCore, TheWelcomeBackLinkComesThroughTheLinkRouterOnceTheViewOnTopHasGone) {
    using Links = KVT::Common::KVTLinkManager;
    Links links;
    {
        ShellFixture fx;
        ASSERT_TRUE(Links::Registrations().contains("welcomeback"));
        const Links::LinkConfig& config = Links::Registrations().at("welcomeback");
        EXPECT_TRUE(config.handledContexts & Links::ViewDismissed);
        EXPECT_TRUE(config.handledContexts & Links::LinkReceived);

        fx.shell->ShowNetworkNotAvailableMessageBox(nullptr);
        fx.Settle();
        auto* cover = dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
        ASSERT_NE(cover, nullptr);
        links.OnFirstUpdateFinished();
        // Offered at once here (no frame timers), the link waits under the box.
        EXPECT_TRUE(links.OnDeepLinkReceived("rummy://open?welcomeback&other=1"));
        ASSERT_EQ(links.pendingLinks().size(), 1u) << "a link under another view was dropped";

        // The frame after the box went, the waiting link opens the welcome-back box.
        fx.shell->DismissMessageBox(*cover);
        fx.Settle();
        fx.Step();
        EXPECT_TRUE(links.pendingLinks().empty());
        auto* box = dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->currentlyDisplayedElement->titleText->GetText(),
                  "WELCOME_BACK_PROMPT_HEADER");
    }
    EXPECT_FALSE(Links::Registrations().contains("welcomeback"))
        << "a gone UI manager stays registered";
}

TEST(UIManagerCore, GenieDismissalWithoutItsTemplateFallsBackToAPlainDismissal) {
    ShellFixture fx{1080, 1920, true, false, R"({"entries": {"uiGenieEffectPrefab": null}})"};
    ErrorLog errors;
    auto* box = fx.shell->CreateMessageBox();
    fx.shell->ShowMessageBox(*box);
    fx.Settle();
    int done = 0;
    fx.shell->DismissViewWithGenieEffect(*box, nullptr, [&] { ++done; });
    fx.Settle();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(errors.Count("Genie prefab not configured"), 1);
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

TEST(UIManagerCore, GenieDismissalWithTheShippedTemplateShrinksThePictureThenCompletes) {
    ShellFixture fx;
    ErrorLog errors;
    auto* box = fx.shell->CreateMessageBox();
    fx.shell->ShowMessageBox(*box);
    fx.Settle();
    Engine::Object& target = fx.world.CreateObject("Target", *fx.canvasObject);
    target.Add<Engine::UI::RectTransform>().SetSizeDelta({50, 50});
    int done = 0;
    fx.shell->DismissViewWithGenieEffect(*box, &target, [&] { ++done; });
    // The view goes at once; its picture is still shrinking.
    EXPECT_EQ(done, 0);
    for (int i = 0; i < 30; ++i) fx.Step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(errors.Count("Genie"), 0);
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

}  // namespace

namespace {

using namespace ShellTest;

TEST(UIManagerCore, LowMemoryWarningsAreSpacedAndOffByDefault) {
    ShellFixture fx;
    KVTToastManager toasts(*fx.shell);
    fx.shell->toastManager = &toasts;
    // Spaced by the engine clock.
    fx.world.RunFrame(10.0);
    fx.shell->HandleLowMemoryCallback();
    EXPECT_EQ(toasts.PendingCount(), 0u);
    fx.shell->debugShowLowMemoryWarnings = true;
    fx.shell->HandleLowMemoryCallback();
    fx.world.RunFrame(2.0);
    fx.shell->HandleLowMemoryCallback();
    EXPECT_TRUE(fx.shell->IsToastOfTypeInToastQueue(KVTToastManager::ToastType::DailyChallenge));
    fx.shell->DequeueNextToast();
    EXPECT_FALSE(fx.shell->IsToastOfTypeInToastQueue(KVTToastManager::ToastType::DailyChallenge));
    fx.world.RunFrame(4.0);
    fx.shell->HandleLowMemoryCallback();
    EXPECT_TRUE(fx.shell->IsToastOfTypeInToastQueue(KVTToastManager::ToastType::DailyChallenge));
    fx.shell->toastManager = nullptr;
}

TEST(UIManagerCore, OverlaysAndTutorialsNeedTheirMomentAndTemplate) {
    ShellFixture fx;
    fx.shell->SetTapToSkipVisibility(true, false, 0.0f);  // no winning sequence: ignored
    EXPECT_FALSE(fx.shell->IsTapToSkipOverlayShowing());
    int done = 0;
    fx.shell->ShowGoalsTutorialPopup([&] { ++done; });  // unset entry: nothing, play not paused
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    EXPECT_EQ(fx.game.pauses, 0);
    // Without replay controls the HUD still comes back.
    fx.shell->ShowHUD(false);
    fx.shell->HideReplayControls();
    EXPECT_TRUE(fx.shell->IsHUDSetToShow());
}

}  // namespace

namespace {

TEST(UIManagerCore, WorldPointsBecomeCanvasPointsThroughTheGameCamera) {
    ShellFixture fx(1280, 720);
    const Engine::Vector2 canvas = fx.shell->GetCanvasSize();
    ASSERT_GT(canvas.x, 0.0f);
    // Without a game camera world units are screen pixels from the bottom-left corner.
    EXPECT_EQ(fx.shell->WorldToUISpace({640, 360, 0}), Engine::Vector2(0, 0));
    EXPECT_EQ(fx.shell->WorldToUISpace({1280, 0, 0}), Engine::Vector2(canvas.x / 2, -canvas.y / 2));
    // An orthographic camera at the origin showing 720 units from top to bottom.
    Engine::Object& camObject = fx.world.CreateObject("GameCamera");
    camObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = camObject.Add<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(360);
    fx.shell->services().gameCamera = [&camera] { return &camera; };
    const struct {
        Engine::Vector3 world;
        Engine::Vector2 ui;
    } cases[] = {
        {{0, 0, 0}, {0, 0}},
        {{640, 360, 3}, {canvas.x / 2, canvas.y / 2}},
        {{-320, -180, 0}, {-canvas.x / 4, -canvas.y / 4}},
    };
    for (const auto& c : cases) {
        const Engine::Vector2 ui = fx.shell->WorldToUISpace(c.world);
        EXPECT_NEAR(ui.x, c.ui.x, 0.01f) << c.world.x;
        EXPECT_NEAR(ui.y, c.ui.y, 0.01f) << c.world.y;
    }
}

TEST(UIManagerCore, PointInRectangleUsesTheScreenPixels) {
    ShellFixture fx(1280, 720);
    Engine::Object& box = fx.world.CreateObject("Box", *fx.canvasObject);
    auto& rect = box.Add<Engine::UI::RectTransform>();
    // The bottom-left quarter of the screen.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    fx.Step();
    EXPECT_TRUE(fx.shell->IsPointInRectTransform({100, 100}, rect));
    EXPECT_TRUE(fx.shell->IsPointInRectTransform({639, 359}, rect));
    EXPECT_FALSE(fx.shell->IsPointInRectTransform({700, 100}, rect));
    EXPECT_FALSE(fx.shell->IsPointInRectTransform({100, 400}, rect));
}

TEST(UIManagerCore, LoadingScreenBackgroundCopyShowsFadesAndGoes) {
    ShellFixture fx;
    int dismissed = 0;
    // Without a copy the callback runs at once.
    fx.shell->DismissLoadingScreenBackgroundDummy(false, [&] { ++dismissed; });
    EXPECT_EQ(dismissed, 1);
    fx.shell->ShowLoadingScreenBackgroundDummy();
    ASSERT_TRUE(fx.shell->IsLoadingScreenBackgroundDummyVisible());
    auto* dummy = fx.shell->loadingScreenBackgroundDummy.Get();
    // Over everything on the root canvas when there is no overlay canvas.
    EXPECT_EQ(&dummy->GetObject(), &fx.canvasObject->Child(fx.canvasObject->ChildCount() - 1));
    fx.shell->ShowLoadingScreenBackgroundDummy();  // a second show keeps the same copy
    EXPECT_EQ(fx.shell->loadingScreenBackgroundDummy.Get(), dummy);
    fx.shell->DismissLoadingScreenBackgroundDummy(false, [&] { ++dismissed; });
    EXPECT_EQ(dismissed, 1);  // fading
    for (int i = 0; i < 20 && dismissed == 1; ++i) fx.Step();
    EXPECT_EQ(dismissed, 2);
    EXPECT_FALSE(fx.shell->IsLoadingScreenBackgroundDummyVisible());
    EXPECT_FALSE(fx.shell->loadingScreenBackgroundDummy);
    // Shown again, it is built anew and can go at once.
    fx.shell->ShowLoadingScreenBackgroundDummy();
    EXPECT_TRUE(fx.shell->IsLoadingScreenBackgroundDummyVisible());
    fx.shell->DismissLoadingScreenBackgroundDummy(true, [&] { ++dismissed; });
    EXPECT_EQ(dismissed, 3);
    EXPECT_FALSE(fx.shell->IsLoadingScreenBackgroundDummyVisible());
}

}  // namespace
