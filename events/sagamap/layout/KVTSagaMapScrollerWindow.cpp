/*
 * Keeps a short run of map elements alive around the view and moves them as one strip, recycling
 * an element that leaves one end into the other. Placement pools the whole window and rebuilds it
 * around a target element; after that DoUpdate turns touch, glide or automatic scroll into a
 * speed, and UpdateElementPositions applies it, picks the current element and asks for at most one
 * shift. Much of the code takes the front of spawned_ as the lowest element and the back as the
 * highest, so the list is sorted again after each insertion. The view, the current level and the
 * node count have to be set before placement, which reads them all.
 */
#include "events/sagamap/layout/KVTSagaMapScrollerWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/SmoothDamp.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::SagaMap {

KVTSagaMapScrollerWindow::KVTSagaMapScrollerWindow(KVTSagaMapElementCycle cycle,
                                                   KVTScrollerSettings settings,
                                                   KVTScrollerObserver* observer)
    : cycle_(std::move(cycle)), settings_(settings), observer_(observer) {
    if (settings_.numOfElementsToSpawn > MAX_ELEMENTS_TO_SPAWN) {
        Common::KVTLogger::LogErrorFormat(
            "Saga map scroller asks for {0} live elements; it keeps {1}.",
            settings_.numOfElementsToSpawn, MAX_ELEMENTS_TO_SPAWN);
        settings_.numOfElementsToSpawn = MAX_ELEMENTS_TO_SPAWN;
    }
    // Every element that will ever exist fits without growing: the window
    // plus one spare of each template for the recycled end.
    const auto capacity = static_cast<std::size_t>(std::max(settings_.numOfElementsToSpawn, 0) +
                                                   cycle_.TemplateCount()) *
                          2;
    spawned_.reserve(capacity);
    pool_.reserve(capacity);
    order_.reserve(capacity);
}

// Finite placement, the upper scroll limit and the hiding of nodes read these two values. Both
// start at 0, so a placement made earlier would treat element 0 as the map's end.
void KVTSagaMapScrollerWindow::SetUpBadgeCheckPointLocation(std::int64_t maxNodeCount) {
    maxNodeCount_ = maxNodeCount;
    endingElementIndex_ = cycle_.ElementIndexForNode(maxNodeCount);
}

// Levels 2, 3 and 4 give 0, 1 and 2, and level 5 starts again at 0.
std::int32_t KVTSagaMapScrollerWindow::NodePositionInElement(std::int64_t currentLevel) {
    // The remainder keeps the dividend's sign: level 1 gives -1, raised to 0.
    const auto r =
        static_cast<std::int32_t>((currentLevel - 2) % AMOUNT_OF_ITEMS_IN_SAGA_MAP_ELEMENT);
    return std::max(r, 0);
}

std::int32_t KVTSagaMapScrollerWindow::TopStepFactor(std::int32_t nodePosition) {
    return std::min(nodePosition + 1, 2);
}

// The target comes first, then the elements above it going up, then those below it going down, so
// placement can chain each height from one already set. With 5 elements on an infinite map, target
// 5 gives 5, 6, 7, 4, 3. The list can come out shorter than asked when a finite map has too few
// elements.
void KVTSagaMapScrollerWindow::SpawnOrder(std::int64_t target, std::int32_t num, bool isInfinite,
                                          std::int64_t ending, std::vector<std::int64_t>& out) {
    out.clear();
    if (target < 0 || num < 1) return;
    const std::int64_t half = num / 2;
    std::int64_t upCount;
    if (isInfinite || target + half < ending) {
        // Near the start there are too few elements below, so the missing ones are added above:
        // target 1 of 5 has only element 0 below and takes 5 - 1 - 1 = 3 above, giving 1, 2, 3, 4,
        // 0.
        upCount = (target + half - num <= 0) ? num - 1 - target : half;
    } else {
        // Stops at the ending element. For a target past the end this is negative, so the upward
        // loop does not run and only lower elements follow.
        upCount = ending - target;
    }
    const auto full = [&] { return static_cast<std::int32_t>(out.size()) >= num; };
    out.push_back(target);
    if (target == 0) {
        for (std::int64_t i = 1; !full(); ++i) out.push_back(target + i);
    } else if (!isInfinite && target == ending) {
        for (std::int64_t i = target - 1; i >= 0 && !full(); --i) out.push_back(i);
    } else {
        for (std::int64_t i = 1; i <= upCount && !full(); ++i) out.push_back(target + i);
        for (std::int64_t i = target - 1; i >= 0 && !full(); --i) out.push_back(i);
    }
}

float KVTSagaMapScrollerWindow::BottomLine() const {
    return view_.yMin + view_.offsetFromBottom;
}

float KVTSagaMapScrollerWindow::TopLine() const {
    return TopLine(NodePositionInElement(currentLevel_));
}

float KVTSagaMapScrollerWindow::TopLine(std::int32_t nodePosition) const {
    const float step = view_.isPortrait ? FINITE_SAGA_MAP_TOP_OFFSET_PORTRAIT
                                        : FINITE_SAGA_MAP_TOP_OFFSET_LANDSCAPE;
    const auto k = TopStepFactor(nodePosition);
    // In portrait with yMax 10 and no margin, node position 0 gives 10 - 4 = 6, and positions 1
    // and 2 give 10 - 8 = 2.
    return view_.yMax - view_.offsetFromTop - step * static_cast<float>(k);
}

void KVTSagaMapScrollerWindow::Cleanup() {
    for (const auto& e : spawned_) PoolElement(e);
    spawned_.clear();
}

// The pooled copy keeps its index, which is what GetPooledElement matches on, and goes to the
// back, so the latest one is found last.
void KVTSagaMapScrollerWindow::PoolElement(const KVTScrollerElementState& element) {
    pool_.push_back(element);
    if (observer_) observer_->OnElementPooled(element);
}

KVTScrollerElementState KVTSagaMapScrollerWindow::GetPooledElement(int templateSlot,
                                                                   std::int64_t index) {
    // Prefer the element that last showed this index: its labels need no change.
    auto found = pool_.end();
    for (auto it = pool_.begin(); it != pool_.end(); ++it) {
        if (it->templateSlot != templateSlot) continue;
        // Overwritten by each later match of the template, so without an exact index match the
        // most recently pooled element wins.
        found = it;
        if (it->index == index) break;
    }
    if (found != pool_.end()) {
        KVTScrollerElementState taken = *found;
        pool_.erase(found);
        return taken;
    }
    KVTScrollerElementState created;
    created.slot = nextSlot_++;
    created.templateSlot = templateSlot;
    // No real element has index -1, so a new element cannot be mistaken for one that already shows
    // something.
    created.index = -1;
    // Grows both lists ahead of need when more elements exist than planned for. Reserving can move
    // spawned_, so no pointer or reference into it may be held across this method.
    if (pool_.capacity() < static_cast<std::size_t>(nextSlot_)) {
        pool_.reserve(static_cast<std::size_t>(nextSlot_) * 2);
        spawned_.reserve(static_cast<std::size_t>(nextSlot_) * 2);
    }
    if (observer_) observer_->OnElementCreated(created.slot, templateSlot);
    return created;
}

// Clears the hidden counts so a reused element does not keep those of its former place; the next
// position pass works them out again. The height is left to the caller.
void KVTSagaMapScrollerWindow::Index(KVTScrollerElementState& element, std::int64_t index,
                                     std::int64_t firstNode) {
    element.index = index;
    element.firstNode = firstNode;
    element.nodeCount = cycle_.TemplateAt(element.templateSlot).amountOfItemsInElement;
    element.hiddenNodes = element.hiddenSegments = 0;
}

// Has to run after anything is appended to spawned_: the scroll limits and ShiftElement read the
// ends of the list as the lowest and highest element.
void KVTSagaMapScrollerWindow::SortSpawnedElements() {
    // The window is a handful of elements, nearly sorted: insertion sort
    // neither allocates nor reorders equal keys.
    for (std::size_t i = 1; i < spawned_.size(); ++i) {
        for (std::size_t j = i; j > 0 && spawned_[j].index < spawned_[j - 1].index; --j)
            std::swap(spawned_[j], spawned_[j - 1]);
    }
}

void KVTSagaMapScrollerWindow::SetScrollerAtNodeIndex(std::int64_t nodeIndex,
                                                      float decorationOffset) {
    SetScrollerAtElement(cycle_.ElementIndexForNode(nodeIndex), decorationOffset);
}

// Works out a base height, then walks the spawn order, giving each element a height from its
// neighbour. A positive offset lowers the whole strip.
void KVTSagaMapScrollerWindow::SetScrollerAtElement(std::int64_t target, float offset) {
    const auto position = NodePositionInElement(
        placementLevelCap_ ? std::min(currentLevel_, *placementLevelCap_) : currentLevel_);
    // Pooling the old window first lets elements that stay visible be taken back with their index
    // unchanged.
    Cleanup();
    const bool finite = !settings_.isInfinite;
    float y0;
    std::int32_t shift;
    if (target <= startingElementIndex_ + 1) {
        // For targets 0 and 1 this is the height of element 0, its lower edge on the bottom line
        // before the shift. With node position 1 the shift is 2 steps, lowering it by 3.
        y0 = BottomLine() + cycle_.TemplateAt(0).heightFromCenterToBot;
        shift = position + 1;
    } else if (finite && target >= endingElementIndex_) {
        // The ending element's upper edge meets the top line, and no node shift applies.
        y0 = TopLine(position) - cycle_.TemplateOf(endingElementIndex_).heightFromCenterToTop;
        shift = 0;
    } else {
        y0 = 0.0f;
        shift = position;
    }
    const float y = y0 - (NODE_POSITION_STEP * static_cast<float>(shift) + offset);

    SpawnOrder(target, settings_.numOfElementsToSpawn, settings_.isInfinite, endingElementIndex_,
               order_);
    // Past a finite map's ending element every element hangs below the one
    // placed before it, the target included.
    const bool allBelow = finite && target > endingElementIndex_;
    // Running heights of the last element placed upward and downward; both start again from the
    // target once it is placed.
    float upY = y, downY = y;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::int64_t l = order_[i];
        float at;
        if (i == 0) {
            if (allBelow) {
                at = y - cycle_.TemplateOf(l).distanceToNextElement;
            } else if (l == 1) {
                // The base height belongs to element 0, so target 1 stands one element distance
                // above it.
                at = y + cycle_.TemplateAt(0).distanceToNextElement;
            } else {
                at = y;
            }
            upY = downY = at;
        } else if (l > target) {
            // The gap between two neighbours is the lower one's distance: going up that is l - 1,
            // going down it is l itself. Using the other template would open gaps wherever two
            // templates differ.
            at = upY + cycle_.TemplateOf(l - 1).distanceToNextElement;
            upY = at;
        } else {
            at = downY - cycle_.TemplateOf(l).distanceToNextElement;
            downY = at;
        }
        KVTScrollerElementState e = GetPooledElement(cycle_.TemplateSlotOf(l), l);
        Index(e, l, cycle_.StartingNodeIndex(l));
        e.y = at;
        spawned_.push_back(e);
        if (observer_) observer_->OnElementSpawned(e);
    }
    SortSpawnedElements();
    if (currentElementIndex_ != target) {
        currentElementIndex_ = target;
        if (observer_) {
            // Stays null when the target was not placed, as with a negative target or a window of
            // no elements, so the observer has to accept null.
            const KVTScrollerElementState* current = nullptr;
            for (const auto& e : spawned_)
                if (e.index == target) current = &e;
            observer_->OnCurrentIndexUpdated(current, false);
        }
    }
    if (observer_) observer_->OnElementsChanged();
    if (settings_.settleAfterPlacement) {
        const auto floor = observer_ ? observer_->OffsetFloor() : std::nullopt;
        // A pass of offset 0 moves nothing by itself, but it fills in the hidden counts and
        // recycles an element out of view. A positive floor replaces the 0 and lifts the strip; a
        // floor of 0 or less skips the pass.
        if (!floor || *floor > 0.0f) UpdateElementPositions(0.0f, false);
    }
}

// With 20 levels, an element of 3 nodes from node 18 has 18 + 3 - 20 = 1 node beyond the end, so
// it hides 1 node and 2 segments. The caps cover an element lying wholly past the last level.
void KVTSagaMapScrollerWindow::UpdateVisibility(KVTScrollerElementState& e, bool limit) const {
    e.hiddenNodes = e.hiddenSegments = 0;
    if (!limit) return;
    // Nodes past the last level, and the path leaving the last level's node.
    const std::int64_t beyond = e.firstNode + e.nodeCount - maxNodeCount_;
    if (beyond >= 1)
        e.hiddenNodes = static_cast<std::int32_t>(std::min<std::int64_t>(beyond, e.nodeCount));
    if (beyond + 1 >= 1)
        e.hiddenSegments =
            static_cast<std::int32_t>(std::min<std::int64_t>(beyond + 1, e.nodeCount));
}

// Moves the strip by offset, positive being up, and refreshes visibility, the current element and
// the window's ends.
void KVTSagaMapScrollerWindow::UpdateElementPositions(float offset, bool mapShown) {
    if (const auto floor = observer_ ? observer_->OffsetFloor() : std::nullopt)
        offset = std::max(offset, *floor);
    // Moving up, elements leave at the top and are needed at the bottom, and the reverse moving
    // down.
    const bool draggingUp = (settings_.directionFromPassOffset ? offset : dragOffset_) >= 0.0f;
    const bool limit = HasReachedLimitNode();
    float best = std::numeric_limits<float>::infinity();
    std::int64_t bestIndex = currentElementIndex_;
    bool needShift = false;
    for (auto& e : spawned_) {
        e.y += offset;
        UpdateVisibility(e, limit);
        const auto& t = cycle_.TemplateAt(e.templateSlot);
        const bool above = e.y - t.heightFromCenterToBot > view_.yMax;
        const bool below = e.y + t.heightFromCenterToTop < view_.yMin;
        // Once the last level's node is alive, nothing is recycled from the bottom to the top, so
        // the strip does not grow past the map's end.
        if ((draggingUp && above) || (!draggingUp && below && !limit)) {
            needShift = draggingUp
                            ? spawned_.front().index != startingElementIndex_
                            : (settings_.isInfinite || !IsLastNodeOfSpawnedElementsFinalNode());
        }
        // The element whose centre is nearest height 0 becomes the current one; on a tie the lower
        // element, met first, stays.
        const float d = e.y * e.y;
        if (d < best) {
            best = d;
            bestIndex = e.index;
        }
        if (observer_) observer_->OnElementMoved(e, mapShown);
    }
    if (bestIndex != currentElementIndex_) {
        currentElementIndex_ = bestIndex;
        if (observer_) {
            const KVTScrollerElementState* current = nullptr;
            for (const auto& e : spawned_)
                if (e.index == bestIndex) current = &e;
            observer_->OnCurrentIndexUpdated(current, true);
        }
    }
    // Left until after the loop because shifting erases from and appends to spawned_, which would
    // break the iteration.
    if (needShift) ShiftElement(draggingUp ? &spawned_.back() : &spawned_.front(), draggingUp);
}

void KVTSagaMapScrollerWindow::ShiftElement(const KVTScrollerElementState* element,
                                            bool draggingUp) {
    // A one-element window has no neighbour to recycle against.
    if (!element || spawned_.size() < 2) return;
    // The slot is read before the erase, since the pointer usually leads into spawned_ and would
    // then refer to another element.
    const int slot = element->slot;
    const auto live = std::find_if(spawned_.begin(), spawned_.end(),
                                   [slot](const auto& e) { return e.slot == slot; });
    if (live == spawned_.end()) return;
    const KVTScrollerElementState leaving = *live;
    spawned_.erase(live);
    // Pooled before the next element is requested, so the same one can be reused at once when the
    // templates match.
    PoolElement(leaving);
    // Copied, because GetPooledElement and the append below can both move spawned_.
    const KVTScrollerElementState neighbour = draggingUp ? spawned_.front() : spawned_.back();
    const std::int64_t m = draggingUp ? neighbour.index - 1 : neighbour.index + 1;
    // UpdateElementPositions does not get here on the way down to index -1, as it asks for no
    // shift while the starting element is alive.
    if (m < 0) return;
    KVTScrollerElementState e = GetPooledElement(cycle_.TemplateSlotOf(m), m);
    const auto& t = cycle_.TemplateAt(e.templateSlot);
    std::int64_t firstNode = 0;
    // Counts on from the neighbour's nodes: next to one holding nodes 6 to 8, the element above
    // starts at 9 and a 3-node element below at 3.
    if (m != 0) {
        firstNode = draggingUp ? neighbour.firstNode - t.amountOfItemsInElement
                               : neighbour.firstNode + neighbour.nodeCount;
    }
    Index(e, m, firstNode);
    e.y = draggingUp
              ? neighbour.y - t.distanceToNextElement
              : neighbour.y + cycle_.TemplateAt(neighbour.templateSlot).distanceToNextElement;
    spawned_.push_back(e);
    if (observer_) observer_->OnElementSpawned(e);
    SortSpawnedElements();
    if (observer_) observer_->OnElementsChanged();
}

void KVTSagaMapScrollerWindow::UpdateScrollSpeed(float gameDeltaTime) {
    if (receivingInput_) {
        // The start height is moved up to the finger at the end of each call, so this is one
        // frame's movement and a resting finger gives 0. Only the speed is clamped.
        dragOffset_ =
            settings_.scrollSensitivity * (currentInputHeight_ - currentInputStartHeight_);
        currentScrollSpeed_ =
            std::clamp(dragOffset_, -settings_.scrollMaxSpeed, settings_.scrollMaxSpeed);
    } else {
        // Brings the glide linearly towards zero: a speed of 0.5 with a 0.02 s frame and
        // deceleration 0.1 becomes 0.498. Crossing zero ends the glide and clears the drag offset,
        // which lets DoUpdate go idle.
        currentScrollSpeed_ +=
            (dragOffset_ > 0.0f ? -1.0f : 1.0f) * gameDeltaTime * settings_.scrollDeceleration;
        if ((dragOffset_ > 0.0f && currentScrollSpeed_ <= 0.0f) ||
            (dragOffset_ <= 0.0f && currentScrollSpeed_ >= 0.0f)) {
            currentScrollSpeed_ = 0.0f;
            dragOffset_ = 0.0f;
        }
    }
    // Bottom limit for upward motion: the speed is cut to the gap that is left. With the lower
    // edge at -10.3, the line at -10 and speed 0.5, the strip moves 0.3.
    if (currentScrollSpeed_ > 0.0f && !spawned_.empty() &&
        spawned_.front().index == startingElementIndex_) {
        const float b = spawned_.front().y - cycle_.TemplateAt(0).heightFromCenterToBot;
        const float e = BottomLine();
        if (b + currentScrollSpeed_ >= e)
            currentScrollSpeed_ = dragOffset_ = (b < e ? e - b : 0.0f);
    }
    // The same limit at the top of a finite map for downward motion. An upper edge at 6.2 over a
    // line at 6 turns speed -0.5 into -0.2.
    if (!settings_.isInfinite && currentScrollSpeed_ < 0.0f &&
        IsLastNodeOfSpawnedElementsFinalNode()) {
        const auto& last = spawned_.back();
        const float t = last.y + cycle_.TemplateAt(last.templateSlot).heightFromCenterToTop;
        const float g = TopLine();
        if (t + currentScrollSpeed_ <= g)
            currentScrollSpeed_ = dragOffset_ = (t > g ? g - t : 0.0f);
    }
    // The next frame measures only the finger's movement since this one.
    currentInputStartPosition_ = currentInputPosition_;
    currentInputStartHeight_ = currentInputHeight_;
}

void KVTSagaMapScrollerWindow::DoUpdate(float gameDeltaTime, float frameDeltaTime, bool active,
                                        bool canMove) {
    if (!active) {
        currentScrollSpeed_ = 0.0f;
        dragOffset_ = 0.0f;
        return;
    }
    if (!canMove || !(receivingInput_ || dragOffset_ != 0.0f || autoScrolling_)) return;
    // An automatic scroll keeps its own speed, so neither the drag, the glide nor the end limits
    // act on it.
    if (!autoScrolling_) UpdateScrollSpeed(gameDeltaTime);
    if (currentScrollSpeed_ != 0.0f && std::isfinite(currentScrollSpeed_)) {
        UpdateElementPositions(currentScrollSpeed_, false);
        if (observer_) observer_->SyncTransforms();
        // Eases the speed for the next frame, after this frame has moved by the undamped one.
        // During a drag the result is overwritten by the next finger measurement, so it shapes
        // only glides and automatic scrolls.
        currentScrollSpeed_ = Engine::Math::SmoothDamp(
            currentScrollSpeed_, 0.0f, currentScrollVelocity_, settings_.autoScrollTime,
            settings_.autoScrollMaxSpeed, frameDeltaTime);
    } else if (!std::isfinite(currentScrollSpeed_)) {
        // An infinite or NaN speed is dropped before it can reach any element's height.
        currentScrollSpeed_ = dragOffset_ = 0.0f;
    }
    // Ends on reaching or passing the target. Once the speed is within 0.01 of zero one of the two
    // tests holds wherever the strip stands, so a scroll that runs out of speed also ends, even
    // short of the target.
    if (autoScrolling_ &&
        ((currentScrollSpeed_ < 0.01f && currentElementIndex_ >= autoScrollTargetElementIndex_) ||
         (currentScrollSpeed_ > -0.01f && currentElementIndex_ <= autoScrollTargetElementIndex_))) {
        currentScrollSpeed_ = 0.0f;
        autoScrolling_ = false;
        // Moved out and cleared before the call, so the handler can start another automatic scroll
        // without its new handler being wiped. The handler must not destroy this window, as
        // observer_ is read afterwards.
        auto done = std::move(OnAutoScrollCompleted_);
        OnAutoScrollCompleted_ = nullptr;
        if (done) done();
    }
    if (observer_) observer_->OnScrolling(currentScrollSpeed_);
}

// Start and current point are set alike, so the first frame of a touch measures no movement. A
// touch outside the area also cancels an automatic scroll, whose remaining speed then runs out as
// a glide.
void KVTSagaMapScrollerWindow::OnPointerDown(KVTScreenPoint point, float worldY, bool inside) {
    if (interactable_ && inside) {
        originalInputStartPosition_ = currentInputStartPosition_ = currentInputPosition_ = point;
        currentInputStartHeight_ = currentInputHeight_ = worldY;
        receivingInput_ = true;
    } else {
        receivingInput_ = false;
    }
    // An interrupted automatic scroll never reports its arrival.
    autoScrolling_ = false;
    OnAutoScrollCompleted_ = nullptr;
}

void KVTSagaMapScrollerWindow::OnDrag(KVTScreenPoint point, float worldY, bool inside) {
    if (interactable_ && receivingInput_ && inside) {
        currentInputPosition_ = point;
        currentInputHeight_ = worldY;
        const float dx = point.x - originalInputStartPosition_.x,
                    dy = point.y - originalInputStartPosition_.y;
        // Measured from where the touch began, not from the last frame, so slow drags add up. With
        // a limit of 10, a move of (6, 8) is exactly 10 and does not cancel yet.
        if (std::sqrt(dx * dx + dy * dy) > settings_.minDragDistanceToCancelButtons && observer_)
            observer_->OnCancelButtonClicks();
    } else {
        // A finger leaving the input area ends the touch just as lifting it does.
        StopScrollerInput();
    }
}

void KVTSagaMapScrollerWindow::OnPointerUp() {
    if (interactable_) StopScrollerInput();
}

void KVTSagaMapScrollerWindow::StopScrollerInput() {
    // The drag offset stays: the strip glides on.
    receivingInput_ = false;
    currentInputStartPosition_ = currentInputPosition_ = KVTScreenPoint{};
    currentInputStartHeight_ = currentInputHeight_ = 0.0f;
}

void KVTSagaMapScrollerWindow::SetUpAutoScrollToNodeIndex(std::int64_t nodeIndex,
                                                          std::function<void()> onArrived) {
    const std::int64_t target = cycle_.ElementIndexForNode(nodeIndex);
    if (currentElementIndex_ == target) {
        // Already there: the handler runs before this method returns, and no scroll starts.
        if (onArrived) onArrived();
        return;
    }
    if (currentElementIndex_ < target) {
        // A higher element is reached by moving the strip down, hence the negative speed. The drag
        // offset of -1 or 1 carries only the direction, which UpdateElementPositions may read to
        // choose the end to recycle.
        currentScrollSpeed_ = -settings_.autoScrollMaxSpeed;
        dragOffset_ = -1.0f;
    } else {
        currentScrollSpeed_ = settings_.autoScrollMaxSpeed;
        dragOffset_ = 1.0f;
    }
    // Replaces the handler of a scroll still running, which is then not called.
    OnAutoScrollCompleted_ = std::move(onArrived);
    autoScrolling_ = true;
    autoScrollTargetElementIndex_ = target;
}

// The pointer leads into spawned_ and holds only until the window next changes; null means the
// node is not alive.
const KVTScrollerElementState* KVTSagaMapScrollerWindow::ElementForNodeIndex(
    std::int64_t nodeIndex) const {
    for (const auto& e : spawned_)
        if (nodeIndex >= e.firstNode && nodeIndex < e.firstNode + e.nodeCount) return &e;
    return nullptr;
}

bool KVTSagaMapScrollerWindow::HasNodeForLevel(std::int64_t level) const {
    // Levels count from 1 and nodes from 0.
    return ElementForNodeIndex(level - 1) != nullptr;
}

bool KVTSagaMapScrollerWindow::IsLastNodeOfSpawnedElementsFinalNode() const {
    if (settings_.isInfinite || spawned_.empty()) return false;
    // An element from node 18 with 3 nodes reaches 21, which covers a map of 20 levels.
    return spawned_.back().firstNode + spawned_.back().nodeCount >= maxNodeCount_;
}

// A count of nodes over the live elements, hidden ones included, not a height in map units.
std::int64_t KVTSagaMapScrollerWindow::GetSagaMapNodeHeight() const {
    std::int64_t total = 0;
    for (const auto& e : spawned_) total += e.nodeCount;
    return total;
}

}  // namespace KVT::SagaMap
