#pragma once
// The glow of a toolbar button: a graphic whose colour swings between a start
// colour and a full-intensity colour, holding the full colour for a moment of
// each cycle, while flashing is on. It runs on the tween engine; the glow
// graphic stays clear while it is off.
//
// Data fields: "flashGraphic" (a Graphic id), "startColor", "fullIntensityColor",
// "modificationType" (0 add, 1 multiply: how the graphic combines the colour).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {
class Graphic;
}

namespace KVT::UI {

class KVTGenericTweener;

class KVTImageFlasher : public Engine::Component {
public:
    enum class ColorModificationType { Add = 0, Multiply = 1 };

    static void DescribeFields(Engine::FieldTable<KVTImageFlasher>& t);

    void SetFlashing(bool isFlashing, float fullIntensityValue, float cycleLength,
                     float fullIntensityTime, bool blockFrameRateLimiter, float runtimeLimit);
    void SetVisualParameters(Engine::Color startColour, Engine::Color fullIntensityColour,
                             ColorModificationType modificationType);
    bool isFlashing() const { return _isFlashing; }
    // The colour at a point of one cycle (0..1), for the given intensity.
    Engine::Color ColourAt(float cyclePoint) const;
    // What the glow graphic over the button shows for a flash colour: the
    // colour itself when adding, a darkening overlay when multiplying.
    Engine::Color OverlayColour(Engine::Color colour) const;

    Engine::Handle<Engine::UI::Graphic> flashGraphic;
    Engine::Color startColor{1, 1, 1, 0};
    Engine::Color fullIntensityColor{1, 1, 1, 1};
    ColorModificationType modificationType = ColorModificationType::Add;

protected:
    void OnDestroyed() override;

private:
    void StopTween();
    std::shared_ptr<KVTGenericTweener> tweener;
    bool _isFlashing = false;
    float intensity = 1.0f;
    float holdFraction = 0.0f;
};

}  // namespace KVT::UI
