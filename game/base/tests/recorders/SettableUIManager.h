/*
 * Answers the UI manager's questions straight from public fields, so a test changes the screen by
 * assigning to them between calls. The fields are independent: setting the landscape flag does not
 * swap the canvas sides or alter the layout. The root and the camera are borrowed pointers that
 * the test must keep alive.
 */
#pragma once
// The UI manager's sizes and answers as a test sets them: the device and
// orientation, the canvas, the panels, the blocked part of the screen and
// the UI root with its camera. Everything reads as nothing until set.
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/base/services/KVTIUIManager.h"

namespace KVT::Testing {

class SettableUIManager : public KVT::UI::KVTIUIManager {
public:
    bool isTablet() const override { return tablet; }
    bool isLandscape() const override { return landscape; }
    const KVT::UI::KVTLayout& currentLayout() const override { return layout; }
    Engine::Vector2 GetCanvasSize() const override { return canvas; }
    // The orientation asked for is ignored, so both orientations report the same canvas.
    Engine::Vector2 GetCanvasSizeForOrientation(bool) const override { return canvas; }
    float GetHeaderButtonWidth() const override { return 0; }
    float GetTopPanelSize() const override { return top; }
    float GetLeftPanelSize() const override { return left; }
    float GetRightPanelSize() const override { return right; }
    float GetBottomBarHeight() const override { return bottom; }
    // The comparison is strict: with blockedBelowY at 100, a point at y 99 is blocked and one at y
    // 100 is not. The starting value of -1 leaves points at y 0 and above free.
    bool IsScreenPointBlockedByUI(Engine::Vector2 p) const override { return p.y < blockedBelowY; }
    bool IsObjectiveHeaderAnimationPlaying() const override { return objectiveAnimation; }
    bool useQuickVictoryAnimation() const override { return quick; }
    const std::string& backgroundFadeMaterialPath() const override { return fade; }
    Engine::Object* uiRoot() const override { return root; }
    Engine::Camera* uiCamera() const override { return camera; }
    float rootCanvasPlaneDistance() const override { return planeDistance; }
    Engine::Rect uiRootWorldRect() const override { return rootWorld; }
    Engine::Rect uiRootScreenRect() const override { return rootScreen; }
    // Screen and root coordinates coincide here; neither the camera nor the root's rectangle
    // enters into it.
    Engine::Vector2 ScreenPointToUIRootLocalPoint(Engine::Vector2 s,
                                                  const Engine::Camera&) const override {
        return s;
    }

    bool tablet = false, landscape = false, quick = false, objectiveAnimation = false;
    KVT::UI::KVTLayout layout;
    Engine::Vector2 canvas{};
    float top = 0, left = 0, right = 0, bottom = 0, blockedBelowY = -1;
    float planeDistance = 0;
    std::string fade;
    Engine::Object* root = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Rect rootWorld, rootScreen;
};

}  // namespace KVT::Testing
