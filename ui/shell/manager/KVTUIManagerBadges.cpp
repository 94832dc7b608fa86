// The weekly events' badges screen, made once from the directory and shown
// again on each call (after the last deal of an event, from the saga map).
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

Common::KVTIWeeklyEventsBadgesScreen* KVTUIManager::ShowWeeklyEventsBadgeScreen() {
    using Screen = Common::KVTIWeeklyEventsBadgesScreen;
    auto* screen = dynamic_cast<Screen*>(weeklyEventsBadgesScreenController.Get());
    if (!screen) {
        screen = InstantiateScreen<Screen>("weeklyEventsBadgeScreenPath");
        if (!screen) return nullptr;
        weeklyEventsBadgesScreenController = dynamic_cast<Engine::Component*>(screen);
    }
    auto* view = dynamic_cast<KVTIPresentableUIView*>(screen);
    if (!view) return nullptr;
    Engine::Handle<Engine::Component> handle = weeklyEventsBadgesScreenController;
    screen->Configure(
        [this, handle] {
            if (auto* s = dynamic_cast<KVTIPresentableUIView*>(handle.Get()))
                DismissView(s, nullptr, {}, true, true, true);
        },
        [this](Engine::Object& target, const KVTPresentationParameter& present) {
            if (KVTTweenerPtr tween = CreateTweener(&target, present, false, {}))
                tween->SampleTween(1.0f, true);
        });
    if (!IsViewDisplayed(view)) ShowView(view);
    return screen;
}

}  // namespace KVT::UI
