// The puzzle manager's reminders, prompts, restore link, analytics parameter
// and saving.
#include <charconv>
#include <iterator>

#include "foundations/engine_bound/KVTILocalizationTexts.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTStoredRange.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTMessageBoxConfig.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "meta/puzzles/KVTPuzzleManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/config/KVTAppConfiguration.h"

namespace KVT::Common {

namespace {

// The pieces earned, far above a lifetime's, and the day of the last one.
const KVTStoredKeyTable kStoredKeys{"KVTPuzzleManager",
                                    {{KVTPuzzleManager::NUM_PIECES_EARNED_KEY, 0, 1000000},
                                     {KVTPuzzleManager::LAST_PIECE_AWARDED_KEY,
                                      kEarliestStoredDateTicks, kLatestStoredDateTicks, true}}};

// Without a localization service the key itself is returned, so callers then show the raw key
// rather than an empty text.
std::string Translate(std::string_view key) {
    const auto* texts = KVTILocalizationTexts::Instance();
    return texts ? texts->GetTranslatedValue(key) : std::string(key);
}

// Fills the first "{0}" only, and the 3 is the length of that marker. A text without the marker
// comes back unchanged, so a translation may leave the value out.
std::string Format(std::string_view format, const std::string& value) {
    std::string text(format);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// Runs parallel to NOTIFICATION_DAYS and NOTIFICATION_DAY_BODY_KEYS: one index k reads all three,
// so PuzzlePiece belongs to day 1 and PuzzlePiece_5 to day 30. A new reminder day needs an entry
// in each array, or the loop reads past the end of the shorter ones.
constexpr KVTRequestCodes kReminderCodes[] = {
    KVTRequestCodes::PuzzlePiece, KVTRequestCodes::PuzzlePiece_2, KVTRequestCodes::PuzzlePiece_3,
    KVTRequestCodes::PuzzlePiece_4, KVTRequestCodes::PuzzlePiece_5};

}  // namespace

// Without a game manager the title is empty, and "{0}" then simply vanishes from the texts built
// with it.
std::string KVTPuzzleManager::AppTitle() const {
    const auto* gm = KVTGameManagerBase::instance();
    return gm ? gm->GetAppTitle() : std::string();
}

void KVTPuzzleManager::RefreshNotifications() const {
    if (auto* notifications = KVTINotificationManager::instance())
        notifications->RefreshLocalNotifications();
}

// --- Reminders ----------------------------------------------------------------

std::vector<KVTNotification> KVTPuzzleManager::GetLocalNotificationsToSchedule() {
    std::vector<KVTNotification> list;
    // Reminders end with the content: once the last puzzle is completed the list stays empty even
    // while the setting is on.
    if (!notificationsEnabled_ || !HasIncompletePuzzles()) return list;
    const auto* notifications = KVTINotificationManager::instance();
    // Read once, before the loop, so that the whole series counts from the same day even if
    // midnight passes meanwhile.
    const System::DateTime today = KVTDateTime::Now().Date();
    for (std::size_t k = 0; k < std::size(NOTIFICATION_DAYS); ++k) {
        KVTNotification n;
        n.requestCode = static_cast<std::int32_t>(kReminderCodes[k]);
        n.notificationID = -1;
        n.notificationChannelID = std::string(NOTIFICATION_CHANNEL_ID);
        n.title = Translate("PUZZLE_PIECE_NOTIFICATION_TITLE");
        n.body = Format(Translate(NOTIFICATION_DAY_BODY_KEYS[k]), AppTitle());
        // Counted from midnight, so the hour of the call does not matter. With notificationHour 20
        // and a call on a Monday, the reminders fall at 20:00 on Tuesday, Wednesday, Thursday, the
        // next Monday and 30 days after the call.
        n.fireDate = today.AddHours(notificationHour).AddDays(NOTIFICATION_DAYS[k]);
        // The manager is needed for the icons alone; without it the reminders are still listed,
        // with the icon names untouched.
        if (notifications) {
            n.iconName = notifications->DefaultSmallIconName();
            n.largeIconName = notifications->DefaultIconName();
        }
        n.actionTitle = Translate("PUZZLE_PIECE_NOTIFICATION_ACTION");
        n.badgeCount = 1;
        n.interval = RepeatInterval::NoRepeat;
        // Each reminder carries its own request code and day offset, for example 7 for the fourth
        // entry, so the entries can be told apart by their data as well as by their texts.
        n.userInfo = KVTNotificationUserInfo{
            {"isPuzzlePieceReminder", true},
            {"parameter_notification_id", static_cast<std::int64_t>(n.requestCode)},
            {"parameter_notification_time_interval",
             static_cast<std::int64_t>(NOTIFICATION_DAYS[k])}};
        list.push_back(std::move(n));
    }
    return list;
}

// Turning reminders on goes through the permission request, so the flag may still be false when
// this returns. While the piece visuals are off, a request to turn reminders on turns them off
// instead.
void KVTPuzzleManager::SetPuzzlePieceNotificationsEnabled(bool enable) {
    if (enable && visualsEnabled_)
        EnablePuzzlePieceNotifications({}, true);
    else
        DoSetPuzzlePieceNotificationsEnabled(false);
}

// Reminders depend on the visuals: hiding the visuals also ends the reminders, but showing them
// again does not bring the reminders back.
void KVTPuzzleManager::SetPuzzlePieceVisualsEnabled(bool enable) {
    visualsEnabled_ = enable;
    if (!enable) DoSetPuzzlePieceNotificationsEnabled(false);
}

// With onlyEnableIfPermissionGranted the notification manager is asked and its answer decides;
// without a manager the answer counts as refused. When the argument is false nobody is asked and
// the answer counts as granted.
void KVTPuzzleManager::EnablePuzzlePieceNotifications(std::function<void(bool)> callback,
                                                      bool onlyEnableIfPermissionGranted) {
    // The answer can arrive after this method has returned, so the lambda captures the callback
    // but not this, and looks the manager up again when it runs.
    const auto proceed = [callback = std::move(callback)](bool granted) {
        auto* self = KVTPuzzleManager::instance();
        // If reminders are already on, neither the flag nor the prompt is touched, but the
        // callback still hears the answer.
        if (self && !self->notificationsEnabled_) {
            if (granted)
                self->DoSetPuzzlePieceNotificationsEnabled(true);
            else
                self->ShowOpenOSNotificationPagePrompt();
        }
        // Runs without waiting for the prompt's buttons: after a refusal the callback gets false
        // even if the player then taps YES and the reminders are turned on.
        if (callback) callback(granted);
    };
    auto* notifications = KVTINotificationManager::instance();
    if (onlyEnableIfPermissionGranted && notifications)
        notifications->RegisterForLocalNotifications(proceed);
    else
        proceed(!onlyEnableIfPermissionGranted);
}

// The flag is written before the refresh because GetLocalNotificationsToSchedule reads it. The
// analytics event belongs to turning on only, and is sent even if the flag was already true.
void KVTPuzzleManager::DoSetPuzzlePieceNotificationsEnabled(bool enable) {
    notificationsEnabled_ = enable;
    RefreshNotifications();
    if (!enable) return;
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData,
                            "TurnedOnPuzzleNotifications", nullptr);
}

void KVTPuzzleManager::ShowOpenOSNotificationPagePrompt() {
    auto* ui = KVTIUIManagerBase::instance();
    if (!ui) return;
    KVTMessageBoxConfig box;
    box.title = "ALLOW_NOTIFICATIONS_TITLE";
    box.message = "ALLOW_NOTIFICATIONS_MESSAGE";
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";
    // Declining changes no flag; it only refreshes the two places that show the setting. The
    // button actions look up their managers when tapped, as the box stays open after this method
    // has returned.
    box.button1 = {"NO_THANKS",
                   [] {
                       if (auto* gm = KVTGameManagerBase::instance()) gm->UpdateSettingsMenu();
                       if (auto* ui = KVTIUIManagerBase::instance())
                           ui->RefreshPuzzleDetailNotificationToggle();
                   },
                   KVTMessageBoxButton::ButtonColor::Red};
    // The flag goes on before the system page opens, without knowing what the player will choose
    // there. If notifications are still disabled when the app resumes,
    // VerifyNotificationsEligibility takes the flag back.
    box.button2 = {"YES",
                   [] {
                       if (auto* self = KVTPuzzleManager::instance())
                           self->DoSetPuzzlePieceNotificationsEnabled(true);
                       KVTUtil::OpenAppNotificationsPage();
                   },
                   KVTMessageBoxButton::ButtonColor::Green};
    ui->ShowMessageBox(std::move(box));
}

// Works one way only: it clears the flag when the notification manager reports local notifications
// as disabled, and never sets it when they become available again.
void KVTPuzzleManager::VerifyNotificationsEligibility() {
    const auto* notifications = KVTINotificationManager::instance();
    if (!notifications || notifications->localNotificationsEnabled() || !notificationsEnabled_)
        return;
    notificationsEnabled_ = false;
    if (auto* gm = KVTGameManagerBase::instance()) gm->UpdateSettingsMenu();
}

void KVTPuzzleManager::OnAppResume() {
    VerifyNotificationsEligibility();
}

// --- Prompts ------------------------------------------------------------------

bool KVTPuzzleManager::AttemptToShowFirstPieceEarnedExplanationPopup() {
    if (hasSeenFirstPieceEarnedExplanation) return false;
    hasSeenFirstPieceEarnedExplanation = true;
    auto* ui = KVTIUIManagerBase::instance();
    if (!ui) return false;
    KVTMessageBoxConfig box;
    // The box translates its keys; a text with a value is translated here.
    box.title = "PUZZLE_FIRST_PIECE_EARNED_TITLE";
    box.message = "PUZZLE_FIRST_PIECE_EARNED_MESSAGE";
    box.image = std::string(PUZZLE_PIECE_IMAGE);
    box.button1 = {
        "PUZZLE_FIRST_PIECE_EARNED_CLOSE_TEXT", {}, KVTMessageBoxButton::ButtonColor::Blue};
    box.button2Hidden = true;
    ui->ShowMessageBox(std::move(box));
    return true;
}

bool KVTPuzzleManager::AttemptToShowEndOfContentPrompt() {
    // An empty descriptor list also counts as finished content, since 0 completed is not less than
    // 0 puzzles.
    if (HasIncompletePuzzles() || hasSeenEndOfContentPopup) return false;
    auto* ui = KVTIUIManagerBase::instance();
    if (!ui) return false;
    KVTMessageBoxConfig box;
    box.title = "GREAT_JOB";
    box.message = Format(Translate("PUZZLE_END_OF_CONTENT_MESSAGE"), AppTitle());
    box.image = std::string(PUZZLE_PIECE_IMAGE);
    box.button1 = {"CLOSE", {}, KVTMessageBoxButton::ButtonColor::Grey};
    box.button2Hidden = true;
    ui->ShowMessageBox(std::move(box));
    // Marked as seen only after the box was handed over, so a call without a UI manager leaves the
    // prompt for a later attempt. LoadMyData clears the mark when the list has grown.
    hasSeenEndOfContentPopup = true;
    return true;
}

// --- Restore link and analytics ---------------------------------------------

void KVTPuzzleManager::AttemptPuzzleRestoreFromUrl(const std::string& puzzles,
                                                   const std::string& hash) {
    // The link carries a total, not an increment: "3" with one puzzle completed finishes two more.
    // The hash covers the text exactly as received, so "03" needs a different hash from "3".
    const auto salt = Platform::KVTAppConfiguration::Current().GetString(RESTORE_SALT_SETTING);
    // Without a salt anyone could sign a restore; the hash is compared in
    // constant time.
    if (!salt || salt->empty() ||
        !KVTUtil::ConstantTimeEquals(hash, KVTUtil::CalcMD5(puzzles + *salt))) {
        KVTLogger::LogErrorFormat(
            "Puzzle restore hash code does not match. Puzzle restore puzzles = {0}, restore hash = "
            "{1}.",
            puzzles, hash);
        return;
    }
    // Stays -1 unless the whole text is one number that fits. An empty text, "3x" and an
    // overflowing number are all turned away by the range check below.
    std::int32_t n = -1;
    if (const auto [end, error] =
            std::from_chars(puzzles.data(), puzzles.data() + puzzles.size(), n);
        error != std::errc() || end != puzzles.data() + puzzles.size())
        n = -1;
    if (n < 1 || n > GetNumPuzzles()) {
        KVTLogger::LogErrorFormat(
            "Skipping Puzzle Restore: Number of puzzles to restore is out of range. Restore "
            "puzzles = {0}.",
            puzzles);
        return;
    }
    // Progress is never taken back, and opening the same link a second time changes nothing.
    if (numPuzzlesCompleted_ >= n) return;
    if (!currPuzzleProgress_) {
        KVTLogger::LogError("Skipping Puzzle Restore: There is no puzzles in progress.");
        return;
    }
    // The date of the last award is put back after the loop, so restored pieces do not use up the
    // day's piece. The loop awards piece by piece and also ends when no further puzzle is in
    // progress, even if the total is not reached.
    const auto kept = lastPieceAwardedDateTime;
    while (numPuzzlesCompleted_ < n && currPuzzleProgress_) AwardNewPiece();
    lastPieceAwardedDateTime = kept;
}

void KVTPuzzleManager::AddPuzzleDealParameters(AnalyticsParameters& p,
                                               const KVTPuzzleUpdateResult* wonResult) const {
    const auto* gm = KVTGameManagerBase::instance();
    if (!gm || !gm->PuzzleFeaturesEnabled()) return;
    // After a win the result decides, because the award has already been made and asking
    // CanAwardNewPieceNow would describe the next piece. In other cases the parameter tells
    // whether a piece can be won now; it is left out rather than sent as "No".
    const bool puzzleDeal = wonResult ? wonResult->pieceAdded : CanAwardNewPieceNow();
    if (puzzleDeal) p["parameter_puzzledeal"] = "Yes";
}

// --- Saving -------------------------------------------------------------------

void KVTPuzzleManager::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetInt(NUM_PIECES_EARNED_KEY, numPiecesEarned);
    writer.SetInt(NUM_PUZZLES_COMPLETED_KEY, numPuzzlesCompleted_);
    writer.SetBool(NOTIFICATIONS_ENABLED_KEY, notificationsEnabled_);
    writer.SetBool(VISUALS_ENABLED_KEY, visualsEnabled_);
    writer.SetBool(SEEN_FIRST_PIECE_KEY, hasSeenFirstPieceEarnedExplanation);
    writer.SetBool(SEEN_END_OF_CONTENT_KEY, hasSeenEndOfContentPopup);
    // Nothing is written for a missing puzzle or, further down, a missing date; LoadMyData reads
    // the absent keys as "none".
    if (currPuzzleProgress_) {
        writer.SetBool(HAS_PUZZLE_IN_PROGRESS_KEY, true);
        writer.SaveMyDataWithPrefix(*currPuzzleProgress_, CURR_PUZZLE_PROGRESS_KEY);
    }
    if (lastPieceAwardedDateTime)
        writer.SetDateTime(LAST_PIECE_AWARDED_KEY, *lastPieceAwardedDateTime);
}

// The descriptor list must be filled before loading, as it bounds the completed count: a stored 7
// with five puzzles becomes 5, and with an empty list it becomes 0.
void KVTPuzzleManager::LoadMyData(KVTIStorageReader& reader) {
    numPiecesEarned = kStoredKeys.Clamp(NUM_PIECES_EARNED_KEY,
                                        reader.GetInt(NUM_PIECES_EARNED_KEY, numPiecesEarned));
    // A count beyond the list (a damaged store) is cut to the list.
    numPuzzlesCompleted_ = StoredClamp(
        NUM_PUZZLES_COMPLETED_KEY, reader.GetInt(NUM_PUZZLES_COMPLETED_KEY, numPuzzlesCompleted_),
        0, GetNumPuzzles());
    notificationsEnabled_ = reader.GetBool(NOTIFICATIONS_ENABLED_KEY, false);
    visualsEnabled_ = reader.GetBool(VISUALS_ENABLED_KEY, true);
    hasSeenFirstPieceEarnedExplanation = reader.GetBool(SEEN_FIRST_PIECE_KEY, false);
    hasSeenEndOfContentPopup = reader.GetBool(SEEN_END_OF_CONTENT_KEY, false);
    // Cleared first, so that a store without a puzzle does not leave the previous one in place.
    currPuzzleProgress_.reset();
    if (reader.GetBool(HAS_PUZZLE_IN_PROGRESS_KEY, false)) {
        currPuzzleProgress_ = CreatePuzzleProgress();
        reader.LoadMyDataWithPrefix(*currPuzzleProgress_, CURR_PUZZLE_PROGRESS_KEY);
        // A progress whose descriptor cannot be found is dropped whole, so a loaded puzzle in
        // progress has a descriptor.
        if (!currPuzzleProgress_->puzzleDescriptor) currPuzzleProgress_.reset();
    }
    // An empty date means that no piece was awarded yet, which is why a missing key is kept apart
    // from a stored date that has to be clamped.
    lastPieceAwardedDateTime.reset();
    if (reader.HasKey(LAST_PIECE_AWARDED_KEY))
        lastPieceAwardedDateTime = kStoredKeys.ClampDate(
            LAST_PIECE_AWARDED_KEY, reader.GetDateTime(LAST_PIECE_AWARDED_KEY, System::DateTime()),
            System::DateTime());
    // Puzzles added by an update: the end-of-content prompt may show again.
    if (hasSeenEndOfContentPopup && HasIncompletePuzzles()) hasSeenEndOfContentPopup = false;
}

}  // namespace KVT::Common
