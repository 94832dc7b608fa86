#pragma once
// The event page as the manager drives it: configured with the event, given
// its control actions, told the time left each frame and asked to refresh
// its interactivity; resized with the screen. The page controller
// implements it; tests put a recording page in its place.
#include <functional>
#include <string>

namespace KVT::MiniGames {
class KVTMiniGameBase;
}

namespace KVT::Events::BrainTraining {

class KVTBrainTrainingEventInstance;

class KVTIBrainTrainingEventPage {
public:
    using Action = std::function<void()>;
    virtual ~KVTIBrainTrainingEventPage() = default;
    virtual void ConfigureBrainTrainingEvent(KVTBrainTrainingEventInstance& event,
                                             MiniGames::KVTMiniGameBase* miniGame,
                                             bool hasPendingBadgeAnimation) = 0;
    virtual void SetBackButtonCallback(Action action) = 0;
    virtual void SetPlayMiniGameButtonCallback(Action action) = 0;
    virtual void SetSettingsButtonCallback(Action action) = 0;
    virtual void SetFTUEButtonCallback(Action action) = 0;
    virtual void SetRewardsButtonCallback(Action action) = 0;
    virtual void SetMiniGameImgButtonCallback(Action action) = 0;
    virtual void SetCardGameImgButtonCallback(Action action) = 0;
    virtual void UpdateTimeLeftLabel(int secondsLeft, const std::string& formattedTimeLeft) = 0;
    virtual void HandleEventPageInteractivity() = 0;
    // The page is on display (shown, active and enabled).
    virtual bool IsActiveAndEnabled() const = 0;
};

}  // namespace KVT::Events::BrainTraining
