#pragma once
// Parts of screens that react to orientation without switching elements: an
// orientation watcher, anchors per orientation, and show/hide containers that
// slide between two alignments or shift their anchors, fading as they go.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "foundations/engine_bound/extensions/UIPresets.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine {
class Camera;
namespace UI {
class CanvasGroup;
}
}  // namespace Engine

namespace KVT::UI {

class KVTCanvasGroupAlphaTweener;
class KVTGenericTweener;
class KVTVector3Tweener;
class KVTUIManagerBaseCore;

// Raises changedToPortrait / changedToLandscape when its rectangle's size
// change flips the view's orientation. The view is what the main camera
// draws: its pixel size, 0 x 0 without a camera (which counts as landscape).
//
// Data fields: "mainCamera" (optional; the camera tagged "MainCamera" is
// looked up when it is missing).
class KVTOrientationChangeEvent : public Engine::Component, public Engine::UI::IRectSizeListener {
public:
    enum class Orientation { Portrait = 1, LandscapeLeft = 3, AutoRotation = 5 };
    static void DescribeFields(Engine::FieldTable<KVTOrientationChangeEvent>& t);

    Engine::Handle<Engine::Camera> mainCamera;
    Orientation currentScreenOrientation = Orientation::AutoRotation;
    // Orientation anchors that name this component as their reference listen
    // here on their own while they are enabled.
    Engine::UI::UiEvent<> changedToLandscape;
    Engine::UI::UiEvent<> changedToPortrait;

    int viewWidth();
    int viewHeight();
    void OnRectSizeChanged() override;

protected:
    void OnCreated() override { FindMainCamera(); }
    // Size changes made while inactive were not heard: the view is looked at
    // again when the watcher comes on.
    void OnEnabled() override { OnRectSizeChanged(); }

private:
    Engine::Camera* FindMainCamera();
};

// Anchors per orientation, and on tablets optionally their own. Follows its
// orientationReference: applied when enabled and on every flip it raises.
//
// Data fields: the anchor values by name ("portraitXMinimum" ...
// "tabletLandscapeYMaximum"), "useTabletPortraitValues",
// "useTabletLandscapeValues", "debugIsTabletOverride", "orientationReference".
class KVTOrientationAnchors : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTOrientationAnchors>& t);

    float portraitXMinimum = 0, portraitYMinimum = 0, portraitXMaximum = 1, portraitYMaximum = 1;
    float landscapeXMinimum = 0, landscapeYMinimum = 0, landscapeXMaximum = 1,
          landscapeYMaximum = 1;
    bool useTabletPortraitValues = false;
    float tabletPortraitXMinimum = 0, tabletPortraitYMinimum = 0, tabletPortraitXMaximum = 1,
          tabletPortraitYMaximum = 1;
    bool useTabletLandscapeValues = false;
    float tabletLandscapeXMinimum = 0, tabletLandscapeYMinimum = 0, tabletLandscapeXMaximum = 1,
          tabletLandscapeYMaximum = 1;
    // Stands for the device's answer where there is no device to ask (tests
    // and the editor-style preview); off, the device decides.
    bool debugIsTabletOverride = false;
    Engine::Handle<KVTOrientationChangeEvent> orientationReference;

    void UpdateOrientationAnchors();
    void SetLandscapeOrientation();
    void SetPortraitOrientation();
    bool isTablet();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { StopListening(); }
    void OnDestroyed() override { StopListening(); }

private:
    void Apply(float xMin, float yMin, float xMax, float yMax);
    void StopListening();

    bool tabletChecked = false;
    bool _isTablet = false;
    Engine::Handle<Engine::UI::RectTransform> rectTransform;
    // The reference whose events this listens to, and its listener ids.
    Engine::Handle<KVTOrientationChangeEvent> listenedTo;
    Engine::UI::UiEvent<>::ListenerId landscapeListener = 0, portraitListener = 0;
};

class KVTToggleableContainerBase : public Engine::Component {
public:
    using Callback = KVTTweenerBase::OnTweenCompletedCallback;
    bool isShowing = true;
    virtual void SetVisibility(bool shouldShow, bool animate, Callback onComplete) = 0;
};

// Data fields: "showParameters" and "hideParameters" (objects with
// "targetContainer", "localPivot", "targetPivot", "constraint" by their
// numbers and "targetRectTransform"), "toggleAnimationDuration",
// "fadeCanvasGroup".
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
    static void DescribeFields(Engine::FieldTable<KVTToggleableContainer>& t);

    ContainerConfig showParameters;
    ContainerConfig hideParameters;
    float toggleAnimationDuration = 0.25f;
    Engine::Handle<Engine::UI::CanvasGroup> fadeCanvasGroup;
    // Where "RootCanvas" aligns to, and whose pending size change makes moves
    // instant. Without one, the panel's root canvas serves as the UI root.
    KVTUIManagerBaseCore* uiManager = nullptr;

    void SetVisibility(bool shouldShow, bool animate, Callback onComplete) override;

private:
    Engine::UI::RectTransform* UiRoot();
    Engine::UI::RectTransform* Container(const ContainerConfig& config);
    std::shared_ptr<KVTCanvasGroupAlphaTweener> alphaTweener;
    std::shared_ptr<KVTVector3Tweener> posTweener;
};

void ReadValue(const nlohmann::json& j, KVTToggleableContainer::ContainerConfig& out,
               Engine::FieldReadContext& c);
void CopyValue(const KVTToggleableContainer::ContainerConfig& from,
               KVTToggleableContainer::ContainerConfig& to, const Engine::CloneMap& map);

// Data fields: "toggleDistance", "useRelativeSize", "toggleAnimationDuration",
// "toggleEasing" (by number), "fadeCanvasGroup".
class KVTToggleableAnchorContainer : public KVTToggleableContainerBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTToggleableAnchorContainer>& t);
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
