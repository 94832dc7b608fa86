#pragma once
// A selectable that raises events: click (pressed and let go over it), down,
// up, exit (the pointer left it) and long press (held down over it for
// `longPressTime` seconds). A button whose long-press event has listeners
// treats the long press as the action of that press: letting go afterwards
// raises no click. Events are raised only while the button is interactable.
//
// Data fields: those of Selectable and "longPressTime" (seconds; 0 or less:
// no long press).
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    static void DescribeFields(FieldTable<Button>& t);

    UiEvent<> onClick;
    UiEvent<> onDown;
    UiEvent<> onUp;
    UiEvent<> onExit;
    UiEvent<> onLongPress;

    float LongPressTime() const { return longPressTime_; }
    void SetLongPressTime(float seconds) { longPressTime_ = seconds; }
    // True from the long press until the pointer is let go.
    bool LongPressFired() const { return longPressFired_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    float longPressTime_ = 0.75f;
    float heldFor_ = 0;
    bool holding_ = false;
    bool pressedHere_ = false;
    bool longPressFired_ = false;
};

}  // namespace Engine::UI
