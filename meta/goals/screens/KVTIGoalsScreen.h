#pragma once
// The goals screen as the UI manager configures and shows it: the daily
// goals screen (KVT::Goals::KVTGoalsController) and the card game's.
#include <functional>

#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI {

class KVTIGoalsScreen : public virtual KVTIPresentableUIView, public virtual KVTIMultiLayoutUI {
public:
    ~KVTIGoalsScreen() override = default;
    virtual void SetDoneCallback(std::function<void()> onDone) = 0;
    // Whether showing it plays the award presentation of completed goals.
    virtual void SetShouldAwardGoalsIfNeeded(bool award) = 0;
    // Runs when a goal's play button deals a game from the screen.
    virtual void SetGoalGameDealtCallback(std::function<void()> onDealt) = 0;
    virtual void SetPlayButtonsVisible(bool visible) = 0;
    // Ends the award presentation at once; false when none was running.
    virtual bool DoSimpleSkipOfGoalsAnimationsSequence() = 0;
};

}  // namespace KVT::UI
