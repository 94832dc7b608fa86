#pragma once
// Turns the frame's pointer and key input into UI events: each frame it
// raycasts every active canvas at each pointer, topmost graphic first (by
// camera depth, sorting layer and order, then drawing order, so later
// siblings are on top), and the 2-D world's colliders through each
// Physics2DRaycaster (under the UI of the same camera depth), and raises
// enter and exit, down, up and click, drags (once the pointer has moved the
// drag threshold from its press), drop and scroll on the handlers found from
// the object hit up through its parents. Keys and typed text go to the
// selected object.
//
// With multi-touch off (the default) only the first touch counts; others are
// ignored until they end. Deactivating the event system's object (or
// disabling it) stops all UI input: presses in progress are let go without a
// click and hovered objects hear an exit.
//
// The input is the frame's input state that the host fills: the one given
// to SetInput, else the one in the world's UI services; a system without
// either does nothing.
//
// Data fields: "dragThreshold" (pixels), "multiTouch".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
class Input;
}

namespace Engine::UI {

class EventSystem : public Component {
public:
    EventSystem();
    ~EventSystem() override;

    static void DescribeFields(FieldTable<EventSystem>& t);

    // The input read each frame (the host's); null for the services' one.
    // Not owned: it must outlive this component or be reset first.
    void SetInput(const Input* input) { input_ = input; }
    // The input in use this frame, or null.
    const Input* GetInput() const;

    int DragThreshold() const { return dragThreshold_; }
    // Negative values are taken as 0.
    void SetDragThreshold(int pixels) { dragThreshold_ = pixels > 0 ? pixels : 0; }
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    // The selected object (the focused input field), or null. Selecting
    // another object tells the old one it lost the selection first.
    Object* CurrentSelected() const { return selected_.Get(); }
    void SetSelected(Object* object);

    // Whether any pointer (or the one with this id) is over a graphic that
    // takes raycasts (objects of the 2-D world do not count).
    bool IsPointerOverUi() const;
    bool IsPointerOverUi(int pointerId) const;

    // Every hit at a screen point over all active canvases, topmost first
    // (the UI only: the 2-D world's colliders are not among them).
    void RaycastAll(Vector2 screenPoint, std::vector<UiRaycastHit>& hits);

    // Text to give the selected object this frame after the input's typed
    // text (UTF-8), for text that arrives other than through the input.
    void AddTypedText(std::string_view utf8) { pendingText_.append(utf8); }

    // The first active event system of the world, or null.
    static EventSystem* Find(World& world);

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    struct Pointer {
        bool inUse = false;
        bool down = false;
        bool seen = false;
        PointerEventData data;
        std::vector<Handle<Object>> hovered;
    };

    Pointer& PointerFor(int id);
    Pointer* FindPointer(int id);
    void Raycast(Pointer& p);
    // The UI's hits and those of the 2-D colliders Physics2DRaycasters reach.
    void RaycastPointer(Vector2 screenPoint, std::vector<UiRaycastHit>& hits);
    void Process(Pointer& p, Vector2 position, bool pressed, bool released, bool leaves);
    void Press(Pointer& p, Object* current);
    void Release(Pointer& p, Object* current);
    void Drag(Pointer& p);
    void EnterExit(Pointer& p, Object* target);
    void LetGo(Pointer& p);
    void ProcessMouse();
    void ProcessTouches();
    void ProcessSelected();

    const Input* input_ = nullptr;
    const Input* frameInput_ = nullptr;
    std::weak_ptr<class UiServices> services_;
    int dragThreshold_ = 10;
    bool multiTouch_ = false;
    Handle<Object> selected_;
    std::vector<Pointer> pointers_;
    // The active canvases and 2D raycasters, walked for again only when the
    // world's objects changed; copied out for each raycast, which may change them.
    ActiveComponentsCache<class Canvas> canvasCache_;
    ActiveComponentsCache<class Physics2DRaycaster> raycasterCache_;
    std::vector<class Canvas*> canvases_;
    std::vector<class Physics2DRaycaster*> raycasters_;
    std::vector<UiRaycastHit> hits_;
    std::string pendingText_;
    std::string typed_;
};

}  // namespace Engine::UI
