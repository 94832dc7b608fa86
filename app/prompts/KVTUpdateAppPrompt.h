#pragma once
// Asks the player to update when the remote target version is above the
// installed version code: at most three times per target, a day apart after
// each "later".
#include <cstdint>
#include <utility>

#include <functional>

#include "app/prompts/KVTAdParamLookup.h"
#include "app/prompts/KVTPromptServices.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTUpdateAppPrompt : public KVTISaveable {
public:
    static constexpr int MAX_PROMPT_COUNT = 3;
    static constexpr const char* AD_PARAMS_UPDATE_PROMPT_VERSION_KEY = "UpdatePromptVersionNumber";
    static constexpr const char* UPDATE_PROMPT_VERSION_KEY = "UpdatePromptVersionNumber";
    static constexpr const char* UPDATE_PROMPT_COUNT_KEY = "UpdatePromptCount";
    static constexpr const char* UPDATE_PROMPT_FUTURE_DATE_KEY = "UpdatePromptFutureDate";
    // Major and minor parts of a version.
    using Version = std::pair<std::int64_t, std::int64_t>;

    explicit KVTUpdateAppPrompt(KVTAdParamLookup adParams) : adParams_(std::move(adParams)) {}

    bool ShouldShow(std::int64_t installedVersionCode, System::DateTime now);
    // The installed version and the remote target ("UpdatePromptVersionNumber", 0 when absent).
    static Version GetCurrentVersion(std::int64_t installedVersionCode) {
        return {installedVersionCode, 0};
    }
    Version GetUpdateVersion() const;
    // Shows the box when due; true when shown. "Not now" waits a day, "Update"
    // opens the store page and never asks again for this target.
    bool AttemptToShow(const KVTPromptServices& services, std::int64_t installedVersionCode,
                       System::DateTime now, std::function<void()> launchAppStorePage);
    // The player's choices in the prompt.
    void ChoseLater(System::DateTime now);
    void ChoseUpdate();

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    Version currentUpdatePromptVersion{0, 0};
    int timesPrompted = 0;
    System::DateTime scheduledTime;

private:
    KVTAdParamLookup adParams_;
};

}  // namespace KVT::Common
