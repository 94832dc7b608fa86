#pragma once
// Seasonal theme prompts: for each yearly window of the specifications, once
// a season a message box suggests the season's background and card back with
// a preview; declining schedules a reminder a day later of where the
// customization settings are. The player can switch the prompts off.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/limiter/KVTEventPeriod.h"
#include "app/prompts/KVTPromptServices.h"
#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

struct KVTThemeEventSpecification {
    std::string title;
    int startMonth = 1, startDay = 1;
    int endMonth = 1, endDay = 1;
    std::int32_t backgroundCustomizationId = 0;
    std::int32_t cardBackCustomizationId = 0;
    std::string messageBoxImage;
    // A text key with {0} for the app title; empty for the standard text.
    std::string messageBoxTextKey;
    // The "iambackground" analytics value; empty for none.
    std::string messageBoxShowEventName;
};

struct KVTThemeEventSpecifications {
    // The seasons of a JSON file {"themeEventSpecifications": [{"title": ...,
    // "startMonth": 12, "startDay": 15, ...}]}; none (logged) when the file
    // is missing or does not read as one, so no theme events run.
    static std::optional<KVTThemeEventSpecifications> LoadFromFile(
        const std::filesystem::path& file);

    std::vector<KVTThemeEventSpecification> themeEventSpecifications;
    const std::vector<KVTThemeEventSpecification>& GetThemeEventSpecifications() const {
        return themeEventSpecifications;
    }
};

class KVTThemeEvents : public KVTISaveable, public KVTICloudSaveableAccountResettable {
public:
    static constexpr const char* THEME_EVENTS_HANDLED_KEY_PREFIX = "KVTThemeEvents_Handled_";
    static constexpr const char* CUSTOMIZATION_REMINDER_SCHEDULED_DATE_KEY =
        "KVTCustomizationReminderScheduledDateKey";
    static constexpr const char* THEME_EVENTS_ENABLE_NEW_THEME_IN_GAME_NOTIFICIATION_KEY =
        "KVTThemeEvents_EnableInGameNotificationKey";

    explicit KVTThemeEvents(const KVTPromptServices& services) : services_(services) {}

    // Takes the specifications and builds the seasons; an empty or repeated
    // title leaves no seasons at all.
    void SetThemeEventSpecs(KVTThemeEventSpecifications specs);
    // Builds the seasons of the stored theme events, nested where one lies
    // inside another.
    void ProcessThemeEventSpecifications();
    KVTThemeEventSpecifications themeEventSpecs;

    bool AttemptToShowThemeEventMessageBox(bool isFreshInstall);
    const KVTEventPeriod* GetThemeEventForDate(System::DateTime date) const;
    KVTEventPeriod* GetUnhandledThemeEventForDate(System::DateTime date);
    bool IsThemeCurrentlySet(const KVTEventPeriod& period) const;
    void MarkEventAsHandledForDate(KVTEventPeriod& period, System::DateTime date);
    void ShowThemeEventMessageboxForEventPeriod(const KVTEventPeriod& period,
                                                std::function<void()> onClose = {});
    void MessageboxPreviewThemeFromSpec(const KVTThemeEventSpecification* spec);
    bool ShouldShowCustomizationReminder() const;
    void ShowCustomizationReminderMessagebox();
    void ScheduleCustomizationReminder();
    void UnscheduleCustomizationReminder() { reminderScheduledTime = System::DateTime::MaxValue(); }
    static std::string EventHandledKeyForEventPeriod(const KVTEventPeriod& period);

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    void MergeNewDataFromCloud(KVTIStorageReader& newDataFromCloud,
                               KVTIStorageReader& prevDataFromCloud) override;
    void SaveFreeToGallionCloudData(KVTIStorageWriter& writer) override { SaveMyData(writer); }
    void ResetPlayerAccountData() override;

    // The unique ids of the background and card back in use.
    std::function<std::int32_t()> currentBackgroundId, currentCardBackId;
    // The customization previewer in its holiday-theme mode: shows the
    // background and card back, and reports whether the player set them.
    std::function<void(std::int32_t backgroundId, std::int32_t cardBackId,
                       std::function<void(bool set)> onClosed)>
        showThemePreviewer;
    // The local time; the clock's when unset.
    std::function<System::DateTime()> now;
    std::string appTitle = "Rummy";

    std::map<std::string, KVTThemeEventSpecification> themeEventSpecsDict;
    std::vector<KVTEventPeriod> eventPeriods;
    System::DateTime reminderScheduledTime = System::DateTime::MaxValue();
    bool inGameNotificationsEnabled = true;
    bool hasSpecs = false;

private:
    System::DateTime Now() const;
    void LogNamed(const char* event, const std::string& name) const;

    const KVTPromptServices& services_;
};

}  // namespace KVT::Common
