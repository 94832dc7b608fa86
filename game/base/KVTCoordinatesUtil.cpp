/*
 * Converts points between canvas, screen and world by combining the game camera's pixel size with
 * the UI camera and the UI root's rectangles. Each conversion first has Find collect the managers
 * and returns a zero point when that fails.
 */
#include "game/base/KVTCoordinatesUtil.h"

#include "engine/render/Camera.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTIUIManager.h"

namespace KVT::Utility {

using Engine::Vector2;
using Engine::Vector3;

namespace {

struct Managers {
    Engine::Camera* game = nullptr;
    UI::KVTIUIManager* ui = nullptr;
};

// Both managers and the cameras the conversion uses; logs when one is missing.
bool Find(Managers& m, bool needUiCamera) {
    auto* gm = Common::KVTIGameManagerBase::instance();
    m.game = gm ? gm->gameCamera() : nullptr;
    m.ui = UI::KVTIUIManager::instance();
    // The null tests on the left protect the uiCamera call on the right, which is made only for
    // conversions that go through that camera.
    if (m.game == nullptr || m.ui == nullptr || (needUiCamera && m.ui->uiCamera() == nullptr)) {
        Common::KVTLogger::LogError(
            "KVTCoordinatesUtil needs the game manager with its camera and the UI manager");
        return false;
    }
    return true;
}

}  // namespace

Vector2 KVTCoordinatesUtil::CanvasPointToScreenPoint(Vector2 p) {
    Managers m;
    if (!Find(m, false)) return {};
    const Vector2 canvas = m.ui->GetCanvasSize();
    // A canvas without width or height would divide by zero below. Otherwise each axis scales by
    // itself: x = 250 on a canvas 1000 wide with 2000 pixels gives 500.
    if (canvas.x == 0.0f || canvas.y == 0.0f) return {};
    return {p.x * static_cast<float>(m.game->PixelWidth()) / canvas.x,
            p.y * static_cast<float>(m.game->PixelHeight()) / canvas.y};
}

Vector3 KVTCoordinatesUtil::ScreenPointToWorldPoint(Vector2 s) {
    Managers m;
    if (!Find(m, true)) return {};
    const Vector3 w = m.ui->uiCamera()->ScreenToWorldPoint({s.x, s.y, 0.0f});
    const Engine::Rect r = m.ui->uiRootWorldRect();
    // Measures from the root rectangle's origin and flips y: w.y = 3 with r.y = 5 gives 2.
    return {w.x - r.x, -(w.y - r.y), w.z + m.ui->rootCanvasPlaneDistance()};
}

Vector2 KVTCoordinatesUtil::WorldPointToScreenPoint(Vector3 p) {
    Managers m;
    if (!Find(m, true)) return {};
    const Vector3 s = m.ui->uiCamera()->WorldToScreenPoint({p.x, -p.y, p.z});
    // Shifts the origin by half the pixel size, so 960 in a width of 1920 becomes 0.
    return {s.x - static_cast<float>(m.game->PixelWidth()) * 0.5f,
            s.y - static_cast<float>(m.game->PixelHeight()) * 0.5f};
}

Vector2 KVTCoordinatesUtil::ScreenPointToCanvasPoint(Vector2 s, const Engine::Camera* camera) {
    Managers m;
    if (!Find(m, camera == nullptr)) return {};
    const Engine::Camera& through = camera ? *camera : *m.ui->uiCamera();
    const Vector2 local = m.ui->ScreenPointToUIRootLocalPoint(s, through);
    const Engine::Rect screenRect = m.ui->uiRootScreenRect();
    return {local.x - screenRect.x, local.y - screenRect.y};
}

}  // namespace KVT::Utility
