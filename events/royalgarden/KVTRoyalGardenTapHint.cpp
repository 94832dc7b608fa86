/*
 * Moves the pointer onto a cell's view, shows it and plays its animation. Every request cancels
 * the previous hint first, so a null view leaves the pointer hidden and a repeated request
 * restarts it.
 */
#include "events/royalgarden/KVTRoyalGardenTapHint.h"

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "events/royalgarden/KVTRoyalGardenCellViewBase.h"

namespace KVT::Events::RoyalGarden {

void KVTRoyalGardenTapHint::PlayTapHintForCell(const KVTRoyalGardenCellViewBase* view) {
    CancelTapHint();
    if (!view) return;
    GetTransform().SetPosition(view->GetTransform().Position());
    GetObject().SetActive(true);
    if (tapAnimation) tapAnimation->Player().Play();
}

void KVTRoyalGardenTapHint::CancelTapHint() {
    if (tapAnimation) tapAnimation->Player().Stop();
    GetObject().SetActive(false);
}

}  // namespace KVT::Events::RoyalGarden
