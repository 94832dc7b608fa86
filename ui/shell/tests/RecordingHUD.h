#pragma once
// A stand-in for the play screen's HUD that writes what the UI manager asks
// of it into a journal. Made in its own source file (and held shared, the
// type staying incomplete here): the controller's table header may not meet
// the UI framework's headers in one source file.
#include <memory>
#include <string>
#include <vector>

namespace Rummy::Controller {
class RummyIHUDManager;
}

namespace ShellTest {

std::shared_ptr<Rummy::Controller::RummyIHUDManager> MakeRecordingHUD(
    std::vector<std::string>& journal);

}  // namespace ShellTest
