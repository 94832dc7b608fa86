#pragma once
// The place of the cloud-save invitation in a play-menu layout. The
// invitation's own type belongs to the cloud-save feature, which a build or a
// test may leave out, so the layout names only its template: the slot builds
// it under itself the first time it is asked for the button, and when the
// template is missing, does not build (its type is not registered) or holds
// no invitation, logs that once and stays empty.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "ui/menus/playmenu/KVTIQVCloudSavePlayMenuButton.h"

namespace KVT::UI {

class KVTCloudSavePlayMenuButtonSlot : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTCloudSavePlayMenuButtonSlot>& t);

    // The invitation, built on the first ask; none when it cannot be built.
    KVTIQVCloudSavePlayMenuButton* Button();

    // The invitation's template (a resource path).
    std::string buttonTemplate;

private:
    Engine::Handle<KVTIQVCloudSavePlayMenuButton> button_;
    bool tried_ = false;
};

}  // namespace KVT::UI
