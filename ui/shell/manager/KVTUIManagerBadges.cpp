// The weekly events' badges screen, made once from the directory and shown
// again on each call (after the last deal of an event, from the saga map).
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

KVTWeeklyEventsBadgesScreenController* KVTUIManager::ShowWeeklyEventsBadgeScreen() {
    KVTWeeklyEventsBadgesScreenController* screen = weeklyEventsBadgesScreenController.Get();
    if (!screen) {
        screen =
            InstantiateEntry<KVTWeeklyEventsBadgesScreenController>("weeklyEventsBadgeScreenPath");
        if (!screen) return nullptr;
        weeklyEventsBadgesScreenController = screen;
    }
    const Common::KVTIWeeklyEventsManager* weekly = Common::KVTIWeeklyEventsManager::instance();
    Engine::Handle<KVTWeeklyEventsBadgesScreenController> handle = screen;
    screen->Configure(Text("WEEKLY_EVENTS_BADGES_TITLE"), Text("WEEKLY_EVENTS_BADGES_EARNED"),
                      weekly ? weekly->GetNumBadgesEarned() : 0, [this, handle] {
                          if (auto* s = handle.Get()) DismissView(s, nullptr, {}, true, true, true);
                      });
    if (!IsViewDisplayed(screen)) ShowView(screen);
    return screen;
}

}  // namespace KVT::UI
