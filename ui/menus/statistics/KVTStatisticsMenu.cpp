/*
 * Turns the statistics owner's entries into list models, builds one list screen from them and
 * reuses it on later shows. The reset button leads through a question box to the reset itself,
 * which then refreshes the list if it exists. The screen's and the box's buttons call back into
 * this object, so it must outlive both.
 */
#include "ui/menus/statistics/KVTStatisticsMenu.h"

#include "content/localization/KVTLocalization.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/menus/listview/KVTListViewScreens.h"

namespace KVT::UI {

using K = Content::LocKey::KVT;

KVTListViewEntryModelList KVTStatisticsMenu::ToModels(
    const std::vector<Stats::KVTStatisticsMenuEntry>& entries) {
    KVTListViewEntryModelList out;
    for (const auto& e : entries) {
        if (e.kind == Stats::KVTStatisticsMenuEntry::Kind::Header) {
            auto m = std::make_shared<KVTListViewEntryModelHeader>();
            m->ID = e.id;
            m->header = KVTUIControlsHost::Text(e.nameKey);
            // The collapsed state is read once, when the model is made; an entry without a getter
            // starts expanded.
            m->isCollapsed = e.getCollapsed ? e.getCollapsed() : false;
            m->collapsibleStatusChanged = e.setCollapsed;
            out.push_back(m);
        } else {
            auto m = std::make_shared<KVTListViewEntryModelStat>();
            m->ID = e.id;
            m->name = KVTUIControlsHost::Text(e.nameKey);
            // The getter itself is handed over, not its result, so the row can ask for the value
            // again after a reset.
            m->stat = e.getValue;
            out.push_back(m);
        }
    }
    return out;
}

KVTListViewController* KVTStatisticsMenu::GetOrCreate(KVTUIManagerBaseCore& manager,
                                                      Engine::World& world) {
    // The handle is empty until a build has succeeded.
    if (KVTListViewController* list = screen_.Get()) {
        list->Refresh();
        return list;
    }
    models_ = ToModels(statistics_.GetEntriesForStatisticsMenu());
    auto* list = CreateSettingsMenu(manager, world, Content::KVTLocalization::Get(K::STATISTICS),
                                    models_, [this] {
                                        // onDone is looked up at the press, so it may be set or
                                        // changed after the screen is built.
                                        if (onDone) onDone();
                                    });
    if (!list) return nullptr;
    list->ConfigureResetButton(Content::KVTLocalization::Get(K::RESET), [this] { AskToReset(); });
    list->SetBannerTrackingName("Settings");
    list->GetObject().SetName("STATISTICS_MENU");
    list->GetObject().SetActive(false);
    // Stored last: a build that failed above leaves the handle empty, and the next call tries
    // again.
    screen_ = list;
    return list;
}

void KVTStatisticsMenu::AskToReset() {
    KVTUIManagerBaseCore* manager = KVTUIControlsHost::UIManager();
    // The box is created in the list's own world, so without a list there is no question and no
    // reset.
    Engine::World* world = screen_ ? &screen_->GetWorld() : nullptr;
    if (!manager || !world) return;
    KVTMessageBoxController* box = CreateMessageBox(*manager, *world);
    if (!box) return;
    box->SetTitle(Content::KVTLocalization::Get(K::RESET))
        .SetMainText(Content::KVTLocalization::Get(K::RESET_WARNING))
        .SetButton1(
            Content::KVTLocalization::Get(K::YES), [this] { ResetStatistics(); },
            KVTMessageBoxController::ButtonColor::Red);
    // No action is given for NO, so the records stay as they are.
    box->SetButton2(Content::KVTLocalization::Get(K::NO), nullptr,
                    KVTMessageBoxController::ButtonColor::Blue);
    ShowMessageBox(*manager, *box);
}

void KVTStatisticsMenu::ResetStatistics() {
    // The records go first, so that the refresh below reads the values after the reset.
    statistics_.ResetAllRecords();
    if (auto* list = screen_.Get()) list->Refresh();
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "PlayerResetStats", nullptr);
}

}  // namespace KVT::UI
