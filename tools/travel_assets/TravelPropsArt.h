#pragma once
// The travel maps' scenery: pictures of a palm tree, a suitcase and a
// lighthouse, and the props definitions that place them beside the path.
#include <filesystem>

namespace TravelPropsArt {

// The pictures, under <images>/Props.
bool SaveTravelProps(const std::filesystem::path& images);
// The props definitions document.
void WriteTravelProps(const std::filesystem::path& file);

}  // namespace TravelPropsArt
