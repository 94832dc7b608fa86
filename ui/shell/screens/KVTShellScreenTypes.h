#pragma once
// Makes the feature screens of the UI manager's flows known to a world under
// their data names: "KVTFlowScreenElements", "KVTDailyStreakEndGameController",
// "KVTDailyStreakHubController", "KVTJigsawPieceEarnedController",
// "KVTRoyalGardenCansEarnedController", "KVTPuzzleGalleryController",
// "KVTTrophyRoomPopupController".
namespace Engine {
class World;
}

namespace KVT::UI {

void RegisterShellScreenTypes(Engine::World& world);

}  // namespace KVT::UI
