/*
 * Turns pointer events on a world-space object into button events and tints the button's sprites
 * and texts by state. Creation binds handlers to an event trigger; press, release, exit and click
 * first pass a safe-area check, then fire either the normal event or its not-interactable
 * counterpart. Flags set by press and exit are shared with the click handler, so the order in
 * which the trigger delivers events matters. State changes flow through one colour routine to the
 * sprites and texts, each using its own colour block. Hit tests against the box collider are
 * separate queries and play no part in the handlers shown here.
 */
#include "game/base/KVTWorldSpaceButton2D.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "game/base/KVTRectUtil.h"

namespace KVT::Common {

using UI::KVTEventTrigger;
using UI::KVTPointerEventData;

void KVTWorldSpaceButton2D::TargetSprite::SetState(ButtonState state) {
    if (Engine::SpriteRenderer* r = spriteRenderer.Get()) {
        r->SetColor(GetColorBlockColor(colorBlock, state));
    }
}

void KVTWorldSpaceButton2D::TargetText::SetState(ButtonState state) {
    if (UI::KVTWorldText* t = textMesh.Get()) t->color = GetColorBlockColor(colorBlock, state);
}

// Keeps a trigger that was already assigned and searches the button's own object only when there
// is none. If that search also fails, nothing is bound and no pointer event arrives through this
// path.
void KVTWorldSpaceButton2D::OnCreated() {
    if (eventTrigger.Get() == nullptr) eventTrigger = GetObject().Find<KVTEventTrigger>();
    KVTEventTrigger* trigger = eventTrigger.Get();
    if (trigger == nullptr) return;
    // The listeners capture a handle instead of the raw pointer, because the trigger may outlive
    // the button; an event arriving after that finds null and is dropped.
    Engine::Handle<KVTWorldSpaceButton2D> self(this);
    auto bind = [&](KVTEventTrigger::EventType type,
                    void (KVTWorldSpaceButton2D::*handler)(const KVTPointerEventData&)) {
        trigger->AddListener(type, [self, handler](const KVTPointerEventData& d) {
            if (KVTWorldSpaceButton2D* b = self.Get()) (b->*handler)(d);
        });
    };
    bind(KVTEventTrigger::EventType::PointerDown, &KVTWorldSpaceButton2D::OnPointerDown);
    bind(KVTEventTrigger::EventType::PointerUp, &KVTWorldSpaceButton2D::OnPointerUp);
    bind(KVTEventTrigger::EventType::PointerEnter, &KVTWorldSpaceButton2D::OnPointerEnter);
    bind(KVTEventTrigger::EventType::PointerExit, &KVTWorldSpaceButton2D::OnPointerExit);
    bind(KVTEventTrigger::EventType::PointerClick, &KVTWorldSpaceButton2D::OnPointerClick);
    bind(KVTEventTrigger::EventType::BeginDrag, &KVTWorldSpaceButton2D::OnPointerDragStarted);
    bind(KVTEventTrigger::EventType::EndDrag, &KVTWorldSpaceButton2D::OnPointerDragEnded);
    bind(KVTEventTrigger::EventType::Drag, &KVTWorldSpaceButton2D::OnPointerDrag);
}

// The new value is stored before the event fires, so a listener that reads it back sees the
// current one. The event fires on each call, even when the value is unchanged. Clearing the flags
// keeps a press begun in the old mode from counting in the new one; colours are not touched here.
void KVTWorldSpaceButton2D::SetInteractable(bool argInteractable) {
    _isInteractable = argInteractable;
    onInteractiveStateChanged.Trigger(argInteractable);
    triggeredPointerDown = false;
    triggeredPointerExit = false;
}

void KVTWorldSpaceButton2D::SetColorBlockForSprite(int index, const KVTColorBlock& block) {
    // The sign is tested before the cast, since -1 would turn into a huge unsigned index. With two
    // sprites, 0 and 1 are accepted, while -1 and 2 are ignored.
    if (index < 0 || index >= static_cast<int>(targetSprites.size())) return;
    targetSprites[static_cast<std::size_t>(index)].SetColorBlock(block);
}

void KVTWorldSpaceButton2D::SetColorBlockForText(int index, const KVTColorBlock& block) {
    if (index < 0 || index >= static_cast<int>(targetTexts.size())) return;
    targetTexts[static_cast<std::size_t>(index)].SetColorBlock(block);
}

void KVTWorldSpaceButton2D::SetButtonState(ButtonState state) {
    if (state == ButtonState::Pressed) return;
    _currentButtonState = state;
    SetGraphicsColor(state);
}

// Recolours only and leaves the stored state as it was.
void KVTWorldSpaceButton2D::SetGraphicsColor(ButtonState state) {
    for (auto& s : targetSprites) s.SetState(state);
    for (auto& t : targetTexts) t.SetState(state);
}

// A state without its own case falls back to the normal colour. The multiplier applies to
// whichever colour was picked, the fallback included.
Engine::Color KVTWorldSpaceButton2D::GetColorBlockColor(const KVTColorBlock& block,
                                                        ButtonState state) {
    Engine::Color c = block.normalColor;
    switch (state) {
        case ButtonState::Highlighted:
            c = block.highlightedColor;
            break;
        case ButtonState::Pressed:
            c = block.pressedColor;
            break;
        case ButtonState::Disabled:
            c = block.disabledColor;
            break;
        case ButtonState::Selected:
            c = block.selectedColor;
            break;
        default:
            break;
    }
    return c * block.colorMultiplier;
}

// Looked up again on each call and null when the object has no box collider, so callers must check
// the result.
Engine::BoxCollider2D* KVTWorldSpaceButton2D::buttonCollider() const {
    return GetObject().Find<Engine::BoxCollider2D>();
}

// The collider's shape follows the transform on every query, so a button
// that just moved is hit where it now stands.
bool KVTWorldSpaceButton2D::ContainsWorldPoint(Engine::Vector3 p) const {
    const Engine::BoxCollider2D* collider = buttonCollider();
    return collider != nullptr && collider->OverlapPoint({p.x, p.y});
}

bool KVTWorldSpaceButton2D::ContainsScreenPoint(Engine::Vector2 s,
                                                const Engine::Camera& camera) const {
    const Engine::BoxCollider2D* collider = buttonCollider();
    if (collider == nullptr) return false;
    const Engine::Vector3 w = camera.ScreenToWorldPoint({s.x, s.y, 0.0f});
    return collider->OverlapPoint({w.x, w.y});
}

// Judges the live input position, not the one carried by the event; the first touch takes
// precedence over the mouse. For a safe area whose lower edge is at y = 100, a pointer at y = 40
// is blocked.
bool KVTWorldSpaceButton2D::IsInputBlocked() const {
    const Engine::Input& input = GetWorld().GetInput();
    // A mouse makes no touch; judging it at (0, 0) would refuse every click
    // on a screen whose safe area is inset from the bottom left.
    Engine::Vector2 p(input.MouseX(), input.MouseY());
    if (input.TouchCount() > 0) p = {input.GetTouch(0).x, input.GetTouch(0).y};
    return !RectContains(KVTUtil::GetSafeAreaRect(), p.x, p.y);
}

void KVTWorldSpaceButton2D::OnPointerDown(const KVTPointerEventData& data) {
    if (IsInputBlocked()) return;
    if (_isInteractable) {
        pointerEvents.onPointerDownEvent.Trigger(data.position);
        SetButtonState(ButtonState::Pressed);
    } else {
        pointerEvents.onPointerDownWhileNotInteractable.Trigger(data.position);
    }
    // Reset after the events above, so whatever a listener does to these flags during the press is
    // overwritten. A blocked press returns earlier and leaves the flags of the previous one in
    // place.
    cancelButtonClick = false;
    triggeredPointerDown = true;
    triggeredPointerExit = false;
}

void KVTWorldSpaceButton2D::OnPointerUp(const KVTPointerEventData& data) {
    if (IsInputBlocked()) return;
    if (_isInteractable) {
        pointerEvents.onPointerUpEvent.Trigger(data.position);
    } else {
        pointerEvents.onPointerUpWhileNotInteractable.Trigger(data.position);
    }
    triggeredPointerDown = false;
}

void KVTWorldSpaceButton2D::OnPointerExit(const KVTPointerEventData&) {
    if (IsInputBlocked()) return;
    // Only records the exit; the next accepted press or click, or a change of interactability,
    // clears it.
    triggeredPointerExit = true;
}

void KVTWorldSpaceButton2D::OnPointerClick(const KVTPointerEventData& data) {
    if (IsInputBlocked()) return;
    if (_isInteractable) {
        const bool withheld = cancelButtonClick || (cancelOnPointerExit && triggeredPointerDown &&
                                                    !triggeredPointerExit);
        if (!withheld) pointerEvents.onPointerClickEvent.Trigger(data.position);
    } else {
        pointerEvents.onPointerClickWhileNotInteractable.Trigger();
    }
    // Cleared on both branches, so a cancellation covers a single click and does not leak into the
    // next.
    triggeredPointerDown = false;
    triggeredPointerExit = false;
    cancelButtonClick = false;
}

}  // namespace KVT::Common
