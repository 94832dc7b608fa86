#pragma once
// The leagues art by name: the pictures the ladder's data names
// ("leagues_badge_bronze", "leagues_points_gold", "season_badge_month_03")
// live under assets/leagues/art, drawn by tools/leagues_art. A name that is
// empty or has no picture gives none.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Sprite.h"

namespace Engine {
class World;
}

namespace TBX::Leagues {

inline constexpr std::string_view LEAGUES_ART_FOLDER = "leagues/art/";

std::optional<Engine::Sprite> LoadLeaguesSprite(Engine::World& world, std::string_view name);
// A picture by its asset path (the boosts' icons are paths); none when
// missing.
std::shared_ptr<Engine::Sprite> LoadSpriteAtPath(Engine::World& world, std::string_view path);

}  // namespace TBX::Leagues
