/*
 * Passes each toolbar operation on to the elements built for the layouts, so that a change of
 * layout finds every element with the same callbacks, badges, sprites and glows. Size, hit tests
 * and button state are answered by the displayed element, while tray state is asked of all of
 * them. Init has to come first: ForEach walks instancedLayouts and does nothing while that list is
 * empty. The slide in and out shares isShowing and toggleAnimation between ToggleToolbar, its
 * completion and EndCurrentToggleAnimationTween. GetOffsetForOrientation feeds the height methods,
 * and through them the slide distance and the open position of the trays.
 */
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ui/CanvasGroup.h"
#include "game/base/services/KVTICrossPromoManager.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/KVTWidgetAssets.h"
#include "ui/shell/widgets/header/KVTHeaderController.h"
#include "ui/shell/widgets/toolbar/KVTICrossPromoTray.h"

namespace KVT::UI {

using B = KVTToolbarButtons;
using Easing = KVTTweenerBase::TweenEasing;

void KVTToolbarController::DescribeFields(Engine::FieldTable<KVTToolbarController> t) {
    using C = KVTToolbarController;
    // The base class registers its own fields in the same table first, through a view of the table
    // typed for the base.
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTToolbarElements>>());
    t.Field("landscapeOffset", &C::landscapeOffset)
        .Field("portraitOffset", &C::portraitOffset)
        .Field("tabletLandscapeOffset", &C::tabletLandscapeOffset)
        .Field("tabletPortraitOffset", &C::tabletPortraitOffset)
        .Field("safeAreaDipOffset", &C::safeAreaDipOffset)
        .Field("androidSafeAreaBufferOffset", &C::androidSafeAreaBufferOffset)
        .Field("fadeInAndOut", &C::fadeInAndOut);
}

// [SECTION] set-up and frame

void KVTToolbarController::Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) {
    // The card-game layer initialises the toolbar once more after the UI
    // manager did: the elements are built only the first time.
    if (instancedLayouts.empty())
        KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    else
        ShowLayout(currentLayout);
    // With no host, or a host without this event, the toolbar simply goes without the
    // subscription.
    if (auto* event = KVTShellWidgetsHost::instance()
                          ? KVTShellWidgetsHost::instance()->onBannerAdReady
                          : nullptr) {
        const Common::KVTDelegate<> hide(this, &KVTToolbarController::HideBannerAd);
        // Init can run twice, so the delegate is removed before it is added; otherwise each run
        // would add one more HideBannerAd call per event.
        event->Unsubscribe(hide);
        event->Subscribe(hide);
    }
}

// Only the displayed element gets frame time here, and it is real time, which the element passes
// on to its tray.
void KVTToolbarController::DoUpdate(Common::KVTTimeVals timeVals) {
    KVTMultiLayoutUI::DoUpdate(timeVals);
    if (currentlyDisplayedElement) currentlyDisplayedElement->DoUpdate(timeVals.deltaRealTime());
}

void KVTToolbarController::HandleScreenSizeChanged(const KVTLayout& layout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    // GetHeight takes its offset from this field, so it has to follow the layout even when no
    // element is displayed.
    currentOrientation = layout.orientation;
    if (currentlyDisplayedElement)
        if (auto* rect = Engine::UI::RectTransform::Of(currentlyDisplayedElement->GetObject())) {
            // The horizontal position is kept; only y is set again, to the offset of the new
            // orientation.
            const float x = rect->AnchoredPosition().x;
            rect->SetAnchoredPosition({x, GetOffsetForOrientation(currentOrientation)});
        }
    // Elements of layouts that are not displayed are updated too, so their banner room is already
    // right when one of them is shown later.
    ForEach([](KVTToolbarElements& e) { e.UpdateBannerSpaceHeight(); });
}

// [SECTION] banner space

bool KVTToolbarController::ShouldShowBannerAd() {
    // The same host switch decides in KVTToolbarElements::areBannerAdsSupported whether an element
    // opens its slot, so the two answers agree.
    return KVTShellWidgetsHost::ToolbarBannerAdEnabled();
}
int KVTToolbarController::GetBannerAdPosition() {
    // as_const picks the const overload. A plain call would choose this non-const method again and
    // recurse without end.
    return std::as_const(*this).GetBannerAdPosition();
}
int KVTToolbarController::GetBannerAdPosition() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->bannerAdPosition()
                                     : KVTToolbarElements::BANNER_CENTERED;
}
// The definition is captured by reference because ForEach runs the action before it returns; each
// element then receives its own shared pointer to the one definition.
void KVTToolbarController::ShowBannerAd(
    std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition) {
    ForEach([&definition](KVTToolbarElements& e) { e.ShowBannerAd(definition); });
}
// Also the handler that Init binds to the host's onBannerAdReady event, so it takes no arguments
// and must be harmless when no banner is up.
void KVTToolbarController::HideBannerAd() {
    ForEach([](KVTToolbarElements& e) { e.HideBannerAd(); });
}
void KVTToolbarController::ToggleBannerAdSpace(bool active) {
    ForEach([active](KVTToolbarElements& e) { e.ToggleBannerAdSpace(active); });
}
bool KVTToolbarController::IsBannerAdGameObjectActive() const {
    // The whole hierarchy is asked, not just the slot's own flag, so a slot that is switched on
    // inside a hidden layout does not count.
    return std::any_of(instancedLayouts.begin(), instancedLayouts.end(), [](auto* e) {
        return e->bannerAd() && e->bannerAd()->IsActiveInHierarchy();
    });
}
float KVTToolbarController::GetBannerAdSpaceHeight() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetBannerAdSpaceHeight() : 0.0f;
}

// [SECTION] showing and hiding

void KVTToolbarController::ToggleToolbar(std::function<void()> onCompletion,
                                         bool toggleStatContainer) {
    // CanToggleToolbar reports a running slide but this method does not refuse one: a second
    // toggle replaces the slide and starts from wherever the bar is at that moment.
    if (toggleAnimation) {
        // The interrupted slide's completion (the hide at its end) is dropped.
        toggleAnimation->Remove(false, false);
        toggleAnimation.reset();
    }
    if (auto* host = KVTShellWidgetsHost::instance(); host && host->showEventsPlayfieldButton)
        host->showEventsPlayfieldButton();
    auto* rect = Engine::UI::RectTransform::Of(GetObject());
    // Without a rect the call ends here: isShowing keeps its value and onCompletion is not run.
    if (!rect) return;
    const float toX = rect->AnchoredPosition().x;
    // This must come before the flip below. isShowing still holds the old state, so the header
    // gets the opposite of the toolbar's new state: hiding the toolbar passes true for the stats
    // container.
    if (toggleStatContainer)
        if (auto* header = KVTShellWidgetsHost::Header())
            header->SetStatsContainerVisiblity(isShowing, true);
    isShowing = !isShowing;
    // The slide ends at y 0 when showing and one full toolbar height lower when hiding. With a bar
    // of 120, an offset of 54 and no banner space, the hidden position is -174.
    float targetY = 0.0f;
    // The containers are switched on before the slide in, or there would be nothing to see moving.
    // For the slide out they stay on until the completion runs.
    if (isShowing)
        ForEach([](KVTToolbarElements& e) { e.SetVisibility(true); });
    else
        targetY = -GetHeight();
    auto tween = KVTAnchoredPositionTweener::GetPooledTween(
        rect->AnchoredPosition(), {toX, targetY}, rect, TOGGLE_ANIMATION_DURATION,
        TOGGLE_ANIMATION_DELAY, Easing::IOSEaseInOut,
        [this, onCompletion = std::move(onCompletion)] {
            // isShowing is read when the slide ends, not when it starts, so the containers follow
            // the state that holds at that time.
            if (!isShowing) ForEach([](KVTToolbarElements& e) { e.SetVisibility(false); });
            // Cleared before the caller's callback runs, so that inside it CanToggleToolbar
            // already answers true and a new toggle can begin without being cleared afterwards.
            toggleAnimation.reset();
            if (onCompletion) onCompletion();
        });
    // Stored before Start: should the completion run inside Start, it clears this pointer, and a
    // later assignment would put a finished tween back.
    toggleAnimation = tween;
    tween->Start();
    // The fade needs a CanvasGroup on the toolbar object. It runs beside the slide for the same
    // duration and starts from the present alpha, so an interrupted fade does not jump.
    if (fadeInAndOut)
        if (auto* group = GetObject().Find<Engine::UI::CanvasGroup>())
            KVTCanvasGroupAlphaTweener::GetPooledTween(group->Alpha(), isShowing ? 1.0f : 0.0f,
                                                       group, TOGGLE_ANIMATION_DURATION, 0.0f,
                                                       Easing::IOSEaseInOut)
                ->Start();
}

bool KVTToolbarController::EndCurrentToggleAnimationTween(bool tweenValueToEnd) {
    if (!toggleAnimation) return false;
    // The copy keeps the tween alive: the completion set in ToggleToolbar resets toggleAnimation,
    // possibly while EndTween is still running on that very object.
    const KVTTweenerPtr running = toggleAnimation;
    running->EndTween(tweenValueToEnd, true);
    running->Remove(tweenValueToEnd, false);
    // True tells the caller that a slide was in progress; with none running the method returns
    // false and changes nothing.
    return true;
}

void KVTToolbarController::DisableToolbar() {
    // Without this, the next ToggleToolbar that shows the bar would fade the group's alpha back to
    // 1.
    fadeInAndOut = false;
    if (auto* group = GetObject().Find<Engine::UI::CanvasGroup>()) {
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
}

// [SECTION] geometry and input

float KVTToolbarController::GetWidth() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetWidth() : 0.0f;
}
// The sum of bar, bottom offset and banner space, and so the distance ToggleToolbar slides. A bar
// of 120, an offset of 54 and banner space of 50 give 224. With no displayed element the offset
// alone remains.
float KVTToolbarController::GetHeight() const {
    const float bar = currentlyDisplayedElement ? currentlyDisplayedElement->GetBarHeight() : 0.0f;
    return bar + GetOffsetForOrientation(currentOrientation) + GetBannerAdSpaceHeight();
}
float KVTToolbarController::GetHeightForLayout(const KVTLayout& layout) const {
    // The layout asked for need not be the displayed one. When no element matches, the result is 0
    // without the offset, unlike GetHeight.
    KVTToolbarElements* element =
        const_cast<KVTToolbarController*>(this)->GetMatchingLayout(layout);
    if (!element) return 0.0f;
    return element->GetBarHeight() + GetOffsetForOrientation(layout.orientation) +
           element->GetBannerAdSpaceHeight();
}
// The greater of the configured offset and the safe-area floor. On a phone in portrait with
// portraitOffset 10, a bottom inset of 34 and a buffer of 20, the floor is 54 and wins. With no
// inset the floor is 20, so a configured 30 stands.
float KVTToolbarController::GetOffsetForOrientation(
    KVTLayout::LayoutOrientations orientation) const {
    const bool landscape = orientation == KVTLayout::LayoutOrientations::Landscape;
    const float value = KVTShellWidgetsHost::IsTablet()
                            ? (landscape ? tabletLandscapeOffset : tabletPortraitOffset)
                            : (landscape ? landscapeOffset : portraitOffset);
    // The buffer is added on every platform, whatever its name suggests, so even a zero inset
    // leaves that much room unless the configured offset is larger.
    const float floor = KVTUIManagerBaseCore::safeAreaBottomOffset + androidSafeAreaBufferOffset;
    return std::max(value, floor);
}
// Elements that are not displayed never block input; with none displayed, every point passes
// through.
bool KVTToolbarController::BlocksScreenPoint(Engine::Vector2 screenPos,
                                             const Engine::Camera* uiCam) const {
    return currentlyDisplayedElement &&
           currentlyDisplayedElement->BlocksScreenPoint(screenPos, uiCam);
}
void KVTToolbarController::HandleHandednessChanged(KVTHandedness handedness) {
    ForEach([handedness](KVTToolbarElements& e) { e.HandleHandednessChanged(handedness); });
}

// [SECTION] buttons

void KVTToolbarController::SetToolbarButtonCallback(B button, std::function<void()> callback) {
    // The callback is copied for each element. Moving it here would leave every element after the
    // first with an empty function.
    ForEach([&](KVTToolbarElements& e) { e.SetToolbarButtonCallback(button, callback); });
}
// The first binding for a kind also changes how its button works: from then on it takes taps while
// disabled. KVTToolbarElements keeps that state for each element on its own.
void KVTToolbarController::SetToolbarButtonDisabledCallback(B button,
                                                            std::function<void()> callback) {
    ForEach([&](KVTToolbarElements& e) { e.SetToolbarButtonDisabledCallback(button, callback); });
}
void KVTToolbarController::SetPressReleaseToolbarButtonCallbacks(
    B button, const std::function<void()>& press, const std::function<void()>& release) {
    // Takes effect only on elements whose button is a press-and-release button; other buttons
    // ignore the call.
    ForEach([&](KVTToolbarElements& e) {
        e.SetToolbarButtonPressReleaseCallback(button, press, release);
    });
}
void KVTToolbarController::SetInteractionWithToolbarButton(B button, bool interactable) {
    ForEach(
        [=](KVTToolbarElements& e) { e.SetInteractionWithToolbarButton(button, interactable); });
}
void KVTToolbarController::SetInteractionWithAllToolbarButtons(bool interactable) {
    // The elements hold some kinds back during a multiplayer match, so passing true does not mean
    // that every button ends up enabled.
    ForEach([=](KVTToolbarElements& e) { e.SetInteractionWithAllToolbarButtons(interactable); });
}
void KVTToolbarController::ShowToolbarButton(B button, bool show) {
    ForEach([=](KVTToolbarElements& e) { e.ShowToolbarButton(button, show); });
}
void KVTToolbarController::MoveToolbarButtonToSpot(B button, Engine::Object* destination,
                                                   bool changeParent) {
    ForEach([=](KVTToolbarElements& e) {
        e.MoveToolbarButtonToSpot(button, destination, changeParent);
    });
}
// False when no element is displayed, even if the button is enabled in elements that were built
// for other layouts.
bool KVTToolbarController::GetToolbarButtonIsInteractable(B button) const {
    return currentlyDisplayedElement &&
           currentlyDisplayedElement->GetToolbarButtonIsInteractable(button);
}
bool KVTToolbarController::GetToolbarButtonGameObjectIsActive(B button) const {
    return currentlyDisplayedElement &&
           currentlyDisplayedElement->GetToolbarButtonGameObjectIsActive(button);
}

// [SECTION] glows, icons, labels

void KVTToolbarController::StartPlayButtonGlow() {
    ForEach([](KVTToolbarElements& e) { e.StartPlayButtonGlow(); });
}
void KVTToolbarController::StopPlayButtonGlow() {
    ForEach([](KVTToolbarElements& e) { e.StopPlayButtonGlow(); });
}
void KVTToolbarController::SetPlayButtonGlowVisualParameters(Engine::Color start,
                                                             Engine::Color full,
                                                             GlowModification modification) {
    // The flasher numbers its kinds the other way round.
    const int type = modification == GlowModification::Add ? 0 : 1;
    ForEach([=](KVTToolbarElements& e) { e.SetPlayButtonGlowVisualParameters(start, full, type); });
}
void KVTToolbarController::StartHintButtonGlow() {
    ForEach([](KVTToolbarElements& e) { e.StartHintButtonGlow(); });
}
void KVTToolbarController::StopHintButtonGlow() {
    ForEach([](KVTToolbarElements& e) { e.StopHintButtonGlow(); });
}
void KVTToolbarController::StartInfoButtonGlow() {
    ForEach([](KVTToolbarElements& e) { e.StartInfoButtonGlow(); });
}
void KVTToolbarController::StopInfoButtonGlow() {
    ForEach([](KVTToolbarElements& e) { e.StopInfoButtonGlow(); });
}
void KVTToolbarController::SetPlayButtonSprite(const std::optional<Engine::Sprite>& sprite) {
    ForEach([&](KVTToolbarElements& e) { e.SetPlayButtonSprite(sprite); });
}
void KVTToolbarController::SetUndoButtonSprite(const std::optional<Engine::Sprite>& sprite) {
    ForEach([&](KVTToolbarElements& e) { e.SetUndoButtonSprite(sprite); });
}
std::optional<Engine::Sprite> KVTToolbarController::GetDefaultUndoButtonSprite() const {
    // The first built element answers, whichever one is displayed, and it gives the image's
    // present sprite. A caller that wants the original has to ask before SetUndoButtonSprite
    // replaces it. Before Init there is no sprite to give.
    return instancedLayouts.empty() ? std::nullopt
                                    : instancedLayouts.front()->GetUndoButtonSprite();
}
void KVTToolbarController::SetUndoButtonLabel(const Content::LocString& textKey) {
    ForEach([&](KVTToolbarElements& e) { e.SetUndoButtonLabel(textKey); });
}
void KVTToolbarController::SetPlayButtonSprite(std::string_view spritePath) {
    // The path is loaded once and the resulting sprite is handed to every element by the other
    // overload.
    SetPlayButtonSprite(LoadSprite(GetWorld(), spritePath));
}
void KVTToolbarController::SetUndoButtonSprite(std::string_view spritePath) {
    SetUndoButtonSprite(LoadSprite(GetWorld(), spritePath));
}
void KVTToolbarController::SetUndoButtonLabel(std::string_view textKey) {
    // The name is turned into a key here, so the elements deal only with LocString and its
    // validity.
    SetUndoButtonLabel(LocStringFromName(textKey));
}

// [SECTION] badges

void KVTToolbarController::AttachBadgeToSettings() {
    ForEach([](KVTToolbarElements& e) { e.AttachBadge(B::Settings); });
}
void KVTToolbarController::AttachBadgeToPlayButton() {
    ForEach([](KVTToolbarElements& e) { e.AttachBadge(B::Play); });
}
void KVTToolbarController::AttachBadgeToMoreGames() {
    ForEach([](KVTToolbarElements& e) { e.AttachBadge(B::MoreGames); });
}
void KVTToolbarController::AttachBadgeToGoalsButton(int amount) {
    ForEach([amount](KVTToolbarElements& e) { e.AttachBadgeToGoalsButton(amount); });
}
void KVTToolbarController::AttachBadgeToHelpButton(const std::string& text) {
    ForEach([&](KVTToolbarElements& e) { e.AttachBadgeToHelpButton(text); });
}
void KVTToolbarController::RemoveBadgeFromSettings() {
    ForEach([](KVTToolbarElements& e) { e.RemoveBadge(B::Settings); });
}
void KVTToolbarController::RemoveBadgeFromPlayButton() {
    ForEach([](KVTToolbarElements& e) { e.RemoveBadge(B::Play); });
}
void KVTToolbarController::RemoveBadgeFromMoreGames() {
    ForEach([](KVTToolbarElements& e) { e.RemoveBadge(B::MoreGames); });
}
void KVTToolbarController::RemoveBadgeFromGoalsButton() {
    ForEach([](KVTToolbarElements& e) { e.RemoveBadge(B::Goals); });
}
void KVTToolbarController::RemoveBadgeFromHelpButton() {
    ForEach([](KVTToolbarElements& e) { e.RemoveBadge(B::Help); });
}
// The string parameter is there to fit the CrossPromoAdReady event, to which SetupCrossPromoTray
// binds this method.
void KVTToolbarController::BadgeMoreGamesButtonIfNeeded(std::string /*tag*/) {
    auto* promo = Common::KVTICrossPromoManager::instance();
    if (!promo || !promo->ShouldBadgeCrossPromoTray()) return;
    ForEach([](KVTToolbarElements& e) {
        // Readiness is checked for each element, because one may have a ready tray while another
        // has none. A repeated call reuses the badge that is already attached.
        if (e.IsCrossPromoTrayReady()) e.AttachBadge(B::MoreGames);
    });
}
void KVTToolbarController::PlayGoalsButtonWiggleAnimation() {
    ForEach([](KVTToolbarElements& e) { e.PlayGoalsButtonWiggleAnimation(); });
}

// [SECTION] cross-promotion tray

void KVTToolbarController::SetupCrossPromoTray(bool scrolling) {
    ForEach([this, scrolling](KVTToolbarElements& e) {
        // Each tray gets a close action that closes the trays of all layouts, not just its own, so
        // they stay in step when the layout changes. The action holds this, so the controller must
        // outlive the trays.
        e.SetupCrossPromoTray([this] { ForceAllCrossPromoTraysClosed(); }, scrolling);
    });
    if (auto* promo = Common::KVTICrossPromoManager::instance()) {
        const Common::KVTDelegate<std::string> badge(
            this, &KVTToolbarController::BadgeMoreGamesButtonIfNeeded);
        // Set-up may be repeated; removing the delegate first keeps it to one subscription.
        promo->CrossPromoAdReady.Unsubscribe(badge);
        promo->CrossPromoAdReady.Subscribe(badge);
    }
}

void KVTToolbarController::ToggleCrossPromoTray() {
    // Read before any tray moves, since both the sound and the event below depend on the state
    // before the toggle.
    const bool wasOpen =
        currentlyDisplayedElement && currentlyDisplayedElement->IsCrossPromoTrayOpen();
    KVTShellWidgetsHost::PlayAudioHook(wasOpen ? "windowOutSound" : "windowInSound");
    auto* promo = Common::KVTICrossPromoManager::instance();
    ForEach([promo](KVTToolbarElements& e) {
        KVTICrossPromoTray* tray = e.tray();
        if (!tray) return;
        // The manager is told before the tray starts to open, and is not told when the toggle
        // closes it.
        if (!tray->IsTrayOpen() && promo) promo->OnTrayWillOpen(false);
        tray->ToggleCrossPromoTray(0.25f);
    });
    // The event carries the old state: true means that the tray was open and is now closing.
    onCrossPromoTrayToggled.Trigger(wasOpen);
}

void KVTToolbarController::ForceAllCrossPromoTraysClosed() {
    // Taken before the trays are closed; afterwards there would be no telling whether anything had
    // changed.
    const bool wasOpen = IsCrossPromoTrayOpen();
    ForEach([](KVTToolbarElements& e) {
        if (KVTICrossPromoTray* tray = e.tray()) tray->ForceCrossPromoTrayClosed();
    });
    // With no open tray the trays are still forced closed, but without a sound or an event.
    // Listeners hear only of a real closing, with the same true that ToggleCrossPromoTray sends.
    if (!wasOpen) return;
    KVTShellWidgetsHost::PlayAudioHook("windowOutSound");
    onCrossPromoTrayToggled.Trigger(true);
}

bool KVTToolbarController::IsCrossPromoTrayOpen() const {
    return std::any_of(instancedLayouts.begin(), instancedLayouts.end(),
                       [](auto* e) { return e->IsCrossPromoTrayOpen(); });
}
// An element without a tray counts as closed, and an empty list satisfies all_of, so this is true
// before SetupCrossPromoTray and even before Init.
bool KVTToolbarController::IsCrossPromoTrayClosed() const {
    return std::all_of(instancedLayouts.begin(), instancedLayouts.end(),
                       [](auto* e) { return e->IsCrossPromoTrayClosed(); });
}
bool KVTToolbarController::IsCrossPromoTrayReady() const {
    return std::any_of(instancedLayouts.begin(), instancedLayouts.end(),
                       [](auto* e) { return e->IsCrossPromoTrayReady(); });
}

void KVTToolbarController::UpdateCrossPromoTrayOpenedPosition() {
    // The toolbar registered with the host supplies the heights; this controller stands in when
    // none is registered.
    KVTToolbarController* toolbar = KVTShellWidgetsHost::Toolbar();
    if (!toolbar) toolbar = this;
    const KVTLayout& layout = KVTUIManagerBaseCore::currentLayout();
    ForEach([&](KVTToolbarElements& e) {
        KVTICrossPromoTray* tray = e.tray();
        if (!tray) return;
        // The offset is taken off again, leaving bar plus banner space plus the element's own
        // buffer. A height of 174 with an offset of 54 and a buffer of 10 gives 130.
        const float y = toolbar->GetHeightForLayout(layout) -
                        toolbar->GetOffsetForOrientation(layout.orientation) +
                        e.trayBufferAboveToolbar;
        tray->SetTrayOpenPosition({0.0f, y});
    });
}

Engine::Vector2 KVTToolbarController::GetCrossPromoTrayImageSize(
    KVTLayout::LayoutDevices device) const {
    Engine::Vector2 size{0.0f, 0.0f};
    for (const auto& prefab : layoutPrefabs) {
        if (!prefab) continue;
        const KVTLayout type = MultiLayoutDetail::TemplateLayoutType(*prefab);
        // Templates for other device kinds are left out, so a large tablet tray does not enlarge
        // the phone result.
        if (!KVTLayout::IsMatch(type.device, device)) continue;
        const Engine::Vector2 s = TrayImageSizeOf(*prefab);
        // Width and height are maximised separately, so the result may match no single tray: 120
        // by 40 and 90 by 60 give 120 by 60.
        size.x = std::max(size.x, s.x);
        size.y = std::max(size.y, s.y);
    }
    return size;
}

namespace {
// The tray template path an element template gives its elements.
std::string TrayTemplatePath(const Engine::ObjectTemplate& elementTemplate) {
    const nlohmann::json& doc = elementTemplate.Document();
    const auto objects = doc.find("objects");
    // A document of another shape gives an empty path, which the caller treats as having no tray,
    // instead of a JSON exception.
    if (objects == doc.end() || !objects->is_array() || objects->empty()) return {};
    // Only the first object in the document is examined, and the first of its components with a
    // string under this key decides.
    const auto components = (*objects)[0].find("components");
    if (components == (*objects)[0].end() || !components->is_array()) return {};
    for (const auto& component : *components) {
        const auto path = component.find("crossPromoTrayPrefab");
        if (path != component.end() && path->is_string()) return path->get<std::string>();
    }
    return {};
}
}  // namespace

Engine::Vector2 KVTToolbarController::TrayImageSizeOf(
    const Engine::ObjectTemplate& elementTemplate) const {
    const KVTLayout type = MultiLayoutDetail::TemplateLayoutType(elementTemplate);
    // The element built from this template knows its tray template (data may
    // have replaced the one the document names) and may have built it.
    Engine::ResourceHandle<Engine::ObjectTemplate> trayTemplate;
    for (auto* e : instancedLayouts) {
        if (!(e->layoutType() == type)) continue;
        // A built tray answers at once, so nothing needs to be loaded or measured.
        if (auto* tray = e->tray()) return tray->GetTrayImageIconSize();
        trayTemplate = e->crossPromoTrayPrefab;
        break;
    }
    auto& world = const_cast<KVTToolbarController*>(this)->GetWorld();
    if (!trayTemplate) {
        const std::string path = TrayTemplatePath(elementTemplate);
        if (!path.empty()) trayTemplate = world.GetResources().Load<Engine::ObjectTemplate>(path);
    }
    if (!trayTemplate) return {0.0f, 0.0f};
    // Element templates that share a tray template are measured once between them. A size of zero
    // is stored as well, so a template without a tray component is not built again at each call.
    if (auto known = measuredTrayTemplates_.find(trayTemplate);
        known != measuredTrayTemplates_.end())
        return known->second;
    // Built under an inactive holder, so none of its behaviour starts.
    Engine::Object& holder = world.CreateObject("TrayMeasure");
    // Has to happen before Instantiate, because the new object is created as a child of this
    // holder.
    holder.SetActive(false);
    Engine::Vector2 size{0.0f, 0.0f};
    if (Engine::Object* built = world.Instantiate(*trayTemplate, &holder))
        if (auto* tray = built->Find<KVTICrossPromoTray>()) size = tray->GetTrayImageIconSize();
    // Destroying the holder takes the measured tray with it, so no separate clean-up of the built
    // object is needed.
    world.DestroyNow(holder);
    measuredTrayTemplates_[trayTemplate] = size;
    return size;
}

}  // namespace KVT::UI
