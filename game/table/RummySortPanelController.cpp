/*
 * Passes each setting of the sort control through ForEachLayout, so it reaches the elements of the
 * layouts and not just a displayed one. The setters keep no copy in the controller: position,
 * click action, picture and interactability go straight to the elements and their parts.
 */
#include "game/table/RummySortPanelController.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/table/RummyHUDControlHelpers.h"
#include "ui/framework/layout/KVTLayoutFields.h"

namespace Rummy::Table {

using namespace ControlHelpers;

void RummySortPanelElement::DescribeFields(Engine::FieldTable<RummySortPanelElement>& t) {
    t.Field("layoutType", &RummySortPanelElement::_layoutType)
        .Field("sortButton", &RummySortPanelElement::sortButton)
        .Field("sortLabelImage", &RummySortPanelElement::sortLabelImage)
        .Field("sortSuitSprite", &RummySortPanelElement::sortSuitSprite)
        .Field("sortRankSprite", &RummySortPanelElement::sortRankSprite);
}

void RummySortPanelController::DescribeFields(Engine::FieldTable<RummySortPanelController>& t) {
    t.Field("layoutPrefabs", &RummySortPanelController::layoutPrefabs);
}

void RummySortPanelController::SetPositionAndScale(Engine::Vector2 position, float scale) {
    ForEachLayout([&](RummySortPanelElement& e) { PlaceElement(e, position, scale); });
}

void RummySortPanelController::SetSortButtonOnClickAction(std::function<void()> onClick) {
    // Every element needs the same action, so it is passed by name; moving it would leave the
    // elements after the first without a dependable one.
    ForEachLayout([&](RummySortPanelElement& e) { SetClick(e.sortButton.Get(), onClick); });
}

void RummySortPanelController::SetSortButtonText(bool isSortingBySuit) {
    ForEachLayout([&](RummySortPanelElement& e) {
        // An element whose image handle gives null is skipped, and the others still get their
        // picture.
        if (auto* image = e.sortLabelImage.Get())
            image->SetSprite(isSortingBySuit ? e.sortSuitSprite : e.sortRankSprite);
    });
}

void RummySortPanelController::SetSortButtonBanterBlocked(bool isBlocked) {
    ForEachLayout([&](RummySortPanelElement& e) {
        // The flag is inverted: isBlocked true gives interactable false. The click action is left
        // as it was.
        if (auto* b = e.sortButton.Get()) b->SetInteractable(!isBlocked);
    });
}

}  // namespace Rummy::Table
