/*
 * Turns the screen size and the UI panels into table geometry. With the camera size taken from the
 * screen, one world unit is one pixel and the camera rectangle covers the screen around the
 * origin. The offsets, the playfield rectangle and the deal position read cameraRect and cardRect,
 * which nothing here assigns, so they must be stored first. Panel sizes arrive in canvas units and
 * are scaled by camera height over canvas height. Without a UI manager the margins are 0 and the
 * playfield fills the camera rectangle.
 */
#include "game/base/KVTPlayfieldPositioner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTIUIManager.h"

namespace KVT::Playfield {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

Rect KVTPlayfieldPositioner::CalcCameraRect(const Engine::Camera& camera) const {
    const Engine::Screen& screen = camera.GetWorld().GetScreen();
    const float height = 2.0f * camera.OrthographicSize();
    // The lower bound of 1 avoids a division by zero. A 1920 x 1080 screen with size 540 gives
    // height 1080, width 1920 and the rectangle (-960, -540, 1920, 1080).
    const float width = height * static_cast<float>(screen.Width()) /
                        static_cast<float>(std::max(screen.Height(), 1));
    return Rect(-width / 2.0f, -height / 2.0f, width, height);
}

void KVTPlayfieldPositioner::UpdateCameraOrthographicSize(Engine::Camera& camera) {
    SetCameraOrthographicSize(camera,
                              static_cast<float>(camera.GetWorld().GetScreen().Height()) * 0.5f);
}

void KVTPlayfieldPositioner::SetCameraOrthographicSize(Engine::Camera& camera, float size) {
    camera.SetOrthographicSize(size);
    // Without a game manager the given camera alone changes.
    if (auto* manager = Common::KVTIGameManagerBase::instance())
        manager->HandleSupportGameCameras();
}

float KVTPlayfieldPositioner::GetPixelAlignedCoord(float value) {
    const Engine::Screen& screen = Common::KVTEngineContext::Screen();
    // The smaller side decides, so rotating the screen keeps the rounding direction. 2.4 becomes 2
    // on a 640 x 1136 screen and 3 on 1080 x 1920.
    return std::min(screen.Width(), screen.Height()) < 650 ? std::floor(value) : std::ceil(value);
}

bool KVTPlayfieldPositioner::IsScreenMoreSquare() const {
    const float larger = std::max(cameraRect.width, cameraRect.height);
    const float smaller = std::min(cameraRect.width, cameraRect.height);
    // An unset rectangle counts as not square. 2048 x 1536 gives 1.33 and passes; 1920 x 1080
    // gives 1.78 and does not.
    return smaller > 0.0f && larger / smaller < MORE_SQUARE_CUTOFF;
}

Vector3 KVTPlayfieldPositioner::GetDealStartingPosition() const {
    // A card centred here is fully hidden: with the bottom edge at -540 and a card height of 240
    // the centre is at -720 and the card's top at -600.
    return {cameraRect.x + cameraRect.width * 0.5f, cameraRect.y - cardRect.height * 0.75f, 0.0f};
}

float KVTPlayfieldPositioner::GetToolbarToggleWorldYPosition() const {
    const Rect r = GetPlayfieldRect();
    return r.y + r.height * 0.5f;
}

float KVTPlayfieldPositioner::CanvasHeight() const {
    const UI::KVTIUIManager* ui = UI::KVTIUIManager::instance();
    if (ui == nullptr) return cameraRect.height;
    // The orientation comes from cameraRect, not from the UI's current state; a square rectangle
    // asks for the landscape canvas.
    return ui->GetCanvasSizeForOrientation(cameraRect.height > cameraRect.width).y;
}

float KVTPlayfieldPositioner::GetHeaderButtonWidth() const {
    const UI::KVTIUIManager* ui = UI::KVTIUIManager::instance();
    if (ui == nullptr) return 0.0f;
    const float canvasWidth = ui->GetCanvasSize().x;
    // Scaled by width, unlike the offsets: a 100 unit button on a 960 wide canvas is 200 units in
    // a 1920 wide camera rectangle.
    return canvasWidth > 0.0f ? ui->GetHeaderButtonWidth() * cameraRect.width / canvasWidth : 0.0f;
}

namespace {

float ToPlayfield(float canvasLength, float cameraHeight, float canvasHeight) {
    // A canvas without height gives 0 instead of dividing by zero.
    return canvasHeight > 0.0f ? canvasLength * cameraHeight / canvasHeight : 0.0f;
}

}  // namespace

float KVTPlayfieldPositioner::GetPlayfieldTopOffset() const {
    const UI::KVTIUIManager* ui = UI::KVTIUIManager::instance();
    return ui ? ToPlayfield(ui->GetTopPanelSize(), cameraRect.height, CanvasHeight()) : 0.0f;
}

float KVTPlayfieldPositioner::GetPlayfieldLeftOffset() const {
    const UI::KVTIUIManager* ui = UI::KVTIUIManager::instance();
    // The side panels use the height ratio too, so all four margins share one scale.
    return ui ? ToPlayfield(ui->GetLeftPanelSize(), cameraRect.height, CanvasHeight()) : 0.0f;
}

float KVTPlayfieldPositioner::GetPlayfieldRightOffset() const {
    const UI::KVTIUIManager* ui = UI::KVTIUIManager::instance();
    return ui ? ToPlayfield(ui->GetRightPanelSize(), cameraRect.height, CanvasHeight()) : 0.0f;
}

float KVTPlayfieldPositioner::GetPlayfieldBottomOffset() const {
    const UI::KVTIUIManager* ui = UI::KVTIUIManager::instance();
    return ui ? ToPlayfield(ui->GetBottomBarHeight(), cameraRect.height, CanvasHeight()) : 0.0f;
}

Rect KVTPlayfieldPositioner::GetPlayfieldRect() const {
    const float left = GetPlayfieldLeftOffset();
    const float right = GetPlayfieldRightOffset();
    const float bottom = GetPlayfieldBottomOffset();
    const float top = GetPlayfieldTopOffset();
    // The bottom margin raises the origin while the top one just shortens the height. Margins of
    // 80 below and 60 above turn y -540, height 1080 into y -460, height 940.
    return Rect(cameraRect.x + left, cameraRect.y + bottom, cameraRect.width - left - right,
                cameraRect.height - bottom - top);
}

float KVTPlayfieldPositioner::ConvertCanvasSpaceScalarToPlayfieldSpace(float length) const {
    return ToPlayfield(length, cameraRect.height, CanvasHeight());
}

float KVTPlayfieldPositioner::ConvertPlayfieldSpaceScalarToCanvasSpace(float length) const {
    return cameraRect.height > 0.0f ? length * CanvasHeight() / cameraRect.height : 0.0f;
}

void KVTPlayfieldPositioner::CalculateCardRectAndScalerForPlayfield(const Rect& cameraRectangle,
                                                                    float& outCardScale,
                                                                    Rect& outCardRect) {
    const float w = CalculateCardWidth(cameraRectangle);
    // A whole scale makes the height an even number of units. A wanted width of 150 gives 112.5,
    // rounded up to 113: the card becomes 226 high and about 150.7 wide.
    outCardScale = GetPixelAlignedCoord(w / REFERENCE_CARD_WIDTH);
    const float width = REFERENCE_CARD_WIDTH * outCardScale;
    const float height = REFERENCE_CARD_HEIGHT * outCardScale;
    outCardRect = Rect(-width / 2.0f, -height / 2.0f, width, height);
}

Vector2 KVTPlayfieldPositioner::GetCardPixelSizeForOrientation(const Engine::Camera& camera,
                                                               const Rect& cameraRectangle) {
    float scale = 1.0f;
    Rect card;
    CalculateCardRectAndScalerForPlayfield(cameraRectangle, scale, card);
    const Vector3 a = camera.WorldToScreenPoint({0.0f, 0.0f, 1.0f});
    const Vector3 b = camera.WorldToScreenPoint({card.width, card.height, 1.0f});
    // Subtracting the two projected points cancels the screen's origin and leaves the size.
    return {b.x - a.x, b.y - a.y};
}

float KVTPlayfieldPositioner::GetCameraScaleFactor() const {
    return std::min(cameraRect.width, cameraRect.height) / 2048.0f;
}

Rect KVTPlayfieldPositioner::ModifyPlayfieldRectForQuickWinningAnimation(const Rect& rect) const {
    const UI::KVTIUIManager* ui = UI::KVTIUIManager::instance();
    const bool landscape = ui ? ui->isLandscape() : cameraRect.width >= cameraRect.height;
    if (!landscape) return rect;
    Rect moved = rect;
    // A smaller side of 1080 gives a factor of about 0.527 and a shift of about 105 units; the
    // size stays the same.
    moved.y -= LANDSCAPE_QUICK_WINNING_ANIM_Y_OFFSET * GetCameraScaleFactor();
    return moved;
}

}  // namespace KVT::Playfield
