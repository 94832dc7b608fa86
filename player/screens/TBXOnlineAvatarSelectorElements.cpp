/*
 * Runs one layout of the avatar editor over a selection object shared with its caller.
 * LoadWithAvatarData stores that object and fills the option rows; Init wires the buttons, becomes
 * the carousel's delegate and loads its cells, and either may come first. Row taps, slides, drags
 * and random draws write indexes into the selection, and Resync brings rows and cells back in line
 * with it. Placing that needs the carousel's layout waits, with the carousel at alpha zero, until
 * OnFrame finds the layout valid. PressDone settles the carousel and turns the indexes into a
 * record.
 */
#include "player/screens/TBXOnlineAvatarSelectorElements.h"

#include "engine/anim/AnimationClipField.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/PointerEventData.h"
#include "foundations/logging/KVTLogger.h"
#include "player/profile/TBXPlayerProfileManager.h"

namespace TBX::Profile {

using namespace TBX::Avatars;

namespace {

// Writes the position of the first entry with this id and skips null entries. When nothing
// matches, `index` is not touched, so the caller's earlier value stands.
template <typename T>
void IndexOf(const DefinitionList<T>& list, std::int32_t id, std::int32_t& index) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->UniqueId() == id) {
            index = static_cast<std::int32_t>(i);
            return;
        }
}

// Brings any index into 0..count-1. The second modulo is needed because C++ keeps the sign: for -1
// of 5, -1 % 5 is -1, plus 5 is 4, and 4 % 5 is 4. With a count of 0 the index comes back as it
// was, which avoids a division by zero.
int Wrapped(int index, int count) {
    return count > 0 ? ((index % count) + count) % count : index;
}

}  // namespace

// Fills only the lists; the indexes keep their defaults, no hat and entry 0 elsewhere, until
// SelectRecord points them at a stored avatar.
AvatarSelectionData AvatarSelectionData::FromCatalogue(TBXOnlineAvatarDefinitions& catalogue) {
    AvatarSelectionData data;
    // The hats' active list is built again, so a hat unlocked since the last
    // opening shows.
    data.avatarHats = catalogue.GetHats(true, false, true);
    data.avatarOverlays = catalogue.GetOverlays(true);
    data.avatarHairstyles = catalogue.GetHairstyles(true);
    data.avatarHairColors = catalogue.GetHairColors(true);
    data.avatarBases = catalogue.GetBases(true);
    return data;
}

// Each current...() getter gives null for an index outside its list, so an empty list or hat index
// -1 hands a null definition to its setter.
TBXOnlineAvatarData AvatarSelectionData::MakeRecord() const {
    TBXOnlineAvatarData record;
    record.SetBaseDefinition(currentBase());
    record.SetHairstyleDefinition(currentHairstyle());
    record.SetHairColorDefinition(currentHairColor());
    record.SetOverlayDefinition(currentOverlay());
    record.SetHatDefinition(currentHat());
    return record;
}

void AvatarSelectionData::SelectRecord(const TBXOnlineAvatarData& record) {
    IndexOf(avatarBases, record.baseId, baseIdx);
    IndexOf(avatarHairstyles, record.hairstyleId, hairstyleIdx);
    IndexOf(avatarHairColors, record.hairColorId, hairColorIdx);
    IndexOf(avatarOverlays, record.overlayId, overlayIdx);
    IndexOf(avatarHats, record.hatId, hatIdx);
}

// Ties the names used in layout data to members, so a renamed string no longer matches existing
// data. The selection and the services are not fields: they arrive through LoadWithAvatarData.
void TBXOnlineAvatarSelectorElements::DescribeFields(
    Engine::FieldTable<TBXOnlineAvatarSelectorElements>& t) {
    using E = TBXOnlineAvatarSelectorElements;
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("cellTemplate", &E::cellTemplate)
        .Field("carousel", &E::carousel)
        .Field("randomButton", &E::randomButton)
        .Field("doneButton", &E::doneButton)
        .Field("closeButton", &E::closeButton)
        .Field("hairstyleOptions", &E::hairstyleOptions)
        .Field("hairColorOptions", &E::hairColorOptions)
        .Field("skintoneOptions", &E::skintoneOptions)
        .Field("hatOptions", &E::hatOptions)
        .Field("sideTouchAreaSizeRatio", &E::sideTouchAreaSizeRatio)
        .Field("cellScaleCurve", &E::cellScaleCurve)
        .Field("cellAlphaCurve", &E::cellAlphaCurve)
        .Field("carouselSlideTweenTime", &E::carouselSlideTweenTime)
        .Field("carouselSlideTweenType", &E::carouselSlideTweenType);
}

// [SECTION] data and set-up

void TBXOnlineAvatarSelectorElements::LoadWithAvatarData(
    std::shared_ptr<AvatarSelectionData> data,
    const TBXPlayerProfileCustomizationsServices& argServices, std::function<void()> argOnChanged) {
    avatarData = std::move(data);
    // Only the address is kept, so the services object must outlive this element or be replaced by
    // another load.
    services = &argServices;
    onChanged = std::move(argOnChanged);
    // Null data ends the load here: the rows keep their old buttons and listeners, whose handlers
    // do nothing while there is no data.
    if (!avatarData) return;
    // Row callbacks hold a handle rather than a bare pointer, because a row may call back after
    // this element is gone; Get() is then null.
    Engine::Handle<TBXOnlineAvatarSelectorElements> self(this);
    // Each row writes its index into the shared data.
    const auto listen = [this, self](TBXOnlineAvatarSelectorOptions* row,
                                     std::int32_t AvatarSelectionData::*index) {
        if (!row) return;
        row->playTapSound = services->playButtonTapSound;
        // The member pointer picks which index this row owns, so one lambda serves all four rows.
        // The write comes before Changed(), since whoever resyncs reads the new value from the
        // shared data.
        row->onSelectionChanged = [self, index](std::int32_t option) {
            auto* e = self.Get();
            if (!e || !e->avatarData) return;
            (*e->avatarData).*index = option;
            e->Changed();
        };
    };
    if (auto* row = hairstyleOptions.Get()) {
        // Populate drops the row's old buttons and selection, so the selected outlines are missing
        // until Resync at the end of the load sets them again.
        row->Populate(avatarData->avatarHairstyles.size(), {});
        listen(row, &AvatarSelectionData::hairstyleIdx);
    }
    if (auto* row = hairColorOptions.Get()) {
        row->Populate(avatarData->avatarHairColors.size(),
                      [&](TBXOnlineAvatarSelectorOptionsButton& b, std::size_t i) {
                          b.SetColor(avatarData->avatarHairColors[i]->color);
                      });
        listen(row, &AvatarSelectionData::hairColorIdx);
    }
    if (auto* row = skintoneOptions.Get()) {
        row->Populate(avatarData->avatarBases.size(),
                      [&](TBXOnlineAvatarSelectorOptionsButton& b, std::size_t i) {
                          b.SetColor(avatarData->avatarBases[i]->pickerColor);
                      });
        listen(row, &AvatarSelectionData::baseIdx);
    }
    if (auto* row = hatOptions.Get()) {
        // This copy of the list is also captured by onBadgeCleared below, so a tile's option
        // number still finds the hat it was built from if the selection gets another list later.
        const auto hats = avatarData->avatarHats;
        row->PopulateHats(hats.size(), [&](TBXOnlineAvatarSelectorOptionsButton& b, std::size_t i) {
            const auto& hat = *hats[i];
            if (auto* tile = dynamic_cast<TBXOnlineAvatarSelectorOptionsTile*>(&b))
                tile->SetImage(hat.GetPreviewAsset(services->componentLoader, false));
            // A badge needs all three: a viewable profile screen, a hatNeedsToBeSeen callback, and
            // that callback saying yes for this hat.
            b.SetBadgeVisible(
                Profile::TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable() &&
                services->hatNeedsToBeSeen && services->hatNeedsToBeSeen(hat.UniqueId()));
        });
        listen(row, &AvatarSelectionData::hatIdx);
        // The lower bound matters as much as the upper one: the no-hat tile reports option -1,
        // which has no hat to mark.
        row->onBadgeCleared = [self, hats](std::int32_t option) {
            auto* e = self.Get();
            if (e && e->services->markHatSeen && option >= 0 &&
                option < static_cast<std::int32_t>(hats.size()))
                e->services->markHatSeen(hats[static_cast<std::size_t>(option)]->UniqueId());
        };
    }
    // A new list of overlays: the carousel takes its cells again.
    if (auto* c = carousel.Get(); c && isInitialized) {
        // Before Init there is no delegate set to answer the reload, so this step is skipped then
        // and Init loads the cells itself.
        c->ReloadData();
        PutCarouselOnChoice();
    }
    Resync(false);
}

// Clears old listeners before adding its own, so a second call does not make one press act twice.
// Without a carousel the buttons still work, but isInitialized stays false, which keeps OnFrame,
// OnEnabled and the jump in Resync from running.
void TBXOnlineAvatarSelectorElements::Init() {
    Engine::Handle<TBXOnlineAvatarSelectorElements> self(this);
    const auto wire = [self](KVT::UI::KVTButton* b,
                             void (TBXOnlineAvatarSelectorElements::*action)()) {
        if (!b) return;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, action] {
            if (auto* e = self.Get()) (e->*action)();
        });
    };
    wire(randomButton.Get(), &TBXOnlineAvatarSelectorElements::Randomize);
    wire(doneButton.Get(), &TBXOnlineAvatarSelectorElements::PressDone);
    wire(closeButton.Get(), &TBXOnlineAvatarSelectorElements::PressClose);
    if (auto* cell = cellTemplate.Get()) {
        // The template only serves as the source for cells and is never shown itself. Its width is
        // read here, ahead of ReloadData, because GetCellViewSize answers with savedCellViewSize,
        // which is 0 until then.
        cell->GetObject().SetActive(false);
        if (auto* rect = Engine::UI::RectTransform::Of(cell->GetObject()))
            savedCellViewSize = rect->SizeDelta().x;
    }
    auto* c = carousel.Get();
    if (!c) return;
    // The delegate must be in place before ReloadData, as the cell count, sizes and views come
    // from this object.
    c->setCarouselDelegate(this);
    // A drag ends with the nearest overlay eased into the middle.
    c->snapping = true;
    if (auto* content = c->content.Get()) content->SetAnchoredPosition({0.0f, 0.0f});
    c->ReloadData();
    auto* group = c->GetObject().Find<Engine::UI::CanvasGroup>();
    // The group is what hides the carousel by alpha while it keeps its place in the layout, so one
    // is added when the object has none.
    carouselCanvasGroup = group ? group : &c->GetObject().Add<Engine::UI::CanvasGroup>();
    c->onDragEndedAction = {};
    c->onPointerClickAction = [self](Engine::UI::PointerEventData& data) {
        auto* e = self.Get();
        auto* list = e ? e->carousel.Get() : nullptr;
        // A tap while the list is still moving is ignored, so it cannot start a slide in the
        // middle of a drag.
        if (!list || list->IsScrolling()) return;
        e->OnCarouselClicked(KVT::UI::CarouselTapFraction(*list, data.position));
    };
    // Set before the last step, so the first OnFrame can finish the placing if the carousel has no
    // layout yet.
    isInitialized = true;
    PutCarouselOnChoice();
}

// Places the carousel without animation if it is shown and laid out, and otherwise leaves a flag
// for OnFrame. It does not touch the rows; callers follow up with Resync.
void TBXOnlineAvatarSelectorElements::PutCarouselOnChoice() {
    if (!avatarData) return;
    if (auto* c = ShownCarousel()) {
        JumpToDataIndex(avatarData->overlayIdx, 0.0f, carouselSlideTweenType, false);
        c->RefreshActiveCells();
        RedrawVisibleCells();
        // While a DelayCarouselResync countdown runs, the carousel stays hidden and OnFrame
        // reveals it at the end.
        if (auto* group = carouselCanvasGroup.Get(); group && delayUpdatingCarousel < 0)
            group->SetAlpha(1.0f);
        return;
    }
    // Hidden until the carousel has its layout: its position says nothing before.
    if (auto* group = carouselCanvasGroup.Get()) group->SetAlpha(0.0f);
    resyncWhenLaidOut = true;
}

// [SECTION] resync and the buttons

void TBXOnlineAvatarSelectorElements::Changed() {
    if (onChanged)
        onChanged();
    else
        Resync(false);
}

// Needs avatarData to be set; Resync checks it first. SetSelectedOption does not report a
// selection change, so setting the rows from the data cannot loop back into Changed().
void TBXOnlineAvatarSelectorElements::ResyncRows() {
    if (auto* row = hairstyleOptions.Get()) row->SetSelectedOption(avatarData->hairstyleIdx);
    if (auto* row = hairColorOptions.Get()) row->SetSelectedOption(avatarData->hairColorIdx);
    if (auto* row = skintoneOptions.Get()) row->SetSelectedOption(avatarData->baseIdx);
    if (auto* row = hatOptions.Get()) row->SetSelectedOption(avatarData->hatIdx);
}

// Moves the carousel only when its middle overlay differs from the chosen one, then refreshes rows
// and cells in every case. A plain call leaves a running slide alone, while an animated one
// replaces it, since the target may be new.
void TBXOnlineAvatarSelectorElements::Resync(bool animated) {
    if (!avatarData) return;
    // A running slide already heads for the chosen overlay.
    const bool jump = isInitialized && CarouselReady() && (animated || !IsSliding()) &&
                      GetCurrDataIndexFromCarousel() != avatarData->overlayIdx;
    if (jump)
        JumpToDataIndex(avatarData->overlayIdx, animated ? carouselSlideTweenTime : 0.0f,
                        carouselSlideTweenType, false);
    ResyncRows();
    SetDoneButtonVisible(true);
    RedrawVisibleCells();
}

void TBXOnlineAvatarSelectorElements::Slide(MoveDirection direction) {
    const int count = avatarData ? static_cast<int>(avatarData->avatarOverlays.size()) : 0;
    if (count == 0) return;
    // Adding the count keeps the left step from going negative: from overlay 0 of 5, (0 - 1 + 5) %
    // 5 gives 4, the last one.
    JumpToDataIndex((avatarData->overlayIdx + static_cast<int>(direction) + count) % count,
                    carouselSlideTweenTime, carouselSlideTweenType, true);
    if (services && services->playArrowTap) services->playArrowTap();
}

// Only the two side strips react. With a ratio of 0.3, a tap at 0.2 slides left, 0.8 slides right
// because it is above 0.7, and 0.5 does nothing.
void TBXOnlineAvatarSelectorElements::OnCarouselClicked(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t < sideTouchAreaSizeRatio)
        Slide(MoveDirection::Left);
    else if (t > 1.0f - sideTouchAreaSizeRatio)
        Slide(MoveDirection::Right);
}

// Draws all five indexes before showing any of them, so the cells are redrawn once with the
// complete new avatar.
void TBXOnlineAvatarSelectorElements::Randomize() {
    if (!avatarData || !services || !services->random) return;
    if (services->playButtonTapSound) services->playButtonTapSound();
    const auto draw = [&](std::size_t count) {
        // An empty list gets index 0 without asking for a random number from an empty range; the
        // getters turn that index into null.
        return count == 0 ? 0 : services->random(0, static_cast<std::int32_t>(count));
    };
    // Never the no-hat tile while there are hats.
    avatarData->hatIdx = avatarData->avatarHats.empty() ? -1 : draw(avatarData->avatarHats.size());
    avatarData->overlayIdx = draw(avatarData->avatarOverlays.size());
    avatarData->hairstyleIdx = draw(avatarData->avatarHairstyles.size());
    avatarData->hairColorIdx = draw(avatarData->avatarHairColors.size());
    avatarData->baseIdx = draw(avatarData->avatarBases.size());
    // The slide is started before onChanged, so a plain Resync made by the handler finds it
    // running and does not cut it short.
    Resync(true);
    if (onChanged) onChanged();
}

// Ends all movement and makes the overlay now nearest the middle the choice, even if a slide was
// heading elsewhere: a slide from 2 to 3 stopped while 2 is still nearest leaves 2 chosen. With
// the carousel not ready, the index stays as it is.
void TBXOnlineAvatarSelectorElements::SnapImmediately() {
    auto* c = carousel.Get();
    if (!c) return;
    c->StopSnapTween();
    if (slideTween) slideTween->Remove(false, false);
    slideTween.reset();
    // The overlay nearest the middle, put there at once.
    if (CarouselReady())
        if (const int current = GetCurrDataIndexFromCarousel(); current >= 0)
            JumpToDataIndex(current, 0.0f, carouselSlideTweenType, false);
}

void TBXOnlineAvatarSelectorElements::PressDone() {
    // Settling comes first because it can change overlayIdx; the record must hold the overlay the
    // player sees in the middle.
    SnapImmediately();
    if (onDoneButtonPressed && avatarData) onDoneButtonPressed(avatarData->MakeRecord());
}

void TBXOnlineAvatarSelectorElements::PressClose() {
    SnapImmediately();
    if (onCloseButtonPressed) onCloseButtonPressed();
}

void TBXOnlineAvatarSelectorElements::SetDoneButtonVisible(bool visible) {
    if (auto* b = doneButton.Get()) b->GetObject().SetActive(visible);
}

void TBXOnlineAvatarSelectorElements::SetCloseButtonVisible(bool visible) {
    if (auto* b = closeButton.Get()) b->GetObject().SetActive(visible);
}

// Changes only what is drawn; the hats are marked as seen by MarkAllHatRewardsAsSeen.
void TBXOnlineAvatarSelectorElements::ClearAllHatBadges() {
    if (auto* row = hatOptions.Get()) row->ClearAllBadges();
}

// Leaves the badges on the tiles alone. Without a hatNeedsToBeSeen callback there is nothing to
// filter by, so every hat is marked.
void TBXOnlineAvatarSelectorElements::MarkAllHatRewardsAsSeen() {
    if (!avatarData || !services || !services->markHatSeen ||
        !Profile::TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable())
        return;
    for (const auto& hat : avatarData->avatarHats)
        if (!services->hatNeedsToBeSeen || services->hatNeedsToBeSeen(hat->UniqueId()))
            services->markHatSeen(hat->UniqueId());
}

// [SECTION] the carousel

bool TBXOnlineAvatarSelectorElements::CarouselReady() const {
    return ShownCarousel() != nullptr;
}

// The single test for whether positions can be trusted to mean anything: null unless the carousel
// exists, is active with all its parents and has a valid layout. Callers must handle null.
KVT::UI::KVTCarouselScroller* TBXOnlineAvatarSelectorElements::ShownCarousel() const {
    auto* c = carousel.Get();
    return c && c->GetObject().IsActiveInHierarchy() && c->HasValidLayout() ? c : nullptr;
}

int TBXOnlineAvatarSelectorElements::GetNumberOfCells(KVT::UI::KVTRecyclingScrollList&) {
    return avatarData ? static_cast<int>(avatarData->avatarOverlays.size()) : 0;
}

float TBXOnlineAvatarSelectorElements::GetCellViewSize(KVT::UI::KVTRecyclingScrollList&, int) {
    return savedCellViewSize;
}

// The list supplies the cell from the template, and ShowAvatar then binds it to this overlay
// index. A missing template, or a cell of another type, is logged and answered with null.
KVT::UI::KVTRecyclingCellView* TBXOnlineAvatarSelectorElements::GetCellView(
    KVT::UI::KVTRecyclingScrollList& list, int dataIndex, int) {
    auto* original = cellTemplate.Get();
    auto* cell = original ? dynamic_cast<TBXOnlineAvatarSelectorCell*>(list.GetCellView(*original))
                          : nullptr;
    if (!cell) {
        KVT::Common::KVTLogger::LogError("Invalid cell sent to GetCellView");
        return nullptr;
    }
    if (avatarData && services) cell->ShowAvatar(*avatarData, dataIndex, services->componentLoader);
    return cell;
}

// Redraws the cell from the shared data, which is how a new hairstyle or hat reaches cells already
// on screen, then sets alpha and scale from its distance to the middle.
void TBXOnlineAvatarSelectorElements::DecorateCellView(KVT::UI::KVTCarouselScroller&,
                                                       KVT::UI::KVTRecyclingCellView& cellView,
                                                       float distance, int, int) {
    auto* cell = dynamic_cast<TBXOnlineAvatarSelectorCell*>(&cellView);
    if (!cell) {
        KVT::Common::KVTLogger::LogError("Invalid cell sent to DecorateCellView");
        return;
    }
    if (avatarData) cell->Redraw(*avatarData);
    cell->SetAlpha(KVT::UI::EvaluateCellCurve(cellAlphaCurve, distance));
    cell->SetScale(KVT::UI::EvaluateCellCurve(cellScaleCurve, distance));
}

void TBXOnlineAvatarSelectorElements::RedrawVisibleCells() {
    if (auto* c = ShownCarousel()) c->DecorateActiveCells();
}

TBXOnlineAvatarSelectorCell* TBXOnlineAvatarSelectorElements::CellForOverlay(
    int overlayIndex) const {
    const auto* c = carousel.Get();
    if (!c) return nullptr;
    for (const auto& h : c->ActiveCellViews())
        if (auto* cell = dynamic_cast<TBXOnlineAvatarSelectorCell*>(h.Get());
            cell && cell->OverlayIndex() == overlayIndex)
            return cell;
    return nullptr;
}

// Wraps the carousel's nearest cell number into the overlay list, so the result is either -1 or a
// usable index.
int TBXOnlineAvatarSelectorElements::GetCurrDataIndexFromCarousel() const {
    const auto* c = carousel.Get();
    const int count = avatarData ? static_cast<int>(avatarData->avatarOverlays.size()) : 0;
    if (!c || count == 0) return -1;
    return Wrapped(c->NearestCellToCenter(), count);
}

void TBXOnlineAvatarSelectorElements::JumpToDataIndex(int index, float time, TweenEasing easing,
                                                      bool playSound) {
    if (!avatarData) return;
    const int count = static_cast<int>(avatarData->avatarOverlays.size());
    if (count == 0) return;
    // The choice is stored before the carousel is looked at, so it holds even when nothing can
    // move yet; a later placing picks it up from here.
    avatarData->overlayIdx = Wrapped(index, count);
    auto* c = ShownCarousel();
    if (!c) return;
    // Both the drag snap and an older slide must stop first, or they would go on moving the list
    // against the new target.
    c->StopSnapTween();
    if (slideTween) slideTween->Remove(false, false);
    slideTween.reset();
    const float to = c->CenteredPositionOf(avatarData->overlayIdx);
    if (time <= 0.0f) {
        c->SetScrollPosition(to);
        c->DecorateActiveCells();
        return;
    }
    Engine::Handle<TBXOnlineAvatarSelectorElements> self(this);
    // The last overlay passed lives in shared storage because the callback needs it from one call
    // to the next. In a slide from 0 to 1 it starts at 0, and one tick sounds when 1 becomes
    // nearest.
    auto last = std::make_shared<int>(GetCurrDataIndexFromCarousel());
    slideTween = KVT::UI::SlideCarousel(*c, to, time, easing, [self, last, playSound] {
        auto* e = self.Get();
        if (!e) return;
        const int now = e->GetCurrDataIndexFromCarousel();
        if (playSound && now != *last && e->services && e->services->playScrollTick)
            e->services->playScrollTick();
        *last = now;
    });
}

bool TBXOnlineAvatarSelectorElements::ShouldBlockFrameRateLimiter() const {
    const auto* c = carousel.Get();
    return c && (IsSliding() || c->IsSnapTweenRunning() || c->IsScrolling());
}

// Negative counts become 0, since -1 means that nothing is pending. With 2, the next two OnFrame
// calls only count down and the third places the carousel; frames in which it is not shown do not
// count.
void TBXOnlineAvatarSelectorElements::DelayCarouselResync(int frames) {
    if (auto* group = carouselCanvasGroup.Get()) group->SetAlpha(0.0f);
    delayUpdatingCarousel = std::max(0, frames);
}

void TBXOnlineAvatarSelectorElements::OnFrame() {
    auto* c = ShownCarousel();
    if (!isInitialized || !c || !avatarData || !GetObject().IsActiveInHierarchy()) return;
    if (delayUpdatingCarousel >= 0) {
        // Returning here also skips the drag check below, so a carousel that has not settled
        // cannot overwrite the chosen overlay with whatever is in its middle.
        if (delayUpdatingCarousel-- > 0) return;
        delayUpdatingCarousel = -1;
        JumpToDataIndex(avatarData->overlayIdx, 0.0f, carouselSlideTweenType, false);
        c->RefreshActiveCells();
        RedrawVisibleCells();
        if (auto* group = carouselCanvasGroup.Get()) group->SetAlpha(1.0f);
    }
    if (resyncWhenLaidOut) {
        // Cleared before the call, because PutCarouselOnChoice is also what sets this flag.
        resyncWhenLaidOut = false;
        PutCarouselOnChoice();
        Resync(false);
        if (auto* group = carouselCanvasGroup.Get()) group->SetAlpha(1.0f);
    }
    if (redraw.Step(c->ScrollPosition())) RedrawVisibleCells();
    // The chosen overlay follows a drag (ticking as overlays pass), not a slide.
    if (!IsSliding() && !c->IsSnapTweenRunning()) {
        const int current = GetCurrDataIndexFromCarousel();
        if (current >= 0 && current != avatarData->overlayIdx) {
            avatarData->overlayIdx = current;
            if (services && services->playScrollTick) services->playScrollTick();
        }
    }
}

// Acts only after an earlier OnDisabled, so the first enabling is left to Init. If the carousel
// has no layout yet, OnFrame does the resync instead.
void TBXOnlineAvatarSelectorElements::OnEnabled() {
    if (!currentlyDisabled) return;
    currentlyDisabled = false;
    if (!isInitialized || !avatarData) return;
    PutCarouselOnChoice();
    if (!resyncWhenLaidOut) Resync(false);
}

void TBXOnlineAvatarSelectorElements::OnDestroyed() {
    if (slideTween) slideTween->Remove(false, false);
    slideTween.reset();
    // The carousel was given a plain pointer to this object, so it must be taken back, but only if
    // no other delegate has replaced it since.
    if (auto* c = carousel.Get(); c && c->Delegate() == this) c->setCarouselDelegate(nullptr);
}

}  // namespace TBX::Profile
