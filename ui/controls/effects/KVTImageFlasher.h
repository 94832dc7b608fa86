#pragma once
// Makes a button or image pulse by animating a colour property of its own
// copy of a template material: "_ColorAdd" (added on top) or "_ColorTint"
// (multiplied). Each cycle rises from the starting colour to the peak at
// the full-intensity time, falls back by twice that time and rests there for
// the rest of the cycle. Registered as "KVTImageFlasher"; the help popup's
// buttons, the toolbar's glows and the table's stock counter all use it.
//
// Data fields: "graphic", "materialWithColorAddAndTint" (a material path),
// "flashStartingColor", "flashFullIntensityColor", "colorModificationType".
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "ui/framework/tween/KVTColorTweeners.h"

namespace KVT::Effects {

class KVTImageFlasher : public Engine::Component {
public:
    enum class ColorModificationType : int { Add = 0, Multiply = 1 };
    static constexpr const char* COLOR_ADD_PROPERTY_NAME = "_ColorAdd";
    static constexpr const char* COLOR_TINT_PROPERTY_NAME = "_ColorTint";

    static void DescribeFields(Engine::FieldTable<KVTImageFlasher>& t);

    void SetFlashing(bool isFlashing, float fullIntensityValue, float cycleLength,
                     float fullIntensityTime, bool blockFrameRateLimiter, float runTimeLimit);
    void SetVisualParameters(Engine::Color startingColor, Engine::Color fullIntensityColor,
                             ColorModificationType type);
    bool isFlashing() const { return flashTweener != nullptr; }
    // The easing of one cycle for the tween factor f.
    static float FlashEase(float f, float fullIntensityTime);

    Engine::Handle<Engine::UI::Graphic> graphic;
    Engine::ResourceHandle<Engine::Material> materialWithColorAddAndTint;
    Engine::Color flashStartingColor{0, 0, 0, 1};
    Engine::Color flashFullIntensityColor{1, 1, 1, 1};
    ColorModificationType colorModificationType = ColorModificationType::Add;

protected:
    void OnDestroyed() override;

private:
    const char* PropertyName() const;
    Engine::Color NeutralValue() const;
    // The graphic's own copy of the template, made on the first flash.
    std::shared_ptr<Engine::Material> PrepareMaterial();

    std::shared_ptr<UI::KVTMaterialColorNamedTweener> flashTweener;
    std::shared_ptr<Engine::Material> ownMaterial;
};

}  // namespace KVT::Effects
