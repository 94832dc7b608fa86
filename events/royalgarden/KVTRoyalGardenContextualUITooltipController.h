#pragma once
// The garden's speech-bubble tooltip: a view on the view stack placed at a
// point on the canvas, with six bubbles of which the one pointing away from
// the nearest screen edges is shown. A new touch, the back key or a turn of
// the screen dismisses it; dismissal destroys it.
//
// Element fields: those of KVTMultiLayoutElementBase, "tipRectTransform"
// (RectTransform id), "middleTooltipRangePercentScreenWidth" (float), and the
// bubbles "downAndLeftTooltip", "downAndRightTooltip", "downMiddleTooltip",
// "upAndLeftTooltip", "upAndRightTooltip", "upMiddleTooltip", each
// {"rectTransform": id, "text": Label id}. Controller: "layoutPrefabs".
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTIMenu.h"

namespace Engine {
class CloneMap;
class FieldReadContext;
}  // namespace Engine

namespace KVT::Events::RoyalGarden {

enum class KVTTooltipDirection : std::int32_t {
    Dynamic = 0,
    DownAndLeft = 1,
    DownAndRight = 2,
    DownMiddle = 3,
    UpAndLeft = 4,
    UpAndRight = 5,
    UpMiddle = 6
};

struct KVTRoyalGardenContextualUITooltip {
    Engine::Handle<Engine::UI::RectTransform> rectTransform;
    Engine::Handle<Engine::UI::Label> text;

    void SetVisible(bool visible);
    void SetText(const std::string& value);
    bool IsVisible() const;
};

void ReadValue(const nlohmann::json& j, KVTRoyalGardenContextualUITooltip& out,
               Engine::FieldReadContext& c);
void CopyValue(const KVTRoyalGardenContextualUITooltip& from, KVTRoyalGardenContextualUITooltip& to,
               const Engine::CloneMap& map);

class KVTRoyalGardenContextualUITooltipElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenContextualUITooltipElements>& t);

    void Init();
    void SetText(const std::string& text);
    // Moves the tip to the world point (keeping its depth) and picks the bubble.
    void SetPositionForWorldPositionAndBoundingRect(Engine::Vector3 worldPosition,
                                                    const Engine::Rect& rect,
                                                    KVTTooltipDirection direction);
    void DisableAllTooltips();
    void UpdateActiveTooltipForRect(const Engine::Rect& rect, KVTTooltipDirection direction);
    // The bubble of a fixed direction; none for Dynamic and other values.
    KVTRoyalGardenContextualUITooltip* GetTooltipByDirection(KVTTooltipDirection direction);

    Engine::Handle<Engine::UI::RectTransform> tipRectTransform;
    float middleTooltipRangePercentScreenWidth = 0.1f;
    KVTRoyalGardenContextualUITooltip downAndLeftTooltip, downAndRightTooltip, downMiddleTooltip,
        upAndLeftTooltip, upAndRightTooltip, upMiddleTooltip;
    std::vector<KVTRoyalGardenContextualUITooltip*> tooltips;

private:
    KVTRoyalGardenContextualUITooltip* ChooseDynamically(const Engine::Rect& rect);
};

class KVTRoyalGardenContextualUITooltipController
    : public KVT::UI::KVTPresentedMultiLayoutUI<KVTRoyalGardenContextualUITooltipElements>,
      public virtual KVT::UI::KVTIMenu {
public:
    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenContextualUITooltipController>& t);

    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override;
    void SetText(const std::string& text);
    // With the canvas's own rectangle as the bounds.
    void SetPositionForWorldPositionAndCanvas(Engine::Vector3 worldPosition,
                                              const Engine::UI::RectTransform& canvas,
                                              KVTTooltipDirection direction);
    void SetPositionForWorldPositionAndRect(Engine::Vector3 worldPosition, const Engine::Rect& rect,
                                            KVTTooltipDirection direction);
    void DismissTooltip();
    void OnTouchStarted(Engine::Vector2) { DismissTooltip(); }

    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
};

}  // namespace KVT::Events::RoyalGarden
