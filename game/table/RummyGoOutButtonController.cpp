/*
 * Keeps the go-out button's copies, one element per layout, in the same state by running each
 * change over them through ForEachLayout. ToggleGoOutButton decides whether the button shows and
 * which face it wears, and the click action installed by SetGoOutButtonPressed comes back to it to
 * hide the button after a press.
 */
#include "game/table/RummyGoOutButtonController.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/table/RummyHUDControlHelpers.h"
#include "ui/framework/layout/KVTLayoutFields.h"

namespace Rummy::Table {

using namespace ControlHelpers;

void RummyGoOutButtonElement::DescribeFields(Engine::FieldTable<RummyGoOutButtonElement>& t) {
    t.Field("layoutType", &RummyGoOutButtonElement::_layoutType)
        .Field("goOutButton", &RummyGoOutButtonElement::goOutButton)
        .Field("buttonImage", &RummyGoOutButtonElement::buttonImage)
        .Field("label", &RummyGoOutButtonElement::label)
        .Field("particlesContainer", &RummyGoOutButtonElement::particlesContainer)
        .Field("goOutImage", &RummyGoOutButtonElement::goOutImage)
        .Field("goRummyImage", &RummyGoOutButtonElement::goRummyImage);
}

void RummyGoOutButtonController::DescribeFields(Engine::FieldTable<RummyGoOutButtonController>& t) {
    t.Field("layoutPrefabs", &RummyGoOutButtonController::layoutPrefabs);
}

void RummyGoOutButtonController::SetPositionAndScale(Engine::Vector2 position, float scale) {
    ForEachLayout([&](RummyGoOutButtonElement& e) { PlaceElement(e, position, scale); });
}

void RummyGoOutButtonController::SetScaleOfParticles(Engine::Vector2 scale) {
    ForEachLayout([&](RummyGoOutButtonElement& e) {
        if (auto* p = e.particlesContainer.Get())
            p->GetTransform().SetLocalScale({scale.x, scale.y, 0.0f});
    });
}

void RummyGoOutButtonController::SetGoOutButtonPressed(std::function<void()> onClick) {
    // The action holds a handle instead of this: should onClick take the controller down, the
    // lookup after it finds nothing and the hiding is skipped.
    Engine::Handle<RummyGoOutButtonController> self(this);
    auto action = [self, onClick = std::move(onClick)] {
        if (onClick) onClick();
        if (auto* c = self.Get()) c->ToggleGoOutButton(false, false);
    };
    ForEachLayout([&](RummyGoOutButtonElement& e) { SetClick(e.goOutButton.Get(), action); });
}

void RummyGoOutButtonController::ToggleGoOutButton(bool isGoOutButton, bool isGoingRummy) {
    isAvailable = isGoOutButton || isGoingRummy;
    isGoRummy = isGoingRummy;
    GetObject().SetActive(isAvailable);
    // With only isGoingRummy set the object is active and isGoRummy is true, but picture and label
    // keep their last face. The (false, false) call after a press also stops here, so it clears
    // both flags and hides the button without touching the face.
    if (!isGoOutButton) return;
    ForEachLayout([&](RummyGoOutButtonElement& e) {
        if (auto* image = e.buttonImage.Get())
            image->SetSprite(isGoingRummy ? e.goRummyImage : e.goOutImage);
        if (auto* label = e.label.Get())
            label->SetText((isGoingRummy ? e.goRummyLocKey : e.goOutLocKey).Get());
    });
}

}  // namespace Rummy::Table
