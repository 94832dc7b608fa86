#pragma once
// The badge of an event reward: a tinted icon with a tinted border, a
// newly-earned marker, and the pieces the badge-earned animations drive.
// Tinting is the events' badge tint (KVTEventBadgeTint.h), recolouring for
// any colour but opaque white.
//
// Data fields: those of the icon widget, "iconAspectRatioFitter"
// (AspectRatioFitter id), "badgeBorderRectTransform" (RectTransform id),
// "badgeBorderImage", "badgeEarnedDimmerImage" (Image ids),
// "badgeCanvasGroup", "dimmerCanvasGroup" (CanvasGroup ids),
// "newlyEarnedIndicator", "containerImage", "godrays" (Object ids),
// "badgeCompleteConfetti" (ParticleEmitter id), "recolorEffectMaterial",
// "gleamEffectMaterial" (material resource paths: the one icon and border
// wear normally and the one with the engine's sweeping gleam).
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "events/framework/KVTEventRewards.h"
#include "events/hub/KVTEventIconWidget.h"

namespace KVT::Events::UI {

class KVTEventHubBadgeWidget : public KVTEventIconWidget {
public:
    static constexpr const char* BADGE_TINT_SHADER_PROPERTY = "_Color";
    static constexpr const char* BADGE_SHADER_ENABLED_PROPERTY = "_EffectToggle";

    static void DescribeFields(Engine::FieldTable<KVTEventHubBadgeWidget>& t);

    // The icon and the border with their colours; the year label is hidden.
    void SetEvent(const std::string& badgeSprite, const std::string& borderSprite,
                  Engine::Color badgeColor, Engine::Color borderColor, const std::string& yearText);
    void SetBadgeColor(Engine::Color color);
    // No sprite disables the border image.
    void SetBorderSprite(const std::string& sprite);
    void SetBorderColor(Engine::Color color);
    void SetEventIconAspectRatioFitterConfig(KVTBadgeAspectMode mode, float ratio);
    void SetBorderImageScale(Engine::Vector3 scale);
    void SetAlpha(float alpha);
    void ToggleGleamEffect(bool gleam);
    void SetNewlyEarned(bool newlyEarned);
    Engine::UI::Image* badgeBorderImage() const { return _badgeBorderImage.Get(); }

    Engine::Handle<Engine::UI::AspectRatioFitter> iconAspectRatioFitter;
    Engine::Handle<Engine::UI::RectTransform> badgeBorderRectTransform;
    Engine::Handle<Engine::UI::Image> _badgeBorderImage;
    Engine::Handle<Engine::UI::CanvasGroup> badgeCanvasGroup;
    Engine::Handle<Engine::Object> newlyEarnedIndicator;
    Engine::Handle<Engine::UI::Image> badgeEarnedDimmerImage;
    Engine::Handle<Engine::Object> containerImage;
    Engine::Handle<Engine::UI::CanvasGroup> dimmerCanvasGroup;
    Engine::Handle<Engine::Object> godrays;
    // The confetti of a badge-earned animation; none in most templates.
    Engine::Handle<Engine::ParticleEmitter> badgeCompleteConfetti;
    std::shared_ptr<Engine::Material> recolorEffectMaterial, gleamEffectMaterial;
};

}  // namespace KVT::Events::UI
