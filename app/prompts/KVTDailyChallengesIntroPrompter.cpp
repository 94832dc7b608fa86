#include "app/prompts/KVTDailyChallengesIntroPrompter.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTDailyChallengesManager.h"

namespace KVT::Common {

bool KVTDailyChallengesIntroPrompter::AttemptToShowDailyChallengeIntroPrompt() {
    if (KVTDailyChallengesManager::instance() == nullptr) return false;
    // A daily challenges manager here has no introduction screen to offer
    // (no unlock rule, body text or deal of the day reach this prompter).
    return false;
}

void KVTDailyChallengesIntroPrompter::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetDateTime(NEXT_SHOW_DATE_TIME_KEY, nextShowDateTime);
}

void KVTDailyChallengesIntroPrompter::LoadMyData(KVTIStorageReader& reader) {
    nextShowDateTime = reader.GetDateTime(NEXT_SHOW_DATE_TIME_KEY, KVTDateTime::UtcNow());
}

}  // namespace KVT::Common
