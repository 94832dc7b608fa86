/*
 * Reads the reference's local scale, works out the scaled padding and gives it to the base mask if
 * it differs from the one in place.
 */
#include "ui/shell/widgets/cardgame/TBXScalableRectMask2D.h"

#include "engine/core/Object.h"
#include "ui/shell/widgets/cardgame/TBXCardGameWidgetMath.h"

namespace TBX::UI {

void TBXScalableRectMask2D::DescribeFields(Engine::FieldTable<TBXScalableRectMask2D>& t) {
    auto base = t.template As<Engine::UI::RectMask>();
    Engine::UI::RectMask::DescribeFields(base);
    t.Field("scalablePadding", &TBXScalableRectMask2D::scalablePadding)
        .Field("referenceScalingTransform", &TBXScalableRectMask2D::referenceScalingTransform);
}

void TBXScalableRectMask2D::UpdatePadding() {
    Engine::Object* reference = referenceScalingTransform.Get();
    // With no reference the mask keeps its last padding.
    if (!reference) return;
    const Engine::Vector3 s = reference->GetTransform().LocalScale();
    const TBXPadding wanted = ScaledPadding(
        {scalablePadding.x, scalablePadding.y, scalablePadding.z, scalablePadding.w}, s.x, s.y);
    const Engine::Vector4 p = Padding();
    // Vector4 holds left, bottom, right, top as x, y, z, w, in both directions.
    if (PaddingDiffers(wanted, {p.x, p.y, p.z, p.w}))
        SetPadding({wanted.left, wanted.bottom, wanted.right, wanted.top});
}

}  // namespace TBX::UI
