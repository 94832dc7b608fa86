/*
 * Converts a screen point to a world position through a camera and moves the target object there.
 * OnCreated settles the camera and the target; PositionElement relies on both and does nothing if
 * either is missing. Placement happens on enabling, so a later change of screen size needs another
 * call to PositionElement.
 */
#include "ui/controls/layout/KVTAnchorWorldObjectToScreen.h"

#include <vector>

#include "engine/core/World.h"

namespace KVT::UI {

void KVTAnchorWorldObjectToScreen::DescribeFields(
    Engine::FieldTable<KVTAnchorWorldObjectToScreen>& t) {
    // The data name "cameraReference" fills cameraObject; the member called cameraReference holds
    // the camera found from it.
    t.Field("cameraReference", &KVTAnchorWorldObjectToScreen::cameraObject);
    t.Field("xPosition", &KVTAnchorWorldObjectToScreen::xPosition);
    t.Field("yPosition", &KVTAnchorWorldObjectToScreen::yPosition);
    t.Field("xOffset", &KVTAnchorWorldObjectToScreen::xOffset);
    t.Field("yOffset", &KVTAnchorWorldObjectToScreen::yOffset);
    t.Field("objectTransform", &KVTAnchorWorldObjectToScreen::objectTransform);
}

void KVTAnchorWorldObjectToScreen::OnCreated() {
    if (Engine::Object* o = cameraObject.Get()) cameraReference = o->Find<Engine::Camera>();
    // Also reached when the named object has no camera. The first camera tagged "MainCamera" wins.
    if (!cameraReference) {
        std::vector<Engine::Camera*> cameras;
        GetWorld().CollectComponents(cameras);
        for (Engine::Camera* c : cameras)
            if (c->GetObject().HasTag("MainCamera")) {
                cameraReference = c;
                break;
            }
    }
    if (!objectTransform) objectTransform = &GetObject();
}

void KVTAnchorWorldObjectToScreen::PositionElement() {
    Engine::Camera* camera = cameraReference.Get();
    Engine::Object* object = objectTransform.Get();
    if (!camera || !object) return;
    const auto& screen = GetWorld().GetScreen();
    const float ownZ = GetObject().GetTransform().Position().z;
    // Distance from the camera along z: a camera at -10 and an object at 0 give 10.
    const float depth = ownZ - camera->GetObject().GetTransform().Position().z;
    // On a screen 1000 wide, xPosition 0.5 and xOffset 20 give 520.
    const Engine::Vector3 world = camera->ScreenToWorldPoint(
        {xPosition * static_cast<float>(screen.Width()) + xOffset,
         yPosition * static_cast<float>(screen.Height()) + yOffset, depth});
    object->GetTransform().SetPosition({world.x, world.y, ownZ});
}

}  // namespace KVT::UI
