/*
 * Fills the HUD's callbacks so that its two button sounds go through the game logic and its events
 * go to the Treasure Data analytics service.
 */
#include "app/play/RummyPlayHUDHooks.h"

#include <string>

#include "game/controller/RummyGameLogic.h"
#include "game/table/RummyHUDManager.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace Rummy::App {

void AttachHUDHooks(Table::RummyHUDManager& hud, const Controller::RummyGameLogic& logic) {
    const auto* l = &logic;
    hud.playGoOutPressedSound = [l] { l->PlaySoundHook("goRummyButtonPressed"); };
    hud.playUndoPressedSound = [l] { l->PlaySoundHook("undoButtonPressed"); };
    hud.logAnalyticsEvent = [](const std::string& event) {
        // The manager is looked up at each event, so an event raised while there is none is
        // dropped.
        if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
            analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, event, nullptr);
    };
}

}  // namespace Rummy::App
