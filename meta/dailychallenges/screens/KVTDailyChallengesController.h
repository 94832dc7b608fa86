#pragma once
// The daily challenges screen: one month of daily challenges per layout, the
// selected day's details and play buttons, month navigation by buttons and
// drags, the trophy meter and the reminders switch. The UI manager creates
// it once, binds its callbacks, selects a day before each showing and keeps
// it. Every operation runs on every layout.
//
// Data fields: "layoutPrefabs", "dimmer" (KVTBackgroundDimmer id),
// "onlyDimTablet".
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/UiEvent.h"
#include "game/base/services/KVTIDailyChallengesScreen.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesElements.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::DailyChallenges {

class KVTDailyChallengesController : public UI::KVTMultiLayoutUI<KVTDailyChallengesElements>,
                                     public virtual UI::KVTIDimmableView,
                                     public UI::KVTIBannerAdDisplayer,
                                     public virtual UI::KVTIDealPreferenceUI,
                                     public Common::KVTIDailyChallengesScreen {
public:
    using DateTime = System::DateTime;
    using Action = std::function<void()>;

    static void DescribeFields(Engine::FieldTable<KVTDailyChallengesController>& t);

    void Init(const UI::KVTLayout& currentLayout, const UI::KVTLayout& supportedLayouts) override;
    virtual void Init(const UI::KVTLayout& currentLayout, const UI::KVTLayout& supportedLayouts,
                      const Common::KVTITimeProvider* timeProvider,
                      const Common::KVTDailyChallengesArchives* dailyChallengeArchives);
    void HandleScreenSizeChanged(const UI::KVTLayout& layout) override;
    void BaseHandleScreenSizeChanged(const UI::KVTLayout& layout) {
        KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    }

    // The UI manager's set-up after the template's Init: the time source,
    // the manager's archives, its buttons and its services (the frame-rate
    // blocker is registered with the limiter they reach).
    void InitScreen(const Common::KVTIDailyChallengesArchives* archives,
                    const Common::KVTITimeProvider* timeProvider, Callbacks callbacks,
                    Common::KVTDailyChallengesScreenServices screenServices) override;
    std::string& dealEntryPoint() override { return analyticsDealEntryPoint; }
    DateTime selectedDay() const override;
    void SelectDay(DateTime day) override;
    void PopulateCalendar(DateTime month) override;
    void ClearAndRepopulateCalendar() override;
    void RefreshCalendar();
    void SetDoneButtonCallback(Action action) { delOnDoneButtonPressed = std::move(action); }
    void SetHelpButtonCallback(Action action) { delOnHelpButtonPressed = std::move(action); }
    void SetPlayButtonCallback(Action action);
    void SetPlayFutureButtonCallback(Action action);
    void SetLeaderboardButtonCallback(Action action);
    void SetLeaderboardButtonVisible(bool visible) override;
    void SetTrophyMeterButtonCallback(Action action);

    void OnPreviousMonthButtonPressed();
    void OnNextMonthButtonPressed();
    virtual void ChangeSelectedMonth(const Action& changeMonthDelegate);
    virtual void DailyChallengesPopups();
    virtual void OnDayButtonPressed(DateTime date);
    void OnDoneButtonPressed();
    void OnHelpButtonPressed();
    void OnPlayButtonPressed();
    void OnNotificationsEnabledStateChanged(bool enabled);
    bool DailyChallengesFrameRateBlocker() const;

    // Dimmer.
    UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return _onlyDimTablet; }
    bool clickingDimmerDismissesView() override { return true; }
    void ViewDismissedByClickingDimmer() override {}
    bool HandleBackButtonPressed() override;
    // Banner.
    bool ShouldShowBannerAd() override;
    int GetBannerAdPosition() override;
    void ShowBannerAd(
        std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition) override;
    void HideBannerAd() override;
    void ToggleBannerAdObject(bool active);
    std::string GetBannerTrackingName() override { return "DailyChallengesCalendar"; }
    bool DealDefaultGameForScreen() override;
    // View callbacks.
    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    const UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;

    Action delOnDoneButtonPressed;
    Action delOnHelpButtonPressed;
    std::string analyticsDealEntryPoint;
    bool _onlyDimTablet = true;
    Engine::Handle<UI::KVTBackgroundDimmer> _dimmer;
    Engine::UI::UiEvent<DateTime> onMonthSelected;
    Common::KVTDailyChallengesScreenServices services;

protected:
    void OnNotificationsToggled(bool on);
    // Registered once (the first Init that has a limiter to reach); taken
    // back when the screen is first dismissed.
    void RegisterFrameRateBlocker();
    bool frameRateBlockerRegistered = false;
    bool frameRateBlockerTakenBack = false;
};

}  // namespace KVT::DailyChallenges
