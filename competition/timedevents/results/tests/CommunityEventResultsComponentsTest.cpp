// The community event's results-screen blocks on the hub template's track
// and ranking: the header builds the track and catches up when shown, the
// details count down behind the time-left prefix and fill the ranking.
#include <gtest/gtest.h>

#include <string>

#include "competition/timedevents/KVTCommunityEventData.h"
#include "competition/timedevents/KVTCommunityEventManager.h"
#include "competition/timedevents/KVTCommunityEventPopups.h"
#include "competition/timedevents/KVTTimedEventLibraryManager.h"
#include "competition/timedevents/results/KVTCommunityEventResultsComponents.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderTypes.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "game/results/KVTResultsController.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::TimedEvents {
namespace {

// A running event halfway between two tiers, with the hub's views to borrow and a results
// controller to pass to Init. The members are destroyed before the fixture base, so the library
// goes first.
struct ResultsBlocks : ControlsTest::ControlsFixture {
    KVTTimedEventLibraryManager library;
    KVTCommunityEventManager* manager = nullptr;
    std::shared_ptr<KVTCommunityEventData> event = std::make_shared<KVTCommunityEventData>();
    KVTCommunityEventHubElements* hub = nullptr;
    UI::KVTResultsController* results = nullptr;

    ResultsBlocks() {
        Engine::RegisterRenderTypes(world);  // the track's drawn tier pictures
        RegisterCommunityEventResultsTypes(world);
        auto& root = world.CreateObject("Library");
        manager = &root.Add<KVTCommunityEventManager>();
        // The manager is already on the object and the handle is set before LoadMyData, which
        // collects the managers from there.
        library.sceneObject = Engine::Handle<Engine::Object>(&root);
        Common::KVTDictionaryStorage store;
        library.LoadMyData(store);
        auto definition = std::make_shared<KVTCommunityEventDefinition>();
        definition->eventId = "community";
        const auto now = Common::KVTDateTime::Now();
        // Two days in and three to go puts today inside the playable days, and the end date gives
        // the countdown its three days.
        definition->startDate = now.AddDays(-2);
        definition->endDate = now.AddDays(3);
        // The tiers end at 100 and 200; the two empty reward lists below match them one to one.
        definition->tierRequirements = {KVTCommunityEventTierRequirements(100),
                                        KVTCommunityEventTierRequirements(200)};
        KVTCommunityEventVariant variant;
        variant.variantId = "red";
        variant.tierRewards = {{}, {}};
        definition->variants = std::make_shared<std::vector<KVTCommunityEventVariant>>(
            std::vector<KVTCommunityEventVariant>{variant});
        event->SetTimedEventDefinition(definition);
        // The countdown depends on the status: left at NotStarted, the span would be zero instead
        // of three days.
        event->RecomputeStatus();
        event->variantSelected = "red";
        // The last look at 50 lies below the first tier's 100, while the newest value 120 lies
        // past it but below 200. Catching up therefore completes exactly one tier.
        event->serverData.lastViewedCommunityProgress = 50;
        event->serverData.cachedCommunityProgress = 120;
        // Set directly rather than through ActivateEvent, so no activation step runs; the blocks
        // read only this pointer.
        manager->activeEvent = event;
        auto layout = world.GetResources().Load<Engine::ObjectTemplate>(
            "communityevents/KVTCommunityEventHubElements");
        // The tests copy view handles from this instance into their own blocks, so the views are
        // real ones from the template.
        hub = world.Instantiate(*layout, canvasObject)->Find<KVTCommunityEventHubElements>();
        results = &world.CreateObject("Results").Add<UI::KVTResultsController>();
    }
};

TEST(CommunityEventResultsBlocks, TheHeaderBuildsTheTrackAndCatchesUpWhenShown) {
    ResultsBlocks fx;
    auto& header =
        fx.world.CreateObject("Header").Add<KVTCommunityEventResultsScreenHeaderComponentView>();
    header.rewardView = fx.hub->rewardView;
    header.Init(*fx.results);
    auto& track = *header.rewardView;
    // An assertion that ends the test, since the lines below index into the items.
    ASSERT_EQ(track.rewardItems.size(), 2u);
    EXPECT_EQ(track.curInProgressView, track.rewardItems[0].Get());  // the last look: tier 0
    header.ContainerWasShown(*fx.results);
    // The catch-up is animated, so the world has to step before the end state can be checked.
    fx.Steps(40);
    // The viewed value has moved from 50 to the cached 120, which finishes tier 0 and leaves tier
    // 1 in progress.
    EXPECT_EQ(fx.event->serverData.lastViewedCommunityProgress, 120);
    EXPECT_EQ(track.rewardItems[0]->curState, KVTCommunityEventRewardItemView::State::Completed);
    EXPECT_EQ(track.curInProgressView, track.rewardItems[1].Get());
    header.ContainerWasDismissed(*fx.results);
}

TEST(CommunityEventResultsBlocks, TheDetailsCountDownBehindTheTimeLeftPrefix) {
    ResultsBlocks fx;
    auto& details =
        fx.world.CreateObject("Details").Add<KVTCommunityEventResultsScreenDetailsComponentView>();
    // The handles have to be set before Init, which writes the label and fills the ranking.
    details.countdownLabel = fx.hub->countdownLabel;
    details.rankingView = fx.hub->rankingView;
    details.Init(*fx.results);
    ASSERT_EQ(details.eventData, fx.event.get());
    const std::string text = details.countdownLabel->GetText();
    // The day count is rounded up, so the moment that may pass between setup and Init does no
    // harm: 259199 seconds still read as 3 days, just as the full 259200 do.
    EXPECT_EQ(text, "<b>Time left:</b> 3 days left");
    EXPECT_FALSE(details.rankingView->rankingText->GetText().empty());
    const double before = details.countdownTimer.approxSecondsLeft;
    // Only the second value, the real time step, is nonzero, and the countdown must fall by
    // exactly those 10 seconds.
    details.DoUpdate({0.0f, 10.0f});
    EXPECT_DOUBLE_EQ(details.countdownTimer.approxSecondsLeft, before - 10.0);
}

// Here the handles come from the templates' own data instead of being set by the test, so a block
// whose track, label or ranking is not wired up fails.
TEST(CommunityEventResultsBlocks, TheShippedBlocksCarryTheirTrackAndRanking) {
    ResultsBlocks fx;
    auto load = [&fx](const char* path) {
        auto made = fx.world.GetResources().Load<Engine::ObjectTemplate>(path);
        return made ? fx.world.Instantiate(*made, fx.canvasObject) : nullptr;
    };
    auto* header = load("communityevents/KVTCommunityEventResultsHeader")
                       ->Find<KVTCommunityEventResultsScreenHeaderComponentView>();
    auto* details = load("communityevents/KVTCommunityEventResultsDetails")
                        ->Find<KVTCommunityEventResultsScreenDetailsComponentView>();
    // Stops the test before a block that was not found is used.
    ASSERT_TRUE(header && details);
    header->Init(*fx.results);
    details->Init(*fx.results);
    // Two items, one for each tier requirement of the fixture's event.
    EXPECT_EQ(header->rewardView->rewardItems.size(), 2u);
    EXPECT_EQ(details->countdownLabel->GetText(), "<b>Time left:</b> 3 days left");
}

}  // namespace
}  // namespace KVT::TimedEvents
