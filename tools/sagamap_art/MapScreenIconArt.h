#pragma once
// The map screens' button icons, white for the buttons' tint.
#include <filesystem>
#include <string>

// The footer icons both saga maps show: home (a house), settings (a gear)
// and goals (a target), each named prefix + "icon_" + name.
bool DrawMapScreenIconArt(const std::filesystem::path& folder, const std::string& prefix);
// The weekly map's own: the badges button's rosette and the badge book's
// page arrows.
bool DrawWeeklyMapIconArt(const std::filesystem::path& folder);
