#pragma once
// The events the event system raises on components. A component takes an
// event by implementing its interface; the event system finds the handler
// from the object under the pointer up through its parents.
#include <string_view>

namespace Engine {
class Input;
}

namespace Engine::UI {

struct PointerEventData;

#define ENGINE_UI_HANDLER(Name, Method)                  \
    class Name {                                         \
    public:                                              \
        virtual void Method(PointerEventData& data) = 0; \
                                                         \
    protected:                                           \
        ~Name() = default;                               \
    }

ENGINE_UI_HANDLER(IPointerEnterHandler, OnPointerEnter);
ENGINE_UI_HANDLER(IPointerExitHandler, OnPointerExit);
ENGINE_UI_HANDLER(IPointerDownHandler, OnPointerDown);
ENGINE_UI_HANDLER(IPointerUpHandler, OnPointerUp);
ENGINE_UI_HANDLER(IPointerClickHandler, OnPointerClick);
ENGINE_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag);
ENGINE_UI_HANDLER(IBeginDragHandler, OnBeginDrag);
ENGINE_UI_HANDLER(IDragHandler, OnDrag);
ENGINE_UI_HANDLER(IEndDragHandler, OnEndDrag);
ENGINE_UI_HANDLER(IDropHandler, OnDrop);
ENGINE_UI_HANDLER(IScrollHandler, OnScroll);

#undef ENGINE_UI_HANDLER

// The selected object (the focused input field) hears when it gains and
// loses the selection, and gets the keyboard every frame while selected.
class ISelectHandler {
public:
    virtual void OnSelect() = 0;

protected:
    ~ISelectHandler() = default;
};

class IDeselectHandler {
public:
    virtual void OnDeselect() = 0;

protected:
    ~IDeselectHandler() = default;
};

class IUpdateSelectedHandler {
public:
    // `typed` holds the text typed this frame (UTF-8).
    virtual void OnUpdateSelected(const Input& input, std::string_view typed) = 0;

protected:
    ~IUpdateSelectedHandler() = default;
};

}  // namespace Engine::UI
