#pragma once
// The daily challenges screen and the trophy room as the UI manager drives
// them: the screens themselves live with the daily challenges (a game that
// has the feature registers their types), the UI manager builds them from
// its screen directory and reaches them through these interfaces.
#include <functional>
#include <string>

#include "foundations/time/DateTime.h"
#include "foundations/time/KVTITimeProvider.h"
#include "game/base/services/KVTDailyChallengesScreenServices.h"

namespace KVT::Common {

class KVTIDailyChallengesArchives;

class KVTIDailyChallengesScreen {
public:
    struct Callbacks {
        std::function<void()> play, playFuture, leaderboard, help, trophyMeter, done;
    };
    virtual ~KVTIDailyChallengesScreen() = default;
    // "Now" comes from the time provider (the server-time manager; none: no
    // time known), which outlives the screen; the archives are the daily
    // challenges manager's (none without one: the screen shows no record);
    // the services are what the screen asks of the UI and game managers.
    virtual void InitScreen(const KVTIDailyChallengesArchives* archives,
                            const KVTITimeProvider* timeProvider, Callbacks callbacks,
                            KVTDailyChallengesScreenServices services) = 0;
    virtual void SetLeaderboardButtonVisible(bool visible) = 0;
    virtual void SelectDay(System::DateTime day) = 0;
    virtual System::DateTime selectedDay() const = 0;
    // The entry point of the deal played from the screen.
    virtual std::string& dealEntryPoint() = 0;
    virtual void ClearAndRepopulateCalendar() = 0;
    virtual void PopulateCalendar(System::DateTime month) = 0;
    // The card game's challenger variant has a close button; others ignore it.
    virtual void SetOnCloseButtonCallback(std::function<void()> /*action*/) {}
};

class KVTITrophyRoomScreen {
public:
    virtual ~KVTITrophyRoomScreen() = default;
    // The archives are the daily challenges manager's (none without one);
    // close, the back key and the dimmer run dismiss; the services are what
    // the room asks of the UI and game managers.
    virtual void InitRoom(const KVTIDailyChallengesArchives* archives,
                          std::function<void()> dismiss,
                          KVTDailyChallengesScreenServices services) = 0;
    virtual void ResetTrophyRoom() = 0;
    virtual void SetHelpButtonCallback(std::function<void()> action) = 0;
    virtual void SetSolvedTextFormat(const std::string& format) = 0;
};

}  // namespace KVT::Common
