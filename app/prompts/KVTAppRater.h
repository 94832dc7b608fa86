#pragma once
// The rate-the-app prompt: a schedule of prompt days per cycle, the due test,
// and the five stored values. Presenting is the caller's (a message box or
// the platform's review flow); the rater counts and dates the prompts.
#include <cstdint>
#include <functional>
#include <vector>

#include "foundations/core/KVTISingletonManager.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTAppRater : public KVTISingletonManager {
public:
    static constexpr const char* START_DATE_KEY = "AppRater_StartDate";
    static constexpr const char* NUM_PROMPTS_SHOWN_KEY = "AppRater_NumPromptsShown";
    static constexpr const char* LAST_PROMPT_SHOWN_DATE_KEY = "AppRater_LastPromptShownDate";
    static constexpr const char* DONT_SHOW_AGAIN_KEY = "AppRater_DontShowAgain";
    static constexpr const char* RATED_KEY = "AppRater_Rated";

    void SetupWithListOfPromptDays(int daysBetweenPrompts, int daysBetweenCycles,
                                   std::vector<int> promptDays);
    void CheckForNewCycle(System::DateTime now);
    bool ShouldShowNow(System::DateTime now) const;
    // Due at `now`: counts the prompt and presents it. Returns whether it was due.
    bool Show(System::DateTime now);
    void Reset(System::DateTime start);

    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals) override {}
    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    // Presents the prompt (the message box, or the review flow with the box as fallback).
    std::function<void()> present;

    int daysBetweenPrompts = 3;
    int daysBetweenCycles = 365;
    std::vector<int> promptDaysList{3, 7, 14};
    System::DateTime startDateTime;
    int numPromptsShown = 0;
    System::DateTime lastPromptShownDateTime;
    bool dontShowAgain = false;
    bool rated = false;
};

}  // namespace KVT::Common
