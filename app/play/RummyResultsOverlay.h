#pragma once
// The round and game results as the app shows them until the results
// screens land: a panel over the table (assets/app/ResultsOverlay.json) with
// the header, every seat's round and total score, and one button: Next on
// the round results (the next round), New game on the game results.
#include <string>

namespace Engine {
class Camera;
class Input;
class Object;
class World;
namespace UI {
class Button;
class Label;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace Rummy::Controller {
class RummyGameLogic;
}
namespace Rummy::Results {
class RummyResultsScreens;
}

namespace Rummy::App {

class RummyResultsOverlay {
public:
    // Loads the panel's document into the world; throws when it cannot.
    RummyResultsOverlay(Engine::World& world, const std::string& document, Engine::Camera& camera,
                        Controller::RummyGameLogic& logic, Results::RummyResultsScreens& results);

    // Shows the panel for a new showing of the presenter; once a frame.
    void Update(const Engine::Input& input);
    // Shows what the presenter shows now (a game resumed on its results).
    void ShowNow() {
        if (!visible_) Show();
    }
    bool visible() const { return visible_; }
    // The button's centre on the screen (pixels, origin bottom left).
    bool ButtonCentre(float& x, float& y) const;
    // What the button does.
    void Press();
    const std::string& scoresText() const { return scoresText_; }

private:
    void Show();

    Engine::Camera& camera_;
    Controller::RummyGameLogic& logic_;
    Results::RummyResultsScreens& results_;
    Engine::Object* root_ = nullptr;
    Engine::Object* content_ = nullptr;
    Engine::UI::Label* title_ = nullptr;
    Engine::UI::Label* scores_ = nullptr;
    Engine::UI::Label* caption_ = nullptr;
    Engine::UI::RectTransform* button_ = nullptr;
    int acknowledged_ = 0;
    bool visible_ = false;
    bool gameResults_ = false;
    std::string scoresText_;
};

}  // namespace Rummy::App
