#pragma once
// What the game manager's prompts need of the rest of the app: a message box
// shown by the UI manager (keys are translated when the box is built), the
// settings menu with a badge on one of its entries and the local hour. Unset entries do nothing;
// without a message box nothing can be shown, so every prompt answers that it did not show.
#include <functional>
#include <string_view>

#include "game/base/services/KVTMessageBoxConfig.h"

namespace KVT::Common {

struct KVTPromptServices {
    std::function<void(KVTMessageBoxConfig)> showMessageBox;
    std::function<void()> showSettingsMenu;
    // Adds a badge (count 0) to every settings entry with this id.
    std::function<void(std::string_view entryId)> badgeSettingsEntry;
    // The local hour, 0 to 23; the clock's when unset.
    std::function<int()> localHour;

    bool CanShow() const { return static_cast<bool>(showMessageBox); }
    void Show(KVTMessageBoxConfig box) const {
        if (showMessageBox) showMessageBox(std::move(box));
    }
    int Hour() const;
    // Logs an event without parameters to FlurryAndTD, or to TreasureData only.
    static void Log(std::string_view eventName, bool treasureDataOnly = false);
};

}  // namespace KVT::Common
