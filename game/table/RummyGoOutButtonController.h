#pragma once
// The go-out button over the person's hand: offered when the hand can be
// emptied this turn, with a Go Rummy face when the whole hand goes down in
// one turn. A press runs the HUD's action and hides the button.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "game/table/RummyHUDControlElement.h"

namespace Engine::UI {
class Button;
class Image;
class Label;
}  // namespace Engine::UI

namespace Rummy::Table {

class RummyGoOutButtonElement : public RummyHUDControlElement {
public:
    Engine::Handle<Engine::UI::Button> goOutButton;
    Engine::Handle<Engine::UI::Image> buttonImage;
    Engine::Handle<Engine::UI::Label> label;
    std::optional<Engine::Sprite> goOutImage;
    std::string goOutText;
    std::optional<Engine::Sprite> goRummyImage;
    std::string goRummyText;
    Engine::Handle<Engine::Object> particlesContainer;
};

class RummyGoOutButtonController : public RummyHUDControl<RummyGoOutButtonElement> {
public:
    void SetPositionAndScale(Engine::Vector2 position, float scale);
    void SetScaleOfParticles(Engine::Vector2 scale);
    void SetGoOutButtonPressed(std::function<void()> onClick);
    // Shown exactly when either flag is set; the face changes only when
    // `isGoOutButton` is set.
    void ToggleGoOutButton(bool isGoOutButton, bool isGoingRummy);

    bool isAvailable = false;
    bool isGoRummy = false;
};

}  // namespace Rummy::Table
