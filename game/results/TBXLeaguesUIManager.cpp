#include "game/results/TBXLeaguesUIManager.h"

#include <string>

#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/services/TBXILeaguesManager.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/results/TBXLeaguesPointsTallyBadge.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace Rummy::Results {

using Color = KVT::UI::KVTMessageBoxController::ButtonColor;
using TBX::Leagues::LeaguesText;
using TBX::Leagues::TBXILeaguesManager;

TBXLeaguesUIManager::TBXLeaguesUIManager(KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world)
    : ui_(ui), world_(world) {}

void TBXLeaguesUIManager::InitUI() {
    if (badge_.Get()) return;
    auto found = world_.GetResources().Load<Engine::ObjectTemplate>(POINTS_TALLY_BADGE_TEMPLATE);
    if (!found) return;
    Engine::Object* parent = nullptr;
    if (auto* canvas = ui_.GetUIRootCanvas()) parent = &canvas->GetObject();
    Engine::Object* object = world_.Instantiate(*found, parent);
    if (!object) return;
    object->SetActive(false);
    badge_ = Engine::Handle<TBXLeaguesPointsTallyBadge>(object->Find<TBXLeaguesPointsTallyBadge>());
}

TBXLeaguesPointsTallyBadge* TBXLeaguesUIManager::leaguesPointsTallyBadge() {
    // A badge destroyed with its canvas is made again.
    InitUI();
    return badge_.Get();
}

// --- The hub as a message box ---------------------------------------------------------------

std::string TBXLeaguesUIManager::HubText(bool withGains) {
    const auto* leagues = TBXILeaguesManager::instance();
    if (leagues == nullptr) return {};
    std::string text;
    for (const auto& row : leagues->GetSortedLeaguesParticipantsInTier()) {
        if (!row || !row->participantDefinition) continue;
        const bool user = row->isHumanPlayer;
        text += (user ? "> " : "") + std::to_string(row->currentRankInTier) + ". " +
                row->participantDefinition->GetName() + "  " + std::to_string(row->currentPoints);
        if (withGains && row->GetPendingPoints() != 0)
            text += " (" + std::string(row->GetPendingPoints() > 0 ? "+" : "") +
                    std::to_string(row->GetPendingPoints()) + ")";
        text += "\n";
    }
    if (leagues->IsAtMaxLeagueTier()) {
        text += "You are at the top of the leagues";
    } else {
        const auto* user = leagues->GetHumanPlayerParticipantData();
        const int left =
            leagues->GetRequiredProgressForNextTier() - (user ? user->currentPoints : 0);
        text += std::to_string(left > 0 ? left : 0) + " points to the next tier";
    }
    return text;
}

void TBXLeaguesUIManager::ShowLeaguesHubUI(bool endGameFlowAnimations,
                                           bool /*checkPreLaunchActions*/,
                                           bool /*checkPostLaunchActions*/) {
    const auto* leagues = TBXILeaguesManager::instance();
    if (leagues == nullptr) return;
    endGameMode_ = endGameFlowAnimations;
    if (auto* open = hub_.Get()) {
        RefreshHubUI(true, false);
        (void)open;
        return;
    }
    KVT::UI::KVTMessageBoxController* box = KVT::UI::CreateMessageBox(ui_, world_);
    if (box == nullptr) return;
    box->SetTitle(leagues->GetCurrentLeagueTierName())
        .SetMainText(HubText(endGameMode_))
        .SetButton1(
            LeaguesText("PLAY"), [this] { OnPlayPressed(); }, Color::Green)
        .SetButton2(
            LeaguesText("CLOSE"),
            [this] {
                if (onHubLeft) onHubLeft();
            },
            Color::Grey)
        .SetCancelable(true);
    hub_ = Engine::Handle<KVT::UI::KVTMessageBoxController>(box);
    KVT::UI::ShowMessageBox(ui_, *box, "LeaguesHubShow");
}

void TBXLeaguesUIManager::OnPlayPressed() {
    auto* leagues = TBXILeaguesManager::instance();
    if (onHubLeft) onHubLeft();
    if (leagues == nullptr) return;
    // A new game when none is running or set aside, else the running one
    // goes on (not while the round results are showing).
    if (!leagues->IsLeaguesGameActive() && !leagues->HasSuspendedLeaguesGameSaved())
        leagues->StartGame();
    else if (!(isRoundResultsShowing && isRoundResultsShowing()))
        leagues->ResumeGame();
}

void TBXLeaguesUIManager::RefreshHubUI(bool /*shouldScrollToPlayer*/,
                                       bool /*needsToPlayRankAnimation*/) {
    auto* box = hub_.Get();
    const auto* leagues = TBXILeaguesManager::instance();
    if (box == nullptr || leagues == nullptr) return;
    box->SetTitle(leagues->GetCurrentLeagueTierName()).SetMainText(HubText(endGameMode_));
}

void TBXLeaguesUIManager::SetupLeaguesHubUIAnimation() {
    if (onPointsAnimationFinished) onPointsAnimationFinished();
}

void TBXLeaguesUIManager::ShowLeaguesPromotedPopup(std::function<void()> onCompletion) {
    const auto* leagues = TBXILeaguesManager::instance();
    KVT::UI::KVTMessageBoxController* box =
        leagues ? KVT::UI::CreateMessageBox(ui_, world_) : nullptr;
    if (box == nullptr) {
        if (onCompletion) onCompletion();
        return;
    }
    box->SetTitle("Promoted!")
        .SetMainText("You reached " + leagues->GetCurrentLeagueTierName() + ".")
        .SetButton1(LeaguesText("OK"), nullptr, Color::Blue)
        .SetOnDismissedAction([onCompletion] {
            if (onCompletion) onCompletion();
        });
    KVT::UI::ShowMessageBox(ui_, *box, "LeaguesLevelUpShown");
}

bool TBXLeaguesUIManager::IsShowingHub() const {
    return hub_.Get() != nullptr;
}

void TBXLeaguesUIManager::DimissLeaguesHubUI(bool /*dismissImmediately*/) {
    if (auto* box = hub_.Get()) KVT::UI::DismissMessageBox(ui_, *box);
    hub_ = nullptr;
}

}  // namespace Rummy::Results
