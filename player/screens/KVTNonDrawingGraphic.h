#pragma once
// A graphic that draws nothing and takes raycasts: it makes an empty
// rectangle (a carousel's content between its cells) catch the pointer.
#include "engine/ui/Graphic.h"

namespace KVT::UI {

class KVTNonDrawingGraphic : public Engine::UI::Graphic {
public:
    static void DescribeFields(Engine::FieldTable<KVTNonDrawingGraphic>& t) {
        Graphic::DescribeFields(t.As<Graphic>());
    }
    void PopulateMesh(Engine::UI::UiMeshSink&) const override {}
};

}  // namespace KVT::UI
