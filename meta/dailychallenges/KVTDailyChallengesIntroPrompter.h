#pragma once
// The one-time introduction of the daily challenges after a game: once three
// games were won, while nothing is archived yet, at most once every seven
// days. The game manager creates it at start and saves its next show date
// with its own data; without a daily challenges manager it never shows.
#include <string_view>

#include "foundations/time/DateTime.h"
#include "game/base/services/KVTIDailyChallengesIntroPrompter.h"

namespace KVT::Common {

class KVTDailyChallengesIntroPrompter : public KVTIDailyChallengesIntroPrompter {
public:
    static constexpr std::string_view NEXT_SHOW_DATE_TIME_KEY = "DailyChallengeIntro_StartDate";
    static constexpr int NORMAL_GAMES_WON_REQ = 3;
    static constexpr int DAYS_BETWEEN_PROMPTS = 7;

    bool AttemptToShowDailyChallengeIntroPrompt() override;
    void ShowDailyChallengeIntroPrompt();
    // The next showing comes seven days from now (UTC).
    void SetNextShowDateTime();
    void PlayDailyChallenge();

    void SaveMyData(KVTIStorageWriter& writer) override;
    // A missing date is now (UTC): the first introduction may come at once.
    void LoadMyData(KVTIStorageReader& reader) override;

    // UTC.
    System::DateTime nextShowDateTime;
};

}  // namespace KVT::Common
