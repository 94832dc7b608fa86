// Toasts that grow out of the events button: the side follows the button,
// one tap action however often shown, a screen change hides the strip at
// once, and only a tablet's button takes toasts of the other orientation.
#include <gtest/gtest.h>

#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/controls/toasts/KVTPlayfieldButtonToastElement.h"
#include "ui/controls/toasts/KVTPlayfieldButtonToastHost.h"

namespace ControlsTest {
namespace {

using Type = KVTToastManager::ToastType;
using KVTLayout = KVT::UI::KVTLayout;

// Shows toasts that attach to a playfield button, using a config that supplies its own controller
// to the toast manager. The fixture creates the button and answers the host's questions about it:
// which object it is, its layout, and the side toasts should open on. Those answers are read from
// fixture fields when asked, so a test changes the fields before calling Show. Each frame steps
// the world first and the toast manager second. The journal records the requests to move the
// background camera to the front or the back.
struct EventToastConfig : KVTToastConfig, KVTToastManager::KVTIControllerSupplyingConfig {
    EventToastConfig(std::string text, Action tapped, KVTToastController* c)
        : KVTToastConfig(std::move(text), ToastImages::None, 2.0f, std::move(tapped)),
          controller(c) {}
    // The fixture fills none of the manager's toast prefabs, so the toast can appear solely
    // through the controller returned here.
    KVTToastController* GetToastInstance() override { return controller.Get(); }
    Engine::Handle<KVTToastController> controller;
};

struct ButtonToastFixture : ControlsFixture {
    KVTToastManager toasts{*ui};
    KVTPlayfieldButtonToastHost buttonHost;
    KVTPlayfieldButtonToastController* controller = nullptr;
    Engine::Object* buttonRoot = nullptr;
    // Starts equal to the screen's layout, so the button suits the displayed element unless a test
    // changes the device or orientation.
    KVTLayout buttonLayout = KVTUIManagerBaseCore::currentLayout();
    bool onRight = false;
    std::vector<std::string> journal;

    ButtonToastFixture() {
        auto t =
            world.GetResources().Load<Engine::ObjectTemplate>("ui/toasts/KVTPlayfieldButtonToast");
        controller = world.Instantiate(*t, canvasObject)->Find<KVTPlayfieldButtonToastController>();
        controller->Init(KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts());
        buttonRoot = &world.CreateObject("EventsButton", *canvasObject);
        buttonRoot->Add<Engine::UI::RectTransform>().SetSizeDelta({200, 200});
        // Gives the button a child of its own, so a test can tell that the toast is put in front
        // of existing children in the list and not appended.
        world.CreateObject("Icon", *buttonRoot).Add<Engine::UI::RectTransform>();
        buttonHost.playfieldButton = [this] {
            return std::optional<KVTPlayfieldButtonToastHost::PlayfieldButton>(
                {buttonRoot, buttonLayout});
        };
        // The layout argument is ignored: one flag decides the side for every element.
        buttonHost.shouldShowPlayfieldButtonOnRight = [this](const KVTLayout&) { return onRight; };
        buttonHost.bringBackgroundCameraToFront = [this] { journal.push_back("front"); };
        buttonHost.sendBackgroundCameraToBack = [this] { journal.push_back("back"); };
    }
    KVTEventPlayfieldButtonToastElement& Element() {
        return *dynamic_cast<KVTEventPlayfieldButtonToastElement*>(
            controller->currentlyDisplayedElement);
    }
    // Two frames, 0.1 s in all, take the toast out of the queue and open it, yet stay inside the
    // 0.2 s wait before growing. The strip therefore still has zero width when this returns.
    void Show(std::function<void()> tapped = {}) {
        toasts.EnqueueToast(Type::EventPlayfieldButton,
                            std::make_shared<EventToastConfig>("Pieces wait", tapped, controller));
        Frames(2);
    }
    void Frame(float dt = 0.05f) {
        Step(dt);
        toasts.DoUpdate({dt, dt});
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
};

TEST(PlayfieldButtonToast, OpensOnTheButtonsSideAndGrowsFromZeroWidth) {
    for (bool right : {true, false}) {
        ButtonToastFixture fx;
        fx.onRight = right;
        fx.Show();
        auto& e = fx.Element();
        EXPECT_TRUE(e.GetObject().IsActiveSelf());
        EXPECT_EQ(e.GetObject().Parent(), fx.buttonRoot);
        EXPECT_EQ(fx.buttonRoot->Children()[0].Find<KVTEventPlayfieldButtonToastElement>(), &e);
        EXPECT_EQ(e.toastRect.Get(), right ? e.rightPosition.Get() : e.leftPosition.Get());
        EXPECT_EQ(e.rightPosition->GetObject().IsActiveSelf(), right);
        EXPECT_EQ(e.leftPosition->GetObject().IsActiveSelf(), !right);
        EXPECT_EQ(e.toastLabel->GetText(), "Pieces wait");
        // Both labels receive the text whichever side is open; the hidden side is switched off
        // through its position object.
        EXPECT_EQ(e.toastLabelLeftPosition->GetText(), "Pieces wait");
        // The tap area covers exactly the strip.
        EXPECT_EQ(e.clickableArea->GetObject().Parent(), &e.toastRect->GetObject());
        EXPECT_FLOAT_EQ(e.toastRect->GetObject().GetTransform().LocalScale().x, 0);
        // With the 0.1 s spent in Show this makes 0.6 s, beyond the 0.4 s that waiting and growing
        // need.
        fx.Frames(10);  // 0.2 s wait, 0.2 s growing
        EXPECT_FLOAT_EQ(e.toastRect->GetObject().GetTransform().LocalScale().x, 1);
        EXPECT_EQ(fx.journal.back(), "front");
    }
}

TEST(PlayfieldButtonToast, ShownTwiceItKeepsOneTapAction) {
    ButtonToastFixture fx;
    int taps = 0;
    fx.Show([&] { ++taps; });
    // Forced, so the toast leaves at once instead of running its two seconds. The frames after it
    // complete the closing before the second showing.
    fx.toasts.DismissCurrentToast(true);
    fx.Frames(10);
    EXPECT_FALSE(fx.Element().GetObject().IsActiveSelf());
    fx.Show([&] { ++taps; });
    ASSERT_TRUE(fx.Element().GetObject().IsActiveSelf());
    fx.Element().clickableArea->onClick.Invoke();
    // Both showings use the same controller and counter, so an action left over from the first
    // would make this 2.
    EXPECT_EQ(taps, 1);
}

TEST(PlayfieldButtonToast, AScreenChangeWhileGrowingHidesTheStripAtOnce) {
    ButtonToastFixture fx;
    fx.Show();
    fx.Frames(6);
    auto& e = fx.Element();
    // Proves the strip is still growing at this point; with the tween already over, the checks
    // below would say nothing about cutting it short.
    ASSERT_TRUE(e.currentToastTweener());
    // The layout passed is the current one, so the strip hides on the notice itself and not
    // because the layout differs.
    fx.controller->HandleScreenSizeChanged(KVTUIManagerBaseCore::currentLayout());
    EXPECT_FALSE(e.GetObject().IsActiveSelf());
    // The tween has to go along with the strip, or it would keep working on a hidden element.
    EXPECT_FALSE(e.currentToastTweener());
    EXPECT_EQ(fx.journal.back(), "back");
}

TEST(PlayfieldButtonToast, OnlyATabletButtonTakesTheOtherOrientation) {
    struct Case {
        KVTLayout::LayoutDevices device;
        bool attached;
    };
    // Same landscape button on a portrait screen in both cases, so the device alone decides. On
    // the phone the displayed portrait element stays hidden and detached; on the tablet it
    // attaches and shows.
    for (const Case& c : {Case{KVTLayout::LayoutDevices::Phone, false},
                          Case{KVTLayout::LayoutDevices::Tablet, true}}) {
        ButtonToastFixture fx;
        fx.buttonLayout.device = c.device;
        fx.buttonLayout.orientation = KVTLayout::LayoutOrientations::Landscape;  // screen: portrait
        fx.Show();
        EXPECT_EQ(fx.Element().GetObject().IsActiveSelf(), c.attached);
        EXPECT_EQ(fx.Element().GetObject().Parent() == fx.buttonRoot, c.attached);
        // The element made for the button's orientation attaches on either
        // device; on a tablet every element does.
        for (auto* e : fx.controller->GetInstancedLayouts()) {
            const bool landscape =
                e->layoutType().orientation == KVTLayout::LayoutOrientations::Landscape;
            // On the phone this holds for landscape elements and fails for portrait ones; on the
            // tablet `attached` makes it true for both.
            EXPECT_EQ(e->GetObject().Parent() == fx.buttonRoot, c.attached || landscape);
        }
    }
    // A host may also have no button at all, which it reports as an empty optional. The toast
    // still becomes the manager's current one, but its element is never made active.
    ButtonToastFixture hidden;
    hidden.buttonHost.playfieldButton = [] {
        return std::optional<KVTPlayfieldButtonToastHost::PlayfieldButton>();
    };
    hidden.Show();
    EXPECT_FALSE(hidden.Element().GetObject().IsActiveSelf());
    EXPECT_TRUE(hidden.toasts.currentToastInfo());  // it runs its time unseen
}

}  // namespace
}  // namespace ControlsTest
