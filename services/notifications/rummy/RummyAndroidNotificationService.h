/*
 * Answers the questions the inherited channel creation asks through virtual calls: what each
 * channel is called and whether the game has it. The creation steps and their order stay in the
 * base classes.
 */
#pragma once
// The game's notification channels: come-back and goals reminders, under
// the game's names.
#include "services/notifications/cardgame/TBXAndroidNotificationService.h"

namespace Rummy::Notifications {

class RummyAndroidNotificationService final
    : public TBX::Notifications::TBXAndroidNotificationService {
public:
    using TBXAndroidNotificationService::TBXAndroidNotificationService;

    void CancelAllLocalNotifications() override {
        // The base sends the plug-in one cancel for each code in ALL_REQUEST_CODES.
        TBXAndroidNotificationService::CancelAllLocalNotifications();
    }
    std::string ComeBackChannelName() const override { return "Rummy Notifications"; }
    std::string ComeBackChannelDescription() const override { return "Notifications for Rummy"; }
    bool ComeBackNotificationSupported() const override { return true; }
    std::string GoalsChannelName() const override { return "Rummy Goals"; }
    // With the come-back flag above, this accounts for the two channels the tests expect on API
    // 26.
    bool GoalsNotificationSupported() const override { return true; }
    std::string PuzzlePieceChannelName() const override { return "Rummy Puzzle Pieces"; }
    bool PuzzlePieceNotificationSupported() const override { return false; }
    std::string SpecialEventsChannelName() const override { return "Rummy Events"; }
    // Only the name changes; the description stays the card game's "Seasons reminder".
    std::string SeasonsChannelName() const override { return "Rummy Seasons"; }
};

}  // namespace Rummy::Notifications
