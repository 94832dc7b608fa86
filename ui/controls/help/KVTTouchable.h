#pragma once
// A text element that templates use as a touch target; no behaviour of its
// own.
#include "engine/ui/Label.h"

namespace KVT::UI {

class KVTTouchable : public Engine::UI::Label {
public:
    static void DescribeFields(Engine::FieldTable<KVTTouchable>& t) {
        auto base = t.As<Engine::UI::Label>();
        Engine::UI::Label::DescribeFields(base);
    }
};

}  // namespace KVT::UI
