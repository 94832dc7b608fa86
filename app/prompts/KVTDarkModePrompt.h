#pragma once
// Suggests dark mode at night (20:00 to 05:59) to a player who does not use
// it, once ever; its Settings button opens the settings menu with the dark
// mode entry badged.
#include <functional>

#include "app/prompts/KVTPromptServices.h"
#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {

class KVTDarkModePrompt : public KVTISaveable {
public:
    static constexpr const char* DARK_MODE_SHOWN_KEY = "DarkModeShown";
    static constexpr const char* DARK_MODE_SETTINGS_ID = "DarkMode";

    explicit KVTDarkModePrompt(const KVTPromptServices& services) : services_(services) {}

    // Shows the prompt when it is due; a player already in dark mode counts
    // as having seen it.
    bool AttemptToShowDarkModeMessageBox(bool darkModeAvailable, bool isExistingUser,
                                         bool darkModeEnabled);
    void ShowDarkModeMessageBox(std::function<void()> onDismissed = {});

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    bool hasShownDarkModePrompt = false;
    std::string messageBoxIconPath = "Message Box Images/img_messagebox_dark_mode";

private:
    const KVTPromptServices& services_;
};

// The settings and close buttons both prompts share: Settings opens the
// settings menu and badges the dark-mode entry.
KVTMessageBoxConfig MakeDarkModeSettingsBox(const KVTPromptServices& services,
                                            std::function<void()> onDismissed);

}  // namespace KVT::Common
