// The community event's popups and reward track on the shipped templates
// under assets/communityevents: the screen table's look-ups and failures,
// the choice of a variant, the end popup's first and later texts, the
// reward-unlocked popup without a pending tier, the track's states and its
// catch-up, and the ranking pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/timedevents/KVTCommunityEventData.h"
#include "competition/timedevents/KVTCommunityEventPopups.h"
#include "competition/timedevents/KVTCommunityEventScreenTable.h"
#include "competition/timedevents/KVTTimedEventLibraryManager.h"
#include "competition/timedevents/tests/CommunityEventSounds.h"
#include "engine/core/Object.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/ui/RectTransform.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/data/KVTGameWonResult.h"
#include "game/base/services/KVTPuzzleUpdateResult.h"
#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "game/base/tests/recorders/RecordingResultsView.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "ui/controls/tests/ControlsRenderSupport.h"

namespace KVT::TimedEvents {
namespace {

using Type = KVTCommunityEventPopupType;
using State = KVTCommunityEventRewardItemView::State;

// A rendered world with one manager, one active event and a screen table. The event has tiers at
// 100, 200 and 300 and three variants. Tests create it as a local object, so a test that loops
// over cases can build a new one for each case and no popup, sound or flag carries over.
struct CommunityPopups : ControlsTest::RenderedControlsFixture {
    KVT::Testing::RecordingAudioManager audio;
    // The event's own sounds, started from the core hooks' community set,
    // written among the core sounds played.
    Testing::CommunityEventSounds sounds{audio.played};
    KVTTimedEventLibraryManager library;
    // Not owned here: the component belongs to the "Library" object in the world.
    KVTCommunityEventManager* manager = nullptr;
    std::shared_ptr<KVTCommunityEventData> event = std::make_shared<KVTCommunityEventData>();
    KVTCommunityEventLazyLoadingDefinitions table;

    CommunityPopups() : RenderedControlsFixture(1080, 1920) {
        // The event's types are registered before a component is added or a template is made from
        // them.
        RegisterCommunityEventTypes(world);
        auto& root = world.CreateObject("Library");
        manager = &root.Add<KVTCommunityEventManager>();
        // Links the library to the object that carries the manager before its data is loaded. The
        // results screen test later reaches the manager through the library.
        library.sceneObject = Engine::Handle<Engine::Object>(&root);
        Common::KVTDictionaryStorage store;
        library.LoadMyData(store);

        auto definition = std::make_shared<KVTCommunityEventDefinition>();
        definition->eventId = "community";
        // Ended yesterday, still shown for a few days after.
        const auto today = Common::KVTDateTime::Now();
        definition->startDate = today.AddDays(-8);
        definition->endDate = today.AddDays(-1);
        definition->eventAfterPlayableDayCount = 5;
        definition->tierRequirements = {KVTCommunityEventTierRequirements(100),
                                        KVTCommunityEventTierRequirements(200),
                                        KVTCommunityEventTierRequirements(300)};
        std::vector<KVTCommunityEventVariant> variants;
        for (const char* id : {"red", "green", "blue"}) {
            KVTCommunityEventVariant v;
            v.variantId = id;
            v.displayName = std::string("The ") + id + " set";
            // The tiers hold no rewards, but there are three of them to match the three
            // requirements.
            for (int tier = 0; tier < 3; ++tier) v.tierRewards.push_back({});
            variants.push_back(v);
        }
        definition->variants =
            std::make_shared<std::vector<KVTCommunityEventVariant>>(std::move(variants));
        event->SetTimedEventDefinition(definition);
        event->hasParticipatedInEvent = true;
        // Set directly instead of through AttemptToActivateEvent, so activation does not work out
        // a status here. A test that depends on the status sets currentEventStatus itself.
        manager->activeEvent = event;

        // The popup paths are filled in below, but the toolbar and results screen paths are not;
        // tests that need those set them. The manager does not know the table until a test assigns
        // lazyLoadingDefinitions.
        table.uiManager = ui.get();
        table.world = &world;
        table.choicePopupPath = "communityevents/KVTCommunityEventChoice";
        table.startingSoonPopupPath = "communityevents/KVTCommunityEventStartingSoon";
        table.timeToPlayPopupPath = "communityevents/KVTCommunityEventTimeToPlay";
        table.hubPopupPath = "communityevents/KVTCommunityEventHub";
        table.endPopupPath = "communityevents/KVTCommunityEventEnd";
        table.unlockedPopupPath = "communityevents/KVTCommunityEventRewardUnlocked";
    }
    // Makes the popup, shows it and runs 20 steps so that its opening is under way or done before
    // the test reads it. The result is null when no popup was made or when it has another
    // controller type, so callers check it before use.
    template <typename Controller>
    Controller* Open(Type type) {
        auto* shown = dynamic_cast<Controller*>(table.InstantiatePopup(type));
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. The null check
        // on the next line does the guarding instead.
        EXPECT_NE(shown, nullptr);
        if (shown) table.ShowPopup(*shown, true, true);
        Steps(20);
        return shown;
    }
    // Looks for the hook anywhere in the list, whatever its position or count. Tests that care
    // about the order compare audio.played as a whole.
    bool Played(const std::string& hook) const {
        return std::find(audio.played.begin(), audio.played.end(), hook) != audio.played.end();
    }
    void Render(const std::string& name) { RenderTo("COMMUNITY_EVENT_SHOTS", name); }
};

TEST(CommunityEventScreenTable, TypesMapToTheirTemplatesAndFailuresAreNamed) {
    CommunityPopups fx;
    EXPECT_EQ(fx.table.GetPath(Type::Hub), fx.table.hubPopupPath);
    EXPECT_FALSE(fx.table.GetPath(Type::None).has_value());
    // A value outside the named types is treated like None: it has no path, and asking for one
    // does no harm.
    EXPECT_FALSE(fx.table.GetPath(static_cast<Type>(9)).has_value());
    const std::vector<Type> types = {Type::Choice, Type::StartingSoon, Type::TimeToPlay,
                                     Type::Hub,    Type::End,          Type::RewardUnlocked};
    // The vectors are compared element by element, so the order of the types is checked too, and
    // None must be absent.
    EXPECT_EQ(fx.table.GetPopupTypes(), types);

    KVT::Testing::LogCapture log;
    EXPECT_EQ(fx.table.InstantiatePopup(Type::None), nullptr);
    // The log names a popup by its number: None is 0, and End further down is 5. A type without a
    // path and a path without a template are told apart by "Unable to find path" and "Unable to
    // load".
    EXPECT_TRUE(log.Contains("Unable to find path 0"));
    fx.table.endPopupPath = "communityevents/NoSuchPopup";
    EXPECT_FALSE(fx.table.ShowPopup(Type::End, nullptr));
    EXPECT_TRUE(log.Contains("Unable to load 5"));
    EXPECT_TRUE(log.Contains("[the screen template belongs to the community event]"));

    // Results blocks: the one that loads is made, the missing one is logged.
    fx.table.resultsScreenDetailsComponentViewPaths = {
        "communityevents/NoSuchBlock", "communityevents/KVTCommunityEventHubElements"};
    EXPECT_EQ(fx.table.LoadResultsScreenDetailsComponentOptions(*fx.canvasObject).size(), 1u);
    EXPECT_TRUE(log.Contains("Unable to load KVTCommunityEventResultsScreenDetailsComponentView"));
}

TEST(CommunityEventPopups, TheManagerOpensThemFromTheTableWithTheirOwnOpeningSound) {
    // Makes itself the analytics instance for as long as it lives and clears the instance at the
    // end, so the next case does not log into a destroyed recorder.
    struct Analytics : Platform::RecordingAnalyticsManager {
        Analytics() { SetInstance(this); }
        ~Analytics() override { SetInstance(nullptr); }
        // Compares whole names, so the space at the end of "CommunityEventTimeToPlayPrompt " in
        // the cases below counts and must not be trimmed.
        bool Logged(const std::string& name) const {
            return std::any_of(events.begin(), events.end(),
                               [&](const Event& e) { return e.name == name; });
        }
    };
    struct Case {
        const char* name;
        bool withTable;
        Type type;
        bool opens;
        std::vector<std::string> sounds;  // the event's own and the view manager's, in order
        const char* logged;               // none: no analytics event
    } cases[] = {
        {"hub", true, Type::Hub, true, {"hubWindowIn"}, "CommunityEventHubShown"},
        {"time to play",
         true,
         Type::TimeToPlay,
         true,
         {"windowInSound"},
         "CommunityEventTimeToPlayPrompt "},
        {"starting soon",
         true,
         Type::StartingSoon,
         true,
         {"windowInSound"},
         "CommunityEventFirstPrompt"},
        {"no screen table", false, Type::Hub, false, {}, nullptr},
    };
    for (const Case& c : cases) {
        CommunityPopups fx;
        // Declared after the fixture, so it is destroyed first, and events logged while the
        // fixture is built are not recorded.
        Analytics analytics;
        KVT::Testing::LogCapture log;
        // The view manager's sounds go into the same list as the event's own. One comparison then
        // covers both kinds and their order.
        fx.ui->playAudioHook = [&fx](std::string_view hook) { fx.audio.played.emplace_back(hook); };
        fx.manager->lazyLoadingDefinitions = c.withTable ? &fx.table : nullptr;
        fx.manager->ShowPopup(c.type);
        fx.Steps(20);
        EXPECT_EQ(fx.ui->IsViewDisplayed(), c.opens) << c.name;
        // An exact match: the hub plays its own opening sound and the general "windowInSound" is
        // not added to it, while the other two popups have just the general one.
        EXPECT_EQ(fx.audio.played, c.sounds) << c.name;
        if (c.logged) EXPECT_TRUE(analytics.Logged(c.logged)) << c.name;
        // Without a table the request ends in a log message: no view opens, no sound plays and
        // nothing is thrown.
        if (!c.withTable)
            EXPECT_TRUE(log.Contains("template definitions are not defined")) << c.name;
    }
}

TEST(CommunityEventPopups, TheToolbarButtonIsTheTablesTemplate) {
    CommunityPopups fx;
    fx.table.playfieldButtonBarPath = "communityevents/KVTCommunityEventToolbarButton";
    // The path is already in the table, but the manager has not been given the table yet, so it
    // has no asset to name.
    EXPECT_EQ(fx.manager->GetToolbarAsset(), std::nullopt);
    fx.manager->lazyLoadingDefinitions = &fx.table;
    EXPECT_EQ(fx.manager->GetToolbarAsset(),
              std::optional<std::string>("communityevents/KVTCommunityEventToolbarButton"));
}

TEST(CommunityEventResultsScreen, APlayableEventPutsItsBlocksOnTheScreenUnlessAPieceWasAdded) {
    using Section = Common::KVTResultsView::ModularContentSection;
    using Placement = Common::KVTResultsView::ModularContentPlacement;
    // The blocks attach when four things hold together: the event is playable, the player takes
    // part, no piece was added and there is a table. The last four rows each break one of them.
    // The sound tells the refusals apart: a player outside the event or an event that is not
    // playable gives silence, while an added piece or a missing table gives the ordinary
    // "windowInSound".
    struct Case {
        const char* name;
        bool playable, participated, pieceAdded, withTable;
        bool attaches;
        const char* sound;  // none: no sound
    } cases[] = {
        {"playable", true, true, false, true, true, "hubWindowIn"},
        {"not taking part", true, false, false, true, false, nullptr},
        {"not playable", false, true, false, true, false, nullptr},
        {"a piece was added", true, true, true, true, false, "windowInSound"},
        {"no screen table", true, true, false, false, false, "windowInSound"},
    };
    for (const Case& c : cases) {
        CommunityPopups fx;
        fx.table.resultsScreenHeaderComponentViewPaths = {
            "communityevents/KVTCommunityEventHubElements"};
        // One of the two paths has no template behind it, so the Stats section is expected to
        // receive one block, not two and not none.
        fx.table.resultsScreenDetailsComponentViewPaths = {
            "communityevents/NoSuchBlock", "communityevents/KVTCommunityEventEndElements"};
        fx.manager->lazyLoadingDefinitions = c.withTable ? &fx.table : nullptr;
        // The fixture leaves the status unset, so each row sets it here. The event's dates have
        // already passed, which means the results screen goes by the stored status.
        fx.event->currentEventStatus =
            c.playable ? KVTTimedEventStatus::Playable : KVTTimedEventStatus::AfterPlayable;
        fx.event->hasParticipatedInEvent = c.participated;
        Common::KVTGameWonResult won(false, 100, 60, 40, 0, 0, false, false, false);
        Common::KVTPuzzleUpdateResult piece;
        piece.pieceAdded = c.pieceAdded;
        won.puzzleResult = std::make_shared<const Common::KVTPuzzleUpdateResult>(piece);
        KVT::Testing::RecordingResultsView screen;
        // Through the library, as the game's results set-up reaches it.
        fx.library.ConfigureResultsScreen(&won, screen);
        if (c.attaches) {
            // ASSERT, because the checks below index into the list. It ends the whole test at the
            // first row that fails, not just this row.
            ASSERT_EQ(screen.attached.size(), 2u) << c.name;
            // The header block takes the place of the screen's own header, while the details block
            // is added in front of the statistics, which stay.
            EXPECT_EQ(screen.attached[0].section, Section::Header);
            EXPECT_EQ(screen.attached[0].placement, Placement::Replacement);
            EXPECT_EQ(screen.attached[0].templates.size(), 1u);
            EXPECT_EQ(screen.attached[1].section, Section::Stats);
            EXPECT_EQ(screen.attached[1].placement, Placement::Before);
            EXPECT_EQ(screen.attached[1].templates.size(), 1u) << "the missing block is left out";
        } else {
            EXPECT_TRUE(screen.attached.empty()) << c.name;
        }
        // Either exactly one sound or an empty list, so a second sound on top of the expected one
        // would fail.
        EXPECT_EQ(fx.audio.played,
                  c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{})
            << c.name;
    }
}

TEST(CommunityEventPopups, TheChoiceIsDoneOnlyWithAVariantTicked) {
    CommunityPopups fx;
    auto* popup = fx.Open<KVTCommunityEventChoiceController>(Type::Choice);
    ASSERT_NE(popup, nullptr);
    auto& e = *popup->currentlyDisplayedElement;
    // The template has four choice views and the event three variants, so the view at index 3 has
    // nothing to show.
    ASSERT_EQ(e.choiceViews.size(), 4u);
    EXPECT_EQ(e.choiceViews[1]->text->GetText(), "The green set");
    EXPECT_EQ(e.choiceViews[3]->variant, nullptr);  // no fourth variant: template state
    EXPECT_EQ(e.choiceViews[3]->text->GetText(), "Variant");
    // Nothing is ticked when the popup opens, so it cannot be confirmed yet.
    EXPECT_FALSE(e.buttonDone()->IsInteractable());

    e.choiceViews[1]->button->onClick.Invoke();
    EXPECT_TRUE(e.choiceViews[1]->IsSelected());
    EXPECT_TRUE(e.buttonDone()->IsInteractable());
    EXPECT_TRUE(fx.Played("pickChoiceCheckboxOn"));
    fx.Render("community_choice");
    // A second click on the same view unticks it, which also takes the Done button away again.
    e.choiceViews[1]->button->onClick.Invoke();
    EXPECT_FALSE(e.choiceViews[1]->IsSelected());
    EXPECT_FALSE(e.buttonDone()->IsInteractable());
    EXPECT_TRUE(fx.Played("pickChoiceCheckboxOff"));

    // Ticks the third view after the second was unticked; its variant is "blue". The event
    // receives the ID when Done is clicked, as the check below shows.
    e.choiceViews[2]->button->onClick.Invoke();
    e.buttonDone()->onClick.Invoke();
    EXPECT_TRUE(fx.Played("pickChoiceConfirmation"));
    EXPECT_EQ(fx.event->variantSelected, std::optional<std::string>("blue"));
    // Closing takes some steps, so the search for the controller has to wait for them.
    fx.Steps(20);
    EXPECT_EQ(fx.world.FindComponent<KVTCommunityEventChoiceController>(true), nullptr);
}

TEST(CommunityEventPopups, TheEndPopupTellsTheNewsOnceThenTheAfterwardsTexts) {
    CommunityPopups fx;
    fx.event->variantSelected = "red";
    // The same popup is opened twice on one event. The first pass must show the first title and
    // the second pass the other, so the order of this array matters.
    const char* titles[] = {"Community Event Complete", "Together We Did It!"};
    for (const char* title : titles) {
        auto* popup = fx.Open<KVTCommunityEventEndController>(Type::End);
        ASSERT_NE(popup, nullptr);
        auto& e = *popup->currentlyDisplayedElement;
        EXPECT_EQ(e.titleText->GetText(), title);
        EXPECT_TRUE(fx.Played("endPopupWindowIn"));
        // Compares pointers, not text. That works because title is copied from the array, and it
        // limits the picture to the first pass.
        if (title == titles[0]) fx.Render("community_end");
        // Done must be clicked and the steps run before the next pass, so that the first popup is
        // closed when the second opens.
        e.buttonDone()->onClick.Invoke();
        fx.Steps(20);
    }
    // The flag is kept on the event and not on the popup, so it outlasts the popup that was
    // closed.
    EXPECT_TRUE(fx.event->hasShownEventEndPopup);
}

TEST(CommunityEventPopups, ARewardUnlockedPopupWithoutAPendingTierClosesAtOnce) {
    CommunityPopups fx;
    fx.event->variantSelected = "red";
    // Made without being shown, unlike in Open, because the test is about what the popup finds out
    // while it is being set up. No progress is set on the event, so there is no newly reached tier
    // to announce.
    auto* popup = dynamic_cast<KVTCommunityEventRewardUnlockedController*>(
        fx.table.InstantiatePopup(Type::RewardUnlocked));
    ASSERT_NE(popup, nullptr);
    // The controller is still returned when it has nothing to show; this flag is how the caller
    // learns of it.
    EXPECT_FALSE(popup->didInitializeProperly);
}

TEST(CommunityEventPopups, TheHubTrackCatchesUpTierByTierWithTheirClips) {
    CommunityPopups fx;
    fx.event->variantSelected = "green";
    // The gap between the two values is what the track has to catch up on: 150 lies between 100
    // and 200, so index 1 is in progress, and 250 lies between 200 and 300, so index 2 is.
    fx.event->serverData.lastViewedCommunityProgress = 150;  // tier 1 in progress
    fx.event->serverData.cachedCommunityProgress = 250;      // the community passed tier 1
    auto* popup = fx.Open<KVTCommunityEventHubController>(Type::Hub);
    ASSERT_NE(popup, nullptr);
    auto& track = *popup->currentlyDisplayedElement->rewardView;
    ASSERT_EQ(track.rewardItems.size(), 3u);
    // Already at the new value after the 20 steps in Open. The item states are read after 40 more,
    // when the catch-up has had time to finish.
    EXPECT_EQ(fx.event->serverData.lastViewedCommunityProgress, 250);  // marked at the catch-up
    EXPECT_EQ(popup->currentlyDisplayedElement->titleLabel->GetText(), "The green set");
    fx.Steps(40);
    EXPECT_EQ(track.rewardItems[0]->curState, State::Completed);
    EXPECT_EQ(track.rewardItems[1]->curState, State::Completed);
    EXPECT_EQ(track.rewardItems[2]->curState, State::InProgress);
    // The track's pointer has moved on with the states and now names the third item.
    EXPECT_EQ(track.curInProgressView, track.rewardItems[2].Get());
    fx.Render("community_hub");
    // Each tier is a drawn card, its completed badge a drawn tick: their
    // corners show what lies behind, unlike a plain square.
    Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
    // The frame has the size of the screen, so a projected point can be used directly as a pixel
    // position.
    Engine::Texture frame(fx.world.GetScreen().Width(), fx.world.GetScreen().Height());
    Engine::SoftwareRenderDevice out(frame);
    fx.renderer.Render(fx.world, out);
    // Screen points count y from the bottom and texture rows count from the top, so the row is
    // flipped: on a frame 1920 high, y = 0 reads row 1919.
    const auto pixel = [&](Engine::Vector3 w) {
        const Engine::Vector3 p = fx.camera->WorldToScreenPoint(w);
        return frame.GetPixel(static_cast<int>(p.x), frame.Height() - 1 - static_cast<int>(p.y));
    };
    // Returns how far apart two colours are, as the sum of the differences in red, green and blue,
    // from 0 to 765. One sample is taken near a corner and the other at the given fractions of the
    // width and height. A plain square in one colour would give 0.
    const auto roundedAndDrawn = [&](const Engine::Object& o, float fx_, float fy) {
        const auto c = Engine::UI::RectTransform::Of(o)->GetWorldCorners();
        // Two per cent of the way along the diagonal from the top left corner: inside the
        // rectangle, but outside a shape with rounded corners.
        const Engine::Color32 corner = pixel(c[1] + (c[3] - c[1]) * 0.02f);
        const Engine::Color32 inside =
            pixel({c[0].x + (c[2].x - c[0].x) * fx_, c[0].y + (c[1].y - c[0].y) * fy, c[0].z});
        return std::abs(corner.r - inside.r) + std::abs(corner.g - inside.g) +
               std::abs(corner.b - inside.b);
    };
    // Covers the two completed tiers; the third is still in progress.
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto& item = *track.rewardItems[i];
        ASSERT_NE(item.scaleContainer.Get(), nullptr);
        // The second sample lies at half the width and 3% of the height, on the card's lower edge,
        // where the rim is drawn.
        EXPECT_GT(roundedAndDrawn(*item.scaleContainer, 0.5f, 0.03f), 100) << "the card's rim";
        const Engine::Object* badge = nullptr;
        // Keeps the last child, which is the one drawn on top. It stays null if the container is
        // empty, and the check below catches that.
        for (const Engine::Object& child : item.completedContainer->Children()) badge = &child;
        ASSERT_NE(badge, nullptr);
        EXPECT_GT(roundedAndDrawn(*badge, 0.5f, 0.5f), 100) << "the badge's disc";
    }

    // Past the last requirement every tier is completed and none in progress.
    fx.event->serverData.cachedCommunityProgress = 900;
    // Both values are 900, so there is nothing to catch up on and Refresh can set the final states
    // without further steps.
    fx.event->serverData.lastViewedCommunityProgress = 900;
    track.Refresh();
    for (auto& item : track.rewardItems) EXPECT_EQ(item->curState, State::Completed);
    // With the last requirement of 300 passed there is no tier left to point to, so code that uses
    // this pointer has to allow for null.
    EXPECT_EQ(track.curInProgressView, nullptr);
}

TEST(CommunityEventPopups, TheRankingPointerStaysOnItsBar) {
    CommunityPopups fx;
    fx.event->variantSelected = "red";
    auto* popup = fx.Open<KVTCommunityEventHubController>(Type::Hub);
    ASSERT_NE(popup, nullptr);
    auto& ranking = *popup->currentlyDisplayedElement->rankingView;
    EXPECT_FALSE(ranking.rankingText->GetText().empty());
    // The limits come from the container's own rectangle and include both ends. With x = -200 and
    // a width of 400, for example, the pointer may stand anywhere from -200 to 200.
    const auto bar = ranking.barPointerContainer->GetRect();
    EXPECT_GE(ranking.barPointer->AnchoredPosition().x, bar.x);
    EXPECT_LE(ranking.barPointer->AnchoredPosition().x, bar.x + bar.width);
}

}  // namespace
}  // namespace KVT::TimedEvents
