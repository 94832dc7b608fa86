/*
 * Offers the way back from dark mode: the attempt method requires that dark mode is on and that
 * its own prompt was shown, then the show method fills in the shared Settings and Close box. The
 * flag is set as the box is handed over, whatever button follows, and is the only state stored.
 */
#include "app/prompts/KVTDisableDarkModePrompt.h"

#include <utility>

#include "app/prompts/KVTDarkModePrompt.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Common {

bool KVTDisableDarkModePrompt::AttemptShowDisableDarkModeMessageBox(bool darkModeAvailable,
                                                                    bool darkModePromptShown,
                                                                    bool darkModeEnabled) {
    const int hour = services_.Hour();
    // The exact opposite of the night test in KVTDarkModePrompt: 6 and 19 pass, 20 and 5 do not,
    // so no hour suits both prompts.
    const bool day = hour >= 6 && hour < 20;
    if (!darkModeAvailable || !darkModePromptShown || !darkModeEnabled ||
        hasShownDisableDarkModePrompt || !day || !services_.CanShow())
        return false;
    ShowDisableDarkModeMessageBox();
    return true;
}

void KVTDisableDarkModePrompt::ShowDisableDarkModeMessageBox(std::function<void()> onDismissed) {
    KVTMessageBoxConfig box = MakeDarkModeSettingsBox(services_, std::move(onDismissed));
    box.title = "DISABLE_DARK_MODE_POPUP_HEADER";
    box.message = "DISABLE_DARK_MODE_POPUP_BODY";
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_ChangeBackground_.png";
    box.popupName = "DarkModeDisable";
    hasShownDisableDarkModePrompt = true;
    services_.Show(std::move(box));
}

void KVTDisableDarkModePrompt::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetBool(DISABLE_DARK_MODE_SHOWN_KEY, hasShownDisableDarkModePrompt);
}

void KVTDisableDarkModePrompt::LoadMyData(KVTIStorageReader& reader) {
    hasShownDisableDarkModePrompt = reader.GetBool(DISABLE_DARK_MODE_SHOWN_KEY, false);
}

}  // namespace KVT::Common
