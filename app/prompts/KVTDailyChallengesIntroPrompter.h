#pragma once
// The daily-challenge introduction after a game. It is kept and stored with
// the game manager's data (its next show date), but it only ever offers
// itself with a daily challenges manager, which this game does not have: its
// answer is then always that nothing showed.
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTIDailyChallengesIntroPrompter.h"

namespace KVT::Common {

class KVTDailyChallengesIntroPrompter : public KVTIDailyChallengesIntroPrompter {
public:
    static constexpr const char* NEXT_SHOW_DATE_TIME_KEY = "DailyChallengeIntro_StartDate";
    static constexpr int NORMAL_GAMES_WON_REQ = 3;
    static constexpr int DAYS_BETWEEN_PROMPTS = 7;

    bool AttemptToShowDailyChallengeIntroPrompt() override;
    void SaveMyData(KVTIStorageWriter& writer) override;
    // A missing date is now (UTC): the first introduction may come at once.
    void LoadMyData(KVTIStorageReader& reader) override;

    System::DateTime nextShowDateTime;
};

}  // namespace KVT::Common
