#pragma once
// The nickname dialog flow joined to the app: the game manager's nickname
// record, the desktop's nickname dialog (an input box standing where the
// Android plug-in's dialog shows on a device, answering through the game
// manager as the plug-in does), the flow's error box, the device's
// internet reachability and the player-ID manager asked about a confirmed
// name; and the nickname popup's service over the same
// record. Kept for the app's run; its end leaves the flow with nothing to
// show.
#include <memory>

namespace KVT::UI {
class KVTINicknameService;
class KVTUIManager;
}  // namespace KVT::UI

namespace Rummy::App {

class RummyGameManager;

class RummyPlayNickname {
public:
    RummyPlayNickname(RummyGameManager& manager, KVT::UI::KVTUIManager& ui);
    ~RummyPlayNickname();
    RummyPlayNickname(const RummyPlayNickname&) = delete;
    RummyPlayNickname& operator=(const RummyPlayNickname&) = delete;

    // What the nickname popup asks (the controls host hands it over).
    KVT::UI::KVTINicknameService& popupService() const { return *popupService_; }

private:
    std::unique_ptr<KVT::UI::KVTINicknameService> popupService_;
};

}  // namespace Rummy::App
