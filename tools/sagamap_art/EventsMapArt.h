#pragma once
// The events map's sprites: the travel marker, the
// blocker with its themed looks, the map screen's play button in its three
// colours, the cloud bank, the scenery props and the
// background's base and gradient, the holiday node's parts (disc, ring,
// lock, achieved seal, challenge frame) and the award star.
#include <filesystem>
#include <string>

bool DrawEventsMapArt(const std::filesystem::path& folder);
// The node button parts both saga maps draw (the disc, ring, lock, achieved
// seal, the decoration icons and the award star), each named prefix + part.
bool DrawNodePartArt(const std::filesystem::path& folder, const std::string& prefix);
