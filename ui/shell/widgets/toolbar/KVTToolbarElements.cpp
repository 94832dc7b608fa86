/*
 * Runs the toolbar of a single layout: it finds a button by its kind and applies callbacks, looks,
 * glows, badges and placement to it. References come from data and may be empty, so most
 * operations quietly do nothing when theirs is absent. Once a kind is given a disabled callback,
 * an entry in disabledButtonsInfo takes over: clicks go through DispatchClick, and the entry's
 * flag, not the button, says whether it is enabled. Badges and glows consult that same answer
 * through GetToolbarButtonIsInteractable. The tray is built on request, and the banner slot adds
 * to the height the toolbar reports.
 */
#include "ui/shell/widgets/toolbar/KVTToolbarElements.h"

#include <limits>
#include <stdexcept>

#include "content/localization/LocalizeText.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/World.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundations/logging/KVTLogger.h"
#include "services/ads/KVTBannerAd.h"
#include "ui/controls/buttons/KVTPressReleaseTMPButton.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/toolbar/KVTICrossPromoTray.h"

namespace KVT::UI {

using B = KVTToolbarButtons;

namespace {
constexpr float MAX_FLOAT = std::numeric_limits<float>::max();

// Gives the position in disabledButtonsInfo. No range check is made here, so the kind has to be
// known to have a slot.
std::size_t Index(B kind) {
    return static_cast<std::size_t>(kind);
}

// Guards the array against values cast from outside the enum. Hint (7) passes, while -1, Count
// (10) and the two kinds without a slot fail.
bool HasSlot(B kind) {
    const int k = static_cast<int>(kind);
    return k >= 0 && k < static_cast<int>(B::Count) && kind != B::Winning &&
           kind != B::DailyChallenge;
}

// A copy whose normal, highlighted, pressed and disabled colours are all the
// source's disabled colour.
Engine::UI::ColorBlock DisabledLook(Engine::UI::ColorBlock c) {
    // Assigns from right to left, so all four states end up with the disabled colour, while the
    // other settings of the block are kept.
    c.normalColor = c.highlightedColor = c.pressedColor = c.disabledColor;
    return c;
}

// Mirrors a rectangle about its parent's vertical centre line.
struct Placement {
    // An anchored position is relative to its anchors, so the three values only mean something
    // together. Size and pivot are not included: a moved button keeps its own.
    Engine::Vector2 anchorMin, anchorMax, anchoredPosition;
};
Placement PlacementOf(const Engine::UI::RectTransform& r) {
    return {r.AnchorMin(), r.AnchorMax(), r.AnchoredPosition()};
}
void Apply(Engine::UI::RectTransform& r, const Placement& p) {
    // Anchors go first and the position last, so the saved position is what stands, whatever
    // setting the anchors does to it.
    r.SetAnchors(p.anchorMin, p.anchorMax);
    r.SetAnchoredPosition(p.anchoredPosition);
}
bool Near(Engine::Vector2 a, Engine::Vector2 b) {
    const Engine::Vector2 d{a.x - b.x, a.y - b.y};
    // Compares the squared distance, which saves a square root; the limit is a distance of about
    // 0.00001. A gap of 0.000005 squares to 0.000000000025 and counts as equal, while a gap of
    // 0.001 does not.
    return d.x * d.x + d.y * d.y < 9.99999944e-11f;
}
// Two buttons share a place when their anchored positions agree. Our
// templates place buttons by anchors with a zero anchored position, so the
// anchors must agree too: by position alone every hidden button would match
// every visible one and all of them would pile up on the last pair's place.
// With shared anchors this is the plain position test.
bool SamePlace(const Placement& a, const Placement& b) {
    return Near(a.anchoredPosition, b.anchoredPosition) && Near(a.anchorMin, b.anchorMin) &&
           Near(a.anchorMax, b.anchorMax);
}
}  // namespace

void KVTToolbarElements::DescribeFields(Engine::FieldTable<KVTToolbarElements>& t) {
    using E = KVTToolbarElements;
    // These strings are the keys used in the data files and need not match the member names, as
    // with _layoutType. TrayTemplatePath in KVTToolbarController.cpp also looks up
    // "crossPromoTrayPrefab" in the raw document, so that key has to be changed in both places.
    t.Field("layoutType", &E::_layoutType)
        .Field("toolbarContainerRect", &E::toolbarContainerRect)
        .Field("toolbarVerticalLayoutGroup", &E::toolbarVerticalLayoutGroup)
        .Field("buttonParent", &E::buttonParent)
        .Field("moreGamesButton", &E::moreGamesButton)
        .Field("settingsButton", &E::settingsButton)
        .Field("helpButton", &E::helpButton)
        .Field("goalsButton", &E::goalsButton)
        .Field("autoCompleteButton", &E::autoCompleteButton)
        .Field("playButton", &E::playButton)
        .Field("hintButton", &E::hintButton)
        .Field("undoButton", &E::undoButton)
        .Field("playButtonFlasher", &E::playButtonFlasher)
        .Field("hintButtonFlasher", &E::hintButtonFlasher)
        .Field("infoButtonFlasher", &E::infoButtonFlasher)
        .Field("playButtonImage", &E::playButtonImage)
        .Field("undoButtonImage", &E::undoButtonImage)
        .Field("crossPromoTrayPrefab", &E::crossPromoTrayPrefab)
        .Field("crossPromoTrayScrollingPrefab", &E::crossPromoTrayScrollingPrefab)
        .Field("goalsButtonWiggleAnimationClip", &E::goalsButtonWiggleAnimationClip)
        .Field("goalsButtonWiggleAnimation", &E::goalsButtonWiggleAnimation)
        .Field("trayBufferAboveToolbar", &E::trayBufferAboveToolbar)
        .Field("bannerAdPosition", &E::_bannerAdPosition)
        .Field("bannerAd", &E::_bannerAd)
        .Field("bannerAdLayoutElement", &E::bannerAdLayoutElement);
}

bool KVTToolbarElements::areBannerAdsSupported() const {
    return KVTShellWidgetsHost::ToolbarBannerAdEnabled();
}

// [SECTION] buttons

// The field that holds a kind's button: Play for Play, Count and any other
// value; none for Winning and DailyChallenge, which have no slot.
Engine::Handle<KVTTMPButton>* KVTToolbarElements::ButtonField(B kind) {
    switch (kind) {
        case B::Settings:
            return &settingsButton;
        case B::MoreGames:
            return &moreGamesButton;
        case B::Help:
            return &helpButton;
        case B::Goals:
            return &goalsButton;
        case B::Winning:
        case B::DailyChallenge:
            return nullptr;
        case B::Hint:
            return &hintButton;
        case B::Undo:
            return &undoButton;
        case B::AutoComplete:
            return &autoCompleteButton;
        default:
            return &playButton;
    }
}

KVTTMPButton* KVTToolbarElements::GetToolbarButton(B kind) const {
    // The cast lets const callers share the one switch in ButtonField; the field is only read
    // here.
    auto* field = const_cast<KVTToolbarElements*>(this)->ButtonField(kind);
    return field ? field->Get() : nullptr;
}

void KVTToolbarElements::SetToolbarButton(B kind, KVTTMPButton* replacement) {
    // Replaces just the reference. A kind without a slot is ignored.
    if (auto* field = ButtonField(kind)) *field = replacement;
}

// Null has two meanings: the kind has no slot, or no disabled callback was ever set for it.
const KVTToolbarElements::DisabledButtonInfo* KVTToolbarElements::disabledButtonInfo(B kind) const {
    return HasSlot(kind) ? disabledButtonsInfo[Index(kind)].get() : nullptr;
}

bool KVTToolbarElements::GetToolbarButtonIsInteractable(B kind) const {
    const KVTTMPButton* button = GetToolbarButton(kind);
    if (!button) return false;
    // With an entry the button itself stays interactable all the time so that it can take taps, so
    // asking it would give true even while it is disabled. The flag holds the real state.
    if (const auto* info = disabledButtonInfo(kind)) return info->isButtonEnabled;
    return button->Interactable();
}

bool KVTToolbarElements::GetToolbarButtonGameObjectIsActive(B kind) const {
    const KVTTMPButton* button = GetToolbarButton(kind);
    // Looks at the button's own flag only. A button inside a container hidden by SetVisibility
    // still counts as active.
    return button && button->GetObject().IsActiveSelf();
}

void KVTToolbarElements::SetToolbarButtonCallback(B kind, std::function<void()> callback) {
    KVTTMPButton* button = GetToolbarButton(kind);
    if (!button) return;
    // A button with a disabled look keeps one dispatching listener; its
    // action is the enabled event's, so binding an action while the button
    // is disabled does not replace its disabled feedback.
    if (auto* info = disabledButtonsInfo[Index(kind)].get()) {
        info->enabledOnClickEvent.RemoveAllListeners();
        info->enabledOnClickEvent.AddListener(std::move(callback));
        return;
    }
    // Binding replaces the earlier action rather than adding to it, so repeated set-up does not
    // run an action twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(callback));
}

// The flag is read at the moment of the click, so enabling or disabling a button never requires
// its listeners to be bound again.
void KVTToolbarElements::DispatchClick(B kind) {
    auto* info = disabledButtonsInfo[Index(kind)].get();
    if (!info) return;
    (info->isButtonEnabled ? info->enabledOnClickEvent : info->disabledOnClickEvent).Invoke();
}

void KVTToolbarElements::ApplyColors(KVTTMPButton& button,
                                     const std::vector<Engine::UI::ColorBlock>& colors) {
    auto& targets = button.additionalTransitionTargets;
    // Entry 0 belongs to the button itself and entry i to additional target i - 1. With three
    // entries the loop visits 2 and then 1, setting targets 1 and 0, and stops before 0. The size
    // check covers a target list that has become shorter since the colours were recorded.
    for (std::size_t i = colors.size(); i-- > 1;)
        if (i - 1 < targets.size()) targets[i - 1].colors = colors[i];
    if (!colors.empty()) button.SetColors(colors[0]);
}

void KVTToolbarElements::SetToolbarButtonDisabledCallback(B kind, std::function<void()> callback) {
    KVTTMPButton* button = GetToolbarButton(kind);
    if (!button) return;
    auto& slot = disabledButtonsInfo[Index(kind)];
    // Only the first call for a kind converts its button. Later calls go straight to replacing the
    // disabled action and leave colours, state and enabled action alone.
    if (!slot) {
        auto info = std::make_unique<DisabledButtonInfo>();
        // Copies the listeners bound so far, which become the enabled action. It must happen
        // before onClick is emptied below, or the action set earlier would be lost.
        info->enabledOnClickEvent = button->onClick;
        const auto& targets = button->additionalTransitionTargets;
        // The button's colours come first and the targets follow in order, which is the layout
        // ApplyColors relies on.
        info->enabledColors.push_back(button->Colors());
        for (const auto& target : targets) info->enabledColors.push_back(target.colors);
        for (const auto& c : info->enabledColors) info->disabledColors.push_back(DisabledLook(c));
        // Read now, because SetInteractionWithToolbarButton makes the button itself interactable
        // for good once the entry exists.
        const bool wasInteractable = button->Interactable();
        // The entry has to be in place before SetInteractionWithToolbarButton is called below,
        // since that method chooses its path by looking for it.
        slot = std::move(info);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, kind] { DispatchClick(kind); });
        // Carries the old state over into the entry. A button that was not interactable becomes
        // tappable, but its flag says disabled, so a tap runs the disabled action.
        SetInteractionWithToolbarButton(kind, wasInteractable);
    }
    slot->disabledOnClickEvent.RemoveAllListeners();
    slot->disabledOnClickEvent.AddListener(std::move(callback));
}

void KVTToolbarElements::SetToolbarButtonPressReleaseCallback(B kind, std::function<void()> press,
                                                              std::function<void()> release) {
    // A missing button and a button of another type both give null here, so both are ignored.
    auto* button = dynamic_cast<KVTPressReleaseTMPButton*>(GetToolbarButton(kind));
    if (!button) return;
    button->onPress.RemoveAllListeners();
    button->onPress.AddListener(std::move(press));
    button->onRelease.RemoveAllListeners();
    button->onRelease.AddListener(std::move(release));
}

void KVTToolbarElements::SetInteractionWithToolbarButton(B kind, bool interactable) {
    KVTTMPButton* button = GetToolbarButton(kind);
    if (!button) return;
    if (auto* info = disabledButtonsInfo[Index(kind)].get()) {
        // It keeps taking taps: a tap while disabled runs the disabled action.
        button->SetInteractable(true);
        // Colours are touched only when the state changes, so repeated calls with the same value
        // cost nothing and do not restart a colour change.
        if (interactable != info->isButtonEnabled) {
            ApplyColors(*button, interactable ? info->enabledColors : info->disabledColors);
            info->isButtonEnabled = interactable;
        }
    } else {
        button->SetInteractable(interactable);
    }
    // A badge is visible only while its button is enabled. Hint, Undo and AutoComplete have no
    // badge field and skip this step.
    if (auto* badge = BadgeField(kind); badge && badge->Get())
        badge->Get()->GetObject().SetActive(interactable);
}

void KVTToolbarElements::SetInteractionWithAllToolbarButtons(bool interactable) {
    // More Games, Goals and Settings stay disabled during a multiplayer match. Passing true during
    // a match enables only Help, Play, Hint, Undo and AutoComplete; passing false disables all
    // eight.
    const bool limited = interactable && !KVTShellWidgetsHost::IsPlayingMultiplayerMatch();
    SetInteractionWithToolbarButton(B::MoreGames, limited);
    SetInteractionWithToolbarButton(B::Help, interactable);
    SetInteractionWithToolbarButton(B::Goals, limited);
    SetInteractionWithToolbarButton(B::Play, interactable);
    SetInteractionWithToolbarButton(B::Hint, interactable);
    SetInteractionWithToolbarButton(B::Undo, interactable);
    SetInteractionWithToolbarButton(B::AutoComplete, interactable);
    SetInteractionWithToolbarButton(B::Settings, limited);
    if (auto* flasher = playButtonFlasher.Get()) {
        // The wish to glow is remembered in shouldPlayButtonBeFlashing, so disabling the buttons
        // stops the glow and enabling them brings it back without another StartPlayButtonGlow.
        if (shouldPlayButtonBeFlashing && interactable)
            flasher->SetFlashing(true, 0.7f, 1.5f, 0.2f, false, MAX_FLOAT);
        else
            flasher->SetFlashing(false, 0.9f, 1.5f, 0.2f, true, MAX_FLOAT);
    }
}

void KVTToolbarElements::ShowToolbarButton(B kind, bool show) {
    // A hidden button keeps its place and is still mirrored by LeftRightSwap, as one of the
    // inactive ones.
    if (KVTTMPButton* button = GetToolbarButton(kind)) button->GetObject().SetActive(show);
}

void KVTToolbarElements::MoveToolbarButtonToSpot(B kind, Engine::Object* destination,
                                                 bool changeParent) {
    KVTTMPButton* button = GetToolbarButton(kind);
    if (!button || !destination) return;
    Engine::Object& object = button->GetObject();
    // The button becomes a sibling of the destination, not its child. This comes before the
    // position is copied, so that the local position is measured in the destination's space.
    if (changeParent) object.SetParent(destination->Parent(), false);
    object.GetTransform().SetLocalPosition(destination->GetTransform().LocalPosition());
    // Also takes over the destination's place in the order of siblings, which matters under a
    // layout group.
    object.SetSiblingIndex(destination->SiblingIndex());
}

// [SECTION] glows

void KVTToolbarElements::StartPlayButtonGlow() {
    // Set even when the button is disabled or has no flasher. SetInteractionWithAllToolbarButtons
    // reads it later and starts the glow once the buttons are enabled.
    shouldPlayButtonBeFlashing = true;
    if (auto* flasher = playButtonFlasher.Get(); flasher && GetToolbarButtonIsInteractable(B::Play))
        flasher->SetFlashing(true, 0.7f, 1.5f, 0.2f, false, MAX_FLOAT);
}
void KVTToolbarElements::StopPlayButtonGlow() {
    // Clearing the wish as well keeps SetInteractionWithAllToolbarButtons from starting the glow
    // again.
    shouldPlayButtonBeFlashing = false;
    if (auto* flasher = playButtonFlasher.Get())
        flasher->SetFlashing(false, 0.9f, 1.5f, 0.2f, true, MAX_FLOAT);
}
void KVTToolbarElements::SetPlayButtonGlowVisualParameters(Engine::Color start, Engine::Color full,
                                                           int type) {
    if (auto* flasher = playButtonFlasher.Get())
        flasher->SetVisualParameters(
            start, full, static_cast<Effects::KVTImageFlasher::ColorModificationType>(type));
}
void KVTToolbarElements::StartHintButtonGlow() {
    auto* flasher = hintButtonFlasher.Get();
    if (!flasher) {
        Common::KVTLogger::LogError(
            "Attempting to start hint button flashing with a null flasher reference");
        return;
    }
    // Unlike the play glow, this request is not remembered: made while the Hint button is
    // disabled, it is dropped and has to be repeated after the button is enabled.
    if (GetToolbarButtonIsInteractable(B::Hint))
        flasher->SetFlashing(true, 1.0f, 1.0f, 0.5f, false, MAX_FLOAT);
}
void KVTToolbarElements::StopHintButtonGlow() {
    if (auto* flasher = hintButtonFlasher.Get())
        flasher->SetFlashing(false, 0.9f, 1.5f, 0.2f, true, MAX_FLOAT);
}
void KVTToolbarElements::StartInfoButtonGlow() {
    // The info glow belongs to the Help button, so the state of that button decides; a request
    // made while it is disabled is dropped too.
    if (auto* flasher = infoButtonFlasher.Get(); flasher && GetToolbarButtonIsInteractable(B::Help))
        flasher->SetFlashing(true, 0.7f, 1.5f, 0.2f, false, MAX_FLOAT);
}
void KVTToolbarElements::StopInfoButtonGlow() {
    if (auto* flasher = infoButtonFlasher.Get())
        flasher->SetFlashing(false, 0.9f, 1.5f, 0.2f, true, MAX_FLOAT);
}
void KVTToolbarElements::SetInfoButtonGlowVisualParameters(Engine::Color start, Engine::Color full,
                                                           int type) {
    if (auto* flasher = infoButtonFlasher.Get())
        flasher->SetVisualParameters(
            start, full, static_cast<Effects::KVTImageFlasher::ColorModificationType>(type));
}

// [SECTION] icons and labels

void KVTToolbarElements::SetPlayButtonSprite(const std::optional<Engine::Sprite>& sprite) {
    if (auto* image = playButtonImage.Get()) image->SetSprite(sprite);
}
void KVTToolbarElements::SetUndoButtonSprite(const std::optional<Engine::Sprite>& sprite) {
    if (auto* image = undoButtonImage.Get()) image->SetSprite(sprite);
}
std::optional<Engine::Sprite> KVTToolbarElements::GetUndoButtonSprite() const {
    if (auto* image = undoButtonImage.Get()) return image->GetSprite();
    return std::nullopt;
}
void KVTToolbarElements::SetUndoButtonLabel(const Content::LocString& textKey) {
    KVTTMPButton* button = undoButton.Get();
    if (!button || !button->label) return;
    // A label with a LocalizeText component gets its text through that component, so the key is
    // changed there. Writing the text directly could be overwritten by the component.
    if (auto* localize = button->label->GetObject().Find<Content::LocalizeText>())
        localize->SetOverrideId(textKey);
    else if (textKey.IsValid())
        // A plain label takes the key's text in the current language.
        button->label->SetText(textKey.Get());
}

// [SECTION] badges

Engine::Handle<KVTBadge>* KVTToolbarElements::BadgeField(B kind) {
    switch (kind) {
        case B::Settings:
            return &settingsButtonBadge;
        case B::MoreGames:
            return &moreGamesButtonBadge;
        case B::Help:
            return &helpButtonBadge;
        case B::Goals:
            return &goalsButtonBadge;
        case B::Play:
            return &playButtonBadge;
        // Kinds without a badge end here with null, which AttachBadge and RemoveBadge take as
        // nothing to do.
        default:
            return nullptr;
    }
}

KVTBadge* KVTToolbarElements::badgeOf(B kind) const {
    return const_cast<KVTToolbarElements*>(this)->BadgeField(kind)
               ? const_cast<KVTToolbarElements*>(this)->BadgeField(kind)->Get()
               : nullptr;
}

KVTBadge* KVTToolbarElements::AttachBadgeToButton(B kind, KVTBadge* existingBadge) {
    KVTTMPButton* button = GetToolbarButton(kind);
    if (!button) return nullptr;
    // A badge that is already attached is used again, so attaching repeatedly does not stack
    // badges on the button.
    KVTBadge* badge = existingBadge;
    if (!badge) {
        // A badge that cannot be created is logged and the button goes without one; the exception
        // does not reach the code that asked for the badge.
        try {
            badge = KVTBadge::Attach(&button->GetObject());
        } catch (const std::exception& e) {
            Common::KVTLogger::LogError(e.what());
            return nullptr;
        }
    }
    // A badge attached to a disabled button starts hidden, and SetInteractionWithToolbarButton
    // shows it once the button is enabled.
    if (badge && !GetToolbarButtonIsInteractable(kind)) badge->GetObject().SetActive(false);
    return badge;
}

void KVTToolbarElements::AttachBadge(B kind) {
    auto* field = BadgeField(kind);
    if (!field) return;
    *field = AttachBadgeToButton(kind, field->Get());
}

void KVTToolbarElements::AttachBadgeToGoalsButton(int amount) {
    AttachBadge(B::Goals);
    // Keeps the text short enough for the badge: 9 shows as "9", while 10 and above show as "9+".
    // The field is read again because attaching may have failed.
    if (auto* badge = goalsButtonBadge.Get())
        badge->SetContent(amount < 10 ? std::to_string(amount) : std::string("9+"));
}

void KVTToolbarElements::AttachBadgeToHelpButton(const std::string& text) {
    AttachBadge(B::Help);
    if (auto* badge = helpButtonBadge.Get()) badge->SetContent(text);
}

void KVTToolbarElements::RemoveBadge(B kind) {
    KVTTMPButton* button = GetToolbarButton(kind);
    auto* field = BadgeField(kind);
    if (!button || !field) return;
    // The field is cleared right after this, so the next AttachBadge makes a new badge instead of
    // using the removed one.
    KVTBadge::Remove(&button->GetObject());
    *field = nullptr;
}

void KVTToolbarElements::PlayGoalsButtonWiggleAnimation() {
    auto* player = goalsButtonWiggleAnimation.Get();
    // The button, the animation component and a clip name must all be present; otherwise the
    // request is ignored.
    if (!goalsButton || !player || goalsButtonWiggleAnimationClip.empty()) return;
    player->Player().Play(goalsButtonWiggleAnimationClip);
}

// [SECTION] cross-promotion tray

void KVTToolbarElements::SetupCrossPromoTray(std::function<void()> closeAction, bool scrolling) {
    // An element gets one tray. Once it exists, a later call changes neither its close action nor
    // its choice between the plain and the scrolling template.
    if (crossPromoTray) return;
    const auto& prefab = scrolling ? crossPromoTrayScrollingPrefab : crossPromoTrayPrefab;
    if (!prefab) return;
    Engine::Object* object = GetWorld().Instantiate(*prefab, &GetObject());
    if (!object) return;
    object->SetAsFirstSibling();
    crossPromoTray = object->Find<KVTICrossPromoTray>();
    // The template may lack a tray component; then there is nothing to initialise and the close
    // action is dropped.
    if (auto* tray = crossPromoTray.Get()) tray->Init(std::move(closeAction));
}

bool KVTToolbarElements::IsCrossPromoTrayOpen() const {
    auto* tray = crossPromoTray.Get();
    return tray && tray->IsTrayOpen();
}
bool KVTToolbarElements::IsCrossPromoTrayReady() const {
    auto* tray = crossPromoTray.Get();
    return tray && tray->IsCrossPromoTrayReady();
}
bool KVTToolbarElements::IsCrossPromoTrayClosed() const {
    auto* tray = crossPromoTray.Get();
    // Having no tray counts as closed, while the open and ready questions answer false for it, so
    // callers need no separate check for a missing tray.
    return !tray || tray->IsTrayClosed();
}

// [SECTION] banner space

void KVTToolbarElements::ShowBannerAd(
    std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition) {
    Engine::Object* slot = _bannerAd.Get();
    if (!slot || !areBannerAdsSupported()) return;
    // The slot is switched on before the banner is told to show, so the banner's object is active
    // by then.
    ToggleBannerAdSpace(true);
    // Without an internal banner the slot shows its empty room.
    if (auto* banner = slot->Find<Common::KVTBannerAd>()) banner->Show(std::move(definition));
}
void KVTToolbarElements::HideBannerAd() {
    // The slot collapses; its object stays as ToggleBannerAdSpace left it.
    if (Engine::Object* slot = _bannerAd.Get())
        if (auto* banner = slot->Find<Common::KVTBannerAd>()) banner->Hide();
}
void KVTToolbarElements::ToggleBannerAdSpace(bool active) {
    Engine::Object* slot = _bannerAd.Get();
    // Skips the call when the slot already has the wanted state, so nothing is switched on or off
    // needlessly.
    if (slot && slot->IsActiveSelf() != active) slot->SetActive(active);
}
bool KVTToolbarElements::BannerAdSpaceActive() const {
    Engine::Object* slot = _bannerAd.Get();
    return slot && slot->IsActiveSelf();
}
float KVTToolbarElements::GetBannerAdSpaceHeight() const {
    auto* layout = bannerAdLayoutElement.Get();
    // A slot that is switched off takes no room, whatever minimum height its layout element still
    // holds.
    if (!layout || !BannerAdSpaceActive()) return 0.0f;
    const auto* group = toolbarVerticalLayoutGroup.Get();
    // An active slot adds one more gap to the vertical group, so its spacing counts as well. A
    // minimum height of 50 and a spacing of 4 give 54.
    return layout->MinHeight() + (group ? group->Spacing() : 0.0f);
}
void KVTToolbarElements::UpdateBannerSpaceHeight() {
    if (auto* layout = bannerAdLayoutElement.Get(); layout && _bannerAd)
        layout->SetMinHeight(KVTShellWidgetsHost::BannerUIAdjustedHeight());
}

// [SECTION] geometry and frame

void KVTToolbarElements::SetVisibility(bool visible) {
    // Only the container is switched, not the element's own object, so the element stays active
    // and can be shown again through the same call.
    if (auto* rect = toolbarContainerRect.Get()) rect->GetObject().SetActive(visible);
}
float KVTToolbarElements::GetWidth() const {
    auto* rect = toolbarContainerRect.Get();
    // The size is multiplied by the container's own scale: 1000 units at a scale of 0.8 give 800.
    // Scales further up the hierarchy are not included.
    return rect ? rect->Size().x * rect->GetObject().GetTransform().LocalScale().x : 0.0f;
}
float KVTToolbarElements::GetBarHeight() const {
    auto* rect = toolbarContainerRect.Get();
    return rect ? rect->Size().y * rect->GetObject().GetTransform().LocalScale().y : 0.0f;
}
bool KVTToolbarElements::BlocksScreenPoint(Engine::Vector2 screenPos,
                                           const Engine::Camera* uiCam) const {
    // The bar is tested first; a point outside it can still be blocked by an open tray, which
    // reaches above the bar.
    if (auto* rect = toolbarContainerRect.Get();
        rect &&
        Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPos, uiCam))
        return true;
    if (IsCrossPromoTrayOpen())
        if (auto* area = crossPromoTray->blockingRect())
            return Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(*area, screenPos,
                                                                                  uiCam);
    return false;
}
void KVTToolbarElements::DoUpdate(float realDeltaTime) {
    if (auto* tray = crossPromoTray.Get()) tray->DoUpdate(realDeltaTime);
}

// [SECTION] handedness

void KVTToolbarElements::HandleHandednessChanged(KVTHandedness handedness) {
    // Mirroring twice restores the first arrangement, so a repeated message with the same
    // handedness must not reach LeftRightSwap or it would undo the change.
    if (handedness == currentHandedness) return;
    currentHandedness = handedness;
    LeftRightSwap();
}

void KVTToolbarElements::LeftRightSwap() {
    Engine::Object* parent = buttonParent.Get();
    if (!parent) return;
    std::vector<Engine::UI::RectTransform*> active, inactive;
    // The order of the children decides which buttons are paired, first with last and so on
    // inwards, so it has to match their order across the bar.
    for (Engine::Object& child : parent->Children()) {
        auto* rect = Engine::UI::RectTransform::Of(child);
        if (!rect) continue;
        (child.IsActiveSelf() ? active : inactive).push_back(rect);
    }
    // Fewer than five visible buttons mirror as five, with the More Games
    // slot standing in for the missing one; it joins the list only once.
    if (active.size() < 5) {
        if (auto* more = moreGamesButton.Get())
            if (auto* rect = Engine::UI::RectTransform::Of(more->GetObject());
                rect && std::find(active.begin(), active.end(), rect) == active.end()) {
                active.insert(active.begin(), rect);
                // Mirrored as a visible slot, it does not also follow as a hidden one.
                std::erase(inactive, rect);
            }
    }
    if (active.size() < 2) return;
    const std::size_t count = active.size();
    // Only half the list is walked, as each step moves both ends. With an odd count the middle
    // button stays where it is.
    for (std::size_t i = 0; i < count / 2; ++i) {
        auto& a = *active[i];
        auto& b = *active[count - 1 - i];
        // Both places are read before either button moves; otherwise the second would be given the
        // place it already has.
        const Placement pa = PlacementOf(a), pb = PlacementOf(b);
        Apply(a, pb);
        Apply(b, pa);
        // Hidden buttons that share a place with one of the pair move along with it, so a button
        // shown later in place of another appears on the mirrored side.
        for (auto* c : inactive) {
            const Placement pc = PlacementOf(*c);
            if (SamePlace(pc, pa))
                Apply(*c, pb);
            else if (SamePlace(pc, pb))
                Apply(*c, pa);
        }
    }
}

}  // namespace KVT::UI
