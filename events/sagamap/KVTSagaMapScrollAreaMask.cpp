/*
 * Lays one rect over another in world space, after forcing the target's layout to settle so that
 * its size and centre are current when read.
 */
#include "events/sagamap/KVTSagaMapScrollAreaMask.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace KVT::SagaMap {

void FitScrollAreaMask(Engine::UI::RectTransform& mask, Engine::Object& layout,
                       const Engine::UI::RectTransform& scrollArea) {
    std::vector<Engine::UI::LayoutGroup*> groups;
    layout.CollectInChildren(groups);
    // The reversed walk reaches the inner groups first as long as the collection lists parents
    // before their children.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if (auto* rect = Engine::UI::RectTransform::Of((*it)->GetObject()))
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    const Engine::Vector2 size = scrollArea.Size();
    using Engine::UI::Axis;
    // Sizing comes before centring, because a resize about an off-centre pivot moves the centre:
    // with the pivot at the left edge, going from 100 to 200 wide shifts it by 50.
    mask.SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    mask.SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
    // Centre on the scroll area's centre, whatever either's pivot.
    const auto centre = [](const Engine::UI::RectTransform& r) {
        const Engine::Rect rect = r.GetRect();
        return r.GetObject().GetTransform().TransformPoint(
            {rect.x + rect.width / 2, rect.y + rect.height / 2, 0});
    };
    auto& t = mask.GetObject().GetTransform();
    t.SetPosition(t.Position() + (centre(scrollArea) - centre(mask)));
}

}  // namespace KVT::SagaMap
