#pragma once
// The base of the small games some events offer away from the card table:
// activation (hides the table and decides on the banner ad), a play timer
// that counts the seconds of play and survives restarts, the first-move flag,
// the analytics events of the deal, the first move, the win and the loss,
// and the queries each game answers. A mini game is a plain object owned by
// its event's manager, which saves it inside its own data.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTIUpdatable.h"
#include "game/base/services/KVTIAdManager.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine

namespace KVT::Timer {
class KVTCountupTimer;
}

namespace KVT::MiniGames {

class KVTMiniGameBase : public virtual Common::KVTIUpdatable, public Common::KVTISaveable {
public:
    using DataDictionary = std::map<std::string, std::string, std::less<>>;
    using Callback = std::function<void()>;

    static constexpr std::string_view MINI_GAME_FIRST_MOVE_KEY = "MiniGameFirstMove";
    static constexpr std::string_view MINI_GAMEPLAY_TIMER_KEY = "MiniGameplayTimer";

    ~KVTMiniGameBase() override;

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}
    // Into the owner's writer, without a prefix of its own.
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    virtual void Activate(Callback argOnGameCompleteCallback);
    virtual void Deactivate();
    virtual std::optional<std::string> GetBrainPointAnimationEndedSound() const {
        return std::nullopt;
    }
    virtual void StartMiniGameplayTimerIfNeeded();
    virtual void PauseMiniGameplayTimerIfNeeded();
    virtual void StopGameplayTimer();
    virtual void HandleMiniGameDealt(std::optional<DataDictionary> argDataDictionary);
    virtual void HandleMiniGameFirstMove(std::optional<DataDictionary> argDataDictionary);
    virtual void HandleMiniGameWon(std::optional<DataDictionary> argDataDictionary);
    virtual void HandleMiniGameLost(std::optional<DataDictionary> argDataDictionary);
    virtual DataDictionary GetMiniGameBaseRelatedAnalytics(DataDictionary argDataDictionary) {
        return argDataDictionary;
    }
    virtual DataDictionary GetMiniGameEndGameRelatedAnalytics(DataDictionary argDataDictionary) {
        return argDataDictionary;
    }
    virtual void HandleScreenSizeChanged() {}
    virtual void OnTouchStarted(Engine::Vector3) {}
    virtual void OnTouchEnded(Engine::Vector3) {}
    virtual Engine::Camera* GetMainCamera() const { return nullptr; }
    virtual Engine::Object* GetUICanvas() const { return nullptr; }
    virtual bool ShouldShowBannerAd() const { return false; }
    virtual Common::KVTIAdManager::BannerAdPosition GetBannerAdPosition() const {
        return Common::KVTIAdManager::BannerAdPosition::TopCenter;
    }
    virtual bool ShouldHideGameplayFolder() const { return true; }
    virtual bool HasCollectedAllMiniGamePoints() const { return false; }
    virtual std::int32_t GetMaxPointsPerMiniGame() const { return 0; }
    virtual std::string GetMiniGameTypeName() const;
    virtual bool HasGameInProgress() const = 0;

    bool IsActive() const { return isActive; }
    void ResetMiniGameplayTimer();
    // Runs what completing the game runs: the owner's callback, then the win.
    void CompleteGame() const {
        if (onGameCompleteCallback) onGameCompleteCallback();
    }

    Callback onGameCompleteCallback;
    bool isActive = false;
    std::shared_ptr<Timer::KVTCountupTimer> miniGameplayTimer;
    bool miniGameFirstMove = false;

protected:
    KVTMiniGameBase() = default;
    // The scene object that holds the card table: the game logic's.
    virtual Engine::Object* GetGameplayFolder() const;

private:
    void LogMiniGameEvent(std::string_view name, const DataDictionary& parameters) const;
};

}  // namespace KVT::MiniGames
