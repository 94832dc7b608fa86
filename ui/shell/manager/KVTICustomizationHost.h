#pragma once
// What the customization flows of the UI manager need of the game logic and
// the app: the catalogue and the table's current and last saved choices, the
// apply steps, the settings that hold the dark-mode switch, the screen
// orientation lock, and the objective of an event deal being played. The app
// gives one to the UI manager; without it the flows apply nothing.
#include <memory>
#include <optional>
#include <string>

#include "ui/shell/flows/KVTCustomizationApply.h"

namespace KVT::Goals {
class KVTGoalBase;
}  // namespace KVT::Goals

namespace KVT::Common {
class KVTCustomizationOptions;
struct KVTUserSettings;
}  // namespace KVT::Common

namespace KVT::UI {

class KVTICustomizationHost : public KVTICustomizationTarget {
public:
    // The objective the header shows during an event deal.
    struct EventObjective {
        const Goals::KVTGoalBase* goal = nullptr;
        bool challengeLevel = false;
        bool completed = false;
    };

    virtual std::shared_ptr<const Common::KVTCustomizationOptions> CustomizationOptions() const = 0;
    virtual KVTCustomizationChoice CurrentCustomization() const = 0;
    virtual KVTCustomizationChoice LastSavedCustomization() const = 0;
    virtual Common::KVTUserSettings* UserSettings() = 0;
    virtual void LockScreenToCurrentOrientation() = 0;
    // Locks the screen to the given orientation (the one a picture is being
    // framed for), whatever orientation is shown now.
    virtual void LockScreenToOrientation(bool portrait) = 0;
    virtual void RestoreSupportedScreenOrientation() = 0;
    virtual std::string AppTitle() const = 0;
    // The holiday event's objective while one of its deals is played (the
    // highest unlocked level tells whether it is a challenge), else none.
    virtual std::optional<EventObjective> HolidayEventObjective() const = 0;
    // The weekly event's objective while one of its deals is played, else none.
    virtual std::optional<EventObjective> WeeklyEventObjective() const = 0;
};

}  // namespace KVT::UI
