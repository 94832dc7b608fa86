#pragma once
// The frame round the table: a sliced sprite centred on the border area,
// scaled so that its rim covers the strips between that area and the camera
// edges, turned a quarter in landscape (the art is drawn for portrait). A UI
// rectangle may follow it. The sprite's middle is clear, so only its rim is
// drawn (a mesh of the eight rim slices): the clear middle would cost a
// blend of almost every pixel of the screen each frame for nothing.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace Engine {
class MeshRenderer;
class Object;
class SpriteRenderer;
}  // namespace Engine

namespace Rummy::Table {

class RummyBackgroundBorder : public Engine::Component {
public:
    // The material float that tells the border's effect its UVs are turned.
    static constexpr const char* FLIP_BORDER_UV = "_FlipBorderUV";
    // The Z rotation in landscape, in radians.
    static constexpr float LANDSCAPE_ROTATION_Z = -1.5707964f;

    // The border on an object of its own under `parent`, at the depth of the
    // table's background elements, drawn with the generated frame art.
    static RummyBackgroundBorder& Create(Engine::Object& parent);

    // Centred on the inner area; the rim (the sprite's sliced border,
    // `spriteBorderPixelDist` pixels over both sides together) scaled to
    // cover the widest margin between the inner area and the camera, never
    // under `minimumScale`.
    void SetBackgroundBorderDimensions(const Engine::Rect& cameraRect,
                                       const Engine::Rect& innerAreaRect, float minimumScale);

    // The sliced sprite with its size and material; with a rim renderer it
    // is not drawn itself.
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    // Draws the sprite's rim slices (none: the sprite renderer draws it all).
    Engine::Handle<Engine::MeshRenderer> rimRenderer;
    // The rim's width in sprite pixels, both sides together.
    float spriteBorderPixelDist = 64.0f;
    // A UI rectangle kept at the border's centre; may be empty.
    Engine::Handle<Engine::Object> UIborderPositioner;

protected:
    void OnCreated() override;

private:
    // The rim renderer's mesh and material follow the sprite at its size.
    void RebuildRim();
};

// The frame art: a dark wooden rim with a light inner edge round a clear
// middle, drawn at start (there is no border art to load). `rimPixels` is
// the slice border on each side.
struct RummyBackgroundBorderArt {
    static Engine::Sprite MakeBorderSprite(int rimPixels, float pixelsPerUnit);
};

}  // namespace Rummy::Table
