#pragma once
// The leagues rematch: after a lost leagues game the results may offer to
// play it again. The rematch is paid with a rewarded video, an interstitial
// or nothing (remote switches); once paid, the lost game's leagues result is
// dropped and a ticket is held until the rematch's deal, which is flagged as
// a rematch and shows no interstitial. The base class never offers one (it
// knows no lost game); the game's subclass says which games are losses.
#include <cstdint>
#include <functional>
#include <string_view>

#include "competition/services/TBXILeaguesRematchManager.h"
#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTISaveable.h"

namespace TBX::Leagues {

class TBXLeaguesManager;

class TBXLeaguesRematchManager : public TBXILeaguesRematchManager,
                                 public KVT::Common::KVTISaveable,
                                 public KVT::Common::KVTICloudSaveableAccountResettable {
public:
    static constexpr std::string_view RV_LOCATION_ANALYTICS_NAME = "Rematch";
    static constexpr std::string_view RV_TYPE_ANALYTICS_NAME = "Rematch";
    static constexpr std::string_view KEY_HAS_FREE_TICKET = "RematchHasFreeTicket";
    static constexpr std::string_view KEY_ENABLED = "leagues_rematch_enabled";
    static constexpr std::string_view KEY_SHORT_GAMES = "leagues_rematch_short_games";
    static constexpr std::string_view KEY_INTERSTITIALS = "leagues_rematch_interstitials";
    static constexpr std::string_view KEY_TIER_REQUIREMENT = "leagues_rematch_tier_requirement";

    explicit TBXLeaguesRematchManager(TBXLeaguesManager& leagues) : leagues_(leagues) {}

    // --- The cloud contract ----------------------------------------------------------------
    void ResetPlayerAccountData() override { hasFreeRematchTicket_ = false; }
    // The ticket is this device's own: nothing merges.
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& /*newData*/,
                               KVT::Common::KVTIStorageReader& /*prevData*/) override {}
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }

    // --- Remote defaults and switches ------------------------------------------------------
    virtual bool defaultInAppRematchValue() const { return true; }
    virtual std::int32_t defaultInAppTierRequirement() const { return 0; }
    virtual bool defaultInAppUsesShortGame() const { return false; }
    virtual bool defaultInAppUsesInterstitials() const { return false; }
    virtual bool isRematchCapabilityEnabled() const { return firebaseAppSupportsRematch; }
    virtual bool isRematchEligibleToBeOffered() const;
    virtual std::int32_t GetTierRequirementForActivation() const {
        return firebaseAppRematchTierRequirement;
    }
    bool shouldRematchStartAShortGame() const;
    bool shouldRematchShowInterstitials() const;
    bool shouldRematchShowRewardedVideo() const override;
    // Reads the four remote values (read on every activation, not stored).
    void LoadFirebaseRemoteCallback(bool isFirstRun);

    // --- Storage ---------------------------------------------------------------------------
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;

    // --- The offer and the rematch -------------------------------------------------------
    // False in the base: it knows no lost game.
    virtual bool IsLastGamePlayedALoss() const { return false; }
    bool IsLastGamePlayedRematch() const override { return false; }
    bool IsCompletedGameEligibleForRematch() const override;
    bool Rematch(std::function<void()> onSuccessfulRematch) override;
    // Drops the lost game's pending result, holds the ticket, calls back.
    virtual void TriggerRematch(std::function<void()> argRematchCallback);

    bool hasFreeRematchTicket() const override { return hasFreeRematchTicket_; }
    // The leagues' interstitial decision before a deal takes the ticket.
    void ConsumeFreeRematchTicket() { hasFreeRematchTicket_ = false; }
    bool needsToEmoteInDealForRematch() const override { return needsToEmoteInDealForRematch_; }
    void SetNeedsToEmoteInDealForRematch(bool needs) override {
        needsToEmoteInDealForRematch_ = needs;
    }

    bool firebaseAppSupportsRematch = true;
    bool firebaseAppRematchUsesShortGame = false;
    bool firebaseAppRematchUsesInterstitials = false;
    std::int32_t firebaseAppRematchTierRequirement = 0;

protected:
    // Whether the game results are on screen; the game answers it.
    virtual bool IsGameResultsShowing() const = 0;
    TBXLeaguesManager& leagues() const { return leagues_; }

private:
    TBXLeaguesManager& leagues_;
    bool hasFreeRematchTicket_ = false;
    bool needsToEmoteInDealForRematch_ = false;
};

}  // namespace TBX::Leagues
