#pragma once
// The frame around the chosen tile (or the chosen row of tiles) of a
// customization grid. It lies in the grid's content, left out of its layout,
// and is placed over the tiles by their corners.
//
// Data fields: "border" (Image), "selectorSizeIncrease" ([x, y], added to
// the framed size).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace KVT::UI {

// Places `rect` (a child of the same content) over the span from the lower
// left corner of `first` to the upper right corner of `last`, grown by
// `increase`.
void PlaceOverTiles(Engine::UI::RectTransform& rect, const Engine::UI::RectTransform& first,
                    const Engine::UI::RectTransform& last, Engine::Vector2 increase);

class KVTCustomizeSelector : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTCustomizeSelector>& t) {
        t.Field("border", &KVTCustomizeSelector::border)
            .Field("selectorSizeIncrease", &KVTCustomizeSelector::selectorSizeIncrease);
    }
    void TargetSelection(const Engine::UI::RectTransform& tile) { TargetSelectionRow(tile, tile); }
    void TargetSelectionRow(const Engine::UI::RectTransform& first,
                            const Engine::UI::RectTransform& last) {
        if (auto* rect = Engine::UI::RectTransform::Of(GetObject()))
            PlaceOverTiles(*rect, first, last, selectorSizeIncrease);
        GetObject().SetActive(true);
        GetObject().SetAsLastSibling();
    }

    Engine::Handle<Engine::UI::Image> border;
    Engine::Vector2 selectorSizeIncrease;
};

}  // namespace KVT::UI
