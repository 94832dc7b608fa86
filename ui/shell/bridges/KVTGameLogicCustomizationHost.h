#pragma once
// The customization flows' view of the card-game logic: the catalogue and
// the table's current and last saved look come from the game logic, the
// apply steps go to it; saving, the orientation lock, the settings and the
// event objectives come from the app through the hooks (a missing hook does
// nothing). The app gives one to the UI manager as its customization host.
#include <functional>

#include "ui/shell/manager/KVTICustomizationHost.h"

namespace KVT::Common {
class KVTGameLogic;
}

namespace KVT::UI {

class KVTGameLogicCustomizationHost : public KVTICustomizationHost {
public:
    struct Hooks {
        // Saves the preferences now, ignoring the minimum time between saves, no cloud save.
        std::function<void()> savePreferencesNow;
        std::function<bool()> isTablet;
        std::function<Common::KVTUserSettings*()> userSettings;
        std::function<void()> lockScreenToCurrentOrientation;
        std::function<void(bool portrait)> lockScreenToOrientation;
        std::function<void()> restoreSupportedScreenOrientation;
        std::function<std::string()> appTitle;
        std::function<std::optional<EventObjective>()> holidayEventObjective;
        std::function<std::optional<EventObjective>()> weeklyEventObjective;
    };

    KVTGameLogicCustomizationHost(Common::KVTGameLogic& logic, Hooks hooks)
        : logic_(logic), hooks_(std::move(hooks)) {}

    std::shared_ptr<const Common::KVTCustomizationOptions> CustomizationOptions() const override;
    KVTCustomizationChoice CurrentCustomization() const override;
    KVTCustomizationChoice LastSavedCustomization() const override;
    Common::KVTUserSettings* UserSettings() override;
    void LockScreenToCurrentOrientation() override;
    void LockScreenToOrientation(bool portrait) override;
    void RestoreSupportedScreenOrientation() override;
    std::string AppTitle() const override;
    std::optional<EventObjective> HolidayEventObjective() const override;
    std::optional<EventObjective> WeeklyEventObjective() const override;

    void CacheCurrentCustomizationOptions() override;
    void ChangeBackground(std::shared_ptr<Common::KVTBackgroundDefinition> background) override;
    void ChangeCardVisuals(std::shared_ptr<Common::KVTCardFaceDefinition> face,
                           std::shared_ptr<Common::KVTCardBackDefinition> back,
                           bool forceReload) override;
    void SavePreferencesNow() override;
    void ReportAnalyticsForVisuals() override;
    void UpdateLayout() override;

private:
    Common::KVTGameLogic& logic_;
    Hooks hooks_;
};

}  // namespace KVT::UI
