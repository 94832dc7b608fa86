#pragma once
// The small floating button beside cards of the person's hand that offers a
// quick action for them (discard, joker swap, meld or lay-off). It shows the
// action's icon and label, follows its cards while they move or are dragged,
// and runs its action at most once.
//
// Data fields: "label" (label), "button" (button), "backgroundImage" (image),
// and the action icons (sprites): "discardImage", "swapImage",
// "meldOneImage", "meldTwoImage", "meldThreeImage", "layoffImage".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/controller/table/RummyCardActions.h"
#include "game/model/rummy/RummyCard.h"

namespace Engine::UI {
class Button;
class Image;
class Label;
}  // namespace Engine::UI

namespace Rummy::Table {

class RummyHUDManager;

class RummyCardActionButtonView : public Engine::Component {
public:
    using CardActions = Controller::RummyCardActions;

    static void DescribeFields(Engine::FieldTable<RummyCardActionButtonView>& t);

    // The icon shows unless `deactivate` (a refused lay-off or swap).
    void SetAction(CardActions action, int actionVariable, std::vector<Model::RummyCard> cards,
                   std::function<void()> onClick, bool deactivate);
    const std::optional<Engine::Sprite>& GetImageForAction(CardActions action) const;
    static std::string GetTextForAction(CardActions action);
    // One press runs `onClick`; later presses do nothing.
    void SetButton(std::function<void()> onClick);
    // Where a button for cards at these table positions stands, in the HUD
    // canvas (centre and size); `raised` when the first card is raised, and
    // `inHand` when the cards rest in the person's hand (not dragged): the
    // button then stays clear of the person's seat above the hand.
    struct Place {
        Engine::Vector2 center, size;
    };
    static std::optional<Place> PlaceFor(const RummyHUDManager& hud,
                                         const std::vector<Engine::Vector3>& cardPositions,
                                         bool raised, CardActions action, bool inHand);
    // Beside the cards, sized from the card size.
    void Reposition();
    // Follows cards that move or are dragged.
    void DoUpdate();
    bool BlocksScreenPoint(Engine::Vector2 screenPoint) const;
    void Clear();

    CardActions referenceAction = CardActions::None;
    int referenceActionVariable = 0;
    std::vector<Model::RummyCard> referenceCards;

    Engine::Handle<Engine::UI::Label> label;
    Engine::Handle<Engine::UI::Button> button;
    Engine::Handle<Engine::UI::Image> backgroundImage;
    std::optional<Engine::Sprite> discardImage, swapImage, meldOneImage, meldTwoImage,
        meldThreeImage, layoffImage;
    RummyHUDManager* hud = nullptr;
    // Cards the person drags at the moment.
    std::function<bool(const Model::RummyCard&)> isCardDragged;
};

}  // namespace Rummy::Table
