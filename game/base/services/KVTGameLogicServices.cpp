/*
 * Counts games for the saved statistics, answers ad requests, reads text ad parameters as typed
 * values, and builds victory steps for the winning presentation. The ad calls finish before they
 * return: each runs its callbacks inline, so a caller must have its own state ready before
 * calling. The typed parameter getters share one lookup and fall back to the caller's default.
 */
#include "game/base/services/KVTGameLogicServices.h"

#include <charconv>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Common {

// A replay leaves the started count alone, but the won and lost updates take no replay flag, so
// the three counts need not add up.
void KVTStatistics::UpdateGameStartedStatistics(const KVTDealBase&, bool isReplay) {
    if (!isReplay) ++numGamesEverStarted;
}
void KVTStatistics::UpdateGameLostStatistics(const KVTDealBase*, const KVTGameLogicState&) {
    ++numGamesLost;
}
void KVTStatistics::UpdateGameWonStatistics(const KVTDealBase*, const KVTGameLogicState&) {
    ++numGamesEverWon;
}
void KVTStatistics::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetInt(GAMES_STARTED_KEY, numGamesEverStarted);
    writer.SetInt(GAMES_WON_KEY, numGamesEverWon);
    writer.SetInt(GAMES_LOST_KEY, numGamesLost);
}
void KVTStatistics::LoadMyData(KVTIStorageReader& reader) {
    numGamesEverStarted = reader.GetInt(GAMES_STARTED_KEY, 0);
    numGamesEverWon = reader.GetInt(GAMES_WON_KEY, 0);
    numGamesLost = reader.GetInt(GAMES_LOST_KEY, 0);
}
// Taking the maximum makes a repeated merge harmless: local 12 and cloud 9 stay 12 however often
// it runs. Games played on two devices are not summed.
void KVTStatistics::MergeNewDataFromCloud(KVTIStorageReader& newData, KVTIStorageReader&) {
    numGamesEverStarted = std::max(numGamesEverStarted, newData.GetInt(GAMES_STARTED_KEY, 0));
    numGamesEverWon = std::max(numGamesEverWon, newData.GetInt(GAMES_WON_KEY, 0));
    numGamesLost = std::max(numGamesLost, newData.GetInt(GAMES_LOST_KEY, 0));
}

void KVTAdManager::DisplayRewardedVideo(const std::function<void()>&,
                                        const RewardedVideoParameters&,
                                        const std::function<void(RewardedVideoResult)>& onResult) {
    // Without an ad network there is no video to show.
    if (onResult) onResult(RewardedVideoResult::NoAdShown);
}

void KVTAdManager::ShowNoSkippingMessage(const std::function<void()>& onConfirm) {
    if (onConfirm) onConfirm();
}

void KVTAdManager::ShowAdNotAvailableMessage(const std::function<void()>& onConfirm) {
    if (onConfirm) onConfirm();
}

void KVTAdManager::DisplayAd(const std::function<void()>& onStarted,
                             const std::function<void()>& onShown,
                             const std::function<void()>& onNoAd) {
    if (!adAvailable) {
        if (onNoAd) onNoAd();
        return;
    }
    // Both counters change before the callbacks, so a callback that reads them already sees this
    // ad counted. The no-ad path leaves them untouched.
    ++numAdsShown;
    numGamesSinceLastAd = 0;
    if (onStarted) onStarted();
    if (onShown) onShown();
}

// An empty optional means the key is absent; a key stored with empty text still returns a value.
std::optional<std::string> KVTAdManager::GetAdParam(std::string_view key) const {
    auto it = adParams.find(key);
    if (it == adParams.end()) return std::nullopt;
    return it->second;
}

bool KVTAdManager::GetAdParamBool(std::string_view key, bool defaultValue) const {
    auto v = GetAdParam(key);
    if (!v) return defaultValue;
    // The match is exact, so "TRUE" or "yes" gives the default.
    if (*v == "true" || *v == "True" || *v == "1") return true;
    if (*v == "false" || *v == "False" || *v == "0") return false;
    return defaultValue;
}

std::int32_t KVTAdManager::GetAdParamInt(std::string_view key, std::int32_t defaultValue) const {
    auto v = GetAdParam(key);
    if (!v) return defaultValue;
    std::int32_t out = 0;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // The whole text must be a number in range: "15" gives 15, while "15s", "+15" and empty text
    // give the default.
    return ec == std::errc() && p == v->data() + v->size() ? out : defaultValue;
}

std::shared_ptr<KVTIWinningSequence> KVTUIManagerBase::CreateExperienceVictorySequence(
    std::uint32_t totalExp, bool bonusClip, bool hideUI) {
    auto step = std::make_shared<KVTTimedSequence>(KVTWinningSequenceKind::VictoryExperience, 0.0f);
    step->valueA = static_cast<std::int32_t>(totalExp);
    // Packs two flags: bit 0 is bonusClip and bit 1 hideUI, so both set gives 3 and hideUI alone
    // 2.
    step->valueB = (bonusClip ? 1 : 0) | (hideUI ? 2 : 0);
    return step;
}

std::shared_ptr<KVTIWinningSequence> KVTUIManagerBase::CreateCrownVictorySequence(
    const KVTDealBase&) {
    return std::make_shared<KVTTimedSequence>(KVTWinningSequenceKind::Crown, 0.0f);
}

std::shared_ptr<KVTIWinningSequence> KVTUIManagerBase::CreateTrophyVictorySequence(
    const KVTDealBase&) {
    return std::make_shared<KVTTimedSequence>(KVTWinningSequenceKind::Trophy, 0.0f);
}

void KVTUIManagerBase::SetTapToSkipVisibility(bool visible, bool, float) {
    calls.emplace_back(visible ? "ShowTapToSkip" : "HideTapToSkip");
}

}  // namespace KVT::Common
