/*
 * Saves, loads, merges and resets the state of the game logic. SaveMyData settles a waiting win
 * and then writes; LoadMyData reads the same keys back, bounds the numbers and dates, and drops a
 * game in progress whose deal is not valid. ResumeSavedGameOrDealNext later picks up that refusal
 * and deals a new game. MergeNewDataFromCloud compares the new cloud copy with the previous one,
 * so that a card look replaces the local choice only if the cloud value has changed. Statistics,
 * feature managers and winning animations handle their own data and are called from here.
 */
#include <utility>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDataMergeReader.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/logic/KVTStoredLookId.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTILogicCloudData.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "game/base/services/KVTStatisticsBase.h"
#include "game/base/winning/KVTWinningAnimations.h"

namespace KVT::Common {

namespace {
// The hold-to-undo tips shown (a few), the tap-to-skip uses of a day (fewer
// than its seconds), and the times of the last skip and play menu.
const KVTStoredKeyTable kStoredKeys{"KVTGameLogic",
                                    {{KVTGameLogic::NUM_PROMPTS_TO_USER, 0, 100000},
                                     {KVTGameLogic::TAP_TO_SKIP_DAILY_USES_KEY, 0, 86400},
                                     {KVTGameLogic::TAP_TO_SKIP_LAST_TIME_KEY,
                                      kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
                                     {KVTGameLogic::LAST_PLAY_MENU_OPENED_DATE_KEY,
                                      kEarliestStoredDateTicks, kLatestStoredDateTicks, true}}};

// A stored date in its range; the unset date (never) is kept.
System::DateTime ReadDate(const KVTIStorageReader& reader, std::string_view key) {
    // A missing key reads as the unset date, which is also the value given to ClampDate as its
    // fallback.
    return kStoredKeys.ClampDate(key, reader.GetDateTime(key, System::DateTime()),
                                 System::DateTime());
}
}  // namespace

// Completes a win that is still waiting for its animation, so that a save records the finished
// win. Without a waiting win it does nothing.
void KVTGameLogic::SettlePendingGameWon() {
    if (IsWaitingOnAnimationForGameWon()) OnGameWon();
}

void KVTGameLogic::SaveMyData(KVTIStorageWriter& writer) {
    // The game manager settles a pending win before it takes the writer; this
    // covers a save run without it. A save the won flow asks for meanwhile is
    // held until this one has written, never run inside it.
    KVTGameManagerBase::SaveHold hold(KVTGameManagerBase::instance());
    // Has to come before the first write. The won flow can change the statistics and the game
    // state, and data written earlier would then disagree with data written later.
    SettlePendingGameWon();
    if (auto* stats = statisticsBase()) stats->SaveMyData(writer);
    writer.SetString(LAST_GAME_SCORE_INFO_KEY, lastGameScoreInfo);
    // The counters and dates are written as they are; their ranges are applied when they are
    // loaded.
    writer.SetInt(NUM_PROMPTS_TO_USER, numHoldUndoPromptsShown);
    writer.SetInt(TAP_TO_SKIP_DAILY_USES_KEY, tapToSkipDailyUses);
    writer.SetDateTime(TAP_TO_SKIP_LAST_TIME_KEY, lastTapToSkipTime);
    writer.SetDateTime(LAST_PLAY_MENU_OPENED_DATE_KEY, lastPlayMenuOpenedDate);
    SaveCustomizationData(writer);
    SaveGameInProgress(writer);
    SaveGameState(writer);
    // LoadMyData creates the animations, so a save that runs before a load may find none.
    if (winningAnimations) winningAnimations->SaveMyData(writer);
}

// The prefix keeps the keys of the current deal apart from other data in the same storage. Without
// a logic state or a deal, nothing is written.
void KVTGameLogic::SaveGameInProgress(KVTIStorageWriter& writer) {
    auto* state = playerLogicStateBase();
    if (state == nullptr) return;
    if (auto* deal = state->currDealBase())
        writer.SaveMyDataWithPrefix(*deal, CURR_DEAL_PREFIX_KEY);
}

// The order matters: the game in progress and its deal are loaded before the check that may refuse
// them, and the winning animations are created and initialized before their data is read.
void KVTGameLogic::LoadMyData(KVTIStorageReader& reader) {
    lastGameScoreInfo = reader.GetString(LAST_GAME_SCORE_INFO_KEY, std::string());
    // A missing key counts as 0. The number then passes through its range in kStoredKeys, so a
    // damaged value does not reach the counter unchecked.
    numHoldUndoPromptsShown =
        kStoredKeys.Clamp(NUM_PROMPTS_TO_USER, reader.GetInt(NUM_PROMPTS_TO_USER, 0));
    tapToSkipDailyUses =
        kStoredKeys.Clamp(TAP_TO_SKIP_DAILY_USES_KEY, reader.GetInt(TAP_TO_SKIP_DAILY_USES_KEY, 0));
    lastTapToSkipTime = ReadDate(reader, TAP_TO_SKIP_LAST_TIME_KEY);
    lastPlayMenuOpenedDate = ReadDate(reader, LAST_PLAY_MENU_OPENED_DATE_KEY);
    LoadCustomizationData(reader);
    LoadGameInProgress(reader);
    LoadDeal(reader);
    // Needs both loads above, since it judges the deal that they leave in the logic state.
    RefuseDamagedSavedGame();
    LoadStatistics(reader);
    CreateWinningAnimations();
    if (winningAnimations) {
        winningAnimations->Initialize();
        winningAnimations->LoadMyData(reader);
    }
}

// A game marked as in progress is kept only if its deal exists and is valid. Otherwise the game is
// dropped and the refusal remembered; with no game in progress there is nothing to judge.
void KVTGameLogic::RefuseDamagedSavedGame() {
    auto* state = playerLogicStateBase();
    if (state == nullptr || !state->gameInProgress) return;
    const KVTDealBase* deal = state->currDealBase();
    if (deal && deal->IsValidDeal()) return;
    KVTLogger::LogError(
        "KVTGameLogic: the saved game in progress has no valid deal; it is not resumed and a new "
        "deal starts");
    // The mark, the current deal and the deal in play are cleared together, so that no part of the
    // refused game is left to resume.
    state->gameInProgress = false;
    state->SetCurrDealBase(nullptr);
    dealInPlay_.reset();
    savedGameRefused_ = true;
}

// Returns true if the saved game goes on, and false if a new deal was started instead.
bool KVTGameLogic::ResumeSavedGameOrDealNext() {
    // Reads the refusal and clears it in one step, so it counts for one call and a later call may
    // resume a game again.
    const bool refused = std::exchange(savedGameRefused_, false);
    if (!refused && ResumeSavedGame()) return true;
    DealNextGame();
    return false;
}

namespace {
// The cloud selection rule: an unchanged cloud value keeps the local one.
template <typename T>
std::shared_ptr<T> Select(std::shared_ptr<T> current, std::shared_ptr<T> fresh,
                          std::shared_ptr<T> prev) {
    // With local 5, previous 2 and new 2, the cloud has not changed and 5 stays. With previous 2
    // and new 3, the result is 3. Without a previous copy the new value wins.
    if (prev && fresh && prev->UniqueId() == fresh->UniqueId()) return current;
    return fresh;
}

// Both looks must exist and have an id of 0 or more. If not, the merge leaves the local choice
// alone.
template <typename T>
bool Mergeable(const std::shared_ptr<T>& current, const std::shared_ptr<T>& fresh) {
    return current && fresh && current->UniqueId() >= 0 && fresh->UniqueId() >= 0;
}
}  // namespace

namespace {
// The feature managers whose data travels with the logic's, in the merge and
// export order: goals, weekly events, the events hub, the daily streak.
std::vector<KVTILogicCloudData*> FeatureCloudData() {
    // Built anew on each call, so it follows the features available at that moment. Availability
    // is checked before instance() is used, and the pointers are not owned by the list.
    std::vector<KVTILogicCloudData*> list;
    if (auto* goals = KVTIGoalsManager::instance()) list.push_back(goals);
    if (KVTIWeeklyEventsManager::IsFeatureAvailable())
        list.push_back(KVTIWeeklyEventsManager::instance());
    if (KVTIEventsHubManager::IsFeatureAvailable())
        list.push_back(KVTIEventsHubManager::instance());
    if (KVTIDailyStreakManager::IsFeatureAvailable())
        list.push_back(KVTIDailyStreakManager::instance());
    return list;
}
}  // namespace

// Statistics, features and animations merge their own data first. Then face, back, background and
// card spot are settled here one by one, each from the local, the new and the previous value.
void KVTGameLogic::MergeNewDataFromCloud(KVTIStorageReader& newData, KVTIStorageReader& prevData) {
    if (auto* stats = statisticsBase()) stats->MergeNewDataFromCloud(newData, prevData);
    for (auto* feature : FeatureCloudData()) feature->MergeNewDataFromCloud(newData, prevData);
    if (winningAnimations) winningAnimations->MergeNewDataFromCloud(newData, prevData);

    // Collects changes of the face and the back, so that the card visuals are updated once at the
    // end and not at all if both stayed the same.
    bool changed = false;
    // Each id through the load's own lookup: one the catalogue lacks is named.
    auto newFace = LoadCardFace(CURRENT_CARD_FACE_CHOICE, newData, false);
    auto prevFace = LoadCardFace(CURRENT_CARD_FACE_CHOICE, prevData, false);
    // A previous copy may be absent, but one with a negative id stops the merge of this look.
    if (Mergeable(currentCardFace, newFace) && (!prevFace || prevFace->UniqueId() >= 0)) {
        auto picked = Select(currentCardFace, newFace, prevFace);
        changed |= picked != currentCardFace;
        currentCardFace = picked;
    }
    auto newBack = LoadCardBack(CURRENT_CARD_BACK_CHOICE, newData, false);
    auto prevBack = LoadCardBack(CURRENT_CARD_BACK_CHOICE, prevData, false);
    if (Mergeable(currentCardBack, newBack) && (!prevBack || prevBack->UniqueId() >= 0)) {
        auto picked = Select(currentCardBack, newBack, prevBack);
        changed |= picked != currentCardBack;
        currentCardBack = picked;
    }
    auto newBg = LoadBackground(CURRENT_BACKGROUND_CHOICE, newData);
    auto prevBg = LoadBackground(CURRENT_BACKGROUND_CHOICE, prevData);
    if (Mergeable(currentBackground, newBg) && (!prevBg || prevBg->UniqueId() >= 0)) {
        // The background is applied at once, even when the local one was kept, and does not count
        // towards the card visuals.
        currentBackground = Select(currentBackground, newBg, prevBg);
        ChangeBackground(currentBackground);
    }
    // The card spot merges as a plain id; a previous copy without it counts as spot 1.
    if (newData.HasKey(CURRENT_CARDSPOT_CHOICE)) {
        const std::int32_t fresh = newData.GetInt(CURRENT_CARDSPOT_CHOICE, 1);
        const std::int32_t prev = prevData.GetInt(CURRENT_CARDSPOT_CHOICE, 1);
        const std::int32_t current = currentCardSpot ? currentCardSpot->UniqueId() : 1;
        // With local 3, previous 1 and new 1, spot 3 stays; with previous 1 and new 4, the result
        // is 4. A missing local spot counts as 1.
        const std::int32_t picked = prev == fresh ? current : fresh;
        auto spot = FindDefinition(cardSpotDefinitions, picked);
        if (picked == fresh) spot = CheckedLookId(spot, CURRENT_CARDSPOT_CHOICE, fresh, newData);
        // An id that finds no spot falls back to spot 1, then to the first in the list. Only an
        // empty list leaves the spot null.
        if (!spot) spot = FindDefinition(cardSpotDefinitions, 1);
        if (!spot && !cardSpotDefinitions.empty()) spot = cardSpotDefinitions.front();
        currentCardSpot = spot;
        // The playfield gets a plain pointer, while currentCardSpot keeps the shared ownership.
        if (auto* p = playfieldBase()) p->ChangeCardSpotBackground(currentCardSpot.get());
    }
    if (changed) ChangeCardVisuals(currentCardFace, currentCardBack, true);
}

// Writes in the order in which the merge reads: statistics, features, animations.
void KVTGameLogic::SaveFreeToGallionCloudData(KVTIStorageWriter& writer) {
    if (auto* stats = statisticsBase()) stats->SaveFreeToGallionCloudData(writer);
    for (auto* feature : FeatureCloudData()) feature->SaveFreeToGallionCloudData(writer);
    if (winningAnimations) winningAnimations->SaveFreeToGallionCloudData(writer);
}

// Resets statistics, daily streak and winning animations, then puts the looks back to their
// defaults and applies them.
void KVTGameLogic::ResetPlayerAccountData() {
    if (auto* stats = statisticsBase()) stats->ResetPlayerAccountData();
    if (KVTIDailyStreakManager::IsFeatureAvailable())
        KVTIDailyStreakManager::instance()->ResetPlayerAccountData();
    if (winningAnimations) winningAnimations->ResetPlayerAccountData();
    // If the default id is not in the catalogue, its first entry is taken; an empty catalogue
    // gives null.
    auto orFirst = [](auto found, const auto& list) {
        return found ? found : (list.empty() ? nullptr : list.front());
    };
    // The current and last saved looks are set together, so the previous account's choice does not
    // remain as the last saved one.
    currentBackground = lastSavedBackground = orFirst(
        FindDefinition(backgroundDefinitions, GetDefaultBackgroundId()), backgroundDefinitions);
    currentCardFace = lastSavedCardFace =
        orFirst(FindDefinition(cardFaceDefinitions, GetDefaultCardFaceId()), cardFaceDefinitions);
    currentCardBack = lastSavedCardBack =
        orFirst(FindDefinition(cardBackDefinitions, 0), cardBackDefinitions);
    currentCardSpot = orFirst(FindDefinition(cardSpotDefinitions, 1), cardSpotDefinitions);
    // Applied after all the looks are chosen, so the face and the back change in one call.
    ChangeBackground(currentBackground);
    ChangeCardVisuals(currentCardFace, currentCardBack, false);
}

}  // namespace KVT::Common
