#pragma once
// The small calendar of the daily-challenge victory: per layout a calendar
// view of the deal's month with its header, trophy meter and month
// background, onto which the crown step drops the new crown. The back key
// cannot interrupt it.
//
// Element data fields: those of KVTDailyChallengesCalendarView,
// "layoutType", "presentationTarget", "present", "dismiss", "headerLabel"
// (Label id), "trophyMeter" (KVTTrophyMeterView id), "themedElements"
// (KVTThemedDailyChallengeUI id). Controller: "layoutPrefabs" or
// "embeddedLayouts" (element ids inside the controller's own object).
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesCalendarView.h"
#include "meta/dailychallenges/screens/KVTThemedDailyChallengeUI.h"
#include "meta/dailychallenges/screens/KVTTrophyMeterView.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace KVT::DailyChallenges {

class KVTDailyChallengesEndGameCalendarElements : public KVTDailyChallengesCalendarView,
                                                  public UI::KVTIMultiLayoutElement {
public:
    static void DescribeFields(Engine::FieldTable<KVTDailyChallengesEndGameCalendarElements>& t);

    const UI::KVTLayout& layoutType() const override { return _layoutType; }
    KVTTrophyMeterView* trophyMeter() const { return _trophyMeter.Get(); }
    const UI::KVTPresentationParams* GetPresentationParams() const { return &presentationParams; }
    Engine::Object* GetPresentationTarget() const { return presentationTarget.Get(); }
    // Only for a date of the month the grid shows.
    KVTDailyChallengeDayIcon* GetDayIconForDate(DateTime date) const;
    void SelectDay(DateTime date) override;
    void SetBackgroundImage(std::shared_ptr<Engine::Texture> texture);
    void UnloadResources();

    UI::KVTLayout _layoutType;
    UI::KVTPresentationParams presentationParams;
    Engine::Handle<Engine::Object> presentationTarget;
    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<KVTTrophyMeterView> _trophyMeter;
    Engine::Handle<KVTThemedDailyChallengeUI> themedElements;
};

class KVTDailyChallengesEndGameCalendarController
    : public UI::KVTEmbeddedMultiLayoutUI<KVTDailyChallengesEndGameCalendarElements>,
      public virtual UI::KVTIPresentableUIView {
public:
    using Elements = KVTDailyChallengesEndGameCalendarElements;
    static void DescribeFields(Engine::FieldTable<KVTDailyChallengesEndGameCalendarController>& t);

    void SetBackgroundImage(const std::shared_ptr<Engine::Texture>& texture);
    Elements* displayed() const { return currentlyDisplayedElement; }
    const UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    bool HandleBackButtonPressed() override { return true; }
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
};

}  // namespace KVT::DailyChallenges
