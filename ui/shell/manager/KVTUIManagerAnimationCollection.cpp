// The winning-animation collection screens: the menu of every pack (no
// settings entry of this game opens it) and the popup that announces a newly
// collected animation. The screens come from their templates and are reached
// through their interfaces; what they ask of the app comes from the
// manager's services.
#include "engine/core/Object.h"
#include "game/base/winning/KVTWinningAnimations.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/widgets/interfaces/KVTICrossPromoResultScreenTray.h"

namespace KVT::UI {

// Gathers what a collection screen may ask of the app, for both the menu and the popup. The
// legalServices entries and playAudioHook are assigned as they stand now, while the lambdas look
// up services() at each call and skip a service that is not set.
KVTAnimationCollectionHooks KVTUIManager::AnimationCollectionHooks(
    Engine::Handle<Engine::Object> screen) {
    KVTAnimationCollectionHooks h;
    h.chooser = legalServices.winningAnimations;
    h.isTablet = [this] { return isTablet(); };
    // The screen is held by handle because the request may come after it was destroyed; Get then
    // gives null and nothing is dismissed. onBlockingViewDismissed is passed as the completion of
    // the dismissal.
    h.requestDismissal = [this, screen] {
        Engine::Object* object = screen.Get();
        auto* view = object ? object->Find<KVTIPresentableUIView>() : nullptr;
        if (!view) return;
        DismissView(view, nullptr, [this] {
            if (services().onBlockingViewDismissed) services().onBlockingViewDismissed();
        });
    };
    h.playAudioHook = playAudioHook;
    h.logEvent = [this](std::string_view event, const KVTAnimationCollectionHooks::Params& p) {
        LogEvent(KVTUIManagerServices::Routing::FlurryAndTD, event, p);
    };
    h.showPlayfield = [this] {
        if (services().setPlayfieldActive) services().setPlayfieldActive(true);
    };
    h.prepareCardsForPreview = legalServices.prepareCardsForWinningAnimationPreview;
    h.resetCardsAfterPreview = legalServices.resetCardsAfterWinningAnimationPreview;
    h.buildPreviewAnimation = legalServices.buildWinningAnimationPreview;
    h.showHUD = [this](bool show) { ShowHUD(show); };
    h.clearHints = [this] {
        if (services().clearCardHighlights) services().clearCardHighlights();
    };
    h.setSharedDimmerEnabled = [this](bool enabled) { SetSharedDimmerViewActive(enabled); };
    h.setResultsCrossPromoTrayVisible = [this](bool visible) {
        if (!IsShowingUI<KVTIResultsScreen>()) return;
        if (auto* tray = resultsScreenCrossPromoTray()) tray->SetVisibility(visible);
    };
    // Of the map screens only the saga map exists in this build.
    h.hideOpenMapScreen = [this]() -> std::function<void()> {
        auto* map = sagaMapController.Get();
        // An empty function is returned when no map is open, so the caller must test the result
        // before calling it. A map that was already inactive is therefore not switched on by the
        // restore step.
        if (!map || !map->GetObject().IsActiveInHierarchy()) return {};
        map->GetObject().SetActive(false);
        // The restore step may run much later, so it keeps a handle and does nothing if the map
        // has been destroyed meanwhile.
        Engine::Handle<Engine::Component> handle = map;
        return [handle] {
            if (auto* m = handle.Get()) m->GetObject().SetActive(true);
        };
    };
    h.isTapToSkipWinAnimEnabled = [this] { return IsTapToSkipWinAnimEnabled(); };
    h.showTapToSkip = [this] { SetTapToSkipVisibility(true, true, 0.0f); };
    return h;
}

// Returns the menu shown, or null when one is already showing or the template gives none.
KVTIAnimationCollectionMenu* KVTUIManager::ShowAnimationCollectionMenu(
    const std::string& templatePath) {
    if (IsShowingUI<KVTIAnimationCollectionMenu>()) return nullptr;
    auto* menu = InstantiateControllerFromTemplate<KVTIAnimationCollectionMenu>(*this, World(),
                                                                                templatePath);
    if (!menu) return nullptr;
    // The interface is not itself an engine component, so the owning object is reached by a cast.
    // If that fails the handle is empty and the menu's dismissal request does nothing.
    auto* component = dynamic_cast<Engine::Component*>(menu);
    menu->SetHooks(AnimationCollectionHooks(
        component ? Engine::Handle<Engine::Object>(component->GetObject()) : nullptr));
    Common::KVTWinningAnimations* chooser =
        legalServices.winningAnimations ? legalServices.winningAnimations() : nullptr;
    // Without a chooser the menu still opens, with an empty list of packs.
    menu->SetAnimationCollectionPacks(chooser ? chooser->winningAnimationPacks()
                                              : std::vector<Common::KVTWinningAnimationPack>{});
    // On a tablet the settings menu makes way and comes back afterwards.
    menu->SetOnDoneButtonPressed([this] {
        if (isTablet()) ShowSettingsMenu();
    });
    if (isTablet()) DismissSettingsMenu(true);
    ShowView(menu);
    return menu;
}

// Gives null both when no popup was shown and when its object has since been destroyed, so callers
// need no separate check.
KVTIAnimationCollectionPopup* KVTUIManager::ShownAnimationCollectionPopup() const {
    Engine::Object* object = animationCollectionPopup.Get();
    return object ? object->Find<KVTIAnimationCollectionPopup>() : nullptr;
}

void KVTUIManager::ShowWinAnimationCollectionPopup(const std::string& newAnimationName) {
    // One popup at a time: a second earned animation is named on the one shown.
    if (KVTIAnimationCollectionPopup* shown = ShownAnimationCollectionPopup()) {
        shown->SetNewlyUnlockedAnimation(newAnimationName);
        return;
    }
    auto* popup =
        InstantiateEntry<KVTIAnimationCollectionPopup>("winningAnimationCollectionPopupPath");
    auto* component = dynamic_cast<Engine::Component*>(popup);
    if (!popup || !component) return;
    // The handle is stored before the hooks are built from it, and it is also how later calls find
    // the popup already on screen.
    animationCollectionPopup = &component->GetObject();
    KVTAnimationCollectionHooks hooks = AnimationCollectionHooks(animationCollectionPopup);
    // Replaces the general dismissal before the hooks are handed over, so closing the popup also
    // records that it was seen and clears the stored handle.
    hooks.requestDismissal = [this] { DismissWinAnimationCollectionPopup(); };
    popup->SetHooks(hooks);
    popup->SetNewlyUnlockedAnimation(newAnimationName);
    ShowView(popup);
}

void KVTUIManager::DismissWinAnimationCollectionPopup() {
    KVTIAnimationCollectionPopup* popup = ShownAnimationCollectionPopup();
    // A repeated request ends here, since the first one cleared the handle.
    if (!popup) return;
    if (Common::KVTWinningAnimations* chooser =
            legalServices.winningAnimations ? legalServices.winningAnimations() : nullptr)
        chooser->hasShownWinningAnimationCollectionPopup = true;
    // Cleared before the dismissal starts, so an animation earned while the popup is closing opens
    // a new popup instead of being named on the closing one. The local pointer still serves the
    // call below.
    animationCollectionPopup = nullptr;
    DismissView(popup, nullptr, {}, true, true, true);
}

}  // namespace KVT::UI
