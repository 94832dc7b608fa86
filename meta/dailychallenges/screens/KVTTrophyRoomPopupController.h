#pragma once
// The trophy room: the twelve months of a year as tiles (December first),
// the selected month's overview, year buttons limited to the viewable
// months, help and close. The UI manager creates it on first use and resets
// it when it opens again; it is destroyed when dismissed.
//
// Element data fields: those of the layout element base, "monthTrophyParent"
// (object id), "selectedTrophyOverview" (KVTSelectedTrophyOverview id),
// "yearText" (Label id), "previousYearButton", "nextYearButton",
// "closeButton", "helpButton" (Button ids), "scrollRect" (ScrollRect id).
// Controller data fields: "layoutPrefabs", "trophyMonthButtonPrefab"
// (template resource), "dimmer" (KVTBackgroundDimmer id).
#include <functional>
#include <map>
#include <string>

#include "engine/core/ObjectTemplate.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/services/KVTIDailyChallengesScreen.h"
#include "meta/dailychallenges/screens/KVTTrophyRoomParts.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::DailyChallenges {

class KVTTrophyRoomPopupElement : public UI::KVTMultiLayoutElementBase {
public:
    using DateTime = System::DateTime;
    using Action = std::function<void()>;
    static void DescribeFields(Engine::FieldTable<KVTTrophyRoomPopupElement>& t);

    void Init(const Common::KVTDailyChallengesArchives* archives, DateTime date);
    void SetTrophyRoomButtons(const std::map<int, KVTTrophyMonthButton*>& buttons);
    void SetSelectedMonth(int year, int month, bool resetScrollPosition);
    void SetSelectedYear(int year, bool resetScrollPosition);
    bool IsNextYearButtonEnabled(int year) const;
    bool IsPreviousYearButtonEnabled(int year) const;
    void SetNextYearCallback(Action action);
    void SetPreviousYearCallback(Action action);
    void SetCloseButtonCallback(Action action);
    void SetHelpButtonCallback(Action action);
    void SetSolvedTextFormat(const std::string& format);
    bool previousYearButtonEnabled() const;
    void setPreviousYearButtonEnabled(bool value);
    bool nextYearButtonEnabled() const;
    void setNextYearButtonEnabled(bool value);
    bool areBannerAdsSupported() const override;

    Engine::Handle<Engine::Object> monthTrophyParent;
    Engine::Handle<KVTSelectedTrophyOverview> selectedTrophyOverview;
    Engine::Handle<Engine::UI::Label> yearText;
    Engine::Handle<Engine::UI::Button> previousYearButton, nextYearButton, closeButton, helpButton;
    Engine::Handle<Engine::UI::ScrollRect> scrollRect;
    const Common::KVTDailyChallengesArchives* dailyChallengeArchives = nullptr;
    DateTime currDateTime;
};

class KVTTrophyRoomPopupController : public UI::KVTMultiLayoutUI<KVTTrophyRoomPopupElement>,
                                     public UI::KVTIFullScreenCover,
                                     public UI::KVTIBannerAdDisplayer,
                                     public virtual UI::KVTIDimmableViewShared,
                                     public Common::KVTITrophyRoomScreen {
public:
    using DateTime = System::DateTime;
    using Action = std::function<void()>;
    static void DescribeFields(Engine::FieldTable<KVTTrophyRoomPopupController>& t);

    void Init(const UI::KVTLayout& currentLayout, const UI::KVTLayout& supportedLayouts) override;
    void Init(const UI::KVTLayout& currentLayout, const UI::KVTLayout& supportedLayouts,
              const Common::KVTDailyChallengesArchives* archives, Action dismiss);
    void HandleScreenSizeChanged(const UI::KVTLayout& layout) override;
    // The UI manager's set-up after the template's Init: the manager's
    // archives, the dismiss action and its services (each layout's scroll
    // view is handed to the frame-rate limiter they reach).
    void InitRoom(const Common::KVTIDailyChallengesArchives* archives, Action dismiss,
                  Common::KVTDailyChallengesScreenServices screenServices) override;
    void ResetTrophyRoom() override;
    void SetHelpButtonCallback(Action action) override;
    void SetSolvedTextFormat(const std::string& format) override;
    void SelectMonth(int month);
    void SetYear(int year, int month = 1);
    DateTime GetServerDateTime() const;
    int displayedYear() const { return currDisplayedYear; }
    KVTTrophyMonthButton* Tile(int month) const;

    bool ShouldShowBannerAd() override;
    int GetBannerAdPosition() override;
    void ShowBannerAd(
        std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition) override;
    void HideBannerAd() override;
    std::string GetBannerTrackingName() override { return "DailyChallengesCalendar"; }
    bool HandleBackButtonPressed() override;
    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    const UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    bool IsCovering() override;
    UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override;
    // True: the view stack tells the room of a tap on its dimmer only when
    // this is set, and the room closes on that tap as on its close button.
    bool clickingDimmerDismissesView() override { return true; }
    void ViewDismissedByClickingDimmer() override;

    Action dismissCallback;
    DateTime currDateTime;
    int currDisplayedYear = 0;
    Engine::ResourceHandle<Engine::ObjectTemplate> trophyMonthButtonPrefab;
    std::map<int, KVTTrophyMonthButton*> trophyMonthButtons;
    const Common::KVTDailyChallengesArchives* dailyChallengeArchives = nullptr;
    Engine::Handle<UI::KVTBackgroundDimmer> _dimmer;
    Common::KVTDailyChallengesScreenServices services;

private:
    void SetTrophyRoomButtonsToLayout();
    void WatchScrollViews();
};

}  // namespace KVT::DailyChallenges
