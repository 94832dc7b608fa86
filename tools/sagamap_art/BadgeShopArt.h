#pragma once
// The events map's badge node parts (the badge, its fill glow, its locked
// picture, border and shadow) and the souvenir shop's parts with its clips.
#include <filesystem>
#include <string>

bool DrawBadgeAndShopArt(const std::filesystem::path& folder);
// The badge node's parts (the badge, its fill glow, locked picture, border
// and shadow), each named prefix + part.
bool DrawBadgeNodeArt(const std::filesystem::path& folder, const std::string& prefix);
