#pragma once
// A debug view of the cloud-save indicator: a scene component holding one
// button set in the layout, with no behaviour of its own.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "ui/controls/buttons/KVTButton.h"

namespace KVT::Common {

class KVTDebugCloudSaveIndicatorIconView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTDebugCloudSaveIndicatorIconView>& t) {
        t.Field("button", &KVTDebugCloudSaveIndicatorIconView::button);
    }

    Engine::Handle<UI::KVTButton> button;
};

}  // namespace KVT::Common
