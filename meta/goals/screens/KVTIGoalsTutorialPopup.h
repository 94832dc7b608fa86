#pragma once
// The goals tutorial as the UI manager fills it: the sample goal's text.
// KVT::Goals::KVTGoalsTutorialController implements it.
#include <string>

namespace KVT::UI {

class KVTIGoalsTutorialPopup {
public:
    virtual ~KVTIGoalsTutorialPopup() = default;
    virtual void SetGoalDescText(const std::string& text) = 0;
};

}  // namespace KVT::UI
