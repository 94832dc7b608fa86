#include "ui/menus/playmenu/KVTPlayMenuController.h"

#include <algorithm>
#include <cmath>

#include "content/localization/LocalizeText.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/menus/playmenu/KVTPlayMenuHeaderManager.h"

namespace KVT::UI {

namespace {
constexpr PlayMenuButtons kAllButtons[] = {
    PlayMenuButtons::RandomDeal,     PlayMenuButtons::ReplayDeal,   PlayMenuButtons::WinningDeal,
    PlayMenuButtons::Events,         PlayMenuButtons::NumberedDeal, PlayMenuButtons::DailyChallenge,
    PlayMenuButtons::Multiplayer,    PlayMenuButtons::Close,        PlayMenuButtons::OnlineGame,
    PlayMenuButtons::DailyTournament};

bool IsTablet() {
    auto* manager = KVTUIControlsHost::UIManager();
    return manager && manager->isTablet();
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

void KVTSimplePlayMenuButton::SetupSimpleButton(SimpleButtonType type) {
    simpleButtonType = type;
    const Engine::ResourceHandle<Engine::Texture>* sprite = &simpleFullCurveSprite;
    if (type == SimpleButtonType::Top || type == SimpleButtonType::Bottom)
        sprite = &simpleHalfCurveSprite;
    else if (type == SimpleButtonType::TopNativeAd || type == SimpleButtonType::Middle)
        sprite = &simpleSquareSprite;
    if (auto* image = buttonImage.Get(); image && *sprite)
        image->SetSprite(Engine::Sprite::FromTexture(*sprite));
    // A Bottom button shows the half curve upside down with its contents upright.
    if (Engine::Object* flipped = buttonTransform.Get()) {
        const bool wantNegative = type == SimpleButtonType::Bottom;
        auto& transform = flipped->GetTransform();
        Engine::Vector3 scale = transform.LocalScale();
        if ((scale.y < 0) != wantNegative) {
            scale.y = -scale.y;
            transform.SetLocalScale(scale);
            for (Engine::Object& child : flipped->Children()) {
                Engine::Vector3 s = child.GetTransform().LocalScale();
                if ((s.y < 0) != wantNegative) {
                    s.y = -s.y;
                    child.GetTransform().SetLocalScale(s);
                }
            }
        }
    }
    if (Engine::Object* divider = buttonSeperator.Get())
        divider->SetActive(type == SimpleButtonType::Top || type == SimpleButtonType::TopNativeAd ||
                           type == SimpleButtonType::Middle);
}

void KVTSimplePlayMenuButton::SetButtonIconSprite(const std::optional<Engine::Sprite>& sprite) {
    if (auto* icon = buttonIcon.Get()) icon->SetSprite(sprite);
}

void KVTSimplePlayMenuButton::ToggleButtonIcon(bool active) {
    if (auto* icon = buttonIcon.Get()) icon->GetObject().SetActive(active);
}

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
        .Field("puzzlePieceIcons", &E::puzzlePieceIcons);
}

std::vector<KVTTMPButton*> KVTPlayMenuElements::GetPlayMenuButton(PlayMenuButtons button) const {
    const bool vx = _playMenuType == PlayMenuType::Vx;
    auto one = [](const Engine::Handle<KVTTMPButton>& h) {
        std::vector<KVTTMPButton*> out;
        if (auto* b = h.Get()) out.push_back(b);
        return out;
    };
    switch (button) {
        case PlayMenuButtons::ReplayDeal:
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
            return one(usingSmallCloseButton ? smallCloseButton : closeButton);
        case PlayMenuButtons::OnlineGame:
            return one(onlineGameButton);
        case PlayMenuButtons::DailyTournament:
            return one(dailyTournamentButton);
        case PlayMenuButtons::RandomDeal:
        default:
            return one(randomDealButton);
    }
}

std::vector<KVTTMPButton*> KVTPlayMenuElements::GetAllVisibleButtons() const {
    std::vector<KVTTMPButton*> out;
    for (PlayMenuButtons b : kAllButtons) {
        if (b == PlayMenuButtons::Close) continue;
        for (KVTTMPButton* button : GetPlayMenuButton(b))
            if (button->GetObject().IsActiveSelf()) out.push_back(button);
    }
    return out;
}

std::vector<KVTSimplePlayMenuButton*> KVTPlayMenuElements::GetPlayMenuButtons(
    PlayMenuButtons button) const {
    std::vector<KVTSimplePlayMenuButton*> out;
    for (KVTTMPButton* b : GetPlayMenuButton(button))
        out.push_back(b->GetObject().Find<KVTSimplePlayMenuButton>());
    return out;
}

void KVTPlayMenuElements::SetPlayMenuButtonVisible(PlayMenuButtons button, bool visible) {
    for (KVTTMPButton* b : GetPlayMenuButton(button)) b->GetObject().SetActive(visible);
    OnPlayMenuButtonVisibilityChanged();
}

void KVTPlayMenuElements::OnPlayMenuButtonVisibilityChanged() {
    if (_playMenuType != PlayMenuType::Vx) return;
    Engine::Object* complex = vxComplexFooterContainer.Get();
    if (auto* multiplayer = multiplayerButton.Get(); multiplayer && complex) {
        const bool on = multiplayer->GetObject().IsActiveSelf();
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
        if (auto* localizer = label->GetObject().Find<Content::LocalizeText>())
            localizer->SetOverrideId(key);
        else
            label->SetText(key.Get());
    }
}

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

void KVTPlayMenuElements::TogglePlayMenuButtonIconSprite(PlayMenuButtons button, bool active) {
    for (auto* simple : GetPlayMenuButtons(button))
        if (simple) simple->ToggleButtonIcon(active);
}

void KVTPlayMenuElements::ToggleSecondaryLabel(PlayMenuButtons button, bool active) {
    for (auto* simple : GetPlayMenuButtons(button))
        if (simple) simple->ToggleSecondaryLabelIcon(active);
}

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

void KVTPlayMenuElements::SetBadgeOnButton(PlayMenuButtons button, bool on,
                                           bool updateCanvasesFirst, bool preferredValues) {
    if (IsBadged(button) == on) return;
    if (!on) {
        auto labels = std::move(badgedButtons[button]);
        badgedButtons.erase(button);
        for (const auto& l : labels)
            if (Engine::Object* object = l.Get()) KVTBadge::Remove(object);
        return;
    }
    if (updateCanvasesFirst) Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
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

void KVTPlayMenuElements::RePlaceBadges() {
    if (!badgedButtons.empty()) Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
    for (const auto& [button, labels] : badgedButtons) PlaceBadge(button);
}

void KVTPlayMenuElements::SetWinningDealsCheckboxEnabled(bool on) {
    if (_playMenuType != PlayMenuType::Vx) return;
    if (auto* box = vxWinningDealsCheckbox.Get()) box->SetActive(on);
}

void KVTPlayMenuElements::MovePlayMenuButtonToTop(PlayMenuButtons button) {
    if (button == PlayMenuButtons::Close) return;
    for (KVTTMPButton* b : GetPlayMenuButton(button)) b->GetObject().SetAsFirstSibling();
}

void KVTPlayMenuElements::UpdateSimpleMenuSprites() {
    if (_playMenuType != PlayMenuType::Simple) return;
    std::vector<KVTTMPButton*> visible = GetAllVisibleButtons();
    if (visible.empty()) {
        Common::KVTLogger::LogError(
            "UpdateSimpleMenuSprites() - Play Menu doesn't have any visible buttons");
        return;
    }
    bool somethingAbove = false;  // no cross-promotion or native ad in this build
    if (playMenuWidget && playMenuWidget->IsShowing(*this)) {
        playMenuWidget->UpdateForTopButtonStatus(*this, !somethingAbove);
        somethingAbove = true;
    }
    auto apply = [](KVTTMPButton* b, SimpleButtonType type) {
        if (auto* simple = b->GetObject().Find<KVTSimplePlayMenuButton>())
            simple->SetupSimpleButton(type);
    };
    if (visible.size() == 1) {
        apply(visible.front(),
              somethingAbove ? SimpleButtonType::Bottom : SimpleButtonType::Single);
        return;
    }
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

void KVTPlayMenuElements::ShowWidgetIfNeeded() {
    if (playMenuWidget && buttonParent) playMenuWidget->TryShowForLayout(*this, *buttonParent);
}

void KVTPlayMenuElements::SetUsingSmallCloseButton(bool flag) {
    if (flag == usingSmallCloseButton) return;
    usingSmallCloseButton = flag;
    if (auto* b = closeButton.Get()) b->GetObject().SetActive(!flag);
    if (auto* b = smallCloseButton.Get()) b->GetObject().SetActive(flag);
    KVTTMPButton* inUse = flag ? smallCloseButton.Get() : closeButton.Get();
    auto* closeRect = inUse ? Engine::UI::RectTransform::Of(inUse->GetObject()) : nullptr;
    auto* column = buttonParent ? Engine::UI::RectTransform::Of(*buttonParent) : nullptr;
    if (closeRect && column)
        column->SetAnchoredPosition(
            {column->AnchoredPosition().x,
             2 * closeRect->AnchoredPosition().y + closeRect->GetRect().height});
}

void KVTPlayMenuElements::SetPuzzlePieceIconsEnabledOrDisabled(bool puzzleFeaturesEnabled) {
    for (auto& icon : puzzlePieceIcons)
        if (icon) icon->SetActive(puzzleFeaturesEnabled);
}

void KVTPlayMenuElements::SetPlayMenuNewDailyChallengeIconActive(bool active) {
    if (auto* icon = newDailyChallengeIcon.Get()) icon->SetActive(active);
}

void KVTPlayMenuElements::UpdateVxSpacers(bool isNativeAdShowing) {
    if (_playMenuType != PlayMenuType::Vx) return;
    for (auto* o : {vxTopSpacerForStandardHeader.Get(), vxBottomSpacerForStandardHeader.Get()})
        if (o) o->SetActive(!isNativeAdShowing);
    for (auto* o : {vxTopSpacerForNativeAdHeader.Get(), vxBottomSpacerForNativeAdHeader.Get()})
        if (o) o->SetActive(isNativeAdShowing);
}

bool KVTPlayMenuElements::CanFitCrossPromoButton() const {
    const bool landscapePhone =
        !IsTablet() &&
        KVTUIManagerBaseCore::currentLayout().IsOrientationMatch(
            KVTLayout::LayoutOrientations::Landscape) &&
        static_cast<int>(KVTUIManagerBaseCore::currentLayout().orientation) > 0;
    if (!landscapePhone) return true;
    KVTPlayMenuElements& self = const_cast<KVTPlayMenuElements&>(*this);
    const int widget = playMenuWidget && playMenuWidget->IsShowing(self) ? 1 : 0;
    return GetNumButtonsVisible() + widget < 4;
}

bool KVTPlayMenuElements::CanFitNativeAd() const {
    auto* manager = KVTUIControlsHost::UIManager();
    const float aspect =
        manager ? manager->GetCanvasSize().y / std::max(1.0f, manager->GetCanvasSize().x) : 0;
    return _playMenuType != PlayMenuType::V5 || IsTablet() ||
           std::max(aspect, 1 / std::max(aspect, 1e-6f)) > 1.586f || GetNumButtonsVisible() < 5;
}

// ---- controller ----

void KVTPlayMenuController::DescribeFields(Engine::FieldTable<KVTPlayMenuController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTPlayMenuElements>>());
    t.Field("dimmer", &KVTPlayMenuController::_dimmer);
}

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
void KVTPlayMenuController::SetPlayMenuButtonLocalization(PlayMenuButtons b,
                                                          Content::LocKey::KVT key) {
    SetPlayMenuButtonLocalization(b, Content::LocString(key));
}
void KVTPlayMenuController::SetPlayMenuButtonLocalization(PlayMenuButtons b,
                                                          Content::LocKey::Game key) {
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
void KVTPlayMenuController::SetButtonLocalization(PlayMenuButtons b, std::int32_t keySet,
                                                  std::int32_t key) {
    using Content::LocKey;
    if (keySet == 0)
        SetPlayMenuButtonLocalization(b, Content::LocString(static_cast<LocKey::KVT>(key)));
    else if (keySet == 1)
        SetPlayMenuButtonLocalization(b, Content::LocString(static_cast<LocKey::Game>(key)));
    else if (keySet == 2)
        SetPlayMenuButtonLocalization(b, Content::LocString(static_cast<LocKey::TBX>(key)));
}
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
void KVTPlayMenuController::SetPlayMenuButtonBadge(PlayMenuButtons b, bool on) {
    KVT_EACH_LAYOUT(SetBadgeOnButton(b, on, true));
}
void KVTPlayMenuController::SetPlayMenuButtonBadgeWithPreferredValues(PlayMenuButtons b, bool on) {
    KVT_EACH_LAYOUT(SetBadgeOnButton(b, on, true, true));
}
void KVTPlayMenuController::SetWinningDealsCheckboxEnabled(bool on) {
    KVT_EACH_LAYOUT(SetWinningDealsCheckboxEnabled(on));
}
void KVTPlayMenuController::MovePlayMenuButtonToTop(PlayMenuButtons b) {
    KVT_EACH_LAYOUT(MovePlayMenuButtonToTop(b));
}
void KVTPlayMenuController::SetPuzzlePieceIconsEnabledOrDisabled(bool enabled) {
    for (KVTPlayMenuElements* e : instancedLayouts)
        e->SetPuzzlePieceIconsEnabledOrDisabled(enabled);
}
void KVTPlayMenuController::SetPlayMenuNewDailyChallengeIconActive(bool active) {
    for (KVTPlayMenuElements* e : instancedLayouts)
        e->SetPlayMenuNewDailyChallengeIconActive(active);
}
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
    header->GetObject().SetAsFirstSibling();
}

void KVTPlayMenuController::ViewWillBeShown() {
    SetInteractionWithAllPlayMenuButtons(true);
    for (KVTPlayMenuElements* e : instancedLayouts) {
        e->UpdateVxSpacers(false);  // no native ad in this game
        e->ShowWidgetIfNeeded();
        AttachPlayMenuHeaderIfNeeded(*e);
        if (currentlyDisplayedElement &&
            currentlyDisplayedElement->playMenuType() == KVTPlayMenuElements::PlayMenuType::Simple)
            e->UpdateSimpleMenuSprites();
    }
    // The puzzle features are off in this game.
    SetPuzzlePieceIconsEnabledOrDisabled(false);
}

void KVTPlayMenuController::ViewWillBeDismissed() {
    SetInteractionWithAllPlayMenuButtons(false);
    if (KVTPlayMenuHeaderManager::FeatureIsSupported())
        KVTPlayMenuHeaderManager::instance()->DetachPlayMenuHeader(
            std::string(KVTPlayMenuHeaderManager::PLAY_MENU_HEADER));
}

void KVTPlayMenuController::DoUpdate(Common::KVTTimeVals timeVals) {
    KVTMultiLayoutUI::DoUpdate(timeVals);
    if (!dismissOnUpdate) return;
    dismissOnUpdate = false;
    if (cancelCallBack) cancelCallBack();
}

void KVTPlayMenuController::HandleScreenSizeChanged(const KVTLayout& currentLayout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    for (KVTPlayMenuElements* e : instancedLayouts)
        if (e->GetObject().IsActiveInHierarchy()) e->RePlaceBadges();
    if (KVTPlayMenuHeaderManager::FeatureIsSupported())
        KVTPlayMenuHeaderManager::instance()->SetAllButtonArrowPos(false);
}

void KVTPlayMenuController::ViewDismissedByClickingDimmer() {
    if (!currentlyDisplayedElement) return;
    auto close = currentlyDisplayedElement->GetPlayMenuButton(PlayMenuButtons::Close);
    if (!close.empty())
        close.front()->onClick.Invoke();
    else if (dismissPlayMenu)
        dismissPlayMenu();
}

const KVTPresentationParams* KVTPlayMenuController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTPlayMenuController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::UI
