#pragma once
// The go-out button over the person's hand: offered when the hand can be
// emptied this turn, with a Go Rummy face when the whole hand goes down in
// one turn. A press runs the HUD's action and hides the button.
#include <functional>
#include <optional>
#include <string>

#include "content/localization/LocString.h"
#include "engine/core/FieldTable.h"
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
    // "layoutType" and the parts by object id: "goOutButton", "buttonImage", "label",
    // "particlesContainer"; the faces' sprites "goOutImage" and "goRummyImage".
    static void DescribeFields(Engine::FieldTable<RummyGoOutButtonElement>& t);
    Engine::Handle<Engine::UI::Button> goOutButton;
    Engine::Handle<Engine::UI::Image> buttonImage;
    Engine::Handle<Engine::UI::Label> label;
    std::optional<Engine::Sprite> goOutImage;
    // The label of each face: "GO_OUT_BUTTON" and "GO_RUMMY_BUTTON" unless
    // the layout says otherwise.
    KVT::Content::LocString goOutLocKey{KVT::Content::LocKey::Game::GO_OUT_BUTTON};
    std::optional<Engine::Sprite> goRummyImage;
    KVT::Content::LocString goRummyLocKey{KVT::Content::LocKey::Game::GO_RUMMY_BUTTON};
    Engine::Handle<Engine::Object> particlesContainer;
};

class RummyGoOutButtonController : public RummyHUDControl<RummyGoOutButtonElement> {
public:
    // "layoutPrefabs": the element templates, one per layout.
    static void DescribeFields(Engine::FieldTable<RummyGoOutButtonController>& t);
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
