#include "ui/framework/layout/KVTOrientationContainers.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::UI {

namespace {

void RemoveRunning(const KVTTweenerPtr& t) {
    if (!t) return;
    if (auto* m = KVTTweenManager::instance()) {
        m->RemoveTweener(t, false, false);
    } else {
        t->EndTween(false, false);
    }
}

}  // namespace

void KVTOrientationChangeEvent::OnRectSizeChanged() {
    if (!IsActiveAndEnabled()) return;
    const auto& screen = GetWorld().GetScreen();
    const bool wide = screen.Width() > screen.Height();
    if (wide && currentScreenOrientation == Orientation::LandscapeLeft) return;
    if (screen.Width() < screen.Height() && currentScreenOrientation == Orientation::Portrait)
        return;
    if (screen.Width() < screen.Height()) {
        currentScreenOrientation = Orientation::Portrait;
        if (changedToPortrait) changedToPortrait();
    } else {
        currentScreenOrientation = Orientation::LandscapeLeft;
        if (changedToLandscape) changedToLandscape();
    }
}

bool KVTOrientationAnchors::isTablet() {
    if (!tabletChecked) {
        tabletChecked = true;
        _isTablet = Common::KVTUtil::IsDeviceTablet();
    }
    return _isTablet;
}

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
    Apply(isTablet() && useTabletLandscapeValues ? tabletLandscape : landscape);
}

void KVTOrientationAnchors::SetPortraitOrientation() {
    if (!IsActiveAndEnabled()) return;
    Apply(isTablet() && useTabletPortraitValues ? tabletPortrait : portrait);
}

void KVTOrientationAnchors::Apply(const Anchors& a) {
    if (auto* rect = Engine::UI::RectTransform::Of(GetObject())) rect->SetAnchors(a.min, a.max);
}

Engine::UI::RectTransform* KVTToggleableContainer::Container(const ContainerConfig& config) {
    Engine::UI::RectTransform* root = uiManager ? uiManager->GetUiRoot() : nullptr;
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

void KVTToggleableContainer::SetVisibility(bool shouldShow, bool animate, Callback onComplete) {
    isShowing = shouldShow;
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
    if (!own || !container) {
        if (onComplete) onComplete();
        return;
    }
    const Engine::Vector3 offset =
        Extensions::AlignToContainer(*own, *container, config.localPivot, config.targetPivot);
    const Engine::Vector3 current = GetTransform().Position();
    Engine::Vector3 target = current;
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
    const ConstraintType constraint = config.constraint;
    Engine::Handle<Engine::Object> self(&GetObject());
    posTweener = KVTVector3Tweener::GetPooledTween(
        current, target,
        [self, constraint](Engine::Vector3 v) {
            Engine::Object* o = self.Get();
            if (!o) return;
            Engine::Vector3 p = o->GetTransform().Position();
            if (constraint != ConstraintType::Vertical) p.x = v.x;
            if (constraint != ConstraintType::Horizontal) p.y = v.y;
            if (constraint == ConstraintType::Unconstrained) p.z = v.z;
            o->GetTransform().SetPosition(p);
        },
        toggleAnimationDuration, 0.0f, Easing::IOSEaseInOut, std::move(onComplete));
    posTweener->Start();
}

void KVTToggleableAnchorContainer::OnCreated() {
    if (auto* rect = Engine::UI::RectTransform::Of(GetObject())) {
        shownAnchorMin = rect->AnchorMin();
        shownAnchorMax = rect->AnchorMax();
    }
    isShowing = true;
    _shownProgress = 1.0f;
}

Engine::Vector2 KVTToggleableAnchorContainer::HiddenAnchorOffset() const {
    if (!useRelativeSize) return toggleDistance;
    auto* rect = Engine::UI::RectTransform::Of(GetObject());
    auto* parent = rect ? rect->ParentRect() : nullptr;
    if (!rect || !parent) return {};
    const Engine::Rect own = rect->GetRect(), outer = parent->GetRect();
    if (outer.width == 0.0f || outer.height == 0.0f) return {};
    const Engine::Vector3 scale = GetTransform().LocalScale();
    return {toggleDistance.x * own.width * scale.x / outer.width,
            toggleDistance.y * own.height * scale.y / outer.height};
}

void KVTToggleableAnchorContainer::UpdateVisibilityTween(float progress) {
    _shownProgress = isShowing ? progress : 1.0f - progress;
    const Engine::Vector2 offset = HiddenAnchorOffset() * (1.0f - _shownProgress);
    if (auto* rect = Engine::UI::RectTransform::Of(GetObject()))
        rect->SetAnchors(shownAnchorMin + offset, shownAnchorMax + offset);
    if (auto* group = fadeCanvasGroup.Get()) group->SetAlpha(_shownProgress);
}

void KVTToggleableAnchorContainer::SetVisibility(bool shouldShow, bool animate,
                                                 Callback onComplete) {
    if (shouldShow == isShowing && animate) {
        if (onComplete) onComplete();
        return;
    }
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
        toggleTweener->Start();
        toggleTweener->SetCurrentTweenFactor(from, true);
    } else {
        UpdateVisibilityTween(1.0f);
        if (onComplete) onComplete();
    }
}

}  // namespace KVT::UI
