#pragma once
// The wrapper text of a goal that asks for a finished game: the goals
// manager's GetCompleteAGameDescriptionFormat when one exists, else the
// framework's "GOAL_COMPLETE_GAME_REQUIREMENT" text.
#include <string>

namespace KVT::Goals {

std::string CompleteAGameDescriptionFormat();

}  // namespace KVT::Goals
