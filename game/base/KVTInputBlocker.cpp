/*
 * Blocks touches by laying a copy of the template over the UI, and runs the dim fade on that
 * copy's image. Blocking and dimming are separate flags, but dimming needs the image: asked for
 * while no copy exists, it only records the state and runs the callback, so SetEnabled(true) has
 * to come before SetDimmed(true) for the screen to darken. One fade at most is held in dimTweener.
 */
#include "game/base/KVTInputBlocker.h"

#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIUIManager.h"
#include "game/base/services/standins/KVTUIImage.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Common {

KVTInputBlocker::~KVTInputBlocker() {
    // The fade's completion refers to this blocker: it must not run later.
    if (dimTweener) dimTweener->Remove(false, false);
}

UI::KVTUIImage* KVTInputBlocker::blockerImage() const {
    Engine::Object* o = inputBlockerGameObject.Get();
    return o ? o->Find<UI::KVTUIImage>() : nullptr;
}

void KVTInputBlocker::DestroyBlocker() {
    if (Engine::Object* o = inputBlockerGameObject.Get()) Engine::DestroyNow(*o);
    inputBlockerGameObject.Reset();
}

void KVTInputBlocker::SetEnabled(bool argEnabled) {
    if (argEnabled == _enabled) return;
    _enabled = argEnabled;
    if (_enabled) {
        if (inputBlockerGameObject.Get() != nullptr) return;
        Engine::Object* prefab = inputBlockerPrefab.Get();
        UI::KVTIUIManager* ui = UI::KVTIUIManager::instance();
        Engine::Object* root = ui ? ui->uiRoot() : nullptr;
        if (prefab == nullptr || root == nullptr) {
            KVTLogger::LogError("KVTInputBlocker needs its template and the UI root");
            return;
        }
        Engine::Object& copy = prefab->GetWorld().Clone(*prefab, root);
        copy.SetActive(true);
        inputBlockerGameObject = &copy;
        if (UI::KVTUIImage* image = blockerImage()) image->color = Engine::Color::Clear();
        return;
    }
    if (!_dimmed) {
        DestroyBlocker();
        return;
    }
    if (UI::KVTUIImage* image = blockerImage()) image->raycastTarget = false;
    // Goes through SetDimmed so that a running fade is stopped and _dimmed is false for the next
    // copy. Undimming runs the callback before it returns, so the copy is gone when this call
    // ends.
    SetDimmed(false, [this] { DestroyBlocker(); });
}

void KVTInputBlocker::SetDimmed(bool argDimmed, std::function<void()> onAnimationCompleteAction) {
    if (argDimmed == _dimmed) return;
    _dimmed = argDimmed;
    if (dimTweener) {
        // Moved out first: dimTweener is then already empty if the completion runs inside Remove,
        // and the local keeps the tweener alive until that call is over.
        auto running = std::move(dimTweener);
        running->Remove(true, true);
    }
    UI::KVTUIImage* image = blockerImage();
    if (_dimmed) {
        if (image == nullptr) {
            // Nothing to darken while blocking is off: the change is complete.
            if (onAnimationCompleteAction) onAnimationCompleteAction();
            return;
        }
        Engine::Handle<UI::KVTUIImage> target(image);
        auto tween = std::make_shared<UI::KVTGenericTweener>(
            [target, dim = DIM_COLOR](float f, bool) {
                // Linear from clear to the dim colour: at f = 0.5 the dim alpha of 0.75 gives
                // 0.375.
                if (UI::KVTUIImage* i = target.Get())
                    i->color = Engine::Color::Clear() + (dim - Engine::Color::Clear()) * f;
            },
            DIM_ANIM_IN_TIME, 0.0f, UI::KVTTweenerBase::TweenEasing::Linear, nullptr,
            UI::KVTTweenerBase::PlayStyle::Once);
        UI::KVTTweenerBase* raw = tween.get();
        // raw serves only for the comparison; a shared pointer held in the tween's own callback
        // would keep the tween alive. The comparison leaves a newer fade alone when cb has started
        // one.
        tween->completeCallbacks.Add([this, raw, cb = std::move(onAnimationCompleteAction)] {
            if (cb) cb();
            if (dimTweener.get() == raw) dimTweener.reset();
        });
        dimTweener = tween;
        tween->Start();
        return;
    }
    if (image) image->color = Engine::Color::Clear();
    if (onAnimationCompleteAction) onAnimationCompleteAction();
}

}  // namespace KVT::Common
