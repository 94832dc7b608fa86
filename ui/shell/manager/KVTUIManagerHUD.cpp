// The HUD (header and toolbar shown and hidden together), the playfield
// banner spaces, the play-button glow, the progression bar and the goals
// badge count.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTITimedEventLibraryManager.h"
#include "meta/goals/KVTGoalsManager.h"
#include "ui/controls/toasts/KVTNewGoalToastElement.h"
#include "ui/controls/toasts/KVTToastManager.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/shell/manager/KVTIProgressionView.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/widgets/interfaces/KVTIDealNumberLabel.h"
#include "ui/shell/widgets/interfaces/KVTITimedEventToolbar.h"

namespace KVT::UI {

// The layout counts as landscape whenever it doesn't match portrait, so each device needs just two
// flags. A phone in portrait returns showBannerForPhonePortrait, a tablet in landscape
// showBannerForTabletLandscape. A layout matching neither device gets no banner.
bool KVTUIManager::PlayfieldBannerAdsLayoutConfig::BannerAdEnabledForLayout(
    const KVTLayout& layout) const {
    const bool portrait = layout.IsOrientationMatch(KVTLayout::LayoutOrientations::Portrait);
    if (layout.IsDeviceMatch(KVTLayout::LayoutDevices::Phone))
        return portrait ? showBannerForPhonePortrait : showBannerForPhoneLandscape;
    if (layout.IsDeviceMatch(KVTLayout::LayoutDevices::Tablet))
        return portrait ? showBannerForTabletPortrait : showBannerForTabletLandscape;
    return false;
}

bool KVTUIManager::ArePlayfieldBannerAdsEnabledForAnyLayout() const {
    // Asks both configs about any layout at all, so the answer doesn't depend on the current
    // orientation, the ad parameters or the ad service. Use HeaderPlayfieldBannerAdEnabled or
    // ToolbarPlayfieldBannerAdEnabled for the layout in use now.
    return headerBannerAdConfig.BannerAdEnabledForAnyLayout() ||
           toolBarBannerAdConfig.BannerAdEnabledForAnyLayout();
}

bool KVTUIManager::PlayfieldBannerAdsAvailable() {
    // Feature support is asked first, and a missing bannerAdService counts as unavailable, so
    // callers may treat true as proof that the service pointer is set.
    return KVTUIManagerServices::Ask(services().isPlayfieldBannerAdFeatureSupported) &&
           bannerAdService && bannerAdService->AreBannerAdsEnabled();
}

bool KVTUIManager::HeaderPlayfieldBannerAdEnabled() {
    // The ad parameters veto the banner before the layout config is read. This says nothing about
    // the ad service, which is why TryToShowPlayfieldBannerAd checks PlayfieldBannerAdsAvailable
    // as well.
    if (!KVTUIManagerServices::Ask(services().playfieldBannerAdEnabledByAdParams)) return false;
    return headerBannerAdConfig.BannerAdEnabledForLayout(currentLayout());
}

bool KVTUIManager::ToolbarPlayfieldBannerAdEnabled() {
    if (!KVTUIManagerServices::Ask(services().playfieldBannerAdEnabledByAdParams)) return false;
    return toolBarBannerAdConfig.BannerAdEnabledForLayout(currentLayout());
}

void KVTUIManager::UpdatePlayfieldBannerAdSpace() {
    // With ads unavailable both spaces are collapsed and any ad is dismissed, whatever the layout
    // configs say.
    if (!PlayfieldBannerAdsAvailable()) {
        HidePlayfieldBannerAds(true);
        return;
    }
    // Each space follows its own config for the current layout, so rotating the device can open
    // one and close the other. Calling this again with nothing changed sends the same values.
    if (inGameHeader) inGameHeader->ToggleBannerAdGameObject(HeaderPlayfieldBannerAdEnabled());
    if (toolBar) toolBar->ToggleBannerAdSpace(ToolbarPlayfieldBannerAdEnabled());
    // The layout isn't recomputed during a deal or the winning sequence, so the update can't
    // disturb cards those sequences are moving.
    if (!KVTUIManagerServices::Ask(services().isWinningSequenceRunning) &&
        !KVTUIManagerServices::Ask(services().isDealing))
        KVTUIManagerServices::Run(services().updateLayout);
}

void KVTUIManager::HidePlayfieldBannerAds(bool collapseSpace) {
    // The guard asks for feature support rather than PlayfieldBannerAdsAvailable, because this
    // also runs when AreBannerAdsEnabled has just turned false, and an ad still on screen must
    // then be dismissed.
    if (KVTUIManagerServices::Ask(services().isPlayfieldBannerAdFeatureSupported) &&
        bannerAdService)
        bannerAdService->DismissBannerAd();
    CollapseHeaderPlayfieldBannerAdSpace(collapseSpace);
    HideToolbarInternalPlayfieldBannerAd(collapseSpace);
}

void KVTUIManager::CollapseHeaderPlayfieldBannerAdSpace(bool collapseSpace) {
    if (!inGameHeader) return;
    // Collapsing switches the banner object off. Otherwise just the ad inside is hidden and the
    // object's active state stays as it was.
    if (collapseSpace)
        inGameHeader->ToggleBannerAdGameObject(false);
    else
        inGameHeader->HideBannerAd();
}

void KVTUIManager::HideToolbarInternalPlayfieldBannerAd(bool collapseSpace) {
    if (!toolBar) return;
    // The ad is hidden on both paths and the space is closed on top of that when asked, unlike the
    // header, where one call or the other is made.
    toolBar->HideBannerAd();
    if (collapseSpace) toolBar->ToggleBannerAdSpace(false);
}

// Every condition must hold at the moment of the call: feature and parameters on, no loading
// screen, winning sequence or mini game, and no view displayed on top. Nothing is remembered, so a
// banner refused here needs another TryToShowPlayfieldBannerAd once the blocking state ends.
bool KVTUIManager::CurrentGameStateAllowsPlayfieldBannerAds() {
    const auto& s = services();
    if (!KVTUIManagerServices::Ask(s.isPlayfieldBannerAdFeatureSupported)) return false;
    if (!KVTUIManagerServices::Ask(s.playfieldBannerAdEnabledByAdParams)) return false;
    if (KVTUIManagerServices::Ask(s.isLoadingScreenVisible)) return false;
    if (KVTUIManagerServices::Ask(s.isWinningSequenceRunning)) return false;
    if (KVTUIManagerServices::Ask(s.isMiniGameActive)) return false;
    return GetTopDisplayedView() == nullptr;
}

void KVTUIManager::TryToShowPlayfieldBannerAd() {
    UpdatePlayfieldBannerAdSpace();
    // Returning here leaves no space open: the update above has collapsed both when ads are
    // unavailable, and when the ad parameters say no, both enabled checks returned false and
    // toggled the spaces off.
    if (!PlayfieldBannerAdsAvailable() ||
        !KVTUIManagerServices::Ask(services().playfieldBannerAdEnabledByAdParams))
        return;
    if (!KVTUIManagerServices::Ask(services().isReplayRunning)) {
        // The header is tested first and wins, since both places share one bannerAdService. With
        // both configs on for this layout, the toolbar is never asked to show. The return also
        // applies when the game state refuses the ad, so the space opened above stays open instead
        // of being collapsed below.
        if (HeaderPlayfieldBannerAdEnabled()) {
            TryToShowHeaderPlayfieldBannerAd();
            return;
        }
        if (ToolbarPlayfieldBannerAdEnabled()) {
            TryToShowToolbarPlayfieldBannerAd();
            return;
        }
    }
    // Reached during a replay, or when neither place has a banner for the current layout.
    HidePlayfieldBannerAds(true);
}

void KVTUIManager::TryToShowHeaderPlayfieldBannerAd() {
    // A refusal changes nothing: no ad is shown, and one already up isn't dismissed here.
    if (CurrentGameStateAllowsPlayfieldBannerAds()) ShowHeaderPlayfieldBannerAd();
}

void KVTUIManager::TryToShowToolbarPlayfieldBannerAd() {
    if (CurrentGameStateAllowsPlayfieldBannerAds()) ShowToolbarPlayfieldBannerAd();
}

void KVTUIManager::ShowHeaderPlayfieldBannerAd() {
    if (!inGameHeader) return;
    // The banner object is switched on before its position is read for the ad service.
    inGameHeader->ToggleBannerAdGameObject(true);
    if (!bannerAdService) return;
    bannerAdService->ShowBannerAd(inGameHeader->GetBannerAdPosition());
    // Until the service has received an ad, the header fills the reserved space with its empty
    // version.
    if (!bannerAdService->HasReceivedBannerAd()) inGameHeader->ShowEmptyBannerSpace();
}

void KVTUIManager::ShowToolbarPlayfieldBannerAd() {
    if (!toolBar) return;
    toolBar->ToggleBannerAdSpace(true);
    if (!bannerAdService) return;
    bannerAdService->ShowBannerAd(toolBar->GetBannerAdPosition());
    // Where the header shows an empty space, the toolbar shows playfieldInternalBannerAd until the
    // service has received an ad.
    if (!bannerAdService->HasReceivedBannerAd()) toolBar->ShowBannerAd(playfieldInternalBannerAd);
}

bool KVTUIManager::IsPlayfieldBannerAdObjectActive() const {
    // The enabled checks aren't const, so the cast lets this const query reuse them. An active
    // banner object counts only if its place is also enabled for the current layout.
    auto* self = const_cast<KVTUIManager*>(this);
    return (self->HeaderPlayfieldBannerAdEnabled() && inGameHeader &&
            inGameHeader->IsBannerAdGameObjectActive()) ||
           (self->ToolbarPlayfieldBannerAdEnabled() && toolBar &&
            toolBar->IsBannerAdGameObjectActive());
}

void KVTUIManager::ShowHUD(bool argShowHUD) {
    // Stored before any animation starts, because the hide step reads it later. If a hide is
    // followed by a show before its animation ends, the step finds true here and leaves the header
    // and toolbar active.
    wantsToShowHUD = argShowHUD;
    // Stays empty when showing, so the animations below then get no completion to run.
    std::function<void()> hideStep;
    if (argShowHUD) {
        // Both pieces are registered and activated before the show animations are started on them;
        // when hiding, the reverse happens at the end, in the step below.
        for (auto* piece : {static_cast<KVTIPersistentUI*>(inGameHeader),
                            static_cast<KVTIPersistentUI*>(toolBar)})
            if (piece) AddPersistentView(piece);
        if (inGameHeader) inGameHeader->gameObject().SetActive(true);
        if (toolBar) toolBar->gameObject().SetActive(true);
    } else {
        // Runs when the hide has animated; a show asked for meanwhile wins.
        hideStep = [this] {
            if (wantsToShowHUD) return;
            if (inGameHeader) {
                RemovePersistentView(inGameHeader);
                inGameHeader->gameObject().SetActive(false);
            }
            if (toolBar) {
                RemovePersistentView(toolBar);
                toolBar->gameObject().SetActive(false);
            }
        };
    }
    // The toolbar is toggled only on a real change of state. Pass hideStep without moving it,
    // since the header call below uses it again.
    if (toolBar && toolBar->IsToolbarShowing() != argShowHUD) {
        toolBar->ToggleToolbar(hideStep, argShowHUD);
    } else if (toolBar && !toolBar->IsToolbarShowing() && isLandscape() && inGameHeader) {
        inGameHeader->SetStatsContainerVisiblity(argShowHUD, true);
    }
    if (inGameHeader) inGameHeader->SetHeaderVisibility(argShowHUD, true, hideStep);
    FadeTableauBackgrounds(argShowHUD);
    if (KVTUIManagerServices::Ask(services().hasHintManager) &&
        services().setCardHighlightVisibility)
        services().setCardHighlightVisibility(argShowHUD);
    // Hiding the HUD forces the timed-event toolbar hidden, while showing it leaves the decision
    // to the library's ShouldShowToolbar.
    UpdateTimedEventToolbar(!argShowHUD);
    if (auto* button = weeklyEventsPlayfieldButtonScreen()) {
        // The button is made visible in both directions; the toggle passed next tells it whether
        // the toolbar is shown or hidden. The events hub button below is treated the same way.
        button->SetButtonVisible(true);
        button->OnToolbarToggled(argShowHUD);
    }
    if (auto* hub = AvailableEventsHub()) {
        hub->SetPlayfieldButtonVisible(true);
        hub->OnPlayfieldButtonToolbarToggled(argShowHUD);
    }
}

bool KVTUIManager::CanHideProgressionUIBetweenWinningSequences() const {
    // With daily streaks available, the bar can't be hidden while the current game is won. Without
    // them it can be hidden at any time.
    if (Common::KVTIDailyStreakManager::IsFeatureAvailable())
        return !KVTUIManagerServices::Ask(services().isCurrentGameWon);
    return true;
}

void KVTUIManager::StartPlayButtonGlow() {
    if (toolBar) toolBar->StartPlayButtonGlow();
}

void KVTUIManager::StopPlayButtonGlow() {
    if (toolBar) toolBar->StopPlayButtonGlow();
}

void KVTUIManager::FadeTableauBackgrounds(bool argShowHUD) {
    // Only the deal-number label fades here.
    if (argShowHUD)
        UpdateDealNumberLabelToggleVisibility(true);
    else if (dealNumberLabelController)
        dealNumberLabelController->SetToggleVisibility(false, false, true);
}

std::string KVTUIManager::GetProgressionBarPrefabPath() const {
    return prefabDefs().Path("progressionBarPath");
}

Engine::ResourceHandle<Engine::ObjectTemplate> KVTUIManager::GetProgressionBarPrefab() {
    // The path is stored as a side effect, and PrecacheProgressionUI hands that stored path to its
    // builder, so this must run first there. An empty path yields a null handle without touching
    // the resources.
    getProgressionBarPrefabPath_LastCachedPrefabPath = GetProgressionBarPrefabPath();
    if (getProgressionBarPrefabPath_LastCachedPrefabPath.empty()) return nullptr;
    return World().GetResources().Load<Engine::ObjectTemplate>(
        getProgressionBarPrefabPath_LastCachedPrefabPath);
}

void KVTUIManager::PrecacheProgressionUI() {
    if (!Common::KVTIProgressionManager::instance() || !progressionViewBuilder) return;
    if (!GetProgressionBarPrefab()) return;
    // The bar made before (by this manager) goes first.
    if (ownedProgressionBar_ && progressionBarController == ownedProgressionBar_.get())
        progressionBarController = nullptr;
    ownedProgressionBar_ = progressionViewBuilder(getProgressionBarPrefabPath_LastCachedPrefabPath);
    if (!ownedProgressionBar_) return;
    // The bar is initialised with its layouts before it is published as progressionBarController,
    // so the other progression methods don't see it half set up.
    ownedProgressionBar_->Init(currentLayout(), supportedLayouts());
    progressionBarController = ownedProgressionBar_.get();
}

void KVTUIManager::ShowProgressionUI(bool withInteraction, std::function<void()> onShown) {
    if (progressionBarController) {
        progressionBarController->Show(withInteraction, std::move(onShown));
        return;
    }
    // With no bar the callback runs at once, so a sequence waiting on it still goes on.
    if (onShown) onShown();
}

void KVTUIManager::HideProgressionUI(std::function<void()> onHidden) {
    if (progressionBarController) {
        progressionBarController->Hide(std::move(onHidden));
        return;
    }
    // No bar to hide: nothing would ever call the completion, so run it now.
    if (onHidden) onHidden();
}

std::optional<float> KVTUIManager::GetVisibleProgressionBarHeight() const {
    // An empty optional means there is no bar, or that the bar itself reports no height; callers
    // should not read it as zero.
    return progressionBarController ? progressionBarController->VisibleHeight() : std::nullopt;
}

void KVTUIManager::SetProgressUIInteractable(bool interactable) {
    if (!progressionBarController) return;
    progressionBarController->SetInteractable(interactable);
    // The bar comes to the front for both values, also when interaction is being switched off.
    progressionBarController->BringToFront();
}

void KVTUIManager::ShowProgressionAutomaticTitle() {
    if (progressionBarController) progressionBarController->ShowTitlesUnlocked();
}

void KVTUIManager::StartProgressionAnimation(Engine::Vector3 startPosition, std::uint32_t awardXp,
                                             std::function<void()> onComplete) {
    // Wraps the single position in a vector and hands over to the overload below, which also deals
    // with a missing bar.
    StartProgressionAnimation(std::vector<Engine::Vector3>{startPosition}, awardXp,
                              std::move(onComplete));
}

void KVTUIManager::StartProgressionAnimation(const std::vector<Engine::Vector3>& startPositions,
                                             std::uint32_t awardXp,
                                             std::function<void()> onComplete) {
    if (!progressionBarController) {
        // Nothing would take the XP in: the caller goes on now.
        if (onComplete) onComplete();
        return;
    }
    progressionBarController->StartProgressionAnimation(startPositions, awardXp,
                                                        std::move(onComplete));
}

void KVTUIManager::CancelProgressionAnimations(bool useOnCompleteCallback,
                                               bool cancelAnimCompleteCallback) {
    if (!progressionBarController) return;
    progressionBarController->CancelAnimation(useOnCompleteCallback);
    // The completion callback is cancelled only if the caller asks for it and tap-to-skip is
    // enabled. With tap-to-skip off, the second flag has no effect.
    if (IsTapToSkipWinAnimEnabled() && cancelAnimCompleteCallback)
        progressionBarController->CancelProgressionAnimationCompleteCallback();
}

// The goals button's badge follows the goals manager: its goals from before
// the last refresh, its tutorial not yet shown, its animations switch and its
// new-goals toast flag.
int KVTUIManager::GetAmountShouldShowOnGoalsBadge() const {
    const auto* goals = Goals::KVTGoalsManager::instance();
    // The conditional applies to the whole expression: no goals manager gives 0, while old goals,
    // an unseen tutorial or both give 1. It is a flag in the form of an amount, not a count of
    // goals.
    return goals && (goals->hasOldGoals() || !goals->hasEverShownGoalsTutorial) ? 1 : 0;
}

bool KVTUIManager::ShouldShowBadgeOnGoalsButton() const {
    const auto* goals = Goals::KVTGoalsManager::instance();
    return goals && goals->AreGoalAnimationsEnabled() && GetAmountShouldShowOnGoalsBadge() > 0;
}

void KVTUIManager::UpdateGoalsButtonBadgeIfNeeded() {
    // With goals disabled the badge is left as it is, neither set nor cleared.
    if (!KVTUIManagerServices::Ask(services().isGoalsEnabled)) return;
    // The badge is held back while the animated new-goals toast is queued, so this has to be
    // called again after the toast is done for the badge to appear.
    BadgeGoalsButton(ShouldShowBadgeOnGoalsButton() && !IsNewGoalsToastQueued());
}

bool KVTUIManager::IsNewGoalsToastQueued() const {
    const KVTToastController* toast =
        toastManager ? toastManager->ToastInstanceOfType(KVTToastManager::ToastType::NewGoals)
                     : nullptr;
    if (!toast) return false;
    const auto& layouts = toast->GetInstancedLayouts();
    const bool animatedToast = std::any_of(layouts.begin(), layouts.end(), [](auto* e) {
        return dynamic_cast<const KVTNewGoalToastElement*>(e) != nullptr;
    });
    const auto* goals = Goals::KVTGoalsManager::instance();
    // Three things must hold: a NewGoals toast instance exists, one of its layouts is a
    // KVTNewGoalToastElement, and the goals manager has the toast queued. A toast of another
    // element type doesn't hold the badge back.
    return animatedToast && goals && goals->isNewGoalsToastQueued;
}

// [timed-event toolbar]

void KVTUIManager::SetupTimedEventToolbar(const std::string& argToolbarAsset) {
    if (!Common::KVTITimedEventLibraryManager::instance()) return;
    // The toolbar is built once; later calls skip to the visibility update at the end, and
    // argToolbarAsset is then ignored. If instantiation fails, the pointer stays null and the next
    // call tries again.
    if (!timedEventToolbar) {
        timedEventToolbar =
            InstantiateMultiLayoutUI<KVTITimedEventToolbar>(*this, World(), argToolbarAsset);
        if (timedEventToolbar) {
            // Drawn right above the play menu.
            if (playMenu)
                timedEventToolbar->gameObject().SetSiblingIndex(
                    playMenu->gameObject().SiblingIndex() + 1);
            // The elements are initialised before the toolbar is positioned and toggled, and the
            // layout is updated last so that it sees the final placement.
            timedEventToolbar->InitElements();
            PositionTimedEventToolbar();
            ToggleTimedEventToolbar();
            KVTUIManagerServices::Run(services().updateLayout);
        }
    }
    UpdateTimedEventToolbar(false);
}

void KVTUIManager::UpdateTimedEventToolbar(bool forceHidden) {
    auto* library = Common::KVTITimedEventLibraryManager::instance();
    // Without a library or a toolbar nothing changes. Otherwise forceHidden wins over the library:
    // true hides the toolbar without asking ShouldShowToolbar.
    if (!library || !timedEventToolbar) return;
    UpdateTimedEventToolbarVisibility(!forceHidden && library->ShouldShowToolbar());
}

void KVTUIManager::UpdateTimedEventToolbarVisibility(bool visible) {
    if (!timedEventToolbar) return;
    // Registration as a persistent view and the active state change together, so a hidden toolbar
    // doesn't stay in the persistent views.
    if (visible)
        AddPersistentView(timedEventToolbar);
    else
        RemovePersistentView(timedEventToolbar);
    timedEventToolbar->gameObject().SetActive(visible);
}

void KVTUIManager::ToggleTimedEventToolbar() {
    if (!timedEventToolbar) return;
    // The distance is set before the toggle, which moves the toolbar along with the main one.
    // Without a main toolbar it toggles to the hidden state over a distance of 0.
    timedEventToolbar->SetToggleTravelDistance(GetTimedEventToolBarToggleTravelDistance());
    timedEventToolbar->TogglePlayfieldToolbar(toolBar && toolBar->IsToolbarShowing(), nullptr);
}

float KVTUIManager::GetTimedEventToolBarToggleTravelDistance() const {
    const float height = toolBar ? toolBar->GetHeight() : 0.0f;
    // A toolbar 120 high gives a travel of 60 in landscape and 120 in any other orientation.
    return height *
           (currentLayout().orientation == KVTLayout::LayoutOrientations::Landscape ? 0.5f : 1.0f);
}

void KVTUIManager::PositionTimedEventToolbar() {
    if (!timedEventToolbar) return;
    auto* rect = Engine::UI::RectTransform::Of(timedEventToolbar->gameObject());
    if (!rect) return;
    const float toolbarHeight = toolBar ? toolBar->GetHeight() : 0.0f;
    // The current offset is read first so that x is kept and only y changes. A main toolbar 120
    // high and an own offset of 8 give y = 128; with no main toolbar y is 8.
    Engine::Vector2 offset = rect->OffsetMin();
    offset.y = toolbarHeight + timedEventToolbar->GetToolbarOffset();
    rect->SetOffsetMin(offset);
}

}  // namespace KVT::UI
