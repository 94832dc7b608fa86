#pragma once
// Shows the popup of an XP boost won from the month's special opponent for
// the leagues screens: made from the special opponent's screen table, it
// explains the boost the first time and flies the boost badge into the XP
// bar's coin, playing the special opponent's sounds through the sound table
// the app registers (TBXISpecialOpponentAudioHooks; none play without one).
// The leagues screens' hook is cleared when this goes.
#include <functional>
#include <string>

namespace Engine {
class World;
}
namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace Rummy::App {

class RummyPlayXPBoostEarnedPopup {
public:
    RummyPlayXPBoostEarnedPopup(KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world);
    ~RummyPlayXPBoostEarnedPopup();
    RummyPlayXPBoostEarnedPopup(const RummyPlayXPBoostEarnedPopup&) = delete;
    RummyPlayXPBoostEarnedPopup& operator=(const RummyPlayXPBoostEarnedPopup&) = delete;

    // False when the template is missing or does not load (onComplete then
    // never runs); an empty alternate text keeps the popup's own body.
    bool Show(std::function<void()> onComplete, bool skipToAnimation,
              const std::string& alternateText);

private:
    KVT::UI::KVTUIManagerBaseCore& ui_;
    Engine::World& world_;
};

}  // namespace Rummy::App
