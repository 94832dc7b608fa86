#pragma once
// Makes the framework's shell widget types known to a world under their data
// names, so screen templates can use them: "KVTHeaderController",
// "KVTHeaderElements", "KVTToolbarController", "KVTToolbarElements" (and the
// framework's types, whose containers the header uses),
// "KVTHintsBannerController", "KVTHintsBannerElements",
// "KVTHeaderFTUEOverlayController", "KVTHeaderFTUEOverlayElements" and the
// table bars
// ("KVTDealNumberLabelController", "KVTReplayController",
// "KVTMultiplayerBarController", "KVTMultiplayerPlayerBar",
// "KVTToolbarFTUEController", "KVTTimedEventToolbarController" with their
// elements). The layers above register their own widgets after these.
namespace Engine {
class World;
}

namespace KVT::UI {

void RegisterShellWidgetsTypes(Engine::World& world);

}  // namespace KVT::UI
