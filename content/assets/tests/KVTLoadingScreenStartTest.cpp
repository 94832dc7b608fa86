// The loading screen's start: the consent steps in their order with and
// without a popup or a consent notice, the analytics client's start, the
// suits animation and the optional view that keeps the screen up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/assets/KVTLoadingAnimation.h"
#include "content/assets/KVTLoadingScreenController.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "platform/analytics/KVTIFirebaseHandler.h"
#include "platform/privacy/KVTICCPAABTest.h"
#include "platform/privacy/KVTIConsentManagementHandler.h"
#include "platform/privacy/KVTIUserDataRightsAnalytics.h"
#include "platform/privacy/KVTIUserDataRightsConsentHandler.h"
#include "platform/privacy/KVTIUserDataRightsFlags.h"

namespace KVT::Assets {
namespace {

using Calls = std::vector<std::string>;
using Phase = KVTLoadingScreenController::Phase;

// One object plays four services and writes to one shared list, so a single comparison checks the
// order of calls across all of them.
struct Privacy : Platform::KVTIUserDataRightsFlags,
                 Platform::KVTICCPAABTest,
                 Platform::KVTIUserDataRightsAnalytics,
                 Platform::KVTIFirebaseHandler {
    explicit Privacy(Calls& calls) : calls(calls) {}
    void PerformOneTimeNativeDataMigration() override { calls.push_back("native migration"); }
    void PerformGDPRConsentLogicMigration() override { calls.push_back("GDPR migration"); }
    void CCPA_ROW_PerformOneTimeConsentLogicMigration() override {
        calls.push_back("CCPA migration");
    }
    void SetUserDataRightsDesignationBasedOnLocale() override { calls.push_back("designation"); }
    void SetIABUSPrivacyString(bool save) override {
        calls.push_back(save ? "privacy string saved" : "privacy string");
    }
    // Just the first flag is recorded. It reads "bucket fresh" in these tests because the fixture
    // answers true to isFreshInstall.
    void Init(bool fresh, bool) override { calls.push_back(fresh ? "bucket fresh" : "bucket"); }
    bool UseLegacyFlow() const override { return legacy; }
    void LogEventIfSupported(Trigger trigger) override {
        calls.push_back(trigger == Trigger::start ? "consent start" : "consent complete");
    }
    // The listener is kept and not run. A test calls it by hand to play the moment the analytics
    // client is ready.
    void AddOnFirebaseInitializedListener(std::function<void()> listener) override {
        calls.push_back("analytics listener");
        listeners.push_back(std::move(listener));
    }
    void Initialize() override { calls.push_back("analytics start"); }
    Calls& calls;
    bool legacy = false;
    std::vector<std::function<void()>> listeners;
};

// Stands in for a consent popup that stays open until the test calls accept. The name goes in
// front of its entries, so two popups can share one list and still be told apart.
struct Popup : Platform::KVTIUserDataRightsConsentHandler {
    Popup(Calls& calls, std::string name) : calls(calls), name(std::move(name)) {}
    bool ShouldShowUserDataRightsConsent() override { return needed; }
    void Init(bool isTablet, std::function<void()> onAccepted) override {
        calls.push_back(name + " shown");
        tablet = isTablet;
        accept = std::move(onAccepted);
        // Runs last and still inside the controller's call, so a test can look at the screen
        // exactly as it is while the popup opens, with accept already stored.
        if (onInit) onInit();
    }
    void SetPortraitOrientation() override { calls.push_back(name + " portrait"); }
    void SetLandscapeOrientation() override { calls.push_back(name + " landscape"); }
    Calls& calls;
    std::string name;
    bool needed = true;
    bool tablet = false;
    std::function<void()> accept;
    std::function<void()> onInit;
};

// Never settles by itself: it keeps the callback, and the test decides when to call complete.
// Until the controller has asked, complete is empty and calling it would throw.
struct Notice : Platform::KVTIConsentManagementHandler {
    explicit Notice(Calls& calls) : calls(calls) {}
    void CheckConsentManagement(std::function<void()> onComplete) override {
        calls.push_back("notice");
        complete = std::move(onComplete);
    }
    Calls& calls;
    std::function<void()> complete;
};

struct LoadingScreenStart : ::testing::Test {
    Calls calls;
    Privacy privacy{calls};
    Popup popup{calls, "popup"}, legacyPopup{calls, "legacy popup"};
    Notice notice{calls};
    Engine::World world;
    Engine::Object& root = world.CreateObject("LoadingScreen");
    KVTLoadingScreenController* controller = nullptr;

    void SetUp() override {
        // Whether the loading screen is visible is static state shared by all controllers, so it
        // is reset before and after each test.
        KVTLoadingScreenController::ResetForTests();
        Platform::KVTIUserDataRightsFlags::SetInstance(&privacy);
        Platform::KVTICCPAABTest::SetInstance(&privacy);
        Platform::KVTIUserDataRightsAnalytics::SetInstance(&privacy);
        Platform::KVTIFirebaseHandler::SetInstance(&privacy);
        root.Add<Engine::UI::CanvasGroup>();
        // Adding the controller does not yet run its start; that happens in the first frame. A
        // test can therefore still set handlers and configuration after SetUp, as long as it does
        // so before RunFrame.
        controller = &root.Add<KVTLoadingScreenController>();
        controller->isFreshInstall = [] { return true; };
        controller->onFirebaseInitialized = [this] { calls.push_back("crash reporter ready"); };
    }
    void TearDown() override {
        // The instances point at a member of this fixture, so they are cleared before it goes
        // away.
        Platform::KVTIUserDataRightsFlags::SetInstance(nullptr);
        Platform::KVTICCPAABTest::SetInstance(nullptr);
        Platform::KVTIUserDataRightsAnalytics::SetInstance(nullptr);
        Platform::KVTIFirebaseHandler::SetInstance(nullptr);
        KVTLoadingScreenController::ResetForTests();
    }
    // The steps every start takes before the consent choice.
    static Calls Before() {
        return {"bucket fresh", "native migration", "GDPR migration", "CCPA migration",
                "designation"};
    }
    // Takes the first list by value and appends to that copy, which lets calls be nested to write
    // longer sequences.
    static Calls Then(Calls calls, const Calls& more) {
        calls.insert(calls.end(), more.begin(), more.end());
        return calls;
    }
    // The tail of a start once consent is settled. The listener is added before the client starts,
    // and "consent complete" is logged even when no popup was shown and so no "consent start" came
    // before it.
    const Calls kLoading = {"analytics listener", "analytics start", "consent complete"};
};

TEST_F(LoadingScreenStart, WithoutAPopupThePrivacyStringIsWrittenAndLoadingStarts) {
    // The popup is there but says it is not needed, so neither it nor "consent start" appears in
    // the list, and the whole start fits in one frame.
    popup.needed = false;
    controller->userDataRightsConsentHandler = &popup;
    world.RunFrame(0.016);
    EXPECT_EQ(calls, Then(Then(Before(), {"privacy string saved"}), kLoading));
    EXPECT_TRUE(KVTLoadingScreenController::isLoadingScreenVisible());
    // at() throws if no listener was added, so a missing registration fails the test cleanly
    // instead of reading past the end.
    privacy.listeners.at(0)();
    EXPECT_EQ(calls.back(), "crash reporter ready");
}

TEST_F(LoadingScreenStart, TheConsentNoticeHoldsTheLoadingUntilItIsSettled) {
    controller->consentManagementHandler = &notice;
    world.RunFrame(0.016);
    // The second frame shows that the screen really waits for the notice and is not merely one
    // frame late.
    world.RunFrame(0.016);
    EXPECT_EQ(controller->phase(), Phase::Consent);
    EXPECT_FALSE(KVTLoadingScreenController::isLoadingScreenVisible());
    // The rest of the start runs inside this call: the list and the visibility are checked with no
    // further frame. An accepted popup differs, as it has a short wait first.
    notice.complete();
    EXPECT_EQ(calls, Then(Then(Before(), {"notice", "privacy string saved"}), kLoading));
    EXPECT_TRUE(KVTLoadingScreenController::isLoadingScreenVisible());
}

// After a popup the expected steps hold no "privacy string saved"; that entry belongs to the
// starts without one. A notice, if there is one, is asked after the acceptance and not while the
// popup is open.
TEST_F(LoadingScreenStart, AnAcceptedPopupLoadsAfterAShortWait) {
    struct Case {
        bool legacy;
        bool withNotice;
        const char* shown;
    };
    for (const Case c : {Case{false, false, "popup shown"}, Case{true, false, "legacy popup shown"},
                         Case{false, true, "popup shown"}}) {
        SCOPED_TRACE(c.shown);
        // A screen of its own in a world of its own.
        calls.clear();
        KVTLoadingScreenController::ResetForTests();
        Engine::World w;
        Engine::Object& r = w.CreateObject("LoadingScreen");
        auto& screen = r.Add<KVTLoadingScreenController>();
        screen.isFreshInstall = [] { return true; };
        screen.onFirebaseInitialized = [] {};
        privacy.legacy = c.legacy;
        // Both popups are set in each round, so the legacy flag alone decides which one opens.
        screen.userDataRightsConsentHandler = &popup;
        screen.userDataRightsConsentHandlerLegacy = &legacyPopup;
        screen.consentManagementHandler = c.withNotice ? &notice : nullptr;
        w.RunFrame(0.016);
        EXPECT_EQ(calls, Then(Before(), {"consent start", c.shown}));
        EXPECT_EQ(screen.phase(), Phase::Consent);
        (c.legacy ? legacyPopup : popup).accept();
        if (c.withNotice) notice.complete();
        // The short wait of 0.1 s, then the game loads.
        w.RunFrame(0.05);
        // 0.05 s have passed, less than the wait of 0.1 s. The next frame brings the sum to 0.11 s
        // and the loading starts.
        EXPECT_FALSE(KVTLoadingScreenController::isLoadingScreenVisible());
        w.RunFrame(0.06);
        EXPECT_TRUE(KVTLoadingScreenController::isLoadingScreenVisible());
        Calls expected = Then(Before(), {"consent start", c.shown});
        if (c.withNotice) expected.push_back("notice");
        EXPECT_EQ(calls,
                  Then(expected, {"analytics listener", "analytics start", "consent complete"}));
    }
}

// The popup keeps the controller's callback and can call it after the controller is destroyed, so
// the callback must notice that its owner is gone.
TEST_F(LoadingScreenStart, AnAcceptanceAfterTheScreenIsGoneDoesNothing) {
    controller->userDataRightsConsentHandler = &popup;
    world.RunFrame(0.016);
    ASSERT_TRUE(popup.accept);
    world.DestroyNow(root);
    // Drops the steps of the start, so whatever is in the list afterwards could come from the late
    // acceptance alone.
    calls.clear();
    popup.accept();
    EXPECT_TRUE(calls.empty());
}

TEST_F(LoadingScreenStart, TheSuitsAnimateWhileLoadingGreyWhenDrawnFirstAndStopAtTheDismissal) {
    // The animation's objects have to be in place before the first frame, in which the controller
    // sets up loadingAnimation. The test adds just the bare objects, not the component.
    Engine::Object& animation = world.CreateObject("LoadingAnimation", root);
    for (const char* group : {"Suits", "GreySuits"}) {
        Engine::Object& g = world.CreateObject(group, animation);
        for (const char* suit : KVTLoadingAnimation::SUITS) world.CreateObject(suit, g);
    }
    KVTLoadingScreenConfig config;
    config.renderFrameBeforeLoadingMainScene = true;
    controller->loadingScreenConfig = config;
    bool permission = false;
    // Captures the variable by reference, so the test can hold the screen up and later let it go
    // by changing permission.
    controller->dismissLoadingScreen = [&permission] { return permission; };
    world.RunFrame(0.016);
    ASSERT_NE(controller->loadingAnimation, nullptr);
    auto& animator = controller->loadingAnimation->GetAnimator();
    EXPECT_TRUE(controller->loadingAnimation->IsEnabled());
    EXPECT_EQ(animator.CurrentStateName(), KVTLoadingAnimation::GREY_SUITS_STATE);
    for (int i = 0; i < 3; ++i) world.RunFrame(0.016);
    ASSERT_TRUE(KVTLoadingScreenController::isLoadingScreenVisible());
    // The grey suits are shown and pulse; the coloured ones are hidden.
    world.RunFrame(0.016);
    // The unused group is hidden by a scale of zero, so the scale is checked here and not whether
    // the object is active.
    EXPECT_EQ(animation.FindChild("Suits")->GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(animation.FindChild("GreySuits")->GetTransform().LocalScale().x, 1.0f);
    permission = true;
    world.RunFrame(0.016);
    EXPECT_FALSE(controller->loadingAnimation->IsEnabled());
}

// An optional view that wants to stay for a given number of its checks.
struct StayingView : KVTLoadingViewBase {
    // The copy gets its own counter, so checks on the shown view do not use up the template's.
    KVTLoadingViewBase* ShowView(Engine::Object& parent) override {
        auto& copy = GetWorld().CreateObject("Shown", parent);
        auto& view = copy.Add<StayingView>();
        view.checksToStay = checksToStay;
        return &view;
    }
    // Each call counts down, so the number of calls matters: from 3 it gives 2, 1 and 0, which
    // stay, and the fourth call reaches -1 and lets the view go.
    bool ShouldDismissView() override { return --checksToStay < 0; }
    int checksToStay = 3;
};

// A configuration whose phone view stays for three checks, its tablet view
// for a hundred.
void GiveDeviceViews(Engine::World& world, KVTLoadingScreenController& controller) {
    Engine::Object& templates = world.CreateObject("Templates");
    auto& phone = world.CreateObject("Phone", templates).Add<StayingView>();
    auto& tablet = world.CreateObject("Tablet", templates).Add<StayingView>();
    tablet.checksToStay = 100;
    KVTLoadingScreenConfig config;
    config.optionalLoadingViewTemplate_Pho = &phone;
    config.optionalLoadingViewTemplate_Tab = &tablet;
    controller.loadingScreenConfig = config;
}

TEST_F(LoadingScreenStart, TheOptionalViewOfTheDeviceKeepsTheScreenUpUntilItMayGo) {
    GiveDeviceViews(world, *controller);
    // Permission to leave is given from the start, so the view is what holds the screen up.
    controller->dismissLoadingScreen = [] { return true; };
    world.RunFrame(0.016);
    ASSERT_NE(controller->loadingView, nullptr);
    EXPECT_EQ(controller->loadingView->GetObject().Parent(), &root);
    // Counts the frames spent waiting. The limit of 20 makes a view that never lets go fail the
    // test instead of hanging it.
    int waited = 0;
    while (controller->phase() == Phase::Waiting && waited < 20) world.RunFrame(0.016), ++waited;
    EXPECT_EQ(waited, 3);  // the phone's view stayed for its three checks
}

TEST_F(LoadingScreenStart, ThePopupOpensBeforeTheTipMakesWayAndDragsAreScaled) {
    auto& tip = world.CreateObject("TipLabel", root).Add<Engine::UI::Label>();
    auto& events = world.CreateObject("EventSystem", root).Add<Engine::UI::EventSystem>();
    events.SetDragThreshold(3);
    world.GetScreen().SetDpi(480.0f);
    // The context is global, so the world is set for this frame and cleared again before it can be
    // destroyed.
    Common::KVTEngineContext::SetWorld(&world);
    controller->userDataRightsConsentHandler = &popup;
    bool tipShownAtOpen = false;
    int thresholdAtOpen = 0;
    // Notes the tip and the threshold from inside the popup's Init. The old values seen there and
    // the new ones after the frame prove that both changes come after the opening.
    popup.onInit = [&] {
        tipShownAtOpen = tip.IsEnabled();
        thresholdAtOpen = events.DragThreshold();
    };
    world.RunFrame(0.016);
    Common::KVTEngineContext::SetWorld(nullptr);
    ASSERT_TRUE(popup.accept);
    EXPECT_TRUE(tipShownAtOpen);
    EXPECT_EQ(thresholdAtOpen, 3);
    EXPECT_FALSE(tip.IsEnabled());
    // The threshold grows with the density: 15 * 480 / 240 = 30.
    EXPECT_EQ(events.DragThreshold(), 30);  // 15 pixels at 240 dpi
}

TEST_F(LoadingScreenStart, OnATabletThePopupAndTheOptionalViewAreTheTablets) {
    GiveDeviceViews(world, *controller);
    controller->userDataRightsConsentHandler = &popup;
    // 8 inches across: a tablet.
    world.GetScreen().SetSize(1536, 2048);
    // The diagonal is 2560 pixels (1536 and 2048 are its sides), and 2560 / 320 gives the 8
    // inches.
    world.GetScreen().SetDpi(320.0f);
    world.GetScreen().SetPlatform(Common::KVTEngineSystemInfo::PLATFORM_ANDROID);
    Common::KVTEngineContext::SetWorld(&world);
    world.RunFrame(0.016);
    EXPECT_TRUE(controller->isTablet());
    EXPECT_TRUE(popup.tablet);
    ASSERT_TRUE(popup.accept);
    // The world is still the current one here, so the acceptance also runs with the tablet's
    // screen in place.
    popup.accept();
    Common::KVTEngineContext::SetWorld(nullptr);
    auto* shown = dynamic_cast<StayingView*>(controller->loadingView);
    ASSERT_NE(shown, nullptr);
    // Checks may already have lowered the count from 100, while the phone's view starts at 3. Any
    // limit well between the two tells them apart without relying on the exact number of checks.
    EXPECT_GT(shown->checksToStay, 50);  // the tablet's view
}

TEST_F(LoadingScreenStart, EachTurnReachesThePopupItShowedOnly) {
    privacy.legacy = true;
    controller->userDataRightsConsentHandler = &popup;
    controller->userDataRightsConsentHandlerLegacy = &legacyPopup;
    world.RunFrame(0.016);
    ASSERT_TRUE(legacyPopup.accept);
    calls.clear();
    world.RunFrame(0.016);  // no turn
    world.GetScreen().SetSize(720, 1280);
    // The turn is reported in this frame, once. The next frame has the same size and adds nothing,
    // which is why the list below has a single portrait entry.
    world.RunFrame(0.016);
    world.RunFrame(0.016);
    world.GetScreen().SetSize(900, 900);  // a square counts as landscape
    world.RunFrame(0.016);
    EXPECT_EQ(calls, (Calls{"legacy popup portrait", "legacy popup landscape"}));
}

}  // namespace
}  // namespace KVT::Assets
