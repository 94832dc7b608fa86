#pragma once
// The weekly map's scenery pictures, a few of each holder type.
#include <filesystem>

bool DrawSceneryArt(const std::filesystem::path& folder);
