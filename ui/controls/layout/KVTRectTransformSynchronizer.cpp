/*
 * A sync reduces this rectangle to an axis-aligned world rectangle, converts that into the
 * follower's local space, resizes the follower and then shifts it so the centres meet. AddFollower
 * syncs at once, and OnFrame syncs the whole list again when needsUpdate is set. The followers and
 * their original values sit in two vectors matched by index, so each insertion or removal must
 * touch both.
 */
#include "ui/controls/layout/KVTRectTransformSynchronizer.h"

#include <algorithm>
#include <limits>

namespace KVT::UI {

using Engine::UI::Axis;
using Engine::UI::RectTransform;

void KVTRectTransformSynchronizer::InitializeIfNeeded() {
    if (hasInitialized) return;
    rectTransform = RectTransform::Of(GetObject());
    // Set even when no rectangle was found, so the lookup is not repeated.
    hasInitialized = true;
}

Engine::Rect KVTRectTransformSynchronizer::WorldRect() {
    InitializeIfNeeded();
    RectTransform* own = rectTransform.Get();
    if (!own) return {};
    // The bounds start inverted, so the first corner replaces all four. For a rotated rectangle
    // the result is the upright box around it, larger than the rectangle itself.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const Engine::Vector3& c : own->GetWorldCorners()) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
        maxX = std::max(maxX, c.x);
        maxY = std::max(maxY, c.y);
    }
    return Engine::Rect::MinMax(minX, minY, maxX, maxY);
}

void KVTRectTransformSynchronizer::OnFrame() {
    if (!needsUpdate) return;
    const Engine::Rect target = WorldRect();
    for (Follower& f : followers)
        if (RectTransform* follower = f.Get()) SyncFollower(*follower, target);
    // Cleared after the loop, so a size change reported during the syncing does not cause another
    // pass.
    needsUpdate = false;
}

Engine::Vector3 KVTRectTransformSynchronizer::Resize(RectTransform& follower,
                                                     const Engine::Rect& target) {
    const auto& t = follower.GetObject().GetTransform();
    const Engine::Vector2 c = target.Center();
    Engine::Vector3 centre = t.InverseTransformPoint({c.x, c.y, 0});
    centre.z = 0;
    // Converting to local space takes out the follower's scale: a target 200 wide becomes 100 for
    // an unrotated follower with a world scale of 2.
    const Engine::Vector3 size = t.InverseTransformVector({target.width, target.height, 0});
    follower.SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    follower.SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
    return centre;
}

void KVTRectTransformSynchronizer::SyncFollower(RectTransform& follower,
                                                std::optional<Engine::Rect> target) {
    const Engine::Vector3 centre = Resize(follower, target ? *target : WorldRect());
    auto& t = follower.GetObject().GetTransform();
    // Read after Resize, since the local centre depends on the new size and the pivot. At scale 1,
    // a follower now 100 wide with its pivot on the left has its centre at 50; a target centre at
    // 80 moves it by 30.
    const Engine::Vector2 rectCentre = follower.GetRect().Center();
    const Engine::Vector3 scale = t.LocalScale();
    const Engine::Vector3 p = t.LocalPosition();
    t.SetLocalPosition(
        {p.x + centre.x * scale.x - rectCentre.x, p.y + centre.y * scale.y - rectCentre.y, p.z});
}

void KVTRectTransformSynchronizer::SyncFollowerTweened(RectTransform& follower,
                                                       Engine::Vector3 startPosition,
                                                       Engine::Vector2 startSizeDelta,
                                                       float factor) {
    // The follower takes its full final size first, only so that the final size delta can be read.
    // With a start of 100, a final 300 and a factor of 0.25, the next lines set it to 150. The
    // start values must stay the same through the whole tween.
    const Engine::Vector3 centre = Resize(follower, WorldRect());
    const Engine::Vector2 d1 = follower.SizeDelta();
    follower.SetSizeDelta(startSizeDelta + (d1 - startSizeDelta) * factor);
    auto& t = follower.GetObject().GetTransform();
    const Engine::Vector2 rectCentre = follower.GetRect().Center();
    const Engine::Vector3 p = t.LocalPosition();
    const float x = startPosition.x + (p.x + (centre.x - rectCentre.x) - startPosition.x) * factor;
    const float y = startPosition.y + (p.y + (centre.y - rectCentre.y) - startPosition.y) * factor;
    t.SetLocalPosition({x, y, p.z});
}

std::vector<KVTRectTransformSynchronizer::Follower>::iterator
KVTRectTransformSynchronizer::FindFollower(const RectTransform* follower) {
    // A null argument would match an empty handle, so callers rule out null first.
    return std::find_if(followers.begin(), followers.end(),
                        [follower](const Follower& f) { return f.Get() == follower; });
}

void KVTRectTransformSynchronizer::AddFollower(RectTransform* follower) {
    // A second add is ignored; it would otherwise record the synced values as the originals.
    if (!follower || FindFollower(follower) != followers.end()) return;
    followers.emplace_back(follower);
    // Must be recorded before SyncFollower changes both values.
    followerOriginalSizeDeltaAndAnchoredPosition.emplace_back(follower->SizeDelta(),
                                                              follower->AnchoredPosition());
    SyncFollower(*follower);
}

void KVTRectTransformSynchronizer::RemoveFollower(RectTransform* follower, bool restore) {
    if (!follower) return;
    const auto it = FindFollower(follower);
    if (it == followers.end()) return;
    // Index and original are taken before the erasures, which invalidate the iterator and drop the
    // stored pair.
    const auto index = it - followers.begin();
    const auto original = followerOriginalSizeDeltaAndAnchoredPosition[index];
    followers.erase(it);
    followerOriginalSizeDeltaAndAnchoredPosition.erase(
        followerOriginalSizeDeltaAndAnchoredPosition.begin() + index);
    if (restore) {
        follower->SetSizeDelta(original.first);
        follower->SetAnchoredPosition(original.second);
    }
}

void KVTRectTransformSynchronizer::ClearFollowers(bool restore) {
    // RemoveFollower erases from followers, so the loop walks a copy.
    const std::vector<Follower> copy = followers;
    for (const Follower& f : copy) {
        if (RectTransform* follower = f.Get()) {
            RemoveFollower(follower, restore);
        }
    }
    // Followers destroyed meanwhile leave nothing to restore.
    followers.clear();
    followerOriginalSizeDeltaAndAnchoredPosition.clear();
}

}  // namespace KVT::UI
