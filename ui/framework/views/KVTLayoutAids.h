#pragma once
// Small layout aids: an element scaled to fit its parent with its own aspect
// ratio and a button greyed out while it still takes taps.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"

namespace KVT::UI {

class KVTAspectRatioScaler : public Engine::Component {
public:
    void ForceRecalculate();

    float aspectRatio = -1.0f;
    float invAspectRatio = 0.0f;

protected:
    void OnStart() override { Measure(); }
    void OnEnabled() override { Measure(); }
    void OnFrame() override { Step(); }

private:
    void Measure();
    void Step();
    float ourWidth = 1.0f;
    float ourHeight = 1.0f;
    bool forceRecalculate = false;
    std::uint32_t lastParentChange = 0;
    Engine::Vector2 lastParentSize{-1.0f, -1.0f};
};

class KVTButtonVisualDisable : public Engine::Component {
public:
    Engine::Handle<Engine::UI::Button> targetButton;
    bool showDisabled() const { return _showDisabled; }
    void setShowDisabled(bool value);
    void VisuallyDisableButton();
    void VisuallyEnableButton();

private:
    bool _showDisabled = false;
    Engine::Color buttonNormal, buttonHighlighted, buttonPressed, buttonSelected;
};

}  // namespace KVT::UI
