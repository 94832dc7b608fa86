/*
 * Keeps rectangles in step with the view's orientation and moves panels between shown and hidden.
 * On a size change the orientation component compares the camera's pixel width and height and may
 * raise one of two events; anchor components listen to them and apply the matching set of anchors.
 * Of the two toggleable containers, one aligns its pivot with a target rectangle and moves its
 * position, while the other shifts its anchors by an offset. Both drop a running tween before
 * starting the next, and their movement callbacks reach the panel through a handle.
 */
#include "ui/framework/layout/KVTOrientationContainers.h"

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/engine_bound/extensions/CameraExtensions.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::UI {

namespace {

// Accepts null, so callers can pass a tweener that was never created. Without a tween manager the
// tween is ended directly.
void RemoveRunning(const KVTTweenerPtr& t) {
    if (!t) return;
    if (auto* m = KVTTweenManager::instance()) {
        m->RemoveTweener(t, false, false);
    } else {
        t->EndTween(false, false);
    }
}

}  // namespace

void KVTOrientationChangeEvent::DescribeFields(Engine::FieldTable<KVTOrientationChangeEvent>& t) {
    t.Field("mainCamera", &KVTOrientationChangeEvent::mainCamera);
}

// A camera set in the template takes precedence. Otherwise the search result is kept in the same
// field, and the search is repeated on later calls as long as nothing was found.
Engine::Camera* KVTOrientationChangeEvent::FindMainCamera() {
    if (!mainCamera) mainCamera = Extensions::FindMainCamera(GetWorld());
    return mainCamera.Get();
}

int KVTOrientationChangeEvent::viewWidth() {
    Engine::Camera* camera = FindMainCamera();
    return camera ? camera->PixelWidth() : 0;
}

int KVTOrientationChangeEvent::viewHeight() {
    Engine::Camera* camera = FindMainCamera();
    return camera ? camera->PixelHeight() : 0;
}

// Stays silent while the stored orientation still fits: 1920 x 1080 returns early if landscape is
// stored, and a later 1080 x 1920 stores portrait and raises changedToPortrait once.
void KVTOrientationChangeEvent::OnRectSizeChanged() {
    if (!IsActiveAndEnabled()) return;
    const int width = viewWidth(), height = viewHeight();
    if (width > height && currentScreenOrientation == Orientation::LandscapeLeft) return;
    if (width < height && currentScreenOrientation == Orientation::Portrait) return;
    // A square view (0 x 0 without a camera) counts as landscape, every time.
    if (width < height) {
        // Stored before the event is raised, so that code run by a listener, such as an anchors
        // component being enabled, already reads the new orientation.
        currentScreenOrientation = Orientation::Portrait;
        changedToPortrait.Invoke();
    } else {
        currentScreenOrientation = Orientation::LandscapeLeft;
        changedToLandscape.Invoke();
    }
}

void KVTOrientationAnchors::DescribeFields(Engine::FieldTable<KVTOrientationAnchors>& t) {
    using A = KVTOrientationAnchors;
    t.Field("portraitXMinimum", &A::portraitXMinimum)
        .Field("portraitYMinimum", &A::portraitYMinimum)
        .Field("portraitXMaximum", &A::portraitXMaximum)
        .Field("portraitYMaximum", &A::portraitYMaximum)
        .Field("landscapeXMinimum", &A::landscapeXMinimum)
        .Field("landscapeYMinimum", &A::landscapeYMinimum)
        .Field("landscapeXMaximum", &A::landscapeXMaximum)
        .Field("landscapeYMaximum", &A::landscapeYMaximum)
        .Field("useTabletPortraitValues", &A::useTabletPortraitValues)
        .Field("tabletPortraitXMinimum", &A::tabletPortraitXMinimum)
        .Field("tabletPortraitYMinimum", &A::tabletPortraitYMinimum)
        .Field("tabletPortraitXMaximum", &A::tabletPortraitXMaximum)
        .Field("tabletPortraitYMaximum", &A::tabletPortraitYMaximum)
        .Field("useTabletLandscapeValues", &A::useTabletLandscapeValues)
        .Field("tabletLandscapeXMinimum", &A::tabletLandscapeXMinimum)
        .Field("tabletLandscapeYMinimum", &A::tabletLandscapeYMinimum)
        .Field("tabletLandscapeXMaximum", &A::tabletLandscapeXMaximum)
        .Field("tabletLandscapeYMaximum", &A::tabletLandscapeYMaximum)
        .Field("debugIsTabletOverride", &A::debugIsTabletOverride)
        .Field("orientationReference", &A::orientationReference);
}

void KVTOrientationAnchors::OnCreated() {
    rectTransform = Engine::UI::RectTransform::Of(GetObject());
}

// Drops earlier subscriptions first, so enabling twice does not register the listeners twice. The
// events report only later changes, which is why the current orientation is applied at the end.
void KVTOrientationAnchors::OnEnabled() {
    StopListening();
    if (auto* reference = orientationReference.Get()) {
        Engine::Handle<KVTOrientationAnchors> self(this);
        landscapeListener = reference->changedToLandscape.AddListener([self] {
            if (auto* a = self.Get()) a->SetLandscapeOrientation();
        });
        portraitListener = reference->changedToPortrait.AddListener([self] {
            if (auto* a = self.Get()) a->SetPortraitOrientation();
        });
        // Kept apart from orientationReference so that StopListening removes the listener ids from
        // the object that issued them, even if the field has been pointed elsewhere since.
        listenedTo = reference;
    }
    UpdateOrientationAnchors();
}

void KVTOrientationAnchors::StopListening() {
    if (auto* reference = listenedTo.Get()) {
        reference->changedToLandscape.RemoveListener(landscapeListener);
        reference->changedToPortrait.RemoveListener(portraitListener);
    }
    listenedTo.Reset();
    landscapeListener = portraitListener = 0;
}

// The answer is cached on the first call, so a later change of debugIsTabletOverride is not
// noticed while tabletChecked is set. The override can force a tablet but cannot deny one.
bool KVTOrientationAnchors::isTablet() {
    if (!tabletChecked) {
        tabletChecked = true;
        _isTablet = debugIsTabletOverride || Common::KVTUtil::IsDeviceTablet();
    }
    return _isTablet;
}

// Portrait is the fallback: it applies without a reference and for any stored orientation other
// than LandscapeLeft.
void KVTOrientationAnchors::UpdateOrientationAnchors() {
    auto* reference = orientationReference.Get();
    if (reference && reference->currentScreenOrientation ==
                         KVTOrientationChangeEvent::Orientation::LandscapeLeft) {
        SetLandscapeOrientation();
    } else {
        SetPortraitOrientation();
    }
}

void KVTOrientationAnchors::SetLandscapeOrientation() {
    if (!IsActiveAndEnabled()) return;
    // The tablet set needs both a tablet and its flag; a tablet without the flag uses the general
    // landscape values. Portrait has a flag of its own, so the two can differ.
    if (isTablet() && useTabletLandscapeValues)
        Apply(tabletLandscapeXMinimum, tabletLandscapeYMinimum, tabletLandscapeXMaximum,
              tabletLandscapeYMaximum);
    else
        Apply(landscapeXMinimum, landscapeYMinimum, landscapeXMaximum, landscapeYMaximum);
}

void KVTOrientationAnchors::SetPortraitOrientation() {
    if (!IsActiveAndEnabled()) return;
    if (isTablet() && useTabletPortraitValues)
        Apply(tabletPortraitXMinimum, tabletPortraitYMinimum, tabletPortraitXMaximum,
              tabletPortraitYMaximum);
    else
        Apply(portraitXMinimum, portraitYMinimum, portraitXMaximum, portraitYMaximum);
}

void KVTOrientationAnchors::Apply(float xMin, float yMin, float xMax, float yMax) {
    // Looks the rectangle up again in case OnCreated has not stored one.
    if (!rectTransform) rectTransform = Engine::UI::RectTransform::Of(GetObject());
    if (auto* rect = rectTransform.Get()) rect->SetAnchors({xMin, yMin}, {xMax, yMax});
}

void ReadValue(const nlohmann::json& j, KVTToggleableContainer::ContainerConfig& out,
               Engine::FieldReadContext& c) {
    if (!j.is_object()) c.Fail("a container configuration is an object");
    auto read = [&](const char* key, auto& value) {
        if (auto it = j.find(key); it != j.end()) {
            Engine::FieldReadContext::Scope s(c, key);
            Engine::ReadValue(*it, value, c);
        }
    };
    read("targetContainer", out.targetContainer);
    read("localPivot", out.localPivot);
    read("targetPivot", out.targetPivot);
    read("constraint", out.constraint);
    read("targetRectTransform", out.targetRectTransform);
}

// The assignment must come first. It copies the rectangle reference as it stands, and the mapped
// copy then replaces it; in the reverse order the assignment would overwrite the mapped reference.
void CopyValue(const KVTToggleableContainer::ContainerConfig& from,
               KVTToggleableContainer::ContainerConfig& to, const Engine::CloneMap& map) {
    to = from;
    Engine::CopyValue(from.targetRectTransform, to.targetRectTransform, map);
}

void KVTToggleableContainer::DescribeFields(Engine::FieldTable<KVTToggleableContainer>& t) {
    t.Field("showParameters", &KVTToggleableContainer::showParameters)
        .Field("hideParameters", &KVTToggleableContainer::hideParameters)
        .Field("toggleAnimationDuration", &KVTToggleableContainer::toggleAnimationDuration)
        .Field("fadeCanvasGroup", &KVTToggleableContainer::fadeCanvasGroup);
}

// Without a manager the walk continues to the top of the hierarchy and overwrites root at each
// canvas, so the outermost canvas wins over nested ones. The result is null if no ancestor has
// one.
Engine::UI::RectTransform* KVTToggleableContainer::UiRoot() {
    if (uiManager) return uiManager->GetUiRoot();
    Engine::UI::RectTransform* root = nullptr;
    for (Engine::Object* o = &GetObject(); o; o = o->Parent())
        if (o->Find<Engine::UI::Canvas>()) root = Engine::UI::RectTransform::Of(*o);
    return root;
}

// A missing parent or target rectangle is logged and replaced by the UI root. That root can itself
// be null, so the result has to be checked.
Engine::UI::RectTransform* KVTToggleableContainer::Container(const ContainerConfig& config) {
    Engine::UI::RectTransform* root = UiRoot();
    switch (config.targetContainer) {
        case ContainerType::RootCanvas:
            return root;
        case ContainerType::Parent: {
            auto* own = Engine::UI::RectTransform::Of(GetObject());
            if (auto* parent = own ? own->ParentRect() : nullptr) return parent;
            Common::KVTLogger::LogError(
                "Target container is set to parent but parent transform is null");
            return root;
        }
        case ContainerType::RectTransform:
            if (auto* rect = config.targetRectTransform.Get()) return rect;
            Common::KVTLogger::LogError(
                "Target container is set to RectTransform but Target RectTransform is null");
            return root;
    }
    Common::KVTLogger::LogErrorFormat("Unsupported ContainerType: {0}",
                                      static_cast<int>(config.targetContainer));
    return root;
}

// Fades and moves side by side. Asking for the state already held is not skipped: the panel is
// aligned again, which matters if the container has moved or changed size. When the move is
// animated, onComplete goes to the position tween alone; otherwise it runs before this method
// returns.
void KVTToggleableContainer::SetVisibility(bool shouldShow, bool animate, Callback onComplete) {
    isShowing = shouldShow;
    // Old tweens go first, as they would otherwise keep writing alpha and position against the new
    // ones. The new fade starts from the group's present alpha, so a panel caught at 0.4 continues
    // from 0.4.
    RemoveRunning(alphaTweener);
    RemoveRunning(posTweener);
    const bool instant = !animate || (uiManager && uiManager->needsToTriggerSizeChange()) ||
                         toggleAnimationDuration <= ROUNDING_ERROR;
    using Easing = KVTTweenerBase::TweenEasing;
    if (auto* group = fadeCanvasGroup.Get()) {
        const float alpha = shouldShow ? 1.0f : 0.0f;
        if (instant) {
            group->SetAlpha(alpha);
        } else {
            alphaTweener = KVTCanvasGroupAlphaTweener::GetPooledTween(
                group->Alpha(), alpha, group, toggleAnimationDuration, 0.0f, Easing::IOSEaseInOut);
            alphaTweener->Start();
        }
    }
    const ContainerConfig& config = shouldShow ? showParameters : hideParameters;
    auto* own = Engine::UI::RectTransform::Of(GetObject());
    Engine::UI::RectTransform* container = Container(config);
    // Only the move is given up here. The fade has already been set or started, and the callback
    // still runs so that a waiting caller is not left hanging.
    if (!own || !container) {
        if (onComplete) onComplete();
        return;
    }
    const Engine::Vector3 offset =
        Extensions::AlignToContainer(*own, *container, config.localPivot, config.targetPivot);
    const Engine::Vector3 current = GetTransform().Position();
    Engine::Vector3 target = current;
    // The offset is a displacement, not a destination. With an offset of (300, -50, 0), Horizontal
    // moves the panel 300 along x and keeps its y and z, while Unconstrained applies all three
    // parts.
    switch (config.constraint) {
        case ConstraintType::Unconstrained:
            target = current + offset;
            break;
        case ConstraintType::Horizontal:
            target.x += offset.x;
            break;
        case ConstraintType::Vertical:
            target.y += offset.y;
            break;
    }
    if (instant) {
        GetTransform().SetPosition(target);
        if (onComplete) onComplete();
        return;
    }
    // Copied so that the callback holds no reference into the component's configuration and keeps
    // the constraint the move began with.
    const ConstraintType constraint = config.constraint;
    Engine::Handle<Engine::Object> self(&GetObject());
    posTweener = KVTVector3Tweener::GetPooledTween(
        current, target,
        [self, constraint](Engine::Vector3 v) {
            Engine::Object* o = self.Get();
            if (!o) return;
            // The position is read afresh at each step and only the axes being animated are
            // replaced, so a change made elsewhere to a constrained axis during the move is
            // preserved.
            Engine::Vector3 p = o->GetTransform().Position();
            if (constraint != ConstraintType::Vertical) p.x = v.x;
            if (constraint != ConstraintType::Horizontal) p.y = v.y;
            if (constraint == ConstraintType::Unconstrained) p.z = v.z;
            o->GetTransform().SetPosition(p);
        },
        toggleAnimationDuration, 0.0f, Easing::IOSEaseInOut, std::move(onComplete));
    posTweener->Start();
}

void KVTToggleableAnchorContainer::DescribeFields(
    Engine::FieldTable<KVTToggleableAnchorContainer>& t) {
    using C = KVTToggleableAnchorContainer;
    t.Field("toggleDistance", &C::toggleDistance)
        .Field("useRelativeSize", &C::useRelativeSize)
        .Field("toggleAnimationDuration", &C::toggleAnimationDuration)
        .Field("toggleEasing", &C::toggleEasing)
        .Field("fadeCanvasGroup", &C::fadeCanvasGroup);
}

// The anchors found here become the shown position to which later offsets are added, so this has
// to run before anything shifts them. The panel counts as fully shown from the start.
void KVTToggleableAnchorContainer::OnCreated() {
    if (auto* rect = Engine::UI::RectTransform::Of(GetObject())) {
        shownAnchorMin = rect->AnchorMin();
        shownAnchorMax = rect->AnchorMax();
    }
    isShowing = true;
    _shownProgress = 1.0f;
}

// Gives the anchor shift of the fully hidden panel. In relative mode toggleDistance counts in
// panel sizes: a distance of (0, -1) for a panel 200 high at scale 1 in a parent 800 high gives -1
// * 200 * 1 / 800 = -0.25 in y.
Engine::Vector2 KVTToggleableAnchorContainer::HiddenAnchorOffset() const {
    if (!useRelativeSize) return toggleDistance;
    auto* rect = Engine::UI::RectTransform::Of(GetObject());
    auto* parent = rect ? rect->ParentRect() : nullptr;
    if (!rect || !parent) return {};
    const Engine::Rect own = rect->GetRect(), outer = parent->GetRect();
    // A parent without extent would cause a division by zero; the zero offset returned instead
    // leaves the panel at its shown anchors.
    if (outer.width == 0.0f || outer.height == 0.0f) return {};
    const Engine::Vector3 scale = GetTransform().LocalScale();
    return {toggleDistance.x * own.width * scale.x / outer.width,
            toggleDistance.y * own.height * scale.y / outer.height};
}

// Progress runs from 0 to 1 in both directions, so hiding mirrors it: at 0.25 of a hide,
// _shownProgress is 0.75 and a quarter of the hidden offset is applied.
void KVTToggleableAnchorContainer::UpdateVisibilityTween(float progress) {
    _shownProgress = isShowing ? progress : 1.0f - progress;
    const Engine::Vector2 offset = HiddenAnchorOffset() * (1.0f - _shownProgress);
    // The offset is added to the stored anchors, not to the current ones, so successive steps do
    // not accumulate.
    if (auto* rect = Engine::UI::RectTransform::Of(GetObject()))
        rect->SetAnchors(shownAnchorMin + offset, shownAnchorMax + offset);
    if (auto* group = fadeCanvasGroup.Get()) group->SetAlpha(_shownProgress);
}

void KVTToggleableAnchorContainer::SetVisibility(bool shouldShow, bool animate,
                                                 Callback onComplete) {
    // An animated request for the state already held completes at once, and a tween still heading
    // there carries on. Without animation the call goes through and snaps the panel to its end
    // position.
    if (shouldShow == isShowing && animate) {
        if (onComplete) onComplete();
        return;
    }
    // Set before any progress is applied, because UpdateVisibilityTween reads it to tell which way
    // progress runs.
    isShowing = shouldShow;
    RemoveRunning(toggleTweener);
    if (animate && toggleAnimationDuration > 0.001f) {
        Engine::Handle<Engine::Component> self(this);
        toggleTweener = std::make_shared<KVTGenericTweener>(
            [self](float f, bool) {
                if (auto* c = dynamic_cast<KVTToggleableAnchorContainer*>(self.Get()))
                    c->UpdateVisibilityTween(f);
            },
            toggleAnimationDuration, 0.0f, toggleEasing, std::move(onComplete));
        // Start shows the start value at once; the factor then continues from
        // where the panel stands, so a reversal does not jump.
        const float from = shouldShow ? _shownProgress : 1.0f - _shownProgress;
        // The factor above has to be taken before Start, since showing the start value overwrites
        // _shownProgress. A show reversed at 0.3 begins its hide at 1 - 0.3 = 0.7, which maps back
        // to 0.3 shown.
        toggleTweener->Start();
        toggleTweener->SetCurrentTweenFactor(from, true);
    } else {
        // Progress 1 is the end state in either direction, so the same call finishes both a show
        // and a hide.
        UpdateVisibilityTween(1.0f);
        if (onComplete) onComplete();
    }
}

}  // namespace KVT::UI
