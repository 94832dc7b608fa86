// The tournament's views on the test templates of the framework's tests
// folder: the winner and loser banner over the table, the results header
// content, the expiration and customization message boxes, the queued
// new-tournament toasts and the toast's flight, the announcement popup, the
// table look and the play button's match name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "competition/dynamicevents/tournament/TBXITimedTourneySuspendGameLogic.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyAnnouncementPopup.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyResultsHeaderContentView.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyStatsPopup.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyToast.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyTypes.h"
#include "competition/dynamicevents/tournament/tests/TimedTourneyScreenFixture.h"
#include "competition/services/TBXSuspendedGame.h"
#include "content/localization/LocString.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiServices.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTResourceDefinitions.h"
#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/controls/messagebox/KVTMessageBoxElements.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/controls/toasts/KVTGoalToastHost.h"
#include "ui/controls/toasts/KVTToastManager.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"
#include "ui/menus/tests/MenusTestSupport.h"

namespace TBX::DynamicEvent::TimedTourney::Testing {
namespace {

// Joins the controls fixture's world and UI to a TourneyWorld whose definition names the test
// templates. A test makes its own instance, so banners, popups and recorded events start from
// nothing, and further time passes only through Step or Steps.
struct TourneyViews : ControlsTest::ControlsFixture {
    Engine::Text::FontLibrary fonts;
    // The world keeps the UI services only while someone holds them.
    std::shared_ptr<Engine::UI::UiServices> services;
    Engine::SceneRenderer renderer;
    TourneyWorld tourney;
    // Kept in the order the constructor adds them, which lets a test pick a template by index.
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates;

    // The order matters: types are registered before a template is instantiated, the font is in
    // place before text is drawn, and the clock is moved last, once the definition and the UI
    // manager are set.
    TourneyViews() : ControlsFixture(1080, 1920) {
        Engine::RegisterRenderTypes(world);
        RegisterTimedTourneyTypes(world);
        fonts.AddDefaultFont();
        // Services that the world already has are reused, and installed if it has none. They take
        // a plain pointer to the fixture's font library, so the library has to outlive their use
        // of it.
        services = Engine::UI::UiServices::Find(world);
        if (!services) services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
        // The position in this list is the index in templates: TestTourneyResultsHeader is
        // templates[1], which the results header test instantiates.
        for (const char* name : {"TestTourneyBanner", "TestTourneyResultsHeader",
                                 "TestTourneyStats", "TestTourneyStatsElement",
                                 "TestTourneyAnnouncement", "TestTourneyAnnouncementElement"})
            AddTemplate(name);
        // These paths must match the keys that AddTemplate registers, which are the folder prefix
        // and the file name without its extension.
        tourney.definition().eventBannerViewAsset = "DynamicEventsTest/TestTourneyBanner";
        tourney.definition().eventStatsPopupControllerAsset = "DynamicEventsTest/TestTourneyStats";
        tourney.definition().eventStartPopupControllerAsset =
            "DynamicEventsTest/TestTourneyAnnouncement";
        tourney.manager->uiManager = ui.get();
        // Day takes a day and an hour, so this is 13:00 on day 0, while that day's tournament
        // runs. Without this step there is no focused tournament.
        tourney.At(Day(0, 13));
    }
    // Reads a template from the source tree and registers it under the DynamicEventsTest prefix,
    // so that a definition's asset path finds it like a shipped one.
    void AddTemplate(const std::string& name) {
        std::ifstream in(std::string(RUMMY_SOURCE_DIR) +
                         "/competition/dynamicevents/tests/assets/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        auto made = Engine::ObjectTemplate::FromText(text.str(), name + ".json");
        world.GetResources().Add("DynamicEventsTest/" + name, made);
        templates.push_back(made);
    }
    void Render(const std::string& name) { RenderShot(world, renderer, name); }
    // The message box on top of the view stack, when one is shown.
    KVT::UI::KVTMessageBoxElements* ShownBox() {
        // A controller counts as showing while it has a displayed element, and the first such one
        // is returned. A test should therefore close one box before it looks for the next.
        std::vector<KVT::UI::KVTMessageBoxController*> boxes;
        world.CollectComponents(boxes);
        for (auto* box : boxes)
            if (box->currentlyDisplayedElement) return box->currentlyDisplayedElement;
        return nullptr;
    }
    TBXTimedTourneyBannerView* Banner() {
        return world.FindComponent<TBXTimedTourneyBannerView>(true);
    }
};

// Runs both results through ShowEventBanner and checks that the completion comes inside the call,
// while the banner object itself lives until the next step.
TEST(TimedTourneyViews, TheBannerShowsTheResultTitleAndEndsWithItsCompletion) {
    using State = TBXTimedTourneyBannerView::State;
    struct Case {
        State state;
        const char* title;
    };
    for (const Case c : {Case{State::Winner, "Well played!"}, Case{State::Loser, "Games Lost"}}) {
        SCOPED_TRACE(c.title);
        // A fresh fixture for each result, so the second case can't pick up the first one's banner
        // or count.
        TourneyViews views;
        TBXTimedTourneyBannerView* shown = nullptr;
        int completions = 0;
        // The test banner has no animator: its state ends at once.
        views.tourney.manager->ShowEventBanner(c.state, [&] {
            ++completions;
            // The banner is looked up inside the completion because it still exists at that
            // moment, and after the next step the lookup gives null.
            shown = views.Banner();
        });
        // No step has been taken yet, so a count of 1 proves that the completion ran during the
        // call.
        EXPECT_EQ(completions, 1);
        ASSERT_NE(shown, nullptr) << "made under the UI root";
        // The pointer may still be read here because the object is removed during the step further
        // down. These checks must stay before that step.
        EXPECT_EQ(shown->titleLabel->GetText(), c.title);
        EXPECT_FALSE(shown->subTitleLabel->GetObject().IsActiveSelf());
        // The manager already reports no banner although the object still exists: visibility ends
        // with the completion and not with the destruction.
        EXPECT_FALSE(views.tourney.manager->IsAnyBannerVisible());
        if (c.state == State::Winner) views.Render("tournament_banner_winner");
        views.Steps(1);
        EXPECT_EQ(views.Banner(), nullptr) << "destroyed";
    }
}

// Covers two ways in which no banner can be made. In both, the caller still gets its completion,
// so a flow that waits on the banner can go on.
TEST(TimedTourneyViews, WithoutAFocusedTournamentOrATemplateTheBannerCompletesAtOnce) {
    TourneyViews views;
    // No template is registered under this name, so the tournament is there but its view can't be
    // made.
    views.tourney.definition().eventBannerViewAsset = "DynamicEventsTest/Missing";
    int completions = 0;
    views.tourney.manager->ShowEventBanner(TBXTimedTourneyBannerView::State::Winner,
                                           [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(views.Banner(), nullptr);

    TourneyWorld none;  // its day has not begun: no tournament
    // The UI manager is set so that the lack of a tournament, and not the lack of a UI, is what
    // this half tests.
    none.manager->uiManager = views.ui.get();
    none.manager->ShowEventBanner(TBXTimedTourneyBannerView::State::Loser, [&] { ++completions; });
    // The counter is shared with the first half: one completion from there and one from here make
    // 2.
    EXPECT_EQ(completions, 2);
}

TEST(TimedTourneyViews, TheResultsHeaderShowsTheTitleAndTheSubHeader) {
    TourneyViews views;
    // Index 1 is the results header template, the second name in the fixture's list.
    auto* object = views.world.Instantiate(*views.templates[1], views.canvasObject);
    ASSERT_NE(object, nullptr);
    auto* header = object->Find<TBXTimedTourneyResultsHeaderContentView>();
    ASSERT_NE(header, nullptr);
    // The calls go through the interface, as its callers make them, while the labels are read from
    // the concrete view.
    TBX::TBXITimedTourneyResultsHeaderContentView& content = *header;
    content.Populate();
    EXPECT_TRUE(header->tournamentLabel->GetObject().IsActiveSelf());
    EXPECT_TRUE(header->headerLabel->GetObject().IsActiveSelf());
    // The label names are crossed: the header text lands in tournamentLabel and the sub-header
    // text in headerLabel. The expectations below fix that mapping.
    content.SetHeaderLabel("Daily Tournament");
    content.SetSubHeaderLabel("You won the qualifier!");
    EXPECT_EQ(header->tournamentLabel->GetText(), "Daily Tournament");
    EXPECT_EQ(header->headerLabel->GetText(), "You won the qualifier!");
    EXPECT_NE(header->tournamentLabel->GetFont(), nullptr) << "drawn with the test font";
    views.Steps(1);
    views.Render("tournament_results_header");
}

// Follows the expiration box from the raised flag, through its single button, to the change of the
// focused tournament.
TEST(TimedTourneyViews, TheExpirationBoxClearsItsFlagAndItsButtonUpdatesTheTournaments) {
    TourneyViews views;
    // The recorder isn't handed to the manager, yet it receives the sounds, so it has to be alive
    // before the popup is shown and until the last check on it.
    KVT::Testing::RecordingAudioManager audio;
    views.tourney.definition().tourneyAudioHooks.expirationShown = "tto/expired";
    views.tourney.manager->needsToShowExpirationPopup = true;
    views.tourney.manager->ShowEventExpirationPopup();
    // Checked before a step is taken: the flag falls when the popup is requested and not when the
    // box is closed, so the request isn't repeated while the box is up.
    EXPECT_FALSE(views.tourney.manager->needsToShowExpirationPopup);
    // The box comes up over several frames, so its element is looked up after these steps. Closing
    // it needs the same wait.
    views.Steps(12);
    auto* box = views.ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->titleText->GetText(), "Tournament only");
    EXPECT_EQ(box->button1->label->GetText(), "Close");
    EXPECT_FALSE(box->button2->GetObject().IsActiveSelf());
    EXPECT_EQ(audio.played, std::vector<std::string>{"tto/expired"});
    views.Render("tournament_expired_box");

    // The day's tournament is over: the button updates the slots.
    views.tourney.events.serverTime.now = Day(1, 2);
    box->button1->onClick.Invoke();
    views.Steps(12);
    EXPECT_EQ(views.ShownBox(), nullptr);
    // Day(0) is the start of the tournament that has just ended, so a different start date shows
    // that the focus has moved to another one.
    EXPECT_NE(views.tourney.manager->focusedEvent()->progressArchive().scheduledStartDate, Day(0))
        << "the next day's tournament";
}

// Checks the popup's totals, its sounds in order, its event, the back button and the close button,
// and then the path without a template.
TEST(TimedTourneyViews, TheStatisticsAreCumulativeAndTheCloseButtonCompletesOnce) {
    TourneyViews views;
    KVT::Testing::RecordingAudioManager audio;
    auto& sounds = views.tourney.definition().tourneyAudioHooks;
    sounds.hubStatsButton = "stats/button";
    sounds.statsShown = "stats/shown";
    sounds.statsDoneButton = "stats/done";
    // Rewards by placement, first place first. The labels show running sums: 1200, then 1200 + 3 =
    // 1203, then 1203 + 4 = 1207, with a comma between the thousands.
    views.tourney.manager->collectedRewardsPerPlacement = {1200, 3, 4};
    int completions = 0;
    views.tourney.manager->ShowEventStatsPopup([&] { ++completions; });
    views.Steps(12);
    TBXTimedTourneyStatsController* popup = nullptr;
    {
        std::vector<TBXTimedTourneyStatsController*> found;
        views.world.CollectComponents(found);
        // Exactly one controller must exist, since a second one would mean that the popup was
        // opened twice by one request.
        ASSERT_EQ(found.size(), 1u);
        popup = found.front();
    }
    auto& element = *popup->currentlyDisplayedElement;
    // Won; won or reached the final; every counted tournament (the running
    // one has no placement yet).
    EXPECT_EQ(element.awardLabels[0]->GetText(), "1,200");
    EXPECT_EQ(element.awardLabels[1]->GetText(), "1,203");
    EXPECT_EQ(element.awardLabels[2]->GetText(), "1,207");
    // The button's sound comes from ShowEventStatsPopup itself, ahead of the popup's own sound.
    // The whole list is compared, so an extra or reordered sound fails.
    EXPECT_EQ(audio.played, (std::vector<std::string>{"stats/button", "stats/shown"}));
    ASSERT_FALSE(views.analytics.events.empty());
    EXPECT_EQ(views.analytics.events.back().name, "DailyTournamentStatShown");
    // True means that the popup takes the press for itself. It doesn't complete, as the count of 0
    // shows, and stays up for the close button below.
    EXPECT_TRUE(popup->HandleBackButtonPressed()) << "consumed";
    EXPECT_EQ(completions, 0);
    views.Render("tournament_stats_popup");

    element.closeButton->onClick.Invoke();
    // The second click arrives before a step has passed, while the popup is still being dismissed,
    // and must not complete again.
    element.closeButton->onClick.Invoke();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(audio.played.back(), "stats/done");
    views.Steps(12);
    std::vector<TBXTimedTourneyStatsController*> left;
    views.world.CollectComponents(left, true);
    EXPECT_TRUE(left.empty()) << "destroyed after the dismissal";

    // Without its template the completion runs at once.
    views.tourney.definition().eventStatsPopupControllerAsset.clear();
    views.tourney.manager->ShowEventStatsPopup([&] { ++completions; });
    // One completion came from the close button and one from this call. No step lies between the
    // call and the check, so the completion ran inside it.
    EXPECT_EQ(completions, 2);
}

// A tap on the statistics popup's dimmer dismisses it without the
// completion or the done sound.
TEST(TimedTourneyViews, ATapOnTheStatisticsDimmerDismissesWithoutTheCompletion) {
    TourneyViews views;
    KVT::Testing::RecordingAudioManager audio;
    views.tourney.definition().tourneyAudioHooks.statsDoneButton = "stats/done";
    int completions = 0;
    views.tourney.manager->ShowEventStatsPopup([&] { ++completions; });
    views.Steps(12);
    std::vector<TBXTimedTourneyStatsController*> found;
    views.world.CollectComponents(found);
    ASSERT_EQ(found.size(), 1u);
    auto* dim = found.front()->bgDim.Get();
    ASSERT_NE(dim, nullptr);
    EXPECT_TRUE(dim->isVisible());
    // Raises the dimmer's click handler directly, without going through a pointer position or a
    // hit test.
    dim->OnEventTriggerClicked();
    views.Steps(12);
    std::vector<TBXTimedTourneyStatsController*> left;
    views.world.CollectComponents(left, true);
    EXPECT_TRUE(left.empty()) << "dismissed by the tap, the popup is destroyed";
    // Checked after the popup is gone, so a completion that ran late, during the dismissal, would
    // be caught as well.
    EXPECT_EQ(completions, 0);
    // The done sound is counted rather than the list compared, so other sounds of the popup don't
    // affect this test.
    EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "stats/done"), 0);
}

// Shows the popup with each of its two choices and follows the choice through to the callback, the
// sound and the analytics option. A last part covers the popup without a template.
TEST(TimedTourneyViews, TheAnnouncementNamesTheAppAndItsPointsAndReportsTheChoice) {
    // The line is the first sentence of the description, chosen by doublePoints. The option is the
    // analytics value expected for the button that the case presses.
    struct Case {
        bool doublePoints;
        bool tryLater;
        const char* line;
        const char* option;
    };
    for (const Case c :
         {Case{false, true, "Earn league points in every tournament game.", "SkipDailyTournament"},
          Case{true, false, "Earn double points in tournament games.", "TryDailyTournament"}}) {
        SCOPED_TRACE(c.option);
        TourneyViews views;
        KVT::Testing::RecordingAudioManager audio;
        auto& sounds = views.tourney.definition().tourneyAudioHooks;
        sounds.announcementShown = "announce/shown";
        sounds.announcementPlayNowButton = "announce/play";
        sounds.announcementTryLayerButton = "announce/later";
        // Set before the popup is shown, because the description that is checked below depends on
        // it.
        views.tourney.manager->doublePoints = c.doublePoints;
        auto instance = views.tourney.manager->activeEventOfKind();
        ASSERT_NE(instance, nullptr);
        std::vector<std::string> calls;
        // The result tells the caller whether a popup was shown. Each callback leaves its own word
        // in the list, so the list tells which one ran and how often.
        ASSERT_TRUE(instance->ShowEventAnnouncementPopup(
            [&] { calls.push_back("letsGo"); }, c.tryLater, [&] { calls.push_back("later"); }));
        views.Steps(12);
        // The flag is already set while the popup is up, before a button is pressed.
        EXPECT_TRUE(views.tourney.manager->hasSeenAnnouncementPopup);
        auto* popup = views.world.FindComponent<TBXTimedTourneyAnnouncementController>();
        ASSERT_NE(popup, nullptr);
        // The object's name is the same text that the analytics report as the popup's name, so
        // renaming the one without the other breaks a check here.
        EXPECT_EQ(popup->GetObject().Name(), "DailyTournamentAvailablePopup");
        auto& element = *popup->currentlyDisplayedElement;
        EXPECT_EQ(element.headerLabel->GetText(), "Rummy Tournament");
        // The description is put together from the points sentence, an empty line and a sentence
        // that is the same in both cases.
        EXPECT_EQ(element.descriptionLabel->GetText(),
                  std::string(c.line) + "\n\nFinish at the top to win a trophy.");
        // The later button is shown just when the caller asked for it. With it hidden, the case
        // presses the other button.
        EXPECT_EQ(element.tryLaterButton->GetObject().IsActiveSelf(), c.tryLater);
        ASSERT_FALSE(views.analytics.events.empty());
        EXPECT_EQ(views.analytics.events.back().name, "PopupShown");
        EXPECT_EQ(views.analytics.events.back().parameters.at("parameter_popup_name"),
                  "DailyTournamentAvailablePopup");
        if (c.tryLater) views.Render("tournament_announcement");

        (c.tryLater ? element.tryLaterButton : element.letsGoButton)->onClick.Invoke();
        views.Steps(12);
        // Comparing the whole list proves that the chosen callback ran once and the other one did
        // not run.
        EXPECT_EQ(calls, std::vector<std::string>{c.tryLater ? "later" : "letsGo"});
        EXPECT_EQ(audio.played,
                  (std::vector<std::string>{"announce/shown",
                                            c.tryLater ? "announce/later" : "announce/play"}));
        EXPECT_EQ(views.analytics.events.back().name, "PopupClicked");
        EXPECT_EQ(views.analytics.events.back().parameters.at("parameter_popup_option"), c.option);
        EXPECT_EQ(views.world.FindComponent<TBXTimedTourneyAnnouncementController>(true), nullptr)
            << "dismissed and destroyed";
    }
    // A new fixture with no popup asset: the call answers false, so the caller knows that neither
    // callback will come.
    TourneyViews views;
    views.tourney.definition().eventStartPopupControllerAsset.clear();
    EXPECT_FALSE(views.tourney.manager->activeEventOfKind()->ShowEventAnnouncementPopup(
        nullptr, true, nullptr))
        << "no template, no popup";
}

// Shows the enter box and then the update box. The first is closed in between, so that ShownBox
// can't return it in place of the second.
TEST(TimedTourneyViews, TheCustomizationBoxesHaveOneOkayButton) {
    TourneyViews views;
    views.tourney.manager->ShowTournamentCustomizationEnterPopup();
    views.Steps(12);
    auto* box = views.ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->titleText->GetText(), "Get Tournament Ready");
    EXPECT_EQ(box->button1->label->GetText(), "Okay");
    box->button1->onClick.Invoke();
    views.Steps(12);
    EXPECT_EQ(views.ShownBox(), nullptr);
    views.tourney.manager->ShowTournamentCustomizationUpdatePopup();
    views.Steps(12);
    ASSERT_NE(views.ShownBox(), nullptr);
    EXPECT_EQ(views.ShownBox()->titleText->GetText(), "Update Your Look");
}

// Puts the toast into the queue and clears it again. DoUpdate isn't called on the toast manager
// here, so the toast stays queued and doesn't start to show.
TEST(TimedTourneyViews, OpeningTheScreenClearsTheQueuedNewTournamentToasts) {
    TourneyViews views;
    // Made before the toast is requested, since the tournament's manager reaches it without being
    // given it here.
    KVT::UI::KVTToastManager toasts{*views.ui};
    using Type = KVT::UI::KVTToastManager::ToastType;
    views.tourney.manager->ShowNewTTOAvailableToast();
    EXPECT_TRUE(toasts.IsToastOfTypeInToastQueue(Type::TimedTourneyAvailable));
    views.tourney.manager->ClearScheduledToasts();
    EXPECT_FALSE(toasts.IsToastOfTypeInToastQueue(Type::TimedTourneyAvailable));
}

// Drives a real toast frame by frame, from the queue to the end of its flight, and checks where it
// goes, what it plays and that it leaves no badge.
TEST(TimedTourneyViews, TheNewTournamentToastFliesIntoThePlayButtonWithoutABadge) {
    TourneyViews views;
    // The new-goals toast's layout with the tournament's classes.
    for (const char* name : {"KVTNewGoalToast", "KVTNewGoalToastElement"}) {
        std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/ui/toasts/" + name + ".json");
        std::stringstream read;
        read << in.rdbuf();
        std::string text = read.str();
        // The order matters: the asset path contains the element's class name, so the path has to
        // be replaced first. Otherwise the class replacement would turn it into a path under
        // ui/toasts that isn't registered. The search resumes at the replaced spot, and it ends
        // because no replacement contains the text it replaces.
        for (const auto& [from, to] :
             {std::pair<std::string, std::string>{"ui/toasts/KVTNewGoalToastElement",
                                                  "DynamicEventsTest/TourneyToastElement"},
              {"KVTNewGoalToastController", "TBXTimedTourneyToastController"},
              {"KVTNewGoalToastElement", "TBXTimedTourneyToastElement"}})
            for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at))
                text.replace(at, from.size(), to);
        // The element's path must equal the one written into the toast's text above, or the toast
        // can't find its element.
        const std::string path =
            std::string("DynamicEventsTest/") +
            (std::string(name) == "KVTNewGoalToast" ? "TourneyToast" : "TourneyToastElement");
        views.templates.push_back(Engine::ObjectTemplate::FromText(text, path));
        views.world.GetResources().Add(path, views.templates.back());
    }
    using Type = KVT::UI::KVTToastManager::ToastType;
    KVT::UI::KVTToastManager toasts{*views.ui};
    // The prefab table is indexed by toast type, so this entry decides which template the
    // tournament's toast is made from.
    toasts.toastPrefabs[static_cast<int>(Type::TimedTourneyAvailable)] =
        views.world.GetResources().Load<Engine::ObjectTemplate>("DynamicEventsTest/TourneyToast");
    // Stands in for the shell around the toasts: the bar sizes, the play button and the goals
    // badge. It has to live as long as the toast that asks it.
    KVT::UI::KVTGoalToastHost host;
    host.toolbarWidth = [] { return 800.0f; };
    host.bottomBarHeight = [] { return 150.0f; };
    auto& play = views.world.CreateObject("Play", *views.canvasObject);
    play.Add<Engine::UI::RectTransform>().SetAnchoredPosition({-300, -800});
    // The glyph is a child of the play button. Its position is where the flight must end, and its
    // scale shows the bounce afterwards.
    auto& glyph = views.world.CreateObject("Glyph", play);
    glyph.Add<Engine::UI::RectTransform>().SetSizeDelta({40, 40});
    host.toolbarPlayButton = [&play] { return &play; };
    std::vector<std::string> journal;
    // This is the fixture's own host, which takes the toast's sounds, and not the local toast host
    // above.
    views.host.playAudioHook = [&](std::string_view s) { journal.emplace_back(s); };
    int badges = 0;
    host.attachToolbarGoalsBadge = [&] { ++badges; };

    views.tourney.manager->ShowNewTTOAvailableToast();
    // Advances the world and the toast manager by the same 0.05 seconds. Stepping just one of them
    // would let the animation and the queue drift apart.
    auto frame = [&](int n) {
        for (int i = 0; i < n; ++i) {
            views.Step(0.05f);
            toasts.DoUpdate({0.05f, 0.05f});
        }
    };
    // Enough for the manager to take the toast off the queue and make its instance.
    frame(2);
    auto* controller = toasts.currentToastInstance();
    // The cast proves that the class names replaced in the template text took effect and the
    // tournament's own controller was made.
    ASSERT_NE(dynamic_cast<TBXTimedTourneyToastController*>(controller), nullptr);
    auto* element =
        dynamic_cast<TBXTimedTourneyToastElement*>(controller->currentlyDisplayedElement);
    ASSERT_NE(element, nullptr);
    // 72 frames of 0.05 seconds, 3.6 seconds in all: 0.5, 2.3, 0.4 and 0.4 for the four phases. A
    // change to the toast's timings has to be followed here, or the flight is sampled at the wrong
    // time.
    frame(10 + 46 + 8 + 8);  // slid in, the pause, the slide, the check's bounce
    bool reachedGlyph = false;
    const auto glyphAt = glyph.GetTransform().Position();
    // The flight is sampled on each frame, for at most 20 frames or one second, so that a toast
    // that doesn't stop fails the test instead of hanging it.
    for (int i = 0; i < 20 && element->animating(); ++i) {
        frame(1);
        const auto p = element->presentationTarget->GetTransform().Position();
        // Once true it stays true, since the target may leave the spot again in a later frame. One
        // unit of tolerance is allowed on each axis.
        reachedGlyph |= std::abs(p.x - glyphAt.x) < 1 && std::abs(p.y - glyphAt.y) < 1;
    }
    EXPECT_TRUE(reachedGlyph) << "the toast flies into the play button";
    EXPECT_FALSE(element->animating());
    EXPECT_EQ(journal, (std::vector<std::string>{"newGoalsNotify", "newGoalsFlyUp"}));
    EXPECT_EQ(badges, 0) << "no goals badge for a tournament";
    EXPECT_FLOAT_EQ(glyph.GetTransform().LocalScale().x, 1.0f) << "its bounce is over";
}

// Looks up the background and the card back by the definition's customization id, first with an id
// that the options hold and then with one they lack.
TEST(TimedTourneyViews, ATournamentGameUsesTheDefinitionsLookWhenTheOptionsHaveIt) {
    TourneyWorld world;
    world.definition()._tournamentCustomizationId = 77;
    KVT::Common::KVTCustomizationOptions options(::testing::TempDir());
    auto background = std::make_shared<KVT::Common::KVTBackgroundDefinition>();
    background->_uniqueId = 77;
    auto back = std::make_shared<KVT::Common::KVTCardBackDefinition>();
    back->_uniqueId = 77;
    // The catalogue has to be filled before LoadRuntimeDefinitions, which makes the run-time
    // entries from it.
    options.UpdateBackgrounds({background});
    options.UpdateCardBacks({back});
    options.LoadRuntimeDefinitions();
    // The run-time options are copies of the catalogue's entries: the look
    // of that id among them.
    const auto shownBackground = world.manager->GetTournamentBackground(options);
    ASSERT_NE(shownBackground, nullptr);
    EXPECT_EQ(shownBackground->UniqueId(), 77);
    const auto shownBack = world.manager->GetTournamentCardBack(options);
    ASSERT_NE(shownBack, nullptr);
    EXPECT_EQ(shownBack->UniqueId(), 77);
    // No entry has the id 5, so both lookups give null instead of falling back to the look with id
    // 77.
    world.definition()._tournamentCustomizationId = 5;
    EXPECT_EQ(world.manager->GetTournamentBackground(options), nullptr);
    EXPECT_EQ(world.manager->GetTournamentCardBack(options), nullptr);
}

TEST(TimedTourneyViews, ThePlayButtonNamesTheNextMatchWithoutTheTournament) {
    TBXTimedTourneyProgressArchive archive;
    // Asks the archive anew on each call, so the same lambda shows the name before and after the
    // stage count changes.
    const auto name = [&] {
        return KVT::Content::LocString(
                   archive.GetTitleForCurrentOrNextMatchWithoutTournamentTitle())
            .Get();
    };
    EXPECT_EQ(name(), "Qualifier");
    // With no stage completed the next match is the qualifier, and with one completed it is the
    // final.
    archive.numberOfStagesCompleted = 1;
    EXPECT_EQ(name(), "Final");
}

// The game's play menu with the tournament's entry wired to it.
struct TourneyPlayMenu : MenusTest::MenusFixture {
    TourneyWorld tourney;
    KVT::UI::KVTPlayMenuController* menu = nullptr;
    std::vector<std::string> calls;

    // The manager's access to the menu is replaced by functions that hand out this menu and record
    // the requests. They capture this, so the fixture must stay where it is.
    TourneyPlayMenu() {
        menu = KVT::UI::InstantiateControllerFromTemplate<KVT::UI::KVTPlayMenuController>(
            *ui, world, "menus/KVTPlayMenu");
        auto& access = tourney.manager->playMenu;
        access.shownPlayMenu = [this] { return menu; };
        access.dismissPlayMenu = [this] { calls.push_back("dismiss"); };
        access.showNetworkNotAvailable = [this] { calls.push_back("no network"); };
    }
    // Two lookups exist because the menu may draw the entry with either kind of button. Both give
    // null when the menu has no button of that kind.
    KVT::UI::KVTSimplePlayMenuButton* Button() const {
        const auto buttons = menu->currentlyDisplayedElement->GetPlayMenuButtons(
            KVT::UI::PlayMenuButtons::DailyTournament);
        return buttons.empty() ? nullptr : buttons.front();
    }
    KVT::UI::KVTTMPButton* TmpButton() const {
        const auto buttons = menu->currentlyDisplayedElement->GetPlayMenuButton(
            KVT::UI::PlayMenuButtons::DailyTournament);
        return buttons.empty() ? nullptr : buttons.front();
    }
};

// Takes the entry through its states: hidden, running, completed and offline. The order matters,
// because each state builds on the one before it.
TEST(TimedTourneyPlayMenu, TheEntryFollowsTheFocusedTournamentAndOpensItsScreen) {
    TourneyPlayMenu fx;
    ASSERT_NE(fx.menu, nullptr);
    ASSERT_NE(fx.TmpButton(), nullptr);
    // Before the day's tournament: hidden.
    fx.tourney.manager->UpdatePlayMenuEntryUI(*fx.menu);
    EXPECT_FALSE(fx.TmpButton()->GetObject().IsActiveSelf());

    // No call to UpdatePlayMenuEntryUI follows, so the change of time alone must refresh the menu
    // that is shown.
    fx.tourney.At(Day(0, 13));
    EXPECT_TRUE(fx.TmpButton()->GetObject().IsActiveSelf());
    // This game's menu draws the tournament button without a secondary
    // label; a simple-style button would show the countdown in it.
    auto* button = fx.Button();
    if (auto* label = button ? button->GetSecondaryLabel() : nullptr) {
        EXPECT_FALSE(label->GetObject().IsActiveSelf()) << "no countdown while it runs";
    }
    fx.TmpButton()->onClick.Invoke();
    EXPECT_EQ(fx.calls, std::vector<std::string>{"dismiss"});
    // The recorded text names the place the screen was opened from. The menu is dismissed as part
    // of the same click.
    EXPECT_EQ(fx.tourney.manager->screensOpened, std::vector<std::string>{"Play Menu"});

    // Completed: the countdown to the tournament's end.
    fx.tourney.active()->AttemptToStartNewTournamentGame();
    // Two completed games, the qualifier and the final, finish the tournament while its day still
    // runs.
    fx.tourney.manager->OnTimedTourneyGameCompleted(true);
    fx.tourney.manager->OnTimedTourneyGameCompleted(true);
    fx.tourney.manager->UpdatePlayMenuEntryUI(*fx.menu);
    ASSERT_TRUE(fx.tourney.manager->timerLabelsCountdownDate.has_value());
    EXPECT_EQ(*fx.tourney.manager->timerLabelsCountdownDate, Day(1));
    if (auto* label = button ? button->GetSecondaryLabel() : nullptr) {
        EXPECT_TRUE(label->GetObject().IsActiveSelf());
        // It is still 13:00 and the tournament ends at the start of day 1, so 24 - 13 = 11 hours
        // are left.
        EXPECT_NE(label->GetText().find("11h"), std::string::npos) << label->GetText();
    }

    // Offline after its end: the network message instead of the screen.
    fx.calls.clear();
    fx.tourney.events.serverTime.trusted = false;
    // The clock is set directly, without At, so that the click itself has to deal with the ended
    // tournament and the untrusted time.
    fx.tourney.events.serverTime.now = Day(1, 1);
    fx.tourney.manager->OnPlayMenuEntryClicked();
    EXPECT_EQ(fx.calls, std::vector<std::string>{"no network"});
    // Still the one opening from the earlier click, so the offline click opened nothing.
    EXPECT_EQ(fx.tourney.manager->screensOpened.size(), 1u);
}

// Keeps a single record in memory. The record's save and retrieve do nothing, as the test needs
// just its presence and not its contents.
class OneGameStore : public TBX::Leagues::TBXSuspendedGame {
    class Record : public TBXISuspendedGameData {
        void SaveSuspendedGameVariables(KVT::Common::KVTIStorageWriter&) override {}
        void RetrieveSuspendedGameVariables(KVT::Common::KVTIStorageReader&) override {}
    };

protected:
    GameData GetSuspendedGameData() override {
        // The assignment belongs to the last branch: the first request makes a record and keeps
        // it, and later requests get that same one.
        return kept ? kept : kept = MakeSuspendedGameData();
    }
    GameData MakeSuspendedGameData() const override { return std::make_shared<Record>(); }
    bool UpdateSuspendedGameData(const GameData& data) override {
        kept = data;
        return true;
    }
    GameData kept;

public:
    // Opens the protected factory to the test, which needs a record to hand to
    // SuspendTournamentGame.
    GameData MakeSuspendedGameDataForTests() const { return MakeSuspendedGameData(); }
};

// Resumes twice, before and after a game is stored. The two counters tell the paths apart: dealt
// rises for a new round and resumed for a stored game.
TEST(TimedTourneyResume, AStoredGameGoesBackThroughTheGameLogicElseANewRoundIsDealt) {
    TourneyWorld tourney;
    tourney.At(Day(0, 13));
    SuspendingGame game;
    auto store = std::make_shared<OneGameStore>();
    // The store has to be in place before the first resume, which consults it.
    tourney.manager->InitSuspendedGame(store);
    tourney.manager->ResumeTournamentGame();
    EXPECT_EQ(tourney.active()->dealt, 1) << "nothing stored: a new round";
    EXPECT_EQ(game.resumed, 0);
    tourney.manager->SuspendTournamentGame(store->MakeSuspendedGameDataForTests());
    ASSERT_TRUE(tourney.manager->HasSuspendedTournamentGameSaved());
    tourney.manager->ResumeTournamentGame();
    EXPECT_EQ(game.resumed, 1);
    // Unchanged since the first resume, so the stored game came back without a new round being
    // dealt on top of it.
    EXPECT_EQ(tourney.active()->dealt, 1);
}

}  // namespace
}  // namespace TBX::DynamicEvent::TimedTourney::Testing
