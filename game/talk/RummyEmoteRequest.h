#pragma once
// The Rummy emote request: a bot's request also turns off the automatic
// celebration effects.
#include "player/emotes/TBXEmoteRequest.h"

namespace Rummy::Talk {

class RummyEmoteRequest : public TBX::Emotes::TBXEmoteRequest {
public:
    using TBXEmoteRequest::TBXEmoteRequest;
    TBXEmoteRequest& WithIsFromBot() override {
        TBXEmoteRequest::WithIsFromBot();
        suppressAutomaticCelebrationEffects = true;
        return *this;
    }
};

}  // namespace Rummy::Talk
