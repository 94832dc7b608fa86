#pragma once
// The daily challenger's feature-reveal popup as the card-game UI manager
// shows it: the daily challenger provides the popup, the screen directory
// names its template, and the manager binds its two buttons.
#include <functional>

namespace TBX::UI {

class TBXIDailyChallengerFeatureReveal {
public:
    virtual ~TBXIDailyChallengerFeatureReveal() = default;
    // Binds the play-now and not-now buttons of every layout.
    virtual void InitButtonCallbacks(std::function<void()> playNow,
                                     std::function<void()> notNow) = 0;
};

}  // namespace TBX::UI
