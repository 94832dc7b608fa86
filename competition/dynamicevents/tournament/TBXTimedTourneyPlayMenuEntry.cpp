// The tournament's button on the play menu: shown while there is a focused
// tournament the user may open, with a countdown to the tournament's end once
// the user has completed it; a tap opens the tournament screen.
#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/services/TBXILeaguesUIManager.h"
#include "engine/ui/Label.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"

namespace TBX::DynamicEvent::TimedTourney {

namespace {

using Config = TBXDynamicEventCollectionConfiguration;
constexpr auto kButton = KVT::UI::PlayMenuButtons::DailyTournament;

// Tells OnPlayMenuEntryClicked which entry point to report. Without a leagues manager or its UI
// manager the answer is false, and the tap counts as coming from the play menu.
bool IsLeaguesHubShown() {
    auto* leagues = dynamic_cast<TBX::Leagues::TBXLeaguesManager*>(
        TBX::Leagues::TBXILeaguesManager::instance());
    auto* screens = leagues ? leagues->GetUIManager() : nullptr;
    return screens && screens->IsShowingHub();
}

}  // namespace

void TBXTimedTourneyManager::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    // The base update runs first, so the button below is drawn from the event state it leaves
    // behind.
    TBXDynamicEventManagerBase::DoUpdate(timeVals);
    if (auto* menu = playMenu.shownPlayMenu ? playMenu.shownPlayMenu() : nullptr)
        UpdatePlayMenuEntryUI(*menu);
}

void TBXTimedTourneyManager::UpdatePlayMenuEntryUI(KVT::UI::KVTPlayMenuController& menu) {
    // Collects one timer label per layout, once. If none is found the map stays empty and the next
    // update searches again.
    if (allLayoutsTimerLabels.empty())
        for (const auto* layout : menu.GetInstancedLayouts())
            for (const auto* button : layout->GetPlayMenuButtons(kButton))
                if (auto* label = button ? button->GetSecondaryLabel() : nullptr)
                    allLayoutsTimerLabels[layout] = Engine::Handle<Engine::UI::Label>(label);

    const auto focused = focusedEvent();
    if (!focused || !IsUserEligibleToAccessEventContentOfType()) {
        menu.SetPlayMenuButtonVisible(kButton, false);
        // Forgetting the last shown state makes the next visible pass count as a change, so
        // labels, icon and callback are all set again.
        _UpdatePlayMenuEntryUI_lastShownPlayMenuButtonStateWasActive.reset();
        timerLabelsCountdownDate.reset();
        return;
    }
    menu.SetPlayMenuButtonVisible(kButton, true);
    const bool active = !focused->progressArchive().IsCompleted();
    // The remembered state is an optional, and an empty one differs from both true and false. The
    // first pass therefore always enters, and later passes enter only when the tournament goes
    // from open to completed or back.
    if (_UpdatePlayMenuEntryUI_lastShownPlayMenuButtonStateWasActive != active) {
        _UpdatePlayMenuEntryUI_lastShownPlayMenuButtonStateWasActive = active;
        menu.ToggleSecondaryLabel(kButton, !active);
        menu.TogglePlayMenuButtonIconSprite(kButton, !active);
        if (active)
            timerLabelsCountdownDate.reset();
        else
            timerLabelsCountdownDate = focused->GetExpirationDate();
        menu.SetPlayMenuButtonCallback(kButton, [this] { OnPlayMenuEntryClicked(); });
    }
    // A date is set only for a completed tournament, so an open one stops here without a
    // countdown.
    if (!timerLabelsCountdownDate) return;
    // Only the label of the layout now on display is updated. It is looked up each time because
    // the displayed layout can change between updates.
    const auto it = allLayoutsTimerLabels.find(menu.currentlyDisplayedElement);
    auto* label = it == allLayoutsTimerLabels.end() ? nullptr : it->second.Get();
    if (label)
        _UpdatePlayMenuEntryUI_timerTextUpdater.TryUpdateTimer(
            *label, *timerLabelsCountdownDate, Config::CurrentServerTime(), "", false);
}

void TBXTimedTourneyManager::OnPlayMenuEntryClicked() {
    const auto focused = focusedEvent();
    if (!focused) return;
    // Both conditions are needed for the offline notice: no access to online events and a
    // scheduled end that has been reached. Before that end the screen still opens offline.
    if (!Config::HasAccessToOnlineEvents() &&
        Config::CurrentServerTime() >= focused->progressArchive().scheduledEndDate) {
        if (playMenu.showNetworkNotAvailable) playMenu.showNetworkNotAvailable();
        return;
    }
    if (playMenu.dismissPlayMenu) playMenu.dismissPlayMenu();
    ShowEventScreen(IsLeaguesHubShown()
                        ? TBXTimedTourneyEventDefinition::ENTRY_POINT_LOCATION_LEAGUES_MENU_BUTTON
                        : TBXTimedTourneyEventDefinition::ENTRY_POINT_LOCATION_PLAY_MENU,
                    nullptr);
}

}  // namespace TBX::DynamicEvent::TimedTourney
