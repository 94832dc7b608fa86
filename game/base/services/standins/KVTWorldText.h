#pragma once
// Stand-in for a text label in the 2D world, as far as tinting goes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"

namespace KVT::UI {

class KVTWorldText : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTWorldText>& t) {
        t.Field("text", &KVTWorldText::text).Field("color", &KVTWorldText::color);
    }
    std::string text;
    Engine::Color color = Engine::Color::White();
};

}  // namespace KVT::UI
