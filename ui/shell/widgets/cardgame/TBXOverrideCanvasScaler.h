#pragma once
// Gives one object its own reference resolution: it undoes the root canvas's
// scale and applies the width-or-height match of a canvas with the target
// size (2732 x 2048 by default), mirrored in landscape. It follows every
// screen-size change of the UI manager from its start to its destruction.
//
// Data fields: "targetWidth", "targetHeight", "targetMatchWidthOrHeight".
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "foundations/events/KVTEventTarget.h"

namespace TBX::UI {

class TBXOverrideCanvasScaler : public Engine::Component, public KVT::Common::KVTEventTarget {
public:
    static void DescribeFields(Engine::FieldTable<TBXOverrideCanvasScaler>& t);

    void HandleScreenSizeChanged();
    float GetScaleForScreen() const;

    Engine::Handle<Engine::UI::RectTransform> parentCanvas;
    int targetWidth = 2732;
    int targetHeight = 2048;
    float targetMatchWidthOrHeight = 0.0f;
    Engine::Vector3 originalScale{1, 1, 1};

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    bool subscribed_ = false;
};

}  // namespace TBX::UI
