#pragma once
// Clips the graphics below it to its rectangle (shrunk by a padding), both in
// what is drawn and in what takes raycasts. The rectangle is taken as the
// axis-aligned box around its corners in canvas space; masks nest by
// intersection.
//
// Data fields: "padding" ([left, bottom, right, top] canvas units).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector4.h"

namespace Engine::UI {

class RectMask : public Component {
public:
    static void DescribeFields(FieldTable<RectMask>& t);

    // Left, bottom, right, top.
    Vector4 Padding() const { return padding_; }
    void SetPadding(Vector4 padding);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vector4 padding_;
};

}  // namespace Engine::UI
