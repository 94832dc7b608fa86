#pragma once
// A toggle with an on and an off icon, colour targets that follow its
// (interactable, on) state, an optional label, and a value-changed callback
// that names the toggle.
//
// Data fields: those of Toggle, "targetIcon" (an image id), "iconOff" and
// "iconOn" (texture paths), "label" (a label id), "colorTargets"
// ([{"graphic": id, "activeOnColor": [...], "activeOffColor": [...],
// "inactiveOnColor": [...], "inactiveOffColor": [...]}]).
#include <functional>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace KVT::UI {

class KVTToggleColorTarget {
public:
    enum class ColorState : int { ActiveOn = 0, ActiveOff = 1, InactiveOn = 2, InactiveOff = 3 };

    void SetColorForState(bool interactable, bool on);
    Engine::Color GetColorForState(bool interactable, bool on) const;
    Engine::Color GetColor(ColorState state) const;
    bool UpdateColors(ColorState state, Engine::Color color);
    Engine::UI::Graphic* GetGraphic() const { return graphic.Get(); }

    Engine::Handle<Engine::UI::Graphic> graphic;
    Engine::Color activeOnColor{1, 1, 1, 1};
    Engine::Color activeOffColor{1, 1, 1, 1};
    Engine::Color inactiveOnColor{1, 1, 1, 1};
    Engine::Color inactiveOffColor{1, 1, 1, 1};
};

void ReadValue(const nlohmann::json& j, KVTToggleColorTarget& out, Engine::FieldReadContext& c);
void CopyValue(const KVTToggleColorTarget& from, KVTToggleColorTarget& to,
               const Engine::CloneMap& map);

class KVTToggle : public Engine::UI::Toggle {
public:
    using OnKVTToggleValueChanged = std::function<void(KVTToggle&, bool)>;

    static void DescribeFields(Engine::FieldTable<KVTToggle>& t);

    void SetIsOn(bool on);
    void InitializeDynamicToggle(const std::string& optionText,
                                 Engine::ResourceHandle<Engine::Texture> on,
                                 Engine::ResourceHandle<Engine::Texture> off);
    void UpdateColorTargets();

    OnKVTToggleValueChanged onToggleValueChanged;
    Engine::Handle<Engine::UI::Image> targetIcon;
    Engine::ResourceHandle<Engine::Texture> iconOff;
    Engine::ResourceHandle<Engine::Texture> iconOn;
    Engine::Handle<Engine::UI::Label> label;
    std::vector<KVTToggleColorTarget> colorTargets;

protected:
    void OnCreated() override;
    void DoStateTransition(Engine::UI::SelectionState state, bool instant) override;
};

}  // namespace KVT::UI
