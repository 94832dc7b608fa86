#pragma once
// Later suggests leaving dark mode during the day (06:00 to 19:59), once
// ever, to a player who saw the dark-mode prompt and uses dark mode.
#include <functional>

#include "app/prompts/KVTPromptServices.h"
#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {

class KVTDisableDarkModePrompt : public KVTISaveable {
public:
    static constexpr const char* DISABLE_DARK_MODE_SHOWN_KEY = "DisableDarkModeShown";

    explicit KVTDisableDarkModePrompt(const KVTPromptServices& services) : services_(services) {}

    bool AttemptShowDisableDarkModeMessageBox(bool darkModeAvailable, bool darkModePromptShown,
                                              bool darkModeEnabled);
    void ShowDisableDarkModeMessageBox(std::function<void()> onDismissed = {});

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    bool hasShownDisableDarkModePrompt = false;

private:
    const KVTPromptServices& services_;
};

}  // namespace KVT::Common
