/*
 * Turns a run of league results into a signed shift of gem categories, and that shift into a bot
 * level. A reported win or loss first updates the counters and then goes through Evaluate, which
 * starts, keeps or ends a mode. GetDifficultyLevel only reads this state: it adds GetGemAdjustment
 * to the category of the user's tier, then picks and limits a level. The win mode can start only
 * once currentTier and configuration are set.
 */
#include "competition/leagues/TBXLeaguesDynamicDifficultyManager.h"

#include <algorithm>
#include <vector>

#include "competition/leagues/TBXLeaguesConfiguration.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace TBX::Leagues {

namespace {
// Wins and losses in a row and since the difficulty last changed: counts of
// league games, far fewer than this.
constexpr std::int64_t kMaxStoredGames = 1000000;
using Manager = TBXLeaguesDynamicDifficultyManager;
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXLeaguesDynamicDifficultyManager",
    {{Manager::KEY_CONSECUTIVE_LOSSES, 0, kMaxStoredGames},
     {Manager::KEY_CONSECUTIVE_WINS, 0, kMaxStoredGames},
     {Manager::KEY_WINS_SINCE, 0, kMaxStoredGames},
     {Manager::KEY_LOSSES_SINCE, 0, kMaxStoredGames}}};

// A missing key reads as 0. The limit also leaves a loaded count room to be incremented without
// overflowing.
int ReadCount(const KVT::Common::KVTIStorageReader& reader, std::string_view key) {
    return kStoredKeys.Clamp(key, reader.GetInt(key, 0));
}
}  // namespace

void TBXLeaguesDynamicDifficultyManager::OnLeaguesGameWon() {
    consecutiveLosses = 0;
    ++consecutiveWins;
    // Tested before Evaluate, so the win that starts a mode is not counted in it and the balance
    // begins at 0.
    if (isDynamicDifficultyActive()) ++winsSinceDynamicDifficultyApplied;
    Evaluate();
}

void TBXLeaguesDynamicDifficultyManager::OnLeaguesGameLost() {
    ++consecutiveLosses;
    consecutiveWins = 0;
    if (isDynamicDifficultyActive()) ++lossesSinceDynamicDifficultyApplied;
    Evaluate();
}

// The streaks go too, so the game that ends a mode does not count toward the next one: after a
// loss ends the win mode, two more losses are needed to start the loss mode.
void TBXLeaguesDynamicDifficultyManager::EndModes() {
    isDynamicDifficultyLossActive = isDynamicDifficultyWinActive = false;
    winsSinceDynamicDifficultyApplied = lossesSinceDynamicDifficultyApplied = 0;
    consecutiveLosses = consecutiveWins = 0;
}

void TBXLeaguesDynamicDifficultyManager::Evaluate() {
    if (isDynamicDifficultyWinActive) {
        if (lossesSinceDynamicDifficultyApplied > 0) EndModes();
        return;
    }
    if (isDynamicDifficultyLossActive) {
        // The shift starts at -1. One more loss makes it -2; two wins after that give a balance of
        // 1, hence min(0, 1 - 1) = 0, and the mode ends.
        if (GetGemAdjustment() >= 0) EndModes();
        return;
    }
    winsSinceDynamicDifficultyApplied = lossesSinceDynamicDifficultyApplied = 0;
    if (consecutiveLosses >= 2) isDynamicDifficultyLossActive = true;
    // These conditions guard only the start, so switching the remote flag off leaves a running win
    // mode in place until a loss. Wins from lower tiers count: a streak carried into the last
    // category starts the mode on the next win reported there.
    if (SupportsGrandmasterWinningStreaks() && configuration && currentTier &&
        currentTier() >= GrandmasterWinningStreakTierRequirement(*configuration) &&
        consecutiveWins >= 2)
        isDynamicDifficultyWinActive = true;
}

std::int32_t TBXLeaguesDynamicDifficultyManager::GetGemAdjustment() const {
    const std::int32_t balance =
        winsSinceDynamicDifficultyApplied - lossesSinceDynamicDifficultyApplied;
    if (isDynamicDifficultyLossActive && !isDynamicDifficultyWinActive)
        return std::min(0, balance - 1);
    if (isDynamicDifficultyWinActive) return std::max(0, balance + 1);
    return 0;
}

std::int32_t TBXLeaguesDynamicDifficultyManager::GrandmasterWinningStreakTierRequirement(
    const TBXLeaguesConfiguration& leaguesConfiguration) const {
    const auto starts = leaguesConfiguration.GetGemTierStartingIndexes();
    return starts.empty() ? 0 : starts.back();
}

std::int32_t TBXLeaguesDynamicDifficultyManager::MaximumDifficultyLevel(
    const TBXLeaguesConfiguration& leaguesConfiguration) const {
    if (highestLevel_) return highestLevel_();
    return static_cast<std::int32_t>(leaguesConfiguration.tierDefinitions().size() +
                                     leaguesConfiguration.beyondHighestTierBotParameters.size()) -
           1;
}

std::int32_t TBXLeaguesDynamicDifficultyManager::GetDifficultyLevel(
    std::int32_t trueHumanLeaguesTier, const TBXLeaguesConfiguration& leaguesConfiguration,
    RequestedBotRequirements botRequirements) const {
    const std::int32_t category =
        leaguesConfiguration.FindGemCategoryIndexOfGivenTier(trueHumanLeaguesTier);
    const std::int32_t target = std::max(0, category + GetGemAdjustment());
    const std::vector<std::int32_t> starts = leaguesConfiguration.GetGemTierStartingIndexes();
    const auto categories = static_cast<std::int32_t>(starts.size());
    const auto tiers = static_cast<std::int32_t>(leaguesConfiguration.tierDefinitions().size());
    std::int32_t level = 0;
    std::int32_t upper = 0;
    if (target < categories) {
        const std::int32_t own =
            category < categories ? starts[static_cast<std::size_t>(category)] : 0;
        // Keeps the user's offset within the category. With categories starting at 0, 5 and 10,
        // tier 12 in category 2 and a shift of -1, the level is 5 + 2 = 7, limited to 9, the last
        // tier of category 1.
        level = starts[static_cast<std::size_t>(target)] + (trueHumanLeaguesTier - own);
        upper =
            target + 1 < categories ? starts[static_cast<std::size_t>(target + 1)] - 1 : tiers - 1;
    } else {
        // Above the last category each step is one level, not a category: with 3 categories and 15
        // tiers, target 3 gives level 15, the first past the ladder.
        level = target + tiers - categories;
        upper = MaximumDifficultyLevel(leaguesConfiguration);
    }
    // The inner max keeps the bounds in order, which std::clamp requires, when upper is -1.
    level = std::clamp(level, 0, std::max(0, upper));
    // A daily tournament's game plays its rivals above the ladder's level.
    if (botRequirements.botSource == RequestedBotRequirements::BotSource::DAILY_TOURNAMENT)
        level += GetTournamentDifficultyTierAdjustment(level);
    return level;
}

void TBXLeaguesDynamicDifficultyManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    consecutiveLosses = ReadCount(reader, KEY_CONSECUTIVE_LOSSES);
    consecutiveWins = ReadCount(reader, KEY_CONSECUTIVE_WINS);
    isDynamicDifficultyLossActive = reader.GetBool(KEY_LOSS_ACTIVE, false);
    isDynamicDifficultyWinActive = reader.GetBool(KEY_WIN_ACTIVE, false);
    winsSinceDynamicDifficultyApplied = ReadCount(reader, KEY_WINS_SINCE);
    lossesSinceDynamicDifficultyApplied = ReadCount(reader, KEY_LOSSES_SINCE);
}

// Writes the same six keys that LoadMyData reads; a new stored field has to be added to both.
void TBXLeaguesDynamicDifficultyManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(KEY_CONSECUTIVE_LOSSES, consecutiveLosses);
    writer.SetInt(KEY_CONSECUTIVE_WINS, consecutiveWins);
    writer.SetBool(KEY_LOSS_ACTIVE, isDynamicDifficultyLossActive);
    writer.SetBool(KEY_WIN_ACTIVE, isDynamicDifficultyWinActive);
    writer.SetInt(KEY_WINS_SINCE, winsSinceDynamicDifficultyApplied);
    writer.SetInt(KEY_LOSSES_SINCE, lossesSinceDynamicDifficultyApplied);
}

void TBXLeaguesDynamicDifficultyManager::ResetPlayerAccountData() {
    EndModes();
}

// Without a remote source the in-app default applies, which a subclass can override.
void TBXLeaguesDynamicDifficultyManager::LoadFirebaseRemoteCallback(bool /*isFirstRun*/,
                                                                    const RemoteBool& remote) {
    firebaseAppSupportsGrandmasterWinningStreak =
        remote ? remote(KEY_FIREBASE_GM_WINNING_STREAK, defaultInAppGmWinningStreak())
               : defaultInAppGmWinningStreak();
}

}  // namespace TBX::Leagues
