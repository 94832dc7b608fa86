#pragma once
// A button in the 2D world of a scene (sprites and text with a 2D collider)
// rather than on the UI canvas, such as the nodes of a map. It takes the
// engine's pointer events from an event trigger on the same object, ignores
// touches outside the screen's safe area, keeps an interactable flag, tints
// its sprites and texts by button state, and re-raises pointer down, up,
// click and drag as its own events with the pointer's screen position.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundations/events/KVTEvent.h"
#include "game/base/services/standins/KVTWorldText.h"
#include "ui/controls/buttons/KVTEventTrigger.h"

namespace Engine {
class Camera;
}

namespace KVT::Common {

enum class ButtonState : std::int32_t {
    Normal = 0,
    Highlighted = 1,
    Pressed = 2,
    Disabled = 3,
    Selected = 4
};

// The UI toolkit's colours per state, a multiplier and a fade time.
struct KVTColorBlock {
    Engine::Color normalColor = Engine::Color::White();
    Engine::Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Engine::Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Engine::Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Engine::Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class KVTWorldSpaceButton2D : public Engine::Component {
public:
    struct TargetSprite {
        void SetColorBlock(const KVTColorBlock& block) { colorBlock = block; }
        void SetState(ButtonState state);
        Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
        KVTColorBlock colorBlock;
    };
    struct TargetText {
        void SetColorBlock(const KVTColorBlock& block) { colorBlock = block; }
        void SetState(ButtonState state);
        Engine::Handle<UI::KVTWorldText> textMesh;
        KVTColorBlock colorBlock;
    };
    struct PointerEvents {
        KVTEvent<Engine::Vector2> onPointerDownEvent;
        KVTEvent<Engine::Vector2> onPointerUpEvent;
        KVTEvent<Engine::Vector2> onPointerClickEvent;
        KVTEvent<> onPointerEnterEvent;
        KVTEvent<> onPointerExitEvent;
        KVTEvent<Engine::Vector2> onPointerDragStarted;
        KVTEvent<Engine::Vector2> onPointerDragEnded;
        KVTEvent<Engine::Vector2> onPointerDrag;
        KVTEvent<Engine::Vector2> onPointerDownWhileNotInteractable;
        KVTEvent<Engine::Vector2> onPointerUpWhileNotInteractable;
        KVTEvent<> onPointerClickWhileNotInteractable;
    };
    using PositionListener = KVTDelegate<Engine::Vector2>;

    bool isInteractable() const { return _isInteractable; }
    virtual void SetInteractable(bool argInteractable);
    void SetCancelOnDrag(bool argCancelOnDrag) { cancelOnPointerExit = argCancelOnDrag; }
    virtual void CancelButtonClick() { cancelButtonClick = true; }
    void SetColorBlockForSprite(int argSpriteIndex, const KVTColorBlock& argColorBlock);
    void SetColorBlockForText(int argTextIndex, const KVTColorBlock& argColorBlock);
    // Pressed is ignored; other states are stored and applied.
    virtual void SetButtonState(ButtonState argButtonState);
    virtual void SetGraphicsColor(ButtonState argButtonState);
    ButtonState currentButtonState() const { return _currentButtonState; }
    static Engine::Color GetColorBlockColor(const KVTColorBlock& block, ButtonState state);
    bool ContainsWorldPoint(Engine::Vector3 argPos) const;
    bool ContainsScreenPoint(Engine::Vector2 argScreenPos,
                             const Engine::Camera& argCameraRef) const;
    Engine::BoxCollider2D* buttonCollider() const;

    // The handlers of the event trigger.
    void OnPointerDown(const UI::KVTPointerEventData& data);
    virtual void OnPointerUp(const UI::KVTPointerEventData& data);
    virtual void OnPointerClick(const UI::KVTPointerEventData& data);
    virtual void OnPointerEnter(const UI::KVTPointerEventData&) {}
    virtual void OnPointerExit(const UI::KVTPointerEventData& data);
    void OnPointerDragStarted(const UI::KVTPointerEventData& data) {
        pointerEvents.onPointerDragStarted.Trigger(data.position);
    }
    void OnPointerDragEnded(const UI::KVTPointerEventData& data) {
        pointerEvents.onPointerDragEnded.Trigger(data.position);
    }
    void OnPointerDrag(const UI::KVTPointerEventData& data) {
        pointerEvents.onPointerDrag.Trigger(data.position);
    }

    void AddOnPointerDownListener(const PositionListener& l) {
        pointerEvents.onPointerDownEvent += l;
    }
    void RemoveOnPointerDownListener(const PositionListener& l) {
        pointerEvents.onPointerDownEvent -= l;
    }
    void AddOnPointerUpListener(const PositionListener& l) { pointerEvents.onPointerUpEvent += l; }
    void RemoveOnPointerUpListener(const PositionListener& l) {
        pointerEvents.onPointerUpEvent -= l;
    }
    void AddOnClickListener(const PositionListener& l) { pointerEvents.onPointerClickEvent += l; }
    void RemoveOnClickListener(const PositionListener& l) {
        pointerEvents.onPointerClickEvent -= l;
    }
    void AddOnDragStartedListener(const PositionListener& l) {
        pointerEvents.onPointerDragStarted += l;
    }
    void RemoveOnDragStartedListener(const PositionListener& l) {
        pointerEvents.onPointerDragStarted -= l;
    }
    void AddOnDragEndedListener(const PositionListener& l) {
        pointerEvents.onPointerDragEnded += l;
    }
    void RemoveOnDragEndedListener(const PositionListener& l) {
        pointerEvents.onPointerDragEnded -= l;
    }
    void AddDragListener(const PositionListener& l) { pointerEvents.onPointerDrag += l; }
    void RemoveDragListener(const PositionListener& l) { pointerEvents.onPointerDrag -= l; }
    void AddOnPointerDownWhileNotInteractableListener(const PositionListener& l) {
        pointerEvents.onPointerDownWhileNotInteractable += l;
    }
    void RemoveOnPointerDownWhileNotInteractableListener(const PositionListener& l) {
        pointerEvents.onPointerDownWhileNotInteractable -= l;
    }
    void AddOnPointerUpWhileNotInteractableListener(const PositionListener& l) {
        pointerEvents.onPointerUpWhileNotInteractable += l;
    }
    void RemoveOnPointerUpWhileNotInteractableListener(const PositionListener& l) {
        pointerEvents.onPointerUpWhileNotInteractable -= l;
    }
    void AddOnClickWhileNotInteractableListener(const KVTDelegate<>& l) {
        pointerEvents.onPointerClickWhileNotInteractable += l;
    }
    void RemoveOnClickWhileNotInteractableListener(const KVTDelegate<>& l) {
        pointerEvents.onPointerClickWhileNotInteractable -= l;
    }
    void AddOnInteractiveStateChanged(const KVTDelegate<bool>& l) {
        onInteractiveStateChanged += l;
    }
    void RemoveOnInteractiveStateChanged(const KVTDelegate<bool>& l) {
        onInteractiveStateChanged -= l;
    }

    bool cancelOnPointerExit = false;
    Engine::Handle<UI::KVTEventTrigger> eventTrigger;
    std::vector<TargetSprite> targetSprites;
    std::vector<TargetText> targetTexts;
    PointerEvents pointerEvents;
    KVTEvent<bool> onInteractiveStateChanged;
    bool isHighlighted = false;

protected:
    // Registers the eight handlers on the event trigger (the one set, else one
    // found on the same object).
    void OnCreated() override;
    // Outside the safe area: the engine's first touch, or without a touch
    // the mouse, is not in it.
    bool IsInputBlocked() const;
    ButtonState _currentButtonState = ButtonState::Normal;

private:
    bool _isInteractable = true;
    bool triggeredPointerDown = false;
    bool triggeredPointerExit = false;
    bool cancelButtonClick = false;
};

}  // namespace KVT::Common
