#pragma once
// The leagues' tutorial game headless at 1280x720 on a scripted deal, given
// through a ladder folder of the run's own: the person is dealt a set of
// sevens, a club run, two jacks, the king of hearts and the two of diamonds,
// and the stock holds a joker, then the nine and the seven of clubs. The
// rival plays the Normal parameters. Seed 3, no opponent delay.
#include <memory>
#include <string>
#include <vector>

#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace PlayAppTest {

// Runs the app on that deal with its own further arguments, its data under
// the run's folder; `shots` are FRAME:NAME pairs, each written as NAME.png
// in the run's folder. The run is waited for and must end cleanly.
std::unique_ptr<PlayAppProcess> PlayTutorialScriptedDeal(const ShotFolder& run,
                                                         std::vector<std::string> args,
                                                         const std::vector<std::string>& shots);

}  // namespace PlayAppTest
