#pragma once
// The UI manager's win-animation collection popup as a step reaches it:
// shown for the name of a newly collected animation, and dismissed. Either
// may be empty (no popup).
#include <functional>
#include <string>

namespace KVT::UI {

struct KVTWinAnimationCollectionPopup {
    std::function<void(const std::string&)> show;
    std::function<void()> dismiss;
};

}  // namespace KVT::UI
