#pragma once
// The geometry of a playfield: the camera rectangle (what the game camera
// shows, in world units: one unit is one screen pixel, centred on the origin),
// the rectangle and scale of one card, the margins the header and toolbar take
// from the table, and the layout of the stacks. The game supplies the layout
// and the card width.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundations/engine_bound/extensions/UIPresets.h"

namespace Engine {
class Camera;
}

namespace KVT::Playfield {

class KVTPlayfield;

class KVTPlayfieldPositioner {
public:
    static constexpr float CARD_WIDTH_HEIGHT_RATIO = 0.6666667f;
    static constexpr float CARD_SHADOW_WIDTH_HEIGHT_RATIO = 0.6806033f;
    static constexpr float CARD_SHADOW_HEIGHT_PHONE = 1.109375f;
    static constexpr float CARD_SHADOW_HEIGHT_TABLET = 1.1022279f;
    static constexpr float MORE_SQUARE_CUTOFF = 1.6f;
    static constexpr float LANDSCAPE_QUICK_WINNING_ANIM_Y_OFFSET = 200.0f;
    // The reference card: height 2, width 2 x the card ratio.
    static constexpr float REFERENCE_CARD_WIDTH = 1.3333334f;
    static constexpr float REFERENCE_CARD_HEIGHT = 2.0f;

    explicit KVTPlayfieldPositioner(KVTPlayfield& argPlayfield) : playfield(&argPlayfield) {}
    virtual ~KVTPlayfieldPositioner() = default;

    virtual Engine::Vector2 GetFloatingButtonOffset() const { return {0.0f, 0.0f}; }
    virtual Extensions::PivotPreset GetFloatingButtonPivot() const {
        return Extensions::PivotPreset::TopCenter;
    }
    virtual void InitializeLayout() {}
    virtual void LayoutCardStacks() = 0;
    // Centred, three quarters of a card height below the camera rectangle.
    virtual Engine::Vector3 GetDealStartingPosition() const;
    virtual float GetToolbarToggleWorldYPosition() const;
    virtual float GetPlayfieldTopOffset() const;
    virtual float GetPlayfieldLeftOffset() const;
    virtual float GetPlayfieldRightOffset() const;
    virtual float GetPlayfieldBottomOffset() const;
    // The camera rectangle less the four offsets.
    virtual Engine::Rect GetPlayfieldRect() const;
    virtual Engine::Vector2 GetCardPixelSizeForOrientation(const Engine::Camera& camera,
                                                           const Engine::Rect& cameraRectangle);
    // The card width in world units for a playfield rectangle.
    virtual float CalculateCardWidth(const Engine::Rect& cameraRectangle) const = 0;
    // Down by 200 x GetCameraScaleFactor in landscape; unchanged in portrait.
    virtual Engine::Rect ModifyPlayfieldRectForQuickWinningAnimation(
        const Engine::Rect& rect) const;

    // Height 2 x the orthographic size, width in the screen's ratio, centred.
    Engine::Rect CalcCameraRect(const Engine::Camera& camera) const;
    void UpdateCameraOrthographicSize(Engine::Camera& camera);
    // Sets the size, then the game manager's support cameras follow.
    void SetCameraOrthographicSize(Engine::Camera& camera, float size);
    // Rounded down when the smaller screen side is under 650 pixels, else up.
    static float GetPixelAlignedCoord(float value);
    static Engine::Vector3 GetPixelAlignedVector(Engine::Vector3 v) {
        return {GetPixelAlignedCoord(v.x), GetPixelAlignedCoord(v.y), v.z};
    }
    bool IsScreenMoreSquare() const;
    bool IsPortrait() const { return cameraRect.width < cameraRect.height; }
    float GetHeaderButtonWidth() const;
    static Engine::Vector2 ConvertPlayfieldPointToScreenSpace(Engine::Vector2 p) {
        return {p.x, -p.y};
    }
    float ConvertCanvasSpaceScalarToPlayfieldSpace(float length) const;
    float ConvertPlayfieldSpaceScalarToCanvasSpace(float length) const;
    // The card scale (the reference card to the game's card width, pixel
    // aligned) and the card rectangle centred on the origin.
    void CalculateCardRectAndScalerForPlayfield(const Engine::Rect& cameraRectangle,
                                                float& outCardScale, Engine::Rect& outCardRect);
    // The smaller camera side / 2048.
    float GetCameraScaleFactor() const;

    KVTPlayfield* playfield;
    Engine::Rect cameraRect;
    Engine::Rect cardRect;
    float cardScale = 1.0f;

private:
    // The canvas height for the camera rectangle's orientation (the camera
    // rectangle's own height without a UI manager).
    float CanvasHeight() const;
};

}  // namespace KVT::Playfield
