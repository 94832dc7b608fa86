/*
 * Lets the player pick an avatar from a carousel of pictures and reports the choice by its unique
 * id. Init wires buttons and carousel, LoadWithAvatarDefinitions supplies the list, and the
 * carousel then calls back for cell count, width, content and decoration. Everything turns on
 * lastKnownDataIndex, written only by SetLastKnownDataIndex: side taps set it through
 * JumpToDataIndex and slide the carousel after it, while DoUpdate sets it from the carousel when
 * no tween runs. PressDone reports that index, and disabling and enabling again puts the carousel
 * back on it.
 */
#include "player/screens/KVTAvatarSelectorElementsV2.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationClipField.h"
#include "engine/core/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerEventData.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

void KVTAvatarSelectorCellV2::DescribeFields(Engine::FieldTable<KVTAvatarSelectorCellV2>& t) {
    t.Field("avatarImage", &KVTAvatarSelectorCellV2::avatarImage)
        .Field("cellBgImage", &KVTAvatarSelectorCellV2::cellBgImage)
        .Field("canvasGroup", &KVTAvatarSelectorCellV2::canvasGroup);
}

// The cell's references are passed in as `shown` and `loaded`, so the caller owns both. The old
// texture reference is dropped before the new one is requested, and `shown` is updated even when
// the definition is null or the load fails.
void ShowAvatarPicture(std::shared_ptr<const KVT::Avatars::KVTAvatarDefinition> definition,
                       const AvatarTextureSource& source,
                       std::shared_ptr<const KVT::Avatars::KVTAvatarDefinition>& shown,
                       std::shared_ptr<Engine::Texture>& loaded, Engine::UI::Image* image) {
    loaded.reset();
    shown = std::move(definition);
    if (!shown) return;
    // An empty source counts as a failed load and is logged like one.
    loaded = source ? source(*shown) : nullptr;
    if (!loaded) {
        Common::KVTLogger::LogError("Error loading asset! " + shown->name +
                                    " from bundle: " + shown->assetBundleName);
        return;
    }
    if (image) image->SetSprite(Engine::Sprite::FromTexture(loaded));
}

void KVTAvatarSelectorCellV2::SetImage(
    std::shared_ptr<const KVT::Avatars::KVTAvatarDefinition> definition,
    const AvatarTextureSource& source) {
    ShowAvatarPicture(std::move(definition), source, avatarDefinition, loadedAsset,
                      avatarImage.Get());
}

// Scales the object that holds cellBgImage in x and y, with z kept at 1. Unlike the alpha, the
// value is not clamped, so a curve with values above 1 enlarges the cell.
void KVTAvatarSelectorCellV2::SetScale(float scale) {
    if (auto* bg = cellBgImage.Get())
        bg->GetObject().GetTransform().SetLocalScale({scale, scale, 1});
}

void KVTAvatarSelectorCellV2::SetAlpha(float alpha) {
    if (auto* group = canvasGroup.Get()) group->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

// The strings are the keys the layout data uses, so renaming one here needs the same change in
// that data. The base's fields are described first through the same table.
void KVTAvatarSelectorElementsV2::DescribeFields(
    Engine::FieldTable<KVTAvatarSelectorElementsV2>& t) {
    using E = KVTAvatarSelectorElementsV2;
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("cellTemplate", &E::cellTemplate)
        .Field("carousel", &E::carousel)
        .Field("titleText", &E::titleText)
        .Field("headerText", &E::headerText)
        .Field("editNameText", &E::editNameText)
        .Field("editNameContainer", &E::editNameContainer)
        .Field("editNameButtonContainer", &E::editNameButtonContainer)
        .Field("doneButton", &E::doneButton)
        .Field("backButton", &E::backButton)
        .Field("optionalXButton", &E::optionalXButton)
        .Field("editNameButton", &E::editNameButton)
        .Field("sideTouchAreaSizeRatio", &E::sideTouchAreaSizeRatio)
        .Field("cellScaleCurve", &E::cellScaleCurve)
        .Field("cellAlphaCurve", &E::cellAlphaCurve)
        .Field("carouselSlideTweenTime", &E::carouselSlideTweenTime)
        .Field("carouselSlideTweenType", &E::carouselSlideTweenType);
}

// Listeners are removed before one is added, so a second Init does not make a button act twice.
// The callbacks hold a handle instead of `this` and look the element up on each event, doing
// nothing when it is gone.
void KVTAvatarSelectorElementsV2::Init(std::function<void(int)> onIndexChanged) {
    Engine::Handle<KVTAvatarSelectorElementsV2> self(this);
    const auto wire = [self](KVTButton* b, void (KVTAvatarSelectorElementsV2::*action)()) {
        if (!b) return;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, action] {
            if (auto* e = self.Get()) (e->*action)();
        });
        b->GetObject().SetActive(true);
    };
    wire(doneButton.Get(), &KVTAvatarSelectorElementsV2::PressDone);
    wire(optionalXButton.Get(), &KVTAvatarSelectorElementsV2::PressBack);
    if (auto* b = editNameButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (auto* e = self.Get(); e && e->onEditNameButtonPressed) e->onEditNameButtonPressed();
        });
    }
    onLastKnownIndexChanged = std::move(onIndexChanged);
    // The template itself stays hidden and only serves as the pattern for GetCellView. Its width
    // becomes the size of every cell, so it is read before ReloadData; until then GetCellViewSize
    // answers 0.
    if (auto* cell = cellTemplate.Get()) {
        cell->GetObject().SetActive(false);
        if (auto* rect = Engine::UI::RectTransform::Of(cell->GetObject()))
            savedCellViewSize = rect->SizeDelta().x;
    }
    auto* list = carousel.Get();
    if (!list) return;
    list->snapping = true;
    list->setCarouselDelegate(this);
    list->ReloadData();
    list->onDragEndedAction = {};  // the list snaps itself after a drag
    list->onPointerClickAction = [self](Engine::UI::PointerEventData& data) {
        auto* e = self.Get();
        auto* c = e ? e->carousel.Get() : nullptr;
        // A tap while the list still scrolls is ignored, so it does not also move the selection by
        // one.
        if (!c || c->IsScrolling()) return;
        e->OnCarouselClicked(CarouselTapFraction(*c, data.position));
    };
}

// The list and the texture source are replaced before the reload, so cells built by it use the new
// pair. lastKnownDataIndex is left alone here; PressDone checks it against the current list before
// using it.
void KVTAvatarSelectorElementsV2::LoadWithAvatarDefinitions(std::shared_ptr<const AvatarList> list,
                                                            AvatarTextureSource source) {
    avatars = std::move(list);
    textures = std::move(source);
    if (auto* c = carousel.Get()) c->ReloadData();
}

int KVTAvatarSelectorElementsV2::GetNumberOfCells(KVTRecyclingScrollList&) {
    return avatars ? static_cast<int>(avatars->size()) : 0;
}
float KVTAvatarSelectorElementsV2::GetCellViewSize(KVTRecyclingScrollList&, int) {
    return savedCellViewSize;
}

// Gets a cell from the list for the template and fills it for dataIndex. A missing template and a
// cell of another type both end in the logged null return; an index outside the list returns the
// cell with its content untouched.
KVTRecyclingCellView* KVTAvatarSelectorElementsV2::GetCellView(KVTRecyclingScrollList& list,
                                                               int dataIndex, int) {
    auto* original = cellTemplate.Get();
    auto* view =
        original ? dynamic_cast<KVTAvatarSelectorCellV2*>(list.GetCellView(*original)) : nullptr;
    if (!view) {
        Common::KVTLogger::LogError("Invalid cell sent to GetCellView");
        return nullptr;
    }
    if (avatars && dataIndex >= 0 && dataIndex < static_cast<int>(avatars->size()))
        view->SetImage((*avatars)[static_cast<std::size_t>(dataIndex)], textures);
    return view;
}

void KVTAvatarSelectorElementsV2::DecorateCellView(KVTCarouselScroller&,
                                                   KVTRecyclingCellView& cellView, float distance,
                                                   int, int) {
    auto* cell = dynamic_cast<KVTAvatarSelectorCellV2*>(&cellView);
    if (!cell) {
        Common::KVTLogger::LogError("Invalid cell sent to DecorateCellView");
        return;
    }
    cell->SetAlpha(EvaluateCellCurve(cellAlphaCurve, distance));
    cell->SetScale(EvaluateCellCurve(cellScaleCurve, distance));
}

int KVTAvatarSelectorElementsV2::GetCurrDataIndexFromCarousel() const {
    const auto* c = carousel.Get();
    const int count = avatars ? static_cast<int>(avatars->size()) : 0;
    if (!c || count == 0) return -1;
    // The second modulo makes negative cell numbers valid: with 5 avatars, cell -7 gives -2, then
    // 3; cell 6 gives 1, then 6, then 1.
    return ((c->NearestCellToCenter() % count) + count) % count;
}

// With no avatars loaded the index is stored as given, without wrapping. The new value is stored
// before the action runs, so an action that reads LastKnownDataIndex sees it, and one that sets
// the same index again returns at once.
void KVTAvatarSelectorElementsV2::SetLastKnownDataIndex(int index, bool playSound) {
    const int count = avatars ? static_cast<int>(avatars->size()) : 0;
    if (count > 0) index = ((index % count) + count) % count;
    if (index == lastKnownDataIndex) return;
    lastKnownDataIndex = index;
    if (onLastKnownIndexChanged) onLastKnownIndexChanged(index);
    if (playSound && playScrollTick) playScrollTick();
}

// The index is recorded before the carousel is checked, so a jump on an inactive or not yet laid
// out carousel still counts and ResyncCarousel can apply it later. The tick is off in this call
// because a slide plays its own ticks as avatars pass.
void KVTAvatarSelectorElementsV2::JumpToDataIndex(int index, float time, bool playSound) {
    SetLastKnownDataIndex(index, false);
    auto* c = carousel.Get();
    if (!c || !c->GetObject().IsActiveInHierarchy() || !c->HasValidLayout() ||
        lastKnownDataIndex < 0)
        return;
    // Both kinds of movement are ended first; a snap or an earlier slide still running would keep
    // writing the scroll position against this one.
    c->StopSnapTween();
    if (slideTween) slideTween->Remove(false, false);
    slideTween.reset();
    const float to = c->CenteredPositionOf(lastKnownDataIndex);
    if (time <= 0.0f) {
        c->SetScrollPosition(to);
        c->DecorateActiveCells();
        return;
    }
    Engine::Handle<KVTAvatarSelectorElementsV2> self(this);
    // Shared by all steps of the slide, so a tick plays only when the middle avatar differs from
    // the previous step's. A slide from avatar 3 to 4 ticks once, where 4 becomes the nearest.
    auto last = std::make_shared<int>(GetCurrDataIndexFromCarousel());
    slideTween = SlideCarousel(*c, to, time, carouselSlideTweenType, [self, last, playSound] {
        auto* e = self.Get();
        if (!e) return;
        const int now = e->GetCurrDataIndexFromCarousel();
        if (playSound && now != *last && e->playScrollTick) e->playScrollTick();
        *last = now;
    });
}

// With the ratio at 0.3, t = 0.2 moves left, 0.8 moves right and 0.5 does nothing. If the ratio is
// above 0.5 the two areas overlap and right wins, being tested last.
void KVTAvatarSelectorElementsV2::OnCarouselClicked(float t) {
    const int count = avatars ? static_cast<int>(avatars->size()) : 0;
    if (count == 0) return;
    t = std::clamp(t, 0.0f, 1.0f);
    int direction = 0;
    if (t < sideTouchAreaSizeRatio) direction = static_cast<int>(MoveDirection::Left);
    if (t > 1.0f - sideTouchAreaSizeRatio) direction = static_cast<int>(MoveDirection::Right);
    if (direction == 0) return;
    // Adding count keeps the left step from going negative: from index 0 of 5, left gives (0 - 1 +
    // 5) % 5 = 4.
    JumpToDataIndex((lastKnownDataIndex + direction + count) % count, carouselSlideTweenTime, true);
    if (playArrowTap) playArrowTap();
}

// Does nothing until the carousel has a layout, which also keeps resyncPending set until then. The
// resync comes before the index is read back, as otherwise the carousel's position after being
// enabled would overwrite the remembered avatar.
void KVTAvatarSelectorElementsV2::DoUpdate() {
    auto* c = carousel.Get();
    if (!c || !GetObject().IsActiveInHierarchy() || !c->HasValidLayout()) return;
    if (redraw.Step(c->ScrollPosition())) c->DecorateActiveCells();
    if (resyncPending) {
        resyncPending = false;
        ResyncCarousel();
        if (auto* group = c->GetObject().Find<Engine::UI::CanvasGroup>()) group->SetAlpha(1.0f);
    }
    // The middle avatar follows a drag (ticking as avatars pass), not a tween.
    if (!IsSliding() && !c->IsSnapTweenRunning()) {
        // During a slide lastKnownDataIndex already holds the destination; reading the carousel
        // then would set it back to the avatars being passed.
        const int current = GetCurrDataIndexFromCarousel();
        if (current >= 0) SetLastKnownDataIndex(current, true);
    }
}

bool KVTAvatarSelectorElementsV2::ShouldBlockFrameRateLimiter() const {
    const auto* c = carousel.Get();
    return c && (IsSliding() || c->IsSnapTweenRunning() || c->IsScrolling());
}

// The sliding check protects a movement under way, since the jump below would cut it short. Cells
// are decorated again after the refresh so that their scale and alpha match the new position.
void KVTAvatarSelectorElementsV2::ResyncCarousel() {
    auto* c = carousel.Get();
    if (!c || IsSliding() || c->IsSnapTweenRunning() || lastKnownDataIndex < 0) return;
    JumpToDataIndex(lastKnownDataIndex, 0.0f, false);
    c->RefreshActiveCells();
    c->DecorateActiveCells();
}

// Acts only after an OnDisabled, so the first enabling passes straight through.
void KVTAvatarSelectorElementsV2::OnEnabled() {
    if (!currentlyDisabled) return;
    currentlyDisabled = false;
    auto* c = carousel.Get();
    if (!c) return;
    if (c->HasValidLayout()) {
        ResyncCarousel();
        return;
    }
    // Hidden until the next update puts it on the avatar.
    auto* group = c->GetObject().Find<Engine::UI::CanvasGroup>();
    if (!group) group = &c->GetObject().Add<Engine::UI::CanvasGroup>();
    group->SetAlpha(0.0f);
    resyncPending = true;
}

// During a side-tap slide the chosen avatar is the destination, since JumpToDataIndex records it
// at the start. The carousel is put on that avatar before the action runs, and the action is
// skipped when the index lies outside the list.
void KVTAvatarSelectorElementsV2::PressDone() {
    // The avatar in the middle at the last update is chosen, even mid-glide.
    if (auto* c = carousel.Get()) c->StopSnapTween();
    if (slideTween) slideTween->Remove(false, false);
    if (lastKnownDataIndex >= 0) JumpToDataIndex(lastKnownDataIndex, 0.0f, false);
    if (onDoneButtonPressed && avatars && lastKnownDataIndex >= 0 &&
        lastKnownDataIndex < static_cast<int>(avatars->size()))
        onDoneButtonPressed((*avatars)[static_cast<std::size_t>(lastKnownDataIndex)]->UniqueId());
}

// Leaves lastKnownDataIndex as it is and reports no avatar.
void KVTAvatarSelectorElementsV2::PressBack() {
    if (auto* c = carousel.Get()) c->StopSnapTween();
    if (onBackButtonPressed) onBackButtonPressed();
}

void KVTAvatarSelectorElementsV2::OnDestroyed() {
    if (slideTween) slideTween->Remove(false, false);
    slideTween.reset();
}

}  // namespace KVT::UI
