#pragma once
// Registers the streak's screen component types for the screen templates.
namespace Engine {
class World;
}

namespace KVT::DailyStreak {

void RegisterDailyStreakTypes(Engine::World& world);

}  // namespace KVT::DailyStreak
