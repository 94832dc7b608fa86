#pragma once
// The events map's sprites: the travel marker, the
// blocker with its themed looks, the map screen's play button in its three
// colours, the cloud bank, the scenery props and the
// background's base and gradient, the holiday node's parts (disc, ring,
// lock, achieved seal, challenge frame) and the award star.
#include <filesystem>

bool DrawEventsMapArt(const std::filesystem::path& folder);
