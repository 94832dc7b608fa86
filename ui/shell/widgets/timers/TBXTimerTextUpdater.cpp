/*
 * Writes the time left into labels and remembers, per label handle, the components last written,
 * so that an unchanged countdown costs no text update. TryUpdateTimer compares the remaining time
 * with that memory, picks a format by range and stores the new components after writing. The
 * server variant feeds it the server clock, or blanks the label and forgets the memory when that
 * clock cannot be used.
 */
#include "ui/shell/widgets/timers/TBXTimerTextUpdater.h"

#include <array>

#include "engine/ui/Label.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "game/controller/tbx/TBXUtilTimeTexts.h"

namespace TBX {

bool TBXTimerTextUpdater::TryUpdateTimer(Engine::UI::Label& timerText,
                                         KVT::System::DateTime expirationTime,
                                         KVT::System::DateTime currentTime,
                                         const std::string& formatText, bool updateOnZero) {
    const Engine::Handle<Engine::UI::Label> id(timerText);
    // Entries of destroyed labels are dropped when a new label arrives, which keeps the map from
    // growing without a sweep on every update.
    if (!statusPerLabelId.contains(id))
        std::erase_if(statusPerLabelId, [](const auto& kv) { return !kv.first.IsAlive(); });
    UpdateData& entry = statusPerLabelId[id];
    const KVT::System::TimeSpan remaining = expirationTime - currentTime;
    const bool expired = remaining.TotalMinutes() < 0;
    // The label keeps its last text here, because the caller did not ask for a final write.
    if (expired && !updateOnZero) return true;
    // The flag lasts until the entry goes, so a label given a new expiration time after its final
    // write needs ClearStatusData first.
    if (updateOnZero && entry.didUpdateOnZero) return true;

    // Every component the shown text holds is compared, so a label never
    // stays stale when a higher component changes while the lowest repeats
    // (59m 59s to 58m 59s is caught by the minutes even at equal seconds).
    const double hours = remaining.TotalHours();
    // The comparison covers what the range shows: going from 2d 5h 10m to 2d 5h 9m rewrites
    // nothing.
    bool unchanged;
    if (hours < 1) {
        unchanged = remaining.Seconds() == entry.remainingSecondsLastTimerUpdate &&
                    remaining.Minutes() == entry.remainingMinutesLastTimerUpdate &&
                    remaining.Hours() == entry.remainingHoursLastTimerUpdate;
    } else if (hours < 24) {
        unchanged = remaining.Minutes() == entry.remainingMinutesLastTimerUpdate &&
                    remaining.Hours() == entry.remainingHoursLastTimerUpdate;
    } else {
        unchanged = remaining.Hours() == entry.remainingHoursLastTimerUpdate &&
                    remaining.Days() == entry.remainingDaysLastTimerUpdate;
    }
    if (unchanged) return false;
    // The call that makes the final write still returns false; the next one returns true.
    if (expired) entry.didUpdateOnZero = true;

    std::string text;
    if (hours < 1)
        text = Common::TBXUtil::GetTimeStringLessThanHourRemaining(remaining);
    else if (hours < 24)
        text = Common::TBXUtil::GetTimeStringLessThanDayRemaining(remaining);
    else
        text = Common::TBXUtil::GetTimeStringMoreThanDayRemaining(remaining);
    // The finished time text becomes {0}; with "Ends in {0}" and "4m 05s" the label reads "Ends in
    // 4m 05s".
    if (!formatText.empty()) {
        const std::array<std::string, 1> args{text};
        text = KVT::Common::FormatCompositeLenient(formatText, args);
    }
    timerText.SetText(text);
    // All four are stored whatever the range, so the next call can compare across a boundary: from
    // 1d 0h to 23h 59m the hours go from 0 to 23.
    entry.remainingHoursLastTimerUpdate = remaining.Hours();
    entry.remainingMinutesLastTimerUpdate = remaining.Minutes();
    entry.remainingSecondsLastTimerUpdate = remaining.Seconds();
    entry.remainingDaysLastTimerUpdate = remaining.Days();
    return false;
}

bool TBXServerTimerTextUpdater::TryUpdateTimerWithServerTime(Engine::UI::Label& timerText,
                                                             KVT::System::DateTime expirationTime,
                                                             const std::string& formatText,
                                                             bool updateOnZero) {
    auto* server = KVT::Common::KVTServerTimeManager::instance();
    if (server && server->IsServerTimeAvailableAndTrusted())
        return TryUpdateTimer(timerText, expirationTime, server->currentTime(), formatText,
                              updateOnZero);
    // With the label blanked, the remembered components no longer match what it shows. Clearing
    // them makes the next call with a usable clock write at once instead of waiting for a
    // component to change. This resets every label of this updater, and false keeps the caller
    // from taking the blank for an expired timer.
    timerText.SetText("");
    ClearStatusData();
    return false;
}

}  // namespace TBX
