#pragma once
// One layout of the crown race screen: the main page with the stands, the
// history page and the footer that moves between them. In the finishing
// form the main page has no close button; its history button, labelled as
// the next step, leads to the history page, whose close button ends the
// screen.
//
// Data fields: the paged element's, "historyButton"
// (TBXDynamicEventScreenPagedButtonView id), "historyView"
// (TBXPodiumCompetitionHistoryScreenContentView id).
#include <memory>
#include <string>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionAudioHooks.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionHistoryScreenContentView.h"
#include "competition/dynamicevents/screens/TBXDynamicEventScreenPagedElementBase.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"

namespace TBX::DynamicEvent {

class TBXPodiumCompetitionScreenController;

class TBXPodiumCompetitionScreenElement : public TBXDynamicEventScreenPagedElementBase {
public:
    using HistoryPage = PodiumCompetition::TBXPodiumCompetitionHistoryScreenContentView;
    static constexpr const char* ENTRY_EVENT_HUB = "Event_Hub";
    // Frames after opening at which the hidden history page is switched on
    // (so its layout is built once) and off again.
    static constexpr int HISTORY_BUILD_ON_FRAME = 1;
    static constexpr int HISTORY_BUILD_OFF_FRAME = 2;

    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionScreenElement>& t);

    using TBXDynamicEventScreenPagedElementBase::Init;
    template <typename PageType>
    void Init(TBXIDynamicEventManager* manager, std::shared_ptr<TBXIDynamicEventInstance> instance,
              const std::string& argEntryPoint,
              TBXIDynamicEventScreenPagedController* argController) {
        StoreController(argController);
        TBXDynamicEventScreenPagedElementBase::Init<PageType>(manager, std::move(instance),
                                                              argEntryPoint, argController);
        ToggleHistoryScreenOnOffIfNeeded();
        if (isHistorySupported() && currentPageView == historyView.Get())
            if (auto* back = backButton.Get()) back->GetObject().SetActive(false);
    }

    // The layout has a history page and the race's manager keeps a history.
    bool isHistorySupported() const;
    void ToggleHistoryScreenOnOffIfNeeded();
    void OnHistoryButtonPressed();
    void OnCloseButtonPressed() override;
    void OnBackButtonPressed() override;

    Engine::Handle<TBXDynamicEventScreenPagedButtonView> historyButton;
    Engine::Handle<HistoryPage> historyView;
    TBXPodiumCompetitionScreenController* controller = nullptr;

protected:
    void PopulateContentViewsAndFooter() override;
    void ConfigureFooterForPage(TBXDynamicEventScreenPagedContentView* page) override;
    void ConfigureFooterForMainScreen() override;
    void OnViewShown() override;

private:
    void StoreController(TBXIDynamicEventScreenPagedController* argController);
    bool IsFinishing() const;
    void PlaySound(std::string TBXPodiumCompetitionAudioHooks::*hook) const;
};

}  // namespace TBX::DynamicEvent
