/*
 * Keeps a child object that shows an outline rendered from a target graphic's texture. Enabling
 * creates the child and requests a render; the end-of-frame step then follows the target's state,
 * texture and colour and renders when a request is open. Size changes either open a request at
 * once or start a delay that the end-of-frame step watches. Renders that throw are retried up to a
 * limit, after which the instance gives up, and enough such instances turn the effect off
 * altogether. The two concrete effects adapt this to sprite images and raw images.
 */
#include "ui/framework/outline/KVTOutlineEffect.h"

#include <cmath>
#include <exception>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

namespace {
// Squared distance over the four channels. The callers' limit of 1e-10 therefore means a
// difference of about 0.00001.
float Dist2(Engine::Color a, Engine::Color b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) +
           (a.a - b.a) * (a.a - b.a);
}
}  // namespace

// The answer is kept until a forced recheck, which asks again and can replace the false set by
// TryRender. With no query installed, the effect counts as unsupported.
void KVTOutlineEffectCore::CheckSupport(bool forceRecheck) {
    std::optional<bool>& flag = SupportFlag();
    if (flag.has_value() && !forceRecheck) return;
    flag = KVTOutlineSupport::query && KVTOutlineSupport::query();
    if (!*flag) {
        Common::KVTLogger::LogErrorFormatAsException(
            "KVTOutlineEffect: device does not support all required [Render]TextureFormats and/or "
            "Shaders. Disabling outline effects for this session.");
    }
}

// Returns true just when a new child was made. False also covers an outline that already exists,
// so OnEnabled looks at outline_ to tell the cases apart.
bool KVTOutlineEffectCore::SetupOutlineIfNeeded(bool forceSetup) {
    CheckSupport(forceSetup);
    if (!SupportFlag().value_or(false) || _disabled) return false;
    if (outline_ && !forceSetup) return false;
    ReleaseOutline();
    Engine::UI::Graphic* target = FindTarget();
    target_ = target;
    if (!target) return false;
    Engine::Object& object = GetWorld().CreateObject("KVTOutlineEffect_Outline", GetObject());
    object.SetAsFirstSibling();
    auto& rect = object.Add<Engine::UI::RectTransform>();
    // Stretched anchors with a zero size delta make the child match its parent's size;
    // RenderOutline widens it later.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    outline_ = &object;
    outlineImage = AddOutlineGraphic(object);
    ConfigureOutline();
    UpdateOutlineColor();
    return true;
}

void KVTOutlineEffectCore::ConfigureOutline() {
    if (auto* outline = outlineImage.Get(); outline && target_)
        outline->SetMaskable(target_->Maskable());
}

// Records the three inputs it used, which OnEndOfFrame compares to see whether the colour is
// stale. When multiplying, an opaque outline on a target with alpha 0.5 gets alpha 0.5, so it
// fades along.
void KVTOutlineEffectCore::UpdateOutlineColor() {
    auto* target = target_.Get();
    auto* outline = outlineImage.Get();
    if (!target || !outline) return;
    lastOutlineColor = outlineColor;
    lastTargetColor = target->GetColor();
    lastMultiplyColorWithTargetColor = multiplyColorWithTargetColor;
    const Engine::Color t = target->GetColor();
    outline->SetColor(multiplyColorWithTargetColor
                          ? Engine::Color(outlineColor.r * t.r, outlineColor.g * t.g,
                                          outlineColor.b * t.b, outlineColor.a * t.a)
                          : outlineColor);
}

namespace {
Engine::Vector2 WorldSizeOf(const Engine::Object& object) {
    auto* rect = Engine::UI::RectTransform::Of(object);
    if (!rect) return {};
    // Corners 1 and 2 span the width, corners 0 and 1 the height.
    const auto c = rect->GetWorldCorners();
    return {c[2].x - c[1].x, c[1].y - c[0].y};
}

// The rectangle's size on screen: its world size in its canvas's units times
// the canvas's pixels per unit, so the texture density is measured against
// what the screen shows; the world size when it is on no canvas.
Engine::Vector2 ScreenPixelSize(const Engine::Object& object) {
    const Engine::Vector2 world = WorldSizeOf(object);
    for (const Engine::Object* o = &object; o; o = o->Parent()) {
        if (const auto* canvas = o->Find<Engine::UI::Canvas>()) {
            const float worldPerUnit = canvas->WorldScale();
            if (worldPerUnit <= 0.0f) break;
            // With a scale factor of 2 and a world scale of 0.01 this is 200, so a world width of
            // 1.5 becomes 300 pixels. A world scale of zero or less has left the loop above,
            // before the division.
            const float pixelsPerWorld = canvas->ScaleFactor() / worldPerUnit;
            return {world.x * pixelsPerWorld, world.y * pixelsPerWorld};
        }
    }
    return world;
}
}  // namespace

Engine::Vector2 KVTOutlineEffectCore::WorldSize() const {
    return WorldSizeOf(GetObject());
}

// Needs outline_ to be set, which OnEndOfFrame checks first. The old texture is dropped at the
// start, so an early return leaves the outline blank. Returns that keep _needsRendering set are
// tried again at a later end of frame.
void KVTOutlineEffectCore::RenderOutline() {
    if (outline_) CleanupForRendering();
    auto* target = target_.Get();
    const Engine::Texture* texture = TargetTexture();
    if (!target || !texture) {
        // Stops retrying without a texture; OnEndOfFrame opens a new request once the target's
        // texture differs from the last one seen.
        _needsRendering = false;
        return;
    }
    auto* outlineRect = Engine::UI::RectTransform::Of(*outline_);
    auto* targetRect = target->GetRectTransform();
    outlineRect->SetSizeDelta({0, 0});
    const Engine::Rect r = targetRect->GetRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;  // retried next frame
    const float total = settings.solidOutlineSize + settings.blurryOutlineExtraSize;
    // Twice the border, for both sides: a solid size of 3 and a blurry extra of 5 make the outline
    // 16 units wider and taller, 8 beyond each edge.
    outlineRect->SetSizeDelta({2 * total, 2 * total});
    const Engine::Vector2 pivot = targetRect->Pivot();
    const float aspect = float(texture->Width()) / float(texture->Height());
    Engine::Vector2 pos;
    // A texture fitted into a rectangle of other proportions leaves a gap, and the outline moves
    // towards the pivot's side of it. For a 200 x 100 rectangle, a square texture and pivot x 0,
    // this gives (200 - 100) * -0.5 = -50. A centred pivot needs no shift.
    if (std::fabs(pivot.x - 0.5f) >= 0.0001f && r.width / r.height > aspect)
        pos.x = (r.width - r.height * aspect) * (pivot.x - 0.5f);
    if (std::fabs(pivot.y - 0.5f) >= 0.0001f && r.width / r.height < aspect)
        pos.y = (r.height - r.width / aspect) * (pivot.y - 0.5f);
    outlineRect->SetAnchoredPosition(pos);
    if (total <= 0.0f) {
        _needsRendering = false;  // nothing to draw: a zero outline renders nothing
        return;
    }
    const Engine::Rect o = outlineRect->GetRect();
    const Engine::Vector2 screen = ScreenPixelSize(*outline_);
    const KVTOutlinePlan plan = KVTOutlineRenderer::Plan(
        {r.width, r.height}, {float(texture->Width()), float(texture->Height())},
        {o.width, o.height}, screen, settings);
    // The request stays open and this does not count as a failed attempt, since nothing was
    // thrown.
    if (!plan.renderable) return;
    SetOutlineTexture(KVTOutlineRenderer::Render(*texture, plan));
    ++_renderCount;
    _needsRendering = false;
    lastWorldSizeRendered = WorldSize();
    // -1 means no delayed render is waiting. This and the failure count are reset after a finished
    // render, so failures add up only between successes.
    worldSizeChangeRenderFramecount = -1;
    lastTargetTexture = texture;
    numFailedRenderingAttempts = 0;
}

void KVTOutlineEffectCore::TryRender() {
    try {
        RenderOutline();
    } catch (const std::exception& e) {
        Common::KVTLogger::LogErrorFormat("KVTOutlineEffect: Render Exception - {0}",
                                          std::string(e.what()));
        // Below the limit the request is still open, so the next end-of-frame step tries again.
        if (++numFailedRenderingAttempts < MAX_FAILED_RENDERING_ATTEMPTS_BEFORE_DISABLE) return;
        // Makes SetupOutlineIfNeeded decline from now on, even when forced.
        _disabled = true;
        _needsRendering = false;
        ++FailedInstances();
        ReleaseOutline();
        // Skipped once the effect is already off, so the global message is not repeated by later
        // failing instances.
        if (SupportFlag().value_or(true)) {
            Common::KVTLogger::LogError(
                "KVTOutlineEffect: Disabling instance after hitting rendering failure limit.");
            if (FailedInstances() >= MAX_DISABLED_EFFECTS_DUE_TO_FAILURE_BEFORE_GLOBAL_DISABLE) {
                SupportFlag() = false;
                Common::KVTLogger::LogErrorFormatAsException(
                    "KVTOutlineEffect: Disabling for rest of session due to hitting max disabled "
                    "instance limit!");
            }
        }
    }
}

void KVTOutlineEffectCore::OnEndOfFrame() {
    if (!outline_) return;
    auto* target = target_.Get();
    if (target && target->IsEnabled() != lastTargetEnabled) {
        lastTargetEnabled = target->IsEnabled();
        outline_->SetActive(lastTargetEnabled);
    }
    const std::int64_t frame = GetWorld().Clock().FrameCount();
    if (!_needsRendering) {
        if (TargetTexture() != lastTargetTexture) {
            lastTargetTexture = TargetTexture();
            // Further small size changes move the stored frame forward, so the render waits until
            // the size has been still for more than the set number of frames.
            _needsRendering = true;
        } else if (worldSizeChangeRenderFramecount >= 0 &&
                   std::llabs(frame - worldSizeChangeRenderFramecount) >
                       NUM_FRAMES_BEFORE_DELAYED_WORLD_SIZE_RERENDER) {
            _needsRendering = true;
        }
    }
    // Comes after the checks above, so a request they opened is kept until the effect and its
    // target are enabled.
    if (!IsActiveAndEnabled() || !target || !target->IsEnabled()) return;
    if (multiplyColorWithTargetColor && Dist2(target->GetColor(), lastTargetColor) >= 1e-10f) {
        UpdateOutlineColor();
    } else if (Dist2(outlineColor, lastOutlineColor) >= 1e-10f) {
        UpdateOutlineColor();
    } else if (multiplyColorWithTargetColor != lastMultiplyColorWithTargetColor) {
        UpdateOutlineColor();
    }
    if (_needsRendering) TryRender();
}

// Compares with the size last rendered, not the last size seen, so small steps add up to a large
// change.
void KVTOutlineEffectCore::OnRectSizeChanged() {
    if (!IsActiveAndEnabled() || !outline_) return;
    const Engine::Vector2 size = WorldSize();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const Engine::Vector2 d = size - lastWorldSizeRendered;
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    const float last = std::sqrt(lastWorldSizeRendered.x * lastWorldSizeRendered.x +
                                 lastWorldSizeRendered.y * lastWorldSizeRendered.y);
    const float now = std::sqrt(size.x * size.x + size.y * size.y);
    if (!renderedOnce || last <= 0.0f ||
        std::fabs(now - last) / last > PERCENTAGE_THRESHOLD_FOR_IMMEDIATE_WORLD_SIZE_RERENDER) {
        renderedOnce = true;
        _needsRendering = true;
    } else {
        worldSizeChangeRenderFramecount = GetWorld().Clock().FrameCount();
    }
}

void KVTOutlineEffectCore::OnEnabled() {
    if (SetupOutlineIfNeeded(false)) {
        _needsRendering = true;
    } else if (outline_) {
        outline_->SetActive(true);
    }
}

// Switching off the effect, its object or its target destroys the outline. When a parent was
// deactivated instead, the child is just hidden and OnEnabled can show it again without a new
// render.
void KVTOutlineEffectCore::OnDisabled() {
    auto* target = target_.Get();
    const bool ownDisable =
        !IsEnabled() || !GetObject().IsActiveSelf() || (target && !target->IsEnabled());
    if (ownDisable) {
        ReleaseOutline();
    } else if (outline_) {
        outline_->SetActive(false);
    }
}

void KVTOutlineEffectCore::ReleaseOutline() {
    if (!outline_) return;
    CleanupForRendering();
    // When this object is going, the world takes the child with it.
    if (!IsDestroyPending() && !GetObject().IsDestroyPending()) GetWorld().DestroyNow(*outline_);
    outline_.Reset();
    outlineImage.Reset();
}

const Engine::Texture* KVTOutlineEffect::TargetTexture() const {
    auto* image = Target();
    if (!image || !image->GetSprite()) return nullptr;
    return image->GetSprite()->GetTexture().get();
}

void KVTOutlineEffect::CleanupForRendering() {
    if (auto* outline = Outline()) outline->SetSprite(std::nullopt);
}

// The sprite keeps its proportions inside the widened rectangle instead of being stretched to it.
void KVTOutlineEffect::ConfigureOutline() {
    KVTOutlineEffectCore::ConfigureOutline();
    if (auto* outline = Outline()) outline->SetPreserveAspect(true);
}

void KVTOutlineEffect::SetOutlineTexture(std::shared_ptr<Engine::Texture> texture) {
    auto* outline = Outline();
    if (!outline) return;
    // Measured before the texture is moved into the sprite, after which the pointer is empty.
    const Engine::Rect rect(0, 0, float(texture->Width()), float(texture->Height()));
    outline->SetSprite(Engine::Sprite(std::move(texture), rect, {0.5f, 0.5f}, 1.0f));
}

const Engine::Texture* KVTRawImageOutlineEffect::TargetTexture() const {
    auto* image = Target();
    return image ? image->GetTexture().get() : nullptr;
}

// Runs before a new render and on release, so the outline lets go of its old texture in both
// cases.
void KVTRawImageOutlineEffect::CleanupForRendering() {
    if (auto* outline = Outline()) outline->SetTexture(nullptr);
}

void KVTRawImageOutlineEffect::SetOutlineTexture(std::shared_ptr<Engine::Texture> texture) {
    if (auto* outline = Outline()) outline->SetTexture(std::move(texture));
}

}  // namespace KVT::UI
