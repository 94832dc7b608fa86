#pragma once
// The table's view of the UI manager in plain values: layout fields as
// numbers, sizes in canvas units, the UI root and camera. The table bridge
// turns these into the card framework's UI manager interface.
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine

namespace KVT::UI {

class KVTTableUIFacts {
public:
    virtual ~KVTTableUIFacts() = default;
    virtual bool TableIsTablet() const = 0;
    virtual bool TableIsLandscape() const = 0;
    // Device, orientation, aspect ratio and platform flags; -1 for any.
    virtual void TableLayoutFields(int& device, int& orientation, int& aspectRatio,
                                   int& platform) const = 0;
    virtual Engine::Vector2 TableCanvasSize() const = 0;
    virtual Engine::Vector2 TableCanvasSizeForOrientation(bool portrait) const = 0;
    virtual float TableHeaderButtonWidth() const = 0;
    virtual float TableTopPanelSize() const = 0;
    virtual float TableLeftPanelSize() const = 0;
    virtual float TableRightPanelSize() const = 0;
    virtual float TableBottomBarHeight() const = 0;
    virtual bool TableIsScreenPointBlockedByUI(Engine::Vector2 screenPoint) const = 0;
    virtual bool TableIsObjectiveHeaderAnimationPlaying() const = 0;
    virtual bool TableUseQuickVictoryAnimation() const = 0;
    virtual const std::string& TableBackgroundFadeMaterialPath() const = 0;
    virtual Engine::Object* TableUIRoot() const = 0;
    virtual Engine::Camera* TableUICamera() const = 0;
    virtual Engine::Rect TableUIRootWorldRect() const = 0;
    virtual Engine::Rect TableUIRootScreenRect() const = 0;
};

}  // namespace KVT::UI
