/*
 * Offers an app update when the installed version is below a remote target, and limits how often
 * it asks. ShouldShow compares versions, starts a fresh count for a newer target and otherwise
 * applies the count and the scheduled time. The box's answers change those two values through
 * ChoseLater and ChoseUpdate. Target, count and time are saved together, so the limits last across
 * sessions.
 */
#include "app/prompts/KVTUpdateAppPrompt.h"

#include <charconv>
#include <string>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace KVT::Common {

namespace {

// The whole text must be a number in range: "12a", an empty text and an overflowing value all give
// the fallback.
std::int64_t ParseInt(std::string_view text, std::int64_t fallback) {
    std::int64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && ptr == text.data() + text.size() ? v : fallback;
}

// "major.minor" (a missing minor part is 0); "0.0" for anything else.
KVTUpdateAppPrompt::Version ParseVersion(std::string_view text) {
    // Without a dot, substr takes the whole text, so "7" gives {7, 0}. "7.2" gives {7, 2}, while
    // "1.2.3" fails on "2.3" and gives {0, 0}. The fallback of -1 lets the sign test catch failed
    // parts.
    const auto dot = text.find('.');
    const std::int64_t major = ParseInt(text.substr(0, dot), -1);
    const std::int64_t minor =
        dot == std::string_view::npos ? 0 : ParseInt(text.substr(dot + 1), -1);
    if (major < 0 || minor < 0) return {0, 0};
    return {major, minor};
}

// The prompts shown for a version (a few at most) and the time of the next.
const KVTStoredKeyTable kStoredKeys{"KVTUpdateAppPrompt",
                                    {{KVTUpdateAppPrompt::UPDATE_PROMPT_COUNT_KEY, 0, 100000},
                                     {KVTUpdateAppPrompt::UPDATE_PROMPT_FUTURE_DATE_KEY,
                                      kEarliestStoredDateTicks, kLatestStoredDateTicks, true}}};

}  // namespace

KVTUpdateAppPrompt::Version KVTUpdateAppPrompt::GetUpdateVersion() const {
    // A missing or unreadable target stays 0, which no installed version of 0 or more is below, so
    // nothing is shown.
    std::int64_t targetCode = 0;
    if (adParams_)
        if (auto text = adParams_(AD_PARAMS_UPDATE_PROMPT_VERSION_KEY))
            targetCode = ParseInt(*text, 0);
    return {targetCode, 0};
}

bool KVTUpdateAppPrompt::ShouldShow(std::int64_t installedVersionCode, System::DateTime now) {
    const Version installed = GetCurrentVersion(installedVersionCode), target = GetUpdateVersion();
    if (installed >= target) return false;
    // A target newer than the last one prompted for drops the old count and delay and is due at
    // once. This changes state, so a call is more than a query.
    if (currentUpdatePromptVersion < target) {
        currentUpdatePromptVersion = target;
        timesPrompted = 0;
        scheduledTime = System::DateTime();
        return true;
    }
    if (timesPrompted > MAX_PROMPT_COUNT - 1) return false;
    return scheduledTime <= now;
}

bool KVTUpdateAppPrompt::AttemptToShow(const KVTPromptServices& services,
                                       std::int64_t installedVersionCode, System::DateTime now,
                                       std::function<void()> launchAppStorePage) {
    // CanShow is tested first so that a new target is not recorded while no box can be shown.
    if (!services.CanShow() || !ShouldShow(installedVersionCode, now)) return false;
    KVTMessageBoxConfig box;
    box.title = "UPDATE_APP_PROMPT_TITLE";
    box.message = "UPDATE_APP_PROMPT_MESSAGE";
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_AppIcon_";
    // "Later" counts from the day it is chosen (a box shown before midnight
    // may be answered after it).
    box.button1 = {"UPDATE_APP_PROMPT_NO_BUTTON", [this] { ChoseLater(KVTDateTime::Now()); },
                   KVTMessageBoxButton::ButtonColor::Blue};
    box.button2 = {"UPDATE_APP_PROMPT_YES_BUTTON",
                   [this, open = std::move(launchAppStorePage)] {
                       KVTPromptServices::Log("NewUpdatePrompt_Confirm");
                       if (open) open();
                       ChoseUpdate();
                   },
                   KVTMessageBoxButton::ButtonColor::Green};
    services.Show(std::move(box));
    KVTPromptServices::Log("NewUpdatePrompt_Show");
    return true;
}

void KVTUpdateAppPrompt::ChoseLater(System::DateTime now) {
    ++timesPrompted;
    // Counts calendar days, not 24 hours: Later at 23:50 on 4 May allows the next prompt from
    // 00:00 on 5 May.
    scheduledTime = now.Date().AddDays(1);
}

void KVTUpdateAppPrompt::ChoseUpdate() {
    // Filling the count silences this target even if the player never installs the update; a newer
    // target resets it.
    timesPrompted = MAX_PROMPT_COUNT;
    scheduledTime = System::DateTime();
}

void KVTUpdateAppPrompt::SaveMyData(KVTIStorageWriter& w) {
    // {0, 0} means no target yet and is not written; loading falls back to "0.0", which parses to
    // the same value.
    if (currentUpdatePromptVersion != Version{0, 0})
        w.SetString(UPDATE_PROMPT_VERSION_KEY,
                    std::to_string(currentUpdatePromptVersion.first) + "." +
                        std::to_string(currentUpdatePromptVersion.second));
    w.SetInt(UPDATE_PROMPT_COUNT_KEY, timesPrompted);
    w.SetDateTime(UPDATE_PROMPT_FUTURE_DATE_KEY, scheduledTime);
}

void KVTUpdateAppPrompt::LoadMyData(KVTIStorageReader& r) {
    // A damaged version text also becomes {0, 0}, so the next target above it counts as new and
    // resets the count.
    currentUpdatePromptVersion =
        ParseVersion(r.GetString(UPDATE_PROMPT_VERSION_KEY, std::string("0.0")).value_or("0.0"));
    timesPrompted =
        kStoredKeys.Clamp(UPDATE_PROMPT_COUNT_KEY, r.GetInt(UPDATE_PROMPT_COUNT_KEY, 0));
    // Unset (none scheduled) is kept.
    scheduledTime = kStoredKeys.ClampDate(
        UPDATE_PROMPT_FUTURE_DATE_KEY,
        r.GetDateTime(UPDATE_PROMPT_FUTURE_DATE_KEY, System::DateTime()), System::DateTime());
}

}  // namespace KVT::Common
