#pragma once
// The card-game manager of the player profile: the gates other features test
// before offering profile features, the report card it owns when the game's
// factory makes one (the game's own manager does), the two remote switches
// and the three badge flags.
// (The profile pages themselves are screens of the menus.)
#include <functional>
#include <memory>
#include <string_view>

#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "player/reportcard/TBXReportCard.h"

namespace KVT::Audio {
class TBXPlayerProfileAudioHooks;
}
namespace KVT::UI {
class KVTLayout;
}

namespace TBX::Profile {

class TBXPlayerProfileManager
    : public KVT::Common::KVTSingletonManagerBehaviour<TBXPlayerProfileManager> {
public:
    static constexpr std::string_view HAS_INTERACTED_WITH_PLAYER_PROFILE_KEY =
        "HAS_INTERACTED_WITH_PLAYER_PROFILE_KEY";
    static constexpr std::string_view HAS_SEEN_PLAYER_PROFILE_GAME_HIGHLIGHTS_KEY =
        "HAS_SEEN_PLAYER_PROFILE_GAME_HIGHLIGHTS_KEY";
    static constexpr std::string_view NEEDS_TO_SEE_CUSTOMIZATIONS_FROM_PLAYER_PROFILE_KEY =
        "NEEDS_TO_SEE_CUSTOMIZATIONS_FROM_PLAYER_PROFILE_KEY";
    static constexpr std::string_view KEY_FIREBASE_PLAYER_PROFILE =
        "player_profile_screen_viewable";
    static constexpr std::string_view KEY_FIREBASE_SKIP_FIRST_LEVEL_UP_IF_GOALS_WILL_LEVEL =
        "player_profile_combine_levels";

    // Registers the instance, then asks the factory of the concrete class for
    // the report card (a virtual call needs the finished object).
    template <typename Manager = TBXPlayerProfileManager>
    static std::unique_ptr<Manager> Create(ReportCard::TBXReportCardConfiguration configuration) {
        std::unique_ptr<Manager> m(new Manager());
        m->reportCardManager = m->MakeReportCardManager(std::move(configuration));
        return m;
    }
    ~TBXPlayerProfileManager() override = default;

    static bool Static_IsPlayerProfileSystemSupported() { return instance() != nullptr; }
    static bool Static_IsPlayerProfileScreenViewable() {
        return instance() && instance()->isPlayerProfileScreenViewable();
    }
    static bool Static_IsReportCardSystemSupported() {
        return instance() && instance()->isReportCardCapabilityEnabled();
    }
    bool isReportCardCapabilityEnabled() const { return reportCardManager != nullptr; }

    void DoFirstUpdate() override {
        if (reportCardManager) reportCardManager->DoFirstUpdate();
    }
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;

    virtual bool defaultInAppPlayerProfileValue() const { return false; }
    virtual bool defaultSkipFirstLevelUpIfGoalsWillLevelValue() const { return false; }
    virtual bool isPlayerProfileScreenViewable() const { return firebaseAppShowsPlayerProfile; }
    virtual bool allowSkipFirstLevelUpIfGoalsWillLevel() const {
        return firebaseSkipFirstLevelUpIfGoalsWillLevel;
    }
    // The card-game layer makes no report card; a game that wants one overrides this.
    virtual std::unique_ptr<ReportCard::TBXReportCardManager> MakeReportCardManager(
        ReportCard::TBXReportCardConfiguration) {
        return nullptr;
    }
    // Reads the two switches; `getBool` is the remote values' getter (key, default).
    void LoadFirebaseRemoteCallback(const std::function<bool(std::string_view, bool)>& getBool);

    // The "new" badge tests of the cosmetics the profile pages offer: picture
    // avatars and hats (the avatar manager's) and emotes (the emote
    // manager's). An unset test finds nothing new.
    struct CosmeticBadgeTests {
        std::function<bool()> offlineAvatars;
        std::function<bool()> onlineAvatarHats;
        std::function<bool()> emotes;
    };
    void SetCosmeticBadgeTests(CosmeticBadgeTests tests) { cosmeticBadgeTests = std::move(tests); }
    bool HasNewlyUnlockedCosmetics() const;
    // The profile's avatar button badge: new cosmetics, or highlights seen
    // before the profile was ever opened.
    bool ShouldBadgePlayerProfile() const {
        return HasNewlyUnlockedCosmetics() ||
               (!hasInteractedWithPlayerProfile && hasSeenPlayerProfileGameHighlights);
    }
    bool ShouldNudgePlayerProfile() const { return HasNewlyUnlockedCosmetics(); }

    // The profile's sounds among the current audio hooks; none, with the
    // error line, when they are not defined.
    static KVT::Audio::TBXPlayerProfileAudioHooks* GetAudioHooks();

    // The open profile screens re-lay themselves for the new layout (the UI
    // manager calls this after a screen-size change while the page is
    // viewable). Whoever opens the screens gives the step in
    // `relayOpenScreens`; without it no screen is open to re-lay.
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) const {
        if (relayOpenScreens) relayOpenScreens(layout);
    }
    std::function<void(const KVT::UI::KVTLayout&)> relayOpenScreens;

    ReportCard::TBXReportCardManager* GetReportCardManager() const {
        return reportCardManager.get();
    }
    void MarkInteracted() { hasInteractedWithPlayerProfile = true; }
    void MarkHighlightsSeen() { hasSeenPlayerProfileGameHighlights = true; }
    void MarkCustomizationsSeen() { needsToSeeCustomizationsFromPlayerProfile = false; }
    bool HasInteractedWithPlayerProfile() const { return hasInteractedWithPlayerProfile; }
    bool HasSeenPlayerProfileGameHighlights() const { return hasSeenPlayerProfileGameHighlights; }
    bool NeedsToSeeCustomizationsFromPlayerProfile() const {
        return needsToSeeCustomizationsFromPlayerProfile;
    }

protected:
    TBXPlayerProfileManager() = default;

private:
    std::unique_ptr<ReportCard::TBXReportCardManager> reportCardManager;
    CosmeticBadgeTests cosmeticBadgeTests;
    bool hasInteractedWithPlayerProfile = false;
    bool hasSeenPlayerProfileGameHighlights = false;
    bool needsToSeeCustomizationsFromPlayerProfile = true;
    bool firebaseAppShowsPlayerProfile = false;
    bool firebaseSkipFirstLevelUpIfGoalsWillLevel = false;
};

}  // namespace TBX::Profile
