// The data-rights screens the UI manager builds for the data-rights manager:
// the confirmation popup's code matching, the California choice committed
// only when changed, the export status screen's link, and the final screen
// that nothing closes.
#include <gtest/gtest.h>

#include "content/localization/LocalizationTypes.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;

// The base has already built the world and the shell when the constructor's body runs, so the
// types are registered before a test creates its first popup.
struct DataRightsFixture : ShellFixture {
    // The screens' texts come from their keys.
    DataRightsFixture() { KVT::Content::RegisterLocalizationTypes(world); }
    template <typename T>
    T* Show(T* screen) {
        // A null screen is handed back unshown, so the shell is never asked to show one.
        if (!screen) return nullptr;
        shell->ShowView(screen);
        Settle();
        return screen;
    }
};

TEST(DataRightsScreens, TheConfirmationCodeMatchesIgnoringSpacesAndCase) {
    struct Case {
        const char* code;
        const char* typed;
        bool enabled;
    };
    // Spaces are dropped from both sides: "a b" matches "Ab", and "1234" matches "12 34". The
    // whole code has to match, so "abc" is refused although it begins with the code, and so is an
    // empty field.
    for (const Case& c :
         {Case{"Ab", "ab", true}, Case{"Ab", "AB", true}, Case{"Ab", "a b", true},
          Case{"Ab", "abc", false}, Case{"Ab", "", false}, Case{"12 34", "1234", true}}) {
        // A new shell for each case keeps the text typed in one from reaching the next.
        DataRightsFixture fx;
        auto* popup = fx.shell->CreateUserDataRightsConfirmationPopup(
            "ui/privacy/KVTUserDataRightsConfirmation");
        ASSERT_NE(popup, nullptr);
        popup->SetConfirmationCode(c.code);
        // No action is needed because this test reads whether the button is enabled and never
        // presses it.
        popup->SetDeleteConfirmButton("Delete", nullptr);
        fx.Show(popup);
        auto& e = *popup->currentlyDisplayedElement;
        EXPECT_FALSE(e.confirmDeleteButton->Interactable()) << "disabled until typed";
        // Nothing is settled before the next check, so the button has to follow the field at once.
        e.confirmationInputField->SetText(c.typed);
        EXPECT_EQ(e.confirmDeleteButton->Interactable(), c.enabled) << c.code << " / " << c.typed;
    }
}

TEST(DataRightsScreens, WithoutACodeThePopupInventsEightDigitsAndOnlyConfirmOrCancelCloseIt) {
    DataRightsFixture fx;
    auto* popup =
        fx.shell->CreateUserDataRightsConfirmationPopup("ui/privacy/KVTUserDataRightsConfirmation");
    ASSERT_NE(popup, nullptr);
    int confirmed = 0;
    popup->SetCopyConfirmButton([&] { ++confirmed; });
    popup->SetCancelAction(nullptr);
    fx.Show(popup);
    auto& e = *popup->currentlyDisplayedElement;
    const std::string code = e.generatedConfirmationCode;
    ASSERT_EQ(code.size(), 8u);
    // Together with the length this rules out a leading zero: "01234567" has eight characters but
    // reads as 1234567 and would fail. Eight digits also fit in an int.
    EXPECT_GE(std::stoi(code), 10'000'000);
    auto& field = *e.confirmationInputField;
    EXPECT_EQ(field.ContentType(), Engine::UI::InputContentType::IntegerNumber);
    // Twenty-four digits go in and the field keeps twenty, well above the eight the code needs.
    field.SetText("123456789012345678901234");
    EXPECT_EQ(field.GetText().size(), 20u) << "the field's limit";

    // True says that the press was handled, not that the popup closed. Settling afterwards gives a
    // wrongly started close the time to show before the next check.
    EXPECT_TRUE(fx.shell->OnAndroidBackButtonPressed());
    fx.Settle();
    EXPECT_TRUE(fx.shell->IsViewDisplayed(popup)) << "the back key is swallowed";
    field.SetText(code);
    // Invoke calls the button's listeners directly, so whether the button could be pressed is
    // asserted first.
    ASSERT_TRUE(e.confirmCopyButton->Interactable());
    e.confirmCopyButton->onClick.Invoke();
    fx.Settle();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

TEST(DataRightsScreens, TheCaliforniaChoiceIsCommittedOnlyWhenItChanged) {
    // One press turns the choice over; a second brings it back to the stored one, which must then
    // count as unchanged although the button was used.
    for (int presses : {1, 2}) {
        DataRightsFixture fx;
        auto* screen = fx.shell->CreateUserDataRightsCaliforniaRightsPopup(
            "ui/privacy/KVTUserDataRightsOptOut");
        ASSERT_NE(screen, nullptr);
        std::vector<std::string> calls;
        // The services are set before the screen is shown, so its tick starts from this stored
        // answer, here not opted out.
        screen->services.hasUserOptedOut = [] { return false; };
        // The three callbacks write to one list, so the comparison below also fixes their order:
        // store, then ads, then the change notice.
        screen->services.storeOptOut = [&](bool out) {
            calls.push_back(out ? "store out" : "store in");
        };
        screen->services.setAdsOptOut = [&](bool out) {
            calls.push_back(out ? "ads out" : "ads in");
        };
        screen->services.onCaliforniaRightsSettingChanged = [&] { calls.push_back("changed"); };
        fx.Show(screen);
        auto& e = *screen->currentlyDisplayedElement;
        EXPECT_FALSE(e.optOutButtonFill->IsActiveSelf());
        for (int i = 0; i < presses; ++i) e.optOutButton->onClick.Invoke();
        EXPECT_EQ(e.optOutButtonFill->IsActiveSelf(), presses == 1);
        EXPECT_TRUE(calls.empty()) << "nothing is stored before Done";
        e.doneButton->onClick.Invoke();
        fx.Settle();
        const std::vector<std::string> committed{"store out", "ads out", "changed"};
        EXPECT_EQ(calls, presses == 1 ? committed : std::vector<std::string>());
        EXPECT_FALSE(fx.shell->IsViewDisplayed());
    }
}

TEST(DataRightsScreens, TheStatusScreenFillsEveryLayoutAndLeadsToThePublicPage) {
    DataRightsFixture fx;
    auto* screen = fx.shell->CreateUserDataRightsRequestStatusPopup(
        "ui/privacy/KVTUserDataRightsRequestStatus");
    ASSERT_NE(screen, nullptr);
    int visits = 0;
    screen->services.goToPortabilityResultsWebSite = [&] { ++visits; };
    screen->SetStatusText("Your data is being prepared");
    screen->SetClaimCode("K7-Q2");
    fx.Show(screen);
    // The texts are checked in each layout the screen has built, not just the visible one, so a
    // change of layout does not show an empty text.
    for (auto* e : screen->GetInstancedLayouts()) {
        EXPECT_EQ(e->statusText->GetText(), "Your data is being prepared");
        EXPECT_EQ(e->claimCodeText->GetText(), "K7-Q2");
    }
    auto& e = *screen->currentlyDisplayedElement;
    e.urlButton->onClick.Invoke();
    EXPECT_EQ(visits, 1);
    // The screen is still up after the link was pressed and after the back key; Done alone closes
    // it here.
    EXPECT_TRUE(fx.shell->OnAndroidBackButtonPressed());
    fx.Settle();
    EXPECT_TRUE(fx.shell->IsViewDisplayed(screen));
    e.doneButton->onClick.Invoke();
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

TEST(DataRightsScreens, TheFinalScreenIgnoresTheBackKeyAndTheDimmer) {
    DataRightsFixture fx;
    auto* screen =
        fx.shell->CreateUserDataRightsRevokedPopup("ui/privacy/KVTUserDataRightsRevoked");
    ASSERT_NE(screen, nullptr);
    screen->SetTitleText("GDPR_SETTINGS_RTBF");
    screen->SetMainText("GDPR_RTBF_FINAL_BODY");
    fx.Show(screen);
    // The title has to come back letter for letter as it was passed in.
    EXPECT_EQ(screen->currentlyDisplayedElement->titleText->GetText(), "GDPR_SETTINGS_RTBF");
    EXPECT_TRUE(fx.shell->OnAndroidBackButtonPressed());
    ASSERT_NE(screen->dimmer(), nullptr);
    // The click is sent to the dimmer itself, and the shell settles once after both attempts, so a
    // close begun by either would be seen below.
    screen->dimmer()->OnEventTriggerClicked();
    fx.Settle();
    EXPECT_TRUE(fx.shell->IsViewDisplayed(screen));
    EXPECT_FALSE(screen->clickingDimmerDismissesView());
    EXPECT_FALSE(screen->onlyDimTablet());
}

TEST(DataRightsScreens, AMissingTemplateBuildsNothing) {
    DataRightsFixture fx;
    // It has to exist before the two calls below, because it gathers the errors logged while it
    // lives. Two failed creations must leave at least two lines.
    ErrorLog errors;
    EXPECT_EQ(fx.shell->CreateUserDataRightsRevokedPopup("no/such/template"), nullptr);
    // This template exists, as the test above builds a screen from it, but it holds another kind
    // of screen, so creation has to fail here too.
    EXPECT_EQ(
        fx.shell->CreateUserDataRightsConfirmationPopup("ui/privacy/KVTUserDataRightsRevoked"),
        nullptr)
        << "a template without that screen";
    EXPECT_GE(errors.lines.size(), 2u);
}

}  // namespace
