// The dormant legacy consent flow through its operations: which popups a
// device gets, which of them is visible after each step and orientation
// change, the flags each choice stores and the backdrop's life.
#include "services/privacy/KVTUserDataRightsConsentHandler_Legacy.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/privacy/tests/PrivacyTestDevice.h"

using KVT::Common::KVTUserDataRightsConsentHandler_Legacy;
using KVT::Common::KVTUserDataRightsFlags;
using Handler = KVTUserDataRightsConsentHandler_Legacy;
using Designation = KVTUserDataRightsFlags::UserDataRightsDesignation;
using Kind = Handler::PopupKind;
using Variant = Handler::PopupVariant;
using Services::Testing::PrivacyTestDevice;

namespace {

// Builds keys such as "gdpr-consent/portrait". The arrays are indexed by the enum values, so their
// order has to match PopupKind and PopupVariant; a new enumerator needs an entry here too.
std::string Name(Kind kind, Variant variant) {
    static const char* kinds[] = {"gdpr-consent", "gdpr-revoked", "ccpa-consent", "ccpa-optout"};
    static const char* variants[] = {"portrait", "landscape", "tablet"};
    return std::string(kinds[static_cast<int>(kind)]) + "/" + variants[static_cast<int>(variant)];
}

// Enters its name as hidden when built and erases it when destroyed, so the keys of the map are
// the popups alive now and the values say which are visible.
struct Popup : KVT::Common::KVTIUserDataRightsLegacyConsentPopup {
    Popup(std::map<std::string, bool>& shown, std::string name) : shown_(shown), name_(name) {
        shown_[name_] = false;
    }
    ~Popup() override { shown_.erase(name_); }
    void ShowPopup() override { shown_[name_] = true; }
    void HidePopup() override { shown_[name_] = false; }
    std::map<std::string, bool>& shown_;
    std::string name_;
};

class LegacyConsent : public ::testing::Test {
protected:
    // The designation and the callbacks are set before Init, because Init builds the popups
    // through them. The orientation is captured by value and stays what the test passed; later
    // turns go through the handler's own methods.
    void Start(Designation designation, bool tablet, bool landscape = false) {
        KVTUserDataRightsFlags::currentUserDataRightsDesignation = designation;
        handler.isLandscape = [landscape] { return landscape; };
        handler.createPopup = [this](Kind kind, Variant variant, const Handler::PopupInit& init) {
            // Keeps a copy of the actions so that a test can call them as taps. A popup built
            // later under the same name replaces the earlier entry.
            inits[Name(kind, variant)] = init;
            return std::make_unique<Popup>(shown, Name(kind, variant));
        };
        handler.loadBackground = [this](const char* image, const char* texture) {
            // Notes both names in one string, so a single comparison checks which image was loaded
            // and the texture name it was given.
            loads.push_back(std::string(image) + " as " + texture);
            return std::make_shared<Engine::Texture>(1, 1);
        };
        handler.unloadBackground = [this] { ++unloads; };
        handler.Init(tablet, [this] { ++accepted; });
    }
    // The names of the visible popups.
    std::vector<std::string> Visible() const {
        // The map iterates in key order, so the names come back sorted. Expected lists must be
        // sorted as well: "gdpr-consent/landscape" comes before "gdpr-consent/portrait", whatever
        // the order of showing.
        std::vector<std::string> v;
        for (const auto& [name, on] : shown)
            if (on) v.push_back(name);
        return v;
    }
    using Names = std::vector<std::string>;

    PrivacyTestDevice device{"US"};
    // Before the handler: its popups note into these until they are destroyed
    // with it.
    std::map<std::string, bool> shown;
    std::map<std::string, Handler::PopupInit> inits;
    std::vector<std::string> loads;
    int unloads = 0, accepted = 0;
    Handler handler;
};

}  // namespace

TEST_F(LegacyConsent, EachDeviceGetsItsPopupsAndTheConsentPopupShows) {
    struct Case {
        Designation designation;
        bool tablet;
        Names built;
        Names visible;
    };
    // A tablet gets one variant of each of its two popups, a phone gets portrait and landscape of
    // each, so four. ROW has no kinds of its own and uses the CCPA ones.
    for (const Case& c : {Case{Designation::GDPR,
                               true,
                               {"gdpr-consent/tablet", "gdpr-revoked/tablet"},
                               {"gdpr-consent/tablet"}},
                          Case{Designation::GDPR,
                               false,
                               {"gdpr-consent/landscape", "gdpr-consent/portrait",
                                "gdpr-revoked/landscape", "gdpr-revoked/portrait"},
                               {"gdpr-consent/portrait"}},
                          Case{Designation::CCPA,
                               false,
                               {"ccpa-consent/landscape", "ccpa-consent/portrait",
                                "ccpa-optout/landscape", "ccpa-optout/portrait"},
                               {"ccpa-consent/portrait"}},
                          Case{Designation::ROW,
                               true,
                               {"ccpa-consent/tablet", "ccpa-optout/tablet"},
                               {"ccpa-consent/tablet"}}}) {
        shown.clear();
        inits.clear();
        // Replacing the handler destroys the popups of the previous case, and their destructors
        // erase names from the map. This has to happen before Start, or a late erase could remove
        // the entry of a new popup with the same name.
        handler = Handler{};
        Start(c.designation, c.tablet);
        Names built;
        for (const auto& [name, on] : shown) built.push_back(name);
        EXPECT_EQ(built, c.built);
        // Start leaves landscape false here, so on phones the portrait variant is the visible one.
        EXPECT_EQ(Visible(), c.visible);
        EXPECT_TRUE(handler.isShowingConsentPopup);
    }
    // The CCPA-style popups carry the backdrop, the GDPR ones none; it is loaded once.
    EXPECT_TRUE(inits["ccpa-consent/tablet"].background);
    EXPECT_TRUE(inits["ccpa-optout/tablet"].background);
    // Unlike inits, loads is not cleared between the cases, so its front is the very first load of
    // the test.
    EXPECT_EQ(loads.front(), "img_bg_greenfelt.jpg as loadScreenBackground");
    EXPECT_TRUE(inits["ccpa-optout/tablet"].goBack && inits["ccpa-optout/tablet"].accept);
    EXPECT_TRUE(inits["ccpa-consent/tablet"].accept && inits["ccpa-consent/tablet"].optOut);
}

TEST_F(LegacyConsent, AGdprDeclineShowsTheRevokedPopupOverTheConsentUntilGoBack) {
    // Static and possibly set by an earlier test, so it is cleared to show that the decline below
    // sets it.
    Handler::didShowInitialRevokePopup = false;
    Start(Designation::GDPR, false);
    EXPECT_TRUE(inits["gdpr-revoked/portrait"].gdpr);
    inits["gdpr-consent/portrait"].decline();
    EXPECT_FALSE(KVTUserDataRightsFlags::GDPR_HasUserConsented());
    // The consent popup stays visible beneath the revoked one. The CCPA opt-out differs: there the
    // opt-out popup takes the place of the consent popup.
    EXPECT_EQ(Visible(), (Names{"gdpr-consent/portrait", "gdpr-revoked/portrait"}));
    EXPECT_TRUE(Handler::didShowInitialRevokePopup);
    inits["gdpr-revoked/portrait"].goBack();
    EXPECT_EQ(Visible(), (Names{"gdpr-consent/portrait"}));
    EXPECT_EQ(accepted, 0);
    // Only accepting leaves the flow; the backdrop goes with it.
    inits["gdpr-consent/portrait"].accept();
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(KVTUserDataRightsFlags::GDPR_HasUserConsented());
    EXPECT_TRUE(Visible().empty());
    // The backdrop is unloaded once on leaving, even though the GDPR popups do not carry it.
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(handler.ccpaBackgroundTexture);
}

TEST_F(LegacyConsent, ARowOptOutIsStoredButNotHeldAgainstTheRowUser) {
    Start(Designation::ROW, false);
    inits["ccpa-consent/portrait"].optOut();
    // Exactly one popup is visible at each step: opting out swaps the consent popup for the
    // opt-out popup, and goBack swaps them back. The second round shows that the pair can be used
    // again.
    EXPECT_EQ(Visible(), (Names{"ccpa-optout/portrait"}));
    EXPECT_TRUE(handler.isShowingCCPAOptOutPopup);
    inits["ccpa-optout/portrait"].goBack();
    EXPECT_EQ(Visible(), (Names{"ccpa-consent/portrait"}));
    inits["ccpa-consent/portrait"].optOut();
    inits["ccpa-optout/portrait"].accept();
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(Visible().empty());
    // The stored value is 1, yet CCPA_HasUserOptedOut answers false, since it heeds the value only
    // under the CCPA designation. Accepting on the opt-out popup also counts as the ROW consent.
    EXPECT_EQ(device.prefs().GetInt(std::string(KVTUserDataRightsFlags::CCPA_OPT_OUT), 0), 1);
    EXPECT_FALSE(KVTUserDataRightsFlags::CCPA_HasUserOptedOut());
    EXPECT_TRUE(KVTUserDataRightsFlags::HasUserConsented());
}

TEST_F(LegacyConsent, PhonesFollowTheOrientationAndTabletsIgnoreIt) {
    Start(Designation::CCPA, false);
    // Both variants exist since Init, so a turn only changes which one is shown. It keeps the
    // current step: after an opt-out in landscape, turning to portrait shows the opt-out popup and
    // not the consent popup.
    handler.SetLandscapeOrientation();
    EXPECT_EQ(Visible(), (Names{"ccpa-consent/landscape"}));
    inits["ccpa-consent/landscape"].optOut();
    EXPECT_EQ(Visible(), (Names{"ccpa-optout/landscape"}));
    handler.SetPortraitOrientation();
    EXPECT_EQ(Visible(), (Names{"ccpa-optout/portrait"}));

    // Under GDPR the revoked popup turns with the consent popup beneath it.
    shown.clear();
    // A new handler starts without the opt-out step reached above; its popups are built by the
    // Start that follows.
    handler = Handler{};
    Start(Designation::GDPR, false);
    inits["gdpr-consent/portrait"].decline();
    handler.SetLandscapeOrientation();
    // Two popups are visible at this step, and both have to change variant together.
    EXPECT_EQ(Visible(), (Names{"gdpr-consent/landscape", "gdpr-revoked/landscape"}));

    shown.clear();
    handler = Handler{};
    Start(Designation::GDPR, true);
    // A tablet has a single variant to show, so neither call may hide it or set the landscape
    // flag.
    handler.SetLandscapeOrientation();
    handler.SetPortraitOrientation();
    EXPECT_EQ(Visible(), (Names{"gdpr-consent/tablet"}));
    EXPECT_FALSE(handler.landscape);
}

// The question is answered from the static designation and the stored consent alone, so the
// handler needs neither Start nor callbacks here.
TEST_F(LegacyConsent, NoDesignationAsksNothingAndConsentAsksNoMore) {
    KVTUserDataRightsFlags::currentUserDataRightsDesignation = Designation::NONE;
    EXPECT_FALSE(handler.ShouldShowUserDataRightsConsent());
    KVTUserDataRightsFlags::currentUserDataRightsDesignation = Designation::GDPR;
    EXPECT_TRUE(handler.ShouldShowUserDataRightsConsent());
    KVTUserDataRightsFlags::UserConsentApproved();
    EXPECT_FALSE(handler.ShouldShowUserDataRightsConsent());
}
