/*
 * Holds the behaviour of one header layout: its labels, its two buttons, the banner slot and the
 * objective content. Most parts are optional handles, and a missing part makes its setter do
 * nothing. Changes to visibility, handedness or screen size lead into a few layout steps:
 * CheckLabelLayout divides the width among the visible stats, UpdateButtonPositions assigns the
 * buttons to two slots, and UpdateObjectiveHeaderSpacing works out the gap above the content. That
 * last step stores its result in objectiveHeaderSpacing, which GetHeight later adds, so it must
 * run again whenever its inputs change.
 */
#include "ui/shell/widgets/header/KVTHeaderElements.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/assets/KVTHotSwapper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundations/engine_bound/extensions/KVTUtilScreenUI.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "services/ads/KVTBannerAd.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/framework/layout/KVTOrientationContainers.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/widgets/KVTRectMirror.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/header/KVTIObjectiveHeaderElements.h"

namespace KVT::UI {

namespace {
using Engine::UI::Label;
using Engine::UI::RectTransform;
using HA = Engine::Text::HorizontalAlignment;
using VA = Engine::Text::VerticalAlignment;

// Stretches a label between two anchor points of its parent and insets it sideways. The right
// offset is negative to move inwards: left 10 and right -10 leave 10 free on both sides.
void Place(Label* label, Engine::Vector2 min, Engine::Vector2 max, float left, float right, HA h,
           VA v) {
    if (!label) return;
    auto* rect = RectTransform::Of(label->GetObject());
    if (!rect) return;
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({left, 0.0f});
    rect->SetOffsetMax({right, 0.0f});
    label->SetHorizontalAlignment(h);
    label->SetVerticalAlignment(v);
}

void Reparent(Engine::UI::Button* button, RectTransform* position) {
    if (!button || !position) return;
    Engine::Object& object = button->GetObject();
    // The parent is set only when it changes, but the position is reset in any case, so a button
    // that had been moved returns to its slot.
    if (object.Parent() != &position->GetObject()) object.SetParent(&position->GetObject(), false);
    object.GetTransform().SetLocalPosition({0, 0, 0});
    if (auto* rect = RectTransform::Of(object)) rect->SetAnchoredPosition({0, 0});
}

// A missing object or rect counts as height 0, which lets GetHeight take a maximum without special
// cases.
float HeightOf(const Engine::Object* object) {
    if (!object) return 0.0f;
    auto* rect = RectTransform::Of(*object);
    return rect ? rect->SizeDelta().y : 0.0f;
}

void AttachOrRemoveBadge(Engine::UI::Button* button, bool visible) {
    if (!button) return;
    if (!visible) {
        KVTBadge::Remove(&button->GetObject());
        return;
    }
    // A failed attach is logged and goes no further, so the controller's loop still reaches the
    // remaining elements.
    try {
        KVTBadge::Attach(&button->GetObject());
    } catch (const std::exception& e) {
        Common::KVTLogger::LogError(e.what());
    }
}
}  // namespace

void KVTHeaderElements::DescribeFields(Engine::FieldTable<KVTHeaderElements>& t) {
    using E = KVTHeaderElements;
    // The strings are the names used in data and need not equal the member names. The fields for
    // _layoutType, _configuration, _bannerAdPosition and _bannerAd drop the underscore.
    t.Field("visibleLabelsForVerticalTextLayout", &E::visibleLabelsForVerticalTextLayout)
        .Field("horizontalSpacing", &E::horizontalSpacing)
        .Field("labelHorizontalValueSpacing", &E::labelHorizontalValueSpacing)
        .Field("labelToValueHorizontal", &E::labelToValueHorizontal)
        .Field("labelToValueVertical", &E::labelToValueVertical)
        .Field("secondToThirdHorizontalFudgeSpacing", &E::secondToThirdHorizontalFudgeSpacing)
        .Field("layoutType", &E::_layoutType)
        .Field("configuration", &E::_configuration)
        .Field("mirrorRightFloatingButtonOffset", &E::mirrorRightFloatingButtonOffset)
        .Field("bannerBG", &E::bannerBG)
        .Field("bannerGradient", &E::bannerGradient)
        .Field("bannerOpaque", &E::bannerOpaque)
        .Field("sizeTransform", &E::sizeTransform)
        .Field("floatingButtonsContainer", &E::floatingButtonsContainer)
        .Field("headerToggleContainer", &E::headerToggleContainer)
        .Field("statsToggleContainer", &E::statsToggleContainer)
        .Field("buttonPosition1", &E::buttonPosition1)
        .Field("buttonPosition2", &E::buttonPosition2)
        .Field("buttonSettings", &E::buttonSettings)
        .Field("buttonDealType", &E::buttonDealType)
        .Field("buttonsStackVertically", &E::buttonsStackVertically)
        .Field("rightButtonImageBank", &E::rightButtonImageBank)
        .Field("statsContainer", &E::statsContainer)
        .Field("parentScore", &E::parentScore)
        .Field("scoreHeader", &E::scoreHeader)
        .Field("scoreLabel", &E::scoreLabel)
        .Field("parentTime", &E::parentTime)
        .Field("timeHeader", &E::timeHeader)
        .Field("timeLabel", &E::timeLabel)
        .Field("parentMoves", &E::parentMoves)
        .Field("movesHeader", &E::movesHeader)
        .Field("movesLabel", &E::movesLabel)
        .Field("objectiveHeaderElements", &E::objectiveHeaderElements)
        .Field("objectiveBannerAdSpacer", &E::objectiveBannerAdSpacer)
        .Field("bannerAdPosition", &E::_bannerAdPosition)
        .Field("bannerAd", &E::_bannerAd)
        .Field("bannerAdSpacer", &E::bannerAdSpacer)
        .Field("layoutGroup", &E::layoutGroup);
}

// Both banner backdrops start hidden, whatever state the data gave them, until a setter turns one
// on.
void KVTHeaderElements::OnCreated() {
    if (auto* g = bannerGradient.Get()) g->GetObject().SetActive(false);
    if (auto* o = bannerOpaque.Get()) o->GetObject().SetActive(false);
}

bool KVTHeaderElements::areBannerAdsSupported() const {
    return KVTShellWidgetsHost::HeaderBannerAdEnabled();
}

// [SECTION] texts and visibility

void KVTHeaderElements::SetScoreText(const std::string& text) {
    if (auto* l = scoreLabel.Get()) l->SetText(text);
}
void KVTHeaderElements::SetTimeText(const std::string& text) {
    if (auto* l = timeLabel.Get()) l->SetText(text);
}
void KVTHeaderElements::SetTimeTimeSB(std::string_view buffer) {
    if (auto* l = timeLabel.Get()) l->SetText(buffer);
}
void KVTHeaderElements::SetMovesText(const std::string& text) {
    if (auto* l = movesLabel.Get()) l->SetText(text);
}
void KVTHeaderElements::SetSetVisibility(Engine::Handle<RectTransform>& parent, bool visible) {
    // The parent is switched first, because CheckLabelLayout reads its active state to see which
    // sets share the width.
    if (auto* p = parent.Get()) p->GetObject().SetActive(visible);
    CheckLabelLayout();
}
void KVTHeaderElements::SetScoreVisibility(bool visible) {
    SetSetVisibility(parentScore, visible);
}
void KVTHeaderElements::SetTimeVisibility(bool visible) {
    SetSetVisibility(parentTime, visible);
}
void KVTHeaderElements::SetMovesVisibility(bool visible) {
    SetSetVisibility(parentMoves, visible);
}
void KVTHeaderElements::SetBannerGradientVisibility(bool visible) {
    if (auto* g = bannerGradient.Get()) g->GetObject().SetActive(visible);
}
void KVTHeaderElements::SetBannerOpaqueVisibility(bool visible) {
    if (auto* o = bannerOpaque.Get()) o->GetObject().SetActive(visible);
}
void KVTHeaderElements::SetSettingsButtonVisible(bool visible) {
    auto* button = buttonSettings.Get();
    if (!button) return;
    // The flag must change before UpdateButtonPositions, which uses it to choose the slots.
    // Without a button the method has already returned and the flag keeps its value.
    settingsButtonVisible = visible;
    button->GetObject().SetActive(visible);
    UpdateButtonPositions();
}
void KVTHeaderElements::SetSettingsButtonCallback(const std::function<void()>& action) {
    auto* button = buttonSettings.Get();
    if (!button) return;
    // Clearing first makes the new action replace the old one. Otherwise a click would run all the
    // actions set so far. The deal-type button follows the same rule.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(action);
}
void KVTHeaderElements::SetDealTypeButtonVisible(bool visible) {
    if (auto* b = buttonDealType.Get()) b->GetObject().SetActive(visible);
}
void KVTHeaderElements::SetDealTypeButtonCallback(const std::function<void()>& action) {
    auto* button = buttonDealType.Get();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(action);
}
void KVTHeaderElements::SetDealTypeButtonInteraction(bool interactable) {
    if (auto* b = buttonDealType.Get()) b->SetInteractable(interactable);
}
void KVTHeaderElements::SetButtonsInteraction(bool interactable) {
    if (auto* s = buttonSettings.Get()) s->SetInteractable(interactable);
    SetDealTypeButtonInteraction(interactable);
}
void KVTHeaderElements::SetRightButtonImage(Assets::WinningDealImages image) {
    if (auto* bank = rightButtonImageBank.Get()) bank->SwapTo(image);
}
void KVTHeaderElements::AttachBadgeToSettingsButton() {
    AttachOrRemoveBadge(buttonSettings.Get(), true);
}
void KVTHeaderElements::RemoveBadgeFromSettingsButton() {
    AttachOrRemoveBadge(buttonSettings.Get(), false);
}
void KVTHeaderElements::AttachBadgeToDealType() {
    AttachOrRemoveBadge(buttonDealType.Get(), true);
}
void KVTHeaderElements::RemoveBadgeFromDealTypeButton() {
    AttachOrRemoveBadge(buttonDealType.Get(), false);
}

// [SECTION] label and button layout

void KVTHeaderElements::CheckLabelLayout() {
    // A negative threshold switches automatic label layout off, and the labels stay as they were
    // authored.
    if (visibleLabelsForVerticalTextLayout < 0) return;
    auto activeSelf = [](const Engine::Handle<RectTransform>& p) {
        return p.Get() && p->GetObject().IsActiveSelf();
    };
    const bool score = activeSelf(parentScore), time = activeSelf(parentTime),
               moves = activeSelf(parentMoves);
    // The same sets are visible as at the last layout, so there is nothing to rearrange.
    if (score == wasScoreVisible && time == wasTimeVisible && moves == wasMovesVisible) return;
    wasScoreVisible = score;
    wasTimeVisible = time;
    wasMovesVisible = moves;
    const int count = int(score) + int(time) + int(moves);
    // With a threshold of 3, two visible sets are laid out horizontally, heading beside value, and
    // three vertically, heading above value.
    const TextLayout layout =
        count < visibleLabelsForVerticalTextLayout ? TextLayout::Horizontal : TextLayout::Vertical;
    // The index counts visible sets only, so hidden ones leave no gap. If score is hidden, time
    // takes column 0.
    int index = 0;
    if (score)
        ApplyLayoutToSet(index++, count, layout, *parentScore, scoreHeader.Get(), scoreLabel.Get());
    if (time)
        ApplyLayoutToSet(index++, count, layout, *parentTime, timeHeader.Get(), timeLabel.Get());
    if (moves)
        ApplyLayoutToSet(index++, count, layout, *parentMoves, movesHeader.Get(), movesLabel.Get());
}

void KVTHeaderElements::ApplyLayoutToSet(int index, int count, TextLayout layout,
                                         RectTransform& parent, Label* heading,
                                         Label* value) const {
    const float n = static_cast<float>(count);
    // Gives the set an equal share of the width: index 1 of 3 runs from 1/3 to 2/3. The count is
    // at least 1, because this is called only for a visible set.
    parent.SetAnchors({index / n, 0.0f}, {(index + 1) / n, 1.0f});
    // Half of the spacing goes on each side of a set, so two neighbours together are one full
    // horizontalSpacing apart.
    const float h = horizontalSpacing * 0.5f;
    if (layout == TextLayout::Horizontal) {
        if (index == 2) {
            const Engine::Vector2 min = parent.OffsetMin(), max = parent.OffsetMax();
            parent.SetOffsetMin({min.x + secondToThirdHorizontalFudgeSpacing, min.y});
            parent.SetOffsetMax({max.x + secondToThirdHorizontalFudgeSpacing, max.y});
        } else {
            parent.SetOffsetMin({0, 0});
            parent.SetOffsetMax({0, 0});
        }
        // A single set is split in the middle of the full width. With two or more,
        // labelToValueHorizontal sets the share that the heading gets.
        const float split = count < 2 ? 0.5f : labelToValueHorizontal;
        // The heading is aligned right and stops labelHorizontalValueSpacing short of the split,
        // while the value starts exactly on it, so that distance is the gap between the two.
        Place(heading, {0, 0}, {split, 1}, h, -labelHorizontalValueSpacing, HA::Right, VA::Middle);
        Place(value, {split, 0}, {1, 1}, 0.0f, -h, HA::Left, VA::Middle);
    } else {
        // This is the heading's share of the height. At 0.4 the heading fills the top 40 percent
        // and the value the lower 60, and their alignments draw both texts towards the dividing
        // line.
        const float v = labelToValueVertical;
        Place(heading, {0, 1 - v}, {1, 1}, h, -h, HA::Center, VA::Bottom);
        Place(value, {0, 0}, {1, 1 - v}, h, -h, HA::Center, VA::Top);
    }
}

void KVTHeaderElements::UpdateButtonPositions() {
    RectTransform* first = buttonPosition1.Get();
    RectTransform* second = buttonPosition2.Get();
    if (!first || !second) return;
    // A Floating container swaps its slots when its pivot x lies above zero: 0 keeps the order,
    // 0.5 or 1 reverses it. Vertically stacked buttons have no left and right to exchange.
    const bool floatingSwap =
        _configuration == Configuration::Floating && floatingButtonsContainer &&
        floatingButtonsContainer->Pivot().x > std::numeric_limits<float>::denorm_min() &&
        !buttonsStackVertically;
    // In the top bar the player's hand decides instead. The two conditions require different
    // configurations, so they cannot both apply.
    const bool leftHandedSwap = _configuration == Configuration::TopBar &&
                                currentHandedness == KVTHandedness::Left && !buttonsStackVertically;
    if (floatingSwap || leftHandedSwap) std::swap(first, second);
    // The settings button takes the first slot while visible. When it is hidden the deal-type
    // button moves up into that slot, and the settings button goes to the second.
    Reparent(buttonSettings.Get(), settingsButtonVisible ? first : second);
    Reparent(buttonDealType.Get(), settingsButtonVisible ? second : first);
}

void KVTHeaderElements::SwapHeaderButtonLocations() {
    if (!buttonPosition1 || !buttonPosition2) {
        Common::KVTLogger::LogError(
            "SwapHeaderButtonLocations: one or both buttons positions are null");
        return;
    }
    // The slots are changed, not the buttons. Buttons placed by UpdateButtonPositions are children
    // of the slots and move along with them.
    MirrorHorizontally(*buttonPosition1);
    MirrorHorizontally(*buttonPosition2);
}

void KVTHeaderElements::LeftRightSwap() {
    // Only the Floating configuration mirrors its direct children. The top bar reacts to
    // handedness in UpdateButtonPositions.
    if (_configuration != Configuration::Floating) return;
    for (Engine::Object& child : GetObject().Children())
        if (auto* rect = RectTransform::Of(child)) MirrorHorizontally(*rect);
}

void KVTHeaderElements::HandleHandednessChanged(KVTHandedness handedness) {
    // Ends early when the hand is unchanged, so LeftRightSwap runs once for each real change.
    if (handedness == currentHandedness) return;
    // Stored before UpdateButtonPositions, which reads it to decide on the swap.
    currentHandedness = handedness;
    LeftRightSwap();
    UpdateButtonPositions();
}

void KVTHeaderElements::SetFloatingButtonPosition(Engine::Vector3 worldPosition,
                                                  Extensions::PivotPreset pivot,
                                                  const std::function<void()>& onDone) {
    if (_configuration == Configuration::Floating)
        if (auto* container = floatingButtonsContainer.Get()) {
            // The pivot is set before the position, so the position applies to the new pivot.
            // UpdateButtonPositions must follow as well, because it reads the pivot to order the
            // slots.
            Extensions::SetPivot(*container, pivot);
            Engine::Transform& t = container->GetObject().GetTransform();
            // Takes x and y from the caller and keeps the container's own depth.
            t.SetPosition({worldPosition.x, worldPosition.y, t.Position().z});
            if (mirrorRightFloatingButtonOffset)
                container->SetSizeDeltaAxis(Engine::UI::Axis::Horizontal,
                                            -std::fabs(2.0f * container->AnchoredPosition().x));
            UpdateButtonPositions();
        }
    // Runs even if nothing was moved, for example in the top bar, so a waiting caller can
    // continue.
    if (onDone) onDone();
}

// Resizes the element to the safe area, then refreshes everything that depends on its size. Both
// spacer heights are set before the rebuild, so one pass covers them, and the objective content is
// told last, when the final sizes are in place.
void KVTHeaderElements::HandleScreenSizeChanged(const KVTLayout* layout) {
    if (auto* rect = RectTransform::Of(GetObject()))
        Common::KVTUtil::UpdateFullscreenRectTransformToSafeAreaSize(*rect);
    // Applies the recorded stats state again at once, without replaying its animation.
    SetStatsVisible(toggleStatsVisible, false);
    UpdateButtonPositions();
    if (auto* spacer = bannerAdSpacer.Get())
        spacer->SetMinHeight(KVTShellWidgetsHost::BannerUIAdjustedHeight());
    UpdateObjectiveHeaderSpacing();
    ForceUpdateLayout();
    // Null comes from ShowEmptyBannerSpace, which refreshes sizes without a new layout to report.
    if (layout)
        if (auto* objective = objectiveHeaderElements.Get())
            objective->HandleScreenSizeChanged(*layout);
}

void KVTHeaderElements::ForceUpdateLayout() {
    // Elements without a layout group have nothing to rebuild. With one, the rebuild is immediate,
    // so sizes read right afterwards are current.
    if (!layoutGroup) return;
    if (auto* rect = RectTransform::Of(GetObject()))
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// [SECTION] visibility and content

void KVTHeaderElements::SetHeaderVisibility(bool show, bool animated,
                                            std::function<void()> onDone) {
    if (auto* container = headerToggleContainer.Get()) {
        KVTShellWidgetsHost::BindToViewStack(*container);
        container->SetVisibility(show, animated, std::move(onDone));
    } else if (onDone)
        onDone();
}

void KVTHeaderElements::SetStatsVisible(bool visible, bool animated) {
    auto* container = statsToggleContainer.Get();
    if (!container) return;
    KVTShellWidgetsHost::BindToViewStack(*container);
    // Remembered so that HandleScreenSizeChanged can restore it. An element without a stats
    // container returns earlier and records nothing.
    toggleStatsVisible = visible;
    container->SetVisibility(visible, animated, nullptr);
    if (auto* objective = objectiveHeaderElements.Get()) objective->OnVisibilityChanged(visible);
}

void KVTHeaderElements::SetHeaderContentMode(int mode) {
    // Mode 0 shows the stats and mode 1 the objective content. Any other value hides both.
    if (auto* stats = statsContainer.Get()) stats->GetObject().SetActive(mode == 0);
    if (auto* objective = objectiveHeaderElements.Get()) {
        objective->ConfigureObjectiveHeaderContentMode(mode);
        objective->GetObject().SetActive(mode == 1);
    }
    // The spacing depends on whether the objective content is active, so it is worked out after
    // the switch.
    UpdateObjectiveHeaderSpacing();
}

// [SECTION] banner space

void KVTHeaderElements::ToggleBannerAdGameObject(bool active) {
    Engine::Object* slot = _bannerAd.Get();
    if (!slot) return;
    slot->SetActive(active);
    UpdateObjectiveHeaderSpacing();
    ForceUpdateLayout();
}
void KVTHeaderElements::ShowEmptyBannerSpace() {
    Engine::Object* slot = _bannerAd.Get();
    if (!slot || !areBannerAdsSupported()) return;
    slot->SetActive(true);
    if (auto* banner = slot->Find<Common::KVTBannerAd>()) banner->ShowEmptyBannerSpace();
    // Opening the slot alters the height, so the whole sizing sequence runs again. There is no new
    // layout, hence null.
    HandleScreenSizeChanged(nullptr);
}
bool KVTHeaderElements::BannerAdSpaceActive() const {
    // Checks the slot's own switch only, so the space still counts while a parent object is
    // hidden.
    return _bannerAd && _bannerAd->IsActiveSelf();
}
float KVTHeaderElements::GetBannerAdSpaceHeight() const {
    auto* spacer = bannerAdSpacer.Get();
    if (!spacer || !BannerAdSpaceActive()) return 0.0f;
    // Chooses between the height the spacer's rect has now and the minimum height reserved for it.
    if (KVTShellWidgetsHost::UseTrueBannerSizeForHeaderHeight())
        return HeightOf(&spacer->GetObject());
    return spacer->MinHeight();
}
bool KVTHeaderElements::AreHeaderBannerAdsEnabled() const {
    // Checked before the two settings below: without a host instance the ads count as disabled.
    if (!KVTShellWidgetsHost::instance()) return false;
    return KVTShellWidgetsHost::BannerAdsAvailable() &&
           KVTShellWidgetsHost::HeaderBannerAdEnabled();
}
bool KVTHeaderElements::GetCurrentBannerGradientVisibility() const {
    return bannerGradient && bannerGradient->GetObject().IsActiveSelf();
}
bool KVTHeaderElements::GetCurrentBannerOpaqueVisibility() const {
    return bannerOpaque && bannerOpaque->GetObject().IsActiveSelf();
}

// [SECTION] objective spacing

bool KVTHeaderElements::IsObjectiveHeaderActive() const {
    return objectiveHeaderElements && objectiveHeaderElements->GetObject().IsActiveInHierarchy();
}
void KVTHeaderElements::GetObjectiveHeaderTopSpacing(float& topSpacing, float& maxOverlap) const {
    // Both outputs are cleared first, so callers get zeros when no objective content is active.
    topSpacing = maxOverlap = 0.0f;
    if (IsObjectiveHeaderActive()) objectiveHeaderElements->GetTopSpacing(topSpacing, maxOverlap);
}
float KVTHeaderElements::GetObjectiveHeaderBannerSpacerHeight() const {
    return IsObjectiveHeaderActive() ? objectiveHeaderElements->GetBannerSpacing() : 0.0f;
}
void KVTHeaderElements::UpdateObjectiveHeaderSpacing() {
    // The offset is turned into a negative value, because it is used below as a top offset
    // pointing downwards.
    const float topGap = -KVTUIManagerBaseCore::safeAreaTopOffset;
    float spacing;
    if (AreHeaderBannerAdsEnabled()) {
        spacing = GetObjectiveHeaderBannerSpacerHeight();
    } else {
        float topSpacing = 0.0f, maxOverlap = 0.0f;
        GetObjectiveHeaderTopSpacing(topSpacing, maxOverlap);
        // The content may overlap the safe-area gap, but by no more than the gap itself. With an
        // offset of 30, top spacing 50 and overlap 20 the result is 30; an overlap of 80 is capped
        // at 30 and gives 20.
        spacing = std::max(0.0f, topSpacing - std::min(maxOverlap, -topGap));
    }
    // A spacer takes the gap as its minimum height. Without one the element's top edge moves down:
    // an offset of 30 and a spacing of 30 put it at -60.
    if (auto* spacer = objectiveBannerAdSpacer.Get()) {
        spacer->SetMinHeight(spacing);
    } else if (auto* rect = RectTransform::Of(GetObject())) {
        rect->SetOffsetMax({rect->OffsetMax().x, topGap - spacing});
    }
    // Kept for GetHeight, which does not repeat this calculation.
    objectiveHeaderSpacing = spacing;
}

// [SECTION] sizes and hit tests

float KVTHeaderElements::GetHeight() const {
    // Parts that lie side by side or over each other count by the tallest, and parts stacked above
    // them are added. Heights of 100, 120 and 90 give 120; a banner space of 50 and an objective
    // spacing of 30 make it 200.
    float h = sizeTransform ? std::max(0.0f, sizeTransform->SizeDelta().y) : 0.0f;
    if (bannerBG) h = std::max(h, HeightOf(&bannerBG->GetObject()));
    if (buttonSettings) h = std::max(h, HeightOf(&buttonSettings->GetObject()));
    if (buttonDealType) h = std::max(h, HeightOf(&buttonDealType->GetObject()));
    if (IsObjectiveHeaderActive()) h = std::max(h, objectiveHeaderElements->GetHeight());
    // Adds 0 while the slot is inactive or there is no spacer.
    if (_bannerAd) h += GetBannerAdSpaceHeight();
    if (objectiveBannerAdSpacer || layoutGroup) h += objectiveHeaderSpacing;
    return h;
}
float KVTHeaderElements::GetButtonContainerHeight() const {
    return sizeTransform ? sizeTransform->SizeDelta().y : 0.0f;
}
float KVTHeaderElements::GetWidth() const {
    if (!bannerBG) return 0.0f;
    auto* rect = RectTransform::Of(bannerBG->GetObject());
    return rect ? rect->Size().x : 0.0f;
}
float KVTHeaderElements::GetHeaderButtonWidth() const {
    if (!buttonSettings) return 0.0f;
    auto* rect = RectTransform::Of(buttonSettings->GetObject());
    return rect ? rect->Size().x : 0.0f;
}
float KVTHeaderElements::GetTopPanelSize() const {
    auto* rect = RectTransform::Of(GetObject());
    const float t = rect ? rect->OffsetMax().y : 0.0f;
    // The top offset is negative when the element sits below the screen edge. At -30 with a height
    // of 100, the top bar takes 130 from the edge, while a Floating header reports just the 30.
    return _configuration == Configuration::TopBar ? GetHeight() - t : -t;
}
float KVTHeaderElements::GetLeftPanelSize() const {
    auto* rect = RectTransform::Of(GetObject());
    return rect ? rect->OffsetMin().x : 0.0f;
}
float KVTHeaderElements::GetRightPanelSize() const {
    auto* rect = RectTransform::Of(GetObject());
    // The offset is negative for an inset from the right, so the sign is turned: -20 gives a panel
    // of 20.
    return rect ? -rect->OffsetMax().x : 0.0f;
}
bool KVTHeaderElements::BlocksScreenPoint(Engine::Vector2 screenPoint,
                                          const Engine::Camera* uiCamera) const {
    // The member list is refilled on each call, which reuses its storage and leaves no entries
    // from an earlier state.
    blockingRectTransforms.clear();
    // In the top bar the whole background blocks. A Floating header blocks only where its buttons
    // are, so the points between them stay free.
    if (_configuration == Configuration::TopBar && bannerBG)
        if (auto* r = RectTransform::Of(bannerBG->GetObject())) blockingRectTransforms.push_back(r);
    for (auto* button : {buttonSettings.Get(), buttonDealType.Get()})
        if (button && button->GetObject().IsActiveSelf())
            if (auto* r = RectTransform::Of(button->GetObject()))
                blockingRectTransforms.push_back(r);
    for (auto* r : blockingRectTransforms)
        if (Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(*r, screenPoint,
                                                                           uiCamera))
            return true;
    return false;
}

}  // namespace KVT::UI
