#pragma once
// The root of a UI tree: it sizes and places its root rectangle, lays out its
// elements, turns their graphics into batched geometry and hands that to the
// cameras that see its layer, and answers raycasts for the event system.
//
// Render modes:
// - ScreenSpaceCamera: the canvas covers its camera's view, `planeDistance`
//   in front of it, and is ScreenWidth / ScaleFactor by ScreenHeight /
//   ScaleFactor canvas units with its origin at the centre. Without a camera
//   the canvas lies at z = 0 with world units equal to screen pixels (the
//   root at the screen's centre), for a camera set up that way to draw.
// - WorldSpace: the root rectangle is an ordinary element placed by its own
//   Transform; the camera is only used to turn screen points into rays.
//
// Nothing is recomputed in a frame in which nothing changed: each frame the
// canvas compares its elements with what it last saw (the tree, Transform
// and rectangle change counts, dirty marks from its components) and redoes
// only what a change calls for: the element list, the layout, the geometry.
// A graphic's material changed meanwhile is copied again for drawing.
//
// Particle emitters on the canvas's elements are drawn by the canvas, in
// hierarchy order among the graphics (after their own object's graphic,
// before the elements that follow), flattened onto the canvas's plane and
// faded with the canvas groups above them, so that confetti over a page
// shows where the page puts it whatever its depth. Their particles are
// taken each frame; nothing is rebuilt for them. Rect masks do not clip them.
//
// Sorted into another camera's view: a canvas (typically a world-space one
// nested in a screen-space canvas, so that it is laid out with it) is placed
// as its own camera sees it, but drawn by the cameras that see its object's
// layer at the same screen place, its sorting key ordering it among their
// renderers; this puts a part of the UI between layers of the world. Its
// raycasts stay in its own camera's view, where its geometry lies. The
// mapping is exact for orthographic cameras.
//
// Data fields: those of Renderer ("sortingLayer", "sortingOrder"), and
// "renderMode" (0 screen space through a camera, 1 world space), "camera"
// (the id of an object with a Camera), "planeDistance", "scaleFactor",
// "referencePixelsPerUnit", "sortedIntoCameraView".
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasMesh.h"
#include "engine/ui/LayoutPass.h"

namespace Engine {
class ParticleEmitter;
}

namespace Engine::UI {

class CanvasGroup;
class CanvasScaler;
class Graphic;
class RectMask;
class RectTransform;

enum class CanvasRenderMode : std::uint8_t { ScreenSpaceCamera = 0, WorldSpace = 1 };

// What a change calls for, from the least to the most.
enum class CanvasDirty : std::uint8_t { Geometry = 1, Layout = 2, Structure = 4 };

struct UiRaycastHit {
    Handle<Object> object;
    Graphic* graphic = nullptr;
    // The canvas of a graphic hit; null for a hit of the 2-D world, which
    // names the camera that cast it instead.
    const class Canvas* canvas = nullptr;
    const Camera* camera = nullptr;
    // Drawing order within the canvas: higher is drawn later (on top).
    int depth = 0;
    float distance = 0;
    Vector3 worldPosition;
};

class Canvas : public Renderer {
public:
    Canvas();
    ~Canvas() override;

    static void DescribeFields(FieldTable<Canvas>& t);

    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode);
    // The camera that draws the canvas (screen space) or that turns screen
    // points into rays (world space); null when there is none.
    Camera* WorldCamera() const { return camera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    // Screen pixels per canvas unit; the scaler writes it. Values at or below
    // zero are taken as 1.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu);
    // Drawn by the cameras that see its layer where its own camera shows it
    // (see the top of this file); without a camera of its own it is drawn
    // as placed.
    bool SortedIntoCameraView() const { return sortedIntoCameraView_; }
    void SetSortedIntoCameraView(bool on) { sortedIntoCameraView_ = on; }

    // The canvas's own rectangle (its root element).
    RectTransform& Root() const;
    // Size of the root rectangle in canvas units.
    Vector2 Size() const;
    // The size in pixels the canvas covers in screen space: its camera's
    // pixel rectangle, or the screen without a camera.
    Vector2 PixelSize() const;
    // World units per canvas unit: the root's x scale.
    float WorldScale() const;

    // A ray into the scene through a screen point (pixels from the bottom
    // left), as this canvas's camera sees it.
    Ray ScreenPointToRay(Vector2 screenPoint) const;

    // Brings everything up to date now: scaler, placement, element list,
    // layout and geometry, each only when something changed.
    void UpdateNow();
    // UpdateNow on every active canvas of the world.
    static void ForceUpdateCanvases(World& world);
    // Marks the nearest canvas at or above `object` (none: nothing happens).
    static void MarkDirty(const Object& object, CanvasDirty what);
    void MarkDirty(CanvasDirty what) { dirty_ |= static_cast<std::uint8_t>(what); }

    // Graphics under the ray that take raycasts, topmost first, appended to
    // `hits`. Masks and canvas groups that block raycasts are honoured.
    void Raycast(const Ray& ray, std::vector<UiRaycastHit>& hits);

    // Counters for tests and benchmarks.
    std::uint64_t LayoutPassCount() const { return layoutPasses_; }
    std::uint64_t GeometryBuildCount() const { return geometryBuilds_; }
    const CanvasMesh& Mesh() const { return mesh_; }

    Bounds WorldBounds() const override;
    bool AddTo(DrawList& list) const override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnEndOfFrame() override;

private:
    struct Element {
        Handle<Object> handle;
        Object* object = nullptr;
        RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        ParticleEmitter* emitter = nullptr;
        int parent = -1;
        std::uint32_t transformChange = 0;
        std::uint32_t rectVersion = 0;
        // From the last geometry build.
        Matrix4x4 toCanvas;
        Rect clip;
        float alpha = 1;
        bool hasClip = false;
        bool blocksRaycasts = true;
        bool drawn = false;
    };

    void PlaceRoot();
    bool ElementsMatch(const Object& object, std::size_t& index, int depth) const;
    void CollectElements(Object& object, int parent);
    void RebuildElements();
    void CheckChanges();
    void RunLayout();
    void BuildGeometry();
    void Snapshot();

    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceCamera;
    Handle<Camera> camera_;
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    bool sortedIntoCameraView_ = false;

    std::vector<Element> elements_;
    // The emitters the canvas draws: each before the batch it names (the
    // batch count: after the last), faded by the groups above it.
    struct DrawnEmitter {
        Handle<ParticleEmitter> emitter;
        std::size_t beforeBatch = 0;
        float alpha = 1;
    };
    std::vector<DrawnEmitter> emitters_;
    mutable std::vector<Vector3> flattened_;
    // Canvases inside this one: they draw themselves.
    std::vector<Handle<Object>> nested_;
    LayoutPass layout_;
    CanvasMesh mesh_;
    std::uint8_t dirty_ = static_cast<std::uint8_t>(CanvasDirty::Structure);
    std::uint64_t layoutPasses_ = 0;
    std::uint64_t geometryBuilds_ = 0;
    bool updating_ = false;

    // What the root was placed from, to notice a change.
    struct Placement {
        Vector3 cameraPosition;
        Quaternion cameraRotation;
        CameraSettings camera;
        Vector2 pixels;
        float scale = 0;
        float plane = 0;
        bool hasCamera = false;
        bool valid = false;
        CanvasRenderMode mode = CanvasRenderMode::ScreenSpaceCamera;
    };
    Placement placed_;
};

inline std::uint8_t operator|(CanvasDirty a, CanvasDirty b) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

}  // namespace Engine::UI
