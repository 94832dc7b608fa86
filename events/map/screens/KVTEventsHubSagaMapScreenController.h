#pragma once
// The full-screen UI over an event's saga map: it shows and hides the
// world-space map with the screen (world cameras in, game camera out),
// keeps the scroll area between header and footer inside the safe area,
// rewrites the time left when its whole seconds change, and forwards its
// buttons to the event kind's callbacks. It destroys itself, and the map
// with it when the map asks to, once dismissed.
//
// Data fields: "layoutPrefabs", "scrollAreaMask" (RectTransform id).
#include <functional>
#include <memory>
#include <string>

#include "events/hub/KVTIEventsHubEventView.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenElements.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenServices.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::SagaMap {
class KVTSagaMapProgressionElementsDataSource;
}
namespace KVT::Progression {
class KVTIProgressionElementsDataSource;
}

namespace KVT::Events::UI {

class KVTEventsHubSagaMapScreenController
    : public KVT::UI::KVTMultiLayoutUI<KVTEventsHubSagaMapScreenElements>,
      public virtual KVT::UI::KVTIPresentableUIView,
      public KVT::UI::KVTIFullScreenCover,
      public KVTIEventsHubEventView {
public:
    static constexpr float GLEAM_SPEED = 0.319f;
    static constexpr float CONFETTI_FADE_SECONDS = 2.0f;
    static void DescribeFields(Engine::FieldTable<KVTEventsHubSagaMapScreenController>& t);
    KVTEventsHubSagaMapScreenController();
    ~KVTEventsHubSagaMapScreenController() override;

    KVTEventsHubSagaMapScreenServices services;
    Engine::Handle<Engine::UI::RectTransform> scrollAreaMask;

    void Configure(KVTEventsHubSagaMapWorldSpaceController* map, const std::string& title,
                   const KVTEventsHubSagaMapScreenThemeConfig& theme,
                   std::function<void()> onDismissed);
    void SetSagaMapUIButtonCallback(std::function<void()> onPlay, std::function<void()> onHome);
    void SetPlayButtonEnabled(bool enabled, bool gleam, bool border);
    void SetPlayButtonBorder(bool border);
    void UpdatePlayButtonText(const std::string& text, bool levelBlocked);
    void UpdateTimeLeftLabel(int secondsLeft, const std::string& text);
    void HideTemporarily();
    void ShowTemporarily();
    Engine::Object* GetCurrentlyDisplayedElementTransform();
    void UpdateScrollAreaMask();

    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    // The play button's gleam and the no-ads countdowns, by the frame's time.
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    bool IsCovering() override;

    virtual void ShowSettings();
    virtual void ShowRewardsScreen();
    virtual void ShowGoals();
    void OnPlayButtonClicked();
    void OnHomeButtonClicked();

    KVTEventsHubSagaMapWorldSpaceController* sagaMapWorldSpaceController() const { return map_; }
    // The map's owner is gone and the map with it: the screen stops reaching
    // for it.
    void ForgetMap() { map_ = nullptr; }
    bool isShowing() const { return isShowing_; }
    // Feeds the player's level and XP to every layout's level bar.
    Progression::KVTIProgressionElementsDataSource* progressionDataSource() const;
    // The owner of a map this screen destroyed: it lets the map go.
    std::function<void()> onMapDestroyed;

protected:
    // Header, footer and scroll area follow the safe area's insets.
    void ApplySafeArea();
    void ShowMap(bool shown);
    // The map's background, map and foreground cameras on or off.
    void SetMapCamerasActive(bool active);
    // Every layout's no-ads badge and play button sprite, while the daily
    // streak is available.
    void ApplyNoAds(bool active);
    bool DailyStreakAvailable() const;
    // A reward in the events hub's collection is newly earned.
    bool RewardsNewlyEarned() const;

    KVTEventsHubSagaMapWorldSpaceController* map_ = nullptr;

private:
    std::unique_ptr<SagaMap::KVTSagaMapProgressionElementsDataSource> progressionDataSource_;
    bool buttonsConfigured_ = false;
    std::function<void()> playButtonClickedCallback_, homeButtonClickedCallback_, onDismissed_;
    int prevTimeLeftSeconds_ = 0;
    bool isShowing_ = false;
};

}  // namespace KVT::Events::UI
