#pragma once
// Makes a view leave the screen by warping into a target rectangle. The view
// is rendered once into an offscreen texture by a temporary camera that sees
// only a render layer of its own, with the canvas reshaped so that the view
// fills the texture; everything it touched is then put back exactly. The
// picture is shown on the effect's raw image with a warping material whose
// two factors are animated; the renderer's genie warp (Engine::GenieWarp)
// draws it from the material's rectangles, curve texture and factors.
//
// Data fields: "UITextureResolutionScale", "viewRenderingExpansion",
// "animationDurationSeconds", "animationEasing", "baseShader" (the
// warping material's built-in effect, the genie warp unless set).
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/render/GenieWarp.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine {
class Camera;
}

namespace KVT::UI {

class KVTUIManagerBaseCore;

class KVTUIGenieEffect : public Engine::Component {
public:
    static constexpr int CURVE_TEXTURE_RESOLUTION = 64;
    static constexpr int UI_RTT_LAYER_INDEX = 13;
    static constexpr int MAX_CHAIN_DEPTH = 30;

    struct TransformChainEntry {
        Engine::Handle<Engine::UI::RectTransform> transform;
        Engine::Vector2 originalAnchoredPosition;
        Engine::Vector2 originalSizeDelta;
        void SetFullscreen();
        void Reset();
    };

    static void DescribeFields(Engine::FieldTable<KVTUIGenieEffect>& t);

    KVTUIGenieEffect();

    // Renders the view and prepares the picture; the canvas object that holds
    // the view.
    Engine::Object* SetupEffect(Engine::Object& view, bool showImmediately);
    KVTTweenerPtr PlayEffectAnimation(Engine::Object* endRect,
                                      std::function<void()> onAnimationCompleted,
                                      float overrideDuration);
    // The UI camera and the canvas object used.
    std::pair<Engine::Camera*, Engine::Object*> RenderUIViewToTexture(Engine::Object& view);
    static std::shared_ptr<Engine::Texture> ConvertCurveToTexture(
        const Engine::Anim::AnimationCurve& curve, int resolution);
    void Cleanup();

    // The UI manager whose canvases hold the views.
    KVTUIManagerBaseCore* uiManager = nullptr;
    float UITextureResolutionScale = 0.7071f;
    float viewRenderingExpansion = 1.02f;
    Engine::Anim::AnimationCurve horizontalShapeCurve;
    std::string baseShader{Engine::GenieWarp::kShader};
    Engine::Anim::AnimationCurve shapeWarpLerpCurve;
    Engine::Anim::AnimationCurve scrollLerpCurve;
    float animationDurationSeconds = 1.0f;
    KVTTweenerBase::TweenEasing animationEasing = KVTTweenerBase::TweenEasing::Linear;

    std::shared_ptr<Engine::Material> runtimeMaterial;
    Engine::Handle<Engine::UI::RawImage> rawImage;
    std::shared_ptr<Engine::RenderTarget> renderedUITexture;
    std::shared_ptr<Engine::Texture> horizontalShapeCurveTexture;

protected:
    void OnCreated() override;
    void OnDestroyed() override { Cleanup(); }

private:
    Engine::Color ScreenRectOf(const Engine::Object& o, const Engine::Camera* camera,
                               bool expand) const;
    Engine::Camera* lastUiCamera = nullptr;
};

}  // namespace KVT::UI
