// The customization flows of the UI manager on the shipped templates: the
// picker previews its pending choice and the previewer applies it half a
// second later behind the loading indicator; dark mode keeps the look from
// before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/base/customization/KVTCustomBackgroundDefinition.h"
#include "game/base/customization/KVTCustomCardBackDefinition.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/services/KVTUserSettings.h"
#include "game/base/tests/recorders/RecordingHolidayEventsManager.h"
#include "game/base/tests/recorders/RecordingSponsoredAdManager.h"
#include "game/base/tests/recorders/RecordingWeeklyEventsManager.h"
#include "meta/customize/KVTCustomizePickerController.h"
#include "meta/customize/KVTCustomizePreviewController.h"
#include "meta/goals/KVTGoal.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/shell/screens/KVTFlowScreenController.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using KVT::Common::KVTBackgroundDefinition;
using KVT::Common::KVTCardBackDefinition;
using KVT::Common::KVTCardFaceDefinition;
using Slot = KVTFlowScreenController::ButtonSlot;
using Type = KVTICustomizePicker::CustomizationType;
using Page = KVTICustomizePicker::CustomizationPage;
namespace fs = std::filesystem;

// Builds a catalogue entry with nothing but its id and name set; every other field keeps the
// default of D. The id is what the lookups go by, and the name is what the tests compare and log.
template <typename D>
std::shared_ptr<D> Def(int id, const char* name) {
    auto d = std::make_shared<D>();
    d->UniqueId = id;
    d->name = name;
    return d;
}

// Accepts a null definition and gives "-" for it, so a callback that passes no background still
// leaves a readable entry in a log instead of crashing the test.
std::string Name(const std::shared_ptr<KVTBackgroundDefinition>& d) {
    return d ? d->name : "-";
}

// The game logic as the flows see it: the table's look and the apply steps.
struct FakeHost : KVTICustomizationHost {
    // The catalogue is shared: the shell gets it through CustomizationOptions(), and the tests
    // look up expected definitions in the same object, so comparing pointers works.
    std::shared_ptr<KVT::Common::KVTCustomizationOptions> options;
    // The look on the table now, and the snapshot that CacheCurrentCustomizationOptions takes of
    // it. Tests tell when a snapshot was taken by letting the two differ.
    KVTCustomizationChoice current, saved;
    KVT::Common::KVTUserSettings settings;
    // One entry per logged apply step, in call order, so a test can check the whole sequence and
    // also that nothing was repeated.
    std::vector<std::string> calls;
    bool locked = false;
    bool forcedReload = false;

    explicit FakeHost(const fs::path& folder)
        : options(std::make_shared<KVT::Common::KVTCustomizationOptions>(folder)) {
        // Ids 0 and 9 exist in all three lists: 0 is the starting look and 9 the dark one.
        // Background 1 is the extra choice that lets a test change the background and leave the
        // cards as they are.
        options->backgrounds = {Def<KVTBackgroundDefinition>(0, "green"),
                                Def<KVTBackgroundDefinition>(1, "sea"),
                                Def<KVTBackgroundDefinition>(9, "night")};
        options->cardFaces = {Def<KVTCardFaceDefinition>(0, "classic"),
                              Def<KVTCardFaceDefinition>(9, "dark")};
        options->cardBacks = {Def<KVTCardBackDefinition>(0, "red"),
                              Def<KVTCardBackDefinition>(9, "black")};
        // The three 9s pick the dark entries added above, so a dark mode preview shows the
        // background "night".
        options->darkModeDefinition = {true, 9, 9, 9};
        options->LoadRuntimeDefinitions();
        // The lookups need the lists filled first, so this comes after the definitions are in
        // place.
        current = {options->GetBackgroundForIdOrDefault(0), options->GetCardFaceForIdOrDefault(0),
                   options->GetCardBackForIdOrDefault(0)};
        saved = current;
    }
    std::shared_ptr<const KVT::Common::KVTCustomizationOptions> CustomizationOptions()
        const override {
        return options;
    }
    KVTCustomizationChoice CurrentCustomization() const override { return current; }
    KVTCustomizationChoice LastSavedCustomization() const override { return saved; }
    // Hands out the address of the member, so the shell and the test see one settings object and a
    // change made by either is visible to the other.
    KVT::Common::KVTUserSettings* UserSettings() override { return &settings; }
    void LockScreenToCurrentOrientation() override { locked = true; }
    void LockScreenToOrientation(bool) override { locked = true; }
    void RestoreSupportedScreenOrientation() override { locked = false; }
    std::string AppTitle() const override { return "Rummy"; }
    std::optional<EventObjective> holiday, weekly;
    std::optional<EventObjective> HolidayEventObjective() const override { return holiday; }
    std::optional<EventObjective> WeeklyEventObjective() const override { return weekly; }
    // Copies whatever is current at this moment, so its place in the sequence matters: called
    // before a change it keeps the old look, called after it records the new one.
    void CacheCurrentCustomizationOptions() override {
        calls.push_back("cache");
        saved = current;
    }
    void ChangeBackground(std::shared_ptr<KVTBackgroundDefinition> b) override {
        // The name is logged before the move on the next line; afterwards b would be null and the
        // entry would read "bg -".
        calls.push_back("bg " + Name(b));
        current.background = std::move(b);
    }
    void ChangeCardVisuals(std::shared_ptr<KVTCardFaceDefinition> f,
                           std::shared_ptr<KVTCardBackDefinition> b, bool force) override {
        // Unlike ChangeBackground, this reads both names directly, so the face and the back must
        // not be null.
        calls.push_back("cards " + f->name + " " + b->name);
        current.cardFace = std::move(f);
        current.cardBack = std::move(b);
        forcedReload = force;
    }
    void SavePreferencesNow() override { calls.push_back("save"); }
    void ReportAnalyticsForVisuals() override { calls.push_back("report"); }
    void UpdateLayout() override { calls.push_back("layout"); }
};

// Must be created inside a running test, because current_test_info() is null elsewhere. The test's
// name is part of the folder's name, which keeps the tests' folders apart.
struct CustomizationFixture : ShellFixture {
    fs::path dir = fs::temp_directory_path() /
                   ("ui_shell_customize_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Has to stay below dir: members are initialised in the order they are declared, and this one
    // reads dir.
    FakeHost host{dir / "data"};
    CustomizationFixture() {
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        shell->customizationHost = &host;
        shell->loadingIndicator =
            &world.CreateObject("Loading", *canvasObject).Add<KVTLoadingIndicator>();
    }
    ~CustomizationFixture() { fs::remove_all(dir); }
    // Advances the world in steps of 0.05 seconds and may overshoot by one step, so the waits in
    // the tests stay well clear of the half-second mark. Wait(0.3f) ends at 0.35 at the latest,
    // and a further Wait(0.4f) brings the total to at least 0.7.
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) Step(0.05f);
    }
};

TEST(CustomizationFlows, PickerPreviewsThePendingChoiceAndAppliesItAfterTheWait) {
    CustomizationFixture fx;
    KVT::Testing::RecordingSponsoredAdManager sponsored;
    std::vector<std::string> got;
    // Makes a callback that logs its label, the mode as a number and the background's name. The
    // label is captured by value because the callback outlives this call; got is captured by
    // reference and is declared earlier in the test.
    auto record = [&](const char* what) {
        return [&got, what](KVTCustomizeMode mode, auto bg, auto, auto) {
            got.push_back(std::string(what) + " " + std::to_string(static_cast<int>(mode)) + " " +
                          Name(bg));
        };
    };
    auto* picker = dynamic_cast<KVTCustomizePickerController*>(
        fx.shell->ShowThemesPickerMenu(Page::BasicCustomization, Type::Backgrounds,
                                       record("preview"), record("set"), nullptr, nullptr));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(sponsored.rewardsSeen, 1);
    // With a picker already open, a second request is refused with null, even for another type.
    EXPECT_EQ(fx.shell->ShowThemesPickerMenu(Page::BasicCustomization, Type::CardFace, nullptr,
                                             nullptr, nullptr, nullptr),
              nullptr);
    fx.Settle();
    // The pending fields are set directly instead of by tapping an item. OnPreview then opens the
    // previewer on them, in Background mode because the picker was opened for Backgrounds.
    picker->_pendingBackground = fx.host.options->GetBackgroundForIdOrDefault(1);
    picker->_pendingCardFace = fx.host.current.cardFace;
    picker->_pendingCardBack = fx.host.current.cardBack;
    picker->OnPreview();
    auto* previewer = fx.shell->GetShowingUI<KVTCustomizePreviewController>();
    ASSERT_NE(previewer, nullptr);
    EXPECT_EQ(previewer->currentMode, KVTCustomizeMode::Background);
    fx.Settle();
    previewer->OnSet();
    previewer->OnSet();  // a second press while applying does nothing
    fx.Wait(0.3f);
    // At about 0.3 seconds the choice must not have reached the host yet, while the indicator
    // already holds its frame rate blocker.
    EXPECT_TRUE(fx.host.calls.empty());
    EXPECT_TRUE(fx.shell->loadingIndicator->LoadingFrameRateBlocker());
    fx.Wait(0.4f);
    // The first "cache" keeps the green look and the second records the new one once background
    // and cards have changed. The sequence appearing once also proves that the second press was
    // ignored.
    EXPECT_EQ(fx.host.calls, (std::vector<std::string>{"cache", "bg sea", "cards classic red",
                                                       "cache", "save", "report", "layout"}));
    EXPECT_FALSE(fx.shell->loadingIndicator->LoadingFrameRateBlocker());
    EXPECT_EQ(got, (std::vector<std::string>{"preview 0 sea", "set 0 sea"}));
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsViewTypeDisplayed<KVTCustomizePickerController>());
    EXPECT_FALSE(fx.shell->IsViewTypeDisplayed<KVTCustomizePreviewController>());
}

TEST(CustomizationFlows, PreviewModesOfThePickersTypes) {
    struct Case {
        Type type;
        KVTCustomizeMode mode;
    };
    for (const Case c : {Case{Type::CardFace, KVTCustomizeMode::CardFace},
                         Case{Type::CardBack, KVTCustomizeMode::CardBack},
                         Case{Type::Backgrounds, KVTCustomizeMode::Background},
                         Case{Type::CardSpots, KVTCustomizeMode::None},
                         Case{Type::Extension, KVTCustomizeMode::None}})
        EXPECT_EQ(KVTICustomizePicker::GetPreviewTypeForType(c.type), c.mode);
}

TEST(CustomizationFlows, DarkModeKeepsTheLookFromBeforeItAndTheSettingFollowsTheCaller) {
    CustomizationFixture fx;
    // Changes current but not saved, which is still green. Finding sea in saved at the end
    // therefore proves that a snapshot was taken before the dark look was applied.
    fx.host.current.background = fx.host.options->GetBackgroundForIdOrDefault(1);  // sea
    bool callbackSawSettingOff = false;
    fx.host.settings.isDarkModeEnabled = false;
    fx.shell->AttemptToEnableDarkMode(
        [&] {
            // Notes the setting before switching it on, which shows that the shell leaves the
            // change to the caller's callback.
            callbackSawSettingOff = !fx.host.settings.isDarkModeEnabled;
            fx.host.settings.isDarkModeEnabled = true;
        },
        nullptr);
    auto* previewer = fx.shell->GetShowingUI<KVTCustomizePreviewController>();
    ASSERT_NE(previewer, nullptr);
    EXPECT_EQ(previewer->currentMode, KVTCustomizeMode::DarkModeTheme);
    EXPECT_EQ(Name(previewer->currentlyDisplayedElement->bgPreview), "night");
    fx.Settle();
    previewer->OnSet();
    fx.Wait(0.7f);
    EXPECT_EQ(Name(fx.host.current.background), "night");
    // A second snapshot after the change, as in the ordinary apply sequence, would have stored
    // night here.
    EXPECT_EQ(Name(fx.host.saved.background), "sea");  // the dark theme did not overwrite it
    EXPECT_TRUE(callbackSawSettingOff);
    EXPECT_TRUE(fx.host.settings.isDarkModeEnabled);
    fx.Settle();
    // Leaving dark mode previews the saved look, so sea comes back although night is still on the
    // table.
    fx.shell->AttemptToDisableDarkMode(nullptr, nullptr);
    previewer = fx.shell->GetShowingUI<KVTCustomizePreviewController>();
    ASSERT_NE(previewer, nullptr);
    EXPECT_EQ(Name(previewer->currentlyDisplayedElement->bgPreview), "sea");
}

TEST(CustomizationFlows, ApplyingDuringAnEventDealRefreshesTheHeadersObjective) {
    CustomizationFixture fx;
    KVT::Goals::KVTGoal goal;
    // Both objectives have true as their second field, yet Challenge is expected for the holiday
    // and Normal for the weekly one. The last field differs and matches the flag expected in the
    // header's record.
    fx.host.holiday = KVTICustomizationHost::EventObjective{&goal, true, false};
    fx.host.weekly = KVTICustomizationHost::EventObjective{&goal, true, true};
    KVT::Testing::RecordingHolidayEventsManager holiday;
    KVT::Testing::RecordingWeeklyEventsManager weekly;
    fx.game.deal = std::make_unique<FakeDeal>(KVT::Common::KVTDealBase::Type::WeeklyEvent);
    using Header = KVTObjectiveHeaderType;
    struct Case {
        bool playingHoliday;
        std::vector<std::pair<Header, bool>> shown;
    };
    // The holiday deal first (a challenge level); else the weekly deal, always Normal.
    for (const Case& c :
         {Case{true, {{Header::Challenge, false}}}, Case{false, {{Header::Normal, true}}}}) {
        // The deal's type stays WeeklyEvent in both passes; this flag alone decides which
        // objective is shown.
        holiday.playingEventDeal = c.playingHoliday;
        // The fixture is shared by both passes, so the first pass's entry is dropped before the
        // second.
        fx.header().objectiveDisplays.clear();
        auto* previewer =
            dynamic_cast<KVTCustomizePreviewController*>(fx.shell->ShowCustomizePreviewer(
                KVTCustomizeMode::Background, 1, 0, 0, nullptr, nullptr));
        ASSERT_NE(previewer, nullptr);
        fx.Settle();
        previewer->OnSet();
        fx.Wait(0.7f);
        EXPECT_EQ(fx.header().objectiveDisplays, c.shown);
        // Lets the previewer finish closing; while one is still showing, the next pass would get
        // null from ShowCustomizePreviewer.
        fx.Settle();
    }
}

TEST(CustomizationFlows, ApplyingNeedsTheGameLogicAndTheLoadingIndicator) {
    CustomizationFixture fx;
    // Without the indicator OnSet applies nothing: a full second later the host's log is still
    // empty.
    fx.shell->loadingIndicator = nullptr;
    auto* previewer = dynamic_cast<KVTCustomizePreviewController*>(fx.shell->ShowCustomizePreviewer(
        KVTCustomizeMode::CardBack, 0, 0, 12345, nullptr, nullptr));
    ASSERT_NE(previewer, nullptr);
    // An unknown id falls back to the catalogue's default.
    EXPECT_EQ(previewer->currentlyDisplayedElement->cardBackPreview,
              fx.host.options->GetCardBackForIdOrDefault(12345));
    EXPECT_EQ(previewer->currentlyDisplayedElement->bgPreview->name, "green");
    EXPECT_EQ(
        fx.shell->ShowCustomizePreviewer(KVTCustomizeMode::CardBack, 0, 0, 0, nullptr, nullptr),
        nullptr);
    fx.Settle();
    previewer->OnSet();
    fx.Wait(1.0f);
    EXPECT_TRUE(fx.host.calls.empty());
    int cancelled = 0;
    // Clears the cancel callback before the view is dismissed from code, so that the count below
    // comes from the second previewer's back button.
    previewer->SetCancelButtonCB(nullptr);
    fx.shell->DismissView(previewer, nullptr, {}, true, true, true);
    fx.Settle();
    auto* again = fx.shell->ShowCustomizePreviewer(KVTCustomizeMode::CardBack, 0, 0, 0, nullptr,
                                                   [&] { ++cancelled; });
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->HandleBackButtonPressed());
    EXPECT_EQ(cancelled, 1);
}

TEST(CustomizationFlows, NewCardFaceAndResetNotices) {
    CustomizationFixture fx;
    EXPECT_EQ(fx.shell->GetNewCardFacePopUpImageName(true),
              "Message Box Images/"
              "img_KVT_ui_v5_img_messagebox_new_card_face_split_ibm_plex_serif_4-color");
    EXPECT_EQ(fx.shell->GetNewCardFacePopUpImageName(false),
              "Message Box Images/img_KVT_ui_v5_img_messagebox_new_card_face_split_ibm_plex_serif");
    fx.shell->ShowNewCardFacePopup(fx.host.options->GetCardFaceForIdOrDefault(9), false);
    auto* box = fx.shell->GetShowingUI<KVTMessageBoxController>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(fx.game.events.back(), "NewCardFrontShown");
    fx.Settle();
    box->HandleBackButtonPressed();  // not cancelable
    fx.Settle();
    EXPECT_EQ(fx.shell->GetShowingUI<KVTMessageBoxController>(), box);
    // The second button leads on to the previewer, opened on the announced card face: id 9,
    // "dark".
    box->currentlyDisplayedElement->button2->onClick.Invoke();
    auto* previewer = fx.shell->GetShowingUI<KVTCustomizePreviewController>();
    ASSERT_NE(previewer, nullptr);
    EXPECT_EQ(previewer->currentMode, KVTCustomizeMode::CardFace);
    EXPECT_EQ(previewer->currentlyDisplayedElement->cardFacePreview->name, "dark");
    EXPECT_EQ(fx.game.events.back(), "NewCardFrontPreview");
    fx.Settle();
    // Clears the previewer away so the second half starts with no view open.
    fx.shell->DismissAllViewsImmediately();

    fx.shell->ShowCustomizationOptionsReset(Type::CardBack);
    box = fx.shell->GetShowingUI<KVTMessageBoxController>();
    ASSERT_NE(box, nullptr);
    fx.Settle();
    // Here the second button opens the picker, on the same type that the notice was shown for.
    box->currentlyDisplayedElement->button2->onClick.Invoke();
    auto* picker = fx.shell->GetShowingUI<KVTCustomizePickerController>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->currentType, Type::CardBack);
    EXPECT_EQ(picker->currentTypes.size(), 3u);  // the BasicCustomization page
}

}  // namespace
