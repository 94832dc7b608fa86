/*
 * Drives a meter made of several images from one value. Setting the value splits it into a fill
 * amount per path and remembers the last path reached. The frame update then reads the fill back
 * from that path's image to place the handle, so the handle follows whatever the image holds at
 * that moment.
 */
#include "ui/shell/widgets/cardgame/TBXMultiPathFill.h"

#include <cmath>

#include "engine/core/Object.h"
#include "ui/shell/widgets/cardgame/TBXCardGameWidgetMath.h"

namespace TBX::UI {

using Engine::UI::RectTransform;

void TBXMultiPathFill::DescribeFields(Engine::FieldTable<TBXMultiPathFill>& t) {
    using F = TBXMultiPathFill;
    t.Field("fillPaths", &F::fillPaths)
        .Field("startPoint", &F::startPoint)
        .Field("weightedPaths", &F::weightedPaths)
        .Field("handleRectTransform", &F::handleRectTransform)
        .Field("canvasGroup", &F::canvasGroup);
}

void TBXMultiPathFill::SetFillValue(float value) {
    fillValue_ = value;
    const TBXMultiPathFillResult split =
        SplitMultiPathFill(value, static_cast<int>(fillPaths.size()), weightedPaths);
    for (std::size_t i = 0; i < fillPaths.size(); ++i)
        if (auto* path = fillPaths[i].Get()) path->SetFillAmount(split.amounts[i]);
    // At 0 no path is reached and the split gives -1, so the old path is kept and the handle can
    // still return to that path's start.
    if (split.highestFilledPath >= 0)
        highestFilledPath_ = fillPaths[static_cast<std::size_t>(split.highestFilledPath)];
}

float TBXMultiPathFill::GetAlphaVisibility() const {
    const auto* group = canvasGroup.Get();
    return group ? group->Alpha() : 0.0f;
}

void TBXMultiPathFill::SetAlphaVisibility(float alpha) {
    if (auto* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

void TBXMultiPathFill::PlaceHandle() {
    Engine::UI::Image* path = highestFilledPath_.Get();
    RectTransform* handle = handleRectTransform.Get();
    RectTransform* rect = path ? RectTransform::Of(path->GetObject()) : nullptr;
    if (!handle || !rect) return;
    const auto corners = rect->GetWorldCorners();  // bottom left, top left, top right, bottom right
    const float width = std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y);
    const float height = std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
    Engine::Vector3 at = rect->GetObject().GetTransform().Position();
    const float fill = path->FillAmount();
    if (path->GetFillMethod() == Engine::UI::FillMethod::Vertical) {
        // A pivot above 0 moves the handle down, otherwise up: height 200, fill 0.25 and pivot 1
        // put it 50 below the path's position.
        at.y += (rect->Pivot().y > 0.0f ? -1.0f : 1.0f) * fill * height;
    } else {
        // The handle travels between the two half-height insets of the bar.
        const float d = rect->Pivot().x > 0.0f ? -1.0f : 1.0f;
        // With pivot 0, width 300 and height 20 the offset runs from 10 at fill 0 through 150 at
        // 0.5 to 290 at 1.
        at.x += d * height / 2.0f + (width - height) * d * fill;
    }
    Engine::Transform& handleTransform = handle->GetObject().GetTransform();
    // The handle keeps its own depth; x and y come from the path.
    at.z = handleTransform.Position().z;
    handleTransform.SetPosition(at);
}

}  // namespace TBX::UI
