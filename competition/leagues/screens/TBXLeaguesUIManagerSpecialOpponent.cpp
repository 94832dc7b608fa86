// The special opponent's popups of the leagues screens manager: the
// announcement, opt-out and equip-reward screens of the special opponent's
// screen table, the XP-boost popup through the app's hook, and the
// retroactive-rewards message box; each runs the callback that closes it
// exactly once.
#include <memory>

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesHubElements.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/leagues/screens/TBXSpecialOpponentPopups.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentDefinition.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/shell/directory/TBXLeaguesLazyLoadingDefinitions.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace TBX::Leagues {

using Color = KVT::UI::KVTMessageBoxController::ButtonColor;

namespace {

// Runs the first of the actions handed out and none after it.
class OnceOnly {
public:
    // The flag sits behind a shared_ptr that the returned closure copies, so copies of that
    // std::function share a single run. The closure keeps the flag alive by itself, which lets
    // OnceOnly().Wrap(...) be used on a temporary.
    std::function<void()> Wrap(std::function<void()> action) {
        return [done = done_, action = std::move(action)] {
            // The flag is set before the action runs, so an action that closes its own popup and
            // lands here again finds it spent. An empty action spends it too.
            if (*done) return;
            *done = true;
            if (action) action();
        };
    }

private:
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

// Null both when there is no leagues manager and when its special opponent manager is of another
// type, so callers test the result before using it.
TBXSpecialOpponentManager* SpecialManager() {
    auto* leagues = TheLeaguesManager();
    return leagues ? dynamic_cast<TBXSpecialOpponentManager*>(leagues->specialOpponentManager())
                   : nullptr;
}

// The configured opponent of that name; none when there is none.
std::shared_ptr<TBXSpecialOpponentDefinition> FindDefinition(const std::string& name) {
    const auto* special = SpecialManager();
    if (!special) return nullptr;
    // Null entries are skipped and the first match wins, so of two definitions with one name the
    // later is not found here.
    for (const auto& definition : special->configuration().GetSpecialOpponentDefinitions())
        if (definition && definition->Name() == name) return definition;
    return nullptr;
}

}  // namespace

namespace SO = SpecialOpponent;

// A table set in specialOpponentTable takes precedence over the shell's own. Without it the lookup
// works only if ui_ really is a KVTUIManager; otherwise the result is null and the popups below
// take their failure branch.
const TBX::UI::TBXSpecialOpponentLazyLoadingDefinitions* TBXLeaguesUIManager::SpecialOpponentTable()
    const {
    if (specialOpponentTable) return specialOpponentTable;
    auto* shell = dynamic_cast<KVT::UI::KVTUIManager*>(&ui_);
    return shell ? shell->prefabDefs()
                       .GetSubDefinition<TBX::UI::TBXSpecialOpponentLazyLoadingDefinitions>()
                 : nullptr;
}

const TBXSpecialOpponentProgressArchive* TBXLeaguesUIManager::FindSpecialOpponentArchive(
    std::int32_t uniqueId) {
    const auto* special = SpecialManager();
    return special ? special->GetSpecialOpponentProgressArchiveById(uniqueId) : nullptr;
}

void TBXLeaguesUIManager::PlaySpecialOpponentAnimationsFromCompletingRV() {
    // The refresh comes first because the displayed element is read from the hub after it; a panel
    // fetched earlier might belong to an element the refresh replaced.
    RefreshHubUI(false, false);
    auto* hub = leaguesHubController.Get();
    auto* shown = hub ? hub->currentlyDisplayedElement : nullptr;
    auto* panel = shown ? shown->GetLeaguesHubNextGameView() : nullptr;
    const auto* special = SpecialManager();
    if (panel && special)
        panel->PlaySpecialOpponentAnimationsFromCompletingRV(
            special->GetActiveSpecialOpponentProgressArchive());
}

// Title, body and portrait are accepted but unused: the popup is filled from the definition looked
// up by name.
void TBXLeaguesUIManager::ShowNewSpecialOpponentPopup(
    const std::string& opponentName, const std::string& /*title*/, const std::string& /*body*/,
    std::shared_ptr<const Engine::Texture> /*portrait*/, std::function<void()> onPopupClosed) {
    const auto* table = SpecialOpponentTable();
    auto found =
        table ? table->GetNewSpecialOpponentPopupControllerPrefab(world_.GetResources()) : nullptr;
    // A missing table, a template that does not load and a failed instantiation all end as a null
    // popup, so one branch below handles the three.
    auto* popup = found
                      ? KVT::UI::InstantiateMultiLayoutUI<SO::TBXSpecialOpponentAppearsController>(
                            ui_, *found)
                      : nullptr;
    if (!popup) {
        KVT::Common::KVTLogger::LogError(
            "Special Opponent: the announcement popup template does not load.");
        // No popup exists to report its closing, so the callback runs here; otherwise a caller
        // waiting on it would never go on. The callback is still intact, as it is moved from only
        // past this return.
        if (onPopupClosed) onPopupClosed();
        return;
    }
    // Contents and callback are in place before the view is shown. The definition is null for a
    // name that is not configured.
    popup->Populate(FindDefinition(opponentName), std::move(onPopupClosed));
    ui_.ShowView(popup);
    PlaySpecialOpponentHook("newOpponentPopupShown");
}

void TBXLeaguesUIManager::ShowSpecialOpponentOptOutPopup(const std::string& opponentName,
                                                         std::function<void()> onConfirm,
                                                         std::function<void()> onCancel) {
    const auto* table = SpecialOpponentTable();
    auto found =
        table ? table->GetSpecialOpponentOptOutControllerPrefab(world_.GetResources()) : nullptr;
    auto* popup = found ? KVT::UI::InstantiateMultiLayoutUI<SO::TBXSpecialOpponentOptOutController>(
                              ui_, *found)
                        : nullptr;
    if (!popup) {
        KVT::Common::KVTLogger::LogError(
            "Special Opponent: the opt-out popup template does not load.");
        // A popup that cannot be shown counts as cancelled: onConfirm is dropped, so nobody is
        // opted out without having confirmed.
        if (onCancel) onCancel();
        return;
    }
    // The archive is that of the active opponent, not one looked up by opponentName, so the two
    // arguments agree only if the caller names the active opponent.
    auto* special = SpecialManager();
    popup->Populate(special ? special->GetActiveSpecialOpponentProgressArchive() : nullptr,
                    opponentName, std::move(onConfirm), std::move(onCancel));
    ui_.ShowView(popup);
    PlaySpecialOpponentHook("optOutPopupShown");
}

bool TBXLeaguesUIManager::ShowSpecialOpponentXPBoostEarnedPopup(std::function<void()> onComplete,
                                                                bool skipToAnimation,
                                                                const std::string& alternateText) {
    // Returns false without running onComplete: unlike the other popups, this one leaves it to the
    // caller to go on when nothing can be shown.
    if (!showXPBoostEarnedPopup) {
        KVT::Common::KVTLogger::LogError(
            "Special Opponent: nothing shows the XP boost popup in this app.");
        return false;
    }
    // The hook is supplied from outside, so the completion is wrapped; a hook that calls it twice,
    // say on a tap and again on close, still runs it once. The hook's own result is returned
    // unchanged.
    return showXPBoostEarnedPopup(OnceOnly().Wrap(std::move(onComplete)), skipToAnimation,
                                  alternateText);
}

void TBXLeaguesUIManager::ShowSpecialOpponentEquipRewardPopup(const std::string& rewardTypeName,
                                                              const std::string& alternateText,
                                                              std::function<void()> onEquip,
                                                              std::function<void()> onComplete) {
    ShowSpecialOpponentEquipRewardPopup(rewardTypeName, -1, nullptr, alternateText,
                                        std::move(onEquip), std::move(onComplete));
}

void TBXLeaguesUIManager::ShowSpecialOpponentEquipRewardPopup(
    const std::string& rewardTypeName, std::int32_t rewardedEmoteId,
    std::shared_ptr<const Engine::Texture> rewardImage, const std::string& alternateText,
    std::function<void()> onEquip, std::function<void()> onComplete) {
    const auto* table = SpecialOpponentTable();
    auto found =
        table ? table->GetRewardEquipPopupControllerPrefab(world_.GetResources()) : nullptr;
    auto* popup =
        found ? KVT::UI::InstantiateMultiLayoutUI<SO::TBXSpecialOpponentEquipRewardController>(
                    ui_, *found)
              : nullptr;
    if (!popup) {
        KVT::Common::KVTLogger::LogError(
            "Special Opponent: the equip-reward popup template does not load.");
        // Completion runs but onEquip does not: nothing was offered, so nothing is equipped.
        if (onComplete) onComplete();
        return;
    }
    // Populate takes onComplete before onEquip, the reverse of this method's parameters. Both have
    // the same type, so a swap would compile and go unnoticed.
    popup->Populate(rewardTypeName, rewardedEmoteId, std::move(rewardImage), std::move(onComplete),
                    std::move(onEquip), alternateText);
    // The popup's own sound announces it; the window sound would sound over it.
    ui_.ShowView(popup, nullptr, {}, true, /*playDefaultSound=*/false, /*forceInstantDim=*/false);
    PlaySpecialOpponentHook("earnedRewardPopupShown");
}

void TBXLeaguesUIManager::ShowSpecialOpponentRetroactiveRewardsPopup(
    const std::string& title, const std::string& body, std::function<void()> onClose) {
    KVT::UI::KVTMessageBoxController* box = KVT::UI::CreateMessageBox(ui_, world_);
    if (box == nullptr) {
        if (onClose) onClose();
        return;
    }
    // The OK button has no action of its own; onClose hangs on the dismissal, and the box is not
    // cancelable, so OK is the way out offered to the user.
    box->SetTitle(title)
        .SetMainText(body)
        .SetButton1(LeaguesText("OK"), nullptr, Color::Grey)
        .SetCancelable(false)
        .SetOnDismissedAction(OnceOnly().Wrap(std::move(onClose)));
    KVT::UI::ShowMessageBox(ui_, *box, "SORetroactive");
}

}  // namespace TBX::Leagues
