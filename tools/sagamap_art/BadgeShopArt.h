#pragma once
// The events map's badge node parts (the badge, its fill glow, its locked
// picture, border and shadow) and the souvenir shop's parts with its clips.
#include <filesystem>

bool DrawBadgeAndShopArt(const std::filesystem::path& folder);
