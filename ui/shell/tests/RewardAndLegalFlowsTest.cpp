// The reward popups (winning-animation collection, extra jigsaw pieces) and the legal and
// data-rights menus of the UI manager on the shipped templates: one of a kind at a time, dismissals
// that act once, the entries each privacy designation gets in English, and the one level of
// settings a tablet shows at a time.
#include <gtest/gtest.h>

#include "game/base/tests/recorders/RecordingJigsawEventsManager.h"
#include "game/base/winning/KVTWinningAnimations.h"
#include "meta/collection/KVTMetaCollectionTypes.h"
#include "ui/controls/popups/KVTTextBlockMenuController.h"
#include "ui/menus/KVTUIMenusTypes.h"
#include "ui/menus/dialogs/KVTWinningDealsSettingMenuController.h"
#include "ui/menus/listview/KVTListViewController.h"
#include "ui/menus/listview/KVTListViewEntryModels.h"
#include "ui/shell/screens/KVTExtraRewardPromptController.h"
#include "ui/shell/screens/KVTFlowScreenController.h"
#include "ui/shell/screens/KVTIAnimationCollectionMenu.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using Slot = KVTFlowScreenController::ButtonSlot;
using Designation = KVTUserDataRightsDesignation;

// Covers two things: a second show request renames the open popup instead of stacking another, and
// a repeated dismissal has no further effect.
TEST(RewardPopups, CollectionPopupDismissedTwiceSetsTheFlagOnceAndDismissesOnce) {
    ShellFixture fx;
    KVT::Collection::RegisterCollectionTypes(fx.world);
    KVT::Common::KVTWinningAnimations record;
    // Hands out the address of the local record, so what the shell writes on dismissal can be read
    // here directly.
    fx.shell->legalServices.winningAnimations = [&] { return &record; };
    fx.shell->ShowWinAnimationCollectionPopup("Fireworks");
    KVTIAnimationCollectionPopup* popup = fx.shell->ShownAnimationCollectionPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->newlyUnlockedAnimation(), "Fireworks");
    fx.shell->ShowWinAnimationCollectionPopup("Cascade");  // named on the same popup
    EXPECT_EQ(fx.shell->ShownAnimationCollectionPopup(), popup);
    EXPECT_EQ(popup->newlyUnlockedAnimation(), "Cascade");
    fx.Settle();
    std::vector<std::string> sounds;
    // Installed after the popup has opened and settled, so the list holds just the sounds of the
    // dismissals.
    fx.shell->playAudioHook = [&](std::string_view hook) { sounds.emplace_back(hook); };
    fx.shell->DismissWinAnimationCollectionPopup();
    EXPECT_TRUE(record.hasShownWinningAnimationCollectionPopup);
    // Cleared by hand so that a second write would show; left at true, the flag would look the
    // same whether or not it was set again.
    record.hasShownWinningAnimationCollectionPopup = false;
    // Called with no settling in between, so it arrives right behind the first dismissal.
    fx.shell->DismissWinAnimationCollectionPopup();
    EXPECT_FALSE(record.hasShownWinningAnimationCollectionPopup);
    EXPECT_EQ(sounds, std::vector<std::string>{"windowOutSound"});
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

// Follows the announcement from its box, through the second button, to the settings menu.
TEST(RewardPopups, CollectionAnnouncementOpensTheSettings) {
    ShellFixture fx;
    RegisterUiMenusTypes(fx.world);
    std::vector<std::string> shown;
    fx.shell->services().firePopupShown = [&](std::string_view name, const auto&) {
        shown.emplace_back(name);
    };
    KVTListViewController* settings = fx.shell->CreateSettingsMenu("Settings", {}, nullptr);
    ASSERT_NE(settings, nullptr);
    // The shell gets its settings menu from this hook, so returning the one created above lets the
    // test recognise it by pointer later.
    fx.shell->rummyServices().preCacheSettingsMenu = [settings] { return settings; };
    fx.shell->ShowWinningAnimationCollectionNewFeaturePrompt();
    auto* box = fx.shell->GetShowingUI<KVTMessageBoxController>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"WinningAnimationCollectionNewFeaturePrompt"});
    fx.Settle();
    // A handle, because the raw pointer may dangle once the box is gone; the check at the end asks
    // the handle first.
    const Engine::Handle<KVTMessageBoxController> kept(box);
    box->currentlyDisplayedElement->button2->onClick.Invoke();
    fx.Settle();
    EXPECT_TRUE(fx.shell->IsViewDisplayed(settings));
    // The box destroys itself once dismissed.
    EXPECT_FALSE(kept.Get() != nullptr && fx.shell->IsViewDisplayed(kept.Get()));
}

// Walks through the conditions in turn: no manager, a manager with no active event, then an active
// event with both variants of the prompt.
TEST(RewardPopups, ExtraPiecesOnlyDuringTheJigsawEventAndEachButtonClosesFirst) {
    ShellFixture fx;
    std::vector<std::string> calls;
    auto build = [&] { calls.push_back("build"); };
    auto awarded = [&](int n) { calls.push_back("awarded " + std::to_string(n)); };
    fx.shell->ShowExtraPiecesPopup(build, awarded, 3, true);
    EXPECT_FALSE(fx.shell->extraPiecePromptController);  // no jigsaw manager
    // Nothing passes this object to the shell: constructing it is enough for the shell to find it,
    // so it has to stay alive for the rest of the test.
    KVT::Testing::RecordingJigsawEventsManager jigsaw;
    jigsaw.featureEnabled = true;
    // The feature on without an event running offers nothing.
    jigsaw.activeEvent = false;
    fx.shell->ShowExtraPiecesPopup(build, awarded, 3, true);
    EXPECT_FALSE(fx.shell->extraPiecePromptController) << "no jigsaw event running";
    jigsaw.activeEvent = true;
    // The last argument picks the variant, and with it the callback expected: "awarded 3" for
    // true, where 3 is the count passed in, and "build" for false.
    for (const bool video : {true, false}) {
        calls.clear();
        fx.shell->ShowExtraPiecesPopup(build, awarded, 3, video);
        KVTJigsawExtraPiecesPromptController* prompt = fx.shell->extraPiecePromptController.Get();
        ASSERT_NE(prompt, nullptr);
        fx.Settle();
        // Both buttons are pressed back to back, yet exactly one callback may be recorded. A
        // prompt still accepting presses after closing would add a second entry.
        prompt->Press(Slot::Secondary);
        prompt->Press(Slot::Primary);
        EXPECT_EQ(calls, video ? std::vector<std::string>{"awarded 3"}
                               : std::vector<std::string>{"build"});
        // The handle is already empty before the closing has settled, so the shell no longer
        // counts the prompt as open.
        EXPECT_FALSE(fx.shell->extraPiecePromptController);
        // Lets the closing finish, so the next variant starts from an empty screen.
        fx.Settle();
    }
    // The garden is not part of this build: its prompt never shows or waters.
    bool watered = false;
    fx.shell->ShowExtraCansPopup([&] { watered = true; }, nullptr, 2, true);
    EXPECT_FALSE(watered);
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

// Wires the legal services to its own fields. The lambdas read those fields on each call, so a
// test can change the designation or the manager's presence between two calls without wiring
// again. They capture this, so the fixture must stay where it was built.
struct LegalFixture : ShellFixture {
    std::vector<std::string> started;
    bool collapsed = false;
    Designation designation = Designation::NONE;
    bool hasManager = true;

    // The screen stays 1080 by 1920 in both cases; the flag alone makes it a tablet.
    explicit LegalFixture(bool tablet = false) : ShellFixture(1080, 1920, true, tablet) {
        RegisterUiMenusTypes(world);
        auto& s = shell->legalServices;
        // The "EN " prefix marks text that came through this service, so an entry that took its
        // text from elsewhere fails the comparison.
        s.englishText = [](std::string_view key) { return "EN " + std::string(key); };
        s.designation = [this] { return designation; };
        s.hasDataRightsManager = [this] { return hasManager; };
        s.dataHeaderCollapsed = [this] { return collapsed; };
        s.setDataHeaderCollapsed = [this](bool c) { collapsed = c; };
        s.dataRights.startPortabilityRequestFlow = [this] { started.push_back("portability"); };
        s.legal.showPrivacyPolicy = [this] { started.push_back("privacy"); };
    }
    // Keeps the order of the entries, so comparing the result checks their sequence as well as
    // their presence.
    static std::vector<std::string> Ids(const KVTListViewEntryModelList& entries) {
        std::vector<std::string> ids;
        for (const auto& e : entries) ids.push_back(e->ID);
        return ids;
    }
    // The same for a menu already built, read through its own entry visitor.
    static std::vector<std::string> Ids(KVTListViewController& menu) {
        std::vector<std::string> ids;
        menu.ForEachEntryModel([&](KVTListViewEntryModelBase& m) { ids.push_back(m.ID); });
        return ids;
    }
};

// Runs each designation through one fixture and compares the IDs in order, then tries the header's
// callback and the texts of the first two entries.
TEST(LegalMenus, DataPrivacyEntriesFollowTheDesignationInEnglish) {
    struct Case {
        Designation designation;
        std::vector<std::string> ids;
    };
    // Three of the designations share the same first three entries; GDPR and CCPA each add one of
    // their own at the end.
    const std::vector<Case> cases = {
        {Designation::NONE, {}},
        {Designation::ROW, {"DataHeader", "userDataPortability", "userDataDeleteMyData"}},
        {Designation::GDPR,
         {"DataHeader", "userDataPortability", "userDataDeleteMyData", "userDataRevocation"}},
        {Designation::CCPA,
         {"DataHeader", "userDataPortability", "userDataDeleteMyData", "californiaRights"}},
    };
    LegalFixture fx;
    for (const Case& c : cases) {
        fx.designation = c.designation;
        KVTListViewEntryModelList entries;
        fx.shell->AddDataPrivacySettingsMenuEntries(entries);
        EXPECT_EQ(LegalFixture::Ids(entries), c.ids);
        // NONE yields an empty list, so indexing the header below would read out of range.
        if (entries.empty()) continue;
        auto* header = dynamic_cast<KVTListViewEntryModelHeader*>(entries[0].get());
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->header, "EN GDPR_SETTINGS_DATA");
        // Calls what the header runs when it is folded; the value has to travel through
        // setDataHeaderCollapsed to reach the fixture's field.
        header->collapsibleStatusChanged(true);
        EXPECT_TRUE(fx.collapsed);
        auto* link = dynamic_cast<KVTListViewEntryModelLink*>(entries[1].get());
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->name, "EN GDPR_SETTINGS_PORTABILITY");
        // Reset so the next designation's header must set it again; otherwise the check would pass
        // on the old value.
        fx.collapsed = false;
    }
}

// Opens two menus on top of each other and closes them from the top down, checking which view is
// left each time.
TEST(LegalMenus, PhoneStacksTheLegalAndDataRightsMenus) {
    LegalFixture fx;
    fx.designation = Designation::GDPR;
    EXPECT_EQ(LegalFixture::Ids(fx.shell->CreateLegalSettingsList()),
              (std::vector<std::string>{"PrivacyPolicy", "TermsOfService"}));
    fx.shell->ShowLegalSettings();
    KVTListViewController* legal = fx.shell->legalSettings.Get();
    ASSERT_NE(legal, nullptr);
    fx.Settle();
    fx.shell->ShowUserDataRightsSettings();
    KVTListViewController* rights = fx.shell->userDataRightsSettings.Get();
    ASSERT_NE(rights, nullptr);
    // Opened as its own screen, the list has the same GDPR entries as in the settings but without
    // the "DataHeader" row.
    EXPECT_EQ(LegalFixture::Ids(*rights),
              (std::vector<std::string>{"userDataPortability", "userDataDeleteMyData",
                                        "userDataRevocation"}));
    EXPECT_TRUE(fx.shell->IsViewDisplayed(legal));  // a phone stacks them
    fx.Settle();
    fx.shell->DismissUserDataRightsSettings();
    fx.Settle();
    // The legal menu was never closed, so the pointer taken earlier is still the one on top.
    EXPECT_EQ(fx.shell->GetTopDisplayedView(), legal);
    fx.shell->DismissLegalSettings();
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    // Without a data-rights manager the screen does not open.
    fx.hasManager = false;
    // The designation is still GDPR here, so the missing manager alone keeps the screen shut.
    fx.shell->ShowUserDataRightsSettings();
    EXPECT_FALSE(fx.shell->userDataRightsSettings);
}

// Goes down from settings to legal to data rights and back up, expecting each dismissal to bring
// back the level above it.
TEST(LegalMenus, TabletShowsOneSettingsLevelAtATime) {
    LegalFixture fx(true);
    ASSERT_TRUE(fx.shell->isTablet());
    fx.designation = Designation::CCPA;
    KVTListViewController* settings = fx.shell->CreateSettingsMenu("Settings", {}, nullptr);
    ASSERT_NE(settings, nullptr);
    fx.shell->rummyServices().preCacheSettingsMenu = [settings] { return settings; };
    fx.shell->ShowSettingsMenu();
    fx.Settle();
    fx.shell->ShowLegalSettings();
    fx.Settle();
    // Hidden but not destroyed: the same pointer is expected on top again at the end.
    EXPECT_FALSE(fx.shell->IsViewDisplayed(settings));
    fx.shell->ShowUserDataRightsSettings();
    fx.Settle();
    // Unlike the settings, the legal menu's handle is empty while the data rights are open.
    EXPECT_FALSE(fx.shell->legalSettings);
    fx.shell->DismissUserDataRightsSettings();
    fx.Settle();
    ASSERT_TRUE(fx.shell->legalSettings);
    // Read through the handle afresh, since a pointer kept from the first opening might no longer
    // be valid.
    EXPECT_EQ(fx.shell->GetTopDisplayedView(), fx.shell->legalSettings.Get());
    fx.shell->DismissLegalSettings();
    fx.Settle();
    EXPECT_EQ(fx.shell->GetTopDisplayedView(), settings);
}

// Takes the sub-screens one after another in a single shell, so each part relies on what the one
// before it left on the stack.
TEST(LegalMenus, SubScreensFromTemplates) {
    LegalFixture fx;
    KVT::Collection::RegisterCollectionTypes(fx.world);
    KVT::Common::KVTWinningAnimations record;
    fx.shell->legalServices.winningAnimations = [&] { return &record; };
    auto* collection =
        fx.shell->ShowAnimationCollectionMenu("collection/KVTAnimationCollectionMenu");
    ASSERT_NE(collection, nullptr);
    // A second request while the menu is open returns null rather than the open menu, so callers
    // must not take the result for granted.
    EXPECT_EQ(fx.shell->ShowAnimationCollectionMenu("collection/KVTAnimationCollectionMenu"),
              nullptr);
    fx.Settle();
    // True means the menu consumed the back press; the closing itself is checked after settling.
    EXPECT_TRUE(collection->HandleBackButtonPressed());
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsShowingUI<KVTIAnimationCollectionMenu>());

    int blockingDismissals = 0;
    // Installed once the collection menu has gone, so its dismissal is not counted.
    fx.shell->services().onBlockingViewDismissed = [&] { ++blockingDismissals; };
    float value = 0.25f;
    auto* deals = fx.shell->ShowWinningDealsSettingMenu(
        [&] { return value; }, [&](float v) { value = v; }, "menus/KVTWinningDealsSettingMenu");
    ASSERT_NE(deals, nullptr);
    // The setter given above runs during this call, so the value moves from 0.25 to 0.75 before
    // Done is pressed.
    deals->OnSliderValueChanged(0.75f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    fx.Settle();
    // Baseline taken after the dialog has settled, so the difference covers the Done press alone.
    const int before = blockingDismissals;
    deals->OnDoneButtonPressed();
    fx.Settle();
    // The dialog's own completion, and the last view leaving the stack.
    EXPECT_EQ(blockingDismissals - before, 2) << "the dialog's Done tells the game manager";
    auto* text = fx.shell->ShowTextBlockMenu("Title", "Words", "ui/textblock/KVTTextBlockMenu");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(fx.shell->GetTopDisplayedView(), text);
    // A template that cannot be found gives null instead of an empty menu.
    EXPECT_EQ(fx.shell->ShowTextBlockMenu("T", "D", "no/such/template"), nullptr);
    bool closed = false;
    auto link = std::make_shared<KVTListViewEntryModelLink>();
    link->ID = link->name = "Achievements";
    KVTListViewEntryModelList entries{link};
    // Creates the menu without showing it, and the empty last argument is the button text that
    // falls back to the default.
    KVTListViewController* games = fx.shell->CreateGooglePlayGameMenu(
        "Games", entries, [&] { closed = true; }, "");
    ASSERT_NE(games, nullptr);
    EXPECT_TRUE(games->destroyOnDismiss);
    EXPECT_FALSE(fx.shell->IsViewDisplayed(games));
    EXPECT_EQ(games->currentlyDisplayedElement->titleLabel->GetText(), "Games");
    EXPECT_EQ(games->currentlyDisplayedElement->doneButtonLabel->GetText(), "All Done")
        << "an empty button text takes the default";
    EXPECT_EQ(games->GetAllListViewEntriesForID("Achievements").size(), 1u);
    // Works although the menu was never displayed, and the callback has run by the time the call
    // returns, with no settling needed.
    games->OnDoneButtonPressed();
    EXPECT_TRUE(closed);
}

}  // namespace
