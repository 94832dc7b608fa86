/*
 * Decides when to ask for a rating and carries the request out. Show first starts a new cycle if
 * the last prompt is long enough ago, then tests the prompt days, and only then counts and
 * presents the prompt. The presenting goes to a supplied callback, to Google's in-app review, or
 * to a message box, which also serves as the fallback when the review fails. The schedule comes
 * from SetupWithListOfPromptDays and is not saved, so it must be set on each run; the dates, the
 * count and the answers are saved.
 */
#include "app/prompts/KVTAppRater.h"

#include <memory>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

namespace {

// Whole days of a span, truncated toward zero.
std::int64_t Days(System::DateTime later, System::DateTime earlier) {
    // A span of 47 hours gives 1, and one of minus 12 hours gives 0.
    return (later.Ticks() - earlier.Ticks()) / System::TimeSpan::TicksPerDay;
}

// The prompts shown: a few a year at most, far fewer than this.
const KVTStoredKeyTable kStoredKeys{
    "KVTAppRater",
    {{KVTAppRater::NUM_PROMPTS_SHOWN_KEY, 0, 100000},
     {KVTAppRater::START_DATE_KEY, kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
     {KVTAppRater::LAST_PROMPT_SHOWN_DATE_KEY, kEarliestStoredDateTicks, kLatestStoredDateTicks,
      true}}};

}  // namespace

// The days are kept in the order given. ShouldShowNow reads them from the end and takes the first
// one reached, so they should ascend.
void KVTAppRater::SetupWithListOfPromptDays(int betweenPrompts, int betweenCycles,
                                            std::vector<int> promptDays) {
    daysBetweenPrompts = betweenPrompts;
    daysBetweenCycles = betweenCycles;
    promptDaysList = std::move(promptDays);
}

void KVTAppRater::CheckForNewCycle(System::DateTime now) {
    // An unset date means no prompt in this cycle yet, so there is nothing to count from.
    if (lastPromptShownDateTime == System::DateTime()) return;
    const double days = static_cast<double>(now.Ticks() - lastPromptShownDateTime.Ticks()) /
                        static_cast<double>(System::TimeSpan::TicksPerDay);
    // Compared with the fraction kept, so 89.9 days do not complete a cycle of 90. The reset also
    // clears rated and dontShowAgain, so both answers last for one cycle only.
    if (days >= daysBetweenCycles) Reset(now);
}

void KVTAppRater::Reset(System::DateTime start) {
    startDateTime = start;
    numPromptsShown = 0;
    lastPromptShownDateTime = System::DateTime();
    dontShowAgain = false;
    rated = false;
}

bool KVTAppRater::ShouldShowNow(System::DateTime now) const {
    if (rated || dontShowAgain) return false;
    const std::int64_t sinceStart = Days(now, startDateTime);
    const int* slot = nullptr;
    // Finds the latest prompt day already reached: with days 3, 10 and 30, day 12 picks 10, and
    // day 2 picks none. Earlier days that were missed are not made up for.
    for (auto it = promptDaysList.rbegin(); it != promptDaysList.rend(); ++it) {
        if (*it > sinceStart) continue;
        slot = &*it;
        break;
    }
    // A day of -1 switches prompting off for as long as it is the one picked.
    if (slot == nullptr || *slot == -1) return false;
    if (numPromptsShown == 0) return true;
    // A last prompt on or after the picked day has already served it. With days 3 and 10, five
    // days between prompts and a prompt on day 8, day 10 is not yet served, but the gap below
    // holds the next prompt back until day 13.
    if (Days(lastPromptShownDateTime, startDateTime) >= *slot) return false;
    return Days(now, lastPromptShownDateTime) >= daysBetweenPrompts;
}

bool KVTAppRater::Show(System::DateTime now) {
    // Must precede the test, because a reset moves the start date to now and the prompt days then
    // count from there.
    CheckForNewCycle(now);
    if (!ShouldShowNow(now)) return false;
    DoShow(now);
    return true;
}

void KVTAppRater::DoShow(System::DateTime now) {
    ++numPromptsShown;
    lastPromptShownDateTime = now;
    // Counted even so, but nothing can be presented without a game manager.
    if (!KVTGameManagerBase::instance()) return;
    if (onShowingCallback) onShowingCallback();
    KVTPromptServices::Log("RateMessageShown");
    if (present)
        present();
    else if (!IsGoogleReviewsSupported())
        ShowMessageBox();
    else
        RunInAppReview();
}

// Asks for the review ahead of time so that it can be ready when Show is called; it may start a
// new cycle but counts no prompt.
void KVTAppRater::PrepareRaterIfNeeded(System::DateTime now) {
    CheckForNewCycle(now);
    if (ShouldShowNow(now)) PreloadGooglePlayReviewIfNeeded();
}

// The parameter is a switch for turning reviews off, so an absent value or an empty lookup leaves
// them on.
void KVTAppRater::OnAdParamsReady(const KVTAdParamLookup& adParams) {
    isGoogleReviewsEnabledByAdParams =
        !AdParamIsTrue(adParams, GOOGLE_PLAY_IN_APP_REVIEWS_DISABLE_ADPARAM);
}

bool KVTAppRater::IsGoogleReviewsSupported() const {
    return isGoogleReviewsEnabledByAdParams && googleReviewManager != nullptr && androidApiLevel &&
           androidApiLevel() >= ANDROID_GOOGLE_REVIEW_VERSION;
}

void KVTAppRater::PreloadGooglePlayReviewIfNeeded() {
    if (!IsGoogleReviewsSupported() || googlePlayReviewRequestFlowResult || preloadRunning) return;
    const auto now = KVTDateTime::UtcNow();
    // New requests are kept more than 30 seconds apart, measured on the real UTC clock and not on
    // the time the callers pass in.
    if ((now - googlePlayReviewRequestTime).TotalSeconds() <= 30.0) return;
    googlePlayReviewRequestTime = now;
    // Set before the request goes out, since the answer may arrive inside the call. The callback
    // holds this object, which must therefore outlive it.
    preloadRunning = true;
    googleReviewManager->RequestReviewFlow([this](Platform::KVTReviewFlowRequest request) {
        // A failed answer is stored as well; LaunchCachedReview reads its error name.
        googlePlayReviewRequestFlowResult = std::move(request);
        preloadRunning = false;
        if (reviewWaitingForPreload_) {
            reviewWaitingForPreload_ = false;
            LaunchCachedReview();
        }
    });
}

void KVTAppRater::RunInAppReview() {
    PreloadGooglePlayReviewIfNeeded();
    // False if the answer came at once or nothing was requested; the cached result, or its
    // absence, is then dealt with directly.
    if (preloadRunning) {
        // The review goes on once the request has been answered.
        reviewWaitingForPreload_ = true;
        return;
    }
    LaunchCachedReview();
}

void KVTAppRater::LaunchCachedReview() {
    if (!googlePlayReviewRequestFlowResult) {
        // The last request was under 30 s ago and its result already used.
        KVTLogger::LogError("Google In-App rater request missing!. Running fallback.");
        ShowMessageBox();
        return;
    }
    // Each result is launched once: emptying the cache here lets a later preload ask for a new
    // one.
    auto request = std::move(*googlePlayReviewRequestFlowResult);
    googlePlayReviewRequestFlowResult.reset();
    if (!request.errorName.empty()) {
        KVTLogger::LogErrorFormat("Error requesting Google In-App Rater: {0}. Running fallback.",
                                  request.errorName);
        ShowMessageBox();
        return;
    }
    googleReviewManager->LaunchReviewFlow(request.reviewInfo, [this](std::string errorName) {
        if (errorName.empty()) return;
        KVTLogger::LogErrorFormat("Unable to Launch Google In-App Rater: {0}. Running fallback.",
                                  errorName);
        ShowMessageBox();
    });
}

void KVTAppRater::ShowMessageBox() {
    if (services == nullptr || !services->CanShow()) return;
    const MessageBoxConfig& c = messageBoxConfig;
    KVTMessageBoxConfig box;
    box.title = c.titleText;
    box.message = c.mainText;
    box.image = c.imageName;
    if (c.hasDontRemindCheckBox) box.checkBoxText = c.dontRemindCheckBoxText;
    // The later choice is known once the box has gone, with its check box.
    auto later = std::make_shared<bool>(true);
    // The box's callbacks can run after this function has returned, so they share the later flag
    // on the heap. Only the yes button clears it; any other way of closing counts as later.
    box.button1 = {c.noButtonText, {}, KVTMessageBoxButton::ButtonColor::Blue};
    box.button2 = {c.yesButtonText,
                   [this, later] {
                       *later = false;
                       // Set on the press itself, whether or not a rating follows, and it stops
                       // further prompts in this cycle.
                       rated = true;
                       KVTPromptServices::Log("Rated");
                       if (messageBoxConfig.customRateAction)
                           messageBoxConfig.customRateAction();
                       else if (launchAppStorePage)
                           launchAppStorePage();
                   },
                   KVTMessageBoxButton::ButtonColor::Green};
    // Copied so that the dismissal goes by the box as it was shown, even if messageBoxConfig
    // changes meanwhile.
    const bool withCheckBox = c.hasDontRemindCheckBox;
    box.onDismissed = [this, later, withCheckBox](bool checked) {
        if (*later) {
            if (withCheckBox && checked) dontShowAgain = true;
            KVTPromptServices::Log(withCheckBox && checked ? "NoRate" : "Remind");
        }
        if (onDismissedCallback) onDismissedCallback();
    };
    services->Show(std::move(box));
}

void KVTAppRater::SaveMyData(KVTIStorageWriter& w) {
    w.SetDateTime(START_DATE_KEY, startDateTime);
    w.SetInt(NUM_PROMPTS_SHOWN_KEY, numPromptsShown);
    w.SetDateTime(LAST_PROMPT_SHOWN_DATE_KEY, lastPromptShownDateTime);
    w.SetBool(DONT_SHOW_AGAIN_KEY, dontShowAgain);
    w.SetBool(RATED_KEY, rated);
}

void KVTAppRater::LoadMyData(KVTIStorageReader& r) {
    // The start date is always set (now when none is stored); the last
    // prompt's date is unset (never) until the first prompt.
    const System::DateTime never;
    // With no stored date the start is the moment of loading, so the prompt days count from the
    // first run.
    startDateTime = kStoredKeys.ClampDate(START_DATE_KEY,
                                          r.GetDateTime(START_DATE_KEY, KVTDateTime::Now()), never);
    numPromptsShown = kStoredKeys.Clamp(NUM_PROMPTS_SHOWN_KEY, r.GetInt(NUM_PROMPTS_SHOWN_KEY, 0));
    lastPromptShownDateTime = kStoredKeys.ClampDate(
        LAST_PROMPT_SHOWN_DATE_KEY, r.GetDateTime(LAST_PROMPT_SHOWN_DATE_KEY, never), never);
    dontShowAgain = r.GetBool(DONT_SHOW_AGAIN_KEY, false);
    rated = r.GetBool(RATED_KEY, false);
}

}  // namespace KVT::Common
