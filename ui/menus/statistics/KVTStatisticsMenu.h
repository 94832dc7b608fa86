#pragma once
// The statistics screen: the statistics owner's entries (collapsible mode
// headers and statistic rows whose values are computed at each population)
// in a list-view screen titled STATISTICS, with a reset button that asks
// first and then resets every record. Built once, on its first show, and
// kept on dismiss.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "player/statistics/KVTStatistics.h"
#include "ui/menus/listview/KVTListViewController.h"

namespace KVT::UI {

class KVTStatisticsMenu {
public:
    // The list models of the owner's entries; key names are shown through
    // the controls' text look-up.
    static KVTListViewEntryModelList ToModels(
        const std::vector<Stats::KVTStatisticsMenuEntry>& entries);

    explicit KVTStatisticsMenu(Stats::KVTStatistics& statistics) : statistics_(statistics) {}

    // The screen, built on the first call (hidden), refreshed on every call.
    KVTListViewController* GetOrCreate(KVTUIManagerBaseCore& manager, Engine::World& world);
    // The reset button's question: YES (red) resets every record, refreshes
    // the list and logs "PlayerResetStats"; NO (blue) does nothing.
    void AskToReset();
    void ResetStatistics();

    // The close action (the UI manager's statistics dismissal).
    std::function<void()> onDone;
    KVTListViewController* screen() const { return screen_.Get(); }

private:
    Stats::KVTStatistics& statistics_;
    KVTListViewEntryModelList models_;
    Engine::Handle<KVTListViewController> screen_;
};

}  // namespace KVT::UI
