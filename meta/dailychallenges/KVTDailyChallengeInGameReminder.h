#pragma once
// The in-game reminder of today's challenge: once a day, on a day a reminder
// notification falls on, before that notification's time, and only when the
// calendar was not opened today.
#include <string_view>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTDailyChallengesManager;

class KVTDailyChallengeInGameReminder : public KVTISaveable {
public:
    static constexpr std::string_view LAST_DISPLAYED_DATE_KEY = "LastDisplayedDate";

    explicit KVTDailyChallengeInGameReminder(KVTDailyChallengesManager& manager)
        : manager_(manager) {}

    // The local day it was last shown.
    System::DateTime lastDisplayedDate = System::DateTime::MinValue();

    bool AttemptToShow();
    bool ShouldShow() const;
    void Show();

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

private:
    KVTDailyChallengesManager& manager_;
};

}  // namespace KVT::Common
