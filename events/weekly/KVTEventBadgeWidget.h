#pragma once
// One weekly event badge: the badge picture at its own aspect ratio, tinted
// for a badge status, in a status border, with a year label and an optional
// timer; the badge-earned animation of the map drives its alpha, gleam and
// frame. Registered as "KVTEventBadgeWidget" (the play menu's events badge
// and the in-game button use it through the menus' seam).
//
// Data fields: "badgeImage" (RawImage id), "badgeAspectRatioFitter"
// (AspectRatioFitter id), "badgeBorderImage", "badgeEarnedDimmerImage" (Image
// ids), "badgeCanvasGroup", "dimmerCanvasGroup" (CanvasGroup ids),
// "yearLabel", "timerLabel" (Label ids), "timerContainer", "containerImage"
// (Object ids), "badgeCompleteConfetti" (ParticleEmitter id), "startedColor",
// "midwayColor", "recolorEffectMaterial", "gleamEffectMaterial" (material
// resource paths: the one picture and border wear normally and the one with
// the engine's sweeping gleam; plain materials when unset).
#include <memory>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "events/weekly/KVTWeeklyEventTypes.h"
#include "ui/shell/widgets/interfaces/KVTIEventBadgeWidget.h"

namespace KVT::Events {
class KVTWeeklyEventDefinition;
class KVTWeeklyEventsData;
}  // namespace KVT::Events

namespace KVT::Events::UI {

class KVTEventBadgeWidget : public KVT::UI::KVTIEventBadgeWidget {
public:
    static constexpr const char* BADGE_TINT_SHADER_PROPERTY = "_Color";
    static constexpr const char* BADGE_SHADER_ENABLED_PROPERTY = "_EffectToggle";

    static void DescribeFields(Engine::FieldTable<KVTEventBadgeWidget>& t);

    // The badge with its status colours and border (the data's badge configs).
    virtual void SetEvent(std::shared_ptr<Engine::Texture> badgeTexture,
                          KVTWeeklyEventBadgeStatus status, const std::string& yearText);
    // The picture only.
    void SetEvent(std::shared_ptr<Engine::Texture> texture) override;
    // The event's badge with the year of the current event's start.
    void SetEvent(KVTWeeklyEventDefinition& eventDefinition);
    // A picture without year.
    void SetImage(std::shared_ptr<Engine::Texture> texture);
    virtual void SetColorVersionForStatus(KVTWeeklyEventBadgeStatus status);
    void SetColorForBorder(KVTWeeklyEventBadgeStatus status);
    void SetTimerText(const std::string& text);
    void SetAlpha(float alpha);
    void DisplayTimerContainer(bool show);
    virtual void ToggleGleamEffect(bool argShowGleamEffect);
    float BadgeTextureWidth() const override;

    Engine::UI::RawImage* badgeImage() const { return _badgeImage.Get(); }
    Engine::UI::Image* badgeBorderImage() const { return _badgeBorderImage.Get(); }

    Engine::Handle<Engine::UI::RawImage> _badgeImage;
    Engine::Handle<Engine::UI::AspectRatioFitter> badgeAspectRatioFitter;
    Engine::Handle<Engine::UI::Image> _badgeBorderImage;
    Engine::Handle<Engine::UI::CanvasGroup> badgeCanvasGroup;
    Engine::Handle<Engine::UI::Label> yearLabel;
    Engine::Handle<Engine::UI::Label> timerLabel;
    Engine::Handle<Engine::Object> timerContainer;
    Engine::Handle<Engine::UI::Image> badgeEarnedDimmerImage;
    Engine::Handle<Engine::Object> containerImage;
    Engine::Handle<Engine::UI::CanvasGroup> dimmerCanvasGroup;
    Engine::Handle<Engine::ParticleEmitter> badgeCompleteConfetti;
    Engine::Color startedColor = Engine::Color::White();
    Engine::Color midwayColor = Engine::Color::White();
    std::shared_ptr<Engine::Material> recolorEffectMaterial = std::make_shared<Engine::Material>();
    std::shared_ptr<Engine::Material> gleamEffectMaterial = std::make_shared<Engine::Material>();

    // The data that gives the status colours and borders; the manager's when unset.
    std::shared_ptr<const KVTWeeklyEventsData> weeklyEventsData;

private:
    const KVTWeeklyEventsData* Data() const;
    void UpdateImageAspectRatio();
};

}  // namespace KVT::Events::UI
