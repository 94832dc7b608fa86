#pragma once
// The sort button beside the person's hand: it shows the sorting in use (by
// suit or by rank) and flips it when pressed.
#include <functional>
#include <optional>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "game/table/RummyHUDControlElement.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

namespace Rummy::Table {

class RummySortPanelElement : public RummyHUDControlElement {
public:
    // "layoutType", the parts by object id: "sortButton", "sortLabelImage",
    // and the label's two pictures (sprite fields): "sortSuitSprite" while
    // sorting by suit, "sortRankSprite" while sorting by rank.
    static void DescribeFields(Engine::FieldTable<RummySortPanelElement>& t);
    Engine::Handle<Engine::UI::Button> sortButton;
    Engine::Handle<Engine::UI::Image> sortLabelImage;
    std::optional<Engine::Sprite> sortSuitSprite;
    std::optional<Engine::Sprite> sortRankSprite;
};

class RummySortPanelController : public RummyHUDControl<RummySortPanelElement> {
public:
    // "layoutPrefabs": the element templates, one per layout.
    static void DescribeFields(Engine::FieldTable<RummySortPanelController>& t);
    void SetPositionAndScale(Engine::Vector2 position, float scale);
    void SetSortButtonOnClickAction(std::function<void()> onClick);
    void SetSortButtonText(bool isSortingBySuit);
    void SetSortButtonBanterBlocked(bool isBlocked);
};

}  // namespace Rummy::Table
