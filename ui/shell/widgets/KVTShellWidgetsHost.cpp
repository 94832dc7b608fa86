/*
 * Gives the shell's widgets static access to what the current host supplies, such as the view
 * stack, the bars, the banner answers and the sounds. The host is looked up anew when it is
 * needed, so widgets can ask before there is one and get a default. A hook that is not set counts
 * the same as no host.
 */
#include "ui/shell/widgets/KVTShellWidgetsHost.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/layout/KVTOrientationContainers.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"

namespace KVT::UI {

namespace {
// Calling an empty std::function throws, so an unset question is answered with no.
bool Ask(const std::function<bool()>& f) {
    return f && f();
}
}  // namespace

KVTUIManagerBaseCore* KVTShellWidgetsHost::ViewStack() {
    auto* h = instance();
    return h ? h->viewStack : nullptr;
}
void KVTShellWidgetsHost::BindToViewStack(KVTToggleableContainerBase& container) {
    // Only a missing manager is filled in, so one set earlier stays. Other kinds of container are
    // left alone.
    if (auto* panel = dynamic_cast<KVTToggleableContainer*>(&container); panel && !panel->uiManager)
        panel->uiManager = ViewStack();
}
KVTHeaderController* KVTShellWidgetsHost::Header() {
    auto* h = instance();
    return h ? h->inGameHeader : nullptr;
}
KVTToolbarController* KVTShellWidgetsHost::Toolbar() {
    auto* h = instance();
    return h ? h->toolBar : nullptr;
}
bool KVTShellWidgetsHost::HeaderBannerAdEnabled() {
    auto* h = instance();
    return h && Ask(h->headerPlayfieldBannerAdEnabled);
}
bool KVTShellWidgetsHost::ToolbarBannerAdEnabled() {
    auto* h = instance();
    return h && Ask(h->toolbarPlayfieldBannerAdEnabled);
}
bool KVTShellWidgetsHost::BannerAdsAvailable() {
    auto* h = instance();
    return h && Ask(h->playfieldBannerAdsAvailable);
}
bool KVTShellWidgetsHost::UseTrueBannerSizeForHeaderHeight() {
    auto* h = instance();
    return h && h->useTrueBannerSizeForHeaderHeight;
}
float KVTShellWidgetsHost::BannerUIAdjustedHeight() {
    auto* h = instance();
    return h && h->bannerUIAdjustedHeight ? h->bannerUIAdjustedHeight() : 0.0f;
}
bool KVTShellWidgetsHost::IsPlayingMultiplayerMatch() {
    auto* h = instance();
    return h && Ask(h->isPlayingMultiplayerMatch);
}
void KVTShellWidgetsHost::PlayAudioHook(std::string_view hook) {
    auto* h = instance();
    if (h && h->playAudioHook) h->playAudioHook(hook);
}
// The host's own hook comes first and then takes over the completion as well.
void KVTShellWidgetsHost::SetToolbarShowing(bool show, std::function<void()> onComplete) {
    auto* h = instance();
    if (h && h->setToolbarShowing) {
        h->setToolbarShowing(show, std::move(onComplete));
        return;
    }
    KVTToolbarController* toolbar = Toolbar();
    // The toolbar can only be toggled, so the states are compared first: asking to show one
    // already showing would hide it.
    if (toolbar && toolbar->IsToolbarShowing() != show) {
        toolbar->ToggleToolbar(std::move(onComplete), true);
        return;
    }
    // With no toolbar, or nothing to change, the completion runs at once, so a caller waiting for
    // it still goes on.
    if (onComplete) onComplete();
}
// Right hand is the default here: only a hook that answers false gives left.
bool KVTShellWidgetsHost::IsRightHandMode() {
    auto* h = instance();
    return !h || !h->isRightHandMode || h->isRightHandMode();
}
bool KVTShellWidgetsHost::IsTablet() {
    auto* stack = ViewStack();
    return stack && stack->isTablet();
}

}  // namespace KVT::UI
