#pragma once
// The daily challenges' trophy room: the trophies of the months of a year,
// kept by the UI manager and reset to the current year and month each time it
// opens again. Its help button opens the introduction on its last page.
#include <functional>
#include <string>

#include "foundations/time/DateTime.h"
#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::Common {
class KVTIDailyChallengesArchives;
}

namespace KVT::UI {

class KVTTrophyRoomPopupController : public KVTFlowScreenController {
public:
    static void DescribeFields(Engine::FieldTable<KVTTrophyRoomPopupController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    using KVTFlowScreenController::Init;
    // Close (and the back key) runs dismiss.
    void Init(const Common::KVTIDailyChallengesArchives* archives, std::function<void()> dismiss);
    void SetHelpAction(std::function<void()> help) {
        SetButtonAction(ButtonSlot::Secondary, std::move(help));
    }
    // "{0}" takes the number of challenges solved.
    void SetSolvedTextFormat(const std::string& format);
    // Back to today's year and month.
    void ResetTrophyRoom();
    int shownYear() const { return year_; }
    int shownMonth() const { return month_; }

    // Not a view the stack destroys: the UI manager keeps it.
    void ViewWasDismissed() override {}

private:
    void ShowSolvedText();

    const Common::KVTIDailyChallengesArchives* archives_ = nullptr;
    std::string solvedFormat_;
    int year_ = 0;
    int month_ = 0;
};

}  // namespace KVT::UI
