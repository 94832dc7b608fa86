#pragma once
// A full-screen UI image over everything that swallows touches while
// something must not be interrupted, and can darken the screen. The owner
// gives it the template of the blocker object (a UI object carrying an image
// that catches touches); the object exists only while blocking is on.
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace KVT::UI {
class KVTTweenerBase;
class KVTUIImage;
}  // namespace KVT::UI

namespace KVT::Common {

class KVTInputBlocker {
public:
    explicit KVTInputBlocker(Engine::Object* argInputBlockerPrefab)
        : inputBlockerPrefab(argInputBlockerPrefab) {}
    ~KVTInputBlocker();
    KVTInputBlocker(const KVTInputBlocker&) = delete;
    KVTInputBlocker& operator=(const KVTInputBlocker&) = delete;

    // On: a transparent copy of the template under the UI root. Off: the copy
    // goes at once (without a fade out when dimmed).
    void SetEnabled(bool argEnabled);
    void SetDimmed(bool argDimmed) { SetDimmed(argDimmed, nullptr); }
    // Dim fades the image to DIM_COLOR; undim clears it at once. The callback
    // runs when the change is complete; asking for the current state does nothing.
    void SetDimmed(bool argDimmed, std::function<void()> onAnimationCompleteAction);

    bool enabled() const { return _enabled; }
    bool dimmed() const { return _dimmed; }
    Engine::Object* blockerObject() const { return inputBlockerGameObject.Get(); }
    UI::KVTUIImage* blockerImage() const;

    const Engine::Color DIM_COLOR{0.0f, 0.0f, 0.0f, 0.75f};
    const float DIM_ANIM_IN_TIME = 0.13f;

private:
    void DestroyBlocker();

    Engine::Handle<Engine::Object> inputBlockerPrefab;
    Engine::Handle<Engine::Object> inputBlockerGameObject;
    bool _enabled = false;
    bool _dimmed = false;
    std::shared_ptr<UI::KVTTweenerBase> dimTweener;
};

}  // namespace KVT::Common
