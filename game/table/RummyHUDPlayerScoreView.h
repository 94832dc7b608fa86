#pragma once
// The score item of a seat: the seat's running game total.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace Rummy::Table {

class RummyHUDPlayerScoreView : public Engine::Component {
public:
    // "text": the label's object id.
    static void DescribeFields(Engine::FieldTable<RummyHUDPlayerScoreView>& t) {
        t.Field("text", &RummyHUDPlayerScoreView::text);
    }
    Engine::Handle<Engine::UI::Label> text;
};

}  // namespace Rummy::Table
