#pragma once
// The rate-the-app prompt: a schedule of prompt days per cycle, the due test,
// the five stored values, and the prompt itself: the platform's review flow
// when the caller gives one, else a message box with a later button, a rate
// button and a check box that stops the prompts for the cycle.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundations/core/KVTISingletonManager.h"
#include "foundations/time/DateTime.h"
#include "app/prompts/KVTPromptServices.h"

namespace KVT::Common {

class KVTAppRater : public KVTISingletonManager {
public:
    static constexpr const char* START_DATE_KEY = "AppRater_StartDate";
    static constexpr const char* NUM_PROMPTS_SHOWN_KEY = "AppRater_NumPromptsShown";
    static constexpr const char* LAST_PROMPT_SHOWN_DATE_KEY = "AppRater_LastPromptShownDate";
    static constexpr const char* DONT_SHOW_AGAIN_KEY = "AppRater_DontShowAgain";
    static constexpr const char* RATED_KEY = "AppRater_Rated";

    // The message box's texts (keys, translated when the box is built).
    struct MessageBoxConfig {
        std::string titleText = "RATE_PROMPT_TITLE";
        std::string mainText = "RATE_PROMPT_MESSAGE";
        std::string imageName = "Message Box Images/Img_Popup_Icon_ThumbsUp_";
        std::string noButtonText = "LATER";
        std::string yesButtonText = "RATE_PROMPT_YES_BUTTON";
        bool hasDontRemindCheckBox = true;
        std::string dontRemindCheckBoxText = "RATE_PROMPT_DONT_SHOW_AGAIN";
        // Runs instead of opening the store page.
        std::function<void()> customRateAction;
    };

    void SetupWithListOfPromptDays(int daysBetweenPrompts, int daysBetweenCycles,
                                   std::vector<int> promptDays);
    void CheckForNewCycle(System::DateTime now);
    // After a won game: the new-cycle check (the review flow, when there is
    // one, prepares itself when it is launched).
    void PrepareRaterIfNeeded(System::DateTime now) { CheckForNewCycle(now); }
    bool ShouldShowNow(System::DateTime now) const;
    // Due at `now`: counts the prompt and presents it. Returns whether it was due.
    bool Show(System::DateTime now);
    void Reset(System::DateTime start);

    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals) override {}
    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    // Counts and dates the prompt, then presents it (a prompt is counted
    // even when nothing can show it).
    void DoShow(System::DateTime now);
    // Later (ticked: no more prompts this cycle, "NoRate"; else "Remind") and
    // Rate ("Rated", then the store page or the custom action).
    void ShowMessageBox();

    // Where the box is shown and the store page opened; unset shows nothing.
    KVTPromptServices* services = nullptr;
    std::function<void()> launchAppStorePage;
    // The platform's review flow, given the message box as its fallback;
    // unset where the platform has none, and the box shows directly.
    std::function<void(std::function<void()> fallback)> launchReviewFlow;
    // Replaces the presentation altogether (tests, other front ends).
    std::function<void()> present;
    std::function<void()> onShowingCallback = [] {};
    std::function<void()> onDismissedCallback = [] {};
    MessageBoxConfig messageBoxConfig;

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
