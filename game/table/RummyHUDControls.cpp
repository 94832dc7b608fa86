// The table's four controls: sort panel, undo panel, go-out button and the
// stock's counter. Every setter applies to every layout's element.
#include <cmath>

#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/table/RummyDrawCounterController.h"
#include "game/table/RummyGoOutButtonController.h"
#include "game/table/RummySortPanelController.h"
#include "game/table/RummyUndoPanelController.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace Rummy::Table {

namespace {

// The z scale is read back and kept, so only x and y follow the given scale. An element without a
// RectTransform is still scaled but keeps its position.
void PlaceElement(Engine::Component& element, Engine::Vector2 position, float scale) {
    auto& t = element.GetObject().GetTransform();
    t.SetLocalScale({scale, scale, t.LocalScale().z});
    if (auto* rect = Engine::UI::RectTransform::Of(element.GetObject()))
        rect->SetAnchoredPosition(position);
}

// Clearing before adding makes a repeated call replace the action instead of stacking a second
// one, which would run both on one click. An empty function leaves the button with no action, and
// a null button is skipped.
void SetClick(Engine::UI::Button* button, const std::function<void()>& onClick) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (onClick) button->onClick.AddListener(onClick);
}

void SetShown(Engine::Component* c, bool shown) {
    if (c) c->GetObject().SetActive(shown);
}

}  // namespace

// --- Sort panel -------------------------------------------------------------------

void RummySortPanelController::SetPositionAndScale(Engine::Vector2 position, float scale) {
    ForEachLayout([&](RummySortPanelElement& e) { PlaceElement(e, position, scale); });
}

void RummySortPanelController::SetSortButtonOnClickAction(std::function<void()> onClick) {
    ForEachLayout([&](RummySortPanelElement& e) { SetClick(e.sortButton.Get(), onClick); });
}

// Each layout's element carries its own pair of sprites, so the choice is made per element; one
// without a label image is skipped.
void RummySortPanelController::SetSortButtonText(bool isSortingBySuit) {
    ForEachLayout([&](RummySortPanelElement& e) {
        if (auto* image = e.sortLabelImage.Get())
            image->SetSprite(isSortingBySuit ? e.sortSuitSprite : e.sortRankSprite);
    });
}

void RummySortPanelController::SetSortButtonBanterBlocked(bool isBlocked) {
    ForEachLayout([&](RummySortPanelElement& e) {
        if (auto* b = e.sortButton.Get()) b->SetInteractable(!isBlocked);
    });
}

// --- Undo panel -------------------------------------------------------------------

void RummyUndoPanelController::SetPositionAndScale(Engine::Vector2 position, float scale) {
    ForEachLayout([&](RummyUndoPanelElement& e) { PlaceElement(e, position, scale); });
}

void RummyUndoPanelController::SetUndoButtonOnClickAction(std::function<void()> onClick) {
    ForEachLayout([&](RummyUndoPanelElement& e) { SetClick(e.undoButton.Get(), onClick); });
}

void RummyUndoPanelController::SetUndoButtonBanterBlocked(bool isBlocked) {
    ForEachLayout([&](RummyUndoPanelElement& e) {
        if (auto* b = e.undoButton.Get()) b->SetInteractable(!isBlocked);
    });
}

// Switches the controller's own object rather than its elements. Their active flags record which
// layout is on show, and that choice survives hiding and showing the panel.
void RummyUndoPanelController::SetUndoButtonVisible(bool shouldShowButton) {
    GetObject().SetActive(shouldShowButton);
}

// --- Go-out button ----------------------------------------------------------------

void RummyGoOutButtonController::SetPositionAndScale(Engine::Vector2 position, float scale) {
    ForEachLayout([&](RummyGoOutButtonElement& e) { PlaceElement(e, position, scale); });
}

void RummyGoOutButtonController::SetScaleOfParticles(Engine::Vector2 scale) {
    ForEachLayout([&](RummyGoOutButtonElement& e) {
        if (auto* p = e.particlesContainer.Get())
            p->GetTransform().SetLocalScale({scale.x, scale.y, 0.0f});
    });
}

// Wraps the caller's action so that a click also hides the button. The same wrapper goes to every
// layout's button, replacing what was bound there.
void RummyGoOutButtonController::SetGoOutButtonPressed(std::function<void()> onClick) {
    // The wrapper is stored in the buttons, so it holds a handle, not a raw this: the controller
    // is looked up again after onClick has run and skipped if it no longer exists.
    Engine::Handle<RummyGoOutButtonController> self(this);
    auto action = [self, onClick = std::move(onClick)] {
        if (onClick) onClick();
        // This comes after onClick, so the button ends up hidden even if the action itself had
        // toggled it on.
        if (auto* c = self.Get()) c->ToggleGoOutButton(false, false);
    };
    ForEachLayout([&](RummyGoOutButtonElement& e) { SetClick(e.goOutButton.Get(), action); });
}

// With (true, false) the button shows the go-out sprite and text, with (true, true) the go-rummy
// ones; (false, false) hides it and leaves the sprite and text as they were.
void RummyGoOutButtonController::ToggleGoOutButton(bool isGoOutButton, bool isGoingRummy) {
    isAvailable = isGoOutButton || isGoingRummy;
    isGoRummy = isGoingRummy;
    GetObject().SetActive(isAvailable);
    if (!isGoOutButton) return;
    ForEachLayout([&](RummyGoOutButtonElement& e) {
        if (auto* image = e.buttonImage.Get())
            image->SetSprite(isGoingRummy ? e.goRummyImage : e.goOutImage);
        if (auto* label = e.label.Get()) label->SetText(isGoingRummy ? e.goRummyText : e.goOutText);
    });
}

// --- Draw counter -----------------------------------------------------------------

float RummyDrawCounterController::FlashAlpha(float t) {
    // Up over the first part of the cycle, held at full, back down.
    const float ramp = (FLASH_CYCLE_SECONDS - FLASH_HOLD_SECONDS) / 2;
    // Negative times count as 0 and later ones wrap, so a full cycle gives the same alpha as its
    // start and the loop has no jump.
    t = std::fmod(std::max(t, 0.0f), FLASH_CYCLE_SECONDS);
    float f;
    if (t < ramp) {
        f = t / ramp;
    } else if (t < ramp + FLASH_HOLD_SECONDS) {
        f = 1.0f;
    } else {
        // Mirrors the rise. With a cycle of 1 s and a hold of 0.4 s, for example, the ramp is 0.3
        // s: t = 0.15 gives f = 0.5, t = 0.5 gives 1, and t = 0.85 gives 1 - 0.15 / 0.3 = 0.5
        // again.
        f = 1.0f - (t - ramp - FLASH_HOLD_SECONDS) / ramp;
    }
    return FLASH_INTENSITY * f;
}

// Starts or stops one element's looping pulse. Both directions can be repeated: stopping without a
// tween just clears the alpha, and starting with one changes nothing.
void RummyDrawCounterController::SetFlashing(RummyDrawCounterElement& e, bool on) {
    e.flashing = on;
    if (!on) {
        // The tween is moved to a local first, so the element no longer refers to it while Remove
        // runs.
        if (auto flash = std::move(e.flash)) {
            e.flash.reset();
            flash->Remove(false, false);
        }
        // The tween may stop at any point of the pulse, so the alpha is zeroed here or the flasher
        // would stay partly lit.
        if (auto* f = e.flasher.Get()) {
            auto c = f->GetColor();
            c.a = 0.0f;
            f->SetColor(c);
        }
        return;
    }
    // A running pulse is kept, so a count that changes while still low doesn't restart the cycle.
    if (e.flash) return;
    // The tween's callback looks the image up through this handle on each step and does nothing
    // once the image is gone.
    Engine::Handle<Engine::UI::Image> flasher(e.flasher.Get());
    e.flash = KVT::UI::KVTGenericTweener::WithAction(
        [flasher](float f) {
            if (auto* image = flasher.Get()) {
                auto c = image->GetColor();
                // The tween is linear with f as a share of the cycle; the rise, hold and fall come
                // from FlashAlpha alone.
                c.a = FlashAlpha(f * FLASH_CYCLE_SECONDS);
                image->SetColor(c);
            }
        },
        FLASH_CYCLE_SECONDS, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear, {},
        KVT::UI::KVTTweenerBase::PlayStyle::Loop);
    e.flash->blockFrameRateLimiter = true;
    e.flash->Start();
}

// Puts the counter in its number state, undoing whatever SetRecycle showed or hid. The flasher's
// object is active for any count; below FLASH_BELOW it pulses, otherwise its alpha is 0.
void RummyDrawCounterController::SetNumberOfCards(int count) {
    const std::string text = KVT::Content::LocalizationExtensions::ToDelimitedString(count);
    ForEachLayout([&](RummyDrawCounterElement& e) {
        SetShown(e.recycle.Get(), false);
        SetShown(e.outOfCards.Get(), false);
        if (auto* label = e.text.Get()) {
            label->GetObject().SetActive(true);
            label->SetText(text);
        }
        SetShown(e.flasher.Get(), true);
        SetFlashing(e, count < FLASH_BELOW);
    });
}

// The counter's other state: the number and flasher give way to exactly one of the two images,
// chosen by canStillRecycle. The next SetNumberOfCards brings the number back.
void RummyDrawCounterController::SetRecycle(bool canStillRecycle, float recycleImageScale) {
    ForEachLayout([&](RummyDrawCounterElement& e) {
        if (auto* out = e.outOfCards.Get())
            out->GetObject().GetTransform().SetLocalScale(
                {recycleImageScale, recycleImageScale, 0});
        SetShown(e.recycle.Get(), canStillRecycle);
        SetShown(e.outOfCards.Get(), !canStillRecycle);
        SetShown(e.text.Get(), false);
        // Stops the pulse as well as hiding the flasher, so no tween keeps running on a hidden
        // image and a later low count starts a fresh cycle.
        SetFlashing(e, false);
        SetShown(e.flasher.Get(), false);
    });
}

// Changes alpha only and keeps each part's colour. The flasher is left out because its alpha
// belongs to the pulse.
void RummyDrawCounterController::SetAlpha(float alpha) {
    auto apply = [alpha](Engine::UI::Graphic* g) {
        if (!g) return;
        auto c = g->GetColor();
        c.a = alpha;
        g->SetColor(c);
    };
    ForEachLayout([&](RummyDrawCounterElement& e) {
        apply(e.recycle.Get());
        apply(e.outOfCards.Get());
        apply(e.text.Get());
    });
}

// Replaces the number's whole colour, alpha included, so it overrides an earlier SetAlpha for the
// text.
void RummyDrawCounterController::SetVertexColor(Engine::Color colour) {
    ForEachLayout([&](RummyDrawCounterElement& e) {
        if (auto* label = e.text.Get()) label->SetColor(colour);
    });
}

}  // namespace Rummy::Table
