/*
 * Turns a view into a picture and animates that picture into a target rectangle. SetupEffect comes
 * first: it borrows the view's canvas for one offscreen render, puts the canvas and view back, and
 * hands the texture, the shape curve and the start rectangle to the material. PlayEffectAnimation
 * then measures the target when its tween starts, drives the two warp factors and drops the
 * textures at the end. Both halves share the runtime material, the raw image and the UI camera
 * remembered from the render.
 */
#include "ui/controls/effects/KVTUIGenieEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::UI {

namespace {
Engine::Anim::AnimationCurve EaseInOut(float t0, float v0, float t1, float v1) {
    return Engine::Anim::AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}
}  // namespace

// An ancestor without a rectangle has an empty handle here, and both this and Reset pass over it.
void KVTUIGenieEffect::TransformChainEntry::SetFullscreen() {
    if (auto* r = transform.Get()) {
        r->SetAnchoredPosition({0, 0});
        r->SetSizeDelta({0, 0});
    }
}

void KVTUIGenieEffect::TransformChainEntry::Reset() {
    if (auto* r = transform.Get()) {
        r->SetAnchoredPosition(originalAnchoredPosition);
        r->SetSizeDelta(originalSizeDelta);
    }
}

void KVTUIGenieEffect::DescribeFields(Engine::FieldTable<KVTUIGenieEffect>& t) {
    t.Field("UITextureResolutionScale", &KVTUIGenieEffect::UITextureResolutionScale)
        .Field("viewRenderingExpansion", &KVTUIGenieEffect::viewRenderingExpansion)
        .Field("animationDurationSeconds", &KVTUIGenieEffect::animationDurationSeconds)
        .Field("animationEasing", &KVTUIGenieEffect::animationEasing)
        .Field("baseShader", &KVTUIGenieEffect::baseShader);
}

// The warp curve's keys run from 0 to 0.25 and the scroll curve's from 0.2 to 1, so the shape is
// almost fully bent before the picture starts to move. With linear easing over 2 seconds the warp
// is complete at 0.5 s and the scroll begins at 0.4 s.
KVTUIGenieEffect::KVTUIGenieEffect()
    : horizontalShapeCurve(EaseInOut(0, 1, 1, 0)),
      shapeWarpLerpCurve(EaseInOut(0, 0, 0.25f, 1)),
      scrollLerpCurve(EaseInOut(0.2f, 0, 1, 1)) {}

// The material is built once from baseShader, so a later change of that field has no effect on it.
// The image stays disabled until SetupEffect or the start of the animation shows it.
void KVTUIGenieEffect::OnCreated() {
    rawImage = GetObject().Find<Engine::UI::RawImage>();
    if (!rawImage) rawImage = &GetObject().Add<Engine::UI::RawImage>();
    runtimeMaterial = std::make_shared<Engine::Material>(baseShader);
    rawImage->SetMaterial(runtimeMaterial);
    rawImage->SetEnabled(false);
}

// Packs a rectangle into a colour for the material: left, bottom, width and height as shares of
// the camera's pixel size. Expansion grows it about its centre: at 1.02, a width of 200 at left
// 100 becomes 204 at left 98, which on a 1000 pixel wide camera gives 0.098 and 0.204. Without a
// rectangle or camera the result is a default colour.
Engine::Color KVTUIGenieEffect::ScreenRectOf(const Engine::Object& o, const Engine::Camera* camera,
                                             bool expand) const {
    auto* rect = Engine::UI::RectTransform::Of(o);
    if (!rect || !camera) return {};
    const auto corners = rect->GetWorldCorners();
    using Engine::UI::RectTransformUtility::WorldToScreenPoint;
    const Engine::Vector2 a = WorldToScreenPoint(camera, corners[0]);
    const Engine::Vector2 b = WorldToScreenPoint(camera, corners[2]);
    float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    float w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
    if (expand) {
        const float e = viewRenderingExpansion;
        left -= w * (e - 1) / 2;
        bottom -= h * (e - 1) / 2;
        w *= e;
        h *= e;
    }
    const Engine::Rect px = camera->Projection().PixelRect();
    const float pw = px.width > 0 ? px.width : 1, ph = px.height > 0 ? px.height : 1;
    return {left / pw, bottom / ph, w / pw, h / ph};
}

// Borrows the live canvas, so each change made up to step 8 has its old value saved and is undone
// in step 10. When no canvas is found it returns two nulls before it has created or changed
// anything.
std::pair<Engine::Camera*, Engine::Object*> KVTUIGenieEffect::RenderUIViewToTexture(
    Engine::Object& view) {
    Engine::World& world = GetWorld();
    // 1. The canvas pair that holds the view.
    KVTCanvasPair pair;
    if (uiManager) {
        for (const auto& p : uiManager->GetAllCanvases())
            if (auto* c = p.first.Get(); c && view.IsChildOf(c->GetObject())) {
                pair = p;
                break;
            }
        if (!pair.first) {
            Common::KVTLogger::LogError(
                "KVTUIGenieEffect - Unable to find CanvasPair for given view! Defaulting to root; "
                "effect will likely be invisible!");
            pair = uiManager->uiRootCanvas;
        }
    }
    Engine::UI::Canvas* canvas = pair.first.Get();
    Engine::UI::CanvasScaler* scaler = pair.second.Get();
    if (!canvas) return {nullptr, nullptr};
    // 2. The temporary camera: a copy of the UI camera that sees only the render layer.
    Engine::Camera* uiCamera = canvas->WorldCamera();
    // Kept for PlayEffectAnimation, which measures the target rectangle with the same camera.
    lastUiCamera = uiCamera;
    Engine::Object& camObject = world.CreateObject("KVT_UI_GENIE__TEMP_RT_CAM");
    auto& temp = camObject.Add<Engine::Camera>();
    if (uiCamera) {
        camObject.GetTransform().SetPosition(uiCamera->GetObject().GetTransform().Position());
        camObject.GetTransform().SetRotation(uiCamera->GetObject().GetTransform().Rotation());
        temp.SetOrthographic(uiCamera->Orthographic());
        temp.SetOrthographicSize(uiCamera->OrthographicSize());
    }
    temp.SetBackgroundColor({0, 0, 0, 0});
    temp.SetCullingMask(1u << UI_RTT_LAYER_INDEX);
    // Disabled because its single render is started by hand in step 8.
    temp.SetEnabled(false);
    // 3. Sizes.
    auto* canvasRect = Engine::UI::RectTransform::Of(canvas->GetObject());
    auto* viewRect = Engine::UI::RectTransform::Of(view);
    const Engine::Vector2 canvasSize = canvasRect ? canvasRect->Size() : Engine::Vector2{1, 1};
    const Engine::Vector2 viewSize = viewRect ? viewRect->Size() : Engine::Vector2{};
    // 4. The ancestors below the canvas, set full-screen.
    std::vector<TransformChainEntry> chain;
    for (Engine::Object* o = view.Parent(); o && o != &canvas->GetObject(); o = o->Parent()) {
        // Up to 30 ancestors are accepted. One more clears the whole list, so that none is
        // reshaped rather than only the nearest ones, and the render goes on.
        if (chain.size() == MAX_CHAIN_DEPTH) {
            Common::KVTLogger::LogError(
                "KVTUIGenieEffect - exceeded max depth when collecting transform chain!");
            chain.clear();
            break;
        }
        TransformChainEntry e;
        if (auto* r = Engine::UI::RectTransform::Of(*o)) {
            e.transform = r;
            e.originalAnchoredPosition = r->AnchoredPosition();
            e.originalSizeDelta = r->SizeDelta();
        }
        chain.push_back(e);
    }
    // A separate pass, so that every original placement has been read before the first ancestor
    // changes.
    for (auto& e : chain) e.SetFullscreen();
    // 5. The canvas draws through the temporary camera, scaled so that the
    // view fills it (the larger share wins, as an expanding match does).
    canvas->SetWorldCamera(&temp);
    const Engine::Vector2 oldResolution =
        scaler ? scaler->ReferenceResolution() : Engine::Vector2{};
    const float oldMatch = scaler ? scaler->MatchWidthOrHeight() : 0;
    const auto& screen = world.GetScreen();
    const float e = viewRenderingExpansion;
    // A view without an area would make the ratios divide by zero, so the scaler is then left
    // alone.
    if (scaler && viewSize.x > 0 && viewSize.y > 0) {
        const Engine::Vector2 reference{viewSize.x * e, viewSize.y * e};
        scaler->SetReferenceResolution(reference);
        const float wRatio = float(screen.Width()) / reference.x;
        const float hRatio = float(screen.Height()) / reference.y;
        // The axis with the smaller ratio sets the scale, so the whole view fits. On a 1920 by
        // 1080 screen a 400 by 300 view at 1.02 gives a reference of 408 by 306 and ratios of
        // about 4.71 and 3.53. Height is matched, and the view is drawn about 1412 by 1059 pixels.
        scaler->SetMatchWidthOrHeight(wRatio <= hRatio ? 0.0f : 1.0f);
        scaler->ForceUpdate();
    }
    // 6. The view centred, drawn by a canvas of its own on the render layer.
    const Engine::Vector2 oldPivot = viewRect ? viewRect->Pivot() : Engine::Vector2{};
    // A canvas of this engine sizes its own rectangle: the view's rectangle
    // is kept whole, so the added canvas leaves no trace.
    const Engine::Vector2 oldAnchorMin = viewRect ? viewRect->AnchorMin() : Engine::Vector2{};
    const Engine::Vector2 oldAnchorMax = viewRect ? viewRect->AnchorMax() : Engine::Vector2{};
    const Engine::Vector2 oldSizeDelta = viewRect ? viewRect->SizeDelta() : Engine::Vector2{};
    const Engine::Vector2 oldAnchored = viewRect ? viewRect->AnchoredPosition() : Engine::Vector2{};
    const Engine::Vector3 oldPosition = view.GetTransform().LocalPosition();
    const Engine::Vector3 oldScale = view.GetTransform().LocalScale();
    const Engine::Quaternion oldRotation = view.GetTransform().LocalRotation();
    // A rectangle is centred through its own placement, which the layout
    // would otherwise write over a plain position.
    if (viewRect) {
        viewRect->SetPivot({0.5f, 0.5f});
        viewRect->SetAnchoredPosition({0, 0});
    } else {
        view.GetTransform().SetLocalPosition({0, 0, 0});
    }
    Engine::UI::Canvas* added = nullptr;
    // A view that already has a canvas keeps it; only a canvas added here is removed again in step
    // 10.
    if (!view.Find<Engine::UI::Canvas>()) {
        added = &view.Add<Engine::UI::Canvas>();
        added->SetWorldCamera(&temp);
    }
    const int oldLayer = view.Layer();
    // This is the one layer in the temporary camera's culling mask.
    view.SetLayer(UI_RTT_LAYER_INDEX);
    // 7. The texture.
    const float s =
        std::max(viewSize.x / canvasSize.x, viewSize.y / canvasSize.y) * UITextureResolutionScale;
    // The texture has the screen's proportions, not the view's, which is why step 9 has to record
    // where the view lies in it. A 480 by 540 view on a 1920 by 1080 canvas and screen takes the
    // larger share, 0.5, times 0.7071, giving 678 by 381 pixels. The lower limit of 1 keeps a tiny
    // or empty view from asking for a texture without pixels.
    const int tw = std::max(1, static_cast<int>(std::floor(s * float(screen.Width()))));
    const int th = std::max(1, static_cast<int>(std::floor(s * float(screen.Height()))));
    renderedUITexture = std::make_shared<Engine::RenderTarget>(tw, th, "genie");
    renderedUITexture->SetFilter(Engine::TextureFilter::Bilinear);
    // The added canvas measures the texture: at the canvas's own units
    // scaled to the texture, the view's children keep their sizes and
    // places relative to the view.
    if (added)
        added->SetScaleFactor(canvas->ScaleFactor() * float(tw) /
                              float(std::max(1, screen.Width())));
    // 8. One render of the view alone; the software device keeps alpha as
    // drawn, so the alpha-correcting second pass has nothing to do here.
    temp.SetTargetTexture(renderedUITexture);
    // The layout has to catch up with the new camera, scale and pivot before the draw list is
    // built from it.
    Engine::UI::Canvas::ForceUpdateCanvases(world);
    {
        Engine::SceneRenderer renderer;
        Engine::RenderDevice& device = renderedUITexture->Device();
        // Cleared to full transparency, so whatever the view does not cover stays see-through in
        // the picture.
        device.FillRect(0, 0, tw, th, Engine::Color32(0, 0, 0, 0));
        Engine::DrawList list = renderer.BuildList(world, temp);
        list.Submit(device);
        renderedUITexture->FinishDrawing();
    }
    // 9. Where the view lies in the texture, measured while the camera
    // still draws into it.
    runtimeMaterial->SetColor(Engine::GenieWarp::kTextureBounds, ScreenRectOf(view, &temp, true));
    temp.SetTargetTexture(nullptr);
    // 10. Everything back, in order.
    view.SetLayer(oldLayer);
    // Remembered as a flag because the pointer no longer refers to a live canvas after the next
    // line.
    const bool addedCanvas = added != nullptr;
    if (added) world.DestroyNow(*added);
    // The ancestors first, so that the view is placed in its own parent again.
    for (auto& entry : chain) entry.Reset();
    // The added canvas placed the view as its root: its position is the
    // parent's to lay out again, and scale and rotation come back.
    if (viewRect && addedCanvas) viewRect->SetPositionDriven(false);
    view.GetTransform().SetLocalScale(oldScale);
    view.GetTransform().SetLocalRotation(oldRotation);
    if (viewRect) {
        // Anchors and pivot go back before the anchored position, which is measured from them.
        viewRect->SetAnchors(oldAnchorMin, oldAnchorMax);
        viewRect->SetSizeDelta(oldSizeDelta);
        viewRect->SetPivot(oldPivot);
        // The rectangle's placement is its position: the transform's own
        // value may not have been laid out yet.
        viewRect->SetAnchoredPosition(oldAnchored);
    } else {
        view.GetTransform().SetLocalPosition(oldPosition);
    }
    if (scaler) {
        scaler->SetReferenceResolution(oldResolution);
        scaler->SetMatchWidthOrHeight(oldMatch);
    }
    // The canvas must let go of the temporary camera before that camera's object is destroyed
    // below.
    canvas->SetWorldCamera(uiCamera);
    if (scaler) scaler->ForceUpdate();
    world.DestroyNow(camObject);
    // Lays the restored canvas out at once, since SetupEffect measures the view's place on screen
    // right after this returns.
    Engine::UI::Canvas::ForceUpdateCanvases(world);
    return {uiCamera, &canvas->GetObject()};
}

// Samples the curve into a single row of pixels, with the same byte in all four channels. Sample i
// is taken at i / resolution, so with 64 samples the last one lies at 63/64 and the curve's value
// at 1 is not stored. Values are clamped to 0 to 1 and cut down, not rounded: 0.5 becomes 127.
std::shared_ptr<Engine::Texture> KVTUIGenieEffect::ConvertCurveToTexture(
    const Engine::Anim::AnimationCurve& curve, int resolution) {
    auto texture = std::make_shared<Engine::Texture>(std::max(1, resolution), 1, "genie curve");
    texture->SetFilter(Engine::TextureFilter::Point);
    for (int i = 0; i < resolution; ++i) {
        const float v = std::clamp(curve.Evaluate(float(i) / float(resolution)), 0.0f, 1.0f);
        const auto b = static_cast<std::uint8_t>(v * 255.0f);
        texture->SetPixel(i, 0, Engine::Color32(b, b, b, b));
    }
    return texture;
}

// The render must come before the start rectangle is measured: it supplies the UI camera and
// leaves the view back in its normal place. With showImmediately the picture appears now;
// otherwise the start callback of the animation enables it. The result is null when no canvas was
// found.
Engine::Object* KVTUIGenieEffect::SetupEffect(Engine::Object& view, bool showImmediately) {
    auto [uiCamera, canvasObject] = RenderUIViewToTexture(view);
    // Made anew on each setup, because Cleanup drops it and the curve may have been changed in
    // between.
    horizontalShapeCurveTexture =
        ConvertCurveToTexture(horizontalShapeCurve, CURVE_TEXTURE_RESOLUTION);
    runtimeMaterial->SetColor(Engine::GenieWarp::kStartRect, ScreenRectOf(view, uiCamera, true));
    if (auto* image = rawImage.Get()) {
        image->SetTexture(renderedUITexture);
        if (showImmediately) image->SetEnabled(true);
    }
    runtimeMaterial->SetTexture(Engine::GenieWarp::kShapeCurveTexture, horizontalShapeCurveTexture);
    return canvasObject;
}

// Expects SetupEffect to have run, since it only animates the picture prepared there. An override
// of zero or below falls back to animationDurationSeconds. The callbacks hold handles instead of
// pointers, as the effect or the target may be destroyed while the tween is still running.
KVTTweenerPtr KVTUIGenieEffect::PlayEffectAnimation(Engine::Object* endRect,
                                                    std::function<void()> onAnimationCompleted,
                                                    float overrideDuration) {
    const float duration = overrideDuration > 0 ? overrideDuration : animationDurationSeconds;
    Engine::Handle<KVTUIGenieEffect> self(this);
    Engine::Handle<Engine::Object> end(endRect);
    auto tweener = std::make_shared<KVTGenericTweener>(
        [self](float t, bool) {
            if (auto* g = self.Get()) {
                g->runtimeMaterial->SetFloat(Engine::GenieWarp::kShapeWarpFactor,
                                             g->shapeWarpLerpCurve.Evaluate(t));
                g->runtimeMaterial->SetFloat(Engine::GenieWarp::kScrollFactor,
                                             g->scrollLerpCurve.Evaluate(t));
            }
        },
        duration, 0.0f, animationEasing,
        [self, done = std::move(onAnimationCompleted)] {
            // The image is hidden before Cleanup takes its texture away, so it is not left enabled
            // without a picture. The caller's callback runs last, and also when the effect itself
            // is already gone.
            if (auto* g = self.Get()) {
                if (auto* image = g->rawImage.Get()) image->SetEnabled(false);
                g->Cleanup();
            }
            if (done) done();
        });
    // The target is measured when the tween starts, not when it is built, so its position at that
    // moment counts. The callback is added before Start so that it does not miss the start.
    tweener->startCallbacks.Add([self, end] {
        auto* g = self.Get();
        if (!g) return;
        if (auto* e = end.Get())
            g->runtimeMaterial->SetColor(Engine::GenieWarp::kEndRect,
                                         g->ScreenRectOf(*e, g->lastUiCamera, false));
        if (auto* image = g->rawImage.Get()) image->SetEnabled(true);
    });
    tweener->Start();
    return tweener;
}

// Runs after each finished animation and again on destruction, where the pointers may already be
// empty. The material and the raw image are kept, so SetupEffect can be called again for another
// view.
void KVTUIGenieEffect::Cleanup() {
    if (auto* image = rawImage.Get()) image->SetTexture(nullptr);
    renderedUITexture.reset();
    horizontalShapeCurveTexture.reset();
}

}  // namespace KVT::UI
