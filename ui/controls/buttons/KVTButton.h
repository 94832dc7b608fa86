#pragma once
// The toolkit button with a plain label that callers set.
//
// Data fields: those of Selectable and "label" (an object id with a Label).
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace KVT::UI {

class KVTButton : public Engine::UI::Button {
public:
    static void DescribeFields(Engine::FieldTable<KVTButton>& t) { DescribeButtonFields(t); }
    static void DescribeButtonFields(Engine::FieldTable<KVTButton> t) {
        Selectable::DescribeFields(t.As<Selectable>());
        t.Field("label", &KVTButton::label);
    }

    Engine::Handle<Engine::UI::Label> label;
};

}  // namespace KVT::UI
