// The first-launch consent popups on the real templates: which layout
// variants a device keeps and shows, the safe-area fit, the links of the
// bodies, and the built-in layout when no template serves.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ObjectTemplate.h"
#include "ui/controls/privacy/KVTUserDataRightsConsentPopups.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace {

using namespace ControlsTest;

KVTLayout PhoneAndroid() {
    KVTLayout l;
    l.device = KVTLayout::LayoutDevices::Phone;
    l.aspectRatio = KVTLayout::LayoutAspectRatios::SixteenNine;
    l.platform = KVTLayout::LayoutPlatforms::Android;
    return l;
}

struct ConsentPopups : ::testing::Test, ControlsFixture {
    explicit ConsentPopups(int w = 1080, int h = 1920) : ControlsFixture(w, h) {
        // Gives back the key itself behind "EN:", so a test can tell which key an element asked
        // for. The one exception has a {0} placeholder, which shows that the app title is filled
        // in.
        services.englishText = [](std::string_view key) {
            if (key == "CONSENT_BODY_US_ROW_2025_Q4") return std::string("{0} asks you.");
            return "EN:" + std::string(key);
        };
        services.appTitle = [] { return std::string("Rommé"); };
        // Each opened link adds its name to the same string, so one comparison checks which links
        // opened, how often and in what order.
        services.openTermsOfService = [this] { opened += "TOS "; };
        services.openPrivacyPolicy = [this] { opened += "PP "; };
    }
    // Hands over the services before returning, so they are in place when a test calls Init. The
    // checks are EXPECT because ASSERT can't be used in a function that returns a value.
    template <typename Controller>
    Controller& Load(const std::string& path) {
        auto t = world.GetResources().Load<Engine::ObjectTemplate>(path);
        EXPECT_TRUE(t) << path;
        Engine::Object* o = world.Instantiate(*t, canvasObject);
        auto* c = o->Find<Controller>();
        EXPECT_TRUE(c);
        c->services = services;
        return *c;
    }
    // Counts the layouts whose own active flag is set, whatever the state of their parents.
    template <typename Elements>
    static int ActiveCount(const std::vector<Elements*>& layouts) {
        int n = 0;
        for (auto* e : layouts) n += e->GetObject().IsActiveSelf();
        return n;
    }

    KVTConsentPopupServices services;
    std::string opened;
};

TEST_F(ConsentPopups, BothOrientationsAreBuiltOnceAndTheScreensShapePicksOne) {
    auto& popup = Load<KVTUserDataRightsROWConsentPopupController>("ui/consent/ROWConsentPopup");
    int accepted = 0;
    popup.Init(ui->uiRootCanvas.first.Get(), PhoneAndroid(), [&] { ++accepted; });
    popup.ShowView();
    ASSERT_EQ(popup.instancedLayouts.size(), 2u);
    // Exactly one of the two must be active, or the choice below could not tell which variant is
    // shown.
    ASSERT_EQ(ActiveCount(popup.instancedLayouts), 1);
    auto* portrait = popup.instancedLayouts[0]->GetObject().IsActiveSelf()
                         ? popup.instancedLayouts[0]
                         : popup.instancedLayouts[1];
    EXPECT_EQ(portrait->layoutType().orientation, KVTLayout::LayoutOrientations::Portrait);
    // Texts in English, the app title filled into the body.
    EXPECT_EQ(portrait->restOfWorldBody.Get()->GetText(), "Rommé asks you.");
    EXPECT_EQ(portrait->consentApprovedText.Get()->GetText(), "EN:OK");

    // Turned (and a square screen): the landscape variant, nothing new built.
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1000, 1000}}) {
        world.GetScreen().SetSize(w, h);
        // The frames let the UI run at the new size; the variant is then chosen again by the
        // explicit UpdateView.
        Steps(2);
        popup.UpdateView();
        EXPECT_EQ(popup.instancedLayouts.size(), 2u);
        EXPECT_FALSE(portrait->GetObject().IsActiveSelf()) << w << "x" << h;
        EXPECT_EQ(ActiveCount(popup.instancedLayouts), 1);
    }
    // The portrait variant is hidden by now, yet its button still accepts: the callback is wired
    // to each variant, not just to the one on show.
    portrait->consentApprovedButton.Get()->onClick.Invoke();
    EXPECT_EQ(accepted, 1);
}

TEST_F(ConsentPopups, TheCcpaLinkOptsOutOnlyInTheCcpaPopup) {
    auto& ccpa = Load<KVTUserDataRightsCCPAConsentPopupController>("ui/consent/CCPAConsentPopup");
    int optOuts = 0, accepted = 0;
    ccpa.Init(
        ui->uiRootCanvas.first.Get(), PhoneAndroid(), [&] { ++accepted; }, [&] { ++optOuts; });
    auto& row = Load<KVTUserDataRightsROWConsentPopupController>("ui/consent/ROWConsentPopup");
    row.Init(ui->uiRootCanvas.first.Get(), PhoneAndroid(), [&] { ++accepted; });
    // Init alone has built the layouts, so the links can be tried without showing either popup.
    auto* c = ccpa.instancedLayouts.front();
    auto* r = row.instancedLayouts.front();
    // The casts to the shared base give the list a single element type and send both popups
    // through the same link handler.
    for (auto* e : {static_cast<KVTUserDataRightsConsentPopupElements*>(c),
                    static_cast<KVTUserDataRightsConsentPopupElements*>(r)}) {
        // An empty or unknown link must do nothing: neither leaves a trace in the opened string or
        // in the counters.
        e->HandleTextLinkTouch("");
        e->HandleTextLinkTouch("OTHER");
        e->HandleTextLinkTouch("TOS");
        e->HandleTextLinkTouch("PP");
        e->HandleTextLinkTouch("CCPA");
    }
    // Both popups received the CCPA link, but only the first has an opt-out to run, so the count
    // is one and not two.
    EXPECT_EQ(optOuts, 1);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(opened, "TOS PP TOS PP ");
}

TEST_F(ConsentPopups, ATemplateServingNoDeviceGivesTheBuiltInLayout) {
    // Android templates on another platform; and a bare
    // popup without templates (its template did not load).
    auto& iosOnly =
        Load<KVTUserDataRightsGDPRConsentPopupController>("ui/consent/GDPRConsentPopup");
    KVTLayout ios = PhoneAndroid();
    ios.platform = KVTLayout::LayoutPlatforms::iOS;
    int declined = 0;
    // The empty braces leave out the approve callback; only declining is counted.
    iosOnly.Init(ui->uiRootCanvas.first.Get(), ios, {}, [&] { ++declined; });
    Engine::Object& bare = world.CreateObject("Bare", *canvasObject);
    bare.Add<Engine::UI::RectTransform>();
    // Added by code to an empty object, this controller has no layout templates to choose from.
    auto& optOut = bare.Add<KVTUserDataRightsCCPAOptOutPopupController>();
    optOut.services = services;
    int back = 0;
    optOut.Init(ui->uiRootCanvas.first.Get(), PhoneAndroid(), [&] { ++back; }, {});
    for (auto* c : std::vector<KVT::Platform::KVTIUserDataRightsConsentPopup*>{&iosOnly, &optOut})
        c->ShowView();
    // A single built-in layout stands in here, where the templates for a matching device give two
    // variants.
    ASSERT_EQ(iosOnly.instancedLayouts.size(), 1u);
    ASSERT_EQ(optOut.instancedLayouts.size(), 1u);
    auto* gdpr = iosOnly.instancedLayouts[0];
    EXPECT_TRUE(gdpr->GetObject().IsActiveSelf());
    EXPECT_EQ(gdpr->gdprBody.Get()->GetText(), "EN:CONSENT_GDPR_BODY");
    gdpr->consentRevokedButton.Get()->onClick.Invoke();
    // The approve callback was not given: its button does nothing.
    gdpr->consentApprovedButton.Get()->onClick.Invoke();
    EXPECT_EQ(declined, 1);
    auto* o = optOut.instancedLayouts[0];
    EXPECT_EQ(o->backButtonText.Get()->GetText(), "EN:CONSENT_BACK");
    o->backButton.Get()->onClick.Invoke();
    // The accept callback was left empty in Init, so this press must leave the back count at one.
    o->acceptButton.Get()->onClick.Invoke();
    EXPECT_EQ(back, 1);
}

TEST_F(ConsentPopups, TheSafeAreaFitsThePopupAndTheBackgroundsReachTheEdges) {
    auto& popup = Load<KVTUserDataRightsGDPRConsentRevokedPopupController>(
        "ui/consent/GDPRConsentRevokedPopup");
    popup.Init(ui->uiRootCanvas.first.Get(), PhoneAndroid(), [] {});
    Steps(2);
    popup.ShowView();
    auto* rect = Engine::UI::RectTransform::Of(popup.GetObject());
    // Either variant may come first in the list, so the shown one is found by its active flag.
    auto* shown = popup.instancedLayouts[0]->GetObject().IsActiveSelf() ? popup.instancedLayouts[0]
                                                                        : popup.instancedLayouts[1];
    // The whole screen safe: no insets anywhere.
    EXPECT_EQ(rect->OffsetMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(rect->OffsetMax(), Engine::Vector2(0, 0));
    EXPECT_EQ(shown->background.Get()->OffsetMin(), Engine::Vector2(0, 0));

    // A notch of 108 pixels at the top of a 1080x1920 screen.
    world.GetScreen().SetSafeArea(Engine::Rect(0, 0, 1080, 1812));
    popup.UpdateView();
    const Engine::Vector2 canvas =
        Engine::UI::RectTransform::Of(ui->uiRootCanvas.first.Get()->GetObject())->Size();
    // Offsets are in canvas units, so the notch is scaled by canvas height over screen height; on
    // a canvas 960 high, 108 pixels would be 54 units.
    const float notch = 108.0f * canvas.y / 1920.0f;
    // The popup's top edge moves down by the notch, and its backgrounds reach up by the same
    // amount beyond it. The two cancel out, so the backgrounds still end at the screen's edge.
    EXPECT_NEAR(rect->OffsetMax().y, -notch, 0.5f);
    EXPECT_NEAR(shown->background.Get()->OffsetMax().y, notch, 0.5f);
    EXPECT_NEAR(shown->headerBackground.Get()->OffsetMax().y, notch, 0.5f);
    EXPECT_NEAR(shown->centerBackground.Get()->OffsetMax().y, notch, 0.5f);
    // The notch takes nothing from the sides, so the background must not grow sideways.
    EXPECT_EQ(shown->centerBackground.Get()->OffsetMax().x, 0.0f);
}

}  // namespace
