#pragma once
// The daily challenger's toast on the leagues hub: its manager (registered
// as its instance; none in this game) says when the toast is due and keeps
// the day it was last seen, and the panel's toast banner plays it towards
// the panel's menu button.
#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/time/DateTime.h"

namespace Engine {
class Object;
}

namespace TBX::Leagues {

class TBXIDailyChallengerLeaguesHubToastSource
    : public KVT::Common::KVTSingletonBehaviour<TBXIDailyChallengerLeaguesHubToastSource> {
public:
    // The toast was last seen before today.
    virtual bool ShouldShowLeaguesHubDailyChallengerToast() const = 0;
    virtual void SetLastSeenLeaguesHubToastDate(KVT::System::DateTime day) = 0;
};

class TBXIDailyChallengerLeaguesHubToastBanner {
public:
    virtual ~TBXIDailyChallengerLeaguesHubToastBanner() = default;
    virtual void AnimateToastToMenu(Engine::Object* menuButton) = 0;
    virtual void CancelAnimation() = 0;
};

}  // namespace TBX::Leagues
