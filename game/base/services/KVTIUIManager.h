#pragma once
// What the card-game base reads of the UI manager: the device and layout, the
// canvas and the space the header and toolbar take from the table, the screen
// points the UI covers, the UI camera and root, and the screen-size event. The
// UI manager implements it and registers as its instance; callers test that
// the instance exists.
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/events/KVTEvent.h"
#include "ui/layout/KVTLayout.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine

namespace KVT::UI {

class KVTIUIManager : public Common::KVTSingletonBehaviour<KVTIUIManager> {
public:
    ~KVTIUIManager() override = default;

    virtual bool isTablet() const = 0;
    virtual bool isLandscape() const = 0;
    virtual const KVTLayout& currentLayout() const = 0;
    // Canvas units: the short side 2048, the long side in the screen's ratio.
    virtual Engine::Vector2 GetCanvasSize() const = 0;
    virtual Engine::Vector2 GetCanvasSizeForOrientation(bool portrait) const = 0;
    // The in-game header's sizes and the toolbar's height, in canvas units.
    virtual float GetHeaderButtonWidth() const = 0;
    virtual float GetTopPanelSize() const = 0;
    virtual float GetLeftPanelSize() const = 0;
    virtual float GetRightPanelSize() const = 0;
    virtual float GetBottomBarHeight() const = 0;
    virtual bool IsScreenPointBlockedByUI(Engine::Vector2 screenPoint) const = 0;
    virtual bool IsObjectiveHeaderAnimationPlaying() const = 0;
    virtual bool useQuickVictoryAnimation() const = 0;
    // The material path of the background cross-fade; empty when none is set.
    virtual const std::string& backgroundFadeMaterialPath() const = 0;

    // The root of the main canvas and the camera that draws the UI.
    virtual Engine::Object* uiRoot() const = 0;
    virtual Engine::Camera* uiCamera() const = 0;
    virtual float rootCanvasPlaneDistance() const = 0;
    // The root rectangle in world units and on screen (pixels), and a screen
    // point in the root rectangle's local units through a camera.
    virtual Engine::Rect uiRootWorldRect() const = 0;
    virtual Engine::Rect uiRootScreenRect() const = 0;
    virtual Engine::Vector2 ScreenPointToUIRootLocalPoint(Engine::Vector2 screenPoint,
                                                          const Engine::Camera& camera) const = 0;

    // Raised in the UI manager's update after the screen size or orientation changed.
    Common::KVTEvent<> DelHandleScreenSizeChanged;

protected:
    KVTIUIManager() = default;
};

}  // namespace KVT::UI
