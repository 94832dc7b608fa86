/*
 * Keeps the clouds on their level's node and parts them on a countdown. SetAttachedNode chooses
 * the banks and their lift, then OnSegmentUpdated places them, hiding them when the scroller has
 * no node for the level. Clear starts the parting, and partProgress reads the same timer.
 * Configure comes first, since without a scroller the clouds stay hidden and without countdowns a
 * parting ends at once.
 */
#include "events/map/KVTEventsHubSagaMapClouds.h"

#include <algorithm>

#include "events/map/KVTEventsHubSagaMapProceduralVerticalScroller.h"

namespace KVT::Events {

void KVTEventsHubSagaMapClouds::Configure(KVTEventsHubSagaMapProceduralVerticalScroller* scroller,
                                          SagaMap::KVTSagaMapCountdowns* countdowns,
                                          std::function<void(const char*)> play) {
    scroller_ = scroller;
    countdowns_ = countdowns;
    play_ = std::move(play);
}

void KVTEventsHubSagaMapClouds::SetAttachedNode(std::int32_t level) {
    levelNum_ = level;
    // Level 1 is compared with location 0; lower levels have no predecessor and leave the banks
    // and offset as they were.
    if (level >= 1 && scroller_) {
        const auto banks = SagaMap::CloudBanksFor(scroller_->GetNodeLocation(level),
                                                  scroller_->GetNodeLocation(level - 1));
        leftCloudsParent = banks.left;
        rightCloudsParent = banks.right;
        cloudOffset = banks.raised ? partingCloudHeight : 0.0f;
        if (hasIdleAnimation) idlePlaying = true;
    }
    OnSegmentUpdated();
}

void KVTEventsHubSagaMapClouds::OnSegmentUpdated() {
    attachedNode_ = scroller_ ? scroller_->GetNodeForLevel(levelNum_) : nullptr;
    if (attachedNode_ && scroller_) {
        const auto& view = scroller_->scrollRect();
        position = {(view.xMin + view.xMax) * 0.5f, attachedNode_->position.y + cloudOffset};
        active = true;
        skyWidth = view.xMax - view.xMin;
        skyHeight = (view.yMax - view.yMin) - GetScrollPadding();
        return;
    }
    CancelAnimations();
    active = false;
}

float KVTEventsHubSagaMapClouds::GetScrollPadding() const {
    if (!scroller_) return 0.0f;
    const auto& view = scroller_->scrollRect();
    const std::int32_t device = view.isTablet ? 2 : 1;
    const std::int32_t orientation = view.isPortrait ? 1 : 2;
    // The first matching entry wins, so narrow entries belong before those with -1. A tablet in
    // portrait gives device 2 and orientation 1, which an entry with devices 3 and orientations 1
    // matches.
    for (const auto& entry : scrollPadding) {
        const bool deviceMatch = entry.devices == -1 || (entry.devices & device) != 0;
        const bool orientationMatch =
            entry.orientations == -1 || (entry.orientations & orientation) != 0;
        if (deviceMatch && orientationMatch) return entry.padding;
    }
    return 0.0f;
}

float KVTEventsHubSagaMapClouds::partProgress() const {
    if (!parting || !partTimer_ || !countdowns_ || partAnimationLength <= 0.0f) return 0.0f;
    // With a length of 2 and 0.5 remaining, this is 1 - 0.25 = 0.75. The guard above keeps a zero
    // length out of the division.
    return std::clamp(1.0f - countdowns_->Remaining(*partTimer_) / partAnimationLength, 0.0f, 1.0f);
}

void KVTEventsHubSagaMapClouds::CancelAnimations() {
    if (!partTimer_ || !countdowns_) return;
    const auto id = *partTimer_;
    // Emptied before Stop, so anything that call triggers finds no timer set.
    partTimer_.reset();
    countdowns_->Stop(id, true);
}

void KVTEventsHubSagaMapClouds::Clear() {
    // With no live node there is nothing to part, so the clouds go at once; otherwise they stay
    // active until the parting finishes.
    if (!attachedNode_) {
        destroyed = true;
        active = false;
        return;
    }
    PlayPartAnimation([this] {
        destroyed = true;
        active = false;
    });
}

void KVTEventsHubSagaMapClouds::PlayPartAnimation(std::function<void()> onComplete) {
    parting = true;
    if (play_) play_("travelSouvenirSagamapCloudsMove");
    auto finish = [this, done = std::move(onComplete)] {
        parting = false;
        if (done) done();
    };
    if (!countdowns_) {
        finish();
        return;
    }
    partTimer_ = countdowns_->Start(partAnimationLength, [this, finish]() mutable {
        // Reset before finish, so a completion callback that starts another parting keeps its new
        // timer.
        partTimer_.reset();
        finish();
    });
}

}  // namespace KVT::Events
