#pragma once
// The objects of the memory game's screen template, named by the template.
//
// Data fields: "miniGameCamera" (Camera id), "uiCanvas" (Canvas id),
// "uiCanvasScaler" (CanvasScaler id), "uiController"
// (KVTMiniGameMemoryUIController id), "gameObjectsRoot" (the object that
// slides in and out), "cardObjectsRoot" (the cards' parent),
// "backgroundMeshFilter" (MeshFilter id of the board's background quad).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "meta/minigames/KVTMiniGameMemoryUIController.h"

namespace KVT::MiniGames {

class KVTMiniGameMemoryReferences : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTMiniGameMemoryReferences>& t) {
        using R = KVTMiniGameMemoryReferences;
        t.Field("miniGameCamera", &R::miniGameCamera)
            .Field("uiCanvas", &R::uiCanvas)
            .Field("uiCanvasScaler", &R::uiCanvasScaler)
            .Field("uiController", &R::uiController)
            .Field("gameObjectsRoot", &R::gameObjectsRoot)
            .Field("cardObjectsRoot", &R::cardObjectsRoot)
            .Field("backgroundMeshFilter", &R::backgroundMeshFilter);
    }

    Engine::Handle<Engine::Camera> miniGameCamera;
    Engine::Handle<Engine::UI::Canvas> uiCanvas;
    Engine::Handle<Engine::UI::CanvasScaler> uiCanvasScaler;
    Engine::Handle<KVTMiniGameMemoryUIController> uiController;
    Engine::Handle<Engine::Object> gameObjectsRoot;
    Engine::Handle<Engine::Object> cardObjectsRoot;
    Engine::Handle<Engine::MeshFilter> backgroundMeshFilter;
};

}  // namespace KVT::MiniGames
