#pragma once
// A button for hold-to-act controls: `onPress` on pointer down and exactly
// one `onRelease` after it, on whichever of pointer up or exit comes first.
#include "engine/ui/UiEvent.h"
#include "ui/controls/buttons/KVTTMPButton.h"

namespace KVT::UI {

class KVTPressReleaseTMPButton : public KVTTMPButton {
public:
    static void DescribeFields(Engine::FieldTable<KVTPressReleaseTMPButton>& t) {
        DescribeTmpFields(t.As<KVTTMPButton>());
    }

    Engine::UI::UiEvent<> onPress;
    Engine::UI::UiEvent<> onRelease;
    bool isPressed = false;

    void OnPointerDown(Engine::UI::PointerEventData& data) override {
        KVTTMPButton::OnPointerDown(data);
        isPressed = true;
        onPress.Invoke();
    }
    void OnPointerUp(Engine::UI::PointerEventData& data) override {
        KVTTMPButton::OnPointerUp(data);
        Release();
    }
    void OnPointerExit(Engine::UI::PointerEventData& data) override {
        KVTTMPButton::OnPointerExit(data);
        Release();
    }

private:
    void Release() {
        if (!isPressed) return;
        isPressed = false;
        onRelease.Invoke();
    }
};

}  // namespace KVT::UI
