/*
 * Turns the objects below a root into one mesh of batches, draws it as a single layer and tests
 * rays against the same elements. UpdateNow drives the work: it places the root, looks for
 * changes, then rebuilds the element list, runs the layout and builds the geometry as far as the
 * dirty bits ask. The list holds parents before children, and that one order serves as build
 * order, drawing order and hit depth. Raycast and AddTo call UpdateNow first, so they work on the
 * current state.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/ComponentCast.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"

namespace Engine::UI {

namespace {

// Compares slot and generation without following the handle, so a new object in a reused slot does
// not pass for the old one.
bool SameObject(const Handle<Object>& h, const Object& o) {
    return h.SlotIndex() == o.SlotIndex() && h.SlotGeneration() == o.SlotGeneration();
}

// Exact comparison of the settings that make PlaceRoot place the root again; even the slightest
// zoom counts as a change.
bool SameSettings(const CameraSettings& a, const CameraSettings& b) {
    return a.orthographic == b.orthographic && a.orthographicSize == b.orthographicSize &&
           a.fieldOfView == b.fieldOfView && a.viewport == b.viewport;
}

// Takes the first match that is active and enabled, so a disabled component does not hide a later
// enabled one. The dynamic_cast lets T be a base class such as Graphic.
template <typename T>
T* FindActive(const Object& o) {
    for (Component& c : o.Components())
        if (auto* t = dynamic_cast<T*>(&c); t && c.IsActiveAndEnabled()) return t;
    return nullptr;
}

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::DescribeFields(FieldTable<Canvas>& t) {
    Renderer::DescribeFields(t.As<Renderer>());
    t.Property("renderMode", &Canvas::RenderMode, &Canvas::SetRenderMode)
        .Field("camera", &Canvas::camera_)
        .Property("planeDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance)
        .Property("scaleFactor", &Canvas::ScaleFactor, &Canvas::SetScaleFactor)
        .Property("referencePixelsPerUnit", &Canvas::ReferencePixelsPerUnit,
                  &Canvas::SetReferencePixelsPerUnit)
        .Property("sortedIntoCameraView", &Canvas::SortedIntoCameraView,
                  &Canvas::SetSortedIntoCameraView);
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    // Any value but WorldSpace, even one out of range from data, becomes ScreenSpaceCamera, which
    // leaves PlaceRoot two cases to handle.
    renderMode_ = mode == CanvasRenderMode::WorldSpace ? mode : CanvasRenderMode::ScreenSpaceCamera;
}

void Canvas::SetWorldCamera(Camera* camera) {
    camera_ = Handle<Camera>(camera);
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
}

void Canvas::SetScaleFactor(float factor) {
    // Zero, negative, infinite and NaN factors become 1, because PlaceRoot divides the pixel size
    // by this value.
    scaleFactor_ = factor > 0 && std::isfinite(factor) ? factor : 1.0f;
}

void Canvas::SetReferencePixelsPerUnit(float ppu) {
    // Written as a negated test so that NaN is refused too; the old value then stays and no layout
    // is asked for.
    if (!(ppu > 0) || ppu == referencePixelsPerUnit_) return;
    referencePixelsPerUnit_ = ppu;
    MarkDirty(CanvasDirty::Layout);
}

// Adds the rectangle when the object has none, so callers need no null check, but even a const
// query can change the object.
RectTransform& Canvas::Root() const {
    RectTransform* root = RectTransform::Of(GetObject());
    if (!root) root = &GetObject().Add<RectTransform>();
    return *root;
}

Vector2 Canvas::Size() const {
    return Root().Size();
}

Vector2 Canvas::PixelSize() const {
    if (const Camera* cam = camera_.Get())
        return {static_cast<float>(cam->PixelWidth()), static_cast<float>(cam->PixelHeight())};
    const Screen& s = GetWorld().GetScreen();
    return {static_cast<float>(s.Width()), static_cast<float>(s.Height())};
}

float Canvas::WorldScale() const {
    return GetTransform().LocalScale().x;
}

Ray Canvas::ScreenPointToRay(Vector2 screenPoint) const {
    if (const Camera* cam = camera_.Get()) return cam->ScreenPointToRay(screenPoint);
    // With no camera PlaceRoot maps one world unit to one pixel, so the screen point serves
    // directly as world x and y. The ray starts 1e5 units off the canvas's depth and runs forward
    // to it.
    const float z = GetTransform().Position().z;
    return Ray({screenPoint.x, screenPoint.y, z - 1e5f}, Vector3::Forward());
}

// Marks the nearest canvas at or above the object and stops there: a change inside a nested canvas
// does not make the outer one rebuild. With no canvas above, nothing happens.
void Canvas::MarkDirty(const Object& object, CanvasDirty what) {
    for (const Object* o = &object; o; o = o->Parent()) {
        if (Canvas* c = o->Find<Canvas>()) {
            c->MarkDirty(what);
            return;
        }
    }
}

void Canvas::ForceUpdateCanvases(World& world) {
    std::vector<Canvas*> canvases;
    CollectActiveComponents(world, canvases);
    // Asked again here because updating one canvas runs layout and graphic code that may have
    // disabled another one already collected.
    for (Canvas* c : canvases)
        if (c->IsActiveAndEnabled()) c->UpdateNow();
}

// --- Placement ---

void Canvas::PlaceRoot() {
    RectTransform& root = Root();
    if (renderMode_ == CanvasRenderMode::WorldSpace) {
        if (root.IsPositionDriven()) root.SetPositionDriven(false);
        // Forgetting the last placement makes a later return to camera mode place the root afresh,
        // even if the camera has not moved since.
        placed_.valid = false;
        return;
    }
    Placement p;
    const Camera* cam = camera_.Get();
    p.hasCamera = cam != nullptr;
    if (cam) {
        const Transform& ct = cam->GetTransform();
        p.cameraPosition = ct.Position();
        p.cameraRotation = ct.Rotation();
        p.camera = cam->Settings();
    }
    p.pixels = PixelSize();
    p.scale = scaleFactor_;
    p.plane = planeDistance_;
    p.mode = renderMode_;
    p.valid = true;
    // With the same inputs as last time the root is left untouched, so a still camera causes no
    // writes to the rectangle or transform.
    if (placed_.valid && placed_.hasCamera == p.hasCamera && placed_.pixels == p.pixels &&
        placed_.scale == p.scale && placed_.plane == p.plane &&
        placed_.cameraPosition == p.cameraPosition && placed_.cameraRotation == p.cameraRotation &&
        SameSettings(placed_.camera, p.camera))
        return;
    placed_ = p;

    root.SetPositionDriven(true);
    root.SetAnchors(Vector2::Zero(), Vector2::Zero());
    root.SetPivot({0.5f, 0.5f});
    // The size is in canvas units: 1920 x 1080 pixels at a scale factor of 2 give a root of 960 x
    // 540.
    root.SetSizeDelta(p.pixels / scaleFactor_);

    Transform& t = GetTransform();
    float worldScale = scaleFactor_;
    if (cam) {
        const float pixelHeight = std::max(p.pixels.y, 1.0f);
        // The height visible at the canvas's plane, shared out over the pixels. Orthographic size
        // 5 at 1000 pixels gives 2 * 5 / 1000 = 0.01 units per pixel; in perspective the visible
        // height grows with planeDistance_.
        const float worldPerPixel =
            p.camera.orthographic
                ? 2.0f * p.camera.orthographicSize / pixelHeight
                : 2.0f * planeDistance_ * std::tan(p.camera.fieldOfView * 0.5f * Math::DegToRad) /
                      pixelHeight;
        // One canvas unit spans scaleFactor_ pixels. This undoes the division in the root's size,
        // so the rectangle fills the view at any factor.
        worldScale = worldPerPixel * scaleFactor_;
        t.SetPosition(p.cameraPosition + p.cameraRotation * Vector3::Forward() * planeDistance_);
        t.SetRotation(p.cameraRotation);
    } else {
        t.SetPosition({p.pixels.x * 0.5f, p.pixels.y * 0.5f, 0});
        t.SetRotation(Quaternion::Identity());
    }
    Vector3 parentScale = Vector3::One();
    if (const Object* parent = GetObject().Parent())
        parentScale = parent->GetTransform().LossyScale();
    // The local scale divides out the parent's, so the canvas keeps its world size under a scaled
    // parent: 0.01 under a scale of 2 becomes 0.005. A scale near zero counts as 1 to avoid
    // dividing by it.
    auto safe = [](float v) { return std::fabs(v) > 1e-12f ? v : 1.0f; };
    t.SetLocalScale({worldScale / safe(parentScale.x), worldScale / safe(parentScale.y),
                     worldScale / safe(parentScale.z)});
}

// --- Elements ---

bool Canvas::ElementsMatch(const Object& object, std::size_t& index, int depth) const {
    // Walks the live tree in the order CollectElements used and compares it with the stored list,
    // with index running on through the recursion. Added, reordered and newly active objects fail
    // here. One removed from the end does not: for root, A, B with B gone the walk succeeds at
    // index 2, so the caller must also compare index with the list's size.
    if (index >= elements_.size() || !SameObject(elements_[index].handle, object)) return false;
    ++index;
    for (const Object& child : object.Children()) {
        if (!child.IsActiveInHierarchy()) continue;
        if (index < elements_.size() && SameObject(elements_[index].handle, child)) {
            if (!ElementsMatch(child, index, depth + 1)) return false;
            continue;
        }
        // A child that is not the next element is accepted only if it was recorded as a nested
        // canvas; its own children are not looked at.
        bool nested = false;
        for (const auto& h : nested_) nested = nested || SameObject(h, child);
        if (!nested) return false;
    }
    return true;
}

// Appends the object before its children, so a parent's index is always lower than its child's.
// Parents are kept as indices because the vector may move its elements as it grows; the root has
// -1.
void Canvas::CollectElements(Object& object, int parent) {
    const int index = static_cast<int>(elements_.size());
    Element e;
    e.handle = Handle<Object>(&object);
    e.object = &object;
    e.rect = RectTransform::Of(object);
    e.graphic = FindActive<Graphic>(object);
    e.group = FindActive<CanvasGroup>(object);
    e.mask = FindActive<RectMask>(object);
    // Enabled or not: whether it draws is asked when drawing.
    e.emitter = object.Find<ParticleEmitter>();
    if (e.emitter) e.emitter->SetDrawnBy(this);
    e.parent = parent;
    elements_.push_back(e);
    layout_.Add(object);
    for (Object& child : object.Children()) {
        if (!child.IsActiveInHierarchy()) continue;
        // A nested canvas ends the walk: it is remembered for ElementsMatch, and its subtree stays
        // out of this canvas's elements and layout.
        if (Canvas* c = child.Find<Canvas>(); c && c != this) {
            nested_.push_back(Handle<Object>(&child));
            continue;
        }
        CollectElements(child, index);
    }
}

void Canvas::RebuildElements() {
    elements_.clear();
    nested_.clear();
    layout_.Clear();
    CollectElements(GetObject(), -1);
}

void Canvas::CheckChanges() {
    // With a rebuild already due the comparison is pointless, and the stored object pointers may
    // be out of date.
    if (dirty_ & static_cast<std::uint8_t>(CanvasDirty::Structure)) return;
    std::size_t index = 0;
    if (!ElementsMatch(GetObject(), index, 0) || index != elements_.size()) {
        MarkDirty(CanvasDirty::Structure);
        return;
    }
    // Reached only after the handles matched the live tree, so e.object can be followed. A changed
    // rectangle ends the search, as a layout pass also rebuilds the geometry; a changed transform
    // does not, since a later element may still need layout.
    for (const Element& e : elements_) {
        if (e.rect && e.rect->RectVersion() != e.rectVersion) {
            MarkDirty(CanvasDirty::Layout);
            return;
        }
        if (e.object->GetTransform().ChangeCount() != e.transformChange)
            MarkDirty(CanvasDirty::Geometry);
    }
}

// Must run after the layout and the geometry. The versions then include what the layout itself
// moved, which CheckChanges would otherwise take for a new change on the next update.
void Canvas::Snapshot() {
    for (Element& e : elements_) {
        e.transformChange = e.object->GetTransform().ChangeCount();
        e.rectVersion = e.rect ? e.rect->RectVersion() : 0;
    }
}

void Canvas::RunLayout() {
    if (!layout_.HasControllers()) return;
    ++layoutPasses_;
    layout_.Run();
}

// A single forward pass: each element takes its matrix, alpha and clip from its parent, which the
// list order has already finished.
void Canvas::BuildGeometry() {
    ++geometryBuilds_;
    mesh_.Clear();
    emitters_.clear();
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        Element& e = elements_[i];
        const Element* p = e.parent >= 0 ? &elements_[static_cast<std::size_t>(e.parent)] : nullptr;
        if (p) {
            const Transform& t = e.object->GetTransform();
            e.toCanvas =
                p->toCanvas * Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
            e.alpha = p->alpha;
            e.blocksRaycasts = p->blocksRaycasts;
            e.hasClip = p->hasClip;
            e.clip = p->clip;
        } else {
            // Canvas space is the root's own local space. The root's transform is left out here
            // and applied in AddTo and Raycast.
            e.toCanvas = Matrix4x4::Identity();
            e.alpha = 1;
            e.blocksRaycasts = true;
            e.hasClip = false;
        }
        // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner
        // group ignores its parents. Raycasts are blocked only if every group that counts agrees.
        if (e.group) {
            const bool reset = e.group->IgnoreParentGroups();
            e.alpha = (reset ? 1.0f : e.alpha) * e.group->Alpha();
            e.blocksRaycasts = (reset || e.blocksRaycasts) && e.group->BlocksRaycasts();
        }
        if (e.mask && e.rect) {
            const Rect r = e.rect->GetRect();
            const Vector4 pad = e.mask->Padding();
            // The clip is the upright box around the four transformed corners, so a mask turned
            // within the canvas clips to more than its rectangle: a 100 x 100 mask at 45 degrees
            // gives about 141 x 141. Padding is taken off left, bottom, right and top, in that
            // order.
            Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
            const Vector2 corners[4] = {{r.x + pad.x, r.y + pad.y},
                                        {r.x + pad.x, r.YMax() - pad.w},
                                        {r.XMax() - pad.z, r.YMax() - pad.w},
                                        {r.XMax() - pad.z, r.y + pad.y}};
            for (const Vector2& c : corners) {
                const Vector3 q = e.toCanvas.MultiplyPoint3x4({c.x, c.y, 0});
                lo = Vector2::Min(lo, {q.x, q.y});
                hi = Vector2::Max(hi, {q.x, q.y});
            }
            if (e.hasClip) {
                lo = Vector2::Max(lo, e.clip.Min());
                hi = Vector2::Min(hi, e.clip.Max());
            }
            // Masks that do not overlap leave hi below lo, such as 50 to 30. Raising hi to lo
            // makes an empty clip instead of a negative size.
            hi = Vector2::Max(hi, lo);
            e.clip = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
            e.hasClip = true;
        }
        if (e.graphic && e.rect) {
            Color multiplier = e.graphic->Tint();
            multiplier.a *= e.alpha;
            // A fully transparent graphic adds no geometry, but Raycast does not look at alpha and
            // can still hit it.
            if (multiplier.a > 0) {
                // Pixels per unit of the element's own space: the canvas's,
                // times the element's scale within the canvas.
                const float scale = e.toCanvas.MultiplyVector(Vector3::Up()).Magnitude();
                const bool clipped = e.hasClip && e.graphic->Maskable();
                mesh_.BeginGraphic(e.toCanvas, multiplier, clipped ? &e.clip : nullptr,
                                   e.graphic->GetMaterial(), std::max(scaleFactor_ * scale, 0.01f));
                // A graphic that throws is logged, and EndGraphic still closes its entry, so the
                // elements after it are built as usual.
                try {
                    e.graphic->PopulateMesh(mesh_);
                } catch (...) {
                    KVT::Common::KVTLogger::LogCurrentException(
                        "Canvas", "building the geometry of \"" + e.object->Name() + "\"");
                }
                mesh_.EndGraphic();
            }
        }
        if (e.emitter && e.alpha > 0) {
            // Stores how many batches come before the particles. An emitter met after two batches
            // gets 2, and AddTo draws it before batch 2. Breaking the batch keeps later graphics
            // from joining one drawn earlier.
            emitters_.push_back(
                {Handle<ParticleEmitter>(e.emitter), mesh_.Batches().size(), e.alpha});
            mesh_.BreakBatch();
        }
    }
    mesh_.Finish();
}

void Canvas::UpdateNow() {
    // The flag turns away nested calls, for example when layout or graphic code calls
    // ForceUpdateCanvases while this canvas is updating.
    if (updating_ || !GetObject().IsAlive()) return;
    updating_ = true;
    if (CanvasScaler* scaler = GetObject().Find<CanvasScaler>();
        scaler && scaler->IsActiveAndEnabled())
        scaler->Refresh();
    // Placement comes before CheckChanges so that a moved or resized root is noticed in this same
    // update.
    PlaceRoot();
    CheckChanges();
    const std::uint8_t want = dirty_;
    if (want != 0) {
        // Each stage implies the later ones: a new structure needs layout, and any bit at all
        // rebuilds the geometry.
        if (want & static_cast<std::uint8_t>(CanvasDirty::Structure)) RebuildElements();
        if (want & (CanvasDirty::Structure | CanvasDirty::Layout)) RunLayout();
        BuildGeometry();
        Snapshot();
    } else {
        mesh_.RefreshMaterials();
    }
    // Marks raised by the layout and the graphics while this ran are its own
    // doing, not new changes.
    dirty_ = 0;
    updating_ = false;
}

// --- Raycasts ---

void Canvas::Raycast(const Ray& ray, std::vector<UiRaycastHit>& hits) {
    UpdateNow();
    const Transform& rootTransform = GetTransform();
    const Matrix4x4 worldToCanvas = rootTransform.WorldToLocal();
    const Matrix4x4& canvasToWorld = rootTransform.LocalToWorld();
    const Vector3 origin = worldToCanvas.MultiplyPoint3x4(ray.origin);
    const Vector3 direction = worldToCanvas.MultiplyVector(ray.direction);
    // Goes from the last element drawn to the first, so within this canvas the topmost hit is
    // added first.
    for (std::size_t i = elements_.size(); i-- > 0;) {
        const Element& e = elements_[i];
        if (!e.graphic || !e.rect || !e.blocksRaycasts || !e.graphic->RaycastTarget() ||
            !e.graphic->IsActiveAndEnabled())
            continue;
        const Vector3 o = e.toCanvas.MultiplyPoint3x4(Vector3::Zero());
        const Vector3 ax = e.toCanvas.MultiplyVector(Vector3::Right());
        const Vector3 ay = e.toCanvas.MultiplyVector(Vector3::Up());
        const Vector3 n = Vector3::Cross(ax, ay);
        const float along = Vector3::Dot(n, direction);
        // A ray parallel to the element's plane, or an element scaled flat, has no usable crossing
        // point; a negative t lies behind the ray's origin.
        if (std::fabs(along) < 1e-12f) continue;
        const float t = Vector3::Dot(n, o - origin) / along;
        if (t < 0) continue;
        const Vector3 point = origin + direction * t;
        const Vector3 d = point - o;
        const float xx = Vector3::Dot(ax, ax), xy = Vector3::Dot(ax, ay), yy = Vector3::Dot(ay, ay);
        const float det = xx * yy - xy * xy;
        if (std::fabs(det) < 1e-20f) continue;
        const float xd = Vector3::Dot(ax, d), yd = Vector3::Dot(ay, d);
        // Solves d = local.x * ax + local.y * ay, which also holds for scaled or skewed axes. With
        // ax = (2, 0, 0), ay = (0, 2, 0) and d = (6, 4, 0), det is 16 and local is (3, 2).
        const Vector2 local{(yy * xd - xy * yd) / det, (xx * yd - xy * xd) / det};
        const Rect r = e.rect->GetRect();
        if (local.x < r.XMin() || local.x > r.XMax() || local.y < r.YMin() || local.y > r.YMax())
            continue;
        // The clip is kept in canvas space, so it is tested against point, whereas the rectangle
        // above is tested against local.
        if (e.hasClip && e.graphic->Maskable() &&
            (point.x < e.clip.XMin() || point.x > e.clip.XMax() || point.y < e.clip.YMin() ||
             point.y > e.clip.YMax()))
            continue;
        if (!e.graphic->IsRaycastLocationValid(local)) continue;
        UiRaycastHit hit;
        hit.object = e.handle;
        hit.graphic = e.graphic;
        hit.canvas = this;
        hit.depth = static_cast<int>(i);
        hit.worldPosition = canvasToWorld.MultiplyPoint3x4(point);
        // Measured in world space, so distances from canvases of different scales can be compared.
        hit.distance = Vector3::Distance(hit.worldPosition, ray.origin);
        hits.push_back(hit);
    }
}

// --- Drawing ---

Bounds Canvas::WorldBounds() const {
    // Covers the root's rectangle only; elements reaching outside it do not enlarge the bounds.
    const auto corners = Root().GetWorldCorners();
    Bounds b(corners[0], Vector3::Zero());
    for (const Vector3& c : corners) b.Encapsulate(c);
    return b;
}

namespace {

// The affine map that takes a point where one camera shows it to the point
// another camera shows at the same viewport place and depth (exact when both
// are orthographic): the images of the origin and of the three unit axes.
Matrix4x4 ViewToView(const CameraProjection& from, const CameraProjection& to) {
    auto map = [&](Vector3 p) { return to.ViewportToWorldPoint(from.WorldToViewportPoint(p)); };
    // Subtracting the origin's image leaves pure directions for the first three columns, with the
    // shift in the fourth. Between orthographic cameras that differ by a move of 10 along x, the
    // axes stay unit and o is (10, 0, 0).
    const Vector3 o = map(Vector3::Zero());
    const Vector3 x = map({1, 0, 0}) - o, y = map({0, 1, 0}) - o, z = map({0, 0, 1}) - o;
    Matrix4x4 m;
    const Vector3 columns[4] = {x, y, z, o};
    for (int c = 0; c < 4; ++c) {
        m(0, c) = columns[c].x;
        m(1, c) = columns[c].y;
        m(2, c) = columns[c].z;
    }
    return m;
}

}  // namespace

bool Canvas::AddTo(DrawList& list) const {
    // Drawing comes after the frame's deferred destroys: catch up with them.
    // A component is never a const object, so this is only a const view.
    const_cast<Canvas*>(this)->UpdateNow();
    Matrix4x4 toWorld = GetTransform().LocalToWorld();
    // Redraws the canvas at the place in the listing camera's view that it has in its own camera's
    // view.
    if (const Camera* own = camera_.Get(); sortedIntoCameraView_ && own)
        toWorld = ViewToView(own->Projection(), list.Camera()) * toWorld;
    // One layer at the root's depth: the drawing order is the hierarchy's.
    list.SetDepthOverride(list.SortDepthAt(toWorld.MultiplyPoint3x4(Vector3::Zero())));
    const Matrix4x4 fromWorld = GetTransform().WorldToLocal();
    bool any = false;
    std::size_t next = 0;
    auto addEmitters = [&](std::size_t beforeBatch) {
        // next runs on across the calls and never goes back. This relies on BuildGeometry adding
        // the emitters in rising order of beforeBatch; skipped emitters are passed over too.
        for (; next < emitters_.size() && emitters_[next].beforeBatch == beforeBatch; ++next) {
            const ParticleEmitter* e = emitters_[next].emitter.Get();
            if (!e || !e->IsActiveAndEnabled() || e->ParticleCount() == 0) continue;
            // The particles in the canvas's space, on its plane.
            const ParticleEmitter::Quads q = e->BuildQuads();
            const Matrix4x4 toCanvas = fromWorld * q.toWorld;
            flattened_.resize(q.positions.size());
            for (std::size_t i = 0; i < q.positions.size(); ++i) {
                const Vector3 p = toCanvas.MultiplyPoint3x4(q.positions[i]);
                flattened_[i] = {p.x, p.y, 0};
            }
            any |= list.AddGeometry(flattened_, q.uvs, q.colours, q.indices, toWorld, *q.material,
                                    Key(), Color(1, 1, 1, emitters_[next].alpha), CullMode::Off);
        }
    };
    const auto batches = mesh_.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        addEmitters(i);
        const CanvasMesh::Batch& b = batches[i];
        if (b.indexCount == 0) continue;
        // The |= form calls AddGeometry for each batch; a short-circuiting || would stop drawing
        // after the first success.
        any |=
            list.AddGeometry(mesh_.Positions(b), mesh_.Uvs(b), mesh_.Colours(b), mesh_.Indices(b),
                             toWorld, *b.material, Key(), Color::White(), CullMode::Off);
    }
    // Emitters met after the last graphic carry the batch count itself as their position, which
    // the loop never reaches.
    addEmitters(batches.size());
    list.SetDepthOverride(NAN);
    return any;
}

// --- Lifecycle ---

void Canvas::OnCreated() {
    // Called for its side effect: it gives the object a RectTransform if it has none.
    Root();
    MarkDirty(CanvasDirty::Structure);
}

void Canvas::OnEnabled() {
    MarkDirty(CanvasDirty::Structure);
    placed_.valid = false;
    // The canvas above must rebuild as well, because its element list stops at a nested canvas.
    if (const Object* parent = GetObject().Parent()) MarkDirty(*parent, CanvasDirty::Structure);
}

void Canvas::OnDisabled() {
    if (const Object* parent = GetObject().Parent()) MarkDirty(*parent, CanvasDirty::Structure);
}

void Canvas::OnEndOfFrame() {
    UpdateNow();
}

}  // namespace Engine::UI
