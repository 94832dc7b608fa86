// The profile page from its templates: the labels it fills, its XP bar with
// the fallbacks, the avatar button's badge, the nickname flow, the done
// button and the reopening after the customizations page.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"

#include "meta/progression/bar/tests/FakeTitlesSource.h"
#include "player/screens/TBXPlayerProfilePages.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"

namespace PlayerScreensTest {
namespace {

using namespace TBX::Profile;
using namespace std::chrono;

// Most of the services lead back into this fixture: a callback either reads a member such as name
// or tablet at the moment it is called, or appends a word to calls. A test therefore sets up its
// case by changing a member and checks what ran, and in which order, by comparing the list. The
// lambdas capture this, so a fixture must stay where it was constructed. pages is declared last
// and so is destroyed first, while the members its callbacks touch still exist.
struct ProfileFixture : ScreensFixture {
    std::string name = "Alex";
    std::vector<std::string> calls;
    // Empty until the page asks for a nickname; a test then calls it with a text to act as the
    // player confirming the input.
    std::function<void(const std::string&)> submit;
    std::string nicknameInitial;
    bool tablet = false;
    std::unique_ptr<TBXPlayerProfilePages> pages;

    explicit ProfileFixture(int w = 1280, int h = 720, bool withNicknameBox = true)
        : ScreensFixture(w, h) {
        TBXPlayerProfilePageServices s;
        s.showStatisticsMenu = [this] { calls.push_back("statistics"); };
        // With the flag off the service keeps the default of the services struct, which is the
        // case the nickname test builds its second fixture for.
        if (withNicknameBox)
            s.showNicknameInput = [this](const std::string&, const std::string&,
                                         const std::string& initial,
                                         std::function<void(const std::string&)> onSubmit) {
                nicknameInitial = initial;
                submit = std::move(onSubmit);
            };
        s.playerName = [this] { return name; };
        s.setPlayerName = [this](const std::string& n) { name = n; };
        s.refreshLeaguesHub = [this] { calls.push_back("hub"); };
        // A fixed date keeps the label predictable: 2024, 3, 5 must read "March 5, 2024".
        s.freshInstallDate = [] { return year_month_day{year{2024}, month{3}, day{5}}; };
        s.isTablet = [this] { return tablet; };
        s.showSettingsMenu = [this] { calls.push_back("settings"); };
        s.playDoneSound = [this] { calls.push_back("doneSound"); };
        s.showCustomizations = [this] { calls.push_back("customizations"); };
        pages = std::make_unique<TBXPlayerProfilePages>(*ui, world, "player/TBXPlayerProfilePage",
                                                        std::move(s));
        // This hook belongs to the pages object and not to the services, so it can only be set
        // once pages exists.
        pages->playOpenSound = [this] { calls.push_back("openSound"); };
    }
    // Valid only between ShowPlayerProfilePage and the destruction of the page, because neither
    // Page() nor the displayed layout is checked for null.
    TBXPlayerProfilePageElements& Shown() { return *pages->Page()->currentlyDisplayedElement; }
    // An unbound label reads as "<missing>", so a field absent from the template fails with a
    // readable mismatch instead of a null dereference.
    static std::string Text(const Engine::Handle<Engine::UI::Label>& l) {
        return l ? l->GetText() : "<missing>";
    }
};

TEST(ProfilePage, OpeningFillsTheLayoutsWithTheFallbacksOfProgression) {
    ProfileFixture fx;
    // The first argument comes back as the parameter of the analytics event below; an empty one
    // sends no event, as the next test checks. The second is the done callback, left empty here.
    auto* page = fx.pages->ShowPlayerProfilePage("Settings_Screen", {}, false, true);
    ASSERT_NE(page, nullptr);
    fx.Steps(3);
    ASSERT_EQ(page->GetInstancedLayouts().size(), 2u);
    ASSERT_TRUE(fx.ui->IsShowingUI<TBXPlayerProfilePageController>());
    EXPECT_TRUE(fx.profile->HasInteractedWithPlayerProfile());
    ASSERT_EQ(fx.analytics.events.size(), 1u);
    EXPECT_EQ(fx.analytics.events[0].name, "ProfilePageShown");
    EXPECT_EQ(fx.analytics.events[0].parameters.at("parameter_deprecated_entry_point"),
              "Settings_Screen");
    EXPECT_EQ(fx.calls, std::vector<std::string>{"openSound"});

    // Both layouts are checked and not just the one on screen, since the hidden one has to hold
    // the same texts when a change of orientation brings it up.
    for (auto* e : page->GetInstancedLayouts()) {
        EXPECT_EQ(ProfileFixture::Text(e->playerNameText), "Alex");
        EXPECT_EQ(ProfileFixture::Text(e->beenPlayingSinceText), "Playing since March 5, 2024");
        auto* bar = e->progressionBarElements.Get();
        ASSERT_NE(bar, nullptr);
        // The fixture sets no progression, so these are the fallbacks: level 1, 40 of 100 XP, and
        // from them a fill of 40 / 100 = 0.4.
        EXPECT_EQ(ProfileFixture::Text(bar->barLvlLabel), "Lv. 1");
        EXPECT_EQ(ProfileFixture::Text(bar->barXPLabel), "40 / 100 XP");
        EXPECT_EQ(ProfileFixture::Text(bar->textCurrentTitle), "Guest Player");
        EXPECT_FLOAT_EQ(bar->sliderXP->Value(), 0.4f);
        // No report card in this game: the cards' place is hidden.
        EXPECT_FALSE(e->statisticsContainer->IsActiveSelf());
        // The customizations have not been seen from the page yet.
        EXPECT_TRUE(bar->avatarButtonBadge->IsActiveSelf());
    }
    // Landscape shows the landscape layout only.
    EXPECT_EQ(fx.Shown().layoutType().orientation,
              KVT::UI::KVTLayout::LayoutOrientations::Landscape);
    // The orientation check alone would also pass with both layouts active on top of each other,
    // so the active ones are counted.
    int active = 0;
    for (auto* e : page->GetInstancedLayouts()) active += e->GetObject().IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
}

TEST(ProfilePage, ProgressionFiguresAndTitleState) {
    ProfileFixture fx;
    fx.pages->ShowPlayerProfilePage("", {}, false, false);
    EXPECT_TRUE(fx.analytics.events.empty()) << "no entry location, no event";
    auto& e = fx.Shown();
    // Without a progression source level 9 asks for 100 XP. With the source further down the
    // answer comes from its callback, which gives 0 for level 4.
    EXPECT_EQ(e.GetXpForLevel(9), 100u);
    e.SetTitlesScrollPercent(0.3f);
    e.SetTitlePopupVisible(true);
    EXPECT_FLOAT_EQ(e.GetTitlesScrollPercent(), 0.3f);
    // The screen size has not really changed, yet the call alone closes the titles popup and puts
    // the scroll percent back to -1, not to 0. The reference e is used again afterwards, so the
    // layouts have to survive the call.
    fx.pages->HandleScreenSizeChanged(fx.ui->currentLayout());
    EXPECT_FALSE(e.IsTitlePopupVisible());
    EXPECT_FLOAT_EQ(e.GetTitlesScrollPercent(), -1.0f);
    EXPECT_TRUE(e.CanTitleBeChanged());

    // With progression set up the bar shows its figures; a level threshold
    // of zero leaves the fill empty instead of dividing by it.
    TBXProfileProgressionSource p;
    p.titleWithLevel = [] { return std::string("Card Shark 12"); };
    p.xpSinceLevel = [] { return 30; };
    p.displayedLevel = [] { return 12; };
    // Only level 13 has a threshold here. The bar displays level 12 and must ask for the level
    // after it: "30 / 120 XP" and a fill of 30 / 120 = 0.25 appear only if it asked for 13, as any
    // other level answers 0.
    p.xpThresholdForLevel = [](std::int32_t level) { return level == 13 ? 120 : 0; };
    TBXPlayerProfilePageServices s;
    s.progression = p;
    TBXPlayerProfilePages withProgress(*fx.ui, fx.world, "player/TBXPlayerProfilePage", s);
    auto* page = withProgress.ShowPlayerProfilePage("", {}, false, false);
    auto* bar = page->currentlyDisplayedElement->progressionBarElements.Get();
    EXPECT_EQ(bar->barLvlLabel->GetText(), "Lv. 12");
    EXPECT_EQ(bar->barXPLabel->GetText(), "30 / 120 XP");
    EXPECT_EQ(bar->textCurrentTitle->GetText(), "Card Shark 12");
    EXPECT_FLOAT_EQ(bar->sliderXP->Value(), 0.25f);
    EXPECT_EQ(page->currentlyDisplayedElement->GetXpForLevel(4), 0u);
}

TEST(ProfilePage, AvatarButtonClearsItsBadgeAndOpensTheCustomizations) {
    ProfileFixture fx;
    auto* page = fx.pages->ShowPlayerProfilePage("XP_Bar_Main_Menu", {}, false, false);
    auto* bar = page->currentlyDisplayedElement->progressionBarElements.Get();
    bar->avatarButton->onClick.Invoke();
    // One click has three effects, all checked without running a frame: the profile manager no
    // longer wants the customizations seen, the badge goes from the layout on screen, and the
    // customizations open as the last recorded call.
    EXPECT_FALSE(fx.profile->NeedsToSeeCustomizationsFromPlayerProfile());
    EXPECT_FALSE(bar->avatarButtonBadge->IsActiveSelf());
    EXPECT_EQ(fx.calls.back(), "customizations");
    // The next page has no badge: the page has been looked at and nothing new unlocked.
    fx.ui->DismissViewImmediately(page);
    fx.Steps(2);
    // The earlier bar pointer belongs to the dismissed page, so the badge is read from the new
    // page's own bar.
    auto* again = fx.pages->ShowPlayerProfilePage("", {}, true, false);
    EXPECT_FALSE(again->currentlyDisplayedElement->progressionBarElements->avatarButtonBadge
                     ->IsActiveSelf());
}

TEST(ProfilePage, NicknameIsTrimmedAndBlankInputIgnored) {
    ProfileFixture fx;
    auto* page = fx.pages->ShowPlayerProfilePage("", {}, false, false);
    auto& e = *page->currentlyDisplayedElement;
    e.editNameButton->onClick.Invoke();
    // Calling an empty std::function throws, so the test stops here if the edit button did not
    // hand over its callback.
    ASSERT_TRUE(fx.submit);
    EXPECT_EQ(fx.nicknameInitial, "Alex");
    fx.submit(" \t ");
    EXPECT_EQ(fx.name, "Alex");
    // Emptiness is tested first because back() on an empty vector is undefined. What counts is
    // that blank input caused no hub refresh.
    EXPECT_TRUE(fx.calls.empty() || fx.calls.back() != "hub");
    // Only the outer whitespace goes, including the newline; the space inside "Sam Lee" stays. The
    // new name reaches the service, the label and then the hub without a frame in between.
    fx.submit("  Sam Lee \n");
    EXPECT_EQ(fx.name, "Sam Lee");
    EXPECT_EQ(e.playerNameText->GetText(), "Sam Lee");
    EXPECT_EQ(fx.calls.back(), "hub");

    // Without an avatar manager the edit button does nothing.
    ProfileFixture none(1280, 720, false);
    auto* other = none.pages->ShowPlayerProfilePage("", {}, false, false);
    other->currentlyDisplayedElement->editNameButton->onClick.Invoke();
    EXPECT_EQ(none.name, "Alex");
}

TEST(ProfilePage, DoneDismissesAndReopeningKeepsTheSettingsOrigin) {
    ProfileFixture fx;
    fx.tablet = true;
    int done = 0;
    // This entry location is what marks the page as opened from the settings menu. Together with
    // tablet being true it makes the done button bring that menu back.
    auto* page = fx.pages->ShowPlayerProfilePage(
        "Settings_Screen", [&] { ++done; }, false, true);
    fx.Steps(5);
    page->currentlyDisplayedElement->statisticsPageButton->onClick.Invoke();
    EXPECT_EQ(fx.calls.back(), "statistics");
    // Drops what opening the page and the statistics button recorded, so the comparison below sees
    // the done button's calls alone.
    fx.calls.clear();
    page->currentlyDisplayedElement->doneButton->onClick.Invoke();
    EXPECT_EQ(done, 1);
    // Comparing the whole list checks the order as well and fails on a repeated or additional
    // call.
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"doneSound", "settings", "hub"}));
    // The dismissal needs frames to finish; after them the page pointer is dangling and Page()
    // returns null.
    fx.Steps(10);
    EXPECT_FALSE(fx.ui->IsShowingUI<TBXPlayerProfilePageController>());
    EXPECT_EQ(fx.pages->Page(), nullptr) << "a dismissed page is destroyed";

    // Back from the customizations page: no sound, no event, and the done
    // button still returns to the settings menu on a tablet.
    fx.calls.clear();
    // The first opening has already sent an event, so the count before and after is compared.
    const auto events = fx.analytics.events.size();
    // The empty entry location must not overwrite the remembered one, because the third argument
    // marks this as a reopening.
    auto* again = fx.pages->ShowPlayerProfilePage("", {}, true, false);
    EXPECT_EQ(fx.analytics.events.size(), events);
    EXPECT_TRUE(fx.pages->WasOpenedFromSettingsMenu());
    again->currentlyDisplayedElement->doneButton->onClick.Invoke();
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"doneSound", "settings", "hub"}));
    // A back press is still reported as handled after the done button was clicked. No frame has
    // run since that click, and the test relies on the page object still being there.
    EXPECT_TRUE(again->HandleBackButtonPressed());
}

}  // namespace
}  // namespace PlayerScreensTest

namespace PlayerScreensTest {
namespace {

TEST(ProfilePage, ItsBarNudgesWithNewCosmeticsAndListsTheTitles) {
    // Each pass builds its own fixture, so nothing the profile manager remembers from one pass
    // reaches the next.
    for (const bool cosmetics : {false, true}) {
        SCOPED_TRACE(cosmetics);
        ScreensFixture fx;
        TBXPlayerProfilePageServices s;
        s.hasNewlyUnlockedCosmetics = [cosmetics] { return cosmetics; };
        // The services hold only a pointer to the source, so it is declared before pages and
        // outlives them.
        KVT::Progression::Testing::FakeTitlesSource titles;
        s.titlesSource = &titles;
        TBXPlayerProfilePages pages(*fx.ui, fx.world, "player/TBXPlayerProfilePage", s);
        auto* page = pages.ShowPlayerProfilePage("", {}, false, false);
        fx.Steps(2);
        for (auto* e : page->GetInstancedLayouts()) {
            auto& bar = *e->progressionBarElements;
            // The two clips exclude each other: for either value of cosmetics exactly one plays,
            // on both layouts.
            EXPECT_EQ(bar.IsNudgePlaying(), cosmetics);
            EXPECT_EQ(bar.IsIdlePlaying(), !cosmetics);
        }
        auto& shown = *page->currentlyDisplayedElement;
        auto& bar = *shown.progressionBarElements;
        bar.titleButton->onClick.Invoke();
        // The bar knows whether its list is open and the layout reports the same as a visible
        // popup; both are checked so that the two cannot drift apart.
        EXPECT_TRUE(bar.IsTitlesViewShown());
        EXPECT_TRUE(shown.IsTitlePopupVisible());
        EXPECT_EQ(bar.titleList->rows().size(), 3u);
        // The avatar button closes the list on its way to the customizations.
        bar.avatarButton->onClick.Invoke();
        // No frame runs between the click and these checks, so the list has to close at once
        // instead of fading out first.
        EXPECT_FALSE(bar.IsTitlesViewShown());
        EXPECT_FALSE(shown.IsTitlePopupVisible());
    }
}

}  // namespace
}  // namespace PlayerScreensTest
