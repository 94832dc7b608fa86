// The older consent flow with the app's popup factory on the real templates
// and English texts: a rest-of-world person on a phone gets the CCPA-style
// consent, turning the phone shows only the landscape variant, the opt-out
// link leads to the opt-out popup, and accepting there stores the opt-out,
// reports consent, hides every popup and releases the backdrop. Shown by the
// loading screen (its bucket asking for the older flow), the popups follow
// the screen's turns.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/play/RummyPlayConsentPopups.h"
#include "app/services/KVTUserDataRightsUIBridge.h"
#include "content/assets/KVTLoadingScreenController.h"
#include "engine/render/Texture.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/privacy/KVTICCPAABTest.h"
#include "services/privacy/KVTUserDataRightsConsentHandler_Legacy.h"
#include "services/privacy/KVTUserDataRightsFlags.h"
#include "ui/controls/privacy/KVTUserDataRightsConsentPopups_Legacy.h"
#include "ui/controls/tests/ControlsRenderSupport.h"

namespace {

using KVT::Common::KVTUserDataRightsConsentHandler_Legacy;
using KVT::Common::KVTUserDataRightsFlags;
using Designation = KVTUserDataRightsFlags::UserDataRightsDesignation;

struct LegacyConsentInTheApp : ::testing::Test, ControlsTest::RenderedControlsFixture {
    LegacyConsentInTheApp() {
        KVT::Platform::KVTEnginePreferences::Install(nullptr);
        KVTUserDataRightsFlags::currentUserDataRightsDesignation = Designation::ROW;
        KVT::UI::KVTConsentPopupServices services;
        services.englishText = [](std::string_view key) {
            return KVT::Common::KVTUserDataRightsUIBridge::Text(std::string(key), true);
        };
        services.appTitle = [] { return std::string("Rummy"); };
        handler.createPopup =
            Rummy::App::MakeLegacyConsentPopupFactory(world, *canvasObject, services);
        handler.isLandscape = [] { return false; };
        handler.loadBackground = [](const char*, const char* name) {
            return std::make_shared<Engine::Texture>(4, 4, name);
        };
        handler.unloadBackground = [this] { ++unloads; };
    }
    ~LegacyConsentInTheApp() override {
        KVTUserDataRightsFlags::currentUserDataRightsDesignation = Designation::NONE;
        KVT::Platform::KVTEnginePreferences::Install(nullptr);
    }
    // The popup object of a template, and whether it shows.
    template <typename Popup>
    Popup* Find(const std::string& name) {
        for (Engine::Object& o : canvasObject->Children())
            if (o.Name() == name) return o.Find<Popup>();
        return nullptr;
    }
    static bool Shown(const Engine::Component* popup) {
        return popup && popup->GetObject().IsActiveSelf();
    }

    KVTUserDataRightsConsentHandler_Legacy handler;
    int unloads = 0;
};

TEST_F(LegacyConsentInTheApp, APhoneOptsOutThroughTheConsentLinkAndTheFlowEnds) {
    using KVT::UI::KVTUserDataRightsCCPAConsentPopup_Legacy;
    using KVT::UI::KVTUserDataRightsOptOutPopup_Legacy;
    int accepted = 0;
    ASSERT_TRUE(handler.ShouldShowUserDataRightsConsent());
    handler.Init(false, [&] { ++accepted; });
    auto* portrait =
        Find<KVTUserDataRightsCCPAConsentPopup_Legacy>("CCPAConsentPopup_LegacyPortrait");
    auto* landscape =
        Find<KVTUserDataRightsCCPAConsentPopup_Legacy>("CCPAConsentPopup_LegacyLandscape");
    auto* optOutLandscape =
        Find<KVTUserDataRightsOptOutPopup_Legacy>("OptOutPopup_LegacyLandscape");
    ASSERT_TRUE(portrait && landscape && optOutLandscape);
    ASSERT_TRUE(Find<KVTUserDataRightsOptOutPopup_Legacy>("OptOutPopup_LegacyPortrait"));
    EXPECT_EQ(Find<KVTUserDataRightsCCPAConsentPopup_Legacy>("CCPAConsentPopup_LegacyTablet"),
              nullptr);
    EXPECT_TRUE(Shown(portrait));
    EXPECT_FALSE(Shown(landscape));
    // The English disclosure with the app's name and its opt-out link.
    const std::string& body = portrait->bodyText.Get()->GetText();
    EXPECT_EQ(body.rfind("Rummy uses data", 0), 0u) << body;
    EXPECT_NE(body.find("<link=\"CCPA\">"), std::string::npos) << body;
    EXPECT_EQ(portrait->backgroundImage.Get()->GetTexture()->Name(), "loadScreenBackground");

    handler.SetLandscapeOrientation();
    EXPECT_FALSE(Shown(portrait));
    EXPECT_TRUE(Shown(landscape));

    landscape->OnCCPAOptOutClicked();
    EXPECT_FALSE(Shown(landscape));
    EXPECT_TRUE(Shown(optOutLandscape));
    optOutLandscape->acceptButton.Get()->onClick.Invoke();
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(KVTUserDataRightsFlags::HasUserConsented());
    // Stored, though a rest-of-world person's opt-out is not asked for.
    EXPECT_EQ(KVT::Platform::KVTEnginePreferences::Get().GetInt(
                  std::string(KVTUserDataRightsFlags::CCPA_OPT_OUT), 0),
              1);
    EXPECT_FALSE(KVTUserDataRightsFlags::CCPA_HasUserOptedOut());
    for (Engine::Object& o : canvasObject->Children())
        if (o.Name().find("_Legacy") != std::string::npos) {
            EXPECT_FALSE(o.IsActiveSelf()) << o.Name();
        }
    EXPECT_EQ(unloads, 1);
}

// The consent bucket that asks for the older flow (never, in this game),
// registered while it lives, with a fresh loading screen.
struct LegacyBucket : KVT::Platform::KVTICCPAABTest {
    LegacyBucket() {
        KVT::Assets::KVTLoadingScreenController::ResetForTests();
        SetInstance(this);
    }
    ~LegacyBucket() override {
        SetInstance(nullptr);
        KVT::Assets::KVTLoadingScreenController::ResetForTests();
    }
    void Init(bool, bool) override {}
    bool UseLegacyFlow() const override { return true; }
};

TEST_F(LegacyConsentInTheApp, TheLoadingScreensTurnsReachThePopupsShowing) {
    using KVT::Assets::KVTLoadingScreenController;
    using KVT::UI::KVTUserDataRightsCCPAConsentPopup_Legacy;
    using KVT::UI::KVTUserDataRightsOptOutPopup_Legacy;
    const LegacyBucket bucket;
    handler.isLandscape = [this] {
        return world.GetScreen().Width() >= world.GetScreen().Height();
    };
    auto& loading = canvasObject->Add<KVTLoadingScreenController>();
    loading.userDataRightsConsentHandlerLegacy = &handler;
    Step();
    auto* portrait =
        Find<KVTUserDataRightsCCPAConsentPopup_Legacy>("CCPAConsentPopup_LegacyPortrait");
    auto* landscape =
        Find<KVTUserDataRightsCCPAConsentPopup_Legacy>("CCPAConsentPopup_LegacyLandscape");
    auto* optOutPortrait = Find<KVTUserDataRightsOptOutPopup_Legacy>("OptOutPopup_LegacyPortrait");
    auto* optOutLandscape =
        Find<KVTUserDataRightsOptOutPopup_Legacy>("OptOutPopup_LegacyLandscape");
    ASSERT_TRUE(portrait && landscape && optOutPortrait && optOutLandscape);
    EXPECT_TRUE(Shown(portrait));
    EXPECT_FALSE(Shown(landscape));

    ResizeScreen(1920, 1080);
    EXPECT_FALSE(Shown(portrait));
    EXPECT_TRUE(Shown(landscape));
    RenderTo("RUMMY_POPUP_SHOTS", "legacy-turned-landscape");

    // The opt-out popup turns back with the phone; the consent stays hidden.
    landscape->OnCCPAOptOutClicked();
    ResizeScreen(1080, 1920);
    EXPECT_TRUE(Shown(optOutPortrait));
    EXPECT_FALSE(Shown(optOutLandscape));
    EXPECT_FALSE(Shown(portrait) || Shown(landscape));
    RenderTo("RUMMY_POPUP_SHOTS", "legacy-turned-portrait-optout");
}

}  // namespace
