/*
 * Dresses and arranges the buttons of the play menu for each screen layout. The controller passes
 * a setting on to its instanced layouts, shown or not, so that a change of layout finds the new
 * one already set up; each elements object then turns a button name into the real buttons it has
 * for it. Showing the menu hides the ad slot, attaches widget, header and cross promotion, and
 * only then picks the simple menu's sprites, which depend on what stands above the buttons.
 * Dismissing detaches the header and cross promotion again. The static displaying flag of the
 * native ad is shared by the layouts, and badgedButtons records which buttons of an element carry
 * a badge.
 */
#include "ui/menus/playmenu/KVTPlayMenuController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/localization/LocalizeText.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/framework/KVTIEventInstance.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTIPuzzleManager.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/menus/playmenu/KVTICrossPromoPlayMenuManager.h"
#include "ui/menus/playmenu/KVTIPlayMenuHost.h"
#include "ui/menus/playmenu/KVTPlayMenuHeaderManager.h"

namespace KVT::UI {

namespace {
// GetAllVisibleButtons walks this list, so its result comes in this order and not in the order on
// screen. UpdateSimpleMenuSprites sorts by sibling index for that reason; as its sort is stable,
// buttons with equal indices keep the order given here.
constexpr PlayMenuButtons kAllButtons[] = {
    PlayMenuButtons::RandomDeal,     PlayMenuButtons::ReplayDeal,   PlayMenuButtons::WinningDeal,
    PlayMenuButtons::Events,         PlayMenuButtons::NumberedDeal, PlayMenuButtons::DailyChallenge,
    PlayMenuButtons::Multiplayer,    PlayMenuButtons::Close,        PlayMenuButtons::OnlineGame,
    PlayMenuButtons::DailyTournament};

// Without a UI manager the device counts as a phone: badges get scale 1 instead of 0.5, and the
// landscape limit in CanFitCrossPromoButton can apply.
bool IsTablet() {
    auto* manager = KVTUIControlsHost::UIManager();
    return manager && manager->isTablet();
}

// A host that was set explicitly wins. Otherwise the UI manager is used if it also implements the
// host interface; the cast gives null when it does not or when there is no manager, so callers
// have to test the result.
KVTIPlayMenuHost* Host(KVTIPlayMenuHost* given) {
    return given ? given : dynamic_cast<KVTIPlayMenuHost*>(KVTUIControlsHost::UIManager());
}

// An empty path gives null without asking the resources. ShowEventBadge takes that null as a
// reason to hide the badge, while SetWeeklyEventsBadge itself only keeps the picture it has.
std::shared_ptr<Engine::Texture> LoadTexture(Engine::World& world, const std::string& path) {
    if (path.empty()) return nullptr;
    return world.GetResources().Load<Engine::Texture>(path);
}
}  // namespace

// ---- simple buttons ----

void KVTSimplePlayMenuButton::DescribeFields(Engine::FieldTable<KVTSimplePlayMenuButton>& t) {
    t.Field("simpleHalfCurveSprite", &KVTSimplePlayMenuButton::simpleHalfCurveSprite)
        .Field("simpleFullCurveSprite", &KVTSimplePlayMenuButton::simpleFullCurveSprite)
        .Field("simpleSquareSprite", &KVTSimplePlayMenuButton::simpleSquareSprite)
        .Field("buttonTransform", &KVTSimplePlayMenuButton::buttonTransform)
        .Field("buttonImage", &KVTSimplePlayMenuButton::buttonImage)
        .Field("buttonSeperator", &KVTSimplePlayMenuButton::buttonSeperator)
        .Field("buttonIcon", &KVTSimplePlayMenuButton::buttonIcon)
        .Field("secondaryLabel", &KVTSimplePlayMenuButton::secondaryLabel);
}

// Gives the button the shape that fits its place in the column: the half curve for Top and Bottom,
// the square for Middle and TopNativeAd, the full curve for what remains, such as Single. It runs
// again whenever the sprites are refreshed, so it sets states and does not toggle them.
void KVTSimplePlayMenuButton::SetupSimpleButton(SimpleButtonType type) {
    simpleButtonType = type;
    const Engine::ResourceHandle<Engine::Texture>* sprite = &simpleFullCurveSprite;
    if (type == SimpleButtonType::Top || type == SimpleButtonType::Bottom)
        sprite = &simpleHalfCurveSprite;
    else if (type == SimpleButtonType::TopNativeAd || type == SimpleButtonType::Middle)
        sprite = &simpleSquareSprite;
    // An unset sprite leaves the image with the picture it already has.
    if (auto* image = buttonImage.Get(); image && *sprite)
        image->SetSprite(Engine::Sprite::FromTexture(*sprite));
    // A Bottom button shows the half curve upside down with its contents upright.
    if (Engine::Object* flipped = buttonTransform.Get()) {
        const bool wantNegative = type == SimpleButtonType::Bottom;
        auto& transform = flipped->GetTransform();
        Engine::Vector3 scale = transform.LocalScale();
        // Only a wrong sign is turned, so a repeated call changes nothing. Going to Bottom with
        // scale 1 gives the button -1 and its children -1, whose product is 1, hence upright
        // contents. A second Bottom call finds -1 and stops; a later Top call turns both back to
        // 1.
        if ((scale.y < 0) != wantNegative) {
            scale.y = -scale.y;
            transform.SetLocalScale(scale);
            // Only direct children are turned, since deeper objects inherit the sign from them.
            // Each child's own sign is tested as well, so one that already has the wanted sign is
            // not turned back. The children are visited only when the button itself changes sign.
            for (Engine::Object& child : flipped->Children()) {
                Engine::Vector3 s = child.GetTransform().LocalScale();
                if ((s.y < 0) != wantNegative) {
                    s.y = -s.y;
                    child.GetTransform().SetLocalScale(s);
                }
            }
        }
    }
    // The divider belongs to the types that have another button below them; Bottom and Single end
    // the column and hide it.
    if (Engine::Object* divider = buttonSeperator.Get())
        divider->SetActive(type == SimpleButtonType::Top || type == SimpleButtonType::TopNativeAd ||
                           type == SimpleButtonType::Middle);
}

void KVTSimplePlayMenuButton::SetButtonIconSprite(const std::optional<Engine::Sprite>& sprite) {
    if (auto* icon = buttonIcon.Get()) icon->SetSprite(sprite);
}

// Switches the icon's whole object, so the sprite set by SetButtonIconSprite is kept while the
// icon is hidden.
void KVTSimplePlayMenuButton::ToggleButtonIcon(bool active) {
    if (auto* icon = buttonIcon.Get()) icon->GetObject().SetActive(active);
}

// Works on the object of the secondary label, not on the icon, in spite of the name.
void KVTSimplePlayMenuButton::ToggleSecondaryLabelIcon(bool active) {
    if (auto* label = secondaryLabel.Get()) label->GetObject().SetActive(active);
}

// ---- elements ----

void KVTPlayMenuElements::DescribeFields(Engine::FieldTable<KVTPlayMenuElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTPlayMenuElements;
    t.Field("playMenuType", &E::_playMenuType)
        .Field("playeMenuFrame", &E::playeMenuFrame)
        .Field("headerLabel", &E::headerLabel)
        .Field("buttonParent", &E::buttonParent)
        .Field("randomDealButton", &E::randomDealButton)
        .Field("replayDealButton", &E::replayDealButton)
        .Field("winningDealButton", &E::winningDealButton)
        .Field("eventsButton", &E::eventsButton)
        .Field("numberedDealButton", &E::numberedDealButton)
        .Field("dailyChallengeButton", &E::dailyChallengeButton)
        .Field("dailyTournamentButton", &E::dailyTournamentButton)
        .Field("multiplayerButton", &E::multiplayerButton)
        .Field("onlineGameButton", &E::onlineGameButton)
        .Field("closeButton", &E::closeButton)
        .Field("smallCloseButton", &E::smallCloseButton)
        .Field("vxComplexFooterContainer", &E::vxComplexFooterContainer)
        .Field("vxSimpleFooterContainer", &E::vxSimpleFooterContainer)
        .Field("vxSimpleFooterReplayDealButtonContainer",
               &E::vxSimpleFooterReplayDealButtonContainer)
        .Field("vxSimpleFooterDailyChallengeButtonContainer",
               &E::vxSimpleFooterDailyChallengeButtonContainer)
        .Field("vxWinningDealsCheckbox", &E::vxWinningDealsCheckbox)
        .Field("vxSimpleFooterReplayDealButton", &E::vxSimpleFooterReplayDealButton)
        .Field("vxComplexFooterReplayDealButton", &E::vxComplexFooterReplayDealButton)
        .Field("vxSimpleFooterDailyChallengeButton", &E::vxSimpleFooterDailyChallengeButton)
        .Field("vxComplexFooterDailyChallengeButton", &E::vxComplexFooterDailyChallengeButton)
        .Field("vxTopSpacerForStandardHeader", &E::vxTopSpacerForStandardHeader)
        .Field("vxBottomSpacerForStandardHeader", &E::vxBottomSpacerForStandardHeader)
        .Field("vxTopSpacerForNativeAdHeader", &E::vxTopSpacerForNativeAdHeader)
        .Field("vxBottomSpacerForNativeAdHeader", &E::vxBottomSpacerForNativeAdHeader)
        .Field("newDailyChallengeIcon", &E::newDailyChallengeIcon)
        .Field("puzzlePieceIcons", &E::puzzlePieceIcons)
        .Field("dailyChallengeBadgeOverrideTargets", &E::dailyChallengeBadgeOverrideTargets)
        .Field("weeklyEventBadgeWidget", &E::weeklyEventBadgeWidget)
        .Field("nativeAdsObject", &E::nativeAdsObject)
        .Field("nativeAdRequired", &E::nativeAdRequired)
        .Field("cloudSaveButton", &E::cloudSaveButton)
        .Field("cloudSaveButtonSlot", &E::cloudSaveButtonSlot);
}

// The single place where a button name becomes real buttons; the setters below go through it. The
// result is a list because the Vx menu has replay and daily challenge twice, once in each footer.
// Unset handles are left out, so the list may be empty but holds no null.
std::vector<KVTTMPButton*> KVTPlayMenuElements::GetPlayMenuButton(PlayMenuButtons button) const {
    const bool vx = _playMenuType == PlayMenuType::Vx;
    auto one = [](const Engine::Handle<KVTTMPButton>& h) {
        std::vector<KVTTMPButton*> out;
        if (auto* b = h.Get()) out.push_back(b);
        return out;
    };
    switch (button) {
        case PlayMenuButtons::ReplayDeal:
            // Both footers' copies are returned whichever footer is on, so that text, callback and
            // visibility are already right when OnPlayMenuButtonVisibilityChanged swaps the
            // footers.
            if (vx) {
                std::vector<KVTTMPButton*> out;
                for (auto* b :
                     {vxSimpleFooterReplayDealButton.Get(), vxComplexFooterReplayDealButton.Get()})
                    if (b) out.push_back(b);
                return out;
            }
            return one(replayDealButton);
        case PlayMenuButtons::DailyChallenge:
            if (vx) {
                std::vector<KVTTMPButton*> out;
                for (auto* b : {vxSimpleFooterDailyChallengeButton.Get(),
                                vxComplexFooterDailyChallengeButton.Get()})
                    if (b) out.push_back(b);
                return out;
            }
            return one(dailyChallengeButton);
        case PlayMenuButtons::WinningDeal:
            return one(winningDealButton);
        case PlayMenuButtons::Events:
            return one(eventsButton);
        case PlayMenuButtons::NumberedDeal:
            return one(numberedDealButton);
        case PlayMenuButtons::Multiplayer:
            return one(multiplayerButton);
        case PlayMenuButtons::Close:
            // Resolved at the time of the call: a setting made through Close reaches the one close
            // button that usingSmallCloseButton selects then.
            return one(usingSmallCloseButton ? smallCloseButton : closeButton);
        case PlayMenuButtons::OnlineGame:
            return one(onlineGameButton);
        case PlayMenuButtons::DailyTournament:
            return one(dailyTournamentButton);
        // A value outside the named cases also ends up at the random deal button.
        case PlayMenuButtons::RandomDeal:
        default:
            return one(randomDealButton);
    }
}

// Counts a button by its own active flag and not by that of its parents, so the answer is the same
// while the whole menu is still hidden. Close is left out because it is not part of the button
// column.
std::vector<KVTTMPButton*> KVTPlayMenuElements::GetAllVisibleButtons() const {
    std::vector<KVTTMPButton*> out;
    for (PlayMenuButtons b : kAllButtons) {
        if (b == PlayMenuButtons::Close) continue;
        for (KVTTMPButton* button : GetPlayMenuButton(b))
            if (button->GetObject().IsActiveSelf()) out.push_back(button);
    }
    return out;
}

// Returns one entry for each button of GetPlayMenuButton, and that entry is null when the button
// has no simple component. Callers must therefore test each pointer before use.
std::vector<KVTSimplePlayMenuButton*> KVTPlayMenuElements::GetPlayMenuButtons(
    PlayMenuButtons button) const {
    std::vector<KVTSimplePlayMenuButton*> out;
    for (KVTTMPButton* b : GetPlayMenuButton(button))
        out.push_back(b->GetObject().Find<KVTSimplePlayMenuButton>());
    return out;
}

// The containers are brought in line after the last button has changed, because they read the
// buttons' active flags.
void KVTPlayMenuElements::SetPlayMenuButtonVisible(PlayMenuButtons button, bool visible) {
    for (KVTTMPButton* b : GetPlayMenuButton(button)) b->GetObject().SetActive(visible);
    OnPlayMenuButtonVisibilityChanged();
}

// In the Vx menu the multiplayer button decides the footer: active means the complex one, inactive
// the simple one. The containers in the simple footer then follow the flags of their own buttons,
// so none stays on around a hidden button. Other menu types have no such footers and return at
// once.
void KVTPlayMenuElements::OnPlayMenuButtonVisibilityChanged() {
    if (_playMenuType != PlayMenuType::Vx) return;
    Engine::Object* complex = vxComplexFooterContainer.Get();
    if (auto* multiplayer = multiplayerButton.Get(); multiplayer && complex) {
        const bool on = multiplayer->GetObject().IsActiveSelf();
        // The simple footer is switched only together with a change of the complex one. If the
        // complex footer already has the right state, the simple one is left as it is.
        if (on != complex->IsActiveSelf()) {
            complex->SetActive(on);
            if (auto* simple = vxSimpleFooterContainer.Get()) simple->SetActive(!on);
        }
    }
    if (auto* c = vxSimpleFooterReplayDealButtonContainer.Get();
        c && vxSimpleFooterReplayDealButton)
        c->SetActive(vxSimpleFooterReplayDealButton->GetObject().IsActiveSelf());
    if (auto* c = vxSimpleFooterDailyChallengeButtonContainer.Get();
        c && vxSimpleFooterDailyChallengeButton)
        c->SetActive(vxSimpleFooterDailyChallengeButton->GetObject().IsActiveSelf());
}

void KVTPlayMenuElements::SetPlayMenuButtonInteraction(PlayMenuButtons button, bool interactable) {
    for (KVTTMPButton* b : GetPlayMenuButton(button)) b->SetInteractable(interactable);
}

// Close is not in the list, so locking the menu here leaves the state of the close button alone.
// ViewWillBeShown unlocks with this method and ViewWillBeDismissed locks.
void KVTPlayMenuElements::SetInteractionWithAllPlayMenuButtons(bool interactable) {
    for (PlayMenuButtons b :
         {PlayMenuButtons::RandomDeal, PlayMenuButtons::ReplayDeal, PlayMenuButtons::WinningDeal,
          PlayMenuButtons::DailyChallenge, PlayMenuButtons::Multiplayer,
          PlayMenuButtons::NumberedDeal, PlayMenuButtons::Events, PlayMenuButtons::DailyTournament,
          PlayMenuButtons::OnlineGame})
        SetPlayMenuButtonInteraction(b, interactable);
}

void KVTPlayMenuElements::SetPlayMenuButtonLocalization(PlayMenuButtons button,
                                                        const Content::LocString& key) {
    for (KVTTMPButton* b : GetPlayMenuButton(button)) {
        Engine::UI::Label* label = b->label.Get();
        if (!label) continue;
        // A label with no localizer keeps the text its template gives it.
        if (auto* localizer = label->GetObject().Find<Content::LocalizeText>())
            localizer->SetOverrideId(key);
    }
}

// Replaces and does not add: listeners put on the button by others go too, so that one click runs
// the action once however often the callback is set.
void KVTPlayMenuElements::SetPlayMenuButtonCallback(PlayMenuButtons button,
                                                    const std::function<void()>& action) {
    for (KVTTMPButton* b : GetPlayMenuButton(button)) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(action);
    }
}

void KVTPlayMenuElements::SetPlayMenuButtonIconSprite(PlayMenuButtons button,
                                                      const std::optional<Engine::Sprite>& s) {
    for (auto* simple : GetPlayMenuButtons(button))
        if (simple) simple->SetButtonIconSprite(s);
}

void KVTPlayMenuElements::SetPlayMenuButtonSprite(PlayMenuButtons button,
                                                  const std::optional<Engine::Sprite>& s) {
    // The button's image is the picture it tints (its target graphic), else
    // an image on its own object.
    for (auto* b : GetPlayMenuButton(button)) {
        if (!b) continue;
        auto* image = dynamic_cast<Engine::UI::Image*>(b->TargetGraphic());
        if (!image) image = b->GetObject().Find<Engine::UI::Image>();
        if (image) image->SetSprite(s);
    }
}

void KVTPlayMenuElements::TogglePlayMenuButtonIconSprite(PlayMenuButtons button, bool active) {
    for (auto* simple : GetPlayMenuButtons(button))
        if (simple) simple->ToggleButtonIcon(active);
}

void KVTPlayMenuElements::ToggleSecondaryLabel(PlayMenuButtons button, bool active) {
    for (auto* simple : GetPlayMenuButtons(button))
        if (simple) simple->ToggleSecondaryLabelIcon(active);
}

// Moves badges that exist and creates none. A button whose entry holds no labels has its badge on
// the override targets, so the loop has nothing to move. Offset, pivot and scale have to match
// those in SetBadgeOnButton, or a badge would jump at the first change of screen size.
void KVTPlayMenuElements::PlaceBadge(PlayMenuButtons button) {
    auto it = badgedButtons.find(button);
    if (it == badgedButtons.end()) return;
    for (const auto& labelObject : it->second) {
        Engine::Object* object = labelObject.Get();
        KVTBadge* badge = object ? object->FindInChildren<KVTBadge>(true) : nullptr;
        auto* label = object ? object->Find<Engine::UI::Label>() : nullptr;
        if (!badge || !label) continue;
        badge->SetPosition(*label, KVTBadge::Location::TopRight,
                           Extensions::PivotPreset::MiddleLeft, {10, -10});
        badge->SetScale(IsTablet() ? 0.5f : 1.0f);
    }
}

// Puts a badge on, or takes it off, the label of each real button behind the name, and records it
// in badgedButtons. Because of the first test a repeated call with the same state neither attaches
// a second badge nor moves the present one; moving is the work of RePlaceBadges.
void KVTPlayMenuElements::SetBadgeOnButton(PlayMenuButtons button, bool on,
                                           bool updateCanvasesFirst, bool preferredValues) {
    if (IsBadged(button) == on) return;
    if (!on) {
        // The labels are moved out first, since erasing the entry destroys the list that the loop
        // below still needs.
        auto labels = std::move(badgedButtons[button]);
        badgedButtons.erase(button);
        for (const auto& l : labels)
            if (Engine::Object* object = l.Get()) KVTBadge::Remove(object);
        return;
    }
    // The badge is placed relative to the label, so pending layout work is finished first;
    // otherwise the position could come from an outdated label size.
    if (updateCanvasesFirst) Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
    // This creates the entry before any label is tried, so it is there even if no button has a
    // label that takes a badge.
    auto& labels = badgedButtons[button];
    for (KVTTMPButton* b : GetPlayMenuButton(button)) {
        Engine::UI::Label* label = b->label.Get();
        if (!label) continue;
        KVTBadge* badge = KVTBadge::Attach(&label->GetObject());
        if (!badge) continue;
        labels.emplace_back(&label->GetObject());
        if (preferredValues)
            badge->SetPositionWithPreferredValues(*label, KVTBadge::Location::TopRight,
                                                  Extensions::PivotPreset::MiddleLeft, {10, -10});
        else
            badge->SetPosition(*label, KVTBadge::Location::TopRight,
                               Extensions::PivotPreset::MiddleLeft, {10, -10});
        badge->SetScale(IsTablet() ? 0.5f : 1.0f);
    }
}

// One canvas update serves all the badges, and none is made when there are no badges. It has to
// come before the placing, which reads the labels' new sizes.
void KVTPlayMenuElements::RePlaceBadges() {
    if (!badgedButtons.empty()) Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
    for (const auto& [button, labels] : badgedButtons) PlaceBadge(button);
}

void KVTPlayMenuElements::SetWinningDealsCheckboxEnabled(bool on) {
    if (_playMenuType != PlayMenuType::Vx) return;
    if (auto* box = vxWinningDealsCheckbox.Get()) box->SetActive(on);
}

// Each button becomes the first child of its own parent. The sprites of a simple menu depend on
// that order but are not chosen again here; ViewWillBeShown does it when the menu is next shown.
void KVTPlayMenuElements::MovePlayMenuButtonToTop(PlayMenuButtons button) {
    if (button == PlayMenuButtons::Close) return;
    for (KVTTMPButton* b : GetPlayMenuButton(button)) b->GetObject().SetAsFirstSibling();
}

// Gives the visible buttons of a simple menu their shapes from top to bottom. Three buttons with
// nothing above become Top, Middle, Bottom; with something above them TopNativeAd, Middle, Bottom,
// so that the first one joins on with a square edge. It must run again after a change of
// visibility, order or of what stands above.
void KVTPlayMenuElements::UpdateSimpleMenuSprites() {
    if (_playMenuType != PlayMenuType::Simple) return;
    std::vector<KVTTMPButton*> visible = GetAllVisibleButtons();
    if (visible.empty()) {
        Common::KVTLogger::LogError(
            "UpdateSimpleMenuSprites() - Play Menu doesn't have any visible buttons");
        return;
    }
    // The order matters here: the widget is first told whether it is itself the topmost piece,
    // judged by ad and cross promotion alone. Only then does it count as something above the
    // buttons.
    bool somethingAbove = IsSomethingAboveButtons();
    if (playMenuWidget && playMenuWidget->IsShowing(*this)) {
        playMenuWidget->UpdateForTopButtonStatus(*this, !somethingAbove);
        somethingAbove = true;
    }
    auto apply = [](KVTTMPButton* b, SimpleButtonType type) {
        if (auto* simple = b->GetObject().Find<KVTSimplePlayMenuButton>())
            simple->SetupSimpleButton(type);
    };
    // A single button is first and last at once. The loop below tests for the first place before
    // the last and would make it Top, with an open lower edge, so it is handled apart.
    if (visible.size() == 1) {
        apply(visible.front(),
              somethingAbove ? SimpleButtonType::Bottom : SimpleButtonType::Single);
        return;
    }
    // The list comes in the order of kAllButtons, while first and last must mean the places on
    // screen; MovePlayMenuButtonToTop, for one, changes those.
    std::stable_sort(visible.begin(), visible.end(), [](KVTTMPButton* a, KVTTMPButton* b) {
        return a->GetObject().SiblingIndex() < b->GetObject().SiblingIndex();
    });
    for (std::size_t i = 0; i < visible.size(); ++i) {
        SimpleButtonType type = SimpleButtonType::Middle;
        if (i == 0)
            type = somethingAbove ? SimpleButtonType::TopNativeAd : SimpleButtonType::Top;
        else if (i + 1 == visible.size())
            type = SimpleButtonType::Bottom;
        apply(visible[i], type);
    }
}

// Knows about the native ad and the cross promotion button. The play menu widget is not included;
// UpdateSimpleMenuSprites adds it itself, as it needs the answer without the widget first.
bool KVTPlayMenuElements::IsSomethingAboveButtons() const {
    if (KVTNativeAdsDisplay::displaying) return true;
    return KVTICrossPromoPlayMenuManager::FeatureIsSupported() &&
           KVTICrossPromoPlayMenuManager::instance()->IsCrossPromoButtonActive(*this);
}

// The ad slot is made first child after the widget has had its turn, so it stays on top of
// whatever the widget placed in the column. This happens even when there is no widget.
void KVTPlayMenuElements::ShowWidgetIfNeeded() {
    if (playMenuWidget && buttonParent) playMenuWidget->TryShowForLayout(*this, *buttonParent);
    if (auto* ad = nativeAdsObject.Get()) ad->GetObject().SetAsFirstSibling();
}

// Brings the daily challenge badge in line with what the challenges manager wants. A layout with
// override targets gets the badge on those objects, any other on the button's label. Without a
// manager the present state stays.
void KVTPlayMenuElements::HandleDailyChallengeButtonBadging() {
    auto* challenges = Common::KVTIDailyChallengesManager::instance();
    if (!challenges) return;
    const bool want = challenges->ShouldBadgeFeature();
    // Beyond saving work, this keeps MarkFeatureBadged below from running again while the badge is
    // already on.
    if (want == IsBadged(PlayMenuButtons::DailyChallenge)) return;
    if (!dailyChallengeBadgeOverrideTargets.empty()) {
        for (auto& target : dailyChallengeBadgeOverrideTargets) {
            if (!target) continue;
            if (want)
                KVTBadge::Attach(target.Get());
            else
                KVTBadge::Remove(target.Get());
        }
        // An entry without labels: the targets hold the badge.
        if (want)
            badgedButtons[PlayMenuButtons::DailyChallenge].clear();
        else
            badgedButtons.erase(PlayMenuButtons::DailyChallenge);
    } else {
        SetBadgeOnButton(PlayMenuButtons::DailyChallenge, want, true);
    }
    // Reached only when the badge has just been switched on for this element.
    if (want) challenges->MarkFeatureBadged();
}

void KVTPlayMenuElements::SetPlayMenuButtonFlashing(PlayMenuButtons button, bool flashing) {
    for (KVTTMPButton* b : GetPlayMenuButton(button))
        if (auto* flasher = b->GetObject().Find<Effects::KVTImageFlasher>())
            flasher->SetFlashing(flashing, 0.9f, 1.5f, 0.2f, true,
                                 std::numeric_limits<float>::max());
}

// Visibility and picture are separate: a null texture keeps the picture the widget had, so an
// active badge without a new texture shows the earlier one.
void KVTPlayMenuElements::SetWeeklyEventsBadge(bool active,
                                               const std::shared_ptr<Engine::Texture>& texture) {
    auto* widget = weeklyEventBadgeWidget.Get();
    if (!widget) return;
    widget->GetObject().SetActive(active);
    if (texture) widget->SetEvent(texture);
}

// Sets the badge beside the event button's text by adding half the text width, half the badge
// width and the offset. Text 120 wide, a badge 40 wide and an offset of 5 give x = 60 + 20 + 5 =
// 85. A button without a label counts as text of width 0.
void KVTPlayMenuElements::UpdateWeeklyEventsBadgeSimpleMenuPosition(float offsetX) {
    auto* events = eventsButton.Get();
    auto* widget = weeklyEventBadgeWidget.Get();
    if (!events || !widget) return;
    Engine::UI::Label* label = events->label.Get();
    float halfText = label ? label->TextBounds().width / 2 : 0;
    // A label not yet measured reads negative: lay its text out and measure again.
    if (label && halfText < 0) {
        label->ForceMeshUpdate();
        halfText = label->TextBounds().width / 2;
    }
    if (auto* rect = Engine::UI::RectTransform::Of(widget->GetObject()))
        rect->SetAnchoredPosition({halfText + widget->BadgeTextureWidth() / 2 + offsetX, 0});
}

// Once the slot has built the button it is kept in cloudSaveButton, and later calls only switch it
// on or off. If it is not to be shown and was never built, nothing is created.
void KVTPlayMenuElements::RefreshCloudSaveButton() {
    const bool display = KVTIQVCloudSavePlayMenuButton::shouldDisplay();
    // The layout's slot builds the invitation only once it is to be shown.
    if (!cloudSaveButton.Get() && display)
        if (auto* slot = cloudSaveButtonSlot.Get()) cloudSaveButton = slot->Button();
    auto* button = cloudSaveButton.Get();
    if (!button) return;
    button->GetObject().SetActive(display);
    if (display) button->UpdatePosition();
}

// The manager's instance is used only after the feature check. The room is judged from the buttons
// visible now, so their visibility has to be set before the menu is shown.
void KVTPlayMenuElements::AttachCrossPromoButtonIfNeeded() {
    if (!KVTICrossPromoPlayMenuManager::FeatureIsSupported() || !buttonParent ||
        !CanFitCrossPromoButton())
        return;
    KVTICrossPromoPlayMenuManager::instance()->AttachCrossPromoButtonIfNeeded(*this, *buttonParent);
}

// Returns true only if the displaying flag is set after the ad object was asked to display. Only
// then does the ad take the header's place; with the flag clear, header and spacers stay as they
// are. nativeAdRequired lets the check go on without an ad object.
bool KVTPlayMenuElements::DisplayNativeAd() {
    auto* ad = nativeAdsObject.Get();
    if (!ad && !nativeAdRequired) return false;
    if (ad) ad->Display();
    if (!KVTNativeAdsDisplay::displaying) return false;
    if (auto* header = headerLabel.Get(); header && header->GetObject().Parent())
        header->GetObject().Parent()->SetActive(false);
    UpdateVxSpacers(true);
    return true;
}

// Undoes the layout changes of DisplayNativeAd: the header's parent comes back and the standard
// spacers return. It is safe to repeat, as it sets fixed states. An element without an ad object
// is left untouched.
void KVTPlayMenuElements::HideNativeAd() {
    auto* ad = nativeAdsObject.Get();
    if (!ad) return;
    ad->Hide();
    if (auto* header = headerLabel.Get(); header && header->GetObject().Parent())
        header->GetObject().Parent()->SetActive(true);
    UpdateVxSpacers(false);
}

// Leaves header and spacers alone; HideNativeAd puts those back when the menu is next shown.
void KVTPlayMenuElements::HandleDismissingNativeAds() {
    auto* ad = nativeAdsObject.Get();
    if (!ad && !nativeAdRequired) return;
    if (ad) {
        ad->DismissNativeAd();
        ad->Hide();
    }
}

// Swaps the two close buttons and moves the button column to suit the one in use. The flag is
// stored before anything else because GetPlayMenuButton reads it to decide which button Close
// means.
void KVTPlayMenuElements::SetUsingSmallCloseButton(bool flag) {
    if (flag == usingSmallCloseButton) return;
    usingSmallCloseButton = flag;
    if (auto* b = closeButton.Get()) b->GetObject().SetActive(!flag);
    if (auto* b = smallCloseButton.Get()) b->GetObject().SetActive(flag);
    KVTTMPButton* inUse = flag ? smallCloseButton.Get() : closeButton.Get();
    auto* closeRect = inUse ? Engine::UI::RectTransform::Of(inUse->GetObject()) : nullptr;
    auto* column = buttonParent ? Engine::UI::RectTransform::Of(*buttonParent) : nullptr;
    // The column goes to twice the button's y plus its height. With y = 20 and height = 60 that is
    // 100: if y is measured to the button's lower edge, a gap of 20, the button, and the same gap
    // again. If either rectangle is missing the column stays where it is.
    if (closeRect && column)
        column->SetAnchoredPosition(
            {column->AnchoredPosition().x,
             2 * closeRect->AnchoredPosition().y + closeRect->GetRect().height});
}

void KVTPlayMenuElements::SetPuzzlePieceIconsEnabledOrDisabled(bool active) {
    for (auto& icon : puzzlePieceIcons)
        if (icon) icon->SetActive(active);
}

void KVTPlayMenuElements::SetPlayMenuNewDailyChallengeIconActive(bool active) {
    if (auto* icon = newDailyChallengeIcon.Get()) icon->SetActive(active);
}

// The two pairs always have opposite states, so the standard and the native-ad spacing are never
// both in force.
void KVTPlayMenuElements::UpdateVxSpacers(bool isNativeAdShowing) {
    if (_playMenuType != PlayMenuType::Vx) return;
    for (auto* o : {vxTopSpacerForStandardHeader.Get(), vxBottomSpacerForStandardHeader.Get()})
        if (o) o->SetActive(!isNativeAdShowing);
    for (auto* o : {vxTopSpacerForNativeAdHeader.Get(), vxBottomSpacerForNativeAdHeader.Get()})
        if (o) o->SetActive(isNativeAdShowing);
}

// Only a phone in landscape is short of room; elsewhere the answer is yes. There the buttons and
// the widget together must stay below 4: two buttons and a widget make 3 and leave room, three
// buttons and a widget make 4 and do not.
bool KVTPlayMenuElements::CanFitCrossPromoButton() const {
    const bool landscapePhone =
        !IsTablet() &&
        KVTUIManagerBaseCore::currentLayout().IsOrientationMatch(
            KVTLayout::LayoutOrientations::Landscape) &&
        static_cast<int>(KVTUIManagerBaseCore::currentLayout().orientation) > 0;
    if (!landscapePhone) return true;
    // IsShowing takes an element that is not const, hence the cast in this const method.
    KVTPlayMenuElements& self = const_cast<KVTPlayMenuElements&>(*this);
    const int widget = playMenuWidget && playMenuWidget->IsShowing(self) ? 1 : 0;
    return GetNumButtonsVisible() + widget < 4;
}

bool KVTPlayMenuElements::CanFitNativeAd() const {
    auto* manager = KVTUIControlsHost::UIManager();
    // The width is raised to at least 1 to avoid a division by zero. Without a manager the ratio
    // is 0, which the clamp below turns into a very large number, so the ad counts as fitting.
    const float aspect =
        manager ? manager->GetCanvasSize().y / std::max(1.0f, manager->GetCanvasSize().x) : 0;
    // Taking the larger of the ratio and its inverse gives long side over short side in either
    // orientation. A canvas of 1600 by 1000 has 0.625, inverted 1.6, which passes 1.586; one of
    // 1024 by 768 gives about 1.33 and does not. A V5 phone menu that squat takes the ad only with
    // fewer than 5 visible buttons.
    return _playMenuType != PlayMenuType::V5 || IsTablet() ||
           std::max(aspect, 1 / std::max(aspect, 1e-6f)) > 1.586f || GetNumButtonsVisible() < 5;
}

// ---- controller ----

void KVTPlayMenuController::DescribeFields(Engine::FieldTable<KVTPlayMenuController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTPlayMenuElements>>());
    t.Field("dimmer", &KVTPlayMenuController::_dimmer);
}

// Runs one call on each instanced layout. The semicolon comes from the place of use, and the
// arguments are evaluated anew for every layout, so they should have no side effects. The macro is
// removed again once the forwarding methods are done.
#define KVT_EACH_LAYOUT(call) \
    for (KVTPlayMenuElements * e : instancedLayouts) e->call

void KVTPlayMenuController::SetPlayMenuButtonVisible(PlayMenuButtons b, bool visible) {
    KVT_EACH_LAYOUT(SetPlayMenuButtonVisible(b, visible));
}
void KVTPlayMenuController::SetPlayMenuButtonInteraction(PlayMenuButtons b, bool on) {
    KVT_EACH_LAYOUT(SetPlayMenuButtonInteraction(b, on));
}
void KVTPlayMenuController::SetInteractionWithAllPlayMenuButtons(bool on) {
    KVT_EACH_LAYOUT(SetInteractionWithAllPlayMenuButtons(on));
}
// The overloads for the different key types only wrap the key in a LocString; the overload taking
// a LocString does the forwarding.
void KVTPlayMenuController::SetPlayMenuButtonLocalization(PlayMenuButtons b,
                                                          Content::LocKey::KVT key) {
    SetPlayMenuButtonLocalization(b, Content::LocString(key));
}
void KVTPlayMenuController::SetPlayMenuButtonLocalization(PlayMenuButtons b,
                                                          Content::LocKey::Game key) {
    SetPlayMenuButtonLocalization(b, Content::LocString(key));
}
void KVTPlayMenuController::SetPlayMenuButtonLocalization(PlayMenuButtons b,
                                                          Content::LocKey::TBX key) {
    SetPlayMenuButtonLocalization(b, Content::LocString(key));
}
void KVTPlayMenuController::SetPlayMenuButtonLocalization(PlayMenuButtons b,
                                                          const Content::LocString& key) {
    KVT_EACH_LAYOUT(SetPlayMenuButtonLocalization(b, key));
}
void KVTPlayMenuController::CentreDisplayedElements() {
    if (currentlyDisplayedElement)
        currentlyDisplayedElement->GetObject().GetTransform().SetLocalPosition({0, 0, 0});
}
// Takes the key as plain numbers: key set 0 is KVT, 1 is Game, 2 is TBX, and any other set changes
// nothing. The key itself is cast without a range check, so the caller must pass a value that
// belongs to the chosen set.
void KVTPlayMenuController::SetButtonLocalization(PlayMenuButtons b, std::int32_t keySet,
                                                  std::int32_t key) {
    using Content::LocKey;
    if (keySet == 0)
        SetPlayMenuButtonLocalization(b, Content::LocString(static_cast<LocKey::KVT>(key)));
    else if (keySet == 1)
        SetPlayMenuButtonLocalization(b, Content::LocString(static_cast<LocKey::Game>(key)));
    else if (keySet == 2)
        SetPlayMenuButtonLocalization(b, static_cast<LocKey::TBX>(key));
}
// The Close action is also kept in cancelCallBack, so that DoUpdate can run it without going
// through a button.
void KVTPlayMenuController::SetPlayMenuButtonCallback(PlayMenuButtons b,
                                                      std::function<void()> action) {
    if (b == PlayMenuButtons::Close) cancelCallBack = action;
    KVT_EACH_LAYOUT(SetPlayMenuButtonCallback(b, action));
}
void KVTPlayMenuController::SetPlayMenuButtonIconSprite(PlayMenuButtons b,
                                                        const std::optional<Engine::Sprite>& s) {
    KVT_EACH_LAYOUT(SetPlayMenuButtonIconSprite(b, s));
}
void KVTPlayMenuController::TogglePlayMenuButtonIconSprite(PlayMenuButtons b, bool active) {
    KVT_EACH_LAYOUT(TogglePlayMenuButtonIconSprite(b, active));
}
void KVTPlayMenuController::ToggleSecondaryLabel(PlayMenuButtons b, bool active) {
    KVT_EACH_LAYOUT(ToggleSecondaryLabel(b, active));
}
// The true asks for a canvas update before placing; it takes effect only in layouts where the
// badge is being switched on.
void KVTPlayMenuController::SetPlayMenuButtonBadge(PlayMenuButtons b, bool on) {
    KVT_EACH_LAYOUT(SetBadgeOnButton(b, on, true));
}
void KVTPlayMenuController::SetPlayMenuButtonBadgeWithPreferredValues(PlayMenuButtons b, bool on) {
    KVT_EACH_LAYOUT(SetBadgeOnButtonWithPreferredValues(b, on, true));
}
void KVTPlayMenuController::SetWinningDealsCheckboxEnabled(bool on) {
    KVT_EACH_LAYOUT(SetWinningDealsCheckboxEnabled(on));
}
void KVTPlayMenuController::MovePlayMenuButtonToTop(PlayMenuButtons b) {
    KVT_EACH_LAYOUT(MovePlayMenuButtonToTop(b));
}
// The conditions are tested from left to right, so each pointer is checked before it is used. A
// missing game, host or puzzle manager hides the icons.
void KVTPlayMenuController::SetPuzzlePieceIconsEnabledOrDisabled() {
    auto* game = Common::KVTGameManagerBase::instance();
    auto* puzzles = Common::KVTIPuzzleManager::instance();
    KVTIPlayMenuHost* host = Host(playMenuHost);
    const bool show = game && game->PuzzleFeaturesEnabled() && host &&
                      host->ShouldShowPuzzlePieceBadgeOnPlayMenu() && puzzles &&
                      puzzles->CanAwardNewPieceNow() && puzzles->ShouldShowPuzzlePieceVisuals();
    for (KVTPlayMenuElements* e : instancedLayouts) e->SetPuzzlePieceIconsEnabledOrDisabled(show);
}
void KVTPlayMenuController::SetPlayMenuNewDailyChallengeIconActive(bool active) {
    for (KVTPlayMenuElements* e : instancedLayouts)
        e->SetPlayMenuNewDailyChallengeIconActive(active);
}
// Layouts that already have this widget are skipped, so attaching it twice does not show it again.
// Others store it first, because ShowWidgetIfNeeded reads the stored pointer.
void KVTPlayMenuController::AttachPlayMenuWidget(KVTIPlayMenuWidget* widget) {
    for (KVTPlayMenuElements* e : instancedLayouts) {
        if (e->playMenuWidget == widget) continue;
        e->playMenuWidget = widget;
        e->ShowWidgetIfNeeded();
    }
}
void KVTPlayMenuController::OnPlayMenuWidgetRemoved(KVTIPlayMenuWidget* widget) {
    KVT_EACH_LAYOUT(OnWidgetRemoved(widget));
}
#undef KVT_EACH_LAYOUT

// Puts the shared header at the top of the element's button column. If the manager gives none, the
// error is logged and the menu goes on without a header.
void KVTPlayMenuController::AttachPlayMenuHeaderIfNeeded(KVTPlayMenuElements& element) {
    if (!KVTPlayMenuHeaderManager::FeatureIsSupported() || !element.buttonParent) return;
    KVTPlayMenuHeaderElements* header =
        KVTPlayMenuHeaderManager::instance()->AttachPlayMenuHeaderButtonIfNeeded(
            element.layoutType(), *element.buttonParent,
            KVTPlayMenuHeaderManager::PLAY_MENU_HEADER);
    if (!header) {
        Common::KVTLogger::LogError("Could not create play menu header to attach!");
        return;
    }
    // Each call takes the first place, so the last one wins: the ad slot ends up first and the
    // header directly below it.
    header->GetObject().SetAsFirstSibling();
    if (auto* ad = element.nativeAdsObject.Get()) ad->GetObject().SetAsFirstSibling();
}

// Prepares the layouts before the menu appears. Inside the loop the sprites come last, since they
// depend on whether ad, widget and cross promotion are there. Badges and recentring follow after
// the loop.
void KVTPlayMenuController::ViewWillBeShown() {
    SetInteractionWithAllPlayMenuButtons(true);
    KVTIPlayMenuHost* host = Host(playMenuHost);
    if (host && Common::KVTIProgressionManager::IsProgressionEnabled())
        host->ShowProgressionUI(true, {});
    // Whether sprites are refreshed at all is decided by the displayed element; with none
    // displayed they are left. UpdateSimpleMenuSprites still checks the type of each element
    // itself.
    const bool simple = currentlyDisplayedElement && currentlyDisplayedElement->playMenuType() ==
                                                         KVTPlayMenuElements::PlayMenuType::Simple;
    for (KVTPlayMenuElements* e : instancedLayouts) {
        // An element not on screen takes its shown place, so that a change of
        // layout shows it there.
        if (e != currentlyDisplayedElement) PlaceAtPresentedState(*e);
        // Also clears the shared displaying flag, which IsSomethingAboveButtons reads when the
        // sprites are chosen below.
        e->HideNativeAd();
        e->ShowWidgetIfNeeded();
        AttachPlayMenuHeaderIfNeeded(*e);
        if (KVTICrossPromoPlayMenuManager::FeatureIsSupported())
            e->AttachCrossPromoButtonIfNeeded();
        if (simple) e->UpdateSimpleMenuSprites();
    }
    // Only the element on screen is badged here. Another one gets its turn in
    // HandleScreenSizeChanged once it has become the displayed element.
    if (currentlyDisplayedElement) currentlyDisplayedElement->HandleDailyChallengeButtonBadging();
    RecenterVerticallyInAvailableSpace();
    SetPuzzlePieceIconsEnabledOrDisabled();
    ShowEventBadge();
    RefreshCloudSaveButton();
}

// Builds the tween that would bring the element in, but samples it at 1, its end, instead of
// playing it. Without a UI manager, presentation parameters or a tweener the element stays where
// it is.
void KVTPlayMenuController::PlaceAtPresentedState(KVTPlayMenuElements& element) {
    auto* ui = KVTUIControlsHost::UIManager();
    const KVTPresentationParams* params = element.GetPresentationParams();
    if (!ui || !params) return;
    if (KVTTweenerPtr tween = ui->CreateTweener(element.GetPresentationTarget(),
                                                params->presentParameters, false, {}))
        tween->SampleTween(1, true);
}

// The events hub goes first; the weekly event's badge is used only when the hub is not available.
// With the hub, no event or no icon path means a null icon, and the badge is hidden.
void KVTPlayMenuController::ShowEventBadge() {
    if (!Common::KVTIEventsHubManager::IsFeatureAvailable()) {
        UpdateWeeklyEventsBadgeImage();
        return;
    }
    const auto event = Common::KVTIEventsHubManager::instance()->GetEventToShowOnPlayfieldButton();
    auto icon = event ? LoadTexture(GetWorld(), event->GetPlayfieldButtonIcon()) : nullptr;
    for (KVTPlayMenuElements* e : instancedLayouts) e->SetWeeklyEventsBadge(icon != nullptr, icon);
}

// The badge shows while there is a current event that is not completed. The picture is loaded only
// in that case, and comes from the definition that may also be a coming one. A missing picture
// does not hide the badge.
void KVTPlayMenuController::UpdateWeeklyEventsBadgeImage() {
    bool active = false;
    std::shared_ptr<Engine::Texture> texture;
    if (Common::KVTIWeeklyEventsManager::IsFeatureAvailable()) {
        auto* events = Common::KVTIWeeklyEventsManager::instance();
        if (events->GetCurrentEventDefinition()) {
            active = !events->IsEventCompleted();
            const auto* shown = events->GetCurrentOrComingSoonEventDefinition();
            if (active && shown) texture = LoadTexture(GetWorld(), shown->GetBadgeTexturePath());
        }
    }
    for (KVTPlayMenuElements* e : instancedLayouts) e->SetWeeklyEventsBadge(active, texture);
}

// Makes room for the progression bar by shrinking the menu by the bar's height and moving it down
// by half of that. A bar of 100 gives -100 and -50; for a rectangle stretched over its parent with
// a centred pivot, the top edge drops by 100 and the bottom edge stays. The values are set and not
// added, so repeated calls do not pile up, and a height of 0 restores the full area.
void KVTPlayMenuController::RecenterVerticallyInAvailableSpace() {
    if (!currentlyDisplayedElement ||
        currentlyDisplayedElement->playMenuType() == KVTPlayMenuElements::PlayMenuType::Simple ||
        !Common::KVTIProgressionManager::instance())
        return;
    auto* rect = Engine::UI::RectTransform::Of(GetObject());
    if (!rect) return;
    KVTIPlayMenuHost* host = Host(playMenuHost);
    const float h = host ? host->GetVisibleProgressionBarHeight().value_or(0) : 0;
    rect->SetSizeDelta({rect->SizeDelta().x, -h});
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, -h / 2});
}

void KVTPlayMenuController::SetPlayMenuButtonFlashing(PlayMenuButtons b, bool flashing) {
    for (KVTPlayMenuElements* e : instancedLayouts) e->SetPlayMenuButtonFlashing(b, flashing);
}

void KVTPlayMenuController::RefreshCloudSaveButton() {
    for (KVTPlayMenuElements* e : instancedLayouts) e->RefreshCloudSaveButton();
}

// Acts only if the native-ad source reports a click; without a source that is false and nothing
// happens. ViewWillBeDismissed calls it too, so a clicked ad is also cleared away on closing.
void KVTPlayMenuController::UpdatePlayMenuAfterResume() {
    if (!KVTNativeAdsDisplay::nativeAdWasClicked()) return;
    for (KVTPlayMenuElements* e : instancedLayouts) e->HandleDismissingNativeAds();
}

// The counterpart of ViewWillBeShown. The buttons are locked before the attached pieces are taken
// off, and cross promotion and header are detached so that the next showing can attach them
// afresh.
void KVTPlayMenuController::ViewWillBeDismissed() {
    KVTIPlayMenuHost* host = Host(playMenuHost);
    if (host && Common::KVTIProgressionManager::IsProgressionEnabled()) host->HideProgressionUI({});
    SetInteractionWithAllPlayMenuButtons(false);
    UpdatePlayMenuAfterResume();
    if (KVTICrossPromoPlayMenuManager::FeatureIsSupported())
        KVTICrossPromoPlayMenuManager::instance()->DetachCrossPromoButton();
    if (KVTPlayMenuHeaderManager::FeatureIsSupported())
        KVTPlayMenuHeaderManager::instance()->DetachPlayMenuHeader(
            std::string(KVTPlayMenuHeaderManager::PLAY_MENU_HEADER));
}

void KVTPlayMenuController::DoUpdate(Common::KVTTimeVals timeVals) {
    KVTMultiLayoutUI::DoUpdate(timeVals);
    if (!dismissOnUpdate) return;
    // Cleared before the callback runs, so the callback is called once per request, and a new
    // request made inside it is kept for the next update.
    dismissOnUpdate = false;
    if (cancelCallBack) cancelCallBack();
}

// The base class goes first, so the code below works with whichever element it leaves as the
// displayed one. That element may not have its daily challenge badge yet, which is why badging is
// done here again.
void KVTPlayMenuController::HandleScreenSizeChanged(const KVTLayout& currentLayout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    if (GetObject().IsActiveInHierarchy() && currentlyDisplayedElement) {
        currentlyDisplayedElement->HandleDailyChallengeButtonBadging();
        RecenterVerticallyInAvailableSpace();
    }
    for (KVTPlayMenuElements* e : instancedLayouts) {
        // Badges are placed again only where the element is active in the hierarchy, while the
        // cloud save button is told of the new size in hidden layouts as well.
        if (e->GetObject().IsActiveInHierarchy()) e->RePlaceBadges();
        if (auto* cloud = e->cloudSaveButton.Get()) cloud->HandleScreenSizeChanged();
    }
    if (KVTPlayMenuHeaderManager::FeatureIsSupported())
        KVTPlayMenuHeaderManager::instance()->SetAllButtonArrowPos(false);
}

// A tap beside the menu fires the click event of the close button in use, so it does the same as
// pressing that button, including the callback set for Close. The host is asked to dismiss the
// menu only if the layout has no close button.
void KVTPlayMenuController::ViewDismissedByClickingDimmer() {
    if (!currentlyDisplayedElement) return;
    auto close = currentlyDisplayedElement->GetPlayMenuButton(PlayMenuButtons::Close);
    if (!close.empty())
        close.front()->onClick.Invoke();
    else if (KVTIPlayMenuHost* host = Host(playMenuHost))
        host->DismissPlayMenu();
}

}  // namespace KVT::UI
