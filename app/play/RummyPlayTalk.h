#pragma once
// The table's talk in the app: the Rummy emote manager with the shipped
// emote and banter data, the opponents' banter logic on the controller, and
// the views over the HUD (the seats' speech bubbles, the person's emote
// menu behind the seat's emote button, the celebration bursts).
#include <filesystem>
#include <memory>

namespace Engine {
class World;
}

namespace Rummy::App {

class RummyGameManager;
class RummyPlayTable;

// What AttachTalk made; destroying it detaches the talk.
class RummyTalkViews {
public:
    struct Parts;
    explicit RummyTalkViews(std::unique_ptr<Parts> parts);
    ~RummyTalkViews();
    RummyTalkViews(const RummyTalkViews&) = delete;
    RummyTalkViews& operator=(const RummyTalkViews&) = delete;
    Parts& parts() { return *parts_; }

private:
    std::unique_ptr<Parts> parts_;
};

// Attaches the talk to the game manager and the table; it detaches itself
// when the returned object goes (before the table does).
std::unique_ptr<RummyTalkViews> AttachTalk(Engine::World& world, RummyGameManager& manager,
                                           RummyPlayTable& table,
                                           const std::filesystem::path& assets);

}  // namespace Rummy::App
