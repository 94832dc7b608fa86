/*
 * Runs the UI's input once a frame: OnFrame fixes the input to read, feeds touches or the mouse to
 * Process, and gives the keyboard to the selected object last. Process raycasts at the pointer,
 * then handles press, release, hover and drag in that order. What must last between frames (press,
 * drag, hovered objects) lives in a Pointer slot per mouse or finger, freed when the pointer is
 * let go. Handlers run in the middle of these steps and may destroy objects, so objects are kept
 * as handles and read again after events are raised.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/backend/Input.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/World.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/UiServices.h"
#include "foundations/logging/KVTLogger.h"

namespace Engine::UI {

namespace ExecuteEvents::Detail {
// Call it only from inside a catch block, as Execute does, since it logs the exception being
// handled. The try keeps a second exception from leaving a noexcept function, which would end the
// program.
void ReportHandlerException(const Object& target) noexcept {
    try {
        KVT::Common::KVTLogger::LogCurrentException(
            "EventSystem", "UI event handler of \"" + target.Name() + "\"");
    } catch (...) {
        // Reporting failed (out of memory); input handling goes on.
    }
}
}  // namespace ExecuteEvents::Detail

namespace {

using namespace ExecuteEvents;

// A later press on the same object within this time counts as a repeat.
constexpr double kRepeatClickSeconds = 0.3;

float CameraDepth(const UiRaycastHit& h) {
    // A canvas without a world camera counts as depth 0: it ties with a camera of depth 0 and lies
    // under one of depth 1.
    const Camera* c = h.canvas ? h.canvas->WorldCamera() : h.camera;
    return c ? c->Depth() : 0;
}

// Topmost first: a later camera, then the UI over the 2-D world, a higher
// sorting layer, a higher order, then what the canvas draws later; world
// hits of one depth go nearest first; other ties keep the order hits were
// gathered in.
bool Above(const UiRaycastHit& a, const UiRaycastHit& b) {
    const float da = CameraDepth(a), db = CameraDepth(b);
    if (da != db) return da > db;
    if (!a.canvas || !b.canvas) {
        if (a.canvas || b.canvas) return a.canvas != nullptr;
        return a.distance < b.distance;
    }
    if (a.canvas->SortingLayer() != b.canvas->SortingLayer())
        return a.canvas->SortingLayer() > b.canvas->SortingLayer();
    if (a.canvas->SortingOrder() != b.canvas->SortingOrder())
        return a.canvas->SortingOrder() > b.canvas->SortingOrder();
    // Drawing depth is compared only within one canvas. Hits of two canvases that tie up to here
    // stay as gathered, and RaycastAll gathers the later canvas first.
    if (a.canvas != b.canvas) return false;
    return a.depth > b.depth;
}

// Insertion sort: stable, and no allocation.
void SortTopmostFirst(std::vector<UiRaycastHit>& hits) {
    for (std::size_t i = 1; i < hits.size(); ++i) {
        UiRaycastHit h = hits[i];
        std::size_t j = i;
        for (; j > 0 && Above(h, hits[j - 1]); --j) hits[j] = hits[j - 1];
        hits[j] = h;
    }
}

}  // namespace

EventSystem::EventSystem() {
    // The mouse and ten fingers without growing later.
    pointers_.reserve(11);
}

EventSystem::~EventSystem() = default;

void EventSystem::DescribeFields(FieldTable<EventSystem>& t) {
    t.Property("dragThreshold", &EventSystem::DragThreshold, &EventSystem::SetDragThreshold)
        .Property("multiTouch", &EventSystem::MultiTouchEnabled,
                  &EventSystem::SetMultiTouchEnabled);
}

EventSystem* EventSystem::Find(World& world) {
    std::vector<EventSystem*> all;
    CollectActiveComponents(world, all);
    for (EventSystem* e : all)
        if (e->IsActiveAndEnabled()) return e;
    return nullptr;
}

void EventSystem::SetSelected(Object* object) {
    Object* old = selected_.Get();
    if (old == object) return;
    // Stored before any handler runs, so a deselect handler that asks for the selection sees the
    // new object, and one that selects something else has the last word.
    selected_ = Handle<Object>(object);
    if (old) Execute(old, &IDeselectHandler::OnDeselect);
    // A deselect handler may have chosen another object already.
    if (object && selected_.Get() == object) Execute(object, &ISelectHandler::OnSelect);
}

bool EventSystem::IsPointerOverUi() const {
    for (const Pointer& p : pointers_)
        if (p.inUse && p.data.pointerCurrentRaycast.object && p.data.pointerCurrentRaycast.canvas)
            return true;
    return false;
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.inUse && p.data.pointerId == pointerId)
            return p.data.pointerCurrentRaycast.object && p.data.pointerCurrentRaycast.canvas;
    return false;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<UiRaycastHit>& hits) {
    hits.clear();
    canvases_ = canvasCache_.Get(GetWorld());
    // Latest first: of two canvases that tie in camera depth, sorting layer
    // and order, the one later in the scene draws over the other, so it is
    // the one on top.
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        Canvas* c = *it;
        if (!c->IsActiveAndEnabled()) continue;
        c->Raycast(c->ScreenPointToRay(screenPoint), hits);
    }
    SortTopmostFirst(hits);
}

void EventSystem::RaycastPointer(Vector2 screenPoint, std::vector<UiRaycastHit>& hits) {
    RaycastAll(screenPoint, hits);
    raycasters_ = raycasterCache_.Get(GetWorld());
    if (raycasters_.empty()) return;
    for (Physics2DRaycaster* r : raycasters_)
        if (r->IsActiveAndEnabled()) r->Raycast(screenPoint, hits);
    // The world's hits were appended behind the sorted UI hits, so sort again: a collider seen by
    // a camera of depth 1 rises above a canvas hit at depth 0, while at equal depth it stays
    // below.
    SortTopmostFirst(hits);
}

EventSystem::Pointer* EventSystem::FindPointer(int id) {
    for (Pointer& p : pointers_)
        if (p.inUse && p.data.pointerId == id) return &p;
    return nullptr;
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    if (Pointer* p = FindPointer(id)) return *p;
    Pointer* slot = nullptr;
    for (Pointer& p : pointers_)
        if (!p.inUse) slot = &p;
    // Growing past the reserved capacity moves the pointers, so a Pointer& or Pointer* taken
    // earlier must not be used after this.
    if (!slot) slot = &pointers_.emplace_back();
    slot->inUse = true;
    slot->down = false;
    slot->seen = false;
    slot->data = PointerEventData();
    slot->data.pointerId = id;
    slot->hovered.clear();
    return *slot;
}

void EventSystem::Raycast(Pointer& p) {
    RaycastPointer(p.data.position, hits_);
    p.data.pointerCurrentRaycast = hits_.empty() ? UiRaycastHit() : hits_.front();
    Canvas* canvas =
        hits_.empty() ? nullptr : const_cast<Canvas*>(p.data.pointerCurrentRaycast.canvas);
    p.data.currentCanvas = Handle<Canvas>(canvas);
}

// Moves the hover from the object last entered to `target`, raising events only on what differs
// between their parent chains. Going from a button's label to its icon, the label hears an exit
// and the icon an enter; the button, parent of both, hears nothing. A null target leaves
// everything.
void EventSystem::EnterExit(Pointer& p, Object* target) {
    PointerEventData& d = p.data;
    Object* old = d.pointerEnter.Get();
    if (old == target && target) return;
    // `old` is also null when the object last entered was destroyed. Its parents may still be in
    // `hovered`, so they hear an exit here, and the target's whole chain is then entered afresh.
    if (!target || !old) {
        // Leave everything that was entered.
        for (std::size_t i = p.hovered.size(); i-- > 0;) {
            if (Object* h = p.hovered[i].Get()) Execute(h, &IPointerExitHandler::OnPointerExit, d);
        }
        p.hovered.clear();
        d.pointerEnter.Reset();
        if (!target) return;
        old = nullptr;
    }
    // The nearest object above both stays entered.
    Object* common = nullptr;
    for (Object* a = old; a && !common; a = a->Parent())
        for (Object* b = target; b; b = b->Parent())
            if (a == b) {
                common = a;
                break;
            }
    for (Object* o = old; o && o != common; o = o->Parent()) {
        Execute(o, &IPointerExitHandler::OnPointerExit, d);
        std::erase_if(p.hovered, [o](const Handle<Object>& h) { return h.Get() == o || !h; });
    }
    d.pointerEnter = Handle<Object>(target);
    for (Object* o = target; o && o != common; o = o->Parent()) {
        Execute(o, &IPointerEnterHandler::OnPointerEnter, d);
        p.hovered.push_back(Handle<Object>(o));
    }
}

void EventSystem::Press(Pointer& p, Object* current) {
    PointerEventData& d = p.data;
    d.eligibleForClick = true;
    d.delta = Vector2::Zero();
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.pressCanvas = d.currentCanvas;

    // Pressing elsewhere than the selected object ends its selection.
    if (Object* selected = selected_.Get()) {
        Object* selectHandler = GetEventHandler<ISelectHandler>(current);
        if (selectHandler != selected) SetSelected(nullptr);
    }
    // Before the down event, so that a finger landing on an object raises enter and then down.
    // Process skips its own EnterExit in a frame with a press.
    EnterExit(p, current);

    Object* pressed = ExecuteHierarchy(current, &IPointerDownHandler::OnPointerDown, d);
    // An object that handles clicks but not downs still has to count as pressed, or Release would
    // find nothing to click.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(current);
    const double now = GetWorld().Clock().TimeSinceStart();
    // The time runs from the previous press, not the first: presses on one object at 1.00, 1.25
    // and 1.50 seconds count 1, 2, 3. lastPress is compared because Release has reset pointerPress
    // by then.
    if (pressed && pressed == d.lastPress.Get() && now - d.clickTime < kRepeatClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = Handle<Object>(pressed);
    d.rawPointerPress = Handle<Object>(current);
    d.lastPress = Handle<Object>(pressed);

    Object* drag = GetEventHandler<IDragHandler>(current);
    d.pointerDrag = Handle<Object>(drag);
    // Comes after useDragThreshold was set above, so the handler can clear it and have Drag begin
    // without waiting for the threshold.
    if (drag) Execute(drag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, d);
}

void EventSystem::Release(Pointer& p, Object* current) {
    PointerEventData& d = p.data;
    Object* pressed = d.pointerPress.Get();
    if (pressed) Execute(pressed, &IPointerUpHandler::OnPointerUp, d);
    Object* clickHandler = GetEventHandler<IPointerClickHandler>(current);
    // Read again, since the up handler may have destroyed the object. A click needs the release to
    // find the same click handler that was pressed; otherwise a drag in progress is dropped on
    // what lies under the pointer.
    pressed = d.pointerPress.Get();
    if (pressed && pressed == clickHandler && d.eligibleForClick) {
        Execute(pressed, &IPointerClickHandler::OnPointerClick, d);
    } else if (d.dragging && d.pointerDrag) {
        ExecuteHierarchy(current, &IDropHandler::OnDrop, d);
    }
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    // The end of the drag comes after the drop, so the drop handler still sees `dragging` and
    // pointerDrag set.
    if (d.dragging) {
        if (Object* drag = d.pointerDrag.Get()) Execute(drag, &IEndDragHandler::OnEndDrag, d);
    }
    d.dragging = false;
    d.pointerDrag.Reset();
}

void EventSystem::Drag(Pointer& p) {
    PointerEventData& d = p.data;
    Object* drag = d.pointerDrag.Get();
    if (!drag || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        const float threshold = static_cast<float>(dragThreshold_);
        // Squares are compared to spare the root, and reaching the threshold is enough: with 10
        // pixels, a move of (6, 8) gives 100 >= 100 and the drag begins.
        const bool far = (d.position - d.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (d.useDragThreshold && !far) return;
        Execute(drag, &IBeginDragHandler::OnBeginDrag, d);
        d.dragging = true;
    }
    // Once dragging, the press is over: no click comes of it.
    if (Object* pressed = d.pointerPress.Get(); pressed && pressed != drag) {
        // Reached only when the press and the drag belong to different objects. One that takes
        // both keeps its press during the drag and hears its up in Release.
        Execute(pressed, &IPointerUpHandler::OnPointerUp, d);
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
    }
    if (Object* still = d.pointerDrag.Get()) Execute(still, &IDragHandler::OnDrag, d);
}

void EventSystem::Process(Pointer& p, Vector2 position, bool pressed, bool released, bool leaves) {
    PointerEventData& d = p.data;
    // A pointer seen for the first time has no earlier position, so its delta is zero and not a
    // jump from the default one.
    d.delta = p.seen ? position - d.position : Vector2::Zero();
    d.position = position;
    p.seen = true;
    Raycast(p);
    Object* current = d.pointerCurrentRaycast.object.Get();

    if (pressed) {
        Press(p, current);
        p.down = true;
    }
    // Needs a press this pointer took, so a button let go after going down unseen does nothing. A
    // press and release in the same frame run in turn and can make a full click.
    if (released && p.down) {
        Release(p, current);
        p.down = false;
    }
    if (leaves) {
        EnterExit(p, nullptr);
        p.inUse = false;
        return;
    }
    if (!pressed) EnterExit(p, current);
    if (p.down) Drag(p);
}

void EventSystem::ProcessMouse() {
    const Input& in = *frameInput_;
    Pointer& p = PointerFor(PointerEventData::kMouse);
    const bool pressed = in.GetMouseButtonDown(MouseButton::Left);
    const bool released = in.GetMouseButtonUp(MouseButton::Left);
    Process(p, {in.MouseX(), in.MouseY()}, pressed, released, false);
    // A handler run by Process can disable the event system, and OnDisabled then lets this pointer
    // go; the wheel is not sent on in that case.
    if (!p.inUse) return;
    const Vector2 wheel{in.WheelX(), in.WheelY()};
    p.data.scrollDelta = wheel;
    if (wheel.SqrMagnitude() > 0) {
        ExecuteHierarchy(p.data.pointerCurrentRaycast.object.Get(), &IScrollHandler::OnScroll,
                         p.data);
    }
}

void EventSystem::ProcessTouches() {
    const Input& in = *frameInput_;
    const int count = multiTouch_ ? in.TouchCount() : std::min(in.TouchCount(), 1);
    for (int i = 0; i < count; ++i) {
        const Touch& t = in.GetTouch(i);
        Pointer* p = FindPointer(t.fingerId);
        const bool began = t.phase == TouchPhase::Began;
        if (!p) {
            if (!began) continue;  // a finger that came down while another counted
            if (!multiTouch_) {
                // One pointer at a time: wait until the one held is let go.
                bool other = false;
                for (const Pointer& q : pointers_)
                    other = other || (q.inUse && q.data.pointerId != PointerEventData::kMouse);
                if (other) continue;
            }
            p = &PointerFor(t.fingerId);
        }
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        Process(*p, {t.x, t.y}, began, ended, ended);
    }
    // Fingers that vanished from the input (cleared) are let go.
    for (Pointer& p : pointers_) {
        if (!p.inUse || p.data.pointerId == PointerEventData::kMouse) continue;
        bool present = false;
        // Looks through every touch, not just the `count` handled above, so a finger that is still
        // down but no longer first is not let go.
        for (int i = 0; i < in.TouchCount(); ++i)
            present = present || in.GetTouch(i).fingerId == p.data.pointerId;
        if (!present) LetGo(p);
    }
}

void EventSystem::ProcessSelected() {
    typed_.assign(frameInput_->TypedText());
    typed_.append(pendingText_);
    // Cleared before the handler runs, so text it adds waits for the next frame. Text queued while
    // nothing is selected is dropped.
    pendingText_.clear();
    if (Object* selected = selected_.Get()) {
        Execute(selected, &IUpdateSelectedHandler::OnUpdateSelected, *frameInput_,
                std::string_view(typed_));
    }
}

// Ends a pointer without a click or a drop: a pressed object hears its up, a dragged one its end,
// and hovered ones an exit, before the slot is freed.
void EventSystem::LetGo(Pointer& p) {
    PointerEventData& d = p.data;
    if (Object* pressed = d.pointerPress.Get())
        Execute(pressed, &IPointerUpHandler::OnPointerUp, d);
    if (d.dragging) {
        if (Object* drag = d.pointerDrag.Get()) Execute(drag, &IEndDragHandler::OnEndDrag, d);
    }
    d.pointerPress.Reset();
    d.pointerDrag.Reset();
    d.dragging = false;
    d.eligibleForClick = false;
    EnterExit(p, nullptr);
    p.inUse = false;
    p.down = false;
}

const Input* EventSystem::GetInput() const {
    if (input_) return input_;
    if (auto s = services_.lock()) return s->input;
    return nullptr;
}

void EventSystem::OnFrame() {
    if (!input_ && services_.expired()) services_ = UiServices::Find(GetWorld());
    const Input* const input = GetInput();
    if (!input) return;
    // Kept for the whole frame, so a handler that calls SetInput changes what the next frame
    // reads, not this one.
    frameInput_ = input;
    if (input->TouchCount() > 0) {
        // The mouse is not processed while there are touches, so a press or hover it holds would
        // otherwise stay until the touches end.
        if (Pointer* mouse = FindPointer(PointerEventData::kMouse)) LetGo(*mouse);
        ProcessTouches();
    } else {
        ProcessTouches();  // lets go of fingers that are gone
        if (input->MousePresent()) ProcessMouse();
    }
    // After the pointers, so an object selected by this frame's press already gets this frame's
    // text.
    ProcessSelected();
}

void EventSystem::OnDisabled() {
    for (Pointer& p : pointers_)
        if (p.inUse) LetGo(p);
    pendingText_.clear();
}

}  // namespace Engine::UI
