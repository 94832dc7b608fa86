#pragma once
// The rate-the-app prompt: a schedule of prompt days per cycle, the due test,
// the five stored values, and the prompt itself: the platform's review flow
// where it is supported and switched on, else (or when it fails) a message box with a later button,
// a rate button and a check box that stops the prompts for the cycle.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/prompts/KVTAdParamLookup.h"
#include "app/prompts/KVTPromptServices.h"
#include "foundations/core/KVTISingletonManager.h"
#include "foundations/time/DateTime.h"
#include "platform/system/KVTIInAppReviewClient.h"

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
    // After a won game: the new-cycle check, and when a prompt is due the
    // platform's review flow is requested ahead of the prompt.
    void PrepareRaterIfNeeded(System::DateTime now);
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
    // --- The platform's in-app review flow ---
    static constexpr int ANDROID_GOOGLE_REVIEW_VERSION = 21;
    static constexpr const char* GOOGLE_PLAY_IN_APP_REVIEWS_DISABLE_ADPARAM = "DisableGPReviewSDK";
    // The remote switch, read when the ad params arrive (on until they say otherwise).
    void OnAdParamsReady(const KVTAdParamLookup& adParams);
    // The switch is on and the platform's API level has the flow.
    bool IsGoogleReviewsSupported() const;
    // Requests a review flow ahead of the prompt: only when supported, with
    // no request result kept, none running, and more than 30 s after the last.
    void PreloadGooglePlayReviewIfNeeded();
    // The review flow, with the message box when it cannot run or fails.
    void RunInAppReview();
    Platform::KVTIInAppReviewClient* googleReviewManager = nullptr;
    std::function<int()> androidApiLevel;
    bool isGoogleReviewsEnabledByAdParams = true;
    std::optional<Platform::KVTReviewFlowRequest> googlePlayReviewRequestFlowResult;
    System::DateTime googlePlayReviewRequestTime;
    bool preloadRunning = false;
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

private:
    // Takes the kept request result: launches its flow, or falls back.
    void LaunchCachedReview();
    bool reviewWaitingForPreload_ = false;
};

}  // namespace KVT::Common
