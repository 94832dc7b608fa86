#pragma once
// The map screen of the travel pattern over the events world-space map, for
// every kind of the pattern with its own values: making, configuring,
// showing and dismissing the screen and the map, the play, node and home
// buttons, the blocker popup and the rewarded video that opens a blocked
// level, and the level unlock after a won deal with its badge-earned
// animation and the walk to the next level.
//
// A kind keeps one of these and answers, besides its manager's operations
// of the map (OnSagaMapNodeClicked, ShowEventSagaMapBlockerPopup,
// OnSagaMapBlockerLevelUpdated, OnSagaMapPlayButtonClicked,
// OnSagaMapBackButtonClicked, ShowBadgeEarnedAnimation,
// OnSagaMapEarnBadgeAnimationCompleted,
// TransitionSagaMapFromLastLevelToCurrentLevel, PlayNextLevelOnSagaMap,
// OnAdRewardedPlayLevel, HandleUnlockNewLevel, RefreshLevelMarker,
// CreateSagaMapConfigData, UpdateSagaMapBlockerLevel,
// PopulateSagaMapUIThemeConfig, GetBlockerMessageBoxImagePath,
// AttemptToShowCloudSavePopup, IsEventCompleted, IsPlayingEventDeal,
// activeEvent, highestUnlockedLevel, `services`, `inputLock`,
// `sagaMapConfigData`, `sagaMapDefinitions`), these questions:
//   KVTTravelPatternMapValues MapScreenValues() const;   its values
//   KVTTravelEventsServices& MapServices();              its app hooks
//   std::string MapMarkerSprite() const;                 the marker's look
//   std::optional<KVTTravelBadgeLook> MapBadgeLook() const;  the badge won
//   KVTTravelBadgeAnimationTimings MapBadgeTimings() const;
//   bool MapPlayButtonBorder() const;     a border on the play button
//   std::int32_t MapLevelAfterWin() const;  where the map rests after a win
//   void DealNextMapLevel();              deals the level to play
//   void OnMapEventCompleted();           the last level was won on the map
// and, when it has map music, HandlePlayMusic, HandlePauseMusic and
// HandleStopMusic; a kind with a background of its own behind the map
// gives it with
//   std::unique_ptr<KVTEventsHubSagaMapBackground> MakeSagaMapBackground() const;
// and a kind with a world-space map of its own makes it (with its
// background) with
//   std::unique_ptr<KVTEventsHubSagaMapWorldSpaceController> MakeSagaMap(
//       const KVTEventsHubSagaMapDefinitions&, KVTEventsHubSagaMapServices);
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/assets/KVTResourcesAssetLoader.h"
#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "events/framework/KVTEventTexts.h"
#include "events/map/KVTEventsHubSagaMapSceneHost.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenElements.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenThemeConfig.h"
#include "events/travel/KVTTravelBadgeEarnedAnimation.h"
#include "events/travel/KVTTravelEventsServices.h"
#include "events/travel/KVTTravelPatternPrompts.h"
#include "foundations/core/KVTAliveToken.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::Travel {

// What differs between the kinds' maps: templates, texts, names and the
// rewarded video's places.
struct KVTTravelPatternMapValues {
    // The kind's name in the log ("travel"), and the name of its world-space
    // map's lazy-loading entry ("travelEventSagaMapWorldSpacePath").
    std::string kindName, worldSpacePathName;
    std::string screenPath, worldSpacePath, badgeWidget;
    float badgeScale = 0.3f;
    // Text keys of the play button and the blocker popup.
    std::string completedButtonKey, unlockPathButtonKey, playLevelKey, blockerBodyKey,
        blockerUnlockKey;
    // The start of the popups' and progress analytics' names ("TravelEvent").
    std::string popupPrefix;
    // The rewarded video's places from the blocker popup and from the map,
    // and its reward type.
    std::string moreDealsLocation, levelStartLocation, rewardType;
    // The dismissal's sound, and whether it goes whatever the view's state.
    bool dismissSound = true, dismissWhateverViewState = false;
};

// The map screen's colours from a week's map theme: header and footer in
// the map's background colour, the sub-header, home button, progression bar
// and dividers in theirs.
template <typename Theme>
UI::KVTEventsHubSagaMapScreenThemeConfig PatternScreenTheme(const Theme& theme) {
    UI::KVTEventsHubSagaMapScreenThemeConfig c;
    c.headerColor = c.footerColor = theme.mapBackgroundColor;
    c.subHeaderColor = theme.subheaderColor;
    c.homeButtonColor = theme.buttonColor;
    c.progressionBarColor = theme.progressionColor;
    c.dividerColor = theme.dividerColor;
    return c;
}

// The texts, popup names and rewarded-video places the travel kind and its
// souvenir variant share.
inline void UseTravelMapTexts(KVTTravelPatternMapValues& v) {
    v.completedButtonKey = "TRAVEL_EVENTS_COMPLETED_SAGAMAP_BUTTON";
    v.unlockPathButtonKey = "TRAVEL_EVENTS_SAGA_MAP_UNLOCK_PATH_BUTTON";
    v.playLevelKey = "TRAVEL_EVENTS_PLAY_LEVEL_X";
    v.blockerBodyKey = "TRAVEL_EVENTS_COME_BACK_TOMORROW_OR_WATCH_RV";
    v.blockerUnlockKey = "TRAVEL_EVENTS_BLOCKER_POPUP_UNLOCK_NOW_BUTTON";
    v.popupPrefix = "TravelEvent";
    v.moreDealsLocation = "travel_event_more_deals_prompt";
    v.levelStartLocation = "travel_event_level_start";
}

template <typename Kind, typename Screen>
class KVTTravelPatternMapScreen {
public:
    explicit KVTTravelPatternMapScreen(Kind& kind) : k_(kind) {}
    // A screen still up outlives this piece (its owner goes first, the world
    // later): it lets go of the map, which goes with this piece, and its
    // hooks into here answer nothing.
    ~KVTTravelPatternMapScreen() {
        if (auto* view = screen()) view->ForgetMap();
        ReleaseScene();
    }
    KVTTravelPatternMapScreen(const KVTTravelPatternMapScreen&) = delete;
    KVTTravelPatternMapScreen& operator=(const KVTTravelPatternMapScreen&) = delete;

    Screen* screen() const { return screen_.Get(); }
    KVTEventsHubSagaMapWorldSpaceController* map() const { return map_.get(); }
    // The map's drawing in the world, while the map lives.
    KVTEventsHubSagaMapSceneHost* scene() const { return scene_.Get(); }
    const std::vector<std::unique_ptr<KVTTravelBadgeEarnedAnimation>>& badgeAnimations() const {
        return badgeAnimations_;
    }
    // The earned-badge widgets made so far, one per layout, and the
    // containers that fly them to the rewards button.
    std::vector<UI::KVTEventHubBadgeWidget*> earnedBadgeWidgets() const {
        std::vector<UI::KVTEventHubBadgeWidget*> widgets;
        for (const auto& a : badgeAnimations_)
            if (auto* w = a->widget()) widgets.push_back(w);
        return widgets;
    }
    std::vector<Engine::Object*> badgeContainerImageTransforms() const {
        std::vector<Engine::Object*> containers;
        for (const auto& a : badgeAnimations_)
            if (auto* c = a->container()) containers.push_back(c);
        return containers;
    }

    // ---------------------------------------------------------------------------
    // Showing and dismissing

    // Opens the map on the active event (the kind checks there is one):
    // made on first use, configured, shown with its tween and sound; with
    // `unlockNextLevel` the won level unlocks, else the map rests on the
    // level to play.
    void Show(bool unlockNextLevel) {
        auto active = k_.activeEvent();
        auto& s = k_.MapServices();
        if (!active) return;
        // A map still leaving ends now, so this show makes a fresh one.
        if (auto* leaving = screen(); leaving && s.uiManager && s.uiManager->IsDismissing(leaving))
            s.uiManager->DismissViewImmediately(leaving);
        if (!EnsureScreen() || !EnsureMap()) return;
        auto* view = screen();
        auto* m = map();
        if (!k_.sagaMapConfigData) RebuildConfig();
        if (auto& config = k_.sagaMapConfigData) {
            config->sagaMapController = m;
            config->sagaMapDefinitions = k_.sagaMapDefinitions;
            k_.UpdateSagaMapBlockerLevel(*config);
        }
        m->setUnlockNextLevelTransitionInProgress(unlockNextLevel);
        ConfigureIfNeeded();
        UpdateWithCurrentConfig();
        // Once dismissed the screen destroys itself (and then the map).
        view->Configure(m, PatternEventName(*active), k_.PopulateSagaMapUIThemeConfig(),
                        alive_.Guard([this] { screen_ = {}; }));
        view->SetSagaMapUIButtonCallback(alive_.Guard([this] { k_.OnSagaMapPlayButtonClicked(); }),
                                         alive_.Guard([this] { k_.OnSagaMapBackButtonClicked(); }));
        view->SetPlayButtonBorder(k_.MapPlayButtonBorder());
        k_.OnSagaMapBlockerLevelUpdated();
        if (KVTTravelEventsServices::Ask(s.isPlayMenuDisplayed) && k_.services.dismissPlayMenu)
            k_.services.dismissPlayMenu();
        Sound(s, "sagaMapOpen");
        if (auto* ui = s.uiManager) {
            KVT::UI::KVTTweenerPtr tween;
            if (const auto* params = view->GetPresentationParams())
                tween = ui->CreateTweener(view->GetPresentationTarget(), params->presentParameters,
                                          false, {});
            ui->ShowView(view, tween, {}, true, false, false);
        }
        dismissInFrames_ = -1;
        if (unlockNextLevel) {
            k_.HandleUnlockNewLevel();
        } else {
            m->SetSagaMapToLevel(
                std::min(k_.highestUnlockedLevel(), active->GetNumberOfLevelsInEvent()), true,
                true);
            k_.RefreshLevelMarker();
        }
        if (Common::KVTIEventsHubManager::IsFeatureAvailable())
            KVTTravelEventsServices::Call(s.hidePlayfieldButton);
        k_.isWatchingBlockerRVFirstTime = true;
    }

    // Makes the screen and the map when either is missing; false (logged)
    // when one cannot be made. For kinds that show the map their own way.
    bool Make() { return EnsureScreen() && EnsureMap(); }
    // Forgets the screen and the map (the map may be the caller: it is let
    // go on the next Make or with this piece).
    void Forget() {
        screen_ = {};
        ReleaseScene();
        if (map_) retiredMap_ = std::move(map_);
        dismissInFrames_ = -1;
    }

    // Two frames later (AdvanceDismissal), dismisses a displayed map.
    void Dismiss() {
        if (IsDisplayed()) dismissInFrames_ = 2;
    }
    void AdvanceDismissal() {
        if (dismissInFrames_ > 0 && --dismissInFrames_ == 0) DismissNow();
    }
    // The screen's countdown: the whole seconds left of the running event
    // and the hub's time-left text.
    void UpdateTimeLeftLabel() {
        auto* view = screen();
        auto active = k_.activeEvent();
        if (!view || !active) return;
        const auto& s = k_.MapServices();
        view->UpdateTimeLeftLabel(
            static_cast<int>(active->GetTimeRemainingInEvent().TotalSeconds()),
            s.hubTimeLeftText ? s.hubTimeLeftText() : std::string());
    }
    bool IsActive() const {
        auto* view = screen();
        return view && view->GetObject().IsActiveInHierarchy();
    }
    bool IsDisplayed() const { return IsActive() && screen()->isShowing(); }

    // ---------------------------------------------------------------------------
    // The configuration

    // A new configuration for the active event, handed at once to a
    // configured map (none without an event: the map closes with it).
    void RebuildConfig() {
        k_.sagaMapConfigData = k_.CreateSagaMapConfigData();
        auto* m = map();
        if (!m || !m->IsSagaMapConfigured()) return;
        if (!k_.sagaMapConfigData) {
            m->SetSagaMapConfigData(nullptr);
            return;
        }
        k_.sagaMapConfigData->sagaMapController = m;
        m->SetSagaMapConfigData(k_.sagaMapConfigData.get());
    }
    void ConfigureIfNeeded() {
        auto* m = map();
        if (!m || m->IsSagaMapConfigured()) return;
        if (!k_.sagaMapConfigData) k_.sagaMapConfigData = k_.CreateSagaMapConfigData();
        if (!k_.sagaMapConfigData) return;
        k_.sagaMapConfigData->sagaMapController = m;
        // The scroller's touch area goes on the UI manager's UI root.
        auto* ui = k_.MapServices().uiManager;
        m->Configure(
            k_.sagaMapConfigData.get(), k_.highestUnlockedLevel(),
            alive_.Guard([this](std::int32_t level) { k_.OnSagaMapNodeClicked(level); }),
            alive_.Guard([this] { k_.ShowEventSagaMapBlockerPopup(k_.highestUnlockedLevel()); }),
            ui ? ui->GetUiRoot() : nullptr);
    }
    void UpdateWithCurrentConfig() {
        auto* m = map();
        if (!m || !k_.sagaMapConfigData) return;
        m->SetSagaMapConfigData(k_.sagaMapConfigData.get());
        m->UpdateSagaMapCurrentLevel(k_.highestUnlockedLevel());
        m->UpdateSagaMapWithCurrentConfig();
    }
    void RefreshLevelMarker() {
        auto* m = map();
        auto active = k_.activeEvent();
        if (!m || !active) return;
        if (active->blockerDefinition.IsLevelBlocked(k_.highestUnlockedLevel()))
            m->RemoveLevelMarker();
        else
            m->SetSagaMapLevelMarkerToLevel(
                std::min(k_.highestUnlockedLevel(), active->GetNumberOfLevelsInEvent()), false);
    }
    // The play button's text for the highest level: completed, blocked or
    // the level to play.
    void UpdatePlayButtonText() {
        auto* view = screen();
        auto active = k_.activeEvent();
        if (!view || !active) return;
        const auto& v = k_.MapScreenValues();
        if (active->IsEventCompleted())
            view->UpdatePlayButtonText(KVTEventTexts::Get(v.completedButtonKey), false);
        else if (IsCurrentLevelBlocked())
            view->UpdatePlayButtonText(KVTEventTexts::Get(v.unlockPathButtonKey), true);
        else
            view->UpdatePlayButtonText(
                PatternTextWithName(v.playLevelKey, std::to_string(k_.highestUnlockedLevel())),
                false);
    }

    // ---------------------------------------------------------------------------
    // The map's buttons, the blocker popup and the rewarded video

    bool IsCurrentLevelBlocked() const {
        auto active = k_.activeEvent();
        return active && active->blockerDefinition.IsLevelBlocked(k_.highestUnlockedLevel());
    }
    // Runs the action, through the deal-forfeit popup while a goals deal is
    // in progress (a deal of the kind in play forfeits nothing when so told).
    void RunOrConfirmForfeit(const std::function<void()>& action, bool eventDealForfeitsNothing) {
        auto& s = k_.MapServices();
        const bool forfeits = KVTTravelEventsServices::Ask(s.isGoalsDealInProgress) &&
                              !(eventDealForfeitsNothing && k_.IsPlayingEventDeal());
        if (!forfeits || !s.showDealForfeitPopup)
            action();
        else
            s.showDealForfeitPopup(action);
    }
    void OnPlayButtonClicked() {
        auto& s = k_.MapServices();
        const bool blocked = IsCurrentLevelBlocked();
        if (s.logAnalyticsEvent)
            s.logAnalyticsEvent("ClickedEventMapPlay",
                                {{"parameter_if_has_rv_icon", blocked ? "True" : "False"}});
        if (s.setLastKnownEntryPoint)
            s.setLastKnownEntryPoint(blocked ? "PlayLevelXButtonHasRVIcon"
                                             : "PlayLevelXButtonNoRVIcon");
        RunOrConfirmForfeit(alive_.Guard([this] { k_.PlayNextLevelOnSagaMap(false); }), true);
    }
    // Only the node of the level to play answers.
    void OnNodeClicked(std::int32_t level) {
        if (!k_.activeEvent() || level != k_.highestUnlockedLevel()) return;
        auto& s = k_.MapServices();
        const bool blocked = IsCurrentLevelBlocked();
        if (s.logAnalyticsEvent)
            s.logAnalyticsEvent("ClickedEventCurrentLevelNode",
                                {{"parameter_if_has_rv_icon", blocked ? "True" : "False"}});
        if (s.setLastKnownEntryPoint) s.setLastKnownEntryPoint("CurrentActiveLevelNode");
        if (blocked)
            k_.ShowEventSagaMapBlockerPopup(level);
        else
            RunOrConfirmForfeit(alive_.Guard([this] { k_.PlayNextLevelOnSagaMap(false); }), true);
    }
    void OnBackButtonClicked() {
        Sound(k_.MapServices(), "sagaMapHomeButton");
        Dismiss();
        ShowHub();
    }
    // The level to play: its deal (the map goes as it comes), or the
    // rewarded video that opens its blocker; a completed event goes to the
    // hub.
    void PlayNextLevel(bool fromBlockerPrompt) {
        auto& s = k_.MapServices();
        Sound(s, "sagaMapPlayButton");
        auto active = k_.activeEvent();
        if (!active) return;
        if (active->IsEventCompleted()) {
            Dismiss();
            ShowHub();
            return;
        }
        k_.RefreshBlockerLevel();
        if (!active->blockerDefinition.IsLevelBlocked(k_.highestUnlockedLevel())) {
            if (k_.services.dismissPlayMenu) k_.services.dismissPlayMenu();
            // The map covers the table: it goes as the level's deal comes.
            Dismiss();
            k_.DealNextMapLevel();
            return;
        }
        // The first request after the map opened always goes through; a
        // second tap while the video runs or pays out does nothing.
        if (!k_.isWatchingBlockerRVFirstTime && KVTTravelEventsServices::Ask(s.isAdBusy)) return;
        const auto& v = k_.MapScreenValues();
        if (s.offerRewardedVideo)
            s.offerRewardedVideo(fromBlockerPrompt ? v.moreDealsLocation : v.levelStartLocation,
                                 v.rewardType, active->blockerDefinition.blockerLevelsDistance,
                                 alive_.Guard([this] { k_.OnAdRewardedPlayLevel(); }));
        k_.isWatchingBlockerRVFirstTime = false;
    }
    // After the video: the map's blocker breaks, then the level's deal; a
    // map dismissed before the animation ends lets the lock go with its
    // screen and deals nothing.
    void OnAdRewardedPlayLevel() {
        static constexpr std::string_view kFlow = "rewardedUnlock";
        KVTTravelEventsServices::Call(k_.MapServices().setDontShowNextInterstitial);
        k_.inputLock.Acquire(kFlow);
        if (IsActive()) SetPlayButtonEnabled(false);
        const auto carryOn = alive_.Guard([this] {
            k_.inputLock.Release(kFlow);
            if (IsActive()) SetPlayButtonEnabled(true);
            Dismiss();
            k_.DealNextMapLevel();
        });
        auto active = k_.activeEvent();
        auto* m = map();
        if (active && m && m->IsSagaMapConfigured() &&
            m->GetBlockerLevel() == k_.highestUnlockedLevel()) {
            m->UnblockLevel(carryOn);
            return;
        }
        // No map to animate: the blocker opens at once.
        if (active && active->blockerDefinition.blockerLevel == k_.highestUnlockedLevel())
            active->blockerDefinition.SetBlockerState(
                KVTSagaMapBlockerDefinition::BlockerState::Completed);
        carryOn();
    }
    bool ShouldActivateRewardedVideo() const {
        auto active = k_.activeEvent();
        if (!active || !KVTTravelEventsServices::Ask(k_.MapServices().areRewardedVideosEnabled))
            return false;
        const auto& blocker = active->blockerDefinition;
        return blocker.IsLevelBlocked(k_.highestUnlockedLevel()) ||
               blocker.IsLevelBlocked(k_.highestUnlockedLevel() + 1);
    }

    // "Resources/Images/" + path (+ ".png" without an extension), loaded as
    // a texture with byte loading allowed; none when missing.
    static std::shared_ptr<Engine::Texture> LoadMessageBoxImage(const std::string& path) {
        auto asset =
            Assets::KVTResourcesAssetLoader::LoadAsset<Engine::Texture>(ImageResource(path), true);
        return asset ? asset->asset() : nullptr;
    }
    void ShowBlockerPopup(std::int32_t level) {
        auto& s = k_.MapServices();
        if (!k_.activeEvent() || !s.showEventsPrompt) return;
        const auto& v = k_.MapScreenValues();
        KVTTravelPromptRequest p;
        p.titleText = PatternTextWithName("GENERAL_LEVEL_X", std::to_string(level));
        p.mainText = KVTEventTexts::Get(v.blockerBodyKey);
        p.button1Text = KVTEventTexts::Get(v.blockerUnlockKey);
        p.button2Text = KVTEventTexts::Get("CLOSE");
        const std::string path = k_.GetBlockerMessageBoxImagePath();
        if (auto texture = LoadMessageBoxImage(path))
            p.imageSprite =
                std::make_shared<Engine::Sprite>(Engine::Sprite::FromTexture(std::move(texture)));
        p.showTimer = false;
        p.setYearText = false;
        p.popupName = v.popupPrefix + "NoMoreObjectives";
        p.optionOneAnalytics = "UnlockLevels";
        p.optionTwoAnalytics = "Close";
        p.showPlayButtonDecoration = true;
        p.playDefaultSound = true;
        p.checkBoxEnabled = false;
        // The picture is this popup's alone: either button lets it go.
        const auto unload = [file = ImageResource(path)] {
            Assets::KVTResourcesAssetLoader::UnloadAsset(file);
        };
        p.playAction = [alive = alive_.Watch(), this, unload] {
            // The picture goes with the popup, whether or not the map's owner is.
            if (!alive.expired()) {
                auto& hooks = k_.MapServices();
                if (hooks.setLastKnownEntryPoint)
                    hooks.setLastKnownEntryPoint("BlockerPromptUnlockLevelsButton");
                k_.PlayNextLevelOnSagaMap(true);
            }
            unload();
        };
        p.closeAction = unload;
        s.showEventsPrompt(std::move(p));
    }

    // ---------------------------------------------------------------------------
    // The level unlock after a won deal

    void SetPlayButtonEnabled(bool enabled) {
        if (auto* view = screen())
            view->SetPlayButtonEnabled(enabled, !k_.IsEventCompleted(), k_.MapPlayButtonBorder());
    }
    // Input off, the map resting on the level won (or where the kind says),
    // then the badge animation and on from there.
    void HandleUnlockNewLevel() {
        auto active = k_.activeEvent();
        auto* m = map();
        if (!active || !m) return;
        const bool completed = active->IsEventCompleted();
        k_.inputLock.Acquire(kLevelUnlockFlow);
        SetPlayButtonEnabled(false);
        // The map rests before anything moves: without a badge the walk to
        // the next level starts at once.
        const std::int32_t levels = active->GetNumberOfLevelsInEvent();
        m->SetSagaMapToLevel(std::min(k_.MapLevelAfterWin(), levels), true, true);
        m->SetSagaMapLevelMarkerToLevel(std::min(k_.highestUnlockedLevel() - 1, levels), false);
        m->ShowPathToHighestLevelLocked();
        auto& s = k_.MapServices();
        if (s.logAnalyticsEvent)
            s.logAnalyticsEvent(
                k_.MapScreenValues().popupPrefix + (completed ? "Complete" : "Progress"), {});
        k_.ShowBadgeEarnedAnimation(
            alive_.Guard([this](bool played) { k_.OnSagaMapEarnBadgeAnimationCompleted(played); }));
    }
    // The badge sequence on every layout of the screen when the level just
    // won earns a badge; `onCompleted` once, told whether it played.
    void ShowBadgeEarnedAnimation(std::function<void(bool)> onCompleted) {
        auto active = k_.activeEvent();
        auto* view = screen();
        const std::int32_t won = k_.highestUnlockedLevel() - 1;
        const auto levels = active ? active->badgeLevels() : std::vector<std::int32_t>{};
        const bool badgeLevel = std::find(levels.begin(), levels.end(), won) != levels.end();
        bool hasLayout = false;
        if (view)
            view->ForEachLayout([&](UI::KVTEventsHubSagaMapScreenElements&) { hasLayout = true; });
        if (k_.highestUnlockedLevel() <= 1 || !badgeLevel || !hasLayout ||
            !active->eventDefinition()) {
            if (onCompleted) onCompleted(false);
            return;
        }
        auto* status = active->rewardsStatusTyped();
        status->SetNewlyEarned(true);
        status->SetRewardEarnedDateTime(Common::KVTDateTime::Now());
        const KVTTravelBadgeLook look = k_.MapBadgeLook().value_or(KVTTravelBadgeLook{});
        const KVTTravelBadgeAnimationTimings timings = k_.MapBadgeTimings();
        const auto& v = k_.MapScreenValues();
        const bool completed = active->IsEventCompleted();
        // The completion runs once, for the first layout's sequence to end.
        auto once = std::make_shared<std::function<void(bool)>>(std::move(onCompleted));
        const auto finish = [once](bool played) {
            if (!*once) return;
            auto done = std::exchange(*once, nullptr);
            done(played);
        };
        bool anyPlayed = false;
        view->ForEachLayout([&](UI::KVTEventsHubSagaMapScreenElements& layout) {
            auto it = std::find_if(badgeAnimations_.begin(), badgeAnimations_.end(),
                                   [&](const auto& a) { return a->IsFor(layout); });
            if (it == badgeAnimations_.end()) {
                badgeAnimations_.push_back(std::make_unique<KVTTravelBadgeEarnedAnimation>(
                    layout, v.badgeWidget, v.badgeScale));
                it = std::prev(badgeAnimations_.end());
            }
            anyPlayed |= (*it)->Play(
                look, timings, completed,
                alive_.Guard([this](std::string_view hook) { Sound(k_.MapServices(), hook); }),
                [finish] { finish(true); });
        });
        if (!anyPlayed) finish(false);
    }
    // After the badge: the last level won closes the map into the hub's
    // rewards, any other walks on to the next level.
    void OnBadgeAnimationCompleted(bool wasPlayed) {
        auto active = k_.activeEvent();
        if (!active) {
            FinishLevelTransition(wasPlayed);
            return;
        }
        if (k_.highestUnlockedLevel() > active->GetNumberOfLevelsInEvent()) {
            FinishLevelTransition(wasPlayed);
            Dismiss();
            ShowHub();
            KVTTravelEventsServices::Call(k_.MapServices().showEventsRewardCollection);
            k_.AttemptToShowCloudSavePopup();
            k_.OnMapEventCompleted();
            return;
        }
        k_.TransitionSagaMapFromLastLevelToCurrentLevel(
            alive_.Guard([this, wasPlayed] { FinishLevelTransition(wasPlayed); }));
    }
    // The map keeps one walk's callback: a walk still pending finishes
    // first, so the input it holds off always comes back.
    void TransitionFromLastLevelToCurrentLevel(std::function<void()> onComplete) {
        if (pendingWalk_) std::exchange(pendingWalk_, nullptr)();
        pendingWalk_ = std::move(onComplete);
        const std::uint64_t run = ++walkRun_;
        const auto finish = alive_.Guard([this, run] {
            if (run != walkRun_ || !pendingWalk_) return;
            std::exchange(pendingWalk_, nullptr)();
        });
        auto* m = map();
        if (!m) {
            finish();
            return;
        }
        m->UpdateSagaMapCurrentLevel(k_.highestUnlockedLevel());
        m->TransitionFromLastLevelToCurrentLevel(finish);
    }

private:
    static constexpr std::string_view kLevelUnlockFlow = "levelUnlock";
    static constexpr std::string_view kMapWalkFlow = "mapWalk";

    static std::string ImageResource(const std::string& path) {
        std::string file = "Resources/Images/" + path;
        const auto slash = file.find_last_of('/');
        if (file.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos)
            file += ".png";
        return file;
    }
    static void Sound(const KVTTravelEventsServices& s, std::string_view hook) {
        if (s.playAudioHook) s.playAudioHook(hook);
    }
    static void ShowHub() {
        if (auto* hub = Common::KVTIEventsHubManager::instance()) hub->ShowEventsHub(true, {});
    }
    Engine::World* World() const {
        auto* ui = k_.MapServices().uiManager;
        auto* root = ui ? ui->GetUiRoot() : nullptr;
        return root ? &root->GetWorld() : nullptr;
    }

    bool EnsureScreen() {
        if (screen()) return true;
        auto& s = k_.MapServices();
        auto* ui = s.uiManager;
        Engine::World* world = World();
        const auto& v = k_.MapScreenValues();
        auto* view = ui && world
                         ? KVT::UI::InstantiateMultiLayoutUI<Screen>(*ui, *world, v.screenPath)
                         : nullptr;
        if (!view) {
            Common::KVTLogger::LogErrorFormat("The {0} map screen {1} could not be made.",
                                              v.kindName, v.screenPath);
            return false;
        }
        view->services = s.mapScreenServices;
        view->services.uiManager = ui;
        // The screen's dismissal ends every map flow, finished or not.
        // The screen can outlive this piece (its owner gone first, the world
        // later): every hook it keeps into here is guarded.
        view->services.enableInput = alive_.Guard([this] { k_.inputLock.ReleaseAll(); });
        if constexpr (requires { k_.HandlePlayMusic(); }) {
            view->services.playMapMusic = alive_.Guard([this] { k_.HandlePlayMusic(); });
            view->services.pauseMapMusic = alive_.Guard([this] { k_.HandlePauseMusic(); });
            view->services.stopMapMusic = alive_.Guard([this] { k_.HandleStopMusic(); });
        }
        view->onMapDestroyed = alive_.Guard([this] { OnScreenGone(); });
        screen_ = view;
        ClipSceneToScreen();
        return true;
    }

    // The map from the kind's definitions, or those of its world-space
    // template when the kind has none.
    bool EnsureMap() {
        if (map_) return true;
        const auto& v = k_.MapScreenValues();
        std::string error;
        const KVTEventsHubSagaMapDefinitions* definitions = k_.sagaMapDefinitions;
        Engine::World* world = World();
        if (!definitions && !loadedDefinitions_) {
            auto text =
                world ? world->GetResources().Load<Engine::TextAsset>(v.worldSpacePath) : nullptr;
            if (!text)
                error = "no template at '" + v.worldSpacePath + "'";
            else if (!(loadedDefinitions_ = KVTEventsHubSagaMapDefinitions::FromJson(text->Text())))
                error = "'" + v.worldSpacePath + "' holds no map definitions";
        }
        if (!definitions && loadedDefinitions_) {
            definitions = &*loadedDefinitions_;
            k_.sagaMapDefinitions = definitions;
        }
        auto& s = k_.MapServices();
        KVTEventsHubSagaMapServices mapServices = s.mapServices;
        mapServices.disableInput = alive_.Guard([this] { k_.inputLock.Acquire(kMapWalkFlow); });
        mapServices.enableInput = alive_.Guard([this] { k_.inputLock.Release(kMapWalkFlow); });
        if (!mapServices.playAudioHook && s.playAudioHook)
            mapServices.playAudioHook =
                alive_.Guard([this](const char* hook) { Sound(k_.MapServices(), hook); });
        if (!mapServices.rewardedVideosEnabled)
            mapServices.rewardedVideosEnabled = alive_.Guard([this] {
                return KVTTravelEventsServices::Ask(k_.MapServices().areRewardedVideosEnabled);
            });
        if (!mapServices.activateRewardedAds)
            mapServices.activateRewardedAds = s.activateRewardedAds;
        if (!mapServices.now) mapServices.now = [] { return Common::KVTDateTime::Now(); };
        // Every events map plays the challenge sounds while the holiday event
        // is available and its highest unlocked level is a challenge.
        if (!mapServices.holidayChallengeLevelReached)
            mapServices.holidayChallengeLevelReached =
                &Common::KVTIHolidayEventsManager::HighestUnlockedLevelIsAChallengeLevel;
        if (!mapServices.markerThemeSprite)
            mapServices.markerThemeSprite = alive_.Guard([this] { return k_.MapMarkerSprite(); });
        // A kind with a map of its own makes it (its own type and questions).
        std::unique_ptr<KVTEventsHubSagaMapWorldSpaceController> made;
        if (definitions) {
            if constexpr (requires { k_.MakeSagaMap(*definitions, std::move(mapServices)); })
                made = k_.MakeSagaMap(*definitions, std::move(mapServices));
            else if constexpr (requires { k_.MakeSagaMapBackground(); })
                made = KVTEventsHubSagaMapWorldSpaceController::Create(
                    *definitions, std::move(mapServices), k_.MakeSagaMapBackground());
            else
                made = KVTEventsHubSagaMapWorldSpaceController::Create(*definitions,
                                                                       std::move(mapServices));
        }
        if (!made && error.empty()) error = "its definitions form no map";
        if (!made) {
            Common::KVTLogger::LogError("You must assign a lazy loading " + v.worldSpacePathName +
                                        " for saga map world space controller: " + error);
            return false;
        }
        made->onLevelBlockerStateUpdated +=
            alive_.Guard([this] { k_.OnSagaMapBlockerLevelUpdated(); });
        made->destroyOnViewDismissed = true;
        if (world) {
            auto* ui = s.uiManager;
            made->SetScreen(static_cast<float>(world->GetScreen().Width()),
                            static_cast<float>(world->GetScreen().Height()), ui && ui->isTablet());
        }
        retiredMap_.reset();
        map_ = std::move(made);
        // Drawn in the screen's world, under the screen's canvas.
        if (world)
            scene_ = &KVTEventsHubSagaMapSceneHost::Create(
                *world, *map_, s.uiManager ? s.uiManager->GetUIRootCanvas() : nullptr);
        ClipSceneToScreen();
        return true;
    }
    // The map shows only inside the screen's scroll-area mask.
    void ClipSceneToScreen() {
        auto* scene = scene_.Get();
        auto* view = screen();
        if (scene && view) scene->ClipTo(view->scrollAreaMask.Get());
    }
    void ReleaseScene() {
        if (auto* scene = scene_.Get()) scene->Release();
        scene_ = {};
    }

    void OnScreenGone() {
        badgeAnimations_.clear();
        dismissInFrames_ = -1;
        ReleaseScene();
        map_.reset();
        if (k_.sagaMapConfigData) k_.sagaMapConfigData->sagaMapController = nullptr;
        k_.inputLock.ReleaseAll();
    }

    void DismissNow() {
        dismissInFrames_ = -1;
        auto* view = screen();
        auto* ui = k_.MapServices().uiManager;
        if (!view || !ui || !IsDisplayed()) return;
        KVT::UI::KVTTweenerPtr tween;
        if (const auto* params = view->GetPresentationParams())
            tween = ui->CreateTweener(view->GetPresentationTarget(), params->dismissParameters,
                                      false, {});
        const auto& v = k_.MapScreenValues();
        ui->DismissView(view, tween, {}, true, v.dismissWhateverViewState, v.dismissSound);
    }

    // The step after the badge and the walk: the play button back, input
    // back from both flows, its text, and the cloud-save suggestion after a
    // badge.
    void FinishLevelTransition(bool badgePlayed) {
        SetPlayButtonEnabled(true);
        k_.inputLock.Release(kMapWalkFlow);
        k_.inputLock.Release(kLevelUnlockFlow);
        k_.OnSagaMapBlockerLevelUpdated();
        if (!k_.IsEventCompleted() && badgePlayed) k_.AttemptToShowCloudSavePopup();
    }

    Kind& k_;
    Engine::Handle<Screen> screen_;
    std::unique_ptr<KVTEventsHubSagaMapWorldSpaceController> map_;
    Engine::Handle<KVTEventsHubSagaMapSceneHost> scene_;
    // A forgotten map, kept until its own call that had it forgotten has
    // returned.
    std::unique_ptr<KVTEventsHubSagaMapWorldSpaceController> retiredMap_;
    std::optional<KVTEventsHubSagaMapDefinitions> loadedDefinitions_;
    std::vector<std::unique_ptr<KVTTravelBadgeEarnedAnimation>> badgeAnimations_;
    // Frames left before a requested dismissal; -1 for none.
    int dismissInFrames_ = -1;
    // The walk's completion still to run, and its run.
    std::function<void()> pendingWalk_;
    std::uint64_t walkRun_ = 0;
    // Last: the hooks handed out see it expire before anything else goes.
    Common::KVTAliveToken alive_;
};

}  // namespace KVT::Events::Travel
