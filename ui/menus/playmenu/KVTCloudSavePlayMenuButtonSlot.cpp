/*
 * Builds a button object from a template on the first request and keeps a handle to the button
 * found in it. Loading, building and searching can each fail; every failure logs a warning and
 * returns null. Later requests only read the handle, so buttonTemplate has to be set before the
 * first one.
 */
#include "ui/menus/playmenu/KVTCloudSavePlayMenuButtonSlot.h"

#include <exception>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

using Common::KVTLogger;

void KVTCloudSavePlayMenuButtonSlot::DescribeFields(
    Engine::FieldTable<KVTCloudSavePlayMenuButtonSlot>& t) {
    t.Field("buttonTemplate", &KVTCloudSavePlayMenuButtonSlot::buttonTemplate);
}

KVTIQVCloudSavePlayMenuButton* KVTCloudSavePlayMenuButtonSlot::Button() {
    if (tried_) return button_.Get();
    // Set before any step that can fail, so a failed attempt is not repeated. It is never reset
    // here, so a button destroyed later is not rebuilt either.
    tried_ = true;
    Engine::World& world = GetWorld();
    auto invitation = buttonTemplate.empty()
                          ? nullptr
                          : world.GetResources().Load<Engine::ObjectTemplate>(buttonTemplate);
    if (!invitation) {
        KVTLogger::LogWarning("Cloud save play menu button: no template \"" + buttonTemplate +
                              "\"");
        return nullptr;
    }
    Engine::Handle<Engine::Object> built;
    try {
        built = world.Instantiate(*invitation, &GetObject());
    } catch (const std::exception& e) {
        KVTLogger::LogWarning("Cloud save play menu button: " + buttonTemplate +
                              " cannot be built: " + e.what());
        return nullptr;
    }
    auto* button = built ? built->Find<KVTIQVCloudSavePlayMenuButton>() : nullptr;
    if (!button) {
        KVTLogger::LogWarning("Cloud save play menu button: " + buttonTemplate +
                              " holds no button");
        // The object was already built under this slot; without this it would stay in the layout
        // with no button to control it.
        if (auto* o = built.Get()) world.DestroyNow(*o);
        return nullptr;
    }
    button_ = Engine::Handle<KVTIQVCloudSavePlayMenuButton>(button);
    return button;
}

}  // namespace KVT::UI
