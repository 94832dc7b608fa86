// The Gallion edition's cross-promotion: the manager taking itself out of
// the registry in this edition, the daily tray count, the entries' checks
// and store links, the Gallion tray button and the more-games popup.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Handle.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "platform/tests/recorders/RecordingUrlOpener.h"
#include "services/crosspromo/KVTCrossPromoTypes.h"
#include "services/crosspromo/KVTGallionCrossPromoButton.h"
#include "services/crosspromo/KVTGallionCrossPromoManager.h"
#include "services/crosspromo/KVTGallionCrossPromoPopupController.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace {

using namespace KVT::CrossPromotion;
using EntryPoint = KVTGallionCrossPromoSpotData::GallionCrossPromoEntryPoint;
using KVT::System::DateTime;

// Reads the list from the source tree named by RUMMY_SOURCE_DIR, so the tests check the very data
// the game is built with. A file that cannot be opened gives Parse an empty text. Changing that
// list means going through the expected titles, links and counts below.
KVTGallionCrossPromoConfig ShippedConfig() {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) +
                     "/assets/crosspromo/GallionCrossPromoConfig.json");
    std::ostringstream text;
    text << in.rdbuf();
    return KVTGallionCrossPromoConfig::Parse(text.str());
}

// Collects the error lines logged while it lives. The listener holds this object's address, so an
// Errors must not be copied or moved once made.
struct Errors {
    std::vector<std::string> lines;
    // Declared after lines because members are initialised in order: the vector must exist before
    // a listener that writes to it is registered.
    KVT::Common::KVTLogger::ListenerId id = KVT::Common::KVTLogger::AddErrorListener(
        [this](const std::string& l) { lines.push_back(l); });
    // Without the removal the logger would go on calling a listener whose object is gone.
    ~Errors() { KVT::Common::KVTLogger::RemoveErrorListener(id); }
};

// Gives the manager, button and popup tests a fixed clock, a recorder in place of the real URL
// opener and the component types the popup's template needs.
struct Gallion : ::testing::Test, ControlsTest::ControlsFixture {
    DateTime now{2026, 5, 4, 10, 0, 0};
    KVT::Platform::RecordingUrlOpener opener;
    Gallion() {
        // The source reads now at the time of the call, so a test could move the clock by
        // assigning the field.
        KVT::Common::KVTDateTime::SetUtcSourceForTests([this] { return now; });
        KVT::Platform::KVTIUrlOpener::SetInstance(&opener);
        RegisterCrossPromoTypes(world);
    }
    // Both the opener and the clock source refer to members of this fixture, while the places they
    // are set in outlast it. Clearing them keeps later tests from reaching into a destroyed
    // fixture.
    ~Gallion() override {
        KVT::Platform::KVTIUrlOpener::SetInstance(nullptr);
        KVT::Common::KVTDateTime::SetUtcSourceForTests({});
    }
    // Builds by hand the objects a tray button needs: the promotion component on the outer object,
    // a clickable child, and a label below that. Since the component sits on the outer object,
    // hiding that object hides the whole button. The index picks the entry in the manager's list.
    KVTGallionCrossPromoButton& Button(int index) {
        Engine::Object& o = world.CreateObject("GallionButton", *canvasObject);
        o.Add<Engine::UI::RectTransform>();
        auto& b = o.Add<KVTGallionCrossPromoButton>();
        Engine::Object& clickable = world.CreateObject("Button", o);
        clickable.Add<Engine::UI::RectTransform>();
        b.button = &clickable.Add<KVT::UI::KVTTMPButton>();
        Engine::Object& label = world.CreateObject("Label", clickable);
        label.Add<Engine::UI::RectTransform>();
        b.button->label = &label.Add<Engine::UI::Label>();
        b.gallionDataIndex = index;
        return b;
    }
    // The popup from its template, configured with the shipped list and shown.
    KVTGallionCrossPromoPopupController* ShowShippedPopup(KVTGallionCrossPromoManager& manager) {
        // The popup is given a pointer to the manager's own copy, not to a temporary, so the
        // manager has to live for as long as the popup uses its list.
        manager.gallionCrossPromoConfig = ShippedConfig();
        auto* popup = KVT::UI::InstantiateMultiLayoutUI<KVTGallionCrossPromoPopupController>(
            *ui, world, "crosspromo/KVTGallionCrossPromoPopup");
        if (!popup) return nullptr;
        popup->Configure(&manager.gallionCrossPromoConfig);
        ui->ShowView(popup);
        // The tests read currentlyDisplayedElement from the popup, so the view gets some steps to
        // come up first.
        Steps(10);
        return popup;
    }
};

// A manager made without naming an edition stays out of the registry. The button finds no manager
// there, is not ready, and hides its own object when it is set up.
TEST_F(Gallion, ThisEditionsManagerLeavesTheRegistryAtCreationAndTheButtonsHide) {
    KVTGallionCrossPromoManager removed;
    EXPECT_TRUE(removed.removedAtCreation());
    EXPECT_EQ(KVTGallionCrossPromoManager::instance(), nullptr);
    auto& button = Button(0);
    EXPECT_FALSE(button.IsCrossPromoButtonReady());
    button.SetupCrossPromoButton();
    EXPECT_FALSE(button.GetObject().IsActiveSelf());
    EXPECT_FALSE(removed.ShouldShowGallionCrossPromoTray());
}

// Passing the Gallion edition keeps the manager registered, which the button needs to find its
// entry.
TEST_F(Gallion, TheTrayButtonShowsItsEntryAndOpensTheResultsLinkOrHidesBeyondTheList) {
    KVTGallionCrossPromoManager manager(KVTGallionCrossPromoManager::Edition::Gallion);
    ASSERT_EQ(KVTGallionCrossPromoManager::instance(), &manager);
    manager.gallionCrossPromoConfig = ShippedConfig();
    auto& first = Button(0);
    // The tray's list has entries 0 and 1, so index 2 is the first one beyond it.
    auto& beyond = Button(2);
    ASSERT_TRUE(first.IsCrossPromoButtonReady());
    first.SetupCrossPromoButton();
    first.SetupCrossPromoButton();  // again: still one handler
    EXPECT_TRUE(first.GetObject().IsActiveSelf());
    EXPECT_EQ(first.button->label->GetText(), "Solitaire");
    first.button->onClick.Invoke();
    // The exact list also proves the repeated setup harmless: a second handler would have opened
    // the link twice.
    EXPECT_EQ(opener.opened,
              std::vector<std::string>{"https://apps.example.com/solitaire?from=results"});
    EXPECT_FALSE(beyond.IsCrossPromoButtonReady());
    beyond.SetupCrossPromoButton();
    EXPECT_FALSE(beyond.GetObject().IsActiveSelf());

    // The second entry has no results-tray link: logged, nothing opens.
    Errors errors;
    // The error collector was made just above, so it counts what this button logs and nothing from
    // the earlier steps.
    auto& second = Button(1);
    second.SetupCrossPromoButton();
    second.button->onClick.Invoke();
    // The one opened link is still the first button's.
    EXPECT_EQ(opener.opened.size(), 1u);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find(
                  "App Store URL not defined for Gallion Cross Promo entry point ResultsTray"),
              std::string::npos);
}

// Each invalid case spoils one field of a complete entry, so a failure points straight at the
// check for that field.
TEST(GallionSpots, AnEntryNeedsAStoreIdATitleAndAnIconAndTheOverlayOpensItsStorePage) {
    KVTGallionCrossPromoSpotData good;
    good.appTitle = "Solitaire";
    good.appIconResourceDefinition = "Images/a.png";
    good.popupURL = "https://p";
    good.resultsTrayURL = "https://r";
    good.appleStoreID = 7;
    struct Case {
        const char* what;
        KVTGallionCrossPromoSpotData spot;
        bool valid;
    };
    // Changes a copy and returns it, so good stays complete for the later cases and the link
    // checks.
    auto with = [&good](auto change) {
        KVTGallionCrossPromoSpotData s = good;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"complete", good, true},
        {"store id 0", with([](auto& s) { s.appleStoreID = 0; }), false},
        {"blank title", with([](auto& s) { s.appTitle = "  "; }), false},
        {"no icon", with([](auto& s) { s.appIconResourceDefinition.clear(); }), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.spot.IsValid(), c.valid) << c.what;
    KVT::Platform::RecordingUrlOpener opener;
    KVT::Platform::KVTIUrlOpener::SetInstance(&opener);
    // The entry point chooses the link: Popup opens popupURL, while the overlay uses neither link
    // and builds its address from store id 7.
    EXPECT_TRUE(good.OpenStorePageBrowser(EntryPoint::Popup));
    EXPECT_TRUE(good.OpenStorePageOverlay());
    KVT::Platform::KVTIUrlOpener::SetInstance(nullptr);
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://p", "market://details?id=7"}));
}

// Follows the count through 0, 1 and 2 on 4 May, a save, and 1 after the first win on 5 May. The
// clock source refers to a local variable, so it is taken out again before the test ends.
TEST(GallionManager, TheDailyCountGrowsWithinADayRestartsOnTheNextAndIsSaved) {
    DateTime now{2026, 5, 4, 10, 0, 0};
    KVT::Common::KVTDateTime::SetUtcSourceForTests([&now] { return now; });
    KVT::Common::KVTDictionaryStorage store;
    auto manager = std::make_unique<KVTGallionCrossPromoManager>(
        KVTGallionCrossPromoManager::Edition::Gallion);
    manager->LoadMyData(store);
    EXPECT_EQ(manager->gallionCrossPromoTrayDisplayCountToday, 0);
    manager->UpdateGallionCrossPromoParamsAfterWinning();
    manager->UpdateGallionCrossPromoParamsAfterWinning();
    EXPECT_EQ(manager->gallionCrossPromoTrayDisplayCountToday, 2);
    manager->SaveMyData(store);
    // The default of -1 tells a key that was not written from a stored count.
    EXPECT_EQ(store.GetInt("gallionCrossPromoTrayDisplayCountToday", -1), 2);
    // Only 14.5 hours after the first time, so the restart must come from the change of date and
    // not from 24 hours having passed.
    now = DateTime(2026, 5, 5, 0, 30, 0);
    manager->UpdateGallionCrossPromoParamsAfterWinning();
    EXPECT_EQ(manager->gallionCrossPromoTrayDisplayCountToday, 1);
    // The first manager goes before the second is made, so what the second one shows can only come
    // from the store.
    manager.reset();
    KVTGallionCrossPromoManager other(KVTGallionCrossPromoManager::Edition::Gallion);
    other.LoadMyData(store);
    // The win on 5 May was not saved, so the store still holds 2 and 4 May. Loading gives them
    // back unchanged although the clock already says 5 May; the restart belongs to the next win.
    EXPECT_EQ(other.gallionCrossPromoTrayDisplayCountToday, 2);
    EXPECT_EQ(other.gallionCrossPromoTrayLastDateDisplayed.Date(), DateTime(2026, 5, 4));
    KVT::Common::KVTDateTime::SetUtcSourceForTests({});
}

TEST_F(Gallion, ThePopupListsTheValidEntriesOpensTheirPopupLinksAndClosesByBackKey) {
    KVTGallionCrossPromoManager manager(KVTGallionCrossPromoManager::Edition::Gallion);
    auto* popup = ShowShippedPopup(manager);
    ASSERT_NE(popup, nullptr);
    // A closed popup is destroyed: after closing, it is reached only through its handle.
    const Engine::Handle<KVTGallionCrossPromoPopupController> handle(popup);
    auto* shown = popup->currentlyDisplayedElement;
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->gallionCrossPromoButtons.size(), 3u);
    std::vector<bool> visible;
    for (auto& b : shown->gallionCrossPromoButtons)
        visible.push_back(b->GetObject().IsActiveSelf());
    // An invalid entry keeps its place and hides its button; the entries after it do not move up.
    EXPECT_EQ(visible, (std::vector<bool>{true, false, false})) << "blank title and store id 0";
    EXPECT_EQ(shown->gallionCrossPromoButtons[0]->label->GetText(), "Solitaire");
    EXPECT_EQ(shown->header->GetText(), "GX_MORE_GAMES");
    shown->gallionCrossPromoButtons[0]->onClick.Invoke();
    popup->OnAppClicked(1);  // invalid entry
    popup->OnAppClicked(7);  // outside the list
    popup->OnAppClicked(-1);
    // One link in all: the clicks on an invalid entry, on 7 and on -1 opened nothing.
    EXPECT_EQ(opener.opened,
              std::vector<std::string>{"https://apps.example.com/solitaire?from=popup"});
    EXPECT_TRUE(popup->HandleBackButtonPressed());
    EXPECT_TRUE(popup->clickingDimmerDismissesView());
    Steps(20);
    EXPECT_FALSE(ui->IsViewDisplayed(handle.Get()));
}

// The dimmer is clicked directly, which checks that the popup listens to it and goes the same way
// as with the back key.
TEST_F(Gallion, ATapOnThePopupsDimmerClosesIt) {
    KVTGallionCrossPromoManager manager(KVTGallionCrossPromoManager::Edition::Gallion);
    auto* popup = ShowShippedPopup(manager);
    ASSERT_NE(popup, nullptr);
    const Engine::Handle<KVTGallionCrossPromoPopupController> handle(popup);
    auto* dim = popup->dimmer();
    ASSERT_NE(dim, nullptr);
    EXPECT_TRUE(dim->isVisible());
    dim->OnEventTriggerClicked();
    Steps(20);
    EXPECT_EQ(handle.Get(), nullptr) << "dismissed by the tap, the popup is destroyed";
    EXPECT_FALSE(ui->IsViewDisplayed());
}

// One more copy of the first entry makes the list longer than the popup's three buttons. The popup
// is shown before it is configured here, the reverse of ShowShippedPopup, so Configure has to
// close a view already on screen.
TEST_F(Gallion, APopupWithTooFewButtonsForItsListClosesAtOnce) {
    KVTGallionCrossPromoManager manager(KVTGallionCrossPromoManager::Edition::Gallion);
    manager.gallionCrossPromoConfig = ShippedConfig();
    manager.gallionCrossPromoConfig.crossPromoPopupAppDataList.push_back(
        manager.gallionCrossPromoConfig.crossPromoPopupAppDataList[0]);
    auto* popup = KVT::UI::InstantiateMultiLayoutUI<KVTGallionCrossPromoPopupController>(
        *ui, world, "crosspromo/KVTGallionCrossPromoPopup");
    ASSERT_NE(popup, nullptr);
    const Engine::Handle<KVTGallionCrossPromoPopupController> handle(popup);
    ui->ShowView(popup);
    Steps(10);
    popup->Configure(&manager.gallionCrossPromoConfig);
    Steps(20);
    EXPECT_FALSE(ui->IsViewDisplayed(handle.Get()));
}

}  // namespace
