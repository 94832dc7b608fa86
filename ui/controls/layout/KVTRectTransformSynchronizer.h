#pragma once
// Makes other UI rectangles ("followers") take the world-space size and
// centre of this one, at once or step by step; followers are synced again on
// the frame after this rectangle changes size. A removed follower can get
// back the size delta and anchored position it had when it was added.
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace KVT::UI {

class KVTRectTransformSynchronizer : public Engine::Component,
                                     public Engine::UI::IRectSizeListener {
public:
    using Follower = Engine::Handle<Engine::UI::RectTransform>;
    static void DescribeFields(Engine::FieldTable<KVTRectTransformSynchronizer>&) {}

    void AddFollower(Engine::UI::RectTransform* follower);
    void RemoveFollower(Engine::UI::RectTransform* follower, bool restore);
    void ClearFollowers(bool restore);
    // Syncs to the given world rectangle, or to this one's when none is given.
    void SyncFollower(Engine::UI::RectTransform& follower,
                      std::optional<Engine::Rect> target = std::nullopt);
    void SyncFollowerTweened(Engine::UI::RectTransform& follower, Engine::Vector3 startPosition,
                             Engine::Vector2 startSizeDelta, float factor);
    void InitializeIfNeeded();
    void OnRectSizeChanged() override { needsUpdate = true; }
    // The rectangle spanned by this rectangle's world corners.
    Engine::Rect WorldRect();

    bool needsUpdate = true;
    std::vector<Follower> followers;

protected:
    void OnCreated() override { InitializeIfNeeded(); }
    void OnFrame() override;

private:
    // Resizes the follower to the target and returns the target's centre in
    // the follower's local space.
    Engine::Vector3 Resize(Engine::UI::RectTransform& follower, const Engine::Rect& target);
    std::vector<Follower>::iterator FindFollower(const Engine::UI::RectTransform* follower);

    Engine::Handle<Engine::UI::RectTransform> rectTransform;
    bool hasInitialized = false;
    // Each follower's own size delta and anchored position when it was added,
    // in the order of `followers`.
    std::vector<std::pair<Engine::Vector2, Engine::Vector2>>
        followerOriginalSizeDeltaAndAnchoredPosition;
};

}  // namespace KVT::UI
