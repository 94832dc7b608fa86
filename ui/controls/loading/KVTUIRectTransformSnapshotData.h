#pragma once
// The design size of a rectangle as its template records it ("width",
// "height"), read at run time where an image's design size matters. At run
// time Recalculate does nothing: the recorded values stand.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace KVT::UI {

class KVTUIRectTransformSnapshotData : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTUIRectTransformSnapshotData>& t) {
        t.Field("width", &KVTUIRectTransformSnapshotData::_width)
            .Field("height", &KVTUIRectTransformSnapshotData::_height);
    }
    float width() const { return _width; }
    float height() const { return _height; }
    // Recording happens in the authoring tools only.
    void Recalculate() {}

private:
    float _width = 0;
    float _height = 0;
};

}  // namespace KVT::UI
