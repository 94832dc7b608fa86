#pragma once
// The app's own lines: what a run reports on the standard output (the game's
// start, layouts, states, results) and its warnings on the standard error,
// each as "rummy: <line>", flushed at once so that a watching process reads
// them as they come.
#include <string>

namespace Rummy::App {

void Say(const std::string& line);
void Warn(const std::string& line);

}  // namespace Rummy::App
