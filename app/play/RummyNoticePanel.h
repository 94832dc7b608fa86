#pragma once
// What the app must tell the person at start (a data folder it cannot
// write, a damaged configuration, a save that could not be read), shown in
// the window over the table (assets/app/NoticePanel.json) one after another
// until each is dismissed with its button. Headless runs log them instead.
#include <string>
#include <vector>

namespace Engine {
class Camera;
class Input;
class Object;
class World;
namespace UI {
class Label;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace Rummy::App {

class RummyNoticePanel {
public:
    // Loads the panel's document into the world; throws when it cannot.
    RummyNoticePanel(Engine::World& world, const std::string& document, Engine::Camera& camera);

    void Show(std::vector<std::string> notices);
    // Once a frame: a click released over the button shows the next notice.
    void Update(const Engine::Input& input);
    bool visible() const { return !notices_.empty(); }
    // The button's centre on the screen (pixels, origin bottom left).
    bool ButtonCentre(float& x, float& y) const;

private:
    void ShowFirst();

    Engine::Camera& camera_;
    Engine::Object* content_ = nullptr;
    Engine::UI::Label* message_ = nullptr;
    Engine::UI::RectTransform* button_ = nullptr;
    std::vector<std::string> notices_;
};

}  // namespace Rummy::App
