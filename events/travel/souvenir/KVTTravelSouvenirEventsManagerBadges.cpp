// The souvenir map after a won level: its configuration built anew for each
// show, the souvenir of a badge level (the shop's coins, the scrapbook, the
// event-completed banner), and the walk on to the current level; UI input
// stays off from the unlock until the flow has ended.
#include "events/framework/KVTEventTexts.h"
#include "events/travel/KVTTravelPatternMapConfig.h"
#include "events/travel/KVTTravelPatternMapScreen.h"
#include "events/travel/KVTTravelPatternPrompts.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::Events::TravelSouvenir {

using S = Travel::KVTTravelEventsServices;

namespace {
// One constant serves both Acquire and Release, so the lock taken when the unlock starts is
// released under the same key at the end of the badge flow.
constexpr std::string_view kLevelUnlockFlow = "levelUnlock";
}  // namespace

// ---------------------------------------------------------------------------
// The map configuration

std::unique_ptr<KVTTravelSouvenirEventsSagaMapConfigData>
KVTTravelSouvenirEventsManager::CreateSagaMapConfigData(
    KVTEventsHubSagaMapWorldSpaceController* map) {
    auto active = activeEvent();
    // Callers must expect null: without an active event and its definition there is no theme,
    // blocker or level count to build from.
    if (!active || !active->eventDefinition()) return nullptr;
    const auto& theme = active->eventDefinition()->GetMapTheme();
    sagaMapPathConfig_.pathBaseColor = theme.pathSegmentBaseColor;
    sagaMapPathConfig_.pathFillColor = Engine::Color::White();
    // A copy of the definitions for each show.
    sagaMapDefinitionsCopy_.reset();
    // With no definitions the copy stays empty after the reset, and the config is then handed a
    // null pointer instead of stale data.
    if (sagaMapDefinitions) sagaMapDefinitionsCopy_ = *sagaMapDefinitions;
    // The config is given addresses, not copies: the definitions copy and path config belong to
    // this manager, the blocker definition to the active event. Those owners have to outlive any
    // use the config makes of them.
    auto config = std::make_unique<KVTTravelSouvenirEventsSagaMapConfigData>(
        map, sagaMapDefinitionsCopy_ ? &*sagaMapDefinitionsCopy_ : nullptr, &sagaMapPathConfig_,
        &active->blockerDefinition, active->GetNumberOfLevelsInEvent());
    Travel::FillPatternMapConfig(*config, theme, *active);
    config->baseNodeConfigData = PopulateSagaMapBaseNodeData(theme);
    config->badgeNodeLevelConfigData = PopulateBadgeNodeData();
    // Runs after the base and badge node data are assigned, so the special nodes are placed with
    // both already filled in.
    config->UpdateSpecialNodeLocations();
    UpdateSagaMapBlockerLevel(*config);
    return config;
}

// Each badge level becomes a key with default node data. Because the result is a map, levels 5,
// 10, 10 give two entries; without an active event it is empty.
std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData>
KVTTravelSouvenirEventsManager::PopulateBadgeNodeData() const {
    std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData> nodes;
    if (auto active = activeEvent())
        for (std::int32_t level : active->badgeLevels()) nodes[level] = {};
    return nodes;
}

void KVTTravelSouvenirEventsManager::UpdateSagaMapBlockerLevel(
    KVTEventsHubSagaMapConfigData& config) const {
    if (!config.blockerDefinition) return;
    // The next blocker is worked out from the player's progress and the event's length, then
    // written back into the definition the config points to, not into a private copy.
    config.blockerDefinition->SetBlockerLevel(config.blockerDefinition->GetNextBlockerLevel(
        highestUnlockedLevel(), config.totalNumLevels));
}

void KVTTravelSouvenirEventsManager::SetPlayButtonText(const std::string& text, bool blocked) {
    if (auto* screen = sagaMapUIController()) screen->UpdatePlayButtonText(text, blocked);
}

void KVTTravelSouvenirEventsManager::OnSagaMapBlockerLevelUpdated() {
    auto* screen = sagaMapUIController();
    if (!screen || !screen->sagaMapWorldSpaceController()) return;
    mapScreen_->UpdatePlayButtonText();
}

// ---------------------------------------------------------------------------
// Level unlock and souvenirs

void KVTTravelSouvenirEventsManager::HandleUnlockNewLevel() {
    auto active = activeEvent();
    // Taken before ShowBadgeEarnedAnimation, which can run its callback before it returns when
    // there is no badge to show.
    inputLock.Acquire(kLevelUnlockFlow);
    if (auto* screen = sagaMapUIController()) screen->SetPlayButtonEnabled(false, false, false);
    ShowBadgeEarnedAnimation([this] { OnSagaMapEarnBadgeAnimationCompleted(); });
    if (auto* map = sagaMapWorldSpaceController(); map && active) {
        // The map rests on the level just won before anything moves.
        const std::int32_t won =
            std::min(highestUnlockedLevel() - 1, active->GetNumberOfLevelsInEvent());
        // The level won is one below the highest unlocked, capped at the event's length. With 20
        // levels, a highest unlocked of 8 gives 7, and 23 gives 20.
        map->SetSagaMapToLevel(won, true, true);
        map->SetSagaMapLevelMarkerToLevel(won, false);
        map->ShowPathToHighestLevelLocked();
    }
    if (travelServices.logAnalyticsEvent)
        travelServices.logAnalyticsEvent(
            IsEventCompleted() ? "TravelEventComplete" : "TravelEventProgress", {});
}

// onCompleted runs at once on the early returns, when there is nothing to animate. Once a badge is
// shown, the chain ends in OnBadgeEarnedAnimationCompleted instead.
void KVTTravelSouvenirEventsManager::ShowBadgeEarnedAnimation(std::function<void()> onCompleted) {
    auto active = activeEvent();
    auto* screen = sagaMapUIController();
    // At a highest unlocked level of 1 this is 0, meaning nothing has been won, and the passed >=
    // 1 test rejects it before the badge levels are searched.
    const std::int32_t passed = highestUnlockedLevel() - 1;
    const bool badgeLevel =
        active && passed >= 1 &&
        std::ranges::find(active->badgeLevels(), passed) != active->badgeLevels().end();
    // ForEachLayout serves here only to detect a layout; a missing screen or one with no layouts
    // leaves this false.
    bool hasLayout = false;
    if (screen)
        screen->ForEachLayout([&](UI::KVTEventsHubSagaMapScreenElements&) { hasLayout = true; });
    if (!badgeLevel || !hasLayout) {
        if (onCompleted) onCompleted();
        return;
    }
    auto* status = active->rewardsStatusTyped();
    status->newlyEarnedBadge = true;
    status->earnedDate = Common::KVTDateTime::Now();
    // Zero or below counts as no badge to place in the scrapbook, so the flow finishes here
    // without the coins.
    const auto badge = static_cast<std::int32_t>(status->badgeStatus);
    if (badge <= 0) {
        if (onCompleted) onCompleted();
        return;
    }
    if (auto* map = sagaMapWorldSpaceController()) map->SetCloudLevel(passed);
    SetPlayButtonText(KVTEventTexts::Get("PUZZLE_EVENTS_COLLECT"), false);
    // The scrapbook follows the shop's coins; the flow then waits on it.
    StartTokenShopAnimation(highestUnlockedLevel(), [this, badge] {
        auto* screen = sagaMapUIController();
        if (!screen) return;
        screen->CreateScrapbook(badge);
        // Two animations with separate endings: the badge's flight carries the flow on to its end,
        // while the slide-in only updates the layouts and the map node.
        screen->StartShopBadgeToScrapbookAnimation(
            [this] { OnBadgeToScrapBookAnimationCompleted(); }, highestUnlockedLevel());
        screen->AnimateScrapbookSlideIn([this] { OnScrapbookSlideInCompleted(); });
    });
}

void KVTTravelSouvenirEventsManager::OnScrapbookSlideInCompleted() {
    auto* screen = sagaMapUIController();
    if (!screen) return;
    screen->ForEachLayout([](UI::KVTEventsHubSagaMapScreenElements& layout) {
        layout.SetRewardsBadged(true);
        // Drawn above the scrapbook in landscape.
        if (layout.layoutType().IsOrientationMatch(
                KVT::UI::KVTLayout::LayoutOrientations::Landscape) &&
            layout.buttonPlay.Get())
            layout.buttonPlay->GetObject().SetParent(&layout.GetObject(), true);
    });
    const std::int32_t passed = highestUnlockedLevel() - 1;
    if (auto* map = sagaMapWorldSpaceController()) {
        if (auto* node = map->sagaMapWorldSpaceScrollView().GetNodeForLevel(passed))
            node->UpdateNodeButtonType(false, true);
        map->SetSagaMapLevelMarkerToLevel(passed, false);
    }
}

// A completed event with a screen plays the banner first and returns, so the final step runs once,
// from the banner's callback. In the other cases it runs directly, even after the map has been
// dismissed for want of an active event, so the input lock is still released.
void KVTTravelSouvenirEventsManager::OnBadgeToScrapBookAnimationCompleted() {
    auto active = activeEvent();
    if (active && active->IsEventCompleted()) {
        if (auto* screen = sagaMapUIController()) {
            screen->StartEventCompletedAnimation([this] { OnBadgeEarnedAnimationCompleted(); });
            return;
        }
    } else if (!active) {
        DismissSagaMap();
        if (auto* hub = Hub::instance()) hub->ShowEventsHub(false, {});
    }
    OnBadgeEarnedAnimationCompleted();
}

void KVTTravelSouvenirEventsManager::OnBadgeEarnedAnimationCompleted() {
    // Undoes the disabling done in HandleUnlockNewLevel.
    SetPlayButtonEnabled(true, true);
    // The unlock's lock goes; the flow waits on the scrapbook now.
    inputLock.Release(kLevelUnlockFlow);
}

}  // namespace KVT::Events::TravelSouvenir
