#pragma once
// A clipping mask whose padding follows a transform's scale: each frame the
// padding is the scalable padding times the reference's local scale, written
// only when it changed.
//
// Data fields: those of RectMask, "scalablePadding" ([left, bottom, right,
// top]), "referenceScalingTransform" (an object id).
#include "engine/core/FieldTable.h"
#include "engine/math/Vector4.h"
#include "engine/ui/RectMask.h"

namespace TBX::UI {

class TBXScalableRectMask2D : public Engine::UI::RectMask {
public:
    static void DescribeFields(Engine::FieldTable<TBXScalableRectMask2D>& t);

    void UpdatePadding();

    Engine::Vector4 scalablePadding;
    Engine::Handle<Engine::Object> referenceScalingTransform;

protected:
    void OnFrame() override { UpdatePadding(); }
};

}  // namespace TBX::UI
