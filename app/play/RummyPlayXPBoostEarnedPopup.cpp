/*
 * Gives the leagues screens a function that builds and shows the XP boost popup. Show follows a
 * chain from the UI manager to its screen table, the template and the instantiated popup; a
 * missing link yields null and skips the steps after it, so every such failure ends in the same
 * check. The popup is filled before it is shown.
 */
#include "app/play/RummyPlayXPBoostEarnedPopup.h"

#include <optional>
#include <utility>

#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/boosts/ui/TBXSpecialOpponentXPBoostEarnedController.h"
#include "ui/shell/directory/TBXLeaguesLazyLoadingDefinitions.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace Rummy::App {

using TBX::Boosts::TBXSpecialOpponentXPBoostEarnedController;
using TBX::Leagues::TBXLeaguesUIManager;

RummyPlayXPBoostEarnedPopup::RummyPlayXPBoostEarnedPopup(KVT::UI::KVTUIManagerBaseCore& ui,
                                                         Engine::World& world)
    : ui_(ui), world_(world) {
    // The leagues screens must already exist here, as the hook is set just this once. It captures
    // this object, which is why the destructor has to clear it.
    if (auto* screens = TBXLeaguesUIManager::Current())
        screens->showXPBoostEarnedPopup = [this](std::function<void()> onComplete, bool skip,
                                                 const std::string& alternateText) {
            return Show(std::move(onComplete), skip, alternateText);
        };
}

RummyPlayXPBoostEarnedPopup::~RummyPlayXPBoostEarnedPopup() {
    if (auto* screens = TBXLeaguesUIManager::Current()) screens->showXPBoostEarnedPopup = nullptr;
}

bool RummyPlayXPBoostEarnedPopup::Show(std::function<void()> onComplete, bool skipToAnimation,
                                       const std::string& alternateText) {
    // The screen table is reached through the derived manager, hence the cast; another kind of
    // manager ends in the false return below.
    auto* shell = dynamic_cast<KVT::UI::KVTUIManager*>(&ui_);
    const auto* table =
        shell ? shell->prefabDefs()
                    .GetSubDefinition<TBX::UI::TBXSpecialOpponentLazyLoadingDefinitions>()
              : nullptr;
    auto found =
        table ? table->GetSpecialOpponentXpBoostEarnedPopupControllerPrefab(world_.GetResources())
              : nullptr;
    auto* popup =
        found ? KVT::UI::InstantiateMultiLayoutUI<TBXSpecialOpponentXPBoostEarnedController>(ui_,
                                                                                             *found)
              : nullptr;
    if (popup == nullptr) {
        KVT::Common::KVTLogger::LogError(
            "Special Opponent: the XP boost popup template does not load.");
        return false;
    }
    // An empty string becomes nullopt, so the popup can tell a missing text from a given one.
    popup->Populate(
        std::move(onComplete), skipToAnimation,
        alternateText.empty() ? std::nullopt : std::optional<std::string>(alternateText));
    ui_.ShowView(popup);
    return true;
}

}  // namespace Rummy::App
