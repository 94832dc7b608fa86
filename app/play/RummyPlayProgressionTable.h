#pragma once
// The boosts on and around the table: the table's boost widget anchor (the
// screen directory's "playfieldBoostWidgetPath", placed by the table layout),
// the multi-tracker anchor the card-game UI manager drives as its
// playfieldWidgetAnchor, and the engine's pause callback reaching the boost
// manager. Everything it set up goes with it.
#include <memory>

namespace Engine {
class World;
}
namespace Rummy::UI {
class RummyUIManager;
}
namespace Rummy::Table {
class RummyPlayfield;
}

namespace Rummy::App {

class RummyPlayProgressionTable {
public:
    static std::unique_ptr<RummyPlayProgressionTable> Attach(Engine::World& world,
                                                             Rummy::UI::RummyUIManager& ui,
                                                             Table::RummyPlayfield& playfield);
    ~RummyPlayProgressionTable();
    RummyPlayProgressionTable(const RummyPlayProgressionTable&) = delete;
    RummyPlayProgressionTable& operator=(const RummyPlayProgressionTable&) = delete;

private:
    RummyPlayProgressionTable();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Rummy::App
