// What the screens and the game ask of the special opponent, and its popups.
#include <algorithm>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "competition/services/TBXILeaguesGameLogic.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "content/audio/TBXSpecialOpponentAudioHooks.h"
#include "engine/render/Sprite.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/rewards/TBXEmoteReward.h"
#include "meta/rewards/TBXOfflineAvatarReward.h"
#include "meta/rewards/TBXOnlineHatsReward.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/shell/directory/TBXLeaguesLazyLoadingDefinitions.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace TBX::Leagues {

using Config = TBXSpecialOpponentSystemConfiguration;
using KVT::Platform::AnalyticsServices;
using KVT::Platform::KVTIAnalyticsManager;
using KVT::System::DateTime;

// --- The goals screen ---------------------------------------------------------------------------

TBXSpecialOpponentManager::DefinitionPtr
TBXSpecialOpponentManager::GetDefinitionToBeShownInGoalsScreen() {
    // Looks in three places in turn: the active opponent, the one started most recently, and
    // finally the rotation's choice for the present time. An entry without a configuration is
    // passed over in favour of the next source.
    if (const auto* active = GetActiveSpecialOpponentProgressArchive())
        if (active->specialOpponentConfig) return active->specialOpponentConfig;
    const TBXSpecialOpponentProgressArchive* latest = nullptr;
    // The map is ordered by id, not by time, so the whole of it is searched for the latest start
    // date.
    for (const auto& [id, archive] : specialOpponentProgressArchivesById)
        if (latest == nullptr || archive->startedForUserDate > latest->startedForUserDate)
            latest = archive.get();
    if (latest != nullptr && latest->specialOpponentConfig) return latest->specialOpponentConfig;
    // Not advancing the rotation: only the announcement moves it on.
    auto indexes = repeatingSpecialOpponentMonthlyIndexes;
    return configuration().FindSpecialOpponentConfigurationForCurrentTime(false, indexes);
}

// Sets the pointer to null whenever it returns false. That happens also when there is a definition
// to show, if it comes from the rotation and the user has no archive for it yet.
bool TBXSpecialOpponentManager::TryGetGoalsScreenOpponentArchive(
    TBXSpecialOpponentProgressArchive*& archive) {
    const auto definition = GetDefinitionToBeShownInGoalsScreen();
    archive = definition ? GetSpecialOpponentProgressArchiveById(definition->UniqueId()) : nullptr;
    return archive != nullptr;
}

std::int32_t TBXSpecialOpponentManager::GetGoalsScreenSpecialOpponentBadgeCount() {
    TBXSpecialOpponentProgressArchive* archive = nullptr;
    // The order matters: the lookup fills the pointer before the last test reads it. The count is
    // 0 or 1, since the screen shows one opponent at a time.
    return isUserEligibleToUnlockSpecialOpponents() && TryGetGoalsScreenOpponentArchive(archive) &&
                   !archive->hasBeenSeenInGoalsTab
               ? 1
               : 0;
}

// Returns true only on the call that changes the flag, which tells the caller whether there is
// anything new to save or refresh.
bool TBXSpecialOpponentManager::MarkGoalsScreenOpponentSeenInGoalsTab() {
    TBXSpecialOpponentProgressArchive* archive = nullptr;
    if (!TryGetGoalsScreenOpponentArchive(archive) || archive->hasBeenSeenInGoalsTab) return false;
    archive->hasBeenSeenInGoalsTab = true;
    return true;
}

// Reuses the announcement popup without a continuation. It can show an opponent that has not
// started, and then the line about rewards is missing because there is no archive.
void TBXSpecialOpponentManager::ShowGoalsScreenSpecialOpponentReveal() {
    if (auto definition = GetDefinitionToBeShownInGoalsScreen())
        ShowNewSpecialOpponentPopup(definition, nullptr, "SpecialOpponentReveal");
}

std::string TBXSpecialOpponentManager::GetPopupBodyTextBasedOnSpecialOpponentRewards(
    const TBXSpecialOpponentDefinition* optionalDefinition) {
    TBXSpecialOpponentProgressArchive* archive = nullptr;
    // A given definition is looked up strictly by its id, with no fallback to another opponent.
    // Only a call without one uses the active opponent and then the one on the goals screen.
    if (optionalDefinition != nullptr)
        archive = GetSpecialOpponentProgressArchiveById(optionalDefinition->UniqueId());
    else if (!(archive = GetActiveSpecialOpponentProgressArchive()))
        TryGetGoalsScreenOpponentArchive(archive);
    // An empty text is the signal for the popup to leave the line out altogether.
    if (archive == nullptr || !archive->specialOpponentConfig) return {};
    auto& definition = *archive->specialOpponentConfig;
    // The three searches ask for rewards that are still locked, so the text describes what can be
    // won from now on and changes as the user collects.
    const bool hat =
        definition.GetFirstLockedCustomizationOptionRewardOfType<Rewards::TBXOnlineHatsReward>(
            *this, archive) != nullptr;
    const bool avatar =
        definition.GetFirstLockedCustomizationOptionRewardOfType<Rewards::TBXOfflineAvatarReward>(
            *this, archive) != nullptr;
    const bool emote =
        definition.GetFirstLockedCustomizationOptionRewardOfType<Rewards::TBXEmoteReward>(
            *this, archive) != nullptr;
    // Tested first, so a locked emote decides the text even when a hat or an avatar is locked too.
    if (emote) return LeaguesText("TBX_SPECIAL_OPPONENT_EMOTE_ONLY_BODY");
    if (!hat && !avatar) return LeaguesText("TBX_SPECIAL_OPPONENT_NO_WEARABLES_NO_EMOTE_BODY");
    return LeaguesText("TBX_SPECIAL_OPPONENT_WEARABLES_ONLY_BODY");
}

// --- The hub row and the next game -------------------------------------------------------------

SpecialOpponentState TBXSpecialOpponentManager::GetSpecialOpponentStateForLeaderboardLineItem()
    const {
    const auto* archive = GetActiveSpecialOpponentProgressArchive();
    if (archive == nullptr) return SpecialOpponentState::NOT_SUPPORTED;
    if (archive->IsEligibleForAFreeGame()) return SpecialOpponentState::DEFAULT;
    // No video game has been started since the last free one, so the video is offered. While a
    // game is running the row stays in its ordinary state, because a new match cannot be started
    // then.
    if (archive->numberOfRVGamesStartedSinceLastFreeGame < 1)
        return IsGameInProgress() ? SpecialOpponentState::DEFAULT
                                  : SpecialOpponentState::READY_TO_CHALLENGE_RV;
    const auto* logic = leagues_.leaguesGameLogic();
    // Without game logic there is no running deal, so it counts as completed.
    const bool gameCompleted = logic == nullptr || logic->IsGameCompleted();
    // A cooldown that is already running stays hidden while the user is still playing this
    // opponent. Once that game is completed, or if the current deal is a different one, the row
    // shows the cooldown until it expires.
    if (!archive->HasCooldownExpired() && (gameCompleted || !IsCurrentDealSpecialOpponentGame()))
        return SpecialOpponentState::IN_COOLDOWN;
    return SpecialOpponentState::DEFAULT;
}

// The minimum date stands for no active opponent. When the cooldown calculation gives the maximum
// date there is no usable end to count down to, so the next daily reset is returned instead.
DateTime TBXSpecialOpponentManager::GetNextSpecialOpponentCooldownDate() const {
    const auto* archive = GetActiveSpecialOpponentProgressArchive();
    if (archive == nullptr) return DateTime::MinValue();
    const DateTime reset = archive->CalculateCooldownResetDateTime();
    return reset == DateTime::MaxValue() ? archive->CalculateNextDayResetDateTime() : reset;
}

bool TBXSpecialOpponentManager::IsCurrentMatchASpecialOpponentMatchWithoutRematch() const {
    return IsSpecialOpponentInActiveLeaguesPlayers() && !IsCurrentMatchARematch();
}

TBXSpecialOpponentManager::DefinitionPtr
TBXSpecialOpponentManager::GetSpecialOpponentConfigFromCurrentDeal() const {
    if (!leagues_.IsCurrentDealLeaguesGame()) return nullptr;
    // Ordinary players have no entry in the configuration, so the first id that has one is taken
    // as the opponent.
    for (const std::int32_t id : GetCurrentDealPlayerUniqueIds())
        if (auto definition = configuration().GetConfigCorrespondingToUniqueID(id))
            return definition;
    return nullptr;
}

const TBXLeaguesParticipantDefinition*
TBXSpecialOpponentManager::GetSpecialOpponentDefinitionFromCurrentDeal() const {
    const auto definition = GetSpecialOpponentConfigFromCurrentDeal();
    // The returned pointer owns nothing, and the local shared pointer ends here. It stays valid
    // only as long as the definition is held elsewhere, so callers should not store it.
    return definition ? definition->participantDefinition.get() : nullptr;
}

// --- Emotes, portraits and hats -----------------------------------------------------------------

std::int32_t TBXSpecialOpponentManager::GetSpecialOpponentEmoteIdForSpecialOpponentId(
    std::int32_t uniqueId) const {
    const auto definition = configuration().GetConfigCorrespondingToUniqueID(uniqueId);
    return definition ? definition->GetEmoteId() : 0;
}

// On false both output values are left untouched, so the caller's own emote choice stands. The
// event is logged only when the emote was really replaced.
bool TBXSpecialOpponentManager::MakeEmoteRequestSpecialOpponentEmoteForSpecialOpponentId(
    std::int32_t& emoteId, bool& playDefaultSound, std::int32_t specialOpponentId) {
    const std::int32_t own = GetSpecialOpponentEmoteIdForSpecialOpponentId(specialOpponentId);
    if (own == 0) return false;
    emoteId = own;
    playDefaultSound = true;
    if (auto* analytics = KVTIAnalyticsManager::Instance())
        analytics->LogEvent(AnalyticsServices::TreasureData, "SpecialOpponentEmote", nullptr);
    return true;
}

std::shared_ptr<Engine::Sprite>
TBXSpecialOpponentManager::GetSpecialOpponentAvatarSpriteForUniqueId(std::int32_t uniqueId) const {
    const auto definition = configuration().GetConfigCorrespondingToUniqueID(uniqueId);
    return definition ? definition->GetSpecialOpponentAvatarSprite() : nullptr;
}

std::shared_ptr<TBXSpecialOpponentRewardDefinition>
TBXSpecialOpponentManager::GetDefaultHatForOpponent(
    const TBXSpecialOpponentDefinition* argOpponent) const {
    if (argOpponent == nullptr) return nullptr;
    auto hat = argOpponent->GetDefaultHat();
    // The default hat counts only if its option really is an online hat. The cast gives null for a
    // missing option as well as for another type, so one test covers both.
    return hat && dynamic_cast<const Rewards::TBXOnlineHatsReward*>(hat->customizationOption.get())
               ? hat
               : nullptr;
}

std::shared_ptr<TBXSpecialOpponentRewardDefinition>
TBXSpecialOpponentManager::GetMostRecentSpecialOpponentHat() const {
    const auto recent =
        configuration().GetRecentSpecialOpponentWhichOtherLiveUsersMayHaveAchievedRewards();
    // The lookup may find no opponent; passing null on is fine because the helper answers it with
    // null.
    return GetDefaultHatForOpponent(recent.get());
}

std::vector<TBXSpecialOpponentManager::DefinitionPtr>
TBXSpecialOpponentManager::GetAllPreviouslyAvailableSpecialOpponents() const {
    const DateTime first = GetDateOfFirstGlobalAvailability();
    const DateTime now = Config::CurrentTime();
    std::vector<DefinitionPtr> result;
    for (const auto& definition : configuration().GetSpecialOpponentDefinitions()) {
        if (definition->isHidden) continue;
        const int month = static_cast<int>(definition->monthToAppear);
        // Months before the first availability belong to the following year. If the feature began
        // in September, an opponent of October appeared in that same year and one of February in
        // the next.
        const int year = first.Year() + (month < first.Month() ? 1 : 0);
        // Compared with the first appearance only, so an opponent stays in the list once its 15th
        // has come. The result keeps the configuration's order.
        if (now >= DateTime(year, month, Config::FIFTEENTH_DAY_OF_THE_MONTH))
            result.push_back(definition);
    }
    return result;
}

std::vector<std::shared_ptr<TBXSpecialOpponentRewardDefinition>>
TBXSpecialOpponentManager::GetPreviouslyAvailableSpecialOpponentHats() const {
    std::vector<std::shared_ptr<TBXSpecialOpponentRewardDefinition>> hats;
    // An opponent without a suitable hat is skipped, so the list can be shorter than the list of
    // opponents but holds no null entries.
    for (const auto& definition : GetAllPreviouslyAvailableSpecialOpponents())
        if (auto hat = GetDefaultHatForOpponent(definition.get())) hats.push_back(std::move(hat));
    return hats;
}

// --- Popups
// ----------------------------------------------------------------------------------------

void TBXSpecialOpponentManager::ShowNewSpecialOpponentPopup(const DefinitionPtr& argDefinition,
                                                            std::function<void()> onPopupClosed,
                                                            const std::string& argPopupName) {
    auto* ui = UIManager();
    // The continuation must run even when nothing can be shown. The announcement reports true
    // after this call, so the hub would otherwise wait for a popup that never closes.
    if (!argDefinition || ui == nullptr) {
        if (onPopupClosed) onPopupClosed();
        return;
    }
    const std::string name = argDefinition->Name();
    // Whole days only: 2 days and 20 hours left gives 2, and less than one day gives 0. The lower
    // bound keeps a leave date in the past from showing a negative number.
    const auto days = static_cast<std::int32_t>(std::max<std::int64_t>(
        0, (argDefinition->CalculateLeaveDate(DateTime()) - Config::CurrentTime()).Ticks() /
               KVT::System::TimeSpan::TicksPerDay));
    std::string body = LeaguesTextFormat("TBX_SPECIAL_OPPONENT_POPUP_BODY_1", name, days);
    const std::string rewards = GetPopupBodyTextBasedOnSpecialOpponentRewards(argDefinition.get());
    if (!rewards.empty()) body += "\n" + rewards;
    const auto sprite = argDefinition->GetSpecialOpponentAvatarSprite();
    std::shared_ptr<const Engine::Texture> portrait = sprite ? sprite->GetTexture() : nullptr;
    // Counted past the early return, so only popups that are passed on to the screen are included.
    ++newOpponentPopupsShown_;
    ui->ShowNewSpecialOpponentPopup(
        name,
        LeaguesTextFormat("TBX_SPECIAL_OPPONENT_POPUP_TITLE",
                          services_.appTitle ? services_.appTitle() : std::string("Rummy")),
        body, portrait, std::move(onPopupClosed));
    if (auto* analytics = KVTIAnalyticsManager::Instance()) {
        const KVT::Platform::AnalyticsParameters parameters{{"parameter_popup_name", argPopupName}};
        analytics->LogEvent(AnalyticsServices::FlurryAndTD, "PopupShown", &parameters);
    }
}

// Null when there is no screen manager yet, so callers have to check before using the result.
const TBX::UI::TBXSpecialOpponentLazyLoadingDefinitions*
TBXSpecialOpponentManager::GetPrefabDefinitions() {
    const auto* ui = KVT::UI::KVTUIManager::instance();
    return ui ? ui->prefabDefs()
                    .GetSubDefinition<TBX::UI::TBXSpecialOpponentLazyLoadingDefinitions>()
              : nullptr;
}

KVT::Audio::TBXSpecialOpponentAudioHooks* TBXSpecialOpponentManager::GetAudioHooks() {
    auto* all = KVT::Audio::KVTCoreAudioHooks::instance();
    auto* hooks = all ? all->GetSubHooks<KVT::Audio::TBXSpecialOpponentAudioHooks>() : nullptr;
    // Reached both when the audio system is absent and when it lacks this set of hooks. The error
    // is logged, but null is still returned and the caller must handle it.
    if (hooks == nullptr)
        KVT::Common::KVTLogger::LogError("Special Opponent | audio hooks are not defined.");
    return hooks;
}

void TBXSpecialOpponentManager::ShowSpecialOpponentOptOutPopup(
    TBXSpecialOpponentProgressArchive* argArchive, std::function<void()> onConfirm,
    std::function<void()> onCancel) {
    auto* ui = UIManager();
    // If the question cannot be asked, it is treated as a cancel. The opponent is never dismissed
    // without the user's agreement, and the caller still gets an answer.
    if (ui == nullptr || argArchive == nullptr || !argArchive->specialOpponentConfig) {
        if (onCancel) onCancel();
        return;
    }
    ui->ShowSpecialOpponentOptOutPopup(argArchive->specialOpponentConfig->Name(),
                                       std::move(onConfirm), std::move(onCancel));
    if (auto* analytics = KVTIAnalyticsManager::Instance()) {
        const KVT::Platform::AnalyticsParameters parameters{
            {"parameter_popup_name", "Skip Special Match"}};
        analytics->LogEvent(AnalyticsServices::TreasureData, "PopupShown", &parameters);
    }
}

}  // namespace TBX::Leagues
