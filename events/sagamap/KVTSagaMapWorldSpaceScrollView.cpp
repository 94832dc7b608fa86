/*
 * Turns the map definitions into a vertical scroller and passes level, size and blocker changes on
 * to it. Create first makes the element cycle, and the constructor then hands it to the scroller
 * together with this view's own copy of the definitions. Levels arrive counted from one and become
 * node indices counted from zero on the way in. The blocker's place is worked out from the copied
 * definitions but kept only in the scroller, which is asked for it each time.
 */
#include "events/sagamap/KVTSagaMapWorldSpaceScrollView.h"

#include <algorithm>

#include "game/base/services/KVTIUIManager.h"

namespace KVT::SagaMap {

std::unique_ptr<KVTSagaMapWorldSpaceScrollView> KVTSagaMapWorldSpaceScrollView::Create(
    const KVTSagaMapDefinitionsAsset& definitions) {
    auto cycle = definitions.MakeCycle();
    if (!cycle) return nullptr;
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<KVTSagaMapWorldSpaceScrollView>(
        new KVTSagaMapWorldSpaceScrollView(definitions, std::move(*cycle)));
}

// The scroller is built from the member copy, not from the parameter. This relies on definitions_
// being declared before scroller_; swapping the two members would hand the scroller an object that
// is not yet constructed.
KVTSagaMapWorldSpaceScrollView::KVTSagaMapWorldSpaceScrollView(
    const KVTSagaMapDefinitionsAsset& definitions, KVTSagaMapElementCycle cycle)
    : definitions_(definitions),
      scroller_(
          std::make_unique<KVTSagaMapProceduralVerticalScroller>(definitions_, std::move(cycle))) {}

void KVTSagaMapWorldSpaceScrollView::Configure(std::function<void(std::int32_t)> onNodeClicked) {
    scroller_->Configure(std::move(onNodeClicked));
    // Every node's button passes its pointer on to the input area's
    // handlers, so a drag that starts on a node still moves the map.
    auto* s = scroller_.get();
    // The handlers capture the scroller's raw pointer. scroller_ is set only in the constructor,
    // so the pointer stays right for as long as this view lives.
    scroller_->SetPointerHandlers([s](KVTScreenPoint p) { s->OnPointerDown(p); },
                                  [s](KVTScreenPoint p) { s->OnPointerUp(p); },
                                  [s](KVTScreenPoint p) { s->OnDrag(p); });
}

void KVTSagaMapWorldSpaceScrollView::SetUpBadgeCheckPointLocation(std::int32_t numTotalLevels) {
    scroller_->SetUpBadgeCheckPointLocation(numTotalLevels);
}

void KVTSagaMapWorldSpaceScrollView::SetSagaMapToLevel(std::int32_t level,
                                                       std::int32_t totalNumLevels,
                                                       bool updateElementPositions,
                                                       bool sagaMapShown,
                                                       bool unlockTransitionInProgress) {
    scroller_->SetUpBadgeCheckPointLocation(totalNumLevels);
    // A week with fewer levels than the current one puts the map on its last.
    const std::int32_t clamped = std::max(1, std::min(level, std::max(totalNumLevels, 1)));
    // With 20 levels, level 25 is clamped to 20 and lands on index 19. With a total of 0 the inner
    // max gives 1, so the map still goes to index 0.
    scroller_->SetScrollerAtNodeIndex(clamped - 1);
    // The scroller's index is already set at this point; during an unlock transition only the
    // update of the element positions is held back.
    if (updateElementPositions && !unlockTransitionInProgress)
        scroller_->UpdateElementPositions(0.0f, sagaMapShown);
}

// UpdateScrollerSize takes this value as half the visible height, measured from the map's centre.
float KVTSagaMapWorldSpaceScrollView::GetOrthographicSize() const {
    return definitions_.playfieldHorizontalSize * definitions_.orthgraphicCameraSizingConstant;
}

void KVTSagaMapWorldSpaceScrollView::UpdateScrollerSize() {
    // The device class and orientation pick the end margins; a portrait
    // phone without a UI manager.
    const auto* ui = UI::KVTIUIManager::instance();
    // Without a UI manager isTablet is not written and keeps the value it had.
    const bool isPortrait = !ui || !ui->isLandscape();
    if (ui) scroller_->isTablet = ui->isTablet();
    const float half = GetOrthographicSize();
    float bottom = -half, top = half;
    // The area's y is its bottom edge. A size of 10 alone gives -10 to 10, while an area with y -8
    // and height 15 gives -8 to 7.
    if (const auto& area = scroller_->scrollViewRectTransform) {
        bottom = area->y;
        top = area->y + area->height;
    }
    // The scroll rectangle's own size: no extra margins.
    scroller_->UpdateScrollRectSize(bottom, top, isPortrait, 0.0f, 0.0f);
}

// Changes this view's copy of the definitions, not the asset given to Create. The ranges are
// copied out of the span, so the caller's storage need only last for the call. The blocker itself
// is not moved here; that is left to UpdateBlockedLevel.
void KVTSagaMapWorldSpaceScrollView::SetRemoteBlockerTuning(
    std::int32_t distance, std::span<const KVTBlockerRange> ranges) {
    definitions_.remoteBlockerLevelsDistance = distance;
    definitions_.remoteBlockerExcludeLevels.assign(ranges.begin(), ranges.end());
}

std::int32_t KVTSagaMapWorldSpaceScrollView::GetBlockerTargetLevel(
    std::int32_t highestLevel) const {
    // The namespace is needed: inside the class the plain name finds this one-argument member and
    // hides the free function.
    return KVT::SagaMap::GetBlockerTargetLevel(
        highestLevel, definitions_.GetBlockerLevelsDistance(),
        definitions_.GetBlockerExclusionMode(), definitions_.GetBlockerExcludeLevels());
}

bool KVTSagaMapWorldSpaceScrollView::UpdateBlockedLevel(std::int32_t highestLevel,
                                                        std::int32_t numTotalLevels,
                                                        KVTBlockerState state,
                                                        bool blockerEnabled) {
    const std::int32_t d = definitions_.GetBlockerLevelsDistance();
    // A distance of zero or less turns the blocker off just as the flag does.
    if (blockerEnabled && d > 0) {
        const std::int32_t level = BlockerLevelFor({highestLevel,
                                                    numTotalLevels,
                                                    state,
                                                    true,
                                                    d,
                                                    definitions_.GetBlockerExclusionMode(),
                                                    definitions_.GetBlockerExcludeLevels(),
                                                    false,
                                                    {}});
        if (level == GetBlockerLevel()) return false;
        scroller_->SetBlockedLevel(level);
        return true;
    }
    // A negative level stands for no blocker, so a scroller that has none is not told again on
    // each call.
    if (GetBlockerLevel() >= 0) scroller_->SetBlockedLevel(-1);
    return false;
}

}  // namespace KVT::SagaMap
