#pragma once
// The play menu's invitation to save the game in the cloud. The cloud-save
// feature decides when it shows (shouldDisplay) and where it sits; this
// build has no cloud save, so the invitation stays hidden.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace KVT::UI {

class KVTQVCloudSavePlayMenuButton : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTQVCloudSavePlayMenuButton>&) {}
    // Set by the cloud-save feature while the player should be invited.
    static inline bool shouldDisplay = false;
    // Places the button for the current layout (the feature's button moves itself).
    virtual void UpdatePosition() {}
    virtual void HandleScreenSizeChanged() { UpdatePosition(); }
};

}  // namespace KVT::UI
