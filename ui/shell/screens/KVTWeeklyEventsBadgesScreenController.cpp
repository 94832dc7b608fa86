/*
 * Sets the badges screen's title, its body with the earned count filled in, and its close action.
 */
#include "ui/shell/screens/KVTWeeklyEventsBadgesScreenController.h"

namespace KVT::UI {

void KVTWeeklyEventsBadgesScreenController::Configure(const std::string& title,
                                                      const std::string& badgesFormat,
                                                      int badgesEarned,
                                                      std::function<void()> onClose) {
    SetTitle(title);
    std::string body = badgesFormat;
    // Only the first placeholder is filled: "{0} badges" with 7 gives "7 badges"; a format without
    // one stays as it is.
    if (const auto at = body.find("{0}"); at != std::string::npos)
        body.replace(at, 3, std::to_string(badgesEarned));
    SetBody(body);
    SetButtonAction(ButtonSlot::Close, std::move(onClose));
}

}  // namespace KVT::UI
