/*
 * Runs sign-in, achievement progress and leaderboard calls against an exchangeable platform
 * adapter. LoadMyData only keeps the stored progress as text; the first update makes the adapter
 * and turns that text into handles in the achievements map, so loading belongs before it. The
 * first successful sign-in then fetches the service's own list, which is merged into the map. From
 * there on progress goes through the handle overload of SetAchievementProgress, which decides
 * whether it is sent. Most calls to the service do nothing until wasInitialized is set and the
 * user is authenticated.
 */
#include "ui/menus/social/KVTSocialManager.h"

#include <charconv>

#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredRange.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/menus/social/KVTDummySocialPlatform.h"
#include "ui/menus/social/KVTEngineSocialPlatform.h"

namespace KVT::Social {

namespace {
constexpr char kUnitSeparator = 31;
constexpr char kRecordSeparator = 30;

// With dropEmpty the separator that ends the last record yields no extra entry. Without it empty
// fields keep their place: an id followed by a separator and nothing else gives two parts, the
// second one empty, which the caller can then reject.
std::vector<std::string> Split(const std::string& text, char separator, bool dropEmpty) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == separator) {
            if (!dropEmpty || !current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!dropEmpty || !current.empty()) parts.push_back(current);
    return parts;
}
}  // namespace

bool KVTSocialManager::ReadAdParam() const {
    return adParamBool ? adParamBool(GOOGLE_PLAY_ENABLED_ADPARAM_KEY, false) : false;
}

void KVTSocialManager::DoFirstUpdate() {
    // The adapter has to exist before ProcessSavedAchievements, which asks it for handles. An
    // adapter given to SetPlatform before the first update is replaced here, and the switch loaded
    // from the store gives way to the ad parameter.
    currentPlatform = platformFactory ? platformFactory() : nullptr;
    if (!currentPlatform) currentPlatform = std::make_unique<KVTDummySocialPlatform>();
    ProcessSavedAchievements();
    _socialEnabled = ReadAdParam();
}

// Reads "12,5" as 12.5 and "1.234,5" as 1234.5, while a lone separator counts as the decimal one,
// so "1,234" is 1.234. Empty text gives no value.
std::optional<double> KVTSocialManager::ParseStoredPercent(const std::string& text) {
    std::string t = text;
    // The decimal separator is the last point or comma; any other one groups.
    const std::size_t last = t.find_last_of(".,");
    if (last != std::string::npos) {
        std::string cleaned;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (i == last)
                cleaned += '.';
            else if (t[i] != '.' && t[i] != ',')
                cleaned += t[i];
        }
        t = cleaned;
    }
    double value = 0;
    const char* begin = t.data();
    const char* end = t.data() + t.size();
    const auto result = std::from_chars(begin, end, value);
    // The whole text must be consumed, so "12x" is refused and not read as 12.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

void KVTSocialManager::ProcessSavedAchievements() {
    if (!pendingActiveAchievementsString || pendingActiveAchievementsString->empty()) {
        pendingActiveAchievementsString.reset();
        return;
    }
    for (const std::string& entry :
         Split(*pendingActiveAchievementsString, kRecordSeparator, true)) {
        KVTGameServiceAchievementPtr handle =
            currentPlatform ? currentPlatform->CreateAchievement() : nullptr;
        if (!handle) continue;
        const std::vector<std::string> parts = Split(entry, kUnitSeparator, false);
        // A record needs both an id and a percent; one without either is skipped and the rest are
        // still read. Parts after the second are ignored.
        if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) continue;
        handle->id = parts[0];
        // A percent out of [0, 100] (a NaN among them) is brought into it.
        handle->percentCompleted = Common::StoredClamp(
            ACTIVE_ACHIEVEMENTS_KEY, ParseStoredPercent(parts[1]).value_or(0.0), 0.0, 100.0);
        // If an id occurs twice, the later record wins.
        achievements[handle->id] = handle;
    }
    pendingActiveAchievementsString.reset();
}

void KVTSocialManager::LoadMyData(Common::KVTIStorageReader& reader) {
    _socialEnabled = reader.GetBool(SOCIAL_ENABLED_KEY, _socialEnabled);
    pendingActiveAchievementsString = reader.GetString(ACTIVE_ACHIEVEMENTS_KEY, std::nullopt);
}

std::string KVTSocialManager::ActiveAchievementsString() const {
    std::string out;
    for (const auto& [id, handle] : achievements) {
        // Entries may hold a null handle, because GetAchievement stores whatever the adapter
        // returned.
        if (!handle || handle->percentCompleted <= 0) continue;
        char buffer[64];
        // Writes the shortest text that reads back as the same double, whatever the locale; 64
        // characters are ample for that form.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, handle->percentCompleted);
        out += id;
        out += kUnitSeparator;
        out.append(buffer, result.ptr);
        out += kRecordSeparator;
    }
    return out;
}

void KVTSocialManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetBool(SOCIAL_ENABLED_KEY, _socialEnabled);
    writer.SetString(ACTIVE_ACHIEVEMENTS_KEY, ActiveAchievementsString());
}

// A true result means that the adapter and its local user were both there, which is why callers go
// on to use them without a test of their own.
bool KVTSocialManager::isAuthenticated() {
    if (!_socialEnabled || !currentPlatform) return false;
    KVTGameServiceLocalUser* user = currentPlatform->localUser();
    return user && user->authenticated;
}

bool KVTSocialManager::isMultiplayerRestricted() {
    return _socialEnabled && currentPlatform &&
           currentPlatform->IsCurrentUserRestrictedForMultiplayer();
}

std::string KVTSocialManager::GetUserSocialAlias() {
    if (!wasInitialized || !isAuthenticated()) return "";
    return currentPlatform->localUser()->userName;
}

void KVTSocialManager::SetSocialEnabled(bool enabled, AuthenticationCallback onAuthenticated) {
    _socialEnabled = enabled;
    // AuthenticateUser reads the ad parameter again, so enabling here lasts only if that parameter
    // is on too. Disabling just clears the switch and does not call onAuthenticated.
    if (enabled) AuthenticateUser(std::move(onAuthenticated), false);
}

void KVTSocialManager::AuthenticateUser(AuthenticationCallback onAuthenticated, bool silent) {
    AuthenticationErrorCallback adapted;
    // Left empty when there is no callback: the other overload tests for that, and a wrapper
    // around an empty function would throw when called.
    if (onAuthenticated)
        adapted = [onAuthenticated](bool success, std::optional<std::string>) {
            onAuthenticated(success);
        };
    AuthenticateUser(std::move(adapted), silent);
}

void KVTSocialManager::AuthenticateUser(AuthenticationErrorCallback onAuthenticated, bool silent) {
    _socialEnabled = ReadAdParam();
    if (!_socialEnabled) {
        if (onAuthenticated) onAuthenticated(false, std::nullopt);
        return;
    }
    // First-time set-up is tied to a call that brings a callback and is decided now, before the
    // answer arrives.
    const bool initialise = onAuthenticated && !wasInitialized;
    AuthenticationErrorCallback chain = [this, onAuthenticated, initialise](
                                            bool success, std::optional<std::string> error) {
        // The caller is told before OnInitialAuthentication runs, so during the first sign-in
        // wasInitialized is still false inside this callback and GetUserSocialAlias returns an
        // empty string there. onAuthenticationPerformed runs after the set-up.
        if (onAuthenticated) onAuthenticated(success, error);
        if (initialise) OnInitialAuthentication(success);
        if (onAuthenticationPerformed) onAuthenticationPerformed(success, error);
    };
    // Already signed in: the callbacks run at once, before this method returns.
    if (isAuthenticated()) {
        chain(true, std::nullopt);
        return;
    }
    if (currentPlatform)
        currentPlatform->Authenticate(currentPlatform->localUser(), std::move(chain), silent);
}

void KVTSocialManager::UpdateNicknameWithSocialAlias(bool success,
                                                     const std::optional<std::string>&) {
    if (!success || !setUpdatedNickname) return;
    const std::string alias = GetUserSocialAlias();
    if (!alias.empty() && (!currentNickname || alias != currentNickname()))
        setUpdatedNickname(alias);
}

void KVTSocialManager::OnInitialAuthentication(bool wasSuccess) {
    // A failed sign-in leaves both flags untouched, so a later attempt can still do the set-up.
    // The list is requested once only.
    if (!wasSuccess) return;
    wasInitialized = true;
    if (achievementsRequested || !currentPlatform) return;
    achievementsRequested = true;
    currentPlatform->LoadAchievements([this](std::vector<KVTGameServiceAchievementPtr> list) {
        OnInProgressAchievementsLoaded(list);
    });
}

void KVTSocialManager::OnInProgressAchievementsLoaded(
    const std::vector<KVTGameServiceAchievementPtr>& list) {
    for (const auto& remote : list) {
        if (!remote) continue;
        auto local = achievements.find(remote->id);
        // With 60 percent here and 40 at the service, 60 is reported on the service's handle; with
        // 80 at the service, its value stands. In both cases the service's handle takes the place
        // of the local one.
        if (local != achievements.end() && local->second &&
            local->second->percentCompleted > remote->percentCompleted)
            SetAchievementProgress(remote, local->second->percentCompleted);
        achievements[remote->id] = remote;
    }
    // Catches progress never reported, such as entries restored from the store that the service
    // did not list. The handle's own percent is enough here, since a missing lastReportedDate
    // alone makes the report wanted.
    for (const auto& [id, handle] : achievements)
        if (handle && !handle->lastReportedDate && handle->percentCompleted > 0)
            SetAchievementProgress(handle, handle->percentCompleted);
}

void KVTSocialManager::SetAchievementProgress(const KVTGameServiceAchievementPtr& handle,
                                              double percent) {
    if (!handle) return;
    // Once a report has been made, only a rise from below 100 is sent: at 40, another 40 is
    // dropped and 45 goes out.
    const bool wanted = !handle->lastReportedDate ||
                        (percent > handle->percentCompleted && handle->percentCompleted < 100);
    if (!wanted || !wasInitialized || !isAuthenticated()) return;
    // With no reachability function set, the device counts as offline and nothing is sent.
    if (!isInternetReachable || !isInternetReachable()) return;
    // Stored only after the checks above, so a rise refused while offline still counts as a rise
    // next time. It must precede ReportProgress, which is given no percent of its own.
    handle->percentCompleted = percent;
    handle->ReportProgress(nullptr);
    if (percent >= 100)
        if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
            const Platform::AnalyticsParameters params{{"achievement_ID", handle->id}};
            analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "Achievement earned",
                                &params);
        }
}

// Returns null before sign-in, which the handle overload of SetAchievementProgress accepts and
// ignores. An unknown id gets a new handle that stays in the map.
KVTGameServiceAchievementPtr KVTSocialManager::GetAchievement(const std::string& id) {
    if (!wasInitialized || !isAuthenticated()) return nullptr;
    auto it = achievements.find(id);
    if (it != achievements.end()) return it->second;
    KVTGameServiceAchievementPtr handle = currentPlatform->CreateAchievement();
    if (handle) handle->id = id;
    achievements[id] = handle;
    return handle;
}

// Needs no sign-in; it reads the handle's completed flag and not its percent.
bool KVTSocialManager::IsAchievementCompleted(const std::string& id) const {
    auto it = achievements.find(id);
    return it != achievements.end() && it->second && it->second->completed;
}

void KVTSocialManager::SetAchievementProgress(const std::string& id, double percent) {
    SetAchievementProgress(GetAchievement(id), percent);
}

void KVTSocialManager::SetAchievementProgress(const std::string& id, std::int32_t value,
                                              std::int32_t limit) {
    // A limit of 0 would make the percent infinite or not a number, which
    // would then be reported and stored.
    if (limit <= 0) {
        Common::KVTLogger::LogError("SetAchievementProgress: no progress limit for " + id);
        return;
    }
    // Converted before dividing, as integer division would turn 3 of 12 into 0 instead of 25
    // percent.
    SetAchievementProgress(id, static_cast<double>(value) / static_cast<double>(limit) * 100.0);
}

// The amount is in percentage points: 10 added to a handle at 40 asks for 50.
void KVTSocialManager::IncrementAchievementProgress(const std::string& id, double amount) {
    if (auto handle = GetAchievement(id))
        SetAchievementProgress(handle, handle->percentCompleted + amount);
}

void KVTSocialManager::SetAchievementCompleted(const std::string& name) {
    SetAchievementProgress(name, 100.0);
}

void KVTSocialManager::SetAchievementCompleted(const KVTSocialAchievementDefinition& d) {
    SetAchievementCompleted(d.achievementID);
}

void KVTSocialManager::SetAchievementCompleted(const std::string& name, std::int32_t value,
                                               std::int32_t target, bool smallerIsBetter) {
    // Reaching the target exactly completes it in both directions. With a target of 60, a value of
    // 45 completes it only when smaller is better, and 75 only when it is not.
    if (smallerIsBetter ? target >= value : value >= target) SetAchievementCompleted(name);
}

void KVTSocialManager::SetAchievementsCompleted(
    std::int32_t value, const std::vector<KVTSocialAchievementDefinition>& defs) {
    for (const auto& d : defs)
        if (!d.achievementID.empty())
            SetAchievementCompleted(d.achievementID, value, d.achievementTarget, d.smallIsBetter);
}

// Measures one value against each definition's own target: 30 reports 60 percent for a target of
// 50 and 30 percent for a target of 100.
void KVTSocialManager::SetAchievementsProgress(
    std::int32_t value, const std::vector<KVTSocialAchievementDefinition>& defs) {
    for (const auto& d : defs)
        if (!d.achievementID.empty())
            SetAchievementProgress(d.achievementID, value, d.achievementTarget);
}

void KVTSocialManager::ShowAchievementsUI() {
    if (wasInitialized && isAuthenticated()) currentPlatform->ShowAchievementsUI();
}
void KVTSocialManager::ShowDefaultSocialUI() {
    if (wasInitialized && isAuthenticated()) currentPlatform->ShowDefaultSocialUI();
}
void KVTSocialManager::ShowLeaderboardsUI() {
    if (wasInitialized && isAuthenticated()) currentPlatform->ShowLeaderboardUI();
}
void KVTSocialManager::ShowDefaultUI() {
    if (wasInitialized && isAuthenticated()) currentPlatform->ShowDefaultUI();
}

void KVTSocialManager::ReportLeaderboardScore(const std::string& leaderboardId,
                                              std::int64_t score) {
    // A score reported while signed out is dropped; it is not kept for later.
    if (wasInitialized && isAuthenticated())
        currentPlatform->ReportScore(score, leaderboardId, nullptr);
}

void KVTSocialManager::LoadPlayersLeaderboardScore(
    const std::string& leaderboardId, std::function<void(bool, std::int64_t)> callback) {
    // Here the callback is not called at all, whereas a missing board or a failed load answers
    // with false and 0. A caller must not count on an answer while signed out.
    if (!callback || !wasInitialized || !isAuthenticated()) return;
    KVTGameServiceLeaderboardPtr board = currentPlatform->CreateLeaderboard();
    if (!board) {
        callback(false, 0);
        return;
    }
    board->id = leaderboardId;
    board->timeScope = KVTGameServiceTimeScope::AllTime;
    board->userFilter = {currentPlatform->localUser()->id};
    LoadSocialScores(
        [board, callback](bool success) {
            if (success && board->localUserScore)
                callback(true, board->localUserScore->value);
            else
                callback(false, 0);
        },
        *board);
}

void KVTSocialManager::LoadSocialScores(std::function<void(bool)> callback,
                                        KVTGameServiceLeaderboard& leaderboard) {
    if (currentPlatform) currentPlatform->LoadScores(leaderboard, std::move(callback));
}

void KVTSocialManager::ResetAllAchievements() {
    if (!currentPlatform) return;
    // Local progress is cleared only once the service confirms, so a failed reset leaves it as it
    // was. The pending text goes too, or it could be turned into handles again.
    currentPlatform->ResetAllAchievements([this](bool success) {
        if (!success) return;
        pendingActiveAchievementsString.reset();
        achievements.clear();
    });
}

}  // namespace KVT::Social
