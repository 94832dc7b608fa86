#pragma once
// Pins a world object (a sprite, a particle system) to a point of the screen
// given as a fraction of the screen plus a pixel offset, keeping the
// component's own depth. Placed when enabled.
//
// Data fields: "cameraReference" (an object with a camera; empty: the main
// camera), "xPosition", "yPosition", "xOffset", "yOffset", "objectTransform"
// (empty: this object).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace KVT::UI {

class KVTAnchorWorldObjectToScreen : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTAnchorWorldObjectToScreen>& t);

    void PositionElement();

    Engine::Handle<Engine::Camera> cameraReference;
    float xPosition = 0;
    float yPosition = 0;
    float xOffset = 0;
    float yOffset = 0;
    Engine::Handle<Engine::Object> objectTransform;

protected:
    void OnCreated() override;
    void OnEnabled() override { PositionElement(); }

private:
    Engine::Handle<Engine::Object> cameraObject;
};

}  // namespace KVT::UI
