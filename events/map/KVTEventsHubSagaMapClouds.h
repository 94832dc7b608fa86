#pragma once
// The clouds over an events map above a level: one bank or both, lifted
// apart where the path crosses the middle, kept on their level's node while
// it is live, and parting away when cleared.
#include <cstdint>
#include <functional>
#include <vector>

#include "events/map/KVTEventsHubSagaMapLevelNode.h"
#include "events/sagamap/KVTSagaMapCountdowns.h"

namespace KVT::Events {

class KVTEventsHubSagaMapProceduralVerticalScroller;

class KVTEventsHubSagaMapClouds {
public:
    // Layout flags: phone 1, tablet 2, portrait 1, landscape 2; -1 any.
    struct ScrollPaddingEntry {
        float padding = 0.0f;
        std::int32_t devices = -1;
        std::int32_t orientations = -1;
    };

    bool hasIdleAnimation = true;
    bool idlePlaying = false;
    float partAnimationLength = 1.0f;
    std::vector<ScrollPaddingEntry> scrollPadding;
    float partingCloudHeight = 1.5f;
    bool leftCloudsParent = true, rightCloudsParent = true;
    bool active = false;
    bool destroyed = false;
    bool parting = false;
    SagaMap::KVTMapPoint position;
    float skyWidth = 0.0f, skyHeight = 0.0f;  // the sky backdrop's scale
    float cloudOffset = 0.0f;

    std::int32_t levelNum() const { return levelNum_; }
    const KVTEventsHubSagaMapLevelNode* attachedNode() const { return attachedNode_; }

    void Configure(KVTEventsHubSagaMapProceduralVerticalScroller* scroller,
                   SagaMap::KVTSagaMapCountdowns* countdowns,
                   std::function<void(const char*)> play);
    void SetAttachedNode(std::int32_t level);
    void OnSegmentUpdated();
    float GetScrollPadding() const;
    // How far the parting has gone, 0 to 1; 0 while the clouds are not parting.
    float partProgress() const;
    void CancelAnimations();
    void Clear();
    void PlayPartAnimation(std::function<void()> onComplete);

private:
    KVTEventsHubSagaMapProceduralVerticalScroller* scroller_ = nullptr;
    SagaMap::KVTSagaMapCountdowns* countdowns_ = nullptr;
    std::function<void(const char*)> play_;
    std::int32_t levelNum_ = -1;
    const KVTEventsHubSagaMapLevelNode* attachedNode_ = nullptr;
    std::optional<SagaMap::KVTSagaMapCountdowns::Id> partTimer_;
};

}  // namespace KVT::Events
