#pragma once
// A multiplayer manager that finds no match.
#include "game/base/services/KVTMultiplayerManager.h"

namespace KVT::Testing {

class RecordingMultiplayerManager : public Common::KVTMultiplayerManager {
public:
    void RequestMultiplayerMatch(const OnMatches& reply) override {
        ++requests;
        if (reply) reply(std::nullopt);
    }
    void ClearCachedMatches() override {}
    bool ShowAllAnimations() const override { return true; }
    int requests = 0;
};

}  // namespace KVT::Testing
