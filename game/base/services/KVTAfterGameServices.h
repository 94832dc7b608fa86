#pragma once
// What the end of a game shows and offers: the results view the UI manager
// fills in, the prompts the feature managers may offer after a game or at a
// deal, and the notification and sign-in services those prompts rely on.
// Each prompt stand-in records that it was offered and shows when told to.
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

enum class KVTResultIcons : std::int32_t {
    Stars = 0,
    Crown = 1,
    JeweledCrown = 2,
    MultiplayerGameLost = 3,
    PuzzlePiece = 4,
    CrownPerfectLate = 5,
    CrownPerfectOnTime = 6,
    BrainTraining = 7,
};

enum class LeaderboardImages : std::int32_t { Winning = 0, Daily = 1, Local = 2 };

// A results-screen button: its label key (item1) and the action its press
// runs (item2). A plain pair: an action has no equality or hash to compare.
struct KVTResultButtonConfig {
    std::string item1;
    std::function<void()> item2;
};

// The results view of a won deal as the logic configures it.
class KVTResultsView {
public:
    virtual ~KVTResultsView() = default;
    virtual void SetResultIcon(KVTResultIcons icon) { resultIcon = icon; }
    virtual void SetButton(int index, const KVTResultButtonConfig& config) {
        buttons.at(static_cast<std::size_t>(index)) = config;
    }
    virtual void SetLeaderboardButton(std::int32_t rankedLeaderboards, LeaderboardImages image,
                                      std::function<void()> action) {
        leaderboardButtonShown = true;
        numRankedLeaderboards = rankedLeaderboards;
        leaderboardImage = image;
        leaderboardAction = std::move(action);
    }
    virtual void SetPuzzlePieceButton(std::function<void()> action) {
        puzzlePieceAction = std::move(action);
    }
    virtual void SetUpForBrainTraining(std::function<void()> action) {
        resultIcon = KVTResultIcons::BrainTraining;
        brainTrainingAction = std::move(action);
    }

    KVTResultIcons resultIcon = KVTResultIcons::Stars;
    std::array<KVTResultButtonConfig, 2> buttons;
    bool leaderboardButtonShown = false;
    std::int32_t numRankedLeaderboards = 0;
    LeaderboardImages leaderboardImage = LeaderboardImages::Winning;
    std::function<void()> leaderboardAction;
    std::function<void()> puzzlePieceAction;
    std::function<void()> brainTrainingAction;
};

// The prompt side of a feature manager stand-in: every prompt offered is
// recorded in order (and in a log shared by several managers, when given);
// those named in willShow show.
class KVTPromptOffers {
public:
    bool Offer(std::string_view prompt) {
        offered.emplace_back(prompt);
        if (sharedLog) sharedLog->emplace_back(prompt);
        return willShow.contains(prompt);
    }
    std::set<std::string, std::less<>> willShow;
    std::vector<std::string> offered;
    std::vector<std::string>* sharedLog = nullptr;
};

// Local notifications and the platform's notification permission.
class KVTNotificationManager : public KVTSingletonBehaviour<KVTNotificationManager>,
                               public KVTPromptOffers {
public:
    enum class PermissionStatus : std::int32_t {
        NotRequested,
        Allowed,
        Denied,
        DeniedDontAskAgain,
        RequestPending,
        NotificationsBlockedForApp,
    };
    virtual PermissionStatus GetPermissionStatus() const { return permissionStatus; }
    virtual bool AttemptToShowPendingNotificationPermissionPrompt(std::string_view key) {
        return Offer("PendingNotificationPermissionPrompt:" + std::string(key));
    }
    // Asks the platform; onResult runs with whether notifications are enabled.
    virtual void RegisterForLocalNotifications(const std::function<void(bool)>& onResult) {
        ++registrations;
        if (onResult) onResult(grantOnRegister);
    }
    virtual void RefreshLocalNotifications() { ++refreshes; }
    // Reports the choice made in a popup.
    virtual void FirePopupClickedEvent(std::string_view popup, std::string_view choice) {
        popupClicks.push_back(std::string(popup) + ":" + std::string(choice));
    }
    std::vector<std::string> popupClicks;

    PermissionStatus permissionStatus = PermissionStatus::NotRequested;
    // The device's Android SDK level as the platform reports it.
    std::string androidSdkVersion = "33";
    bool grantOnRegister = true;
    std::int32_t registrations = 0;
    std::int32_t refreshes = 0;
};

// The player's sign-in to the maker's account service.
class KVTAuthenticationManager : public KVTSingletonBehaviour<KVTAuthenticationManager> {
public:
    static bool IsAvailable() { return instance() != nullptr && instance()->available; }
    bool available = true;
};

}  // namespace KVT::Common
