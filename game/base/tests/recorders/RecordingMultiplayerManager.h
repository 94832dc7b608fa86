/*
 * Answers a match request at once with an empty result and counts requests and reported results,
 * while the prerequisite checks pass so the game logic gets as far as asking.
 */
#pragma once
// A multiplayer manager that finds no match.
#include "game/base/services/KVTIMultiplayerManager.h"

namespace KVT::Testing {

class RecordingMultiplayerManager : public Common::KVTIMultiplayerManager {
public:
    // The reply runs before this method returns, so the caller must be ready for it by then. The
    // count goes up first, so a reply that reads it sees its own request included. An empty reply
    // is skipped because calling one would throw.
    void RequestMultiplayerMatch(const OnMatches& reply) override {
        ++requests;
        if (reply) reply(std::nullopt);
    }
    void ClearCachedMatches() override {}
    void ReportMultiplayerResults(const Common::KVTMultiplayerGhostMatch&) override { ++reports; }
    bool AreMultiplayerPrerequisitesMet() const override { return true; }
    bool CanEasilyPlayMultiplayer() const override { return true; }
    bool ShouldShowNextInterstitialAd() const override { return false; }
    void HandleMultiplayerMatchDealt(bool) override {}
    bool ShowAllAnimations() const override { return true; }
    int requests = 0;
    int reports = 0;
};

}  // namespace KVT::Testing
