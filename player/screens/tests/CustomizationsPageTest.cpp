// The customizations page from its templates: its tabs and their badges,
// the pages it hosts (the picture-avatar page, a recording one here, is
// tested with the customization screens), the composed-avatar editor
// (each part chosen, preview, random, done), the return to the profile page
// and the page drawn offscreen at a landscape and a portrait phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>

#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "player/avatars/RummyAvatarManager.h"
#include "player/screens/TBXOnlineAvatarSelectorController.h"
#include "player/screens/TBXPlayerProfilePages.h"
#include "player/screens/tests/CustomizationsFixture.h"

namespace PlayerScreensTest {
namespace {

TEST(CustomizationsPage, StartingTabFollowsTheArgumentOrTheFirstBadgedTab) {
    struct Case {
        Options starting;
        bool avatarBadged, hatBadged;
        Options expected;
    };
    for (const Case c : {Case{Options::None, false, false, Options::OfflineAvatars},
                         Case{Options::None, false, true, Options::OnlineAvatars},
                         Case{Options::None, true, true, Options::OfflineAvatars},
                         Case{Options::OnlineAvatars, true, false, Options::OnlineAvatars}}) {
        SCOPED_TRACE(static_cast<int>(c.starting) * 100 + c.avatarBadged * 10 + c.hatBadged);
        CustomizationsFixture fx;
        std::vector<std::string> pageCalls;
        RecordingOfflineAvatarPage::log = &pageCalls;
        if (c.avatarBadged) fx.unseenAvatars = {11};
        if (c.hatBadged) fx.unseenHats = {6};
        auto* page = fx.Open(c.starting);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(fx.ui->IsShowingUI<TBXPlayerProfileCustomizationsPageController>());
        EXPECT_EQ(fx.calls, std::vector<std::string>{"openSound"});
        for (auto* e : page->GetInstancedLayouts()) {
            auto* toggle = e->toggleMenuView.Get();
            ASSERT_NE(toggle, nullptr);
            EXPECT_EQ(toggle->Tabs(),
                      (std::vector<Options>{Options::OfflineAvatars, Options::OnlineAvatars}));
            EXPECT_EQ(toggle->LastSelectedTab(), c.expected);
            const bool offline = c.expected == Options::OfflineAvatars;
            EXPECT_EQ(e->offlineAvatarsPageEmbeddedController->IsActiveSelf(), offline);
            EXPECT_EQ(e->onlineAvatarsPageEmbeddedController->GetObject().IsActiveSelf(), !offline);
            EXPECT_EQ(e->offlineAvatarFooterButtons->IsActiveSelf(), offline);
            EXPECT_EQ(e->onlineAvatarFooterButtons->IsActiveSelf(), !offline);
            // The entered tab's badge is gone; the other tab keeps its own.
            EXPECT_FALSE(toggle->IsTabBadgeVisible(c.expected));
            const Options other = offline ? Options::OnlineAvatars : Options::OfflineAvatars;
            EXPECT_EQ(toggle->IsTabBadgeVisible(other), offline ? c.hatBadged : c.avatarBadged);
            EXPECT_EQ(toggle->TabToggle(c.expected)->label->GetText(),
                      offline ? "Choose Your Avatar" : "Your Online Look");
        }
        // Entering a tab marks its items as seen (every layout's page).
        const auto seen = std::count_if(pageCalls.begin(), pageCalls.end(), [](const auto& call) {
            return call.rfind("seen ", 0) == 0;
        });
        EXPECT_EQ(seen, c.expected == Options::OfflineAvatars ? 2 : 0);
        RecordingOfflineAvatarPage::log = nullptr;
        if (c.expected == Options::OnlineAvatars && c.hatBadged) {
            EXPECT_TRUE(fx.unseenHats.empty());
            auto& editor = *CustomizationsFixture::Shown(*page).onlineAvatarsPageEmbeddedController;
            EXPECT_TRUE(editor.hatOptions->ButtonForOption(0)->IsBadgeVisible()) << "hat 6 first";
        }
        EXPECT_TRUE(page->HandleBackButtonPressed());
        EXPECT_TRUE(fx.ui->IsShowingUI<TBXPlayerProfileCustomizationsPageController>());
    }
}

// Without the profile screen on offer a hat still to be seen carries no
// badge in the editor, and entering the tab leaves it unseen.
TEST(CustomizationsPage, WithoutTheProfileScreenNoHatIsBadgedOrMarkedSeen) {
    CustomizationsFixture fx;
    fx.unseenHats = {6};
    fx.SetProfileViewable(false);
    auto* page = fx.Open(Options::OnlineAvatars);
    ASSERT_NE(page, nullptr);
    auto& editor = *CustomizationsFixture::Shown(*page).onlineAvatarsPageEmbeddedController;
    EXPECT_FALSE(editor.hatOptions->ButtonForOption(0)->IsBadgeVisible());
    page->MarkAllOnlineAvatarRewardsAsSeen();
    EXPECT_EQ(fx.unseenHats, std::set<std::int32_t>{6});
}

TEST(CustomizationsPage, EditorChoosesEachPartPreviewsItAndHandsBackTheRecord) {
    CustomizationsFixture fx;
    fx.usersRecord.baseId = 2;
    fx.usersRecord.overlayId = 3;  // hairstyle and colour unset: drawn at random
    auto* page = fx.Open(Options::OnlineAvatars);
    auto& editor = *CustomizationsFixture::Shown(*page).onlineAvatarsPageEmbeddedController;
    const auto& data = *page->SelectionData();
    EXPECT_EQ(data.avatarOverlays.size(), 3u) << "inactive overlay left out";
    EXPECT_EQ(data.avatarHats[0]->UniqueId(), 6) << "hats by display order";
    EXPECT_EQ(editor.hairstyleOptions->ButtonCount(), 2u);
    EXPECT_EQ(editor.hatOptions->ButtonCount(), 3u) << "no-hat tile and two hats";
    // The stored parts are selected, the unset ones drawn, the hat left off.
    EXPECT_EQ(std::make_tuple(data.baseIdx, data.overlayIdx, data.hatIdx),
              std::make_tuple(1, 2, -1));
    EXPECT_EQ(editor.skintoneOptions->GetSelectedOption(), 1);
    EXPECT_EQ(editor.hatOptions->GetSelectedOption(), -1);
    EXPECT_TRUE(editor.hatOptions->noneOptionTile->selectedOutline->IsActiveSelf());
    EXPECT_EQ(editor.hairColorOptions->ButtonForOption(1)->bgImage->GetColor(),
              data.avatarHairColors[1]->color);

    // The middle cell draws the whole avatar: the base's skin with the
    // chosen overlay's band on its own row; a neighbour draws its own overlay.
    const auto middle = [&]() -> const Engine::Texture* {
        const auto* cell = editor.CellForOverlay(data.overlayIdx);
        return cell ? cell->AvatarTexture().get() : nullptr;
    };
    const auto bandRow = [](const Engine::Texture* t) {
        for (int y = 0; t && y < t->Height(); ++y)
            if (t->GetPixel(5, y).b == 255 && t->GetPixel(5, y).r == 0) return y;
        return -1;
    };
    EXPECT_EQ(editor.GetCurrDataIndexFromCarousel(), 2) << "the chosen overlay in the middle";
    ASSERT_NE(middle(), nullptr);
    EXPECT_EQ(middle()->GetPixel(5, 2).r, 90);
    const int third = bandRow(middle());
    ASSERT_NE(editor.CellForOverlay(1), nullptr);
    EXPECT_NE(bandRow(editor.CellForOverlay(1)->AvatarTexture().get()), third);

    // Taps on the sides slide by one, wrapping; the middle does nothing.
    const auto count = [&](const char* call) {
        return std::count(fx.calls.begin(), fx.calls.end(), std::string(call));
    };
    fx.calls.clear();
    editor.OnCarouselClicked(0.9f);  // right, from the last overlay to the first
    EXPECT_EQ(data.overlayIdx, 0);
    EXPECT_TRUE(editor.ShouldBlockFrameRateLimiter()) << "sliding";
    fx.Steps(30);
    EXPECT_FALSE(editor.ShouldBlockFrameRateLimiter());
    EXPECT_EQ(editor.GetCurrDataIndexFromCarousel(), 0);
    EXPECT_EQ(count("arrow"), 1);
    EXPECT_GE(count("tick"), 1) << "the carousel's tick as overlays pass";
    EXPECT_NE(bandRow(middle()), third);
    editor.OnCarouselClicked(0.5f);
    fx.Steps(30);
    EXPECT_EQ(data.overlayIdx, 0);
    EXPECT_EQ(count("arrow"), 1);
    editor.OnCarouselClicked(0.1f);  // left, from the first overlay to the last
    fx.Steps(30);
    EXPECT_EQ(data.overlayIdx, 2);
    EXPECT_EQ(editor.GetCurrDataIndexFromCarousel(), 2);
    EXPECT_EQ(bandRow(middle()), third);

    // Rows: a tap selects and reports, the other layout follows.
    editor.hairstyleOptions->ButtonForOption(0)->button->onClick.Invoke();
    editor.skintoneOptions->ButtonForOption(0)->button->onClick.Invoke();
    editor.hatOptions->ButtonForOption(1)->button->onClick.Invoke();
    EXPECT_EQ(data.hatIdx, 1);
    EXPECT_EQ(middle()->GetPixel(5, 2).r, 200);
    EXPECT_EQ(editor.CellForOverlay(1)->AvatarTexture()->GetPixel(5, 2).r, 200)
        << "every visible cell drawn again";
    for (auto* e : page->GetInstancedLayouts())
        EXPECT_EQ(e->onlineAvatarsPageEmbeddedController->hatOptions->GetSelectedOption(), 1);
    editor.doneButton->onClick.Invoke();
    ASSERT_EQ(fx.savedRecords.size(), 1u);
    const auto& r = fx.savedRecords[0];
    EXPECT_EQ(std::make_tuple(r.baseId, r.hairstyleId, r.overlayId, r.hatId),
              std::make_tuple(1, 1, 3, 7));

    // Random never takes the no-hat tile; the no-hat tile gives an unset hat.
    editor.hatOptions->noneOptionTile->button->onClick.Invoke();
    editor.doneButton->onClick.Invoke();
    EXPECT_EQ(fx.savedRecords.back().hatId, TBXOnlineAvatarData::UNSET_COMPONENT_ID);
    editor.randomButton->onClick.Invoke();
    EXPECT_EQ(std::make_tuple(data.hatIdx, data.overlayIdx, data.baseIdx),
              std::make_tuple(1, 2, 1));
}

// The editor as a screen of its own, as the avatar manager opens it: it
// shows the person's composed avatar, done hands the new one to the manager
// and closes it, and back cancels while it may be cancelled.
TEST(CustomizationsPage, StandaloneEditorOpenedByTheAvatarManager) {
    CustomizationsFixture fx;
    const auto services = fx.Services();
    Rummy::Avatars::RummyCustomizationOptions options;
    options.onlineAvatarDefinitions = fx.catalogue;
    Rummy::Avatars::RummyAvatarServices s;
    s.createOnlineAvatarEditor = [&]() -> Rummy::Avatars::TBXIOnlineAvatarEditor* {
        auto* editor = KVT::UI::InstantiateMultiLayoutUI<TBXOnlineAvatarSelectorController>(
            *fx.ui, fx.world, "player/TBXOnlineAvatarSelector");
        if (editor) editor->Init(*fx.ui, services);
        return editor;
    };
    Rummy::Avatars::RummyAvatarManager manager(options, std::filesystem::temp_directory_path(),
                                               std::move(s));
    TBXOnlineAvatarData users;
    users.baseId = 2;
    users.hairstyleId = 1;
    users.hairColorId = 1;
    users.overlayId = 3;
    manager.SetUsersOnlineAvatarData(users);

    int chosen = 0, dismissed = 0;
    auto* opened = manager.ShowOnlineAvatarSelectorView([&] { ++chosen; }, [&] { ++dismissed; },
                                                        nullptr, true);
    fx.Steps(2);
    auto* editor = dynamic_cast<TBXOnlineAvatarSelectorController*>(opened);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(fx.ui->GetShowingUI<TBXOnlineAvatarSelectorController>(), editor);
    const auto& data = *editor->SelectionData();
    EXPECT_EQ(std::make_tuple(data.baseIdx, data.overlayIdx, data.hatIdx),
              std::make_tuple(1, 2, -1));
    auto& shown = *editor->currentlyDisplayedElement;
    EXPECT_TRUE(shown.closeButton->GetObject().IsActiveSelf());
    shown.hatOptions->ButtonForOption(1)->button->onClick.Invoke();
    shown.doneButton->onClick.Invoke();
    fx.Steps(10);
    EXPECT_EQ(manager.GetUsersOnlineAvatarData().hatId, 7);
    EXPECT_EQ(manager.GetUsersOnlineAvatarData().overlayId, 3);
    EXPECT_FALSE(manager.NeedsToSelectOnlineAvatar());
    EXPECT_EQ(std::make_pair(chosen, dismissed), std::make_pair(1, 1));
    EXPECT_EQ(fx.ui->GetShowingUI<TBXOnlineAvatarSelectorController>(), nullptr);

    // Without a close button back does not cancel; with one it does.
    editor = dynamic_cast<TBXOnlineAvatarSelectorController*>(manager.ShowOnlineAvatarSelectorView(
        {}, [&] { ++dismissed; }, nullptr, false));
    fx.Steps(2);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->HandleBackButtonPressed());
    fx.Steps(10);
    EXPECT_EQ(fx.ui->GetShowingUI<TBXOnlineAvatarSelectorController>(), editor);
    editor->SetCloseButtonVisible(true);
    EXPECT_TRUE(editor->HandleBackButtonPressed());
    fx.Steps(10);
    EXPECT_EQ(dismissed, 2);
    EXPECT_EQ(fx.ui->GetShowingUI<TBXOnlineAvatarSelectorController>(), nullptr);
    EXPECT_EQ(manager.GetUsersOnlineAvatarData().hatId, 7) << "cancelled: unchanged";
}

// The editor's carousel: the chosen overlay follows a drag with its tick,
// the cells shrink and fade by the template's curves away from the middle,
// and after a turn of the screen the new layout's carousel is hidden for a
// frame and then shows the chosen overlay.
TEST(CustomizationsPage, TheEditorsCarouselFollowsADragFadesItsSidesAndResyncsAfterATurn) {
    using L = KVT::UI::KVTLayout;
    CustomizationsFixture fx;
    fx.usersRecord.overlayId = 3;
    auto* page = fx.Open(Options::OnlineAvatars);
    fx.Steps(5);
    auto& editor = *CustomizationsFixture::Shown(*page).onlineAvatarsPageEmbeddedController;
    const auto& data = *page->SelectionData();
    auto& carousel = *editor.carousel;
    ASSERT_EQ(editor.GetCurrDataIndexFromCarousel(), 2);

    auto* centre = editor.CellForOverlay(2);
    auto* side = editor.CellForOverlay(1);
    ASSERT_NE(centre, nullptr);
    ASSERT_NE(side, nullptr);
    EXPECT_NEAR(centre->canvasGroup->Alpha(), 1.0f, 0.01f);
    const float d = carousel.CalculateElementDistance(side->GetObject());
    ASSERT_GT(d, 0.1f);
    // The templates' curves: opacity from 1 to 0.25, scale from 1 to 0.5.
    EXPECT_NEAR(side->canvasGroup->Alpha(), 1.0f - 0.75f * std::min(d, 1.0f), 0.01f);
    EXPECT_NEAR(side->cellBgImage->GetObject().GetTransform().LocalScale().x,
                1.0f - 0.5f * std::min(d, 1.0f), 0.01f);

    // A drag: the overlay nearest the middle becomes the chosen one, ticking.
    fx.calls.clear();
    carousel.SetScrollPosition(carousel.CenteredPositionOf(0));
    EXPECT_TRUE(editor.ShouldBlockFrameRateLimiter()) << "moved this frame";
    fx.Steps(5);
    EXPECT_EQ(data.overlayIdx, 0);
    EXPECT_EQ(std::count(fx.calls.begin(), fx.calls.end(), std::string("tick")), 1);

    // A turn: hidden on the first frame, then on the chosen overlay and shown.
    L layout = fx.ui->currentLayout();
    layout.orientation = L::LayoutOrientations::Portrait;
    page->HandleScreenSizeChanged(layout);
    auto& turned = *CustomizationsFixture::Shown(*page).onlineAvatarsPageEmbeddedController;
    ASSERT_NE(&turned, &editor);
    auto* group = turned.carousel->GetObject().Find<Engine::UI::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Alpha(), 0.0f);
    fx.Steps(5);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(turned.GetCurrDataIndexFromCarousel(), 0);
    EXPECT_EQ(data.overlayIdx, 0);
}

TEST(CustomizationsRedrawCounter, RedrawsOnTheThirdFrameAfterTheLastMove) {
    KVT::UI::KVTCarouselRedrawCounter counter;
    // Scroll positions frame by frame, and whether the cells are drawn again.
    const std::vector<std::pair<float, bool>> frames = {
        {0.0f, false},                      // a first position: the count starts
        {0.0f, false},      {0.0f, false},  // two frames of the count
        {0.0f, true},                       // drawn on the third frame after the move
        {0.0f, false},                      // still: nothing
        {5.0f, false},      {9.0f, false},  // moving while the count runs
        {9.0f, false},      {9.0f, true},   // drawn, position 9 recorded
        {9.000001f, false},                 // within the tolerance: nothing
        {12.0f, false},     {12.0f, false}, {12.0f, false}, {12.0f, true},
    };
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(counter.Step(frames[i].first), frames[i].second) << "frame " << i;
    EXPECT_EQ(counter.lastKnownScrollPosition, 12.0f);
}

TEST(CustomizationsPage, EmotesTabHostsTheEmotePickerWhileEmotesAreSupported) {
    std::vector<std::string> calls;
    RecordingEmotePicker::log = &calls;
    // With emotes not supported there is no emotes tab and the pickers on
    // the emote pages are never set up.
    {
        CustomizationsFixture fx;
        fx.emotes = false;
        fx.Reopen();
        auto* page = fx.Open(Options::OfflineAvatars);
        for (auto* e : page->GetInstancedLayouts())
            EXPECT_EQ(e->toggleMenuView->Tabs(),
                      (std::vector<Options>{Options::OfflineAvatars, Options::OnlineAvatars}));
        RecordingEmotePicker::updates = 0;
        page->DoUpdate({0.05f, 0.05f});
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(RecordingEmotePicker::updates, 0);
    }

    // Without online play the editor's page stays hidden beside the two tabs.
    {
        CustomizationsFixture fx;
        fx.emotes = true;
        fx.online = false;
        fx.Reopen();
        auto* page = fx.Open(Options::Emotes);
        for (auto* e : page->GetInstancedLayouts()) {
            EXPECT_EQ(e->toggleMenuView->Tabs(),
                      (std::vector<Options>{Options::OfflineAvatars, Options::Emotes}));
            EXPECT_FALSE(e->onlineAvatarsPageEmbeddedController->GetObject().IsActiveSelf());
        }
        calls.clear();
    }

    CustomizationsFixture fx;
    fx.emotes = fx.emotesUnseen = true;
    fx.Reopen();
    auto* page = fx.Open(Options::OfflineAvatars);
    ASSERT_NE(page, nullptr);
    std::vector<std::string> setUp, loads, clears, seen;
    for (auto* e : page->GetInstancedLayouts()) {
        const std::string& name = e->GetObject().Name();
        setUp.insert(setUp.end(), {"init " + name, "configure " + name});
        loads.push_back("load " + name);
        clears.push_back("clear " + name);
        seen.push_back("seen " + name);
        // The template's picker reads the emote picker's layout.
        auto* picker = dynamic_cast<RecordingEmotePicker*>(e->EmotePicker());
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->layoutPrefabs,
                  std::vector<std::string>{"emotes/picker/TBXCustomizeEmotePickerElement"});
        EXPECT_EQ(picker->headerText, "TBX_EMOTE_SELECTION");
    }
    EXPECT_EQ(calls, setUp) << "every layout's picker is set up with its layout element as host";
    auto& shown = CustomizationsFixture::Shown(*page);
    auto& toggle = *shown.toggleMenuView;
    EXPECT_EQ(toggle.Tabs(), (std::vector<Options>{Options::OfflineAvatars, Options::OnlineAvatars,
                                                   Options::Emotes}));
    EXPECT_TRUE(toggle.IsTabBadgeVisible(Options::Emotes));
    EXPECT_EQ(toggle.TabToggle(Options::Emotes)->label->GetText(), "Emotes");
    EXPECT_FALSE(shown.emotesPageEmbeddedController->IsActiveSelf());

    // Entering the badged tab reloads every picker and marks its emotes seen.
    calls.clear();
    toggle.TabToggle(Options::Emotes)->SetIsOn(true);
    std::vector<std::string> entered = loads;
    entered.insert(entered.end(), seen.begin(), seen.end());
    EXPECT_EQ(calls, entered);
    EXPECT_TRUE(shown.emotesPageEmbeddedController->IsActiveSelf());
    EXPECT_TRUE(shown.emotePickerFooterButtons->IsActiveSelf());
    EXPECT_FALSE(shown.offlineAvatarFooterButtons->IsActiveSelf());
    EXPECT_FALSE(toggle.IsTabBadgeVisible(Options::Emotes));
    RecordingEmotePicker::updates = 0;
    page->DoUpdate({0.05f, 0.05f});
    EXPECT_EQ(RecordingEmotePicker::updates, 1) << "the shown layout's picker";
    // Leaving the tab clears the emote pages' badges.
    calls.clear();
    toggle.TabToggle(Options::OfflineAvatars)->SetIsOn(true);
    EXPECT_EQ(calls, clears);
    calls.clear();
    page->MarkAllEmoteRewardsAsSeen();
    EXPECT_EQ(calls, seen);
    RecordingEmotePicker::log = nullptr;
}

// Entering a tab through its toggle counts its items as seen also when its
// badge was not showing: items won after the tab bar was built (its badge
// then never showed) are seen once the player has been on their tab.
TEST(CustomizationsPage, EnteringATabMarksItsItemsSeenWhetherOrNotItsBadgeShowed) {
    struct Case {
        Options start, entered;
    };
    for (const Case c : {Case{Options::OfflineAvatars, Options::Emotes},
                         Case{Options::Emotes, Options::OfflineAvatars}}) {
        SCOPED_TRACE(static_cast<int>(c.entered));
        CustomizationsFixture fx;
        fx.emotes = true;
        fx.Reopen();
        std::vector<std::string> calls;
        RecordingEmotePicker::log = &calls;
        RecordingOfflineAvatarPage::log = &calls;
        auto* page = fx.Open(c.start);
        ASSERT_NE(page, nullptr);
        auto& toggle = *CustomizationsFixture::Shown(*page).toggleMenuView;
        EXPECT_FALSE(toggle.IsTabBadgeVisible(c.entered));
        // Won while the page is open.
        fx.emotesUnseen = true;
        fx.unseenAvatars = {11};
        calls.clear();
        toggle.TabToggle(c.entered)->SetIsOn(true);
        std::vector<std::string> seen;
        for (auto* e : page->GetInstancedLayouts()) seen.push_back("seen " + e->GetObject().Name());
        std::vector<std::string> marked;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(marked),
                     [](const std::string& call) { return call.rfind("seen ", 0) == 0; });
        EXPECT_EQ(marked, seen) << "every layout's page of the entered tab, once";
        EXPECT_FALSE(toggle.IsTabBadgeVisible(c.entered));
        RecordingEmotePicker::log = nullptr;
        RecordingOfflineAvatarPage::log = nullptr;
    }
}

TEST(CustomizationsPage, ClosingReturnsToTheProfilePageOnlyWhenOpenedFromIt) {
    CustomizationsFixture fx;
    auto* profile = fx.pages->ShowPlayerProfilePage("Settings_Screen", {}, false, true);
    fx.Steps(2);
    profile->currentlyDisplayedElement->progressionBarElements->avatarButton->onClick.Invoke();
    fx.Steps(10);
    auto* page = fx.pages->CustomizationsPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->viewShownFromProfileScreen);
    EXPECT_FALSE(fx.ui->IsShowingUI<TBXPlayerProfilePageController>()) << "the profile page left";
    fx.calls.clear();
    fx.analytics.events.clear();
    CustomizationsFixture::Shown(*page).buttonsAbleToCloseCustomizationsPopup[0]->onClick.Invoke();
    fx.Steps(10);
    EXPECT_FALSE(fx.ui->IsShowingUI<TBXPlayerProfileCustomizationsPageController>());
    EXPECT_TRUE(fx.ui->IsShowingUI<TBXPlayerProfilePageController>());
    EXPECT_EQ(fx.calls, std::vector<std::string>{"doneSound"}) << "no open sound on the way back";
    EXPECT_TRUE(fx.analytics.events.empty());
    EXPECT_TRUE(fx.pages->WasOpenedFromSettingsMenu());

    // Opened on a tab of its own, closing leaves no profile page behind.
    CustomizationsFixture other;
    auto* alone = other.pages->ShowCustomizationsPageFromSpecificTab(Options::OfflineAvatars);
    other.Steps(2);
    CustomizationsFixture::Shown(*alone).buttonsAbleToCloseCustomizationsPopup[0]->onClick.Invoke();
    other.Steps(10);
    EXPECT_FALSE(other.ui->IsShowingUI<TBXPlayerProfileCustomizationsPageController>());
    EXPECT_FALSE(other.ui->IsShowingUI<TBXPlayerProfilePageController>());
}

struct Phone {
    const char* name;
    int width, height;
};

class CustomizationsRender : public ::testing::TestWithParam<Phone> {};

// The colours the templates and the fixture give the parts.
constexpr Engine::Color32 PANEL{30, 40, 70, 255}, SKIN{90, 60, 40, 255}, BAND{0, 0, 255, 255};

TEST_P(CustomizationsRender, ThePanelAndTheEditorShowWhereTheLayoutPutsThem) {
    const Phone p = GetParam();
    CustomizationsFixture fx(p.width, p.height);
    fx.usersRecord.baseId = 2;
    auto* page = fx.Open(Options::OfflineAvatars);
    ASSERT_NE(page, nullptr);
    fx.Steps(20);
    fx.Render(std::string("customizations_") + p.name);
    const auto panel = fx.FindColour(PANEL.r, PANEL.g, PANEL.b);
    ASSERT_GT(panel.count, 0);
    EXPECT_NEAR((panel.x0 + panel.x1) / 2.0, p.width / 2.0, 3);
    EXPECT_GE(panel.x0, 0);
    EXPECT_LT(panel.x1, p.width);
    EXPECT_EQ(fx.FindColour(SKIN.r, SKIN.g, SKIN.b).count, 0) << "the editor is hidden";

    // The editor's tab: the preview shows the skin with the overlay's band.
    auto& shown = CustomizationsFixture::Shown(*page);
    shown.toggleMenuView->TabToggle(Options::OnlineAvatars)->SetIsOn(true);
    fx.Steps(5);
    fx.Render(std::string("customizations_editor_") + p.name);
    const auto skin = fx.FindColour(SKIN.r, SKIN.g, SKIN.b);
    const auto band = fx.FindColour(BAND.r, BAND.g, BAND.b);
    ASSERT_GT(skin.count, 1000);
    ASSERT_GT(band.count, 0);
    EXPECT_GE(band.x0, skin.x0);
    EXPECT_LE(band.x1, skin.x1);
}

INSTANTIATE_TEST_SUITE_P(Phones, CustomizationsRender,
                         ::testing::Values(Phone{"landscape", 1280, 720},
                                           Phone{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

// The profile pages pass a turn of the screen on to the open customizations
// page as well as to the profile page: each shows the turned layout (the
// customizations page with its picture-avatar page), and after the turn back each
// is drawn where its own layout puts it.
TEST(CustomizationsPage, TheProfilePagesTurnBothOpenPages) {
    using L = KVT::UI::KVTLayout;
    struct Case {
        const char* name;
        int width, height;
        L::LayoutOrientations own, turned;
    };
    for (const Case c : {Case{"landscape", 1280, 720, L::LayoutOrientations::Landscape,
                              L::LayoutOrientations::Portrait},
                         Case{"portrait", 720, 1280, L::LayoutOrientations::Portrait,
                              L::LayoutOrientations::Landscape}}) {
        SCOPED_TRACE(c.name);
        CustomizationsFixture fx(c.width, c.height);
        auto turn = [&fx](L::LayoutOrientations orientation) {
            L layout = fx.ui->currentLayout();
            layout.orientation = orientation;
            fx.pages->HandleScreenSizeChanged(layout);
        };
        auto* profile = fx.pages->ShowPlayerProfilePage("", {}, false, false);
        ASSERT_NE(profile, nullptr);
        fx.Steps(20);
        for (const auto orientation : {c.turned, c.own}) {
            turn(orientation);
            EXPECT_EQ(profile->currentlyDisplayedElement->layoutType().orientation, orientation);
        }
        fx.Render(std::string("profile_turned_back_") + c.name);
        EXPECT_GT(fx.FindColour(PANEL.r, PANEL.g, PANEL.b).count, 0);

        auto* page = fx.Open(Options::OfflineAvatars);
        ASSERT_NE(page, nullptr);
        fx.Steps(20);
        for (const auto orientation : {c.turned, c.own}) {
            turn(orientation);
            auto& shown = CustomizationsFixture::Shown(*page);
            EXPECT_EQ(shown.layoutType().orientation, orientation);
            EXPECT_TRUE(shown.GetObject().IsActiveSelf());
            ASSERT_NE(shown.OfflineAvatarPage(), nullptr);
        }
        fx.Steps(5);
        fx.Render(std::string("customizations_turned_back_") + c.name);
        const auto panel = fx.FindColour(PANEL.r, PANEL.g, PANEL.b);
        ASSERT_GT(panel.count, 0);
        EXPECT_NEAR((panel.x0 + panel.x1) / 2.0, c.width / 2.0, 3);
    }
}

}  // namespace
}  // namespace PlayerScreensTest

namespace PlayerScreensTest {
namespace {

// A tab whose feature is off refuses the whole tab bar (logged); the picture
// avatars need no feature.
TEST(CustomizationsToggleMenu, ATabOfAFeatureThatIsOffRefusesTheTabBar) {
    Engine::World world;
    auto& toggle = world.CreateObject("Toggle").Add<TBXPlayerProfileCustomizationsToggleMenuView>();
    std::vector<std::string> errors;
    const auto id = KVT::Common::KVTLogger::AddErrorListener(
        [&](const std::string& line) { errors.push_back(line); });
    Engine::Object& page = world.CreateObject("Page");
    const auto onlyPictures = [](Options tab) { return tab == Options::OfflineAvatars; };
    EXPECT_FALSE(toggle.Init({{Options::OfflineAvatars, &page}, {Options::Emotes, &page}},
                             Options::None, {}, {}, onlyPictures));
    EXPECT_TRUE(toggle.Init({{Options::OfflineAvatars, &page}}, Options::None, {}, {},
                            [](Options) { return false; }));
    KVT::Common::KVTLogger::RemoveErrorListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(
        errors[0].find("Using toggle menu without supporting features, will result in errors."),
        std::string::npos);
}

}  // namespace
}  // namespace PlayerScreensTest
