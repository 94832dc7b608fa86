// The holiday manager's map: its configuration from the active event and its
// theme (base, challenge, badge and decoration nodes), showing and
// dismissing it, unlocking a level with the badge animation, the map's
// buttons and nodes, and the blocker with its popup and rewarded video.
#include <algorithm>

#include "events/framework/KVTEventTexts.h"
#include "events/holiday/KVTHolidayEventsManager.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Events::Holiday {

using Common::KVTLogger;
using S = KVTHolidayEventsServices;

namespace {

std::string WithArg(std::string_view key, const std::string& arg) {
    const std::vector<std::string> args{arg};
    return Common::FormatCompositeLenient(KVTEventTexts::Get(key), args);
}

}  // namespace

// ---------------------------------------------------------------------------
// Configuration

HolidayEventBaseNodeConfigData KVTHolidayEventsManager::PopulateSagaMapBaseNodeData(
    const KVTHolidayEventMapTheme& t) const {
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

std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData>
KVTHolidayEventsManager::PopulateBadgeNodeData() const {
    std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData> nodes;
    auto active = activeEvent();
    if (!active || !active->eventDefinition()) return nodes;
    const auto& assets = active->eventDefinition()->holidayEventAssets();
    const KVTHolidayEventsData empty;
    const auto& data = _holidayEventsData ? *_holidayEventsData : empty;
    for (std::int32_t level : active->badgeLevels()) {
        const KVTHolidayEventBadgeStatus status = GetBadgeStatusForLevel(level);
        KVTEventsHubSagaMapBadgeNodeConfigData node;
        node.badgeSprite = assets.GetBadgeSpriteForStatus(status);
        node.badgeFillSprite = data.GetBadgePathFillOutlineForStatus(status);
        node.borderSprite = data.GetBadgeBorderSpriteForStatus(status);
        node.badgeLockedSprite = data.GetBadgeLockedImageForStatus(status);
        node.shadowSprite = data.GetBadgeBorderShadowForStatus(status);
        node.badgeLockedColor = data.GetBadgeColorForStatus(status, true);
        node.badgeUnlockedColor = data.GetBadgeColorForStatus(status, false);
        node.borderColor = data.GetBorderColorForStatus(status);
        nodes[level] = std::move(node);
    }
    return nodes;
}

std::map<std::int32_t, SagaMapDecorationNodeConfigData>
KVTHolidayEventsManager::PopulateDecorationNodeData(const KVTHolidayEventMapTheme& t) const {
    std::map<std::int32_t, SagaMapDecorationNodeConfigData> nodes;
    auto active = activeEvent();
    if (!active) return nodes;
    for (std::int32_t level : active->decorationLevels()) {
        SagaMapDecorationNodeConfigData d;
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

std::unique_ptr<KVTHolidayEventsSagaMapConfigData>
KVTHolidayEventsManager::CreateSagaMapConfigData() {
    auto active = activeEvent();
    if (!active) return nullptr;
    const auto& definition = active->eventDefinition();
    const KVTHolidayEventMapTheme* theme = definition ? definition->GetMapTheme() : nullptr;
    const KVTHolidayEventMapTheme defaults;
    const KVTHolidayEventMapTheme& t = theme ? *theme : defaults;
    sagaMapPathConfig_.pathBaseColor = t.mapPathColor;
    sagaMapPathConfig_.pathFillColor = t.mapPathFilledColor;
    auto config = std::make_unique<KVTHolidayEventsSagaMapConfigData>(
        sagaMapWorldSpaceController_.get(), sagaMapDefinitions, &sagaMapPathConfig_,
        &active->blockerDefinition, active->GetNumberOfLevelsInEvent());
    config->backgroundSprite = t.mapBackgroundSprite();
    if (definition && !definition->GetBlockerTheme().empty())
        config->blockerTheme = SagaMap::KVTSagaMapBlockerTheme{};
    config->baseNodeConfigData = PopulateSagaMapBaseNodeData(t);
    config->badgeNodeLevelConfigData = PopulateBadgeNodeData();
    config->decorationNodeLevelConfigData = PopulateDecorationNodeData(t);
    config->challengeNodeLevelConfigData = PopulateSagaMapChallengeNodeData(t);
    config->UpdateSpecialNodeLocations();
    const auto challenges = GetChallengeLevelsForCurrentEvent();
    config->UpdateChallengeNodeLocations(challenges);
    UpdateSagaMapBlockerLevel(*config);
    return config;
}

void KVTHolidayEventsManager::UpdateSagaMapBlockerLevel(
    KVTEventsHubSagaMapConfigData& config) const {
    if (!config.blockerDefinition) return;
    config.blockerDefinition->SetBlockerLevel(config.blockerDefinition->GetNextBlockerLevel(
        highestUnlockedLevel(), config.totalNumLevels));
}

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

void KVTHolidayEventsManager::ConfigureSagaMapDataIfNeeded() {
    auto* map = sagaMapWorldSpaceController_.get();
    if (!map || map->IsSagaMapConfigured()) return;
    if (!sagaMapConfigData) sagaMapConfigData = CreateSagaMapConfigData();
    if (!sagaMapConfigData) return;
    sagaMapConfigData->sagaMapController = map;
    map->Configure(
        sagaMapConfigData.get(), highestUnlockedLevel(),
        [this](std::int32_t level) { OnSagaMapNodeClicked(level); },
        [this] { ShowEventSagaMapBlockerPopup(highestUnlockedLevel()); });
    map->AddLevelBlockerStateListener(this, [this] { OnSagaMapBlockerLevelUpdated(); });
}

void KVTHolidayEventsManager::UpdateSagaMapWithCurrentConfigData() {
    auto* map = sagaMapWorldSpaceController_.get();
    if (!map || !sagaMapConfigData) return;
    map->SetSagaMapConfigData(sagaMapConfigData.get());
    map->UpdateSagaMapCurrentLevel(highestUnlockedLevel());
    map->UpdateSagaMapWithCurrentConfig();
}

void KVTHolidayEventsManager::RefreshLevelMarker() {
    auto* map = sagaMapWorldSpaceController_.get();
    auto active = activeEvent();
    if (!map || !active) return;
    if (active->blockerDefinition.IsLevelBlocked(highestUnlockedLevel()))
        map->RemoveLevelMarker();
    else
        map->SetSagaMapLevelMarkerToLevel(
            std::min(highestUnlockedLevel(), active->GetNumberOfLevelsInEvent()), false);
}

// ---------------------------------------------------------------------------
// Showing and dismissing

void KVTHolidayEventsManager::ShowSagaMap(bool unlockNextLevel, bool) {
    HandleShowSagaMap(unlockNextLevel);
}

void KVTHolidayEventsManager::HandleShowSagaMap(bool unlock) {
    auto active = activeEvent();
    if (!active) return;
    if (unlock && !active->HasEventBeenAttempted()) {
        AttemptToShowEventExpiredPrompt();
        return;
    }
    if (!sagaMapWorldSpaceController_) {
        std::string error = "no world-space map template";
        if (holidayServices.createSagaMapWorldSpace)
            sagaMapWorldSpaceController_ = holidayServices.createSagaMapWorldSpace(error);
        if (!sagaMapWorldSpaceController_) {
            KVTLogger::LogError(
                "You must assign a lazy loading holidayEventSagaMapWorldSpacePath for saga map "
                "world space controller: " +
                error);
            return;
        }
        sagaMapWorldSpaceController_->AddLevelBlockerStateListener(
            this, [this] { OnSagaMapBlockerLevelUpdated(); });
    }
    auto* map = sagaMapWorldSpaceController_.get();
    RefreshBlockerLevel();
    sagaMapConfigData = CreateSagaMapConfigData();
    sagaMapConfigData->sagaMapController = map;
    map->setUnlockNextLevelTransitionInProgress(unlock);
    ConfigureSagaMapDataIfNeeded();
    UpdateSagaMapWithCurrentConfigData();
    if (holidayServices.configureSagaMapScreen) {
        const auto& d = active->eventDefinition();
        const std::string title =
            d && d->GetEventName().IsValid() ? KVTEventTexts::Get(d->GetEventName().kvtKey) : "";
        holidayServices.configureSagaMapScreen(title, PopulateSagaMapUIThemeConfig());
    }
    if (holidayServices.setSagaMapPlayButtonBorder)
        holidayServices.setSagaMapPlayButtonBorder(IsChallengeLevel(highestUnlockedLevel()));
    if (S::Ask(holidayServices.isPlayMenuDisplayed) && services.dismissPlayMenu)
        services.dismissPlayMenu();
    if (holidayServices.playAudioHook) holidayServices.playAudioHook("sagaMapOpen");
    if (holidayServices.showSagaMapScreen) holidayServices.showSagaMapScreen(unlock);
    if (unlock) {
        HandleUnlockNewLevel();
    } else {
        map->SetSagaMapToLevel(std::min(highestUnlockedLevel(), active->GetNumberOfLevelsInEvent()),
                               true, true);
        RefreshLevelMarker();
    }
    if (Hub::IsFeatureAvailable()) S::Call(holidayServices.hidePlayfieldButton);
    isWatchingBlockerRVFirstTime = true;
}

bool KVTHolidayEventsManager::IsEventViewDisplayed() const {
    return S::Ask(holidayServices.isSagaMapShowing);
}

void KVTHolidayEventsManager::DismissSagaMap() {
    if (IsEventViewDisplayed()) S::Call(holidayServices.dismissSagaMapScreen);
}

void KVTHolidayEventsManager::EnablePlayButton(bool enabled) {
    if (holidayServices.setSagaMapPlayButtonEnabled)
        holidayServices.setSagaMapPlayButtonEnabled(enabled, IsEventInProgress());
    if (holidayServices.setSagaMapPlayButtonBorder)
        holidayServices.setSagaMapPlayButtonBorder(IsChallengeLevel(highestUnlockedLevel()));
}

// ---------------------------------------------------------------------------
// Unlocking a level

void KVTHolidayEventsManager::HandleUnlockNewLevel() {
    auto active = activeEvent();
    if (!active) return;
    if (holidayServices.setUIInputEnabled) holidayServices.setUIInputEnabled(false);
    EnablePlayButton(false);
    // The map stands on its level before the animation: without one the
    // callback runs at once and walks on from there.
    const std::int32_t levels = active->GetNumberOfLevelsInEvent();
    const std::int32_t highest = highestUnlockedLevel();
    if (auto* map = sagaMapWorldSpaceController_.get()) {
        map->SetSagaMapToLevel(std::min(IsDecorationLevel(highest) ? highest : highest - 1, levels),
                               true, true);
        map->SetSagaMapLevelMarkerToLevel(std::min(highest - 1, levels), false);
        map->ShowPathToHighestLevelLocked();
    }
    if (holidayServices.logAnalyticsEvent)
        holidayServices.logAnalyticsEvent(
            std::string(POPUP_PREFIX) + (active->IsEventCompleted() ? "Complete" : "Progress"), {});
    ShowBadgeEarnedAnimation([this](bool played) { OnSagaMapEarnBadgeAnimationCompleted(played); });
}

void KVTHolidayEventsManager::ShowBadgeEarnedAnimation(std::function<void(bool)> onComplete) {
    auto active = activeEvent();
    const std::int32_t passed = highestUnlockedLevel() - 1;
    const auto badges = GetBadgeLevelsForCurrentEvent();
    if (!active || highestUnlockedLevel() <= 1 ||
        std::find(badges.begin(), badges.end(), passed) == badges.end() ||
        !S::Ask(holidayServices.sagaMapHasLayoutElements)) {
        onComplete(false);
        return;
    }
    auto* status = active->rewardsStatusTyped();
    status->SetNewlyEarned(true);
    status->SetRewardEarnedDateTime(Common::KVTDateTime::Now());
    KVTHolidayBadgeAnimation a;
    const auto* definition = active->eventDefinition().get();
    if (const auto* rewards = active->rewards(); rewards && rewards->badgeReward()) {
        const auto* badge = rewards->badgeReward();
        a.badgeSprite = badge->GetBadgeSprite(definition, status);
        a.borderSprite = badge->GetBadgeBorderSprite(definition, status);
        a.badgeColor = badge->GetBadgeColor(definition, status);
        a.borderColor = badge->GetBadgeBorderColor(definition, status);
    }
    a.badgeScale = badgeScale;
    const HolidayEventsSagaMapBadgeNodeConfig defaults;
    const auto& c = _holidayEventsData ? _holidayEventsData->GetSagaMapBadgeNodeConfig() : defaults;
    a.dimmerFadeInDuration = c.dimmerFadeInDuration;
    a.badgeFadeInDuration = c.badgeFadeInDuration;
    a.badgeAppearDuration = c.badgeAppearDuration;
    a.holdDuration = c.holdDuration;
    a.moveToTabDuration = c.moveToTabDuration;
    a.badgeFadeOutDuration = c.badgeFadeOutDuration;
    a.dimmerAlpha = c.dimmerAlpha;
    a.appearTweenElasticity = c.appearTweenElasticity;
    a.minimumBadgeScale = c.minimumBadgeScale;
    if (!holidayServices.playBadgeEarnedAnimation) {
        onComplete(true);
        return;
    }
    holidayServices.playBadgeEarnedAnimation(a, [onComplete] { onComplete(true); });
}

void KVTHolidayEventsManager::RunLevelTransitionStep(bool badgePlayed) {
    EnablePlayButton(true);
    if (holidayServices.setUIInputEnabled) holidayServices.setUIInputEnabled(true);
    if (IsEventInProgress() && badgePlayed) AttemptToShowCloudSavePopup();
}

void KVTHolidayEventsManager::OnSagaMapEarnBadgeAnimationCompleted(bool played) {
    auto active = activeEvent();
    if (active && highestUnlockedLevel() > active->GetNumberOfLevelsInEvent()) {
        RunLevelTransitionStep(played);
        DismissSagaMap();
        S::Call(holidayServices.showEventsHubInstantly);
        S::Call(holidayServices.showEventsRewardCollection);
        AttemptToShowCloudSavePopup();
        HandleEventCompleted();
        return;
    }
    TransitionSagaMapFromLastLevelToCurrentLevel(
        [this, played] { RunLevelTransitionStep(played); });
}

void KVTHolidayEventsManager::TransitionSagaMapFromLastLevelToCurrentLevel(
    std::function<void()> onComplete) {
    if (auto* map = sagaMapWorldSpaceController_.get())
        map->TransitionFromLastLevelToCurrentLevel(std::move(onComplete));
    else
        onComplete();
}

// ---------------------------------------------------------------------------
// Buttons and nodes

void KVTHolidayEventsManager::OnSagaMapPlayButtonClicked() {
    auto active = activeEvent();
    const bool blocked = active && active->blockerDefinition.IsLevelBlocked(highestUnlockedLevel());
    if (holidayServices.logAnalyticsEvent)
        holidayServices.logAnalyticsEvent(
            "ClickedEventMapPlay", {{"parameter_if_has_rv_icon", blocked ? "True" : "False"}});
    if (holidayServices.setLastKnownEntryPoint)
        holidayServices.setLastKnownEntryPoint(blocked ? "PlayLevelXButtonHasRVIcon"
                                                       : "PlayLevelXButtonNoRVIcon");
    const auto play = [this] { PlayNextLevelOnSagaMap(false); };
    if (S::Ask(holidayServices.isGoalsDealInProgress) && !IsPlayingEventDeal() &&
        holidayServices.showDealForfeitPopup)
        holidayServices.showDealForfeitPopup(play);
    else
        play();
}

void KVTHolidayEventsManager::OnSagaMapNodeClicked(std::int32_t level) {
    auto active = activeEvent();
    if (!active || level != highestUnlockedLevel()) return;
    const bool blocked = active->blockerDefinition.IsLevelBlocked(level);
    if (holidayServices.logAnalyticsEvent)
        holidayServices.logAnalyticsEvent(
            "ClickedEventCurrentLevelNode",
            {{"parameter_if_has_rv_icon", blocked ? "True" : "False"}});
    if (holidayServices.setLastKnownEntryPoint)
        holidayServices.setLastKnownEntryPoint("CurrentActiveLevelNode");
    if (blocked) {
        ShowEventSagaMapBlockerPopup(level);
        return;
    }
    const auto play = [this] { PlayNextLevelOnSagaMap(false); };
    if (S::Ask(holidayServices.isGoalsDealInProgress) && !IsPlayingEventDeal() &&
        holidayServices.showDealForfeitPopup)
        holidayServices.showDealForfeitPopup(play);
    else
        play();
}

void KVTHolidayEventsManager::OnSagaMapBackButtonClicked() {
    if (holidayServices.playAudioHook) holidayServices.playAudioHook("sagaMapHomeButton");
    DismissSagaMap();
    S::Call(holidayServices.showEventsHubInstantly);
}

void KVTHolidayEventsManager::PlayNextLevelOnSagaMap(bool fromBlockerPrompt) {
    if (holidayServices.playAudioHook) holidayServices.playAudioHook("sagaMapPlayButton");
    auto active = activeEvent();
    if (!active) return;
    if (active->IsEventCompleted()) {
        DismissSagaMap();
        S::Call(holidayServices.showEventsHubInstantly);
        return;
    }
    RefreshBlockerLevel();
    if (!active->blockerDefinition.IsLevelBlocked(highestUnlockedLevel())) {
        if (services.dismissPlayMenu) services.dismissPlayMenu();
        DealNextHolidayEventGame();
        return;
    }
    // The first request after the map opened always goes through; a second
    // tap while the video runs or pays out does nothing.
    if (!isWatchingBlockerRVFirstTime && S::Ask(holidayServices.isAdBusy)) return;
    if (holidayServices.offerRewardedVideo)
        holidayServices.offerRewardedVideo(
            fromBlockerPrompt ? "holiday_event_more_deals_prompt" : "holiday_event_level_start",
            "free_holiday_event_deals", active->blockerDefinition.blockerLevelsDistance,
            [this] { OnAdRewardedPlayLevel(); });
    isWatchingBlockerRVFirstTime = false;
}

// ---------------------------------------------------------------------------
// Blocker

void KVTHolidayEventsManager::OnAdRewardedPlayLevel() {
    S::Call(holidayServices.setDontShowNextInterstitial);
    if (holidayServices.setUIInputEnabled) holidayServices.setUIInputEnabled(false);
    if (IsEventViewDisplayed()) EnablePlayButton(false);
    // Input comes back on every path, also when the map closed meanwhile.
    const auto unblocked = [this] {
        if (holidayServices.setUIInputEnabled) holidayServices.setUIInputEnabled(true);
        if (IsEventViewDisplayed()) EnablePlayButton(true);
        DealNextHolidayEventGame();
    };
    auto active = activeEvent();
    if (active && active->blockerDefinition.blockerLevel == highestUnlockedLevel()) {
        active->blockerDefinition.SetBlockerState(
            KVTSagaMapBlockerDefinition::BlockerState::Completed);
        if (auto* map = sagaMapWorldSpaceController_.get();
            map && map->GetBlockerLevel() == highestUnlockedLevel()) {
            map->UnblockLevel(unblocked);
            return;
        }
    }
    unblocked();
}

void KVTHolidayEventsManager::OnSagaMapBlockerLevelUpdated() {
    if (!IsEventViewDisplayed() || !holidayServices.setSagaMapPlayButtonText) return;
    auto active = activeEvent();
    if (!active) return;
    if (active->IsEventCompleted()) {
        holidayServices.setSagaMapPlayButtonText(
            KVTEventTexts::Get("HOLIDAY_EVENTS_COMPLETED_SAGAMAP_BUTTON"), false);
    } else if (active->blockerDefinition.IsLevelBlocked(highestUnlockedLevel())) {
        holidayServices.setSagaMapPlayButtonText(
            KVTEventTexts::Get("HOLIDAY_EVENTS_SAGA_MAP_UNLOCK_PATH_BUTTON"), true);
    } else {
        holidayServices.setSagaMapPlayButtonText(
            WithArg("HOLIDAY_EVENTS_PLAY_LEVEL_X", std::to_string(highestUnlockedLevel())), false);
    }
}

std::string KVTHolidayEventsManager::LoadMessageBoxImage(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return "Resources/Images/" + path + (hasExtension ? "" : ".png");
}

void KVTHolidayEventsManager::ShowEventSagaMapBlockerPopup(std::int32_t level) {
    if (!activeEvent() || !holidayServices.showEventsPrompt) return;
    KVTHolidayPromptRequest p;
    p.titleText = WithArg("GENERAL_LEVEL_X", std::to_string(level));
    p.mainText = KVTEventTexts::Get("HOLIDAY_EVENTS_COME_BACK_TOMORROW_OR_WATCH_RV");
    p.button1Text = KVTEventTexts::Get("HOLIDAY_EVENTS_BLOCKER_POPUP_UNLOCK_NOW_BUTTON");
    p.button2Text = KVTEventTexts::Get("CLOSE");
    p.image = LoadMessageBoxImage(GetBlockerMessageBoxImagePath());
    p.showTimer = false;
    p.setYearText = false;
    p.showPlayButtonDecoration = true;
    p.playDefaultSound = true;
    p.checkBoxEnabled = false;
    p.popupName = std::string(POPUP_PREFIX) + "NoMoreObjectives";
    p.optionOneAnalytics = "UnlockLevels";
    p.optionTwoAnalytics = "Close";
    p.playAction = [this] {
        if (holidayServices.setLastKnownEntryPoint)
            holidayServices.setLastKnownEntryPoint("BlockerPromptUnlockLevelsButton");
        PlayNextLevelOnSagaMap(true);
    };
    holidayServices.showEventsPrompt(std::move(p));
}

bool KVTHolidayEventsManager::ShouldActivateRewardedVideo() const {
    auto active = activeEvent();
    if (!active || !S::Ask(holidayServices.areRewardedVideosEnabled)) return false;
    const auto& blocker = active->blockerDefinition;
    return blocker.IsLevelBlocked(highestUnlockedLevel()) ||
           blocker.IsLevelBlocked(highestUnlockedLevel() + 1);
}

void KVTHolidayEventsManager::HandleAdParamsReady() {
    if (ShouldActivateRewardedVideo()) S::Call(holidayServices.activateRewardedAds);
}

}  // namespace KVT::Events::Holiday
