#pragma once
// A soft glowing outline around a UI image: rendered once (on the CPU) into a
// small texture shown by an extra image that hangs under the target and
// extends beyond it on every side. It renders again only when the target's
// texture or size changes; its colour follows the effect's colour and,
// optionally, the target's every frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/outline/KVTOutlineRenderer.h"

namespace KVT::UI {

class KVTOutlineEffectCore : public Engine::Component, public Engine::UI::IRectSizeListener {
public:
    static constexpr float PERCENTAGE_THRESHOLD_FOR_IMMEDIATE_WORLD_SIZE_RERENDER = 0.5f;
    static constexpr int NUM_FRAMES_BEFORE_DELAYED_WORLD_SIZE_RERENDER = 15;
    static constexpr int MAX_FAILED_RENDERING_ATTEMPTS_BEFORE_DISABLE = 5;
    static constexpr int MAX_DISABLED_EFFECTS_DUE_TO_FAILURE_BEFORE_GLOBAL_DISABLE = 5;

    Engine::Color outlineColor{1, 1, 1, 1};
    bool multiplyColorWithTargetColor = true;
    KVTOutlineSettings settings;

    bool needsRendering() const { return _needsRendering; }
    int renderCount() const { return _renderCount; }
    Engine::Object* outlineObject() const { return outline_.Get(); }
    bool isInstanceDisabledDueToFailure() const { return _disabled; }

    void OnRectSizeChanged() override;

protected:
    // The graphic-type hooks of the two variants.
    virtual Engine::UI::Graphic* FindTarget() = 0;
    virtual Engine::UI::Graphic* AddOutlineGraphic(Engine::Object& object) = 0;
    virtual const Engine::Texture* TargetTexture() const = 0;
    virtual void CleanupForRendering() = 0;
    virtual void ConfigureOutline();
    virtual void SetOutlineTexture(std::shared_ptr<Engine::Texture> texture) = 0;
    // The per-type support flag and failure counter.
    virtual std::optional<bool>& SupportFlag() = 0;
    virtual int& FailedInstances() = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnEndOfFrame() override;
    void OnDestroyed() override { ReleaseOutline(); }

    Engine::Handle<Engine::UI::Graphic> target_;
    Engine::Handle<Engine::UI::Graphic> outlineImage;

private:
    void CheckSupport(bool forceRecheck);
    bool SetupOutlineIfNeeded(bool forceSetup);
    void UpdateOutlineColor();
    void RenderOutline();
    void TryRender();
    void ReleaseOutline();
    Engine::Vector2 WorldSize() const;

    Engine::Handle<Engine::Object> outline_;
    Engine::Color lastOutlineColor{1, 1, 1, 1};
    Engine::Color lastTargetColor{1, 1, 1, 1};
    bool lastMultiplyColorWithTargetColor = true;
    Engine::Vector2 lastWorldSizeRendered;
    std::int64_t worldSizeChangeRenderFramecount = -1;
    bool lastTargetEnabled = true;
    const Engine::Texture* lastTargetTexture = nullptr;
    bool _needsRendering = false;
    int numFailedRenderingAttempts = 0;
    bool _disabled = false;
    bool renderedOnce = false;
    int _renderCount = 0;
};

// Whether this machine can render outlines (stands for the format and shader
// queries of a GPU); a test may switch it off.
struct KVTOutlineSupport {
    static inline std::function<bool()> query = [] { return true; };
};

template <typename ImageType>
class KVTOutlineEffectBase : public KVTOutlineEffectCore {
public:
    static inline std::optional<bool> doesDeviceSupportNeededGraphicsFeatures;
    static inline int numFailedInstances = 0;

protected:
    Engine::UI::Graphic* FindTarget() override { return GetObject().template Find<ImageType>(); }
    Engine::UI::Graphic* AddOutlineGraphic(Engine::Object& object) override {
        return &object.template Add<ImageType>();
    }
    std::optional<bool>& SupportFlag() override { return doesDeviceSupportNeededGraphicsFeatures; }
    int& FailedInstances() override { return numFailedInstances; }
    ImageType* Target() const { return dynamic_cast<ImageType*>(target_.Get()); }
    ImageType* Outline() const { return dynamic_cast<ImageType*>(outlineImage.Get()); }
};

// For a sprite image: the outline is a sprite (centre pivot, 1 pixel per unit).
class KVTOutlineEffect : public KVTOutlineEffectBase<Engine::UI::Image> {
protected:
    const Engine::Texture* TargetTexture() const override;
    void CleanupForRendering() override;
    void ConfigureOutline() override;
    void SetOutlineTexture(std::shared_ptr<Engine::Texture> texture) override;
};

// For a raw-texture image.
class KVTRawImageOutlineEffect : public KVTOutlineEffectBase<Engine::UI::RawImage> {
protected:
    const Engine::Texture* TargetTexture() const override;
    void CleanupForRendering() override;
    void SetOutlineTexture(std::shared_ptr<Engine::Texture> texture) override;
};

}  // namespace KVT::UI
