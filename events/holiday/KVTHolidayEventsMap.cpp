// The holiday manager's map: its configuration from the active event and its
// theme (base, challenge, badge and decoration nodes), and the travel
// pattern's map screen with the holiday values (showing and dismissing it,
// unlocking a level with the badge animation, the map's buttons and nodes,
// and the blocker with its popup and rewarded video).
#include <algorithm>
#include <utility>

#include "events/framework/KVTEventTexts.h"
#include "events/holiday/KVTHolidayEventsManager.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/map/screens/KVTEventsHubSagaMapKindScreens.h"
#include "events/travel/KVTTravelPatternMapConfig.h"
#include "events/travel/KVTTravelPatternMapScreen.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::Holiday {

using S = KVTHolidayEventsServices;

// ---------------------------------------------------------------------------
// Configuration

HolidayEventBaseNodeConfigData KVTHolidayEventsManager::PopulateSagaMapBaseNodeData(
    const KVTHolidayEventMapTheme& t) const {
    // The dark color serves both the shadow and the lock. The in-progress outline takes the
    // theme's StartColor, which the challenge and decoration nodes read too, so changing that one
    // theme value recolors the in-progress outline on all three kinds of node.
    HolidayEventBaseNodeConfigData d;
    d.nodeBaseColor = t.nodeBaseColor;
    d.nodeRingColor = t.nodeOuterCircleColor;
    d.nodeShadowColor = t.nodeDarkColor;
    d.nodeLockColor = t.nodeDarkColor;
    d.nodeOutlineLockedColor = t.nodeOutlineColor;
    d.nodeOutlineAchievedColor = t.nodeOutlineFilledColor;
    d.nodeOutlineInProgressColor = t.StartColor;
    return d;
}

// Same layout as the base nodes but fed from the theme's nodeChallenge colors. The in-progress
// outline is the exception: it uses the shared StartColor, so a challenge level in progress is
// outlined like a normal one.
HolidayEventChallengeNodeConfigData KVTHolidayEventsManager::PopulateSagaMapChallengeNodeData(
    const KVTHolidayEventMapTheme& t) const {
    HolidayEventChallengeNodeConfigData d;
    d.nodeBaseColor = t.nodeChallengeBaseColor;
    d.nodeRingColor = t.nodeChallengeOuterCircleColor;
    d.nodeShadowColor = t.nodeChallengeDarkColor;
    d.nodeLockColor = t.nodeChallengeDarkColor;
    d.nodeOutlineLockedColor = t.nodeChallengeOutlineColor;
    d.nodeOutlineAchievedColor = t.nodeChallengeOutlineFilledColor;
    d.nodeOutlineInProgressColor = t.StartColor;
    return d;
}

// Builds the badge nodes through the shared travel pattern helper, which gets the event, its
// assets, the holiday data and a callback that looks up a level's badge status in this manager.
// Without an active event or its definition the map is empty, which the config accepts as having
// no badge nodes.
std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData>
KVTHolidayEventsManager::PopulateBadgeNodeData() const {
    auto active = activeEvent();
    if (!active || !active->eventDefinition()) return {};
    // Stands in when no holiday data is loaded, so the helper can take a reference in both cases.
    // It is a local, so that reference is valid for the duration of the call and must not be kept.
    const KVTHolidayEventsData empty;
    return Travel::PatternBadgeNodes(
        *active, active->eventDefinition()->holidayEventAssets(),
        _holidayEventsData ? *_holidayEventsData : empty,
        [this](std::int32_t level) { return GetBadgeStatusForLevel(level); });
}

// Makes one entry per decoration level of the active event, keyed by level number; a level listed
// twice ends up as a single entry. The outline and ring colors are those of the base nodes, while
// the center, icon and card back have decoration colors of their own.
std::map<std::int32_t, SagaMapDecorationNodeConfigData>
KVTHolidayEventsManager::PopulateDecorationNodeData(const KVTHolidayEventMapTheme& t) const {
    std::map<std::int32_t, SagaMapDecorationNodeConfigData> nodes;
    auto active = activeEvent();
    if (!active) return nodes;
    for (std::int32_t level : active->decorationLevels()) {
        SagaMapDecorationNodeConfigData d;
        // The sprite depends on the level's position in the decoration list, so it is looked up
        // per level. The other values come from the theme and are the same for all decoration
        // nodes.
        d.cardFrontSprite = GetDecorationSpriteByLevel(level);
        d.centerSpriteColor = t.decorationNodeCenterColor;
        d.baseColor = t.nodeBaseColor;
        d.ringColor = t.nodeOuterCircleColor;
        d.shadowColor = t.nodeDarkColor;
        d.lockColor = t.nodeDarkColor;
        d.outlineLockedColor = t.nodeOutlineColor;
        d.outlineAchievedColor = t.nodeOutlineFilledColor;
        d.outlineInProgressColor = t.StartColor;
        d.nodeCompleteIconColor = t.decorationNodeIconUnlockedColor;
        d.nodeInCompleteIconColor = t.decorationNodeIconLockedColor;
        d.cardBackSpriteColor = t.decorationCardBackColor;
        d.cardBackOutlineColor = t.decorationCardBackOutlineColor;
        nodes[level] = std::move(d);
    }
    return nodes;
}

// The position of the level in the event's decoration list is the index of its picture. With
// decoration levels 3, 7 and 12, level 7 gives index 1 and so the second revealed decoration.
// Reordering the list therefore changes which picture a level shows. A level that is not in the
// list, or a missing event or definition, gives an empty string.
std::string KVTHolidayEventsManager::GetDecorationSpriteByLevel(std::int32_t level) const {
    auto active = activeEvent();
    if (!active || !active->eventDefinition()) return {};
    const auto levels = GetDecorationLevelsForCurrentEvent();
    const auto it = std::find(levels.begin(), levels.end(), level);
    if (it == levels.end()) return {};
    return active->eventDefinition()->holidayEventAssets().GetRevealedDecorationByIndex(
        static_cast<std::int32_t>(it - levels.begin()));
}

bool KVTHolidayEventsManager::IsDecorationLevel(std::int32_t level) const {
    const auto levels = GetDecorationLevelsForCurrentEvent();
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Builds a fresh map config from the active event, or returns null when there is none. A missing
// definition or theme does not stop it: the colors then come from a default-constructed theme. The
// caller owns the result, but the config is given addresses of data owned by this manager and by
// the active event, so it should not be used after they are gone.
std::unique_ptr<KVTHolidayEventsSagaMapConfigData>
KVTHolidayEventsManager::CreateSagaMapConfigData() {
    auto active = activeEvent();
    if (!active) return nullptr;
    const auto& definition = active->eventDefinition();
    const KVTHolidayEventMapTheme* theme = definition ? definition->GetMapTheme() : nullptr;
    // Has to be declared before the reference t and live as long as it, because t may refer to
    // this object until the function returns.
    const KVTHolidayEventMapTheme defaults;
    const KVTHolidayEventMapTheme& t = theme ? *theme : defaults;
    // The path colors are written into a member, not into the config, because the config receives
    // the address of that member. A later call overwrites the same member, so an older config
    // pointing at it would see the new colors.
    sagaMapPathConfig_.pathBaseColor = t.mapPathColor;
    sagaMapPathConfig_.pathFillColor = t.mapPathFilledColor;
    auto config = std::make_unique<KVTHolidayEventsSagaMapConfigData>(
        sagaMapWorldSpaceController(), sagaMapDefinitions, &sagaMapPathConfig_,
        &active->blockerDefinition, active->GetNumberOfLevelsInEvent());
    config->backgroundSprite = t.mapBackgroundSprite();
    // The definition's blocker picture; without one the template's stays.
    if (definition && !definition->GetBlockerTheme().empty()) {
        SagaMap::KVTSagaMapBlockerTheme blocker;
        blocker.blockerSprite = definition->GetBlockerTheme();
        config->blockerTheme = blocker;
    }
    // The four sets of node data are filled in before the two location updates below run on the
    // config; keep new node data above those calls.
    config->baseNodeConfigData = PopulateSagaMapBaseNodeData(t);
    config->badgeNodeLevelConfigData = PopulateBadgeNodeData();
    config->decorationNodeLevelConfigData = PopulateDecorationNodeData(t);
    config->challengeNodeLevelConfigData = PopulateSagaMapChallengeNodeData(t);
    config->UpdateSpecialNodeLocations();
    const auto challenges = GetChallengeLevelsForCurrentEvent();
    config->UpdateChallengeNodeLocations(challenges);
    // Comes last, when the config already has its blocker definition and level count, both of
    // which the calculation reads.
    UpdateSagaMapBlockerLevel(*config);
    return config;
}

// Moves the blocker on to the next blocker level, worked out from the highest unlocked level and
// the number of levels on the map. Although the method is const, it writes through the config's
// pointer, and for a config made by CreateSagaMapConfigData that pointer was taken from the active
// event, so the event's own blocker changes. A config without a blocker is left alone.
void KVTHolidayEventsManager::UpdateSagaMapBlockerLevel(
    KVTEventsHubSagaMapConfigData& config) const {
    if (!config.blockerDefinition) return;
    config.blockerDefinition->SetBlockerLevel(config.blockerDefinition->GetNextBlockerLevel(
        highestUnlockedLevel(), config.totalNumLevels));
}

// Colors for the screen around the map. Without an event, definition or theme the default config
// is returned unchanged. Header and footer share the map's background color, so they blend into
// the map.
Events::UI::KVTEventsHubSagaMapScreenThemeConfig
KVTHolidayEventsManager::PopulateSagaMapUIThemeConfig() const {
    Events::UI::KVTEventsHubSagaMapScreenThemeConfig c;
    auto active = activeEvent();
    const auto* t =
        active && active->eventDefinition() ? active->eventDefinition()->GetMapTheme() : nullptr;
    if (!t) return c;
    c.headerColor = t->mapBackgroundColor;
    c.footerColor = t->mapBackgroundColor;
    c.subHeaderColor = t->subheaderColor;
    c.homeButtonColor = t->buttonColor;
    c.progressionBarColor = t->progressionColor;
    c.dividerColor = t->dividerColor;
    return c;
}

// ---------------------------------------------------------------------------
// What the shared map screen asks of the holiday kind

Travel::KVTTravelPatternMapValues KVTHolidayEventsManager::MapScreenValues() const {
    // Collects what differs between the holiday map and other users of the shared travel pattern
    // screen: asset paths, text keys, and the location and reward names passed along for deals and
    // videos. The Key values are looked up as texts, so a renamed key has to be renamed in the
    // text tables as well.
    Travel::KVTTravelPatternMapValues v;
    v.kindName = "holiday";
    v.worldSpacePathName = "holidayEventSagaMapWorldSpacePath";
    v.screenPath = holidayEventSagaMapUIScreenPath;
    v.worldSpacePath = holidayEventSagaMapWorldSpacePath;
    v.badgeWidget = eventHubBadgeWidget;
    v.badgeScale = badgeScale;
    v.completedButtonKey = "HOLIDAY_EVENTS_COMPLETED_SAGAMAP_BUTTON";
    v.unlockPathButtonKey = "HOLIDAY_EVENTS_SAGA_MAP_UNLOCK_PATH_BUTTON";
    v.playLevelKey = "HOLIDAY_EVENTS_PLAY_LEVEL_X";
    v.blockerBodyKey = "HOLIDAY_EVENTS_COME_BACK_TOMORROW_OR_WATCH_RV";
    v.blockerUnlockKey = "HOLIDAY_EVENTS_BLOCKER_POPUP_UNLOCK_NOW_BUTTON";
    v.popupPrefix = POPUP_PREFIX;
    v.moreDealsLocation = "holiday_event_more_deals_prompt";
    v.levelStartLocation = "holiday_event_level_start";
    v.rewardType = "free_holiday_event_deals";
    return v;
}

std::string KVTHolidayEventsManager::MapMarkerSprite() const {
    auto a = activeEvent();
    return a && a->eventDefinition() ? a->eventDefinition()->holidayEventAssets().markerSprite()
                                     : std::string();
}

// Gives the look of the active event's badge reward, or nothing if the event has no rewards or no
// badge among them. Sprites and colors are asked of the badge with the current reward status, so
// the result is a snapshot and has to be fetched again after the status changes.
std::optional<Travel::KVTTravelBadgeLook> KVTHolidayEventsManager::MapBadgeLook() const {
    auto active = activeEvent();
    const auto* rewards = active ? active->rewards() : nullptr;
    const auto* badge = rewards ? rewards->badgeReward() : nullptr;
    if (!badge) return std::nullopt;
    // A badge was found, so active is known to be set from here on and needs no further check.
    const auto* definition = active->eventDefinition().get();
    const auto* status = active->rewardsStatusTyped();
    Travel::KVTTravelBadgeLook look;
    look.badgeSprite = badge->GetBadgeSprite(definition, status);
    look.borderSprite = badge->GetBadgeBorderSprite(definition, status);
    look.badgeColor = badge->GetBadgeColor(definition, status);
    look.borderColor = badge->GetBadgeBorderColor(definition, status);
    look.gleam = true;
    look.fitIconAndWidenBorder = false;
    return look;
}

// Timings from the holiday data, or the default-constructed ones while no data is loaded. They are
// returned by value, so the local defaults can be used safely.
Travel::KVTTravelBadgeAnimationTimings KVTHolidayEventsManager::MapBadgeTimings() const {
    const HolidayEventsSagaMapBadgeNodeConfig defaults;
    return _holidayEventsData ? _holidayEventsData->GetSagaMapBadgeNodeConfig() : defaults;
}

// After a win the highest unlocked level has already moved on, so the level just won is normally
// the one before it: with 6 as the highest, the result is 5. If level 6 is a decoration level, 6
// itself is returned.
std::int32_t KVTHolidayEventsManager::MapLevelAfterWin() const {
    const std::int32_t highest = highestUnlockedLevel();
    return IsDecorationLevel(highest) ? highest : highest - 1;
}

// ---------------------------------------------------------------------------
// The map's operations

Events::UI::KVTHolidayEventsHubSagaMapScreenController*
KVTHolidayEventsManager::sagaMapUIController() const {
    // The operations from here on mostly forward to mapScreen_, which holds the map's screen,
    // world space and badge animations. They use it without a check, so it has to be set before
    // any of them is called. Behavior belonging to the map as such goes there; what stays here is
    // specific to the holiday events.
    return mapScreen_->screen();
}

KVTEventsHubSagaMapWorldSpaceController* KVTHolidayEventsManager::sagaMapWorldSpaceController()
    const {
    return mapScreen_->map();
}

// Returns a reference into mapScreen_, not a copy, so the list may change under a caller that
// holds on to it while animations come and go.
const std::vector<std::unique_ptr<Travel::KVTTravelBadgeEarnedAnimation>>&
KVTHolidayEventsManager::badgeAnimations() const {
    return mapScreen_->badgeAnimations();
}

std::vector<Events::UI::KVTEventHubBadgeWidget*> KVTHolidayEventsManager::earnedBadgeWidgets()
    const {
    return mapScreen_->earnedBadgeWidgets();
}

std::vector<Engine::Object*> KVTHolidayEventsManager::badgeContainerImageTransforms() const {
    return mapScreen_->badgeContainerImageTransforms();
}

void KVTHolidayEventsManager::ConfigureSagaMapDataIfNeeded() {
    mapScreen_->ConfigureIfNeeded();
}

void KVTHolidayEventsManager::UpdateSagaMapWithCurrentConfigData() {
    mapScreen_->UpdateWithCurrentConfig();
}

void KVTHolidayEventsManager::RefreshLevelMarker() {
    mapScreen_->RefreshLevelMarker();
}

// The second argument is ignored; it has no effect on how the map is shown.
void KVTHolidayEventsManager::ShowSagaMap(bool unlockNextLevel, bool) {
    HandleShowSagaMap(unlockNextLevel);
}

// Does nothing without an active event. A request to unlock the next level on an event that has
// not been attempted shows the expired prompt instead of the map, since there can be no win to
// unlock from. Opening the map without unlocking skips that test.
void KVTHolidayEventsManager::HandleShowSagaMap(bool unlock) {
    auto active = activeEvent();
    if (!active) return;
    if (unlock && !active->HasEventBeenAttempted()) {
        AttemptToShowEventExpiredPrompt();
        return;
    }
    mapScreen_->Show(unlock);
}

bool KVTHolidayEventsManager::IsEventViewDisplayed() const {
    return mapScreen_->IsDisplayed();
}

bool KVTHolidayEventsManager::IsHolidayEventSagaMapActive() const {
    return mapScreen_->IsActive();
}

// The screen pointer is null while no map screen exists; a size change is then simply dropped.
void KVTHolidayEventsManager::HandleSagaMapScreenSizeChanged() {
    if (auto* screen = sagaMapUIController())
        screen->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
}

void KVTHolidayEventsManager::DismissSagaMap() {
    mapScreen_->Dismiss();
}

void KVTHolidayEventsManager::HandleUnlockNewLevel() {
    mapScreen_->HandleUnlockNewLevel();
}

// The callback is moved on to the map screen, so this manager keeps no copy of it. The same holds
// for the transition between levels below.
void KVTHolidayEventsManager::ShowBadgeEarnedAnimation(std::function<void(bool)> onComplete) {
    mapScreen_->ShowBadgeEarnedAnimation(std::move(onComplete));
}

void KVTHolidayEventsManager::OnSagaMapEarnBadgeAnimationCompleted(bool played) {
    mapScreen_->OnBadgeAnimationCompleted(played);
}

void KVTHolidayEventsManager::TransitionSagaMapFromLastLevelToCurrentLevel(
    std::function<void()> onComplete) {
    mapScreen_->TransitionFromLastLevelToCurrentLevel(std::move(onComplete));
}

void KVTHolidayEventsManager::OnSagaMapPlayButtonClicked() {
    mapScreen_->OnPlayButtonClicked();
}

void KVTHolidayEventsManager::OnSagaMapNodeClicked(std::int32_t level) {
    mapScreen_->OnNodeClicked(level);
}

void KVTHolidayEventsManager::OnSagaMapBackButtonClicked() {
    mapScreen_->OnBackButtonClicked();
}

void KVTHolidayEventsManager::PlayNextLevelOnSagaMap(bool fromBlockerPrompt) {
    mapScreen_->PlayNextLevel(fromBlockerPrompt);
}

void KVTHolidayEventsManager::OnAdRewardedPlayLevel() {
    mapScreen_->OnAdRewardedPlayLevel();
}

// A moved blocker can change what the play button offers, so its text is refreshed; the map's
// nodes are not rebuilt here.
void KVTHolidayEventsManager::OnSagaMapBlockerLevelUpdated() {
    mapScreen_->UpdatePlayButtonText();
}

std::shared_ptr<Engine::Texture> KVTHolidayEventsManager::LoadMessageBoxImage(
    const std::string& path) {
    return MapScreen::LoadMessageBoxImage(path);
}

void KVTHolidayEventsManager::ShowEventSagaMapBlockerPopup(std::int32_t level) {
    mapScreen_->ShowBlockerPopup(level);
}

bool KVTHolidayEventsManager::ShouldActivateRewardedVideo() const {
    return mapScreen_->ShouldActivateRewardedVideo();
}

void KVTHolidayEventsManager::HandleAdParamsReady() {
    // The version is part of the key under which LevelDealsOfTheWeek caches its result. Without
    // the increment, easy objectives would be checked against deal numbers from before the new
    // parameters arrived.
    ++adParamsVersion_;  // replacements may have changed
    if (ShouldActivateRewardedVideo()) S::Call(holidayServices.activateRewardedAds);
}

}  // namespace KVT::Events::Holiday
