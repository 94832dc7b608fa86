/*
 * Plays the consent flow from Init to acceptance with popups that only record what is done to
 * them, and checks paths, visibility, stored flags and the privacy string. The handler asks
 * createPopup for each popup; the fixture keeps a record of it, and the tests call the recorded
 * actions as a user's taps. The first record is the consent popup made by Init, and declining adds
 * further ones. The designation is static and is set before Init, which picks the popup by it.
 */
#include "services/privacy/KVTUserDataRightsConsentHandler.h"

#include <gtest/gtest.h>

#include "services/privacy/tests/PrivacyTestDevice.h"

using namespace KVT::Common;
using Designation = KVTUserDataRightsFlags::UserDataRightsDesignation;
using Flags = KVTUserDataRightsFlags;
using Handler = KVTUserDataRightsConsentHandler;
using Services::Testing::PrivacyTestDevice;

namespace {

// A popup that records what the flow does with it; the test taps its actions.
struct FakePopup : KVT::Platform::KVTIUserDataRightsConsentPopup {
    // Shared between the popup and the test, so it can still be read after the handler has
    // destroyed the popup.
    struct Record {
        std::string path;
        Handler::PopupActions actions;
        bool shown = false;
        bool dismissed = false;
        int updates = 0;
    };
    explicit FakePopup(std::shared_ptr<Record> r) : record(std::move(r)) {}
    void UpdateView() override { ++record->updates; }
    void ShowView() override { record->shown = true; }
    void HideView() override { record->shown = false; }
    // Hiding and dismissing both clear shown, but only dismissing sets dismissed, and nothing
    // clears it again. This tells a popup kept for reuse from one that is finished.
    void DismissView() override {
        record->shown = false;
        record->dismissed = true;
    }
    std::shared_ptr<Record> record;
};

struct ConsentFlow : ::testing::Test {
    explicit ConsentFlow() {
        handler.createPopup = [this](const std::string& path, const KVTConsentLayout& layout,
                                     const Handler::PopupActions& actions) {
            auto r = std::make_shared<FakePopup::Record>();
            r->path = path;
            r->actions = actions;
            popups.push_back(r);
            lastLayout = layout;
            return std::make_unique<FakePopup>(r);
        };
        handler.consentPopupBackground = [this](bool shown) { backgroundShown = shown; };
    }
    void Start(Designation d) {
        Flags::currentUserDataRightsDesignation = d;
        handler.Init(false, 1080, 2160, [this] { ++accepted; });
    }
    int OpenDeclines() const {
        // Counts the popups whose path differs from the consent popup's and that were not
        // dismissed; one that is merely hidden still counts. With no popups the loop never reads
        // popups[0] and the result is 0.
        int n = 0;
        for (const auto& p : popups) n += p->path != popups[0]->path && !p->dismissed;
        return n;
    }

    PrivacyTestDevice device{"US"};
    Handler handler;
    std::vector<std::shared_ptr<FakePopup::Record>> popups;
    KVTConsentLayout lastLayout;
    bool backgroundShown = false;
    int accepted = 0;
};

}  // namespace

TEST_F(ConsentFlow, OwedOnlyUnderADesignationWithoutConsent) {
    EXPECT_FALSE(handler.ShouldShowUserDataRightsConsent());
    Flags::currentUserDataRightsDesignation = Designation::ROW;
    EXPECT_TRUE(handler.ShouldShowUserDataRightsConsent());
    Flags::UserConsentApproved();
    EXPECT_FALSE(handler.ShouldShowUserDataRightsConsent());
}

TEST_F(ConsentFlow, GdprDeclineGoBackAndAccept) {
    // Static, so it may still be set from an earlier test; clearing it shows that this decline
    // sets it.
    Handler::didShowInitialRevokePopup = false;
    Start(Designation::GDPR);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->path, "ui/consent/GDPRConsentPopup");
    EXPECT_TRUE(popups[0]->shown);
    EXPECT_TRUE(backgroundShown);
    // Declining hides the consent popup without dismissing it, which lets goBack show the same one
    // again instead of building another.
    popups[0]->actions.decline();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1]->path, "ui/consent/GDPRConsentRevokedPopup");
    EXPECT_TRUE(popups[1]->shown);
    EXPECT_FALSE(popups[0]->shown);
    EXPECT_TRUE(Handler::didShowInitialRevokePopup);
    popups[1]->actions.goBack();
    EXPECT_TRUE(popups[1]->dismissed);
    EXPECT_TRUE(popups[0]->shown);
    EXPECT_EQ(popups.size(), 2u);  // the same consent popup again
    EXPECT_EQ(accepted, 0);
    popups[0]->actions.accept();
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(Flags::GDPR_HasUserConsented());
    // Accepting stores consent only; the acknowledgement is a separate step.
    EXPECT_FALSE(Flags::GDPR_HasUserConsentBeenAcknowledged());
    EXPECT_FALSE(popups[0]->shown);
    EXPECT_FALSE(backgroundShown);
}

TEST_F(ConsentFlow, CcpaOptOutTwiceKeepsOneDeclinePopupAndOptsOut) {
    Start(Designation::CCPA);
    EXPECT_EQ(popups[0]->path, "ui/consent/CCPAConsentPopup");
    popups[0]->actions.decline();
    EXPECT_EQ(OpenDeclines(), 1);
    popups[1]->actions.goBack();
    EXPECT_EQ(OpenDeclines(), 0);
    // The first decline popup stays marked as dismissed, so an open count of 1 means that a new
    // popup was made. It is the last record, hence back() below.
    popups[0]->actions.decline();
    EXPECT_EQ(OpenDeclines(), 1);
    popups.back()->actions.accept();
    EXPECT_EQ(OpenDeclines(), 0);
    EXPECT_EQ(accepted, 1);
    // Accepting on the decline popup confirms the opt-out and still counts as consent, so the flow
    // ends with both stored.
    EXPECT_EQ(device.prefs().GetInt(Flags::CCPA_OPT_OUT), 1);
    EXPECT_EQ(device.LastUSPrivacyString(), "1YYN");
    EXPECT_TRUE(Flags::CCPA_HasUserConsented());
}

TEST_F(ConsentFlow, CcpaAcceptOptsInAndRowHasNoDecline) {
    Start(Designation::CCPA);
    popups[0]->actions.accept();
    // The default of 9 tells a stored 0 from a key that was never written.
    EXPECT_EQ(device.prefs().GetInt(Flags::CCPA_OPT_OUT, 9), 0);
    EXPECT_EQ(device.LastUSPrivacyString(), "1YNN");

    Handler row;
    // Sharing the factory puts the second handler's popup into the same list, as its last entry.
    row.createPopup = handler.createPopup;
    Flags::currentUserDataRightsDesignation = Designation::ROW;
    row.Init(true, 1536, 2048, [] {});
    EXPECT_EQ(popups.back()->path, "ui/consent/ROWConsentPopup");
    // An empty std::function converts to false: under ROW the popup gets no decline action.
    EXPECT_FALSE(static_cast<bool>(popups.back()->actions.decline));
    EXPECT_EQ(lastLayout.device, KVTConsentLayout::Tablet);
    EXPECT_EQ(lastLayout.aspectRatio, KVTConsentLayout::FourThree);
}

// The class depends on the longer side over the shorter: 2160/1080 is 2.0 and 1900/1000 is 1.9,
// both SixteenNine, while 2048/1536 is about 1.33, FourThree. Swapping width and height changes
// nothing.
TEST(ConsentLayout, AspectRatioClassFromTheSafeArea) {
    EXPECT_EQ(Handler::AspectRatioOf(1080, 2160), KVTConsentLayout::SixteenNine);
    EXPECT_EQ(Handler::AspectRatioOf(1536, 2048), KVTConsentLayout::FourThree);
    EXPECT_EQ(Handler::AspectRatioOf(1000, 1900), KVTConsentLayout::SixteenNine);
    EXPECT_EQ(Handler::AspectRatioOf(2160, 1080), KVTConsentLayout::SixteenNine);
}
