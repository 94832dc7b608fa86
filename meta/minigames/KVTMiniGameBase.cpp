/*
 * Runs what mini games have in common: the play timer, its saved state, the banner and gameplay
 * folder around the game, and the analytics events. A deal sets the timer to zero, the first move
 * starts it, and a win or a loss stops it before the end event is logged. Activate continues a
 * count that has already begun and sets up the completion callback, while Deactivate pauses the
 * count and brings the surroundings back. The timer may be null until a load or a deal creates it,
 * so the methods check for it. Managers are looked up at each use, and their part is skipped when
 * they are absent.
 */
#include "meta/minigames/KVTMiniGameBase.h"

#include <utility>

#include "engine/core/Object.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/timers/KVTCountupTimer.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/minigames/KVTMiniGameManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::MiniGames {

using Timer::KVTCountupTimer;

namespace {
// The seconds played, up to about half a year of play.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTMiniGameBase", {{KVTMiniGameBase::MINI_GAMEPLAY_TIMER_KEY, 0, 16000000, false, true}}};
}  // namespace

KVTMiniGameBase::~KVTMiniGameBase() {
    // A timer the timer manager still holds must not count on.
    if (miniGameplayTimer) miniGameplayTimer->Stop();
    if (auto* manager = KVTMiniGameManager::instance()) manager->ForgetGame(*this);
}

void KVTMiniGameBase::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetBool(MINI_GAME_FIRST_MOVE_KEY, miniGameFirstMove);
    // A game without a timer saves zero seconds, the same value that loading falls back to.
    writer.SetFloat(MINI_GAMEPLAY_TIMER_KEY, miniGameplayTimer ? miniGameplayTimer->time() : 0.0f);
}

void KVTMiniGameBase::LoadMyData(Common::KVTIStorageReader& reader) {
    miniGameFirstMove = reader.GetBool(MINI_GAME_FIRST_MOVE_KEY, false);
    // The old timer is stopped before it is replaced, since another holder of the shared pointer
    // could keep it counting.
    if (miniGameplayTimer) miniGameplayTimer->Stop();
    // A damaged count (a NaN among them) is brought into its range.
    const float seconds =
        kStoredKeys.Clamp(MINI_GAMEPLAY_TIMER_KEY, reader.GetFloat(MINI_GAMEPLAY_TIMER_KEY, 0.0f));
    // The new timer carries the loaded seconds but is not started; Activate does that when they
    // are above zero.
    miniGameplayTimer =
        std::make_shared<KVTCountupTimer>(KVTCountupTimer::INFINITE_COUNT_UP_TIME, seconds);
}

void KVTMiniGameBase::Activate(Callback argOnGameCompleteCallback) {
    // Time above zero means the game was already being played, so the count goes on at once. A
    // fresh deal at zero waits for its first move.
    if (miniGameplayTimer && miniGameplayTimer->time() > 0.0f) StartMiniGameplayTimerIfNeeded();
    // The owner's callback runs first, while the timer has not yet been stopped and the win not
    // yet logged. The lambda holds this, so it must not be called after the game is destroyed. An
    // empty owner callback is allowed.
    onGameCompleteCallback = [this, owner = std::move(argOnGameCompleteCallback)] {
        if (owner) owner();
        HandleMiniGameWon(std::nullopt);
    };
    isActive = true;
    if (auto* ads = Common::KVTIAdManager::instance()) {
        if (ShouldShowBannerAd())
            ads->ShowBannerAd(Common::KVTIAdManager::BannerAdPosition::TopCenter);
        else
            ads->DismissBannerAd();
    }
    if (ShouldHideGameplayFolder())
        if (auto* folder = GetGameplayFolder()) folder->SetActive(false);
}

// Reverses what Activate did to the surroundings, but leaves onGameCompleteCallback set.
void KVTMiniGameBase::Deactivate() {
    PauseMiniGameplayTimerIfNeeded();
    isActive = false;
    if (auto* ui = Common::KVTIUIManagerBase::instance()) ui->TryToShowPlayfieldBannerAd();
    if (ShouldHideGameplayFolder())
        if (auto* folder = GetGameplayFolder()) folder->SetActive(true);
}

// Can be called repeatedly: a running timer is left alone, a paused one resumes, and a stopped or
// new one is started. The time counted so far is not cleared here.
void KVTMiniGameBase::StartMiniGameplayTimerIfNeeded() {
    if (!miniGameplayTimer ||
        miniGameplayTimer->currentState() == Timer::KVTTimerBase::States::Running)
        return;
    if (miniGameplayTimer->currentState() == Timer::KVTTimerBase::States::Paused) {
        miniGameplayTimer->Resume();
        return;
    }
    // A stopped timer counts on from its time; without a timer manager it waits.
    if (miniGameplayTimer->currentState() == Timer::KVTTimerBase::States::Stop)
        miniGameplayTimer->SetTimerState(Timer::KVTTimerBase::States::NotStarted);
    // A failed start costs only the play time; the game itself goes on.
    try {
        miniGameplayTimer->Start();
    } catch (const std::logic_error&) {
        Common::KVTLogger::LogWarning("Mini game: no timer manager, the play time is not counted");
    }
}

void KVTMiniGameBase::PauseMiniGameplayTimerIfNeeded() {
    if (miniGameplayTimer && miniGameplayTimer->time() > 0.0f &&
        miniGameplayTimer->currentState() == Timer::KVTTimerBase::States::Running)
        miniGameplayTimer->Pause();
}

// Acts on a running timer only, so a paused one stays paused with its time intact.
void KVTMiniGameBase::StopGameplayTimer() {
    if (miniGameplayTimer &&
        miniGameplayTimer->currentState() == Timer::KVTTimerBase::States::Running)
        miniGameplayTimer->Stop();
}

// Also serves the first deal of a game that was never loaded, by creating the timer. Going back to
// NotStarted matters as much as the zero: a timer left Running would make the next first move skip
// its start.
void KVTMiniGameBase::ResetMiniGameplayTimer() {
    if (!miniGameplayTimer)
        miniGameplayTimer =
            std::make_shared<KVTCountupTimer>(KVTCountupTimer::INFINITE_COUNT_UP_TIME, 0.0f);
    miniGameplayTimer->SetTime(0.0f);
    miniGameplayTimer->SetTimerState(Timer::KVTTimerBase::States::NotStarted);
}

void KVTMiniGameBase::HandleMiniGameDealt(std::optional<DataDictionary> argDataDictionary) {
    ResetMiniGameplayTimer();
    LogMiniGameEvent("Game dealt",
                     GetMiniGameBaseRelatedAnalytics(argDataDictionary.value_or(DataDictionary{})));
}

// Starts the count but does not set miniGameFirstMove. While that flag stays false,
// HandleMiniGameLost returns early, without stopping the timer or logging.
void KVTMiniGameBase::HandleMiniGameFirstMove(std::optional<DataDictionary> argDataDictionary) {
    StartMiniGameplayTimerIfNeeded();
    LogMiniGameEvent("Game first move",
                     GetMiniGameBaseRelatedAnalytics(argDataDictionary.value_or(DataDictionary{})));
}

void KVTMiniGameBase::HandleMiniGameWon(std::optional<DataDictionary> argDataDictionary) {
    // Stopped first, so the play time is final when the end-game analytics are gathered.
    StopGameplayTimer();
    LogMiniGameEvent("Game won", GetMiniGameEndGameRelatedAnalytics(
                                     argDataDictionary.value_or(DataDictionary{})));
}

void KVTMiniGameBase::HandleMiniGameLost(std::optional<DataDictionary> argDataDictionary) {
    // A game left before its first move is no loss.
    if (!miniGameFirstMove) return;
    StopGameplayTimer();
    LogMiniGameEvent("Game lost", GetMiniGameEndGameRelatedAnalytics(
                                      argDataDictionary.value_or(DataDictionary{})));
}

// Reached only when a game does not override it; the error is logged and the generic name keeps
// the caller going.
std::string KVTMiniGameBase::GetMiniGameTypeName() const {
    Common::KVTLogger::LogError(
        "This parent class method should be overriden. All mini games must name their own name "
        "type of the mini game.");
    return "Mini Game";
}

// Null when the game manager, its logic or the folder is absent, so callers check the result
// before using it.
Engine::Object* KVTMiniGameBase::GetGameplayFolder() const {
    auto* gm = Common::KVTGameManagerBase::instance();
    auto* logic = gm ? gm->gameLogicBase() : nullptr;
    return logic ? logic->GetGameplayFolder() : nullptr;
}

void KVTMiniGameBase::LogMiniGameEvent(std::string_view name,
                                       const DataDictionary& parameters) const {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, name, &parameters);
}

}  // namespace KVT::MiniGames
