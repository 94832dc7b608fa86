#pragma once
// Parts of screens that react to orientation without switching elements: an
// orientation watcher, anchors per orientation, and show/hide containers that
// slide between two alignments or shift their anchors, fading as they go.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "foundations/engine_bound/extensions/UIPresets.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace KVT::UI {

class KVTCanvasGroupAlphaTweener;
class KVTGenericTweener;
class KVTVector3Tweener;
class KVTUIManagerBaseCore;

// Raises changedToPortrait / changedToLandscape when its rectangle's size
// change flips the view's orientation. The view is the screen (the main
// camera covers it).
class KVTOrientationChangeEvent : public Engine::Component, public Engine::UI::IRectSizeListener {
public:
    enum class Orientation { Portrait = 1, LandscapeLeft = 3, AutoRotation = 5 };
    Orientation currentScreenOrientation = Orientation::AutoRotation;
    std::function<void()> changedToLandscape;
    std::function<void()> changedToPortrait;
    void OnRectSizeChanged() override;
};

class KVTOrientationAnchors : public Engine::Component {
public:
    struct Anchors {
        Engine::Vector2 min;
        Engine::Vector2 max;
    };
    Anchors portrait{{0, 0}, {1, 1}};
    Anchors landscape{{0, 0}, {1, 1}};
    bool useTabletPortraitValues = false;
    Anchors tabletPortrait{{0, 0}, {1, 1}};
    bool useTabletLandscapeValues = false;
    Anchors tabletLandscape{{0, 0}, {1, 1}};
    Engine::Handle<KVTOrientationChangeEvent> orientationReference;

    void UpdateOrientationAnchors();
    void SetLandscapeOrientation();
    void SetPortraitOrientation();
    bool isTablet();

protected:
    void OnEnabled() override { UpdateOrientationAnchors(); }

private:
    void Apply(const Anchors& a);
    bool tabletChecked = false;
    bool _isTablet = false;
};

class KVTToggleableContainerBase : public Engine::Component {
public:
    using Callback = KVTTweenerBase::OnTweenCompletedCallback;
    bool isShowing = true;
    virtual void SetVisibility(bool shouldShow, bool animate, Callback onComplete) = 0;
};

class KVTToggleableContainer : public KVTToggleableContainerBase {
public:
    enum class ContainerType { RootCanvas = 0, Parent = 1, RectTransform = 2 };
    enum class ConstraintType { Unconstrained = 0, Horizontal = 1, Vertical = 2 };
    struct ContainerConfig {
        ContainerType targetContainer = ContainerType::Parent;
        Extensions::PivotPreset localPivot = Extensions::PivotPreset::MiddleCenter;
        Extensions::PivotPreset targetPivot = Extensions::PivotPreset::MiddleCenter;
        ConstraintType constraint = ConstraintType::Unconstrained;
        Engine::Handle<Engine::UI::RectTransform> targetRectTransform;
    };
    static constexpr float ROUNDING_ERROR = 0.001f;

    ContainerConfig showParameters;
    ContainerConfig hideParameters;
    float toggleAnimationDuration = 0.25f;
    Engine::Handle<Engine::UI::CanvasGroup> fadeCanvasGroup;
    // Where "RootCanvas" aligns to, and whose pending size change makes moves instant.
    KVTUIManagerBaseCore* uiManager = nullptr;

    void SetVisibility(bool shouldShow, bool animate, Callback onComplete) override;

private:
    Engine::UI::RectTransform* Container(const ContainerConfig& config);
    std::shared_ptr<KVTCanvasGroupAlphaTweener> alphaTweener;
    std::shared_ptr<KVTVector3Tweener> posTweener;
};

class KVTToggleableAnchorContainer : public KVTToggleableContainerBase {
public:
    Engine::Vector2 toggleDistance{0, 1};
    bool useRelativeSize = true;
    float toggleAnimationDuration = 0.25f;
    KVTTweenerBase::TweenEasing toggleEasing = KVTTweenerBase::TweenEasing::IOSEaseInOut;
    Engine::Handle<Engine::UI::CanvasGroup> fadeCanvasGroup;

    void SetVisibility(bool shouldShow, bool animate, Callback onComplete) override;
    void UpdateVisibilityTween(float progress);
    float shownProgress() const { return _shownProgress; }

protected:
    void OnCreated() override;

private:
    Engine::Vector2 HiddenAnchorOffset() const;
    std::shared_ptr<KVTGenericTweener> toggleTweener;
    Engine::Vector2 shownAnchorMin;
    Engine::Vector2 shownAnchorMax;
    float _shownProgress = 1.0f;
};

}  // namespace KVT::UI
