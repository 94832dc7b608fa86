/*
 * Offers the solution of the current daily deal and limits how often that offer appears.
 * ShouldShow first applies conditions common to the triggers and then a rule per trigger; Show
 * records the showing that those rules read next time. The box's buttons either mark the offer as
 * dismissed, which turns on the time limits for hints, or replay the solution. The once-per-deal
 * flag lives in the manager, while the replay flag, the dismissal and the hint times are saved
 * here.
 */
#include "meta/dailychallenges/KVTDailyChallengeStuckPrompt.h"

#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

namespace {
// The times the prompt showed for hints: real dates of this game's years.
const KVTStoredKeyTable kStoredKeys{
    "KVTDailyChallengeStuckPrompt",
    {{"LastTimeShown#", kEarliestStoredDateTicks, kLatestStoredDateTicks, true}}};
}  // namespace

using Content::KVTLocalization;
using Key = Content::LocKey::KVT;
using Color = KVTMessageBoxButton::ButtonColor;
using System::DateTime;

bool KVTDailyChallengeStuckPrompt::AttemptToShow(Trigger trigger) {
    const bool show = ShouldShow(trigger);
    if (show) Show(trigger, nullptr);
    return show;
}

bool KVTDailyChallengeStuckPrompt::ShouldShow(Trigger trigger) const {
    // These conditions bind every trigger, HintOverride included: there must be a current deal, it
    // must allow its solution to be shown, and the prompt must not have appeared for it yet.
    const KVTDealBase* deal = manager_.currentDeal();
    if (deal == nullptr || !deal->CanViewShowMeHowToWin() || manager_.hasShownStuckPromptThisDeal)
        return false;
    switch (trigger) {
        case Trigger::HintOverride:
            return true;
        case Trigger::Replay:
            // Show sets this flag and it is saved, so replays bring up the prompt once, not once
            // per deal.
            return !hasShownForReplays;
        case Trigger::Hint: {
            // Until the player has declined once, hints are held back only by the conditions
            // above.
            if (!hasBeenDismissed) return true;
            const DateTime now = KVTDateTime::Now();
            // The front is the latest showing and the back the third latest. With showings on days
            // 0, 10 and 20 the array holds 20, 10, 0: day 29 is refused and day 30 allowed, as the
            // showing of day 0 is then 30 days old. A slot loaded as the minimum date passes both
            // tests.
            if ((now - shownForHintTimes.front()).TotalHours() < MIN_HOURS_BETWEEN_PROMPTS)
                return false;
            return (now - shownForHintTimes.back()).TotalDays() >= TIMESPAN_DAYS;
        }
        // Leaves the switch to be logged as unknown and refused, like a value outside the enum.
        case Trigger::Debug:
            break;
    }
    KVTLogger::LogError(
        "KVTDailyChallengeStuckPrompt.ShouldShow tried to handle an unknown Trigger: " +
        std::to_string(static_cast<std::int32_t>(trigger)) + ".");
    return false;
}

void KVTDailyChallengeStuckPrompt::Show(Trigger trigger, std::function<void()>) {
    KVTMessageBoxConfig box = CreateStuckPrompt(nullptr);
    KVTDailyChallengesManager::LogPromptEvent("DailyStuckPrompt");
    // Only Hint showings enter the history; those from HintOverride or Replay do not use up the
    // hint allowance.
    if (trigger == Trigger::Hint) AddShownForHintTime(KVTDateTime::Now());
    if (trigger == Trigger::Replay) hasShownForReplays = true;
    // Blocks further prompts through ShouldShow while the manager keeps this flag set.
    manager_.hasShownStuckPromptThisDeal = true;
    if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowMessageBox(std::move(box));
}

// Builds the box without showing it or recording a showing. The button actions capture this, so
// the prompt has to outlive the box; onDismissed may be empty and runs only for the first button.
KVTMessageBoxConfig KVTDailyChallengeStuckPrompt::CreateStuckPrompt(
    std::function<void()> onDismissed) {
    KVTMessageBoxConfig box;
    box.title = KVTLocalization::Get(Key::DAILY_CHALLENGE_STUCK_PROMPT_TITLE);
    box.message = KVTLocalization::Get(Key::DAILY_CHALLENGE_STUCK_PROMPT_TEXT);
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Cry_";
    box.button1 = {KVTLocalization::Get(Key::DAILY_CHALLENGE_STUCK_PROMPT_NO),
                   [this, onDismissed = std::move(onDismissed)] {
                       KVTDailyChallengesManager::LogPromptEvent("DailyStuckPrompt_Replay");
                       // Set only when the player declines; accepting the solution leaves later
                       // hints free of the time limits.
                       hasBeenDismissed = true;
                       if (onDismissed) onDismissed();
                   },
                   Color::Grey};
    box.button2 = {KVTLocalization::Get(Key::DAILY_CHALLENGE_STUCK_PROMPT_YES),
                   [this] {
                       KVTDailyChallengesManager::LogPromptEvent("DailyStuckPrompt_ShowHow");
                       if (auto* ui = KVTIUIManagerBase::instance()) ui->DismissCurrentToast(false);
                       if (auto* logic = manager_.gameLogic()) logic->ReplaySolutionForCurentDeal();
                   },
                   Color::Blue};
    return box;
}

void KVTDailyChallengeStuckPrompt::AddShownForHintTime(DateTime time) {
    // Goes from the back so that each time is copied before it is overwritten: C, B, A with a new
    // D becomes D, C, B, and A is dropped. Going forwards would fill the array with C.
    for (std::size_t i = shownForHintTimes.size() - 1; i > 0; --i)
        shownForHintTimes[i] = shownForHintTimes[i - 1];
    shownForHintTimes.front() = time;
}

std::string KVTDailyChallengeStuckPrompt::GetShownForHintTimeSerializationKey(std::int32_t index) {
    return "LastTimeShown" + std::to_string(index);
}

void KVTDailyChallengeStuckPrompt::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetBool(HAS_SHOWN_FOR_REPLAYS_KEY, hasShownForReplays);
    writer.SetBool(HAS_BEEN_DISMISSED_KEY, hasBeenDismissed);
    // The index is part of the key, as in "LastTimeShown0" for the latest, so loading restores the
    // newest-first order that ShouldShow relies on.
    for (std::size_t i = 0; i < shownForHintTimes.size(); ++i)
        writer.SetDateTime(GetShownForHintTimeSerializationKey(static_cast<std::int32_t>(i)),
                           shownForHintTimes[i]);
}

void KVTDailyChallengeStuckPrompt::LoadMyData(KVTIStorageReader& reader) {
    hasShownForReplays = reader.GetBool(HAS_SHOWN_FOR_REPLAYS_KEY, false);
    hasBeenDismissed = reader.GetBool(HAS_BEEN_DISMISSED_KEY, false);
    const DateTime none = DateTime::MinValue();
    for (std::size_t i = 0; i < shownForHintTimes.size(); ++i) {
        const std::string key = GetShownForHintTimeSerializationKey(static_cast<std::int32_t>(i));
        shownForHintTimes[i] = kStoredKeys.ClampDate(key, reader.GetDateTime(key, none), none);
    }
}

}  // namespace KVT::Common
