#pragma once
// Stand-in for a full-rectangle UI image on the table's buttons and input
// blocker until they sit on the UI canvas: its colour, and whether it
// catches touches.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"

namespace KVT::UI {

class KVTUIImage : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTUIImage>& t) {
        t.Field("color", &KVTUIImage::color).Field("raycastTarget", &KVTUIImage::raycastTarget);
    }
    Engine::Color color = Engine::Color::White();
    bool raycastTarget = true;
};

}  // namespace KVT::UI
