#pragma once
// What the map screen asks of the app; each may be left empty. (Analytics
// go through the app's analytics manager, as every screen's do.)
#include <functional>
#include <string>

namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace KVT::Events::UI {

struct KVTEventsHubSagaMapScreenServices {
    KVT::UI::KVTUIManagerBaseCore* uiManager = nullptr;
    std::function<void(bool)> setGameCameraActive;
    std::function<void()> hideHeaderAndHud;
    std::function<void()> showHud;
    std::function<void()> pauseGameplayTimer;
    std::function<void()> clearHints;
    std::function<void()> enableInput;
    // Left empty, the events hub answers and shows its reward collection.
    std::function<bool()> rewardsNewlyEarned;
    std::function<void()> showRewardCollection;
    std::function<void()> showSettingsMenu;
    std::function<void()> showGoals;
    std::function<void()> activateRewardedAds;
    // The daily streak is available; its temporary no-ads reward runs; its
    // no-ads countdowns tick this frame.
    std::function<bool()> dailyStreakAvailable;
    std::function<bool()> dailyStreakNoAdsActive;
    std::function<bool()> noAdsTimersTick;
    std::function<void()> dontShowNextInterstitial;
    // The kind's map music: play, pause, stop.
    std::function<void()> playMapMusic, pauseMapMusic, stopMapMusic;
};

}  // namespace KVT::Events::UI
