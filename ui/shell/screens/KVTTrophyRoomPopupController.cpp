/*
 * Shows the current year as the title and the solved-challenge count as the body, both refreshed
 * by ResetTrophyRoom.
 */
#include "ui/shell/screens/KVTTrophyRoomPopupController.h"

#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIDailyChallengesArchives.h"

namespace KVT::UI {

// The archives are stored before the reset, which already reads the count from them.
void KVTTrophyRoomPopupController::Init(const Common::KVTIDailyChallengesArchives* archives,
                                        std::function<void()> dismiss) {
    archives_ = archives;
    SetButtonAction(ButtonSlot::Close, std::move(dismiss));
    ResetTrophyRoom();
}

void KVTTrophyRoomPopupController::SetSolvedTextFormat(const std::string& format) {
    solvedFormat_ = format;
    ShowSolvedText();
}

void KVTTrophyRoomPopupController::ResetTrophyRoom() {
    const System::DateTime today = Common::KVTDateTime::Today();
    year_ = today.Year();
    month_ = today.Month();
    SetTitle(std::to_string(year_));
    ShowSolvedText();
}

// Without archives the count is 0. "Solved: {0}" with 42 gives "Solved: 42"; the count is read
// here, so later solves appear only at the next call.
void KVTTrophyRoomPopupController::ShowSolvedText() {
    std::string text = solvedFormat_;
    const std::string solved =
        std::to_string(archives_ ? archives_->totalChallengesCompleted() : 0);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, solved);
    SetBody(text);
}

}  // namespace KVT::UI
