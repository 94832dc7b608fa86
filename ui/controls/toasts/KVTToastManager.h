#pragma once
// The toast queue: requested toasts are shown one at a time, only while no
// view is stacked and the loading screen is gone, each sliding in, staying
// for its show time (game time) and sliding out. Slides end on real-time
// countdowns of their tween's duration plus a few frames, so a tween that
// lags is ended at its end value.
//
// The app tells the manager what it cannot see itself: whether the loading
// screen shows, whether auto-complete runs, whether the current deal is a
// daily one, the toast vertical offset and the icons of the image bank.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Sprite.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "ui/controls/toasts/KVTToastController.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

class KVTUIManagerBaseCore;

class KVTToastManager : public Common::KVTSingletonManagerBehaviour<KVTToastManager> {
public:
    enum class ToastType : int {
        DailyChallenge = 0,
        NewGoals = 2,
        GoalProgress = 3,
        DealInfo = 4,
        EventPlayfieldButton = 5,
        SocialPlayfieldButton = 6,
        DailyStreakNoAdsToast = 7,
        Achievements = 8,
        TimedTourneyAvailable = 9,
    };
    static constexpr int TOAST_TYPE_COUNT = 10;

    struct ToastDisplayInfo {
        ToastType type = ToastType::DealInfo;
        std::shared_ptr<KVTToastConfig> config;
    };

    // A config whose controller its feature supplies (button toasts).
    class KVTIControllerSupplyingConfig {
    public:
        virtual ~KVTIControllerSupplyingConfig() = default;
        virtual KVTToastController* GetToastInstance() = 0;
    };

    explicit KVTToastManager(KVTUIManagerBaseCore& uiManager);
    ~KVTToastManager() override;

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void SaveMyData(Common::KVTIStorageWriter&) override {}
    void LoadMyData(Common::KVTIStorageReader&) override {}

    bool EnqueueToast(ToastType type, std::shared_ptr<KVTToastConfig> config);
    void DismissCurrentToast(bool forceEarlyDismissal);
    void DismissToastsOfType(ToastType type);
    bool IsToastOfTypeInToastQueue(ToastType type) const;
    void DequeueNextToast();
    void DequeueAllPendingToasts();
    static bool IsToastTypePlayfieldButton(const ToastDisplayInfo& info);
    virtual bool CanShowToast();
    virtual void DismissToast();
    void HandleScreenSizeChanged();
    float bufferTime() const { return 3.0f * smoothedFrameTime; }

    const std::optional<ToastDisplayInfo>& currentToastInfo() const { return _currentToastInfo; }
    KVTToastController* currentToastInstance() const { return _currentToastInstance.Get(); }
    // The kept controller of a type once a toast of it has shown; none before.
    KVTToastController* ToastInstanceOfType(ToastType type) const {
        const auto index = static_cast<std::size_t>(type);
        return index < toastInstances.size() ? toastInstances[index].Get() : nullptr;
    }
    bool isToastTweeningIn() const { return _isToastTweeningIn; }
    bool isToastTweeningOut() const { return _isToastTweeningOut; }
    std::size_t PendingCount() const { return toastQueue.size(); }
    // The queued toast at this place (0 shows next); none past the queue.
    const ToastDisplayInfo* PendingToast(std::size_t index) const {
        return index < toastQueue.size() ? &toastQueue[index] : nullptr;
    }

    // What the app answers; none: the loading screen is gone, no auto-complete
    // runs, no deal is current, the offset is 0, icons keep their sprite.
    std::function<bool()> isLoadingScreenVisible;
    std::function<bool()> isAutoCompleteRunning;
    std::function<bool()> isCurrentDealDaily;
    std::function<float()> toastVerticalOffset;
    std::function<std::optional<Engine::Sprite>(ToastImages)> toastImageBank;

    // One template per toast type, in type order.
    std::vector<Engine::ResourceHandle<Engine::ObjectTemplate>> toastPrefabs;

    static float ToastVerticalOffset();
    static std::optional<Engine::Sprite> IconFor(ToastImages icon);

private:
    void ShowToast();
    KVTToastController* GetToastInstance(const ToastDisplayInfo& info);
    void OnToastShown();
    void OnToastDismissed();
    std::shared_ptr<Timer::KVTCountdownTimer> Countdown(float seconds, std::function<void()> done);
    void EndTweener();

    KVTUIManagerBaseCore* uiManager;
    std::vector<Engine::Handle<KVTToastController>> toastInstances;
    std::deque<ToastDisplayInfo> toastQueue;
    std::optional<ToastDisplayInfo> _currentToastInfo;
    Engine::Handle<KVTToastController> _currentToastInstance;
    KVTTweenerPtr currentToastTweener;
    std::shared_ptr<Timer::KVTCountdownTimer> slideTimer;
    bool _isToastTweeningIn = false;
    bool _isToastTweeningOut = false;
    float toastTimer = 0;
    float smoothedFrameTime = 1.0f / 60.0f;
};

}  // namespace KVT::UI
