#pragma once
// The level-up view as the UI manager fills and shows it; the progression
// feature may supply its own through the directory's template.
#include <functional>
#include <string>

#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI {

class KVTILevelUpView : public virtual KVTIPresentableUIView, public virtual KVTIMultiLayoutUI {
public:
    ~KVTILevelUpView() override = default;
    // onDone runs when the player confirms the view.
    virtual void SetData(int newLevel, const std::string& rewardText,
                         std::function<void()> onDone) = 0;
};

}  // namespace KVT::UI
