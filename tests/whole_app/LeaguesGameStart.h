#pragma once
// The start of a leagues game in the real executable, headless at 1280x720
// from a fresh data folder on a fixed date and seed: the person leaves the
// tutorial from the play menu (the toolbar's Play, then the tutorial menu's
// single new game) for a leagues game the driver plays to its end.
#include <filesystem>
#include <string>
#include <vector>

namespace PlayAppTest {

// Writes the two clicks to folder/"clicks.txt" and returns the app's
// arguments for a game at `seats` seats with its data under folder/"data",
// taking the picture `shotAt` ("event:file").
std::vector<std::string> LeaguesGameStart(const std::filesystem::path& folder, int seats,
                                          const std::string& shotAt);

}  // namespace PlayAppTest
