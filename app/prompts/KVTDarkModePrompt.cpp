/*
 * Tests whether the dark-mode suggestion is due, builds its box and stores the one flag that keeps
 * it from coming back. The attempt method checks the conditions and hands over to the show method,
 * which sets the flag before the box goes to the services. Calling the show method directly skips
 * those checks. The two buttons come from a free function, so the prompt for leaving dark mode
 * gets the same pair.
 */
#include "app/prompts/KVTDarkModePrompt.h"

#include <utility>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Common {

// The Settings handler keeps a reference to the services, so they must outlive the box. Both
// handlers hold their own copy of onDismissed, which therefore runs whichever button is pressed.
KVTMessageBoxConfig MakeDarkModeSettingsBox(const KVTPromptServices& services,
                                            std::function<void()> onDismissed) {
    KVTMessageBoxConfig box;
    box.cancelable = false;
    box.button1 = {"CLOSE",
                   [onDismissed] {
                       if (onDismissed) onDismissed();
                   },
                   KVTMessageBoxButton::ButtonColor::Grey, "Close"};
    box.button2 = {"SETTINGS",
                   [&services, onDismissed] {
                       if (services.showSettingsMenu) services.showSettingsMenu();
                       if (services.badgeSettingsEntry)
                           services.badgeSettingsEntry(KVTDarkModePrompt::DARK_MODE_SETTINGS_ID);
                       if (onDismissed) onDismissed();
                   },
                   KVTMessageBoxButton::ButtonColor::Blue, "Settings"};
    return box;
}

bool KVTDarkModePrompt::AttemptToShowDarkModeMessageBox(bool darkModeAvailable, bool isExistingUser,
                                                        bool darkModeEnabled) {
    if (darkModeEnabled) {
        // The player found dark mode alone.
        hasShownDarkModePrompt = true;
        return false;
    }
    const int hour = services_.Hour();
    // Night spans midnight, hence the "or": 23 and 5 pass, 6 and 19 do not.
    const bool night = hour < 6 || hour >= 20;
    if (!darkModeAvailable || !isExistingUser || hasShownDarkModePrompt || !night ||
        !services_.CanShow())
        return false;
    ShowDarkModeMessageBox();
    return true;
}

void KVTDarkModePrompt::ShowDarkModeMessageBox(std::function<void()> onDismissed) {
    KVTMessageBoxConfig box = MakeDarkModeSettingsBox(services_, std::move(onDismissed));
    box.title = "DARK_MODE_POPUP_HEADER";
    box.message = "DARK_MODE_POPUP_BODY";
    box.image = messageBoxIconPath;
    box.popupName = "DarkModeEnable";
    hasShownDarkModePrompt = true;
    services_.Show(std::move(box));
}

void KVTDarkModePrompt::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetBool(DARK_MODE_SHOWN_KEY, hasShownDarkModePrompt);
}

void KVTDarkModePrompt::LoadMyData(KVTIStorageReader& reader) {
    hasShownDarkModePrompt = reader.GetBool(DARK_MODE_SHOWN_KEY, false);
}

}  // namespace KVT::Common
